// comm_errors.h - what a monitor read or write does once its last try has
// failed. Two ways, by where the request came from:
//
// - the ladder monitor's reads, the function-block write and the on-line
//   parameter write: a time-out while monitoring
//   asks continue-or-abort (dialog 11), and Abort closes the connection; a
//   time-out otherwise shows dialog 5, a bad frame dialog 6, an exception
//   reply the drive's text;
// - the monitor windows' reads and writes: a time-out asks with MonErrDialog
//   (or dialog 11 for the command word), and Abort drops the station in the
//   multi-station window, else ends the window and the connection; a bad
//   frame shows dialog 6, an exception reply its dialog 57-61.
//
// Each holds the poll (PollSuspended) and marks the error (CommErrorShown)
// for as long as its dialog is up, and puts the poll back as it found it
// after, so that neither a poll tick nor a posted request that runs inside the
// dialog's loop starts a transfer. An exception code outside 51-55 shows
// nothing after its beep.
#pragma once

#include "comm/frame.h"

class CommPg;
class MonitorScreen;

void LadderFailure(CommPg& pg, MonitorScreen& screen, LinkOutcome outcome);

enum class AskWith { MonErrDialog, ContinueAbortDialog };
// `marksError` false leaves CommErrorShown alone for a bad frame (the
// status read).
void WindowFailure(CommPg& pg, MonitorScreen& screen, LinkOutcome outcome, AskWith ask = AskWith::MonErrDialog,
                   bool marksError = true);
