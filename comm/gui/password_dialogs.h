// password_dialogs.h - the drive password dialogs: PASSDialog asks for one
// password (dialog 20) or its confirmation (dialog 63), WRITEPASSDialog for
// the old and the new one (dialog 33). Each edit takes one to four digits,
// masked; the numbers are wiped when the dialog goes.
#pragma once

#include "ui/dialog.h"

inline constexpr int kPasswordDialogId = 20;
inline constexpr int kConfirmPasswordDialogId = 63;
inline constexpr int kChangePasswordDialogId = 33;
inline constexpr int kPasswordEdit = 101;
inline constexpr int kNewPasswordEdit = 102;

class PASSDialog : public ui::Dialog {
public:
    PASSDialog(ui::Window* parent, int resId, const ui::Module& module);
    ~PASSDialog() override;

    void SetupWindow() override;
    // An empty or all-zero number empties the edit and keeps the dialog open.
    void CmOk() override;
    void CmCancel() override;

    int Password = 0;

    UI_DECLARE_RESPONSE_TABLE();
};

class WRITEPASSDialog : public ui::Dialog {
public:
    WRITEPASSDialog(ui::Window* parent, int resId, int currentPassword, const ui::Module& module);
    ~WRITEPASSDialog() override;

    void SetupWindow() override;
    // The old number must be the drive's (else message 3009, the dialog
    // stays), the new one not 0.
    void CmOk() override;
    void CmCancel() override;

    int NewPassword = 0;

private:
    int current_;

    UI_DECLARE_RESPONSE_TABLE();
};

// Overwrites an int so that the compiler keeps the store.
void WipeNumber(int& n);
// The number of a password edit: its digits, 0 for none.
int PasswordOf(ui::Window& dialog, int editId);
