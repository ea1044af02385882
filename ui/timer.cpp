// timer.cpp - window timers on QTimer, owned by the window's widget and
// delivered through the message loop.
#include "ui/timer.h"

#include "ui/busy.h"
#include "ui/internal.h"

#include <QTimer>

namespace ui {

bool SetTimer(Handle h, unsigned id, unsigned ms) {
    Window* w = WindowFromHandle(h);
    if (!w || !w->State().widget || ms == 0) return false;
    WindowState& s = w->State();
    QPointer<QTimer>& t = s.timers[id];
    if (!t) {
        t = new QTimer(s.widget);
        QObject::connect(t, &QTimer::timeout, [h, id] {
            const Message m{WM_TIMER, id, 0};
            if (!HoldIfBusy(h, m)) Deliver(h, m);
        });
    }
    t->start(static_cast<int>(ms));
    return true;
}

bool KillTimer(Handle h, unsigned id) {
    Window* w = WindowFromHandle(h);
    if (!w) return false;
    WindowState& s = w->State();
    auto it = s.timers.find(id);
    if (it == s.timers.end()) return false;
    bool wasSet = it->second && it->second->isActive();
    // A handler may kill the very timer whose tick it is handling: stop it
    // now, free it once the tick is over.
    if (it->second) {
        it->second->stop();
        it->second->deleteLater();
    }
    s.timers.erase(it);
    return wasSet;
}

bool Window::SetTimer(unsigned id, unsigned ms) { return ui::SetTimer(GetHandle(), id, ms); }
bool Window::KillTimer(unsigned id) { return ui::KillTimer(GetHandle(), id); }

}  // namespace ui
