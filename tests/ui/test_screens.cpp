// Dialogs of the resource library as they come out on the screen: every
// control inside its dialog, and a picture to look at (written under build/,
// never committed).
#include "tests/support/gui/dialog_pictures.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui/module.h"
#include "ui/test_seam.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const ui::Module& Library() {
    static const ui::Module m;
    return m;
}

TEST(Screens, ConnectionDialogControlsLieInsideAndAScreenshotIsTaken) {
    ASSERT_TRUE(Library().IsLoaded()) << Library().ErrorText();
    ASSERT_NE(Library().FindDialog(3), nullptr);
    const std::string png = ScreenshotPath("dialog3.png");
    ui::Dialog dlg(nullptr, 3, Library());
    ui::test::AnswerDialog(3, [&](ui::Dialog& d) {
        ExpectControlsInside(d);
        EXPECT_TRUE(ui::test::Screenshot(d, png));
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_EQ(dlg.Execute(), ui::IDCANCEL);
    EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
