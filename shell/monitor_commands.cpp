// monitor_commands.cpp - the client's monitor and drive-control commands:
// monitoring the ladder on-line, one station or all listed stations, the PC
// simulation, and the ladder run and stop of a drive. They set the mode
// flags, open the monitor windows and the editor's tool windows, and talk to
// the drive through the single requests of comm/transfers.h; the periodic
// reads that follow a start are the poll cycle's.
#include <cstdio>

#include "comm/gui/failure_report.h"
#include "comm/gui/progress_dialog.h"
#include "comm/retry.h"
#include "comm/station_list.h"
#include "comm/transfers.h"
#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "gui/modules.h"
#include "ladder/sim_state.h"
#include "monitor/gui/monitor_inv_dialog.h"
#include "monitor/gui/monitor_minv_dialog.h"
#include "monitor/gui/monitor_sel_dialog.h"
#include "monitor/monitor_state.h"
#include "monitor/station_tables.h"
#include "monitor/window_requests.h"
#include "params/gui/station_dialog.h"
#include "resources/string_ids.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "ui/message_box.h"
#include "ui/module.h"
#include "ui/timer.h"

namespace {

constexpr int kDialogNotPlcMode = 1;
constexpr int kInputFunctionPc = 24;  // a terminal function that hands the input to the PC

void ShowLadderState(bool running) {
    SetStatusText(StatusGadgets.LadderStateGadget,
                  ResModule().LoadString(running ? kStrLadderRunning : kStrLadderStopped).c_str());
}

void ShowVersionWord(int version) {
    SetStatusText(StatusGadgets.VersionGadget, ui::Text::FromUtf8(VersionText(version)).ToCp936().c_str());
}

}  // namespace

// ---- shared steps ------------------------------------------------------------------

void MyEditClient::KillSimulationTimers() {
    if (SecondTimerArmed) KillTimer(ui::SimSecondTimer);
    if (MinuteTimerArmed) KillTimer(ui::SimMinuteTimer);
    SecondTimerArmed = MinuteTimerArmed = 0;
}

void MyEditClient::OpenMonitorTools() {
    if (!ModeFlags.SimInToolOpen) SendEditor(EditorCmdShowInputTool);
    if (!ModeFlags.StatusPanelOpen) SendEditor(EditorCmdShowStatusPanel);
}

void MyEditClient::CloseMonitorTools() { ::CloseMonitorTools(Screen()); }

// The end of every stop: run states and flow marks cleared, the view
// repainted, the tools closed over a ladder.
void MyEditClient::EndRunView() {
    ResetRunStates();
    SendEditor(EditorCmdRepaint);
    if (DocumentState.DocIsLadder) CloseMonitorTools();
}

void MyEditClient::CloseMonitorWindow() {
    if (monitorWindow_ && monitorWindow_->IsWindow()) monitorWindow_->Destroy(ui::IDCANCEL);
    ModeFlags.SingleMonitorOpen = ModeFlags.MultiMonitorOpen = 0;
}

// The new window replaces the one before (closed already); monitoring runs
// in it from tables cleared of the last window's readings.
bool MyEditClient::StartInWindow(std::unique_ptr<ui::Dialog> window) {
    ui::Dialog* made = window.get();
    monitorWindow_ = std::move(window);
    if (!made->Create()) {
        ModeFlags.SingleMonitorOpen = ModeFlags.MultiMonitorOpen = 0;
        return false;
    }
    ModeFlags.MonitorActive = 1;
    ModeFlags.Simulating = 0;
    ModeFlags.LadderRunning = 1;
    KillSimulationTimers();
    ResetStationTables();
    return true;
}

// One word of `read` with its tries; a failure is reported (the time-out
// with a beep only when `beepOnTimeout`) and gives false.
bool MyEditClient::ReadWordOrReport(LinkOutcome (CommPg::*read)(), int& word, bool beepOnTimeout) {
    const LinkOutcome outcome = ReadOneWord(*pg_, read, word);
    if (outcome == LinkOutcome::Good) return true;
    ReportFailure(this, outcome, outcome != LinkOutcome::Timeout || beepOnTimeout);
    return false;
}

// ---- Monitor (301) ---------------------------------------------------------------------

void MyEditClient::CmMonitor() {
    CloseFindIfOpen();
    if (!Connection.Connected) return ReportNotConnected(this);
    if (ModeFlags.MonitorActive) {
        if (DocumentState.DocIsLadder) StopLadderMonitor();
        return;
    }
    MonitorSELDialog choose(this, kMonitorSelDialogId, ResModule());
    int result;
    {
        PollPause pause;
        result = choose.Execute();
    }
    if (result != ui::IDOK) return;
    const StationListRecord& list = Connection.StationList;
    if (list.StationCount == 1 && IsMonitoredStation(list.StationNumbers[1])) {
        Connection.CurrentStation = uint8_t(list.StationNumbers[1]);
        ShowStation();
    }
    ModeFlags.OnlineEdit = 0;
    SetStatusText(StatusGadgets.EditModeGadget, ResModule().LoadString(kStrOfflineEdit).c_str());

    const bool ladder = choose.LadderMonitorChosen;
    if (DocumentState.DocIsLadder != ladder) {
        // A fresh document of the other kind. A save question that did not
        // end in a saved or discarded document ends the command: switching
        // the kind under it would write one kind's body under the other's name.
        DocumentState.NewForLoad = 1;
        CmFileNew();
        const bool refused = DocumentState.DocOpen && DocumentState.DocModified;
        if (!refused) {
            if (ladder) ShowLadderView();
            else ShowParameterView();
            CmFileNew();
        }
        DocumentState.NewForLoad = 0;
        if (refused) return;
    }
    if (ladder) MonitorLadder();
    else if (choose.StationListMode) MonitorAllInverters();
    else MonitorInverter();
}

// ---- all listed stations -------------------------------------------------------------------

void MyEditClient::MonitorAllInverters() {
    CloseFindIfOpen();
    if (ModeFlags.MonitorActive) return;
    if (!Connection.Connected) return ReportNotConnected(this);
    const StationListRecord& list = Connection.StationList;
    {
        TransferWindow transfer(this);
        TransferHooks hooks = transfer.Hooks();
        hooks.Open(0, list.StationCount);
        for (int i = 1; i <= list.StationCount; ++i) {
            const int s = list.StationNumbers[i];
            if (!IsMonitoredStation(s)) continue;
            hooks.Step({kStrStation, s, -1});
            SetStationActive(s, false);
            Connection.CurrentStation = uint8_t(s);
            // Active unless the last try had no reply at all: a garbled
            // answer still says the drive is there.
            const LinkOutcome outcome = SendWithRetries(kProbeTries, [&] { return pg_->SendLoopback(); });
            SetStationActive(s, outcome != LinkOutcome::Timeout);
            if (!hooks.CarryOn()) {
                // Stopped by the user: no window.
                transfer.CloseProgress();
                return;
            }
        }
        transfer.CloseProgress();
    }
    int first = 0;
    for (int s = 1; s <= 254 && !first; ++s)
        if (IsStationActive(s)) first = s;
    if (!first && list.StationCount > 0) first = list.StationNumbers[1];
    const int page = first > 0 ? (first - 1) / 5 : 0;
    ShowStation();

    CloseMonitorWindow();
    auto window = std::make_unique<MonitorMINVDialog>(this, kMultiMonitorDialogId, page, ResModule());
    MonitorMINVDialog* multi = window.get();
    if (!StartInWindow(std::move(window))) return;
    // Drawn again after the reset: the readings of an earlier window are not
    // this one's.
    multi->UpdatePanes();
}

// ---- one station -------------------------------------------------------------------------

void MyEditClient::MonitorInverter() {
    CloseFindIfOpen();
    if (ModeFlags.MonitorActive) return;
    if (!Connection.Connected) return ReportNotConnected(this);
    int version = 0, model = 0, run = 0;
    if (!ReadWordOrReport(&CommPg::ReadVersion, version, false)) return;
    Connection.DriveVersion = version;
    ShowVersionWord(version);
    if (!ReadWordOrReport(&CommPg::ReadModelCode, model, true)) return;
    DocumentState.ModelCode = model;
    ShowModelName();
    if (!ReadWordOrReport(&CommPg::ReadPlcRunState, run, true)) return;
    // The run state is the last hex digit of the word.
    ModeFlags.PlcRunShown = (run & 0xF) != 0;
    ShowLadderState(ModeFlags.PlcRunShown);

    const int station = IsMonitoredStation(Connection.CurrentStation) ? Connection.CurrentStation : 1;
    CloseMonitorWindow();
    auto window = std::make_unique<MonitorINVDialog>(this, kSingleMonitorDialogId, station, ResModule());
    MonitorINVDialog* single = window.get();
    if (!StartInWindow(std::move(window))) return;
    SetParameterCache(station, 1500, model);
    single->UpdateStatus();
}

// ---- the ladder on-line ----------------------------------------------------------------------

void MyEditClient::MonitorLadder() {
    CloseFindIfOpen();
    if (ModeFlags.MonitorActive) return;
    if (!Connection.Connected) return ReportNotConnected(this);
    if (!DocumentState.DocIsLadder) return;
    int mode = 0;
    if (!ReadWordOrReport(&CommPg::ReadReg0009, mode, false)) return;
    if ((mode & 0xF) != 3) {
        // The drive is not in its PLC mode.
        ui::MessageBeep(ui::MB_ICONEXCLAMATION);
        RunNotice(this, kDialogNotPlcMode);
        return;
    }
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    int answer;
    {
        PollPause pause;
        answer = ui::MessageBox(this, ResModule(), kStrReadFromDrive, kStrInfoCaption, ui::MB_YESNO | ui::MB_ICONQUESTION);
    }
    if (answer == ui::IDYES) {
        PollPause pause;
        ModeFlags.ReadForMonitor = 1;
        Connection.ReadAborted = 0;
        CmRead();
        ModeFlags.ReadForMonitor = 0;
        if (Link.ReplyTimeout || Link.ReplyException || Link.ReplyBad || Connection.ReadAborted) return;
    }
    int version = 0, run = 0;
    if (!ReadWordOrReport(&CommPg::ReadVersion, version, false)) return;
    ShowVersionWord(version);
    if (!ReadWordOrReport(&CommPg::ReadPlcRunState, run, false)) return;
    ModeFlags.MonitorActive = 1;
    ModeFlags.Simulating = 0;
    ModeFlags.LadderRunning = (run & 0xF) == 1;
    ShowLadderState(ModeFlags.LadderRunning);
    ModeFlags.PlcRunShown = ModeFlags.LadderRunning;
    KillSimulationTimers();
    ResetRunStates();

    // Which inputs the drive hands to the PC; monitoring stays on if this fails.
    RegisterRequest.RequestAddress = 0x0035;
    RegisterRequest.RequestCount = 7;
    LinkOutcome outcome = SendWithRetries(kRequestTries, [&] { return pg_->ReadRegisters(); });
    if (outcome != LinkOutcome::Good) return ReportFailure(this, outcome, outcome != LinkOutcome::Timeout);
    for (int i = 1; i <= 7; ++i)
        ModeFlags.PcInputEnabled[i] = (ReplyWord(Link.RxBuffer, i - 1) & 0xFF) == kInputFunctionPc;
    RegisterRequest.RequestAddress = 0x004F;
    RegisterRequest.RequestCount = 2;
    outcome = SendWithRetries(kRequestTries, [&] { return pg_->ReadRegisters(); });
    if (outcome != LinkOutcome::Good) return ReportFailure(this, outcome, outcome != LinkOutcome::Timeout);

    SendEditor(EditorCmdRepaint);
    OpenMonitorTools();
    if (ModeFlags.SimAnaInToolOpen) SendEditor(EditorCmdHideAnalogTool);
    if (ModeFlags.SimEncToolOpen) SendEditor(EditorCmdHideEncoderTool);
    SetFocus();
}

void MyEditClient::StopLadderMonitor() {
    CloseFindIfOpen();
    if (!Connection.Connected) return ReportNotConnected(this);
    int version = 0;
    // A failure leaves the monitoring on.
    if (!ReadWordOrReport(&CommPg::ReadVersion, version, false)) return;
    ShowVersionWord(version);
    ModeFlags.MonitorActive = ModeFlags.Simulating = ModeFlags.LadderRunning = ModeFlags.PlcRunShown = 0;
    KillSimulationTimers();
    EndRunView();
}

// ---- exit, simulation --------------------------------------------------------------------------

void MyEditClient::CmLadderExit() {
    if (ModeFlags.LadderRunning || ModeFlags.MonitorActive) {
        ModeFlags.Simulating = ModeFlags.LadderRunning = ModeFlags.MonitorActive = ModeFlags.PlcRunShown = 0;
        ModeFlags.PollSuspended = 0;
        ShowLadderState(false);
        SetStatusText(StatusGadgets.VersionGadget, ui::Text(u8"版本: x.xx").ToCp936().c_str());
        KillSimulationTimers();
        EndRunView();
    }
}

void MyEditClient::CmSimulate() {
    CloseFindIfOpen();
    if (ModeFlags.Simulating) return StopSimulation();
    if (CheckCoilDuplicates()) return;
    ModeFlags.LadderRunning = ModeFlags.Simulating = ModeFlags.PlcRunShown = 1;
    ModeFlags.MonitorActive = 0;
    ResetRunStates();
    ClearAnalogValues();
    ShowLadderState(true);
    if (!SecondTimerArmed) SecondTimerArmed = SetTimer(ui::SimSecondTimer, 1000);
    if (!MinuteTimerArmed) MinuteTimerArmed = SetTimer(ui::SimMinuteTimer, 60000);
    SendEditor(EditorCmdSimStart);
    SendEditor(EditorCmdRepaint);
    if (DocumentState.DocIsLadder) {
        OpenMonitorTools();
        if (!ModeFlags.SimAnaInToolOpen) SendEditor(EditorCmdShowAnalogTool);
        if (!ModeFlags.SimEncToolOpen) SendEditor(EditorCmdShowEncoderTool);
        SetFocus();
    } else {
        if (ModeFlags.SimInToolOpen) SendEditor(EditorCmdHideInputTool);
        if (ModeFlags.StatusPanelOpen) SendEditor(EditorCmdHideStatusPanel);
    }
}

void MyEditClient::StopSimulation() {
    CloseFindIfOpen();
    if (!ModeFlags.LadderRunning && !ModeFlags.PlcRunShown && !ModeFlags.Simulating) return;
    ModeFlags.Simulating = ModeFlags.LadderRunning = ModeFlags.MonitorActive = ModeFlags.PlcRunShown = 0;
    ShowLadderState(false);
    KillSimulationTimers();
    ClearAnalogValues();
    EndRunView();
}

// ---- the drive's ladder run and stop --------------------------------------------------------------

void MyEditClient::PlcRunOrStop(bool run) {
    CloseFindIfOpen();
    if (!Connection.Connected) return ReportNotConnected(this);
    if (!ModeFlags.MonitorActive) {
        if (Connection.CurrentStation == 0) Connection.CurrentStation = 1;
        CompINVDef dialog(this, kSelectStationDialogId, run ? kStationModeRun : kStationModeStop, ResModule());
        int result;
        {
            PollPause pause;
            result = dialog.Execute();
        }
        if (result != ui::IDOK) return;
        Connection.CurrentStation = uint8_t(dialog.Station);
        ShowStation();
    }
    int version = 0;
    if (!ReadWordOrReport(&CommPg::ReadVersion, version, false)) return;
    ShowVersionWord(version);
    const LinkOutcome outcome =
        SendWithRetries(kRequestTries, [&] { return run ? pg_->SendPlcRun() : pg_->SendPlcStop(); });
    if (outcome != LinkOutcome::Good) return ReportFailure(this, outcome, true);
    if (DocumentState.DocIsLadder && ModeFlags.MonitorActive) ModeFlags.LadderRunning = ModeFlags.PlcRunShown = run;
    ShowLadderState(run);
}

void MyEditClient::PlcRun() { PlcRunOrStop(true); }
void MyEditClient::PlcStop() { PlcRunOrStop(false); }

void MyEditClient::CmPlcRun() {
    PlcRun();
    SendEditor(EditorCmdRepaint);
}

void MyEditClient::CmPlcStop() {
    PlcStop();
    SendEditor(EditorCmdRepaint);
}
