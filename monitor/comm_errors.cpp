// comm_errors.cpp - the monitor's communication-error handling.
#include "monitor/comm_errors.h"

#include "comm/records.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "monitor/monitor_state.h"
#include "monitor/monitor_windows.h"
#include "monitor/station_tables.h"

namespace {

// Turns a failed exchange with the drive into a beep, usually a dialog and, when the user gives
// up, the end of monitoring. Both entry points return at once on Good and hold a PollPause while a
// dialog is open, with CommErrorShown set for the reports that mark an error. A timeout offers the
// choice to stop only while MonitorActive is set; no other failure ends the monitoring here.
constexpr int kContinueAbortDialog = 11;
constexpr int kFirstExceptionDialog = 57;  // 57..61 for the drive's codes 51..55
constexpr int kIdOk = 1;

// CommErrorShown for the life of one report, when the report marks it.
class ErrorShown {
public:
    explicit ErrorShown(bool marks) : marks_(marks) {
        if (marks_) ModeFlags.CommErrorShown = 1;
    }
    ~ErrorShown() {
        if (marks_) ModeFlags.CommErrorShown = 0;
    }
    // A copy's destructor would clear the flag while the first report is still open.
    ErrorShown(const ErrorShown&) = delete;
    ErrorShown& operator=(const ErrorShown&) = delete;

private:
    bool marks_;
};

// The drive's exception code 0..4 for 51..55, or -1 for any other.
int ExceptionIndex() {
    // The codes are hexadecimal: 0x53 gives index 2 and so dialog 59.
    const int code = ReplyExceptionCode(Link.RxBuffer, Link.RxLength);
    return code >= 0x51 && code <= 0x55 ? code - 0x51 : -1;
}

}  // namespace

void LadderFailure(CommPg& pg, MonitorScreen& screen, LinkOutcome outcome) {
    if (outcome == LinkOutcome::Good) return;
    screen.Beep();
    bool abort = false;
    {
        PollPause pause;
        ErrorShown shown(true);
        const FailureReport report = ReportFor(outcome, Link.RxBuffer, Link.RxLength);
        // Any result but kIdOk means abort. It is only noted here, because ConnectionAbort has to
        // run after pause and shown have gone out of scope.
        if (outcome == LinkOutcome::Timeout && ModeFlags.MonitorActive)
            abort = screen.RunDialog(kContinueAbortDialog) != kIdOk;
        else if (report.dialogId)
            screen.RunDialog(report.dialogId);
        else if (report.textId)
            screen.InfoBox(report.textId, report.captionId);
    }
    // After the pause: the abort ends the poll for good.
    if (abort) ConnectionAbort(pg, screen);
}

void WindowFailure(CommPg& pg, MonitorScreen& screen, LinkOutcome outcome, AskWith ask, bool marksError) {
    if (outcome == LinkOutcome::Good) return;
    screen.Beep();
    PollPause pause;
    if (outcome == LinkOutcome::Timeout) {
        if (!ModeFlags.MonitorActive) {
            screen.RunDialog(kDialogTimeout);
            return;
        }
        const int station = Connection.CurrentStation;
        bool abort;
        {
            ErrorShown shown(true);
            abort = (ask == AskWith::MonErrDialog ? screen.AskContinue(station) : screen.RunDialog(kContinueAbortDialog)) !=
                    kIdOk;
            if (abort && ModeFlags.MultiMonitorOpen) {
                // Only this station is dropped; the others go on being polled.
                if (IsMonitoredStation(station)) MonitorTables.StationActive[station] = 0;
                if (MonitorWindows* multi = MultiMonitor()) multi->ClearStationPane(station);
                abort = false;
            }
        }
        // Still true only when MultiMonitorOpen is off. CommErrorShown is already 0 here, but the
        // PollPause lasts until WindowAbort returns.
        if (abort) WindowAbort(pg, screen);
        return;
    }
    // An exception sets the flag whatever marksError says; other failures set it only if the
    // caller asks.
    ErrorShown shown(outcome == LinkOutcome::Exception || marksError);
    if (outcome == LinkOutcome::Exception) {
        if (const int index = ExceptionIndex(); index >= 0) screen.RunDialog(kFirstExceptionDialog + index);
    } else {
        screen.RunDialog(kDialogBadFrame);
    }
}
