// controls.cpp - the control wrappers over the widgets a dialog built.
#include "ui/controls.h"

#include "text/gbk.h"
#include "ui/cp936.h"
#include "ui/dc.h"
#include "ui/internal.h"
#include "ui/validator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>

namespace ui {

namespace {

// Runs `f` with the control's notifications held back: a program's own change
// is not the user's.
template <class F> void Quietly(QWidget* w, F f) {
    // The former value is put back rather than false, so a quiet change made inside another one
    // does not end the outer hold. The flag covers only what happens while f runs; a signal
    // delivered later would not see it.
    bool was = w->property(QuietProperty).toBool();
    w->setProperty(QuietProperty, true);
    f();
    w->setProperty(QuietProperty, was);
}

// The tab bar is a descendant of the control's widget, not the widget itself. The TabControl
// methods therefore look up the bar for its tabs but set the quiet flag and send notifications on
// the outer widget.
QTabBar* TabsOf(QWidget* w) { return w ? w->findChild<QTabBar*>() : nullptr; }

}  // namespace

// The widget is looked up afresh on each call and never stored, which is why a wrapper may be made
// before its dialog has a window. Callers must test for nullptr each time.
QWidget* NativeAccess::Of(const Control& c) { return c.dialog_ ? FindControl(*c.dialog_, c.id_) : nullptr; }

bool Control::Exists() const { return NativeOf(*this) != nullptr; }

void Control::Enable(bool on) {
    if (QWidget* w = NativeOf(*this)) w->setEnabled(on);
}
bool Control::IsEnabled() const {
    QWidget* w = NativeOf(*this);
    return w && w->isEnabled();
}
void Control::Show(bool on) {
    if (QWidget* w = NativeOf(*this)) w->setVisible(on);
}
bool Control::IsVisible() const {
    QWidget* w = NativeOf(*this);
    // isVisible() would also ask that every parent be on screen; isHidden() looks at this
    // control's own state, so the answer holds before the dialog is shown.
    return w && !w->isHidden();
}
void Control::SetFocus() {
    if (QWidget* w = NativeOf(*this)) w->setFocus(Qt::OtherFocusReason);
}
bool Control::HasFocus() const {
    QWidget* w = NativeOf(*this);
    return w && w->hasFocus();
}

void Control::SetText(Text text) {
    QWidget* w = NativeOf(*this);
    if (!w) return;
    // Converted once, before the branches, since each kind of widget below takes its text through
    // a different setter. A widget that matches none of them gets the text as its window title.
    QString s = ToQString(text);
    Quietly(w, [&] {
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(s);
        else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(s);
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // A fixed list can show only its own items: findText gives -1 for a text that is not
            // among them, and that clears the selection.
            if (c->isEditable()) c->setEditText(s);
            else c->setCurrentIndex(c->findText(s));
        } else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(StripMnemonic(s));
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(s);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(s);
        else w->setWindowTitle(s);
    });
}

std::string Control::GetText() const {
    QWidget* w = NativeOf(*this);
    if (!w) return {};
    // Stays empty for a widget of none of the kinds below, so the window title SetText gives such
    // a widget is not read back. A label returns the text after StripMnemonic, as SetText stored
    // it.
    QString s;
    if (auto* e = qobject_cast<QLineEdit*>(w)) s = e->text();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) s = p->toPlainText();
    else if (auto* c = qobject_cast<QComboBox*>(w)) s = c->currentText();
    else if (auto* l = qobject_cast<QLabel*>(w)) s = l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) s = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w)) s = g->title();
    return ToCp936(s);
}

int Control::GetText(char* buffer, int size) const {
    // With no room even for the terminator the buffer is left untouched.
    if (!buffer || size <= 0) return 0;
    return static_cast<int>(CopyGbkToBuffer(GetText(), buffer, static_cast<std::size_t>(size)));
}

Rect Control::GetRect() const {
    QWidget* w = NativeOf(*this);
    return w ? FromQRect(w->geometry()) : Rect{};
}

void Control::Move(int x, int y, int cx, int cy) {
    if (QWidget* w = NativeOf(*this)) w->setGeometry(x, y, cx, cy);
}

// ---- Edit ---------------------------------------------------------------------

void Edit::SetTextLimit(int bytes) {
    // The limit is kept in the edit's guard, not in the widget, and a negative one counts as 0,
    // which means no limit. Text already in the edit is not cut here.
    if (EditGuard* g = GuardOf(NativeOf(*this))) g->limit = std::max(0, bytes);
}

void Edit::SetCp936Only(bool on) {
    if (EditGuard* g = GuardOf(NativeOf(*this))) g->cp936Only = on;
}

void Edit::SetSelection(int start, int end) {
    QWidget* w = NativeOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        int len = static_cast<int>(e->text().size());
        // A negative end, or one past the text, means the end of the text. Start is then held
        // within 0 to end, so the range never runs backwards: with 5 characters, 0, -1 selects 0
        // to 5, while 4, 2 gives an empty selection at 2.
        if (end < 0 || end > len) end = len;
        start = std::clamp(start, 0, end);
        // QLineEdit takes a start and a length, not an end: 2 to 5 is passed as 2, 3.
        e->setSelection(start, end - start);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        QTextCursor c = p->textCursor();
        int len = static_cast<int>(p->toPlainText().size());
        if (end < 0 || end > len) end = len;
        // The first setPosition moves the anchor too; the second keeps it there and so spans the
        // selection. The order matters.
        c.setPosition(std::clamp(start, 0, end));
        c.setPosition(end, QTextCursor::KeepAnchor);
        // textCursor() gave a copy, so the edit changes only when the cursor is handed back.
        p->setTextCursor(c);
    }
}

void Edit::SetReadOnly(bool on) {
    QWidget* w = NativeOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(on);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setReadOnly(on);
}

bool Edit::IsReadOnly() const {
    QWidget* w = NativeOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->isReadOnly();
    return false;
}

void Edit::SetValidator(std::unique_ptr<Validator> v) {
    // Moving the new validator in destroys the one before, so a pointer from GetValidator must not
    // be kept across this call. Without a guard the new validator is destroyed on return.
    if (EditGuard* g = GuardOf(NativeOf(*this))) g->validator = std::move(v);
}

Validator* Edit::GetValidator() const {
    EditGuard* g = GuardOf(NativeOf(*this));
    return g ? g->validator.get() : nullptr;
}

bool Edit::IsValid(bool reportError) {
    Validator* v = GetValidator();
    // A control that does not exist also ends here and counts as valid, because GetValidator finds
    // no guard for it.
    if (!v) return true;
    if (v->IsValid(GetText())) return true;
    if (reportError) v->Error(dialog_);
    return false;
}

void Edit::Type(Text text) {
    QWidget* w = NativeOf(*this);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Moves to the end and drops any selection, which the first insert would otherwise
        // replace.
        e->end(false);
        for (QChar c : ToQString(text)) e->insert(QString(c));  // each through the validator
        // Sent once for the whole text, not per character, and also when every character was
        // refused.
        NotifyDialog(e, EN_CHANGE);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->moveCursor(QTextCursor::End);
        p->insertPlainText(ToQString(text));
    }
}

// ---- ComboBox ---------------------------------------------------------------------

namespace {
// qobject_cast passes nullptr through, so one test in the caller covers both a missing control and
// one of another kind.
QComboBox* ComboOf(QWidget* w) { return qobject_cast<QComboBox*>(w); }
}  // namespace

int ComboBox::AddString(Text text) {
    QComboBox* c = ComboOf(NativeOf(*this));
    if (!c) return -1;
    // Read before the item goes in, because QComboBox makes the first item of an empty list
    // current by itself. Only a combo that had no selection is set back to none; an existing
    // selection is left alone.
    int sel = c->currentIndex();
    Quietly(c, [&] {
        c->addItem(ToQString(text));
        // Adding an item selects nothing, as on the original platform.
        if (sel < 0) c->setCurrentIndex(-1);
    });
    return c->count() - 1;
}

int ComboBox::InsertString(Text text, int index) {
    QComboBox* c = ComboOf(NativeOf(*this));
    if (!c) return -1;
    // An index out of range appends: with 3 items, -1 or 9 becomes 3, and that corrected index is
    // returned.
    if (index < 0 || index > c->count()) index = c->count();
    int sel = c->currentIndex();
    Quietly(c, [&] {
        c->insertItem(index, ToQString(text));
        if (sel < 0) c->setCurrentIndex(-1);
    });
    return index;
}

bool ComboBox::DeleteString(int index) {
    QComboBox* c = ComboOf(NativeOf(*this));
    if (!c || index < 0 || index >= c->count()) return false;
    Quietly(c, [&] { c->removeItem(index); });
    return true;
}

void ComboBox::ClearList() {
    if (QComboBox* c = ComboOf(NativeOf(*this))) Quietly(c, [&] { c->clear(); });
}

int ComboBox::GetCount() const {
    QComboBox* c = ComboOf(NativeOf(*this));
    return c ? c->count() : 0;
}

std::string ComboBox::GetString(int index) const {
    QComboBox* c = ComboOf(NativeOf(*this));
    return c && index >= 0 && index < c->count() ? ToCp936(c->itemText(index)) : std::string();
}

int ComboBox::GetSelIndex() const {
    QComboBox* c = ComboOf(NativeOf(*this));
    return c ? c->currentIndex() : -1;
}

void ComboBox::SetSelIndex(int index) {
    QComboBox* c = ComboOf(NativeOf(*this));
    if (!c) return;
    // An index past the end clears the selection instead of leaving the old one standing.
    if (index >= c->count()) index = -1;
    Quietly(c, [&] { c->setCurrentIndex(index); });
}

void ComboBox::Choose(int index) {
    QComboBox* c = ComboOf(NativeOf(*this));
    // Unlike SetSelIndex, a bad index or a disabled combo changes nothing, since a user could not
    // make that choice.
    if (!c || !c->isEnabled() || index < 0 || index >= c->count()) return;
    // The change itself is made quietly and the notification sent by hand afterwards, so the
    // dialog hears of it once, even when the item was already the selected one.
    Quietly(c, [&] { c->setCurrentIndex(index); });
    NotifyDialog(c, CBN_SELCHANGE);
}

// ---- ListBox ----------------------------------------------------------------------

namespace {
// Gives nullptr for a missing control as well as for one that is no list, like ComboOf.
QListWidget* ListOf(QWidget* w) { return qobject_cast<QListWidget*>(w); }
}  // namespace

int ListBox::AddString(Text text) {
    QListWidget* l = ListOf(NativeOf(*this));
    if (!l) return -1;
    Quietly(l, [&] { l->addItem(ToQString(text)); });
    return l->count() - 1;
}

void ListBox::ClearList() {
    if (QListWidget* l = ListOf(NativeOf(*this))) Quietly(l, [&] { l->clear(); });
}

int ListBox::GetCount() const {
    QListWidget* l = ListOf(NativeOf(*this));
    return l ? l->count() : 0;
}

std::string ListBox::GetString(int index) const {
    QListWidget* l = ListOf(NativeOf(*this));
    // The range is tested first because item() returns nullptr outside it, and the call to text()
    // would follow that pointer.
    return l && index >= 0 && index < l->count() ? ToCp936(l->item(index)->text()) : std::string();
}

int ListBox::GetSelIndex() const {
    QListWidget* l = ListOf(NativeOf(*this));
    return l ? l->currentRow() : -1;
}

void ListBox::SetSelIndex(int index) {
    if (QListWidget* l = ListOf(NativeOf(*this))) Quietly(l, [&] { l->setCurrentRow(index); });
}

// ---- CheckBox, RadioButton, Button ------------------------------------------------

void CheckBox::SetCheck(int state) {
    if (auto* b = qobject_cast<QAbstractButton*>(NativeOf(*this))) {
        // Qt ignores setChecked on a button that is not checkable, so this must come first.
        b->setCheckable(true);
        Quietly(b, [&] { b->setChecked(state == BF_CHECKED); });
    }
}

int CheckBox::GetCheck() const {
    auto* b = qobject_cast<QAbstractButton*>(NativeOf(*this));
    return b && b->isChecked() ? BF_CHECKED : BF_UNCHECKED;
}

void CheckBox::Click() {
    auto* b = qobject_cast<QAbstractButton*>(NativeOf(*this));
    // click() runs outside Quietly, so the dialog is notified as for a real click. Qt itself
    // refuses a disabled button but not a hidden one, hence the isHidden test.
    if (b && b->isEnabled() && !b->isHidden()) b->click();
}

void Button::Click() {
    auto* b = qobject_cast<QAbstractButton*>(NativeOf(*this));
    if (b && b->isEnabled() && !b->isHidden()) b->click();
}

// ---- TabControl ----------------------------------------------------------------------

int TabControl::Add(Text text) {
    QWidget* w = NativeOf(*this);
    QTabBar* t = TabsOf(w);
    if (!t) return -1;
    // Set inside the lambda, since Quietly returns nothing; addTab gives the new tab's index.
    int i = -1;
    Quietly(w, [&] { i = t->addTab(ToQString(text)); });
    return i;
}

void TabControl::ClearTabs() {
    QWidget* w = NativeOf(*this);
    // Tabs go from the last to the first, so the ones still there keep their indices while the bar
    // empties.
    if (QTabBar* t = TabsOf(w))
        Quietly(w, [&] {
            while (t->count() > 0) t->removeTab(t->count() - 1);
        });
}

int TabControl::GetCount() const {
    QTabBar* t = TabsOf(NativeOf(*this));
    return t ? t->count() : 0;
}

int TabControl::GetSel() const {
    QTabBar* t = TabsOf(NativeOf(*this));
    return t ? t->currentIndex() : -1;
}

void TabControl::SetSel(int index) {
    QWidget* w = NativeOf(*this);
    if (QTabBar* t = TabsOf(w)) Quietly(w, [&] { t->setCurrentIndex(index); });
}

void TabControl::Choose(int index) {
    QWidget* w = NativeOf(*this);
    QTabBar* t = TabsOf(w);
    // t is set only when w exists, so testing t first makes w->isEnabled() valid to call.
    if (!t || !w->isEnabled() || index < 0 || index >= t->count()) return;
    Quietly(w, [&] { t->setCurrentIndex(index); });
    // Sent for the control's widget rather than the bar inside it, and only after the new tab is
    // current, so a handler that calls GetSel reads the new index.
    NotifyDialog(w, TCN_SELCHANGE);
}

Rect TabControl::GetItemRect(int index) const {
    QTabBar* t = TabsOf(NativeOf(*this));
    if (!t || index < 0 || index >= t->count()) return {};
    // The style and any waiting layout are applied now; otherwise tabs just added would be
    // measured against the bar's old size.
    t->ensurePolished();
    if (t->parentWidget()) QCoreApplication::sendPostedEvents(t->parentWidget(), QEvent::LayoutRequest);
    const QRect r = t->tabRect(index);
    // A tab must lie wholly inside the bar: in a bar 100 wide, one from 80 to 120 gives an empty
    // rectangle.
    if (!QRect(QPoint(0, 0), t->size()).contains(r)) return {};
    // The arrows of a bar too narrow for its tabs cover some of them.
    for (const QToolButton* arrow : t->findChildren<QToolButton*>())
        if (arrow->isVisibleTo(t) && arrow->geometry().intersects(r)) return {};
    // tabRect counts from the bar's corner, so the bar's own position is added: a tab at 10,0 in a
    // bar at 2,3 is given as 12,3.
    return FromQRect(r.translated(t->pos()));
}

// ---- ScrollBar, Gauge, Picture ---------------------------------------------------

void ScrollBar::SetRange(int min, int max) {
    // A maximum below the minimum is raised to it: 5, 3 becomes 5 to 5.
    if (auto* s = qobject_cast<QScrollBar*>(NativeOf(*this))) s->setRange(min, std::max(min, max));
}

void ScrollBar::GetRange(int& min, int& max) const {
    auto* s = qobject_cast<QScrollBar*>(NativeOf(*this));
    // Both results are written even without a control, so the caller never reads unset values.
    min = s ? s->minimum() : 0;
    max = s ? s->maximum() : 0;
}

void ScrollBar::SetPosition(int pos) {
    // QScrollBar holds the value within its current range, so set the range first: 50 given while
    // the range is 0 to 10 becomes 10.
    if (auto* s = qobject_cast<QScrollBar*>(NativeOf(*this))) s->setValue(pos);
}

int ScrollBar::GetPosition() const {
    auto* s = qobject_cast<QScrollBar*>(NativeOf(*this));
    return s ? s->value() : 0;
}

void ScrollBar::SetLineMagnitude(int n) {
    // At least 1, so that an arrow always asks for some movement.
    if (auto* s = qobject_cast<QScrollBar*>(NativeOf(*this))) s->setSingleStep(std::max(1, n));
}

void ScrollBar::SetPageMagnitude(int n) {
    if (auto* s = qobject_cast<QScrollBar*>(NativeOf(*this))) s->setPageStep(std::max(1, n));
}

void Gauge::SetRange(int min, int max) {
    // A range of 0 to 0 makes QProgressBar show its busy animation instead of a share done.
    if (auto* g = qobject_cast<QProgressBar*>(NativeOf(*this))) g->setRange(min, std::max(min, max));
}

void Gauge::SetValue(int value) {
    // QProgressBar ignores a value outside its range and would keep the old one; clamped, 120 in a
    // range of 0 to 100 fills the bar.
    if (auto* g = qobject_cast<QProgressBar*>(NativeOf(*this))) g->setValue(std::clamp(value, g->minimum(), g->maximum()));
}

int Gauge::GetValue() const {
    auto* g = qobject_cast<QProgressBar*>(NativeOf(*this));
    return g ? g->value() : 0;
}

void Picture::SetBitmap(const Bitmap& bitmap) {
    // An invalid bitmap leaves the present picture and size as they are, so this cannot be used to
    // clear the control.
    if (auto* l = qobject_cast<QLabel*>(NativeOf(*this)); l && bitmap.IsValid()) {
        l->setPixmap(QPixmap::fromImage(bitmap.Data()->image));
        // The label takes the bitmap's size, whatever size it had, so the picture is not cut; its
        // top left corner stays in place.
        l->resize(bitmap.Width(), bitmap.Height());
    }
}

}  // namespace ui
