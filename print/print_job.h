// print_job.h - the print job: its plan (rows a page, pages, the range) from
// the print options, the page loop over a canvas, and the run on a printer.
// - PlanPrintJob: rows a full page (16/12 ladder, 27/24 parameters), the page
//   count, the function-block page's number (0: none), the 0-based first and
//   last row of the range, and the rows a page then holds (a range ending
//   within the first page's rows holds exactly its own rows).
// - DrawPrintPages: every page of the plan on the canvas: page start
//   (FramePen, RowOrigin = PageTop, TextFont), head, body, restore, page end;
//   then the function-block page.
// - PrintToPrinter: the print common dialog, the printer's context and scale
//   set (kept in PrintScale), the job named for its document kind, the wait
//   box, the pages. A printer or file that cannot be written stops the job
//   with message 1010 and one line on stderr; false then.
#pragma once

#include "print/page_bodies.h"
#include "print/print_labels.h"
#include "print/print_scale.h"
#include "print/row_links.h"

namespace ui {
class Module;
class Window;
}  // namespace ui

struct PrintJobPlan {
    bool Ladder;
    bool TitleOn;
    bool FunctionBlocksOn;
    int RowsPerPage;
    int PageCount;
    int FunctionBlockPage;
    int FirstRowIndex;
    int LastRowIndex;
};

PrintJobPlan PlanPrintJob(const PrintOptionsRecord& options, bool ladder, int selectedParams);

// What a job's bodies read besides the records.
struct PrintJobData {
    const PrintLabels& Labels;
    const CommentLinkMarks& LinkMarks;
    const UsedBlockFlags& UsedBlocks;
};

void DrawPrintPages(PageCanvas& canvas, const PrintJobPlan& plan, const ScaleSet& scale, const PrintJobData& data,
                    const PageBodies& bodies);

// The job names, "打印ORVEN PLC梯形图文件...." and "打印ORVEN变频器参数文件....", UTF-8.
const char8_t* PrintJobName(bool ladder);

bool PrintToPrinter(ui::Window* owner, const ui::Module& module, const PrintJobPlan& plan, const PrintJobData& data,
                    const PageBodies& bodies);
