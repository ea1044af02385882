// monitor_sel_dialog.cpp - the monitor selection dialog.
#include "monitor/gui/monitor_sel_dialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "comm/station_list.h"
#include "document/records.h"
#include "text/gbk.h"
#include "ui/controls.h"

UI_DEFINE_RESPONSE_TABLE(MonitorSELDialog, ui::Dialog,
    ui::OnNotify<&MonitorSELDialog::EvStationSelChange>(kSelStationCombo, ui::CBN_SELCHANGE),
    ui::OnCommand<&MonitorSELDialog::CmDriveStatus>(kSelDriveStatus),
    ui::OnCommand<&MonitorSELDialog::CmLadderStatus>(kSelLadderStatus),
    ui::OnCommand<&MonitorSELDialog::CmSingleStation>(kSelSingleStation),
    ui::OnCommand<&MonitorSELDialog::CmAllStations>(kSelAllStations),
    ui::OnCommand<&MonitorSELDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&MonitorSELDialog::CmOk>(ui::IDOK));

MonitorSELDialog::MonitorSELDialog(ui::Window* parent, int resId, const ui::Module& module)
    : ui::Dialog(parent, resId, module) {}

void MonitorSELDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    // Nothing is remembered from the last opening.
    StationListMode = 0;
    ui::Edit list(*this, kSelListEdit);
    list.SetTextLimit(kSelListTextSize - 1);
    char range[16];
    std::snprintf(range, sizeof range, "1-%d", kMaxStation);
    list.SetText(range);
    std::fill(std::begin(StationMarks), std::end(StationMarks), 0);
    MonitorDriveStatus = DocumentState.DocIsLadder ? 0 : 1;
    // Station 0 is the broadcast, which no drive answers: it selects station 1.
    SelectedStation = std::clamp(int(Connection.CurrentStation), 1, kMaxStation);
    ui::ComboBox box(*this, kSelStationCombo);
    for (int s = 1; s <= kMaxStation; ++s) {
        char number[8];
        std::snprintf(number, sizeof number, "%d", s);
        box.AddString(number);
    }
    box.SetSelIndex(SelectedStation - 1);
    ShowChoice();
}

void MonitorSELDialog::ShowChoice() {
    const bool list = StationListMode != 0;
    ui::RadioButton(*this, kSelSingleStation).SetCheck(!list);
    ui::RadioButton(*this, kSelAllStations).SetCheck(list);
    ui::RadioButton(*this, kSelDriveStatus).SetCheck(!list && MonitorDriveStatus);
    ui::RadioButton(*this, kSelLadderStatus).SetCheck(!list && !MonitorDriveStatus);
    ui::Edit(*this, kSelListEdit).Enable(list);
    for (int id : {kSelStationCombo, kSelDriveStatus, kSelLadderStatus}) ui::Control(*this, id).Enable(!list);
}

void MonitorSELDialog::CmSingleStation() {
    StationListMode = 0;
    ShowChoice();
}

void MonitorSELDialog::CmAllStations() {
    StationListMode = 1;
    ShowChoice();
}

void MonitorSELDialog::CmDriveStatus() {
    MonitorDriveStatus = 1;
    ShowChoice();
}

void MonitorSELDialog::CmLadderStatus() {
    MonitorDriveStatus = 0;
    ShowChoice();
}

void MonitorSELDialog::EvStationSelChange() {
    const int index = ui::ComboBox(*this, kSelStationCombo).GetSelIndex();
    if (index >= 0) SelectedStation = index + 1;
}

void MonitorSELDialog::CmOk() {
    StationListRecord& chosen = Connection.StationList;
    if (!StationListMode) {
        EvStationSelChange();
        chosen = {};
        chosen.StationCount = 1;
        chosen.StationNumbers[1] = SelectedStation;
        LadderMonitorChosen = MonitorDriveStatus ? 0 : 1;
    } else {
        ui::Edit list(*this, kSelListEdit);
        list.GetText(ListText, sizeof ListText);
        CopyGbkText(ListText, KeptStationText(ListText));
        list.SetText(ListText);
        chosen = MonitorStationList(ListText);
        std::fill(std::begin(StationMarks), std::end(StationMarks), 0);
        for (int k = 1; k <= chosen.StationCount; ++k) StationMarks[chosen.StationNumbers[k]] = 1;
        LadderMonitorChosen = 0;
    }
    CloseWindow(ui::IDOK);
}

void MonitorSELDialog::CmCancel() { Destroy(ui::IDCANCEL); }
