// test_page_pdf.cpp - the program's own page bodies through the print
// dialog into a PDF file, read back with poppler's tools: the ladder row and
// the block page where the layout puts them.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "print/print_dialog.h"
#include "ui/controls.h"
#include "tests/print/print_fixture.h"

namespace {

using printtest::Capture;

// Points of a printer pixel at 600 dpi, the page's 5 mm margin added.
double Pt(int px) { return px * 72.0 / 600 + 5.0 * 72.0 / 25.4; }

struct Box {
    double x, y;
};

// The top-left corners of every word `text` on `page` (1-based).
std::vector<Box> WordsOf(const std::string& pdf, int page, const std::string& text) {
    const std::string html = Capture("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) +
                                     " '" + pdf + "' - 2>/dev/null");
    static const std::regex kWord(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
    std::vector<Box> boxes;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kWord); it != std::sregex_iterator(); ++it)
        if ((*it)[3].str() == text) boxes.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    return boxes;
}

class PagePdfTest : public printtest::PrintWindowTest {};

TEST_F(PagePdfTest, TheLadderRowAndTheBlockPageStandWhereTheLayoutPutsThem) {
    DocumentState.DocIsLadder = 1;
    PrintOptions.PrintTitleOn = 0;
    LineCell(0, 0) = 'I';
    LineCell(0, 1) = '1';
    LineCell(0, 9) = kCoilPlain;
    LineCell(0, 10) = 'T';
    LineCell(0, 11) = '3';
    const std::string pdf = scratch_.file("pages.pdf");
    ui::test::AnswerPrintDialog(true, pdf, 600);
    FilePrintDialog dialog(&Owner(), kPrintLadderDialogId, ResModule());
    ASSERT_EQ(Run<FilePrintDialog>(dialog, [](FilePrintDialog& d) { d.PressButton(ui::IDOK); }), ui::IDOK);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // The proposed range is the one used row: one row page and the block page.
    EXPECT_TRUE(std::regex_search(Capture("pdfinfo '" + pdf + "'"), std::regex(R"(Pages:\s+2\n)")));

    const auto number = WordsOf(pdf, 1, "001");
    ASSERT_EQ(number.size(), 1u);
    EXPECT_NEAR(number[0].x, Pt(299), 1.0);
    EXPECT_NEAR(number[0].y, Pt(540), 1.5);
    const auto letter = WordsOf(pdf, 1, "I1");  // letter and number, one word to the reader
    ASSERT_FALSE(letter.empty());
    EXPECT_NEAR(letter[0].x, Pt(649), 1.0);

    // The block page: its caption without the title block at 1168 - 900, T3 used.
    const auto caption = WordsOf(pdf, 2, "功能模块");
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_NEAR(caption[0].y, Pt(268), 1.5);
    EXPECT_EQ(WordsOf(pdf, 2, "是").size(), 1u);
    EXPECT_EQ(WordsOf(pdf, 2, "否").size(), 29u);
    EXPECT_EQ(WordsOf(pdf, 2, "H6").size(), 1u);
}

}  // namespace
