// monitor_state.h - the end of monitoring without a transfer, and the two
// aborts after a communication error that the user chose to abort.
#pragma once

class CommPg;
class MonitorScreen;

// Only while MonitorActive: MonitorActive, PollSuspended, CommErrorShown and
// LadderRunning to 0, the run states reset, the editor repainted and its
// monitoring tool windows closed. No status text changes, nothing is sent.
void StopMonitorState(MonitorScreen& screen);
// Hides each of the editor's monitoring tool windows that is open (the
// input, status panel, analog and encoder tools).
void CloseMonitorTools(MonitorScreen& screen);

// The ladder's connection abort: the port closed (Connected 0), monitoring
// stopped, and the status bar says so: ladder stopped unless the PC
// simulation runs, no station, version "x.xx", off-line editing.
void ConnectionAbort(CommPg& pg, MonitorScreen& screen);
// The same for a monitor window: the single-station window is destroyed and
// both window flags cleared as well.
void WindowAbort(CommPg& pg, MonitorScreen& screen);
