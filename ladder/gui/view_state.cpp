// view_state.cpp - the editor's view state and the page arithmetic on it.
#include "ladder/gui/view_state.h"

#include <cstring>

#include "doc/records.h"

EditorViewRecord EditorView;

void ResetEditorView() {
    std::memset(&EditorView, 0, sizeof EditorView);
    EditorView.RepaintAll = 1;
}

int LadderTopRow() {
    int r = EditorFrame.LadderRowsPerPage;
    return r > 0 ? EditorView.LadderScroll / r : 0;
}

int LadderRowsInUse() { return kProgramLines + Ladder.CommentLineCount; }

int ParamTopRow() {
    int p = EditorFrame.ParamRowsPerPage;
    return p > 0 ? EditorView.ParamScroll / p : 0;
}
