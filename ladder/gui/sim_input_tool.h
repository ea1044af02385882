// sim_input_tool.h - SimInDialog (dialog 36), the tool window that switches the
// simulated inputs I1-I7 and the auxiliary relays M1-MF on and off. Each
// device has an "o" (ON) and an "x" (OFF) box, exactly one of them checked;
// every click marks the device in SimInputChanged for the poll cycle.
#pragma once

#include "ladder/gui/tool_dialog.h"

inline constexpr int kSimInDialogId = 36;

// A device of the tool: its row of DeviceStates and number, and its two boxes.
struct SimInDevice {
    int row;  // kInputRow or kAuxRelayRow
    int number;
    int onBox;
    int offBox;
};
inline constexpr int kSimInDevices = 22;
extern const SimInDevice kSimInDeviceTable[kSimInDevices];

class SimInDialog : public ToolDialog {
public:
    // The editor's show code places it beside the ladder.
    SimInDialog(MyEditChild& editor, int resId);

    void SetupWindow() override;
    void Refresh() override;
    void CmCancel() override;

private:
    void CmInputBox(int id);
    void EvClose();
    void ShowDevice(const SimInDevice& d);
    void EnableInputs();


    UI_DECLARE_RESPONSE_TABLE();
};
