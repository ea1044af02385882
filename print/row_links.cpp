// row_links.cpp - the last used row and the comment rows that links pass.
#include "print/row_links.h"

#include <algorithm>
#include <cstring>

#include "ladder/rows.h"

namespace {

constexpr int kJunctionCells[3] = {2, 5, 8};

bool IsCommentRow(int row) { return Ladder.RowIsComment[row] == 1; }

// The display rows in use: the 40 program lines and the comment rows, never
// more than the record holds.
int RowsInUse() { return kProgramLines + std::clamp(Ladder.CommentLineCount, 0, kMaxCommentRows); }

}  // namespace

bool LineIsUsed(int line) {
    if (line < 0 || line >= kProgramLines) return false;
    for (int k = 0; k < kCellsPerLine; ++k) {
        const bool junction = k == 2 || k == 5 || k == 8;
        if (junction ? LineLink(line, k) != 0 : LineCell(line, k) != ' ') return true;
    }
    return false;
}

int FindLastUsedRow(bool commentRowsOn) {
    int line = kProgramLines;
    for (int row = RowsInUse() - 1; row >= 0; --row) {
        if (commentRowsOn && IsCommentRow(row)) return row + 1;
        --line;
        // Comment flags short of the comment count would take the line below
        // 0; no line outside the program is read.
        if (LineIsUsed(line)) return commentRowsOn ? row + 1 : line + 1;
        if (!commentRowsOn && line <= 0) break;
    }
    return 0;
}

void MarkCommentRowLinks(CommentLinkMarks& marks, bool commentRowsOn) {
    if (!commentRowsOn) return;
    std::memset(&marks, 0, sizeof marks);
    const int rows = RowsInUse();
    bool flags[3] = {};
    // One pass: a program line sets each column's flag by whether its
    // junction links on in the pass's direction; a comment row takes the marks.
    auto pass = [&](int first, int step, uint8_t linkOn) {
        for (int row = first; row >= 0 && row < rows; row += step) {
            if (IsCommentRow(row)) {
                for (int c = 0; c < 3; ++c)
                    if (flags[c]) marks.Column[c][row] = 1;
                continue;
            }
            const int line = ProgramLineOfRow(row);
            for (int c = 0; c < 3; ++c) {
                const uint8_t g = line >= 0 && line < kProgramLines ? LineCell(line, kJunctionCells[c]) : 0;
                flags[c] = g == linkOn || g == kGlyphThrough;
            }
        }
    };
    pass(0, 1, kGlyphLinkDown);      // a link going down from the nearest line above
    pass(rows - 1, -1, kGlyphLinkUp);  // or coming up from the nearest line below
}

void ClampPrintRange(int& fromRow, int& toRow, int lastUsedRow) {
    const int limit = lastUsedRow ? lastUsedRow : kProgramLines;
    if (fromRow == 0 || fromRow > limit) fromRow = 1;
    if (toRow > limit) toRow = limit;
}
