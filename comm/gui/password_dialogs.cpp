// password_dialogs.cpp - the password dialogs.
#include "comm/gui/password_dialogs.h"

#include <memory>
#include <string>

#include "comm/gui/failure_report.h"
#include "resources/string_ids.h"
#include "ui/controls.h"
#include "ui/validator.h"

namespace {

// Asks for drive passwords of up to four digits and clears them after use. PrepareEdit sets up
// each edit, and TakeNumber reads one, with 0 standing for no password: the edit is emptied and
// the dialog stays open. On success the edits are cleared before the window closes and the number
// stays in the public member, so the owner must read it before the dialog object is destroyed.
constexpr int kPasswordDigits = 4;

void PrepareEdit(ui::Window& dialog, int id) {
    ui::Edit edit(dialog, id);
    edit.SetTextLimit(kPasswordDigits);
    edit.SetValidator(std::make_unique<ui::FilterValidator>("0-9"));
    edit.SetText("");
}

// Takes the number of edit `id`; 0 empties it and gives it the focus.
int TakeNumber(ui::Window& dialog, int id) {
    const int n = PasswordOf(dialog, id);
    if (n == 0) {
        ui::Edit edit(dialog, id);
        edit.SetText("");
        edit.SetFocus();
    }
    return n;
}

void WipeEdits(ui::Window& dialog, std::initializer_list<int> ids) {
    // Without a window there are no edits to clear.
    if (!dialog.IsWindow()) return;
    for (int id : ids) ui::Edit(dialog, id).SetText("");
}

}  // namespace

void WipeNumber(int& n) { *static_cast<volatile int*>(&n) = 0; }

int PasswordOf(ui::Window& dialog, int editId) {
    std::string text = ui::Edit(dialog, editId).GetText();
    int n = 0;
    // Digits build the number from the left: 0042 gives 42, while 0000 and an empty edit both give
    // 0.
    for (char c : text.substr(0, kPasswordDigits))
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    // Overwritten here because the string's destructor releases the characters without clearing
    // them.
    for (char& c : text) *static_cast<volatile char*>(&c) = 0;
    return n;
}

UI_DEFINE_RESPONSE_TABLE(PASSDialog, ui::Dialog,
    ui::OnCommand<&PASSDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&PASSDialog::CmOk>(ui::IDOK));

PASSDialog::PASSDialog(ui::Window* parent, int resId, const ui::Module& module) : ui::Dialog(parent, resId, module) {}

PASSDialog::~PASSDialog() { WipeNumber(Password); }

void PASSDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    PrepareEdit(*this, kPasswordEdit);
}

void PASSDialog::CmOk() {
    Password = TakeNumber(*this, kPasswordEdit);
    if (Password == 0) return;
    WipeEdits(*this, {kPasswordEdit});
    CloseWindow(ui::IDOK);
}

void PASSDialog::CmCancel() {
    WipeEdits(*this, {kPasswordEdit});
    Destroy(ui::IDCANCEL);
}

UI_DEFINE_RESPONSE_TABLE(WRITEPASSDialog, ui::Dialog,
    ui::OnCommand<&WRITEPASSDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&WRITEPASSDialog::CmOk>(ui::IDOK));

WRITEPASSDialog::WRITEPASSDialog(ui::Window* parent, int resId, int currentPassword, const ui::Module& module)
    : ui::Dialog(parent, resId, module), current_(currentPassword) {}

WRITEPASSDialog::~WRITEPASSDialog() {
    WipeNumber(NewPassword);
    WipeNumber(current_);
}

void WRITEPASSDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    PrepareEdit(*this, kPasswordEdit);
    PrepareEdit(*this, kNewPasswordEdit);
}

void WRITEPASSDialog::CmOk() {
    int old = TakeNumber(*this, kPasswordEdit);
    if (old == 0) return;
    // Only the result of the comparison is kept, so the old number can be wiped before either
    // branch runs, the message box included.
    const bool wrong = old != current_;
    WipeNumber(old);
    if (wrong) {
        InfoBox(this, kStrWrongPassword, kStrError);
        return;
    }
    // Reached only with the right old password. A new number of 0 clears just the new edit, so the
    // old one need not be typed again.
    NewPassword = TakeNumber(*this, kNewPasswordEdit);
    if (NewPassword == 0) return;
    WipeEdits(*this, {kPasswordEdit, kNewPasswordEdit});
    CloseWindow(ui::IDOK);
}

void WRITEPASSDialog::CmCancel() {
    WipeEdits(*this, {kPasswordEdit, kNewPasswordEdit});
    Destroy(ui::IDCANCEL);
}
