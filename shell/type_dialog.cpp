// type_dialog.cpp - the model selection dialog.
#include "shell/type_dialog.h"

#include "document/model_table.h"
#include "document/records.h"
#include "params/gui/choice_lists.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/module.h"

// Keeps the user's three choices in index fields while the dialog is open. SetupWindow fills them
// from DocumentState and FiftyHzChoice, the handlers in this table copy each new selection into
// its field, and CmOk turns the fields into values. CmOk never reads the combo boxes, so a combo
// without its entry here would keep its starting choice. The caller sets FiftyHzChoice before
// Execute.
UI_DEFINE_RESPONSE_TABLE(TypeDialog, ui::Dialog,
    ui::OnNotify<&TypeDialog::EvModelSelChange>(kModelCombo, ui::CBN_SELCHANGE),
    ui::OnNotify<&TypeDialog::EvProgramSelChange>(kProgramCombo, ui::CBN_SELCHANGE),
    ui::OnNotify<&TypeDialog::EvFrequencySelChange>(kFrequencyCombo, ui::CBN_SELCHANGE),
    ui::OnCommand<&TypeDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&TypeDialog::CmOk>(ui::IDOK));

TypeDialog::TypeDialog(ui::Window* parent, int resId, const ui::Module& module)
    : ui::Dialog(parent, resId, module) {}

void TypeDialog::SetupWindow() {
    ui::Dialog::SetupWindow();

    ModelIndex = ModelIndexOfCode(DocumentState.ModelCode);
    ui::ComboBox models(*this, kModelCombo);
    // Filled before the selection is set, as an empty list has nothing to select. Its order must
    // match the model table, because the selected index goes straight to ModelAt.
    FillModelList(models, GetModule());
    models.SetSelIndex(ModelIndex);
    ModelTextId = ModelAt(ModelIndex).dataTextId;

    ui::ComboBox programs(*this, kProgramCombo);
    FillDocumentKindList(programs, GetModule());
    ProgramIndex = DocumentState.DocIsLadder ? 1 : 0;
    programs.SetSelIndex(ProgramIndex);

    // The index runs opposite to the flag: FiftyHzChoice 1 selects entry 0.
    FrequencyIndex = FiftyHzChoice ? 0 : 1;
    ui::ComboBox frequencies(*this, kFrequencyCombo);
    FillFrequencyList(frequencies);
    frequencies.SetSelIndex(FrequencyIndex);

    ShowModelInfo();
}

// ModelTextId must be set first; both callers take it from the model table just before.
void TypeDialog::ShowModelInfo() {
    GetModule().LoadString(ModelTextId, ModelText, sizeof ModelText);
    ui::Static(*this, kModelTextControl).SetText(ModelText);
}

void TypeDialog::EvModelSelChange() {
    ModelIndex = ui::ComboBox(*this, kModelCombo).GetSelIndex();
    ModelTextId = ModelAt(ModelIndex).dataTextId;
    ShowModelInfo();
}

void TypeDialog::EvProgramSelChange() { ProgramIndex = ui::ComboBox(*this, kProgramCombo).GetSelIndex(); }

void TypeDialog::EvFrequencySelChange() { FrequencyIndex = ui::ComboBox(*this, kFrequencyCombo).GetSelIndex(); }

void TypeDialog::CmOk() {
    // Written before the dialog closes: SelectModel compares ModelCode with the value it saved
    // before Execute to see whether the model changed.
    DocumentState.ModelCode = ModelAt(ModelIndex).code;
    DocumentState.DocIsLadder = ProgramIndex != 0;
    FiftyHzChoice = FrequencyIndex == 0;
    CloseWindow(ui::IDOK);
}

void TypeDialog::CmCancel() { Destroy(ui::IDCANCEL); }
