// editing.cpp - the editor's find requests: the channel reaches these
// members; the find and replace work gives them their bodies.
#include "ladder/gui/editor.h"

void MyEditChild::OpenFindDialog() {}
void MyEditChild::OpenReplaceDialog() {}
void MyEditChild::FindNext() {}
void MyEditChild::Replace() {}
void MyEditChild::CloseFindDialogs() {}
