// test_seam.cpp - responders and records for tests, and real input events.
#include "ui/test_seam.h"

#include "ui/dialog.h"
#include "ui/frame.h"
#include "ui/internal.h"
#include "ui/menu.h"
#include "ui/seam_internal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <deque>
#include <optional>

namespace ui {

namespace detail {
// Keeps one process-wide store of queued answers and logs: the test functions fill the queues and
// read the logs, while the seam functions take from the queues and write the logs. An answer
// serves once and must be queued before the action that asks for it, since a Take call on an empty
// queue returns nullopt at once. The input functions build Qt events and send them straight to a
// chosen widget, so a window has handled them when the call returns. The remaining functions run
// the event loop or turn windows into pictures.
extern QSize ScreenSizeOverride;
// Zero here, and an invalid QSize above, stand for no override; Reset and SetScreen write both.
extern int ScreenDpiOverride;
}  // namespace detail

namespace {

// The member defaults describe a run with nothing installed, because Reset assigns a fresh Seams.
// A member added here is therefore cleared too, unless Reset saves it as it does testMode.
struct Seams {
    bool testMode = false;
    // Searched by template id, so answers for different dialogs can be queued in any order; the
    // other queues are served strictly from the front.
    std::deque<std::pair<int, test::DialogResponder>> dialogs;
    std::vector<int> dialogsShown;
    std::deque<test::MessageBoxResponder> boxes;
    std::vector<test::MessageBoxSeen> boxesShown;
    std::vector<unsigned> beeps;
    std::deque<std::string> files;
    std::vector<test::FileDialogSeen> filesShown;
    std::deque<seam::PrintAnswer> prints;
    int printsShown = 0;
    std::deque<int> popups;
    std::vector<std::string> desktop;
    bool desktopHasNoProgram = false;
    bool desktopReal = false;
    std::vector<std::string> unanswered;
};

// The static is built on the first call, so use does not depend on the order in which source files
// initialise their globals.
Seams& S() {
    static Seams s;
    return s;
}

}  // namespace

// ---- what the layer asks ---------------------------------------------------------

namespace seam {

std::optional<test::DialogResponder> TakeDialogResponder(int templateId) {
    auto& q = S().dialogs;
    // The oldest match wins, and an entry for 0 has no lower rank: with 0 queued ahead of 14,
    // dialog 14 takes the 0 entry and the 14 entry stays for a later dialog.
    for (auto it = q.begin(); it != q.end(); ++it)
        if (it->first == templateId || it->first == 0) {
            // Moved out first because erase destroys the element. The responder is off the queue
            // before it runs, so a dialog it opens in turn cannot pick it up again.
            test::DialogResponder r = std::move(it->second);
            q.erase(it);
            return r;
        }
    return std::nullopt;
}

void RecordDialog(int templateId) { S().dialogsShown.push_back(templateId); }

std::optional<test::MessageBoxResponder> TakeMessageBoxResponder() {
    auto& q = S().boxes;
    if (q.empty()) return std::nullopt;
    test::MessageBoxResponder r = std::move(q.front());
    q.pop_front();
    return r;
}

void RecordMessageBox(const test::MessageBoxSeen& seen) { S().boxesShown.push_back(seen); }
void RecordBeep(unsigned type) { S().beeps.push_back(type); }

std::optional<std::string> TakeFileAnswer() {
    auto& q = S().files;
    if (q.empty()) return std::nullopt;
    std::string a = std::move(q.front());
    q.pop_front();
    return a;
}

void RecordFileDialog(const test::FileDialogSeen& seen) { S().filesShown.push_back(seen); }

std::optional<PrintAnswer> TakePrintAnswer() {
    // Counted before the queue is looked at, so a request that finds no answer still shows in
    // PrintDialogsShown.
    ++S().printsShown;
    auto& q = S().prints;
    if (q.empty()) return std::nullopt;
    PrintAnswer a = q.front();
    q.pop_front();
    return a;
}

std::optional<int> TakePopupAnswer() {
    auto& q = S().popups;
    if (q.empty()) return std::nullopt;
    int a = q.front();
    q.pop_front();
    return a;
}

void RecordDesktop(const std::string& what) { S().desktop.push_back(what); }
bool DesktopHasNoProgram() { return S().desktopHasNoProgram; }
bool DesktopIsReal() { return S().desktopReal; }
void RecordUnanswered(const std::string& what) { S().unanswered.push_back(what); }

}  // namespace seam

// ---- what tests call ---------------------------------------------------------------

namespace test {

void EnableTestMode() { S().testMode = true; }
bool InTestMode() { return S().testMode; }

void Reset() {
    // The assignment below would set testMode back to false, and later unanswered dialogs would
    // then wait for a person.
    bool mode = S().testMode;
    S() = Seams{};
    S().testMode = mode;
    // The overrides live outside Seams, so the assignment does not reach them.
    detail::ScreenSizeOverride = QSize();
    detail::ScreenDpiOverride = 0;
}

void AnswerDialog(int templateId, DialogResponder responder) {
    S().dialogs.emplace_back(templateId, std::move(responder));
}

void AnswerDialogWith(int templateId, int buttonId) {
    AnswerDialog(templateId, [buttonId](Dialog& d) { d.PressButton(buttonId); });
}

// A live reference, not a snapshot: it grows with later dialogs and is emptied by Reset, so copy
// it to compare before and after. The other accessors that return references behave the same way.
const std::vector<int>& DialogsShown() { return S().dialogsShown; }

void AnswerMessageBox(MessageBoxResponder responder) { S().boxes.push_back(std::move(responder)); }
void AnswerMessageBox(int result) {
    AnswerMessageBox([result](const MessageBoxSeen&) { return result; });
}
const std::vector<MessageBoxSeen>& MessageBoxesShown() { return S().boxesShown; }
const std::vector<unsigned>& Beeps() { return S().beeps; }

// An empty path is still a queued answer, distinct from the nullopt that an empty queue gives.
void AnswerFileDialog(std::string path) { S().files.push_back(std::move(path)); }
const std::vector<FileDialogSeen>& FileDialogsShown() { return S().filesShown; }

void AnswerPrintDialog(bool ok, std::string pdfPath, int dpi) {
    S().prints.push_back(seam::PrintAnswer{ok, std::move(pdfPath), dpi});
}
int PrintDialogsShown() { return S().printsShown; }

void AnswerPopupMenu(int id) { S().popups.push_back(id); }

void OpenMenu(Menu& popup) {
    QMenu* m = NativeOf(popup);
    // popup() returns without running a loop of its own, unlike exec(), so hide() can follow at
    // once.
    m->popup(QPoint(0, 0));
    m->hide();
}

// Triggers the action without showing the menu, so the enabled state tested is the one the action
// already has. Call OpenMenu first when the enablers should bring it up to date.
bool ChooseMenuItem(Menu& menu, int id) {
    std::function<QAction*(QMenu*)> find = [&](QMenu* m) -> QAction* {
        for (QAction* a : m->actions()) {
            // An action that opens a submenu is searched through but never matched itself. On the
            // others a missing property reads as 0, so separators cannot match a nonzero id.
            if (QMenu* sub = a->menu()) {
                if (QAction* f = find(sub)) return f;
            } else if (a->property("uiCommandId").toInt() == id) {
                return a;
            }
        }
        return nullptr;
    };
    QAction* a = find(NativeOf(menu));
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    return true;
}

const std::vector<std::string>& DesktopOpened() { return S().desktop; }
void SetDesktopHasNoProgram(bool none) { S().desktopHasNoProgram = none; }
void UseRealDesktop(bool real) { S().desktopReal = real; }

// Reading clears this list, unlike the logs above: a second call returns only what was added since
// the first.
std::vector<std::string> TakeUnanswered() { return std::exchange(S().unanswered, {}); }

// ---- input -----------------------------------------------------------------------

namespace {

// Letters and digits are consecutive in both numberings, so an offset is enough: 'C' is 'A' + 2
// and becomes Qt::Key_A + 2, which is Key_C. A code not covered gives 0, and SendKey still sends
// the event.
int QtKeyOf(unsigned vk) {
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + static_cast<int>(vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + static_cast<int>(vk - '0');
    // The range holds 24 keys, so VK_F1 + 23 is the last and becomes Qt::Key_F24.
    if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    default: return 0;
    }
}

Qt::KeyboardModifiers QtMods(unsigned mods) {
    Qt::KeyboardModifiers m;
    if (mods & KEYMOD_SHIFT) m |= Qt::ShiftModifier;
    if (mods & KEYMOD_CTRL) m |= Qt::ControlModifier;
    if (mods & KEYMOD_ALT) m |= Qt::AltModifier;
    return m;
}

// Where a person's keys would go: the control with the focus inside the
// window, else the window's client area.
QWidget* InputWidget(Window& w) {
    QWidget* outer = NativeOf(w);
    if (!outer) return nullptr;
    // focusWidget() remembers the focused child even while the window is not the active one, so
    // keys arrive without activating it. The surface is left to the return below.
    if (QWidget* f = outer->focusWidget(); f && f != outer && outer->isAncestorOf(f) &&
                                           f != static_cast<QWidget*>(w.State().surface))
        return f;
    return w.State().surface ? static_cast<QWidget*>(w.State().surface) : outer;
}

// Ignores the focus, unlike InputWidget. Points are relative to this widget, and a child control
// lying under the point does not get the event, because the target is fixed here.
QWidget* PointerWidget(Window& w) {
    return w.State().surface ? static_cast<QWidget*>(w.State().surface) : NativeOf(w);
}

void SendKey(Window& w, QEvent::Type type, unsigned vk, unsigned mods) {
    QWidget* target = InputWidget(w);
    if (!target) return;
    QString text;
    // Qt's edit widgets insert an event's text, not its key. 'A' carries "a", with Shift "A", and
    // with Ctrl no text; digits and space carry their own character whatever the modifiers.
    if (vk >= 'A' && vk <= 'Z' && !(mods & KEYMOD_CTRL))
        text = (mods & KEYMOD_SHIFT) ? QString(QChar(vk)) : QString(QChar(vk)).toLower();
    else if ((vk >= '0' && vk <= '9') || vk == VK_SPACE)
        text = QString(QChar(vk));
    QKeyEvent e(type, QtKeyOf(vk), QtMods(mods), text);
    // sendEvent delivers before it returns, which is why the event can live on the stack; a posted
    // event would have to be on the heap.
    QApplication::sendEvent(target, &e);
}

void SendMouse(Window& w, QEvent::Type type, Point p, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QWidget* target = PointerWidget(w);
    if (!target) return;
    QPointF local(p.x, p.y);
    QMouseEvent e(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

}  // namespace

void KeyPress(Window& w, unsigned vk, unsigned mods) { SendKey(w, QEvent::KeyPress, vk, mods); }
void KeyRelease(Window& w, unsigned vk, unsigned mods) { SendKey(w, QEvent::KeyRelease, vk, mods); }

void MouseMove(Window& w, Point p) { SendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }

// The last argument is the set of buttons down after the event: the pressed one here, none in
// MouseRelease.
void MousePress(Window& w, Point p, bool right) {
    Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
    SendMouse(w, QEvent::MouseButtonPress, p, b, b);
}

void MouseRelease(Window& w, Point p, bool right) {
    SendMouse(w, QEvent::MouseButtonRelease, p, right ? Qt::RightButton : Qt::LeftButton, Qt::NoButton);
}

void MouseClick(Window& w, Point p, bool right) {
    MousePress(w, p, right);
    MouseRelease(w, p, right);
}

// Follows Qt's sequence of press, release, double-click in place of a second press, and release,
// so the window handles a full single click first.
void MouseDoubleClick(Window& w, Point p) {
    MouseClick(w, p);
    SendMouse(w, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    SendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

void ClickScrollBar(Window& w, unsigned code, int controlId) {
    Surface* s = w.State().surface;
    // A missing control, or one that is not a scroll bar, ends as null and the call does nothing.
    QScrollBar* bar = controlId ? qobject_cast<QScrollBar*>(FindControl(w, controlId)) : s ? s->ScrollBar() : nullptr;
    if (!bar) return;
    QAbstractSlider::SliderAction a = code == SB_LINEUP     ? QAbstractSlider::SliderSingleStepSub
                                     : code == SB_LINEDOWN ? QAbstractSlider::SliderSingleStepAdd
                                     : code == SB_PAGEUP   ? QAbstractSlider::SliderPageStepSub
                                                           : QAbstractSlider::SliderPageStepAdd;
    // triggerAction applies the bar's own step sizes and limits and emits actionTriggered, which
    // setting the value directly would not.
    bar->triggerAction(a);
}

void ProcessEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // processEvents does not carry out deleteLater requests, so they are flushed here and such
    // objects are gone on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    // A short beat keeps the wait from blocking past the deadline when no
    // event comes.
    QTimer beat;
    // A condition changed outside the loop is also noticed at the next beat, since done() is
    // tested after each round of events.
    beat.start(10);
    while (!done()) {
        // The last test lets a condition that came true as time ran out still count. A timeout of
        // 0 serves no events, and a negative one never expires.
        if (deadline.hasExpired()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

std::string SelectedText(Window& dialog, int controlId) {
    QWidget* c = FindControl(dialog, controlId);
    // lineEdit() is null for a combo box that cannot be edited; both casts below then fail and the
    // result is empty.
    if (auto* cb = qobject_cast<QComboBox*>(c)) c = cb->lineEdit();
    QString text;
    // In a multi-line edit Qt separates selected paragraphs with U+2029 instead of a newline, and
    // that is passed on unchanged.
    if (auto* le = qobject_cast<QLineEdit*>(c)) text = le->selectedText();
    else if (auto* pe = qobject_cast<QPlainTextEdit*>(c)) text = pe->textCursor().selectedText();
    return text.toStdString();
}

Bitmap Grab(Window& w) {
    Surface* s = w.State().surface;
    if (s) {
        s->PaintPending();
        Bitmap b(s->Canvas().width(), s->Canvas().height());
        // A deep copy, so the picture keeps its pixels when the window paints again.
        b.Data()->image = s->Canvas().copy();
        return b;
    }
    QWidget* widget = NativeOf(w);
    if (!widget) return Bitmap();
    // Converted to one fixed 32-bit layout without alpha. The size is then read from the image,
    // which counts device pixels and can exceed the widget's size on a scaled screen.
    QImage img = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Bitmap b(img.width(), img.height());
    b.Data()->image = img;
    return b;
}

Bitmap GrabButton(const ControlBar& bar, int commandId) {
    QToolButton* button = NativeButtonOf(bar, commandId);
    if (!button) return Bitmap();
    QImage img = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Bitmap b(img.width(), img.height());
    b.Data()->image = img;
    return b;
}

bool Screenshot(Window& w, const std::string& pngPath) {
    QWidget* widget = NativeOf(w);
    if (!widget) return false;
    // Layouts asked for by the set-up (tabs added, texts changed) first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Pending painting must finish before grab(), or the picture could show older contents.
    if (Surface* s = w.State().surface) s->PaintPending();
    return widget->grab().save(QString::fromStdString(pngPath), "PNG");
}

void SetScreen(int width, int height, int dpi) {
    // Width and height count only as a pair: SetScreen(800, 0, 96) leaves the size without an
    // override but still sets the resolution to 96.
    detail::ScreenSizeOverride = width > 0 && height > 0 ? QSize(width, height) : QSize();
    detail::ScreenDpiOverride = dpi;
}

}  // namespace test
}  // namespace ui
