// mouse_editing.cpp - the mouse over the editor: the hit test and the mouse
// cursor of the selected ladder tool, the tools applied by the left button,
// the double click's dialogs and the right button's pop-up menu.
#include <array>
#include <memory>

#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "gui/modules.h"
#include "ladder/gui/edit_internal.h"
#include "ladder/gui/editor.h"
#include "ladder/rows.h"
#include "ui/cursor.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace {

// The tools' letters, tools 1 to 9.
constexpr char kToolLetters[] = " IQMTCGHFD";

// The cursor of a tool over a grid place: by column kind, or forbidden.
int GridCursor(const MyEditChild& e, int tool, int column, bool forbidden) {
    if (tool == 0) return forbidden ? 0 : 1;
    if (tool <= 9) {
        if (forbidden || IsJunctionColumn(column)) return 4;
        if (!IsContactColumn(column)) return (tool == 1 || tool == 9) ? 4 : 24;
        // Normally open, normally closed: tools I Q M T C G H F D.
        static constexpr int kOpen[] = {0, 3, 5, 6, 7, 8, 10, 32, 34, 11};
        static constexpr int kClosed[] = {0, 12, 13, 14, 15, 16, 18, 33, 35, 19};
        return editing::LastNotOf(e, kToolLetters[tool]) ? kClosed[tool] : kOpen[tool];
    }
    // Contact, junction, coil, forbidden.
    static constexpr int kOthers[5][4] = {
        {20, 21, 21, 21}, {23, 22, 23, 23}, {26, 26, 26, 27}, {28, 28, 28, 29}, {30, 30, 30, 31}};
    const int* row = kOthers[tool - 10];
    if (forbidden) return row[3];
    return IsContactColumn(column) ? row[0] : IsJunctionColumn(column) ? row[1] : row[2];
}

int OutsideCursor(int tool, int x) {
    if (tool == 0) return 0;
    if (tool == 1 || tool == 9) return 4;
    if (tool <= 8) return x > EditorFrame.LadderXOffset + 465 ? 25 : 4;
    static constexpr int kForbidden[] = {21, 23, 27, 29, 31};
    return kForbidden[tool - 10];
}

}  // namespace

// ---- cursors -------------------------------------------------------------------------

void MyEditChild::SetMouseCursor(int id) {
    // Loaded once each: the cursor changes on every mouse move.
    static std::array<std::unique_ptr<ui::Cursor>, 37> cursors;
    if (id <= 0 || id > 36) {
        SetCursor(ui::Cursor::Arrow());
        return;
    }
    if (!cursors[id]) cursors[id] = std::make_unique<ui::Cursor>(OwnModule(), id);
    SetCursor(*cursors[id]);
}

// ---- the hit test --------------------------------------------------------------------

bool MyEditChild::HitTest(ui::Point p) {
    InGrid = 0;
    OverBlockCoil = 0;
    const int x0 = EditorFrame.LadderXOffset;
    const int R = EditorFrame.LadderRowsPerPage;
    const int tool = EditorView.EditorTool;
    if (p.x < x0 + 40 || p.x > x0 + 465 || p.y < 35 || p.y > R * 60 + 94) {
        SetMouseCursor(OutsideCursor(tool, p.x));
        return false;
    }
    HoverColumn = std::min((p.x - x0 - 40) / 60, 6);
    HoverRow = std::min((p.y - 35) / 60, R);
    const int d = LadderTopRow() + HoverRow;
    // Rows past the rows in use are no place for anything.
    const bool forbidden = d >= LadderRowsInUse() || (Ladder.RowIsComment[d] && tool >= 1 && tool <= 11);
    if (!forbidden) InGrid = 1;
    if (ModeFlags.ViewBlockValues && HoverColumn == 6) {
        const int line = ProgramLineAt(d);
        if (line >= 0 && IsBlockCoilLetter(char(LineCell(line, 10)))) OverBlockCoil = 1;
    }
    SetMouseCursor(GridCursor(*this, tool, HoverColumn, forbidden));
    return InGrid;
}

bool MyEditChild::ParamHitTest(ui::Point p) {
    ParamHoverEditable = 0;
    if (DocumentState.DocIsCompare) return false;
    const int P = EditorFrame.ParamRowsPerPage;
    int id = 0;
    if (p.x >= 630 && p.x <= 750 && p.y >= 35 && p.y <= P * 25 + 61) {
        ParamHoverRow = (p.y - 35) / 25;
        const int n = ParamTopRow() + ParamHoverRow;
        if (ParamHoverRow < P && editing::ParameterCodeOfRow(n) >= 0) {
            ParamHoverEditable = editing::ParameterEditable(n);
            id = ParamHoverEditable ? 1 : 36;
        }
    }
    SetMouseCursor(id);
    return ParamHoverEditable;
}

void MyEditChild::EvMouseMove(unsigned, ui::Point p) {
    if (DocumentState.DocIsLadder) HitTest(p);
    else ParamHitTest(p);
}

// ---- buttons ---------------------------------------------------------------------------

void MyEditChild::EvLButtonDown(unsigned, ui::Point p) {
    PollPause pause;
    if (!DocumentState.DocIsLadder) {
        // The list may have moved under a resting mouse.
        if (ParamHitTest(p)) EditorView.ParamCursorRow = ParamHoverRow;
        Invalidate(false);
        return;
    }
    if (MarkStart || MarkEnd) {
        MarkStart = MarkEnd = 0;
        EditorView.RepaintAll = 1;
    }
    // The view may have moved under a resting mouse (a find): test the
    // click's own point.
    if (!HitTest(p)) {
        Invalidate(false);
        return;
    }
    EditorView.CursorColumn = HoverColumn;
    EditorView.LadderCursorRow = HoverRow;
    const int R = EditorFrame.LadderRowsPerPage;
    if (HoverRow == R) {
        EditorView.LadderCursorRow = R - 1;
        if (LadderTopRow() + 1 <= LadderRowsInUse() - R) {
            EditorView.LadderScroll += R;
            EditorView.RepaintAll = 1;
        }
        ScrollToCursor();
    }
    Invalidate(false);
    ApplyTool();
}

void MyEditChild::ApplyTool() {
    const int tool = EditorView.EditorTool;
    if (tool == 0 || editing::Running()) return;
    const int column = EditorView.CursorColumn;
    const int row = CursorDisplayRow();
    if (row < 0 || row >= LadderRowsInUse()) return;
    const bool comment = Ladder.RowIsComment[row];
    const int line = CursorLine();
    const int k = IsContactColumn(column) ? ContactCell(column) : JunctionCell(column);
    auto beep = [] { ui::MessageBeep(ui::MB_ICONEXCLAMATION); };
    if (tool <= 11 && (comment || line < 0)) return;
    switch (tool) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: {
            const char c = kToolLetters[tool];
            if (IsContactColumn(column))
                EditContact(kCellsPerLine * line + 1 + k, c, c == 'D' ? 0 : editing::LastNumberOf(*this, c),
                            editing::LastNotOf(*this, c));
            else if (column == 6 && tool >= 2 && tool <= 8)
                EditCoil(false, c, 1);
            else
                beep();
            break;
        }
        case 10:
            if (!IsContactColumn(column)) return beep();
            LineCell(line, k) = LineCell(line, k + 1) = '-';
            DocumentState.DocModified = 1;
            RelinkLadder();
            break;
        case 11:
            if (!IsJunctionColumn(column)) return beep();
            if (line == 0) return;
            if (LineLink(line, k) == 0) DocumentState.DocModified = 1;
            LineLink(line, k) = 3;
            RelinkLadder();
            break;
        case 12:
            // A deleted line repaints too: the question's box painted the view
            // before the lines below moved up, and the next click acts on what
            // the view shows.
            if (comment || !editing::EraseElement(line, column)) DeleteCursorLine();
            // Unlike the Delete key, the tool leaves a blanked coil unrelinked.
            else if (column != 6) RelinkLadder();
            break;
        case 13: InsertLine(); break;
        case 14: NewCommentRow(); break;
        default: break;
    }
    Invalidate(false);
}

void MyEditChild::EvLButtonDblClk(unsigned, ui::Point p) {
    PollPause pause;
    if (!DocumentState.DocIsLadder) {
        if (ParamHitTest(p)) EditParameter(ParamTopRow() + EditorView.ParamCursorRow);
        Invalidate(false);
        return;
    }
    if (MarkStart || MarkEnd) {
        MarkStart = MarkEnd = 0;
        EditorView.RepaintAll = 1;
        Invalidate(false);
    }
    if (!HitTest(p)) return;
    const int row = CursorDisplayRow();
    if (row < 0 || row >= LadderRowsInUse()) return;
    const int column = EditorView.CursorColumn;
    if (Ladder.RowIsComment[row]) {
        EditCommentRow(row);
    } else if (IsContactColumn(column)) {
        if (!editing::Running()) EditContactAtCursor();
    } else if (column == 6) {
        const int line = CursorLine();
        if (line >= 0 && (!editing::Running() || IsBlockCoilLetter(char(LineCell(line, 10))))) EditCoil(true, ' ', 0);
    }
    Invalidate(false);
}

void MyEditChild::EvLButtonUp(unsigned, ui::Point) {
    PollPause pause;
    Invalidate(false);
}

void MyEditChild::EvRButtonDown(unsigned, ui::Point p) {
    if (!DocumentState.DocIsLadder) return;
    if (EditorView.EditorTool) {
        EditorView.EditorTool = 0;
        SetMouseCursor(InGrid ? 1 : 0);
        return;
    }
    if (HitTest(p) && popup_) ui::TrackPopupMenu(*popup_, ClientToScreen(p), *this);
}

void MyEditChild::EvRButtonUp(unsigned, ui::Point) {}
