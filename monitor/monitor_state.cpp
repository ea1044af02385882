// monitor_state.cpp - the end of monitoring and the aborts.
#include "monitor/monitor_state.h"

#include <utility>

#include "comm/comm_pg.h"
#include "document/channels.h"
#include "document/mode_flags.h"
#include "monitor/monitor_windows.h"
#include "monitor/station_tables.h"
#include "resources/string_ids.h"

OpenMonitorWindowsRecord OpenMonitorWindows;

MonitorWindows* SingleMonitor() { return ModeFlags.SingleMonitorOpen ? OpenMonitorWindows.SingleMonitorWindow : nullptr; }
MonitorWindows* MultiMonitor() { return ModeFlags.MultiMonitorOpen ? OpenMonitorWindows.MultiMonitorWindow : nullptr; }

void StopMonitorState(MonitorScreen& screen) {
    if (!ModeFlags.MonitorActive) return;
    ModeFlags.MonitorActive = ModeFlags.LadderRunning = ModeFlags.PollSuspended = ModeFlags.CommErrorShown = 0;
    ResetRunStates();
    screen.SendEditor(EditorCmdRepaint);
    if (DocumentState.DocIsLadder) CloseMonitorTools(screen);
}

void CloseMonitorTools(MonitorScreen& screen) {
    const std::pair<uint8_t, unsigned> tools[] = {{ModeFlags.SimInToolOpen, EditorCmdHideInputTool},
                                                  {ModeFlags.StatusPanelOpen, EditorCmdHideStatusPanel},
                                                  {ModeFlags.SimAnaInToolOpen, EditorCmdHideAnalogTool},
                                                  {ModeFlags.SimEncToolOpen, EditorCmdHideEncoderTool}};
    for (const auto& [open, hide] : tools)
        if (open) screen.SendEditor(hide);
}

namespace {

void CloseLink(CommPg& pg, MonitorScreen& screen) {
    if (Connection.Connected) {
        pg.Close();
        Connection.Connected = 0;
    }
    StopMonitorState(screen);
}

void ShowDisconnected(MonitorScreen& screen) {
    // A running simulation keeps its run state and its text.
    if (!ModeFlags.Simulating) {
        ModeFlags.PlcRunShown = ModeFlags.LadderRunning = 0;
        screen.ShowStatusString(StatusField::LadderState, kStrLadderStopped);
    }
    screen.ShowStatusString(StatusField::Station, kStrNoStation);
    screen.ShowStatusText(StatusField::Version, "版本: x.xx");
    ModeFlags.OnlineEdit = 0;
    screen.ShowStatusString(StatusField::EditMode, kStrOfflineEdit);
}

}  // namespace

void ConnectionAbort(CommPg& pg, MonitorScreen& screen) {
    CloseLink(pg, screen);
    ShowDisconnected(screen);
}

void WindowAbort(CommPg& pg, MonitorScreen& screen) {
    CloseLink(pg, screen);
    if (MonitorWindows* single = SingleMonitor()) single->Destroy();
    OpenMonitorWindows.SingleMonitorWindow = nullptr;
    ModeFlags.SingleMonitorOpen = ModeFlags.MultiMonitorOpen = 0;
    ShowDisconnected(screen);
}
