// test_block_page.cpp - the function-block page: the used flags, the mode
// and value texts of each kind, and the table at the printer's worked
// positions and on the screen.
#include <cstring>

#include "print/block_page.h"
#include "tests/print/page_fixture.h"

namespace {

using printtest::CanvasCall;
using printtest::RecordingCanvas;

class BlockPageTest : public printtest::PageBodyTest {
protected:
    void SetUp() override {
        PageBodyTest::SetUp();
        std::memset(&Ladder.LadderCells[1], ' ', kLadderCellCount);
    }
    static FunctionBlockRecord Record(std::initializer_list<std::pair<int, int>> bytes) {
        FunctionBlockRecord r{};
        for (auto [at, value] : bytes) r.bytes[at] = uint8_t(value);
        return r;
    }
    std::string Values(BlockKind kind, const FunctionBlockRecord& r) const {
        std::string joined;
        for (const std::string& line : BlockValueLines(kind, r, labels)) joined += (joined.empty() ? "" : " | ") + line;
        return joined;
    }
    int Y(const char* utf8OrBytes) const { return TextAt(utf8OrBytes).v[1]; }
};

TEST_F(BlockPageTest, ValueTextsOfEveryKind) {
    struct Case {
        const char* name;
        BlockKind kind;
        FunctionBlockRecord record;
        const char8_t* text;
    } cases[] = {
        {"timer mode 2", BlockKind::Timer, Record({{1, 0x20}, {2, 0x01}, {3, 0x25}, {6, 'I'}, {7, '1'}, {8, 0x01}}),
         u8"012.5 秒 复位:I1"},
        {"timer mode 7", BlockKind::Timer, Record({{1, 0x70}, {2, 0x01}, {3, 0x00}, {5, 0x30}, {8, 0x21}}),
         u8"010.0 S 0030 S"},
        {"timer mode 7 in minutes", BlockKind::Timer, Record({{1, 0x70}, {2, 0x00}, {3, 0x05}, {4, 0x12}, {8, 0x32}}),
         u8"0005 S 1200 M"},
        {"timer mode 5, no reset", BlockKind::Timer, Record({{1, 0x50}, {3, 0x30}, {6, 'I'}, {7, '1'}, {8, 0x03}}),
         u8"0030 分"},
        {"counter", BlockKind::Counter, Record({{1, 0x10}, {2, 0x01}, {4, 'I'}, {5, '2'}, {6, 'I'}, {7, '3'}}),
         u8"0100 方向:I2,复位:I3"},
        {"analog V1", BlockKind::AnalogCompare, Record({{1, 0x11}, {2, 0x10}, {4, 0x05}}), u8"010.00 005.00,选择:V1"},
        {"analog V3 volts", BlockKind::AnalogCompare, Record({{1, 0x13}, {2, 0x10}, {4, 0x05}}),
         u8"010.0 005.0,选择:V3"},
        {"analog V4 hertz", BlockKind::AnalogCompare, Record({{1, 0x14}, {2, 0x10}, {4, 0x05}, {7, 2}}),
         u8"010.00 005.00,选择:V4"},
        {"analog V5 scaled", BlockKind::AnalogCompare, Record({{1, 0x15}, {2, 0x10}, {4, 0x05}, {6, 0x10}, {7, 3}}),
         u8"1100 0050,选择:V5"},
        {"encoder", BlockKind::EncoderCompare, Record({{2, 0x10}, {5, 0x01}, {6, 'I'}, {7, '1'}, {8, 'I'}, {9, '2'}}),
         u8"01000 00001 方向:I1,Re:I2"},
        {"control", BlockKind::ControlBlock,
         Record({{1, 0x01}, {2, 0x01}, {4, 0x02}, {6, 0x50}, {10, 'I'}, {11, '4'}, {12, 'I'}, {13, '5'}}),
         u8"加速/减速0010.0/0020.0 S | Set/Seg:050.00/V3 | 正转/反转:I4,TM 控制:I5"},
        {"control from inputs", BlockKind::ControlBlock, Record({{1, 0x12}}),
         u8"加速/减速0000.0/0000.0 S | Set/Seg:V3/V5 | 正转/反转:"},  // a stored NUL ends the text
        // Nibbles 10-15 show as the characters after "9".
        {"nibbles past 9", BlockKind::Counter,
         Record({{1, 0x10}, {2, 0xAB}, {3, 0xCF}, {4, 'I'}, {5, '1'}, {6, 'I'}, {7, '2'}}), u8":;<? 方向:I1,复位:I2"},
        // Codes outside the tables show nothing in their place.
        {"timer base 0", BlockKind::Timer, Record({{1, 0x20}, {2, 0x01}, {6, 'I'}, {7, '1'}}), u8" 复位:I1"},
        {"second base 5", BlockKind::Timer, Record({{1, 0x70}, {2, 0x01}, {8, 0x51}}), u8"010.0 S"},
        {"analog source 8", BlockKind::AnalogCompare, Record({{1, 0x18}, {2, 0x10}}), u8""},
        {"analog representation 4", BlockKind::AnalogCompare, Record({{1, 0x13}, {7, 4}}), u8""},
    };
    for (const Case& c : cases) EXPECT_EQ(Values(c.kind, c.record), Gbk(c.text)) << c.name;
}

TEST_F(BlockPageTest, ModeTexts) {
    EXPECT_EQ(BlockModeText(BlockKind::Timer, Record({{1, 0x70}}), labels), Gbk(u8"7: 时钟脉冲定时器3"));
    EXPECT_EQ(BlockModeText(BlockKind::Counter, Record({{1, 0x40}}), labels), Gbk(u8"4: 计数溢出, 掉电保持"));
    EXPECT_EQ(BlockModeText(BlockKind::AnalogCompare, Record({{1, 0x21}}), labels), Gbk(u8"2: 当前值>=参考值上限"));
    EXPECT_EQ(BlockModeText(BlockKind::EncoderCompare, Record({}), labels), Gbk(u8"1: (A1/C)>=A2"));
    EXPECT_EQ(BlockModeText(BlockKind::EncoderCompare, Record({{1, 0x10}}), labels), Gbk(u8"2: (A1/C)<=A2"));
    EXPECT_EQ(BlockModeText(BlockKind::ControlBlock, Record({{1, 0x55}}), labels), Gbk(u8"无此模式"));
    // A mode outside its table shows nothing, never another mode's text.
    for (auto [kind, mode] : {std::pair{BlockKind::Timer, 0},
                              {BlockKind::Timer, 8},
                              {BlockKind::Counter, 5},
                              {BlockKind::AnalogCompare, 0},
                              {BlockKind::EncoderCompare, 2}})
        EXPECT_EQ(BlockModeText(kind, Record({{1, mode << 4}}), labels), "") << int(kind) << " " << mode;
}

TEST_F(BlockPageTest, UsedFlagsComeFromContactsAndCoils) {
    auto put = [](int line, int cell, const char* two) {
        LineCell(line, cell) = uint8_t(two[0]);
        LineCell(line, cell + 1) = uint8_t(two[1]);
    };
    put(0, 3, "t3");   // a normally closed timer contact
    put(1, 0, "H2");   // an encoder comparator named only by a contact
    put(2, 10, "H4");  // and one named by its coil
    put(3, 6, "CA");   // numbers A-F mark 10-15
    put(4, 10, "FF");
    put(5, 0, "G0");  // 0 marks nothing
    put(6, 0, "M1");  // nor does a letter without blocks
    UsedBlockFlags flags;
    std::memset(&flags, 7, sizeof flags);
    CollectUsedBlocks(flags);
    UsedBlockFlags expected = {};
    expected.Kind[kUsedT][2] = 1;
    expected.Kind[kUsedH][3] = 1;
    expected.Kind[kUsedC][9] = 1;
    expected.Kind[kUsedF][14] = 1;
    EXPECT_EQ(std::memcmp(&flags, &expected, sizeof flags), 0);
}

TEST_F(BlockPageTest, PrinterPageAtTheWorkedPositions) {
    PrintOptions.PrintTitleOn = 1;
    used.Kind[kUsedT][2] = 1;
    RecordingCanvas& c = Draw(DrawFunctionBlockPage, 0, 0);
    EXPECT_EQ(Y(Gbk(u8"功能模块").c_str()), 1168);
    EXPECT_TRUE(c.HasLine(269, 1289, 4589, 1289));   // top rule
    EXPECT_TRUE(c.HasLine(269, 1289, 269, 1349));    // its ticks
    EXPECT_TRUE(c.HasLine(2879, 1289, 2879, 1349));  // at X 522
    EXPECT_EQ(Y(Gbk(u8"功能号").c_str()), 1320);     // the header row
    EXPECT_TRUE(c.HasLine(269, 6714, 4589, 6714));   // the closing rule
    // All 30 blocks, one of them used; the rows 0.9 apart from Y 24.
    int yes = 0, no = 0;
    for (const CanvasCall& t : c.Of(CanvasCall::Text)) {
        yes += t.text == Gbk(u8"是");
        no += t.text == Gbk(u8"否");
    }
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 29);
    EXPECT_EQ(Y("T1"), 1320 + 120);
    EXPECT_EQ(Y("T8"), 1320 + int(5 * 175.2f));
    // The row position accumulates in single precision: 208.8 and 547.2
    // come out a hair short.
    EXPECT_EQ(Y("C1"), 2363);
    EXPECT_EQ(Y("F1"), 4055);
    EXPECT_EQ(TextAt("T1").v[0], int(5.0 * (24 * double(2.2f) + 123) + 5));
    EXPECT_EQ(TextAt(Gbk(u8"无此模式")).font, 112);  // modes in TimesFont
}

TEST_F(BlockPageTest, ScreenRowsWithAndWithoutTheTitleBlock) {
    PrintOptions.PrintTitleOn = 1;
    RecordingCanvas& c = Draw(DrawFunctionBlockPage, 0, 0, true);
    EXPECT_EQ(Y(Gbk(u8"功能号").c_str()), 104);  // -5 + 120 - 0.45 x 24
    EXPECT_EQ(Y("T1"), 115);
    EXPECT_EQ(Y("C1"), 178);
    EXPECT_EQ(Y("F1"), 297);
    EXPECT_EQ(c.Of(CanvasCall::Text).back().v[1], 458);  // the last control-block line
    EXPECT_FALSE(c.FindText(Gbk(u8"功能模块")));         // no caption on the screen
    PrintOptions.PrintTitleOn = 0;
    Draw(DrawFunctionBlockPage, 0, 0, true);
    EXPECT_EQ(Y("T1"), 78);  // -85 + 120 + 0.45 x 96
}

}  // namespace
