// inv_status_list.cpp - the drive status panel.
#include "monitor/gui/inv_status_list.h"

#include "ladder/sim_state.h"
#include "monitor/gui/station_view.h"
#include "ui/controls.h"
#include "ui/module.h"

UI_DEFINE_RESPONSE_TABLE(INVStatusList, ToolDialog,
    ui::OnCommand<&INVStatusList::CmCancel>(ui::IDCANCEL),
    ui::OnMessage<&INVStatusList::EvClose>(ui::WM_CLOSE));

INVStatusList::INVStatusList(MyEditChild& editor, int resId) : ToolDialog(editor, resId) {}

// The base call comes first so that the controls exist, and the status words are loaded before
// UpdateDisplay passes them on.
void INVStatusList::SetupWindow() {
    ToolDialog::SetupWindow();
    LoadStatusWords(GetModule(), StatusWords_);
    UpdateDisplay();
}

void INVStatusList::UpdateDisplay() {
    const SimulationStateRecord& s = Simulation;
    const uint8_t* status = s.DeviceStates[kDriveStatusRow];
    // The ladder poll and the simulation keep the drive's values in the
    // analog sources and the monitor values, not in a station's row.
    const DriveReadings r{status[0],
                          status[1],
                          s.AnalogRawValues[1],
                          s.AnalogRawValues[2],
                          s.DriveMonitorValues[3],
                          s.AnalogRawValues[6],
                          s.AnalogRawValues[7],
                          s.DriveMonitorValues[6],
                          s.DriveFaultCode};
    // Also positional: two ids swapped here would swap two readings on the panel.
    static constexpr ReadingControls kControls = {kPanelRunState, kPanelDirection, kPanelSetFrequency,
                                                  kPanelOutputFrequency, kPanelVoltage, kPanelCurrent,
                                                  kPanelPower, kPanelTorque, kPanelBusVoltage, kPanelFault};
    ShowReadings(*this, Shown_, kControls, FormatDrive(r), StatusWords_);
}

// The close box arrives here too, through EvClose, so there is one way out.
void INVStatusList::CmCancel() { Destroy(ui::IDCANCEL); }

void INVStatusList::EvClose() { CmCancel(); }
