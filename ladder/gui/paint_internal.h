// paint_internal.h - what the editor's painters share: the fonts and bitmaps
// made for one paint, and the device-label lookup.
#pragma once

#include <cstdint>

#include "gui/modules.h"
#include "ui/dc.h"

// Made at the start of a paint and freed at its end.
struct PaintTools {
    ui::Font gridFont{"Courier New", 17, 8};
    ui::Font secondFont{"MS Sans Serif", 17, 8};
    ui::Bitmap teal{OwnModule(), 288};
    ui::Bitmap white{OwnModule(), 289};
    ui::MemoryDC memory;
};

// The label of a device (letter in either case, number character) in
// DeviceLabelTable; nullptr for D, for a letter without labels and for a
// number outside the letter's range.
const char* DeviceLabel(uint8_t letter, uint8_t number);
