// The print job into a PDF file with the title block, at 600 and 1200 dpi:
// the largest ladder (160 display rows: 14 row pages and the function-block
// page) and the 156 parameters (7 pages); target <= 1 s each.
//
//   bench_print_job [runs]   prints the median and the worst job of each
//
// The page bodies here are stand-ins that draw each row's number and rules,
// the load of a row without its symbols; the program's bodies replace them.
// It runs on the display the environment names (QT_QPA_PLATFORM=offscreen for none).

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "document/mode_flags.h"
#include "document/records.h"
#include "gui/modules.h"
#include "print/print_job.h"
#include "ui/module.h"
#include "ui/test_seam.h"
#include "ui/window.h"

namespace {

// Each row: its number and the four table rules, as a ladder or parameter row draws them.
void StandInRows(PrintPage& p) {
    for (int r = 0; r < p.PageRowCount; ++r) {
        char number[8];
        std::snprintf(number, sizeof number, "%03d", p.PageFirstRow + r + 1);
        p.Canvas.SelectFont(PageFont::Wide);
        p.Canvas.Text(p.Map.LineX(6), p.Map.Y(p.RowOrigin, 24.0f * (r + 1)), number);
        p.Canvas.SelectPen(PagePen::Heavy);
        for (float x : {0.0f, 48.0f, 672.0f, 864.0f})
            p.Canvas.Line(p.Map.LineX(x), p.Map.Y(p.RowOrigin, 24.0f * r), p.Map.LineX(x),
                          p.Map.Y(p.RowOrigin, 24.0f * r + 72));
    }
}
void StandInBlocks(PrintPage& p) {
    for (int r = 0; r < 30; ++r)
        p.Canvas.Text(p.Map.TextX(20), p.Map.Y(p.RowOrigin, 24.0f * (r + 2)), "T1  1: TIMER  0100  0.1s  YES");
}
const PageBodies kBodies{StandInRows, StandInRows, StandInBlocks, nullptr};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Measure(ui::Window& owner, const char* what, bool ladder, int dpi, int runs, const std::string& pdf) {
    PrintLabels labels;
    labels.Load(ResModule());
    CommentLinkMarks marks{};
    UsedBlockFlags blocks{};
    PrintOptionsRecord options{1, ladder ? 160 : 0, 1, 1, 1, 1};
    const PrintJobPlan plan = PlanPrintJob(options, ladder, kParamCount);
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        ui::test::AnswerPrintDialog(true, pdf, dpi);
        const auto start = std::chrono::steady_clock::now();
        const bool ok = PrintToPrinter(&owner, ResModule(), plan, {labels, marks, blocks}, kBodies);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!ok) {
            std::fprintf(stderr, "%s: the job failed\n", what);
            std::exit(1);
        }
    }
    std::printf("%-40s %4d dpi  %2d pages  median %7.1f ms  worst %7.1f ms  (target <= 1000 ms)  %6.0f KB\n", what,
                dpi, plan.PageCount, Median(ms), *std::max_element(ms.begin(), ms.end()),
                std::filesystem::file_size(pdf) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QApplication app(argc, argv);
    if (!ResModule().IsLoaded()) {
        std::fprintf(stderr, "%s\n", ResModule().ErrorText().c_str());
        return 1;
    }
    ResetDocumentRecords();
    std::snprintf(TitleBlock.Title, sizeof TitleBlock.Title, "PUMP STATION CONTROL 01");
    std::snprintf(TitleBlock.Comment1, sizeof TitleBlock.Comment1, "start sequence, interlocks, alarms and resets");
    ui::Window owner;
    owner.SetWindowPos(0, 0, 800, 600);
    owner.Create();
    const std::string pdf = (std::filesystem::temp_directory_path() / "cvorven-bench-print.pdf").string();
    for (int dpi : {600, 1200}) {
        Measure(owner, "largest ladder (14 row pages + blocks)", true, dpi, runs, pdf);
        Measure(owner, "156 parameters", false, dpi, runs, pdf);
    }
    std::filesystem::remove(pdf);
    return 0;
}
