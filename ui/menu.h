// menu.h - menus: a tree of commands, separators and pop-ups, built from a
// menu of a module or by hand, and changed at run time by command id or
// position. The same Menu serves as the frame's menu bar and as a pop-up at
// the mouse.
#pragma once

#include "ui/geometry.h"
#include "ui/text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QMenu;

namespace ui {

class Module;
class Window;

class Menu {
public:
    Menu();  // empty
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Menu `id` of `module`; an empty menu when the module lacks it.
    static std::unique_ptr<Menu> Load(const Module& module, int id);
    bool IsEmpty() const { return GetItemCount() == 0; }

    // ---- by position (0 is the first item) ---------------------------------
    int GetItemCount() const;
    int GetItemId(int pos) const;    // 0 for separators (unless given one) and pop-ups
    Menu* GetSubMenu(int pos) const; // nullptr unless the item is a pop-up
    bool IsSeparator(int pos) const;
    std::string GetItemTextAt(int pos) const;  // code page 936

    // ---- by command id: this menu and its pop-ups ---------------------------
    bool HasItem(int id) const;
    // Inserts before the item with command id `beforeId`, in whichever pop-up
    // holds it.
    bool InsertItemBefore(int beforeId, int id, Text text);
    bool InsertSeparatorBefore(int beforeId, int id = 0);
    bool AppendItem(int id, Text text);
    bool AppendSeparator(int id = 0);
    Menu* AppendPopup(Text text);
    bool DeleteItem(int id);
    bool SetItemText(int id, Text text);
    std::string GetItemText(int id) const;  // code page 936, with "&" and "\t" as given
    bool CheckItem(int id, bool checked);
    bool IsChecked(int id) const;
    bool EnableItem(int id, bool enabled);
    bool IsEnabled(int id) const;
    // The command ids in order, pop-ups flattened (separators with ids included).
    std::vector<int> CommandIds() const;

    // Where chosen commands go (the frame that shows this menu); the whole
    // tree shares it. Empty: nowhere.
    void SetCommandSink(std::function<void(int)> sink) { *sink_ = std::move(sink); }

private:
    friend struct NativeAccess;  // ui/native.h
    QMenu* menu_;
    std::shared_ptr<std::function<void(int)>> sink_;
    std::vector<std::unique_ptr<Menu>> subs_;
};

// Shows `popup` at screen point `where`, runs the enablers of `owner` on its
// items first, and sends the chosen command to `owner` as WM_COMMAND after the
// menu has closed. Returns the chosen command id, 0 when none was chosen.
int TrackPopupMenu(Menu& popup, Point where, Window& owner);

}  // namespace ui
