// editing.cpp - the editor's keys, mouse, marks and find requests: the
// channel and the response table reach these members; the editing work
// gives them their bodies. Until then a key or click changes nothing.
#include "ladder/gui/editor.h"

void MyEditChild::HandleKeyDown(unsigned /*key*/) {}
void MyEditChild::HandleKeyUp(unsigned /*key*/) {}
void MyEditChild::DeleteMarkedLines() {}
void MyEditChild::OpenFindDialog() {}
void MyEditChild::OpenReplaceDialog() {}
void MyEditChild::FindNext() {}
void MyEditChild::Replace() {}
void MyEditChild::CloseFindDialogs() {}
void MyEditChild::EvMouseMove(unsigned, ui::Point) {}
void MyEditChild::EvLButtonDown(unsigned, ui::Point) {}
void MyEditChild::EvLButtonDblClk(unsigned, ui::Point) {}
void MyEditChild::EvLButtonUp(unsigned, ui::Point) {}
void MyEditChild::EvRButtonDown(unsigned, ui::Point) {}
void MyEditChild::EvRButtonUp(unsigned, ui::Point) {}
void MyEditChild::CmStartMark() {}
void MyEditChild::CmEndMark() {}
void MyEditChild::CmCut() {}
void MyEditChild::CmCopy() {}
void MyEditChild::CmPaste() {}
void MyEditChild::CeMark(ui::CommandEnabler& ce) { ce.Enable(false); }
void MyEditChild::CeCutCopy(ui::CommandEnabler& ce) { ce.Enable(false); }
void MyEditChild::CePaste(ui::CommandEnabler& ce) { ce.Enable(false); }
