// drive_commands.cpp - the client's drive commands: connect and disconnect,
// read, write, the drive password and the clear of the drive's ladder. The
// transfers are comm/'s and the windows comm/gui/'s; here stand the steps
// that touch the frame and the document.
#include <cstdio>
#include <cstring>
#include <optional>

#include "comm/gui/comm_dialog.h"
#include "comm/gui/failure_report.h"
#include "comm/gui/password_dialogs.h"
#include "comm/gui/progress_dialog.h"
#include "comm/gui/read_dialog.h"
#include "comm/gui/write_dialog.h"
#include "comm/station_list.h"
#include "comm/transfers.h"
#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "gui/modules.h"
#include "ladder/sim_state.h"
#include "params/gui/station_dialog.h"
#include "resources/string_ids.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "gui/waiting_dialog.h"
#include "text/gbk.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace {

constexpr int kCodeModel = 1500;  // 15-00, the drive's model code

// Holds the poll while a modal dialog of a command is up.
template <class D>
int RunModal(D& dialog) {
    PollPause pause;
    return dialog.Execute();
}

void ShowText(ui::TextGadget* gadget, int stringId) { SetStatusText(gadget, ResModule().LoadString(stringId).c_str()); }

void ShowVersion(int version) {
    SetStatusText(StatusGadgets.VersionGadget, ui::Text::FromUtf8(VersionText(version)).ToCp936().c_str());
}

void ShowEditMode() { ShowText(StatusGadgets.EditModeGadget, ModeFlags.OnlineEdit ? kStrOnlineEdit : kStrOfflineEdit); }

// The port-open failure as its step words it.
void ReportPortFailure(ui::Window* parent, const PortOpenResult& r) {
    if (r.fixedText) {
        ui::MessageBox(parent, r.fixedText, r.fixedCaption ? r.fixedCaption : "", ui::MB_OK);
        return;
    }
    char format[120];
    ResModule().LoadString(r.textId, format, sizeof format);
    char text[160];
    std::snprintf(text, sizeof text, format, r.portNumber);
    PollPause pause;
    ui::MessageBox(parent, text, ResModule().LoadString(r.captionId), ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

// Wipes a password number when its command ends, however it ends, and the
// frames that carried it.
struct PasswordScope {
    explicit PasswordScope(CommPg& link) : pg(link) {}
    ~PasswordScope() {
        for (int& n : numbers) WipeNumber(n);
        WipeLinkFrames(pg);
    }
    CommPg& pg;
    int numbers[3] = {};
};

// Asks for a password in dialog `id` and keeps what was typed in `typed`, for
// the caller's wipe. True when it is `expected`; false after Cancel, or after
// the message on a wrong one.
bool AskForPassword(ui::Window* parent, int id, int expected, int& typed) {
    PASSDialog ask(parent, id, ResModule());
    if (RunModal(ask) != ui::IDOK) return false;
    typed = ask.Password;
    if (typed == expected) return true;
    InfoBox(parent, kStrWrongPassword, kStrError);
    return false;
}

// The document's new name after a read changed its kind: the base name
// without its four-character extension, with `extension`. A name of four
// characters or fewer leaves an empty base name. The file of the old name is
// not this document's any more, so a Save asks for a name.
void RenameDocument(const char* extension) {
    DocumentStateRecord& doc = DocumentState;
    const std::size_t length = std::strlen(doc.DocFileName);
    char base[sizeof doc.DocBaseName] = {};
    if (length > 4) CopyGbkText(base, std::string_view(doc.DocFileName, length - 4));
    CopyGbkText(doc.DocBaseName, base);
    char name[sizeof doc.DocFileName];
    std::snprintf(name, sizeof name, "%s%s", base, extension);
    CopyGbkText(doc.DocFileName, name);
    doc.DocUntitled = 1;
    doc.KeepDocumentData = 0;
    SetStatusText(StatusGadgets.FileNameGadget, doc.DocFileName);
}

}  // namespace

void MyEditClient::ShowStation() {
    char text[40];
    std::snprintf(text, sizeof text, "%s   %03d", ConnectingText, Connection.CurrentStation);
    SetStatusText(StatusGadgets.StationGadget, text);
}

// ---- connect -------------------------------------------------------------------

void MyEditClient::CmConnect() {
    CloseFindIfOpen();
    if (ModeFlags.Simulating) {
        ui::MessageBeep(ui::MB_ICONEXCLAMATION);
        RunNotice(this, kDialogSimulating);
        return;
    }
    COMMDialog dialog(this, ResModule());
    const int result = RunModal(dialog);
    if (result == kCommDisconnect) {
        Disconnect();
        return;
    }
    if (result != ui::IDOK || Connection.Connected) return;
    ConnectStations();
}

void MyEditClient::ConnectStations() {
    ui::Dialog wait(this, kWaitingDialogId, ResModule());
    if (wait.Create()) wait.UpdateWindow();
    const PortOpenResult opened = pg_->Open(Connection.PortSettings);
    if (!opened.ok) {
        wait.Destroy(ui::IDCANCEL);
        ReportPortFailure(this, opened);
        return;
    }
    auto fail = [&](LinkOutcome outcome) {
        pg_->Close();
        Connection.Connected = 0;
        wait.Destroy(ui::IDCANCEL);
        ReportFailure(this, outcome, true);
    };

    TransferWindow transfer(this);
    TransferHooks hooks = transfer.Hooks();
    StationListRecord& list = Connection.StationList;
    if (list.StationCount != 1) {
        int first = 0;
        const TransferResult scan = ScanStations(*pg_, list, hooks, first);
        transfer.CloseProgress();
        if (scan.end == TransferEnd::Cancelled) {
            // Stopped by the user: nothing to report.
            pg_->Close();
            Connection.Connected = 0;
            return;
        }
        if (first == 0) return fail(LinkOutcome::Timeout);
        Connection.CurrentStation = uint8_t(first);
    } else {
        Connection.CurrentStation = uint8_t(list.StationNumbers[1]);
        int run = 0, version = 0, model = 0;
        LinkOutcome outcome = ReadOneWord(*pg_, &CommPg::ReadPlcRunState, run);
        if (outcome != LinkOutcome::Good) return fail(outcome);
        hooks.CarryOn();
        outcome = ReadOneWord(*pg_, &CommPg::ReadVersion, version);
        if (outcome != LinkOutcome::Good) return fail(outcome);
        hooks.CarryOn();
        outcome = ReadOneWord(*pg_, &CommPg::ReadModelCode, model);
        if (outcome != LinkOutcome::Good) return fail(outcome);
        // The run state is the last hex digit of the word.
        ModeFlags.PlcRunShown = (run & 0xF) != 0;
        Connection.DriveVersion = version;
        ShowVersion(version);
        DocumentState.ModelCode = model;
        ShowModelName();
        ShowText(StatusGadgets.LadderStateGadget, ModeFlags.PlcRunShown ? kStrLadderRunning : kStrLadderStopped);
    }
    Connection.Connected = 1;
    wait.Destroy(ui::IDOK);
    ShowStation();
}

void MyEditClient::Disconnect() {
    pg_->Close();
    Connection.Connected = 0;
    StopMonitorState();
    // Closed from here, so no monitor-closed request follows.
    CloseMonitorWindow();
    if (!ModeFlags.Simulating) {
        ModeFlags.PlcRunShown = ModeFlags.LadderRunning = 0;
        ShowText(StatusGadgets.LadderStateGadget, kStrLadderStopped);
    }
    ShowText(StatusGadgets.StationGadget, kStrNoStation);
    SetStatusText(StatusGadgets.VersionGadget, ui::Text(u8"版本: x.xx").ToCp936().c_str());
    ModeFlags.OnlineEdit = 0;
    ShowEditMode();
    ModeFlags.PollSuspended = ModeFlags.CommErrorShown = 0;
}

// ---- read ------------------------------------------------------------------------

void MyEditClient::CmRead() {
    SendPreview(PreviewCmdClose);
    CloseFindIfOpen();
    if (!Connection.Connected) {
        ReportNotConnected(this);
        return;
    }
    DocumentStateRecord& doc = DocumentState;
    // The read replaces the document: unsaved work is not dropped without a
    // question. The comparison with the drive has asked before it reads, and
    // the monitor's read has its own question.
    const bool asksItself = !ReadStaging.CompareRead && !ModeFlags.MonitorActive && !ModeFlags.ReadForMonitor;
    if (asksItself && !AskToSave(kStrSaveBeforeReplace, kStrClickInfoCaption, true)) {
        Connection.ReadAborted = 1;
        return;
    }
    const uint8_t entryLadder = doc.DocIsLadder;
    if (!ReadStaging.CompareRead && !ModeFlags.MonitorActive) {
        ReadDialog dialog(this, ResModule());
        if (RunModal(dialog) != ui::IDOK) {
            Connection.ReadAborted = 1;
            return;
        }
        Connection.CurrentStation = uint8_t(dialog.Station);
        ShowStation();
        ShowEditMode();
    }
    // The kind chosen. Until the read is done the document keeps the kind its
    // view shows: the editor paints by it whenever a box or the progress
    // window lets the loop run.
    const bool ladder = doc.DocIsLadder;
    doc.DocIsLadder = entryLadder;
    // An early end leaves the document, its kind and its view as they were.
    auto abort = [&] {
        Connection.ReadAborted = 1;
        SendEditor(EditorCmdRepaintAll);
    };

    TransferWindow transfer(this);
    TransferHooks hooks = transfer.Hooks();
    hooks.KeepOld311 = [&] {
        return InfoBox(this, kStrOld311, kStrInfoBoxCaption, ui::MB_YESNO) == ui::IDYES;
    };
    auto fail = [&](LinkOutcome outcome) {
        transfer.CloseProgress();
        abort();
        ReportFailure(this, outcome, true);
    };

    if (ladder) {
        PasswordScope secret(*pg_);
        int& password = secret.numbers[0];
        const LinkOutcome outcome = ReadPassword(*pg_, password);
        if (outcome != LinkOutcome::Good) return fail(outcome);
        if (password != 0 && !AskForPassword(this, kPasswordDialogId, password, secret.numbers[1])) return abort();
    }
    int version = 0, model = 0;
    LinkOutcome outcome = ReadOneWord(*pg_, &CommPg::ReadVersion, version);
    if (outcome != LinkOutcome::Good) return fail(outcome);
    ShowVersion(version);
    outcome = ReadOneWord(*pg_, &CommPg::ReadModelCode, model);
    if (outcome != LinkOutcome::Good) return fail(outcome);
    doc.ModelCode = model;
    ShowModelName();

    const TransferResult read = ladder ? ReadProgram(*pg_, ReadStaging, Connection.DriveVersion, hooks)
                                       : ReadParameters(*pg_, ReadStaging, Connection.DriveVersion, hooks);
    if (read.end == TransferEnd::Failed) return fail(read.outcome);
    if (read.end == TransferEnd::Cancelled) return abort();
    transfer.CloseProgress();

    // What was read is a plain document of its kind: no comparison is left
    // to show, to refuse a write for or to save.
    auto endComparison = [&] {
        doc.DocIsCompare = 0;
        Comparison.CompareKind = kCompareNone;
    };
    if (!ladder) {
        if (!doc.DocOpen) {
            doc.DocIsLadder = 0;
            InitNewDocument();
        } else if (entryLadder) {
            ShowParameterView();
            // A coil used twice keeps the ladder view: the read ends there.
            if (doc.DocIsLadder) return abort();
            RenameDocument(".orv");
        }
        const bool wasCompare = doc.DocIsCompare;
        SendEditor(EditorCmdParamListReset);
        CopyStagedParameters(ReadStaging);
        if (wasCompare) {
            endComparison();
            // Its file is a comparison's: a save must not write parameters into it.
            RenameDocument(".orv");
        }
    } else {
        if (!doc.DocOpen) {
            doc.DocIsLadder = 1;
            InitNewDocument();
        } else if (!entryLadder) {
            ShowLadderView();
            RenameDocument(".plc");
        }
        endComparison();
        CopyStagedProgram(ReadStaging);
    }
    doc.DocModified = 1;
    SendEditor(EditorCmdReadDone);
}

// ---- write -------------------------------------------------------------------------

void MyEditClient::CmWrite() {
    CloseFindIfOpen();
    if (!Connection.Connected) {
        ReportNotConnected(this);
        return;
    }
    const DocumentStateRecord& doc = DocumentState;
    if (doc.DocIsLadder && CheckCoilDuplicates()) return;
    {
        WriteDialog dialog(this, ResModule());
        if (RunModal(dialog) != ui::IDOK) return;
    }
    const StationListRecord list = Connection.StationList;
    const int count = list.StationCount;
    bool warned = false;
    TransferWindow transfer(this);
    TransferHooks hooks = transfer.Hooks();
    hooks.WarnNew311 = [&] { InfoBox(this, kStrNew311, kStrInfoBoxCaption); };

    // A parameter write's failure at one station of several may go on with
    // the next: true to go on.
    auto goOn = [&](LinkOutcome outcome) {
        transfer.CloseProgress();
        if (outcome == LinkOutcome::Timeout) {
            ui::MessageBeep(ui::MB_ICONEXCLAMATION);
            if (count == 1) return RunNotice(this, kDialogTimeout), false;
            return RunNotice(this, kDialogTimeoutNext) == ui::IDOK;
        }
        if (outcome != LinkOutcome::Exception) {
            ReportFailure(this, outcome, true);
            return false;
        }
        ReportFailure(this, outcome, false);
        return count != 1 && RunNotice(this, kDialogNext) == ui::IDOK;
    };

    // Separators alone make one pass to station 0, the broadcast. Every drive
    // on the line takes what goes there, so the link lets this pass's writes
    // alone through, and the command ends on the station it began with:
    // station 0 is never the station of a later command.
    std::optional<CommPg::BroadcastPass> broadcast;
    struct StationBack {
        MyEditClient& client;
        uint8_t station;
        ~StationBack() {
            Connection.CurrentStation = station;
            client.ShowStation();
        }
    };
    std::optional<StationBack> stationBack;
    if (count == 0) {
        stationBack.emplace(*this, Connection.CurrentStation);
        broadcast.emplace(*pg_);
    }
    for (int k = count ? 1 : 0; k <= count; ++k) {
        Connection.CurrentStation = uint8_t(count ? list.StationNumbers[k] : 0);
        ShowStation();
        if (count == 1) {
            int version = 0;
            const LinkOutcome outcome = ReadOneWord(*pg_, &CommPg::ReadVersion, version);
            if (outcome != LinkOutcome::Good) return ReportFailure(this, outcome, true);
            Connection.DriveVersion = version;
            ShowVersion(version);
        }
        if (doc.DocIsLadder) {
            const TransferResult written = WriteProgram(*pg_, Connection.DriveVersion, hooks);
            if (written.end == TransferEnd::Failed) {
                transfer.CloseProgress();
                ReportFailure(this, written.outcome, true);
            }
            if (!written.Done()) return;
            continue;
        }
        if (doc.DocIsCompare) continue;
        // A broadcast gets no reply to a read: there is no model to check.
        if (Connection.CurrentStation != 0) {
            int model = 0;
            const LinkOutcome outcome = ReadOneWord(*pg_, &CommPg::ReadModelCode, model);
            if (outcome != LinkOutcome::Good) {
                if (goOn(outcome)) continue;
                return;
            }
            if (model != Params.ParameterTable[kCodeModel / 100][kCodeModel % 100].Value) {
                ui::MessageBeep(ui::MB_ICONEXCLAMATION);
                InfoBox(this, kStrModelMismatch, kStrCommError);
                if (count != 1 && RunNotice(this, kDialogNext) == ui::IDOK) continue;
                return;
            }
        }
        const TransferResult written = WriteParameters(*pg_, Connection.DriveVersion, warned, hooks);
        if (written.end == TransferEnd::Cancelled) return;
        if (written.end == TransferEnd::Failed && !goOn(written.outcome)) return;
    }
}

// ---- password and clear --------------------------------------------------------------

bool MyEditClient::ChoosePasswordStation(int mode) {
    if (!Connection.Connected) {
        ReportNotConnected(this);
        return false;
    }
    CompINVDef dialog(this, kSelectStationDialogId, mode, ResModule());
    if (RunModal(dialog) != ui::IDOK) return false;
    Connection.CurrentStation = uint8_t(dialog.Station);
    ShowStation();
    return true;
}

void MyEditClient::CmPasswordSet() {
    if (!ChoosePasswordStation(kStationModeSetPassword)) return;
    PasswordScope secret(*pg_);
    int& current = secret.numbers[0];
    int& next = secret.numbers[1];
    LinkOutcome outcome = ReadPassword(*pg_, current);
    if (outcome != LinkOutcome::Good) return ReportFailure(this, outcome, outcome != LinkOutcome::Timeout);
    if (current == 0) {
        PASSDialog ask(this, kPasswordDialogId, ResModule());
        if (RunModal(ask) != ui::IDOK) return;
        next = ask.Password;
    } else {
        WRITEPASSDialog change(this, kChangePasswordDialogId, current, ResModule());
        if (RunModal(change) != ui::IDOK) return;
        next = change.NewPassword;
        if (!AskForPassword(this, kConfirmPasswordDialogId, next, secret.numbers[2])) return;
    }
    outcome = WritePassword(*pg_, next);
    if (outcome != LinkOutcome::Good) ReportFailure(this, outcome, outcome != LinkOutcome::Timeout);
}

void MyEditClient::CmPasswordClear() {
    if (!ChoosePasswordStation(kStationModeClearPassword)) return;
    PasswordScope secret(*pg_);
    int& current = secret.numbers[0];
    LinkOutcome outcome = ReadPassword(*pg_, current);
    if (outcome != LinkOutcome::Good) return ReportFailure(this, outcome, outcome != LinkOutcome::Timeout);
    if (current == 0 || !AskForPassword(this, kPasswordDialogId, current, secret.numbers[1])) return;
    outcome = WritePassword(*pg_, 0);
    if (outcome != LinkOutcome::Good) ReportFailure(this, outcome, outcome != LinkOutcome::Timeout);
}

void MyEditClient::CmClearLadder() {
    if (!Connection.Connected) {
        ReportNotConnected(this);
        return;
    }
    const LinkOutcome outcome = ClearDriveLadder(*pg_);
    if (outcome != LinkOutcome::Good) ReportFailure(this, outcome, true);
}
