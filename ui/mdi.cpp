// mdi.cpp - the MDI client over QMdiArea and its children over QMdiSubWindow.
#include "ui/mdi.h"

#include "ui/internal.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace ui {

namespace {

class MdiArea : public QMdiArea {
public:
    explicit MdiArea(Handle h, QWidget* parent) : QMdiArea(parent), handle_(h) {
        setFocusPolicy(Qt::StrongFocus);
        connect(this, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { Activated(w); });
    }

    Handle Active() const { return IsWindow(active_) ? active_ : NoWindow; }

    // The active child changes only when another child becomes active;
    // focus leaving the area (a dialog, another program) changes nothing.
    void Activated(QMdiSubWindow* w) {
        Handle now = HandleOfWidget(w);
        if (!w || now == NoWindow || now == active_) return;
        Handle before = active_;
        active_ = now;
        Message m{WM_MDIACTIVATE, static_cast<WParam>(before), static_cast<LParam>(now)};
        if (IsWindow(before)) Deliver(before, m);
        Deliver(now, m);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!DeliverKey(WindowFromHandle(handle_), WM_KEYDOWN, e)) QMdiArea::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (e->isAutoRepeat() || !DeliverKey(WindowFromHandle(handle_), WM_KEYUP, e)) QMdiArea::keyReleaseEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        QMdiArea::resizeEvent(e);
        Deliver(handle_, Message{WM_SIZE, 0, MakeLParam(viewport()->width(), viewport()->height())});
    }
    void focusInEvent(QFocusEvent* e) override {
        QMdiArea::focusInEvent(e);
        Deliver(handle_, Message{WM_SETFOCUS, 0, 0});
    }

private:
    Handle handle_;
    Handle active_ = NoWindow;
};

class SubWindow : public QMdiSubWindow {
public:
    explicit SubWindow(Handle h) : handle_(h) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        if (!IsWindow(handle_)) {
            QMdiSubWindow::closeEvent(e);
            return;
        }
        e->ignore();
        CloseRequested(WindowFromHandle(handle_));
    }

private:
    Handle handle_;
};

}  // namespace

MdiClient::MdiClient() = default;

QWidget* MdiClient::MakeWidget(QWidget* parentWidget) {
    auto* area = new MdiArea(State().handle, parentWidget);
    area->setBackground(QBrush(ToQColor(RGB(128, 128, 128))));
    return area;
}

QWidget* MdiClient::ChildParentWidget() const { return NativeOf(*this); }

Window* MdiClient::GetActiveChild() const {
    auto* area = static_cast<MdiArea*>(NativeOf(*this));
    return area ? WindowFromHandle(area->Active()) : nullptr;
}

void MdiClient::SetActive(Window& child) {
    auto* area = static_cast<MdiArea*>(NativeOf(*this));
    auto* sub = qobject_cast<QMdiSubWindow*>(NativeOf(child));
    if (area && sub) area->setActiveSubWindow(sub);
}

MdiChild* MdiClient::CreateChild() {
    MdiChild* c = InitChild();
    if (c && !c->Create()) return nullptr;
    return c;
}

bool MdiClient::CanClose() {
    auto* area = static_cast<MdiArea*>(NativeOf(*this));
    if (!area) return true;
    for (QMdiSubWindow* s : area->subWindowList())
        if (Window* w = WindowFromHandle(HandleOfWidget(s)); w && !w->CanClose()) return false;
    return true;
}

MdiChild::MdiChild(MdiClient& client, Text caption) : Window(&client), client_(client) {
    ModifyStyle(0, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    SetCaption(caption);
}

QWidget* MdiChild::MakeWidget(QWidget* parentWidget) {
    auto* area = qobject_cast<QMdiArea*>(parentWidget);
    if (!area) return nullptr;
    auto* sub = new SubWindow(State().handle);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* surface = new Surface(this, sub);
    State().surface = surface;
    sub->setWidget(surface);
    area->addSubWindow(sub);
    return sub;
}

QWidget* MdiChild::ChildParentWidget() const { return State().surface.data(); }

void MdiChild::ApplyStyle() {
    auto* sub = qobject_cast<QMdiSubWindow*>(NativeOf(*this));
    if (!sub) return;
    ApplyWindowFlags(sub, WindowFlagsOf(Qt::SubWindow, GetStyle()));
    sub->setOption(QMdiSubWindow::RubberBandResize, false);
}

void MdiChild::AfterPlace() {
    // The client area follows the new size at once, also while the frame is
    // not yet on the screen, so its size can be asked right away.
    auto* sub = qobject_cast<QMdiSubWindow*>(NativeOf(*this));
    if (sub && State().surface && !sub->isVisible()) State().surface->setGeometry(sub->contentsRect());
}

void MdiChild::SetIcon(const Bitmap& icon) {
    if (QWidget* w = NativeOf(*this); w && icon.IsValid()) w->setWindowIcon(QIcon(QPixmap::fromImage(icon.Data()->image)));
}

}  // namespace ui
