// mdi.h - the MDI client inside the frame and its child windows.
//
// Activation: when another child becomes active, WM_MDIACTIVATE goes first to
// the child losing activation, then to the one gaining it, each with the
// handle of the child being activated (lParam) and of the one being
// deactivated (wParam). Focus moving to a dialog or another program is not a
// change of the active child and sends nothing.
//
// Keys: a child window whose table has no key handler passes its keys on to
// the client, so the client's table sees every key typed in its children.
#pragma once

#include "ui/dc.h"
#include "ui/window.h"

namespace ui {

class MdiChild;

class MdiClient : public Window {
public:
    MdiClient();
    // The active child, or nullptr.
    Window* GetActiveChild() const;
    // Makes a child through InitChild and creates it.
    MdiChild* CreateChild();
    virtual MdiChild* InitChild() { return nullptr; }
    bool CanClose() override;  // every child's CanClose
    void SetActive(Window& child);

protected:
    QWidget* MakeWidget(QWidget* parentWidget) override;
    QWidget* ChildParentWidget() const override;
};

class MdiChild : public Window {
public:
    MdiChild(MdiClient& client, Text caption);
    void SetIcon(const Bitmap& icon);
    MdiClient& GetClient() const { return client_; }

protected:
    QWidget* MakeWidget(QWidget* parentWidget) override;
    QWidget* ChildParentWidget() const override;
    void ApplyStyle() override;
    void AfterPlace() override;

private:
    MdiClient& client_;
};

}  // namespace ui
