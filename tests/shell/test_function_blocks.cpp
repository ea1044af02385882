// The function-block records: default records and the worked codings of the drive.
#include <gtest/gtest.h>

#include <vector>

#include "shell/records.h"

namespace {

// Checks the packed byte records against worked codings, mostly by setting a field through its
// typed accessor and reading the raw bytes back through BlockRecord. The records are shared
// program state, so SetUp resets them before each test of this fixture. The value-triple and
// model-name tests use plain TEST because they touch no record.
class FunctionBlocks : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDocumentRecords();
        ResetFunctionBlocks();
    }
    static std::vector<int> Bytes(BlockKind k, int n) {
        const FunctionBlockRecord& r = BlockRecord(k, n);
        // Pointers do not convert to int, so these braces pick the range constructor and copy the
        // record's bytes rather than listing two elements.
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
    EXPECT_EQ(Bytes(BlockKind::ControlBlock, 8),
              (std::vector<int>{0x88, 0, 0, 1, 0, 1, 0, 0, 0, 0, 'I', '1', 'I', '1', 0, 0}));
    // The first byte is 0x80 plus the block number, for all kinds: 1 gives 0x81 and 15 gives 0x8F.
    for (int k = 0; k < kBlockKinds; ++k) {
        EXPECT_EQ(BlockRecord(BlockKind(k), 1).bytes[0], 0x81);
        EXPECT_EQ(BlockRecord(BlockKind(k), 15).bytes[0], 0x8F);
    }
}

TEST_F(FunctionBlocks, FiveDigitFieldsShareTheirTopNibble) {
    // The accessor writes through to the shared record, which is why BlockRecord sees the change.
    // 65535 splits into 6 in the high nibble of byte 10 and 5535 as decimal digits in bytes 2 and
    // 3.
    EncoderCompareRecord h = EncoderCompare(1);
    h.setCompareValue(65535);
    EXPECT_EQ(BlockRecord(BlockKind::EncoderCompare, 1).bytes[10] >> 4, 6);
    EXPECT_EQ(BlockRecord(BlockKind::EncoderCompare, 1).bytes[2], 0x55);
    EXPECT_EQ(BlockRecord(BlockKind::EncoderCompare, 1).bytes[3], 0x35);
    EXPECT_EQ(h.divisor(), 1);  // the neighbour in the shared byte is untouched
    EXPECT_EQ(h.compareValue(), 65535);

    ControlBlockRecord f = ControlBlock(1);
    f.setAccelTime(36000);
    f.setDecelTime(1);
    const uint8_t* b = BlockRecord(BlockKind::ControlBlock, 1).bytes;
    // 36000 leaves its 3 in the high nibble here and 6000 in bytes 2 and 3; the low nibble is the
    // deceleration time's top digit, 0 for a value of 1.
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
    t.setTimeBases(1, 3);
    const uint8_t* b = BlockRecord(BlockKind::Timer, 2).bytes;
    EXPECT_EQ(b[2], 0x01);
    EXPECT_EQ(b[3], 0x25);
    EXPECT_EQ(b[4], 0x00);
    EXPECT_EQ(b[5], 0x03);
    // The first time base, 1, takes the low nibble and the second, 3, the high one.
    EXPECT_EQ(b[8], 0x31);
}

TEST(ParamValueCoding, WorkedTriples) {
    struct Case { int32_t value; uint8_t b0, b1, b2; };
    for (Case c : {Case{65000, 0x06, 0x50, 0x00}, Case{1000, 0x00, 0x10, 0x00}, Case{0, 0, 0, 0},
                   Case{99999, 0x09, 0x99, 0x99}}) {
        uint8_t out[3];
        PackParamValue(out, c.value);
        EXPECT_EQ(out[0], c.b0) << c.value;
        EXPECT_EQ(out[1], c.b1) << c.value;
        EXPECT_EQ(out[2], c.b2) << c.value;
        EXPECT_EQ(UnpackParamValue(out), c.value);
    }
    // The high nibble of the first byte carries the sign: 0x16 is minus with top digit 6, and 00
    // 05 adds the digits 0005, giving -60005.
    const uint8_t negative[3] = {0x16, 0x00, 0x05};
    EXPECT_EQ(UnpackParamValue(negative), -60005);
}

TEST(ModelName, KnownAndUnknownCodes) {
    EXPECT_STREQ(ModelNameText(1205), " ORV-2P5");
    EXPECT_STREQ(ModelNameText(475), " ORV-475");
    EXPECT_STREQ(ModelNameText(204), " xxx-xxx");
}

}  // namespace
