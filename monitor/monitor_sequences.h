// monitor_sequences.h - the monitor's work on the drive link: the 400 ms poll
// cycle and the writes the monitor windows and the editor ask for. Each runs
// on the window thread, every request with up to three tries (again after a
// time-out or a bad frame, never after an exception), and handles its own
// failures (comm_errors.h). The caller holds the poll around each
// (PollSuspended) and decides whether it may run at all.
#pragma once

#include "comm/frame.h"  // LinkOutcome

class CommPg;
class MonitorScreen;

class MonitorSequences {
public:
    MonitorSequences(CommPg& pg, MonitorScreen& screen) : pg_(pg), screen_(screen) {}

    // One poll tick: the ladder monitor's reads and input writes in a ladder
    // document, else the single-station window's four reads, else those of
    // each active station of the multi-station window's page. Stops at the
    // first failure, except that in the multi-station window a failed value,
    // status or parameter read only moves on to the next station.
    void PollCycle();

    // The command word of the requesting window's station: read, the
    // requests applied (CommandWord), written back. The requests are used up
    // whatever the outcome.
    void MonitorSendCommand();
    // The frequency command 0x0102 of the requesting station.
    void MonitorWriteFrequency();
    // The selected parameter of the requesting station; 0-00 = 0 reads 3-00
    // first and writes it back after.
    void MonitorWriteParameters();
    // The parameter the editor edited on line (OnlineParamEdit) to the
    // current station; on success the document and its listing take it.
    void WriteParameterOnline();
    // The function block the coil dialog changed (ChangedBlockKind and
    // ChangedBlockNumber) to the current station, with a progress window.
    void WriteFunctionBlock();

private:
    void LadderTick();
    void SingleTick();
    void MultiTick();
    // A monitor window's read that failed: its failure handled, true.
    // `marksError` false for the status read's bad frame.
    bool WindowReadFailed(LinkOutcome outcome, bool marksError = true);
    // The station of a monitor window's write, 0 when no window is open.
    int RequestingStation();
    // The parameter write of the monitor window and of the on-line edit,
    // with the 3-00 round trip of 0-00 = 0. False when a request failed (the
    // failure shown, the window's way or the ladder's way when `online`).
    bool WriteParameterPair(int code, int value, bool online);

    CommPg& pg_;
    MonitorScreen& screen_;
};
