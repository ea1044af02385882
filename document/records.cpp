// records.cpp - the document records and their program-start values.
#include "document/records.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "document/model_table.h"

// Holds the one open document as global records and converts between their stored forms and
// readable values. The definitions here are zero-filled; the nonzero start values come solely from
// ResetDocumentRecords. The converters keep no state between calls, while DeviceLabel and
// SetStandardParameterList work directly on Ladder and Params.
LadderProgramRecord Ladder;
ParameterSetRecord Params;
ComparisonRecord Comparison;
TitleBlockRecord TitleBlock;
RecentFileListRecord RecentFileList;
DocumentStateRecord DocumentState;
EditorFrameRecord EditorFrame;

void ResetDocumentRecords() {
    std::memset(&Ladder, 0, sizeof Ladder);
    std::memset(&Params, 0, sizeof Params);
    std::memset(&Comparison, 0, sizeof Comparison);
    std::memset(&TitleBlock, 0, sizeof TitleBlock);
    std::memset(&RecentFileList, 0, sizeof RecentFileList);
    std::memset(&FunctionBlockTables, 0, sizeof FunctionBlockTables);
    std::memset(&EditorFrame, 0, sizeof EditorFrame);
    // Read before the memset below wipes it, then put back.
    const uint8_t largeFont = DocumentState.LargeFontFlag;  // a property of the screen, not of the document
    std::memset(&DocumentState, 0, sizeof DocumentState);
    DocumentState.LargeFontFlag = largeFont;
    DocumentState.ModelCode = kDefaultModelCode;
    Params.SelectedParamCount = kParamCount;
    Ladder.ProgramEndOffset = kProgramEndOffset;
}

// 12345 becomes 01 23 45 in hex. Widening to 64 bits lets the most negative int32_t be negated
// without overflow.
void PackParamValue(uint8_t out[3], int32_t value) {
    // The low five decimal digits of the magnitude; the sign bit is never written.
    uint32_t v = value < 0 ? uint32_t(-int64_t(value)) : uint32_t(value);
    v %= 100000;
    out[0] = uint8_t(v / 10000);
    out[1] = uint8_t(((v / 1000 % 10) << 4) | (v / 100 % 10));
    out[2] = uint8_t(((v / 10 % 10) << 4) | (v % 10));
}

// Bits 5-7 of byte 0 are ignored: 11 23 45 in hex gives -12345.
int32_t UnpackParamValue(const uint8_t in[3]) {
    const int32_t v = (in[0] & 15) * 10000 + (in[1] >> 4) * 1000 + (in[1] & 15) * 100 +
                      (in[2] >> 4) * 10 + (in[2] & 15);
    return (in[0] & 0x10) ? -v : v;
}

const char* ModelNameText(int modelCode) {
    // " ORV-" and the code's three digits; ORV-2P5 has the code 1205.
    static const auto kNames = [] {
        std::array<std::array<char, 12>, kModelCount> names{};
        for (int i = 0; i < kModelCount; ++i) {
            const int code = kModelTable[i].code;
            // 1205 % 1000 would print as 205, so this model needs its own text.
            if (code == kDefaultModelCode) std::snprintf(names[i].data(), names[i].size(), " ORV-2P5");
            else std::snprintf(names[i].data(), names[i].size(), " ORV-%03d", code % 1000);
        }
        return names;
    }();
    for (int i = 0; i < kModelCount; ++i)
        if (kModelTable[i].code == modelCode) return kNames[i].data();
    // Like the names above, this text lives until the program ends, so callers may keep the
    // pointer and must not free it.
    return " xxx-xxx";
}

// Bytes 0x83, 0x87 give 307. An all-zero slot gives 0, the code of the first parameter, not -1.
int SlotCode(const ParameterSlot& slot) {
    const int group = slot.Group & 0x7F;
    const int index = slot.Index & 0x7F;
    // The group test must come first, as it guards the array index.
    if (group >= kParamGroups || index >= ParameterGroupSizes[group]) return -1;
    return group * 100 + index;
}

// Slot 9, the first of group 1, becomes {1, 0x81, 0x80}. SelectedParamCount is left alone.
void SetStandardParameterList() {
    std::memset(Params.ParameterList, 0, sizeof Params.ParameterList);
    int slot = 0;
    for (int g = 0; g < kParamGroups; ++g)
        for (int n = 0; n < ParameterGroupSizes[g]; ++n)
            Params.ParameterList[slot++] = {1, uint8_t(0x80 | g), uint8_t(0x80 | n)};
}

// Returns a pointer into the live table: 'm' with 'A' gives entry 25 + 10 - 1 = 34.
const char* DeviceLabel(uint8_t letter, uint8_t number) {
    const char upper = letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : char(letter);
    int base;
    switch (upper) {
        case 'I': base = kLabelI; break;
        case 'Q': base = kLabelQ; break;
        case 'T': base = kLabelT; break;
        case 'C': base = kLabelC; break;
        case 'G': base = kLabelG; break;
        case 'M': base = kLabelM; break;
        case 'H': base = kLabelH; break;
        case 'F': base = kLabelF; break;
        default: return nullptr;
    }
    const int n = HexDigitValue(number);
    // Characters that are no digit, lower-case 'a' included, count as 0 and are refused here.
    if (n < 1 || n > DeviceNumberCount(upper)) return nullptr;
    return Ladder.DeviceLabelTable[base + n - 1];
}
