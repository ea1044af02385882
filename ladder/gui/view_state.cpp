// view_state.cpp - the editor's view state and the page arithmetic on it.
#include "ladder/gui/view_state.h"

#include <cstring>

#include "document/records.h"
#include "ladder/rows.h"

// Holds the editor's scroll and cursor record and turns scroll positions into top rows, and
// display rows into program lines.
EditorViewRecord EditorView;

void ResetEditorView() {
    std::memset(&EditorView, 0, sizeof EditorView);
    EditorView.RepaintAll = 1;
}

int LadderTopRow() {
    // Zero rows per page gives row 0 instead of a division by zero; a scroll of 60 at 20 rows
    // gives 3.
    int r = EditorFrame.LadderRowsPerPage;
    return r > 0 ? EditorView.LadderScroll / r : 0;
}

int LadderRowsInUse() { return kProgramLines + Ladder.CommentLineCount; }

namespace {
bool InUse(int row) { return row >= 0 && row < LadderRowsInUse() && row < kDisplayRows; }
}  // namespace

bool IsCommentRow(int row) { return InUse(row) && Ladder.RowIsComment[row] == 1; }

int ProgramLineAt(int row) {
    if (!InUse(row) || Ladder.RowIsComment[row] == 1) return -1;
    const int line = ProgramLineOfRow(row);
    return line >= 0 && line < kProgramLines ? line : -1;
}

int ParamTopRow() {
    int p = EditorFrame.ParamRowsPerPage;
    return p > 0 ? EditorView.ParamScroll / p : 0;
}
