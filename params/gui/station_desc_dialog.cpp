// station_desc_dialog.cpp - the station descriptions dialog.
#include "params/gui/station_desc_dialog.h"

#include <cstring>

#include "params/gui/choice_lists.h"
#include "ui/controls.h"

// Edits the description of one station at a time in a single edit control, while Work holds the
// texts of all stations. Changing the station stores the shown text and loads the next one; CmOk
// stores the last one and copies Work back to Params. CurrentStation tells which entry the edit
// belongs to and indexes Work by station number, so list entry 0 is Work[1].
UI_DEFINE_RESPONSE_TABLE(StationDesc, ui::Dialog,
    ui::OnNotify<&StationDesc::EvStationChange>(kDescStationCombo, ui::CBN_SELCHANGE),
    ui::OnCommand<&StationDesc::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&StationDesc::CmOk>(ui::IDOK));

StationDesc::StationDesc(ui::Window* parent, int resId, const ui::Module& module)
    : ui::Dialog(parent, resId, module) {}

void StationDesc::SetupWindow() {
    ui::Dialog::SetupWindow();
    CurrentStation = 1;
    std::memcpy(Work, Params.StationDescriptions, sizeof Work);
    ui::ComboBox stations(*this, kDescStationCombo);
    FillStationList(stations);
    stations.SetSelIndex(0);
    // An entry holds 64 bytes of code page 936, not 64 characters: a
    // character limit would let Chinese text run past the entry.
    ui::Edit edit(*this, kDescEdit);
    edit.SetTextLimit(kStationDescSize - 1);
    edit.SetCp936Only();
    ShowStation();
}

void StationDesc::StoreShown() {
    ui::Edit(*this, kDescEdit).GetText(Work[CurrentStation], kStationDescSize);
}

void StationDesc::ShowStation() { ui::Edit(*this, kDescEdit).SetText(Work[CurrentStation]); }

void StationDesc::EvStationChange() {
    const int chosen = ui::ComboBox(*this, kDescStationCombo).GetSelIndex();
    if (chosen < 0) return;
    // The list already shows the new station while the edit still holds the old text, so storing
    // must come before CurrentStation changes. Going from 3 to 7 writes Work[3], then shows
    // Work[7].
    StoreShown();
    CurrentStation = chosen + 1;
    ShowStation();
}

void StationDesc::CmOk() {
    const int chosen = ui::ComboBox(*this, kDescStationCombo).GetSelIndex();
    if (chosen >= 0) CurrentStation = chosen + 1;
    StoreShown();
    std::memcpy(Params.StationDescriptions, Work, sizeof Work);
    CloseWindow(ui::IDOK);
}

void StationDesc::CmCancel() { Destroy(ui::IDCANCEL); }
