// controls.h - small wrappers that reach a dialog's control by id. A wrapper
// holds only the dialog and the id, so it may be made at any time; its calls
// act on the live control and do nothing (or give 0 and "") while the dialog
// has no window or the template has no such control. Texts in and out are
// code page 936 (or UTF-8 Text in).
//
// Programmatic changes (SetText, SetCheck, SetSelIndex, ...) send no
// notification; only the user's actions do, as on the original platform.
#pragma once

#include "ui/geometry.h"
#include "ui/text.h"

#include <memory>
#include <string>

namespace ui {

class Window;
class Validator;
class Bitmap;

class Control {
public:
    Control(Window& dialog, int id) : dialog_(&dialog), id_(id) {}
    int GetId() const { return id_; }
    bool Exists() const;

    void Enable(bool on = true);
    bool IsEnabled() const;
    void Show(bool on = true);
    bool IsVisible() const;  // not hidden (also while the dialog is not on screen)
    void SetFocus();
    bool HasFocus() const;
    void SetText(Text text);
    std::string GetText() const;
    // GetText into buffer[size], cut at a character boundary and terminated;
    // returns the bytes copied.
    int GetText(char* buffer, int size) const;
    Rect GetRect() const;  // in the dialog's client pixels
    void Move(int x, int y, int cx, int cy);

protected:
    friend struct NativeAccess;  // ui/native.h
    Window* dialog_;
    int id_;
};

class Static : public Control {
public:
    using Control::Control;
};

class GroupBox : public Control {
public:
    using Control::Control;
};

class EtchedFrame : public Control {
public:
    using Control::Control;
};

class Edit : public Control {
public:
    using Control::Control;
    // The longest text the user may type, in code page 936 bytes (0: none).
    // A paste beyond it is cut at a character boundary.
    void SetTextLimit(int bytes);
    // Refuses typed or pasted characters that code page 936 lacks.
    void SetCp936Only(bool on = true);
    void SetSelection(int start, int end);  // in characters; 0, -1 selects all
    void SelectAll() { SetSelection(0, -1); }
    void SetReadOnly(bool on);
    bool IsReadOnly() const;
    // Attaches a validator that sees every change of the text (the edit owns
    // it; a new one replaces the old). nullptr removes it.
    void SetValidator(std::unique_ptr<Validator> v);
    Validator* GetValidator() const;
    // Whether the text passes the validator (true without one); with
    // `reportError` the validator's message is shown when it does not.
    bool IsValid(bool reportError = false);
    // As a person typing at the end of the text: each character goes through
    // the limits and the validator, so refused ones are left out.
    void Type(Text text);
};

class ComboBox : public Control {
public:
    using Control::Control;
    int AddString(Text text);            // returns its index
    int InsertString(Text text, int index);
    bool DeleteString(int index);
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const;
    int GetSelIndex() const;             // -1: none
    void SetSelIndex(int index);         // -1 clears the selection
    // As the user choosing item `index`: selects it and sends CBN_SELCHANGE.
    void Choose(int index);
};

class ListBox : public Control {
public:
    using Control::Control;
    int AddString(Text text);
    void ClearList();
    int GetCount() const;
    std::string GetString(int index) const;
    int GetSelIndex() const;
    void SetSelIndex(int index);
};

class CheckBox : public Control {
public:
    using Control::Control;
    void SetCheck(int state);  // BF_CHECKED or BF_UNCHECKED
    int GetCheck() const;
    void Check() { SetCheck(1); }
    void Uncheck() { SetCheck(0); }
    // As a click: changes the state as the control's kind does and sends BN_CLICKED.
    void Click();
};

// A radio button checks itself and clears the other radios of its group when
// clicked; radios of one template stand in one group until a group box comes
// between them.
class RadioButton : public CheckBox {
public:
    using CheckBox::CheckBox;
};

class Button : public Control {
public:
    using Control::Control;
    void Click();  // as the mouse: nothing when disabled
};

class TabControl : public Control {
public:
    using Control::Control;
    int Add(Text text);
    void ClearTabs();
    int GetCount() const;
    int GetSel() const;
    void SetSel(int index);
    // As the user choosing tab `index`: selects it and sends TCN_SELCHANGE.
    void Choose(int index);
    // Where tab `index` stands, in the control's own coordinates; empty
    // when it is scrolled out of the control's width.
    Rect GetItemRect(int index) const;
};

// A scroll-bar control moves itself on its arrows (the line magnitude) and
// trough (the page magnitude), then tells the dialog with WM_VSCROLL whose
// lParam is the control's id.
class ScrollBar : public Control {
public:
    using Control::Control;
    void SetRange(int min, int max);
    void GetRange(int& min, int& max) const;
    void SetPosition(int pos);
    int GetPosition() const;
    void SetLineMagnitude(int n);
    void SetPageMagnitude(int n);
};

class Gauge : public Control {
public:
    using Control::Control;
    void SetRange(int min, int max);
    void SetValue(int value);
    int GetValue() const;
};

class Picture : public Control {
public:
    using Control::Control;
    void SetBitmap(const Bitmap& bitmap);
};

}  // namespace ui
