// fixture.cpp - the hand-made resource table of the window-layer suites.
#include "fixture.h"

namespace uitest {
namespace {

// Builds a small resource table out of constant arrays, for window tests that need known strings,
// menus, dialogs and bitmaps. The arrays are linked from the leaves up: items into menus, controls
// into dialogs, and all of them into one module whose address is handed out. An inner array
// therefore has to stand before the one that points to it, and each pointer travels with a count
// that must match its array.
const OrvresString Strings[] = {
    {1001, "梯形图状态:停止"},
    {1003, "信息框"},
    {1011, "错误"},
    {2000, "ORVEN 中文 text"},
};

const OrvresMenuItem PasswordItems[] = {
    {ORVRES_MENU_COMMAND, 311, "设置(&S)...", 0, nullptr},
};
// The separator takes a place of its own, so the count for this menu is 3 although it has two
// commands.
const OrvresMenuItem FileItems[] = {
    {ORVRES_MENU_COMMAND, 101, "新建(&N)...\tCtrl+N", 0, nullptr},
    {ORVRES_MENU_SEPARATOR, 0, "", 0, nullptr},
    {ORVRES_MENU_COMMAND, 108, "退出(&X)", 0, nullptr},
};
// The pop-up entry has id 0 and so can be told apart by its position only; its 1 is the length of
// PasswordItems.
const OrvresMenuItem OperationItems[] = {
    {ORVRES_MENU_COMMAND, 301, "监控(&M)", 0, nullptr},
    {ORVRES_MENU_COMMAND, 302, "梯形图模拟(&S)", 0, nullptr},
    {ORVRES_MENU_POPUP, 0, "密码(&P)", 1, PasswordItems},
};
// These counts are typed by hand. After adding an item to a menu above, raise its number here, or
// the new item is left out; too high a number reads past the array.
const OrvresMenuItem MainItems[] = {
    {ORVRES_MENU_POPUP, 0, "文件(&F)", 3, FileItems},
    {ORVRES_MENU_POPUP, 0, "操作(&O)", 3, OperationItems},
};
const OrvresMenu Menus[] = {{1000, 2, MainItems}};

// The last four numbers are left, top, width and height in dialog units: the hint at the bottom
// reaches 7 + 160 = 167 across and 108 + 10 = 118 down, inside the 175 by 125 dialog.
const OrvresControl ConnectControls[] = {
    {ORVRES_GROUPBOX, 112, "波特率", 0, 7, 7, 160, 30},
    {ORVRES_RADIO, 113, "4800", 0, 14, 18, 35, 10},
    {ORVRES_RADIO, 114, "9600", 0, 52, 18, 35, 10},
    {ORVRES_GROUPBOX, 107, "站号", 0, 7, 42, 160, 40},
    {ORVRES_RADIO, 108, "单台", 0, 14, 54, 35, 10},
    {ORVRES_EDIT, 110, "", 0, 52, 52, 60, 12},
    {ORVRES_RADIO, 109, "所有变频器", 0, 14, 68, 60, 10},
    {ORVRES_COMBOBOX, 102, "", ORVRES_S_DROPDOWNLIST, 120, 52, 40, 60},
    {ORVRES_DEFBUTTON, 1, "连接(&L)", 0, 7, 90, 50, 14},
    {ORVRES_BUTTON, 106, "断开(&U)", ORVRES_S_DISABLED, 62, 90, 50, 14},
    {ORVRES_BUTTON, 2, "关闭(&C)", 0, 117, 90, 50, 14},
    {ORVRES_TEXT, 111, "(单台或指定范围, 例如: 1,3,5-12)", ORVRES_S_HIDDEN, 7, 108, 160, 10},
};
const OrvresControl EntryControls[] = {
    {ORVRES_EDIT, 101, "", ORVRES_S_UPPERCASE, 4, 2, 40, 10},
    {ORVRES_DEFBUTTON, 1, "确定", 0, 46, 2, 14, 10},
    {ORVRES_BUTTON, 2, "X", 0, 60, 2, 14, 10},
};
// The tab comes last, yet its area, 4 to 184 across and 4 to 74 down, holds the check box and list
// box listed before it. The picture asks for "aa" while the bitmap is stored as "AA", so they
// match only if case is ignored.
const OrvresControl PanelControls[] = {
    {ORVRES_COMBOBOX, 105, "", ORVRES_S_DROPDOWN | ORVRES_S_UPPERCASE, 10, 30, 40, 60},
    {ORVRES_CHECKBOX, 140, "S1", ORVRES_S_PUSHLIKE | ORVRES_S_FLAT, 60, 30, 20, 12},
    {ORVRES_SCROLLBAR, 281, "", 0, 190, 0, 10, 120},
    {ORVRES_GAUGE, 102, "", 0, 10, 80, 100, 8},
    {ORVRES_LISTBOX, 150, "", 0, 120, 30, 60, 40},
    {ORVRES_ETCHED, 104, "", 0, 10, 95, 100, 1},
    {ORVRES_PICTURE, 106, "aa", 0, 120, 80, 10, 10},
    {ORVRES_DEFBUTTON, 1, "确定", 0, 10, 100, 40, 14},
    {ORVRES_TAB, 101, "", 0, 4, 4, 180, 70},
};
const OrvresControl CommentControls[] = {
    {ORVRES_EDIT, 101, "", ORVRES_S_MULTILINE | ORVRES_S_WANTRETURN, 30, 4, 200, 24},
    {ORVRES_EDIT, 108, "", ORVRES_S_DIGITS, 30, 32, 40, 12},
    {ORVRES_EDIT, 109, "", ORVRES_S_PASSWORD | ORVRES_S_CENTER, 80, 32, 40, 12},
    {ORVRES_EDIT, 110, "", ORVRES_S_READONLY, 130, 32, 40, 12},
    {ORVRES_DEFBUTTON, 1, "确定", 0, 30, 50, 40, 14},
    {ORVRES_BUTTON, 2, "取消", 0, 80, 50, 40, 14},
};
const OrvresControl SplashControls[] = {
    {ORVRES_PICTURE, 101, "AA", 0, 0, 0, 1, 1},
};
// Control counts come from sizeof and follow their arrays, except for dialog 25, whose 1 is typed
// in.
const OrvresDialog Dialogs[] = {
    {3, "连接", ORVRES_F_CAPTION | ORVRES_F_SYSMENU | ORVRES_F_CENTER, 175, 125, "宋体", 9,
     sizeof ConnectControls / sizeof ConnectControls[0], ConnectControls},
    {14, "", ORVRES_F_NOBORDER, 76, 14, "宋体", 9, sizeof EntryControls / sizeof EntryControls[0], EntryControls},
    {21, "编辑注释", ORVRES_F_CAPTION | ORVRES_F_SYSMENU | ORVRES_F_CENTER, 254, 77, "宋体", 9,
     sizeof CommentControls / sizeof CommentControls[0], CommentControls},
    {25, "", ORVRES_F_BORDER, 1, 1, "Courier New", 10, 1, SplashControls},
    {31, "编辑接点/线圈", ORVRES_F_CAPTION | ORVRES_F_SYSMENU, 200, 120, "宋体", 9,
     sizeof PanelControls / sizeof PanelControls[0], PanelControls},
};

// A 4 x 2 BMP, 24 bits, every pixel red (rows padded to 4 bytes: 12 bytes a row).
const unsigned char RedBmp[] = {
    'B', 'M', 78, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,     // file header
    40, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,   // info header
    0, 0, 0, 0, 24, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255,         // bottom row (B, G, R)
    0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255,         // top row
};
// Both names share the same 78 bytes: 54 of headers and 2 rows of 12. Width, height and depth
// repeat what the header says and must change with it.
const OrvresBitmap Bitmaps[] = {{"AA", 4, 2, 24, RedBmp, sizeof RedBmp}, {"CURSOR3", 4, 2, 24, RedBmp, sizeof RedBmp}};

const OrvresModule TheTable = {
    ORVRES_ABI_VERSION,
    sizeof Strings / sizeof Strings[0], Strings,
    sizeof Menus / sizeof Menus[0], Menus,
    sizeof Dialogs / sizeof Dialogs[0], Dialogs,
    sizeof Bitmaps / sizeof Bitmaps[0], Bitmaps,
};

}  // namespace

const OrvresModule* Table() { return &TheTable; }

}  // namespace uitest
