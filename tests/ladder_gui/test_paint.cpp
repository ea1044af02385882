// test_paint.cpp - the ladder view and the parameter-list view, painted at
// 1024 x 768 and read back pixel by pixel.
#include "tests/ladder_gui/editor_fixture.h"

#include <cstdlib>
#include <cstring>

#include "params/listing.h"

namespace editortest {
namespace {

using ui::RGB;
constexpr ui::Color kWhite = RGB(255, 255, 255);
constexpr ui::Color kBlack = RGB(0, 0, 0);
constexpr ui::Color kBlue = RGB(0, 0, 255);
constexpr ui::Color kGreen = RGB(0, 250, 0);
constexpr ui::Color kMagenta = RGB(255, 0, 255);
constexpr ui::Color kTeal = RGB(0, 128, 128);
constexpr ui::Color kNavy = RGB(0, 0, 128);

// At 1024 x 768: X = 274, the grid from 314 to 734, ten rows from y 35.
constexpr int X = 274;
int CellX(int column) { return X + 40 + 60 * column; }
int RowY(int pageRow) { return 35 + 60 * pageRow; }

class PaintTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Make();
        ModeFlags.ViewIoPanel = ModeFlags.ViewCapacity = ModeFlags.ViewBlockValues = 0;
    }
};

TEST_F(PaintTest, AnEmptyProgramShowsTheGridTheRailsAndTheOpenBottomLine) {
    ASSERT_EQ(EditorFrame.LadderXOffset, X);
    ASSERT_EQ(EditorFrame.LadderRowsPerPage, 10);
    const ui::Bitmap page = PaintPage();
    for (int rail : {312, 740}) {
        EXPECT_EQ(page.Pixel(rail, 35), kBlack) << rail;
        EXPECT_EQ(page.Pixel(rail, 693), kBlack) << rail;
        EXPECT_NE(page.Pixel(rail, 700), kBlack) << rail;
    }
    // Dotted grey grid lines between the columns and rows, nothing in the cells.
    EXPECT_TRUE(HasColour(page, {CellX(1), 40, CellX(1) + 1, 90}, RGB(200, 200, 200)));
    EXPECT_TRUE(HasColour(page, {CellX(2), RowY(1), CellX(3), RowY(1) + 1}, RGB(200, 200, 200)));
    EXPECT_FALSE(HasColour(page, {CellX(0) + 1, RowY(0) + 1, CellX(7) - 1, RowY(1)}, kBlue));
    // Row numbers from 001 before each row.
    EXPECT_TRUE(Inked(page, {X + 4, 55, X + 28, 72}));
    // More rows follow: no thick black line under the page.
    EXPECT_NE(page.Pixel(500, 636), kBlack);
    // The header names nothing.
    EXPECT_FALSE(Inked(page, {125, 1, 145, 16}));
}

TEST_F(PaintTest, TheLastPageEndsWithTheThickBottomLine) {
    EditorView.LadderScroll = 300;  // top row 30
    const ui::Bitmap page = PaintPage();
    EXPECT_EQ(page.Pixel(500, 636), kBlack);
    EXPECT_EQ(page.Pixel(500, 639), kWhite);
    EXPECT_EQ(page.Pixel(500, 642), kWhite);
}

TEST_F(PaintTest, ContactsCoilsAndTheirMarks) {
    PutLine(0, "I1m5- ", "\xEFQ1");
    PutLine(1, "      ", "\xF5M2");
    PutLine(2, "      ", "PT1");
    PutLine(3, "      ", "\x03" "C1");
    RelinkLadder();
    EditorView.CursorColumn = 1;  // a junction: no tint on a contact
    const ui::Bitmap page = PaintPage();
    // I1: two bars, no diagonal.
    EXPECT_EQ(page.Pixel(CellX(0) + 25, 60), kBlue);
    EXPECT_EQ(page.Pixel(CellX(0) + 35, 60), kBlue);
    EXPECT_EQ(page.Pixel(CellX(0) + 30, 65), kWhite);
    // m5: normally closed, with the diagonal through the middle of its bars.
    EXPECT_EQ(page.Pixel(CellX(2) + 30, 65), kBlue);
    // The short joins contact 3 to the coil's lead.
    EXPECT_EQ(page.Pixel(CellX(4) + 10, 65), kBlue);
    EXPECT_EQ(page.Pixel(CellX(5) + 40, 65), kBlue);
    // Set: an upward chevron; reset: a downward one; toggle: a P; plain: nothing.
    const int coil = CellX(6);
    EXPECT_EQ(page.Pixel(coil + 33, RowY(0) + 25), kBlue);
    EXPECT_EQ(page.Pixel(coil + 31, RowY(0) + 27), kBlue);
    EXPECT_EQ(page.Pixel(coil + 33, RowY(1) + 35), kBlue);
    EXPECT_EQ(page.Pixel(coil + 31, RowY(1) + 33), kBlue);
    EXPECT_TRUE(HasColour(page, {coil + 30, RowY(2) + 24, coil + 38, RowY(2) + 36}, kBlue));
    EXPECT_FALSE(HasColour(page, {coil + 27, RowY(3) + 22, coil + 40, RowY(3) + 38}, kBlue));
    // A coil letter that names no coil draws nothing.
    PutLine(4, "      ", "\x03X1");
    const ui::Bitmap again = PaintPage();
    EXPECT_FALSE(HasColour(again, {coil - 30, RowY(4) + 10, coil + 60, RowY(4) + 50}, kBlue));
}

TEST_F(PaintTest, LinksRunThroughCommentRowsAlsoWhenTheirLineIsScrolledOff) {
    // Display rows 0-3 program lines 0-3, rows 4 and 5 comments, row 6 line 4;
    // lines 2, 3 and 4 joined at junction 2.
    Ladder.CommentLineCount = 2;
    Ladder.RowIsComment[4] = Ladder.RowIsComment[5] = 1;
    std::memset(Ladder.CommentTexts[4][0], 'X', 40);
    PutLine(2, "I1I2  ", "\x03Q1");
    PutLine(3, "I3I4  ", "\x03Q2");
    PutLine(4, "I5I6  ", "\x03M1");
    LineLink(3, 5) = LineLink(4, 5) = kLinkUp;
    RelinkLadder();
    ASSERT_EQ(LineCell(2, 5), kGlyphLinkDown);
    ASSERT_EQ(LineCell(3, 5), kGlyphThrough);
    ASSERT_EQ(LineCell(4, 5), kGlyphLinkUp);
    const int x0 = X + 70 + 60 * 3;

    EditorView.LadderScroll = 20;  // top row 2: lines 2, 3, two comments, line 4
    EditorView.RepaintAll = 1;
    ui::Bitmap page = PaintPage();
    EXPECT_EQ(page.Pixel(x0, RowY(0) + 10), kWhite);  // 2: only from the middle down
    EXPECT_EQ(page.Pixel(x0, RowY(0) + 45), kBlue);
    EXPECT_EQ(page.Pixel(x0, RowY(1) + 5), kBlue);    // 1: the whole row
    EXPECT_EQ(page.Pixel(x0, RowY(1) + 55), kBlue);
    EXPECT_EQ(page.Pixel(x0, RowY(2) + 8), kBlue);    // over the comment text
    EXPECT_EQ(page.Pixel(x0, RowY(3) + 30), kBlue);
    EXPECT_EQ(page.Pixel(x0, RowY(4) + 10), kBlue);   // 9: down to the middle
    EXPECT_EQ(page.Pixel(x0, RowY(4) + 45), kWhite);
    EXPECT_EQ(page.Pixel(X + 130, RowY(2) + 30), kWhite);  // no link in junction 1

    EditorView.LadderScroll = 40;  // top row 4: line 3 is off the page
    EditorView.RepaintAll = 1;
    page = PaintPage();
    EXPECT_EQ(page.Pixel(x0, RowY(0) + 8), kBlue);
    EXPECT_EQ(page.Pixel(x0, RowY(1) + 30), kBlue);
    EXPECT_EQ(page.Pixel(x0, RowY(2) + 10), kBlue);
}

TEST_F(PaintTest, LabelModesShowNamesLabelsOrBoth_LabelsCutInTheGridWholeInTheHeader) {
    PutLine(0, "I1    ");
    std::strcpy(Ladder.DeviceLabelTable[kLabelI], "ABCDEFGHIJKL");
    EditorView.CursorColumn = 0;
    const ui::Rect name{CellX(0) + 23, RowY(0) + 1, CellX(0) + 39, RowY(0) + 14};
    const ui::Rect label{CellX(0) + 1, RowY(0) + 47, CellX(0) + 58, RowY(0) + 58};
    const ui::Rect past8{CellX(0) + 67, RowY(0) + 47, CellX(0) + 97, RowY(0) + 58};
    const struct {
        int mode;
        bool name, label;
    } modes[] = {{0, true, true}, {1, true, false}, {2, false, true}};
    for (const auto& m : modes) {
        ModeFlags.LabelDisplayMode = m.mode;
        EditorView.CursorColumn = 6;  // away, so the tint does not count as ink
        const ui::Bitmap page = PaintPage();
        EXPECT_EQ(Inked(page, name), m.name) << m.mode;
        EXPECT_EQ(Inked(page, label), m.label) << m.mode;
        EXPECT_FALSE(Inked(page, past8)) << m.mode;
    }
    EditorView.CursorColumn = 0;
    const ui::Bitmap page = PaintPage();
    EXPECT_TRUE(Inked(page, {97 + 8 * 11, 18, 97 + 8 * 12, 30}));  // the 12th character
    EXPECT_TRUE(Inked(page, {125, 2, 141, 14}));                  // "I1"
}

TEST_F(PaintTest, ADeviceNumberOutsideItsRangeHasNoLabel) {
    PutLine(0, "I9FF  ");
    for (auto& l : Ladder.DeviceLabelTable) std::strcpy(l, "LABEL");
    EditorView.CursorColumn = 1;
    const ui::Bitmap page = PaintPage();
    EXPECT_FALSE(Inked(page, {CellX(0) + 1, RowY(0) + 45, CellX(0) + 50, RowY(0) + 58}));
    EXPECT_FALSE(Inked(page, {CellX(2) + 1, RowY(0) + 45, CellX(2) + 50, RowY(0) + 58}));
    EditorView.CursorColumn = 0;
    EXPECT_FALSE(Inked(PaintPage(), {97, 18, 97 + 8 * 22, 30}));
}

TEST_F(PaintTest, TheTintMakesWhiteTealAndBlueNavy_OnTheCursorAndTheMarkedRows) {
    PutLine(0, "I1    ");
    PutLine(2, "I2    ");
    EditorView.CursorColumn = 0;
    Editor().MarkStart = 3;
    Editor().MarkEnd = 5;
    const ui::Bitmap page = PaintPage();
    EXPECT_EQ(page.Pixel(CellX(0) + 5, RowY(0) + 5), kTeal);
    EXPECT_EQ(page.Pixel(CellX(0) + 25, RowY(0) + 25), kNavy);
    EXPECT_EQ(page.Pixel(CellX(1) + 5, RowY(0) + 5), kWhite);
    for (int row : {2, 3, 4}) EXPECT_EQ(page.Pixel(CellX(5) + 5, RowY(row) + 5), kTeal) << row;
    EXPECT_EQ(page.Pixel(CellX(0) + 25, RowY(2) + 25), kNavy);
    EXPECT_EQ(page.Pixel(CellX(5) + 5, RowY(5) + 5), kWhite);
}

TEST_F(PaintTest, OnColoursWhileSimulatingAndMonitoring) {
    // Line 0: I1 (on) and I2 (off) joined to line 1 at junction 1; a short on line 1.
    PutLine(0, "I1    ", "\x03Q1");
    PutLine(1, "- I2  ", "\x03Q2");
    LineLink(1, 2) = kLinkUp;
    RelinkLadder();
    Simulation.DeviceStates[kInputRow][1] = 1;
    Simulation.DeviceStates[kOutputRow][1] = 1;
    EditorView.CursorColumn = 5;
    EditorView.LadderCursorRow = 5;
    const int onBar = CellX(0) + 25, offBar = CellX(2) + 25, link = X + 130, coil = CellX(6) + 21;
    const struct {
        uint8_t simulating, running, monitoring;
        ui::Color on, link;
    } cases[] = {{1, 1, 0, kGreen, kGreen}, {0, 1, 1, kMagenta, kMagenta}, {0, 0, 1, kMagenta, kBlue}};
    for (const auto& c : cases) {
        ModeFlags.Simulating = c.simulating;
        ModeFlags.LadderRunning = c.running;
        ModeFlags.MonitorActive = c.monitoring;
        const ui::Bitmap page = PaintPage();
        EXPECT_EQ(page.Pixel(onBar, RowY(0) + 20), c.on) << int(c.simulating) << int(c.monitoring);
        EXPECT_EQ(page.Pixel(coil, RowY(0) + 30), c.on);
        EXPECT_EQ(page.Pixel(offBar + 0, RowY(1) + 20), kBlue);
        EXPECT_EQ(page.Pixel(coil, RowY(1) + 30), kBlue);
        EXPECT_EQ(page.Pixel(link, RowY(0) + 45), c.link);
        EXPECT_EQ(page.Pixel(CellX(0) + 10, RowY(1) + 30), c.running ? c.on : kBlue);  // the short
    }
    ModeFlags.Simulating = ModeFlags.LadderRunning = ModeFlags.MonitorActive = 0;
    EXPECT_EQ(PaintPage().Pixel(onBar, RowY(0) + 20), kBlue);
}

TEST_F(PaintTest, RowsPastTheProgramAreEmptyOnAPageTallerThanIt) {
    // 2868 px: 45 rows to a page, the program with two comment rows 42.
    EditorFrame.LadderRowsPerPage = 45;
    Ladder.CommentLineCount = 2;
    Ladder.RowIsComment[0] = Ladder.RowIsComment[1] = 1;
    for (int line = 0; line < kProgramLines; ++line) PutLine(line, "I1I2I3", "\x03Q1");
    Ladder.LadderCells[kLadderCellCount] = 'I';  // the spare cell after line 39
    RelinkLadder();
    EditorView.LadderCursorRow = 44;
    EditorView.CursorColumn = 0;
    const ui::Bitmap page = PaintPage(1024, 2868);
    EXPECT_EQ(page.Pixel(CellX(0) + 25, RowY(41) + 20), kBlue);  // line 39
    for (int row = 42; row < 45; ++row)
        EXPECT_FALSE(HasColour(page, {CellX(0), RowY(row) + 1, CellX(7), RowY(row) + 59}, kBlue)) << row;
    // A damaged scroll value far past the rows shows an empty page.
    EditorView.LadderScroll = 400 * 45;
    EXPECT_FALSE(HasColour(PaintPage(1024, 2868), {CellX(0), RowY(0) + 1, CellX(7), RowY(0) + 59}, kBlue));
}

// ---- the parameter view ------------------------------------------------------------------

class ParamPaintTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Make(false);
    }
    static bool FrameLineAt(const ui::Bitmap& page, int x) { return page.Pixel(x, 100) == kBlack; }
};

TEST_F(ParamPaintTest, AParameterDocumentFramesFiveColumnsAndHighlightsTheCursorsValue) {
    ASSERT_EQ(EditorFrame.ParamRowsPerPage, 25);
    EditorView.ParamCursorRow = 0;
    const ui::Bitmap page = PaintPage();
    for (int x : {10, 340, 390, 510, 630, 750}) EXPECT_TRUE(FrameLineAt(page, x)) << x;
    EXPECT_EQ(page.Pixel(743, 56), RGB(0, 0, 160));  // the cursor's value cell
    EXPECT_TRUE(HasColour(page, {636, 40, 700, 57}, kWhite));
    EXPECT_EQ(page.Pixel(743, 81), kWhite);            // the next row's
    EXPECT_TRUE(HasColour(page, {636, 65, 700, 82}, kBlue));
    EXPECT_TRUE(HasColour(page, {516, 40, 600, 57}, RGB(255, 0, 0)));  // a default
    EXPECT_NE(page.Pixel(400, 20), kWhite);            // the grey heading cells
    // The first page of 156 rows: more follow, no doubled bottom line.
    EXPECT_NE(page.Pixel(300, 36 + 25 * 25), kBlack);
    EditorView.ParamScroll = (156 - 25) * 25;
    EXPECT_EQ(PaintPage().Pixel(300, 36 + 25 * 25), kBlack);
}

TEST_F(ParamPaintTest, ComparisonsFrameTheirKindsColumnsAndHighlightNoRow) {
    DocumentState.DocIsCompare = 1;
    Params.SelectedParamCount = 3;
    std::strcpy(ParameterListing[0].Value, "12.34");
    std::strcpy(ParameterListing[0].Value2, "56.78");
    std::strcpy(ParameterListing[0].Default, "99.99");
    Comparison.ValueSetPresent[0] = Comparison.ValueSetPresent[2] = 1;
    const struct {
        int kind;
        std::vector<int> lines, noLines;
        bool defaults, headingCells;
    } kinds[] = {
        {1, {10, 340, 390, 570, 750}, {510, 630}, true, true},
        {2, {10, 340, 390, 570, 750}, {510, 630}, false, true},
        {3, {10, 340, 390, 480, 570, 660, 750}, {510, 630}, true, true},
        {7, {10, 340, 390, 750}, {570, 510}, false, false},
    };
    for (const auto& k : kinds) {
        Comparison.CompareKind = k.kind;
        const ui::Bitmap page = PaintPage();
        for (int x : k.lines) EXPECT_TRUE(FrameLineAt(page, x)) << k.kind << " at " << x;
        for (int x : k.noLines) EXPECT_FALSE(FrameLineAt(page, x)) << k.kind << " at " << x;
        EXPECT_EQ(HasColour(page, {396, 40, 470, 57}, RGB(255, 0, 0)), k.defaults) << k.kind;
        EXPECT_EQ(page.Pixel(420, 20) != kWhite, k.headingCells) << k.kind;
        EXPECT_FALSE(HasColour(page, {630, 35, 750, 60}, RGB(0, 0, 160))) << k.kind;
        // Values in (10, 10, 10); kind 3 leaves an absent set's column empty.
        EXPECT_TRUE(HasColour(page, {396, 40, 750, 57}, RGB(10, 10, 10))) << k.kind;
        if (k.kind == 3) {
            EXPECT_FALSE(Inked(page, {576, 40, 650, 57}));
        }
    }
}

TEST_F(ParamPaintTest, RowsPastTheListingAreDrawnEmpty) {
    // A damaged scroll value puts the page's end past listing row 159.
    for (int r = 0; r < kListedRows; ++r) std::strcpy(ParameterListing[r].Code, "9-99");
    EditorView.ParamScroll = 150 * 25;  // listing rows 150 to 174
    EditorView.ParamCursorRow = 24;
    const ui::Bitmap page = PaintPage();
    EXPECT_TRUE(Inked(page, {345, 40 + 25 * 9, 385, 57 + 25 * 9}));  // row 159 has its code
    for (int n = 10; n < 25; ++n) EXPECT_FALSE(Inked(page, {345, 40 + 25 * n, 385, 57 + 25 * n})) << n;
}

}  // namespace
}  // namespace editortest
