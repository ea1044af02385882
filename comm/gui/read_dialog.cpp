// read_dialog.cpp - the read dialog.
#include "comm/gui/read_dialog.h"

#include "comm/records.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "params/gui/choice_lists.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/module.h"

// Chooses the station to read from, the kind of document and whether to edit online. SetupWindow
// fills the controls from the shared records, the handlers follow changes in Station, Kind and
// Online, and CmOk alone writes the kind and the online flag back. The chosen station stays in its
// member, and cancelling leaves the shared records as they were.
UI_DEFINE_RESPONSE_TABLE(ReadDialog, ui::Dialog,
    ui::OnNotify<&ReadDialog::EvStationChange>(kReadStationCombo, ui::CBN_SELCHANGE),
    ui::OnNotify<&ReadDialog::EvTypeChange>(kReadKindCombo, ui::CBN_SELCHANGE),
    ui::OnCommand<&ReadDialog::CmOnlineEdit>(kReadOnlineCheck),
    ui::OnCommand<&ReadDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&ReadDialog::CmOk>(ui::IDOK));

ReadDialog::ReadDialog(ui::Window* parent, const ui::Module& module) : ui::Dialog(parent, kReadDialogId, module) {}

void ReadDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    ui::ComboBox stations(*this, kReadStationCombo);
    FillStationList(stations);
    // A current station outside 1..254 chooses nothing: the user picks one.
    Station = Connection.CurrentStation;
    stations.SetSelIndex(Station >= 1 ? Station - 1 : -1);

    ui::ComboBox kinds(*this, kReadKindCombo);
    FillDocumentKindList(kinds, GetModule());
    Kind = DocumentState.DocIsLadder ? 1 : 0;
    kinds.SetSelIndex(Kind);

    Online = ModeFlags.OnlineEdit;
    ui::CheckBox online(*this, kReadOnlineCheck);
    online.SetCheck(Online);
    online.Enable(Kind == 0);
    // This comes after the enabling by kind so that monitoring overrides it.
    if (ModeFlags.MonitorActive || ModeFlags.ReadForMonitor) {
        kinds.Enable(false);
        online.Enable(false);
    }
}

void ReadDialog::EvStationChange() { Station = ui::ComboBox(*this, kReadStationCombo).GetSelIndex() + 1; }

void ReadDialog::EvTypeChange() {
    Kind = ui::ComboBox(*this, kReadKindCombo).GetSelIndex();
    ui::CheckBox online(*this, kReadOnlineCheck);
    if (Kind == 1 || ModeFlags.MonitorActive) {
        online.Enable(false);
        // Only the box is cleared; Online keeps the user's choice, which comes back when kind 0 is
        // chosen again.
        online.Uncheck();
    } else {
        online.Enable(true);
        online.SetCheck(Online);
    }
}

void ReadDialog::CmOnlineEdit() { Online = !Online; }

void ReadDialog::CmOk() {
    ui::ComboBox stations(*this, kReadStationCombo);
    const int chosen = stations.GetSelIndex();
    // Index -1 means no station is picked: the dialog stays open and the list takes the focus.
    if (chosen < 0) {
        stations.SetFocus();
        return;
    }
    Station = chosen + 1;
    DocumentState.DocIsLadder = Kind == 1;
    // For kind 1, or while the monitor is active, the shared flag keeps its earlier value whatever
    // Online holds.
    if (Kind == 0 && !ModeFlags.MonitorActive) ModeFlags.OnlineEdit = Online;
    CloseWindow(ui::IDOK);
}

void ReadDialog::CmCancel() { Destroy(ui::IDCANCEL); }
