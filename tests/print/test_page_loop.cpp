// test_page_loop.cpp - the job's plan and its page loop, with stand-in bodies
// that note each page they are handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/modules.h"
#include "print/print_job.h"
#include "tests/print/recording_canvas.h"
#include "tests/support/records_reset.h"

namespace {

using printtest::CanvasCall;
using printtest::RecordingCanvas;

// A copy of the page fields a body was handed. Page numbers count from 1, but firstRow counts from
// 0, so a job that starts at row 5 shows 4 here.
struct SeenPage {
    char kind;  // 'L' ladder rows, 'P' parameter rows, 'F' function blocks
    int number, count, firstRow, rowCount;
    float rowOrigin;
};
std::vector<SeenPage> seen;

void Note(char kind, PrintPage& p) {
    seen.push_back({kind, p.PageNumber, p.PageCount, p.PageFirstRow, p.PageRowCount, p.RowOrigin});
}
// The slots go by position: ladder, parameters, function blocks. The fourth stays null.
const PageBodies kStandIns{
    [](PrintPage& p) { Note('L', p); },
    [](PrintPage& p) { Note('P', p); },
    [](PrintPage& p) { Note('F', p); },
    nullptr,
};

class PageLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
        seen.clear();
        labels.Load(ResModule());
    }
    // The pages of a job as "kind first+count" each, e.g. "L0+12".
    std::string Run(bool ladder, int from, int to, int params, uint8_t title, uint8_t blocks, int dpi = 600) {
        // Zeroed first, so the device-label and comment-row options stay off in these jobs.
        PrintOptionsRecord o{};
        o.PrintFromRow = from;
        o.PrintToRow = to;
        o.PrintTitleOn = title;
        o.PrintFunctionBlocksOn = blocks;
        plan = PlanPrintJob(o, ladder, params);
        // The same title flag feeds the plan and the scale: it decides both how many rows fit on a
        // page and where the rows begin.
        scale = ChooseScaleSet(dpi, dpi, title != 0);
        canvas = std::make_unique<RecordingCanvas>(MakePageTools(scale.FontFactor, scale.PenFactor));
        // Here blocks_ is the member with the used-block flags, not the parameter blocks, which
        // only switches the block page on. Pages are added to seen without clearing it, so a
        // caller that runs two jobs must clear it in between.
        DrawPrintPages(*canvas, plan, scale, {labels, marks, blocks_}, kStandIns);
        std::string pages;
        for (const SeenPage& p : seen) {
            if (!pages.empty()) pages += ' ';
            pages += p.kind + std::to_string(p.firstRow) + "+" + std::to_string(p.rowCount);
        }
        return pages;
    }
    PrintLabels labels;
    CommentLinkMarks marks{};
    UsedBlockFlags blocks_{};
    // Plan, scale and canvas outlive Run so that a test can look at them after the job. Each run
    // replaces them.
    PrintJobPlan plan{};
    ScaleSet scale{};
    std::unique_ptr<RecordingCanvas> canvas;
};

// A ladder page holds 12 rows with the title block and 16 without, so rows 1-40 give 12 + 12 + 12
// + 4. A parameter page holds 24 with the title: 156 = 6 x 24 + 12. The function-block page
// follows a ladder even when its row range is empty, but not a parameter list, even with the
// option on.
TEST_F(PageLoopTest, PagesOfEachRangeAndDocumentKind) {
    struct Case {
        const char* name;
        bool ladder;
        int from, to, params;
        uint8_t title, blocks;
        const char* pages;
    } cases[] = {
        {"rows 1-40, title, blocks", true, 1, 40, 0, 1, 1, "L0+12 L12+12 L24+12 L36+4 F0+0"},
        {"rows 1-16", true, 1, 16, 0, 0, 0, "L0+16"},
        {"rows 5-16: one page of its 12 rows", true, 5, 16, 0, 0, 0, "L4+12"},
        {"rows 5-20", true, 5, 20, 0, 0, 0, "L4+16"},
        {"rows 1-17", true, 1, 17, 0, 0, 0, "L0+16 L16+1"},
        {"empty range with blocks", true, 1, 0, 0, 1, 1, "F0+0"},
        {"empty range", true, 1, 0, 0, 1, 0, ""},
        {"25 parameters, title", false, 1, 0, 25, 1, 1, "P0+24 P24+1"},
        {"25 parameters", false, 1, 0, 25, 0, 0, "P0+25"},
        {"156 parameters, title", false, 1, 0, 156, 1, 0, "P0+24 P24+24 P48+24 P72+24 P96+24 P120+24 P144+12"},
        {"no parameters", false, 1, 0, 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        EXPECT_EQ(Run(c.ladder, c.from, c.to, c.params, c.title, c.blocks), c.pages);
        // The planned count and the pages really drawn must agree, because the head prints the
        // count as the total on each page.
        EXPECT_EQ(static_cast<int>(seen.size()), plan.PageCount);
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].number, static_cast<int>(i) + 1);
            EXPECT_EQ(seen[i].count, plan.PageCount);
        }
    }
}

TEST_F(PageLoopTest, EveryPageStartsWithFramePenTextFontAndItsHeadAndEndsRestored) {
    Run(true, 1, 40, 0, 1, 1);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(plan.FunctionBlockPage, 5);
    for (const SeenPage& p : seen) EXPECT_EQ(p.rowOrigin, 1200);
    EXPECT_TRUE(canvas->FindText("5/5"));  // the function-block page's head
    EXPECT_TRUE(canvas->FindText("1/5"));
    // Per page: StartPage, FramePen, TextFont, the head ..., Restore, EndPage.
    std::vector<CanvasCall::Kind> frame;
    for (const CanvasCall& c : canvas->calls)
        if (c.kind != CanvasCall::Line && c.kind != CanvasCall::Text) frame.push_back(c.kind);
    std::vector<CanvasCall::Kind> page{CanvasCall::StartPage, CanvasCall::Pen, CanvasCall::Font, CanvasCall::Restore,
                                       CanvasCall::EndPage};
    std::vector<CanvasCall::Kind> expected;
    for (int i = 0; i < 5; ++i) expected.insert(expected.end(), page.begin(), page.end());
    EXPECT_EQ(frame, expected);
    // Call 0 is StartPage, so the pen and the font are calls 1 and 2. Both are chosen before the
    // head is drawn, which selects neither itself.
    EXPECT_EQ(canvas->calls[1].v[0], static_cast<int>(PagePen::Frame));
    EXPECT_EQ(canvas->calls[2].v[0], static_cast<int>(PageFont::Text));
}

TEST_F(PageLoopTest, WithoutTheTitleBlockTheBodiesStartAtTheLowerPageTop) {
    // Seventeen rows are one more than a page without the title holds, which gives the second
    // page.
    Run(true, 1, 17, 0, 0, 0, 1200);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].rowOrigin, 600);
    EXPECT_TRUE(canvas->FindText("2/2"));
}

}  // namespace
