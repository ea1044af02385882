// frame.cpp - the main frame: its decorations, its start values, the recent
// files of the File menu and the splash.
#include "shell/frame.h"

#include <unistd.h>

#include <cstring>
#include <thread>

#include "resources/string_ids.h"
#include "shell/app.h"
#include "document/mode_flags.h"
#include "gui/modules.h"
#include "document/recent_files.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "ui/application.h"
#include "ui/dc.h"
#include "ui/dialog.h"
#include "ui/module.h"

MyFrame* MainFrame = nullptr;
ui::Harbor* Harbor = nullptr;
ui::DockableControlBar* LadderToolBar = nullptr;
StatusGadgetsRecord StatusGadgets = {};
ui::Menu* SubMenuHandles[4] = {};

std::chrono::milliseconds MyFrame::SplashWait{3500};

void SetStatusText(ui::TextGadget* gadget, const char* cp936) {
    if (gadget) gadget->SetText(cp936);
}

MyFrame::MyFrame(const char* caption, int menuId, std::unique_ptr<MyEditClient> c)
    : ClientOwner(std::move(c)), ui::Frame(caption, client.get()) {
    menu_ = ui::Menu::Load(ResModule(), menuId);

    statusBar_ = std::make_unique<ui::StatusBar>(ui::Font(u8"MS Sans Serif", 14, 0, 400));
    Insert(*statusBar_);

    toolBar_ = std::make_unique<ui::ControlBar>();
    toolBar_->SetFont(ui::Font::Points(u8"MS Sans Serif", 10));
    toolBar_->SetHintsOnEnter(true);
    for (const ToolButton& b : kMainToolButtons) {
        if (b.glyph == 0) toolBar_->AddSeparator(10);
        else toolBar_->AddButton(ui::Bitmap(OwnModule(), b.glyph), b.command);
    }
    Insert(*toolBar_, ui::Location::Top);

    // The fields' first texts; the library's strings each fit 20 bytes.
    char ladderState[20], station[20], editMode[20];
    ResModule().LoadString(kStrLadderStopped, ladderState, sizeof ladderState);
    ResModule().LoadString(kStrNoStation, station, sizeof station);
    ResModule().LoadString(kStrOfflineEdit, editMode, sizeof editMode);
    StatusGadgets.FileNameGadget = &statusBar_->AddTextGadget(12, "None.xxx");
    StatusGadgets.VersionGadget = &statusBar_->AddTextGadget(5, u8"版本: x.xx");
    StatusGadgets.LadderStateGadget = &statusBar_->AddTextGadget(10, ladderState);
    StatusGadgets.StationGadget = &statusBar_->AddTextGadget(9, station);
    StatusGadgets.ModelGadget = &statusBar_->AddTextGadget(8, ModelFieldText(0));  // " xxx-xxx"
    StatusGadgets.EditModeGadget = &statusBar_->AddTextGadget(5, editMode);
}

MyFrame::~MyFrame() {
    StatusGadgets = {};
    for (ui::Menu*& m : SubMenuHandles) m = nullptr;
}

void MyFrame::SetupWindow() {
    ui::Frame::SetupWindow();
    SetMenu(menu_.get());

    // Where the help file is looked up.
    if (!getcwd(ShellState.WorkingDirectory, sizeof ShellState.WorkingDirectory))
        std::strcpy(ShellState.WorkingDirectory, ".");

    // The frame's share of the start values (the client set the rest).
    WindowHandles.ActiveChildHwnd = 0;
    WindowHandles.PreviewOpen = 0;
    EditorFrame.EditorCreated = 0;
    DocumentState.DocOpen = 0;
    DocumentState.DocIsLadder = 0;
    DocumentState.DocIsCompare = 0;
    DocumentState.DocModified = 0;
    DocumentState.FiftyHz = 0;
    Comparison.CompareKind = kCompareNone;
    std::memset(Comparison.ValueSetPresent, 0, sizeof Comparison.ValueSetPresent);
    ModeFlags.OnlineEdit = 0;
    ModeFlags.MonitorActive = 0;
    ModeFlags.LadderRunning = 0;
    ModeFlags.PollSuspended = 0;
    ModeFlags.CommErrorShown = 0;
    ModeFlags.PlcRunShown = 0;

    // The whole desktop but its panels, title bar and borders included, so
    // that the status bar stays on the screen.
    const ui::Rect area = ui::GetWorkArea();
    SetWindowPos(area.left, area.top, area.Width(), area.Height(),
                 ui::SWP_NOZORDER | ui::SWP_NOREDRAW | ui::SWP_NOACTIVATE);

    for (int pos = 0; pos < 4; ++pos) SubMenuHandles[pos] = menu_->GetSubMenu(pos);

    ReadRecentFiles();
    ShowSplash();
}

void MyFrame::ReadRecentFiles() {
    ShellState.LastRecentMenuId = kExitMenuId;
    for (const RecentMenuItem& item : ReadRecentFileLists(RecentListDirectory())) {
        menu_->InsertItemBefore(kExitMenuId, item.id, item.text);
        ShellState.LastRecentMenuId = item.id;
    }
    if (ShellState.LastRecentMenuId != kExitMenuId) menu_->InsertSeparatorBefore(kExitMenuId, kRecentSeparatorId);
}

void MyFrame::ShowSplash() {
    ui::Dialog splash(this, DocumentState.LargeFontFlag ? kLargeFontSplashId : kSplashId, OwnModule());
    if (!splash.Create()) return;
    // A monotonic clock, so that a step of the calendar clock neither
    // prolongs nor cuts the wait; the windows keep painting meanwhile.
    const auto end = std::chrono::steady_clock::now() + SplashWait;
    for (;;) {
        ui::ProcessPendingMessages();
        const auto now = std::chrono::steady_clock::now();
        if (now >= end) break;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(20)));
    }
    splash.Destroy(ui::IDCANCEL);
}
