// read_dialog.h - ReadDialog (dialog 40): the station to read from, the kind
// (inverter parameters or the PLC ladder) and, for parameters, online
// editing. OK writes DocIsLadder and OnlineEdit; a station must be chosen,
// so a broadcast station is never read from.
#pragma once

#include <cstdint>

#include "ui/dialog.h"

inline constexpr int kReadDialogId = 40;
inline constexpr int kReadStationCombo = 106;
inline constexpr int kReadKindCombo = 104;
inline constexpr int kReadOnlineCheck = 103;

class ReadDialog : public ui::Dialog {
public:
    ReadDialog(ui::Window* parent, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

    int Station = 0;  // 1..254 after OK
    int Kind = 0;     // 0 parameters, 1 ladder program
    uint8_t Online = 0;

private:
    void EvStationChange();
    void EvTypeChange();
    void CmOnlineEdit();

    UI_DECLARE_RESPONSE_TABLE();
};
