// The drive's program image: ladder groups with their link digits, the
// function blocks, the version rule and a whole-image round trip.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <set>

#include "comm/codes.h"
#include "comm/program_image.h"
#include "document/records.h"
#include "tests/support/records_reset.h"

namespace {

// Cells and link flags with room past the program, to see that nothing lands there.
struct Staging {
    uint8_t cells[kLadderCellCount + 16];
    uint8_t links[kLadderCellCount + 16];
    FunctionBlockTablesRecord tables;
    Staging() {
        std::memset(cells, ' ', sizeof cells);
        std::memset(links, 0, sizeof links);
        std::memset(&tables, 0, sizeof tables);
    }
    // The pointers lead into this object, so the result must not outlive it. What a decode writes
    // shows at once through cell, link and block.
    ProgramRecords records() { return {cells, links, &tables}; }
    // Both arguments count from 0, while the comments in the tests count lines from 1. The twelve
    // cells of a line are contacts at 0-1, 3-4 and 6-7, junctions at 2, 5 and 8, then the coil's
    // mode, letter and digit at 9 to 11.
    uint8_t& cell(int line, int k) { return cells[1 + 12 * line + k]; }
    uint8_t& link(int line, int k) { return links[1 + 12 * line + k]; }
    // Blocks count from 1, so T3 is n = 3 at index 2.
    FunctionBlockRecord& block(BlockKind kind, int n) { return tables.Tables[int(kind)][n - 1]; }
};

// Here too n counts from 1; 0 would wrap to a huge index.
ImageBlock Block(ImageModule module, int n, int version = 300) { return ImageModuleBlocks(module, version)[size_t(n - 1)]; }

// Ten ladder words from the 20 data bytes.
std::array<int, 10> Words(const std::array<int, 20>& bytes) {
    std::array<int, 10> w{};
    // The high byte comes first: 0x80 and 0x30 in bytes 16 and 17 make word 8 equal to 0x8030.
    for (int i = 0; i < 10; ++i) w[size_t(i)] = bytes[size_t(2 * i)] << 8 | bytes[size_t(2 * i + 1)];
    return w;
}

class ProgramImage : public ::testing::Test {
protected:
    void SetUp() override { ResetAllRecords(); }
    Staging s;
};

TEST_F(ProgramImage, LadderGroupCellsFromCodes) {
    // Bytes run down the columns, four lines to a column: byte 9 is 4 * 2 + 1, the third contact
    // of the second line. Bytes 12 to 15 are the coils and 16 to 18 the link digits.
    std::array<int, 20> bytes{};
    bytes[0] = 0x10;  // line 1 contact 1: I1
    bytes[4] = 0xCE;  // line 1 contact 2: mF
    bytes[9] = 0x01;  // line 2 contact 3: short
    bytes[12] = 0x48;  // line 1 coil: Q1 set
    bytes[15] = 0x21;  // line 4 coil: T2
    const auto w = Words(bytes);
    DecodeImageBlock(Block(ImageModule::Ladder, 2), w.data(), s.records(), 0);
    EXPECT_EQ(s.cell(4, 0), 'I');
    EXPECT_EQ(s.cell(4, 1), '1');
    EXPECT_EQ(s.cell(4, 3), 'm');
    EXPECT_EQ(s.cell(4, 4), 'F');
    EXPECT_EQ(s.cell(5, 6), '-');
    EXPECT_EQ(s.cell(4, 9), kCoilSet);
    EXPECT_EQ(s.cell(4, 10), 'Q');
    EXPECT_EQ(s.cell(7, 9), kCoilPlain);
    EXPECT_EQ(s.cell(7, 10), 'T');
    EXPECT_EQ(s.cell(7, 11), '2');
    EXPECT_EQ(s.cell(6, 0), ' ');  // code 0: empty contact
    EXPECT_EQ(s.cell(6, 9), ' ');  // and empty coil

    std::array<int, 10> again{};
    EncodeImageBlock(Block(ImageModule::Ladder, 2), s.records(), 0, again.data());
    EXPECT_EQ(again, w);
}

TEST_F(ProgramImage, LinkDigitsJoinLinesToTheLineAbove) {
    // Flags left from before: the read must clear what its digits do not set.
    for (int line = 0; line < 8; ++line) s.link(line, 2) = kLinkUp;
    std::array<int, 20> bytes{};
    bytes[16] = 0x80;  // column 1 of group 1: bit 3, line 5 joins line 4
    bytes[17] = 0x30;  // column 2: bits 0 and 1, lines 2 and 3
    const auto w = Words(bytes);
    // A link digit sits in the high half of its byte. Bit b joins line b + 2 of the group to the
    // line above it, so bit 3 reaches the first line of the next group: decoding group 1 alone
    // sets link(4, 2).
    DecodeImageBlock(Block(ImageModule::Ladder, 1), w.data(), s.records(), 0);
    for (int line = 0; line < 4; ++line) EXPECT_EQ(s.link(line, 2), 0) << line;
    EXPECT_EQ(s.link(4, 2), kLinkUp);
    EXPECT_EQ(s.link(1, 5), kLinkUp);
    EXPECT_EQ(s.link(2, 5), kLinkUp);
    EXPECT_EQ(s.link(3, 5), 0);
    EXPECT_EQ(s.link(0, 5), 0);
    EXPECT_EQ(s.cell(1, 5), ' ');  // junction cells are left blank for the relink
}

TEST_F(ProgramImage, NothingReachesPastLineForty) {
    std::array<int, 20> bytes{};
    bytes[16] = bytes[17] = bytes[18] = 0xF0;
    const auto w = Words(bytes);
    DecodeImageBlock(Block(ImageModule::Ladder, 10), w.data(), s.records(), 0);
    for (int k : {2, 5, 8}) {
        EXPECT_EQ(s.link(39, k), kLinkUp);
        EXPECT_EQ(s.link(37, k), kLinkUp);
        EXPECT_EQ(s.link(36, k), 0);  // line 37 is group 10's first line: set by group 9
    }
    for (int i = kLadderCellCount; i < kLadderCellCount + 16; ++i) {
        EXPECT_EQ(s.links[i], 0) << i;
        EXPECT_EQ(s.cells[i], ' ') << i;
    }

    // Writing: line 40 joined upwards sets bit 2 of group 10, and bit 3 stays 0.
    Staging out;
    // The encode takes joins from the glyphs in the junction cells, not from the link flags, which
    // are all 0 in this Staging. Glyphs 9 and 1 both count as joined upwards.
    for (int k : {2, 5, 8}) out.cell(39, k) = 9;
    out.cell(36, 2) = 1;  // line 37 is reported by group 9's bit 3
    std::array<int, 10> w10{}, w9{};
    EncodeImageBlock(Block(ImageModule::Ladder, 10), out.records(), 0, w10.data());
    EncodeImageBlock(Block(ImageModule::Ladder, 9), out.records(), 0, w9.data());
    // Columns 1 and 2 share word 8 and column 3 is the high byte of word 9. Bit 2 in the high half
    // of a byte is 0x40, and bit 3 is 0x80, as in group 9's word below.
    EXPECT_EQ(w10[8], 0x4040);
    EXPECT_EQ(w10[9], 0x4000);
    EXPECT_EQ(w9[8], 0x8000);
}

TEST_F(ProgramImage, TimerWords) {
    // The leading 7 is 4 * 1 + 3, the second time base and the first. The 2 is the mode, and 0x13
    // is I4 because I1 is 0x10.
    const int w[5] = {0x7213, 125, 3, 0xAAAA, 0xBBBB};  // time bases 1 min and 0.1 s, mode 2, reset I4
    DecodeImageBlock(Block(ImageModule::Timers, 3), w, s.records(), 0);
    TimerRecord t(s.block(BlockKind::Timer, 3));
    EXPECT_EQ(t.mode(), 2);
    EXPECT_EQ(t.timeBase(), 3);
    EXPECT_EQ(t.secondTimeBase(), 1);
    EXPECT_EQ(t.preset(), 125);
    EXPECT_EQ(t.secondPreset(), 3);
    EXPECT_EQ(t.resetContact(), (ContactRef{'I', '4'}));
    // A timer is written as three words, so the encode must not fill more than this array holds.
    // The last two words given to the decode do not come back.
    int back[3];
    EncodeImageBlock(Block(ImageModule::Timers, 3), s.records(), 0, back);
    EXPECT_EQ(back[0], 0x7213);
    EXPECT_EQ(back[1], 125);
    EXPECT_EQ(back[2], 3);
}

TEST_F(ProgramImage, EncoderComparatorValues) {
    // The drive's mode digit is one less than the record's, so 1 reads as mode 2. 0x1011 holds the
    // direction contact I1 in its high byte and the reset contact I2 in its low byte.
    const int w[5] = {0x0001, 0x1011, 0, 65535, 0};
    DecodeImageBlock(Block(ImageModule::EncoderCompare, 2), w, s.records(), 0);
    FunctionBlockRecord& r = s.block(BlockKind::EncoderCompare, 2);
    EncoderCompareRecord h(r);
    EXPECT_EQ(h.mode(), 2);
    EXPECT_EQ(h.storedDivisor(), 1);  // C read as 0 is stored as 1
    EXPECT_EQ(h.compareValue(), 65535);
    // The value is kept as decimal digits, two to a byte: 65535 is 6 in the high half of byte 10,
    // 55 in byte 2 and 35 in byte 3.
    EXPECT_EQ(r.bytes[10] >> 4, 6);
    EXPECT_EQ(r.bytes[2], 0x55);
    EXPECT_EQ(r.bytes[3], 0x35);
    EXPECT_EQ(h.directionContact(), (ContactRef{'I', '1'}));
    EXPECT_EQ(h.resetContact(), (ContactRef{'I', '2'}));
}

TEST_F(ProgramImage, TheVersionDecidesHowManyEncoderComparators) {
    std::set<int> registers289, registers290;
    for (const ImageBlock& b : ProgramImageBlocks(289))
        for (int i = 0; i < b.readWords; ++i) registers289.insert(b.address + i);
    for (const ImageBlock& b : ProgramImageBlocks(290))
        for (int i = 0; i < b.readWords; ++i) registers290.insert(b.address + i);
    for (int r = 668; r <= 677; ++r) {
        EXPECT_EQ(registers289.count(r), 0u) << r;
        EXPECT_EQ(registers290.count(r), 1u) << r;
    }
    EXPECT_EQ(ImageModuleBlocks(ImageModule::EncoderCompare, 289).size(), 4u);
    // Comparator numbers do not follow the addresses: 5 and 6 lie below 1, so no single stride
    // from comparator 1 gives them.
    EXPECT_EQ(Block(ImageModule::EncoderCompare, 5, 290).address, 668);
    EXPECT_EQ(Block(ImageModule::EncoderCompare, 6, 290).address, 673);
    EXPECT_EQ(Block(ImageModule::EncoderCompare, 1, 290).address, 684);
    // Every register of the image belongs to one block, 678-683 to none.
    EXPECT_EQ(registers290.size(), size_t(kImageRegisterCount - 6));
    EXPECT_EQ(*registers290.begin(), 512);
    EXPECT_EQ(*registers290.rbegin(), 763);
}

struct AnalogCase {
    const char* name;
    int source, representation, upperLimit;
    int driveWord;
    int record;  // what the record holds after the read
};

TEST_F(ProgramImage, AnalogReferencesAreScaledAndClamped) {
    // V6, V7 and representation 3 multiply by 10, representation 1 by 2, and representation 2 by
    // upperLimit / 1000, so 500 * 5000 / 1000 = 2500. The ceiling depends on the row: 99990, 10000
    // or 65000. In the huge row 65535 * 65535 = 4294836225 does not fit a signed 32-bit int, so
    // the product needs a wider type.
    const AnalogCase table[] = {
        {"V1 unscaled", 1, 0, 6000, 1234, 1234},
        {"V6 tenfold", 6, 0, 6000, 250, 2500},
        {"V7 tenfold", 7, 0, 6000, 1500, 15000},
        {"V3 volts", 3, 0, 6000, 800, 800},
        {"V4 milliamperes", 4, 1, 6000, 750, 1500},
        {"V5 hertz of 3-00", 5, 2, 5000, 500, 2500},
        {"V3 scale", 3, 3, 6000, 90, 900},
        {"V6 past its range", 6, 0, 6000, 65535, 99990},
        {"V3 scale past its range", 3, 3, 6000, 65535, 10000},
        {"V5 hertz, huge 3-00", 5, 2, 65535, 65535, 65000},
        {"V2 past 650 Hz", 2, 0, 6000, 65535, 65000},
    };
    for (const AnalogCase& c : table) {
        SCOPED_TRACE(c.name);
        const int w[3] = {0x0300 | c.representation << 4 | c.source, c.driveWord, 0};
        // The rows share block 1 with no reset between them, so a decode has to replace every
        // field checked here.
        DecodeImageBlock(Block(ImageModule::AnalogCompare, 1), w, s.records(), c.upperLimit);
        AnalogCompareRecord g(s.block(BlockKind::AnalogCompare, 1));
        EXPECT_EQ(g.mode(), 3);
        EXPECT_EQ(g.source(), c.source);
        EXPECT_EQ(g.representation(), c.representation);
        EXPECT_EQ(g.upperLimit(), c.record);
        EXPECT_EQ(g.lowerLimit(), 0);
    }
}

TEST_F(ProgramImage, AnalogReferencesWritten) {
    // The record is a view of the block in s: its setters change what the encode reads, with
    // nothing to copy back.
    AnalogCompareRecord g(s.block(BlockKind::AnalogCompare, 2));
    g.setMode(3);
    g.setSource(5);
    g.setRepresentation(2);
    g.setUpperLimit(3000);
    g.setLowerLimit(1000);
    int w[3];
    EncodeImageBlock(Block(ImageModule::AnalogCompare, 2), s.records(), 6000, w);
    EXPECT_EQ(w[0], 0x0325);
    EXPECT_EQ(w[1], 500);  // 30.00 Hz of 60.00 Hz: 3000 * 1000 / 6000
    // 1000 * 1000 / 6000 is 166.67, cut to 166. Read back with the same limit it would be 996, so
    // a reference in hertz need not survive a write and a read exactly.
    EXPECT_EQ(w[2], 166);
    EncodeImageBlock(Block(ImageModule::AnalogCompare, 2), s.records(), 0, w);  // no 3-00: nothing to divide by
    EXPECT_EQ(w[1], 0);
    EXPECT_EQ(w[2], 0);
    g.setSource(6);
    g.setRepresentation(0);
    g.setUpperLimit(99990);
    EncodeImageBlock(Block(ImageModule::AnalogCompare, 2), s.records(), 6000, w);
    EXPECT_EQ(w[1], 9999);
}

TEST_F(ProgramImage, DamagedRecordsStayWithinTheirFields) {
    // Byte 0 is kept; the other fifteen get halves of 15, which are no decimal digits.
    for (int kind = 0; kind < kBlockKinds; ++kind) std::memset(s.block(BlockKind(kind), 1).bytes + 1, 0xFF, 15);
    int w[10];
    for (ImageModule m : {ImageModule::Timers, ImageModule::Counters, ImageModule::AnalogCompare,
                          ImageModule::EncoderCompare, ImageModule::ControlBlocks}) {
        const ImageBlock b = Block(m, 1);
        // A word the encode leaves out stays -1 and fails the lower bound below.
        std::fill(std::begin(w), std::end(w), -1);
        EncodeImageBlock(b, s.records(), 6000, w);
        for (int i = 0; i < b.writeWords; ++i) {
            EXPECT_GE(w[i], 0) << int(m) << " word " << i;
            EXPECT_LE(w[i], 0xFFFF) << int(m) << " word " << i;
        }
    }
    Block(ImageModule::Timers, 1);
    EncodeImageBlock(Block(ImageModule::Timers, 1), s.records(), 0, w);
    EXPECT_EQ(w[0] >> 12, 15);  // both time bases held to 0..3: 4 * 3 + 3
    EXPECT_EQ(w[1], 9999);
    EncodeImageBlock(Block(ImageModule::ControlBlocks, 1), s.records(), 0, w);
    EXPECT_EQ(w[2], 36000);
    EXPECT_EQ(w[4], 65000);
}

TEST_F(ProgramImage, ControlBlockWords) {
    // The high byte of word 0 is the source of the set frequency and the low byte that of the
    // segment frequency. 36000 and 65000 are above 32767, so the words must be taken as unsigned.
    const int w[6] = {0x0102, 0x1011, 36000, 1, 65000, 0};
    DecodeImageBlock(Block(ImageModule::ControlBlocks, 8), w, s.records(), 0);
    ControlBlockRecord f(s.block(BlockKind::ControlBlock, 8));
    EXPECT_EQ(f.setFrequencySource(), 1);
    EXPECT_EQ(f.segmentFrequencySource(), 2);
    EXPECT_EQ(f.terminalControlContact(), (ContactRef{'I', '1'}));
    EXPECT_EQ(f.directionContact(), (ContactRef{'I', '2'}));
    EXPECT_EQ(f.accelTime(), 36000);
    EXPECT_EQ(f.decelTime(), 1);
    EXPECT_EQ(f.setFrequency(), 65000);
    EXPECT_EQ(f.segmentFrequency(), 0);
}

// A program with something in every module, encoded, decoded into fresh
// records and encoded again, gives the same registers.
TEST_F(ProgramImage, WholeImageRoundTrip) {
    const char* contacts[] = {"I1", "i7", "Q2", "MF", "m9", "T8", "C4", "G1", "H6", "f3", "--", "D-", "  "};
    for (int line = 0; line < kProgramLines; ++line) {
        for (int n = 0; n < 3; ++n) {
            const char* c = contacts[(line + 5 * n) % 13];
            LineCell(line, 3 * n) = uint8_t(c[0]);
            LineCell(line, 3 * n + 1) = uint8_t(c[1]);
            LineCell(line, 3 * n + 2) = (line > 0 && (line + n) % 3 == 0) ? 9 : ' ';
        }
        const char coilLetters[] = "QMTCGHF";
        const char letter = coilLetters[line % 7];
        // Only Q and M coils carry a mode; the block coils are plain.
        const uint8_t modes[4] = {kCoilPlain, kCoilSet, kCoilReset, kCoilToggle};
        LineCell(line, 9) = letter == 'Q' || letter == 'M' ? modes[line % 4] : kCoilPlain;
        LineCell(line, 10) = uint8_t(letter);
        LineCell(line, 11) = '1' + line % 2;
    }
    for (int n = 1; n <= 8; ++n) {
        Timer(n).setMode(n % 7 + 1);
        Timer(n).setPreset(1000 + n);
        Timer(n).setSecondPreset(9999 - n);
        // The two bases add up to 3 and thus differ, so swapping them would show.
        Timer(n).setTimeBases(n % 4, 3 - n % 4);
        Timer(n).setResetContact({'M', char('0' + n)});
        ControlBlock(n).setAccelTime(36000 - n);
        ControlBlock(n).setSetFrequency(65000 - n);
        ControlBlock(n).setSetFrequencySource(n % 3);
    }
    for (int n = 1; n <= 4; ++n) {
        Counter(n).setMode(n);
        Counter(n).setPreset(n * 111);
        Counter(n).setDirectionContact({'t', char('0' + n)});
        AnalogCompare(n).setSource(n + 2);
        AnalogCompare(n).setRepresentation(n - 1);
        // With the limit of 5000 below, V5 in hertz is written as 1000 * 1000 / 5000 = 200 and
        // reads back as exactly 1000.
        AnalogCompare(n).setUpperLimit(1000);
        AnalogCompare(n).setLowerLimit(10 * n);
    }
    for (int n = 1; n <= 6; ++n) {
        EncoderCompare(n).setMode(n % 2 + 1);
        EncoderCompare(n).setDivisor(65535 - n);
        // The remainder keeps the value within one register: for n = 6, 74070 - 65536 = 8534.
        EncoderCompare(n).setCompareValue(12345 * n % 65536);
    }

    const int upperLimit = 5000;
    const auto encode = [&](const ProgramRecords& from) {
        std::map<int, int> image;
        for (const ImageBlock& b : ProgramImageBlocks(300)) {
            int w[10];
            EncodeImageBlock(b, from, upperLimit, w);
            for (int i = 0; i < b.writeWords; ++i) image[b.address + i] = w[i];
        }
        return image;
    };
    const std::map<int, int> first = encode(DocumentProgram());

    Staging read;
    for (int k = 0; k < kBlockKinds; ++k)
        for (int n = 1; n <= kBlockRecords; ++n) read.block(BlockKind(k), n) = DefaultBlockRecord(BlockKind(k), n);
    for (const ImageBlock& b : ProgramImageBlocks(300)) {
        // Words that are read but not written have no entry in the first image and are given as 0.
        int w[10] = {};
        for (int i = 0; i < b.writeWords; ++i) w[i] = first.at(b.address + i);
        DecodeImageBlock(b, w, read.records(), upperLimit);
    }
    // What the editor's relink would draw: a joined junction shows glyph 9.
    for (int line = 0; line < kProgramLines; ++line)
        for (int k : {2, 5, 8})
            if (read.link(line, k) == kLinkUp) read.cell(line, k) = 9;

    EXPECT_EQ(encode(read.records()), first);
    // The junction cells are left out here; the comparison of the registers covers the joins.
    for (int line = 0; line < kProgramLines; ++line)
        for (int k : {0, 1, 3, 4, 6, 7, 9, 10, 11}) EXPECT_EQ(read.cell(line, k), LineCell(line, k)) << line << ":" << k;
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(0, std::memcmp(read.block(BlockKind::Timer, n).bytes, BlockRecord(BlockKind::Timer, n).bytes, 9)) << n;
    EXPECT_EQ(EncoderCompareRecord(read.block(BlockKind::EncoderCompare, 6)).storedDivisor(), 65529);
}

}  // namespace
