// page_fixture.h - what the page-body suites share: records at their start
// values, the labels loaded, and one page of a body drawn on a recording
// canvas at the printer's scale (600 dpi unless told) or the preview's.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "document/mode_flags.h"
#include "document/records.h"
#include "gui/modules.h"
#include "print/page_bodies.h"
#include "print/print_labels.h"
#include "print/row_links.h"
#include "tests/print/recording_canvas.h"
#include "tests/support/records_reset.h"
#include "ui/cp936.h"
#include "ui/module.h"

namespace printtest {

class PageBodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
        labels.Load(ResModule());
        PrintOptions.PrintTitleOn = 0;
        PrintOptions.PrintDeviceLabelsOn = PrintOptions.PrintCommentRowsOn = PrintOptions.PrintFunctionBlocksOn = 1;
    }
    // Draws one page with `body`: rows first .. first + count - 1 of the
    // listing, on the printer at `dpi` or in the preview.
    RecordingCanvas& Draw(void (*body)(PrintPage&), int first, int count, bool preview = false, int dpi = 600) {
        const bool title = PrintOptions.PrintTitleOn;
        set = ChooseScaleSet(dpi, dpi, title);
        map = preview ? PreviewMap() : PrinterMap(set);
        const PageTools tools = preview ? MakePageTools(kPreviewFontFactor, kPreviewPenFactor)
                                        : MakePageTools(set.FontFactor, set.PenFactor);
        canvas = std::make_unique<RecordingCanvas>(tools);
        MarkCommentRowLinks(marks, PrintOptions.PrintCommentRowsOn);
        const float origin = preview ? PreviewRowOrigin(title, DocumentState.LargeFontFlag) : float(set.PageTop);
        PrintPage page{*canvas, map, set, origin, count, 1, 1, first, count, first + count - 1, labels, marks, used};
        body(page);
        return *canvas;
    }
    // A text drawn with these bytes, or a failure naming it.
    CanvasCall TextAt(const std::string& bytes) const {
        const auto t = canvas->FindText(bytes);
        EXPECT_TRUE(t) << bytes;
        return t ? *t : CanvasCall{};
    }
    static std::string Gbk(const char8_t* utf8) { return ui::Utf8ToCp936(reinterpret_cast<const char*>(utf8)); }

    PrintLabels labels;
    CommentLinkMarks marks = {};
    UsedBlockFlags used = {};
    ScaleSet set{};
    PageMap map{};
    std::unique_ptr<RecordingCanvas> canvas;
};

}  // namespace printtest
