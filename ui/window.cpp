// window.cpp - the window registry, dispatch, the Window base and its client
// surface. Sending and posting are in messaging.cpp, timers in timer.cpp.
#include "ui/window.h"

#include "ui/cp936.h"
#include "ui/cursor.h"
#include "ui/dc.h"
#include "ui/internal.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>


#include <mutex>

namespace ui {

// ---------------------------------------------------------------------------
// Text at the screen

QString Utf8ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString ToQString(const Text& t) {
    if (t.GetEncoding() == Text::Encoding::Utf8) return Utf8ToQString(t.Bytes());
    return Utf8ToQString(Cp936ToUtf8(t.Bytes()));
}

std::string ToCp936(const QString& s) {
    QByteArray u = s.toUtf8();
    return Utf8ToCp936(std::string_view(u.constData(), static_cast<std::size_t>(u.size())));
}

QString StripMnemonic(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A single '&' is dropped and "&&" becomes one '&': "&Save && Exit" gives "Save & Exit". A
        // '&' at the very end is dropped as well.
        if (s[i] == u'&') {
            if (i + 1 < s.size() && s[i + 1] == u'&') {
                out += u'&';
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

// ---------------------------------------------------------------------------
// Registry

namespace {

// Maps live handles to their window objects. Create adds an entry through RegisterWindow; the
// entry goes when the object, its screen window or a parent's screen window is destroyed. The
// pointers are not owned, so an object must leave the map before it dies.
struct Registry {
    std::mutex mutex;  // Post may ask from another thread
    std::map<Handle, Window*> windows;
    Handle next = 1;
};

Registry& TheRegistry() {
    static Registry r;
    return r;
}

bool IsInside(const QObject* obj, const QObject* root) {
    for (; obj; obj = obj->parent())
        if (obj == root) return true;
    return false;
}

void DisposeWidget(QWidget* w) {
    if (!w) return;
    // Hidden first, so that the window leaves the screen at once even when the deletion waits.
    w->hide();
    // A window destroyed while a handler runs is deleted later, so no widget
    // whose event handler is running goes away under it.
    if (InHandler() || !QCoreApplication::instance()) w->deleteLater();
    else delete w;
}

}  // namespace

Handle RegisterWindow(Window* w) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    Handle h = r.next++;
    // When the counter comes round to NoWindow it starts again at 1, since that value stands for
    // the absence of a window.
    if (r.next == NoWindow) r.next = 1;
    r.windows[h] = w;
    return h;
}

void UnregisterWindow(Handle h) {
    if (h == NoWindow) return;
    Registry& r = TheRegistry();
    Window* w = nullptr;
    {
        std::lock_guard lock(r.mutex);
        auto it = r.windows.find(h);
        // One handle may come here more than once: Destroy and ~Window unregister first, and the
        // widget's destroyed signal follows later. The second call finds no entry and touches no
        // window object.
        if (it == r.windows.end()) return;
        w = it->second;
        r.windows.erase(it);
    }
    WindowState& s = w->State();
    for (auto& [id, t] : s.timers)
        if (t) t->stop();
    s.timers.clear();
    s.handle = NoWindow;
}

void UnregisterTree(QWidget* root) {
    // The handles are collected under the lock and unregistered after it: UnregisterWindow takes
    // the same mutex, which is not recursive, and erases from the map this loop walks.
    std::vector<Handle> dead;
    {
        Registry& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        for (auto& [h, w] : r.windows) {
            QWidget* widget = w->State().widget;
            if (widget && IsInside(widget, root)) dead.push_back(h);
        }
    }
    for (Handle h : dead) UnregisterWindow(h);
}

Window* WindowFromHandle(Handle h) {
    if (h == NoWindow) return nullptr;
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.windows.find(h);
    return it == r.windows.end() ? nullptr : it->second;
}

Handle HandleOfWidget(const QObject* w) {
    return w ? static_cast<Handle>(w->property(HandleProperty).toUInt()) : NoWindow;
}

void WindowState::Attach(QWidget* outer) {
    widget = outer;
    // The handle is captured by value rather than the window: a deferred deletion may come when
    // the Window object is gone or has been created again under a new handle, and the old handle
    // then finds no entry.
    Handle h = handle;
    outer->setProperty(HandleProperty, static_cast<uint>(h));
    QObject::connect(outer, &QObject::destroyed, [h] { UnregisterWindow(h); });
}

// ---------------------------------------------------------------------------
// Dispatch

bool ResponseEntry::Matches(const Message& m) const {
    switch (kind) {
    case Kind::Command: {
        // A command entry covers the ids from code to last, both included: 100 to 109 takes a
        // click on 105, but no other notification from it.
        if (m.msg != WM_COMMAND || HiWord(m.wParam) != BN_CLICKED) return false;
        unsigned id = LoWord(m.wParam);
        return id >= code && id <= last;
    }
    case Kind::Notify:
        // Here last is the notification code, not the end of a range, and both values must be
        // equal. For scroll messages code is compared with lParam, which the window's own bar
        // sends as 0, so an entry with a nonzero id does not match that bar.
        if (m.msg == WM_COMMAND) return LoWord(m.wParam) == code && HiWord(m.wParam) == last;
        if (m.msg == WM_VSCROLL || m.msg == WM_HSCROLL)
            return m.lParam == static_cast<LParam>(code) && LoWord(m.wParam) == last;
        return false;
    case Kind::Message:
        return m.msg == code;
    case Kind::Enabler:
        return false;
    }
    return false;
}

// The root of the chain: no entries and no base, which ends the walks through the tables.
const ResponseTable Window::ResponseTableOf = {nullptr, nullptr, 0};

Result Window::Dispatch(const Message& m) {
    // The order of dispatch: this class's own table first, then each base
    // class's table up the chain; the first matching entry runs and ends the
    // search. A message no table handles gets the framework's default.
    for (const ResponseTable* t = &GetResponseTable(); t; t = t->base)
        for (std::size_t i = 0; i < t->count; ++i)
            if (t->entries[i].Matches(m)) return t->entries[i].call(*this, m);
    return DefaultProcessing(m);
}

bool Window::RunEnabler(CommandEnabler& ce) {
    unsigned id = static_cast<unsigned>(ce.Id());
    for (const ResponseTable* t = &GetResponseTable(); t; t = t->base)
        for (std::size_t i = 0; i < t->count; ++i) {
            const ResponseEntry& e = t->entries[i];
            if (e.kind == ResponseEntry::Kind::Enabler && id >= e.code && id <= e.last) {
                ce.SetHandled();
                // The enabler is called directly, because Matches never accepts one; it receives
                // the CommandEnabler by address in lParam.
                e.call(*this, Message{0, 0, reinterpret_cast<LParam>(&ce)});
                return true;
            }
        }
    if (HandlesCommand(ce.Id())) {
        ce.Enable(true);
        return true;
    }
    return false;
}

bool Window::HandlesCommand(int id) const {
    // Builds the message a click would send and only tests it, so no handler runs. A Notify entry
    // for BN_CLICKED counts too, as does a Message entry for WM_COMMAND, which matches every id.
    Message m{WM_COMMAND, MakeWParam(static_cast<unsigned>(id), BN_CLICKED), 0};
    for (const ResponseTable* t = &GetResponseTable(); t; t = t->base)
        for (std::size_t i = 0; i < t->count; ++i)
            if (t->entries[i].Matches(m)) return true;
    return false;
}

Result Window::DefaultProcessing(const Message& m) {
    if (m.msg == WM_CLOSE) CloseWindow(0);
    return 0;
}

Qt::WindowFlags WindowFlagsOf(Qt::WindowFlags kind, unsigned style) {
    Qt::WindowFlags f = kind;
    if (!(style & WS_CAPTION)) return f | Qt::FramelessWindowHint;
    // CustomizeWindowHint turns off Qt's default title bar buttons, so that only the ones the
    // style asks for are added.
    f |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (style & WS_SYSMENU) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) f |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

void ApplyWindowFlags(QWidget* w, Qt::WindowFlags f) {
    if (!w || w->windowFlags() == f) return;
    // setWindowFlags hides a visible widget, so it must be shown again; the test above spares
    // windows whose flags stay the same.
    bool shown = w->isVisible();
    w->setWindowFlags(f);
    if (shown) w->show();
}

bool CloseRequested(Window* w) {
    if (!w || !w->IsWindow()) return true;
    Deliver(w->GetHandle(), Message{WM_CLOSE, 0, 0});
    return false;  // the handler destroyed the window or chose to keep it
}

// ---------------------------------------------------------------------------
// Window

Window::Window(Window* parent) : parent_(parent), state_(std::make_unique<WindowState>()) {
    state_->owner = this;
}

Window::~Window() {
    QWidget* w = state_->widget;
    if (w) {
        // Unregistering comes before the widget goes, for this window and the registered child
        // windows below it, whose objects live on with IsWindow false. The call after the block
        // then finds NoWindow and returns at once.
        UnregisterTree(w);
        DisposeWidget(w);
    }
    UnregisterWindow(state_->handle);
}

QWidget* NativeOf(const Window& w) { return w.State().widget; }

// Both are needed: during Create the handle exists before the widget, and GetHandle still returns
// NoWindow then.
bool Window::IsWindow() const { return state_->handle != NoWindow && state_->widget; }

Handle Window::GetHandle() const { return IsWindow() ? state_->handle : NoWindow; }

QWidget* Window::ChildParentWidget() const {
    return state_->surface ? static_cast<QWidget*>(state_->surface) : state_->widget.data();
}

QWidget* Window::MakeWidget(QWidget* parentWidget) {
    auto* s = new Surface(this, parentWidget);
    state_->surface = s;
    return s;
}

bool Window::Create() {
    if (IsWindow()) return true;
    QWidget* parentWidget = nullptr;
    if (parent_) {
        if (!parent_->IsWindow()) return false;
        parentWidget = parent_->ChildParentWidget();
    }
    // The handle comes first because MakeWidget may build a Surface, which reads it, and Attach
    // stores it on the widget. If no widget results, the handle is withdrawn again.
    state_->handle = RegisterWindow(this);
    QWidget* w = MakeWidget(parentWidget);
    if (!w) {
        UnregisterWindow(state_->handle);
        return false;
    }
    state_->Attach(w);
    if (state_->captionSet) w->setWindowTitle(ToQString(Text(state_->caption)));
    // A position given before Create was only stored and takes effect now. SetWindowPos calls
    // AfterPlace, so an override must cope with running before ApplyStyle and AfterCreate.
    if (state_->hasGeometry) SetWindowPos(state_->geometry.x(), state_->geometry.y(),
                                          state_->geometry.width(), state_->geometry.height());
    ApplyStyle();
    AfterCreate();
    SetupWindow();
    // Child windows are visible from their creation; top-level windows
    // (frames, dialogs) show when their owner says so.
    if (IsWindow() && !w->isWindow()) w->show();
    return IsWindow();
}

void Window::Paint(DC&, bool, const Rect&) {}

void Window::CloseWindow(int result) {
    if (CanClose()) Destroy(result);
}

void Window::Destroy(int) {
    QWidget* w = state_->widget;
    if (!w) return;
    UnregisterTree(w);
    // The pointers are cleared before the widget goes, so IsWindow is false at once even if the
    // deletion is deferred, and Create can make a new widget for this object.
    state_->widget = nullptr;
    state_->surface = nullptr;
    DisposeWidget(w);
}

void Window::SetCaption(Text caption) {
    // The caption is kept in code page 936, and captionSet makes Create apply it to a widget made
    // later. An existing widget gets the text as it was passed.
    state_->caption = caption.ToCp936();
    state_->captionSet = true;
    if (QWidget* w = state_->widget) w->setWindowTitle(ToQString(caption));
}

std::string Window::GetCaption() const { return state_->caption; }

void Window::ModifyStyle(unsigned remove, unsigned add) {
    style_ = (style_ & ~remove) | add;
    if (IsWindow()) ApplyStyle();
}

void Window::Show(int cmd) {
    if (QWidget* w = state_->widget) w->setVisible(cmd != SW_HIDE);
}

bool Window::IsWindowVisible() const {
    QWidget* w = state_->widget;
    return w && w->isVisible();
}

void Window::EnableWindow(bool on) {
    if (QWidget* w = state_->widget) w->setEnabled(on);
}

bool Window::IsWindowEnabled() const {
    QWidget* w = state_->widget;
    return w && w->isEnabled();
}

void Window::SetFocus() {
    if (QWidget* w = ChildParentWidget()) w->setFocus(Qt::OtherFocusReason);
}

bool Window::HasFocus() const {
    QWidget* w = ChildParentWidget();
    return w && w->hasFocus();
}

void Window::SetWindowPos(int x, int y, int cx, int cy, unsigned flags) {
    QWidget* w = state_->widget;
    if (!w) {
        // Without a widget the rectangle is kept for Create. A part excluded by a flag keeps its
        // stored value, so a move and a later sizing add up.
        QRect g = state_->hasGeometry ? state_->geometry : QRect(0, 0, 0, 0);
        if (!(flags & SWP_NOMOVE)) g.moveTo(x, y);
        if (!(flags & SWP_NOSIZE)) g.setSize(QSize(cx, cy));
        state_->geometry = g;
        state_->hasGeometry = true;
        return;
    }
    if (w->isWindow()) {
        // Top-level windows are placed by their outer frame, as on the
        // original platform; without a sizing border the user cannot resize it.
        PlaceTopLevel(w, x, y, cx, cy, flags, !(style_ & WS_THICKFRAME));
    } else {
        QRect g = w->geometry();
        if (!(flags & SWP_NOMOVE)) g.moveTo(x, y);
        if (!(flags & SWP_NOSIZE)) g.setSize(QSize(std::max(0, cx), std::max(0, cy)));
        w->setGeometry(g);
    }
    AfterPlace();
}

Rect Window::GetWindowRect() const {
    QWidget* w = state_->widget;
    if (!w) return {};
    // Top-level windows are measured with their frame, since SetWindowPos places them by it.
    return FromQRect(w->isWindow() ? w->frameGeometry() : w->geometry());
}

Rect Window::GetClientRect() const {
    if (state_->surface) return FromQRect(state_->surface->ClientRect());
    QWidget* w = ChildParentWidget();
    return w ? Rect{0, 0, w->width(), w->height()} : Rect{};
}

Point Window::ClientToScreen(Point p) const {
    QWidget* w = ChildParentWidget();
    if (!w) return p;
    QPoint q = w->mapToGlobal(QPoint(p.x, p.y));
    return Point{q.x(), q.y()};
}

Point Window::ScreenToClient(Point p) const {
    QWidget* w = ChildParentWidget();
    if (!w) return p;
    QPoint q = w->mapFromGlobal(QPoint(p.x, p.y));
    return Point{q.x(), q.y()};
}

void Window::Invalidate(bool erase) {
    if (Surface* s = state_->surface) s->Invalidate(s->ClientRect(), erase);
    else if (QWidget* w = state_->widget) w->update();
}

void Window::InvalidateRect(const Rect& r, bool erase) {
    if (Surface* s = state_->surface) s->Invalidate(ToQRect(r), erase);
    else if (QWidget* w = state_->widget) w->update(ToQRect(r));
}

void Window::UpdateWindow() {
    // The pending paint goes to the canvas even while the window is hidden. The widget is read
    // again afterwards, since Paint may have destroyed the window.
    if (Surface* s = state_->surface) s->PaintPending();
    // Painted now, children included, not when the loop next runs.
    if (QWidget* w = state_->widget; w && w->isVisible()) w->repaint();
}

void Window::SetBackgroundColor(Color c) { state_->background = c; }

void Window::SetScrollRange(int min, int max, bool) {
    state_->scrollMin = min;
    state_->scrollMax = max;
    // The upper bound is never below min, as std::clamp requires: a range of 0 to -1 gives
    // position 0. Shrinking the range from 0 to 10 down to 0 to 5 moves a position of 8 to 5.
    state_->scrollPos = std::clamp(state_->scrollPos, min, std::max(min, max));
    if (Surface* s = state_->surface) s->SetScrollBar(min, max, state_->scrollPos);
}

void Window::GetScrollRange(int& min, int& max) const {
    min = state_->scrollMin;
    max = state_->scrollMax;
}

void Window::SetScrollPos(int pos, bool) {
    state_->scrollPos = std::clamp(pos, state_->scrollMin, std::max(state_->scrollMin, state_->scrollMax));
    if (Surface* s = state_->surface) s->SetScrollPos(state_->scrollPos);
}

int Window::GetScrollPos() const { return state_->scrollPos; }

int Window::GetCursorId() const { return state_->cursorId; }

// ---------------------------------------------------------------------------
// Keys

unsigned VirtualKey(int key, const QString& text) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<unsigned>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<unsigned>('0' + (key - Qt::Key_0));
    // Qt numbers these keys consecutively, so an offset is enough: Key_F5 gives VK_F1 + 4.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<unsigned>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: break;
    }
    (void)text;
    return 0;
}

unsigned KeyModsOf(Qt::KeyboardModifiers mods) {
    unsigned m = 0;
    if (mods & Qt::ShiftModifier) m |= KEYMOD_SHIFT;
    if (mods & Qt::ControlModifier) m |= KEYMOD_CTRL;
    if (mods & Qt::AltModifier) m |= KEYMOD_ALT;
    return m;
}

namespace {
bool IsSystemKey(const QKeyEvent* e) { return e->key() == Qt::Key_Alt || (e->modifiers() & Qt::AltModifier); }
}  // namespace

bool DeliverKey(Window* w, unsigned msg, QKeyEvent* e) {
    if (!w || !w->IsWindow()) return false;
    // Alt and what is typed with it are the system's keys: they reach the
    // menu bar's mnemonics and the active dialog's buttons as shortcuts,
    // never a window's key handlers, so that a key aimed at a menu changes
    // nothing where the focus is.
    if (IsSystemKey(e)) return false;
    unsigned vk = VirtualKey(e->key(), e->text());
    if (vk == 0) return false;
    Message m{msg, vk, KeyLParam(static_cast<unsigned>(e->count()), KeyModsOf(e->modifiers()))};
    bool handled = false;
    // Looks for a handler before sending: a key no table handles must be reported as not taken, so
    // that the surface ignores the event and Qt offers it to the parent widget. The break leaves
    // only the inner loop; the test of handled ends the outer one.
    for (const ResponseTable* t = &w->GetResponseTable(); t && !handled; t = t->base)
        for (std::size_t i = 0; i < t->count; ++i)
            if (t->entries[i].Matches(m)) {
                handled = true;
                break;
            }
    if (!handled) return false;
    Deliver(w->GetHandle(), m);
    return true;
}

// ---------------------------------------------------------------------------
// Surface

Surface::Surface(Window* owner, QWidget* parent) : QWidget(parent), handle_(owner->State().handle) {
    // The handle is read from the state above, because GetHandle returns NoWindow until Attach has
    // run. paintEvent covers the client area from the canvas, so Qt need not fill the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setRange(0, 0);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(1);
    scroll_->hide();
    scroll_->setFocusPolicy(Qt::NoFocus);
    connect(scroll_, &QScrollBar::actionTriggered, this, [this](int a) { OnScrollAction(a); });
    connect(scroll_, &QScrollBar::sliderReleased, this, [this] {
        Window* w = Owner();
        if (!w) return;
        // The handle is fetched before the first message, as its handler may destroy the window. A
        // drag ends with the final position and then SB_ENDSCROLL, which OnScrollAction does not
        // send for thumb moves.
        Handle h = w->GetHandle();
        unsigned pos = static_cast<unsigned>(scroll_->sliderPosition());
        Deliver(h, Message{WM_VSCROLL, MakeWParam(SB_THUMBPOSITION, pos), 0});
        Deliver(h, Message{WM_VSCROLL, MakeWParam(SB_ENDSCROLL, 0), 0});
    });
}

Surface::~Surface() = default;

QRect Surface::ClientRect() const {
    int w = width();
    // isHidden rather than isVisible: before the surface is shown its bar is not visible, yet the
    // bar's width must already be subtracted. A width of 200 with a bar of 16 leaves 184.
    if (!scroll_->isHidden()) w -= scroll_->sizeHint().width();
    return QRect(0, 0, std::max(0, w), height());
}

bool Surface::EnsureCanvas() {
    // At least 1 by 1, since a QImage of size 0 is null and cannot be painted on. A new size drops
    // the old picture, so the whole canvas becomes pending, background included.
    QSize size = ClientRect().size().expandedTo(QSize(1, 1));
    if (size == canvas_.size()) return false;
    canvas_ = QImage(size, QImage::Format_RGB32);
    Window* w = Owner();
    canvas_.fill(ToQColor(w ? w->State().background : RGB(255, 255, 255)));
    pending_ = QRegion(canvas_.rect());
    pendingErase_ = pending_;
    update();
    return true;
}

void Surface::Invalidate(const QRect& r, bool erase) {
    EnsureCanvas();
    QRect c = r.intersected(QRect(QPoint(0, 0), canvas_.size()));
    if (c.isEmpty()) return;
    pending_ += c;
    if (erase) pendingErase_ += c;
    update(c);
}

void Surface::PaintPending() {
    EnsureCanvas();
    if (pending_.isEmpty()) return;
    // Both regions are taken and cleared before Paint runs, so an area invalidated inside Paint
    // stays pending for the next round instead of being wiped.
    QRegion region = pending_;
    QRegion erase = pendingErase_;
    pending_ = QRegion();
    pendingErase_ = QRegion();
    Window* w = Owner();
    if (!w) return;
    QPainter p(&canvas_);
    if (!erase.isEmpty()) {
        p.setClipRegion(erase);
        p.fillRect(canvas_.rect(), ToQColor(w->State().background));
    }
    p.setClipRegion(region);
    PainterDC dc(p, this, canvas_.size());
    HandlerScope scope;
    // Paint gets the bounding box, but the clip stays the exact region: squares of 10 at 0,0 and
    // at 90,90 give a box of 100 by 100 in which only the squares can change. The erase argument
    // is true as soon as some part was filled.
    w->Paint(dc, !erase.isEmpty(), FromQRect(region.boundingRect()));
}

void Surface::paintEvent(QPaintEvent* e) {
    PaintPending();
    QPainter p(this);
    QRect r = e->rect().intersected(canvas_.rect());
    if (!r.isEmpty()) p.drawImage(r.topLeft(), canvas_, r);
}

void Surface::resizeEvent(QResizeEvent*) {
    // The event argument must stay unused: showEvent and SetScrollBar call this with nullptr. The
    // bar is placed even while hidden, ready for SetScrollBar to show it.
    int bar = scroll_->sizeHint().width();
    scroll_->setGeometry(width() - bar, 0, bar, height());
    EnsureCanvas();
    QSize client = ClientRect().size();
    if (client != sizeSent_) {
        // Stored before sending, so that a handler which causes another resize event of the same
        // size gets no second WM_SIZE.
        sizeSent_ = client;
        Deliver(handle_, Message{WM_SIZE, 0, MakeLParam(client.width(), client.height())});
    }
}

void Surface::showEvent(QShowEvent*) { resizeEvent(nullptr); }

void Surface::SetScrollBar(int min, int max, int pos) {
    // While this is set OnScrollAction returns at once, so the program's own changes do not come
    // back to the handler as WM_VSCROLL.
    settingScroll_ = true;
    scroll_->setRange(min, std::max(min, max));
    scroll_->setValue(pos);
    settingScroll_ = false;
    bool show = max > min;
    // Showing or hiding the bar changes the client width without resizing the widget, so the
    // resize work is run by hand.
    if (show != !scroll_->isHidden()) {
        scroll_->setVisible(show);
        resizeEvent(nullptr);
    }
}

void Surface::SetScrollPos(int pos) {
    settingScroll_ = true;
    scroll_->setSliderPosition(pos);
    scroll_->setValue(pos);
    settingScroll_ = false;
}

unsigned ScrollCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return NoScrollCode;
    }
}

void Surface::OnScrollAction(int action) {
    Window* w = Owner();
    unsigned code = ScrollCode(action);
    if (!w || settingScroll_ || code == NoScrollCode) return;
    if (code == SB_THUMBTRACK) {
        // The thumb follows the mouse while it is dragged; the handler is told
        // the row under it.
        unsigned pos = static_cast<unsigned>(scroll_->sliderPosition());
        Deliver(w->GetHandle(), Message{WM_VSCROLL, MakeWParam(SB_THUMBTRACK, pos), 0});
        return;
    }
    // The bar does not move itself: the handler decides the new position.
    WindowState& s = w->State();
    // Qt has already moved the slider position by the step, but not yet the value. It is put back
    // first and set again after the handler: from 5, a line down makes it 6, this line restores 5,
    // and it ends where the handler put scrollPos.
    scroll_->setSliderPosition(s.scrollPos);
    Handle h = w->GetHandle();
    Deliver(h, Message{WM_VSCROLL, MakeWParam(code, static_cast<unsigned>(s.scrollPos)), 0});
    Deliver(h, Message{WM_VSCROLL, MakeWParam(SB_ENDSCROLL, 0), 0});
    scroll_->setSliderPosition(s.scrollPos);
}

void Surface::keyPressEvent(QKeyEvent* e) {
    if (!DeliverKey(Owner(), WM_KEYDOWN, e)) e->ignore();
}

void Surface::keyReleaseEvent(QKeyEvent* e) {
    // A held key repeats WM_KEYDOWN, but the releases Qt reports between the repeats are passed
    // over, so the handler gets one WM_KEYUP at the end.
    if (e->isAutoRepeat() || !DeliverKey(Owner(), WM_KEYUP, e)) e->ignore();
}

bool Surface::SendMouse(unsigned msg, QMouseEvent* e) {
    Window* w = Owner();
    if (!w || !w->IsWindow()) return false;
    unsigned mk = 0;
    // These are the buttons held after the event, so the release of the left button arrives
    // without MK_LBUTTON.
    Qt::MouseButtons b = e->buttons();
    if (b & Qt::LeftButton) mk |= MK_LBUTTON;
    if (b & Qt::RightButton) mk |= MK_RBUTTON;
    if (e->modifiers() & Qt::ShiftModifier) mk |= MK_SHIFT;
    if (e->modifiers() & Qt::ControlModifier) mk |= MK_CONTROL;
    QPoint p = e->position().toPoint();
    Deliver(w->GetHandle(), Message{msg, mk, MakeLParam(p.x(), p.y())});
    return true;
}

void Surface::mouseMoveEvent(QMouseEvent* e) { SendMouse(WM_MOUSEMOVE, e); }

void Surface::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) SendMouse(WM_LBUTTONDOWN, e);
    else if (e->button() == Qt::RightButton) SendMouse(WM_RBUTTONDOWN, e);
}

void Surface::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) SendMouse(WM_LBUTTONUP, e);
    else if (e->button() == Qt::RightButton) SendMouse(WM_RBUTTONUP, e);
}

void Surface::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt reports the second press of a double click here, so a fast second right click is sent on
    // as a plain WM_RBUTTONDOWN instead of being lost.
    if (e->button() == Qt::LeftButton) SendMouse(WM_LBUTTONDBLCLK, e);
    else if (e->button() == Qt::RightButton) SendMouse(WM_RBUTTONDOWN, e);
}

void Surface::focusInEvent(QFocusEvent*) {
    Window* w = Owner();
    if (w && w->IsWindow()) Deliver(w->GetHandle(), Message{WM_SETFOCUS, 0, 0});
}

}  // namespace ui
