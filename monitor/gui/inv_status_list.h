// inv_status_list.h - INVStatusList (dialog 46), the small tool window over the
// ladder that shows the drive's run state, direction, frequencies, voltage,
// current, power, torque, DC-bus voltage and fault text while the ladder is
// monitored on-line or simulated. It only formats what the ladder poll or the
// simulation left in the records; the editor places it and refreshes it on
// its tick.
#pragma once

#include "ladder/gui/tool_dialog.h"
#include "monitor/gui/station_view.h"

inline constexpr int kStatusPanelDialogId = 46;

// The ten controls it fills, in the order it fills them.
inline constexpr int kPanelRunState = 101;
inline constexpr int kPanelDirection = 104;
inline constexpr int kPanelSetFrequency = 122;
inline constexpr int kPanelOutputFrequency = 115;
inline constexpr int kPanelVoltage = 116;
inline constexpr int kPanelCurrent = 117;
inline constexpr int kPanelPower = 118;
inline constexpr int kPanelTorque = 119;
inline constexpr int kPanelBusVoltage = 120;
inline constexpr int kPanelFault = 106;

class INVStatusList : public ToolDialog {
public:
    INVStatusList(MyEditChild& editor, int resId = kStatusPanelDialogId);

    void SetupWindow() override;
    void Refresh() override { UpdateDisplay(); }
    // All ten controls from the records.
    void UpdateDisplay();
    // Esc and the close box end it; the editor then clears StatusPanelOpen.
    void CmCancel() override;

private:
    void EvClose();
    // Strings 3017, 3018, 3019, 3020.
    StatusWords StatusWords_ = {};
    ShownTexts Shown_;

    UI_DECLARE_RESPONSE_TABLE();
};
