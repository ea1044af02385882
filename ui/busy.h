// busy.h - a long job on the window thread that keeps the screen alive. While
// a BusyScope lives, Serve() paints every window and hands input to one
// window only (a progress window, so that Esc reaches it); every other key,
// click, close, timer tick and posted message waits and is delivered, in its
// order, when the scope ends. Outside Serve() the job runs and nothing else
// does, as for any handler.
#pragma once

#include <memory>

#include "ui/messages.h"

namespace ui {

class Window;

class BusyScope {
public:
    BusyScope();
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

    // The window whose input is served; nullptr serves none.
    void SetInputWindow(Window* w);
    // Serves what is pending now, under the hold; never waits.
    void Serve();

    struct Held;

private:
    std::unique_ptr<Held> held_;
};

// True inside a BusyScope's Serve(): posted messages and ticks are held.
bool HoldingForBusy();
// A posted message or tick for a held job; false when it is to run now.
bool HoldIfBusy(Handle h, const Message& m);

}  // namespace ui
