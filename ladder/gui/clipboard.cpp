// clipboard.cpp - marks over display rows and the editor's ladder clipboard:
// copy, cut, delete and paste of rows with their cells, links, comments and
// the block records behind the copied coils.
#include <algorithm>
#include <cstring>
#include <memory>

#include "document/mode_flags.h"
#include "document/records.h"
#include "gui/modules.h"
#include "ladder/gui/edit_internal.h"
#include "ladder/gui/editor.h"
#include "ladder/rows.h"
#include "resources/string_ids.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace {

// Marks are display rows from 1. Rows past the rows in use (left by a clear
// of the comments) are no rows: a range reaching past them is cut to them,
// one lying wholly past them is dropped. Returns whether a range remains.
bool ClampMarks(int& start, int& end) {
    const int inUse = LadderRowsInUse();
    if (start < 1 || end < start || start > inUse) {
        start = end = 0;
        return false;
    }
    end = std::min(end, inUse);
    return true;
}

// The block record behind a coil, or false when the coil names none.
bool CoilBlock(int line, BlockKind& kind, int& number) {
    const char letter = char(LineCell(line, 10));
    if (!BlockKindOfLetter(letter, kind)) return false;
    number = HexDigitValue(LineCell(line, 11));
    return number >= 1 && number <= DeviceNumberCount(letter);
}

// After one mark was set: the two in order, and the whole view repainted
// when the marked range changed.
void SettleMarks(MyEditChild& e) {
    if (e.MarkEnd < e.MarkStart) std::swap(e.MarkStart, e.MarkEnd);
    if (e.MarkStart != e.LastMarkStart || e.MarkEnd != e.LastMarkEnd) EditorView.RepaintAll = 1;
    e.LastMarkStart = e.MarkStart;
    e.LastMarkEnd = e.MarkEnd;
    e.Invalidate(false);
}

}  // namespace

// ---- enablers ----------------------------------------------------------------

void MyEditChild::CeMark(ui::CommandEnabler& ce) { ce.Enable(DocumentState.DocIsLadder && !editing::Running()); }

void MyEditChild::CeCutCopy(ui::CommandEnabler& ce) {
    ce.Enable(DocumentState.DocIsLadder && !editing::Running() && MarkStart != 0);
}

void MyEditChild::CePaste(ui::CommandEnabler& ce) {
    ce.Enable(DocumentState.DocIsLadder && !editing::Running() && ClipboardFull == 1);
}

// ---- marks ---------------------------------------------------------------------

void MyEditChild::CmStartMark() {
    MarkStart = LadderTopRow() + HoverRow + 1;
    if (MarkEnd == 0) MarkEnd = MarkStart;
    SettleMarks(*this);
}

void MyEditChild::CmEndMark() {
    MarkEnd = LadderTopRow() + HoverRow + 1;
    if (MarkStart == 0) MarkStart = MarkEnd;
    SettleMarks(*this);
}

// ---- copy, cut, delete ------------------------------------------------------------

void MyEditChild::CmCopy() {
    if (!ClampMarks(MarkStart, MarkEnd)) return;
    ClipboardFull = 1;
    ClipStartRow = MarkStart;
    ClipEndRow = MarkEnd;
    Clip = EditorClipboard{};
    int k = 0, lines = 0;
    for (int r = MarkStart - 1; r <= MarkEnd - 1; ++r, ++k) {
        Clip.RowIsComment[k] = Ladder.RowIsComment[r];
        if (Ladder.RowIsComment[r]) {
            std::memcpy(Clip.CommentTexts[k], Ladder.CommentTexts[r], sizeof Clip.CommentTexts[k]);
            continue;
        }
        const int line = ProgramLineOfRow(r);
        std::memcpy(&Clip.Cells[lines * kCellsPerLine], &LineCell(line, 0), kCellsPerLine);
        std::memcpy(&Clip.LinkFlags[lines * kCellsPerLine], &LineLink(line, 0), kCellsPerLine);
        ++lines;
        BlockKind kind;
        int n;
        if (CoilBlock(line, kind, n)) {
            Clip.BlockUsed[int(kind)][n] = 1;
            // The record's tag stays its own; only its contents travel.
            std::memcpy(Clip.BlockTables[int(kind)][n - 1].bytes + 1, BlockRecord(kind, n).bytes + 1,
                        kBlockRecordSize - 1);
        }
    }
    Clip.RowCount = k;
    MarkStart = MarkEnd = 0;
    EditorView.RepaintAll = 1;
    Invalidate(false);
}

void MyEditChild::CmCut() {
    if (!ClampMarks(MarkStart, MarkEnd)) return;
    CmCopy();
    MarkStart = ClipStartRow;
    MarkEnd = ClipEndRow;
    DeleteMarkedLines();
}

void MyEditChild::DeleteMarkedLines() {
    if (!ClampMarks(MarkStart, MarkEnd)) return;
    for (int i = MarkEnd - MarkStart + 1; i > 0; --i) DeleteLine(MarkStart - 1, true);
    editing::KeepCursorInRows();
    ScrollToCursor();
    MarkStart = MarkEnd = 0;
    EditorView.RepaintAll = 1;
    DocumentState.DocModified = 1;
    Invalidate(false);
}

// ---- paste ------------------------------------------------------------------------

void MyEditChild::CmPaste() {
    if (!ClipboardFull) return;
    // All or nothing: the paste runs on the document and is taken back
    // whole when a row does not fit.
    struct Saved {
        LadderProgramRecord ladder;
        FunctionBlockTablesRecord blocks;
        EditorViewRecord view;
        uint8_t modified;
    };
    const auto saved = std::make_unique<Saved>(Saved{Ladder, FunctionBlockTables, EditorView, DocumentState.DocModified});

    bool fits = true;
    int lines = 0;
    for (int k = 0; k < Clip.RowCount && fits; ++k) {
        const int r = CursorDisplayRow();
        if (Clip.RowIsComment[k]) {
            fits = InsertCommentRow(1);
            if (fits) std::memcpy(Ladder.CommentTexts[r], Clip.CommentTexts[k], sizeof Ladder.CommentTexts[r]);
        } else {
            fits = InsertLine();
            if (fits) {
                const int line = ProgramLineOfRow(r);
                std::memcpy(&LineCell(line, 0), &Clip.Cells[lines * kCellsPerLine], kCellsPerLine);
                std::memcpy(&LineLink(line, 0), &Clip.LinkFlags[lines * kCellsPerLine], kCellsPerLine);
                ++lines;
            }
        }
        if (fits) KeyPro.LadderViewLineDown();
    }
    if (!fits) {
        Ladder = saved->ladder;
        FunctionBlockTables = saved->blocks;
        EditorView = saved->view;
        DocumentState.DocModified = saved->modified;
        ui::MessageBeep(ui::MB_ICONEXCLAMATION);
        ui::MessageBox(this, ResModule(), kStrCannotCopy, kStrError, ui::MB_OK | ui::MB_ICONINFORMATION);
        Invalidate(false);
        return;
    }
    for (int kind = 0; kind < kBlockKinds; ++kind)
        for (int n = 1; n <= kBlockRecords; ++n)
            if (Clip.BlockUsed[kind][n])
                std::memcpy(BlockRecord(BlockKind(kind), n).bytes + 1, Clip.BlockTables[kind][n - 1].bytes + 1,
                            kBlockRecordSize - 1);
    DocumentState.DocModified = 1;
    RelinkLadder();
    SetScrollRange(0, Ladder.CommentLineCount + 39);
    ScrollToCursor();
    Invalidate(false);
}
