// monitor_windows.h - what the monitor sequences (poll, writes, error
// handling) need of the program's windows, without knowing any window:
//
// MonitorScreen, implemented by the MDI client: dialogs and boxes, the warning
// beep, the status-bar fields, the progress window and the editor channel.
// The sequences hold the poll (PollPause) around every modal call themselves,
// so an implementation only shows what it is asked to.
//
// MonitorWindows, implemented by the two monitor windows: the single-station
// window answers Station, UpdateStatus and Destroy; the multi-station window
// PageIndex, RequestStation, UpdatePanes and ClearStationPane. Each window
// overrides only its own half; the other half does nothing.
//
// OpenMonitorWindows holds the open windows: a window's constructor sets its
// pointer together with ModeFlags.SingleMonitorOpen or MultiMonitorOpen, its
// destructor clears both. The sequences read a window only while its flag is
// 1 and its pointer is set.
#pragma once

// The status-bar fields the sequences write.
enum class StatusField { LadderState, Station, Version, EditMode };

class MonitorScreen {
public:
    virtual ~MonitorScreen() = default;

    // The warning beep (the exclamation sound).
    virtual void Beep() = 0;
    // Template `id` of the resource library run modally (5 time-out, 6 bad
    // frame, 11 continue-or-abort, 55 written, 57-61 the drive's exceptions);
    // returns the button that ended it: 1 (IDOK) or 2 (IDCANCEL).
    virtual int RunDialog(int id) = 0;
    // MonErrDialog (template 62) for `station`, modal: 1 continue, 2 abort.
    virtual int AskContinue(int station) = 0;
    // A message box of strings `textId` and `captionId` with OK and the
    // information icon (the drive's exception texts 3002-3006).
    virtual void InfoBox(int textId, int captionId) = 0;
    // A Yes/No question with the warning icon; true for Yes.
    virtual bool AskYesNo(int textId, int captionId) = 0;
    // A message box of a program text (UTF-8) with caption string
    // `captionId`, OK and the warning icon.
    virtual void ShowMessage(const char* textUtf8, int captionId) = 0;

    // The station field: string 1045 and Connection.CurrentStation, "%s   %03d".
    virtual void ShowStation() = 0;
    // A field set to resource string `stringId`, or to a program text.
    virtual void ShowStatusString(StatusField field, int stringId) = 0;
    virtual void ShowStatusText(StatusField field, const char* textUtf8) = 0;

    // The program's progress window (its own dialog 7), modeless: opened with
    // string `textId` and `steps` steps, advanced one step, closed (result 2).
    virtual void OpenProgress(int textId, int steps) = 0;
    virtual void StepProgress() = 0;
    virtual void CloseProgress() = 0;

    // An EditorCommand (document/channels.h) to the active child, without waiting.
    virtual void SendEditor(unsigned code) = 0;
};

class MonitorWindows {
public:
    virtual ~MonitorWindows() = default;

    // ---- the single-station window (MonitorINVDialog) ----
    // The station it monitors, 1..254.
    virtual int Station() const { return 0; }
    // Redraws every field from the tables of its station.
    virtual void UpdateStatus() {}
    // Destroys the window (an abort after a communication error); its
    // destructor clears SingleMonitorOpen and its pointer.
    virtual void Destroy() {}

    // ---- the multi-station window (MonitorMINVDialog) ----
    // The page shown, 0..50: stations 5p + 1 to 5p + 5.
    virtual int PageIndex() const { return 0; }
    // The station of the pane that posted the last request.
    virtual int RequestStation() const { return 0; }
    // Redraws the five panes of the page from the tables.
    virtual void UpdatePanes() {}
    // Blanks and disables the pane of `station` when it is on the page shown.
    virtual void ClearStationPane(int /*station*/) {}
};

struct OpenMonitorWindowsRecord {
    MonitorWindows* SingleMonitorWindow;
    MonitorWindows* MultiMonitorWindow;
};
extern OpenMonitorWindowsRecord OpenMonitorWindows;

// The open window of each kind, or nullptr when its flag or pointer is clear.
MonitorWindows* SingleMonitor();
MonitorWindows* MultiMonitor();
