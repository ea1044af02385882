// frame.h - MyFrame, the main window: menu 1000, the main tool bar at the
// top, the status bar with its six text fields, the MDI client, the recent
// files in the File menu and the splash at start.
#pragma once

#include <chrono>
#include <memory>

#include "shell/client.h"
#include "ui/frame.h"
#include "ui/menu.h"

inline constexpr char kFrameCaption[] = "ORVEN Corvane 1.9.070621 ";
inline constexpr int kMainMenuId = 1000;
inline constexpr int kSplashId = 25;
inline constexpr int kLargeFontSplashId = 27;

namespace detail {
// Made before the frame's base, which adopts the client.
struct ClientOwner {
    explicit ClientOwner(std::unique_ptr<MyEditClient> c)
        : client(c ? std::move(c) : std::make_unique<MyEditClient>()) {}
    std::unique_ptr<MyEditClient> client;
};
}  // namespace detail

class MyFrame : private detail::ClientOwner, public ui::Frame {
public:
    // `client` null: the program's own MDI client.
    MyFrame(const char* caption, int menuId, std::unique_ptr<MyEditClient> client = nullptr);
    ~MyFrame() override;

    void SetupWindow() override;

    MyEditClient& Client() const { return *client; }
    ui::Menu& MainMenu() const { return *menu_; }
    ui::ControlBar& MainToolBar() const { return *toolBar_; }

    // How long the splash stays, 3 to 4 seconds; tests and benchmarks shorten it.
    static std::chrono::milliseconds SplashWait;

private:
    void ReadRecentFiles();
    void ShowSplash();

    std::unique_ptr<ui::Menu> menu_;
    std::unique_ptr<ui::StatusBar> statusBar_;
    std::unique_ptr<ui::ControlBar> toolBar_;
};

// The six fields of the status bar, left to right as listed.
struct StatusGadgetsRecord {
    ui::TextGadget* FileNameGadget;
    ui::TextGadget* VersionGadget;
    ui::TextGadget* LadderStateGadget;
    ui::TextGadget* StationGadget;
    ui::TextGadget* ModelGadget;
    ui::TextGadget* EditModeGadget;
};

// The frame's windows, set when the frame is made (none before).
extern MyFrame* MainFrame;
extern ui::Harbor* Harbor;
extern ui::DockableControlBar* LadderToolBar;
extern StatusGadgetsRecord StatusGadgets;
// The File, Operation, Edit and View pop-ups of the main menu.
extern ui::Menu* SubMenuHandles[4];

// Sets a status field's text; nothing while the field does not exist.
void SetStatusText(ui::TextGadget* gadget, const char* cp936);
