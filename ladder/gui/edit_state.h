// edit_state.h - what the editor keeps for its editing work: the ladder
// clipboard (rows, cells, links, comments and the block records behind the
// copied coils) and the state of a find or replace walk.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "document/function_blocks.h"
#include "document/records.h"

// The editor's own clipboard, not the system's: it lives as long as the
// editor window, so it outlives every document.
struct EditorClipboard {
    int RowCount = 0;
    uint8_t RowIsComment[kDisplayRows] = {};
    // The cells and link flags of the copied program lines, one after another.
    uint8_t Cells[kProgramLines * kCellsPerLine] = {};
    uint8_t LinkFlags[kProgramLines * kCellsPerLine] = {};
    // The texts of each copied row, at the row's place in the copy.
    char CommentTexts[kDisplayRows][kCommentTextsPerRow][kCommentTextSize] = {};
    // Per BlockKind and number 1..15: the record was copied.
    uint8_t BlockUsed[kBlockKinds][kBlockRecords + 1] = {};
    FunctionBlockRecord BlockTables[kBlockKinds][kBlockRecords] = {};
};

// Where a find or replace walk stands, in the terms of the cursor.
struct FindWalk {
    int Column = 0;
    int PageRow = 0;
    int Scroll = 0;
    uint8_t ByLabel = 0;
    uint8_t ReplaceAll = 0;
    uint8_t AtEnd = 0;
};

// The block table of a coil letter (T C G H F, upper case); false for others.
bool BlockKindOfLetter(char letter, BlockKind& kind);
inline bool IsBlockCoilLetter(char letter) {
    BlockKind kind;
    return BlockKindOfLetter(letter, kind);
}

// Fills the conversions of a resource text (%s, %c, %d, %02d, ...) in order
// with ready texts, so no text ever serves as a format.
std::string FillText(std::string_view format, std::initializer_list<std::string_view> args);
