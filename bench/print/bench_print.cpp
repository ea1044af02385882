// The print job to PDF with every page kind of the largest documents, and the
// preview's page turn (a plain timed program).
//
// Jobs, each timed from the job's start to the written file (target <= 1 s):
//   the largest ladder (160 display rows, 120 of them comment rows with four
//   texts, every label and block, the title block: 14 row pages and the
//   block page), 156 parameters and a three-file comparison, at 600 and 1200 dpi.
// Preview: from PreviewCmdNextPage (or PrevPage) to the painted page at a
//   1920 x 1080 screen, for a full ladder page, the block page and a
//   parameter page (target <= 16 ms); median and worst.
//
//   bench_print [runs]             the figures (runs page turns a kind, 100)
//   bench_print --pictures DIR     the PDFs, their pages as PNG files and the
//                                  preview's frame on each page kind
// It runs on the display the environment names (QT_QPA_PLATFORM=offscreen for none).

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ladder_lines.h"
#include "document/channels.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "gui/modules.h"
#include "ladder/rows.h"
#include "params/listing.h"
#include "print/block_page.h"
#include "print/page_bodies.h"
#include "print/preview_window.h"
#include "print/print_job.h"
#include "shell/app.h"
#include "shell/frame.h"
#include "ui/messaging.h"
#include "ui/test_seam.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

// 40 program lines with every cell kind, three comment rows of four long
// texts after each (120 in all), every label and block filled, the title block.
void LargestLadder() {
    static const char* contacts[] = {"I1m2T3", "c4G1h2", "F3- D ", "d-Q1I7", "M9MAi5", "t8C2g4"};
    static const char* coils[] = {"\x03Q1", "\xEFM3", "\xF5T2", "PC1", "\x03G2", "\x03H3", "\x03" "F1"};
    std::memset(&Ladder.LadderCells[1], ' ', kLadderCellCount);
    std::memset(Ladder.RowIsComment, 0, sizeof Ladder.RowIsComment);
    int row = 0;
    for (int line = 0; line < kProgramLines; ++line) {
        PutProgramLine(line, contacts[line % 6], coils[line % 7]);
        if (line % 3 == 1) LineLink(line, 2) = kLinkUp;
        if (line % 4 == 2) LineLink(line, 5) = kLinkUp;
        if (line % 5 == 3) LineLink(line, 8) = kLinkUp;
        ++row;
        for (int n = 0; n < 3; ++n, ++row) {
            Ladder.RowIsComment[row] = 1;
            for (int t = 0; t < kCommentTextsPerRow; ++t)
                std::snprintf(Ladder.CommentTexts[row][t], kCommentTextSize,
                              "row %03d text %d: pump %d starts when the tank is full", row + 1, t + 1, line);
        }
    }
    Ladder.CommentLineCount = row - kProgramLines;
    RelinkLadder();
    for (int i = 0; i < kDeviceLabelCount; ++i)
        std::snprintf(Ladder.DeviceLabelTable[i], kDeviceLabelSize, "LABEL%02d-LONG", i);
    for (int n = 1; n <= 8; ++n) {
        Timer(n).setMode(n % 7 + 1);
        Timer(n).setTimeBases(n % 3 + 1, (n + 1) % 3 + 1);
        Timer(n).setPreset(100 * n + 25);
        Timer(n).setSecondPreset(40 + n);
        Timer(n).setResetContact({'I', char('0' + n % 7 + 1)});
        ControlBlock(n).setAccelTime(100 * n);
        ControlBlock(n).setDecelTime(200 * n);
        ControlBlock(n).setSetFrequency(5000 + n);
        ControlBlock(n).setSegmentFrequencySource(n % 3);
        ControlBlock(n).setDirectionContact({'I', '4'});
        ControlBlock(n).setTerminalControlContact({'M', 'A'});
    }
    for (int n = 1; n <= 4; ++n) {
        Counter(n).setMode(n);
        Counter(n).setPreset(1000 + n);
        Counter(n).setDirectionContact({'I', '2'});
        Counter(n).setResetContact({'I', '3'});
        AnalogCompare(n).setMode(n % 3 + 1);
        AnalogCompare(n).setSource(n + 2);
        AnalogCompare(n).setUpperLimit(12000 + n);
        AnalogCompare(n).setLowerLimit(500 + n);
        AnalogCompare(n).setRepresentation(n - 1);
    }
    for (int n = 1; n <= 6; ++n) {
        EncoderCompare(n).setMode(n % 2 + 1);
        EncoderCompare(n).setCompareValue(1000 * n);
        EncoderCompare(n).setDivisor(n);
        EncoderCompare(n).setDirectionContact({'I', '1'});
        EncoderCompare(n).setResetContact({'I', '2'});
    }
    std::strcpy(TitleBlock.Title, "NORTH PUMP STATION 3");
    std::strcpy(TitleBlock.Company, "ORVEN SERVICE");
    std::strcpy(TitleBlock.Author, "FIELD ENGINEER");
    std::strcpy(TitleBlock.Version, "1.9");
    std::strcpy(TitleBlock.Date, "2026-12-31");
    std::strcpy(TitleBlock.Comment1, "Tank level control: two pumps, a dry-run guard");
    std::strcpy(TitleBlock.Comment2, "Printed from the largest program the editor holds");
}

// The three value sets of a files-against-defaults comparison, every parameter differing.
void ThreeFileComparison() {
    DocumentState.DocIsCompare = 1;
    Comparison.CompareKind = kCompareFileDefault;
    std::strcpy(Comparison.CompareSetNames[0], "PUMP-NORTH.orv");
    std::strcpy(Comparison.CompareSetNames[1], "PUMP-SOUTH.orv");
    std::strcpy(Comparison.CompareSetNames[2], "PUMP-SPARE.orv");
    Params.SelectedParamCount = kParamCount;
    for (int r = 0; r < kParamCount; ++r) {
        std::snprintf(ParameterListing[r].Value, sizeof ParameterListing[r].Value, "%d.%02d", r, r % 100);
        std::snprintf(ParameterListing[r].Value2, sizeof ParameterListing[r].Value2, "%d.%02d", r + 1, r % 50);
        std::snprintf(ParameterListing[r].Value3, sizeof ParameterListing[r].Value3, "%d.%02d", r + 2, r % 25);
    }
}

// The job as the print dialog's OK runs it, to `pdf` at `dpi`; its time in ms.
double PrintJob(ui::Window& owner, const std::string& pdf, int dpi) {
    ui::test::AnswerPrintDialog(true, pdf, dpi);
    PrintLabels labels;
    labels.Load(ResModule());
    CommentLinkMarks marks = {};
    UsedBlockFlags used = {};
    const Clock::time_point start = Clock::now();
    const bool ladder = DocumentState.DocIsLadder;
    const PrintJobPlan plan = PlanPrintJob(PrintOptions, ladder, Params.SelectedParamCount);
    if (ladder) {
        CollectUsedBlocks(used);
        MarkCommentRowLinks(marks, PrintOptions.PrintCommentRowsOn != 0);
    }
    const bool ok = PrintToPrinter(&owner, ResModule(), plan, {labels, marks, used}, PrintPageBodies());
    const double ms = Ms(start);
    if (!ok) std::fprintf(stderr, "the job to %s failed\n", pdf.c_str());
    return ms;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Page turns onto page `to` from `from` and back, timed to the painted page.
void MeasureTurns(const char* what, int from, int to, int runs) {
    MyEditChild3& preview = *PreviewWindow;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        ui::test::Grab(preview);
        preview.CurrentPage = from;
        preview.SetScrollPos(from);
        const unsigned code = to > from ? PreviewCmdNextPage : PreviewCmdPrevPage;
        const Clock::time_point start = Clock::now();
        ui::SendNotify(preview.GetHandle(), ui::WM_USER, code, kPreviewMark);
        preview.UpdateWindow();
        times.push_back(Ms(start));
        // The paint names the rows it drew: the turned-to page's.
        const int first =
            to * RowsPerFullPage(DocumentState.DocIsLadder, PrintOptions.PrintTitleOn) + PrintOptions.PrintFromRow;
        if (preview.CurrentPage != to || PreviewState.ShownFirstRow != first)
            std::fprintf(stderr, "%s: the page was not painted\n", what);
    }
    // The first turn fills the glyph caches of the page's texts; it is shown apart.
    const double first = times.front();
    times.erase(times.begin());
    std::printf("preview %-16s median %6.2f ms, worst %6.2f ms over %d turns, the first %6.2f ms (target 16 ms)\n",
                what, Median(times), times.empty() ? first : *std::max_element(times.begin(), times.end()), runs - 1,
                first);
}

void OpenPreview(MyApp& app) {
    app.Frame()->Client().CmPrintPreview();
    ui::test::WaitUntil([] { return PreviewWindow && PreviewWindow->IsWindow(); }, 2000);
    ui::test::ProcessEvents();
    // On the screen, as the window shows itself before anyone turns a page.
    if (PreviewWindow) PreviewWindow->UpdateWindow();
}

bool Picture(MyApp& app, const std::string& png) {
    ui::test::ProcessEvents();
    ui::test::Grab(*PreviewWindow);
    return ui::test::Screenshot(*app.Frame(), png);
}

bool PdfPage(const std::string& pdf, int page, const std::string& pngStem) {
    const std::string command = "pdftoppm -r 100 -png -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                " -singlefile '" + pdf + "' '" + pngStem + "'";
    return std::system(command.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool pictures = argc > 2 && std::strcmp(argv[1], "--pictures") == 0;
    const int runs = !pictures && argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    const std::string dir = pictures ? argv[2] : std::string("/tmp");
    if (!PrepareProgramStart()) return 1;
    MyFrame::SplashWait = std::chrono::milliseconds(0);
    MyApp app(argc, argv);
    ui::test::SetScreen(pictures ? 1024 : 1920, pictures ? 768 : 1080, 96);
    app.InitMainWindow();
    if (!app.Frame()->Create()) return 1;
    app.Frame()->Show();
    MyEditClient& client = app.Frame()->Client();
    DocumentState.DocIsLadder = 1;
    client.InitNewDocument();
    ui::test::WaitUntil([] { return WindowHandles.ActiveChildHwnd != 0; }, 2000);
    LargestLadder();
    PrintOptions = {1, kDisplayRows, 1, 1, 1, 1};

    bool ok = true;
    const std::string ladderPdf = dir + "/print_ladder.pdf", paramsPdf = dir + "/print_parameters.pdf",
                      comparePdf = dir + "/print_comparison.pdf";
    for (int dpi : {600, 1200}) {
        const std::string suffix = dpi == 600 ? "" : "_1200";
        auto name = [&](const std::string& pdf) { return pdf.substr(0, pdf.size() - 4) + suffix + ".pdf"; };
        DocumentState.DocIsLadder = 1;
        DocumentState.DocIsCompare = 0;
        PrintOptions.PrintFromRow = 1;
        PrintOptions.PrintToRow = kDisplayRows;
        std::printf("job ladder     %4d dpi: %7.1f ms (target 1000 ms)\n", dpi, PrintJob(client, name(ladderPdf), dpi));
        DocumentState.DocIsLadder = 0;
        Params.SelectedParamCount = kParamCount;
        std::printf("job parameters %4d dpi: %7.1f ms (target 1000 ms)\n", dpi, PrintJob(client, name(paramsPdf), dpi));
        ThreeFileComparison();
        std::printf("job comparison %4d dpi: %7.1f ms (target 1000 ms)\n", dpi,
                    PrintJob(client, name(comparePdf), dpi));
        DocumentState.DocIsCompare = 0;
        Comparison.CompareKind = 0;
    }
    if (pictures) {
        ok = PdfPage(ladderPdf, 1, dir + "/pdf_ladder_page1") && PdfPage(ladderPdf, 15, dir + "/pdf_block_page") &&
             PdfPage(paramsPdf, 1, dir + "/pdf_parameters_page1") &&
             PdfPage(comparePdf, 1, dir + "/pdf_comparison_page1");
    }

    // The preview of the same ladder: every row from the print dialog's range.
    DocumentState.DocIsLadder = 1;
    DocumentState.PreviewFromPrint = 1;
    PrintOptions.PrintFromRow = 1;
    PrintOptions.PrintToRow = kDisplayRows;
    OpenPreview(app);
    if (!PreviewWindow) return 1;
    const int blockPage = PreviewState.PreviewPageCount - 1;
    if (pictures) {
        ok = Picture(app, dir + "/preview_ladder.png") && ok;
        PreviewWindow->CurrentPage = blockPage;
        PreviewWindow->Invalidate(true);
        ok = Picture(app, dir + "/preview_blocks.png") && ok;
    } else {
        MeasureTurns("ladder page", 0, 1, runs);
        MeasureTurns("block page", blockPage - 1, blockPage, runs);
    }
    // The parameter document, in the same editor.
    ui::SendNotify(WindowHandles.PreviewHwnd, ui::WM_USER, PreviewCmdClose, kPreviewMark);
    DocumentState.DocIsLadder = 0;
    client.InitNewDocument();
    client.ShowParameterView();
    Params.SelectedParamCount = kParamCount;
    OpenPreview(app);
    if (pictures) {
        ok = Picture(app, dir + "/preview_parameters.png") && ok;
        return ok ? 0 : 1;
    }
    MeasureTurns("parameter page", 0, 1, runs);
    return ok ? 0 : 1;
}
