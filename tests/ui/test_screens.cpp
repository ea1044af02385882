// Dialogs of the resource library as they come out on the screen: every
// control inside its dialog, and a picture to look at (written under build/,
// never committed).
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
    const OrvresDialog* t = Library().FindDialog(3);
    ASSERT_NE(t, nullptr);
    const std::string png = std::string(CVORVEN_SCREENSHOT_DIR) + "/dialog3.png";
    std::filesystem::create_directories(CVORVEN_SCREENSHOT_DIR);
    std::filesystem::remove(png);
    ui::Dialog dlg(nullptr, 3, Library());
    ui::test::AnswerDialog(3, [&](ui::Dialog& d) {
        ui::Rect client = d.GetClientRect();
        for (int i = 0; i < t->control_count; ++i) {
            ui::Control c(d, t->controls[i].id);
            ASSERT_TRUE(c.Exists()) << t->controls[i].id;
            ui::Rect r = c.GetRect();
            EXPECT_GE(r.left, 0) << t->controls[i].id;
            EXPECT_GE(r.top, 0) << t->controls[i].id;
            EXPECT_LE(r.right, client.right) << t->controls[i].id;
            EXPECT_LE(r.bottom, client.bottom) << t->controls[i].id;
        }
        EXPECT_TRUE(ui::test::Screenshot(d, png));
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_EQ(dlg.Execute(), ui::IDCANCEL);
    EXPECT_TRUE(std::filesystem::exists(png));
}

}  // namespace
