// view_state.h - where the editor's two views stand: the page's top row, the
// cursor, the selected ladder tool. Plain globals, read by the painters, the
// keys, the mouse and the printer; only the window thread touches them.
#pragma once

#include <cstdint>

struct EditorViewRecord {
    // Top display row of the ladder page times LadderRowsPerPage: every
    // reader divides it by LadderRowsPerPage.
    int LadderScroll;
    int LadderCursorRow;   // 0 .. LadderRowsPerPage - 1
    // 0, 2, 4 contacts 1-3; 1, 3, 5 the junctions after them; 6 the coil.
    int CursorColumn;
    int ParamScroll;       // top list row times ParamRowsPerPage
    int ParamCursorRow;    // 0 .. ParamRowsPerPage - 1
    int EditLineOffset;    // 12 x the first line of the relink window
    int EditorTool;        // the selected ladder tool 1..14, 0 none
    uint8_t RepaintAll;    // the whole view must be drawn anew
};
extern EditorViewRecord EditorView;

// The kinds of cursor column, and the cell a contact or junction column
// stands on within its program line (0, 3, 6 and 2, 5, 8).
inline bool IsContactColumn(int column) { return column == 0 || column == 2 || column == 4; }
inline bool IsJunctionColumn(int column) { return column == 1 || column == 3 || column == 5; }
inline int ContactCell(int column) { return column + column / 2; }
inline int JunctionCell(int column) { return column + (column + 1) / 2; }

// All 0, RepaintAll 1.
void ResetEditorView();

// The ladder page: its top display row and the display rows in use
// (40 program lines and the comment rows).
int LadderTopRow();
int LadderRowsInUse();
// Display row `row` is a comment row among the rows in use.
bool IsCommentRow(int row);
// The program line display row `row` shows; -1 for a comment row, a row past
// the rows in use or one that would map past line 39.
int ProgramLineAt(int row);
int ParamTopRow();
