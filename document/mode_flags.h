// mode_flags.h - what the program is doing now: monitoring, simulating, running
// the ladder, waiting in a dialog, which windows are open and what the ladder
// view shows. Bytes holding 0 or 1; all 0 at start except the view flags and
// the frequency limits. Only the window thread reads or writes them.
//
// They live here, below every subsystem that reads them, so that the shell,
// the editor, the drive link, the monitors and the print preview can all see
// them without depending on one another.
#pragma once

#include <cstdint>

struct ModeFlagsRecord {
    uint8_t MonitorActive;     // a monitor run is active: ladder, one drive or all drives
    uint8_t LadderRunning;     // the ladder counts as running, in the drive or simulated
    uint8_t Simulating;        // the PC simulation runs
    uint8_t OnlineEdit;        // a parameter edit is written to the drive at once
    uint8_t PollSuspended;     // the 400 ms poll must not run now
    uint8_t CommErrorShown;    // a monitor sequence is handling a communication error
    uint8_t ReadForMonitor;    // the read now running was started by the ladder monitor
    uint8_t PlcRunShown;       // the last known run state of the drive's ladder
    uint8_t SingleMonitorOpen;
    uint8_t MultiMonitorOpen;
    // The modeless windows the editor keeps, 1 while each exists.
    uint8_t StatusPanelOpen;
    uint8_t SimInToolOpen;
    uint8_t SimAnaInToolOpen;
    uint8_t SimEncToolOpen;
    uint8_t FindDialogOpen;
    uint8_t ReplaceDialogOpen;
    // What the ladder view shows beside the grid: the device panel, the
    // capacity line and the value box of the block under the cursor.
    uint8_t ViewIoPanel;
    uint8_t ViewCapacity;
    uint8_t ViewBlockValues;
    // 0 device name and label, 1 name only, 2 label only.
    int32_t LabelDisplayMode;
    // The block the value box shows (kind 0 none, 1 T, 2 C, 3 F, 4 G, 5 H;
    // number 1..15; two-part for a mode-7 timer), written by every ladder
    // paint and read by the poll cycle to fetch that block's values.
    int32_t BlockBoxKind;
    int32_t BlockBoxNumber;
    int32_t BlockBoxTwoPart;
    uint8_t PcInputEnabled[8];  // [1..7]: the drive hands that input to the PC
    // Parameters 3-00 and 3-01 (upper and lower frequency limit, 0.01 Hz) of the
    // current station.
    int32_t FrequencyLimitsCurrent[2];
};
extern ModeFlagsRecord ModeFlags;

// A parameter value edited while the drive takes edits at once: what the
// editor hands the on-line parameter write (ClientRequest 14).
struct OnlineParamEditRecord {
    int EditGroup;
    int EditIndex;
    int EditRow;       // the list row of the parameter view
    int32_t EditValue;
};
extern OnlineParamEditRecord OnlineParamEdit;
extern char OnlineParamText[10];  // the value as the dialog showed it, with its NUL

// The display rows (1-based, inclusive) that the print and the preview cover.
struct PrintOptionsRecord {
    int PrintFromRow;
    int PrintToRow;
    // The print options, 0 or 1: the title block on every page (else a
    // page-number line), device labels, comment rows, the function-block page.
    uint8_t PrintTitleOn;
    uint8_t PrintDeviceLabelsOn;
    uint8_t PrintCommentRowsOn;
    uint8_t PrintFunctionBlocksOn;
};
extern PrintOptionsRecord PrintOptions;

// Everything back to 0, the three view flags to 1, the frequency limits to
// 65000 and 0, the print options and the on-line parameter edit to 0.
void ResetModeFlags();
