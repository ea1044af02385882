// app.cpp - the application object and the making of the main window.
#include "shell/app.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "resources/string_ids.h"
#include "shell/frame.h"
#include "document/function_blocks.h"
#include "document/mode_flags.h"
#include "gui/modules.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "ui/dc.h"
#include "ui/frame.h"
#include "ui/message_box.h"
#include "ui/module.h"

namespace {

bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* d = std::getenv(name); d && *d) return true;
    return false;
}

void ShowStartFailureBox(const std::string& line) {
    ui::MessageBox(nullptr, ui::Text::FromUtf8(line), kFrameCaption, ui::MB_OK | ui::MB_ICONSTOP);
}

}  // namespace

void ReportStartFailure(const std::string& line) {
    std::fprintf(stderr, "cvorven: %s\n", line.c_str());
    std::fflush(stderr);
    if (ui::Application::ToolkitReady()) {
        ShowStartFailureBox(line);
        return;
    }
    if (!DisplayNamed()) return;
    // A display that cannot be reached ends the toolkit on the spot: in a child
    // of its own that ends only the box, and the toolkit's own complaints stay
    // off stderr, which holds the one line above.
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) ::dup2(null, STDERR_FILENO);
        {
            ui::Application app;
            ShowStartFailureBox(line);
        }
        ::_exit(0);
    }
    if (pid > 0)
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
}

bool PrepareProgramStart() {
    // Without the resource library there are no menus, dialogs or texts.
    if (!ResModule().IsLoaded()) {
        ReportStartFailure(ResModule().ErrorText());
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

std::unique_ptr<MyEditClient> MyApp::MakeClient() { return std::make_unique<MyEditClient>(); }

void MyApp::InitMainWindow() {
    // More than 96 pixels an inch picks the larger splash and other offsets.
    DocumentState.LargeFontFlag = ui::ScreenDC().GetDeviceCaps(ui::LOGPIXELSX) > 96;

    frame_ = std::make_unique<MyFrame>(kFrameCaption, kMainMenuId, MakeClient());
    MainFrame = frame_.get();
    harbor_ = std::make_unique<ui::Harbor>(*frame_);
    Harbor = harbor_.get();

    char caption[20];
    ResModule().LoadString(kStrLadderToolCaption, caption, sizeof caption);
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
