// test_scale.cpp - the scale set by resolution, the font and pen sizes, the
// mapping's worked positions and the page counts.
#include <gtest/gtest.h>

#include "print/print_scale.h"

namespace {

// Pins down the numbers the print layout rests on, from the printer's resolution to the count of
// pages. A resolution chooses a scale set; the set's factors give the font and pen sizes, and the
// set also gives the map from layout units to printer pixels. The preview goes through the same
// tools and map type with constants of its own. Expected values are written out as literals, so a
// change in rounding or in the order of the choice shows up as a failure.
TEST(ScaleSet, FirstMatchingResolutionOnEitherAxisElseTheDefault) {
    struct Case {
        int dpiX, dpiY;
        float unit, margin;
        int pageTop;
    } cases[] = {
        {600, 600, 5.0f, 2.2f, 1200},   {720, 720, 5.0f, 2.2f, 1200},  {600, 1200, 10.0f, 2.75f, 2400},
        {1200, 360, 10.0f, 2.75f, 2400}, {360, 180, 3.0f, 0.8f, 720},  {180, 300, 1.5f, 0.8f, 240},
        {300, 300, 2.5f, 3.0f, 480},     {180, 180, 1.5f, 0.8f, 240},   {96, 96, 5.0f, 2.2f, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpiX) + "x" + std::to_string(c.dpiY));
        const ScaleSet s = ChooseScaleSet(c.dpiX, c.dpiY, true);
        EXPECT_EQ(s.Unit, c.unit);
        EXPECT_EQ(s.Margin, c.margin);
        EXPECT_EQ(s.PageTop, c.pageTop);
    }
}

TEST(ScaleSet, PageTopWithoutTheTitleBlockAndTheRowValues) {
    // Without the title block the rows start higher: at 600 dpi 300 instead of 1200, at 1200 dpi
    // 600 instead of 2400. The 360, 180 and 300 sets share one value, 120.
    EXPECT_EQ(ChooseScaleSet(600, 600, false).PageTop, 300);
    EXPECT_EQ(ChooseScaleSet(1200, 1200, false).PageTop, 600);
    for (int dpi : {360, 180, 300}) EXPECT_EQ(ChooseScaleSet(dpi, dpi, false).PageTop, 120) << dpi;
    const ScaleSet d = ChooseScaleSet(600, 600, true);
    EXPECT_EQ(d.RowPitch, 240);
    EXPECT_EQ(d.TextLift, 66);
    // 158.4 has no exact binary form, so this one is compared with a float tolerance while the
    // whole numbers are compared exactly.
    EXPECT_FLOAT_EQ(d.TextDrop, 158.4f);
    EXPECT_EQ(d.HeaderShift, -2);
    EXPECT_EQ(d.LabelStep, 2);
    const ScaleSet s180 = ChooseScaleSet(180, 180, true);
    EXPECT_EQ(s180.HeaderShift, 6);
    EXPECT_EQ(s180.LineShift, 1);
}

// Heights and widths from the single-precision factors: 10 x 9.4 is 93.
TEST(PageToolsSizes, FontsAndPensOfEverySet) {
    struct Case {
        int dpi;
        int text, bold, wide, times, smallTimes, frame, heavy, thin;
    } cases[] = {
        {600, 93, 112, 112, 112, 93, 9, 9, 6},   {1200, 187, 225, 225, 225, 187, 19, 19, 13},
        {360, 56, 67, 67, 67, 56, 6, 6, 4},      {180, 28, 33, 33, 33, 28, 3, 3, 2},
        {300, 46, 56, 56, 56, 46, 6, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        // The same resolution goes in on both axes, so the order in which sets are matched plays
        // no part here.
        const ScaleSet s = ChooseScaleSet(c.dpi, c.dpi, true);
        const PageTools t = MakePageTools(s.FontFactor, s.PenFactor);
        EXPECT_EQ(t.TextFont, c.text);
        EXPECT_EQ(t.BoldFont, c.bold);
        EXPECT_EQ(t.WideFont, c.wide);
        EXPECT_EQ(t.TimesFont, c.times);
        EXPECT_EQ(t.SmallTimesFont, c.smallTimes);
        EXPECT_EQ(t.FramePen, c.frame);
        EXPECT_EQ(t.HeavyPen, c.heavy);
        EXPECT_EQ(t.ThinPen, c.thin);
    }
    const PageTools preview = MakePageTools(kPreviewFontFactor, kPreviewPenFactor);
    EXPECT_EQ(preview.TextFont, 8);
    EXPECT_EQ(preview.BoldFont, 9);
    EXPECT_EQ(preview.FramePen, 1);
    // The preview's factor is so small that the thin pen's width comes out as 0; code that uses
    // these sizes must accept a zero width.
    EXPECT_EQ(preview.ThinPen, 0);
}

TEST(PageMapping, WorkedPositionsOfPrinterAndPreview) {
    const PageMap printer = PrinterMap(ChooseScaleSet(600, 600, true));
    // One layout unit is 5 pixels here: 864 units span 4589 - 269 = 4320. Text starts one unit
    // left of a line with the same x: TextX(29) is 264 + 145 = 409.
    EXPECT_EQ(printer.LineX(0), 269);
    EXPECT_EQ(printer.LineX(864), 4589);
    EXPECT_EQ(printer.TextX(29), 409);
    // The row origin, plus 5 pixels a unit, plus 120: 1200 - 1040 + 120 = 280. The optional third
    // value is added in pixels, unscaled: 300 + 120 + 120 - 66 = 474.
    EXPECT_EQ(printer.Y(1200, -208), 280);
    EXPECT_EQ(printer.Y(1200, -52), 1060);
    // A contact's letter on the first row without the title block: P is -TextLift.
    EXPECT_EQ(printer.TextX(77), 649);
    EXPECT_EQ(printer.Y(300, 24, -66), 474);
    const PageMap preview = PreviewMap();
    EXPECT_EQ(preview.LineX(0), 177);
    // The preview shrinks a unit to about 0.45 pixel, so the 864 units span 389 pixels.
    EXPECT_EQ(preview.LineX(864), 566);
    EXPECT_EQ(preview.TextX(77), 212);
    EXPECT_EQ(preview.Y(PreviewRowOrigin(true, false), -208), 21);
    EXPECT_EQ(preview.Y(PreviewRowOrigin(true, false), -64), 86);
    EXPECT_EQ(preview.Y(PreviewRowOrigin(false, false), 24, -5), 40);
    EXPECT_EQ(PreviewRowOrigin(false, true), -90);
    EXPECT_EQ(PreviewRowOrigin(true, true), -10);
}

TEST(PageCount, LadderRangesAndParameterCounts) {
    struct Case {
        const char* name;
        bool ladder;
        int from, to, params;
        uint8_t title, blocks;
        int pages;
    } cases[] = {
        {"rows 1-40, title, blocks", true, 1, 40, 0, 1, 1, 5},
        {"rows 1-16", true, 1, 16, 0, 0, 0, 1},
        {"rows 5-16", true, 5, 16, 0, 0, 0, 1},
        {"rows 5-20", true, 5, 20, 0, 0, 0, 1},
        {"rows 1-17", true, 1, 17, 0, 0, 0, 2},
        {"rows 1-13, title", true, 1, 13, 0, 1, 0, 2},
        {"empty range, blocks", true, 1, 0, 0, 1, 1, 1},
        {"empty range", true, 1, 0, 0, 0, 0, 0},
        {"25 parameters, title", false, 1, 40, 25, 1, 1, 2},
        {"25 parameters", false, 1, 40, 25, 0, 1, 1},
        {"156 parameters, title", false, 1, 40, 156, 1, 0, 7},
        {"156 parameters", false, 1, 40, 156, 0, 0, 6},
        {"no parameters", false, 1, 40, 0, 1, 1, 0},
    };
    // A page without the title block holds 16 ladder rows, so a 17th starts a second page; with it
    // 13 rows already need two. Forty rows with title and blocks make 4 + 1 = 5. The block page is
    // counted even for an empty row range, but not for parameters: 25 of them with blocks on still
    // fit one page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintOptionsRecord o{};
        o.PrintFromRow = c.from;
        o.PrintToRow = c.to;
        o.PrintTitleOn = c.title;
        o.PrintFunctionBlocksOn = c.blocks;
        EXPECT_EQ(PrintPageCount(o, c.ladder, c.params), c.pages);
    }
}

}  // namespace
