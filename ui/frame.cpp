// frame.cpp - the main frame, its tool bars, harbor and status bar, and the
// command chain that menu items and buttons go along.
#include "ui/frame.h"

#include "ui/application.h"
#include "ui/internal.h"
#include "ui/mdi.h"
#include "ui/menu.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace ui {

namespace {

// Commands start at a tool button or a menu item and go to the first window of the frame's chain
// that handles them; enablers walk the same chain back to set each item's state. Bars register
// themselves in the list below, which the idle hook walks so that buttons follow the program's
// state, while menus refresh when a pop-up opens. Bars, menu and status bar may be attached before
// the frame's window exists: they are only recorded then, and AfterCreate puts them in place. The
// Qt widgets are held through QPointer, because the main window may delete them before their
// wrappers go.
std::vector<ControlBar*>& LiveBars() {
    static std::vector<ControlBar*> bars;
    return bars;
}

// The idle pass: the loop runs the tool-bar enablers each time it has served
// what was waiting and is about to wait again.
void InstallIdleHook() {
    // Set only once an application and a dispatcher exist, so a bar made too early leaves the hook
    // to a later bar. After that the signals stay connected once, however many bars are made.
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread());
    if (!d) return;
    installed = true;
    // Starts true so that the first wait runs the enablers. It is cleared before they run, so a
    // wake-up that comes during the pass still earns another one; a second aboutToBlock with no
    // awake between does nothing.
    static bool dirty = true;
    QObject::connect(d, &QAbstractEventDispatcher::awake, [] { dirty = true; });
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [] {
        if (!dirty) return;
        dirty = false;
        RunIdleEnablers();
    });
}

// A menu text may carry its shortcut after a tab: "&Save\tCtrl+S" is cut at index 5 to "&Save"
// before the mnemonic is stripped and the ends are trimmed.
QString HintOf(const QString& menuText) {
    QString t = menuText;
    qsizetype tab = t.indexOf(u'\t');
    if (tab >= 0) t.truncate(tab);
    return StripMnemonic(t).trimmed();
}

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(Handle h) : handle_(h) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        // Ignoring the event keeps Qt from closing the widget by itself; whether the frame closes
        // is left to CloseRequested, which gets the window looked up by handle.
        e->ignore();
        CloseRequested(WindowFromHandle(handle_));
    }

private:
    Handle handle_;
};

// Holds its bar by plain pointer. That works because the bar's destructor deletes the tool bar,
// and the buttons inside it go along.
class GlyphButton : public QToolButton {
public:
    GlyphButton(ControlBar* bar, int id) : bar_(bar), id_(id) {}
    int Id() const { return id_; }

protected:
    // A tool button inside a tool bar takes the bar's icon size; a glyph
    // keeps its own, so a 40 x 20 glyph stands beside 20 x 20 ones unscaled.
    void initStyleOption(QStyleOptionToolButton* option) const override {
        QToolButton::initStyleOption(option);
        option->iconSize = iconSize();
    }
    void enterEvent(QEnterEvent* e) override {
        QToolButton::enterEvent(e);
        if (Frame* f = bar_->GetFrame()) f->ShowHint(id_);
    }
    void leaveEvent(QEvent* e) override {
        QToolButton::leaveEvent(e);
        if (Frame* f = bar_->GetFrame())
            if (StatusBar* s = f->GetStatusBar()) s->SetHintText("");
    }

private:
    ControlBar* bar_;
    int id_;
};

}  // namespace

// Walks the live list itself, not a copy, so an enabler must not create or destroy a control bar:
// either would change the vector during the loop.
void RunIdleEnablers() {
    for (ControlBar* b : LiveBars()) b->RunEnablers();
}

// ---------------------------------------------------------------------------
// Control bars

struct ControlBar::Data {
    QPointer<QToolBar> bar;
    std::vector<QPointer<GlyphButton>> buttons;
    Location where = Location::Top;
};

// The tool bar starts hidden and without a parent; Frame::Insert docks and shows it.
ControlBar::ControlBar() : d_(std::make_unique<Data>()) {
    d_->bar = new QToolBar;
    d_->bar->setMovable(false);
    d_->bar->setFloatable(false);
    d_->bar->hide();
    LiveBars().push_back(this);
    InstallIdleHook();
}

// Order matters: the frame and the idle list forget the bar first, so neither can reach it later.
// The tool bar's pointer is null if the main window has already deleted it, and deleting null does
// nothing.
ControlBar::~ControlBar() {
    if (frame_) frame_->ForgetBar(this);
    auto& bars = LiveBars();
    bars.erase(std::remove(bars.begin(), bars.end(), this), bars.end());
    delete d_->bar.data();
}

QToolBar* NativeAccess::Of(const ControlBar& bar) { return bar.d_->bar; }

QToolButton* NativeAccess::ButtonOf(const ControlBar& bar, int commandId) {
    for (const auto& b : bar.d_->buttons)
        if (b && b->Id() == commandId) return b;
    return nullptr;
}

void ControlBar::SetFont(const Font& font) {
    if (d_->bar) d_->bar->setFont(MakeFont(font.Data()));
}

// `enabled` lasts only until the next enabler pass, which needs a frame with a window; until then
// nothing else changes it.
void ControlBar::AddButton(const Bitmap& glyph, int commandId, bool enabled) {
    if (!d_->bar) return;
    auto* b = new GlyphButton(this, commandId);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    if (glyph.IsValid()) {
        // Glyphs are drawn on light grey, which stands for the button face.
        QImage image = glyph.Data()->image.convertToFormat(QImage::Format_ARGB32);
        // Only the exact colour is keyed out. An opaque pixel 0xFFC0C0C0 masks to 0xC0C0C0 and
        // becomes 0, fully transparent; 0xFFC0C0C1 stays as drawn.
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((row[x] & 0xFFFFFF) == 0xC0C0C0) row[x] = 0;
        }
        QPixmap pm = QPixmap::fromImage(image);
        b->setIcon(QIcon(pm));
        b->setIconSize(pm.size());
    }
    b->setEnabled(enabled);
    // frame_ is read at the click, not here, so buttons may be added before the bar is inserted.
    // Without a frame the click goes nowhere.
    QObject::connect(b, &QToolButton::clicked, [this, commandId] {
        if (frame_) frame_->RouteCommand(commandId);
    });
    d_->bar->addWidget(b);
    d_->buttons.push_back(b);
}

// The gap is a plain widget that is not entered in `buttons`, so ButtonIds and the enablers pass
// over it. A negative width counts as 0.
void ControlBar::AddSeparator(int pixels) {
    if (!d_->bar) return;
    auto* gap = new QWidget;
    gap->setFixedSize(std::max(0, pixels), 1);
    d_->bar->addWidget(gap);
}

// isHidden asks whether the bar itself was hidden, so a docked bar counts as visible even while
// its frame is not yet shown.
bool ControlBar::IsVisible() const {
    return d_->bar && d_->bar->parentWidget() && !d_->bar->isHidden();
}

bool ControlBar::IsButtonEnabled(int id) const {
    for (const auto& b : d_->buttons)
        if (b && b->Id() == id) return b->isEnabled();
    return false;
}

std::vector<int> ControlBar::ButtonIds() const {
    std::vector<int> ids;
    for (const auto& b : d_->buttons)
        if (b) ids.push_back(b->Id());
    return ids;
}

void ControlBar::PressButton(int id) {
    for (const auto& b : d_->buttons)
        if (b && b->Id() == id && b->isEnabled()) b->click();
}

// A command that no window in the chain answers leaves its button disabled, since Handled stays
// false. A negative Checked means that no check state was given, and the button's own is left
// alone.
void ControlBar::RunEnablers() {
    if (!frame_ || !frame_->IsWindow()) return;
    for (const auto& b : d_->buttons) {
        if (!b) continue;
        CommandEnabler ce(b->Id());
        frame_->RouteEnabler(ce);
        b->setEnabled(ce.Handled() && ce.Enabled());
        if (ce.Checked() >= 0) {
            b->setCheckable(true);
            b->setChecked(ce.Checked() == BF_CHECKED);
        }
    }
}

DockableControlBar::DockableControlBar(Text caption) {
    d_->bar->setWindowTitle(ToQString(caption));
    d_->bar->setMovable(true);
    d_->bar->setFloatable(true);
}

void Harbor::Insert(DockableControlBar& bar, Location where) { frame_.Insert(bar, where); }

// The bar keeps its frame and its entry in the frame's list. GetClientAreaSize relies on that
// entry to reserve the room of a bar taken out.
void Harbor::Remove(DockableControlBar& bar) {
    QToolBar* tb = NativeOf(bar);
    auto* mw = qobject_cast<QMainWindow*>(NativeOf(frame_));
    if (!tb) return;
    if (mw && tb->parentWidget()) mw->removeToolBar(tb);
    tb->hide();
}

// ---------------------------------------------------------------------------
// Status bar

struct TextGadget::Data {
    QPointer<QLabel> label;
    // Kept apart from the label, so GetText still answers when the label is gone.
    std::string text;
};

TextGadget::TextGadget(QLabel* label, int chars) : d_(std::make_shared<Data>()), chars_(chars) {
    d_->label = label;
}

void TextGadget::SetText(Text text) {
    d_->text = text.ToCp936();
    if (d_->label) d_->label->setText(ToQString(text));
}

std::string TextGadget::GetText() const { return d_->text; }
QLabel* NativeAccess::Of(const TextGadget& g) { return g.d_->label; }

struct StatusBar::Data {
    QPointer<QStatusBar> bar;
    QPointer<QLabel> message;
    // Each field is allocated on its own, so the reference AddTextGadget returns stays valid when
    // the vector grows.
    std::vector<std::unique_ptr<TextGadget>> gadgets;
    QFont font;
};

StatusBar::StatusBar(const Font& font) : d_(std::make_unique<Data>()) {
    d_->bar = new QStatusBar;
    d_->bar->setSizeGripEnabled(false);
    d_->font = MakeFont(font.Data());
    d_->bar->setFont(d_->font);
    d_->message = new QLabel;
    d_->message->setFont(d_->font);
    d_->message->setTextFormat(Qt::PlainText);
    // Stretch 1 gives the message all the width the fixed fields leave.
    d_->bar->addWidget(d_->message, 1);
}

StatusBar::~StatusBar() { delete d_->bar.data(); }

QStatusBar* NativeAccess::Of(const StatusBar& s) { return s.d_->bar; }

// The width is that of one full-width character times the count, plus frame and padding: 10
// characters of 12 pixels with a 1-pixel frame make 120 + 2 + 6 = 128.
TextGadget& StatusBar::AddTextGadget(int widthChars, Text text) {
    auto* label = new QLabel;
    label->setFont(d_->font);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QFontMetrics m(d_->font);
    // Field widths count full-width characters, which the texts of the
    // fields are written in.
    int w = m.horizontalAdvance(QChar(0x4E2D)) * std::max(0, widthChars) + 2 * label->frameWidth() + 6;
    label->setFixedWidth(w);
    label->setContentsMargins(2, 0, 2, 0);
    // The count of fields so far is the index just before the message: 0 for the first field, 1
    // for the second. It must be read before the new gadget is pushed.
    if (d_->bar) d_->bar->insertWidget(static_cast<int>(d_->gadgets.size()), label);
    d_->gadgets.push_back(std::unique_ptr<TextGadget>(new TextGadget(label, widthChars)));
    d_->gadgets.back()->SetText(text);
    return *d_->gadgets.back();
}

void StatusBar::SetHintText(Text text) {
    if (d_->message) d_->message->setText(ToQString(text));
}

std::string StatusBar::GetHintText() const {
    return d_->message ? ToCp936(d_->message->text()) : std::string();
}

// ---------------------------------------------------------------------------
// Frame

struct Frame::Hooks {
    std::vector<QMetaObject::Connection> connections;
};

Frame::Frame(Text caption, MdiClient* client) : client_(client), hooks_(std::make_unique<Hooks>()) {
    ModifyStyle(0, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    SetCaption(caption);
    if (client_) client_->parent_ = this;
}

// Bars may outlive the frame, and their destructors call back into frame_, so the pointer is
// cleared. A bar since inserted into another frame has that one as its frame and is left alone.
Frame::~Frame() {
    for (auto& [b, where] : bars_)
        if (b->GetFrame() == this) b->SetFrame(nullptr);
}

// The parent is not used: a frame is a top-level window. With WA_DeleteOnClose off, closing the
// widget does not delete it behind the Window object.
QWidget* Frame::MakeWidget(QWidget*) {
    auto* mw = new FrameWidget(State().handle);
    mw->setAttribute(Qt::WA_DeleteOnClose, false);
    return mw;
}

QWidget* Frame::ChildParentWidget() const { return NativeOf(*this); }

// Puts in place what was attached before the window existed. Insert finds each bar already listed
// and only docks it; the loop runs over a copy because Insert works on bars_ itself.
void Frame::AfterCreate() {
    auto* mw = static_cast<QMainWindow*>(NativeOf(*this));
    if (client_ && client_->Create()) mw->setCentralWidget(NativeOf(*client_));
    for (auto [b, where] : std::vector<std::pair<ControlBar*, Location>>(bars_)) Insert(*b, where);
    if (status_) mw->setStatusBar(NativeOf(*status_));
    if (menu_) InstallMenu();
}

void Frame::ApplyStyle() {
    QWidget* w = NativeOf(*this);
    if (!w) return;
    // A frame always has its title bar.
    ApplyWindowFlags(w, WindowFlagsOf(Qt::Window, GetStyle() | WS_CAPTION));
    // Without a sizing border the frame is pinned to the size it has now.
    if (!(GetStyle() & WS_THICKFRAME)) w->setFixedSize(w->size());
}

// A replaced menu loses its sink, so it can no longer send commands to this frame. Before the
// window exists the menu is only remembered; null takes the menu away.
void Frame::SetMenu(Menu* menu) {
    if (menu_ && menu_ != menu) menu_->SetCommandSink(nullptr);
    menu_ = menu;
    if (IsWindow()) InstallMenu();
}

void Frame::InstallMenu() {
    auto* mw = static_cast<QMainWindow*>(NativeOf(*this));
    QMenuBar* bar = mw->menuBar();
    bar->clear();
    // The pop-ups belong to the menu and may outlive this installation; were the old connections
    // kept, installing the same menu again would run its enablers twice at each opening.
    for (const QMetaObject::Connection& c : hooks_->connections) QObject::disconnect(c);
    hooks_->connections.clear();
    if (!menu_) return;
    for (QAction* a : NativeOf(*menu_)->actions()) bar->addAction(a);
    Handle self = State().handle;
    // By handle: a menu that outlives the frame sends nowhere.
    menu_->SetCommandSink([self](int id) {
        if (auto* frame = dynamic_cast<Frame*>(WindowFromHandle(self))) frame->RouteCommand(id);
    });
    // Each pop-up runs the enablers of its own items as it opens.
    std::function<void(QMenu*)> hook = [&](QMenu* m) {
        // The slot captures the handle and the pop-up by value, since it runs long after `hook`
        // and its references are gone. With mw as context, Qt drops the connection when the main
        // window dies.
        hooks_->connections.push_back(QObject::connect(m, &QMenu::aboutToShow, mw, [self, m] {
            auto* frame = dynamic_cast<Frame*>(WindowFromHandle(self));
            if (!frame) return;
            for (QAction* a : m->actions()) {
                int id = a->property("uiCommandId").toInt();
                // Items without the property read as id 0 and are skipped, like separators and
                // items that open a sub-menu.
                if (a->menu() || a->isSeparator() || id == 0) continue;
                CommandEnabler ce(id);
                frame->RouteEnabler(ce);
                ApplyEnabler(a, ce);
            }
        }));
        for (QAction* a : m->actions())
            if (QMenu* sub = a->menu()) hook(sub);
    };
    for (QAction* a : NativeOf(*menu_)->actions())
        if (QMenu* sub = a->menu()) hook(sub);
}

// Goes depth first through the sub-menus without opening them. It relies on a position in the menu
// being the index of its action in the native list.
void Frame::RunMenuEnablers(Menu& menu) {
    for (int pos = 0; pos < menu.GetItemCount(); ++pos) {
        if (Menu* sub = menu.GetSubMenu(pos)) {
            RunMenuEnablers(*sub);
            continue;
        }
        int id = menu.GetItemId(pos);
        if (id == 0 || menu.IsSeparator(pos)) continue;
        CommandEnabler ce(id);
        RouteEnabler(ce);
        ApplyEnabler(NativeOf(menu)->actions()[pos], ce);
    }
}

// Inserting a known bar again moves it and adds no second entry. Without a window the place is
// only recorded, for AfterCreate to use.
void Frame::Insert(ControlBar& bar, Location where) {
    auto known = std::find_if(bars_.begin(), bars_.end(), [&](const auto& e) { return e.first == &bar; });
    if (known == bars_.end()) bars_.emplace_back(&bar, where);
    else known->second = where;
    bar.SetFrame(this);
    auto* mw = qobject_cast<QMainWindow*>(NativeOf(*this));
    QToolBar* tb = NativeOf(bar);
    if (!mw || !tb) return;
    Qt::ToolBarArea area = where == Location::Bottom ? Qt::BottomToolBarArea
                         : where == Location::Left   ? Qt::LeftToolBarArea
                         : where == Location::Right  ? Qt::RightToolBarArea
                                                     : Qt::TopToolBarArea;
    mw->addToolBar(area, tb);
    // Needed because the bar was hidden explicitly, by its constructor or by Harbor::Remove, and
    // docking alone does not undo that.
    tb->show();
}

// Empty when there is no client or either window has not been made.
Size Frame::GetClientAreaSize() const {
    auto* mw = qobject_cast<QMainWindow*>(NativeOf(*this));
    auto* area = client_ ? qobject_cast<QAbstractScrollArea*>(NativeOf(*client_)) : nullptr;
    if (!mw || !area) return {};
    // Bars docked or taken out just now: the layout first.
    if (mw->layout()) mw->layout()->activate();
    // The area's own size is set while the frame is hidden too; its view
    // port follows only once it is shown.
    QSize s = area->maximumViewportSize();
    // A docked bar has already shrunk the area; one that floats or is hidden has not, so its size
    // hint is taken off. With 800 x 600 left and a 28-pixel top bar taken out, the result is 800 x
    // 572; a bar at the left or right costs width instead.
    for (const auto& [b, where] : bars_) {
        QToolBar* tb = NativeOf(*b);
        if (!tb || (!tb->isFloating() && tb->isVisibleTo(mw))) continue;
        const QSize hint = tb->sizeHint();
        if (where == Location::Top || where == Location::Bottom) s.rheight() -= hint.height();
        else s.rwidth() -= hint.width();
    }
    return Size{std::max(0, s.width()), std::max(0, s.height())};
}

void Frame::Insert(StatusBar& bar) {
    status_ = &bar;
    if (auto* mw = qobject_cast<QMainWindow*>(NativeOf(*this))) mw->setStatusBar(NativeOf(bar));
}

void Frame::SetIcon(const Bitmap& icon) {
    if (QWidget* w = NativeOf(*this); w && icon.IsValid())
        w->setWindowIcon(QIcon(QPixmap::fromImage(icon.Data()->image)));
}

// Built afresh for each command or enabler, because the active child may change between them. The
// frame comes last, as the fallback.
std::vector<Window*> Frame::CommandChain() {
    // The command chain: the active MDI child, then the client, then the
    // frame. The first window whose tables handle a command gets it.
    std::vector<Window*> chain;
    if (client_) {
        if (Window* c = client_->GetActiveChild()) chain.push_back(c);
        chain.push_back(client_);
    }
    chain.push_back(this);
    return chain;
}

// At most one window gets the command, and a command nobody handles is dropped. Returning right
// after Deliver also matters because the handler may close windows that the chain still points to.
void Frame::RouteCommand(int id) {
    for (Window* w : CommandChain())
        if (w->IsWindow() && w->HandlesCommand(id)) {
            Deliver(w->GetHandle(), Message{WM_COMMAND, MakeWParam(static_cast<unsigned>(id), BN_CLICKED), 0});
            return;
        }
}

// Stops at the first window that answers, so the active child can override the frame's enabler for
// the same command.
void Frame::RouteEnabler(CommandEnabler& ce) {
    for (Window* w : CommandChain())
        if (w->IsWindow() && w->RunEnabler(ce)) return;
}

// The hint is the text of the menu item with the button's id, so without a menu there is none.
void Frame::ShowHint(int id) {
    if (!status_ || !menu_) return;
    status_->SetHintText(Text(ToCp936(HintOf(ToQString(Text(menu_->GetItemText(id)))))));
}

// Called from the bar's destructor, so the pointer is only compared and never followed.
void Frame::ForgetBar(ControlBar* bar) {
    bars_.erase(std::remove_if(bars_.begin(), bars_.end(), [bar](const auto& e) { return e.first == bar; }),
                bars_.end());
}

bool Frame::CanClose() { return client_ ? client_->CanClose() : true; }

}  // namespace ui
