// compare_commands.cpp - the comparison commands of the File menu and the
// station descriptions of the Edit menu.
#include <cstdint>
#include <cstring>

#include <cstdio>

#include "comm/gui/failure_report.h"
#include "comm/records.h"
#include "comm/transfers.h"
#include "document/channels.h"
#include "document/compare_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "gui/modules.h"
#include "monitor/gui/monitor_inv_dialog.h"
#include "monitor/gui/monitor_minv_dialog.h"
#include "params/gui/compare_dialogs.h"
#include "params/gui/station_desc_dialog.h"
#include "params/gui/station_dialog.h"
#include "resources/string_ids.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "text/gbk.h"
#include "ui/messages.h"
#include "ui/module.h"

// The document is replaced only after the question on a modified one, so a
// comparison never drops unsaved work; a file that cannot be read leaves the
// comparison records as they were, since the open document may be one.
void MyEditClient::CompareChosenFiles(const CompareFilesDialog& chosen, int kind, int modelCode, uint8_t fiftyHz) {
    if (!AskToSave(kStrSaveBeforeReplace, kStrClickInfoCaption)) return;
    const ComparisonRecord kept = Comparison;
    const uint8_t keptFiftyHz = DocumentState.FiftyHz;
    for (int k = 0; k < 3; ++k) {
        const bool used = k < chosen.FileCount && chosen.Files[k].Chosen;
        CopyGbkText(Comparison.CompareSetNames[k], used ? chosen.Files[k].Name : "");
        CopyGbkText(Comparison.CompareSetDirs[k], used ? chosen.Files[k].Dir : "");
    }
    Comparison.CompareModelCode = modelCode;
    DocumentState.FiftyHz = fiftyHz;
    StopSimulationFirst();
    Comparison.CompareKind = kind;
    if (LoadCompareFiles()) return;
    Comparison = kept;
    DocumentState.FiftyHz = keptFiftyHz;
}

// The drive's values against the defaults of its model and the chosen mains
// frequency. The document is replaced only after the read succeeded; a read
// that failed has reported itself and leaves the document as it was.
void MyEditClient::CmCompareDriveDefault() {
    if (!Connected()) {
        ReportNotConnected(this);
        return;
    }
    CompINVDef dialog(this, kCompareStationDialogId, ResModule());
    dialog.FiftyHzFlag = DocumentState.FiftyHz;
    {
        PollPause pause;
        if (dialog.Execute() != ui::IDOK) return;
    }
    if (!AskToSave(kStrSaveBeforeReplace, kStrClickInfoCaption)) return;
    StopSimulationFirst();
    DocumentStateRecord& doc = DocumentState;
    doc.FiftyHz = dialog.FiftyHzFlag;
    Connection.CurrentStation = static_cast<uint8_t>(dialog.Station);
    ShowStation();

    const uint8_t wasLadder = doc.DocIsLadder;
    const uint8_t wasCompare = doc.DocIsCompare;
    doc.DocIsLadder = doc.DocIsCompare = 0;
    ReadStaging.CompareRead = 1;
    Connection.ReadAborted = 0;
    CmRead();
    ReadStaging.CompareRead = 0;
    if (Link.ReplyTimeout || Link.ReplyException || Connection.ReadAborted || Link.ReplyBad) {
        doc.DocIsLadder = wasLadder;
        doc.DocIsCompare = wasCompare;
        return;
    }

    Comparison.CompareKind = kCompareDriveDefault;
    char format[20];
    ResModule().LoadString(kStrStation, format, sizeof format);
    std::snprintf(Comparison.CompareSetNames[0], sizeof Comparison.CompareSetNames[0], "%s_%03d", format,
                  Connection.CurrentStation);
    if (doc.DocOpen) {
        doc.DocIsLadder = 1;
        ShowParameterView();
        // A ladder with a coil used twice keeps its view (the switch said
        // why): the comparison ends there rather than show in a ladder's place.
        if (doc.DocIsLadder) {
            doc.DocIsCompare = wasCompare;
            return;
        }
    } else {
        InitNewDocument();
    }
    CopyStagedParameters(ReadStaging);
    doc.DocIsLadder = 0;
    doc.DocIsCompare = 1;
    FlagDifferingParameters(kCompareDriveDefault, Comparison.ValueSetPresent);

    doc.KeepDocumentData = 0;
    CopyGbkText(doc.DocFileName, "None.cmp");
    SetStatusText(StatusGadgets.FileNameGadget, doc.DocFileName);
    SetStatusText(StatusGadgets.ModelGadget, ModelFieldText(0).c_str());
    doc.DocModified = 1;
    doc.DocUntitled = 1;
    SendEditor(EditorCmdEnterView);
    SendPreview(PreviewCmdRelayout);
}

void MyEditClient::CmCompareFiles() {
    CompTwoFile dialog(this, kCompareTwoFilesDialogId, ResModule());
    if (dialog.Execute() != ui::IDOK) return;
    CompareChosenFiles(dialog, kCompareFileFile, Comparison.CompareModelCode, DocumentState.FiftyHz);
}

void MyEditClient::CmCompareFileDefault() {
    CompFileDef dialog(this, kCompareFileDefaultsDialogId, ResModule());
    dialog.FiftyHzFlag = DocumentState.FiftyHz;
    if (dialog.Execute() != ui::IDOK) return;
    CompareChosenFiles(dialog, kCompareFileDefault, dialog.ModelCode, dialog.FiftyHzFlag);
}

void MyEditClient::CmStationDesc() {
    if (DocumentState.DocIsCompare) return;
    StationDesc dialog(this, kStationDescDialogId, ResModule());
    if (dialog.Execute() != ui::IDOK) return;
    DocumentState.DocModified = 1;
    // An open monitor window shows the new descriptions at once.
    if (auto* single = dynamic_cast<MonitorINVDialog*>(MonitorWindow()); single && ModeFlags.SingleMonitorOpen)
        single->UpdateCaption();
    if (auto* multi = dynamic_cast<MonitorMINVDialog*>(MonitorWindow()); multi && ModeFlags.MultiMonitorOpen)
        multi->ShowPage();
}
