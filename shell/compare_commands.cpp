// compare_commands.cpp - the comparison commands of the File menu and the
// station descriptions of the Edit menu.
#include <cstdint>
#include <cstring>

#include "doc/records.h"
#include "gui/modules.h"
#include "params/gui/compare_dialogs.h"
#include "params/gui/station_desc_dialog.h"
#include "shell/client.h"
#include "text/gbk.h"
#include "ui/messages.h"

namespace {

constexpr int kTextDropDocument = 1004;   // the question before a modified document is replaced
constexpr int kCaptionDropDocument = 1005;

}  // namespace

// The document is replaced only after the question on a modified one, so a
// comparison never drops unsaved work; a file that cannot be read leaves the
// comparison records as they were, since the open document may be one.
void MyEditClient::CompareChosenFiles(const CompareFilesDialog& chosen, int kind, int modelCode, uint8_t fiftyHz) {
    if (!AskToSave(kTextDropDocument, kCaptionDropDocument)) return;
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
}
