// test_block_values.cpp - the capacity line, the device panel and the value
// box of the block behind the coil at the cursor.
#include "tests/ladder_gui/editor_fixture.h"

#include <cstring>
#include <string>

namespace editortest {
namespace {

using ui::RGB;
// LadderXOffset as Make() works it out for this screen: (1024 - 475) / 2 = 274. The pixel
// positions below are offsets from it, so another screen size in SetUp would move the picture away
// from them.
constexpr int X = 274;  // at 1024 x 768
// Rows on a ladder page, (768 - 168) / 60 = 10; page rows therefore run from 0 to 9.
constexpr int R = 10;
constexpr ui::Color kMagenta = RGB(255, 0, 255);
constexpr ui::Color kBlack = RGB(0, 0, 0);

// The tests write program cells, block records and simulation values straight into the shared
// records, then have the editor count or paint and read its texts, the mode flags or the pixels.
// SetUp makes a ladder document, so a test starts with the view already entered.
class BlockValuesTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Make();
    }
    // The box for the coil on page row `row`, as a paint decides it.
    void BoxAt(int row) {
        // Column 6 is the coil's; with the cursor in column 0 no box is drawn.
        EditorView.CursorColumn = 6;
        EditorView.LadderCursorRow = row;
        // The paint is what picks the block and fills Box, so Value() and Label() are to be read
        // after BoxAt(), and again after a further call if a record has changed.
        page_ = PaintPage();
    }
    std::string Value(int i) const { return Editor().Box.value[i]; }
    std::string Label(int i) const { return Editor().Box.label[i]; }
    ui::Bitmap page_;
};

// The count starts at 160 and falls by one for an element. Five lines with two shorts take 10 and
// leave 150; lines with three contacts and a coil take four apiece, until nothing is left.
TEST_F(BlockValuesTest, CapacityCountsEveryElementLetterAShortIncluded) {
    Editor().CountUsedCoils();
    EXPECT_STREQ(Editor().FreeCapacityText, "160");
    for (int line = 0; line < 5; ++line) PutLine(line, "- -   ");
    Editor().CountUsedCoils();
    EXPECT_STREQ(Editor().FreeCapacityText, "150");
    for (int line = 0; line < kProgramLines; ++line) PutLine(line, "I1I2I3", "\x03Q1");
    Editor().CountUsedCoils();
    EXPECT_STREQ(Editor().FreeCapacityText, "0");
}

TEST_F(BlockValuesTest, ThePanelMarksWhatTheProgramUses) {
    // A lower-case contact letter counts like its capital: i3 marks I3, and the D and d here with
    // the D of the next line make the D count 3.
    PutLine(0, "i3D d ", "\x03Q1");
    // The literal is in two pieces because C is a hexadecimal digit: written as one, the escape
    // would swallow it and the 4. Q and T need no such split.
    PutLine(1, "D     ", "\x03" "C4");
    Editor().CountUsedCoils();
    EXPECT_STREQ(Editor().MarkLines[0], "    *       * ");  // I3 and Q1
    EXPECT_STREQ(Editor().MarkLines[3], "     *       ");    // C4
    EXPECT_STREQ(Editor().MarkLines[6], "       *           ");  // S3 follows I3
    EXPECT_STREQ(Editor().MarkLines[7], "       *     ");    // R1 follows Q1
    EXPECT_STREQ(Editor().DCountText, "3  ");
    const ui::Bitmap programming = PaintPage();
    EXPECT_TRUE(Inked(programming, {4, 308, 30, 322}));  // "D:3"

    // While the ladder runs the marks are the devices that are ON, and D has no count.
    ModeFlags.LadderRunning = ModeFlags.Simulating = 1;
    // The program uses I3, not I7, so a mark at index 8 can come from the device state alone.
    Simulation.DeviceStates[kInputRow][7] = 1;
    // This terminal is ON from here on, yet the simulation must leave its line blank, since there
    // the marks come from the inputs. It shows once monitoring takes over.
    Simulation.DeviceStates[kTerminalInputRow][2] = 1;
    Editor().CountUsedCoils();
    EXPECT_STREQ(Editor().MarkLines[0], "        *     ");
    EXPECT_STREQ(Editor().MarkLines[7], " *           ");  // AIN follows I7
    EXPECT_STREQ(Editor().MarkLines[6], "                   ");
    const ui::Bitmap running = PaintPage();
    EXPECT_FALSE(Inked(running, {4, 308, 30, 322}));
    EXPECT_TRUE(HasColour(running, {4, 70, 100, 87}, kMagenta));  // the heading

    // Monitoring: the terminals are the drive's own.
    ModeFlags.Simulating = 0;
    // I7 is still ON from the simulation. AIN must lose its mark all the same, because the
    // terminal states now decide instead of the inputs.
    ModeFlags.MonitorActive = 1;
    Editor().CountUsedCoils();
    EXPECT_STREQ(Editor().MarkLines[6], "    *              ");  // S2
    EXPECT_STREQ(Editor().MarkLines[7], "             ");
}

// The two Shown flags record that a display is on the picture. A paint with the view switched off
// draws blanks over it and sets them to 0, which is how the test sees that the blanking has been
// done.
TEST_F(BlockValuesTest, SwitchedOffDisplaysAreBlankedOnce) {
    PutLine(0, "I1    ");
    PaintPage();
    ASSERT_EQ(Editor().CapacityShown + Editor().IoPanelShown, 2);
    ModeFlags.ViewCapacity = ModeFlags.ViewIoPanel = 0;
    // Drawn over the last picture, as an invalidation without erase paints.
    ui::Bitmap page(1024, 768);
    {
        ui::MemoryDC dc(page);
        Editor().CapacityShown = Editor().IoPanelShown = 1;
        // With a nearly black ground and no erase, a white pixel afterwards can come from the
        // blanks alone.
        dc.FillRect({0, 0, 1024, 768}, ui::Brush(RGB(10, 10, 10)));
        Editor().Paint(dc, false, {0, 0, 1024, 768});
    }
    EXPECT_EQ(page.Pixel(X + 150, 8), RGB(255, 255, 255));  // 28 blanks over the capacity line
    EXPECT_EQ(page.Pixel(60, 200), RGB(255, 255, 255));     // the panel's blank lines
    EXPECT_EQ(Editor().CapacityShown + Editor().IoPanelShown, 0);
}

// A box 204 pixels high that would run past the grid is moved up. From row 7 it would start at 35
// + 420 = 455 and end at 659, beyond the grid's bottom at 635, so rows 7 to 9 share one place, 412
// to 616, while the connector stays at the coil's own row.
TEST_F(BlockValuesTest, ATwoPartTimerBoxStaysOnThePageNearItsEnd) {
    for (int line = 0; line < R; ++line) PutLine(line, "I1    ", "\x03T2");
    // Mode 7 gives the timer a box in two parts, mode 1 further down a box in one.
    Timer(2).setMode(7);
    const int gridBottom = 35 + 60 * R;
    for (int row : {R - 3, R - 2, R - 1}) {
        BoxAt(row);
        EXPECT_EQ(ModeFlags.BlockBoxTwoPart, 1);
        EXPECT_EQ(page_.Pixel(X + 540, gridBottom - 223), kBlack) << row;
        EXPECT_EQ(page_.Pixel(X + 540, gridBottom - 19), kBlack) << row;
        EXPECT_EQ(page_.Pixel(X + 471, 35 + 60 * row + 30), kBlack) << row;  // the connector at the coil
    }
    BoxAt(2);  // further up: the box starts at the coil's row
    EXPECT_EQ(page_.Pixel(X + 540, 35 + 120), kBlack);
    EXPECT_EQ(page_.Pixel(X + 540, 35 + 120 + 204), kBlack);

    Timer(2).setMode(1);
    // Starting at row 9 the 102-pixel box would span 575 to 677; it is moved up to 515, the top of
    // row 8.
    BoxAt(R - 1);  // one part on the last row: 120 to 18 pixels above the edge
    EXPECT_EQ(ModeFlags.BlockBoxTwoPart, 0);
    EXPECT_EQ(page_.Pixel(X + 540, gridBottom - 120), kBlack);
    EXPECT_EQ(page_.Pixel(X + 540, gridBottom - 18), kBlack);
}

TEST_F(BlockValuesTest, NoBoxBesideAContactACommentRowOrAnUnknownBlock_TheOldBoxGoes) {
    PutLine(0, "I1    ", "\x03" "C1");
    PutLine(1, "I1    ", "\x03T9");  // no timer 9
    PutLine(2, "I1    ", "\x03Q1");
    BoxAt(0);
    // Without a box on the picture first, its disappearance below would prove nothing. Kind 2 is
    // the counter's.
    ASSERT_EQ(ModeFlags.BlockBoxKind, 2);
    ASSERT_EQ(ModeFlags.BlockBoxNumber, 1);
    // A copy of the picture with the box in it. The repaint neither erases nor starts from a white
    // page, so the editor itself has to paint the old box away.
    ui::Bitmap page = page_;
    auto repaint = [&] {
        ui::MemoryDC dc(page);
        Editor().Paint(dc, false, {0, 0, 1024, 768});
    };
    // The coil of C1 is still on this row; leaving the coil column is enough to drop the box.
    EditorView.CursorColumn = 0;
    repaint();
    EXPECT_EQ(ModeFlags.BlockBoxKind, 0);
    EXPECT_FALSE(Inked(page, {X + 468, 35, X + 598, 35 + 103}));
    for (int row : {1, 2}) {
        BoxAt(row);
        EXPECT_EQ(ModeFlags.BlockBoxKind, 0) << row;
    }
    // The mouse over C1's coil shows C1 while the cursor stays elsewhere.
    Editor().OverBlockCoil = 1;
    // The cursor goes to the Q1 row, which gave no box just above, so the box found at row 0 must
    // come from the hover fields.
    Editor().HoverColumn = 6;
    Editor().HoverRow = 0;
    BoxAt(2);
    EXPECT_EQ(ModeFlags.BlockBoxKind, 2);
    EXPECT_TRUE(Inked(page_, {X + 476, 35, X + 597, 35 + 103}));
}

// The time base moves the decimal point and leaves the stored number alone: 125 reads 012.5 with
// base 1 and 0125 with base 2. Texts are padded with blanks to six characters.
TEST_F(BlockValuesTest, TimerAndCounterTexts) {
    PutLine(0, "I1    ", "\x03T1");
    PutLine(1, "I1    ", "\x03" "C2");
    Timer(1).setMode(2);
    Timer(1).setPreset(125);
    Timer(1).setResetContact({'M', '3'});
    Simulation.BlockCurrentValues.Timer[1] = 42;
    const struct {
        int base;
        const char *preset, *current, *label;
    } bases[] = {{1, "012.5 ", "004.2 ", " 1"}, {2, "0125  ", "0042  ", " 2"}};
    for (const auto& b : bases) {
        Timer(1).setTimeBases(b.base, 0);
        BoxAt(0);
        EXPECT_EQ(Value(0), "2     ");
        EXPECT_EQ(Label(1), b.label);
        EXPECT_EQ(Value(2), b.preset) << b.base;
        EXPECT_EQ(Value(1), b.current) << b.base;
        EXPECT_EQ(Label(3), "M3");
    }
    EXPECT_TRUE(HasColour(page_, {X + 512, 35 + 34, X + 560, 35 + 51}, kMagenta));  // the current value

    // A counter uses the same box fields differently: its direction contact stands in label 1,
    // where the timer has its time base, and its numbers have no decimals.
    Counter(2).setMode(3);
    Counter(2).setPreset(7);
    Counter(2).setDirectionContact({'I', '4'});
    Simulation.BlockCurrentValues.Counter[2] = 5;
    BoxAt(1);
    EXPECT_EQ(Value(0), "3     ");
    EXPECT_EQ(Label(1), "I4");
    EXPECT_EQ(Value(1), "0005  ");
    EXPECT_EQ(Value(2), "0007  ");
}

// Times are stored in tenths, 123 giving 0012.3, and frequencies in hundredths, 1234 giving
// 012.34. The frequency read from V3 is magenta, the fixed one below it is not.
TEST_F(BlockValuesTest, AControlBlockShowsALiveSourceInMagenta) {
    PutLine(0, "I1    ", "\x03" "F1");
    ControlBlock(1).setAccelTime(1);
    ControlBlock(1).setDecelTime(123);
    ControlBlock(1).setSetFrequencySource(1);  // V3
    ControlBlock(1).setSegmentFrequency(5000);
    // The index is the number in V3, not the source code 1 set above.
    Simulation.AnalogScaledValues[3][kFormHertz] = 1234;
    BoxAt(0);
    EXPECT_EQ(Value(0), "0000.1");
    EXPECT_EQ(Value(1), "0012.3");
    EXPECT_EQ(Label(2), "V3");
    EXPECT_EQ(Value(2), "012.34");
    EXPECT_EQ(Label(3), " n");
    EXPECT_EQ(Value(3), "050.00");
    // Text lines in the box are 17 pixels high; this is the one with the live frequency, and the
    // next holds the segment frequency.
    const int valueY = 35 + 51;
    EXPECT_TRUE(HasColour(page_, {X + 512, valueY, X + 560, valueY + 17}, kMagenta));
    EXPECT_FALSE(HasColour(page_, {X + 512, valueY + 17, X + 560, valueY + 34}, kMagenta));
}

TEST_F(BlockValuesTest, ComparatorValuesFollowTheirSourceAndBadFieldsShowBlanks) {
    PutLine(0, "I1    ", "\x03G1");
    // V1, V6 and V7 are read from the raw table, V3 and V4 from the scaled one. A case puts 0 in
    // the table that must not be read, so a mix-up shows as zeros. The representation chooses the
    // decimals for V3 and V4: 1234 reads 012.3 with 0, 012.34 with 2 and 0123 with 3.
    const struct {
        int source, representation, mode;
        int32_t raw, scaled, upper;
        const char *label, *current, *upperText;
    } cases[] = {
        {1, 0, 3, 1234, 0, 5000, "V1", "012.34", "050.00"},
        {3, 0, 3, 0, 1234, 5000, "V3", "012.3 ", "050.0 "},
        {3, 2, 3, 0, 1234, 5000, "V3", "012.34", "050.00"},
        {4, 3, 3, 0, 1234, 5000, "V4", "0123  ", "0500  "},
        {6, 0, 3, 1234, 0, 5000, "V6", "012.3 ", "050.0 "},
        {7, 0, 1, 1234, 0, 5000, "V7", "012.3 ", "      "},  // mode 1 has no upper limit
        {3, 7, 3, 0, 1234, 5000, "V3", "      ", "      "},  // no such representation
        {9, 0, 3, 1234, 0, 5000, "  ", "      ", "      "},  // no such source
    };
    for (const auto& c : cases) {
        AnalogCompare(1).setSource(c.source);
        AnalogCompare(1).setRepresentation(c.representation);
        AnalogCompare(1).setMode(c.mode);
        AnalogCompare(1).setUpperLimit(c.upper);
        // The value goes to every source from 1 up and to every form, so blanks in the last two
        // cases come from the bad field and not from an empty table.
        for (int s = 1; s < kAnalogSources; ++s) {
            Simulation.AnalogRawValues[s] = c.raw;
            for (int f = 0; f < kAnalogForms; ++f) Simulation.AnalogScaledValues[s][f] = c.scaled;
        }
        BoxAt(0);
        EXPECT_EQ(Label(1), c.label) << c.source << "/" << c.representation;
        EXPECT_EQ(Value(1), c.current) << c.source << "/" << c.representation;
        EXPECT_EQ(Value(2), c.upperText) << c.source << "/" << c.representation;
    }
    // V6 and V7 from the drive take the digits after the first.
    AnalogCompare(1).setSource(6);
    // The same 1234 read 012.3 in the table above. The upper limit, mode and representation are
    // left from the last case.
    Simulation.AnalogRawValues[6] = 1234;
    ModeFlags.MonitorActive = 1;
    BoxAt(0);
    EXPECT_EQ(Value(1), "123.4 ");
}

TEST_F(BlockValuesTest, LongValuesStayInTheirSixCharacters) {
    PutLine(0, "I1    ", "\x03H1");
    PutLine(1, "I1    ", "\x03T1");
    EncoderCompare(1).setCompareValue(99999);
    // Seven digits: the text keeps the first six, 123456, and drops the last.
    Simulation.BlockCurrentValues.Encoder[1] = 1234567;
    BoxAt(0);
    EXPECT_EQ(Value(1), "123456");
    EXPECT_EQ(Value(2), "99999 ");
    Timer(1).setTimeBases(2, 0);
    // With its sign this number needs eleven characters. Just the length is checked, not which
    // characters are kept.
    Simulation.BlockCurrentValues.Timer[1] = -2000000000;
    BoxAt(1);
    EXPECT_EQ(Value(1).size(), 6u);
}

}  // namespace
}  // namespace editortest
