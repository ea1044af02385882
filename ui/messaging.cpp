// messaging.cpp - sending and posting messages to windows by handle, and the
// count of handlers on the stack that keeps a window's widget alive while
// its own handler runs.
#include "ui/messaging.h"

#include "ui/busy.h"
#include "ui/internal.h"

#include <QCoreApplication>

namespace ui {

namespace {
// Handlers (and paints) running now; see InHandler.
int HandlerDepth = 0;
}  // namespace

HandlerScope::HandlerScope() { ++HandlerDepth; }
HandlerScope::~HandlerScope() { --HandlerDepth; }
bool InHandler() { return HandlerDepth > 0; }

bool IsWindow(Handle h) {
    Window* w = WindowFromHandle(h);
    return w && w->State().widget;
}

Result Deliver(Handle h, const Message& m) {
    Window* w = WindowFromHandle(h);
    if (!w || !w->State().widget) return 0;
    HandlerScope scope;
    return w->Dispatch(m);
}

Result SendNotify(Handle h, unsigned msg, WParam wParam, LParam lParam) {
    return Deliver(h, Message{msg, wParam, lParam});
}

bool Post(Handle h, unsigned msg, WParam wParam, LParam lParam) {
    QCoreApplication* app = QCoreApplication::instance();
    // Only the registry is asked here (under its lock): Post may come from
    // another thread, which must not touch the window itself.
    if (!app || !WindowFromHandle(h)) return false;
    Message m{msg, wParam, lParam};
    // Queued to the application object, which lives on the window thread; the
    // handle is looked up again on delivery.
    QMetaObject::invokeMethod(app, [h, m] { if (!HoldIfBusy(h, m)) Deliver(h, m); }, Qt::QueuedConnection);
    return true;
}

}  // namespace ui
