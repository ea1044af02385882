// Program lines and comment rows put in and taken out: the refusals, the row
// map around comment rows, the question and the view after a removal.
#include "tests/ladder_gui/edit_fixture.h"

#include <functional>

namespace editortest {
namespace {

using LineEditTest = EditTest;

TEST_F(LineEditTest, InsertLineNeedsAnEmptyLastLine) {
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool inserted;
    } cases[] = {
        {"line 39 empty", [] {}, true},
        {"a contact on line 39", [] { LineCell(39, 3) = 'I'; }, false},
        {"only a link flag on line 39", [] { LineLink(39, 5) = 3; }, false},
        {"only a junction glyph on line 39", [] { LineCell(39, 2) = '-'; }, true},
        {"the last row in use a comment row", [] { PutComment(40, "end"); }, false},
    };
    for (const auto& c : cases) {
        // The modified flag is checked in each case, so each needs a new document.
        NewDocument();
        SetLine(5, "I5          ");
        c.arrange();
        At(0, 5);
        EXPECT_EQ(Editor().InsertLine(), c.inserted) << c.name;
        EXPECT_EQ(Line(5) == kBlank, c.inserted) << c.name;
        EXPECT_EQ(Line(6) == "I5          ", c.inserted) << c.name;
        EXPECT_EQ(bool(DocumentState.DocModified), c.inserted) << c.name;
    }
}

TEST_F(LineEditTest, InsertOnACommentRowPutsTheLineAboveIt) {
    for (int l = 0; l < 6; ++l) SetLine(l, std::string("I") + char('0' + l) + std::string(10, ' '));
    PutComment(4, "between 3 and 4");
    At(0, 4);
    ASSERT_TRUE(Editor().InsertLine());
    EXPECT_EQ(Ladder.RowIsComment[4], 0);
    EXPECT_EQ(ProgramLineOfRow(4), 4);
    EXPECT_EQ(Line(4), kBlank);
    EXPECT_EQ(Ladder.RowIsComment[5], 1);
    EXPECT_STREQ(Ladder.CommentTexts[5][0], "between 3 and 4");
    EXPECT_EQ(ProgramLineOfRow(6), 5);
    EXPECT_EQ(Line(5), "I4          ");
    EXPECT_EQ(Ladder.CommentLineCount, 1);
}

TEST_F(LineEditTest, DeletingLineZeroDropsItsLinksUpward) {
    SetLine(0, "I0          ");
    SetLine(1, "I1          ");
    LineLink(1, 2) = 3;
    Editor().DeleteLine(0, true);
    EXPECT_EQ(Line(0), "I1          ");
    EXPECT_EQ(LineLink(0, 2), 0);
    EXPECT_EQ(Line(39), kBlank);
}

TEST_F(LineEditTest, DeletingAProgramRowKeepsTheCommentRowsInPlace) {
    SetLine(2, "I2          ");
    SetLine(3, "I3          ");
    PutComment(3, "after line 2");
    Editor().DeleteLine(2, true);  // line 2
    EXPECT_EQ(Ladder.RowIsComment[2], 1);
    EXPECT_EQ(ProgramLineOfRow(3), 2);
    EXPECT_EQ(Line(2), "I3          ");
    EXPECT_EQ(Ladder.CommentLineCount, 1);
    // One comment makes rows 0 to 40. When the map moves up, its last slot has to end as a program
    // row.
    EXPECT_EQ(Ladder.RowIsComment[40], 0);
}

TEST_F(LineEditTest, CommentRowsStopAtTheirLimit) {
    for (int i = 0; i < kMaxCommentRows; ++i) PutComment(0, "c");
    At(0, 0);
    EXPECT_FALSE(Editor().InsertCommentRow(1));
    EXPECT_EQ(Ladder.CommentLineCount, kMaxCommentRows);
    // At the limit N gives up before its dialog opens, so no text is typed in vain.
    Key('N');
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    EXPECT_EQ(Ladder.CommentLineCount, kMaxCommentRows);
}

// Two comments make 42 rows, and "b" is row 40 on page row R - 2. Its removal leaves 41 rows, so
// the top row drops by one to 41 - R, and the cursor goes to page row R - 1 to stay on display row
// 40.
TEST_F(LineEditTest, RemovingARowOnTheLastPageKeepsTheCursorOnItsRow) {
    const int R = EditorFrame.LadderRowsPerPage;
    PutComment(39, "a");
    PutComment(40, "b");
    const int T = LadderRowsInUse();  // 42
    EditorView.LadderScroll = (T - R) * R;
    At(0, R - 2);  // display row T - 2, the comment "b"
    const int row = CursorRow();
    ASSERT_EQ(Ladder.RowIsComment[row], 1);
    ui::test::AnswerMessageBox(ui::IDYES);
    Key(ui::VK_DELETE);
    EXPECT_EQ(Ladder.CommentLineCount, 1);
    EXPECT_EQ(LadderTopRow(), T - R - 1);
    EXPECT_EQ(CursorRow(), row);
    int low = 0, high = 0;
    Editor().GetScrollRange(low, high);
    EXPECT_EQ(high, 40);
    EXPECT_EQ(Editor().GetScrollPos(), row);

    // N then Cancel on the last page row leaves the cursor on a page row.
    At(0, R - 1);
    ui::test::AnswerDialogWith(21, ui::IDCANCEL);
    Key('N');
    EXPECT_EQ(Ladder.CommentLineCount, 1);
    EXPECT_GE(EditorView.LadderCursorRow, 0);
    EXPECT_LE(EditorView.LadderCursorRow, R - 1);
    EXPECT_LE(LadderTopRow(), std::max(0, LadderRowsInUse() - R));
}

}  // namespace
}  // namespace editortest
