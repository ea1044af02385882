// The two monitor windows as a person uses them: the panes and their states,
// paging, the buttons and boxes, the parameter and frequency entries, closing.
// The windows only fill the station tables and post requests to their
// parent, which here records them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "document/channels.h"
#include "ladder/gui/editor.h"
#include "ladder/sim_state.h"
#include "monitor/gui/inv_status_list.h"
#include "monitor/gui/monitor_inv_dialog.h"
#include "monitor/gui/monitor_minv_dialog.h"
#include "monitor/station_tables.h"
#include "monitor/window_requests.h"
#include "params/catalogue.h"
#include "resources/string_ids.h"
#include "shell_fixture.h"
#include "ui/controls.h"
#include "ui/cp936.h"

namespace {

using shelltest::RecordingChild;

// Control texts are CP936 bytes; they are converted so that they compare with the UTF-8 literals
// in the tests.
std::string Text(ui::Dialog& d, int id) { return ui::Cp936ToUtf8(ui::Control(d, id).GetText()); }
// A u8 literal has type char8_t and does not convert to std::string by itself; the cast keeps its
// bytes unchanged.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// Holds the recording parent and builds either window on it. What a test sees is the global
// station tables, the controls' texts and the requests the parent received.
class MonitorWindows : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The parent needs a window of its own before the monitor windows are created under it and
        // post to it.
        ASSERT_TRUE(parent_.Create());
        // The tables are global, so values left by the previous test have to go.
        ResetStationTables();
    }
    // The requests the windows posted so far.
    std::vector<unsigned> Posted() {
        // Posted messages wait in the queue; they reach the parent's record only when events are
        // processed.
        ui::test::ProcessEvents();
        std::vector<unsigned> codes;
        // The record is not emptied here, so a later call returns the earlier requests too. A size
        // that stays at 1 therefore means nothing new was posted.
        for (const auto& [code, mark] : parent_.received)
            if (mark == kClientMark) codes.push_back(code);
        return codes;
    }
    // Pages count from 0 and hold five stations: pane k of page p shows station 5p + k + 1, so
    // pane 1 of page 2 is station 12.
    std::unique_ptr<MonitorMINVDialog> Multi(int page) {
        auto d = std::make_unique<MonitorMINVDialog>(&parent_, kMultiMonitorDialogId, page, ResModule());
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(d->Create());
        return d;
    }
    std::unique_ptr<MonitorINVDialog> Single(int station) {
        auto d = std::make_unique<MonitorINVDialog>(&parent_, kSingleMonitorDialogId, station, ResModule());
        EXPECT_TRUE(d->Create());
        return d;
    }
    // A station as the poll leaves it: running forward at 50 Hz, S2 and R1 on.
    static void Readings(int s) {
        auto& t = MonitorTables;
        t.StationRunStates[s][0] = 1;
        // Raw values without their decimal point: 5000 is 050.00, 2200 is 220.0 and 1005 is 100.5.
        // Entry 0 is a filler, as the loop starts at 1.
        const int32_t r[] = {0, 5000, 4990, 2200, 15, 1005, 311};
        for (int i = 1; i <= 6; ++i) t.StationReadings[s][i] = r[i];
        t.StationFaultCode[s] = 45;
        // Terminals and relays count from 1 and the boxes from 0: terminal 2 is box 1, and the
        // relays follow the seven terminals, so relay 1 is box 7.
        t.StationTerminalStates[s][2] = 1;
        t.StationRelayStates[s][1] = 1;
    }
    // The windows keep using this parent, and as locals of the test they are gone before the
    // fixture destroys it.
    RecordingChild parent_;
};

// ---- the multi-station window -----------------------------------------------------------

TEST_F(MonitorWindows, PanesAreActiveBlankOrWithoutAStation) {
    // Set before the window is made, since creation decides from the table which panes are active.
    MonitorTables.StationActive[252] = 1;
    std::strcpy(Params.StationDescriptions[252], "pump");
    auto d = Multi(kLastPage);
    // Page 50: 251, 252 (active), 253, 254, and 255, which has no row.
    EXPECT_EQ(Text(*d, kPaneTitles[1]), U8(u8"站号: 252-pump"));
    EXPECT_EQ(Text(*d, kPaneTitles[0]), U8(u8"站号: 251-"));
    EXPECT_EQ(Text(*d, kPaneTitles[4]), "");
    for (int k = 0; k < kPanes; ++k) {
        // Adds the pane number to any failure inside the loop.
        SCOPED_TRACE(k);
        const StationControls& c = kPaneControls[k];
        const bool active = k == 1;
        EXPECT_EQ(d->PaneBlank[k], active ? 0 : 1);
        // A sample of the controls that need a connected station, including the first and last
        // box; all follow the same state.
        for (int id : {c.run, c.faultReset, c.paramList, c.newValue, c.paramSet, c.frequencyEntry, c.frequencySet,
                       c.disconnect, c.boxes[0], c.boxes[8]})
            EXPECT_EQ(ui::Control(*d, id).IsEnabled(), active) << id;
        // Connect is the reverse of the rest: enabled on an inactive pane, except the fifth, which
        // has no station to connect.
        EXPECT_EQ(ui::Control(*d, c.connect).IsEnabled(), !active && k != 4);
        // The parameter list is filled only for an active pane; a blank one holds no entries at
        // all.
        EXPECT_EQ(ui::ComboBox(*d, c.paramList).GetCount(), active ? kParamCount : 0);
    }
    // A click on the empty pane of 255 does nothing, even when sent.
    d->PressButton(kPaneControls[4].connect);
    d->PressButton(kPaneControls[4].run);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(d->PaneBlank[4], 1);
}

TEST_F(MonitorWindows, ANeverReadStationShowsZerosInItsParametersForm) {
    // Active but with no readings: the reset tables still hold zeros.
    MonitorTables.StationActive[3] = 1;
    auto d = Multi(0);
    const StationControls& c = kPaneControls[2];
    // Each reading keeps its own width and decimals even at zero, and fault code 0 gives an empty
    // text instead of a number.
    const std::vector<std::string> zeros = {"000.00", "000.00", "000.0", "000.0", "000.00", "000.0", "0", ""};
    const int ids[] = {c.readings.setFrequency, c.readings.outputFrequency, c.readings.voltage, c.readings.current,
                       c.readings.power, c.readings.torque, c.readings.busVoltage, c.readings.fault};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Text(*d, ids[i]), zeros[i]) << ids[i];
    EXPECT_EQ(Text(*d, c.readings.run), U8(u8"停止"));
    EXPECT_EQ(Text(*d, c.readings.direction), U8(u8"正转 >>"));
    EXPECT_EQ(Text(*d, c.presentValue), "0");  // 0-00, no decimals
    // 15-00 shows four digits, 3-00 two decimals.
    ui::ComboBox(*d, c.paramList).Choose(CataloguePosition(1500));
    EXPECT_EQ(Text(*d, c.presentValue), "0000");
    ui::ComboBox(*d, c.paramList).Choose(CataloguePosition(300));
    EXPECT_EQ(Text(*d, c.presentValue), "0.00");
}

TEST_F(MonitorWindows, UpdatePanesDrawsTheReadingsOfTheActiveStations) {
    MonitorTables.StationActive[7] = 1;
    auto d = Multi(1);
    // The readings arrive after the window was created, so they stay invisible until UpdatePanes
    // runs.
    Readings(7);
    Readings(8);  // read before, not active now
    d->UpdatePanes();
    const StationControls& c = kPaneControls[1];
    EXPECT_EQ(Text(*d, c.readings.run), U8(u8"运行"));
    EXPECT_EQ(Text(*d, c.readings.setFrequency), "050.00");
    EXPECT_EQ(Text(*d, c.readings.voltage), "220.0");
    // Power has no entry in the table: it is worked out from voltage and current, 220.0 times 1.5
    // giving 330.00.
    EXPECT_EQ(Text(*d, c.readings.power), "330.00");
    EXPECT_EQ(Text(*d, c.readings.busVoltage), "311");
    EXPECT_EQ(Text(*d, c.readings.fault), "Err7");
    EXPECT_EQ(ui::CheckBox(*d, c.boxes[1]).GetCheck(), 1);  // S2
    EXPECT_EQ(ui::CheckBox(*d, c.boxes[0]).GetCheck(), 0);
    EXPECT_EQ(ui::CheckBox(*d, c.boxes[7]).GetCheck(), 1);  // R1
    // Station 8 has readings but is not active, so its pane stays empty: the active flag decides,
    // not the data.
    EXPECT_EQ(Text(*d, kPaneControls[2].readings.run), "");
}

TEST_F(MonitorWindows, PagingKeepsEachStationsParameter) {
    for (int s : {2, 7}) MonitorTables.StationActive[s] = 1;
    auto d = Multi(0);
    ui::ComboBox(*d, kPaneControls[1].paramList).Choose(10);  // station 2: 1-01
    // The choice is stored by station, not by pane. That is what lets it survive when the same
    // pane shows another station.
    EXPECT_EQ(MonitorTables.StationSelectedGroup[2], 1);
    EXPECT_EQ(MonitorTables.StationSelectedIndex[2], 1);
    // Repeated turns would reveal a list that grows or a selection that drifts a little each time.
    for (int turn = 0; turn < 3; ++turn) {
        ui::test::ClickScrollBar(*d, ui::SB_LINEDOWN, kPageScrollBar);  // an arrow: one page
        EXPECT_EQ(d->PageIndex(), 1);
        EXPECT_EQ(d->PaneBlank[1], 0);  // station 7
        // Station 7 shares the pane but has its own stored choice, still the first entry; station
        // 2's position 10 must not carry over.
        EXPECT_EQ(ui::ComboBox(*d, kPaneControls[1].paramList).GetSelIndex(), 0);
        ui::test::ClickScrollBar(*d, ui::SB_LINEUP, kPageScrollBar);
        EXPECT_EQ(d->PageIndex(), 0);
        ui::ComboBox list(*d, kPaneControls[1].paramList);
        // The list is emptied before it is filled again, or the count would grow with each turn.
        EXPECT_EQ(list.GetCount(), kParamCount);
        EXPECT_EQ(list.GetSelIndex(), 10);
        EXPECT_EQ(list.GetString(10), "1-01");
    }
    ui::test::ClickScrollBar(*d, ui::SB_PAGEDOWN, kPageScrollBar);  // the trough: five pages
    EXPECT_EQ(d->PageIndex(), 5);
    // Page 5 begins at station 5 times 5 plus 1, which is 26.
    EXPECT_EQ(Text(*d, kPaneTitles[0]), U8(u8"站号: 026-"));
}

TEST_F(MonitorWindows, ConnectAndDisconnectTurnAPaneWithoutAFrame) {
    auto d = Multi(0);
    const StationControls& c = kPaneControls[3];
    d->PressButton(c.connect);
    EXPECT_EQ(MonitorTables.StationActive[4], 1);
    // The window remembers the station of the last button pressed, here pane 3 of page 0, so
    // station 4.
    EXPECT_EQ(d->RequestStation(), 4);
    EXPECT_EQ(d->PaneBlank[3], 0);
    EXPECT_FALSE(ui::Control(*d, c.connect).IsEnabled());
    // Connecting fills the list on the spot; the pane does not wait for a first reading.
    EXPECT_EQ(ui::ComboBox(*d, c.paramList).GetCount(), kParamCount);
    d->PressButton(c.disconnect);
    EXPECT_EQ(MonitorTables.StationActive[4], 0);
    EXPECT_EQ(d->PaneBlank[3], 1);
    EXPECT_TRUE(ui::Control(*d, c.connect).IsEnabled());
    EXPECT_EQ(ui::ComboBox(*d, c.paramList).GetCount(), 0);
    EXPECT_EQ(Text(*d, kPaneTitles[3]), U8(u8"站号: 004-"));  // the title stays
    // Both buttons change just the table and the pane. No request reaches the parent, so no frame
    // would follow from them.
    EXPECT_TRUE(Posted().empty());
}

TEST_F(MonitorWindows, ClearStationPaneBlanksOnlyAStationOfThePageShown) {
    for (int s : {3, 9}) MonitorTables.StationActive[s] = 1;
    auto d = Multi(0);
    Readings(3);
    d->UpdatePanes();
    // Station 9 is active but belongs to page 1, so the call has to leave the page on screen
    // untouched.
    d->ClearStationPane(9);  // another page
    EXPECT_EQ(d->PaneBlank[2], 0);
    EXPECT_EQ(Text(*d, kPaneControls[2].readings.setFrequency), "050.00");
    d->ClearStationPane(3);
    EXPECT_EQ(d->PaneBlank[2], 1);
    EXPECT_EQ(Text(*d, kPaneControls[2].readings.setFrequency), "");
    // Box 1 was on from the readings of S2; blanking clears the marks as well as the texts.
    EXPECT_EQ(ui::CheckBox(*d, kPaneControls[2].boxes[1]).GetCheck(), 0);
    EXPECT_TRUE(ui::Control(*d, kPaneControls[2].connect).IsEnabled());
}

TEST_F(MonitorWindows, ButtonsAndBoxesLeaveRequestsAndPostThem) {
    MonitorTables.StationActive[12] = 1;
    auto d = Multi(2);
    const StationControls& c = kPaneControls[1];
    // Run then stop before the client took the request: stop is sent.
    d->PressButton(c.run);
    d->PressButton(c.stop);
    d->PressButton(c.reverse);
    d->PressButton(c.faultReset);
    // The slots for run and stop are 0 and 6, for reverse and forward 1 and 7. Pressing one of a
    // pair clears the other, so the last press wins; the fault reset in slot 5 stands alone.
    const uint8_t* r = MonitorTables.StationCommandRequests[12];
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[6], 1);
    EXPECT_EQ(r[1], 1);
    EXPECT_EQ(r[7], 0);
    EXPECT_EQ(r[5], 1);
    // A box asks for the opposite of the reading, whatever its own mark.
    ui::CheckBox(*d, c.boxes[6]).Click();  // AIN
    ui::CheckBox(*d, c.boxes[8]).Click();  // R2
    // Box 6 is terminal 7 and box 8 is relay 2, each marked in its own row of the requests.
    EXPECT_EQ(MonitorTables.TerminalRequests[12][kTerminalToggles][7], 1);
    EXPECT_EQ(MonitorTables.TerminalRequests[12][kRelayToggles][2], 1);
    EXPECT_EQ(d->RequestStation(), 12);
    // Four buttons and two boxes make six posts: requests are not merged, even where stop has
    // replaced run.
    EXPECT_EQ(Posted(), std::vector<unsigned>(6, ClientReqSendCommands));
    // The click turned the box; the next redraw puts back the drive's reading.
    ASSERT_EQ(ui::CheckBox(*d, c.boxes[6]).GetCheck(), 1);
    d->UpdatePanes();
    EXPECT_EQ(ui::CheckBox(*d, c.boxes[6]).GetCheck(), 0);
    // With the reading itself on, the same redraw now leaves the box marked.
    MonitorTables.StationTerminalStates[12][7] = 1;
    d->UpdatePanes();
    EXPECT_EQ(ui::CheckBox(*d, c.boxes[6]).GetCheck(), 1);
}

TEST_F(MonitorWindows, WhileAnErrorIsAnsweredOnlyTheParameterListActs) {
    MonitorTables.StationActive[1] = 1;
    auto d = Multi(0);
        // Stands in for an error dialog being up. The window reads this global flag before it acts
        // on a button or a close.
        ModeFlags.CommErrorShown = 1;
    const StationControls& c = kPaneControls[0];
    d->PressButton(c.run);
    d->PressButton(c.disconnect);
    ui::test::KeyPress(*d, ui::VK_ESCAPE);
    ui::SendNotify(d->GetHandle(), ui::WM_CLOSE);
    // Neither Esc nor the close box may end the window now, and the disconnect above left its
    // station active.
    EXPECT_TRUE(d->IsWindow());
    EXPECT_EQ(MonitorTables.StationActive[1], 1);
    // Choosing a parameter touches only the stored selection and posts nothing, so it can stay
    // available during an error.
    ui::ComboBox(*d, c.paramList).Choose(3);
    EXPECT_EQ(MonitorTables.StationSelectedIndex[1], 3);
    EXPECT_TRUE(Posted().empty());
    // The flag is global and would otherwise block the windows of the tests that follow.
    ModeFlags.CommErrorShown = 0;
}

TEST_F(MonitorWindows, EnterDoesNothingEscAndTheCloseBoxEndTheMonitor) {
    for (bool esc : {true, false}) {
        auto d = Multi(0);
        // The parent outlives both windows; without this the second round would also see the first
        // one's close request.
        parent_.received.clear();
        ui::test::KeyPress(*d, ui::VK_RETURN);
        EXPECT_TRUE(d->IsWindow());
        if (esc) ui::test::KeyPress(*d, ui::VK_ESCAPE);
        else ui::SendNotify(d->GetHandle(), ui::WM_CLOSE);
        // The window is gone but the object still belongs to d, so it can still be asked.
        EXPECT_FALSE(d->IsWindow());
        EXPECT_EQ(ModeFlags.MultiMonitorOpen, 0);
        // The close is reported exactly once, whichever way the window was ended.
        EXPECT_EQ(Posted(), std::vector<unsigned>{ClientReqMonitorClosed});
    }
}

// ---- entries -----------------------------------------------------------------------------

TEST_F(MonitorWindows, TheParameterEntryChecksAsTheValueEditor) {
    MonitorTables.StationActive[1] = 1;
    auto d = Multi(0);
    const StationControls& c = kPaneControls[0];
    // Takes the group times 100 plus index form: 1506 is 15-06.
    auto choose = [&](int code) { ui::ComboBox(*d, c.paramList).Choose(CataloguePosition(code)); };
    // SetText replaces the whole entry without going through the keys; the button then checks it
    // and leaves the request.
    auto set = [&](const char* typed) {
        ui::Edit(*d, c.newValue).SetText(typed);
        d->PressButton(c.paramSet);
    };
    // 0-01 has no check: anything the picture lets through is written.
    choose(1);
    set("6553.5");
    // Indexed by station, group and index. The one decimal is dropped from the number: 6553.5
    // becomes 65535, the largest value 16 bits hold.
    EXPECT_EQ(MonitorTables.StationParamRequests[1][0][1], 65535);
    EXPECT_EQ(Posted(), std::vector<unsigned>{ClientReqWriteParam});
    // 15-06 takes 0 and 1110 to 1112 only.
    choose(1506);
    EXPECT_EQ(Text(*d, c.newValue), "");  // emptied by the choice
    // The answer must be waiting before the entry is set, because the message box holds up the
    // button press until it is answered.
    ui::test::AnswerMessageBox(ui::IDOK);
    set("1");
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    const ui::test::MessageBoxSeen& box = ui::test::MessageBoxesShown()[0];
    EXPECT_NE(box.text.find("15-06"), std::string::npos);
    EXPECT_NE(box.text.find("0,1110/1111/1112"), std::string::npos);
    EXPECT_EQ(box.caption, U8(u8"错误"));
    // A refused value leaves no request behind, so the drive cannot receive it later.
    EXPECT_EQ(MonitorTables.StationParamRequests[1][15][6], 0);
    // Polling is released again once the message box has been answered.
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    // 5-10's lower bound shows with its three decimals.
    choose(510);
    ui::test::AnswerMessageBox(ui::IDOK);
    set("0");
    // The list of boxes keeps growing through the test, so this one is the second.
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 2u);
    EXPECT_NE(ui::test::MessageBoxesShown()[1].text.find("0.001~"), std::string::npos);
    // Still the one post from 0-01: neither refused entry reached the parent.
    EXPECT_EQ(Posted().size(), 1u);
    // Accepted: the canonical text stands in the edit.
    set("1.5");
    // The text is rewritten from the accepted value: 1.5 with three decimals is stored as 1500 and
    // shown as 1.500.
    EXPECT_EQ(Text(*d, c.newValue), "1.500");
    EXPECT_EQ(MonitorTables.StationParamRequests[1][5][10], 1500);
}

TEST_F(MonitorWindows, TheFrequencyEntryTakesDigitsAndOnePointWithinTheLimits) {
    MonitorTables.StationActive[1] = 1;
    auto d = Multi(0);
    const StationControls& c = kPaneControls[0];
    ui::Edit edit(*d, c.frequencyEntry);
    // Letters would parse as 0 Hz and stop a running drive: they never get in.
    edit.Type("5a0.5.5x");
    EXPECT_EQ(Text(*d, c.frequencyEntry), "50.55");
    edit.SetText("");
    edit.Type("50");
    d->PressButton(c.frequencySet);
    EXPECT_EQ(Text(*d, c.frequencyEntry), "050.00");
    // Requests are in hundredths of a hertz, so 50 becomes 5000 while the edit shows 050.00.
    EXPECT_EQ(MonitorTables.StationFrequencyRequests[1], 5000);
    // 5.555 is read as 5555 Hz: above the drive's upper limit.
    MonitorTables.FrequencyLimits[0][1] = 6000;
    // Set directly, past the key filter, so it is the check behind the button that has to refuse
    // it.
    edit.SetText("5.555");
    ui::test::AnswerMessageBox(ui::IDOK);
    d->PressButton(c.frequencySet);
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_NE(ui::test::MessageBoxesShown()[0].text.find("3-00: 060.00 Hz"), std::string::npos);
    // The refused entry leaves the earlier request of 50 Hz as it was.
    EXPECT_EQ(MonitorTables.StationFrequencyRequests[1], 5000);
    EXPECT_EQ(Posted(), std::vector<unsigned>{ClientReqWriteFrequency});
}

// ---- the single-station window ------------------------------------------------------------

TEST_F(MonitorWindows, TheSingleWindowIsAlwaysDrawnAndCaptioned) {
    std::strcpy(Params.StationDescriptions[5], "fan");
    MonitorTables.StationSelectedIndex[5] = 4;  // left from an earlier window
    auto d = Single(5);
    EXPECT_EQ(ui::Cp936ToUtf8(d->GetCaption()), U8(u8"站号: 005-fan"));
    // Unlike the paged window, which keeps a station's stored choice, this one starts over at the
    // first parameter.
    EXPECT_EQ(MonitorTables.StationSelectedIndex[5], 0);  // back to 0-00
    EXPECT_EQ(ui::ComboBox(*d, kSingleMonitorControls.paramList).GetCount(), kParamCount);
    Readings(5);
    d->UpdateStatus();
    EXPECT_EQ(Text(*d, kSingleMonitorControls.readings.outputFrequency), "049.90");
    EXPECT_EQ(Text(*d, kSingleMonitorControls.readings.torque), "100.5");
    // Station 5 was never marked active: this window has no blank state and draws its station
    // regardless.
    EXPECT_TRUE(ui::Control(*d, kSingleMonitorControls.run).IsEnabled());
    // A description of 64 characters fits the caption.
    std::memset(Params.StationDescriptions[5], 'x', 64);
    Params.StationDescriptions[5][64] = 0;
    d->UpdateCaption();
    // Compared as CP936 bytes, the form GetCaption returns, so only the fixed part needs
    // converting.
    EXPECT_EQ(d->GetCaption(), ui::Utf8ToCp936(U8(u8"站号: 005-")) + std::string(64, 'x'));
}

TEST_F(MonitorWindows, TheSingleWindowsButtonsAndItsClose) {
    auto d = Single(9);
    const StationControls& c = kSingleMonitorControls;
    d->PressButton(c.forward);
    d->PressButton(c.reverse);
    ui::CheckBox(*d, c.boxes[0]).Click();
    EXPECT_EQ(MonitorTables.StationCommandRequests[9][1], 1);
    // Reverse came after forward and cleared its slot, as in the window with five panes.
    EXPECT_EQ(MonitorTables.StationCommandRequests[9][7], 0);
    EXPECT_EQ(MonitorTables.TerminalRequests[9][kTerminalToggles][1], 1);
    ui::Edit(*d, c.frequencyEntry).SetText("12.5");
    d->PressButton(c.frequencySet);
    EXPECT_EQ(MonitorTables.StationFrequencyRequests[9], 1250);
    ui::test::KeyPress(*d, ui::VK_RETURN);
    EXPECT_TRUE(d->IsWindow());
    // While an error is answered only the parameter list acts.
    ModeFlags.CommErrorShown = 1;
    d->PressButton(c.run);
    // IDCANCEL closes this window at the end of the test, but with the flag up it is ignored just
    // like Run.
    d->PressButton(ui::IDCANCEL);
    ui::SendNotify(d->GetHandle(), ui::WM_CLOSE);
    EXPECT_TRUE(d->IsWindow());
    EXPECT_EQ(MonitorTables.StationCommandRequests[9][0], 0);
    ui::ComboBox(*d, c.paramList).Choose(2);
    EXPECT_EQ(MonitorTables.StationSelectedIndex[9], 2);
    ModeFlags.CommErrorShown = 0;
    d->PressButton(ui::IDCANCEL);  // "退 出"
    EXPECT_FALSE(d->IsWindow());
    EXPECT_EQ(ModeFlags.SingleMonitorOpen, 0);
    // In order of use: forward, reverse, the box, the frequency, the close. The presses made
    // during the error and the choices in the list added nothing.
    EXPECT_EQ(Posted(), (std::vector<unsigned>{ClientReqSendCommands, ClientReqSendCommands, ClientReqSendCommands,
                                                ClientReqWriteFrequency, ClientReqMonitorClosed}));
}

// ---- the status panel -------------------------------------------------------------------------

class StatusPanel : public shelltest::FrameTest {
protected:
    // Looked up afresh from the editor's tool slot on every call, and null when there is no editor
    // or no panel. A pointer taken earlier must not be used once the panel has been closed.
    INVStatusList* Panel() {
        auto* editor = dynamic_cast<MyEditChild*>(EditorWindow);
        return editor ? dynamic_cast<INVStatusList*>(editor->Tool(ToolSlot::StatusPanel)) : nullptr;
    }
};

TEST_F(StatusPanel, ShowsTheLadderPollsRecordsRefreshesOnTheTickAndClosesWithEsc) {
    Start();
    // Comes before the document is made, so that the ladder editor, which owns the panel, is the
    // one opened.
    DocumentState.DocIsLadder = 1;
    Client().InitNewDocument();
    ASSERT_NE(EditorWindow, nullptr);
    // As the editor's activation does; the offscreen screen activates nothing.
    WindowHandles.ActiveChildHwnd = EditorWindow->GetHandle();
    // The panel reads the simulation record and not the station tables, with its readings spread
    // over two arrays.
    SimulationStateRecord& sim = Simulation;
    sim.DeviceStates[kDriveStatusRow][0] = 2;  // only exactly 1 counts as running
    // The second entry is the direction: 1 shows as reverse.
    sim.DeviceStates[kDriveStatusRow][1] = 1;
    sim.AnalogRawValues[1] = 5000;
    sim.AnalogRawValues[2] = 4990;
    sim.DriveMonitorValues[3] = 3800;
    // 15 is 1.5 A; with the 380.0 V above it gives the power of 570.00.
    sim.AnalogRawValues[6] = 15;
    // Torque shows only the last four digits: 12345 loses its leading 1 and appears as 234.5.
    sim.AnalogRawValues[7] = 12345;
    sim.DriveMonitorValues[6] = 0;
    // 46 has no text and shows as an empty field, while 45, used further down, shows as Err7.
    sim.DriveFaultCode = 46;
    ModeFlags.MonitorActive = 1;
    Client().SendEditor(EditorCmdShowStatusPanel);
    INVStatusList* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ModeFlags.StatusPanelOpen, 1);
    const std::vector<std::pair<int, std::string>> shown = {
        {kPanelRunState, U8(u8"停止")}, {kPanelDirection, U8(u8"反转 <<")}, {kPanelSetFrequency, "050.00"},
        {kPanelOutputFrequency, "049.90"}, {kPanelVoltage, "380.0"}, {kPanelCurrent, "001.5"},
        {kPanelPower, "570.00"}, {kPanelTorque, "234.5"}, {kPanelBusVoltage, "0"}, {kPanelFault, ""}};
    for (const auto& [id, text] : shown) EXPECT_EQ(Text(*panel, id), text) << id;
    sim.DriveFaultCode = 45;
    sim.DeviceStates[kDriveStatusRow][0] = 1;
    // The open panel takes up the changed record on this command, which stands for the editor's
    // tick.
    Client().SendEditor(EditorCmdTick);
    EXPECT_EQ(Text(*panel, kPanelFault), "Err7");
    EXPECT_EQ(Text(*panel, kPanelRunState), U8(u8"运行"));
    ui::test::KeyPress(*panel, ui::VK_ESCAPE);
    EXPECT_EQ(ModeFlags.StatusPanelOpen, 0);
    // Esc removes the panel from its slot as well as from the screen, so the pointer held above is
    // finished with.
    EXPECT_EQ(Panel(), nullptr);
    // The View menu's command makes it again.
    Client().CmViewInverterStatus();
    // The slot is filled again, so closing with Esc does not prevent a second panel.
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(ModeFlags.StatusPanelOpen, 1);
    ModeFlags.MonitorActive = 0;
}

}  // namespace
