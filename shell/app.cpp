// app.cpp - the application object and the making of the main window.
#include "shell/app.h"

#include <cstdio>

#include "shell/frame.h"
#include "doc/function_blocks.h"
#include "doc/mode_flags.h"
#include "gui/modules.h"
#include "doc/records.h"
#include "doc/shell_state.h"
#include "ui/dc.h"
#include "ui/frame.h"
#include "ui/module.h"

bool PrepareProgramStart() {
    // Without the resource library there are no menus, dialogs or texts.
    if (!ResModule().IsLoaded()) {
        std::fprintf(stderr, "cvorven: cannot load the resource library %s\n", ResModule().ErrorText().c_str());
        return false;
    }
    ResetDocumentRecords();
    ResetFunctionBlocks();
    ResetModeFlags();
    ResetShellState();
    return true;
}

MyApp::MyApp(int& argc, char** argv) : ui::Application(argc, argv) {}

MyApp::MyApp() = default;

MyApp::~MyApp() {
    // The bars leave the frame before it goes.
    LadderToolBar = nullptr;
    ladderToolBar_.reset();
    Harbor = nullptr;
    harbor_.reset();
    MainFrame = nullptr;
    frame_.reset();
}

void MyApp::InitMainWindow() {
    // More than 96 pixels an inch picks the larger splash and other offsets.
    DocumentState.LargeFontFlag = ui::ScreenDC().GetDeviceCaps(ui::LOGPIXELSX) > 96;

    frame_ = std::make_unique<MyFrame>(kFrameCaption, kMainMenuId);
    MainFrame = frame_.get();
    harbor_ = std::make_unique<ui::Harbor>(*frame_);
    Harbor = harbor_.get();

    char caption[20];
    ResModule().LoadString(1032, caption, sizeof caption);
    ladderToolBar_ = std::make_unique<ui::DockableControlBar>(caption);
    LadderToolBar = ladderToolBar_.get();
    LadderToolBar->SetFont(ui::Font::Points(u8"MS Sans Serif", 10));
    for (const ToolButton& b : kLadderToolButtons) {
        if (b.glyph == 0) LadderToolBar->AddSeparator(6);
        else LadderToolBar->AddButton(ui::Bitmap(OwnModule(), b.glyph), b.command, false);
    }
    Harbor->Insert(*LadderToolBar, ui::Location::Bottom);

    // The user can neither resize nor maximise the frame; it keeps its caption bar.
    frame_->ModifyStyle(ui::WS_VSCROLL | ui::WS_THICKFRAME | ui::WS_MAXIMIZEBOX, 0);
    frame_->SetIcon(ui::Bitmap(OwnModule(), "ICON1"));
    SetMainWindow(frame_.get());
}
