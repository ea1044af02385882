// Stand-ins for a wrong resource library: one of another ABI version, one
// whose entry gives no module, one without the entry at all.
#include "resources/orvres.h"

#if defined(FAKE_BADABI)
static const OrvresModule kModule = {ORVRES_ABI_VERSION + 98, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr};
extern "C" const OrvresModule *orvres_module(void) { return &kModule; }
#elif defined(FAKE_NOMODULE)
extern "C" const OrvresModule *orvres_module(void) { return nullptr; }
#else
extern "C" void DummyFunc(void) {}
#endif
