// rows.cpp - the relink of the ladder program and the display-row mapping.
#include "ladder/rows.h"

#include "document/records.h"

namespace {

constexpr int kJunctionCells[] = {2, 5, 8};
constexpr int kElementCells[] = {0, 1, 3, 4, 6, 7, 9, 10};

}  // namespace

uint8_t JunctionGlyph(uint8_t ownFlag, uint8_t lowerFlag, uint8_t leftFlag) {
    const bool up = ownFlag == kLinkUp;
    const bool down = lowerFlag == kLinkUp;
    if (up) return down ? kGlyphThrough : kGlyphLinkUp;
    if (down) return kGlyphLinkDown;
    return leftFlag != 0 ? kGlyphStraight : kGlyphNone;
}

void ComputeLineLinks(int firstLine) {
    if (firstLine == 0)
        for (int k : kJunctionCells) LineLink(0, k) = 0;
    for (int line = firstLine; line < firstLine + 4 && line < kProgramLines; ++line)
        for (int k : kElementCells) LineLink(line, k) = LineCell(line, k) != ' ' ? 1 : 0;
}

void UpdateJunctionGlyphs(int firstLine) {
    for (int line = firstLine; line < firstLine + 4 && line < kProgramLines; ++line)
        for (int k : kJunctionCells) {
            // Nothing lies below line 39 to join from.
            const uint8_t lower = line + 1 < kProgramLines ? LineLink(line + 1, k) : 0;
            LineCell(line, k) = JunctionGlyph(LineLink(line, k), lower, LineLink(line, k - 1));
        }
}

void RelinkLadder() {
    // Overlapping windows of four lines, as the editor has always stepped them;
    // a glyph depends only on flags that the relink does not change and on the
    // occupied flag to its left, which each window computes first.
    for (int offset = 0; offset <= kProgramEndOffset; offset += kCellsPerLine) {
        ComputeLineLinks(offset / kCellsPerLine);
        UpdateJunctionGlyphs(offset / kCellsPerLine);
    }
}

int ProgramLineOfRow(int row) {
    int count = 0;
    for (int j = 0; j <= row && j < kDisplayRows; ++j) {
        if (Ladder.RowIsComment[j] == 1) ++count;
        if (count >= Ladder.CommentLineCount) break;
    }
    return row - count;
}
