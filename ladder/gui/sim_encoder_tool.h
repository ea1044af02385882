// sim_encoder_tool.h - SimEncInDialog (dialog 47), the tool window that feeds
// encoder pulses to the simulated encoder blocks: the user sets a count digit
// by digit and "设置" hands it to all six blocks, which take it at their next
// step.
#pragma once

#include "ladder/gui/tool_dialog.h"

inline constexpr int kSimEncInDialogId = 47;

enum SimEncInControl : int {
    kEncSet = 101,
    kEncValueEdit = 114,
    kEncCaretLine = 146,
    kEncNextDigit = 116,
    kEncDigitDown = 117,
    kEncDigitUp = 118,
};

class SimEncInDialog : public ToolDialog {
public:
    // The editor's show code places it beside the ladder.
    SimEncInDialog(MyEditChild& editor, int resId);

    void SetupWindow() override;
    void CmCancel() override;

    int Caret() const { return caret_; }

private:
    void CmNextDigit();
    void CmDigitDown();
    void CmDigitUp();
    void CmSet();
    void EvClose();
    void ShowCount();

    int caret_ = 4;

    UI_DECLARE_RESPONSE_TABLE();
};
