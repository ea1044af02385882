// line_edits.cpp - program lines and comment rows put in and taken out. The
// 40 program lines never change in number: an insertion needs line 39 empty
// and pushes it out, a deletion appends an empty line 39. Comment rows are
// extra display rows; the row map always holds the 40 program rows.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "gui/modules.h"
#include "ladder/gui/edit_internal.h"
#include "ladder/gui/edit_state.h"
#include "ladder/gui/editor.h"
#include "ladder/rows.h"
#include "resources/string_ids.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace {

// Adds and removes program lines and comment rows while keeping two structures in step: the
// program's cells and links, and the map that tells which display rows are comments. A line edit
// shifts cells and links by whole lines, has them relinked, and then shifts the map by one row if
// there are comments. The map shift serves both kinds of row, and its flag decides whether the
// comment count changes as well. Once a comment row is gone, the view and cursor are pulled back
// into the rows that remain. Two text helpers, a placeholder filler and a block letter lookup,
// stand beside the edits.
constexpr int kLastLine = kProgramLines - 1;

// The junction glyphs in cells 2, 5 and 8 are not read. Their links are tested instead, so a line
// holding nothing but a link still counts as used.
bool LineIsEmpty(int line) {
    for (int k : {0, 1, 3, 4, 6, 7, 9, 10, 11})
        if (LineCell(line, k) != ' ') return false;
    for (int k : {2, 5, 8})
        if (LineLink(line, k) != 0) return false;
    return true;
}

void ClearLine(int line) {
    std::memset(&LineCell(line, 0), ' ', kCellsPerLine);
    std::memset(&LineLink(line, 0), 0, kCellsPerLine);
}

int LastRowInUse() { return LadderRowsInUse() - 1; }

// Row `to` takes the kind and the texts of row `from`.
void CopyRow(int to, int from) {
    Ladder.RowIsComment[to] = Ladder.RowIsComment[from];
    std::memcpy(Ladder.CommentTexts[to], Ladder.CommentTexts[from], sizeof Ladder.CommentTexts[to]);
}

void ClearRow(int row, uint8_t comment) {
    Ladder.RowIsComment[row] = comment;
    std::memset(Ladder.CommentTexts[row], 0, sizeof Ladder.CommentTexts[row]);
}

}  // namespace

// Arguments go in as finished text, in order. Digits and '-' in a placeholder are skipped, so
// padding must already be in the argument: "Row %3d, 100%%" with "07" gives "Row 07, 100%". A
// placeholder with no argument left vanishes, and surplus arguments are ignored.
std::string FillText(std::string_view format, std::initializer_list<std::string_view> args) {
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < format.size() && (format[j] == '0' || (format[j] >= '1' && format[j] <= '9') || format[j] == '-'))
            ++j;
        if (j < format.size() && std::strchr("sdcXxu", format[j])) {
            if (next != args.end()) out += *next++;
            i = j;
        } else {
            out += '%';
        }
    }
    return out;
}

// Accepts capitals only, and leaves kind untouched when it returns false.
bool BlockKindOfLetter(char letter, BlockKind& kind) {
    switch (letter) {
        case 'T': kind = BlockKind::Timer; return true;
        case 'C': kind = BlockKind::Counter; return true;
        case 'G': kind = BlockKind::AnalogCompare; return true;
        case 'H': kind = BlockKind::EncoderCompare; return true;
        case 'F': kind = BlockKind::ControlBlock; return true;
        default: return false;
    }
}

int MyEditChild::CursorDisplayRow() const { return LadderTopRow() + EditorView.LadderCursorRow; }

int MyEditChild::CursorLine() const { return ProgramLineAt(CursorDisplayRow()); }

bool MyEditChild::InsertLine() {
    if (!LineIsEmpty(kLastLine) || Ladder.RowIsComment[LastRowInUse()]) return false;
    const int cursor = CursorDisplayRow();
    if (cursor < 0 || cursor > LastRowInUse()) return false;
    int r = cursor;
    while (r < LastRowInUse() && Ladder.RowIsComment[r]) ++r;  // the program row after a comment
    const int line = ProgramLineOfRow(r);
    if (line < 0 || line > kLastLine) return false;
    std::memmove(&LineCell(line + 1, 0), &LineCell(line, 0), std::size_t(kLastLine - line) * kCellsPerLine);
    std::memmove(&LineLink(line + 1, 0), &LineLink(line, 0), std::size_t(kLastLine - line) * kCellsPerLine);
    ClearLine(line);
    RelinkLadder();
    // The new line shows at the cursor's row; the map's last program row,
    // which held the empty line 39, drops off.
    if (Ladder.CommentLineCount > 0) InsertCommentRow(0);
    EditorView.RepaintAll = 1;
    DocumentState.DocModified = 1;
    return true;
}

void MyEditChild::DeleteCursorLine() { DeleteLine(CursorDisplayRow(), false); }

void MyEditChild::DeleteLine(int row, bool noQuestion) {
    if (row < 0 || row > LastRowInUse()) return;
    if (!noQuestion) {
        ui::MessageBeep(ui::MB_ICONEXCLAMATION);
        char number[16];
        std::snprintf(number, sizeof number, "%02d", row + 1);
        const ui::Module& res = ResModule();
        int answer;
        {
            PollPause pause;
            answer = ui::MessageBox(this, FillText(res.LoadString(kStrDeleteRow), {number}), res.LoadString(kStrInfoCaption),
                                    ui::MB_YESNO | ui::MB_DEFBUTTON2 | ui::MB_ICONQUESTION);
        }
        if (answer != ui::IDYES) return;
    }
    if (Ladder.RowIsComment[row]) {
        RemoveCommentRowAt(row, 1);
        SetScrollRange(0, Ladder.CommentLineCount + 39);
        ScrollToCursor();
    } else {
        const int line = ProgramLineOfRow(row);
        if (line < 0 || line > kLastLine) return;
        std::memmove(&LineCell(line, 0), &LineCell(line + 1, 0), std::size_t(kLastLine - line) * kCellsPerLine);
        std::memmove(&LineLink(line, 0), &LineLink(line + 1, 0), std::size_t(kLastLine - line) * kCellsPerLine);
        ClearLine(kLastLine);
        RelinkLadder();
        // The map closes up at this row and gains a program row at its end, so it still holds 40
        // of them. Without comments all rows are program rows and the map need not move.
        if (Ladder.CommentLineCount > 0) RemoveCommentRowAt(row, 0);
    }
    EditorView.RepaintAll = 1;
    DocumentState.DocModified = 1;
}

bool MyEditChild::InsertCommentRow(uint8_t comment) {
    const int r = CursorDisplayRow();
    if (r < 0 || r > LastRowInUse()) return false;
    if (comment && Ladder.CommentLineCount >= kMaxCommentRows) return false;
    if (comment) ++Ladder.CommentLineCount;
    // Goes from the bottom up so that each row is read before it is overwritten. A comment has
    // already raised the count, which makes room for the old last row; for a program row the count
    // stands and the last row drops off.
    for (int i = LastRowInUse(); i > r; --i) CopyRow(i, i - 1);
    ClearRow(r, comment ? 1 : 0);
    if (comment) EditorView.RepaintAll = 1;
    return true;
}

void MyEditChild::RemoveCommentRow(uint8_t comment) { RemoveCommentRowAt(CursorDisplayRow(), comment); }

void MyEditChild::RemoveCommentRowAt(int row, uint8_t comment) {
    if (row < 0 || row > LastRowInUse()) return;
    if (comment && Ladder.CommentLineCount == 0) return;
    for (int i = row; i < LastRowInUse(); ++i) CopyRow(i, i + 1);
    ClearRow(LastRowInUse(), 0);
    if (!comment) return;
    --Ladder.CommentLineCount;
    editing::KeepCursorInRows();
    EditorView.RepaintAll = 1;
}

// Keeps the cursor on the same display row where it can, and otherwise on the last row in use.
// With 8 rows a page, top row 33 and cursor row 7, a drop from 41 to 40 rows turns display row 40
// into 39 and the top into 32, so the cursor row stays 7 and LadderScroll, which counts top rows
// times the page size, becomes 256.
void editing::KeepCursorInRows() {
    const int R = std::max(1, EditorFrame.LadderRowsPerPage);
    const int keep = std::min(LadderTopRow() + EditorView.LadderCursorRow, LastRowInUse());
    const int maxTop = std::max(0, LadderRowsInUse() - R);
    int top = std::min(LadderTopRow(), maxTop);
    if (keep < top) top = keep;
    if (keep > top + R - 1) top = std::min(maxTop, keep - R + 1);
    EditorView.LadderScroll = top * R;
    EditorView.LadderCursorRow = std::clamp(keep - top, 0, R - 1);
}
