// records.cpp - the document records and their program-start values.
#include "shell/records.h"

#include <cstring>

// Holds the document's global records and the conversions that go with them. ResetDocumentRecords
// brings the records to their start values but leaves Params.ParameterList zeroed;
// SetStandardParameterList fills it, in the slot form that SlotCode reads back. PackParamValue and
// UnpackParamValue turn a number into three bytes of decimal digits and back.
LadderProgramRecord Ladder;
ParameterSetRecord Params;
ComparisonRecord Comparison;
TitleBlockRecord TitleBlock;
RecentFileListRecord RecentFileList;
DocumentStateRecord DocumentState;
EditorFrameRecord EditorFrame;

void ResetDocumentRecords() {
    // Clearing by memset holds only while the records are plain data; a member with a constructor,
    // such as a std::string, would be corrupted.
    std::memset(&Ladder, 0, sizeof Ladder);
    std::memset(&Params, 0, sizeof Params);
    std::memset(&Comparison, 0, sizeof Comparison);
    std::memset(&TitleBlock, 0, sizeof TitleBlock);
    std::memset(&RecentFileList, 0, sizeof RecentFileList);
    std::memset(&FunctionBlockTables, 0, sizeof FunctionBlockTables);
    std::memset(&EditorFrame, 0, sizeof EditorFrame);
    const uint8_t largeFont = DocumentState.LargeFontFlag;  // a property of the screen, not of the document
    std::memset(&DocumentState, 0, sizeof DocumentState);
    DocumentState.LargeFontFlag = largeFont;
    // These non-zero defaults must follow the memsets, which would wipe them.
    DocumentState.ModelCode = kDefaultModelCode;
    Params.SelectedParamCount = kParamCount;
    Ladder.ProgramEndOffset = kProgramEndOffset;
}

// One digit goes in the first byte and two in each of the others: 12345 gives 01 23 45 in hex, and
// 123456 keeps 23456. Negating in 64 bits keeps the smallest int32_t from overflowing.
void PackParamValue(uint8_t out[3], int32_t value) {
    // The low five decimal digits of the magnitude; the sign bit is never written.
    uint32_t v = value < 0 ? uint32_t(-int64_t(value)) : uint32_t(value);
    v %= 100000;
    out[0] = uint8_t(v / 10000);
    out[1] = uint8_t(((v / 1000 % 10) << 4) | (v / 100 % 10));
    out[2] = uint8_t(((v / 10 % 10) << 4) | (v % 10));
}

// Bit 0x10 of the first byte is the sign: 11 23 45 in hex reads as -12345. The first byte's other
// high bits are ignored.
int32_t UnpackParamValue(const uint8_t in[3]) {
    const int32_t v = (in[0] & 15) * 10000 + (in[1] >> 4) * 1000 + (in[1] & 15) * 100 +
                      (in[2] >> 4) * 10 + (in[2] & 15);
    return (in[0] & 0x10) ? -v : v;
}

// The result points to static text, which the caller must not free; an unlisted code gets the
// placeholder.
const char* ModelNameText(int modelCode) {
    struct Model { int code; const char* text; };
    static constexpr Model kModels[] = {
        {1205, " ORV-2P5"},
        {201, " ORV-201"}, {202, " ORV-202"}, {203, " ORV-203"}, {205, " ORV-205"},
        {208, " ORV-208"}, {210, " ORV-210"}, {215, " ORV-215"}, {220, " ORV-220"},
        {225, " ORV-225"}, {230, " ORV-230"}, {240, " ORV-240"},
        {401, " ORV-401"}, {402, " ORV-402"}, {403, " ORV-403"}, {405, " ORV-405"},
        {408, " ORV-408"}, {410, " ORV-410"}, {415, " ORV-415"}, {420, " ORV-420"},
        {425, " ORV-425"}, {430, " ORV-430"}, {440, " ORV-440"}, {450, " ORV-450"},
        {460, " ORV-460"}, {475, " ORV-475"},
    };
    for (const Model& m : kModels)
        if (m.code == modelCode) return m.text;
    return " xxx-xxx";
}

// The top bit of both bytes is masked off, so 0x82 and 0x05 give 205 if group 2 has more than five
// entries. Testing the group first keeps the size lookup inside its table.
int SlotCode(const ParameterSlot& slot) {
    const int group = slot.Group & 0x7F;
    const int index = slot.Index & 0x7F;
    if (group >= kParamGroups || index >= ParameterGroupSizes[group]) return -1;
    return group * 100 + index;
}

void SetStandardParameterList() {
    std::memset(Params.ParameterList, 0, sizeof Params.ParameterList);
    int slot = 0;
    // Slots run on without gaps from group to group, so the group sizes together must not exceed
    // the list's length.
    for (int g = 0; g < kParamGroups; ++g)
        for (int n = 0; n < ParameterGroupSizes[g]; ++n)
            Params.ParameterList[slot++] = {1, uint8_t(0x80 | g), uint8_t(0x80 | n)};
}
