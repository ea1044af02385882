// comment_dialog.h - CommentDialog (dialog 21): the four texts of one comment
// row, written back to CommentTexts on OK.
#pragma once

#include "ui/dialog.h"

inline constexpr int kCommentDialogId = 21;
// The edits of texts 0 to 3, in order.
inline constexpr int kCommentEdits[4] = {101, 114, 115, 116};

class CommentDialog : public ui::Dialog {
public:
    CommentDialog(ui::Window* parent, int resId, int row, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;

    int CommentRow;

    UI_DECLARE_RESPONSE_TABLE();
};
