// find_dialogs.h - the modeless find (dialog 34) and replace (dialog 35)
// dialogs over the ladder view. They hold the user's choices and hand each
// request to the editor, which walks the program and writes the cells.
#pragma once

#include "ui/dialog.h"

class MyEditChild;

inline constexpr int kFindDialogId = 34;
inline constexpr int kReplaceDialogId = 35;

enum FindDialogControl : int {
    kFindUp = 103,
    kFindDown = 104,
    kFindByElement = 105,
    kFindByLabel = 106,
    kFindToken = 107,     // the element; on the replace dialog the element searched
    kFindLabel = 108,     // the label; on the replace dialog the new element
    kReplaceWhole = 109,
    kReplaceAllButton = 110,
};

class LadderFindDialog : public ui::Dialog {
public:
    LadderFindDialog(MyEditChild& editor, const ui::Module& module);

    void SetupWindow() override;
    // Button 2, Esc, the close box and the editor's close request.
    void CmCancel() override;

    bool Up = false;
    bool ByLabel = false;

private:
    void CmFindNext();
    void CmUp();
    void CmDown();
    void CmByContact();
    void CmByLabel();
    void RefreshControls();

    MyEditChild& editor_;

    UI_DECLARE_RESPONSE_TABLE();
};

class LadderReplaceDialog : public ui::Dialog {
public:
    enum Direction : int { kDown = 0, kUp = 1, kWhole = 2 };

    LadderReplaceDialog(MyEditChild& editor, const ui::Module& module);

    void SetupWindow() override;
    void CmCancel() override;
    // Both texts checked and put in their normal form; false after a refusal.
    bool ValidateTokens();

    int Direction = kDown;
    bool ReplaceAll = false;

private:
    void CmReplaceNext();
    void CmReplaceAll();
    void CmUp();
    void CmDown();
    void CmAll();
    void UpdateDirection();
    void Request(bool all);
    bool ValidateToken(int editId, int captionId);

    MyEditChild& editor_;

    UI_DECLARE_RESPONSE_TABLE();
};
