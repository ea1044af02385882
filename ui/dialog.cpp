// dialog.cpp - dialogs built from templates: the controls of each kind with
// their styles, placement in dialog units, the modal and modeless runs.
#include "ui/dialog.h"

#include "ui/cp936.h"
#include "ui/dc.h"
#include "ui/internal.h"
#include "ui/module.h"
#include "ui/seam_internal.h"
#include "ui/validator.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

#include <cstdio>

namespace ui {

namespace {

int MulDiv(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

// Tabs padded as the platform's tab controls pad them, 6 pixels each side of
// the text. The toolkit's styles pad more, so that the contact dialog's
// eleven tabs would not fit the width its template gives.
class TabPadding : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* option, const QWidget* widget) const override {
        if (m == PM_TabBarTabHSpace) return 2 * 6;
        return QProxyStyle::pixelMetric(m, option, widget);
    }
};

class TabBar : public QTabBar {
public:
    explicit TabBar(QWidget* parent) : QTabBar(parent) {
        auto* style = new TabPadding;
        style->setParent(this);
        setStyle(style);
    }
};

// A tab control: the tabs along the top of a panel. The dialog's other
// controls lie over the panel.
class TabHost : public QWidget {
public:
    explicit TabHost(QWidget* parent) : QWidget(parent), tabs_(new TabBar(this)), panel_(new QFrame(this)) {
        panel_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        tabs_->setDrawBase(false);
        tabs_->setExpanding(false);
        tabs_->raise();
    }
    QTabBar* Tabs() const { return tabs_; }

protected:
    void resizeEvent(QResizeEvent*) override { Layout(); }
    bool event(QEvent* e) override {
        // Tabs added or removed ask for a new layout.
        if (e->type() == QEvent::LayoutRequest) Layout();
        return QWidget::event(e);
    }

private:
    void Layout() {
        int h = tabs_->sizeHint().height();
        tabs_->setGeometry(0, 0, width(), h);
        panel_->setGeometry(0, h - 1, width(), std::max(0, height() - h + 1));
    }
    QTabBar* tabs_;
    QFrame* panel_;
};

// An edit field's whole text selected: an edit's, or a combo box's edit's.
void SelectWholeText(QWidget* w) {
    if (auto* cb = qobject_cast<QComboBox*>(w)) w = cb->lineEdit();
    if (auto* le = qobject_cast<QLineEdit*>(w)) le->selectAll();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) pe->selectAll();
}

// As the platform's dialogs open: the focus goes to the control the set-up
// chose, else to the first that Tab reaches, and an edit field there has its
// whole text selected, so that typing replaces a preset value instead of
// adding to it. (Tab and Shift+Tab select the same way; a click places the
// caret.)
void FocusFirstControl(QWidget* dlg) {
    QWidget* f = dlg->focusWidget();
    for (QWidget* w = dlg->nextInFocusChain(); !f && w && w != dlg; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(dlg)) f = w;
    if (!f) return;
    f->setFocus(Qt::TabFocusReason);
    SelectWholeText(f);
}

// A multi-line edit that, without "takes Enter", leaves Enter to the dialog.
class MultiLineEdit : public QPlainTextEdit {
public:
    MultiLineEdit(QWidget* parent, bool wantReturn) : QPlainTextEdit(parent), wantReturn_(wantReturn) {}

protected:
    void focusInEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusInEvent(e);
        // Reached by Tab, as a one-line edit: the whole text selected.
        if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) selectAll();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!wantReturn_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            e->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(e);
    }

private:
    bool wantReturn_;
};

class DialogWidget : public QDialog {
public:
    DialogWidget(Handle h, QWidget* parent, Qt::WindowFlags f) : QDialog(parent, f), handle_(h) {}
    bool bordered = false;
    int defaultId = 0;

    void reject() override { Command(IDCANCEL); }

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (IsWindow(handle_)) Deliver(handle_, Message{WM_CLOSE, 0, 0});
    }

    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Escape:
            Command(IDCANCEL);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter presses the focused push button, else the default button,
            // else OK - and nothing when that control is disabled.
            QWidget* f = focusWidget();
            int id = 0;
            if (f && qobject_cast<QPushButton*>(f) && !static_cast<QPushButton*>(f)->isCheckable())
                id = f->property(ControlIdProperty).toInt();
            if (id == 0) id = defaultId ? defaultId : IDOK;
            Window* w = WindowFromHandle(handle_);
            QWidget* c = w ? FindControl(*w, id) : nullptr;
            if (!c || c->isEnabled()) Command(id);
            return;
        }
        default:
            QDialog::keyPressEvent(e);
        }
    }

    void paintEvent(QPaintEvent* e) override {
        QDialog::paintEvent(e);
        if (!bordered) return;
        QPainter p(this);
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    void Command(int id) {
        if (IsWindow(handle_)) Deliver(handle_, Message{WM_COMMAND, MakeWParam(static_cast<unsigned>(id), BN_CLICKED), 0});
    }
    Handle handle_;
};

Qt::Alignment EditAlignment(unsigned styles) {
    return (styles & ORVRES_S_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

}  // namespace

// ---------------------------------------------------------------------------
// Controls' behaviour shared with the wrappers

QWidget* FindControl(Window& dialog, int id) {
    auto& c = dialog.State().controls;
    auto it = c.find(id);
    return it == c.end() ? nullptr : it->second.data();
}

void NotifyDialog(QWidget* control, unsigned code) {
    if (!control || control->property(QuietProperty).toBool()) return;
    // The dialog is the window of the nearest widget that carries a handle.
    for (QObject* o = control->parent(); o; o = o->parent()) {
        Handle h = HandleOfWidget(o);
        if (h == NoWindow) continue;
        unsigned id = control->property(ControlIdProperty).toUInt();
        Deliver(h, Message{WM_COMMAND, MakeWParam(id, code), 0});
        return;
    }
}

void CheckRadioInGroup(QWidget* radio) {
    auto* r = qobject_cast<QAbstractButton*>(radio);
    if (!r) return;
    QVariant group = r->property(RadioGroupProperty);
    r->setChecked(true);
    if (QWidget* body = r->parentWidget())
        for (QAbstractButton* other : body->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (other != r && other->property(RadioGroupProperty).isValid() &&
                other->property(RadioGroupProperty) == group)
                other->setChecked(false);
}

QValidator::State EditGuard::validate(QString& input, int& pos) const {
    if (upper) input = input.toUpper();
    if (digits)
        for (QChar c : input)
            if (!c.isDigit()) return Invalid;
    std::string bytes = ToCp936(input);
    // A character code page 936 lacks would reach the record as '?'.
    if (cp936Only && ToQString(Text(bytes)) != input) return Invalid;
    if (limit > 0 && static_cast<int>(bytes.size()) > limit) {
        // As the original edit control: what was typed or pasted beyond the
        // limit is dropped, whole characters from the end of the insertion
        // (just before the cursor), so the text already there stays.
        while (static_cast<int>(bytes.size()) > limit && pos > 0) {
            const int n = pos > 1 && input[pos - 1].isLowSurrogate() && input[pos - 2].isHighSurrogate() ? 2 : 1;
            input.remove(pos - n, n);
            pos -= n;
            bytes = ToCp936(input);
        }
        if (static_cast<int>(bytes.size()) > limit) return Invalid;
    }
    if (validator) {
        std::string changed = bytes;
        if (!validator->IsValidInput(changed, input.size() <= lastLength)) return Invalid;
        if (changed != bytes) {
            input = ToQString(Text(changed));
            pos = static_cast<int>(input.size());
        }
    }
    lastLength = input.size();
    return Acceptable;
}

EditGuard* GuardOf(QWidget* edit) {
    if (auto* le = qobject_cast<QLineEdit*>(edit))
        return const_cast<EditGuard*>(dynamic_cast<const EditGuard*>(le->validator()));
    return edit ? edit->findChild<EditGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// ---------------------------------------------------------------------------
// Dialog

UI_DEFINE_RESPONSE_TABLE(Dialog, Window,
    OnCommand<&Dialog::CmOk>(IDOK),
    OnCommand<&Dialog::CmCancel>(IDCANCEL));

Dialog::Dialog(Window* parent, int resId, const Module& module)
    : Window(parent), resId_(resId), module_(module), template_(module.FindDialog(resId)) {}

Dialog::~Dialog() = default;

Size Dialog::GetBaseUnits() const {
    if (!template_) return Size{1, 1};
    QSize bu = DialogBaseUnits(DialogFont(template_->font, template_->font_points));
    return Size{bu.width(), bu.height()};
}

Rect Dialog::MapDialogRect(const Rect& r) const {
    Size bu = GetBaseUnits();
    return Rect{MulDiv(r.left, bu.cx, 4), MulDiv(r.top, bu.cy, 8), MulDiv(r.right, bu.cx, 4),
                MulDiv(r.bottom, bu.cy, 8)};
}

QWidget* Dialog::MakeWidget(QWidget* parentWidget) {
    if (!template_) return nullptr;
    unsigned frame = template_->frame;
    // The template's frame as WS_ bits: a bordered or borderless template
    // has no title bar.
    unsigned style = 0;
    if (frame & ORVRES_F_CAPTION && !(frame & (ORVRES_F_NOBORDER | ORVRES_F_BORDER))) style |= WS_CAPTION;
    if (frame & ORVRES_F_SYSMENU) style |= WS_SYSMENU;
    if (frame & ORVRES_F_MINIMIZEBOX) style |= WS_MINIMIZEBOX;
    const Qt::WindowFlags f = WindowFlagsOf(Qt::Dialog, style);
    QWidget* owner = parentWidget ? parentWidget->window() : nullptr;
    auto* dlg = new DialogWidget(State().handle, owner, f);
    dlg->setModal(false);
    dlg->setWindowTitle(Utf8ToQString(template_->caption ? template_->caption : ""));
    dlg->setFont(DialogFont(template_->font, template_->font_points));
    dlg->bordered = (frame & ORVRES_F_BORDER) != 0;
    int edge = dlg->bordered ? 1 : 0;
    Rect client = MapDialogRect(Rect{0, 0, template_->cx, template_->cy});
    dlg->setFixedSize(client.Width() + 2 * edge, client.Height() + 2 * edge);
    auto* body = new Surface(this, dlg);
    body->setGeometry(edge, edge, client.Width(), client.Height());
    body->setFocusPolicy(Qt::NoFocus);
    State().surface = body;
    State().background = FromQColor(dlg->palette().color(QPalette::Window));
    return dlg;
}

QWidget* Dialog::ChildParentWidget() const { return State().surface.data(); }

void Dialog::BuildControls() {
    QWidget* body = ChildParentWidget();
    auto* dlg = static_cast<DialogWidget*>(NativeOf(*this));
    auto& controls = State().controls;
    controls.clear();
    int group = 0;
    std::vector<QWidget*> backdrops;  // frames that must not cover the controls
    QSize pictures;                   // the extent of the pictures placed
    for (int i = 0; i < template_->control_count; ++i) {
        const OrvresControl& c = template_->controls[i];
        const unsigned st = c.styles;
        const QString text = Utf8ToQString(c.text ? c.text : "");
        Rect r = MapDialogRect(Rect{c.x, c.y, c.x + c.cx, c.y + c.cy});
        QWidget* w = nullptr;
        switch (c.kind) {
        case ORVRES_TEXT:
        case ORVRES_CTEXT:
        case ORVRES_RTEXT: {
            auto* l = new QLabel(StripMnemonic(text), body);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            Qt::Alignment a = c.kind == ORVRES_CTEXT ? Qt::AlignHCenter : c.kind == ORVRES_RTEXT ? Qt::AlignRight
                                                                                               : Qt::AlignLeft;
            l->setAlignment(a | Qt::AlignTop);
            if (st & ORVRES_S_BORDER) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = l;
            break;
        }
        case ORVRES_EDIT: {
            if (st & ORVRES_S_MULTILINE) {
                auto* e = new MultiLineEdit(body, (st & ORVRES_S_WANTRETURN) != 0);
                e->setPlainText(text);
                e->setReadOnly(st & ORVRES_S_READONLY);
                e->setTabChangesFocus(true);
                new EditGuard(e);
                w = e;
            } else {
                auto* e = new QLineEdit(text, body);
                auto* guard = new EditGuard(e);
                guard->upper = (st & ORVRES_S_UPPERCASE) != 0;
                guard->digits = (st & ORVRES_S_DIGITS) != 0;
                e->setValidator(guard);
                if (st & ORVRES_S_PASSWORD) e->setEchoMode(QLineEdit::Password);
                e->setReadOnly(st & ORVRES_S_READONLY);
                e->setAlignment(EditAlignment(st));
                QObject::connect(e, &QLineEdit::textEdited, e, [e] { NotifyDialog(e, EN_CHANGE); });
                w = e;
            }
            break;
        }
        case ORVRES_COMBOBOX: {
            auto* cb = new QComboBox(body);
            bool editable = (st & ORVRES_S_DROPDOWN) && !(st & ORVRES_S_DROPDOWNLIST);
            cb->setEditable(editable);
            if (editable && cb->lineEdit()) {
                auto* guard = new EditGuard(cb->lineEdit());
                guard->upper = (st & ORVRES_S_UPPERCASE) != 0;
                cb->lineEdit()->setValidator(guard);
            }
            cb->setInsertPolicy(QComboBox::NoInsert);
            QObject::connect(cb, &QComboBox::activated, cb, [cb](int) { NotifyDialog(cb, CBN_SELCHANGE); });
            // The selection field as high as the platform makes it for its
            // font (the toolkit's style would make it taller, over the
            // control below it in the template).
            int h = std::min(cb->sizeHint().height(), cb->fontMetrics().height() + 8);
            int itemH = std::max(1, cb->fontMetrics().height() + 2);
            cb->setMaxVisibleItems(std::max(1, (r.Height() - h) / itemH));
            r.bottom = r.top + h;
            w = cb;
            break;
        }
        case ORVRES_RADIO: {
            auto* rb = new QRadioButton(text, body);
            rb->setAutoExclusive(false);
            rb->setProperty(RadioGroupProperty, group);
            QObject::connect(rb, &QAbstractButton::clicked, rb, [rb] {
                CheckRadioInGroup(rb);
                NotifyDialog(rb, BN_CLICKED);
            });
            w = rb;
            break;
        }
        case ORVRES_CHECKBOX: {
            QAbstractButton* b;
            if (st & ORVRES_S_PUSHLIKE) {
                auto* pb = new QPushButton(text, body);
                pb->setCheckable(true);
                pb->setAutoDefault(false);
                pb->setFlat(st & ORVRES_S_FLAT);
                b = pb;
            } else {
                b = new QCheckBox(text, body);
            }
            QObject::connect(b, &QAbstractButton::clicked, b, [b] { NotifyDialog(b, BN_CLICKED); });
            w = b;
            break;
        }
        case ORVRES_BUTTON:
        case ORVRES_DEFBUTTON: {
            auto* pb = new QPushButton(text, body);
            pb->setAutoDefault(false);
            if (c.kind == ORVRES_DEFBUTTON) {
                pb->setDefault(true);
                if (!dlg->defaultId) dlg->defaultId = c.id;
            }
            pb->setFlat(st & ORVRES_S_FLAT);
            QObject::connect(pb, &QAbstractButton::clicked, pb, [pb] { NotifyDialog(pb, BN_CLICKED); });
            w = pb;
            break;
        }
        case ORVRES_GROUPBOX: {
            auto* g = new QGroupBox(text, body);
            g->setFlat(st & ORVRES_S_FLAT);
            g->setAttribute(Qt::WA_TransparentForMouseEvents);
            g->setFocusPolicy(Qt::NoFocus);
            ++group;
            backdrops.push_back(g);
            w = g;
            break;
        }
        case ORVRES_ETCHED: {
            auto* f = new QFrame(body);
            f->setFrameStyle((c.cy <= 1 ? QFrame::HLine : QFrame::Box) | QFrame::Sunken);
            f->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (c.cy <= 1) r.bottom = r.top + 2;
            backdrops.push_back(f);
            w = f;
            break;
        }
        case ORVRES_PICTURE: {
            auto* l = new QLabel(body);
            const OrvresBitmap* bmp = module_.FindBitmap(c.text ? c.text : "");
            QImage img = bmp ? DecodeBitmap(bmp->bmp, bmp->bmp_size) : QImage();
            if (!img.isNull()) {
                l->setPixmap(QPixmap::fromImage(img));
                // A picture control takes the size of its picture.
                r.right = r.left + img.width();
                r.bottom = r.top + img.height();
                pictures = pictures.expandedTo(QSize(r.right, r.bottom));
            }
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            w = l;
            break;
        }
        case ORVRES_TAB: {
            auto* t = new TabHost(body);
            QTabBar* bar = t->Tabs();
            QObject::connect(bar, &QTabBar::currentChanged, t, [t](int) { NotifyDialog(t, TCN_SELCHANGE); });
            backdrops.push_back(t);
            w = t;
            break;
        }
        case ORVRES_SCROLLBAR: {
            auto* sb = new QScrollBar(c.cx > c.cy ? Qt::Horizontal : Qt::Vertical, body);
            sb->setRange(0, 0);
            sb->setSingleStep(1);
            sb->setPageStep(10);
            unsigned msg = c.cx > c.cy ? WM_HSCROLL : WM_VSCROLL;
            int id = c.id;
            auto notify = [sb, msg, id](unsigned code) {
                for (QObject* o = sb->parent(); o; o = o->parent())
                    if (Handle h = HandleOfWidget(o)) {
                        Deliver(h, Message{msg, MakeWParam(code, static_cast<unsigned>(sb->value())), id});
                        return;
                    }
            };
            QObject::connect(sb, &QScrollBar::actionTriggered, sb, [sb, notify](int action) {
                unsigned code = ScrollCode(action);
                if (code == NoScrollCode) return;
                // The control moves itself first, then tells the dialog.
                sb->setValue(sb->sliderPosition());
                notify(code);
                if (code != SB_THUMBTRACK) notify(SB_ENDSCROLL);
            });
            QObject::connect(sb, &QScrollBar::sliderReleased, sb, [notify] {
                notify(SB_THUMBPOSITION);
                notify(SB_ENDSCROLL);
            });
            w = sb;
            break;
        }
        case ORVRES_GAUGE: {
            auto* g = new QProgressBar(body);
            g->setRange(0, 100);
            g->setValue(0);
            g->setTextVisible(false);
            w = g;
            break;
        }
        case ORVRES_LISTBOX: {
            auto* lb = new QListWidget(body);
            QObject::connect(lb, &QListWidget::currentRowChanged, lb, [lb](int) { NotifyDialog(lb, LBN_SELCHANGE); });
            w = lb;
            break;
        }
        default:
            continue;
        }
        w->setProperty(ControlIdProperty, c.id);
        w->setProperty(ControlKindProperty, c.kind);
        w->setGeometry(ToQRect(r));
        if (st & ORVRES_S_DISABLED) w->setEnabled(false);
        if (st & ORVRES_S_HIDDEN) w->hide();
        if (c.id != 0 && c.id != -1 && !controls.count(c.id)) controls[c.id] = w;
    }
    // Group boxes, frames and tab panels lie under the controls placed on them.
    for (auto it = backdrops.rbegin(); it != backdrops.rend(); ++it) (*it)->lower();
    // The fonts here are not the ones the templates were drawn with, so a
    // picture that filled its dialog exactly may now stand out of it: the
    // dialog grows to show the whole picture rather than cut it.
    const QSize need = body->size().expandedTo(pictures);
    if (need != body->size()) {
        const QSize frame = dlg->size() - body->size();
        body->resize(need);
        dlg->setFixedSize(need + frame);
    }
}

void Dialog::AfterCreate() {
    BuildControls();
    Place();
}

void Dialog::Place() {
    QWidget* w = NativeOf(*this);
    if (!w || !(template_->frame & ORVRES_F_CENTER)) return;
    QSize screen = ScreenSize();
    QSize s = w->frameGeometry().size().expandedTo(w->size());
    w->move(std::max(0, (screen.width() - s.width()) / 2), std::max(0, (screen.height() - s.height()) / 2));
}

int Dialog::Execute() {
    if (!template_) {
        std::fprintf(stderr, "cvorven: dialog %d is not in %s; it ends as cancelled\n", resId_,
                     module_.Path().c_str());
        return IDCANCEL;
    }
    modal_ = true;
    ended_ = false;
    result_ = IDCANCEL;
    seam::RecordDialog(resId_);
    if (!Window::Create()) return IDCANCEL;
    auto* dlg = static_cast<DialogWidget*>(NativeOf(*this));
    if (!ended_) {
        FocusFirstControl(dlg);
        std::optional<test::DialogResponder> responder = seam::TakeDialogResponder(resId_);
        if (responder) {
            // The responder acts from inside the dialog's own loop, as a
            // person would; a dialog it leaves open is cancelled.
            QTimer::singleShot(0, dlg, [this, dlg, r = std::move(*responder)] {
                // A person answers a dialog that is the active window, where
                // the keys and the focus go.
                dlg->activateWindow();
                QCoreApplication::processEvents();
                r(*this);
                if (!ended_) {
                    seam::RecordUnanswered("dialog " + std::to_string(resId_) + " left open");
                    Destroy(IDCANCEL);
                }
            });
        } else if (test::InTestMode()) {
            seam::RecordUnanswered("dialog " + std::to_string(resId_));
            Destroy(IDCANCEL);
        }
        if (!ended_) {
            dlg->setWindowModality(Qt::ApplicationModal);
            dlg->exec();
        }
    }
    int result = result_;
    modal_ = false;
    Window::Destroy(result);
    return result;
}

bool Dialog::Create() {
    if (!template_) {
        std::fprintf(stderr, "cvorven: dialog %d is not in %s; it is not shown\n", resId_, module_.Path().c_str());
        return false;
    }
    modal_ = false;
    ended_ = false;
    if (!Window::Create()) return false;
    if (IsWindow()) {
        FocusFirstControl(NativeOf(*this));
        NativeOf(*this)->show();
    }
    return IsWindow();
}

void Dialog::CloseWindow(int result) {
    if (CanClose()) Destroy(result);
}

void Dialog::Destroy(int result) {
    if (modal_) {
        if (ended_) return;
        ended_ = true;
        result_ = result;
        // The modal loop ends once the running handler returns; the controls
        // live on until Execute returns.
        if (auto* dlg = static_cast<DialogWidget*>(NativeOf(*this)); dlg && dlg->isVisible()) dlg->done(result);
        return;
    }
    result_ = result;
    ended_ = true;
    Window::Destroy(result);
}

void Dialog::CmOk() { CloseWindow(IDOK); }
void Dialog::CmCancel() { Destroy(IDCANCEL); }

bool Dialog::CanClose() {
    for (auto& [id, w] : State().controls) {
        EditGuard* g = GuardOf(w);
        if (!g || !g->validator || !w->isEnabled()) continue;
        std::string text;
        if (auto* le = qobject_cast<QLineEdit*>(w.data())) text = ToCp936(le->text());
        if (!g->validator->IsValid(text)) {
            g->validator->Error(this);
            w->setFocus();
            return false;
        }
    }
    return true;
}

Result Dialog::DefaultProcessing(const Message& m) {
    // Closing a dialog by its close box is its Cancel.
    if (m.msg == WM_CLOSE) {
        Dispatch(Message{WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED), 0});
        return 0;
    }
    return Window::DefaultProcessing(m);
}

void Dialog::PressButton(int id) {
    QWidget* c = FindControl(*this, id);
    if (auto* b = qobject_cast<QAbstractButton*>(c)) {
        // As the mouse: a hidden or disabled button cannot be pressed.
        if (b->isEnabled() && !b->isHidden()) b->click();
        return;
    }
    if (!c && IsWindow()) Deliver(GetHandle(), Message{WM_COMMAND, MakeWParam(static_cast<unsigned>(id), BN_CLICKED), 0});
}

}  // namespace ui
