// window_records_reset.cpp - the window libraries' plain records back to
// their start values, for the suites that link them. Pointers to windows
// (MainFrame, EditorWindow, the status gadgets) are not records: the windows
// set and clear them as they are made and destroyed.
#include "ladder/gui/view_state.h"
#include "print/preview_window.h"
#include "shell/client.h"
#include "print/print_scale.h"

void ResetWindowRecords();

void ResetWindowRecords() {
    KeyCode = 0;
    ResetEditorView();
    PreviewState = {};
    PrintScale = {};
}
