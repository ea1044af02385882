// monitor_inv_dialog.cpp - the single-station monitor window.
#include "monitor/gui/monitor_inv_dialog.h"

#include <cstdio>

#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "monitor/window_requests.h"
#include "params/catalogue.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/module.h"

// The whole id range goes to CmButton, which picks out the buttons it knows; a new button between
// 100 and 199 needs no entry here.
UI_DEFINE_RESPONSE_TABLE(MonitorINVDialog, ui::Dialog,
    ui::OnNotify<&MonitorINVDialog::EvParamSelChange>(kSingleMonitorControls.paramList, ui::CBN_SELCHANGE),
    ui::OnCommandRange<&MonitorINVDialog::CmButton>(100, 199),
    ui::OnCommand<&MonitorINVDialog::CmOk>(ui::IDOK),
    ui::OnCommand<&MonitorINVDialog::CmCancel>(ui::IDCANCEL),
    ui::OnMessage<&MonitorINVDialog::EvClose>(ui::WM_CLOSE));

MonitorINVDialog::MonitorINVDialog(ui::Window* parent, int resId, int station, const ui::Module& module)
    : ui::Dialog(parent, resId, module), MonitorStation(station) {
    // The window is registered at construction, before it is created on screen, so for a while the
    // pointer names an object without a window. Destroy allows for that with its IsWindow test.
    ModeFlags.SingleMonitorOpen = 1;
    OpenMonitorWindows.SingleMonitorWindow = this;
}

// Covers an object deleted without being closed; after an earlier Destroy this call finds nothing
// left to do.
MonitorINVDialog::~MonitorINVDialog() { Destroy(); }

void MonitorINVDialog::Destroy() {
    if (IsWindow()) ui::Dialog::Destroy(ui::IDCANCEL);
    // Only the registered window clears the pointer and the flag. A second call, or an old object
    // going away after a new one has registered, leaves them as they are.
    if (OpenMonitorWindows.SingleMonitorWindow != this) return;
    OpenMonitorWindows.SingleMonitorWindow = nullptr;
    ModeFlags.SingleMonitorOpen = 0;
}

void MonitorINVDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    LoadStatusWords(GetModule(), StatusWords_);
    GetModule().LoadString(kStrStation, StationWord_, sizeof StationWord_);
    UpdateCaption();
    DropWindowRequests();
    const StationControls& c = kSingleMonitorControls;
    for (int id : {c.newValue, c.frequencyEntry}) ui::Edit(*this, id).SetTextLimit(kMonitorEntryChars);
    SetFrequencyFilter(*this, c.frequencyEntry);
    // The list starts at entry 0, and ParamComboIndex below must agree with it, since
    // EvParamSelChange ignores an entry equal to that index.
    FillParameterList(*this, c.paramList, 0);
    ui::Edit(*this, c.newValue).SetText("");
    ParamComboIndex = 0;
    // SelectParameterCode sets the code that SetValuePicture needs and the attributes that
    // UpdateStatus draws with, so it runs before both.
    SelectParameterCode();
    SetValuePicture(*this, c.newValue, SelectedParamCode);
    UpdateStatus();
}

void MonitorINVDialog::UpdateCaption() {
    char caption[120];
    StationTitle(StationWord_, MonitorStation, caption, sizeof caption);
    SetCaption(caption);
}

void MonitorINVDialog::UpdateStatus() {
    DrawStation(*this, Shown_, kSingleMonitorControls, MonitorStation, ParamAttributes, StatusWords_);
}

// Code and attributes are always set together; EnterParameter is given both and they must describe
// the same parameter.
void MonitorINVDialog::SelectParameterCode() {
    SelectedParamCode = SelectParameter(MonitorStation, ParamComboIndex);
    ParamAttributes = ParameterAttributes(SelectedParamCode);
}

// Also while a communication error is shown: it only changes what the window
// shows and what the poll reads next.
void MonitorINVDialog::EvParamSelChange() {
    const StationControls& c = kSingleMonitorControls;
    const int entry = ui::ComboBox(*this, c.paramList).GetSelIndex();
    // A negative entry means that nothing is selected. Choosing the same entry again returns here
    // too, so a value being typed is not wiped.
    if (entry < 0 || entry == ParamComboIndex) return;
    ParamComboIndex = entry;
    SelectParameterCode();
    // Shown at once for the new parameter, without waiting for the next UpdateStatus. The typed
    // value is cleared last because it belonged to the previous parameter.
    ShowPresentValue(*this, Shown_, c, MonitorStation, ParamAttributes);
    SetValuePicture(*this, c.newValue, SelectedParamCode);
    ui::Edit(*this, c.newValue).SetText("");
}

void MonitorINVDialog::CmButton(int id) {
    // No new request may be left while an error dialog is up, so each button is refused until it
    // is answered.
    if (ModeFlags.CommErrorShown) return;
    const StationControls& c = kSingleMonitorControls;
    const int s = MonitorStation;
    if (id == c.paramSet) return CmSetParameter();
    if (id == c.frequencySet) return CmSetFrequency();
    const std::pair<int, StationCommand> commands[] = {{c.run, StationCommand::Run},
                                                       {c.stop, StationCommand::Stop},
                                                       {c.forward, StationCommand::Forward},
                                                       {c.reverse, StationCommand::Reverse},
                                                       {c.faultReset, StationCommand::FaultReset}};
    for (const auto& [button, command] : commands) {
        if (id != button) continue;
        // The request is recorded before the post, so that it is in place when the client handles
        // the message.
        RequestCommand(s, command);
        return PostToClient(*this, ClientReqSendCommands);
    }
    // The position in `boxes` is the number handed to RequestToggle, so the order of ids in
    // kSingleMonitorControls has a meaning. An id that matches nothing falls out of the loop and
    // is ignored.
    for (int box = 0; box < kStationBoxes; ++box) {
        if (id != c.boxes[box]) continue;
        // The box's own mark is not read: the next poll sets it from the drive.
        RequestToggle(s, box);
        return PostToClient(*this, ClientReqSendCommands);
    }
}

// Nothing is posted when EnterParameter returns false. The value goes into a member because the
// posted write runs after this handler has returned.
void MonitorINVDialog::CmSetParameter() {
    if (EnterParameter(*this, kSingleMonitorControls, MonitorStation, SelectedParamCode, ParamAttributes, EnteredValue))
        PostToClient(*this, ClientReqWriteParam);
}

void MonitorINVDialog::CmSetFrequency() {
    if (EnterFrequency(*this, kSingleMonitorControls, MonitorStation, EnteredFrequency))
        PostToClient(*this, ClientReqWriteFrequency);
}

void MonitorINVDialog::CmCancel() {
    // The window cannot go while its station's error is being answered.
    if (ModeFlags.CommErrorShown) return;
    // Posted while the window still exists, since PostToClient is given this window; Destroy then
    // removes it and its registration.
    PostToClient(*this, ClientReqMonitorClosed);
    Destroy();
}

void MonitorINVDialog::EvClose() { CmCancel(); }
