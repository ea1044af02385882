// messaging.h - sending and posting messages to windows by handle.
//
// Every window lives on the one window thread. SendNotify runs the receiver's
// handler before it returns. Post queues the message; it runs when the loop
// next takes events, that is after the sender's handler has returned. A
// modal dialog, message box or file dialog opened by that handler runs its own
// loop, and a posted message can run inside it: a handler that must not run
// while its sender is still busy needs its own guard (the program's
// PollSuspended is one). A posted message is taken off the queue before it
// runs, so a nested loop never delivers it twice.
#pragma once

#include "ui/messages.h"

namespace ui {

// Runs the handler of `h` now and returns its result; 0 when `h` is dead.
Result SendNotify(Handle h, unsigned msg, WParam wParam = 0, LParam lParam = 0);

// Queues the message for `h`. Safe from any thread. Returns false when `h`
// names no window now; a window destroyed before delivery gets nothing.
bool Post(Handle h, unsigned msg, WParam wParam = 0, LParam lParam = 0);

bool IsWindow(Handle h);

}  // namespace ui
