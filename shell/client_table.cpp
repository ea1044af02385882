// client_table.cpp - the client's response table and its command enablers.
#include "shell/client.h"

#include "document/mode_flags.h"
#include "document/records.h"

// clang-format off
UI_DEFINE_RESPONSE_TABLE(MyEditClient, ui::MdiClient,
    // File
    ui::OnCommand<&MyEditClient::CmFileNew>(CM_FILENEW),
    ui::OnCommand<&MyEditClient::CmFileOpen>(CM_FILEOPEN),
    ui::OnCommand<&MyEditClient::CmCompareDriveDefault>(CM_COMPAREDRIVE),
    ui::OnCommand<&MyEditClient::CmCompareFiles>(CM_COMPAREFILES),
    ui::OnCommand<&MyEditClient::CmCompareFileDefault>(CM_COMPAREFILEDEFAULT),
    ui::OnCommand<&MyEditClient::CmFileSave>(CM_FILESAVE),
    ui::OnCommand<&MyEditClient::CmFileSaveAs>(CM_FILESAVEAS),
    ui::OnCommand<&MyEditClient::CmPrintTitle>(CM_PRINTTITLE),
    ui::OnCommand<&MyEditClient::CmPrintPreview>(CM_PRINTPREVIEW),
    ui::OnCommand<&MyEditClient::CmPrint>(CM_PRINT),
    ui::OnCommand<&MyEditClient::CmExit>(CM_EXIT),
    ui::OnCommand<&MyEditClient::CmRecentFile1>(CM_RECENTFILE1),
    ui::OnCommand<&MyEditClient::CmRecentFile2>(CM_RECENTFILE1 + 1),
    ui::OnCommand<&MyEditClient::CmRecentFile3>(CM_RECENTFILE1 + 2),
    ui::OnCommand<&MyEditClient::CmRecentFile4>(CM_RECENTFILE4),
    // Edit
    ui::OnCommand<&MyEditClient::CmStationDesc>(CM_STATIONDESC),
    ui::OnCommand<&MyEditClient::CmClearProgram>(CM_CLEARPROGRAM),
    ui::OnCommand<&MyEditClient::CmSymbolList>(CM_SYMBOLLIST),
    ui::OnCommand<&MyEditClient::CmClearComments>(CM_CLEARCOMMENTS),
    // Operation
    ui::OnCommand<&MyEditClient::CmMonitor>(CM_MONITOR),
    ui::OnCommand<&MyEditClient::CmSimulate>(CM_SIMULATE),
    ui::OnCommand<&MyEditClient::CmPlcRun>(CM_PLCRUN),
    ui::OnCommand<&MyEditClient::CmPlcStop>(CM_PLCSTOP),
    ui::OnCommand<&MyEditClient::CmRead>(CM_READ),
    ui::OnCommand<&MyEditClient::CmWrite>(CM_WRITE),
    ui::OnCommand<&MyEditClient::CmClearLadder>(CM_CLEARLADDER),
    ui::OnCommand<&MyEditClient::CmConnect>(CM_CONNECT),
    ui::OnCommand<&MyEditClient::CmLadderExit>(CM_LADDEREXIT),
    ui::OnCommand<&MyEditClient::CmPasswordSet>(CM_PASSWORDSET),
    ui::OnCommand<&MyEditClient::CmPasswordClear>(CM_PASSWORDCLEAR),
    // View, find and the ladder tools
    ui::OnCommand<&MyEditClient::CmViewIoStatus>(CM_VIEWIOSTATUS),
    ui::OnCommand<&MyEditClient::CmViewInverterStatus>(CM_VIEWINVERTERSTATUS),
    ui::OnCommand<&MyEditClient::CmViewCapacity>(CM_VIEWCAPACITY),
    ui::OnCommand<&MyEditClient::CmEditFind>(CM_EDITFIND),
    ui::OnCommand<&MyEditClient::CmEditReplace>(CM_EDITREPLACE),
    ui::OnCommand<&MyEditClient::CmViewLadderToolBar>(CM_VIEWLADDERTOOLBAR),
    ui::OnCommand<&MyEditClient::CmViewInputStatusTool>(CM_VIEWINPUTTOOL),
    ui::OnCommand<&MyEditClient::CmViewAnalogTool>(CM_VIEWANALOGTOOL),
    ui::OnCommand<&MyEditClient::CmViewEncoderTool>(CM_VIEWENCODERTOOL),
    ui::OnCommandRange<&MyEditClient::CmLadderTool>(CM_LADDERTOOL1, CM_LADDERTOOL14),
    // Help
    ui::OnCommand<&MyEditClient::CmHelpContents>(CM_HELPCONTENTS),
    ui::OnCommand<&MyEditClient::CmHelpAbout>(CM_HELPABOUT),

    // Enablers; 108, 308, 311, 312, 901 and 902 have none and stay enabled.
    ui::OnEnable<&MyEditClient::CeNotMonitoring>(CM_FILENEW),
    ui::OnEnable<&MyEditClient::CeNotMonitoring>(CM_FILEOPEN),
    ui::OnEnable<&MyEditClient::CeNotMonitoring>(CM_COMPAREFILES),
    ui::OnEnable<&MyEditClient::CeNotMonitoring>(CM_COMPAREFILEDEFAULT),
    ui::OnEnableRange<&MyEditClient::CeNotMonitoring>(CM_RECENTFILE1, CM_RECENTFILE4),
    ui::OnEnable<&MyEditClient::CeFileSave>(CM_FILESAVE),
    ui::OnEnableRange<&MyEditClient::CeDocumentOpen>(CM_FILESAVEAS, CM_PRINT),
    ui::OnEnable<&MyEditClient::CeCompareDrive>(CM_COMPAREDRIVE),
    ui::OnEnable<&MyEditClient::CeStationTitle>(CM_STATIONDESC),
    ui::OnEnable<&MyEditClient::CeLadderDocument>(CM_CLEARPROGRAM),
    ui::OnEnable<&MyEditClient::CeLadderDocument>(CM_SYMBOLLIST),
    ui::OnEnable<&MyEditClient::CeLadderDocument>(CM_CLEARCOMMENTS),
    ui::OnEnable<&MyEditClient::CeLadderDocument>(CM_SIMULATE),
    ui::OnEnable<&MyEditClient::CeLadderDocument>(CM_LADDEREXIT),
    ui::OnEnable<&MyEditClient::CeLadderDocument>(CM_VIEWIOSTATUS),
    ui::OnEnable<&MyEditClient::CeLadderDocument>(CM_VIEWCAPACITY),
    ui::OnEnable<&MyEditClient::CeLadderDocument>(CM_EDITFIND),
    ui::OnEnable<&MyEditClient::CeMonitor>(CM_MONITOR),
    ui::OnEnableRange<&MyEditClient::CeRunStop>(CM_PLCRUN, CM_PLCSTOP),
    ui::OnEnable<&MyEditClient::CeRead>(CM_READ),
    ui::OnEnable<&MyEditClient::CeWrite>(CM_WRITE),
    ui::OnEnable<&MyEditClient::CeClearLadder>(CM_CLEARLADDER),
    ui::OnEnable<&MyEditClient::CeStatusViews>(CM_VIEWINVERTERSTATUS),
    ui::OnEnable<&MyEditClient::CeStatusViews>(CM_VIEWINPUTTOOL),
    ui::OnEnable<&MyEditClient::CeReplace>(CM_EDITREPLACE),
    ui::OnEnable<&MyEditClient::CeLadderTools>(CM_VIEWLADDERTOOLBAR),
    ui::OnEnableRange<&MyEditClient::CeLadderTools>(CM_LADDERTOOL1, CM_LADDERTOOL14),
    ui::OnEnableRange<&MyEditClient::CeSimulationTools>(CM_VIEWANALOGTOOL, CM_VIEWENCODERTOOL),

    // Window messages
    ui::OnMessage<&MyEditClient::EvUser>(ui::WM_USER),
    ui::OnMessage<&MyEditClient::EvSize>(ui::WM_SIZE),
    ui::OnMessage<&MyEditClient::EvSetFocus>(ui::WM_SETFOCUS),
    ui::OnTimer<&MyEditClient::EvTimer>(),
    ui::OnKeyUp<&MyEditClient::EvKeyUp>(),
    ui::OnKeyDown<&MyEditClient::EvKeyDown>());
// clang-format on

// Every enabler first brings the check marks of the Operation and View
// menus up to date, so they follow the flags at the next menu opening.

namespace {
// Hands out a reference, not a copy, so each test below sees the record as it stands at that
// moment; being const, it also keeps an enabler from changing the document through it.
const DocumentStateRecord& Doc() { return DocumentState; }
// Both flags must hold: the kind flag says nothing useful unless a document is open. A comparison
// or parameter document therefore fails here just as an empty client does.
bool LadderOpen() { return Doc().DocOpen && Doc().DocIsLadder; }
}  // namespace

// Serves the id range 104 to 107, Save As up to Print, so a new command numbered inside it would
// take this rule too. Ctrl+P is held to it as well, since Shortcut asks CommandEnabled, which runs
// the same enabler as the menu.
void MyEditClient::CeDocumentOpen(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(Doc().DocOpen);
}

// Needs no document, because these commands are the ones that bring one in. Only MonitorActive
// blocks them; a simulation does not grey them.
void MyEditClient::CeNotMonitoring(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(!ModeFlags.MonitorActive);
}

// Does not look at MonitorActive: the same command also stops the on-line ladder monitor, so
// greying it during monitoring would take that way out from the user.
void MyEditClient::CeMonitor(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(Doc().DocOpen && Connected());
}

// Running modes are left out on purpose of the test: CmSimulate also stops a running simulation
// and CmLadderExit ends a simulation or monitoring, so both must stay reachable while one is
// active.
void MyEditClient::CeLadderDocument(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(LadderOpen());
}

// Stricter than Find, which needs only an open ladder: replacing changes the program, so it waits
// until neither monitoring nor simulation is on.
void MyEditClient::CeReplace(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(LadderOpen() && !ModeFlags.MonitorActive && !ModeFlags.Simulating);
}

// Covers 303 and 304, and through Shortcut also Ctrl+R and Ctrl+T. The run and stop requests that
// arrive in EvUser call CmPlcRun and CmPlcStop directly and do not pass this test.
void MyEditClient::CeRunStop(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(LadderOpen() && Connected());
}

// The run and stop rule with one more condition, that no monitor is active. As with those, the
// client request for clearing reaches CmClearLadder without coming through here.
void MyEditClient::CeClearLadder(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(LadderOpen() && !ModeFlags.MonitorActive && Connected());
}

// The link alone decides: a read needs no open document, and an active monitor does not grey it.
void MyEditClient::CeRead(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(Connected());
}

// With a drive connected and a monitor active, an open ladder gives true and a parameter document
// false; once the monitor ends both give true. A comparison document gives false in either case.
void MyEditClient::CeWrite(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    // A parameter document is not written while a monitor reads the drive.
    ce.Enable(Doc().DocOpen && Connected() && !Doc().DocIsCompare &&
              (Doc().DocIsLadder || !ModeFlags.MonitorActive));
}

// Leaves just the plain parameter document, the kind that is neither ladder nor comparison.
void MyEditClient::CeStationTitle(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(Doc().DocOpen && !Doc().DocIsLadder && !Doc().DocIsCompare);
}

// Takes no account of the open document, since the comparison is between the drive's parameters
// and its model's defaults.
void MyEditClient::CeCompareDrive(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(Connected() && !ModeFlags.MonitorActive);
}

// An unmodified document greys Save, and Ctrl+S then does nothing, while Save As stays available.
// CanClose calls CmFileSave directly, but only after testing these same two flags.
void MyEditClient::CeFileSave(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(Doc().DocOpen && Doc().DocModified);
}

// One rule for the View menu's tool bar switch, 406, and the bar's buttons, 502 to 515, so they
// grey together. It tests LadderRunning rather than Simulating.
void MyEditClient::CeLadderTools(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(LadderOpen() && !ModeFlags.LadderRunning && !ModeFlags.MonitorActive);
}

// Two ways in: a simulation whose ladder is running, or a monitor. Simulating 1 with LadderRunning
// 0 and MonitorActive 0 gives false; setting either of the last two to 1 gives true.
void MyEditClient::CeStatusViews(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(LadderOpen() && ((ModeFlags.LadderRunning && ModeFlags.Simulating) || ModeFlags.MonitorActive));
}

// Narrower than the rule for the status views: monitoring by itself does not enable the analog and
// encoder tools, 408 and 409; they need the running simulation.
void MyEditClient::CeSimulationTools(ui::CommandEnabler& ce) {
    UpdateMenuChecks();
    ce.Enable(LadderOpen() && ModeFlags.LadderRunning && ModeFlags.Simulating);
}
