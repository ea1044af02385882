// compare_dialogs.cpp - the file choice of the two file comparisons.
#include "params/gui/compare_dialogs.h"

#include <cstring>

#include "document/model_table.h"
#include "document/records.h"
#include "params/gui/choice_lists.h"
#include "resources/string_ids.h"
#include "text/search.h"
#include "ui/controls.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/module.h"

// Lets the user pick files through browse buttons: a base dialog does the picking, and two derived
// dialogs decide when OK may close. Browse runs the file dialog, splits the path and records it in
// Files with Chosen set, while the edits just display the result. CompFileDef adds a model and a
// mains frequency, kept as list indexes while the dialog is open and turned into ModelCode and
// FiftyHzFlag at OK. FiftyHzFlag has to be preset before SetupWindow runs, which reads it for the
// first selection.
bool SplitComparePath(const char* path, CompareFileChoice& file) {
    const char* slash = StrRStr(path, "/");
    if (!slash || slash[1] == '\0') return false;
    const size_t dirLength = static_cast<size_t>(slash - path);
    const size_t nameLength = std::strlen(slash + 1);
    // Both lengths are checked before the first write, which keeps file untouched on failure. The
    // >= leaves room for the NUL: a 79-byte name fits the 80-byte field, an 80-byte name is
    // refused.
    if (dirLength >= sizeof file.Dir || nameLength >= sizeof file.Name) return false;
    std::memcpy(file.Dir, path, dirLength);
    file.Dir[dirLength] = '\0';
    std::memcpy(file.Name, slash + 1, nameLength + 1);
    return true;
}

// ---- both dialogs ------------------------------------------------------------------

UI_DEFINE_RESPONSE_TABLE(CompareFilesDialog, ui::Dialog,
    ui::OnCommand<&CompareFilesDialog::CmBrowse1>(kCompareBrowseButtons[0]),
    ui::OnCommand<&CompareFilesDialog::CmBrowse2>(kCompareBrowseButtons[1]),
    ui::OnCommand<&CompareFilesDialog::CmBrowse3>(kCompareBrowseButtons[2]));

CompareFilesDialog::CompareFilesDialog(ui::Window* parent, int resId, int count, const ui::Module& module)
    : ui::Dialog(parent, resId, module), FileCount(count) {}

void CompareFilesDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    for (int k = 0; k < FileCount; ++k) {
        Files[k].Chosen = 0;
        ui::Edit(*this, kCompareFileEdits[k]).SetText("");
    }
}

void CompareFilesDialog::Browse(int k) {
    // With two files FileCount is 2, so CmBrowse3, which passes k = 2, ends here and never reaches
    // the third edit.
    if (k < 0 || k >= FileCount) return;
    ui::FileDialogData data;
    data.filter = GetModule().LoadString(kStrParameterFilter);
    data.title = GetModule().LoadString(kStrOpenTitle);
    data.defaultExt = "orv";
    data.flags = ui::OFN_HIDEREADONLY | ui::OFN_PATHMUSTEXIST | ui::OFN_FILEMUSTEXIST;
    if (!ui::OpenFileDialog(this, data)) return;

    ui::Edit edit(*this, kCompareFileEdits[k]);
    CompareFileChoice taken;
    if (!SplitComparePath(data.pathCp936.c_str(), taken)) {
        // An earlier choice for this file is dropped as well, so that the emptied edit and Chosen
        // agree.
        Files[k].Chosen = 0;
        edit.SetText("");
        ui::MessageBeep(ui::MB_ICONEXCLAMATION);
        ui::MessageBox(this, GetModule(), kStrFileError, kStrError, ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    // The copy brings over Chosen = 0, because SplitComparePath does not set the flag, so it has
    // to be set after the copy.
    Files[k] = taken;
    Files[k].Chosen = 1;
    edit.SetText(data.pathCp936);
}

// ---- file against file -----------------------------------------------------------

UI_DEFINE_RESPONSE_TABLE(CompTwoFile, CompareFilesDialog,
    ui::OnCommand<&CompTwoFile::CmOk>(ui::IDOK));

CompTwoFile::CompTwoFile(ui::Window* parent, int resId, const ui::Module& module)
    : CompareFilesDialog(parent, resId, 2, module) {}

void CompTwoFile::CmOk() {
    if (!Files[0].Chosen || !Files[1].Chosen) return;
    CloseWindow(ui::IDOK);
}

// ---- files against the defaults -----------------------------------------------------

UI_DEFINE_RESPONSE_TABLE(CompFileDef, CompareFilesDialog,
    ui::OnNotify<&CompFileDef::EvModelChange>(kCompareModelCombo, ui::CBN_SELCHANGE),
    ui::OnNotify<&CompFileDef::EvFrequencyChange>(kCompareFrequencyCombo, ui::CBN_SELCHANGE),
    ui::OnCommand<&CompFileDef::CmOk>(ui::IDOK));

CompFileDef::CompFileDef(ui::Window* parent, int resId, const ui::Module& module)
    : CompareFilesDialog(parent, resId, 3, module) {}

void CompFileDef::SetupWindow() {
    CompareFilesDialog::SetupWindow();
    // The start model comes from the document state. One index serves both the list and ModelAt,
    // as the list is filled in table order.
    ModelIndex = ModelIndexOfCode(DocumentState.ModelCode);
    ui::ComboBox models(*this, kCompareModelCombo);
    FillModelList(models, GetModule());
    models.SetSelIndex(ModelIndex);

    FrequencyIndex = FiftyHzFlag ? 0 : 1;
    ui::ComboBox frequencies(*this, kCompareFrequencyCombo);
    FillFrequencyList(frequencies);
    frequencies.SetSelIndex(FrequencyIndex);
}

void CompFileDef::EvModelChange() { ModelIndex = ui::ComboBox(*this, kCompareModelCombo).GetSelIndex(); }

void CompFileDef::EvFrequencyChange() {
    FrequencyIndex = ui::ComboBox(*this, kCompareFrequencyCombo).GetSelIndex();
}

void CompFileDef::CmOk() {
    // One file in any of the three slots is enough, so slot 1 may be empty while slot 3 is chosen.
    if (!Files[0].Chosen && !Files[1].Chosen && !Files[2].Chosen) return;
    ModelCode = ModelAt(ModelIndex).code;
    FiftyHzFlag = FrequencyIndex == 0;
    CloseWindow(ui::IDOK);
}
