// The monitor and drive-control commands against emulated drives on COM1:
// the multi-station scan, the single-station and on-line ladder starts, the
// stops, the simulation and the ladder run and stop of a drive. The checks
// are the mode flags, the timers, the windows, the menu marks, the frames the
// drives saw and the editor codes sent.
#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "comm/gui/failure_report.h"
#include "comm/gui/progress_dialog.h"
#include "comm/gui/read_dialog.h"
#include "comm/register_map.h"
#include "document_fixture.h"
#include "ladder/gui/editor.h"
#include "monitor/gui/inv_status_list.h"
#include "tests/support/gui/dialog_pictures.h"
#include "ladder/sim_state.h"
#include "monitor/gui/monitor_inv_dialog.h"
#include "monitor/gui/monitor_minv_dialog.h"
#include "monitor/gui/monitor_sel_dialog.h"
#include "monitor/station_tables.h"
#include "params/catalogue.h"
#include "params/gui/station_dialog.h"
#include "tests/support/emulator_fixture.h"
#include "ui/controls.h"
#include "ui/cp936.h"
#include "ui/menu.h"

namespace {

using shelltest::DocumentTest;

// Runs the commands either through the menu with Run, which includes the selection dialog, or
// directly on Client(), which skips it. StartOn prepares a MonitorCommands test: emulated drives,
// a document, an open link and a current station. Answers to dialogs and message boxes are queued
// before the command, because the command shows them and takes the answers before it returns.
// Results are then read from state shared with the program, such as ModeFlags, Connection and
// MonitorTables, from the drives' request log and from the codes the editor recorded. The picture
// test at the end sets up the real frame itself and steps the polling by hand.
std::string Shown(ui::TextGadget* g) { return g ? ui::Cp936ToUtf8(g->GetText()) : std::string(); }
// A u8 literal has its own character type, which does not convert to const char*; the cast keeps
// the UTF-8 bytes unchanged for comparison with std::string.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }
bool Has(const std::vector<unsigned>& codes, unsigned code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

constexpr int kDialogNotPlcMode = 1;

// Presses Esc in the progress window as soon as one shows, as a person
// stopping the scan.
class CancelProgress {
public:
    // Must be constructed before the scan starts, since the scan's call does not return until the
    // scan is over. The connection has no context object but ends with its sender, timer_, so the
    // captured `this` cannot be used after destruction.
    CancelProgress() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Looks through the low window handles for a progress window that is really open; the
            // cast yields null for other kinds of window. A handle of 4096 or more would not be
            // found.
            for (ui::Handle h = 1; h < 4096; ++h)
                if (auto* p = dynamic_cast<SPEEDDialog*>(ui::WindowFromHandle(h)); p && p->IsWindow()) {
                    ui::test::KeyPress(*p, ui::VK_ESCAPE);
                    timer_.stop();
                    return;
                }
        });
        // With an interval of 0 the timer fires whenever the event loop runs, so the look-up
        // repeats inside the command's own event processing until the key has been pressed.
        timer_.start(0);
    }

private:
    QTimer timer_;
};

class MonitorCommands : public DocumentTest {
protected:
    // The base fixture is taken down while the emulated drives still exist; the drives go last.
    // The reset also copes with a StartOn that failed before it created them.
    void TearDown() override {
        DocumentTest::TearDown();
        drives_.reset();
    }
    // Drives at `stations`, the frame with a first document, the link open
    // and connected to `current`.
    void StartOn(std::vector<int> stations, bool ladder = true, int current = 0) {
        emu::EmulatorOptions o;
        // Copied rather than moved, because the station list is read again below, after `o` has
        // been moved from.
        o.stations = stations;
        drives_ = std::make_unique<DrivesOnCom1>(std::move(o));
        std::string error;
        // A failed ASSERT returns from StartOn alone, not from the test that called it. It also
        // requires the helper to return void.
        ASSERT_TRUE(drives_->Start(error)) << error;
        StartWithDocument(ladder);
        ASSERT_TRUE(shelltest::PtyLine::OpenOn(Client()));
        Connection.Connected = 1;
        // A `current` of 0 means the first station in the list, so {7, 12} starts on 7 while {3,
        // 6} with 6 starts on 6. The list must not be empty when no current station is given.
        Connection.CurrentStation = uint8_t(current ? current : stations.front());
    }
    // The first star goes through the unique_ptr and the second through DrivesOnCom1 to the
    // emulator, so this may be called only after StartOn has created the drives.
    emu::DriveEmulator& Drives() { return **drives_; }
    // The stations the command sees as listed.
    static void List(std::vector<int> stations) {
        StationListRecord& l = Connection.StationList;
        l.StationCount = int(stations.size());
        // The program's station list counts from 1: List({1, 7, 12}) fills entries 1 to 3 and
        // leaves entry 0 alone. Entries past the new count keep their old values, so StationCount
        // alone limits the list.
        for (std::size_t i = 0; i < stations.size(); ++i) l.StationNumbers[i + 1] = stations[i];
    }
    // Null when there is no monitor window or it is of the other kind. The object can outlast its
    // closed window, so a non-null result does not mean the window is open; tests that care also
    // ask IsWindow.
    MonitorMINVDialog* Multi() { return dynamic_cast<MonitorMINVDialog*>(Client().MonitorWindow()); }
    MonitorINVDialog* Single() { return dynamic_cast<MonitorINVDialog*>(Client().MonitorWindow()); }
    // The marks of Monitor, Simulate, Run and Stop, as the Operation menu shows them.
    std::vector<bool> Marks() {
        // Brings the marks up to date first; without this the menu could still show those of an
        // earlier state.
        Client().UpdateMenuChecks();
        ui::Menu* op = SubMenuHandles[1];
        std::vector<bool> marks;
        for (int id : {CM_MONITOR, CM_SIMULATE, CM_PLCRUN, CM_PLCSTOP}) marks.push_back(op->IsChecked(id));
        return marks;
    }
    // The next monitor selection: the stations of `list` ("" for one station,
    // `station`), or the ladder of `station`.
    static void Choose(const char* list, int station = 1, bool ladder = false) {
        // Only queues the answer; the lambda runs later, when the command opens the dialog. It
        // therefore captures by value, and `list` must outlive this call, as the string literals
        // passed here do. `ladder` has no effect when a list is given.
        ui::test::AnswerDialog(kMonitorSelDialogId, [=](ui::Dialog& d) {
            if (*list) {
                ui::RadioButton(d, kSelAllStations).Click();
                ui::Edit(d, kSelListEdit).SetText(list);
            } else {
                ui::RadioButton(d, kSelSingleStation).Click();
                ui::RadioButton(d, ladder ? kSelLadderStatus : kSelDriveStatus).Click();
                // Combo positions count from 0 and stations from 1, so station 3 is position 2.
                ui::ComboBox(d, kSelStationCombo).Choose(station - 1);
            }
            d.PressButton(ui::IDOK);
        });
    }
    std::unique_ptr<DrivesOnCom1> drives_;
};

// ---- Monitor (301) --------------------------------------------------------------------------

TEST_F(MonitorCommands, MonitorTakesTheChosenStationAndADocumentOfTheRightKind) {
    // The current station is 6 and the selection names 3, so the checks below can tell the chosen
    // station from the one already connected.
    StartOn({3, 6}, true, 6);
    ModeFlags.OnlineEdit = 1;
    Choose("", 3);
    Run(CM_MONITOR);
    ASSERT_NE(Single(), nullptr);
    EXPECT_EQ(Single()->MonitorStation, 3);
    EXPECT_EQ(Connection.CurrentStation, 3);
    EXPECT_EQ(ModeFlags.OnlineEdit, 0);
    EXPECT_EQ(Shown(StatusGadgets.EditModeGadget), Str(1048));
    EXPECT_EQ(DocumentState.DocIsLadder, 0);  // a fresh parameter document
    EXPECT_STREQ(DocumentState.DocFileName, "None.orv");
    // Monitor while a window monitors a parameter document does nothing.
    const std::size_t frames = Drives().Requests().size();
    Run(CM_MONITOR);
    EXPECT_EQ(Drives().Requests().size(), frames);
    EXPECT_TRUE(Single()->IsWindow());
}

// A save that does not happen ends the command: the unsaved ladder keeps its
// kind and its name, so a later Save cannot write a parameter body into it.
TEST_F(MonitorCommands, MonitorEndsWhenTheSaveQuestionEndsWithoutASave) {
    StartOn({3});
    std::strcpy(DocumentState.DocFileName, "x.plc");
    DocumentState.DocModified = 1;
    // A marker in the first cell; finding it again at the end shows that the ladder's contents
    // were not replaced.
    LineCell(0, 0) = 'I';
    Choose("", 3);
    AnswerBoxes({ui::IDYES});
    ui::test::AnswerFileDialog("");  // Save As cancelled
    Run(CM_MONITOR);
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_STREQ(DocumentState.DocFileName, "x.plc");
    EXPECT_EQ(LineCell(0, 0), 'I');
    EXPECT_EQ(Client().MonitorWindow(), nullptr);
    EXPECT_EQ(ModeFlags.MonitorActive, 0);
}

TEST_F(MonitorCommands, AnEmptyStationListFromTheSelection) {
    StartOn({3}, false);
    // The dash is a list without a station number. An empty string would not do, as Choose takes
    // that for the single-station choice.
    Choose("-");
    Run(CM_MONITOR);
    ASSERT_NE(Multi(), nullptr);
    EXPECT_EQ(Connection.StationList.StationCount, 0);
    EXPECT_TRUE(Drives().Requests().empty());
    EXPECT_EQ(Multi()->PageIndex(), 0);
}

// ---- the multi-station window ----------------------------------------------------------------

TEST_F(MonitorCommands, TheScanMarksTheStationsThatAnswerAndOpensOnTheFirstOnesPage) {
    StartOn({7, 12});
    // Station 1 is listed but has no drive, so it is the silent one; 7 and 12 answer. A page holds
    // five stations, so 7, the first to answer, is on page (7 - 1) / 5 = 1, in pane (7 - 1) % 5 =
    // 1.
    List({1, 7, 12});
    MonitorTables.StationReadings[7][1] = 4321;  // from an earlier window
    Client().MonitorAllInverters();
    ASSERT_NE(Multi(), nullptr);
    EXPECT_EQ(Multi()->PageIndex(), 1);  // stations 6 to 10
    EXPECT_EQ(MonitorTables.StationActive[1], 0);
    EXPECT_EQ(MonitorTables.StationActive[7], 1);
    EXPECT_EQ(MonitorTables.StationActive[12], 1);
    EXPECT_EQ(FramesSeen(Drives(), 1, "08"), 2);  // two tries for a silent one
    EXPECT_EQ(FramesSeen(Drives(), 7, "08"), 1);
    EXPECT_EQ(Connection.CurrentStation, 12);  // the last tested
    EXPECT_EQ(Shown(StatusGadgets.StationGadget), Str(1045) + "   012");
    // The flags are 0 or 1, so a sum of 3 means that all three are set. Other tests here use the
    // same shorthand.
    EXPECT_EQ(ModeFlags.MonitorActive + ModeFlags.LadderRunning + ModeFlags.MultiMonitorOpen, 3);
    // The window shows this run's readings, not the last one's.
    EXPECT_EQ(ui::Cp936ToUtf8(ui::Control(*Multi(), kPaneControls[1].readings.setFrequency).GetText()), "000.00");
    // The scan does not ask for a drive's run state. PlcRunShown is still 0 here, so Stop carries
    // the mark although LadderRunning is set.
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, true}));
}

TEST_F(MonitorCommands, ACancelledScanOpensNoWindow) {
    // All three listed stations have a drive that answers, so it is the Esc key and not a time-out
    // that ends the scan.
    StartOn({1, 2, 3});
    List({1, 2, 3});
    CancelProgress cancel;
    Client().MonitorAllInverters();
    EXPECT_EQ(Client().MonitorWindow(), nullptr);
    EXPECT_EQ(ModeFlags.MonitorActive + ModeFlags.MultiMonitorOpen, 0);
}

TEST_F(MonitorCommands, AnEmptyListTestsNoStation) {
    StartOn({3});
    List({});
    // An empty list leaves old marks in place, and the window opens on the page of the first
    // marked station: (23 - 1) / 5 gives page 4. With the mark removed further down, the same
    // start falls back to page 0.
    MonitorTables.StationActive[23] = 1;  // still marked from an earlier window
    Client().MonitorAllInverters();
    ASSERT_NE(Multi(), nullptr);
    EXPECT_EQ(Multi()->PageIndex(), 4);
    EXPECT_TRUE(Drives().Requests().empty());
    // The qualified name calls the base class's Destroy even if the window class overrides it.
    // MonitorActive is then cleared by hand, so the second start is not made while monitoring
    // still counts as on.
    Multi()->ui::Dialog::Destroy(ui::IDCANCEL);
    MonitorTables.StationActive[23] = 0;
    ModeFlags.MonitorActive = 0;
    Client().MonitorAllInverters();
    EXPECT_EQ(Multi()->PageIndex(), 0);
}

// ---- one station ---------------------------------------------------------------------------------

TEST_F(MonitorCommands, OneStationReadsVersionModelAndRunStateThenOpensItsWindow) {
    StartOn({5});
    // The version register holds hundredths: 1234 is stored as it is in DriveVersion and shown as
    // 12.34 in the status bar.
    Drives().SetRegister(5, reg::kVersion, 1234);
    Drives().SetRegister(5, reg::kPlcRunState, 1);
    Client().MonitorInverter();
    ASSERT_NE(Single(), nullptr);
    EXPECT_EQ(Single()->MonitorStation, 5);
    EXPECT_EQ(Connection.DriveVersion, 1234);
    EXPECT_EQ(Shown(StatusGadgets.VersionGadget), U8(u8"版本: 12.34"));
    EXPECT_EQ(ModeFlags.PlcRunShown, 1);
    EXPECT_EQ(Shown(StatusGadgets.LadderStateGadget), Str(1018));
    const int model = Drives().Register(5, reg::kModelCode);
    // The cache is indexed by station, parameter group and number, so the model code read at the
    // start lands at 15-00 of station 5. The window can show it below without a further poll.
    EXPECT_EQ(MonitorTables.StationParameterCache[5][15][0], model);
    ui::ComboBox(*Single(), kSingleMonitorControls.paramList).Choose(149);  // 15-00
    char four[8];
    // Padded to four digits as the window shows it: a code of 475 would read 0475.
    std::snprintf(four, sizeof four, "%04d", model);
    EXPECT_EQ(ui::Control(*Single(), kSingleMonitorControls.presentValue).GetText(), four);
    EXPECT_EQ(ModeFlags.MonitorActive + ModeFlags.LadderRunning + ModeFlags.SingleMonitorOpen, 3);
    // A second start while monitoring does nothing.
    const std::size_t frames = Drives().Requests().size();
    Client().MonitorInverter();
    EXPECT_EQ(Drives().Requests().size(), frames);
}

TEST_F(MonitorCommands, AFailedReadOpensNoWindow) {
    StartOn({5});
    Drives().AddFault({emu::Fault::NoReply, 5, -1});
    ui::test::AnswerDialogWith(kDialogTimeout, ui::IDOK);
    Client().MonitorInverter();
    EXPECT_EQ(Client().MonitorWindow(), nullptr);
    // The version read is sent three times before the time-out dialog appears, against two tries
    // per station in the scan. No later read follows, or the count would be higher.
    EXPECT_EQ(FramesSeen(Drives(), 5), 3);
    EXPECT_TRUE(ui::test::Beeps().empty());  // the version's time-out comes without a beep
    EXPECT_EQ(ModeFlags.MonitorActive, 0);
}

// ---- the ladder on-line ------------------------------------------------------------------------

TEST_F(MonitorCommands, ADriveOutsideItsPlcModeRefusesBeforeAnyQuestion) {
    StartOn({1});
    Drives().SetRegister(1, reg::kOperationMode, 2);
    ui::test::AnswerDialogWith(kDialogNotPlcMode, ui::IDOK);
    Client().MonitorLadder();
    EXPECT_EQ(ui::test::DialogsShown(), std::vector<int>{kDialogNotPlcMode});
    // The question whether to read the drive's program is a message box, so an empty list shows
    // that the mode was checked before it.
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
    EXPECT_EQ(ModeFlags.MonitorActive, 0);
}

TEST_F(MonitorCommands, NoToTheReadQuestionMonitorsTheProgramInTheEditor) {
    StartOn({1});
    LineCell(0, 0) = 'I';
    Drives().SetRegister(1, reg::kPlcRunState, 1);
    // Function registers start at input 1, so offset 2 is input 3, while PcInputEnabled is indexed
    // by the input number itself. Input 2 is checked too, to catch a shift by one.
    Drives().SetRegister(1, reg::kInputFunctions + 2, 24);  // input 3 belongs to the PC
    ui::test::AnswerMessageBox(ui::IDNO);
    // Drops the codes recorded while the document was set up, so that those found below come from
    // the command.
    editor_->codes.clear();
    Client().MonitorLadder();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(2011, 1016)});
    EXPECT_EQ(LineCell(0, 0), 'I');
    EXPECT_EQ(ModeFlags.MonitorActive + ModeFlags.LadderRunning + ModeFlags.PlcRunShown, 3);
    EXPECT_EQ(ModeFlags.PcInputEnabled[3], 1);
    EXPECT_EQ(ModeFlags.PcInputEnabled[2], 0);
    EXPECT_EQ(FramesSeen(Drives(), 1, "03"), 5);  // mode, version, run state, inputs, 0x004F
    EXPECT_TRUE(Has(editor_->codes, EditorCmdShowInputTool));
    EXPECT_TRUE(Has(editor_->codes, EditorCmdShowStatusPanel));
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    // Monitor again in a ladder document stops it, reading the version first.
    ModeFlags.SimInToolOpen = ModeFlags.StatusPanelOpen = 1;
    // The two flags above mark the tools as open, which gives the stop something to hide. Clearing
    // the record keeps the show codes of the start out of the checks.
    editor_->codes.clear();
    Run(CM_MONITOR);
    EXPECT_EQ(ModeFlags.MonitorActive + ModeFlags.LadderRunning + ModeFlags.PlcRunShown, 0);
    EXPECT_TRUE(Has(editor_->codes, EditorCmdHideInputTool));
    EXPECT_TRUE(Has(editor_->codes, EditorCmdHideStatusPanel));
}

// Each start of a monitor ends a running simulation: its flag, its timers,
// and the marks of Monitor, Simulate, Run and Stop follow.
TEST_F(MonitorCommands, EveryMonitorStartEndsASimulation) {
    // One row per way to start monitoring. `start` is a member function pointer, so the loop calls
    // it on the client directly; the last two columns are the flag values expected after the
    // start.
    struct Case {
        const char* name;
        void (MyEditClient::*start)();
        bool ladder;
        int window;  // 0 none, 1 single, 2 multi
        int ladderRunning, plcRunShown;
    };
    const Case cases[] = {
        {"all stations", &MyEditClient::MonitorAllInverters, false, 2, 1, 1},  // PlcRunShown kept
        {"one station", &MyEditClient::MonitorInverter, false, 1, 1, 0},       // from the drive: stopped
        {"ladder", &MyEditClient::MonitorLadder, true, 0, 0, 0},              // from the drive: stopped
    };
    StartOn({1});
    List({1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one StartOn, so the previous case's window and flag must be cleared
        // first; a start made while monitoring is active does nothing.
        Client().CloseMonitorWindow();
        ModeFlags.MonitorActive = 0;
        // The simulation is started on a ladder document; the kind the case needs is set only once
        // it is running.
        DocumentState.DocIsLadder = 1;
        Run(CM_SIMULATE);
        // Both timers must be armed here, or finding them off after the start would prove nothing.
        ASSERT_EQ(Client().SecondTimerArmed + Client().MinuteTimerArmed, 2);
        DocumentState.DocIsLadder = c.ladder;
        // Of the three starts only the ladder's asks whether to read the drive's program; No keeps
        // the one in the editor.
        if (c.ladder) ui::test::AnswerMessageBox(ui::IDNO);
        (Client().*c.start)();
        EXPECT_EQ(ModeFlags.MonitorActive, 1);
        EXPECT_EQ(ModeFlags.Simulating, 0);
        EXPECT_EQ(ModeFlags.LadderRunning, c.ladderRunning);
        EXPECT_EQ(ModeFlags.PlcRunShown, c.plcRunShown);
        EXPECT_EQ(Client().SecondTimerArmed + Client().MinuteTimerArmed, 0);
        EXPECT_EQ(Single() != nullptr && Single()->IsWindow(), c.window == 1);
        EXPECT_EQ(Multi() != nullptr && Multi()->IsWindow(), c.window == 2);
        // Connected, the Run and Stop marks follow the drive's known state.
        EXPECT_EQ(Marks(), (std::vector<bool>{true, false, c.plcRunShown == 1, c.plcRunShown == 0}));
    }
}

// Yes reads the drive's program first, with a read dialog that offers the
// ladder alone and no on-line editing; a cancelled read starts nothing.
TEST_F(MonitorCommands, YesToTheReadQuestionReadsTheDrivesProgramFirst) {
    StartOn({1});
    // The program image's first words, as the read asks for them.
    auto imageReads = [&] { return FramesSeen(Drives(), 1, "030200"); };
    // Cancel goes first because it leaves nothing running. After the OK pass monitoring stays
    // active, and a further start would not be a fresh one.
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        ui::test::Reset();
        ui::test::AnswerMessageBox(ui::IDYES);
        ui::test::AnswerDialog(kReadDialogId, [cancel](ui::Dialog& d) {
            EXPECT_FALSE(ui::Control(d, kReadOnlineCheck).IsEnabled());
            // The flag is back to 0 once the command returns, so it has to be checked from inside
            // the open dialog.
            EXPECT_EQ(ModeFlags.ReadForMonitor, 1);
            d.PressButton(cancel ? ui::IDCANCEL : ui::IDOK);
        });
        // The drives' request log grows over both passes, so the check looks for an increase and
        // not for a fixed number.
        const int before = imageReads();
        Client().MonitorLadder();
        EXPECT_EQ(imageReads() > before, !cancel);
        EXPECT_EQ(ModeFlags.ReadForMonitor, 0);
        EXPECT_EQ(ModeFlags.PollSuspended, 0);
        EXPECT_EQ(ModeFlags.MonitorActive, cancel ? 0 : 1);
    }
}

// ---- simulation, exit -------------------------------------------------------------------------------

TEST_F(MonitorCommands, SimulateStartsAndASecondCallStops) {
    StartOn({1});
    // A value left over from an earlier run; the start of the simulation must set it back to 0.
    Simulation.AnalogRawValues[1] = 77;
    Run(CM_SIMULATE);
    EXPECT_EQ(ModeFlags.Simulating + ModeFlags.LadderRunning + ModeFlags.PlcRunShown, 3);
    EXPECT_EQ(ModeFlags.MonitorActive, 0);
    EXPECT_EQ(Client().SecondTimerArmed + Client().MinuteTimerArmed, 2);
    EXPECT_EQ(Simulation.AnalogRawValues[1], 0);
    EXPECT_EQ(Shown(StatusGadgets.LadderStateGadget), Str(1018));
    const std::vector<unsigned> start = {EditorCmdSimStart, EditorCmdRepaint, EditorCmdShowInputTool,
                                         EditorCmdShowStatusPanel, EditorCmdShowAnalogTool, EditorCmdShowEncoderTool};
    // Comparing the whole list fixes the order of the codes and also fails on an extra one. The
    // hide codes of the stop are compared the same way.
    EXPECT_EQ(editor_->codes, start);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, true, false}));
    ModeFlags.SimInToolOpen = ModeFlags.StatusPanelOpen = ModeFlags.SimAnaInToolOpen = ModeFlags.SimEncToolOpen = 1;
    editor_->codes.clear();
    Run(CM_SIMULATE);
    EXPECT_EQ(ModeFlags.Simulating + ModeFlags.LadderRunning + ModeFlags.PlcRunShown, 0);
    EXPECT_EQ(Client().SecondTimerArmed + Client().MinuteTimerArmed, 0);
    EXPECT_EQ(editor_->codes, (std::vector<unsigned>{EditorCmdRepaint, EditorCmdHideInputTool, EditorCmdHideStatusPanel,
                                                     EditorCmdHideAnalogTool, EditorCmdHideEncoderTool}));
}

TEST_F(MonitorCommands, ACoilUsedTwiceRefusesTheSimulation) {
    StartOn({1});
    // The same coil, T1, is placed twice, which the check before the simulation rejects with a
    // message box. The timer check below shows that the refusal leaves the second timer off.
    Coil(0, 'T', '1');
    Coil(1, 'T', '1');
    ui::test::AnswerMessageBox(ui::IDOK);
    Run(CM_SIMULATE);
    EXPECT_EQ(ModeFlags.Simulating, 0);
    EXPECT_EQ(Client().SecondTimerArmed, 0);
}

TEST_F(MonitorCommands, LadderExitWhileIdleChangesNothing) {
    StartOn({1});
    // This text and the input state below are values an exit could wipe; both must survive when
    // nothing is running. The end of the test shows the contrast: a real exit puts x.xx in the
    // version field.
    SetStatusText(StatusGadgets.VersionGadget, "v");
    Simulation.DeviceStates[kInputRow][1] = 1;
    Run(CM_LADDEREXIT);
    EXPECT_EQ(Shown(StatusGadgets.VersionGadget), "v");
    EXPECT_EQ(Simulation.DeviceStates[kInputRow][1], 1);
    EXPECT_TRUE(editor_->codes.empty());
    // While monitoring one station it ends the run; the window stays open.
    Client().MonitorInverter();
    ASSERT_NE(Single(), nullptr);
    Run(CM_LADDEREXIT);
    EXPECT_EQ(ModeFlags.MonitorActive + ModeFlags.LadderRunning, 0);
    EXPECT_TRUE(Single()->IsWindow());
    EXPECT_EQ(Shown(StatusGadgets.VersionGadget), U8(u8"版本: x.xx"));
}

// ---- the drive's ladder run and stop ---------------------------------------------------------------

TEST_F(MonitorCommands, RunOutsideMonitoringAsksForTheStationFromOne) {
    StartOn({1, 4});
    Connection.CurrentStation = 0;  // after a broadcast write
    // The station combo is 0-based, so a current station of 0 has no position of its own and
    // station 1 is proposed instead. Choosing position 3 then selects station 4.
    ui::test::AnswerDialog(kSelectStationDialogId, [](ui::Dialog& d) {
        EXPECT_EQ(ui::ComboBox(d, kStationCombo).GetSelIndex(), 0);  // station 1 proposed
        ui::ComboBox(d, kStationCombo).Choose(3);
        d.PressButton(ui::IDOK);
    });
    Run(CM_PLCRUN);
    EXPECT_EQ(Connection.CurrentStation, 4);
    EXPECT_EQ(Drives().Register(4, reg::kPlcRunState), 1);
    EXPECT_EQ(Shown(StatusGadgets.LadderStateGadget), Str(1018));
    EXPECT_EQ(ModeFlags.LadderRunning + ModeFlags.PlcRunShown, 0);  // only the text outside monitoring
    EXPECT_EQ(editor_->codes.back(), EditorCmdRepaint);
}

TEST_F(MonitorCommands, RunWhileMonitoringGoesToTheMonitoredStation) {
    StartOn({4});
    ui::test::AnswerMessageBox(ui::IDNO);
    Client().MonitorLadder();
    ASSERT_EQ(ModeFlags.MonitorActive, 1);
    // Clears the record of dialogs from the start of monitoring, so the empty list below speaks
    // for the stop command alone: it did not ask for a station.
    ui::test::Reset();
    Run(CM_PLCSTOP);
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    EXPECT_EQ(Drives().Register(4, reg::kPlcRunState), 0);
    EXPECT_EQ(ModeFlags.LadderRunning + ModeFlags.PlcRunShown, 0);
    Run(CM_PLCRUN);
    // Unlike a run outside monitoring, which changes only the status text, this one sets both
    // flags, and the Run mark follows them.
    EXPECT_EQ(ModeFlags.LadderRunning + ModeFlags.PlcRunShown, 2);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true, false}));
}

// ---- closing from outside --------------------------------------------------------------------------

TEST_F(MonitorCommands, DisconnectClosesTheWindowWithoutItsRequest) {
    StartOn({2});
    Client().MonitorInverter();
    ASSERT_NE(Single(), nullptr);
    ui::test::AnswerDialogWith(3, 106);  // the connection dialog's Disconnect
    Run(CM_CONNECT);
    // The object is still reachable after its window has closed, so the check is on IsWindow and
    // not on a null pointer.
    EXPECT_FALSE(Single()->IsWindow());
    EXPECT_EQ(ModeFlags.SingleMonitorOpen + ModeFlags.MonitorActive, 0);
}

TEST_F(MonitorCommands, NewDescriptionsRetitleTheOpenWindow) {
    StartOn({2}, false);
    List({2});
    // Queues the dialog's answer and then runs the command while a monitor window is open.
    // Position 1 of the combo is station 2, the one monitored in both halves of the test.
    const auto describe = [this](const char* text) {
        ui::test::AnswerDialog(44, [text](ui::Dialog& d) {
            ui::ComboBox(d, 103).Choose(1);
            ui::Edit(d, 104).SetText(text);
            d.PressButton(ui::IDOK);
        });
        Run(CM_STATIONDESC);
    };
    Client().MonitorAllInverters();
    ASSERT_NE(Multi(), nullptr);
    describe("mixer");
    // Station 2 sits in the second pane of the first page, hence index 1. The title is the
    // three-digit station number followed by its description.
    EXPECT_EQ(ui::Cp936ToUtf8(ui::Control(*Multi(), kPaneTitles[1]).GetText()), U8(u8"站号: 002-mixer"));

    Client().CloseMonitorWindow();
    ModeFlags.MonitorActive = 0;
    Client().MonitorInverter();
    ASSERT_NE(Single(), nullptr);
    // The single-station window carries the description in its caption, where the multi-station
    // window uses a title per pane.
    describe("pump");
    EXPECT_EQ(ui::Cp936ToUtf8(Single()->GetCaption()), U8(u8"站号: 002-pump"));
}

// ---- pictures ---------------------------------------------------------------------------------------

// The three windows with the drives' own values after a few poll ticks, in
// the program's real frame and editor.
class MonitorPictures : public shelltest::FrameTest {
protected:
    void TearDown() override {
        FrameTest::TearDown();
        drives_.reset();
    }
    std::unique_ptr<DrivesOnCom1> drives_;
};

TEST_F(MonitorPictures, TheWindowsWithTheDrivesValues) {
    emu::EmulatorOptions o;
    o.stations = {1, 2, 3};
    drives_ = std::make_unique<DrivesOnCom1>(std::move(o));
    std::string error;
    ASSERT_TRUE(drives_->Start(error)) << error;
    emu::DriveEmulator& drives = **drives_;
    for (int s : {1, 2, 3}) {
        // The values differ by station, 1500, 2500 and 3500, so a pane that showed another
        // station's reading would be noticed. Station 2's 2500 appears below as 025.00.
        drives.SetRegister(s, reg::kDriveValues, uint16_t(1000 * s + 500));
        drives.SetRegister(s, reg::kDriveValues + 1, uint16_t(1000 * s + 490));
        drives.SetRegister(s, reg::kDriveValues + 4, uint16_t(52 * s));
        drives.SetRegister(s, reg::kDriveValues + 6, 855);
        // The conditional binds more loosely than the bitwise or, so station 1 gets 1, station 2
        // gets 1 | 2 = 3 and station 3 gets 0. The extra bit is what makes station 2 show the
        // reverse direction further down.
        drives.SetRegister(s, reg::kDriveStatus, s == 3 ? 0 : 1 | (s == 2 ? 2 : 0));
        // Station 3 alone reports a fault; its code 45 is displayed as Err7 in the status panel at
        // the end.
        drives.SetRegister(s, reg::kDriveStatus + 1, s == 3 ? 45 : 0);
        drives.SetRegister(s, reg::kDriveStatus + 2, 0x0405);  // S1, S3, R1
    }
    std::strcpy(Params.StationDescriptions[2], "conveyor");
    Start();
    // Set before the document is created, so that the frame starts with a parameter document; the
    // ladder view is brought in later.
    DocumentState.DocIsLadder = 0;
    Client().InitNewDocument();
    WindowHandles.ActiveChildHwnd = EditorWindow->GetHandle();
    ASSERT_TRUE(shelltest::PtyLine::OpenOn(Client()));
    Connection.Connected = 1;
    StationListRecord& l = Connection.StationList;
    // Empties the whole record, so no entry of an earlier test stays behind the three filled in
    // from position 1.
    l = {};
    l.StationCount = 3;
    for (int i = 1; i <= 3; ++i) l.StationNumbers[i] = i;

    Client().MonitorAllInverters();
    auto* multi = dynamic_cast<MonitorMINVDialog*>(Client().MonitorWindow());
    ASSERT_NE(multi, nullptr);
    ui::ComboBox(*multi, kPaneControls[0].paramList).Choose(CataloguePosition(300));
    // The test steps the polling itself, so the readings are in the window before the picture is
    // taken.
    for (int tick = 0; tick < 2; ++tick) Client().PollCycle();
    EXPECT_EQ(ui::Cp936ToUtf8(ui::Control(*multi, kPaneControls[1].readings.setFrequency).GetText()), "025.00");
    EXPECT_TRUE(ui::test::Screenshot(*multi, ScreenshotPath("monitor51_three_stations.png")));
    // Closes the window by its own request, as a user would, and lets the events run. That also
    // ends monitoring, so the next start is accepted without clearing a flag by hand.
    ui::SendNotify(multi->GetHandle(), ui::WM_CLOSE);
    ui::test::ProcessEvents();

    Connection.CurrentStation = 2;
    Client().MonitorInverter();
    auto* single = dynamic_cast<MonitorINVDialog*>(Client().MonitorWindow());
    ASSERT_NE(single, nullptr);
    Client().PollCycle();
    EXPECT_EQ(ui::Cp936ToUtf8(ui::Control(*single, kSingleMonitorControls.readings.direction).GetText()), U8(u8"反转 <<"));
    EXPECT_TRUE(ui::test::Screenshot(*single, ScreenshotPath("monitor43_station2.png")));
    ui::SendNotify(single->GetHandle(), ui::WM_CLOSE);
    ui::test::ProcessEvents();

    // The ladder monitored on-line shows station 3 in the status panel.
    Connection.CurrentStation = 3;
    Client().ShowLadderView();
    ui::test::AnswerMessageBox(ui::IDNO);
    Client().MonitorLadder();
    ASSERT_EQ(ModeFlags.MonitorActive, 1);
    // The poll fetches station 3's values first; the editor's tick then lets the status panel show
    // them. In the other order the panel would be drawn from older values.
    Client().PollCycle();
    Client().SendEditor(EditorCmdTick);
    auto* panel = dynamic_cast<INVStatusList*>(dynamic_cast<MyEditChild*>(EditorWindow)->Tool(ToolSlot::StatusPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ui::Cp936ToUtf8(ui::Control(*panel, kPanelFault).GetText()), "Err7");
    EXPECT_TRUE(ui::test::Screenshot(*panel, ScreenshotPath("panel46_station3.png")));
    // Ends the on-line monitoring before the frame and the drives are taken down.
    Client().CmLadderExit();
}

}  // namespace
