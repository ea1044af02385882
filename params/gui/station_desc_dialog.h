// station_desc_dialog.h - StationDesc (dialog 44): edits the description text
// of each station on a working copy of StationDescriptions, which only OK
// copies back.
#pragma once

#include "document/records.h"
#include "ui/dialog.h"

inline constexpr int kStationDescDialogId = 44;
inline constexpr int kDescStationCombo = 103;
inline constexpr int kDescEdit = 104;

class StationDesc : public ui::Dialog {
public:
    StationDesc(ui::Window* parent, int resId, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

    int CurrentStation = 1;
    char Work[kStationCount][kStationDescSize] = {};

private:
    void EvStationChange();
    // The edit's text into the working entry of CurrentStation.
    void StoreShown();
    void ShowStation();

    UI_DECLARE_RESPONSE_TABLE();
};
