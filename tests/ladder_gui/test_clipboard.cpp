// Marks over display rows and the editor's own clipboard: copy, cut, delete
// and paste with their refusal, the block records that travel with the
// coils, and marks left past the rows in use.
#include "tests/ladder_gui/edit_fixture.h"

#include <functional>

#include "document/function_blocks.h"
#include "ui/menu.h"

namespace editortest {
namespace {

// Drives the editor through simulated mouse, menu and keyboard input, then reads back its marks
// and the global ladder records. Commands 20001 and 20002 set the start and end marks, 20003 and
// 20004 share the cut and copy enabler, and 20005 is paste. Row arguments count from 0 while the
// stored marks count from 1, which leaves 0 to mean no mark.
class ClipboardTest : public EditTest {
protected:
    // Sets a mark as the pop-up menu does, at page row `pageRow`.
    void Mark(int command, int pageRow) {
        ui::test::MouseMove(Editor(), Cell(0, pageRow));
        // The answer has to be waiting before the click, because the click is what opens the menu.
        ui::test::AnswerPopupMenu(command);
        ui::test::MouseClick(Editor(), Cell(0, pageRow), true);
    }
    void MarkRows(int first, int last) {  // display rows on the first page, from 0
        Mark(20001, first);
        Mark(20002, last);
    }
    static void Numbered(int from, int to) {
        for (int l = from; l <= to; ++l)
            SetLine(l, std::string("I") + char('1' + l % 7) + " M" + char('1' + l % 9) + std::string(7, ' '));
    }
    bool Enabled(int id) {
        ui::CommandEnabler ce(id);
        if (id <= 20002) Editor().CeMark(ce);
        else if (id <= 20004) Editor().CeCutCopy(ce);
        else Editor().CePaste(ce);
        return ce.Enabled();
    }
};

TEST_F(ClipboardTest, MarksFormARangeEitherWayRound) {
    Mark(20001, 5);
    EXPECT_EQ(Editor().MarkStart, 6);
    EXPECT_EQ(Editor().MarkEnd, 6);  // a single mark is a one-row range
    // The end mark lands above the start, on page row 2, so the two swap: rows 2 to 5 are stored
    // as 3 to 6.
    Mark(20002, 2);
    EXPECT_EQ(Editor().MarkStart, 3);
    EXPECT_EQ(Editor().MarkEnd, 6);
    EXPECT_EQ(Editor().LastMarkStart, 3);
    EXPECT_EQ(Editor().LastMarkEnd, 6);
}

TEST_F(ClipboardTest, EnablersFollowTheMarksTheClipboardAndTheMode) {
    EXPECT_TRUE(Enabled(20001));
    EXPECT_FALSE(Enabled(20003));
    EXPECT_FALSE(Enabled(20005));
    MarkRows(1, 2);
    EXPECT_TRUE(Enabled(20004));
    Key('C', ui::KEYMOD_CTRL);
    EXPECT_TRUE(Enabled(20005));
    // Paste was enabled a moment ago by the full clipboard, and marking needs no clipboard at all,
    // so the monitor flag alone must turn these off.
    ModeFlags.MonitorActive = 1;
    for (int id = 20001; id <= 20005; ++id) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(ClipboardTest, CopyAndPasteRowsWithTheirCommentsAndLinks) {
    Numbered(0, 5);
    LineLink(2, 2) = 3;
    PutComment(2, "between 1 and 2");
    RelinkLadder();
    MarkRows(1, 3);  // line 1, the comment, line 2
    Key('C', ui::KEYMOD_CTRL);
    EXPECT_EQ(Editor().MarkStart, 0);
    ASSERT_EQ(Editor().ClipboardFull, 1);
    const std::string line1 = Line(1), line2 = Line(2);

    At(0, 6);  // line 5
    // Cleared here so that the check further down sees the paste and not the set-up.
    DocumentState.DocModified = 0;
    Key('V', ui::KEYMOD_CTRL);
    EXPECT_EQ(Ladder.CommentLineCount, 2);
    EXPECT_EQ(Line(5), line1);
    EXPECT_EQ(Ladder.RowIsComment[7], 1);
    EXPECT_STREQ(Ladder.CommentTexts[7][0], "between 1 and 2");
    EXPECT_EQ(Line(6), line2);
    EXPECT_EQ(LineLink(6, 2), 3);
    EXPECT_EQ(LineCell(5, 2), kGlyphLinkDown);  // relinked
    EXPECT_EQ(Line(7), "I6 M6       ");
    // Three rows went in at row 6, and the cursor stops on the row after them.
    EXPECT_EQ(CursorRow(), 9);
    EXPECT_TRUE(DocumentState.DocModified);

    // The clipboard stays full: the same rows go in again.
    Key('V', ui::KEYMOD_CTRL);
    EXPECT_EQ(Ladder.CommentLineCount, 3);
}

TEST_F(ClipboardTest, APastedLineOnACommentRowGoesAboveIt) {
    Numbered(0, 4);
    MarkRows(0, 0);
    Key('C', ui::KEYMOD_CTRL);
    PutComment(3, "note");
    At(0, 3);
    Key('V', ui::KEYMOD_CTRL);
    EXPECT_EQ(Ladder.RowIsComment[3], 0);
    EXPECT_EQ(ProgramLineOfRow(3), 3);
    EXPECT_EQ(Line(3), Line(0));
    EXPECT_EQ(Ladder.RowIsComment[4], 1);
}

TEST_F(ClipboardTest, APasteThatDoesNotFitChangesNothing) {
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        // Two lines where only one fits: the first would go in.
        {"lines", [] { LineCell(38, 0) = 'I'; }},
        {"comment rows", [] { for (int i = 0; i < kMaxCommentRows - 1; ++i) PutComment(10, "c"); }},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh document and an empty list of shown message boxes, or the
        // count of one would fail in the second round.
        ui::test::Reset();
        NewDocument();
        Numbered(0, 1);
        PutComment(1, "copied");
        At(0, 0);
        MarkRows(0, 2);  // line 0, the comment, line 1
        Key('C', ui::KEYMOD_CTRL);
        c.arrange();
        // Changed after the copy, so a refused paste that wrote older block records back would
        // show in the comparison.
        BlockRecord(BlockKind::Timer, 1).bytes[3] = 0x55;
        const LadderProgramRecord before = Ladder;
        const FunctionBlockTablesRecord blocks = FunctionBlockTables;
        At(0, 5);
        ui::test::AnswerMessageBox(ui::IDOK);
        Key('V', ui::KEYMOD_CTRL);
        // An assertion that stops the test, since the next lines index the first box.
        ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u) << c.name;
        EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, Utf8(6001)) << c.name;
        EXPECT_EQ(ui::test::MessageBoxesShown()[0].caption, Utf8(1011));
        EXPECT_EQ(ui::test::MessageBoxesShown()[0].type, ui::MB_OK | ui::MB_ICONINFORMATION);
        EXPECT_EQ(std::memcmp(&before, &Ladder, sizeof before), 0) << c.name;
        EXPECT_EQ(std::memcmp(&blocks, &FunctionBlockTables, sizeof blocks), 0) << c.name;
        EXPECT_EQ(CursorRow(), 5) << c.name;
        EXPECT_FALSE(DocumentState.DocModified) << c.name;
    }
}

TEST_F(ClipboardTest, BlockRecordsTravelWithTheirCoilsIntoAnotherDocument) {
    SetLine(0, "I1       3T3");
    SetLine(1, "I2       3G2");
    SetLine(2, "I3       3F2");
    SetLine(3, "I4       3C9");  // no counter 9: nothing to copy
    BlockRecord(BlockKind::Timer, 3).bytes[4] = 0x31;
    BlockRecord(BlockKind::AnalogCompare, 2).bytes[4] = 0x42;
    BlockRecord(BlockKind::ControlBlock, 2).bytes[4] = 0x53;
    // Copies by value, because the new document below resets the tables they come from.
    const FunctionBlockRecord g2 = BlockRecord(BlockKind::AnalogCompare, 2);
    const FunctionBlockRecord f2 = BlockRecord(BlockKind::ControlBlock, 2);
    MarkRows(0, 3);
    Key('C', ui::KEYMOD_CTRL);

    Send(EditorCmdNewDocument);  // the clipboard outlives the document
    Send(EditorCmdEnterView);
    // Shows that the new document really dropped the 0x31; otherwise the check after the paste
    // would pass without any record being pasted.
    ASSERT_EQ(BlockRecord(BlockKind::Timer, 3).bytes[4], DefaultBlockRecord(BlockKind::Timer, 3).bytes[4]);
    // C9 has no record of its own, so an existing counter is watched for a stray write.
    const FunctionBlockRecord c9before = BlockRecord(BlockKind::Counter, 4);
    Key('V', ui::KEYMOD_CTRL);
    EXPECT_EQ(BlockRecord(BlockKind::Timer, 3).bytes[4], 0x31);
    EXPECT_EQ(std::memcmp(&BlockRecord(BlockKind::AnalogCompare, 2), &g2, sizeof g2), 0);
    EXPECT_EQ(std::memcmp(&BlockRecord(BlockKind::ControlBlock, 2), &f2, sizeof f2), 0);
    EXPECT_EQ(std::memcmp(&BlockRecord(BlockKind::Counter, 4), &c9before, sizeof c9before), 0);
    EXPECT_EQ(Line(0), "I1       3T3");
}

TEST_F(ClipboardTest, CutAtTheEndPullsThePageUp) {
    const int R = EditorFrame.LadderRowsPerPage;
    Numbered(0, 39);
    EditorView.LadderScroll = (kProgramLines - R) * R;
    MarkRows(R - 3, R - 1);  // the last three lines
    At(0, R - 1);
    Key('X', ui::KEYMOD_CTRL);
    EXPECT_EQ(Line(37), kBlank);
    EXPECT_EQ(Line(36), "I2 M1       ");
    // The program keeps its 40 lines, with blank ones coming in at the end, so the last page still
    // starts at the same row.
    EXPECT_EQ(LadderTopRow(), kProgramLines - R);
    EXPECT_EQ(Editor().MarkStart, 0);
    EXPECT_TRUE(DocumentState.DocModified);
    // Pasted back they are the same lines.
    At(0, R - 3);
    Key('V', ui::KEYMOD_CTRL);
    EXPECT_EQ(Line(37), "I3 M2       ");
    EXPECT_EQ(Line(39), "I5 M4       ");
}

TEST_F(ClipboardTest, MarksPastTheRowsInUseAreCutToThem) {
    SetLine(39, "I7          ");
    // Five comments after the 40 lines occupy rows 40 to 44, which the marks below name as 41 to
    // 45.
    for (int i = 0; i < 5; ++i) PutComment(40, "c");
    Editor().MarkStart = 41;
    Editor().MarkEnd = 45;
    // Written straight into the record, so the editor gets no chance to adjust its marks.
    Ladder.CommentLineCount = 0;  // the comments cleared under the marks
    std::memset(Ladder.RowIsComment, 0, sizeof Ladder.RowIsComment);
    Key('C', ui::KEYMOD_CTRL);
    EXPECT_EQ(Editor().ClipboardFull, 0);  // wholly past the rows: dropped
    EXPECT_EQ(Editor().MarkStart, 0);

    Editor().MarkStart = 41;
    Editor().MarkEnd = 45;
    // Delete must drop such marks too, and not fall back on the last line.
    Key(ui::VK_DELETE);
    EXPECT_EQ(Line(39), "I7          ");
    EXPECT_EQ(Editor().MarkStart, 0);

    // Marks 40 to 45 overlap the 40 rows in use by one, so the range shrinks to 40 to 40.
    Editor().MarkStart = 40;
    Editor().MarkEnd = 45;
    Key(ui::VK_DELETE);
    EXPECT_EQ(Line(39), kBlank);  // row 40 is line 39, and only it goes
    EXPECT_EQ(Editor().MarkStart, 0);

    Editor().MarkStart = 3;
    Editor().MarkEnd = 4;
    // Entering the view drops marks even when they lie within the rows in use.
    Send(EditorCmdEnterView);
    EXPECT_EQ(Editor().MarkStart, 0);
    EXPECT_EQ(Editor().MarkEnd, 0);
}

}  // namespace
}  // namespace editortest
