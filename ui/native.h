// native.h - the Qt object behind a window, a dialog control, a menu or a
// bar. Only ui/ and the tests include it: the program reaches Qt through the
// layer alone, so no public header of ui/ hands out a Qt pointer.
#pragma once

class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class QWidget;

namespace ui {

class Control;
class ControlBar;
class Menu;
class StatusBar;
class TextGadget;
class Window;

// The outer widget; nullptr while the window has no screen window.
QWidget* NativeOf(const Window& w);
// The control's widget; nullptr while it does not exist.
QWidget* NativeOf(const Control& c);
QMenu* NativeOf(const Menu& m);
QToolBar* NativeOf(const ControlBar& b);
QLabel* NativeOf(const TextGadget& g);
QStatusBar* NativeOf(const StatusBar& s);
// The bar's button of command `commandId`; nullptr when there is none.
QToolButton* NativeButtonOf(const ControlBar& b, int commandId);

// What the functions above read of the classes' private parts; each class
// befriends it.
struct NativeAccess {
    static QWidget* Of(const Control& c);
    static QMenu* Of(const Menu& m);
    static QToolBar* Of(const ControlBar& b);
    static QLabel* Of(const TextGadget& g);
    static QStatusBar* Of(const StatusBar& s);
    static QToolButton* ButtonOf(const ControlBar& b, int commandId);
};

inline QWidget* NativeOf(const Control& c) { return NativeAccess::Of(c); }
inline QMenu* NativeOf(const Menu& m) { return NativeAccess::Of(m); }
inline QToolBar* NativeOf(const ControlBar& b) { return NativeAccess::Of(b); }
inline QLabel* NativeOf(const TextGadget& g) { return NativeAccess::Of(g); }
inline QStatusBar* NativeOf(const StatusBar& s) { return NativeAccess::Of(s); }
inline QToolButton* NativeButtonOf(const ControlBar& b, int commandId) { return NativeAccess::ButtonOf(b, commandId); }

}  // namespace ui
