// station_dialog.h - CompINVDef: asks for one station 1 to 254. The selection
// form (dialog 50) serves run, stop and the password commands and names the
// command in its caption; the comparison form (dialog 2) also asks for the
// mains frequency of the defaults.
#pragma once

#include <cstdint>

#include "ui/dialog.h"

inline constexpr int kCompareStationDialogId = 2;
inline constexpr int kSelectStationDialogId = 50;
inline constexpr int kStationCombo = 103;
inline constexpr int kDefaultsFrequencyCombo = 106;

// The selection form's modes; any other value than 1 to 3 reads as the
// password clear.
enum StationDialogMode : int {
    kStationModeCompare = 0,
    kStationModeRun = 1,
    kStationModeStop = 2,
    kStationModeSetPassword = 3,
    kStationModeClearPassword = 4,
};

class CompINVDef : public ui::Dialog {
public:
    // The comparison form: mode 0, 50 Hz flag 0, frequency index 1; the
    // caller then presets FiftyHzFlag.
    CompINVDef(ui::Window* parent, int resId, const ui::Module& module);
    // The selection form, captioned "站号选择 (<mode text>)".
    CompINVDef(ui::Window* parent, int resId, int mode, const ui::Module& module);

    void SetupWindow() override;
    // Takes the chosen station (and the frequency in the comparison form).
    // Without a station chosen it does nothing: station 0 would broadcast.
    void CmOk() override;
    void CmCancel() override;

    char CaptionText[80] = {};
    char ModeTexts[4][20] = {};
    int Mode = kStationModeCompare;
    int FrequencyIndex = 1;  // 0 "50 Hz", 1 "60 Hz"
    int Station = 0;         // after IDOK: 1 to 254
    uint8_t FiftyHzFlag = 0;

private:
    void EvStationChange();
    void EvFrequencyChange();

    UI_DECLARE_RESPONSE_TABLE();
};
