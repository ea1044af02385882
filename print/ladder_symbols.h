// ladder_symbols.h - the ladder graphics of a printed or previewed ladder
// page: wire, junctions, link pieces, contacts, the coil and the coil-mode
// marks, each drawn at one cell from a table of strokes.
#pragma once

#include <cstdint>

#include "print/print_scale.h"

class PageCanvas;

// The scale a symbol is drawn at: device pixels per layout unit and the pen
// width factor (the printer's PrintScale, or the preview's 0.45 and 0.4).
struct SymbolScale {
    float Unit;
    float PenFactor;
};
inline constexpr SymbolScale kPreviewSymbolScale{kPreviewUnit, kPreviewPenFactor};

// Draws symbol `code` anchored at the top-left corner of the cell in column
// `column` (cells, the page's left margin included) and row `row` (rows of 24
// units; half rows for the coil-mode marks), below the pixel row origin
// `rowOrigin`. A point (dx, dy) of the shape lands at
//   x = trunc(Unit * (24 * column + dx) + 5), y = trunc(rowOrigin + 120 + Unit * (24 * row + dy)).
// The column keeps the margin's full value (2.2 + 4 is 6.2, not the float
// just below it), so a contact's bars fall on the pixel of the row's texts.
// The pens are made on every call; the wire pen is selected first and last.
// A code without a shape draws nothing.
void DrawLadderSymbol(PageCanvas& canvas, const SymbolScale& scale, uint8_t code, double column, float row,
                      int rowOrigin);
