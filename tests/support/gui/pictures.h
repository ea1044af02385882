// pictures.h - what the window suites share to compare what a window shows
// with what it should show.
#pragma once

#include "ui/dc.h"

// The pixels of `shown` that differ from `expected` at the same place: only
// `shown`'s extent is looked at, and `expected` is black beyond its own.
inline int DifferingPixels(const ui::Bitmap& shown, const ui::Bitmap& expected) {
    int n = 0;
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) n += shown.Pixel(x, y) != expected.Pixel(x, y);
    return n;
}
