// test_parameter_page.cpp - the parameter and comparison pages at the
// printer's and the preview's worked positions, their columns by document
// kind and the set-name headings.
#include <cstring>

#include "params/listing.h"
#include "print/parameter_page.h"
#include "tests/print/page_fixture.h"

namespace {

using printtest::CanvasCall;
using printtest::RecordingCanvas;

class ParameterPageTest : public printtest::PageBodyTest {
protected:
    void SetUp() override {
        PageBodyTest::SetUp();
        PrintOptions.PrintTitleOn = 1;
        const char* headings[] = {"DESC", "CODE", "RANGE", "DEFAULT", "VALUE"};
        for (int i = 0; i < kHeadingCount; ++i) std::strcpy(ParamHeadingTable[i], headings[i]);
        for (int r = 0; r < kListedRows; ++r) {
            ParameterListingRow& row = ParameterListing[r];
            std::snprintf(row.Description, sizeof row.Description, "desc %d", r);
            std::snprintf(row.Code, sizeof row.Code, "c%d", r);
            std::snprintf(row.Range, sizeof row.Range, "r%d", r);
            std::snprintf(row.Default, sizeof row.Default, "d%d", r);
            std::snprintf(row.Value, sizeof row.Value, "v%d", r);
            std::snprintf(row.Value2, sizeof row.Value2, "w%d", r);
            std::snprintf(row.Value3, sizeof row.Value3, "x%d", r);
        }
    }
    static void Compare(int kind) {
        DocumentState.DocIsCompare = 1;
        Comparison.CompareKind = kind;
    }
    std::pair<int, int> At(const std::string& text) const {
        const CanvasCall c = TextAt(text);
        return {c.v[0], c.v[1]};
    }
    // The x of every text drawn on the line of row 0's texts.
    std::vector<int> RowXs(const std::string& firstText) const {
        const int y = TextAt(firstText).v[1];
        std::vector<int> xs;
        for (const CanvasCall& c : canvas->Of(CanvasCall::Text))
            if (c.v[1] == y) xs.push_back(c.v[0]);
        return xs;
    }
};

TEST_F(ParameterPageTest, PrinterPageAtTheWorkedPositions) {
    RecordingCanvas& c = Draw(DrawParameterPage, 0, 24);
    EXPECT_EQ(At(Gbk(u8"功能")), (std::pair{284, 1150}));
    // 1475, not 1476: the row position 2.3 is held in single precision.
    EXPECT_EQ(At("desc 0"), (std::pair{299, 1475}));
    EXPECT_EQ(At("c0"), (std::pair{2024, 1475}));
    EXPECT_EQ(TextAt("desc 0").font, 93);  // SmallTimesFont
    EXPECT_EQ(TextAt("r0").color, ui::RGB(10, 10, 10));
    EXPECT_EQ(TextAt("d0").color, ui::RGB(255, 0, 0));
    EXPECT_EQ(TextAt("v0").color, ui::RGB(0, 0, 255));
    EXPECT_EQ(At("desc 1").second, 1475 + 186);  // rows 37.2 units apart
    // Borders of row 0 from 24 x 2.3 - 42 to 24 x 3.2 - 17 (13.2 and 59.8,
    // each a hair short in single precision).
    EXPECT_TRUE(c.HasLine(269, 1385, 269, 1618));
    EXPECT_TRUE(c.HasLine(4589, 1385, 4589, 1618));
    EXPECT_FALSE(c.FindText("desc 24"));
}

TEST_F(ParameterPageTest, PreviewPageAtTheWorkedPositions) {
    RecordingCanvas& c = Draw(DrawParameterPage, 0, 24, true);
    EXPECT_EQ(At(Gbk(u8"功能")), (std::pair{179, 88}));
    EXPECT_EQ(At("desc 0"), (std::pair{180, 118}));
    EXPECT_EQ(At("desc 1"), (std::pair{180, 132}));
    EXPECT_EQ(At("desc 2"), (std::pair{180, 146}));
    EXPECT_EQ(TextAt("desc 0").font, 9);  // TimesFont on the screen
    bool left = false, right = false;
    for (const CanvasCall& l : c.Of(CanvasCall::Line)) {
        left |= l.v[0] == 177 && l.v[2] == 177;
        right |= l.v[0] == 566 && l.v[2] == 566;
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

TEST_F(ParameterPageTest, TheLastRowOfEveryPageClosesWithTheFramePen) {
    // 156 parameters with the title block: the seventh page holds 12 rows.
    for (auto [first, rows] : {std::pair{144, 12}, {0, 24}}) {
        RecordingCanvas& c = Draw(DrawParameterPage, first, rows);
        std::vector<int> ruleWidths;  // the full-width rules after the band
        for (const CanvasCall& l : c.Of(CanvasCall::Line))
            if (l.v[0] == 269 && l.v[2] == 4589 && l.v[1] > 1430) ruleWidths.push_back(l.pen);
        ASSERT_EQ(int(ruleWidths.size()), rows) << first;
        EXPECT_EQ(ruleWidths.back(), 9) << first;   // FramePen
        EXPECT_EQ(ruleWidths.front(), 6) << first;  // ThinPen
        EXPECT_TRUE(c.FindText("desc " + std::to_string(first + rows - 1)));
    }
}

TEST_F(ParameterPageTest, ComparisonColumnsByKind) {
    std::strcpy(Comparison.CompareSetNames[0], "DRIVE-07-STATION-NORTH-PUMP");  // 27 bytes
    std::strcpy(Comparison.CompareSetNames[1], "SECOND-FILE");
    Compare(kCompareDriveDefault);
    Draw(DrawParameterPage, 0, 1);
    EXPECT_TRUE(canvas->FindText("DRIVE-07-STATION-NORT"));  // 21 bytes
    EXPECT_EQ(TextAt("d0").color, ui::RGB(255, 0, 0));
    EXPECT_EQ(RowXs("desc 0"), (std::vector<int>{299, 2024, 2329, 3474}));
    EXPECT_FALSE(canvas->FindText("r0"));

    Compare(kCompareFileFile);
    Draw(DrawParameterPage, 0, 1);
    EXPECT_TRUE(canvas->FindText("DRIVE-07-STATION-NORT"));
    EXPECT_TRUE(canvas->FindText("SECOND-FILE"));
    EXPECT_EQ(TextAt("v0").v[0], 2329);
    EXPECT_EQ(TextAt("w0").v[0], 3474);
    EXPECT_FALSE(canvas->FindText("d0"));
}

TEST_F(ParameterPageTest, ThreeSetsWithOneFileNamed) {
    // Ten bytes cut at a character boundary: the double-byte 中 would straddle it.
    std::strcpy(Comparison.CompareSetNames[0], ("ABCDEFGHI" + Gbk(u8"中")).c_str());
    Compare(kCompareFileDefault);
    Draw(DrawParameterPage, 0, 2);
    EXPECT_TRUE(canvas->FindText("ABCDEFGHI"));
    EXPECT_TRUE(canvas->FindText("DEFAULT"));
    // The two unnamed sets still have their columns and empty headings.
    int empty = 0;
    for (const CanvasCall& c : canvas->Of(CanvasCall::Text)) empty += c.text.empty();
    EXPECT_EQ(empty, 2);
    EXPECT_EQ(RowXs("desc 1"), (std::vector<int>{299, 2024, 2329, 2819, 3419, 4019}));
    EXPECT_EQ(TextAt("x1").color, ui::RGB(10, 10, 10));
}

TEST_F(ParameterPageTest, RowsPastTheListingDrawOnlyTheirRules) {
    RecordingCanvas& c = Draw(DrawParameterPage, kListedRows - 1, 3);
    EXPECT_TRUE(c.FindText("desc 159"));
    EXPECT_EQ(c.Of(CanvasCall::Text).size(), 1u + 5u + 5u);  // caption, headings, one row
}

}  // namespace
