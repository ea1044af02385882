// The monitor's two dialogs through the window layer, against the resource
// library: the communication-error text, the selection dialog's radios and
// the stations it leaves, and pictures of both to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "comm/records.h"
#include "document/records.h"
#include "gui/modules.h"
#include "monitor/gui/mon_err_dialog.h"
#include "monitor/gui/monitor_sel_dialog.h"
#include "resources/string_ids.h"
#include "tests/params_gui/params_gui_fixture.h"
#include "tests/support/gui/dialog_pictures.h"
#include "ui/controls.h"
#include "ui/cp936.h"
#include "ui/module.h"
#include "ui/test_seam.h"
#include "ui/window.h"

namespace {

class MonitorDialogs : public paramsgui::WindowTest {
protected:
    // The selection dialog run once: `act` inside it, then OK.
    int Select(std::function<void(MonitorSELDialog&)> act, MonitorSELDialog** kept = nullptr) {
        // The dialog lives in a member, so a test can read its result fields after it has closed.
        // The next call replaces it, and a pointer handed out through `kept` is then no longer
        // valid.
        sel_ = std::make_unique<MonitorSELDialog>(&Owner(), kMonitorSelDialogId, ResModule());
        if (kept) *kept = sel_.get();
        return Run<MonitorSELDialog>(*sel_, [act](MonitorSELDialog& d) {
            act(d);
            // Without this the dialog would stay open and Run would not return.
            d.PressButton(ui::IDOK);
        });
    }
    static std::vector<int> Listed() {
        // Station numbers start at index 1, so the list is the entries 1 to StationCount. A count
        // of 0 gives an empty vector.
        const StationListRecord& l = Connection.StationList;
        return std::vector<int>(l.StationNumbers + 1, l.StationNumbers + 1 + l.StationCount);
    }
    std::unique_ptr<MonitorSELDialog> sel_;
};

TEST_F(MonitorDialogs, TheErrorDialogNamesTheStationAndEndsWithItsButton) {
    for (const auto& [button, result] : std::vector<std::pair<int, int>>{{ui::IDOK, ui::IDOK}, {ui::IDCANCEL, ui::IDCANCEL}}) {
        MonErrDialog dialog(&Owner(), kMonErrDialogId, 5, ResModule());
        std::string text;
        // `button = button` makes a plain copy for the lambda, because C++17 does not let a
        // structured binding be captured by name.
        const int r = Run<MonErrDialog>(dialog, [&, button = button](MonErrDialog& d) {
            // Read while the dialog is up, as its controls are gone afterwards. The text is in
            // code page 936 and is converted to compare with the UTF-8 literal. Station 5 is shown
            // with three digits.
            text = ui::Cp936ToUtf8(ui::Static(d, kMonErrText).GetText());
            d.PressButton(button);
        });
        EXPECT_EQ(r, result);
        EXPECT_EQ(text, "通讯错误!!\n站号: 005");
    }
}

// What each radio leaves checked and enabled: 103, 106, 102, 105, the list
// edit, the station box.
struct RadioState {
    bool single, all, drive, ladder, listEnabled, boxEnabled;
    // Lets EXPECT_EQ compare whole vectors of states.
    bool operator==(const RadioState&) const = default;
};
RadioState StateOf(MonitorSELDialog& d) {
    return {ui::RadioButton(d, kSelSingleStation).GetCheck() != 0, ui::RadioButton(d, kSelAllStations).GetCheck() != 0,
            ui::RadioButton(d, kSelDriveStatus).GetCheck() != 0, ui::RadioButton(d, kSelLadderStatus).GetCheck() != 0,
            ui::Edit(d, kSelListEdit).IsEnabled(), ui::ComboBox(d, kSelStationCombo).IsEnabled()};
}

TEST_F(MonitorDialogs, EachRadioSetsAllFour) {
    DocumentState.DocIsLadder = 1;
    // The box starts at station 1, so station 9 is expected at index 8.
    Connection.CurrentStation = 9;
    std::vector<RadioState> states;
    std::string listText;
    int selected = -1;
    // A state is taken on opening and after each click, which gives the five rows compared below.
    Select([&](MonitorSELDialog& d) {
        states.push_back(StateOf(d));
        listText = ui::Edit(d, kSelListEdit).GetText();
        selected = ui::ComboBox(d, kSelStationCombo).GetSelIndex();
        ui::RadioButton(d, kSelDriveStatus).Click();
        states.push_back(StateOf(d));
        ui::RadioButton(d, kSelAllStations).Click();
        states.push_back(StateOf(d));
        ui::RadioButton(d, kSelSingleStation).Click();  // the status choice survives the detour
        states.push_back(StateOf(d));
        ui::RadioButton(d, kSelLadderStatus).Click();
        states.push_back(StateOf(d));
    });
    EXPECT_EQ(listText, "1-254");
    EXPECT_EQ(selected, 8);
    // Two choices are made side by side: one station or all, and drive or ladder status. The first
    // also decides which field can be used, the station box for one station and the list edit for
    // all.
    const std::vector<RadioState> expected = {
        {true, false, false, true, false, true},  // a ladder document: its program status
        {true, false, true, false, false, true},
        {false, true, false, false, true, false},
        {true, false, true, false, false, true},
        {true, false, false, true, false, true},
    };
    EXPECT_EQ(states, expected);
    // The fields hold the last state before OK: ladder status, and mode 0 for a single station.
    EXPECT_EQ(sel_->LadderMonitorChosen, 1);
    EXPECT_EQ(sel_->StationListMode, 0);
    EXPECT_EQ(Listed(), std::vector<int>{9});
}

TEST_F(MonitorDialogs, OneStationIsTheOneChosenAndNeverTheBroadcast) {
    // Each case is the current station, the index to choose and the station expected; -1 leaves
    // the box alone. Index 41 is station 42. A current station of 0, the broadcast address, must
    // end up as 1.
    for (const auto& [current, choose, expected] : std::vector<std::tuple<int, int, int>>{{1, 41, 42}, {0, -1, 1}, {254, -1, 254}}) {
        Connection.CurrentStation = uint8_t(current);
        Select([choose = choose](MonitorSELDialog& d) {
            if (choose >= 0) ui::ComboBox(d, kSelStationCombo).Choose(choose);
        });
        EXPECT_EQ(Listed(), std::vector<int>{expected}) << current;
        EXPECT_EQ(sel_->LadderMonitorChosen, 0);  // a parameter document: drive status
    }
}

// Both ends are included, and `from` above `to` gives an empty vector.
std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int s = from; s <= to; ++s) r.push_back(s);
    return r;
}

TEST_F(MonitorDialogs, TheListTextNamesTheStationsAndIsWrittenBackCleaned) {
    struct Case {
        const char* text;
        std::vector<int> stations;
        const char* cleaned;
    };
    std::vector<int> oneThreeFiveTo12 = {1, 3};
    for (int s = 5; s <= 12; ++s) oneThreeFiveTo12.push_back(s);
    // Numbers are held to 1 to 254 and reversed ranges are turned round. Letters and spaces are
    // dropped, so "1 2" joins to 12, and a text with nothing left means all stations, while a lone
    // "-" means none. A 0 that ends the text does not open a range: "5-0" is 5, but "5-0," is 1 to
    // 5.
    const Case cases[] = {
        {"1,3,5-12", oneThreeFiveTo12, "1,3,5-12"},
        {"12-5", Range(5, 12), "12-5"},
        {"0", {1}, "0"},
        {"300", {254}, "300"},
        {"250-300", Range(250, 254), "250-300"},
        {"0-300", Range(1, 254), "0-300"},
        {"5-", {5}, "5-"},
        {"-5", {5}, "-5"},
        {",,5,,", {5}, ",,5,,"},
        {"3,3,1-4", {1, 2, 3, 4}, "3,3,1-4"},
        {"1 2", {12}, "12"},
        {"abc de", Range(1, 254), ""},
        {"", Range(1, 254), ""},
        {"-", {}, "-"},
        {"5-0", {5}, "5-0"},
        {"5-0,", Range(1, 5), "5-0,"},
        {"1-3-5", {1, 2, 3, 5}, "1-3-5"},
    };
    for (const Case& c : cases) {
        std::string written;
        Select([&](MonitorSELDialog& d) {
            // The list edit is enabled with this radio only, so it has to be clicked before the
            // text is set.
            ui::RadioButton(d, kSelAllStations).Click();
            ui::Edit(d, kSelListEdit).SetText(c.text);
        });
        // Stations come out in ascending order and once each, however they were typed: "3,3,1-4"
        // gives 1, 2, 3, 4.
        EXPECT_EQ(Listed(), c.stations) << c.text;
        // Cleaning removes characters but corrects no numbers: "0-300" stays as typed though the
        // stations used are 1 to 254.
        EXPECT_STREQ(sel_->ListText, c.cleaned) << c.text;
        EXPECT_EQ(sel_->StationListMode, 1);
        EXPECT_EQ(sel_->LadderMonitorChosen, 0);
        for (int s : c.stations) EXPECT_EQ(sel_->StationMarks[s], 1) << c.text << " " << s;
    }
}

TEST_F(MonitorDialogs, CancelLeavesTheStationListAsItWas) {
    Connection.StationList = {};
    Connection.StationList.StationCount = 1;
    // 77 is neither the station chosen below nor a default, so a list rewritten on Cancel would
    // show.
    Connection.StationList.StationNumbers[1] = 77;
    // Select() cannot be used here, as it closes the dialog with OK.
    MonitorSELDialog dialog(&Owner(), kMonitorSelDialogId, ResModule());
    const int r = Run<MonitorSELDialog>(dialog, [](MonitorSELDialog& d) {
        ui::ComboBox(d, kSelStationCombo).Choose(3);
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_EQ(r, ui::IDCANCEL);
    EXPECT_EQ(Listed(), std::vector<int>{77});
}

TEST_F(MonitorDialogs, Pictures) {
    const struct {
        int id;
        const char* name;
    } shots[] = {{kMonErrDialogId, "monitor_error_62.png"}, {kMonitorSelDialogId, "monitor_select_42.png"}};
    for (const auto& shot : shots) {
        const std::string png = ScreenshotPath(shot.name);
        // Takes the base class, so one lambda serves both dialogs. It ends with Cancel, so taking
        // a picture leaves the station list unchanged.
        auto take = [&](ui::Dialog& d) {
            ExpectControlsInside(d);
            EXPECT_TRUE(ui::test::Screenshot(d, png));
            d.PressButton(ui::IDCANCEL);
        };
        if (shot.id == kMonErrDialogId) {
            MonErrDialog d(&Owner(), kMonErrDialogId, 5, ResModule());
            Run<MonErrDialog>(d, take);
        } else {
            // With a ladder document the dialog opens on the ladder status, and the picture shows
            // that state.
            DocumentState.DocIsLadder = 1;
            MonitorSELDialog d(&Owner(), kMonitorSelDialogId, ResModule());
            Run<MonitorSELDialog>(d, take);
        }
        EXPECT_TRUE(std::filesystem::exists(png)) << shot.name;
    }
}

}  // namespace
