// sim_analog_tool.h - SimAnaInDialog (dialog 37), the tool window that sets the
// simulated analog values V1-V7 digit by digit: a caret marks one digit of the
// five-digit value, "-" and "+" lower or raise it, "->" moves the caret. V3-V5
// are entered in one of their four forms and kept consistent through the raw
// value.
#pragma once

#include <cstdint>

#include "ladder/gui/tool_dialog.h"

inline constexpr int kSimAnaInDialogId = 37;

enum SimAnaInControl : int {
    kAnaSourceCombo = 102,
    kAnaUnitText = 103,
    kAnaFormCombo = 105,
    kAnaValueEdit = 114,
    kAnaCaretLine = 146,
    kAnaNextDigit = 116,
    kAnaDecrement = 117,
    kAnaIncrement = 118,
};

class SimAnaInDialog : public ToolDialog {
public:
    // The editor's show code places it beside the ladder.
    SimAnaInDialog(MyEditChild& editor, int resId);

    void SetupWindow() override;
    void Refresh() override;
    void CmCancel() override;

    int Source() const { return source_; }
    int Form() const { return form_; }
    int Caret() const { return caret_; }

private:
    void CmNextDigit();
    void CmDecrement();
    void CmIncrement();
    void EvSourceSelChange();
    void EvUnitSelChange();
    void EvClose();

    int32_t& Value() const;
    bool HasForms() const { return source_ >= 3 && source_ <= 5; }
    // The digits "->" can reach: 5, or 4 where the units digit is not shown.
    int ReachableDigits() const;
    int32_t Limit() const;
    void Store();
    void ShowValue();
    void ResetCaret();
    void ShowCaret();

    int source_ = 1;
    int form_ = 0;
    int caret_ = 0;
    char text_[16] = {};

    UI_DECLARE_RESPONSE_TABLE();
};
