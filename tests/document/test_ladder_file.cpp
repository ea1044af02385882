// The ladder file: its layout against a fixture built from the layout, round
// trips at the records' limits, line ends, and files refused whole.
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "file_test_support.h"
#include "document/document_file.h"
#include "resources/string_ids.h"

namespace {

using namespace filetest;

// The devices of DeviceLabelTable in its own order.
std::vector<std::string> DeviceNames() {
    // The order matters because callers use the position in this list as the index into the label
    // table. The eight groups add up to 54 names, and the M group counts in single characters, 1
    // to 9 and then A to F, so M15 is written MF.
    std::vector<std::string> d;
    for (int i = 1; i <= 7; ++i) d.push_back("I" + std::to_string(i));
    for (int i = 1; i <= 2; ++i) d.push_back("Q" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) d.push_back("T" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) d.push_back("C" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) d.push_back("G" + std::to_string(i));
    for (char c : std::string("123456789ABCDEF")) d.push_back(std::string("M") + c);
    for (int i = 1; i <= 6; ++i) d.push_back("H" + std::to_string(i));
    for (int i = 1; i <= 8; ++i) d.push_back("F" + std::to_string(i));
    return d;
}

// GBK text is spelled out in byte escapes, two bytes a character, so the comparison does not
// depend on the encoding of this source.
const std::string kGbkAlarm = "\xB1\xA8\xBE\xAF";  // 报警
const std::string kGbkEnd = "\xC4\xA9\xCE\xB2";    // 末尾

class LadderFile : public FileTest {};

TEST_F(LadderFile, FixtureLoadsEveryFieldInPlace) {
    const DocumentFileResult r = LoadDocumentFile(FixturePath("ladder.plc").c_str());
    // Stops the test here if loading fails, since the field checks below would then only report
    // reset records.
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.kind, DocumentKind::Ladder);
    EXPECT_EQ(r.messageId, 0);
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_EQ(DocumentState.DocIsCompare, 0);
    EXPECT_EQ(DocumentState.KeepDocumentData, 1);
    EXPECT_EQ(DocumentState.DocModified, 0);
    EXPECT_EQ(DocumentState.ModelCode, 201);
    EXPECT_EQ(Ladder.CommentLineCount, 7);

    EXPECT_EQ(LineCell(0, 0), 'I');
    EXPECT_EQ(LineCell(0, 3), 'm');
    EXPECT_EQ(LineCell(0, 4), 'A');
    EXPECT_EQ(LineCell(0, 9), kCoilPlain);
    EXPECT_EQ(LineCell(1, 9), kCoilSet);
    EXPECT_EQ(LineCell(2, 9), kCoilReset);
    EXPECT_EQ(LineCell(3, 9), kCoilToggle);
    EXPECT_EQ(LineCell(1, 2), 2);
    EXPECT_EQ(LineLink(2, 2), kLinkUp);
    EXPECT_EQ(LineLink(0, 11), 0);
    EXPECT_EQ(LineCell(39, 10), 'F');
    EXPECT_EQ(Ladder.LadderCells[481], ' ');
    // These seven rows match CommentLineCount. With the 40 ladder lines they make 47 display rows
    // in use, 0 to 46, so row 46 is the last one and row 45 is a ladder line.
    for (int r : {0, 3, 10, 11, 12, 20, 46}) EXPECT_EQ(Ladder.RowIsComment[r], 1) << r;
    EXPECT_EQ(Ladder.RowIsComment[45], 0);

    // Records are interleaved by number in the file: T n, C n, G n, H n, F n.
    EXPECT_EQ(Timer(2).mode(), 7);
    EXPECT_EQ(Timer(2).preset(), 125);
    EXPECT_EQ(Timer(2).secondPreset(), 3);
    EXPECT_EQ(Timer(2).secondTimeBase(), 3);
    EXPECT_EQ(Counter(4).preset(), 9999);
    EXPECT_EQ(Counter(4).resetContact(), (ContactRef{'G', '4'}));
    EXPECT_EQ(AnalogCompare(4).upperLimit(), 99990);
    EXPECT_EQ(AnalogCompare(4).lowerLimit(), 12345);
    EXPECT_EQ(AnalogCompare(4).source(), 5);
    EXPECT_EQ(EncoderCompare(1).compareValue(), 65535);
    EXPECT_EQ(EncoderCompare(1).mode(), 2);
    EXPECT_EQ(ControlBlock(3).accelTime(), 36000);
    EXPECT_EQ(ControlBlock(3).setFrequency(), 65000);
    EXPECT_EQ(ControlBlock(3).terminalControlContact(), (ContactRef{'m', 'F'}));
    // Each tag holds its own record number, so a record read into the wrong slot shows up here
    // even where its settings are not checked above.
    for (int k = 0; k < kBlockKinds; ++k)
        for (int n = 1; n <= kBlockRecords; ++n) EXPECT_EQ(BlockRecord(BlockKind(k), n).bytes[0], 0x80 | n);

    // Every label on its own device, though the file lists M before T and H5, H6 last.
    const std::vector<std::string> devices = DeviceNames();
    // Most labels are the device name followed by " label", which exposes a swap between any of
    // them. Q1 uses the full 12 characters, and the M3 text looks like a printf format and must
    // come back unchanged.
    for (int i = 0; i < kDeviceLabelCount; ++i) {
        std::string expected = devices[i] + " label";
        if (devices[i] == "Q1") expected = "ABCDEFGHIJKL";
        if (devices[i] == "M3") expected = "%d%s%n";
        if (devices[i] == "H5") expected = "h5-label";
        if (devices[i] == "H6") expected = kGbkAlarm;
        EXPECT_EQ(FieldText(Ladder.DeviceLabelTable[i]), expected) << devices[i];
    }
    EXPECT_EQ(FieldText(Ladder.CommentTexts[0][0]), "Comment row 0, text 0, is fifty-one characters long");
    EXPECT_EQ(FieldText(Ladder.CommentTexts[0][3]), kGbkEnd);
    EXPECT_EQ(FieldText(Ladder.CommentTexts[3][1]), "pump start");
    // Comment texts are indexed by display row, not by their position among the comment rows: the
    // seventh comment row is found at index 46.
    EXPECT_EQ(FieldText(Ladder.CommentTexts[46][2]), "last row");
    EXPECT_EQ(FieldText(TitleBlock.Title), "Ladder fixture title 26 ch");
    EXPECT_EQ(FieldText(TitleBlock.Date), "2007-06-21");
    EXPECT_EQ(FieldText(TitleBlock.Comment3), "\xB5\xDA\xC8\xFD\xD0\xD0");  // 第三行
}

TEST_F(LadderFile, SaveWritesTheFixtureByteForByte) {
    const std::string fixture = Fixture("ladder.plc");
    ASSERT_TRUE(LoadDocumentFile(FixturePath("ladder.plc").c_str()).ok);
    // Loading leaves this at 0, so it is raised first. Otherwise the check after saving could not
    // tell that the save cleared it.
    DocumentState.DocModified = 1;
    const std::string path = dir_.file("out.plc");
    const DocumentFileResult r = SaveDocumentFile(path.c_str());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(DocumentState.DocModified, 0);
    EXPECT_EQ(DocumentState.SaveDone, 1);
    const std::string saved = ReadBytes(path);
    // The first 21 bytes are a 14-character header, the model as four digits, 0201, and the number
    // of comment rows as three digits, 007.
    EXPECT_EQ(saved.substr(0, 21), " ORVENVer:1.0002010" "07");
    // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not two whole
    // files with binary data.
    EXPECT_TRUE(saved == fixture) << "the saved file differs from the layout";
}

TEST_F(LadderFile, AcceptsEveryLineEndForm) {
    const std::string fixture = Fixture("ladder.plc");
    struct Case { const char* name; std::string lineEnd; bool lastLineOpen; };
    for (const Case& c : {Case{"13 13 10", "\r\r\n", false}, Case{"13 10", "\r\n", false},
                          Case{"10", "\n", false}, Case{"last line without its end", "\r\n", true}}) {
        // The binary part holds no 13 or 10, so every line end can be replaced blindly.
        std::string bytes;
        // Steps over a complete 13 13 10 as one unit and copies any other byte unchanged, so the
        // binary part in front keeps its length and offsets.
        for (std::size_t i = 0; i < fixture.size();) {
            if (fixture.compare(i, 3, "\r\r\n") == 0) { bytes += c.lineEnd; i += 3; }
            else bytes += fixture[i++];
        }
        if (c.lastLineOpen) bytes.resize(bytes.size() - c.lineEnd.size());
        // Empties the records left by the previous form, so a load that skipped something cannot
        // pass on old data.
        SetUp();
        ASSERT_TRUE(LoadDocumentFile(dir_.put("ends.plc", bytes).c_str()).ok) << c.name;
        // Encoding from the records gives the 13 13 10 form again whichever line end was read, so
        // all variants are compared with the unchanged fixture.
        EXPECT_TRUE(EncodeLadderFile() == fixture) << c.name;
    }
}

// Fills every record of a ladder document to its limits.
void FillLadderToTheLimits() {
    uint8_t v = 0;
    // Cells count from 1. Index 0 keeps its reset value, which the byte comparison after the round
    // trip also covers.
    for (int i = 1; i <= kLadderCellCount; ++i) {
        static const uint8_t kCellValues[] = {'I', 'q', '-', ' ', 1, 2, 9, 3, 0xEF, 0xF5, 'P', 'F', '9'};
        Ladder.LadderCells[i] = kCellValues[v++ % sizeof kCellValues];
        // Gives link values 0, 1 and 3 in a mixed pattern: cells 1 to 6 get 1, 0, 3, 0, 1, 3.
        Ladder.LadderLinkFlags[i] = static_cast<uint8_t>(i % 3 == 0 ? 3 : i % 2);
    }
    // 120 comment rows: all 160 display rows in use.
    Ladder.CommentLineCount = kMaxCommentRows;
    // Every fourth row is a ladder line: 160 / 4 = 40, which leaves 120 comment rows. This has to
    // agree with CommentLineCount, because a file whose marked rows and count differ is refused.
    for (int r = 0; r < kDisplayRows; ++r) Ladder.RowIsComment[r] = r % 4 != 0;
    const std::string gbk51 = std::string(49, 'c') + "\xD6\xD0";  // 49 bytes and one double-byte character
    for (auto& row : Ladder.CommentTexts)
        for (char* text : row) CopyGbkText(text, kCommentTextSize, gbk51);
    // The source text is 14 or 15 characters, longer than the 12 a label holds, so the full width
    // is used. The number in front keeps the labels distinct, so an exchanged pair would be
    // noticed.
    for (int i = 0; i < kDeviceLabelCount; ++i)
        CopyGbkText(Ladder.DeviceLabelTable[i], kDeviceLabelSize, "L" + std::to_string(i) + std::string(12, 'x'));
    // Each title field gets its own filler character at full length, so an exchange of two lines
    // shows. Comment3 reaches its 50 bytes with a double-byte character at the very end.
    CopyGbkText(TitleBlock.Title, std::string(26, 't'));
    CopyGbkText(TitleBlock.Company, std::string(20, 'c'));
    CopyGbkText(TitleBlock.Author, std::string(24, 'a'));
    CopyGbkText(TitleBlock.Version, std::string(10, 'v'));
    CopyGbkText(TitleBlock.Date, std::string(10, 'd'));
    CopyGbkText(TitleBlock.Comment1, std::string(50, '1'));
    CopyGbkText(TitleBlock.Comment2, std::string(50, '2'));
    CopyGbkText(TitleBlock.Comment3, std::string(48, '3') + "\xB0\xA1");
    // Several values depend on n, such as 9999 - n and n * 111, so that records of one kind differ
    // in more than their tag.
    for (int n = 1; n <= kBlockRecords; ++n) {
        Timer(n).setMode(7);
        Timer(n).setPreset(9999);
        Timer(n).setSecondPreset(9999 - n);
        Timer(n).setTimeBases(3, 2);
        Counter(n).setPreset(n * 111);
        AnalogCompare(n).setUpperLimit(99990);
        AnalogCompare(n).setLowerLimit(n);
        EncoderCompare(n).setCompareValue(65535);
        EncoderCompare(n).setDivisor(65535 - n);
        ControlBlock(n).setAccelTime(36000);
        ControlBlock(n).setSegmentFrequency(65000);
    }
    DocumentState.ModelCode = 475;
    // Loading a ladder file would set this. Here the document is built by hand, so the kind has to
    // be set before saving.
    DocumentState.DocIsLadder = 1;
}

TEST_F(LadderFile, RoundTripAtTheLimits) {
    FillLadderToTheLimits();
    // The copies are taken before the save, so a save that altered the records would also fail the
    // comparison.
    const LadderProgramRecord ladder = Ladder;
    const FunctionBlockTablesRecord blocks = FunctionBlockTables;
    const TitleBlockRecord title = TitleBlock;
    const std::string path = dir_.file("full.plc");
    ASSERT_TRUE(SaveDocumentFile(path.c_str()).ok);

    // Wipes the records between saving and loading. Without it the comparisons would pass even if
    // the load filled in nothing.
    SetUp();
    const DocumentFileResult r = LoadDocumentFile(path.c_str());
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.kind, DocumentKind::Ladder);
    EXPECT_EQ(std::memcmp(&Ladder, &ladder, sizeof Ladder), 0);
    EXPECT_EQ(std::memcmp(&FunctionBlockTables, &blocks, sizeof blocks), 0);
    EXPECT_EQ(std::memcmp(&TitleBlock, &title, sizeof title), 0);
    EXPECT_EQ(DocumentState.ModelCode, 475);
    // The room after the spare cell 481 is no part of the file: it stays 0,
    // so whatever reads the line after line 39 finds nothing there.
    for (int i = kLadderCellCount + 1; i < int(sizeof Ladder.LadderCells); ++i) {
        EXPECT_EQ(Ladder.LadderCells[i], 0) << i;
        EXPECT_EQ(Ladder.LadderLinkFlags[i], 0) << i;
    }
}

TEST_F(LadderFile, TextsEndingInCarriageReturnsKeepThem) {
    // Reading takes off one line end only, never a text's own 13s.
    const std::string texts[] = {"A\r", "B\r\r", "\r", "\rC\r\rD\r", std::string(11, 'e') + "\r"};  // the last fills a label
    // The same text goes into a label and a comment to cover both field sizes. Written with its
    // line end, "A\r" becomes 13 13 13 10 after the A, so a reader that strips all trailing 13s
    // would lose the text's own.
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        CopyGbkText(Ladder.DeviceLabelTable[i], kDeviceLabelSize, texts[i]);
        CopyGbkText(Ladder.CommentTexts[i][3], kCommentTextSize, texts[i]);
    }
    // 49 characters and a 13 make 50 bytes, the full width of this title line, so the carriage
    // return sits in the last usable position.
    const std::string fullLine = std::string(49, 'e') + "\r";
    CopyGbkText(TitleBlock.Comment3, fullLine);
    CopyGbkText(Ladder.DeviceLabelTable[kDeviceLabelCount - 1], kDeviceLabelSize, "\r");  // H6: the file's last line
    DocumentState.DocIsLadder = 1;
    const LadderProgramRecord ladder = Ladder;
    const TitleBlockRecord title = TitleBlock;
    const std::string path = dir_.file("cr.plc");
    ASSERT_TRUE(SaveDocumentFile(path.c_str()).ok);

    SetUp();
    ASSERT_TRUE(LoadDocumentFile(path.c_str()).ok);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(FieldText(Ladder.DeviceLabelTable[i]), texts[i]) << i;
        EXPECT_EQ(FieldText(Ladder.CommentTexts[i][3]), texts[i]) << i;
    }
    EXPECT_EQ(FieldText(TitleBlock.Comment3), fullLine);
    EXPECT_EQ(std::memcmp(&Ladder, &ladder, sizeof Ladder), 0);
    EXPECT_EQ(std::memcmp(&TitleBlock, &title, sizeof title), 0);
}

TEST_F(LadderFile, OverlongTextsAreCutOnACharacterBoundary) {
    std::string bytes = Fixture("ladder.plc");
    // 11 bytes and a double-byte character: 13 bytes, one too many for a label.
    bytes = ReplaceLine(bytes, "I1 label", "ABCDEFGHIJK\xD6\xD0");
    // 50 bytes and a double-byte character make 52, one more than the 51 of a comment text. Half a
    // character must not remain, so 50 bytes are expected and not 51.
    bytes = ReplaceLine(bytes, "pump start", std::string(50, 'p') + "\xD6\xD0");
    bytes = ReplaceLine(bytes, "Ladder fixture title 26 ch", std::string(40, 'T'));
    ASSERT_TRUE(LoadDocumentFile(dir_.put("long.plc", bytes).c_str()).ok);
    EXPECT_EQ(FieldText(Ladder.DeviceLabelTable[kLabelI]), "ABCDEFGHIJK");
    // The neighbouring fields are checked as well: an overlong line must neither spill into the
    // next field nor be continued as the next line.
    EXPECT_EQ(FieldText(Ladder.DeviceLabelTable[kLabelI + 1]), "I2 label");
    EXPECT_EQ(FieldText(Ladder.CommentTexts[3][1]), std::string(50, 'p'));
    EXPECT_EQ(FieldText(TitleBlock.Title), std::string(26, 'T'));
    EXPECT_EQ(FieldText(TitleBlock.Company), "ORVEN Test Co");
}

TEST_F(LadderFile, ALineFeedInsideATextCannotShiftTheLinesAfterIt) {
    ASSERT_TRUE(LoadDocumentFile(FixturePath("ladder.plc").c_str()).ok);
    CopyGbkText(Ladder.DeviceLabelTable[kLabelQ], "ab\ncd");
    const std::string path = dir_.file("lf.plc");
    ASSERT_TRUE(SaveDocumentFile(path.c_str()).ok);
    SetUp();
    ASSERT_TRUE(LoadDocumentFile(path.c_str()).ok);
    EXPECT_EQ(FieldText(Ladder.DeviceLabelTable[kLabelQ]), "ab");
    // If the part after the line feed had become a line of its own, Q2 would now read "cd". The H6
    // check after it covers a label near the end of the file, where a shift would show too.
    EXPECT_EQ(FieldText(Ladder.DeviceLabelTable[kLabelQ + 1]), "Q2 label");
    EXPECT_EQ(FieldText(Ladder.DeviceLabelTable[kLabelH + 5]), kGbkAlarm);
}

TEST_F(LadderFile, DamagedFilesAreRefusedAndChangeNothing) {
    const std::string fixture = Fixture("ladder.plc");
    // Overwrites as many bytes as the replacement has, so the file keeps its length and later
    // parts stay at their offsets. Only the content is wrong, not the size.
    const auto at = [&](std::size_t offset, const std::string& with) {
        std::string b = fixture;
        b.replace(offset, with.size(), with);
        return b;
    };
    const auto cut = [&](std::size_t size) { return fixture.substr(0, size); };
    // The labels begin after 21 bytes of header, model and count, 2 * 481 = 962 bytes of cells and
    // links, 160 row kinds and 5 * 15 * 16 = 1200 bytes of function blocks: 21 + 962 + 160 + 1200
    // = 2343. The row kinds therefore start at 983, the offset used in the cases below.
    const std::size_t labels = 2343;
    const std::size_t comments = fixture.find("Comment row 0");
    const std::size_t titles = fixture.find("Ladder fixture title");
    // The search starts at the titles because the H5 and H6 labels follow them in the file.
    const std::size_t h6 = fixture.find(kGbkAlarm + "\r\r\n", titles);
    struct Case { const char* name; std::string bytes; };
    // Rows 0 to 46 are in use, so 983 + 47 is the first row kind that has to be 0. Clearing row 3
    // leaves six marked rows against a count of 7. The zero byte is built with a length because
    // the literal "\0" would convert to an empty string and replace nothing.
    const Case cases[] = {
        {"empty file", ""},
        {"header only", cut(14)},
        {"foreign header", at(0, "PK\x03\x04 not ours")},
        {"ORVEN with another first character", at(0, "XORVENVer:1.70")},
        {"ladder header of another version", at(0, " ORVENVer:1.01")},
        {"model not digits", at(14, "02a1")},
        {"more than 120 comment rows", at(18, "121")},
        {"cut in the cells", cut(500)},
        {"cut in the row kinds", cut(1000)},
        {"cut in the function blocks", cut(2000)},
        {"cut before the labels", cut(labels)},
        {"cut in the labels", cut(labels + 30)},
        {"cut in the comments", cut(comments + 200)},
        {"cut before the titles", cut(titles)},
        {"H5 and H6 missing", cut(fixture.find("h5-label"))},
        {"H6 missing", cut(h6)},
        {"row kind other than 0 and 1", at(983 + 5, "\x02")},
        {"a comment row past the rows in use", at(983 + 47, "\x01")},
        {"fewer comment rows than counted", at(983 + 3, std::string(1, '\0'))},
    };
    for (const Case& c : cases) {
        SetUp();
        // Loads a valid document of another kind first, so the records are not in their reset
        // state. A refusal that cleared them or filled them partly then differs from the snapshot.
        ASSERT_TRUE(LoadDocumentFile(FixturePath("param.orv").c_str()).ok);
        ExpectLoadRefused(dir_.put("bad.plc", c.bytes), kStrNotOrvenFile, c.name);
    }
}

TEST_F(LadderFile, FilesThatCannotBeReadGiveTheOpenError) {
    const std::string fifo = dir_.file("pipe.plc");
    // Opening a pipe for reading normally waits until a writer appears, so a loader that opened it
    // like a plain file would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A missing file, a directory, and a pipe that nobody writes (it must not block).
    for (const std::string& path : {dir_.file("missing.plc"), dir_.path(), fifo})
        ExpectLoadRefused(path, kStrFileError, path);
}

}  // namespace
