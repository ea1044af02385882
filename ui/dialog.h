// dialog.h - dialogs built from a template of a module: the template's
// controls with their ids, kinds, texts and styles, placed in dialog units of
// the template's font (x * average character width / 4, y * character
// height / 8). A dialog runs modal (Execute) or modeless (Create); its
// controls are reached by id through the wrappers of controls.h.
//
// Modal loops: Execute returns only when the dialog has ended, but the loop it
// runs serves every other window meanwhile - timers tick and posted messages
// run inside it. A handler that opens a modal dialog must expect to be
// re-entered by them (the program's PollSuspended says "busy").
#pragma once

#include "ui/geometry.h"
#include "ui/response_table.h"
#include "ui/window.h"

struct OrvresDialog;

namespace ui {

class Module;

class Dialog : public Window {
public:
    Dialog(Window* parent, int resId, const Module& module);
    ~Dialog() override;

    // Runs the dialog modally; returns the result it ended with (the id of
    // the button that ended it), IDCANCEL when the template does not exist.
    int Execute();
    // Makes and shows the dialog modelessly; false when the template does
    // not exist. It is painted when the loop next runs, or at once by
    // UpdateWindow.
    bool Create() override;

    // Ends the dialog with `result` when CanClose agrees (modal: Execute
    // returns it; modeless: the window is destroyed).
    void CloseWindow(int result) override;
    // Ends it without asking.
    void Destroy(int result) override;
    // The framework's OK: CloseWindow(IDOK). Cancel: Destroy(IDCANCEL).
    virtual void CmOk();
    virtual void CmCancel();
    // Every edit with a validator must hold valid text; the first that does
    // not shows its message and takes the focus.
    bool CanClose() override;

    int GetResId() const { return resId_; }
    const Module& GetModule() const { return module_; }
    const OrvresDialog* GetTemplate() const { return template_; }
    bool IsModal() const { return modal_; }
    int GetResult() const { return result_; }
    // A button or the program has ended it (a modal dialog lives on until
    // Execute returns).
    bool HasEnded() const { return ended_; }
    // The base units of the template's font and a rectangle in dialog units
    // as client pixels.
    Size GetBaseUnits() const;
    Rect MapDialogRect(const Rect& dialogUnits) const;
    // Sends WM_COMMAND for `id` as if its button had been clicked.
    void PressButton(int id);

    UI_DECLARE_RESPONSE_TABLE();

protected:
    QWidget* MakeWidget(QWidget* parentWidget) override;
    QWidget* ChildParentWidget() const override;
    void AfterCreate() override;
    Result DefaultProcessing(const Message& m) override;

private:
    void BuildControls();
    void Place();
    int resId_;
    const Module& module_;
    const OrvresDialog* template_;
    bool modal_ = false;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace ui
