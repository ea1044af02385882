// value_dialog.cpp - the parameter value entry field.
#include "params/gui/value_dialog.h"

#include <cstdio>
#include <memory>

#include "params/catalogue.h"
#include "params/gui/module_strings.h"
#include "params/value_entry.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/message_box.h"
#include "ui/module.h"
#include "ui/validator.h"

// Shows a small edit over a value cell and closes only when the typed text passes the range check.
// The caller sets Value before the dialog runs; SetupWindow formats it for the edit and attaches
// the code's picture, and CmOk passes the text to CheckParameterEntry. Value and ValueText change
// only on acceptance, so a refused entry leaves the preset value in place.
UI_DEFINE_RESPONSE_TABLE(INVPDialog, ui::Dialog,
    ui::OnCommand<&INVPDialog::CmOk>(ui::IDOK));

INVPDialog::INVPDialog(ui::Window* parent, int resId, int code, uint8_t attribute, int x, int y,
                       const ui::Module& module)
    : ui::Dialog(parent, resId, module), Code(code), Attribute(attribute), X(x), Y(y) {}

void INVPDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    ui::Point at{X, Y};
    // X and Y are relative to the parent's client area, while the window is placed in screen
    // coordinates. Without a parent they are used as screen coordinates unchanged.
    if (ui::Window* parent = GetParent()) at = parent->ClientToScreen(at);
    SetWindowPos(at.x, at.y, 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);

    ShortValueText(Value, Attribute, ValueText, sizeof ValueText);
    ui::Edit edit(*this, kValueEdit);
    // The limit matches the length CheckParameterEntry reads, so no typed character is silently
    // left out of the check.
    edit.SetTextLimit(kEntryMaxChars);
    edit.SetText(ValueText);
    // Auto-fill on and every change checked, not only appended characters.
    edit.SetValidator(std::make_unique<ui::PictureValidator>(ValuePicture(Code), true));
    edit.SetFocus();
    edit.SelectAll();
}

void INVPDialog::CmOk() {
    ui::Edit edit(*this, kValueEdit);
    char typed[kEntryMaxChars + 1];
    edit.GetText(typed, sizeof typed);
    const CheckRange range = ParameterRange(Code);
    // Both bounds are filled before the check and so are set after a refusal too.
    Maximum = range.maximum;
    Minimum = range.minimum;
    const ParameterEntry entry = CheckParameterEntry(Code, Attribute, typed, ModuleStrings(GetModule()));
    if (!entry.accepted) {
        ui::MessageBeep(ui::MB_ICONEXCLAMATION);
        char caption[80];
        GetModule().LoadString(kStrError, caption, sizeof caption);
        ui::MessageBox(this, entry.message, caption, ui::MB_OK | ui::MB_ICONINFORMATION);
        edit.SetFocus();
        edit.SelectAll();
        return;
    }
    Value = entry.value;
    std::snprintf(ValueText, sizeof ValueText, "%s", entry.text);
    CloseWindow(ui::IDOK);
}
