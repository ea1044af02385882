// The station selection dialog in its selection and comparison forms.
#include <gtest/gtest.h>

#include "params/gui/station_dialog.h"
#include "params_gui_fixture.h"
#include "ui/controls.h"

namespace {

using paramsgui::Gbk;

// Opens the station dialog in its two forms and checks what it shows and what it hands back. The
// selection form is built with a mode that picks the caption, the comparison form without one but
// with a mains frequency list. Both start from Connection.CurrentStation and leave the choice in
// the dialog's Station, so the global is set before Run and the result read after it. List index
// and station differ by one.
class StationDialog : public paramsgui::WindowTest {};

TEST_F(StationDialog, SelectionFormNamesTheCommandInItsCaption) {
    const struct {
        int mode;
        const char* caption;
    } cases[] = {
        {kStationModeRun, "站号选择 (运行)"},
        {kStationModeStop, "站号选择 (停止)"},
        {kStationModeSetPassword, "站号选择 (设置密码)"},
        {kStationModeClearPassword, "站号选择 (清空密码)"},
        {9, "站号选择 (清空密码)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        CompINVDef dialog(&Owner(), kSelectStationDialogId, c.mode, ResModule());
        std::string shown;
        Run<CompINVDef>(dialog, [&](CompINVDef& d) {
            // The caption is read while the dialog is still open. Mode 9 gives the same one as
            // kStationModeClearPassword.
            shown = d.GetCaption();
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_EQ(shown, Gbk(c.caption));
    }
}

TEST_F(StationDialog, OpensOnTheCurrentStationAndHandsTheChoiceBack) {
    Connection.CurrentStation = 5;
    CompINVDef dialog(&Owner(), kSelectStationDialogId, kStationModeRun, ResModule());
    // Starts at -2 because -1 is a real answer, meaning nothing selected; -2 left over would mean
    // the responder never ran.
    int preselected = -2;
    const int result = Run<CompINVDef>(dialog, [&](CompINVDef& d) {
        ui::ComboBox stations(d, kStationCombo);
        ASSERT_EQ(stations.GetCount(), 254);
        EXPECT_EQ(stations.GetString(0), "1");
        EXPECT_EQ(stations.GetString(253), "254");
        preselected = stations.GetSelIndex();
        // Index 253 is station 254, the last one, just as the preselected index 4 is station 5.
        stations.Choose(253);
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(preselected, 4);
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(dialog.Station, 254);
    EXPECT_EQ(Connection.CurrentStation, 5) << "the caller takes the station, not the dialog";
}

TEST_F(StationDialog, CancelAfterAChoiceGivesCancel) {
    Connection.CurrentStation = 12;
    CompINVDef dialog(&Owner(), kSelectStationDialogId, kStationModeStop, ResModule());
    const int result = Run<CompINVDef>(dialog, [](CompINVDef& d) {
        // Index 2 is station 3; the cancelled choice must not reach the current station, which
        // stays 12.
        ui::ComboBox(d, kStationCombo).Choose(2);
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(Connection.CurrentStation, 12);
}

// After a broadcast write the current station is 0: OK must not hand back
// station 0, which would reach every drive on the line.
TEST_F(StationDialog, WithoutACurrentStationOkWaitsForAChoice) {
    for (int form : {kSelectStationDialogId, kCompareStationDialogId}) {
        SCOPED_TRACE(form);
        Connection.CurrentStation = 0;
        // Both forms are built in every pass because their constructors differ; the reference then
        // picks the one that is run.
        CompINVDef selection(&Owner(), kSelectStationDialogId, kStationModeRun, ResModule());
        CompINVDef comparison(&Owner(), kCompareStationDialogId, ResModule());
        CompINVDef& dialog = form == kSelectStationDialogId ? selection : comparison;
        bool openAfterOk = false;
        int preselected = -2;
        const int result = Run<CompINVDef>(dialog, [&](CompINVDef& d) {
            preselected = ui::ComboBox(d, kStationCombo).GetSelIndex();
            // Nothing is selected yet, so this OK must leave the dialog open. The second one,
            // after index 6 is chosen, closes it with station 7.
            d.PressButton(ui::IDOK);
            openAfterOk = d.IsWindowVisible();
            ui::ComboBox(d, kStationCombo).Choose(6);
            d.PressButton(ui::IDOK);
        });
        EXPECT_EQ(preselected, -1);
        EXPECT_TRUE(openAfterOk);
        EXPECT_EQ(result, ui::IDOK);
        EXPECT_EQ(dialog.Station, 7);
    }
}

TEST_F(StationDialog, ComparisonFormTakesTheMainsFrequency) {
    const struct {
        // Flag 1 is 50 Hz at index 0 and flag 0 is 60 Hz at index 1, so flag and index run in
        // opposite directions.
        uint8_t preset;
        int expectShown;
        int choose;  // -1: keep
        uint8_t expectFlag;
    } cases[] = {
        {1, 0, -1, 1},
        {0, 1, -1, 0},
        {1, 0, 1, 0},
        {0, 1, 0, 1},
    };
    for (const auto& c : cases) {
        // The cast prints the flag as a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << int(c.preset) << " choose " << c.choose);
        // A valid station lets OK close the dialog without a station being chosen, and it has to
        // come back unchanged.
        Connection.CurrentStation = 3;
        CompINVDef dialog(&Owner(), kCompareStationDialogId, ResModule());
        // Set before Run, since it decides the entry shown first.
        dialog.FiftyHzFlag = c.preset;
        std::string first, second;
        int shown = -2;
        const int result = Run<CompINVDef>(dialog, [&](CompINVDef& d) {
            ui::ComboBox frequencies(d, kDefaultsFrequencyCombo);
            first = frequencies.GetString(0);
            second = frequencies.GetString(1);
            shown = frequencies.GetSelIndex();
            // With -1 the list is left alone, and OK must give back the flag that was set.
            if (c.choose >= 0) frequencies.Choose(c.choose);
            d.PressButton(ui::IDOK);
        });
        EXPECT_EQ(first, "50 Hz");
        EXPECT_EQ(second, "60 Hz");
        EXPECT_EQ(shown, c.expectShown);
        EXPECT_EQ(result, ui::IDOK);
        EXPECT_EQ(dialog.Station, 3);
        EXPECT_EQ(dialog.FiftyHzFlag, c.expectFlag);
    }
}

}  // namespace
