// block_page.h - the function-block page: the last page of a ladder job and
// of the ladder preview when the function-block option is on. One table of
// all 30 blocks (T1-T8, C1-C4, G1-G4, H1-H6, F1-F8) with name, mode, the
// settings as stored and whether the program names the block.
#pragma once

#include <string>
#include <vector>

#include "document/function_blocks.h"
#include "print/page_bodies.h"

// The flags' kinds, in the order of UsedBlockFlags::Kind.
enum UsedBlockKind : int { kUsedT = 0, kUsedC = 1, kUsedF = 2, kUsedG = 3, kUsedH = 4 };

// Clears and refills the flags from the ladder: a contact of T, C, F or G
// (either case) or a coil of T, C, F, G or H names that block; encoder
// comparators count only through their coils. Numbers 1-15 ("1"-"9", "A"-"F").
void CollectUsedBlocks(UsedBlockFlags& flags);

// The mode column of block n of a kind: the mode's label, the control
// blocks' "no mode" label; empty for a mode outside the kind's table.
std::string BlockModeText(BlockKind kind, const FunctionBlockRecord& record, const PrintLabels& labels);
// The value column: one line, three for a control block. Digits are "0" plus
// the nibble, unchecked; a time base, source or representation outside its
// table gives no text in its place.
std::vector<std::string> BlockValueLines(BlockKind kind, const FunctionBlockRecord& record, const PrintLabels& labels);

// The body of the page below page.RowOrigin (the printer's PageTop, the
// preview's row origin); the printer adds the closing rule, the caption and
// the top rule with its ticks.
void DrawFunctionBlockPage(PrintPage& page);
