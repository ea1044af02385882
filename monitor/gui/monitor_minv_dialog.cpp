// monitor_minv_dialog.cpp - the multi-station monitor window.
#include "monitor/gui/monitor_minv_dialog.h"

#include <cstdio>

#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "monitor/window_requests.h"
#include "params/catalogue.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/module.h"

// Row k serves pane k and the fields are positional. The parameter list ids 318, 325, 332, 339 and
// 346 are repeated in the response table, and its command range 100-359 spans the other ids, so a
// change of id may have to be made there too.
const StationControls kPaneControls[kPanes] = {
    {{103, 102, 105, 109, 112, 115, 118, 121, 124, 129}, {140, 142, 143, 144, 145, 146, 282, 147, 151},
     287, 293, 294, 296, 295, 318, 320, 321, 323, 108, 113, 353, 354},
    {{148, 139, 150, 154, 157, 160, 163, 166, 169, 171}, {128, 130, 131, 132, 133, 134, 283, 135, 136},
     288, 298, 299, 301, 300, 325, 327, 329, 330, 114, 119, 355, 352},
    {{185, 184, 187, 190, 193, 196, 199, 202, 205, 207}, {174, 175, 176, 177, 178, 179, 284, 180, 181},
     289, 303, 304, 306, 305, 332, 334, 336, 337, 120, 125, 107, 356},
    {{221, 220, 223, 226, 229, 232, 235, 238, 241, 243}, {210, 211, 212, 213, 214, 215, 285, 216, 217},
     290, 308, 309, 311, 310, 339, 341, 343, 344, 153, 158, 152, 357},
    {{257, 256, 259, 262, 265, 268, 271, 274, 277, 279}, {246, 247, 248, 249, 250, 251, 286, 252, 253},
     291, 313, 314, 316, 315, 346, 348, 350, 351, 159, 164, 358, 359},
};
// Indexed by pane like kPaneControls and kept in the same order.
const int kPaneTitles[kPanes] = {126, 172, 208, 244, 280};

UI_DEFINE_RESPONSE_TABLE(MonitorMINVDialog, ui::Dialog,
    ui::OnNotify<&MonitorMINVDialog::EvParamSelChange>(318, ui::CBN_SELCHANGE),
    ui::OnNotify<&MonitorMINVDialog::EvParamSelChange>(325, ui::CBN_SELCHANGE),
    ui::OnNotify<&MonitorMINVDialog::EvParamSelChange>(332, ui::CBN_SELCHANGE),
    ui::OnNotify<&MonitorMINVDialog::EvParamSelChange>(339, ui::CBN_SELCHANGE),
    ui::OnNotify<&MonitorMINVDialog::EvParamSelChange>(346, ui::CBN_SELCHANGE),
    ui::OnNotify<&MonitorMINVDialog::EvScroll>(kPageScrollBar, ui::SB_THUMBPOSITION),
    ui::OnNotify<&MonitorMINVDialog::EvScroll>(kPageScrollBar, ui::SB_ENDSCROLL),
    ui::OnCommandRange<&MonitorMINVDialog::CmButton>(100, 359),
    ui::OnCommand<&MonitorMINVDialog::CmOk>(ui::IDOK),
    ui::OnCommand<&MonitorMINVDialog::CmCancel>(ui::IDCANCEL),
    ui::OnMessage<&MonitorMINVDialog::EvClose>(ui::WM_CLOSE));

// The first page is forced into 0..kLastPage, so -1 opens page 0. The stations of all panes follow
// from the page. As in the single-station window, flag and pointer are set at construction, before
// the window is created.
MonitorMINVDialog::MonitorMINVDialog(ui::Window* parent, int resId, int firstPage, const ui::Module& module)
    : ui::Dialog(parent, resId, module), pageIndex_(firstPage < 0 ? 0 : firstPage > kLastPage ? kLastPage : firstPage) {
    ModeFlags.MultiMonitorOpen = 1;
    OpenMonitorWindows.MultiMonitorWindow = this;
}

MonitorMINVDialog::~MonitorMINVDialog() {
    // Only the registered window clears the pointer, so an old object cannot unregister a newer
    // one. CmCancel clears the flag early but leaves the pointer to this destructor.
    if (OpenMonitorWindows.MultiMonitorWindow != this) return;
    OpenMonitorWindows.MultiMonitorWindow = nullptr;
    ModeFlags.MultiMonitorOpen = 0;
}

void MonitorMINVDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    LoadStatusWords(GetModule(), StatusWords_);
    GetModule().LoadString(kStrStation, StationWord_, sizeof StationWord_);
    // The choices are kept per station, not per pane, so a station keeps its parameter when its
    // page is left and shown again. They start from entry 0 each time the window is opened.
    for (int s = 0; s < kStationRows; ++s) ParamComboIndex[s] = SelectedParamCode[s] = 0;
    DropWindowRequests();
    for (int k = 0; k < kPanes; ++k) {
        const StationControls& c = kPaneControls[k];
        const int s = StationOf(k);
        // Station 255 has no row to request for.
        if (IsMonitoredStation(s)) requestStation_ = s;
        for (int id : {c.newValue, c.frequencyEntry}) ui::Edit(*this, id).SetTextLimit(kMonitorEntryChars);
        SetFrequencyFilter(*this, c.frequencyEntry);
        ShowTitle(k);
        ui::ComboBox(*this, c.paramList).ClearList();
        EmptyStation(*this, Shown_, c);
        const bool active = IsStationActive(s);
        SetPaneState(k, active);
        // Only an active station gets a parameter list; a blank pane keeps the emptied one.
        if (active) FillParameterCombo(k, s);
    }
    ui::ScrollBar bar(*this, kPageScrollBar);
    // The range is set before the position, because a scroll bar limits its position to the range
    // it has at that moment.
    bar.SetRange(0, kLastPage);
    // An arrow turns one page, the trough five.
    bar.SetLineMagnitude(1);
    bar.SetPageMagnitude(5);
    bar.SetPosition(pageIndex_);
    UpdatePanes();
}

void MonitorMINVDialog::ShowTitle(int pane) {
    const int s = StationOf(pane);
    char title[120];
    StationTitle(StationWord_, s, title, sizeof title);
    ui::Edit(*this, kPaneTitles[pane]).SetText(title);
}

// Blank: everything but the title and the connect button disabled, the
// marks cleared. Active: all enabled but the connect button.
void MonitorMINVDialog::SetPaneState(int pane, bool active) {
    const StationControls& c = kPaneControls[pane];
    for (int id : c.boxes) {
        if (!active) ShownTexts::Check(*this, id, false);
        ui::Control(*this, id).Enable(active);
    }
    for (int id : {c.faultReset, c.run, c.stop, c.forward, c.reverse, c.paramList, c.presentValue, c.newValue,
                   c.paramSet, c.frequencyEntry, c.frequencySet, c.disconnect})
        ui::Control(*this, id).Enable(active);
    // Connecting is offered only on a blank pane whose station has a row, so the pane of station
    // 255 has this button disabled in either state.
    ui::Control(*this, c.connect).Enable(!active && IsMonitoredStation(StationOf(pane)));
    PaneBlank[pane] = active ? 0 : 1;
}

// Brings back the entry the station had. PaneAttributes is kept per pane, so it must be worked out
// again whenever another station moves into the pane; UpdatePanes draws with it.
void MonitorMINVDialog::FillParameterCombo(int pane, int station) {
    const StationControls& c = kPaneControls[pane];
    FillParameterList(*this, c.paramList, ParamComboIndex[station]);
    SelectParameterCode(station);
    PaneAttributes[pane] = ParameterAttributes(SelectedParamCode[station]);
    SetValuePicture(*this, c.newValue, SelectedParamCode[station]);
}

void MonitorMINVDialog::SelectParameterCode(int station) {
    SelectedParamCode[station] = SelectParameter(station, ParamComboIndex[station]);
}

void MonitorMINVDialog::ShowPage() {
    // The page is taken over first, because StationOf in the loop below depends on it.
    // requestStation_ is not changed by turning a page.
    pageIndex_ = ui::ScrollBar(*this, kPageScrollBar).GetPosition();
    for (int k = 0; k < kPanes; ++k) {
        const int s = StationOf(k);
        ui::ComboBox list(*this, kPaneControls[k].paramList);
        list.ClearList();
        const bool active = IsStationActive(s);
        SetPaneState(k, active);
        if (active) FillParameterCombo(k, s);
        ShowTitle(k);
    }
    UpdatePanes();
}

// Activity is looked up afresh for each pane, so a station that has gone inactive shows empty
// readings here; its buttons and list change only through SetPaneState and ClearPane.
void MonitorMINVDialog::UpdatePanes() {
    for (int k = 0; k < kPanes; ++k) {
        const int s = StationOf(k);
        if (IsStationActive(s)) DrawStation(*this, Shown_, kPaneControls[k], s, PaneAttributes[k], StatusWords_);
        else EmptyStation(*this, Shown_, kPaneControls[k]);
    }
}

void MonitorMINVDialog::ClearPane(int pane) {
    EmptyStation(*this, Shown_, kPaneControls[pane]);
    ui::ComboBox(*this, kPaneControls[pane].paramList).ClearList();
    SetPaneState(pane, false);
}

void MonitorMINVDialog::ClearStationPane(int station) {
    // Pane k of a page shows station 5 * page + k + 1. On page 1, station 7 gives 7 - 5 - 1 = 1,
    // the second pane, while station 3 gives -3 and is not on the page.
    const int pane = station - 5 * pageIndex_ - 1;
    if (pane < 0 || pane >= kPanes) return;
    ClearPane(pane);
}

// The pane is enabled and its parameter selected before the station is marked active, so
// SelectedParamCode is already set when the station counts as active.
void MonitorMINVDialog::ConnectStation(int station, int pane) {
    if (!IsMonitoredStation(station)) return;
    SetPaneState(pane, true);
    FillParameterCombo(pane, station);
    SetStationActive(station, true);
}

// Works for a station on another page too: it becomes inactive, and ClearStationPane finds no pane
// to clear.
void MonitorMINVDialog::DisconnectStation(int station) {
    SetStationActive(station, false);
    ClearStationPane(station);
}

// A thumb release and an arrow end both with the scroll's end: the page is
// refilled once, when it changed.
void MonitorMINVDialog::EvScroll() {
    // After ShowPage the index equals the scroll position, so a second notification from the same
    // movement does nothing.
    if (ui::ScrollBar(*this, kPageScrollBar).GetPosition() != pageIndex_) ShowPage();
}

// Also while a communication error is shown: the choice only changes what
// the pane shows and what the poll reads next. RequestStation is then left
// to the sequence that is answering the error.
void MonitorMINVDialog::EvParamSelChange(const ui::Message& m) {
    // The five lists share this handler; the low word of wParam carries the id of the control that
    // sent the notification.
    const int id = static_cast<int>(ui::LoWord(m.wParam));
    for (int k = 0; k < kPanes; ++k) {
        const StationControls& c = kPaneControls[k];
        if (id != c.paramList) continue;
        const int s = StationOf(k);
        if (!IsMonitoredStation(s)) return;
        if (!ModeFlags.CommErrorShown) requestStation_ = s;
        const int entry = ui::ComboBox(*this, c.paramList).GetSelIndex();
        // Nothing selected, or the same entry again: the value being typed stays.
        if (entry < 0 || entry == ParamComboIndex[s]) return;
        ParamComboIndex[s] = entry;
        SelectParameterCode(s);
        PaneAttributes[k] = ParameterAttributes(SelectedParamCode[s]);
        // From here on the order is that of the single window: the present value at once, then the
        // picture for the new code, then the entry emptied.
        ShowPresentValue(*this, Shown_, c, s, PaneAttributes[k]);
        SetValuePicture(*this, c.newValue, SelectedParamCode[s]);
        ui::Edit(*this, c.newValue).SetText("");
        return;
    }
}

void MonitorMINVDialog::CmButton(int id) {
    // Connect and disconnect are refused as well while an error dialog is up, so the set of active
    // stations is not changed from here during it.
    if (ModeFlags.CommErrorShown) return;
    // The pane is found from the button's id, one pane after another. Each match returns, and an
    // id that belongs to no pane runs through without effect.
    for (int k = 0; k < kPanes; ++k) {
        const StationControls& c = kPaneControls[k];
        const int s = StationOf(k);
        const std::pair<int, StationCommand> commands[] = {{c.run, StationCommand::Run},
                                                           {c.stop, StationCommand::Stop},
                                                           {c.forward, StationCommand::Forward},
                                                           {c.reverse, StationCommand::Reverse},
                                                           {c.faultReset, StationCommand::FaultReset}};
        auto act = [&](auto&& step) {
            // Station 255 has no row: its pane does nothing.
            if (!IsMonitoredStation(s)) return;
            // Set before the step runs, so that it already names this pane's station when the step
            // posts its request.
            requestStation_ = s;
            step();
        };
        // Connecting and disconnecting post nothing: they change only the active mark and the
        // pane.
        if (id == c.connect) return act([&] { ConnectStation(s, k); });
        if (id == c.disconnect) return act([&] { DisconnectStation(s); });
        if (id == c.paramSet)
            return act([&] {
                // One EnteredValue serves all five panes; requestStation_, set just before, tells
                // whose value it is. A false result posts nothing.
                if (EnterParameter(*this, c, s, SelectedParamCode[s], PaneAttributes[k], EnteredValue))
                    PostToClient(*this, ClientReqWriteParam);
            });
        if (id == c.frequencySet)
            return act([&] {
                if (EnterFrequency(*this, c, s, EnteredFrequency)) PostToClient(*this, ClientReqWriteFrequency);
            });
        for (const auto& [button, command] : commands)
            if (id == button)
                return act([&] {
                    // Recorded first, then posted, so that the request is there when the client
                    // handles the message.
                    RequestCommand(s, command);
                    PostToClient(*this, ClientReqSendCommands);
                });
        for (int box = 0; box < kStationBoxes; ++box)
            if (id == c.boxes[box])
                return act([&] {
                    // The box's own mark is not read: the next poll sets it from the drive.
                    RequestToggle(s, box);
                    PostToClient(*this, ClientReqSendCommands);
                });
    }
}

// A refused close leaves everything as it was. Otherwise the post comes before the window is
// destroyed, since PostToClient is given this window. The request that monitoring has ended is
// posted only on this path, not by the destructor.
void MonitorMINVDialog::CmCancel() {
    // The window cannot go while a station's error is being answered.
    if (ModeFlags.CommErrorShown) return;
    ModeFlags.MultiMonitorOpen = 0;
    PostToClient(*this, ClientReqMonitorClosed);
    ui::Dialog::Destroy(ui::IDCANCEL);
}

void MonitorMINVDialog::EvClose() { CmCancel(); }
