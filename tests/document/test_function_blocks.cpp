// The function-block records: default records and the worked codings of the drive.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "document/records.h"
#include "tests/support/records_reset.h"

namespace {

// Checks how function-block settings are packed into 16-byte records, by writing through typed
// setters and comparing the raw bytes. Timer, Counter and the other accessors return small objects
// that refer to shared global records, so a setter's effect is visible both through its getter and
// through BlockRecord. Because the records are shared, SetUp resets them before a test starts, and
// the table-driven tests call it again for each row. The coding and model-name tests use local
// buffers or a lookup and need no fixture.
class FunctionBlocks : public ::testing::Test {
protected:
    void SetUp() override { ResetAllRecords(); }
    // Copies a whole record into ints, so one comparison covers all its bytes and a failure prints
    // them as numbers. The two pointers select vector's iterator-range constructor, not a
    // two-element list.
    static std::vector<int> Bytes(BlockKind k, int n) {
        const FunctionBlockRecord& r = BlockRecord(k, n);
        return {r.bytes, r.bytes + kBlockRecordSize};
    }
};

TEST_F(FunctionBlocks, DefaultsAfterReset) {
    EXPECT_EQ(Timer(5).mode(), 1);
    EXPECT_EQ(Timer(5).preset(), 0);
    EXPECT_EQ(Timer(5).timeBase(), 1);
    EXPECT_TRUE(Timer(5).resetContact().empty());
    EXPECT_EQ(Counter(3).directionContact(), (ContactRef{'I', '1'}));
    EXPECT_EQ(Counter(3).resetContact(), (ContactRef{'I', '1'}));
    EXPECT_EQ(EncoderCompare(2).divisor(), 1);
    EXPECT_EQ(ControlBlock(8).accelTime(), 1);
    EXPECT_EQ(ControlBlock(8).decelTime(), 1);
    // Byte 0 is the tag, 0x80 plus record number 8. The ones in bytes 3 and 5 are the last digits
    // of the accel and decel times, and bytes 10 to 13 hold the two contacts, I1 and I1. Bytes 14
    // and 15 carry the ten-thousands digits, here 0.
    EXPECT_EQ(Bytes(BlockKind::ControlBlock, 8),
              (std::vector<int>{0x88, 0, 0, 1, 0, 1, 0, 0, 0, 0, 'I', '1', 'I', '1', 0, 0}));
    // Record numbers start at 1 and the tag is 0x80 plus the number, so record 15 gives 0x8F
    // whatever the kind.
    for (int k = 0; k < kBlockKinds; ++k) {
        EXPECT_EQ(BlockRecord(BlockKind(k), 1).bytes[0], 0x81);
        EXPECT_EQ(BlockRecord(BlockKind(k), 15).bytes[0], 0x8F);
    }
}

TEST_F(FunctionBlocks, FiveDigitFieldsShareTheirTopNibble) {
    // The object is held by value, yet its setters change the global record: the raw bytes read
    // through BlockRecord below show the new value.
    EncoderCompareRecord h = EncoderCompare(1);
    h.setCompareValue(65535);
    // 65535 splits into the digit 6 and the four digits 5535. The 6 goes into the high nibble of
    // byte 10 and the rest into bytes 2 and 3. The low nibble of byte 10 belongs to the divisor.
    EXPECT_EQ(BlockRecord(BlockKind::EncoderCompare, 1).bytes[10] >> 4, 6);
    EXPECT_EQ(BlockRecord(BlockKind::EncoderCompare, 1).bytes[2], 0x55);
    EXPECT_EQ(BlockRecord(BlockKind::EncoderCompare, 1).bytes[3], 0x35);
    EXPECT_EQ(h.divisor(), 1);  // the neighbour in the shared byte is untouched
    EXPECT_EQ(h.compareValue(), 65535);

    ControlBlockRecord f = ControlBlock(1);
    f.setAccelTime(36000);
    // Set after the accel time on purpose: both top digits live in byte 14, so writing the decel
    // digit 0 into the low nibble must leave the accel digit 3 in the high one, giving 0x30.
    f.setDecelTime(1);
    const uint8_t* b = BlockRecord(BlockKind::ControlBlock, 1).bytes;
    EXPECT_EQ(b[14], 0x30);
    EXPECT_EQ(b[2], 0x60);
    EXPECT_EQ(b[3], 0x00);
    EXPECT_EQ(b[4], 0x00);
    EXPECT_EQ(b[5], 0x01);
    EXPECT_EQ(f.accelTime(), 36000);
}

TEST_F(FunctionBlocks, TimerModeSevenOnAndOffTimes) {
    TimerRecord t = Timer(2);
    t.setMode(7);
    t.setPreset(125);
    t.setSecondPreset(3);
    // The first time base lands in the low nibble of byte 8 and the second in the high nibble, so
    // (1, 3) reads as 0x31.
    t.setTimeBases(1, 3);
    const uint8_t* b = BlockRecord(BlockKind::Timer, 2).bytes;
    EXPECT_EQ(b[2], 0x01);
    EXPECT_EQ(b[3], 0x25);
    EXPECT_EQ(b[4], 0x00);
    EXPECT_EQ(b[5], 0x03);
    EXPECT_EQ(b[8], 0x31);
}

TEST(BlockCodings, Bcd4AndFiveDigitPacking) {
    // The field back is the value expected from unpacking. It differs from value where packing
    // limits the input to 0..9999: 10000 comes back as 9999 and -5 as 0.
    struct Case { int value; uint8_t b0, b1; int back; };
    for (Case c : {Case{0, 0x00, 0x00, 0}, Case{1, 0x00, 0x01, 1}, Case{1234, 0x12, 0x34, 1234},
                   Case{9999, 0x99, 0x99, 9999}, Case{10000, 0x99, 0x99, 9999}, Case{-5, 0x00, 0x00, 0}}) {
        uint8_t two[2];
        PackBcd4(two, c.value);
        EXPECT_EQ(two[0], c.b0) << c.value;
        EXPECT_EQ(two[1], c.b1) << c.value;
        EXPECT_EQ(UnpackBcd4(two), c.back) << c.value;
    }
    // Nibbles above 9 (a drive may deliver them) count with their value.
    const uint8_t raw[2] = {0xFF, 0xA0};
    // The sum is 15000 + 1500 + 100 = 16600, so unpacking can return more than the 9999 that
    // packing can store.
    EXPECT_EQ(UnpackBcd4(raw), 15 * 1000 + 15 * 100 + 10 * 10);

    // The shared nibble takes the ten-thousands digit; its neighbour stays.
    uint8_t two[2], shared = 0x07;
    PackFive(two, shared, Nibble::High, 99999);
    EXPECT_EQ(shared, 0x97);
    EXPECT_EQ(UnpackFive(two, shared, Nibble::High), 99999);
    // Reuses the same buffers: 40001 replaces the two digit bytes with 00 01 and puts 4 into the
    // low nibble, while the 9 left in the high nibble by the call before stays, giving 0x94.
    PackFive(two, shared, Nibble::Low, 40001);
    EXPECT_EQ(shared, 0x94);
    EXPECT_EQ(two[0], 0x00);
    EXPECT_EQ(two[1], 0x01);
    PackFive(two, shared, Nibble::Low, 100000);  // held to five digits
    EXPECT_EQ(UnpackFive(two, shared, Nibble::Low), 99999);
}

// One row per field and value: the bytes the drive expects, and back again.
TEST_F(FunctionBlocks, EveryFieldEncodesAsTheDriveExpects) {
    using Bytes = std::vector<std::pair<int, int>>;  // (byte, value)
    // One field under test. The setter and getter are wrapped as functions because the fields
    // belong to different record types. The list in bytes names just the positions to compare, not
    // the whole record.
    struct Case {
        const char* field;
        BlockKind kind;
        std::function<void(int)> set;
        std::function<int()> get;
        int value;
        Bytes bytes;
    };
    // Expected bytes include the default of a neighbour in the same byte. Comparator mode 3 gives
    // 0x31 because the source nibble still holds 1, and source 7 gives 0x17 because the mode
    // nibble does. The encoder mode is stored less one, so mode 2 gives 0x10 and mode 1 gives
    // 0x00. The control source row sets a second field to 1 to fix the other nibble.
    const Case cases[] = {
        {"timer mode 1", BlockKind::Timer, [](int v) { Timer(1).setMode(v); }, [] { return Timer(1).mode(); }, 1, {{1, 0x10}}},
        {"timer mode 7", BlockKind::Timer, [](int v) { Timer(1).setMode(v); }, [] { return Timer(1).mode(); }, 7, {{1, 0x70}}},
        {"timer preset 0", BlockKind::Timer, [](int v) { Timer(1).setPreset(v); }, [] { return Timer(1).preset(); }, 0, {{2, 0}, {3, 0}}},
        {"timer preset 9999", BlockKind::Timer, [](int v) { Timer(1).setPreset(v); }, [] { return Timer(1).preset(); }, 9999, {{2, 0x99}, {3, 0x99}}},
        {"timer second preset 3", BlockKind::Timer, [](int v) { Timer(1).setSecondPreset(v); }, [] { return Timer(1).secondPreset(); }, 3, {{4, 0x00}, {5, 0x03}}},
        {"timer second preset 9999", BlockKind::Timer, [](int v) { Timer(1).setSecondPreset(v); }, [] { return Timer(1).secondPreset(); }, 9999, {{4, 0x99}, {5, 0x99}}},
        {"timer time base 1 min", BlockKind::Timer, [](int v) { Timer(1).setTimeBases(v, 1); }, [] { return Timer(1).timeBase(); }, 3, {{8, 0x13}}},
        {"timer second time base 1 min", BlockKind::Timer, [](int v) { Timer(1).setTimeBases(1, v); }, [] { return Timer(1).secondTimeBase(); }, 3, {{8, 0x31}}},
        {"counter mode 4", BlockKind::Counter, [](int v) { Counter(1).setMode(v); }, [] { return Counter(1).mode(); }, 4, {{1, 0x40}}},
        {"counter preset 9999", BlockKind::Counter, [](int v) { Counter(1).setPreset(v); }, [] { return Counter(1).preset(); }, 9999, {{2, 0x99}, {3, 0x99}}},
        {"counter preset 0", BlockKind::Counter, [](int v) { Counter(1).setPreset(v); }, [] { return Counter(1).preset(); }, 0, {{2, 0}, {3, 0}}},
        {"comparator mode 3", BlockKind::AnalogCompare, [](int v) { AnalogCompare(1).setMode(v); }, [] { return AnalogCompare(1).mode(); }, 3, {{1, 0x31}}},
        {"comparator source V7", BlockKind::AnalogCompare, [](int v) { AnalogCompare(1).setSource(v); }, [] { return AnalogCompare(1).source(); }, 7, {{1, 0x17}}},
        {"comparator upper 99990", BlockKind::AnalogCompare, [](int v) { AnalogCompare(1).setUpperLimit(v); }, [] { return AnalogCompare(1).upperLimit(); }, 99990, {{2, 0x99}, {3, 0x90}, {6, 0x90}}},
        {"comparator upper 0", BlockKind::AnalogCompare, [](int v) { AnalogCompare(1).setUpperLimit(v); }, [] { return AnalogCompare(1).upperLimit(); }, 0, {{2, 0}, {3, 0}, {6, 0}}},
        {"comparator lower 65000", BlockKind::AnalogCompare, [](int v) { AnalogCompare(1).setLowerLimit(v); }, [] { return AnalogCompare(1).lowerLimit(); }, 65000, {{4, 0x50}, {5, 0x00}, {6, 0x06}}},
        {"comparator representation 3", BlockKind::AnalogCompare, [](int v) { AnalogCompare(1).setRepresentation(v); }, [] { return AnalogCompare(1).representation(); }, 3, {{7, 3}}},
        {"encoder mode 2", BlockKind::EncoderCompare, [](int v) { EncoderCompare(1).setMode(v); }, [] { return EncoderCompare(1).mode(); }, 2, {{1, 0x10}}},
        {"encoder mode 1", BlockKind::EncoderCompare, [](int v) { EncoderCompare(1).setMode(v); }, [] { return EncoderCompare(1).mode(); }, 1, {{1, 0x00}}},
        {"encoder A2 65535", BlockKind::EncoderCompare, [](int v) { EncoderCompare(1).setCompareValue(v); }, [] { return EncoderCompare(1).compareValue(); }, 65535, {{2, 0x55}, {3, 0x35}, {10, 0x60}}},
        {"encoder A2 0", BlockKind::EncoderCompare, [](int v) { EncoderCompare(1).setCompareValue(v); }, [] { return EncoderCompare(1).compareValue(); }, 0, {{2, 0}, {3, 0}, {10, 0}}},
        {"encoder C 65535", BlockKind::EncoderCompare, [](int v) { EncoderCompare(1).setDivisor(v); }, [] { return EncoderCompare(1).divisor(); }, 65535, {{4, 0x55}, {5, 0x35}, {10, 0x06}}},
        {"encoder C 1", BlockKind::EncoderCompare, [](int v) { EncoderCompare(1).setDivisor(v); }, [] { return EncoderCompare(1).divisor(); }, 1, {{4, 0x00}, {5, 0x01}, {10, 0x00}}},
        {"control sources V5 and V3", BlockKind::ControlBlock, [](int v) { ControlBlock(1).setSetFrequencySource(v); ControlBlock(1).setSegmentFrequencySource(1); }, [] { return ControlBlock(1).setFrequencySource(); }, 2, {{1, 0x21}}},
        {"control accel 36000", BlockKind::ControlBlock, [](int v) { ControlBlock(1).setAccelTime(v); }, [] { return ControlBlock(1).accelTime(); }, 36000, {{2, 0x60}, {3, 0x00}, {14, 0x30}}},
        {"control decel 1", BlockKind::ControlBlock, [](int v) { ControlBlock(1).setDecelTime(v); }, [] { return ControlBlock(1).decelTime(); }, 1, {{4, 0x00}, {5, 0x01}, {14, 0x00}}},
        {"control set frequency 65000", BlockKind::ControlBlock, [](int v) { ControlBlock(1).setSetFrequency(v); }, [] { return ControlBlock(1).setFrequency(); }, 65000, {{6, 0x50}, {7, 0x00}, {15, 0x60}}},
        {"control segment frequency 12345", BlockKind::ControlBlock, [](int v) { ControlBlock(1).setSegmentFrequency(v); }, [] { return ControlBlock(1).segmentFrequency(); }, 12345, {{8, 0x23}, {9, 0x45}, {15, 0x01}}},
    };
    for (const Case& c : cases) {
        // The rows write to the same record 1, and the expected bytes assume defaults around the
        // field. Without this reset, mode 3 from the comparator row before would turn the expected
        // 0x17 for source 7 into 0x37.
        SetUp();
        c.set(c.value);
        const FunctionBlockRecord& r = BlockRecord(c.kind, 1);
        for (auto [at, want] : c.bytes) EXPECT_EQ(r.bytes[at], want) << c.field << ", byte " << at;
        EXPECT_EQ(c.get(), c.value) << c.field;
        EXPECT_EQ(r.bytes[0], 0x81) << c.field << ": the tag changed";
    }
}

TEST_F(FunctionBlocks, ContactReferencesAreTwoCharacters) {
    // Here at is the offset of the first of two adjacent bytes: the letter comes first and the
    // number character follows.
    struct Case { const char* field; BlockKind kind; std::function<void(ContactRef)> set; int at; };
    const Case cases[] = {
        {"timer reset", BlockKind::Timer, [](ContactRef c) { Timer(1).setResetContact(c); }, 6},
        {"counter direction", BlockKind::Counter, [](ContactRef c) { Counter(1).setDirectionContact(c); }, 4},
        {"counter reset", BlockKind::Counter, [](ContactRef c) { Counter(1).setResetContact(c); }, 6},
        {"encoder direction", BlockKind::EncoderCompare, [](ContactRef c) { EncoderCompare(1).setDirectionContact(c); }, 6},
        {"encoder reset", BlockKind::EncoderCompare, [](ContactRef c) { EncoderCompare(1).setResetContact(c); }, 8},
        {"control direction", BlockKind::ControlBlock, [](ContactRef c) { ControlBlock(1).setDirectionContact(c); }, 10},
        {"control terminal", BlockKind::ControlBlock, [](ContactRef c) { ControlBlock(1).setTerminalControlContact(c); }, 12},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set({'m', 'F'});
        const FunctionBlockRecord& r = BlockRecord(c.kind, 1);
        EXPECT_EQ(r.bytes[c.at], 'm') << c.field;
        EXPECT_EQ(r.bytes[c.at + 1], 'F') << c.field;
        // Reads the pair back through the generic view by offset, so it checks the stored position
        // without relying on the typed getter of that field.
        EXPECT_EQ(BlockView(BlockRecord(c.kind, 1)).contact(c.at), (ContactRef{'m', 'F'})) << c.field;
    }
}

TEST(ParamValueCoding, WorkedTriples) {
    struct Case { int32_t value; uint8_t b0, b1, b2; };
    // A parameter value takes five digits over three bytes, with the top digit alone in the low
    // nibble of the first: 65000 becomes 06 50 00.
    for (Case c : {Case{65000, 0x06, 0x50, 0x00}, Case{1000, 0x00, 0x10, 0x00}, Case{0, 0, 0, 0},
                   Case{99999, 0x09, 0x99, 0x99}}) {
        uint8_t out[3];
        PackParamValue(out, c.value);
        EXPECT_EQ(out[0], c.b0) << c.value;
        EXPECT_EQ(out[1], c.b1) << c.value;
        EXPECT_EQ(out[2], c.b2) << c.value;
        EXPECT_EQ(UnpackParamValue(out), c.value);
    }
    // The high nibble 1 of the first byte marks a negative value. The remaining digits 6, 00 and
    // 05 read as 60005, hence -60005.
    const uint8_t negative[3] = {0x16, 0x00, 0x05};
    EXPECT_EQ(UnpackParamValue(negative), -60005);
}

TEST(ModelName, KnownAndUnknownCodes) {
    EXPECT_STREQ(ModelNameText(1205), " ORV-2P5");
    EXPECT_STREQ(ModelNameText(475), " ORV-475");
    // A code without a name yields a placeholder text, not a null pointer. The leading space is
    // part of the result, as it is for known models.
    EXPECT_STREQ(ModelNameText(204), " xxx-xxx");
}

}  // namespace
