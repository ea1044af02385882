// test_page_head.cpp - the title block, the page-number line and the preview
// sheet, recorded at the printer's and the preview's positions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "document/records.h"
#include "gui/modules.h"
#include "print/page_head.h"
#include "resources/string_ids.h"
#include "tests/print/recording_canvas.h"
#include "tests/support/records_reset.h"
#include "ui/cp936.h"
#include "ui/module.h"

namespace {

using printtest::CanvasCall;
using printtest::RecordingCanvas;

// Each test picks the scale, builds a recording canvas whose pens and fonts use the same factors,
// lets DrawPageHead or DrawPreviewSheet draw on it, and then compares the recorded calls with
// worked positions. Nothing reaches a real device.
class PageHeadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The title block is a global record that one test fills. Without the reset its strings
        // would still be there when the empty-block test runs.
        ResetAllRecords();
        labels.Load(ResModule());
    }
    // Recorded texts are CP936 bytes, so a UTF-8 literal has to be converted before it can match
    // one. The cast is needed because u8 literals have their own character type.
    static std::string Gbk(const char8_t* utf8) { return ui::Utf8ToCp936(reinterpret_cast<const char*>(utf8)); }
    PrintLabels labels;
};

TEST_F(PageHeadTest, TitleBlockAtTheWorkedPrinterPositions) {
    std::strcpy(TitleBlock.Title, "PUMP STATION 3");
    std::strcpy(TitleBlock.Version, "1.2");
    // The last argument says that the title block is printed. It has to agree with the flag given
    // to DrawPageHead below, since the page top comes from this choice.
    const ScaleSet s = ChooseScaleSet(600, 600, true);
    RecordingCanvas canvas(MakePageTools(s.FontFactor, s.PenFactor));
    DrawPageHead(canvas, PrinterMap(s), s.PageTop, true, labels, 2, 5);

    EXPECT_EQ(canvas.Of(CanvasCall::Line).size(), 15u);
    EXPECT_EQ(canvas.Of(CanvasCall::Text).size(), 16u);
    EXPECT_TRUE(canvas.HasLine(269, 280, 4589, 280));    // top
    EXPECT_TRUE(canvas.HasLine(269, 1060, 4589, 1060));  // bottom
    EXPECT_TRUE(canvas.HasLine(269, 280, 269, 1050));    // left side, two units short of the bottom
    EXPECT_TRUE(canvas.HasLine(4589, 280, 4589, 1050));  // right side
    const auto title = canvas.FindText(Gbk(u8"标题"));
    ASSERT_TRUE(title);
    // 5 x (52.8 + 29) = 409: the scale is applied after the left offset is added. The value
    // further down shares the formula with 137 in place of 29.
    EXPECT_EQ(title->v[0], 409);
    EXPECT_EQ(title->v[1], 310);
    const auto value = canvas.FindText("PUMP STATION 3");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->v[0], 949);  // 5 x (52.8 + 137)
    const auto page = canvas.FindText("2/5");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->v[0], 3929);  // 5 x (52.8 + 733)
    EXPECT_EQ(page->v[1], 570);   // 1320 - 750
    EXPECT_TRUE(canvas.FindText("1.2"));
}

TEST_F(PageHeadTest, EmptyTitleBlockStillDrawsTheWholeBoxAndItsLabels) {
    const ScaleSet s = ChooseScaleSet(600, 600, true);
    RecordingCanvas canvas(MakePageTools(s.FontFactor, s.PenFactor));
    DrawPageHead(canvas, PrinterMap(s), s.PageTop, true, labels, 1, 1);
    EXPECT_EQ(canvas.Of(CanvasCall::Line).size(), 15u);
    // Relies on the label ids from title to page being consecutive.
    for (int id = kStrPrintTitle; id <= kStrPrintPage; ++id)
        EXPECT_TRUE(canvas.FindText(labels.Text(id))) << id;
    EXPECT_TRUE(canvas.FindText("1/1"));
}

TEST_F(PageHeadTest, PageNumberLineWithoutTheTitleBlock) {
    const ScaleSet s = ChooseScaleSet(600, 600, false);
    RecordingCanvas canvas(MakePageTools(s.FontFactor, s.PenFactor));
    DrawPageHead(canvas, PrinterMap(s), s.PageTop, false, labels, 3, 12);
    // The count covers all recorded calls, so two texts also mean no box lines and no pen or font
    // selection. Choosing those is left to the caller, as the page loop does before it draws the
    // head.
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].text, Gbk(u8"  页:"));
    EXPECT_EQ(canvas.calls[0].v[0], 3889);  // 5 x (52.8 + 725)
    EXPECT_EQ(canvas.calls[0].v[1], 250);
    EXPECT_EQ(canvas.calls[1].text, "3/12");
    // 400 pixels right of the label, which is 80 units at scale 5: 5 x (52.8 + 805).
    EXPECT_EQ(canvas.calls[1].v[0], 4289);
    EXPECT_EQ(canvas.calls[1].v[1], 250);
}

TEST_F(PageHeadTest, PreviewHeadAtItsOwnRows) {
    RecordingCanvas canvas(MakePageTools(kPreviewFontFactor, kPreviewPenFactor));
    DrawPageHead(canvas, PreviewMap(), PreviewRowOrigin(true, false), true, labels, 1, 4);
    EXPECT_TRUE(canvas.HasLine(177, 21, 566, 21));
    EXPECT_TRUE(canvas.HasLine(177, 86, 566, 86));
    EXPECT_TRUE(canvas.HasLine(177, 21, 177, 86));  // the sides end one unit below the bottom line
    const auto company = canvas.FindText(Gbk(u8"公司名称"));
    ASSERT_TRUE(company);
    EXPECT_EQ(company->v[0], 191);  // texts half a cell further right: 0.45 x (396 + 29)
    // 115 - 80.1 is 34.9 and the expected row is 34, so the fraction is dropped after the
    // subtraction, not rounded.
    EXPECT_EQ(company->v[1], 34);   // 115 - 0.45 x 178

    for (bool largeFont : {false, true}) {
        RecordingCanvas line(MakePageTools(kPreviewFontFactor, kPreviewPenFactor));
        DrawPageHead(line, PreviewMap(), PreviewRowOrigin(false, largeFont), false, labels, 1, 1);
        ASSERT_EQ(line.calls.size(), 2u);
        // The large font moves the row origin, and with it the page-number line, up by five
        // pixels.
        EXPECT_EQ(line.calls[0].v[1], largeFont ? 14 : 19);
    }
}

TEST_F(PageHeadTest, PreviewSheetOverTheGrayBackground) {
    for (bool largeFont : {false, true}) {
        RecordingCanvas canvas(MakePageTools(kPreviewFontFactor, kPreviewPenFactor));
        DrawPreviewSheet(canvas, 1024, 768, largeFont);
        const auto rects = canvas.Of(CanvasCall::Rectangle);
        // Order matters here: the gray background comes first and the white sheet is painted over
        // it. The other way round the gray would cover the sheet.
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[0].color, ui::RGB(128, 128, 128));
        EXPECT_EQ((std::vector<int>(rects[0].v, rects[0].v + 4)), (std::vector<int>{-1, -1, 987, 646}));
        EXPECT_EQ(rects[1].color, ui::RGB(255, 255, 255));
        EXPECT_EQ(rects[1].pen, 1);  // FramePen at the preview's scale
        EXPECT_EQ(rects[1].v[3], largeFont ? 464 : 470);
    }
}

TEST(PrintLabelsLoad, EachLabelCutToItsBufferAndTheUnprintedOnesEmpty) {
    PrintLabels labels;
    labels.Load(ResModule());
    EXPECT_EQ(ui::Cp936ToUtf8(labels.Text(kStrPrintTitle)), "标题");
    EXPECT_EQ(ui::Cp936ToUtf8(labels.Text(kStrPrintFirstAnalogMode + 2)), "3: 参考值下限<=当前值<=参考值上限");
    EXPECT_EQ(ui::Cp936ToUtf8(labels.Text(kStrSelectLabel)), "选择:");
    EXPECT_EQ(ui::Cp936ToUtf8(labels.Text(kStrPrintYes)), "是");  // the library's trailing NUL is no part of it
    // A null pointer would not compare equal to an empty string, so the lookup has to return real,
    // empty text for an id it holds nothing for.
    EXPECT_STREQ(labels.Text(kStrPrintClock), "");
    EXPECT_STREQ(labels.Text(6999), "");
    // Every loaded label fits its buffer whole.
    for (int id = PrintLabels::kFirst; id <= PrintLabels::kLast; ++id) {
        const int size = PrintLabels::BufferSize(id);
        // Size zero marks an id without a buffer, for which the length check below could not hold.
        if (size == 0) continue;
        // The resource string may carry a NUL inside its counted length, while strlen stops there.
        // The expected length is therefore the part before the first NUL, or the whole string if
        // it has none.
        EXPECT_EQ(std::strlen(labels.Text(id)), ResModule().LoadString(id).find('\0') == std::string::npos
                                                     ? ResModule().LoadString(id).size()
                                                     : ResModule().LoadString(id).find('\0'))
            << id;
        // Strictly less, because the terminating NUL needs a byte of the buffer too.
        EXPECT_LT(std::strlen(labels.Text(id)), static_cast<size_t>(size)) << id;
    }
}

}  // namespace
