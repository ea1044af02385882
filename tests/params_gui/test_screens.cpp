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
#include "tests/support/gui/dialog_pictures.h"
#include "ui/controls.h"
#include "ui/dc.h"
#include "ui/native.h"

namespace {

using paramsgui::Gbk;

// A stand-in for the parameter view: rows 25 pixels apart with the value
// column at x 630, as the field expects to find it.
class RowsWindow : public ui::Window {
public:
    // Takes the row positions from ValueDialogY, the function that also places the field, so rows
    // and field move together if the spacing changes. Row 2 carries code 3-02, the parameter the
    // field is opened on.
    void Paint(ui::DC& dc, bool, const ui::Rect&) override {
        dc.SelectObject(ui::Font::Points("宋体", 10));
        for (int row = 0; row < 6; ++row) {
            const int y = ValueDialogY(row) + 2;
            dc.TextOut(10, y, Gbk(row == 2 ? " 3-02  加速时间1" : " 3-0x  参数"));
            dc.TextOut(630, y, "10.0");
        }
    }
};

// Shoot handles a dialog that can be pictured alone: it opens it, checks the layout, lets the
// caller fill it, takes the picture and cancels. The value field is pictured over its row and so
// goes its own way through Run.
class Screens : public paramsgui::WindowTest {
protected:
    // Runs `dialog`, checks its controls lie inside it, lets `act` work, saves
    // its picture as `name` and cancels it.
    template <class D>
    static void Shoot(D& dialog, const char* name, const std::function<void(D&)>& act = nullptr) {
        SCOPED_TRACE(name);
        const std::string png = ScreenshotPath(name);
        Run<D>(dialog, [&](D& d) {
            ExpectControlsInside(d);
            if (act) act(d);
            // Taken after act, so that its changes are in the picture, and before Cancel closes
            // the dialog.
            EXPECT_TRUE(ui::test::Screenshot(d, png));
            d.PressButton(ui::IDCANCEL);
        });
        // Looked up after the run, so a responder that never ran is noticed too, unless an earlier
        // run left a picture of the same name.
        EXPECT_TRUE(std::filesystem::exists(png));
    }
};

TEST_F(Screens, ValueFieldOverAParameterRow) {
    RowsWindow view;
    view.SetWindowPos(0, 0, 800, 200);
    ASSERT_TRUE(view.Create());
    view.Show();
    const std::string png = ScreenshotPath("dialog45_over_row.png");
    INVPDialog dialog(&view, kValueDialogId, 302, ParameterAttributes(302), kValueDialogX, ValueDialogY(2),
                      ResModule());
    // 302 has one decimal, so 100 stands for 10.0, the text painted in the row underneath.
    dialog.Value = 100;
    QImage composed;
    Run<INVPDialog>(dialog, [&](INVPDialog& d) {
        ExpectControlsInside(d);
        // Lets pending paint events run before the two windows are grabbed.
        ui::test::ProcessEvents();
        composed = ui::NativeOf(view)->grab().toImage();
        QPainter painter(&composed);
        // The field is drawn at the position it was given relative to the view. The painter ends
        // with the responder, before the image is saved.
        painter.drawPixmap(kValueDialogX, ValueDialogY(2), ui::NativeOf(d)->grab());
        d.PressButton(ui::IDCANCEL);
    });
    // The image stays null if the responder never ran.
    ASSERT_FALSE(composed.isNull());
    EXPECT_TRUE(composed.save(QString::fromStdString(png), "PNG"));
}

TEST_F(Screens, StationDialogsInBothForms) {
    // Read when the dialogs open, so it is set first; both lists then show station 5 and not an
    // empty choice.
    Connection.CurrentStation = 5;
    CompINVDef selection(&Owner(), kSelectStationDialogId, kStationModeClearPassword, ResModule());
    Shoot(selection, "dialog50.png");
    CompINVDef comparison(&Owner(), kCompareStationDialogId, ResModule());
    Shoot(comparison, "dialog2.png");
}

TEST_F(Screens, ComparisonAndDescriptionDialogs) {
    // Station 1 is the one the description dialog opens on, so this text appears in its picture.
    std::strcpy(Params.StationDescriptions[1], Gbk("一号水泵 主进水").c_str());
    CompTwoFile twoFiles(&Owner(), kCompareTwoFilesDialogId, ResModule());
    // The type is named because it cannot be deduced once a lambda is passed for act; the calls
    // without one can leave it out.
    Shoot<CompTwoFile>(twoFiles, "dialog48.png", [](CompTwoFile& d) {
        ui::test::AnswerFileDialog("/home/service/参数/站1.orv");
        ui::Button(d, kCompareBrowseButtons[0]).Click();
    });
    CompFileDef fileDefaults(&Owner(), kCompareFileDefaultsDialogId, ResModule());
    Shoot<CompFileDef>(fileDefaults, "dialog49.png", [](CompFileDef& d) {
        ui::test::AnswerFileDialog("/home/service/b.orv");
        ui::Button(d, kCompareBrowseButtons[1]).Click();
    });
    StationDesc descriptions(&Owner(), kStationDescDialogId, ResModule());
    Shoot(descriptions, "dialog44.png");
}

}  // namespace
