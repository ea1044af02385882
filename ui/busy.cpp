// busy.cpp - the hold of a long job: an event filter for input and a queue
// for posted messages and timer ticks while the job serves its windows.
#include "ui/busy.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <utility>
#include <vector>

#include "ui/internal.h"
#include "ui/window.h"

namespace ui {

namespace {

bool IsInput(QEvent::Type t) {
    switch (t) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Close:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

}  // namespace

struct BusyScope::Held : QObject {
    QPointer<QWidget> input;
    bool serving = false;
    std::vector<std::pair<Handle, Message>> messages;
    std::vector<std::pair<QPointer<QObject>, QEvent*>> events;
    Held* outer = nullptr;

    bool Allowed(QObject* o) const {
        if (!input) return false;
        if (auto* w = qobject_cast<QWidget*>(o)) return w == input || input->isAncestorOf(w);
        if (auto* win = qobject_cast<QWindow*>(o)) return input->window() && input->window()->windowHandle() == win;
        return false;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (!serving) return false;
        // A shortcut would run a command inside the job.
        if (e->type() == QEvent::Shortcut) return true;
        if (!IsInput(e->type()) || Allowed(o)) return false;
        events.emplace_back(o, e->clone());
        return true;
    }
};

namespace {
BusyScope::Held* Current = nullptr;
}

BusyScope::BusyScope() : held_(std::make_unique<Held>()) {
    held_->outer = Current;
    Current = held_.get();
}

BusyScope::~BusyScope() {
    Current = held_->outer;
    QCoreApplication* app = QCoreApplication::instance();
    // What waited runs now, in its order, after the job's handler returns.
    for (auto& [h, m] : held_->messages)
        if (app) QMetaObject::invokeMethod(app, [h = h, m = m] { if (!HoldIfBusy(h, m)) Deliver(h, m); }, Qt::QueuedConnection);
    for (auto& [o, e] : held_->events) {
        if (o) QCoreApplication::postEvent(o, e);
        else delete e;
    }
}

void BusyScope::SetInputWindow(Window* w) { held_->input = w ? w->State().widget : nullptr; }

void BusyScope::Serve() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    app->installEventFilter(held_.get());
    held_->serving = true;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    held_->serving = false;
    app->removeEventFilter(held_.get());
}

bool HoldingForBusy() { return Current && Current->serving; }

bool HoldIfBusy(Handle h, const Message& m) {
    if (!HoldingForBusy()) return false;
    // A timer that ticked several times while held ticks once afterwards.
    if (m.msg == WM_TIMER)
        for (const auto& [hh, mm] : Current->messages)
            if (hh == h && mm.msg == WM_TIMER && mm.wParam == m.wParam) return true;
    Current->messages.emplace_back(h, m);
    return true;
}

}  // namespace ui
