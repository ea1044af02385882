// monitor_sel_dialog.h - MonitorSELDialog (dialog 42): what to monitor before
// any monitoring starts: the drive status or the ladder program of one
// station, or the drive status of a list of stations. OK leaves the stations
// in Connection.StationList and the choice in the two result bytes; Cancel
// changes nothing.
#pragma once

#include <cstdint>

#include "comm/records.h"
#include "ui/dialog.h"

inline constexpr int kMonitorSelDialogId = 42;
inline constexpr int kSelDriveStatus = 102;
inline constexpr int kSelSingleStation = 103;
inline constexpr int kSelStationCombo = 104;
inline constexpr int kSelLadderStatus = 105;
inline constexpr int kSelAllStations = 106;
inline constexpr int kSelListEdit = 109;
inline constexpr int kSelListTextSize = 20;  // 19 characters and the NUL

class MonitorSELDialog : public ui::Dialog {
public:
    MonitorSELDialog(ui::Window* parent, int resId, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

    uint8_t MonitorDriveStatus = 1;  // 1 drive status, 0 ladder program (one station)
    int SelectedStation = 1;         // 1..254
    int StationMarks[kMaxStation + 1] = {};
    char ListText[kSelListTextSize] = {};
    // Results, valid after OK.
    uint8_t LadderMonitorChosen = 0;  // 1: the ladder program of one station
    uint8_t StationListMode = 0;      // 1: the list of stations

private:
    void EvStationSelChange();
    void CmDriveStatus();
    void CmLadderStatus();
    void CmSingleStation();
    void CmAllStations();
    // The four radios, the list edit and the station box as the mode and the
    // status choice say.
    void ShowChoice();

    UI_DECLARE_RESPONSE_TABLE();
};
