// view_switch.cpp - the client's small shared members: the coil-duplicate
// check, the switches between the ladder and the parameter view, the model
// question, the simulation guard and the menu check marks.
#include <algorithm>
#include <cstdio>
#include <string>

#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "gui/modules.h"
#include "resources/string_ids.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "shell/type_dialog.h"
#include "ui/menu.h"
#include "ui/messaging.h"
#include "ui/message_box.h"
#include "ui/module.h"

int MyEditClient::CheckCoilDuplicates() {
    // The letters in the order the list names them.
    static constexpr char kLetters[] = {'T', 'C', 'G', 'H', 'F'};
    int uses[sizeof kLetters][16] = {};
    const int lastLine = std::min(kProgramLines - 1, (Ladder.ProgramEndOffset + 36) / kCellsPerLine);
    for (int line = 0; line <= lastLine; ++line) {
        const uint8_t letter = LineCell(line, 10);
        for (std::size_t k = 0; k < sizeof kLetters; ++k) {
            if (letter != static_cast<uint8_t>(kLetters[k])) continue;
            // A set and a reset coil of one block are two uses: modes do not matter.
            const int number = HexDigitValue(LineCell(line, 11));
            if (number >= 1 && number <= DeviceNumberCount(kLetters[k])) ++uses[k][number];
        }
    }
    std::string list;
    for (std::size_t k = 0; k < sizeof kLetters; ++k)
        for (int n = 1; n < 16; ++n)
            if (uses[k][n] >= 2) {
                char item[8];
                std::snprintf(item, sizeof item, "%c%X ", kLetters[k], n);
                list += item;
            }
    if (list.empty()) return 0;

    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    PollPause pause;
    const std::string text = ResModule().LoadString(kStrUsedTwice) + "\n" + list;
    ui::MessageBox(this, text.c_str(), ResModule().LoadString(kStrError).c_str(), ui::MB_OK | ui::MB_ICONINFORMATION);
    return 1;
}

namespace {
// The editor is as wide as the screen less this.
constexpr int kEditorWidthMargin = 15;
// And as high as the screen less this, with the ladder tool bar docked or not.
int EditorHeightMargin(bool barDocked) {
    const bool large = DocumentState.LargeFontFlag;
    return barDocked ? (large ? 146 : 133) : (large ? 113 : 100);
}
}  // namespace

void MyEditClient::PlaceEditor(bool barDocked) {
    if (!EditorWindow || !EditorWindow->IsWindow()) return;
    const int height = EditorFrame.ScreenHeight - EditorHeightMargin(barDocked);
    EditorWindow->SetWindowPos(2, 2, EditorFrame.ScreenWidth - kEditorWidthMargin, height,
                               ui::SWP_NOZORDER | ui::SWP_NOREDRAW | ui::SWP_NOACTIVATE);
}

void MyEditClient::MeasureEditorScreen() {
    // The editor's formulas take a frame that covers the screen. This frame
    // covers the work area less its title bar, and its bars have their own
    // heights: the screen taken is the one on which a covering frame would
    // leave the client this frame really has (with the ladder tool bar
    // docked, the editor 2 pixels inside it at each end), so that the
    // editor's last row, both scroll arrows and the tool windows are seen.
    const ui::Size client = MainFrame ? MainFrame->GetClientAreaSize() : ui::Size{};
    if (client.cx > 0 && client.cy > 0) {
        EditorFrame.ScreenWidth = std::max(800, client.cx + kEditorWidthMargin - 4);
        EditorFrame.ScreenHeight = client.cy + EditorHeightMargin(true) - 4;
        return;
    }
    EditorFrame.ScreenHeight = ui::GetSystemMetrics(ui::SM_CYSCREEN);
    EditorFrame.ScreenWidth = std::max(800, ui::GetSystemMetrics(ui::SM_CXSCREEN));
}

void MyEditClient::SetRowsPerPage() {
    // Which screen it is keys on the screen itself, not on the size taken.
    const bool large768 = DocumentState.LargeFontFlag && ui::GetSystemMetrics(ui::SM_CYSCREEN) == 768;
    // A page holds at least one row, however small the screen.
    EditorFrame.LadderRowsPerPage = std::max(1, (EditorFrame.ScreenHeight - (large768 ? 181 : 168)) / 60);
    EditorFrame.ParamRowsPerPage = std::max(1, (EditorFrame.ScreenHeight - 135) / 25);
}

void MyEditClient::CloseFindIfOpen() {
    if (ModeFlags.FindDialogOpen || ModeFlags.ReplaceDialogOpen) SendEditor(EditorCmdCloseFind);
}

void MyEditClient::SendPreview(unsigned code) {
    if (WindowHandles.PreviewOpen && WindowHandles.PreviewHwnd)
        ui::SendNotify(WindowHandles.PreviewHwnd, ui::WM_USER, code, kPreviewMark);
}

namespace {
bool LadderToolBarShown() { return LadderToolBar && LadderToolBar->IsVisible(); }
}  // namespace

void MyEditClient::UndockLadderToolBar() {
    if (Harbor && LadderToolBarShown()) Harbor->Remove(*LadderToolBar);
}

void MyEditClient::ShowParameterView() {
    SendPreview(PreviewCmdClose);
    if (DocumentState.DocIsLadder && CheckCoilDuplicates()) return;
    UndockLadderToolBar();
    if (!DocumentState.DocIsLadder) return;
    PlaceEditor(false);
    CloseFindIfOpen();
    // While monitoring, the parameter view shows the drive's inputs and status.
    struct Tool {
        uint8_t open;
        unsigned show, hide;
    };
    const Tool monitored[] = {{ModeFlags.SimInToolOpen, EditorCmdShowInputTool, EditorCmdHideInputTool},
                              {ModeFlags.StatusPanelOpen, EditorCmdShowStatusPanel, EditorCmdHideStatusPanel}};
    for (const Tool& t : monitored) {
        if (ModeFlags.MonitorActive && !t.open) SendEditor(t.show);
        if (!ModeFlags.MonitorActive && t.open) SendEditor(t.hide);
    }
    if (ModeFlags.SimAnaInToolOpen) SendEditor(EditorCmdHideAnalogTool);
    if (ModeFlags.SimEncToolOpen) SendEditor(EditorCmdHideEncoderTool);
    SendEditor(EditorCmdParamViewTop);
    DocumentState.DocIsLadder = 0;
}

void MyEditClient::ShowLadderView() {
    SendPreview(PreviewCmdClose);
    if (Harbor && LadderToolBar && !LadderToolBar->IsVisible()) Harbor->Insert(*LadderToolBar, ui::Location::Bottom);
    if (DocumentState.DocIsLadder) return;
    PlaceEditor(true);
    SetRowsPerPage();
    if (ModeFlags.LadderRunning || ModeFlags.MonitorActive) {
        if (!ModeFlags.SimInToolOpen) SendEditor(EditorCmdShowInputTool);
        if (!ModeFlags.StatusPanelOpen) SendEditor(EditorCmdShowStatusPanel);
        if (!ModeFlags.MonitorActive) {
            if (!ModeFlags.SimAnaInToolOpen) SendEditor(EditorCmdShowAnalogTool);
            if (!ModeFlags.SimEncToolOpen) SendEditor(EditorCmdShowEncoderTool);
        }
    }
    SendEditor(EditorCmdLadderViewTop);
    DocumentState.DocIsLadder = 1;
}

void MyEditClient::SelectModel() {
    TypeDialog dialog(this, kTypeDialogId, ResModule());
    dialog.FiftyHzChoice = DocumentState.FiftyHz;
    const int before = DocumentState.ModelCode;
    int result;
    {
        PollPause pause;
        result = dialog.Execute();
    }
    if (result == ui::IDOK) {
        StopSimulationFirst();
        DocumentState.FiftyHz = dialog.FiftyHzChoice;
        if (DocumentState.DocOpen && DocumentState.ModelCode != before) {
            ShowModelName();
            DocumentState.DocModified = 1;
        }
        DocumentState.ModelChosen = 1;
    }
    if (DocumentState.DocOpen) SendEditor(EditorCmdRepaint);
}

void MyEditClient::StopSimulationFirst() {
    if (DocumentState.DocOpen) CloseFindIfOpen();
    if (!ModeFlags.Simulating) return;
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    PollPause pause;
    ui::MessageBox(this, ResModule(), kStrSimulationStops, kStrInfoCaption, ui::MB_OK);
    StopSimulation();
}

void MyEditClient::UpdateMenuChecks() {
    ui::Menu* operation = SubMenuHandles[1];
    ui::Menu* view = SubMenuHandles[3];
    if (operation) {
        operation->CheckItem(CM_MONITOR, ModeFlags.MonitorActive);
        operation->CheckItem(CM_SIMULATE, ModeFlags.Simulating);
        // The run state of the drive while connected, else of the simulation.
        const bool running = Connected() ? ModeFlags.PlcRunShown : ModeFlags.LadderRunning;
        operation->CheckItem(CM_PLCRUN, running);
        operation->CheckItem(CM_PLCSTOP, !running);
    }
    if (view) {
        view->CheckItem(CM_VIEWIOSTATUS, ModeFlags.ViewIoPanel);
        view->CheckItem(CM_VIEWINVERTERSTATUS, ModeFlags.StatusPanelOpen);
        view->CheckItem(CM_VIEWCAPACITY, ModeFlags.ViewCapacity);
        view->CheckItem(CM_VIEWINPUTTOOL, ModeFlags.SimInToolOpen);
        view->CheckItem(CM_VIEWANALOGTOOL, ModeFlags.SimAnaInToolOpen);
        view->CheckItem(CM_VIEWENCODERTOOL, ModeFlags.SimEncToolOpen);
        view->CheckItem(CM_VIEWLADDERTOOLBAR, DocumentState.DocIsLadder && LadderToolBarShown());
    }
}
