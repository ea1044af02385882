// frame.h - the main frame with its decorations: menu bar, tool bars, the
// harbor that docks a dockable tool bar, and the status bar with its text
// fields. Menu commands and tool-bar buttons go out as WM_COMMAND along the
// frame's command chain (frame.cpp: the active MDI child, the MDI client, then
// the frame itself); their enablers follow the same chain.
#pragma once

#include "ui/dc.h"
#include "ui/text.h"
#include "ui/window.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QToolBar;
class QToolButton;
class QLabel;
class QStatusBar;

namespace ui {

class Menu;
class MdiClient;
class Frame;

enum class Location { Top, Bottom, Left, Right };

// A bar of glyph buttons. The frame it is inserted into routes its commands.
class ControlBar {
public:
    ControlBar();
    virtual ~ControlBar();
    ControlBar(const ControlBar&) = delete;
    ControlBar& operator=(const ControlBar&) = delete;

    void SetFont(const Font& font);
    // A button showing `glyph`; until its enabler runs, `enabled` holds.
    void AddButton(const Bitmap& glyph, int commandId, bool enabled = true);
    void AddSeparator(int pixels);
    // Hints: when the pointer enters a button, the frame's status bar shows
    // the menu text of its command.
    void SetHintsOnEnter(bool on) { hints_ = on; }

    bool IsVisible() const;  // in its frame and not hidden
    bool IsButtonEnabled(int commandId) const;
    std::vector<int> ButtonIds() const;  // in order, without separators
    // Presses the button as the mouse would (a disabled one does nothing).
    void PressButton(int commandId);

    void SetFrame(Frame* f) { frame_ = f; }
    Frame* GetFrame() const { return frame_; }
    void RunEnablers();

protected:
    friend struct NativeAccess;  // ui/native.h
    struct Data;
    std::unique_ptr<Data> d_;
    Frame* frame_ = nullptr;
    bool hints_ = false;
};

// A control bar that the user may drag away from its dock; its caption shows
// while it floats.
class DockableControlBar : public ControlBar {
public:
    explicit DockableControlBar(Text caption);
};

// Docks dockable control bars along the frame's edges.
class Harbor {
public:
    explicit Harbor(Frame& frame) : frame_(frame) {}
    void Insert(DockableControlBar& bar, Location where);
    // Takes the bar out of the frame; it disappears until inserted again.
    void Remove(DockableControlBar& bar);

private:
    Frame& frame_;
};

class TextGadget {
public:
    void SetText(Text text);
    std::string GetText() const;  // code page 936
    int WidthInChars() const { return chars_; }

private:
    friend class StatusBar;
    friend struct NativeAccess;  // ui/native.h
    TextGadget(QLabel* label, int chars);
    struct Data;
    std::shared_ptr<Data> d_;
    int chars_;
};

// The status bar: text fields left to right, then the message area where
// hints show.
class StatusBar {
public:
    explicit StatusBar(const Font& font);
    ~StatusBar();
    StatusBar(const StatusBar&) = delete;
    StatusBar& operator=(const StatusBar&) = delete;

    // A recessed field `widthChars` characters wide (in full-width Chinese
    // characters of the bar's font), inserted before the message area.
    TextGadget& AddTextGadget(int widthChars, Text text);
    void SetHintText(Text text);
    std::string GetHintText() const;

private:
    friend struct NativeAccess;  // ui/native.h
    struct Data;
    std::unique_ptr<Data> d_;
};

class Frame : public Window {
public:
    // A frame with an MDI client (adopted as its child) or none.
    explicit Frame(Text caption, MdiClient* client = nullptr);
    ~Frame() override;

    // Installs `menu` as the menu bar; the frame does not own it. Its pop-ups
    // run their enablers when they open.
    void SetMenu(Menu* menu);
    Menu* GetMenu() const { return menu_; }
    MdiClient* GetClient() const { return client_; }
    void Insert(ControlBar& bar, Location where = Location::Top);
    void Insert(StatusBar& bar);
    StatusBar* GetStatusBar() const { return status_; }
    void SetIcon(const Bitmap& icon);

    // The command chain: the active MDI child, the client, the frame.
    void RouteCommand(int id);
    void RouteEnabler(CommandEnabler& ce);
    // Runs the enablers of every item of `menu` (as when it opens).
    void RunMenuEnablers(Menu& menu);
    void ShowHint(int commandId);
    void ForgetBar(ControlBar* bar);  // a bar being destroyed

    bool CanClose() override;  // asks the client

    // The MDI client's drawing area as it is with every bar of the frame
    // docked, also a dockable one the harbor has taken out: what the frame
    // really leaves for its children, whatever the screen's size, a window
    // manager's title bar and panels, and the bars' own heights.
    Size GetClientAreaSize() const;

protected:
    QWidget* MakeWidget(QWidget* parentWidget) override;
    QWidget* ChildParentWidget() const override;
    void AfterCreate() override;
    void ApplyStyle() override;

private:
    void InstallMenu();
    std::vector<Window*> CommandChain();
    MdiClient* client_;
    Menu* menu_ = nullptr;
    StatusBar* status_ = nullptr;
    std::vector<std::pair<ControlBar*, Location>> bars_;
    struct Hooks;
    std::unique_ptr<Hooks> hooks_;
};

}  // namespace ui
