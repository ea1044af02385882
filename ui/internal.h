// internal.h - what the layer's own sources share: the window registry, the
// state behind each Window, the client surface widget and the Qt text
// conversions. Only files of ui/ include it.
#pragma once

#include "ui/dc.h"
#include "ui/geometry.h"
#include "ui/messages.h"
#include "ui/messaging.h"
#include "ui/native.h"
#include "ui/text.h"
#include "ui/validator.h"
#include "ui/window.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QValidator>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <string_view>

class QAction;
class QScrollBar;
class QTimer;

namespace ui {

class Module;

// ---- text at the screen ---------------------------------------------------
QString ToQString(const Text& t);
QString Utf8ToQString(std::string_view utf8);
std::string ToCp936(const QString& s);
// A resource or caption text with "&" mnemonics for a widget that shows "&"
// literally: "&&" becomes "&", a single "&" goes.
QString StripMnemonic(const QString& s);

inline QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }
inline Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
inline QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
inline Rect FromQRect(const QRect& r) { return Rect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// ---- fonts ------------------------------------------------------------------
struct FontData {
    QString face;        // as the program names it
    int height = 0;      // cell height in pixels; negative: character height; 0 with points
    int width = 0;       // average character width in pixels, 0 for the face's own
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    int points = 0;      // a point size instead of a pixel height
    mutable bool built = false;
    mutable QFont font;
    mutable int id = 0;  // the built font's place in the font cache, from 1
};
// The installed family that stands for a face name of the original platform.
QString MapFace(const QString& face);
const QFont& MakeFont(const FontData& f);
// The font of a dialog template, and its base units (average character width,
// character height) from which dialog units become pixels.
QFont DialogFont(const char* faceUtf8, int points);
QSize DialogBaseUnits(const QFont& font);

// ---- bitmaps -----------------------------------------------------------------
struct BitmapData {
    QImage image;  // Format_RGB32
};
QImage DecodeBitmap(const unsigned char* bmp, unsigned size);

// ---- the registry ---------------------------------------------------------
Handle RegisterWindow(Window* w);
void UnregisterWindow(Handle h);
// Unregisters every window whose widget is `widget` or lies inside it.
void UnregisterTree(QWidget* widget);

class Surface;

struct WindowState {
    Window* owner = nullptr;
    Handle handle = NoWindow;
    QPointer<QWidget> widget;    // the outer widget of the window
    QPointer<Surface> surface;   // the painting client area, when the kind has one
    std::map<unsigned, QPointer<QTimer>> timers;
    std::string caption;         // code page 936
    bool captionSet = false;
    Color background = RGB(255, 255, 255);
    int scrollMin = 0, scrollMax = 0, scrollPos = 0;
    bool hasGeometry = false;
    QRect geometry;
    std::map<int, QPointer<QWidget>> controls;  // a dialog's controls by id
    int cursorId = 0;                            // the cursor set last, 0 the arrow

    static WindowState& Of(Window& w) { return w.State(); }
    // Hooks the widget to the registry: its destruction unregisters the handle.
    void Attach(QWidget* outer);
};

// Delivers a message to a live handle (used by the widgets for their events).
Result Deliver(Handle h, const Message& m);

// Marks a window handler (or paint) as running for its lifetime. While one
// runs, a destroyed window's widget is deleted later, not at once: the
// handler may be inside one of that widget's own event functions.
struct HandlerScope {
    HandlerScope();
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
};
bool InHandler();

// The scroll code of a scroll bar's action; NoScrollCode for the others.
inline constexpr unsigned NoScrollCode = ~0u;
unsigned ScrollCode(int sliderAction);

// Translates a Qt key into a virtual key code; 0 for keys the program has no code for.
unsigned VirtualKey(int qtKey, const QString& text);
unsigned KeyModsOf(Qt::KeyboardModifiers mods);

// ---- the client surface ---------------------------------------------------
// A widget that keeps its picture in an image: Paint draws into the image,
// clipped to the invalid region, and the widget shows the image. So a paint
// without erase draws over what is already there, as the program expects.
class Surface : public QWidget {
public:
    // The owner must be registered: the surface keeps its handle, so events
    // stop reaching the window the moment it is unregistered.
    Surface(Window* owner, QWidget* parent);
    ~Surface() override;
    Window* Owner() const { return WindowFromHandle(handle_); }

    void Invalidate(const QRect& r, bool erase);
    void PaintPending();              // runs Window::Paint for the pending region
    const QImage& Canvas() const { return canvas_; }
    QRect ClientRect() const;         // without the scroll bar

    void SetScrollBar(int min, int max, int pos);
    void SetScrollPos(int pos);
    QScrollBar* ScrollBar() const { return scroll_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void OnScrollAction(int action);
    bool SendMouse(unsigned msg, QMouseEvent* e);
    bool EnsureCanvas();

    Handle handle_;
    QSize sizeSent_;
    QImage canvas_;
    QRegion pending_;
    QRegion pendingErase_;
    QScrollBar* scroll_ = nullptr;
    bool settingScroll_ = false;
};

// Sends a key event to a window's table when the table handles it; returns
// whether it did, so an unhandled key can go on to the parent widget as it
// does on the original platform's MDI client.
bool DeliverKey(Window* w, unsigned msg, QKeyEvent* e);

// A DC over a painter that someone else owns (a window's paint).
class PainterDC : public DC {
public:
    PainterDC(QPainter& p, QWidget* device, QSize size);
    ~PainterDC() override;
};

// Screen sizes and resolution, as a test may have set them.
QSize ScreenSize();
int ScreenDpi();

// Places a top-level window by its outer rectangle (SWP_NOMOVE, SWP_NOSIZE
// keep a part), now and again once the window manager has framed it; a fixed
// size leaves the user no resizing.
void PlaceTopLevel(QWidget* w, int x, int y, int cx, int cy, unsigned swpFlags, bool fixedSize);

// Sets an action's enabled and checked states from an enabler's answer: an
// enabler nobody answered leaves the command disabled.
void ApplyEnabler(QAction* a, const CommandEnabler& ce);

// The property on our outer widgets that holds their window's handle.
inline constexpr const char* HandleProperty = "uiHandle";
Handle HandleOfWidget(const QObject* w);

// ---- dialog controls ----------------------------------------------------------
inline constexpr const char* ControlIdProperty = "uiControlId";
inline constexpr const char* ControlKindProperty = "uiControlKind";
inline constexpr const char* RadioGroupProperty = "uiRadioGroup";
// Set while the program (not the user) changes a control, so no notification goes out.
inline constexpr const char* QuietProperty = "uiQuiet";

class Validator;

// What an edit control checks as it is typed into: a byte limit in code page
// 936, upper case, digits only, and the program's validator.
class EditGuard : public QValidator {
public:
    explicit EditGuard(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
    int limit = 0;
    mutable qsizetype lastLength = 0;  // a shorter text is a deletion: no auto-fill then
    bool upper = false;
    bool digits = false;
    bool cp936Only = false;
    std::unique_ptr<Validator> validator;
};
EditGuard* GuardOf(QWidget* edit);  // nullptr for anything but an edit

// The dialog's control `id`, or nullptr.
QWidget* FindControl(Window& dialog, int id);
// Tells the control's dialog about a user action, as WM_COMMAND.
void NotifyDialog(QWidget* control, unsigned code);
// Radio semantics of a click: this one checked, the others of its group cleared.
void CheckRadioInGroup(QWidget* radio);

// The Qt flags of a window of `kind` (Qt::Window, Qt::Dialog, Qt::SubWindow)
// with the WS_ bits `style`: without WS_CAPTION no frame at all; with it a
// title bar and the buttons that WS_SYSMENU, WS_MINIMIZEBOX and WS_MAXIMIZEBOX
// ask for.
Qt::WindowFlags WindowFlagsOf(Qt::WindowFlags kind, unsigned style);
// Gives `w` the flags `f` when it has others; a shown widget stays shown
// (Qt hides a widget whose flags change).
void ApplyWindowFlags(QWidget* w, Qt::WindowFlags f);

// Turns WM_CLOSE handling of a widget's close request into the window's
// decision; true when the widget may really close.
bool CloseRequested(Window* w);

}  // namespace ui
