// paint_internal.h - what the editor's painters share: their colours, the
// line step, the fonts and bitmaps made for one paint, and the device-label
// lookup.
#pragma once

#include <cstdint>

#include "gui/modules.h"
#include "ui/dc.h"

// The text colours the painters share.
inline constexpr ui::Color kBlue = ui::RGB(0, 0, 255);
inline constexpr ui::Color kBlack = ui::RGB(0, 0, 0);
inline constexpr ui::Color kMagenta = ui::RGB(255, 0, 255);
inline constexpr ui::Color kCaptionGreen = ui::RGB(0, 150, 0);
inline constexpr ui::Color kOlive = ui::RGB(135, 135, 0);

// A line from (x1, y1) to (x2, y2), its end point left out as LineTo does.
inline void Line(ui::DC& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// Made at the start of a paint and freed at its end. The cells' bitmaps, the
// teal tint 288 and the white 289 (a cell is cleared by a white fill, the same
// pixels), are only read: they are decoded once.
struct PaintTools {
    ui::Font gridFont{"Courier New", 17, 8};
    ui::Font secondFont{"MS Sans Serif", 17, 8};
    const ui::Bitmap& teal = CellBitmap(288);
    ui::MemoryDC memory;

    static const ui::Bitmap& CellBitmap(int id) {
        static const ui::Bitmap teal{OwnModule(), 288}, white{OwnModule(), 289};
        return id == 288 ? teal : white;
    }
};
