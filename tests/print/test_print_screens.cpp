// test_print_screens.cpp - the print dialogs and the pages as they come out:
// every control inside its dialog, and pictures to look at (written under
// the build folder): the dialogs, a printed page of each kind through
// pdftoppm, and the preview's sheet and head.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "print/page_head.h"
#include "print/print_dialog.h"
#include "print/print_title_dialog.h"
#include "tests/print/print_fixture.h"
#include "tests/support/gui/dialog_pictures.h"
#include "ui/controls.h"
#include "ui/dc.h"

namespace {

using printtest::Gbk;
using printtest::PrintWindowTest;

// Drives the print dialogs, a real print job and the preview drawing to leave PNG pictures for a
// person to look at, with a few automatic checks on the way. A dialog picture is taken while the
// dialog runs; a page picture goes through a PDF that pdftoppm renders; the preview is drawn
// straight into a bitmap. The tests set the shared records, such as the title block, document kind
// and print options, before the step that reads them.
class PrintScreens : public PrintWindowTest {
protected:
    template <class D>
    static void Shoot(D& dialog, const char* name) {
        SCOPED_TRACE(name);
        const std::string png = ScreenshotPath(name);
        // The checks and the picture need the dialog running, so they happen inside its action;
        // Cancel then ends it without storing its edits.
        Run<D>(dialog, [&](D& d) {
            ExpectControlsInside(d);
            EXPECT_TRUE(ui::test::Screenshot(d, png));
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_TRUE(std::filesystem::exists(png));
    }
    // strcpy checks no length, so a text put here must fit its field with the closing zero. The
    // date's ten bytes are already as many as the title dialog accepts.
    static void FillTitleBlock() {
        std::strcpy(TitleBlock.Title, Gbk("一号泵站控制程序").c_str());
        std::strcpy(TitleBlock.Company, Gbk("东方水务").c_str());
        std::strcpy(TitleBlock.Author, "Li Wei");
        std::strcpy(TitleBlock.Version, "1.9");
        std::strcpy(TitleBlock.Date, "2026-12-31");
        std::strcpy(TitleBlock.Comment1, Gbk("启动顺序见第 3 行").c_str());
        std::strcpy(TitleBlock.Comment2, "comment two");
    }
    // Prints the current document to PDF and renders page `page` as `name`.
    void PrintPage(int page, const char* name) {
        // A later call in the same test prints to this same name, so each picture must be rendered
        // before the next job.
        const std::string pdf = scratch_.file("job.pdf");
        // The answer has to be in place before OK is pressed, because the job asks for its printer
        // during the run.
        ui::test::AnswerPrintDialog(true, pdf, 600);
        FilePrintDialog dialog(&Owner(), DocumentState.DocIsLadder ? kPrintLadderDialogId : kPrintParamsDialogId,
                               ResModule());
        dialog.Bodies = &printtest::kStandInBodies;
        Run<FilePrintDialog>(dialog, [](FilePrintDialog& d) { d.PressButton(ui::IDOK); });
        const std::string png = ScreenshotPath(name);
        // With -singlefile pdftoppm adds ".png" to the name it is given, so the four characters
        // are cut: "print_page_blocks.png" is passed as "print_page_blocks".
        const std::string stem = png.substr(0, png.size() - 4);
        const std::string command = "pdftoppm -r 100 -singlefile -png -f " + std::to_string(page) + " -l " +
                                    std::to_string(page) + " '" + pdf + "' '" + stem + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        EXPECT_TRUE(std::filesystem::exists(png)) << name;
    }
};

TEST_F(PrintScreens, PrintSettingsAndTitleDialogs) {
    Use(22);
    FilePrintDialog ladder(&Owner(), kPrintLadderDialogId, ResModule());
    Shoot<FilePrintDialog>(ladder, "print_dialog_24.png");
    FilePrintDialog params(&Owner(), kPrintParamsDialogId, ResModule());
    Shoot<FilePrintDialog>(params, "print_dialog_52.png");
    // Filled before the title dialog is built, so that its picture shows texts in the edits.
    FillTitleBlock();
    FilePrintTitleDialog title(&Owner(), kPrintTitleDialogId, ResModule());
    Shoot<FilePrintTitleDialog>(title, "print_title_dialog_18.png");
}

TEST_F(PrintScreens, APrintedPageOfEachKind) {
    FillTitleBlock();
    DocumentState.DocIsLadder = 1;
    Use(39);
    PrintPage(1, "print_page_ladder_title.png");
    // Forty rows under the title block take four pages, which makes the function block page the
    // fifth.
    PrintPage(5, "print_page_blocks.png");
    PrintOptions.PrintTitleOn = 0;
    PrintPage(1, "print_page_ladder_plain.png");
    DocumentState.DocIsLadder = 0;
    PrintOptions.PrintTitleOn = 1;
    PrintPage(7, "print_page_params.png");
}

TEST_F(PrintScreens, PreviewSheetAndHead) {
    FillTitleBlock();
    PrintLabels labels;
    labels.Load(ResModule());
    ui::Bitmap picture(1024 - 37, 768 - 122);
    {
        // The block ends the drawing context before the pixels are read and the picture is saved.
        ui::MemoryDC dc(picture);
        DcPageCanvas canvas(dc, MakePageTools(kPreviewFontFactor, kPreviewPenFactor));
        DrawPreviewSheet(canvas, 1024, 768, false);
        canvas.SelectFont(PageFont::Text);
        DrawPageHead(canvas, PreviewMap(), PreviewRowOrigin(true, false), true, labels, 1, 5);
    }
    // The sheet is white inside its frame, gray around it, and the frame's
    // top rule is black at y 21.
    EXPECT_EQ(picture.Pixel(60, 300), ui::RGB(128, 128, 128));
    EXPECT_EQ(picture.Pixel(300, 300), ui::RGB(255, 255, 255));
    // This is the preview mapping's y for -208 with the title block on; x 400 lies between the
    // frame's sides at 177 and 566.
    EXPECT_EQ(picture.Pixel(400, 21), ui::RGB(0, 0, 0));
    EXPECT_TRUE(picture.SavePng(ScreenshotPath("print_preview_head.png")));
}

}  // namespace
