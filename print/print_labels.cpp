// print_labels.cpp - loading the print labels at their buffer sizes.
#include "print/print_labels.h"

#include "resources/string_ids.h"
#include "ui/module.h"

// Loads each label into a fixed slot and hands it out by id, with BufferSize deciding both the cut
// and whether an id has a slot at all. The table is indexed by id minus kFirst; the select label
// lies outside that range and has its own buffer. A new size must not exceed the 50 bytes of a
// slot.
int PrintLabels::BufferSize(int id) {
    switch (id) {
        case kStrPrintTitle: case kStrPrintCompany: case kStrPrintAuthor: case kStrPrintBlockPreset:
        case kStrPrintAccelDecel: case kStrPrintSetSegment: case kStrPrintForwardReverse:
        case kStrPrintTerminalControl: case kStrSelectLabel: case kStrPrintProgram:
        case kStrPrintFunctionBlocks: case kStrPrintFunction:
            return 20;
        case kStrPrintClock: case kStrPrintWinter: case kStrPrintSummer:
            return 0;  // not printed
        default: break;
    }
    if (id < kFirst || id > kLast) return 0;
    if ((id >= kStrPrintFirstTimerMode && id < kStrPrintFirstTimerMode + 7) ||
        (id >= kStrPrintFirstEncoderMode && id < kStrPrintFirstEncoderMode + 2))
        return 30;
    if ((id >= kStrPrintFirstCounterMode && id < kStrPrintFirstCounterMode + 4) ||
        (id >= kStrPrintFirstAnalogMode && id < kStrPrintFirstAnalogMode + 3))
        return 50;
    return 10;
}

void PrintLabels::Load(const ui::Module& module) {
    for (int id = kFirst; id <= kLast; ++id) {
        if (const int size = BufferSize(id)) module.LoadString(id, labels_[id - kFirst], size);
    }
    module.LoadString(kStrSelectLabel, select_, sizeof select_);
}

const char* PrintLabels::Text(int id) const {
    // Tested first: BufferSize gives 20 for this id too, but its table index would be negative.
    if (id == kStrSelectLabel) return select_;
    // Size 0 covers ids outside the range as well, which keeps the index below within the table.
    if (BufferSize(id) == 0) return "";
    return labels_[id - kFirst];
}
