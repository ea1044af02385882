// test_print_pdf.cpp - the print job through the print dialog seam into PDF
// files, read back with poppler's tools: the job's name and pages, the texts
// in place, the frame's lines at their pixels, and the failures reported.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>

#include "print/print_dialog.h"
#include "print/print_job.h"
#include "print/print_scale.h"
#include "resources/string_ids.h"
#include "tests/print/print_fixture.h"
#include "ui/controls.h"

namespace {

using printtest::Capture;
using printtest::Gbk;
using printtest::PrintWindowTest;

// Points of a printer pixel at 600 dpi, the page's 5 mm margin added.
double Pt(int px, int dpi = 600) { return px * 72.0 / dpi + 5.0 * 72.0 / 25.4; }

struct Word {
    double xMin, yMin, xMax, yMax;
};

// Every word of `page` (1-based) that pdftotext finds, with its box in points.
std::vector<std::pair<std::string, Word>> Words(const std::string& pdf, int page) {
    const std::string html = Capture("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                     " '" + pdf + "' - 2>/dev/null");
    static const std::regex kWord(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::vector<std::pair<std::string, Word>> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kWord); it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[5].str(), {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                                          std::stod((*it)[4])}});
    return words;
}

std::optional<Word> Find(const std::vector<std::pair<std::string, Word>>& words, const std::string& text) {
    for (const auto& [t, w] : words)
        if (t == text) return w;
    return std::nullopt;
}

std::string Info(const std::string& pdf, const std::string& key) {
    const std::string out = Capture("pdfinfo '" + pdf + "' 2>/dev/null");
    const std::regex line(key + R"(:\s*(.*))");
    std::smatch m;
    return std::regex_search(out, m, line) ? m[1].str() : std::string();
}

class PrintPdfTest : public PrintWindowTest {
protected:
    // OK in the print dialog of the current document kind, printing to `pdf`.
    int PrintWithOk(const std::string& pdf, int dpi = 600, bool confirm = true) {
        ui::test::AnswerPrintDialog(confirm, pdf, dpi);
        FilePrintDialog dialog(&Owner(), DocumentState.DocIsLadder ? kPrintLadderDialogId : kPrintParamsDialogId,
                               ResModule());
        dialog.Bodies = &printtest::kStandInBodies;
        return Run<FilePrintDialog>(dialog, [](FilePrintDialog& d) { d.PressButton(ui::IDOK); });
    }
};

TEST_F(PrintPdfTest, LadderJobNamedWithItsPagesAndTheHeadInPlace) {
    DocumentState.DocIsLadder = 1;
    Use(39);
    std::strcpy(TitleBlock.Title, "PUMP3");
    std::strcpy(TitleBlock.Company, Gbk("东方水务").c_str());
    const std::string pdf = scratch_.file("ladder.pdf");
    EXPECT_EQ(PrintWithOk(pdf), ui::IDOK);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(Info(pdf, "Pages"), "5");
    EXPECT_EQ(Info(pdf, "Title"), "打印ORVEN PLC梯形图文件....");
    EXPECT_NE(Info(pdf, "Page size").find("(A4)"), std::string::npos);
    EXPECT_EQ(PrintScale.Unit, 5.0f);
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());

    const auto first = Words(pdf, 1);
    struct Placed {
        std::string text;
        int x, y;  // printer pixels of the text origin
    } placed[] = {
        {"标题", 409, 310}, {"PUMP3", 949, 310}, {"东方水务", 1299, 440}, {"1/5", 3929, 570},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.text);
        const auto w = Find(first, p.text);
        ASSERT_TRUE(w);
        EXPECT_NEAR(w->xMin, Pt(p.x), 1.0);
        // A Chinese text's glyphs come from a face with a taller ascent than
        // the cell's Courier: their box starts about a point above the cell.
        const bool chinese = static_cast<unsigned char>(p.text[0]) >= 0x80;
        EXPECT_NEAR(w->yMin, Pt(p.y), chinese ? 1.5 : 1.0);
    }
    EXPECT_TRUE(Find(first, "LADDER"));
    const auto last = Words(pdf, 5);
    EXPECT_TRUE(Find(last, "5/5"));
    EXPECT_TRUE(Find(last, "BLOCKS"));
}

TEST_F(PrintPdfTest, TheFrameLinesStandAtTheirPixels) {
    DocumentState.DocIsLadder = 1;
    const std::string pdf = scratch_.file("frame.pdf");
    PrintOptions.PrintFunctionBlocksOn = 0;
    ASSERT_EQ(PrintWithOk(pdf), ui::IDOK);
    // The first page as a grey map (P5) at the printer's resolution.
    const std::string pgm = Capture("pdftoppm -r 600 -f 1 -l 1 -gray '" + pdf + "' 2>/dev/null");
    int width = 0, height = 0, maxValue = 0, used = 0;
    ASSERT_EQ(std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &maxValue, &used), 3);
    const size_t pixels = static_cast<size_t>(used) + 1;
    ASSERT_EQ(pgm.size(), pixels + static_cast<size_t>(width) * height);
    EXPECT_EQ(width, 4959);  // A4, 595 points, at 600 dpi
    const int margin = static_cast<int>(std::lround(5 / 25.4 * 600));  // 118
    auto dark = [&](int x, int y) {
        return static_cast<unsigned char>(pgm[pixels + static_cast<size_t>(y + margin) * width + x + margin]) < 128;
    };
    // The left and right sides (x 269 and 4589, 9 pixels wide) at mid-box,
    // the top and bottom rules (y 280 and 1060) mid-page; white between them.
    for (int dx = -2; dx <= 2; ++dx) {
        EXPECT_TRUE(dark(269 + dx, 700)) << dx;
        EXPECT_TRUE(dark(4589 + dx, 700)) << dx;
        EXPECT_TRUE(dark(2400, 280 + dx)) << dx;
        EXPECT_TRUE(dark(2400, 1060 + dx)) << dx;
    }
    EXPECT_FALSE(dark(250, 700));
    EXPECT_FALSE(dark(4610, 700));
    EXPECT_FALSE(dark(2400, 260));
    EXPECT_FALSE(dark(2400, 1080));
    EXPECT_FALSE(dark(2400, 1500));
}

TEST_F(PrintPdfTest, ParameterJobsByTheirCount) {
    DocumentState.DocIsLadder = 0;
    const std::string pdf = scratch_.file("params.pdf");
    EXPECT_EQ(PrintWithOk(pdf, 1200), ui::IDOK);
    EXPECT_EQ(Info(pdf, "Pages"), "7");
    EXPECT_EQ(Info(pdf, "Title"), "打印ORVEN变频器参数文件....");
    EXPECT_EQ(PrintScale.Unit, 10.0f);
    EXPECT_TRUE(Find(Words(pdf, 7), "7/7"));
    EXPECT_TRUE(Find(Words(pdf, 7), "PARAMS"));

    // No parameter selected: no page, so no file, and nothing to report.
    Params.SelectedParamCount = 0;
    const std::string none = scratch_.file("none.pdf");
    EXPECT_EQ(PrintWithOk(none), ui::IDOK);
    EXPECT_FALSE(std::filesystem::exists(none));
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
}

TEST_F(PrintPdfTest, AnEmptyRangeStillPrintsTheFunctionBlockPage) {
    DocumentState.DocIsLadder = 1;
    const std::string pdf = scratch_.file("blocks.pdf");
    ui::test::AnswerPrintDialog(true, pdf, 600);
    FilePrintDialog dialog(&Owner(), kPrintLadderDialogId, ResModule());
    dialog.Bodies = &printtest::kStandInBodies;
    Run<FilePrintDialog>(dialog, [](FilePrintDialog& d) {
        ui::Edit(d, kPrintFromEdit).SetText("");
        ui::Edit(d, kPrintToEdit).SetText("");
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(Info(pdf, "Pages"), "1");
    EXPECT_TRUE(Find(Words(pdf, 1), "1/1"));
    EXPECT_EQ(dialog.FunctionBlockPage, 1);
}

TEST_F(PrintPdfTest, CancellingThePrintCommonDialogPrintsNothing) {
    DocumentState.DocIsLadder = 1;
    const std::string pdf = scratch_.file("cancelled.pdf");
    EXPECT_EQ(PrintWithOk(pdf, 600, false), ui::IDOK);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
    EXPECT_EQ(PrintScale.Unit, 0.0f);  // no printer context was made
}

// A file that cannot be made is reported, not taken for printed.
TEST_F(PrintPdfTest, APdfIntoAMissingFolderIsReported) {
    DocumentState.DocIsLadder = 1;
    const std::string pdf = scratch_.file("no-such-folder/out.pdf");
    ui::test::AnswerMessageBox(ui::IDOK);
    testing::internal::CaptureStderr();
    EXPECT_EQ(PrintWithOk(pdf), ui::IDOK);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, ui::Cp936ToUtf8(ResModule().LoadString(kStrFileError)));
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].caption, ui::Cp936ToUtf8(ResModule().LoadString(kStrError)));
    EXPECT_NE(err.find(pdf), std::string::npos) << err;
}

}  // namespace
