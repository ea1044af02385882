// cursor.cpp - the cursor steps and the scroll bar of both views.
//
// The ladder page shows R rows from the top row LadderScroll / R; the rows in
// use are T = 40 + CommentLineCount. A page taller than the rows in use (very
// tall screens) keeps the cursor on rows in use, and the top row stays within
// 0 .. max(0, T - R), so no step reaches a row past the program.
#include <algorithm>

#include "document/records.h"
#include "ladder/gui/editor.h"
#include "ladder/rows.h"

namespace {

struct LadderPage {
    int rows;     // R
    int inUse;    // T
    int cursorRows() const { return std::max(1, std::min(rows, inUse)); }
};

LadderPage CurrentLadderPage() { return {std::max(1, EditorFrame.LadderRowsPerPage), LadderRowsInUse()}; }

int ParamRows() { return std::max(1, EditorFrame.ParamRowsPerPage); }

void ScrollLadder(int rows, int step) {
    EditorView.LadderScroll += step * rows;
    EditorView.RepaintAll = 1;
}

void ScrollParams(int step) { EditorView.ParamScroll += step * ParamRows(); }

}  // namespace

// ---- ladder view ------------------------------------------------------------------

void KeyProST::LadderViewLineUp() {
    const LadderPage p = CurrentLadderPage();
    if (--EditorView.LadderCursorRow < 0) {
        EditorView.LadderCursorRow = 0;
        if (LadderTopRow() > 0) ScrollLadder(p.rows, -1);
    }
}

void KeyProST::LadderViewLineDown() {
    const LadderPage p = CurrentLadderPage();
    if (++EditorView.LadderCursorRow > p.cursorRows() - 1) {
        EditorView.LadderCursorRow = p.cursorRows() - 1;
        if (LadderTopRow() + 1 <= p.inUse - p.rows) ScrollLadder(p.rows, 1);
    }
}

void MyEditChild::PageUpLadder() {
    const LadderPage p = CurrentLadderPage();
    for (int i = 0; i < p.rows; ++i) {
        if (LadderTopRow() == 0) {
            EditorView.LadderCursorRow = 0;
            break;
        }
        ScrollLadder(p.rows, -1);
    }
}

void MyEditChild::PageDownLadder() {
    const LadderPage p = CurrentLadderPage();
    for (int i = 0; i < p.rows; ++i) {
        if (LadderTopRow() + 1 > p.inUse - p.rows) {
            EditorView.LadderCursorRow = p.cursorRows() - 1;
            break;
        }
        ScrollLadder(p.rows, 1);
    }
}

void MyEditChild::CursorLeft() {
    if (--EditorView.CursorColumn >= 0) return;
    const LadderPage p = CurrentLadderPage();
    EditorView.CursorColumn = 6;
    if (--EditorView.LadderCursorRow < 0) {
        EditorView.LadderCursorRow = 0;
        if (LadderTopRow() > 0) ScrollLadder(p.rows, -1);
        else EditorView.CursorColumn = 0;  // stays on the first cell of the program
    }
    SetScrollPos(LadderTopRow() + EditorView.LadderCursorRow);
}

void MyEditChild::CursorRight() {
    if (++EditorView.CursorColumn <= 6) return;
    const LadderPage p = CurrentLadderPage();
    EditorView.CursorColumn = 0;
    if (++EditorView.LadderCursorRow > p.cursorRows() - 1) {
        EditorView.LadderCursorRow = p.cursorRows() - 1;
        if (LadderTopRow() + 1 > p.inUse - p.rows) EditorView.CursorColumn = 6;  // the last coil
        else ScrollLadder(p.rows, 1);
    }
    SetScrollPos(LadderTopRow() + EditorView.LadderCursorRow);
}

// ---- parameter view -----------------------------------------------------------------

void KeyProST::ParamViewLineUp() {
    // In a comparison every line step scrolls the list.
    if (--EditorView.ParamCursorRow < 0 || DocumentState.DocIsCompare) {
        EditorView.ParamCursorRow = 0;
        if (ParamTopRow() > 0) ScrollParams(-1);
    }
    EditorView.RepaintAll = 1;
}

void KeyProST::ParamViewLineDown() {
    const int rows = ParamRows();
    if (++EditorView.ParamCursorRow > rows - 1 || DocumentState.DocIsCompare) {
        EditorView.ParamCursorRow = rows - 1;
        if (ParamTopRow() + 1 <= Params.SelectedParamCount - rows) ScrollParams(1);
    }
    EditorView.RepaintAll = 1;
}

void KeyProST::ParamViewPageUp() {
    for (int i = 0; i < ParamRows(); ++i) {
        if (ParamTopRow() == 0) {
            EditorView.ParamCursorRow = 0;
            break;
        }
        ScrollParams(-1);
    }
    EditorView.RepaintAll = 1;
}

void KeyProST::ParamViewPageDown() {
    const int rows = ParamRows();
    for (int i = 0; i < rows; ++i) {
        if (ParamTopRow() + 1 > Params.SelectedParamCount - rows) {
            EditorView.ParamCursorRow = rows - 1;
            break;
        }
        ScrollParams(1);
    }
    EditorView.RepaintAll = 1;
}

void KeyProST::ComputeLineLinks() { ::ComputeLineLinks(EditorView.EditLineOffset / kCellsPerLine); }
void KeyProST::UpdateJunctionGlyphs() { ::UpdateJunctionGlyphs(EditorView.EditLineOffset / kCellsPerLine); }

// ---- the scroll bar ---------------------------------------------------------------------

void MyEditChild::ScrollToCursor() { ScrollToCursorOf(DocumentState.DocIsLadder); }

void MyEditChild::ScrollToCursorOf(bool ladderView) {
    if (ladderView) SetScrollPos(LadderTopRow() + EditorView.LadderCursorRow);
    else SetScrollPos(ParamTopRow() + EditorView.ParamCursorRow);
}

void MyEditChild::EvVScroll(unsigned code, int thumbRow) {
    const bool ladder = DocumentState.DocIsLadder;
    switch (code) {
        case ui::SB_LINEUP: ladder ? KeyPro.LadderViewLineUp() : KeyPro.ParamViewLineUp(); break;
        case ui::SB_LINEDOWN: ladder ? KeyPro.LadderViewLineDown() : KeyPro.ParamViewLineDown(); break;
        case ui::SB_PAGEUP: ladder ? PageUpLadder() : KeyPro.ParamViewPageUp(); break;
        case ui::SB_PAGEDOWN: ladder ? PageDownLadder() : KeyPro.ParamViewPageDown(); break;
        case ui::SB_THUMBTRACK: {
            // The row under the dragged box becomes the cursor's row; the page
            // keeps the cursor's place on it where the list allows.
            const int rows = ladder ? CurrentLadderPage().rows : ParamRows();
            const int total = ladder ? LadderRowsInUse() : Params.SelectedParamCount;
            int& scroll = ladder ? EditorView.LadderScroll : EditorView.ParamScroll;
            int& cursor = ladder ? EditorView.LadderCursorRow : EditorView.ParamCursorRow;
            const int thumb = std::clamp(thumbRow, 0, std::max(0, total - 1));
            const int oldTop = scroll / rows;
            const int wanted = thumb - cursor;
            int top = std::min(wanted, total - rows);
            if (top < 1) top = 0;
            cursor = thumb - top;
            scroll = top * rows;
            SetScrollPos(thumb);
            if (!ladder || wanted != oldTop) EditorView.RepaintAll = 1;
            Invalidate(false);
            return;
        }
        default:
            if (!ladder) EditorView.RepaintAll = 1;
            Invalidate(false);
            return;
    }
    ScrollToCursor();
    Invalidate(false);
}
