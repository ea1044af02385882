// messages.h - the window messages, notification codes, key codes and result
// ids that handlers exchange. The values are those of Win32, so a message
// written down as a number (a test, a channel mark) means what it always meant.
#pragma once

#include <cstdint>

namespace ui {

// A window is named by a small integer that stays valid as a value after the
// window is gone: sending to a dead handle does nothing. 0 names no window.
using Handle = std::uint32_t;
inline constexpr Handle NoWindow = 0;

using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using Result = std::intptr_t;

struct Message {
    unsigned msg = 0;
    WParam wParam = 0;
    LParam lParam = 0;
};

constexpr unsigned LoWord(std::uintptr_t v) { return static_cast<unsigned>(v & 0xFFFF); }
constexpr unsigned HiWord(std::uintptr_t v) { return static_cast<unsigned>((v >> 16) & 0xFFFF); }
constexpr WParam MakeWParam(unsigned lo, unsigned hi) {
    return static_cast<WParam>((lo & 0xFFFF) | ((hi & 0xFFFFu) << 16));
}
constexpr LParam MakeLParam(int lo, int hi) {
    return static_cast<LParam>((static_cast<unsigned>(lo) & 0xFFFF) |
                               ((static_cast<unsigned>(hi) & 0xFFFF) << 16));
}
// Mouse points travel in lParam as two signed 16-bit halves.
constexpr int PointX(LParam l) { return static_cast<std::int16_t>(l & 0xFFFF); }
constexpr int PointY(LParam l) { return static_cast<std::int16_t>((l >> 16) & 0xFFFF); }

// ---- messages -------------------------------------------------------------
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_SIZE = 0x0005;      // wParam size kind, lParam width | height << 16
inline constexpr unsigned WM_SETFOCUS = 0x0007;
inline constexpr unsigned WM_KILLFOCUS = 0x0008;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_KEYDOWN = 0x0100;   // wParam key code, lParam repeat | KeyMods << 16
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_COMMAND = 0x0111;   // wParam id | notification << 16, lParam sender handle
inline constexpr unsigned WM_TIMER = 0x0113;     // wParam timer id
inline constexpr unsigned WM_HSCROLL = 0x0114;
inline constexpr unsigned WM_VSCROLL = 0x0115;   // wParam code | position << 16, lParam control id (0: own bar)
inline constexpr unsigned WM_MOUSEMOVE = 0x0200; // wParam MK_ flags, lParam point
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;
inline constexpr unsigned WM_MDIACTIVATE = 0x0222; // wParam deactivated handle, lParam activated handle
inline constexpr unsigned WM_USER = 0x0400;

// ---- command notifications (high word of WM_COMMAND's wParam) --------------
inline constexpr unsigned BN_CLICKED = 0;
inline constexpr unsigned CBN_SELCHANGE = 1;
inline constexpr unsigned EN_CHANGE = 0x0300;  // the user changed an edit's text
inline constexpr unsigned LBN_SELCHANGE = 1;
inline constexpr unsigned TCN_SELCHANGE = 0x0551; // tab controls notify through WM_COMMAND here

// ---- scroll codes ---------------------------------------------------------
inline constexpr unsigned SB_LINEUP = 0;
inline constexpr unsigned SB_LINEDOWN = 1;
inline constexpr unsigned SB_PAGEUP = 2;
inline constexpr unsigned SB_PAGEDOWN = 3;
inline constexpr unsigned SB_THUMBPOSITION = 4;
inline constexpr unsigned SB_THUMBTRACK = 5;
inline constexpr unsigned SB_TOP = 6;
inline constexpr unsigned SB_BOTTOM = 7;
inline constexpr unsigned SB_ENDSCROLL = 8;

// ---- mouse key state (WM_MOUSEMOVE and button messages' wParam) -----------
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_RBUTTON = 0x0002;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;

// ---- key modifiers, carried in bits 16-18 of a key message's lParam -------
// Win32 keeps them in a separate key state; here they travel with the event,
// so a lost key-up can never leave a modifier "held".
inline constexpr unsigned KEYMOD_SHIFT = 0x1;
inline constexpr unsigned KEYMOD_CTRL = 0x2;
inline constexpr unsigned KEYMOD_ALT = 0x4;
constexpr LParam KeyLParam(unsigned repeat, unsigned mods) {
    return static_cast<LParam>((repeat & 0xFFFF) | ((mods & 0x7u) << 16));
}
constexpr unsigned KeyMods(LParam l) { return static_cast<unsigned>((l >> 16) & 0x7); }

// ---- virtual key codes ----------------------------------------------------
// Letters and digits are their capital ASCII codes ('A' 0x41, '0' 0x30).
inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_SHIFT = 0x10;
inline constexpr unsigned VK_CONTROL = 0x11;
inline constexpr unsigned VK_MENU = 0x12;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_PRIOR = 0x21;
inline constexpr unsigned VK_NEXT = 0x22;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_INSERT = 0x2D;
inline constexpr unsigned VK_DELETE = 0x2E;
inline constexpr unsigned VK_F1 = 0x70;  // F2 to F12 follow in order

// ---- dialog and message-box result ids ------------------------------------
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// ---- message-box styles and beep kinds ------------------------------------
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_RETRYCANCEL = 0x05;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONHAND = MB_ICONSTOP;
inline constexpr unsigned MB_ICONERROR = MB_ICONSTOP;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONASTERISK = MB_ICONINFORMATION;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;

// ---- window styles the program changes ------------------------------------
inline constexpr unsigned WS_CAPTION = 0x00C00000;
inline constexpr unsigned WS_BORDER = 0x00800000;
inline constexpr unsigned WS_SYSMENU = 0x00080000;
inline constexpr unsigned WS_THICKFRAME = 0x00040000;
inline constexpr unsigned WS_VSCROLL = 0x00200000;
inline constexpr unsigned WS_MINIMIZEBOX = 0x00020000;
inline constexpr unsigned WS_MAXIMIZEBOX = 0x00010000;

// ---- show commands and placement flags ------------------------------------
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;
inline constexpr unsigned SWP_NOSIZE = 0x0001;
inline constexpr unsigned SWP_NOMOVE = 0x0002;
inline constexpr unsigned SWP_NOZORDER = 0x0004;
inline constexpr unsigned SWP_NOREDRAW = 0x0008;
inline constexpr unsigned SWP_NOACTIVATE = 0x0010;

// ---- check-box states -----------------------------------------------------
inline constexpr int BF_UNCHECKED = 0;
inline constexpr int BF_CHECKED = 1;

// ---- system metrics -------------------------------------------------------
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;

}  // namespace ui
