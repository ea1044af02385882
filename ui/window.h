// window.h - the base of every window: a handle in the registry, a response
// table, and a client surface that paints through a DC, takes keys and mouse,
// and may own a vertical scroll bar and a cursor.
//
// Ownership: a C++ window object belongs to whoever made it (a member, the
// stack, a unique_ptr); its screen window belongs to the parent window and is
// destroyed with it. When the screen window goes first, the object stays valid
// and IsWindow() turns false; when the object goes first, it destroys its
// screen window.
#pragma once

#include "ui/geometry.h"
#include "ui/messages.h"
#include "ui/response_table.h"
#include "ui/text.h"

#include <memory>
#include <string>

class QWidget;

namespace ui {

class DC;
class Cursor;
struct WindowState;

class Window {
public:
    explicit Window(Window* parent = nullptr);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Makes the screen window, registers its handle and runs SetupWindow.
    // Returns false when it could not be made (a parent without a window).
    virtual bool Create();
    bool IsWindow() const;
    Handle GetHandle() const;  // NoWindow before Create and after destruction
    Window* GetParent() const { return parent_; }

    // ---- framework operations a class overrides -------------------------
    virtual void SetupWindow() {}
    // Draws the client area. `erase` says whether the background was filled
    // first; `rect` is the part that reaches the screen (drawing is clipped to it).
    virtual void Paint(DC& dc, bool erase, const Rect& rect);
    virtual bool CanClose() { return true; }
    // Closes the window when CanClose agrees; `result` is what a modal
    // dialog's Execute returns.
    virtual void CloseWindow(int result = 0);
    // Destroys the screen window without asking.
    virtual void Destroy(int result = 0);

    // ---- dispatch ---------------------------------------------------------
    virtual const ResponseTable& GetResponseTable() const { return ResponseTableOf; }
    static const ResponseTable ResponseTableOf;
    // Runs the handler of the message: this class's table, then each base
    // class's table, then DefaultProcessing. Synchronous; see messaging.h.
    Result Dispatch(const Message& m);
    // Runs the enabler of a command in this window's tables. When there is
    // none, the command counts as enabled exactly when a table handles it.
    bool RunEnabler(CommandEnabler& ce);
    // Whether this window's tables hold a handler for command `id`.
    bool HandlesCommand(int id) const;

    // ---- the screen window -----------------------------------------------
    void SetCaption(Text caption);
    std::string GetCaption() const;  // code page 936
    unsigned GetStyle() const { return style_; }
    // Clears then sets WS_ bits; before Create it shapes the window to come.
    void ModifyStyle(unsigned remove, unsigned add);
    void Show(int cmd = SW_SHOW);
    bool IsWindowVisible() const;
    void EnableWindow(bool on);
    bool IsWindowEnabled() const;
    void SetFocus();
    bool HasFocus() const;
    // Position in the parent's client area (screen for top-level windows).
    void SetWindowPos(int x, int y, int cx, int cy, unsigned swpFlags = SWP_NOZORDER);
    void MoveWindow(int x, int y, int cx, int cy) { SetWindowPos(x, y, cx, cy, SWP_NOZORDER); }
    Rect GetWindowRect() const;  // in the parent's client area (screen for top-level)
    Rect GetClientRect() const;  // origin 0, 0; without the scroll bar
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;

    // ---- painting ---------------------------------------------------------
    void Invalidate(bool erase = true);
    void InvalidateRect(const Rect& r, bool erase = true);
    // Paints the window now, pending invalid area and controls included,
    // instead of when the loop is idle: for a window shown just before a long
    // job that serves no messages (a waiting dialog).
    void UpdateWindow();
    void SetBackgroundColor(Color c);

    // ---- the window's own vertical scroll bar ----------------------------
    // Shown while max > min. The bar never moves itself: a click reaches the
    // window as WM_VSCROLL (lParam 0) and the handler sets the position.
    void SetScrollRange(int min, int max, bool redraw = true);
    void GetScrollRange(int& min, int& max) const;
    void SetScrollPos(int pos, bool redraw = true);
    int GetScrollPos() const;

    void SetCursor(const Cursor& cursor);
    int GetCursorId() const;  // the cursor set last: its id, 0 for the arrow

    // ---- timers (see timer.h) --------------------------------------------
    bool SetTimer(unsigned id, unsigned ms);
    bool KillTimer(unsigned id);

    // Layer-internal: the state behind the window (ui/internal.h); its
    // widget is reached through ui/native.h.
    WindowState& State() const { return *state_; }

protected:
    // What a message without a handler does: WM_CLOSE closes the window
    // (CloseWindow), everything else returns 0.
    virtual Result DefaultProcessing(const Message& m);
    // Makes the widget of this kind of window under `parentWidget`.
    virtual QWidget* MakeWidget(QWidget* parentWidget);
    // Called once the widget exists and the handle is registered.
    virtual void AfterCreate() {}
    // Brings the widget in line with the WS_ style bits.
    virtual void ApplyStyle() {}
    // Called after SetWindowPos moved or sized the widget.
    virtual void AfterPlace() {}
    // The widget under which child windows go (a frame's client, a dialog body).
    virtual QWidget* ChildParentWidget() const;

private:
    friend struct WindowState;
    friend class Frame;  // adopts its MDI client
    Window* parent_;
    unsigned style_ = 0;
    std::unique_ptr<WindowState> state_;
};

// The window object of a live handle, or nullptr.
Window* WindowFromHandle(Handle h);

}  // namespace ui
