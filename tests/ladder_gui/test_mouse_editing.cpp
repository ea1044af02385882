// The mouse over the editor: the cursor of each tool, the tools at a click,
// the band below the page, the double click, the right button and the
// parameter view's value column.
#include "tests/ladder_gui/edit_fixture.h"

#include "ladder/gui/coil_dialog.h"
#include "ladder/gui/comment_dialog.h"
#include "ladder/gui/contact_dialog.h"
#include "params/gui/value_dialog.h"

namespace editortest {
namespace {

using MouseTest = EditTest;

// The cursor shape follows from the tool, the last open or closed choice of its letter, the column
// and the kind of row. Tool 1 over a contact shows 3, or 12 if its letter was last closed, and
// over the coil 4, the forbidden sign.
TEST_F(MouseTest, EachToolShowsItsCursorByColumn) {
    PutComment(5, "note");
    const int R = EditorFrame.LadderRowsPerPage;
    const int right = EditorFrame.LadderXOffset + 500, left = EditorFrame.LadderXOffset + 10;
    const struct {
        int tool;
        uint8_t lastNot;  // of the tool's letter
        ui::Point at;
        int cursor;
    } cases[] = {
        {0, 0, Cell(0, 1), 1},   {0, 0, {left, 100}, 0},   {1, 0, Cell(2, 1), 3},  {1, 1, Cell(2, 1), 12},
        {1, 0, Cell(6, 1), 4},   {2, 0, Cell(6, 1), 24},   {2, 1, Cell(4, 1), 13}, {3, 0, Cell(1, 1), 4},
        {7, 0, Cell(0, 1), 32},  {8, 1, Cell(0, 1), 35},   {9, 0, Cell(6, 1), 4},  {10, 0, Cell(0, 1), 20},
        {10, 0, Cell(3, 1), 21}, {11, 0, Cell(3, 1), 22},  {11, 0, Cell(6, 1), 23}, {12, 0, Cell(6, 1), 26},
        {13, 0, Cell(1, 1), 28}, {14, 0, Cell(0, 1), 30},
        // A comment row is forbidden to tools 1 to 11 only.
        {5, 0, Cell(0, 5), 4},   {10, 0, Cell(0, 5), 21},  {12, 0, Cell(0, 5), 26}, {14, 0, Cell(0, 5), 30},
        // Outside the grid.
        {3, 0, {right, 100}, 25}, {3, 0, {left, 100}, 4}, {9, 0, {right, 100}, 4}, {12, 0, {right, 100}, 27},
        {13, 0, {left, 100}, 29}, {14, 0, {right, 100}, 31}, {0, 0, {right, 100}, 0},
        // The band below the page, at the end of the program: no row there.
        {12, 0, Cell(0, R), 27},
    };
    for (const auto& c : cases) {
        // The grid starts at y 35 and a row is 60 high, so a point below 35 + 60 * R lies in the
        // band under the page. That case needs the end of the program scrolled into view.
        const bool atEnd = c.at.y > 35 + 60 * R;
        EditorView.LadderScroll = atEnd ? (LadderRowsInUse() - R) * R : 0;
        EditorView.EditorTool = c.tool;
        // Tools 1 to 9 follow one order of letters and LastNot another, so the slot is found by
        // way of the letter. Tool 7 is H, which is slot 8. Taking the tool's number less 1 would
        // hit the wrong slot for tools 6 to 9.
        if (c.tool >= 1 && c.tool <= 9) Editor().LastNot[std::string("IQMTCFGDH").find(" IQMTCGHFD"[c.tool])] = c.lastNot;
        ui::test::MouseMove(Editor(), c.at);
        EXPECT_EQ(Editor().GetCursorId(), c.cursor) << "tool " << c.tool << " at " << c.at.x << "," << c.at.y;
        // The choice set for this case would change the cursor expected in later ones.
        for (uint8_t& n : Editor().LastNot) n = 0;
    }
}

// The flag is set when three things hold: block values are being viewed, the mouse is over the
// coil column, and the coil is a block such as T2. A Q coil, a contact column or the view switched
// off gives 0.
TEST_F(MouseTest, TheCoilOfABlockUnderTheMouseIsMarkedForTheValueBox) {
    SetLine(1, "I1       3T2");
    SetLine(2, "I1       3Q1");
    const struct {
        uint8_t view;
        ui::Point at;
        uint8_t over;
    } cases[] = {{1, Cell(6, 1), 1}, {1, Cell(6, 2), 0}, {1, Cell(4, 1), 0}, {0, Cell(6, 1), 0}};
    for (const auto& c : cases) {
        ModeFlags.ViewBlockValues = c.view;
        ui::test::MouseMove(Editor(), c.at);
        EXPECT_EQ(Editor().OverBlockCoil, c.over) << c.at.x << "," << c.at.y << " view " << int(c.view);
    }
}

TEST_F(MouseTest, ToolsActWhereTheyFitAndBeepElsewhere) {
    SetLine(1, "I1 M2    3Q1");
    SetLine(2, "I3          ");
    const struct {
        const char* name;
        int tool, column, pageRow;
        int line;
        const char* after;
        bool beep;
    } cases[] = {
        {"short on a contact", 10, 4, 1, 1, "I1 M2 -- 3Q1", false},
        {"short on a coil beeps", 10, 6, 1, 1, "I1 M2 -- 3Q1", true},
        {"delete a present contact", 12, 2, 1, 1, "I1    -- 3Q1", false},
        {"delete a present coil", 12, 6, 1, 1, "I1    --    ", false},
        {"I on a coil beeps", 1, 6, 2, 2, "I3          ", true},
        {"a link on a contact beeps", 11, 0, 2, 2, "I3          ", true},
    };
    for (const auto& c : cases) {
        // Clears the beeps of the case before, which would otherwise count for this one.
        ui::test::Reset();
        EditorView.EditorTool = c.tool;
        Click(c.column, c.pageRow);
        EXPECT_EQ(Line(c.line), c.after) << c.name;
        EXPECT_EQ(EditorView.CursorColumn, c.column) << c.name;
        EXPECT_EQ(CursorRow(), c.pageRow) << c.name;
        EXPECT_EQ(!ui::test::Beeps().empty(), c.beep) << c.name;
        EXPECT_TRUE(ui::test::MessageBoxesShown().empty()) << c.name;
        EXPECT_EQ(EditorView.EditorTool, c.tool) << c.name;  // the tool stays selected
    }
    EditorView.EditorTool = 11;
    Click(1, 2);
    EXPECT_EQ(LineLink(2, 2), 3);
    EXPECT_EQ(LineCell(1, 2), kGlyphLinkDown);
    Click(1, 0);  // nothing joins line 0 upward
    EXPECT_EQ(LineLink(0, 2), 0);
    EXPECT_FALSE(ModeFlags.PollSuspended);
}

TEST_F(MouseTest, DeleteToolAsksOnAnEmptyPlace) {
    SetLine(3, "   M2       ");
    SetLine(4, "I4          ");
    EditorView.EditorTool = 12;
    ui::test::AnswerMessageBox(ui::IDYES);
    Click(0, 3);
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_NE(ui::test::MessageBoxesShown()[0].text.find("04"), std::string::npos);
    EXPECT_EQ(Line(3), "I4          ");
}

// What the screen shows: the view as painted now, against a whole paint of
// the records. The screen paints while a question or a dialog is up, so
// that paint comes first; the press alone acts (its release goes to the box).
TEST_F(MouseTest, EachToolsEditIsOnTheViewBeforeTheNextInput) {
    const struct {
        const char* name;
        int tool, column, pageRow;
        bool question;  // the delete tool's question, answered Yes
    } cases[] = {
        {"contact I", 1, 4, 1, false},        {"coil M", 3, 6, 2, false},
        {"short", 10, 4, 2, false},           {"vertical link", 11, 1, 2, false},
        {"delete a contact", 12, 0, 1, false}, {"delete a line", 12, 2, 1, true},
        {"delete a comment row", 12, 0, 3, true}, {"insert a line", 13, 0, 1, false},
        {"comment row", 14, 0, 2, false},
    };
    for (const auto& c : cases) {
        EditScene();
        const std::string before = AllCells();
        EditorView.EditorTool = c.tool;
        // Paints the scene before the tool acts, so that a missing repaint leaves an old picture
        // to be found.
        ui::test::Grab(Editor());
        ui::test::MouseMove(Editor(), Cell(c.column, c.pageRow));
        ui::test::MousePress(Editor(), Cell(c.column, c.pageRow));
        // Only the deletes aimed at an empty place or at a comment row may ask; the other tools
        // act without a message.
        EXPECT_EQ(ui::test::MessageBoxesShown().size(), c.question ? 1u : 0u) << c.name;
        // A tool that did nothing would pass the view check. Comment rows show in the count, which
        // starts at 1 in this scene.
        const bool changed = AllCells() != before || Ladder.CommentLineCount != 1;
        EXPECT_TRUE(changed) << c.name << ": the tool changed nothing";
        EXPECT_TRUE(ViewIsCurrent()) << c.name << ": the view is stale";
        ui::test::MouseRelease(Editor(), Cell(c.column, c.pageRow));
    }
}

TEST_F(MouseTest, TheClickAfterADeletedLineActsOnTheLineShownThere) {
    SetLine(1, "   M2       ");
    SetLine(2, "I4 I5       ");
    EditorView.EditorTool = 12;
    // The grab makes the view paint while the question is up, when the line is still there. The
    // deletion after Yes must therefore cause a paint of its own.
    ui::test::AnswerMessageBox([this](const ui::test::MessageBoxSeen&) {
        ui::test::Grab(Editor());  // the view under the question
        return ui::IDYES;
    });
    ui::test::Grab(Editor());
    ui::test::MouseMove(Editor(), Cell(0, 1));
    ui::test::MousePress(Editor(), Cell(0, 1));
    // Line 2 moved up: its contacts are drawn on page row 1, none on row 2.
    const ui::Bitmap shown = ui::test::Grab(Editor());
    // Each rectangle reaches 25 pixels beyond the middles of columns 0 and 2, so it takes in both
    // contacts of the row. Blue is the colour looked for as a sign of a drawn contact.
    const ui::Rect row1 = {Cell(0, 1).x - 25, Cell(0, 1).y - 25, Cell(2, 1).x + 25, Cell(2, 1).y + 25};
    const ui::Rect row2 = {Cell(0, 2).x - 25, Cell(0, 2).y - 25, Cell(2, 2).x + 25, Cell(2, 2).y + 25};
    EXPECT_TRUE(HasColour(shown, row1, ui::RGB(0, 0, 255)));
    EXPECT_FALSE(HasColour(shown, row2, ui::RGB(0, 0, 255)));
    ui::test::MouseRelease(Editor(), Cell(0, 1));
    // The next click erases the contact the user sees there.
    Click(2, 1);
    EXPECT_EQ(Line(1), "I4          ");
}

TEST_F(MouseTest, ToolsOnACommentRowOrPastTheRowsDoNothing) {
    PutComment(2, "note");
    EditorView.EditorTool = 5;  // C
    Click(0, 2);
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    EXPECT_EQ(Ladder.CommentLineCount, 1);

    // The view moved under the resting mouse: the click tests its own point.
    EditorView.EditorTool = 10;
    // The mouse comes to rest while row 4 is still a program row. Then a comment takes that row,
    // and a click that relied on the earlier move would write a short.
    ui::test::MouseMove(Editor(), Cell(0, 4));
    PutComment(4, "moved in");
    ui::test::MouseClick(Editor(), Cell(0, 4));
    EXPECT_EQ(Ladder.CommentTexts[4][0], std::string("moved in"));
    EXPECT_EQ(LineCell(ProgramLineOfRow(5), 0), ' ');
    EXPECT_FALSE(DocumentState.DocModified);
}

// A click in the band moves the page down by one row and puts the cursor on the last page row.
// When the end of the program is shown, no row is left below, and neither scroll nor cursor
// changes.
TEST_F(MouseTest, TheBandBelowThePageScrollsOneRow) {
    const int R = EditorFrame.LadderRowsPerPage;
    Click(2, R);
    EXPECT_EQ(EditorView.LadderCursorRow, R - 1);
    EXPECT_EQ(LadderTopRow(), 1);
    // The scroll bar gives the cursor's display row, not the top row: top row 1 plus page row R -
    // 1 is R.
    EXPECT_EQ(Editor().GetScrollPos(), R);

    EditorView.LadderScroll = (LadderRowsInUse() - R) * R;  // the end is shown
    EditorView.LadderCursorRow = 3;
    Click(2, R);
    EXPECT_EQ(LadderTopRow(), LadderRowsInUse() - R);
    EXPECT_EQ(EditorView.LadderCursorRow, 3);  // past the rows in use: no place
}

TEST_F(MouseTest, AClickClearsTheMarksFirst) {
    Editor().MarkStart = 2;
    Editor().MarkEnd = 4;
    EditorView.RepaintAll = 0;
    EditorView.EditorTool = 13;
    SetLine(1, "I1          ");
    Click(0, 1);
    EXPECT_EQ(Editor().MarkStart, 0);
    EXPECT_EQ(Editor().MarkEnd, 0);
    EXPECT_EQ(Line(1), kBlank);  // then the tool: a line inserted
    EXPECT_EQ(Line(2), "I1          ");
}

// The first right click, with a tool chosen, only drops the tool: the pointer goes back to 1 and
// no mark is set. The second finds no tool and opens the menu, whose command 20001 sets both marks
// to 4, row 3 counted from 1.
TEST_F(MouseTest, RightButtonDropsTheToolThenOpensTheMenu) {
    EditorView.EditorTool = 4;
    ui::test::MouseMove(Editor(), Cell(0, 3));
    ui::test::AnswerPopupMenu(20001);
    ui::test::MouseClick(Editor(), Cell(0, 3), true);
    EXPECT_EQ(EditorView.EditorTool, 0);
    EXPECT_EQ(Editor().GetCursorId(), 1);
    EXPECT_EQ(Editor().MarkStart, 0);

    ui::test::MouseClick(Editor(), Cell(0, 3), true);
    EXPECT_EQ(Editor().MarkStart, 4);
    EXPECT_EQ(Editor().MarkEnd, 4);
    EXPECT_EQ(EditorView.LadderCursorRow, 0);  // the right button leaves the cursor
}

// On a comment row the column does not matter: a double click in column 3 opens the text, and
// after OK the cursor goes to column 0 of the next row. On a contact the dialog is preset from the
// cell: "m5" gives tab M, closed, number 5.
TEST_F(MouseTest, DoubleClickOpensTheDialogOfTheElement) {
    PutComment(2, "old");
    SetLine(0, "m5          ");
    ui::test::AnswerDialog(kCommentDialogId, [](ui::Dialog& d) {
        EXPECT_EQ(ui::Edit(d, kCommentEdits[0]).GetText(), "old");
        ui::Edit(d, kCommentEdits[0]).SetText("new");
        d.PressButton(ui::IDOK);
    });
    DoubleClick(3, 2);
    EXPECT_STREQ(Ladder.CommentTexts[2][0], "new");
    EXPECT_TRUE(DocumentState.DocModified);
    EXPECT_EQ(EditorView.CursorColumn, 0);
    EXPECT_EQ(CursorRow(), 3);

    ui::test::AnswerDialog(kContactDialogId, [](ui::Dialog& d) {
        EXPECT_EQ(ui::TabControl(d, kContactTabs).GetSel(), kKindM);
        EXPECT_EQ(ui::RadioButton(d, kContactClosed).GetCheck(), 1);
        EXPECT_EQ(ui::ComboBox(d, kContactNumber).GetText(), "5");
        d.PressButton(ui::IDCANCEL);
    });
    DoubleClick(0, 0);
    // The parentheses are needed because the preprocessor would split the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{kCommentDialogId, kContactDialogId}));
    EXPECT_FALSE(ModeFlags.PollSuspended);
}

// ---- the parameter view ---------------------------------------------------------

class ParamMouseTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        Make(false);
    }
    // The middle of a value cell: rows are 25 high from y 35, so page row 2 gives 35 + 50 + 12 =
    // 97.
    static ui::Point Value(int pageRow) { return {690, 35 + 25 * pageRow + 12}; }
};

TEST_F(ParamMouseTest, ReadOnlyValuesShowTheirCursorAndTakeNoClick) {
    const int n = ListRowOf(1300);
    // Two rows are wanted above 13-00; with fewer the scroll value would fall below 0.
    ASSERT_GT(n, 2);
    EditorView.ParamScroll = (n - 2) * EditorFrame.ParamRowsPerPage;  // 13-00 on page row 2
    ui::test::MouseMove(Editor(), Value(2));
    EXPECT_EQ(Editor().GetCursorId(), 36);
    ui::test::MouseClick(Editor(), Value(2));
    // The click on a read-only value leaves the cursor on row 0 instead of moving it to row 2.
    EXPECT_EQ(EditorView.ParamCursorRow, 0);
    ui::test::MouseDoubleClick(Editor(), Value(2));
    EXPECT_TRUE(ui::test::DialogsShown().empty());

    ui::test::MouseMove(Editor(), Value(1));  // 12-xx, editable
    EXPECT_EQ(Editor().GetCursorId(), 1);
    ui::test::MouseClick(Editor(), Value(1));
    EXPECT_EQ(EditorView.ParamCursorRow, 1);
    // Left of the value column the pointer is the plain one, 0, whatever the row.
    ui::test::MouseMove(Editor(), {500, 100});
    EXPECT_EQ(Editor().GetCursorId(), 0);

    ui::test::AnswerDialogWith(45, ui::IDCANCEL);
    ui::test::MouseDoubleClick(Editor(), Value(1));
    // One dialog in the list also shows that the double click on 13-00 opened none.
    EXPECT_EQ(ui::test::DialogsShown(), std::vector<int>{45});
}

}  // namespace
}  // namespace editortest
