// monitor_inv_dialog.h - MonitorINVDialog (dialog 43), the modeless window in
// which the engineer watches and commands one drive. It never talks to the
// drive: its buttons leave a request in the station tables and post a
// ClientRequest to the MDI client, which runs the write; the poll fills the
// tables and calls UpdateStatus.
#pragma once

#include <cstdint>

#include "monitor/gui/station_view.h"
#include "monitor/monitor_windows.h"
#include "ui/dialog.h"

inline constexpr int kSingleMonitorDialogId = 43;

// The controls of dialog 43 that the code reaches.
inline constexpr StationControls kSingleMonitorControls = {
    {103, 102, 105, 109, 112, 115, 118, 121, 124, 129},
    {140, 142, 143, 144, 145, 146, 148, 147, 151},
    149, 132, 133, 134, 135,
    138, 139, 126, 130,
    150, 152,
    0, 0,
};

class MonitorINVDialog : public ui::Dialog, public MonitorWindows {
public:
    // Sets SingleMonitorOpen and the open window's pointer; the creator then
    // calls Create.
    MonitorINVDialog(ui::Window* parent, int resId, int station, const ui::Module& module);
    ~MonitorINVDialog() override;

    void SetupWindow() override;
    // Every reading, the fault text, the present value and the box marks.
    void UpdateStatus() override;
    int Station() const override { return MonitorStation; }
    // Closed from outside (an abort, the disconnect): IDCANCEL, no request
    // posted, SingleMonitorOpen and the pointer cleared.
    void Destroy() override;
    using ui::Dialog::Destroy;
    // "站号: 005-description", again from the descriptions.
    void UpdateCaption();
    // Enter does nothing.
    void CmOk() override {}
    // The "退 出" button, Esc and the close box: monitoring ends (ClientRequest
    // 11) unless a communication error is being answered.
    void CmCancel() override;

    const int MonitorStation;  // 1..254, fixed for the window's life
    int ParamComboIndex = 0;
    int SelectedParamCode = 0;
    uint8_t ParamAttributes = 1;
    int32_t EnteredValue = 0;
    int32_t EnteredFrequency = 0;

private:
    void EvClose();
    void EvParamSelChange();
    void CmButton(int id);
    void CmSetParameter();
    void CmSetFrequency();
    void SelectParameterCode();

    StatusWords StatusWords_ = {};
    ShownTexts Shown_;
    char StationWord_[20] = {};

    UI_DECLARE_RESPONSE_TABLE();
};
