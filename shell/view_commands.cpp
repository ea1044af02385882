// view_commands.cpp - the View menu, Find and Replace and the ladder tool bar:
// each checks the mode flags and tells the active editor what to do.
#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "ui/frame.h"
#include "ui/mdi.h"

namespace {
// Turns menu and tool bar commands into codes for the editor; a command whose conditions fail
// sends nothing. The I/O and capacity views flip their own flag here and ask for a redraw, while
// the panel and tool commands only read the open flag to choose between the show and the hide
// code. The ladder tool bar is moved here directly, and the editor is then fitted to the room
// left.
bool FindOrReplaceOpen() { return ModeFlags.FindDialogOpen || ModeFlags.ReplaceDialogOpen; }
}  // namespace

void MyEditClient::CmViewIoStatus() {
    // Flipped before the redraw is sent, so that the editor draws with the new setting.
    ModeFlags.ViewIoPanel = !ModeFlags.ViewIoPanel;
    SendEditor(EditorCmdRedraw);
}

void MyEditClient::CmViewCapacity() {
    ModeFlags.ViewCapacity = !ModeFlags.ViewCapacity;
    SendEditor(EditorCmdRedraw);
}

void MyEditClient::CmViewInverterStatus() {
    // Monitoring is enough in either view; without it, a ladder must be shown and running.
    if (!ModeFlags.MonitorActive && !(DocumentState.DocIsLadder && ModeFlags.LadderRunning)) return;
    SendEditor(ModeFlags.StatusPanelOpen ? EditorCmdHideStatusPanel : EditorCmdShowStatusPanel);
}

void MyEditClient::CmEditFind() {
    if (FindOrReplaceOpen() || !DocumentState.DocIsLadder) return;
    SendEditor(EditorCmdOpenFind);
}

void MyEditClient::CmEditReplace() {
    // Stricter than Find: the ladder must also be neither running nor monitored.
    if (FindOrReplaceOpen() || ModeFlags.LadderRunning || ModeFlags.MonitorActive || !DocumentState.DocIsLadder)
        return;
    SendEditor(EditorCmdOpenReplace);
}

void MyEditClient::CmViewInputStatusTool() {
    if (!DocumentState.DocIsLadder || !(ModeFlags.LadderRunning || ModeFlags.MonitorActive)) return;
    SendEditor(ModeFlags.SimInToolOpen ? EditorCmdHideInputTool : EditorCmdShowInputTool);
}

void MyEditClient::CmViewAnalogTool() {
    // Unlike the input tool, this needs a running simulation; monitoring alone is not enough.
    if (!DocumentState.DocIsLadder || !ModeFlags.LadderRunning || !ModeFlags.Simulating) return;
    SendEditor(ModeFlags.SimAnaInToolOpen ? EditorCmdHideAnalogTool : EditorCmdShowAnalogTool);
}

void MyEditClient::CmViewEncoderTool() {
    if (!DocumentState.DocIsLadder || !ModeFlags.LadderRunning || !ModeFlags.Simulating) return;
    SendEditor(ModeFlags.SimEncToolOpen ? EditorCmdHideEncoderTool : EditorCmdShowEncoderTool);
}

void MyEditClient::CmLadderTool(int command) {
    // CM_LADDERTOOL1 gives 1 and sends EditorCmdTool1; the command 13 above it gives 14 and sends
    // EditorCmdTool1 + 13. Both sets of codes must therefore stay consecutive and in the same
    // order.
    const int n = command - (CM_LADDERTOOL1 - 1);
    if (n < 1 || n > 14) return;
    SendEditor(EditorCmdTool1 + static_cast<unsigned>(n) - 1);
}

void MyEditClient::CmViewLadderToolBar() {
    if (!LadderToolBar || !Harbor) return;
    // Read before the bar is moved, since the move changes what IsVisible reports.
    const bool dock = !LadderToolBar->IsVisible();
    if (dock) Harbor->Insert(*LadderToolBar, ui::Location::Bottom);
    else Harbor->Remove(*LadderToolBar);
    // The editor is 33 pixels lower in height with the bar docked, with either font size.
    PlaceEditor(dock);
    SendEditor(EditorCmdLadderViewTop);
}
