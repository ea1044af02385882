// client.cpp - the MDI client: its start values, keys, timers, private
// requests, the editor child and the close check.
#include "shell/client.h"

#include <string>

#include "document/channels.h"
#include "resources/string_ids.h"
#include "shell/frame.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "gui/modules.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "ladder/gui/editor.h"
#include "ui/message_box.h"
#include "ui/messaging.h"
#include "ui/module.h"
#include "ui/timer.h"

MyEditClient::MyEditClient() : pg_(std::make_unique<CommPg>()) {}

MyEditClient::~MyEditClient() {
    pg_->Close();
}

void MyEditClient::SetupWindow() {
    ui::MdiClient::SetupWindow();
    for (int i = 0; i < kExceptionTextCount; ++i)
        ResModule().LoadString(kStrCommError + i, ExceptionTexts[i], sizeof ExceptionTexts[i]);
    ResModule().LoadString(kStrModelMismatch, PowerMismatchText, sizeof PowerMismatchText);
    ResModule().LoadString(kStrConnecting, ConnectingText, sizeof ConnectingText);

    // Every run starts from these; nothing is read from a file.
    WindowHandles.ActiveChildHwnd = 0;
    WindowHandles.PreviewHwnd = 0;
    PollTimerArmed = SecondTimerArmed = MinuteTimerArmed = 0;
    DocumentState.KeepDocumentData = 0;
    DocumentState.ModelCode = kDefaultModelCode;
    Params.SelectedParamCount = kParamCount;
    Ladder.CommentLineCount = 0;
    ModeFlags.Simulating = 0;
    ModeFlags.PollSuspended = 0;
    ModeFlags.ReadForMonitor = 0;
    ModeFlags.StatusPanelOpen = 0;
    ModeFlags.SimInToolOpen = ModeFlags.SimAnaInToolOpen = ModeFlags.SimEncToolOpen = 0;
    ModeFlags.FindDialogOpen = ModeFlags.ReplaceDialogOpen = 0;
    ModeFlags.LabelDisplayMode = 0;
    ModeFlags.ViewIoPanel = ModeFlags.ViewCapacity = ModeFlags.ViewBlockValues = 1;
    ModeFlags.SingleMonitorOpen = 0;
    ModeFlags.MultiMonitorOpen = 0;
    ModeFlags.FrequencyLimitsCurrent[0] = kMaxFrequency;
    ModeFlags.FrequencyLimitsCurrent[1] = 0;
    ResetCommRecords();
}

void MyEditClient::SendEditor(unsigned code) {
    ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, code, kEditorMark);
}

bool MyEditClient::CommandEnabled(int id) {
    ui::CommandEnabler ce(id);
    return RunEnabler(ce) && ce.Enabled();
}

// ---- keys ----------------------------------------------------------------

void MyEditClient::Shortcut(int id, void (MyEditClient::*command)()) {
    // The greyed menu item's command does not run from its key either.
    if (CommandEnabled(id)) (this->*command)();
}

void MyEditClient::EvKeyDown(unsigned key, unsigned keyMods) {
    KeyCode = key;
    KeyMods = keyMods;
    // Ctrl comes with the key event, so a key-up lost while the focus was
    // elsewhere cannot leave it held.
    if (keyMods & ui::KEYMOD_CTRL) {
        switch (key) {
            case 'N': Shortcut(CM_FILENEW, &MyEditClient::CmFileNew); break;
            case 'O': Shortcut(CM_FILEOPEN, &MyEditClient::CmFileOpen); break;
            case 'P': Shortcut(CM_PRINT, &MyEditClient::CmPrint); break;
            case 'Q': Shortcut(CM_LADDEREXIT, &MyEditClient::CmLadderExit); break;
            case 'R': Shortcut(CM_PLCRUN, &MyEditClient::CmPlcRun); break;
            case 'S': Shortcut(CM_FILESAVE, &MyEditClient::CmFileSave); break;
            case 'T': Shortcut(CM_PLCSTOP, &MyEditClient::CmPlcStop); break;
            default: SendEditor(EditorCmdKeyDown); break;
        }
    } else {
        SendEditor(EditorCmdKeyDown);
        if (WindowHandles.PreviewOpen) {
            if (key == ui::VK_PRIOR || key == ui::VK_UP)
                ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, PreviewCmdPrevPage, kPreviewMark);
            else if (key == ui::VK_NEXT || key == ui::VK_DOWN)
                ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, PreviewCmdNextPage, kPreviewMark);
        }
    }
    if (KeyCode == ui::VK_F1) CmHelpContents();
}

void MyEditClient::EvKeyUp(unsigned key, unsigned keyMods) {
    KeyCode = key;
    KeyMods = keyMods;
    SendEditor(EditorCmdKeyUp);
}

// ---- timers, size, focus ---------------------------------------------------

void MyEditClient::EvTimer(unsigned timerId) {
    switch (timerId) {
        case ui::PollTimer:
            if (ModeFlags.MonitorActive && !ModeFlags.PollSuspended) {
                // Busy while the cycle runs: a modal dialog inside it serves
                // the next tick, which must not start a second cycle.
                PollPause pause;
                PollCycle();
                SendEditor(EditorCmdTick);
            }
            // Also when the cycle has just ended the monitoring.
            if (!ModeFlags.MonitorActive) SendEditor(EditorCmdTick);
            break;
        case ui::SimSecondTimer: SendEditor(EditorCmdSecondTick); break;
        case ui::SimMinuteTimer: SendEditor(EditorCmdMinuteTick); break;
        default: break;
    }
}

void MyEditClient::EvSize() { SendEditor(EditorCmdRepaint); }

void MyEditClient::EvSetFocus() { SendEditor(EditorCmdRepaint); }

// ---- requests of the editor and the monitor windows ------------------------

ui::Result MyEditClient::EvUser(ui::WParam code, ui::LParam mark) {
    if (mark != kClientMark) return 0;
    // Each runs with the poll held and puts it back as it found it: a request
    // served inside a modal loop of the poll (its error dialog) must leave the
    // poll held. The monitor windows' writes, the block write and the on-line
    // write are dropped while a communication error is shown, so that none
    // starts a transfer inside a monitor sequence's error dialog.
    auto monitorWrite = [](MyEditClient& c, void (MyEditClient::*write)()) {
        PollPause pause;
        if (!ModeFlags.CommErrorShown) (c.*write)();
    };
    switch (code) {
        case ClientReqReadProgram: CmRead(); break;
        case ClientReqWriteProgram: CmWrite(); break;
        case ClientReqPlcRun:
        case ClientReqPlcRun2: CmPlcRun(); break;
        case ClientReqWriteBlock:
            if (ModeFlags.CommErrorShown) break;
            if (ModeFlags.MonitorActive) {
                PollPause pause;
                WriteFunctionBlock();
            } else {
                WriteFunctionBlock();
            }
            break;
        case ClientReqPlcStop:
        case ClientReqPlcStop2: CmPlcStop(); break;
        case ClientReqClearLadder: CmClearLadder(); break;
        case ClientReqMonitorClosed:
            ModeFlags.MonitorActive = 0;
            ModeFlags.LadderRunning = 0;
            break;
        case ClientReqSendCommands: monitorWrite(*this, &MyEditClient::MonitorSendCommand); break;
        case ClientReqWriteParam: monitorWrite(*this, &MyEditClient::MonitorWriteParameters); break;
        case ClientReqWriteParamOnline: {
            PollPause pause;
            if (Connected() && ModeFlags.OnlineEdit && !ModeFlags.CommErrorShown) WriteParameterOnline();
            break;
        }
        case ClientReqWriteFrequency: monitorWrite(*this, &MyEditClient::MonitorWriteFrequency); break;
        default: break;
    }
    return 0;
}

// ---- closing ---------------------------------------------------------------

bool MyEditClient::CanClose() {
    // Left set on every path, also when the close is refused.
    ModeFlags.PollSuspended = 1;
    if (DocumentState.DocOpen && DocumentState.DocModified) {
        ui::MessageBeep(ui::MB_ICONEXCLAMATION);
        const int answer = ui::MessageBox(this, ResModule(), kStrSaveChanges, kStrInfoBoxCaption, ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (answer == ui::IDCANCEL) return false;
        if (answer == ui::IDYES) {
            // Only a ladder holds coils: a parameter document is never held back by one.
            if (DocumentState.DocIsLadder && CheckCoilDuplicates()) return false;
            // Only a save that wrote the file lets the program close: a
            // cancelled Save As or a failed write keeps the document open.
            DocumentState.SaveDone = 0;
            CmFileSave();
            if (!DocumentState.SaveDone) return false;
        }
    }
    // The editor refuses to close while the program runs; this is its end.
    if (auto* editor = dynamic_cast<MyEditChild*>(EditorWindow)) editor->AllowClose();
    if (WindowHandles.ActiveChildHwnd) ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_CLOSE);
    const struct {
        uint8_t& armed;
        unsigned id;
    } timers[] = {{PollTimerArmed, ui::PollTimer}, {SecondTimerArmed, ui::SimSecondTimer}, {MinuteTimerArmed, ui::SimMinuteTimer}};
    for (const auto& t : timers) {
        if (t.armed) KillTimer(t.id);
        t.armed = 0;
    }
    // The port closes, and its reader thread ends, before the windows go.
    pg_->Close();
    return true;
}

// ---- shared members ----------------------------------------------------------

std::string ModelFieldText(int modelCode) {
    char format[20];
    ResModule().LoadString(kStrModelField, format, sizeof format);
    std::string text = format;
    const auto at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, ModelNameText(modelCode));
    return text;
}

void MyEditClient::ShowModelName() {
    SetStatusText(StatusGadgets.ModelGadget, ModelFieldText(DocumentState.ModelCode).c_str());
}

void MyEditClient::CmExit() {
    CloseFindIfOpen();
    // The frame's close check asks whether to save.
    if (MainFrame) MainFrame->CloseWindow();
}
