// comment_dialog.cpp - the comment dialog: four one-line texts of a comment
// row, each limited to what its field in CommentTexts holds.
#include "ladder/gui/comment_dialog.h"

#include <string>

#include "document/records.h"
#include "text/gbk.h"
#include "ui/controls.h"

UI_DEFINE_RESPONSE_TABLE(CommentDialog, ui::Dialog, ui::OnCommand<&CommentDialog::CmOk>(ui::IDOK));

CommentDialog::CommentDialog(ui::Window* parent, int resId, int row, const ui::Module& module)
    : ui::Dialog(parent, resId, module), CommentRow(row) {}

void CommentDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    for (int j = 0; j < kCommentTextsPerRow; ++j) {
        ui::Edit e(*this, kCommentEdits[j]);
        e.SetTextLimit(kCommentTextSize - 1);
        if (CommentRow >= 0 && CommentRow < kDisplayRows) e.SetText(FieldText(Ladder.CommentTexts[CommentRow][j]));
    }
}

void CommentDialog::CmOk() {
    if (CommentRow >= 0 && CommentRow < kDisplayRows) {
        for (int j = 0; j < kCommentTextsPerRow; ++j) {
            std::string text = ui::Edit(*this, kCommentEdits[j]).GetText();
            // A comment is one line: a line break would end the text when the
            // file is read back.
            for (char& c : text)
                if (c == '\r' || c == '\n') c = ' ';
            CopyGbkText(Ladder.CommentTexts[CommentRow][j], text);
        }
    }
    ui::Dialog::CmOk();
}
