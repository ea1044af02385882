// rows.h - program lines and display rows: the derived link flags, the junction
// glyphs that the painter and the printer draw, and the row-to-line mapping.
#pragma once

#include <cstdint>

#include "document/records.h"  // HexDigitValue

// Junction glyphs written into the junction cells (k = 2, 5, 8) of LadderCells.
inline constexpr uint8_t kGlyphNone = 0;       // nothing
inline constexpr uint8_t kGlyphThrough = 1;    // a vertical link passes through
inline constexpr uint8_t kGlyphLinkDown = 2;   // a vertical link starts here, going down
inline constexpr uint8_t kGlyphLinkUp = 9;     // a vertical link ends here, coming from above
inline constexpr uint8_t kGlyphStraight = '-'; // the line passes straight through

// The glyph of one junction from its own link flag, the flag of the same
// junction one line below and the occupied flag of the cell to its left.
// A damaged own flag (neither 0 nor 3) counts as 0.
uint8_t JunctionGlyph(uint8_t ownFlag, uint8_t lowerFlag, uint8_t leftFlag);

// One relink step for the four program lines from `firstLine` (0..36): the
// occupied flags of their contact and coil cells (and, for line 0, the junction
// flags cleared, as nothing lies above it), then their junction glyphs.
void ComputeLineLinks(int firstLine);
void UpdateJunctionGlyphs(int firstLine);

// The whole-program relink, run after every change of cells or link flags.
void RelinkLadder();

// The program line a display row shows: the row minus the comment rows up to
// and including it. For a comment row this is the line shown before it (-1 when
// only comment rows precede it).
int ProgramLineOfRow(int row);
