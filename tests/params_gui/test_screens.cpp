// The parameter dialogs as they come out on the screen: every control inside
// its dialog, and pictures to look at (written under the build folder).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstring>
#include <filesystem>
#include <functional>

#include "params/catalogue.h"
#include "params/gui/compare_dialogs.h"
#include "params/gui/station_desc_dialog.h"
#include "params/gui/station_dialog.h"
#include "params/gui/value_dialog.h"
#include "params_gui_fixture.h"
#include "ui/controls.h"
#include "ui/dc.h"
#include "ui/native.h"

namespace {

using paramsgui::Gbk;

std::string ShotPath(const char* name) {
    std::filesystem::create_directories(CVORVEN_SCREENSHOT_DIR);
    const std::string png = std::string(CVORVEN_SCREENSHOT_DIR) + "/" + name;
    std::filesystem::remove(png);
    return png;
}

// Every control of the template lies inside the dialog's client area.
void ExpectControlsInside(ui::Dialog& d) {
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

// A stand-in for the parameter view: rows 25 pixels apart with the value
// column at x 630, as the field expects to find it.
class RowsWindow : public ui::Window {
public:
    void Paint(ui::DC& dc, bool, const ui::Rect&) override {
        dc.SelectObject(ui::Font::Points("宋体", 10));
        for (int row = 0; row < 6; ++row) {
            const int y = ValueDialogY(row) + 2;
            dc.TextOut(10, y, Gbk(row == 2 ? " 3-02  加速时间1" : " 3-0x  参数"));
            dc.TextOut(630, y, "10.0");
        }
    }
};

class Screens : public paramsgui::WindowTest {};

TEST_F(Screens, ValueFieldOverAParameterRow) {
    RowsWindow view;
    view.SetWindowPos(0, 0, 800, 200);
    ASSERT_TRUE(view.Create());
    view.Show();
    const std::string png = ShotPath("dialog45_over_row.png");
    INVPDialog dialog(&view, kValueDialogId, 302, ParameterAttributes(302), kValueDialogX, ValueDialogY(2),
                      ResModule());
    dialog.Value = 100;
    QImage composed;
    Run<INVPDialog>(dialog, [&](INVPDialog& d) {
        ExpectControlsInside(d);
        ui::test::ProcessEvents();
        composed = ui::NativeOf(view)->grab().toImage();
        QPainter painter(&composed);
        painter.drawPixmap(kValueDialogX, ValueDialogY(2), ui::NativeOf(d)->grab());
        d.PressButton(ui::IDCANCEL);
    });
    ASSERT_FALSE(composed.isNull());
    EXPECT_TRUE(composed.save(QString::fromStdString(png), "PNG"));
}

TEST_F(Screens, StationDialogsInBothForms) {
    Connection.CurrentStation = 5;
    for (int form : {kSelectStationDialogId, kCompareStationDialogId}) {
        SCOPED_TRACE(form);
        const std::string png = ShotPath(form == kSelectStationDialogId ? "dialog50.png" : "dialog2.png");
        CompINVDef selection(&Owner(), kSelectStationDialogId, kStationModeClearPassword, ResModule());
        CompINVDef comparison(&Owner(), kCompareStationDialogId, ResModule());
        CompINVDef& dialog = form == kSelectStationDialogId ? selection : comparison;
        Run<CompINVDef>(dialog, [&](CompINVDef& d) {
            ExpectControlsInside(d);
            EXPECT_TRUE(ui::test::Screenshot(d, png));
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_TRUE(std::filesystem::exists(png));
    }
}

TEST_F(Screens, ComparisonAndDescriptionDialogs) {
    std::strcpy(Params.StationDescriptions[1], Gbk("一号水泵 主进水").c_str());
    {
        CompTwoFile dialog(&Owner(), kCompareTwoFilesDialogId, ResModule());
        const std::string png = ShotPath("dialog48.png");
        Run<CompTwoFile>(dialog, [&](CompTwoFile& d) {
            ExpectControlsInside(d);
            ui::test::AnswerFileDialog("/home/service/参数/站1.orv");
            ui::Button(d, kCompareBrowseButtons[0]).Click();
            EXPECT_TRUE(ui::test::Screenshot(d, png));
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_TRUE(std::filesystem::exists(png));
    }
    {
        CompFileDef dialog(&Owner(), kCompareFileDefaultsDialogId, ResModule());
        const std::string png = ShotPath("dialog49.png");
        Run<CompFileDef>(dialog, [&](CompFileDef& d) {
            ExpectControlsInside(d);
            ui::test::AnswerFileDialog("/home/service/b.orv");
            ui::Button(d, kCompareBrowseButtons[1]).Click();
            EXPECT_TRUE(ui::test::Screenshot(d, png));
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_TRUE(std::filesystem::exists(png));
    }
    {
        StationDesc dialog(&Owner(), kStationDescDialogId, ResModule());
        const std::string png = ShotPath("dialog44.png");
        Run<StationDesc>(dialog, [&](StationDesc& d) {
            ExpectControlsInside(d);
            EXPECT_TRUE(ui::test::Screenshot(d, png));
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_TRUE(std::filesystem::exists(png));
    }
}

}  // namespace
