// document_commands.cpp - the File commands New, Open, Save and Save As, the
// load of a document or of compared files, and the clears of the Edit menu.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "document/channels.h"
#include "document/document_file.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "gui/modules.h"
#include "resources/string_ids.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "shell/waiting_dialog.h"
#include "text/gbk.h"
#include "text/search.h"
#include "ui/cp936.h"
#include "ui/dc.h"
#include "ui/dialog.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/module.h"
#include "ui/timer.h"

namespace {

constexpr int kSaveDoneDialogId = 26;  // "保存完毕!!" after a save

template <std::size_t N>
bool Fits(const char (&)[N], const std::string& text) { return text.size() < N; }

// A file name without its four-character extension; nothing is left of a
// name of four characters or fewer.
std::string BaseName(const std::string& name) { return name.size() > 4 ? name.substr(0, name.size() - 4) : ""; }

// The directory (without the separator) and the file name of a path.
void SplitPath(const std::string& path, std::string& dir, std::string& name) {
    const char* slash = StrRStr(path.c_str(), "/");
    if (!slash) {
        dir.clear();
        name = path;
        return;
    }
    dir.assign(path.c_str(), slash);
    name = slash + 1;
}

// The file-system name of a record's path; empty when code page 936 cannot
// name that file exactly (the records could only hold another name).
std::string SystemPath(const std::string& cp936) {
    const std::string utf8 = ui::Cp936ToUtf8(cp936);
    return ui::Utf8ToCp936(utf8) == cp936 ? utf8 : std::string();
}

void ShowFileName() { SetStatusText(StatusGadgets.FileNameGadget, DocumentState.DocFileName); }

void ShowOfflineEdit() {
    SetStatusText(StatusGadgets.EditModeGadget, ResModule().LoadString(kStrOfflineEdit).c_str());
}

}  // namespace

// ---- a new document ------------------------------------------------------------

void MyEditClient::InitNewDocument() {
    DocumentStateRecord& doc = DocumentState;
    doc.DocOpen = 1;
    doc.DocUntitled = 1;
    doc.KeepDocumentData = 0;
    ModeFlags.Simulating = ModeFlags.LadderRunning = ModeFlags.MonitorActive = 0;
    ModeFlags.PlcRunShown = 0;
    Ladder.ProgramEndOffset = kProgramEndOffset;
    Ladder.CommentLineCount = 0;
    PrintOptions.PrintFromRow = 1;
    PrintOptions.PrintToRow = 40;
    Params.SelectedParamCount = kParamCount;

    if (!PollTimerArmed) {
        if (!SetTimer(ui::PollTimer, 400)) ui::MessageBox(this, "PC System to SetTimer(0x2390) error", "PC error", ui::MB_OK);
        // Once per run, refused or not.
        PollTimerArmed = 1;
    }

    CopyGbkText(doc.DocFileName, doc.DocIsLadder ? "None.plc" : "None.orv");
    CopyGbkText(doc.DocBaseName, "None");

    if (EditorFrame.EditorCreated) {
        if (!doc.DocIsLadder) UndockLadderToolBar();
        PlaceEditor(doc.DocIsLadder);
        SendEditor(EditorCmdNewDocument);
    } else if (ui::MdiChild* editor = InitChild()) {
        EditorFrame.EditorCreated = 1;
        EditorWindow = editor;
        editor->ModifyStyle(ui::WS_CAPTION | ui::WS_BORDER | ui::WS_VSCROLL | ui::WS_THICKFRAME | ui::WS_MAXIMIZEBOX, 0);
        EditorFrame.ScreenHeight = ui::GetSystemMetrics(ui::SM_CYSCREEN);
        EditorFrame.ScreenWidth = std::max(800, ui::GetSystemMetrics(ui::SM_CXSCREEN));
        SetRowsPerPage();
        if (!doc.DocIsLadder) UndockLadderToolBar();
        EditorFrame.LadderXOffset = (EditorFrame.ScreenWidth - 475) / 2;
        EditorFrame.ToolYOffset = (EditorFrame.ScreenHeight - 476) / 2;
        if (editor->Create()) PlaceEditor(doc.DocIsLadder);
        // Only the tool bar follows here: the kind is already the view's.
        if (doc.DocIsLadder) ShowLadderView();
        else ShowParameterView();
    }

    if (doc.DocIsLadder) {
        std::memset(Ladder.DeviceLabelTable, 0, sizeof Ladder.DeviceLabelTable);
        std::memset(Ladder.CommentTexts, 0, sizeof Ladder.CommentTexts);
    } else {
        std::memset(Params.StationDescriptions, 0, sizeof Params.StationDescriptions);
    }
    TitleBlock = {};

    ShowFileName();
    SetStatusText(StatusGadgets.LadderStateGadget, ResModule().LoadString(kStrLadderStopped).c_str());
    ShowModelName();
}

// The save question of New, Open, the recent files, the comparisons and the
// read: false when the command must stop (Cancel, a coil used twice, or a
// save that did not write the file).
bool MyEditClient::AskToSave(int textId, int captionId, bool offerCancel) {
    if (!DocumentState.DocOpen || !DocumentState.DocModified) return true;
    CloseFindIfOpen();
    PollPause pause;
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    const unsigned buttons = offerCancel ? ui::MB_YESNOCANCEL : ui::MB_YESNO;
    const int answer = ui::MessageBox(this, ResModule(), textId, captionId, buttons | ui::MB_ICONQUESTION);
    if (answer == ui::IDCANCEL && offerCancel) return false;
    if (answer != ui::IDYES) return true;
    // Only a ladder can hold coils; a parameter document is never held back by one.
    if (DocumentState.DocIsLadder && CheckCoilDuplicates()) return false;
    DocumentState.SaveDone = 0;
    CmFileSave();
    return DocumentState.SaveDone != 0;
}

void MyEditClient::CmFileNew() {
    SendPreview(PreviewCmdClose);
    if (!AskToSave(kStrSaveChanges, kStrInfoBoxCaption)) return;
    DocumentStateRecord& doc = DocumentState;
    if (!doc.NewForLoad) {
        const uint8_t wasLadder = doc.DocIsLadder;
        doc.ModelChosen = 0;
        SelectModel();
        if (!doc.ModelChosen) return;
        if (doc.DocOpen && doc.DocIsLadder != wasLadder) {
            // The switch itself sets the kind, and refuses a ladder with a coil used twice.
            if (wasLadder) {
                doc.DocIsLadder = 1;
                ShowParameterView();
            } else {
                doc.DocIsLadder = 0;
                ShowLadderView();
            }
        }
        if (doc.DocOpen) doc.DocIsCompare = 0;
    }
    WaitingDialog waiting(this);
    doc.DocModified = 0;
    char cwd[sizeof doc.DocDirectory];
    CopyGbkText(doc.DocDirectory, getcwd(cwd, sizeof cwd) ? ui::Utf8ToCp936(cwd) : std::string());
    InitNewDocument();
}

// Fills the Open fields from a chosen path; false (message 1010 shown) when
// a name does not fit its record: a cut name would name another file.
bool MyEditClient::TakeOpenPath(const char* pathCp936) {
    std::string dir, name;
    SplitPath(pathCp936, dir, name);
    DocumentStateRecord& doc = DocumentState;
    if (!Fits(doc.OpenPath, pathCp936) || !Fits(doc.OpenDirectory, dir) || !Fits(doc.DocDirectory, dir) ||
        !Fits(doc.DocFileName, name) || SystemPath(pathCp936).empty()) {
        ShowFileError(kStrFileError, kStrError);
        return false;
    }
    CopyGbkText(doc.OpenPath, pathCp936);
    CopyGbkText(doc.OpenDirectory, dir);
    CopyGbkText(doc.OpenFileName, name);
    CopyGbkText(doc.OpenBaseName, BaseName(name));
    return true;
}

void MyEditClient::CmFileOpen() {
    if (!AskToSave(kStrSaveBeforeReplace, kStrClickInfoCaption)) return;
    ui::FileDialogData data;
    data.filter = ResModule().LoadString(kStrOpenFilter);
    data.title = ResModule().LoadString(kStrOpenTitle);
    data.defaultExt = "*";
    data.flags = ui::OFN_FILEMUSTEXIST | ui::OFN_PATHMUSTEXIST | ui::OFN_HIDEREADONLY;
    {
        PollPause pause;
        if (!ui::OpenFileDialog(this, data)) return;
    }
    if (!TakeOpenPath(data.pathCp936.c_str())) return;
    StopSimulationFirst();
    LoadDocument();
}

void MyEditClient::CmFileSave() {
    PollPause pause;
    DocumentState.SaveDone = 0;
    CloseFindIfOpen();
    if (DocumentState.DocIsLadder && CheckCoilDuplicates()) return;
    if (DocumentState.DocUntitled && !DocumentState.KeepDocumentData) CmFileSaveAs();
    else SaveDocument();
    if (!DocumentState.SaveDone) return;
    DocumentState.DocUntitled = 0;
    ui::Dialog(this, kSaveDoneDialogId, ResModule()).Execute();
}

void MyEditClient::CmFileSaveAs() {
    PollPause pause;
    DocumentStateRecord& doc = DocumentState;
    doc.SaveDone = 0;
    if (doc.DocIsLadder && CheckCoilDuplicates()) return;
    const int filterId = doc.DocIsLadder ? kStrLadderFilter : doc.DocIsCompare ? kStrCompareFilter : kStrParameterFilter;
    ui::FileDialogData data;
    data.title = ResModule().LoadString(kStrSaveAsTitle);
    data.filter = ResModule().LoadString(filterId);
    data.defaultExt = doc.DocIsLadder ? "plc" : doc.DocIsCompare ? "cmp" : "orv";
    data.flags = ui::OFN_FILEMUSTEXIST | ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT;
    std::string dir, name;
    for (;;) {
        if (!ui::SaveFileDialog(this, data)) return;
        SplitPath(data.pathCp936, dir, name);
        // Names the records cannot hold whole are refused, never cut.
        if (Fits(doc.DocFileName, name) && Fits(doc.DocDirectory, dir) && !SystemPath(data.pathCp936).empty()) break;
        ui::MessageBox(this, ResModule(), kStrNameTooLong, kStrSaveAsError, ui::MB_OK | ui::MB_ICONSTOP);
    }
    CopyGbkText(doc.DocBaseName, BaseName(name));
    CopyGbkText(doc.DocFileName, name);
    CopyGbkText(doc.DocDirectory, dir);
    SaveDocument();
    ShowFileName();
}

void MyEditClient::SaveDocument() {
    DocumentStateRecord& doc = DocumentState;
    const std::string path = std::string(FieldText(doc.DocDirectory)) + "/" + std::string(FieldText(doc.DocFileName));
    CopyGbkText(doc.DocPath, path);
    const std::string systemPath = SystemPath(path);
    DocumentFileResult r;
    if (systemPath.empty()) {
        doc.SaveDone = 0;
        r.messageId = kStrFileError;
        r.captionId = kStrSaveAsError;
    } else {
        r = SaveDocumentFile(systemPath.c_str());
    }
    if (!r.ok) {
        ShowFileError(r.messageId, r.captionId);
        return;
    }
    // Only a document that was written joins the recent files.
    UpdateRecentLists();
    RebuildRecentMenu();
}

// ---- loading ----------------------------------------------------------------

void MyEditClient::ShowFileError(int messageId, int captionId) {
    PollPause pause;
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    ui::MessageBox(this, ResModule(), messageId, captionId, ui::MB_OK | ui::MB_ICONINFORMATION);
}

// A load needs the editor: without one, a new document of the current kind
// makes it, asking nothing.
void MyEditClient::NewDocumentForLoad() {
    if (WindowHandles.ActiveChildHwnd) return;
    DocumentState.NewForLoad = 1;
    CmFileNew();
    DocumentState.NewForLoad = 0;
}

void MyEditClient::LoadDocument() {
    DocumentStateRecord& doc = DocumentState;
    // The whole file is read and checked before anything changes.
    auto staged = StageCurrentRecords();
    const DocumentFileResult r = ReadDocumentFile(SystemPath(doc.OpenPath).c_str(), *staged);
    if (!r.ok) {
        ShowFileError(r.messageId, r.captionId);
        return;
    }
    NewDocumentForLoad();
    CloseFindIfOpen();
    if (r.converted) {
        PollPause pause;
        ui::MessageBox(this, ResModule(), r.messageId, r.captionId, ui::MB_OK | ui::MB_ICONINFORMATION);
    }
    const bool ladder = r.kind == DocumentKind::Ladder;
    if (!ladder) UndockLadderToolBar();
    PlaceEditor(ladder);
    // The kind first: the switch then only shows or hides the tool bar.
    doc.DocIsLadder = ladder;
    doc.DocIsCompare = r.kind == DocumentKind::Comparison;
    if (ladder) ShowLadderView();
    else ShowParameterView();
    CommitDocument(*staged);

    ShowModelName();
    CopyGbkText(doc.DocFileName, FieldText(doc.OpenFileName));
    CopyGbkText(doc.DocBaseName, FieldText(doc.OpenBaseName));
    CopyGbkText(doc.DocDirectory, FieldText(doc.OpenDirectory));
    CopyGbkText(doc.DocPath, FieldText(doc.OpenPath));
    PrintOptions.PrintFromRow = 1;
    PrintOptions.PrintToRow = 40;
    ShowOfflineEdit();
    ShowFileName();
    SendEditor(EditorCmdDocLoaded);
    SendEditor(EditorCmdEnterView);
    SendPreview(PreviewCmdRelayout);
}

bool MyEditClient::LoadCompareFiles() {
    auto staged = std::make_unique<StagedCompareSets>();
    const DocumentFileResult r = ReadCompareFiles(*staged);
    if (!r.ok) {
        ShowFileError(r.messageId, r.captionId);
        return false;
    }
    DocumentStateRecord& doc = DocumentState;
    NewDocumentForLoad();
    CloseFindIfOpen();
    ShowParameterView();
    doc.DocIsLadder = 0;
    doc.DocIsCompare = 1;
    const bool againstDefaults = Comparison.CompareKind == kCompareFileDefault;
    if (againstDefaults) {
        // The editor rebuilds every default for the compared model first.
        doc.ModelCode = Comparison.CompareModelCode;
        SendEditor(EditorCmdParamDefaultsChanged);
    }
    ApplyCompareFiles(*staged);
    ShowFileName();
    if (againstDefaults) ShowModelName();
    else SetStatusText(StatusGadgets.ModelGadget, ModelFieldText(0).c_str());
    ShowOfflineEdit();
    SendEditor(EditorCmdEnterView);
    SendPreview(PreviewCmdRelayout);
    return true;
}

// ---- clears -------------------------------------------------------------------

void MyEditClient::CmClearComments() {
    std::memset(Ladder.RowIsComment, 0, sizeof Ladder.RowIsComment);
    std::memset(Ladder.CommentTexts, 0, sizeof Ladder.CommentTexts);
    Ladder.CommentLineCount = 0;
    DocumentState.DocModified = 1;
    if (DocumentState.DocIsLadder) SendEditor(EditorCmdEnterView);
    SendPreview(PreviewCmdRelayout);
}

void MyEditClient::CmClearProgram() {
    ResetFunctionBlocks();
    std::memset(&Ladder.LadderCells[1], ' ', kLadderCellCount);
    std::memset(&Ladder.LadderLinkFlags[1], 0, kLadderCellCount);
    CmClearComments();
}
