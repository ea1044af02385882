// application.h - the application object and its message loop.
#pragma once

#include <memory>

namespace ui {

class Window;

class Application {
public:
    // Makes the toolkit's application when none exists yet (tests make their
    // own once, before any window).
    Application();
    Application(int& argc, char** argv);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Builds the main window; Run calls it first.
    virtual void InitMainWindow() {}
    // The main window: Run creates and shows it, and the loop ends when it is
    // destroyed. The application does not own it.
    void SetMainWindow(Window* w) { main_ = w; }
    Window* GetMainWindow() const { return main_; }

    // InitMainWindow, then the main window's Create and Show, then the message
    // loop until the main window is gone. Returns the exit code: 0, or 1 when
    // there was no main window to show.
    int Run();

    static Application* Current();
    // Whether the toolkit's application exists, so that a window can be
    // shown without making one (tests make theirs before any Application).
    static bool ToolkitReady();

private:
    Window* main_ = nullptr;
    struct Owned;
    std::unique_ptr<Owned> owned_;
};

// Serves the messages waiting now (painting included) and returns; for a
// long job that keeps the screen alive. Never waits.
void ProcessPendingMessages();

// Runs the enablers of every tool-bar button now; the loop also does this
// whenever it falls idle.
void RunIdleEnablers();

}  // namespace ui
