// value_dialog.h - INVPDialog (dialog 45): the small entry field that opens
// over a value cell of the parameter view. It lets only the parameter's
// picture through, checks the typed value against the code's range and hands
// the scaled value and its canonical text back; it never stores anything.
#pragma once

#include <cstdint>

#include "params/value_text.h"
#include "ui/dialog.h"

inline constexpr int kValueDialogId = 45;
inline constexpr int kValueEdit = 101;
// Where the parameter view opens the field: over the value column, on the
// cursor's row of the page.
inline constexpr int kValueDialogX = 630;
constexpr int ValueDialogY(int rowOnPage) { return 25 * rowOnPage + 35; }

class INVPDialog : public ui::Dialog {
public:
    // (x, y): the top-left corner in the parent's client area.
    INVPDialog(ui::Window* parent, int resId, int code, uint8_t attribute, int x, int y, const ui::Module& module);

    void SetupWindow() override;
    // Accepted: Value and ValueText hold the entry, the dialog ends with IDOK.
    // Refused: a beep and the range message; the dialog stays open.
    void CmOk() override;

    int Code;
    uint8_t Attribute;
    int X, Y;
    int Maximum = 0, Minimum = 0;  // the check range, filled at OK
    char ValueText[kValueTextSize] = {};
    int32_t Value = 0;  // set by the caller before Execute, read after IDOK

    UI_DECLARE_RESPONSE_TABLE();
};
