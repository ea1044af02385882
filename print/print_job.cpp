// print_job.cpp - the job's plan, its page loop and its run on a printer.
#include "print/print_job.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gui/waiting_dialog.h"
#include "print/page_head.h"
#include "resources/string_ids.h"
#include "ui/message_box.h"
#include "ui/print.h"
#include "ui/text.h"

// Turns the stored options into a finished print job in three stages. PlanPrintJob reduces them to
// page and row numbers, DrawPrintPages walks those numbers over a canvas, and PrintToPrinter
// supplies the real canvas and the spooler calls around it. Rows are 1-based in the options and
// 0-based from the plan onwards. The drawing stage knows only the PageCanvas interface, so it does
// not depend on a printer.
PrintJobPlan PlanPrintJob(const PrintOptionsRecord& options, bool ladder, int selectedParams) {
    PrintJobPlan plan{};
    plan.Ladder = ladder;
    plan.TitleOn = options.PrintTitleOn != 0;
    plan.FunctionBlocksOn = ladder && options.PrintFunctionBlocksOn != 0;
    plan.RowsPerPage = RowsPerFullPage(ladder, plan.TitleOn);
    // Counted with the full page's rows. The shrinking below cannot change it, since such a range
    // fits on one page anyway.
    plan.PageCount = PrintPageCount(options, ladder, selectedParams);
    // The block page comes last, so its number is the page count: 30 rows at 12 a page make 3
    // pages, and the blocks are page 4.
    plan.FunctionBlockPage = plan.FunctionBlocksOn ? plan.PageCount : 0;
    const int first = ladder ? options.PrintFromRow : 1;
    const int last = ladder ? options.PrintToRow : selectedParams;
    plan.FirstRowIndex = first - 1;
    plan.LastRowIndex = last - 1;
    // A range that ends within the first page's rows is printed as one page
    // of exactly its rows. Never fewer than one row a page: the loop must move.
    if (plan.LastRowIndex < plan.RowsPerPage) plan.RowsPerPage = std::max(1, last - first + 1);
    return plan;
}

namespace {

// The page start, the head and the body of one page.
void DrawOnePage(PageCanvas& canvas, const PrintJobPlan& plan, const ScaleSet& scale, const PrintJobData& data,
                 void (*body)(PrintPage&), int pageNumber, int firstRow, int rowCount) {
    const PageMap map = PrinterMap(scale);
    // The page is started before any tool is selected or anything drawn, because the printer
    // canvas sets its mapping mode in this call.
    canvas.StartPage();
    canvas.SelectPen(PagePen::Frame);
    canvas.SelectFont(PageFont::Text);
    PrintPage page{canvas, map, scale, static_cast<float>(scale.PageTop), plan.RowsPerPage, plan.PageCount,
                   pageNumber, firstRow, rowCount, plan.LastRowIndex, data.Labels, data.LinkMarks, data.UsedBlocks};
    DrawPageHead(canvas, map, page.RowOrigin, plan.TitleOn, data.Labels, pageNumber, plan.PageCount);
    // Without a body the page still gets its head and keeps its number, so the numbering stays in
    // step with the plan.
    if (body) body(page);
    canvas.RestoreObjects();
    canvas.EndPage();
}

}  // namespace

void DrawPrintPages(PageCanvas& canvas, const PrintJobPlan& plan, const ScaleSet& scale, const PrintJobData& data,
                    const PageBodies& bodies) {
    int pageNumber = 0;
    auto* rowBody = plan.Ladder ? bodies.LadderRows : bodies.ParameterRows;
    // Rows 1 to 30 at 12 a page start at index 0, 12 and 24 and hold 12, 12 and 6 rows. A range
    // whose last index lies below its first draws no row page.
    for (int first = plan.FirstRowIndex; first <= plan.LastRowIndex; first += plan.RowsPerPage) {
        const int rows = std::min(plan.LastRowIndex - first + 1, plan.RowsPerPage);
        DrawOnePage(canvas, plan, scale, data, rowBody, ++pageNumber, first, rows);
    }
    if (plan.FunctionBlocksOn) DrawOnePage(canvas, plan, scale, data, bodies.FunctionBlocks, ++pageNumber, 0, 0);
}

const char8_t* PrintJobName(bool ladder) {
    return ladder ? u8"打印ORVEN PLC梯形图文件...." : u8"打印ORVEN变频器参数文件....";
}

namespace {

// The printer's pages through the canvas, with the spooler's page calls.
class PrinterCanvas : public DcPageCanvas {
public:
    PrinterCanvas(ui::PrintDC& dc, const PageTools& tools) : DcPageCanvas(dc, tools), dc_(dc) {}
    bool StartPage() override {
        const bool ok = dc_.StartPage() > 0;
        // In MM_TEXT one logical unit is one device pixel, which is what PageMap's results are
        // counted in.
        dc_.SetMapMode(ui::MM_TEXT);
        return ok;
    }
    bool EndPage() override { return dc_.EndPage() > 0; }

private:
    ui::PrintDC& dc_;
};

// A non-empty output file means the user chose to print to a file; otherwise the printer's name is
// reported. The detail in `what` goes to stderr, not into the message box.
void ReportFailure(ui::Window* owner, const ui::Module& module, const ui::PrintDialog& chosen, const char* what) {
    const std::string file = chosen.OutputFile();
    std::fprintf(stderr, "cvorven: %s %s could not be written (%s)\n", file.empty() ? "printer" : "file",
                 file.empty() ? chosen.PrinterName().c_str() : file.c_str(), what);
    ui::MessageBox(owner, module, kStrFileError, kStrError, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

}  // namespace

bool PrintToPrinter(ui::Window* owner, const ui::Module& module, const PrintJobPlan& plan, const PrintJobData& data,
                    const PageBodies& bodies) {
    ui::PrintDialog chosen(owner);
    // Cancelling the printer dialog counts as success, so false is left for real failures.
    if (chosen.Execute() != ui::IDOK) return true;
    ui::PrintDC dc(chosen);
    if (!dc.IsValid()) {
        ReportFailure(owner, module, chosen, "no such printer");
        return false;
    }
    const ScaleSet scale = ChooseScaleSet(dc.GetDeviceCaps(ui::LOGPIXELSX), dc.GetDeviceCaps(ui::LOGPIXELSY), plan.TitleOn);
    // Must be set before the pages are drawn, because the ladder symbols read the scale from this
    // record.
    PrintScale = {scale.Unit, scale.PenFactor, scale.FontFactor, scale.Margin};
    PrinterCanvas canvas(dc, MakePageTools(scale.FontFactor, scale.PenFactor));
    if (dc.StartDoc(ui::Text(PrintJobName(plan.Ladder))) <= 0) {
        dc.AbortDoc();
        ReportFailure(owner, module, chosen, "the job did not start");
        return false;
    }
    bool ok;
    {
        // The inner block destroys the wait box before a failure message can open.
        WaitingDialog waiting(owner);
        DrawPrintPages(canvas, plan, scale, data, bodies);
        ok = dc.EndDoc() > 0;
    }
    if (!ok) {
        dc.AbortDoc();
        ReportFailure(owner, module, chosen, "the job did not end");
    }
    return ok;
}
