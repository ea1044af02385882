// test_ladder_page.cpp - the ladder symbols and the ladder page body,
// recorded at the printer's worked positions and in the preview.
#include <cstring>

#include "ladder/rows.h"
#include "print/ladder_page.h"
#include "print/ladder_symbols.h"
#include "tests/print/page_fixture.h"

namespace {

using printtest::CanvasCall;
using printtest::RecordingCanvas;

// ---- symbols ------------------------------------------------------------------

struct Stroke {
    int width;
    int x1, y1, x2, y2;
    bool operator==(const Stroke&) const = default;
};

class SymbolTest : public ::testing::Test {
protected:
    // Symbol `code` at Unit 1, pen factor 1 (or the preview's), column 0,
    // row 0, origin -120: device pixels are the shape's units plus 5 in x.
    std::vector<Stroke> Draw(uint8_t code, SymbolScale scale = {1.0f, 1.0f}) {
        DrawLadderSymbol(canvas, scale, code, 0, 0, -120);
        std::vector<Stroke> strokes;
        for (const CanvasCall& c : canvas.calls)
            if (c.kind == CanvasCall::Line) strokes.push_back({c.pen, c.v[0], c.v[1], c.v[2], c.v[3]});
        return strokes;
    }
    RecordingCanvas canvas{MakePageTools(9.4f, 3.33f)};
};

TEST_F(SymbolTest, NormallyOpenContactDrawsLeadsThenBars) {
    EXPECT_EQ(Draw('1'),
              (std::vector<Stroke>{{3, -22, 12, 21, 12}, {3, 37, 12, 53, 12}, {5, 21, 0, 21, 24}, {5, 37, 0, 37, 24}}));
    // The wire pen first and last.
    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front().kind, CanvasCall::PenOfWidth);
    EXPECT_EQ(canvas.calls.front().v[0], 3);
    EXPECT_EQ(canvas.calls.back().kind, CanvasCall::PenOfWidth);
    EXPECT_EQ(canvas.calls.back().v[0], 3);
}

TEST_F(SymbolTest, NormallyClosedContactDrawsItsSlashBeforeItsBars) {
    const std::vector<Stroke> strokes = Draw('2');
    ASSERT_EQ(strokes.size(), 5u);
    EXPECT_EQ(strokes[2], (Stroke{3, 37, 8, 21, 16}));
    EXPECT_EQ(strokes[3].width, 5);
    EXPECT_EQ(strokes[4].width, 5);
}

TEST_F(SymbolTest, CoilIsOneArcThatClosesOnItself) {
    const std::vector<Stroke> leads = Draw('3');
    EXPECT_EQ(leads, (std::vector<Stroke>{{3, -46, 12, 17, 12}, {3, 41, 12, 53, 12}}));
    const auto arcs = canvas.Of(CanvasCall::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    const CanvasCall& a = arcs[0];
    EXPECT_EQ((std::vector<int>{a.v[0], a.v[1], a.v[2], a.v[3]}), (std::vector<int>{17, 0, 41, 24}));
    EXPECT_EQ(a.v[4], a.v[6]);
    EXPECT_EQ(a.v[5], a.v[7]);
    EXPECT_EQ((std::vector<int>{a.v[4], a.v[5]}), (std::vector<int>{17, 12}));
}

TEST_F(SymbolTest, CoilModeMarksUseTheMarkPenAndNoWire) {
    EXPECT_EQ(Draw(0xEF), (std::vector<Stroke>{{4, 17, 2, 23, 5}, {4, 11, 5, 17, 2}}));
    canvas.calls.clear();
    EXPECT_EQ(Draw(0xF5), (std::vector<Stroke>{{4, 17, 20, 23, 17}, {4, 11, 17, 17, 20}}));
}

TEST_F(SymbolTest, UnlistedCodesDrawNothing) {
    for (uint8_t code : {uint8_t(0), uint8_t(3), uint8_t('A'), uint8_t(0xFF)}) {
        canvas.calls.clear();
        EXPECT_TRUE(Draw(code).empty()) << int(code);
        EXPECT_TRUE(canvas.Of(CanvasCall::Arc).empty());
    }
}

TEST_F(SymbolTest, PreviewPensAreOneTwoAndOnePixels) {
    std::vector<int> widths;
    for (const Stroke& s : Draw('1', kPreviewSymbolScale)) widths.push_back(s.width);
    canvas.calls.clear();
    for (const Stroke& s : Draw(0xEF, kPreviewSymbolScale)) widths.push_back(s.width);
    EXPECT_EQ(widths, (std::vector<int>{1, 1, 2, 2, 1, 1}));
}

// ---- the page -----------------------------------------------------------------

class LadderPageTest : public printtest::PageBodyTest {
protected:
    void SetUp() override {
        PageBodyTest::SetUp();
        std::memset(&Ladder.LadderCells[1], ' ', kLadderCellCount);
    }
    // Contacts as six characters (letter, number for each), the coil as
    // mode, letter, number; junction cells stay blank.
    static void PutLine(int line, const char* contacts, const char* coil = "   ") {
        for (int c = 0; c < 3; ++c) {
            LineCell(line, 3 * c) = uint8_t(contacts[2 * c]);
            LineCell(line, 3 * c + 1) = uint8_t(contacts[2 * c + 1]);
        }
        for (int k = 0; k < 3; ++k) LineCell(line, 9 + k) = uint8_t(coil[k]);
    }
    static void CommentRows(std::initializer_list<int> rows) {
        for (int r : rows) Ladder.RowIsComment[r] = 1;
        Ladder.CommentLineCount = int(rows.size());
    }
    // Row origin of page row p at 600 dpi without the title block.
    static int O(int p) { return 300 + 240 * p; }
    // The device pixels of a vertical link piece at symbol column `s` (from
    // the margin) of row argument c below origin o, from dy1 to dy2.
    static std::array<int, 4> Vertical(int s, int o, int c, int dy1, int dy2) {
        const double column = double(2.2f) + s;
        const int x = int(5.0 * (24 * column - 3) + 5);
        return {x, o + 120 + 5 * (24 * c + dy1), x, o + 120 + 5 * (24 * c + dy2)};
    }
    bool Has(const std::array<int, 4>& l) const { return canvas->HasLine(l[0], l[1], l[2], l[3]); }
    int Texts(const std::string& bytes) const {
        int n = 0;
        for (const CanvasCall& c : canvas->Of(CanvasCall::Text)) n += c.text == bytes;
        return n;
    }
};

TEST_F(LadderPageTest, FirstRowAtTheWorkedPrinterPositions) {
    PutLine(0, "I1    ");
    Draw(DrawLadderPage, 0, 1);
    const CanvasCall letter = TextAt("I"), number = TextAt("1"), row = TextAt("001");
    EXPECT_EQ((std::pair{letter.v[0], letter.v[1]}), (std::pair{649, 474}));
    EXPECT_EQ((std::pair{number.v[0], number.v[1]}), (std::pair{739, 474}));
    EXPECT_EQ((std::pair{row.v[0], row.v[1]}), (std::pair{299, 540}));
    EXPECT_EQ(row.font, 112);     // WideFont
    EXPECT_EQ(letter.font, 112);  // BoldFont
    EXPECT_TRUE(canvas->HasLine(829, 540, 829, 660));
    EXPECT_TRUE(canvas->HasLine(909, 540, 909, 660));
    // The lead-in from the left rail, and the contact's left lead on the same wire.
    EXPECT_TRUE(canvas->HasLine(509, 600, 629, 600));
    EXPECT_TRUE(canvas->HasLine(629, 600, 749, 600));
    EXPECT_TRUE(canvas->HasLine(614, 600, 829, 600));
    // No coil: no lead-out to the right rail.
    EXPECT_FALSE(canvas->HasLine(3389, 600, 3509, 600));
}

TEST_F(LadderPageTest, FirstRowInThePreview) {
    PutLine(0, "I1    ");
    Draw(DrawLadderPage, 0, 1, true);
    const CanvasCall letter = TextAt("I"), row = TextAt("001");
    EXPECT_EQ((std::pair{letter.v[0], letter.v[1]}), (std::pair{212, 40}));
    EXPECT_EQ((std::pair{row.v[0], row.v[1]}), (std::pair{181, 45}));
}

TEST_F(LadderPageTest, LinksRunThroughCommentRowsFromBothLines) {
    // Rows: line 0, line 1 (link down at cell 2), two comment rows, line 2 (link up).
    CommentRows({2, 3});
    LineCell(1, 2) = kGlyphLinkDown;
    LineCell(2, 2) = kGlyphLinkUp;
    Draw(DrawLadderPage, 0, 5);
    for (int q : {2, 3}) {
        SCOPED_TRACE(q);
        EXPECT_TRUE(Has(Vertical(9, O(q), q + 1, -24, 48)));  // the row's own mark
        EXPECT_TRUE(Has(Vertical(9, O(1), q + 1, 0, 48)));    // continued down from line 1
        EXPECT_TRUE(Has(Vertical(9, O(4), q + 1, -48, 24)));  // continued up from line 2
    }
    // The comment rows are numbered like program lines.
    EXPECT_TRUE(canvas->FindText("004"));
    EXPECT_FALSE(Has(Vertical(15, O(2), 3, -24, 48)));  // no link at the second junction
}

TEST_F(LadderPageTest, CommentRowsShowTheirFourTextsInOlive) {
    CommentRows({1});
    std::strcpy(Ladder.CommentTexts[1][0], "PUMP ON");
    std::strcpy(Ladder.CommentTexts[1][3], "LAST");
    Draw(DrawLadderPage, 0, 2);
    const CanvasCall first = TextAt("PUMP ON"), last = TextAt("LAST");
    EXPECT_EQ(first.color, ui::RGB(135, 135, 0));
    EXPECT_EQ(first.font, 93);   // TextFont on paper
    EXPECT_EQ(first.v[0], 589);  // 5 x (52.8 + 65)
    EXPECT_EQ(first.v[1], O(1) + 120 + 5 * 48 - 108);
    EXPECT_EQ(last.v[1], O(1) + 120 + 5 * (48 + 51) - 108);
    EXPECT_EQ(Texts(""), 2);  // the two empty texts

    // Long texts run on whole; a field a damaged file filled to its end is
    // read no further than the field.
    const std::string longest(51, 'L');
    std::strcpy(Ladder.CommentTexts[1][1], longest.c_str());
    std::memset(Ladder.CommentTexts[1][2], 'X', kCommentTextSize);
    Draw(DrawLadderPage, 0, 2);
    EXPECT_TRUE(canvas->FindText(longest));
    EXPECT_TRUE(canvas->FindText(std::string(kCommentTextSize, 'X')));
}

TEST_F(LadderPageTest, LineZeroAddsNoContinuationButTheMarksStillShowTheLink) {
    CommentRows({1});
    LineCell(0, 2) = kGlyphLinkDown;
    LineCell(1, 2) = kGlyphLinkUp;
    Draw(DrawLadderPage, 0, 3);
    EXPECT_TRUE(Has(Vertical(9, O(1), 2, -24, 48)));
    EXPECT_FALSE(Has(Vertical(9, O(0), 2, 0, 48)));
    EXPECT_TRUE(Has(Vertical(9, O(2), 2, -48, 24)));
}

TEST_F(LadderPageTest, ContinuationsStopAtThePageEdges) {
    // Display rows: 0 line 0, 1 comment, 2 line 1 (through link), 3 comment, 4 line 2.
    CommentRows({1, 3});
    LineCell(1, 2) = kGlyphThrough;
    // The page holds rows 2 and 3 only: nothing above its first row.
    Draw(DrawLadderPage, 2, 2);
    EXPECT_TRUE(Has(Vertical(9, O(1), 2, -24, 48)));  // down into row 3, at page row 1
    for (const CanvasCall& c : canvas->Of(CanvasCall::Line)) EXPECT_GE(c.v[1], 300) << c.v[0];
    // And nothing below its last row.
    Draw(DrawLadderPage, 2, 1);
    EXPECT_FALSE(Has(Vertical(9, O(0), 2, -24, 48)));
}

TEST_F(LadderPageTest, ShortsEdgeContactsAndBlankContacts) {
    PutLine(0, "--    ");
    PutLine(1, "D-    ");
    PutLine(2, "  I1  ");
    Draw(DrawLadderPage, 0, 3);
    auto wireAt = [&](int p, int s) {
        const double column = double(2.2f) + s;
        const int y = O(p) + 120 + 5 * (24 * (p + 1) + 12);
        return canvas->HasLine(int(5.0 * (24 * column - 3) + 5), y, int(5.0 * (24 * column + 21) + 5), y);
    };
    // A short is wire over columns 3 to 8.
    for (int s = 3; s <= 8; ++s) EXPECT_TRUE(wireAt(0, s)) << s;
    // D-: an open contact, the letter, no number text, the wire after it.
    EXPECT_TRUE(canvas->FindText("D"));
    EXPECT_EQ(Texts("-"), 0);
    EXPECT_TRUE(canvas->HasLine(829, O(1) + 120 + 240, 829, O(1) + 120 + 360));
    for (int s = 6; s <= 8; ++s) EXPECT_TRUE(wireAt(1, s)) << s;
    EXPECT_FALSE(wireAt(1, 4));
    // A blank contact 1: no lead-in, no wire after it.
    const int y2 = O(2) + 120 + 5 * (72 + 12);
    EXPECT_FALSE(canvas->HasLine(509, y2, 629, y2));
    EXPECT_FALSE(wireAt(2, 6));
    EXPECT_TRUE(wireAt(2, 12));
}

TEST_F(LadderPageTest, CoilModes) {
    PutLine(0, "I1    ", "\x03Q1");
    PutLine(1, "I2    ", "\xEFM1");
    PutLine(2, "I3    ", "PT1");
    Draw(DrawLadderPage, 0, 3);
    EXPECT_EQ(canvas->Of(CanvasCall::Arc).size(), 3u);
    // The set mark stands half a row up, at column 21.
    const double column = double(2.2f) + 21;
    EXPECT_TRUE(canvas->HasLine(int(5.0 * (24 * column + 12) + 5), O(1) + 120 + 5 * (36 + 2),
                                int(5.0 * (24 * column + 18) + 5), O(1) + 120 + 5 * (36 + 5)));
    // The toggle mode is its letter at the coil-mode cell's text position.
    const CanvasCall p = TextAt("P");
    EXPECT_EQ(p.v[0], int(5.0 * (24 * double(2.2f) + 24 * 21 + 5)));
    // Every coil gets its lead-out to the right rail.
    for (int row = 0; row < 3; ++row) {
        const int y = O(row) + 120 + 5 * (24 * (row + 1) + 12);
        EXPECT_TRUE(canvas->HasLine(3389, y, 3509, y)) << row;
    }
}

TEST_F(LadderPageTest, LabelsStandUnderTheirDevicesWhateverTheEditorShows) {
    std::strcpy(Ladder.DeviceLabelTable[kLabelI], "START");
    std::strcpy(Ladder.DeviceLabelTable[kLabelT + 2], "DELAY");
    std::strcpy(Ladder.DeviceLabelTable[kLabelQ + 0], "MOTOR");
    std::strcpy(Ladder.DeviceLabelTable[kLabelT + 0], "T-ONE");
    PutLine(0, "I1t3  ", "\x03Q1");
    // Numbers outside a letter's range: I8, Q3.
    PutLine(1, "I8    ", "\x03Q3");
    ModeFlags.LabelDisplayMode = 2;  // the editor's label-only view
    Draw(DrawLadderPage, 0, 2);
    const CanvasCall start = TextAt("START"), delay = TextAt("DELAY"), motor = TextAt("MOTOR");
    EXPECT_EQ(start.color, ui::RGB(0, 0, 230));
    EXPECT_EQ(start.v[0], 629);  // the line mapping at X 72
    EXPECT_EQ(start.v[1], int(300 + 120 + 120 + 158.4f - 10));
    EXPECT_EQ(delay.v[0], int(5.0 * (24 * double(2.2f) + 216) + 5));
    EXPECT_EQ(motor.v[0], int(5.0 * (24 * double(2.2f) + 528) + 5));
    EXPECT_TRUE(canvas->FindText("I"));
    // I8 and Q3 have no label: none of another device's stands there.
    EXPECT_EQ(Texts("START"), 1);
    EXPECT_EQ(Texts("MOTOR"), 1);
    EXPECT_FALSE(canvas->FindText("T-ONE"));

    PrintOptions.PrintDeviceLabelsOn = 0;
    Draw(DrawLadderPage, 0, 2);
    EXPECT_FALSE(canvas->FindText("START"));
}

TEST_F(LadderPageTest, WithoutCommentRowsTheRowsAreProgramLines) {
    CommentRows({1});
    std::strcpy(Ladder.CommentTexts[1][0], "HIDDEN");
    PutLine(1, "I2    ");
    PrintOptions.PrintCommentRowsOn = 0;
    Draw(DrawLadderPage, 0, 2);
    EXPECT_FALSE(canvas->FindText("HIDDEN"));
    const CanvasCall i2 = TextAt("2");
    EXPECT_EQ(i2.v[1], O(1) + 120 + 5 * 48 - 66);  // line 1 on page row 1
    EXPECT_TRUE(canvas->FindText("002"));
}

TEST_F(LadderPageTest, RulesBottomAndHeadings) {
    Draw(DrawLadderPage, 0, 2);
    // The four rules of row 0 and the bottom after two rows.
    for (int x : {269, 509, 3629, 4589}) {
        EXPECT_TRUE(canvas->HasLine(x, 420, x, 780)) << x;
        EXPECT_TRUE(canvas->HasLine(x, O(2) + 120 + 5 * 36, x, O(2) + 120 + 5 * 60)) << x;
    }
    EXPECT_TRUE(canvas->HasLine(269, O(2) + 120 + 5 * 61, 4589, O(2) + 120 + 5 * 61));
    // Headings above the first row: origin 300 - 120 + 24, Y -2, P -76.
    const CanvasCall program = TextAt(Gbk(u8"程序")), row = TextAt(Gbk(u8"行"));
    EXPECT_EQ(program.v[0], int(5.0 * (24 * double(2.2f) + 99) + 5));
    EXPECT_EQ(program.v[1], 204 + 120 - 10 - 76);
    EXPECT_EQ(row.v[0], 284);
    EXPECT_TRUE(canvas->HasLine(269, 204 + 120 + 35, 4589, 204 + 120 + 35));
}

TEST_F(LadderPageTest, UnlistedCellBytesDrawAsTexts) {
    LineCell(0, 0) = 'Z';
    LineCell(0, 2) = '#';
    Draw(DrawLadderPage, 0, 1);
    EXPECT_TRUE(canvas->FindText("Z"));
    EXPECT_TRUE(canvas->FindText("#"));
    EXPECT_TRUE(canvas->Of(CanvasCall::Arc).empty());
}

}  // namespace
