// The parameter and comparison files: layouts against fixtures built from the
// layouts, the conversion of the old versions, the after-load fixes, refused
// files, and the reading of compared parameter files.
#include <cstring>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "document/document_file.h"
#include "resources/string_ids.h"

namespace {

using namespace filetest;

// Both numbers count from zero and lack the 0x80 mark that list slots carry: 3-11 is {3, 11} here
// and the bytes 0x83, 0x8B in a slot.
struct Code { int group, index; };

// Catalogue position of a code: its slot in the standard list.
int PositionOf(Code c) {
    // Groups differ in size, so the slot is the sum of the sizes of the groups before, plus the
    // index: 2-08 lies at the sizes of groups 0 and 1 plus 8. The group must be one that
    // ParameterGroupSizes covers.
    int p = 0;
    for (int g = 0; g < c.group; ++g) p += ParameterGroupSizes[g];
    return p + c.index;
}

// The values the fixtures hold (see make_fixtures.py).
int32_t FixtureValue(Code c) {
    // The exceptions have to come before the formula. It would give 3-11 the value 3412, which the
    // loader turns into 50 because it is above 200, so the fixture holds 150 there. 3-00 and 9-15
    // get 65000 and 99999 in place of 3005 and 9560.
    if (c.group == 0 && c.index == 0) return 0;
    if (c.group == 3 && c.index == 0) return 65000;
    if (c.group == 3 && c.index == 11) return 150;
    if (c.group == 9 && c.index == 15) return 99999;
    // For groups up to 15 and indexes below 30 the sum is at most 16078, so the modulo leaves it
    // as it is. 5-10 gives 5375, not zero, so the after-load fix does not touch it.
    return (c.group * 1000 + c.index * 37 + 5) % 60000;
}

// Offset of value (g, n) of value set `set` in a file whose first value set starts at `base`.
std::size_t ValueOffset(std::size_t base, int set, Code c) {
    // A group takes 90 bytes, 30 values of 3 bytes, even when it uses fewer codes. In a parameter
    // file, 3-11 of set 0 lies at 561 + 270 + 33 = 864.
    return base + set * kValueSetBytes + 90 * c.group + 3 * c.index;
}
// The header takes 21 bytes, the last three being the count digits at 18, and the list 540 bytes:
// 180 slots of flag, group and index.
constexpr std::size_t kParamValuesAt = 21 + 540;

// Overwrites bytes in place, so the length and the offsets after the patch stay valid as long as
// the patch ends inside the file. Patches holding zero bytes must be built with an explicit
// length, or the string would stop at the first one.
std::string Patched(std::string bytes, std::size_t offset, const std::string& with) {
    bytes.replace(offset, with.size(), with);
    return bytes;
}

class ParamFile : public FileTest {};

TEST_F(ParamFile, FixtureLoadsEveryFieldInPlace) {
    const DocumentFileResult r = LoadDocumentFile(FixturePath("param.orv").c_str());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.kind, DocumentKind::Parameters);
    EXPECT_EQ(r.messageId, 0);
    EXPECT_FALSE(r.converted);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_EQ(DocumentState.DocIsCompare, 0);
    EXPECT_EQ(DocumentState.DocModified, 0);
    EXPECT_EQ(DocumentState.KeepDocumentData, 1);
    EXPECT_EQ(DocumentState.ModelCode, 1205);
    EXPECT_EQ(Params.SelectedParamCount, 156);
    // p runs on across the groups while n starts again, so it is the list position that PositionOf
    // would give for the same code.
    for (int g = 0, p = 0; g < kParamGroups; ++g)
        for (int n = 0; n < ParameterGroupSizes[g]; ++n, ++p) {
            const ParameterSlot& s = Params.ParameterList[p];
            EXPECT_TRUE(s.Flag == 1 && s.Group == (0x80 | g) && s.Index == (0x80 | n)) << p;
            EXPECT_EQ(Params.ParameterTable[g][n].Value, FixtureValue({g, n})) << g << "-" << n;
        }
    // The 156 codes leave the rest of the 180 slots empty. A zero group byte tells an empty slot
    // from a used one, because even group 0 is stored as 0x80.
    EXPECT_EQ(Params.ParameterList[156].Group, 0);
    EXPECT_EQ(Params.ParameterTable[0][20].Value, 0);  // a record no group uses
    // The staged set keeps the packed bytes of the file: two decimal digits to a byte, high digits
    // first. The length of 3 is spelled out because the last byte is zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Params.ParameterValueSets[0]) + 90 * 3, 3),
              std::string("\x06\x50\x00", 3));  // 3-00 = 65000
    EXPECT_EQ(FieldText(Params.StationDescriptions[0]), "");
    // This text fills all 64 bytes a description can hold, so the check of station 6 after it
    // would show an overrun or a line read out of step.
    EXPECT_EQ(FieldText(Params.StationDescriptions[5]),
              "Station five has a description of sixty-four characters: 64 chr.");
    EXPECT_EQ(FieldText(Params.StationDescriptions[6]), "next station");
    EXPECT_EQ(FieldText(Params.StationDescriptions[100]), "\xD5\xBE\xBA\xC5\xC3\xE8\xCA\xF6");  // 站号描述
    EXPECT_EQ(FieldText(Params.StationDescriptions[254]), "last");
    EXPECT_EQ(FieldText(TitleBlock.Title), "Parameter fixture");
    EXPECT_EQ(FieldText(TitleBlock.Comment2), "c2");
}

TEST_F(ParamFile, SaveWritesTheFixtureByteForByte) {
    for (const char* name : {"param.orv", "compare.cmp"}) {
        // GoogleTest runs SetUp once per test, so the loop calls it again; otherwise the second
        // file would load over the records of the first.
        SetUp();
        ASSERT_TRUE(LoadDocumentFile(FixturePath(name).c_str()).ok) << name;
        const std::string path = dir_.file(name);
        ASSERT_TRUE(SaveDocumentFile(path.c_str()).ok) << name;
        EXPECT_TRUE(ReadBytes(path) == Fixture(name)) << name << ": the saved file differs from the layout";
    }
}

TEST_F(ParamFile, OldVersionsAreConvertedToTheCurrentForm) {
    struct Case { const char* file; std::vector<Code> inserted; };
    // The inserted codes are those each old list lacks. They shrink from version to version, six
    // for 1.00, five for 1.10 and two for 1.20, and every converted list must end at the same 156
    // slots.
    const Case cases[] = {
        {"param_v100.orv", {{2, 8}, {4, 6}, {5, 10}, {5, 11}, {12, 7}, {12, 8}}},
        {"param_v110.orv", {{4, 6}, {5, 10}, {5, 11}, {12, 7}, {12, 8}}},
        {"param_v120.orv", {{5, 10}, {5, 11}}},
    };
    for (const Case& c : cases) {
        SetUp();
        const DocumentFileResult r = LoadDocumentFile(FixturePath(c.file).c_str());
        ASSERT_TRUE(r.ok) << c.file;
        EXPECT_TRUE(r.converted) << c.file;
        // A converted file loads with ok set and still carries a message. Callers therefore cannot
        // take a nonzero messageId as a failure.
        EXPECT_EQ(r.messageId, kStrOldVersionConverted) << c.file;
        EXPECT_EQ(r.captionId, kStrInfoBoxCaption) << c.file;
        EXPECT_EQ(DocumentState.DocModified, 1) << c.file;
        EXPECT_EQ(Params.SelectedParamCount, 156) << c.file;
        for (Code code : c.inserted) {
            // An inserted code must land at its standard position with the mark bits set. One put
            // in a slot too early or too late would shift the codes behind it, and the list would
            // no longer match the value table.
            const ParameterSlot& s = Params.ParameterList[PositionOf(code)];
            EXPECT_TRUE(s.Flag == 1 && s.Group == (0x80 | code.group) && s.Index == (0x80 | code.index))
                << c.file << " " << code.group << "-" << code.index;
            EXPECT_EQ(Params.ParameterTable[code.group][code.index].Value, FixtureValue(code)) << c.file;
        }
        // A 1.20 list holds two slots more than the reader keeps: nothing lands past slot 179.
        EXPECT_EQ(Params.ParameterList[178].Group, 0) << c.file;
        EXPECT_EQ(Params.ParameterList[179].Group, 0) << c.file;
        // Saved, the converted document is exactly the current file of the same content.
        const std::string path = dir_.file("converted.orv");
        ASSERT_TRUE(SaveDocumentFile(path.c_str()).ok);
        EXPECT_TRUE(ReadBytes(path) == Fixture("param.orv")) << c.file;
    }
}

TEST_F(ParamFile, AfterLoadFixesOf3_11And5_10) {
    const Code p311{3, 11}, p510{5, 10};
    struct Case { std::string triple; Code code; int32_t value; std::string staged; };
    // The cases sit on both sides of each limit. For 3-11, 200 is kept and 201 becomes 50; for
    // 5-10, just 0 is replaced, by 1000, and 1 is kept. The staged column is the same result in
    // packed form, so 1000 is 00 10 00.
    const Case cases[] = {
        {std::string("\x00\x02\x50", 3), p311, 50, std::string("\x00\x00\x50", 3)},  // 250 -> 5.0 %
        {std::string("\x00\x02\x01", 3), p311, 50, std::string("\x00\x00\x50", 3)},  // 201
        {std::string("\x00\x02\x00", 3), p311, 200, std::string("\x00\x02\x00", 3)},  // 200 stays
        {std::string("\x00\x00\x00", 3), p510, 1000, std::string("\x00\x10\x00", 3)},  // 0 -> 1.000 %
        {std::string("\x00\x00\x01", 3), p510, 1, std::string("\x00\x00\x01", 3)},  // 1 stays
    };
    const std::string param = Fixture("param.orv");
    const std::string compare = Fixture("compare.cmp");
    // The list of a comparison file is found by its first slot instead of a fixed offset. The
    // search needs 0-00 to be flagged in the fixture: unflagged, the slot would begin with 00 and
    // not match. The values follow 540 bytes later.
    const std::size_t compareValuesAt = compare.find("\x01\x80\x80") + 540;
    for (const Case& c : cases) {
        // Reads Params when it is called, not when it is defined, so it must be called after the
        // load it is to check.
        const auto staged = [&](int set) {
            return std::string(reinterpret_cast<const char*>(Params.ParameterValueSets[set]) + 90 * c.code.group +
                                   3 * c.code.index, 3);
        };
        SetUp();
        ASSERT_TRUE(LoadDocumentFile(
            dir_.put("fix.orv", Patched(param, ValueOffset(kParamValuesAt, 0, c.code), c.triple)).c_str()).ok);
        // The fix has to reach both the decoded record and the packed bytes. Corrected in one
        // place alone, the two would disagree about the same parameter.
        EXPECT_EQ(Params.ParameterTable[c.code.group][c.code.index].Value, c.value);
        EXPECT_EQ(staged(0), c.staged);

        // A comparison file: the fix holds for each of its three sets.
        std::string bytes = compare;
        // All three sets are patched, including the third, which the fixture marks as not present:
        // its bytes are in the file all the same and go through the same fix.
        for (int set = 0; set < 3; ++set) bytes = Patched(bytes, ValueOffset(compareValuesAt, set, c.code), c.triple);
        SetUp();
        ASSERT_TRUE(LoadDocumentFile(dir_.put("fix.cmp", bytes).c_str()).ok);
        const ParameterRecord& rec = Params.ParameterTable[c.code.group][c.code.index];
        EXPECT_EQ(rec.Value, c.value);
        EXPECT_EQ(rec.Value2, c.value);
        EXPECT_EQ(rec.Value3, c.value);
        for (int set = 0; set < 3; ++set) EXPECT_EQ(staged(set), c.staged);
    }
}

// Fills the records with values that must come back from a save and load unchanged, so nothing
// here may trigger an after-load fix. The fields that such a fix would alter are set apart from
// the general pattern.
void FillParametersToTheLimits() {
    for (int g = 0; g < kParamGroups; ++g)
        for (int n = 0; n < kParamsPerGroup; ++n) {
            ParameterRecord& r = Params.ParameterTable[g][n];
            // Spreads the values over 0 to 99999. Records past the end of a group are filled too,
            // since the file keeps room for 30 in each group.
            r.Value = (g * 7919 + n * 104729) % 100000;
            if (g == 5 && n == 10 && r.Value == 0) r.Value = 1;
            // The formula gives 75776 for 3-11, which the loader would replace with 50. 200 is the
            // largest value it keeps.
            if (g == 3 && n == 11) r.Value = 200;
            r.Value2 = 99999 - r.Value;
            r.Value3 = (r.Value * 3) % 100000;
            // These lines must follow the general assignments of Value2 and Value3, which they
            // override. 5-10 must not be 0 in any set and 3-11 must not exceed 200, or the loaded
            // values would differ from the saved ones.
            if (g == 5 && n == 10) r.Value2 = r.Value3 = 9999;
            if (g == 3 && n == 11) r.Value2 = r.Value3 = 0;
        }
    // Flags alternate, groups run through 0 to 15 and indexes through 0 to 29, so slot 31 is flag
    // 1, 0x8F, 0x81. The 0x80 marks are needed, as a slot without them is refused.
    for (int s = 0; s < kParamSlots; ++s)
        Params.ParameterList[s] = {uint8_t(s % 2), uint8_t(0x80 | (s % 16)), uint8_t(0x80 | (s % 30))};
    Params.SelectedParamCount = kListedRows;
    // Station numbers of one, two and three digits give texts of 63, 64 and 65 bytes: below, at
    // and past the 64 a description can hold, with a double-byte character at the cut.
    for (int st = 0; st < kStationCount; ++st)
        CopyGbkText(Params.StationDescriptions[st], std::to_string(st) + std::string(60, 's') + "\xD5\xBE");
    CopyGbkText(TitleBlock.Title, std::string(26, 't'));
    CopyGbkText(TitleBlock.Comment3, std::string(50, '3'));
    Comparison.CompareKind = kCompareFileDefault;
    // Sets 1 and 3 are present and set 2 is not, so a reader that took the flags for a plain count
    // would fail the comparison.
    Comparison.ValueSetPresent[0] = Comparison.ValueSetPresent[2] = 1;
    // 77 letters and a double-byte character make 79 bytes.
    CopyGbkText(Comparison.CompareSetNames[0], std::string(77, 'n') + "\xC3\xFB");
    CopyGbkText(Comparison.CompareSetNames[2], "third.orv");
    DocumentState.ModelCode = 240;
}

TEST_F(ParamFile, RoundTripsAtTheLimits) {
    for (bool compare : {false, true}) {
        SetUp();
        FillParametersToTheLimits();
        // This flag decides which of the two layouts the save writes, so it must be set before
        // SaveDocumentFile.
        DocumentState.DocIsCompare = compare;
        const std::string path = dir_.file(compare ? "full.cmp" : "full.orv");
        ASSERT_TRUE(SaveDocumentFile(path.c_str()).ok);
        // The copies are taken before the next SetUp, which clears the records. What is compared
        // later can then have come from the file alone.
        const ParameterSetRecord params = Params;
        const ComparisonRecord comparison = Comparison;
        const TitleBlockRecord title = TitleBlock;

        SetUp();
        ASSERT_TRUE(LoadDocumentFile(path.c_str()).ok) << compare;
        EXPECT_EQ(DocumentState.DocIsCompare, compare);
        EXPECT_EQ(std::memcmp(Params.ParameterList, params.ParameterList, sizeof params.ParameterList), 0);
        EXPECT_EQ(Params.SelectedParamCount, kListedRows);
        EXPECT_EQ(std::memcmp(&TitleBlock, &title, sizeof title), 0);
        for (int g = 0; g < kParamGroups; ++g)
            for (int n = 0; n < kParamsPerGroup; ++n) {
                const ParameterRecord &got = Params.ParameterTable[g][n], &want = params.ParameterTable[g][n];
                EXPECT_EQ(got.Value, want.Value) << g << "-" << n;
                // A parameter file holds one value set, so the second and third values come back
                // as 0 there, while a comparison file returns all three.
                EXPECT_EQ(got.Value2, compare ? want.Value2 : 0) << g << "-" << n;
                EXPECT_EQ(got.Value3, compare ? want.Value3 : 0) << g << "-" << n;
            }
        if (compare) {
            EXPECT_EQ(Comparison.CompareKind, comparison.CompareKind);
            EXPECT_EQ(std::memcmp(Comparison.CompareSetNames, comparison.CompareSetNames,
                                  sizeof comparison.CompareSetNames), 0);
            EXPECT_EQ(std::memcmp(Comparison.ValueSetPresent, comparison.ValueSetPresent, 3), 0);
        } else {
            EXPECT_EQ(DocumentState.ModelCode, 240);
            EXPECT_EQ(std::memcmp(Params.StationDescriptions, params.StationDescriptions,
                                  sizeof params.StationDescriptions), 0);
        }
    }
}

TEST_F(ParamFile, ComparisonFixtureLoads) {
    const DocumentFileResult r = LoadDocumentFile(FixturePath("compare.cmp").c_str());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.kind, DocumentKind::Comparison);
    EXPECT_EQ(DocumentState.DocIsCompare, 1);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_EQ(Comparison.CompareKind, kCompareFileFile);
    EXPECT_EQ(Comparison.ValueSetPresent[0], 1);
    EXPECT_EQ(Comparison.ValueSetPresent[1], 1);
    EXPECT_EQ(Comparison.ValueSetPresent[2], 0);
    EXPECT_EQ(FieldText(Comparison.CompareSetNames[0]), "a.orv");
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the b of the file name would become part of \xFD.
    EXPECT_EQ(FieldText(Comparison.CompareSetNames[1]), "\xB2\xCE\xCA\xFD" "b.orv");
    EXPECT_EQ(Params.SelectedParamCount, 3);
    // The fixture flags the first code, the last one and one between. The other codes are still
    // listed, with the flag 0, so the count of 3 is the number of flags and not of slots.
    for (int s = 0; s < 156; ++s)
        EXPECT_EQ(Params.ParameterList[s].Flag, s == 0 || s == 40 || s == 155) << s;
    EXPECT_EQ(Params.ParameterTable[3][0].Value, 65000);
    EXPECT_EQ(Params.ParameterTable[0][0].Value2, 1);  // set 2 differs at the flagged codes
    // Set 3 is absent, yet 5-10 reads 1000, the value the after-load fix gives for a stored 0.
    // 3-00 has no such rule and stays 0.
    EXPECT_EQ(Params.ParameterTable[5][10].Value3, 1000);
    EXPECT_EQ(Params.ParameterTable[3][0].Value3, 0);
    EXPECT_EQ(FieldText(TitleBlock.Comment3), "end");
}

TEST_F(ParamFile, OldComparisonFileInsertsUnflaggedSlots) {
    const DocumentFileResult r = LoadDocumentFile(FixturePath("compare_v100.cmp").c_str());
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.converted);  // the notice is for parameter files only
    EXPECT_EQ(r.messageId, 0);
    EXPECT_EQ(DocumentState.DocModified, 0);
    EXPECT_EQ(Params.SelectedParamCount, 3);  // nothing added to a comparison's count
    EXPECT_EQ(Comparison.CompareKind, kCompareFileDefault);
    const ParameterSlot& s = Params.ParameterList[PositionOf({2, 8})];
    // In a comparison the flag marks a difference. An inserted code is listed at its place but
    // left unflagged, whereas a converted parameter file flags it.
    EXPECT_TRUE(s.Flag == 0 && s.Group == 0x82 && s.Index == 0x88);
    EXPECT_EQ(Params.ParameterList[40].Flag, 1);
}

TEST_F(ParamFile, DamagedFilesAreRefusedAndChangeNothing) {
    const std::string param = Fixture("param.orv");
    const std::string compare = Fixture("compare.cmp");
    const std::size_t compareListAt = compare.find("\x01\x80\x80");
    struct Case { const char* name; std::string bytes; };
    // The offsets follow the header: version digits at 10 and count at 18 in a parameter file,
    // count at 14 and kind at 17 in a comparison. Version 1.00 gains six codes, so a count of 157
    // grows to 163, beyond the 161 that is refused outright. 0x90 is the mark plus 16, one past
    // the last group, and each cut falls inside the part it names.
    const Case cases[] = {
        {"version digits missing", Patched(param, 10, "x.70")},
        {"more rows than the list can show", Patched(param, 18, "161")},
        {"an old file whose count grows past the rows", Patched(Fixture("param_v100.orv"), 18, "157")},
        {"count not digits", Patched(param, 18, "1 6")},
        {"a slot naming group 16", Patched(param, 21 + 3 * 10 + 1, "\x90")},
        {"a slot index without its mark", Patched(param, 21 + 3 * 10 + 2, "\x05")},
        {"cut in the list", param.substr(0, 300)},
        {"cut in the value set", param.substr(0, kParamValuesAt + 1000)},
        {"station descriptions missing", param.substr(0, kParamValuesAt + kValueSetBytes + 100 * 3)},
        {"title lines missing", param.substr(0, param.size() - 6)},
        {"comparison kind 4", Patched(compare, 17, "\x04")},
        {"comparison count past the rows", Patched(compare, 14, "200")},
        {"comparison cut in set 3", compare.substr(0, compareListAt + 540 + 2 * kValueSetBytes + 10)},
    };
    for (const Case& c : cases) {
        SetUp();
        // A ladder document is loaded first, so that a refused file has real contents to disturb
        // and not just cleared records.
        ASSERT_TRUE(LoadDocumentFile(FixturePath("ladder.plc").c_str()).ok);
        ExpectLoadRefused(dir_.put("bad.orv", c.bytes), kStrNotOrvenFile, c.name);
    }
}

TEST_F(ParamFile, LongStationDescriptionIsCutAndTheNextStaysInPlace) {
    const std::string param = Fixture("param.orv");
    // The limit of 64 falls between the two bytes of the character at 63 and 64. The text is
    // therefore cut to 63 bytes, not 64, so that no half character stays behind.
    const std::string long5 = std::string(63, 'd') + "\xD5\xBE" + "tail";  // 69 bytes
    const std::string bytes = ReplaceLine(
        param, "Station five has a description of sixty-four characters: 64 chr.", long5);
    ASSERT_TRUE(LoadDocumentFile(dir_.put("st.orv", bytes).c_str()).ok);
    EXPECT_EQ(FieldText(Params.StationDescriptions[5]), std::string(63, 'd'));
    EXPECT_EQ(FieldText(Params.StationDescriptions[6]), "next station");
}

// ---- comparing parameter files ------------------------------------------------

class CompareFiles : public FileTest {
protected:
    // Sets that are not named keep the empty name left by SetUp and count as not present.
    void Name(int set, const std::string& file) {
        CopyGbkText(Comparison.CompareSetNames[set], file);
        CopyGbkText(Comparison.CompareSetDirs[set], dir_.path());
    }
    // Reads the named sets and, when they read, applies them.
    DocumentFileResult Compare(int kind) {
        // The kind has to be in the record before the files are read. Reading fills the staged
        // sets alone and ApplyCompareFiles is what changes the document, so a failed read leaves
        // nothing to undo.
        Comparison.CompareKind = kind;
        auto staged = std::make_unique<StagedCompareSets>();
        const DocumentFileResult r = ReadCompareFiles(*staged);
        if (r.ok) ApplyCompareFiles(*staged);
        return r;
    }
    // Gives the positions in ascending order, so expected lists must be written in that order too.
    // Slots past the rows that can be listed are not looked at.
    std::vector<int> FlaggedSlots() const {
        std::vector<int> s;
        for (int i = 0; i < kListedRows; ++i)
            if (Params.ParameterList[i].Flag) s.push_back(i);
        return s;
    }
};

TEST_F(CompareFiles, AFileAgainstItselfFlagsNothing) {
    dir_.put("a.orv", Fixture("param.orv"));
    Name(0, "a.orv");
    Name(1, "a.orv");
    // Set beforehand so that the check below shows the comparison clearing it.
    DocumentState.DocIsLadder = 1;
    const DocumentFileResult r = Compare(kCompareFileFile);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.messageId, 0);
    EXPECT_TRUE(FlaggedSlots().empty());
    EXPECT_EQ(Params.SelectedParamCount, 0);
    EXPECT_EQ(Comparison.ValueSetPresent[0], 1);
    EXPECT_EQ(Comparison.ValueSetPresent[1], 1);
    EXPECT_EQ(Comparison.ValueSetPresent[2], 0);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_EQ(DocumentState.DocIsCompare, 1);
    // Applying a comparison makes a new, unsaved document even when no difference was found:
    // modified, untitled and under the default name.
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(DocumentState.DocUntitled, 1);
    EXPECT_EQ(DocumentState.KeepDocumentData, 0);
    EXPECT_STREQ(DocumentState.DocFileName, "None.cmp");
    EXPECT_STREQ(DocumentState.DocBaseName, "None");
}

TEST_F(CompareFiles, TwoFilesFlagTheirDifferences) {
    std::string other = Fixture("param.orv");
    // 1-03 goes from 1116 to 7 and 15-06 from 15227 to 1234, so two codes differ and the rest stay
    // equal.
    other = Patched(other, ValueOffset(kParamValuesAt, 0, {1, 3}), std::string("\x00\x00\x07", 3));
    other = Patched(other, ValueOffset(kParamValuesAt, 0, {15, 6}), std::string("\x00\x12\x34", 3));
    dir_.put("a.orv", Fixture("param.orv"));
    dir_.put("b.orv", other);
    Name(0, "a.orv");
    Name(1, "b.orv");
    ASSERT_TRUE(Compare(kCompareFileFile).ok);
    EXPECT_EQ(FlaggedSlots(), (std::vector<int>{PositionOf({1, 3}), PositionOf({15, 6})}));
    EXPECT_EQ(Params.SelectedParamCount, 2);
    EXPECT_EQ(Params.ParameterTable[15][6].Value2, 1234);
}

TEST_F(CompareFiles, AnOldFileIsConvertedAsItIsRead) {
    dir_.put("a.orv", Fixture("param.orv"));
    dir_.put("old.orv", Fixture("param_v100.orv"));
    Name(0, "a.orv");
    Name(1, "old.orv");
    ASSERT_TRUE(Compare(kCompareFileFile).ok);
    // The codes that version 1.00 lacks are filled in with the values the current file holds, so
    // they do not show up as differences.
    EXPECT_TRUE(FlaggedSlots().empty());
    const ParameterSlot& inserted = Params.CompareFileLists[0][PositionOf({2, 8})];
    EXPECT_TRUE(inserted.Flag == 1 && inserted.Group == 0x82 && inserted.Index == 0x88);
}

TEST_F(CompareFiles, OnlyTheThirdSetAgainstTheDefaults) {
    dir_.put("c.orv", Fixture("param.orv"));
    Name(2, "c.orv");
    for (int g = 0; g < kParamGroups; ++g)
        for (int n = 0; n < ParameterGroupSizes[g]; ++n) {
            Params.ParameterTable[g][n].DefaultValue = FixtureValue({g, n});
            Params.ParameterTable[g][n].Value = -1;  // set 1 is not present and must not count
        }
    // Changed after the loop has made every default equal to the file: 0-06 holds 227 and 13-04
    // holds 13153, so these two alone differ.
    Params.ParameterTable[0][6].DefaultValue = 1;
    Params.ParameterTable[13][4].DefaultValue = 0;
    ASSERT_TRUE(Compare(kCompareFileDefault).ok);
    EXPECT_EQ(Comparison.ValueSetPresent[0], 0);
    EXPECT_EQ(Comparison.ValueSetPresent[2], 1);
    EXPECT_EQ(FlaggedSlots(), (std::vector<int>{PositionOf({0, 6}), PositionOf({13, 4})}));
    EXPECT_EQ(Params.SelectedParamCount, 2);
    // Set 1 was not read, so its values must not be overwritten, not even with zeros.
    EXPECT_EQ(Params.ParameterTable[0][0].Value, -1);
}

TEST_F(CompareFiles, UnreadableOrForeignFilesChangeNothing) {
    dir_.put("a.orv", Fixture("param.orv"));
    dir_.put("ladder.orv", Fixture("ladder.plc"));
    dir_.put("cut.orv", Fixture("param.orv").substr(0, kParamValuesAt + 100));
    struct Case { const char* second; int messageId; };
    for (const Case& c : {Case{"missing.orv", kStrFileError}, Case{"ladder.orv", kStrNotOrvenFile},
                          Case{"cut.orv", kStrNotOrvenFile}}) {
        // The files were written once before the loop, so this relies on SetUp leaving the scratch
        // directory as it is.
        SetUp();
        ASSERT_TRUE(LoadDocumentFile(FixturePath("compare.cmp").c_str()).ok);
        // The first file is good and the second fails. The read thus stops with one set already
        // staged, and none of it may reach the records.
        Name(0, "a.orv");
        Name(1, c.second);
        Comparison.CompareKind = kCompareFileFile;
        // The image is taken after the names and the kind are set, because those steps change the
        // records themselves.
        const std::string before = RecordsImage();
        auto staged = std::make_unique<StagedCompareSets>();
        const DocumentFileResult r = ReadCompareFiles(*staged);
        EXPECT_FALSE(r.ok) << c.second;
        EXPECT_EQ(r.messageId, c.messageId) << c.second;
        EXPECT_EQ(r.captionId, kStrError) << c.second;
        EXPECT_TRUE(RecordsImage() == before) << c.second;
    }
}

}  // namespace
