// param_file.cpp - the parameter file *.orv, its older versions, the
// comparison file *.cmp and the reading of compared parameter files.
//
// Parameter file: the header "VORVENVer:1.70"; ModelCode as four digits;
// SelectedParamCount as three; the 180 list slots (flag, 0x80 | group,
// 0x80 | index); value set 1 (for g = 0-15, n = 0-29 three bytes of value
// (g, n)); 255 station description lines; 8 title lines.
// Comparison file: the header "MORVENVer:1.70"; SelectedParamCount as three
// digits; CompareKind as one byte; the three ValueSetPresent bytes; three set
// name lines; the 180 slots; value sets 1, 2 and 3; 8 title lines.
#include <cstring>
#include <string>

#include "document/compare_flags.h"
#include "document/document_file.h"
#include "document/document_file_internal.h"
#include "resources/string_ids.h"
#include "text/gbk.h"
#include "document/mode_flags.h"

namespace docfile {
namespace {

struct SlotRun { int first, last; };
struct InsertedSlot { int slot, group, index; };

// How the list of each header version maps onto the 180 slots: the file's
// slots fill the runs in order (slots left over are read and dropped), then
// the parameters that version lacked are inserted.
struct ListLayout {
    int version;
    int fileSlots;
    const SlotRun* runs;
    int runCount;
    const InsertedSlot* inserted;
    int insertedCount;
};

constexpr SlotRun kRuns100[] = {{0, 24}, {26, 61}, {63, 72}, {75, 136}, {139, 155}};
constexpr InsertedSlot kInserted100[] = {{25, 2, 8}, {62, 4, 6}, {73, 5, 10}, {74, 5, 11}, {137, 12, 7}, {138, 12, 8}};
constexpr SlotRun kRuns110[] = {{0, 61}, {63, 72}, {75, 136}, {139, 159}};
constexpr InsertedSlot kInserted110[] = {{62, 4, 6}, {73, 5, 10}, {74, 5, 11}, {137, 12, 7}, {138, 12, 8}};
constexpr SlotRun kRuns120[] = {{0, 72}, {75, 179}};
constexpr InsertedSlot kInserted120[] = {{73, 5, 10}, {74, 5, 11}};
constexpr SlotRun kRunsCurrent[] = {{0, 179}};

template <std::size_t R, std::size_t I>
constexpr ListLayout Layout(int version, int fileSlots, const SlotRun (&runs)[R], const InsertedSlot (&ins)[I]) {
    return {version, fileSlots, runs, int(R), ins, int(I)};
}
constexpr ListLayout kOldLayouts[] = {
    Layout(100, 150, kRuns100, kInserted100),
    Layout(110, 155, kRuns110, kInserted110),
    Layout(120, 180, kRuns120, kInserted120),
};
constexpr ListLayout kCurrentLayout{0, kParamSlots, kRunsCurrent, 1, nullptr, 0};

const ListLayout& LayoutOf(int version) {
    for (const ListLayout& l : kOldLayouts)
        if (l.version == version) return l;
    return kCurrentLayout;
}

// A slot names a parameter (0x80 | group, 0x80 | index) or is empty (both 0).
bool SlotSound(const ParameterSlot& s) {
    if (s.Group == 0 && s.Index == 0) return true;
    return (s.Group & 0x80) && (s.Group & 0x7F) < kParamGroups && (s.Index & 0x80) &&
           (s.Index & 0x7F) < kParamsPerGroup;
}

bool ReadValueSetInto(ByteReader& in, ParameterSetRecord& p, int set) {
    ValueTable values;
    if (!ReadValueSet(in, p.ParameterValueSets[set], values)) return false;
    for (int g = 0; g < kParamGroups; ++g)
        for (int n = 0; n < kParamsPerGroup; ++n) ValueField(p.ParameterTable[g][n], set) = values[g][n];
    return true;
}

constexpr int kStationDescLines = kStationCount;

}  // namespace

int ReadParameterList(ByteReader& in, int version, ParameterSlot* list, uint8_t insertedFlag) {
    const ListLayout& layout = LayoutOf(version);
    int read = 0;
    for (int r = 0; r < layout.runCount; ++r)
        for (int slot = layout.runs[r].first; slot <= layout.runs[r].last; ++slot, ++read) {
            ParameterSlot s;
            if (!in.byte(s.Flag) || !in.byte(s.Group) || !in.byte(s.Index) || !SlotSound(s)) return -1;
            list[slot] = s;
        }
    if (!in.skip(3 * static_cast<std::size_t>(layout.fileSlots - read))) return -1;
    for (int i = 0; i < layout.insertedCount; ++i) {
        const InsertedSlot& ins = layout.inserted[i];
        list[ins.slot] = {insertedFlag, uint8_t(0x80 | ins.group), uint8_t(0x80 | ins.index)};
    }
    return layout.insertedCount;
}

bool ReadValueSet(ByteReader& in, uint8_t* staged, ValueTable& values) {
    if (!in.take(staged, kValueSetBytes)) return false;
    for (int g = 0; g < kParamGroups; ++g)
        for (int n = 0; n < kParamsPerGroup; ++n) {
            uint8_t* b = staged + 90 * g + 3 * n;
            int32_t v = UnpackParamValue(b);
            // Values older drives and files hold outside what the current firmware accepts.
            if (g == 3 && n == 11 && v > 200) v = 50;     // 3-11: 5.0 %
            if (g == 5 && n == 10 && v == 0) v = 1000;    // 5-10: 1.000 %
            PackParamValue(b, v);
            values[g][n] = v;
        }
    return true;
}

bool ParseParameterBody(ByteReader& in, StagedDocument& s) {
    ParameterSetRecord& p = s.params;
    int count = 0;
    if (!in.digits(4, s.modelCode) || !in.digits(3, count)) return false;
    const int inserted = ReadParameterList(in, s.version, p.ParameterList, 1);
    if (inserted < 0) return false;
    count += inserted;
    if (count > kListedRows) return false;
    p.SelectedParamCount = count;
    if (!ReadValueSetInto(in, p, 0)) return false;
    for (int st = 0; st < kStationDescLines; ++st)
        if (!in.lineInto(p.StationDescriptions[st], kStationDescSize)) return false;
    if (!ReadTitleLines(in, s.title)) return false;
    s.converted = s.version < kCurrentParamVersion;
    return true;
}

bool ParseCompareBody(ByteReader& in, StagedDocument& s) {
    ParameterSetRecord& p = s.params;
    ComparisonRecord& c = s.comparison;
    int count = 0;
    uint8_t kind = 0;
    if (!in.digits(3, count) || count > kListedRows || !in.byte(kind) || kind > kCompareFileDefault) return false;
    p.SelectedParamCount = count;
    c.CompareKind = kind;
    for (uint8_t& present : c.ValueSetPresent) {
        if (!in.byte(present)) return false;
        present = present != 0;
    }
    for (char* name : c.CompareSetNames)
        if (!in.lineInto(name, sizeof c.CompareSetNames[0])) return false;
    if (ReadParameterList(in, s.version, p.ParameterList, 0) < 0) return false;
    for (int set = 0; set < 3; ++set)
        if (!ReadValueSetInto(in, p, set)) return false;
    return ReadTitleLines(in, s.title);
}

}  // namespace docfile

using namespace docfile;

namespace {

// Encodes value, value set 2 and value set 3 of every record into the three
// staging sets, as the files carry them.
void StageValueSets() {
    for (int set = 0; set < 3; ++set)
        for (int g = 0; g < kParamGroups; ++g)
            for (int n = 0; n < kParamsPerGroup; ++n)
                PackParamValue(Params.ParameterValueSets[set] + 90 * g + 3 * n,
                               ValueField(Params.ParameterTable[g][n], set));
}

void WriteParameterList(ByteWriter& out) {
    for (const ParameterSlot& s : Params.ParameterList) {
        out.byte(s.Flag);
        out.byte(s.Group);
        out.byte(s.Index);
    }
}

}  // namespace

std::string EncodeParameterFile() {
    StageValueSets();
    ByteWriter out(24 * 1024);
    out.text(kParameterHeader);
    out.digits(DocumentState.ModelCode, 4);
    out.digits(Params.SelectedParamCount, 3);
    WriteParameterList(out);
    out.bytes(Params.ParameterValueSets[0], kValueSetBytes);
    for (const char* desc : Params.StationDescriptions) out.line(desc, kStationDescSize);
    WriteTitleLines(out, TitleBlock);
    return out.take();
}

std::string EncodeCompareFile() {
    StageValueSets();
    ByteWriter out(8 * 1024);
    out.text(kCompareHeader);
    out.digits(Params.SelectedParamCount, 3);
    out.byte(uint8_t(Comparison.CompareKind));
    for (uint8_t present : Comparison.ValueSetPresent) out.byte(present != 0);
    for (const char* name : Comparison.CompareSetNames) out.line(name, sizeof Comparison.CompareSetNames[0]);
    WriteParameterList(out);
    for (const auto& set : Params.ParameterValueSets) out.bytes(set, kValueSetBytes);
    WriteTitleLines(out, TitleBlock);
    return out.take();
}

// ---- comparing parameter files -------------------------------------------

DocumentFileResult ReadCompareFiles(StagedCompareSets& staged) {
    DocumentFileResult r;
    r.kind = DocumentKind::Comparison;
    r.captionId = kStrError;
    for (int k = 0; k < 3; ++k) {
        staged.present[k] = 0;
        const ParameterSlot* live = k == 0 ? Params.ParameterList : Params.CompareFileLists[k - 1];
        std::memcpy(staged.lists[k], live, sizeof staged.lists[k]);
        const std::string_view name = FieldText(Comparison.CompareSetNames[k]);
        if (name.empty()) continue;

        const std::string path = std::string(FieldText(Comparison.CompareSetDirs[k])) + "/" + std::string(name);
        std::string bytes;
        if (const int msg = ReadWholeFile(path.c_str(), bytes); msg != 0) {
            r.messageId = msg;
            return r;
        }
        // Only the list and the first value set are used; the model, the
        // count and the rest of the file are not read. A file that is not a
        // parameter file cannot give them.
        HeaderInfo header{};
        ByteReader in(bytes);
        int unused = 0;
        if (!RecognizeHeader(bytes, header) || header.kind != DocumentKind::Parameters || !in.skip(kHeaderSize) ||
            !in.digits(4, unused) || !in.digits(3, unused) ||
            ReadParameterList(in, header.version, staged.lists[k], 1) < 0 ||
            !ReadValueSet(in, staged.valueSets[k], staged.values[k])) {
            r.messageId = kStrNotOrvenFile;
            return r;
        }
        staged.present[k] = 1;
    }
    r.ok = true;
    r.captionId = 0;
    return r;
}

void ApplyCompareFiles(const StagedCompareSets& staged) {
    DocumentState.DocIsLadder = 0;
    DocumentState.DocIsCompare = 1;
    for (int k = 0; k < 3; ++k) {
        Comparison.ValueSetPresent[k] = staged.present[k];
        if (!staged.present[k]) continue;
        ParameterSlot* list = k == 0 ? Params.ParameterList : Params.CompareFileLists[k - 1];
        std::memcpy(list, staged.lists[k], sizeof staged.lists[k]);
        std::memcpy(Params.ParameterValueSets[k], staged.valueSets[k], kValueSetBytes);
        for (int g = 0; g < kParamGroups; ++g)
            for (int n = 0; n < kParamsPerGroup; ++n)
                ValueField(Params.ParameterTable[g][n], k) = staged.values[k][g][n];
    }
    // The flags follow each slot's own code. Without a first file no list was
    // read, and the comparison lists every parameter in code order.
    if (!staged.present[0]) SetStandardParameterList();
    FlagDifferingParameters(Comparison.CompareKind, Comparison.ValueSetPresent);
    DocumentState.KeepDocumentData = 0;
    CopyGbkText(DocumentState.DocBaseName, "None");
    CopyGbkText(DocumentState.DocFileName, "None.cmp");
    ModeFlags.OnlineEdit = 0;
    DocumentState.DocModified = 1;
    DocumentState.DocUntitled = 1;
}

