// dialog_pictures.h - what the window suites share to look at a dialog: every
// control of its template inside it, and a fresh path for its picture in the
// folder CVORVEN_SCREENSHOT_DIR, which each suite that takes pictures defines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "resources/orvres.h"
#include "ui/controls.h"
#include "ui/dialog.h"

// Every control of the dialog's template exists and lies inside its client area.
inline void ExpectControlsInside(ui::Dialog& d) {
    const OrvresDialog* t = d.GetTemplate();
    ASSERT_NE(t, nullptr);
    const ui::Rect client = d.GetClientRect();
    for (int i = 0; i < t->control_count; ++i) {
        SCOPED_TRACE(t->controls[i].id);
        ui::Control c(d, t->controls[i].id);
        ASSERT_TRUE(c.Exists());
        const ui::Rect r = c.GetRect();
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, client.right);
        EXPECT_LE(r.bottom, client.bottom);
    }
}

// The path for picture `name`, its folder made and an older picture removed,
// so that a picture found there after a test is that test's own.
inline std::string ScreenshotPath(const std::string& name) {
    std::filesystem::create_directories(CVORVEN_SCREENSHOT_DIR);
    const std::string png = std::string(CVORVEN_SCREENSHOT_DIR) + "/" + name;
    std::filesystem::remove(png);
    return png;
}
