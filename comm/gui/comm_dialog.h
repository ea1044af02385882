// comm_dialog.h - COMMDialog (dialog 3): the serial port and its format, and
// the stations to connect to. Every choice reaches PortSettings at once; OK
// builds the station list and ends with 1, Disconnect ends with 106.
#pragma once

#include "ui/dialog.h"

inline constexpr int kCommDialogId = 3;
inline constexpr int kCommDisconnect = 106;
inline constexpr int kCommStationText = 110;
inline constexpr int kCommSingle = 108;
inline constexpr int kCommAll = 109;
inline constexpr int kCommPortCombo = 102;
inline constexpr int kCommDefaults = 128;

class COMMDialog : public ui::Dialog {
public:
    COMMDialog(ui::Window* parent, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;

private:
    // The radios and the port from PortSettings.
    void SyncControls();
    void EvPort();
    void CmBaud4800(), CmBaud9600(), CmBaud19200(), CmBaud38400();
    void CmData7(), CmData8();
    void CmParityNone(), CmParityEven(), CmParityOdd();
    void CmStop1(), CmStop2();
    void CmDefaults();
    void CmSingle();
    void CmAll();
    void CmDisconnect();

    bool all_ = false;

    UI_DECLARE_RESPONSE_TABLE();
};
