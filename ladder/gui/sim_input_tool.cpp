// sim_input_tool.cpp - the input simulation tool.
#include "ladder/gui/sim_input_tool.h"

#include "document/mode_flags.h"
#include "ladder/sim_state.h"
#include "ui/controls.h"

// The boxes stand in the template's order of rows, not of ids.
const SimInDevice kSimInDeviceTable[kSimInDevices] = {
    {kInputRow, 1, 101, 119},     {kInputRow, 2, 102, 120},     {kInputRow, 3, 103, 121},
    {kInputRow, 4, 104, 122},     {kInputRow, 5, 105, 142},     {kInputRow, 6, 106, 143},
    {kInputRow, 7, 108, 109},     {kAuxRelayRow, 1, 125, 164},  {kAuxRelayRow, 2, 126, 165},
    {kAuxRelayRow, 3, 127, 166},  {kAuxRelayRow, 4, 128, 167},  {kAuxRelayRow, 5, 129, 168},
    {kAuxRelayRow, 6, 130, 169},  {kAuxRelayRow, 7, 131, 176},  {kAuxRelayRow, 8, 132, 177},
    {kAuxRelayRow, 9, 133, 178},  {kAuxRelayRow, 10, 134, 179}, {kAuxRelayRow, 11, 135, 180},
    {kAuxRelayRow, 12, 136, 181}, {kAuxRelayRow, 13, 139, 185}, {kAuxRelayRow, 14, 140, 186},
    {kAuxRelayRow, 15, 141, 187},
};

// The range also takes in ids that are no box of the table, such as 107; CmInputBox finds no match
// for them and does nothing.
UI_DEFINE_RESPONSE_TABLE(SimInDialog, ToolDialog,
    ui::OnCommandRange<&SimInDialog::CmInputBox>(101, 187),
    ui::OnCommand<&SimInDialog::CmCancel>(ui::IDCANCEL),
    ui::OnMessage<&SimInDialog::EvClose>(ui::WM_CLOSE));

namespace {
uint8_t& StateOf(const SimInDevice& d) { return Simulation.DeviceStates[d.row][d.number]; }
// SimInputChanged has its own two rows, 0 for the inputs and 1 for the relays, so relay 10 is
// marked at [1][10] whatever value kAuxRelayRow has.
uint8_t& ChangedOf(const SimInDevice& d) { return Simulation.SimInputChanged[d.row == kInputRow ? 0 : 1][d.number]; }
}  // namespace

SimInDialog::SimInDialog(MyEditChild& editor, int resId) : ToolDialog(editor, resId) {}

void SimInDialog::SetupWindow() {
    ToolDialog::SetupWindow();
    for (const SimInDevice& d : kSimInDeviceTable) ShowDevice(d);
    // Marks left from before the window opened are dropped; 15 is the highest relay number.
    for (int n = 1; n <= 15; ++n) Simulation.SimInputChanged[0][n] = Simulation.SimInputChanged[1][n] = 0;
    if (ModeFlags.MonitorActive) EnableInputs();
}

void SimInDialog::ShowDevice(const SimInDevice& d) {
    // Any state other than 1 shows as off, so one of the two boxes is checked and the other clear.
    const bool on = StateOf(d) == 1;
    ui::CheckBox(*this, d.onBox).SetCheck(on);
    ui::CheckBox(*this, d.offBox).SetCheck(!on);
}

// While monitoring, only the inputs that the drive hands to the PC can be
// switched here.
void SimInDialog::EnableInputs() {
    for (const SimInDevice& d : kSimInDeviceTable) {
        if (d.row != kInputRow) continue;
        // Outside monitoring the inputs are all enabled, so a Refresh after monitoring ends gives
        // back boxes disabled during it.
        const bool on = !ModeFlags.MonitorActive || ModeFlags.PcInputEnabled[d.number] != 0;
        ui::Control(*this, d.onBox).Enable(on);
        ui::Control(*this, d.offBox).Enable(on);
    }
}

void SimInDialog::Refresh() {
    EnableInputs();
    for (const SimInDevice& d : kSimInDeviceTable) ShowDevice(d);
}

void SimInDialog::CmInputBox(int id) {
    for (const SimInDevice& d : kSimInDeviceTable) {
        if (id != d.onBox && id != d.offBox) continue;
        // Id 143, for instance, is the off box of input 6 and sets its state to 0. ShowDevice then
        // sets both boxes from the state, so a click on the box already checked leaves it checked.
        StateOf(d) = id == d.onBox ? 1 : 0;
        ShowDevice(d);
        ChangedOf(d) = 1;
        return;
    }
}

void SimInDialog::CmCancel() {
    // The flag is cleared first because Destroy may run OnGone, which then finds the tool marked
    // closed.
    ModeFlags.SimInToolOpen = 0;
    Destroy(ui::IDCANCEL);
}

void SimInDialog::EvClose() { CmCancel(); }
