// orvres_entry.cpp - the library's second export, kept for its users.
#include "resources/orvres.h"

extern "C" void DummyFunc(void) {}
