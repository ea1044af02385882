// test_cursor.cpp - the cursor steps of both views and the scroll bar that
// follows the cursor.
#include "tests/ladder_gui/editor_fixture.h"

namespace editortest {
namespace {

using CursorTest = EditorTest;

struct LadderStep {
    const char* name;
    int rows, comments;          // R and CommentLineCount
    int top, row, column;        // before
    unsigned step;               // SB_ code through the scroll bar, or one of the kinds below
    int wantTop, wantRow, wantColumn;
    bool wantRepaint;
};
constexpr unsigned kLeft = 100, kRight = 101;

TEST_F(CursorTest, LadderSteps) {
    Make();
    const LadderStep cases[] = {
        {"up on the first row stays", 10, 0, 0, 0, 2, ui::SB_LINEUP, 0, 0, 2, false},
        {"up on the page's first row scrolls", 10, 0, 5, 0, 2, ui::SB_LINEUP, 4, 0, 2, true},
        {"down on the page's last row scrolls", 10, 0, 0, 9, 0, ui::SB_LINEDOWN, 1, 9, 0, true},
        {"down on the program's last row stays", 10, 0, 30, 9, 0, ui::SB_LINEDOWN, 30, 9, 0, false},
        {"comment rows lengthen the program", 10, 2, 30, 9, 0, ui::SB_LINEDOWN, 31, 9, 0, true},
        {"page down near the end stops on the last row", 10, 0, 28, 3, 0, ui::SB_PAGEDOWN, 30, 9, 0, true},
        {"page down in the middle keeps the row", 10, 0, 5, 3, 0, ui::SB_PAGEDOWN, 15, 3, 0, true},
        {"page up near the start stops on the first row", 10, 0, 2, 5, 0, ui::SB_PAGEUP, 0, 0, 0, true},
        {"left on the program's first cell stays", 10, 0, 0, 0, 0, kLeft, 0, 0, 0, false},
        {"left from contact 1 goes to the coil above", 10, 0, 0, 4, 0, kLeft, 0, 3, 6, false},
        {"left on the page's first row scrolls", 10, 0, 5, 0, 0, kLeft, 4, 0, 6, true},
        {"right on the program's last coil stays", 10, 0, 30, 9, 6, kRight, 30, 9, 6, false},
        {"right on a coil goes to the next row", 10, 0, 0, 2, 6, kRight, 0, 3, 0, false},
        {"right on the page's last coil scrolls", 10, 0, 0, 9, 6, kRight, 1, 9, 0, true},
        {"right within a row", 10, 0, 0, 2, 3, kRight, 0, 2, 4, false},
        // A page taller than the program keeps the cursor on the program's rows.
        {"down on the last row in use of a tall page", 45, 0, 0, 39, 0, ui::SB_LINEDOWN, 0, 39, 0, false},
        {"page down on a tall page", 45, 2, 0, 3, 0, ui::SB_PAGEDOWN, 0, 41, 0, false},
        {"right on the last coil of a tall page", 45, 0, 0, 39, 6, kRight, 0, 39, 6, false},
    };
    for (const auto& c : cases) {
        EditorFrame.LadderRowsPerPage = c.rows;
        Ladder.CommentLineCount = c.comments;
        Send(EditorCmdEnterView);
        EditorView.LadderScroll = c.top * c.rows;
        EditorView.LadderCursorRow = c.row;
        EditorView.CursorColumn = c.column;
        EditorView.RepaintAll = 0;
        if (c.step == kLeft) Editor().CursorLeft();
        else if (c.step == kRight) Editor().CursorRight();
        else ui::test::ClickScrollBar(Editor(), c.step);
        EXPECT_EQ(LadderTopRow(), c.wantTop) << c.name;
        EXPECT_EQ(EditorView.LadderScroll % c.rows, 0) << c.name;
        EXPECT_EQ(EditorView.LadderCursorRow, c.wantRow) << c.name;
        EXPECT_EQ(EditorView.CursorColumn, c.wantColumn) << c.name;
        EXPECT_EQ(EditorView.RepaintAll != 0, c.wantRepaint) << c.name;
        if (c.step != kRight || c.column == 6) {
            EXPECT_EQ(Editor().GetScrollPos(), c.wantTop + c.wantRow) << c.name;
        }
    }
}

TEST_F(CursorTest, ThumbDragPutsTheCursorOnTheDraggedRowWithinTheProgram) {
    Make();
    const struct {
        int top, row, thumb;
        int wantTop, wantRow;
        bool repaint;
    } cases[] = {
        {0, 0, 39, 30, 9, true},   // to the end: the page stops at the last rows
        {0, 4, 20, 16, 4, true},   // the cursor keeps its place on the page
        {10, 5, 3, 0, 3, true},    // near the start: the page stops at the top
        {3, 2, 5, 3, 2, false},    // the page does not move
        {0, 0, 500, 30, 9, true},  // a row past the bar's end counts as its last
    };
    for (const auto& c : cases) {
        EditorView.LadderScroll = c.top * 10;
        EditorView.LadderCursorRow = c.row;
        EditorView.RepaintAll = 0;
        Editor().Dispatch({ui::WM_VSCROLL, ui::MakeWParam(ui::SB_THUMBTRACK, unsigned(c.thumb)), 0});
        EXPECT_EQ(LadderTopRow(), c.wantTop) << c.thumb;
        EXPECT_EQ(EditorView.LadderCursorRow, c.wantRow) << c.thumb;
        EXPECT_EQ(Editor().GetScrollPos(), c.wantTop + c.wantRow) << c.thumb;
        EXPECT_EQ(EditorView.RepaintAll != 0, c.repaint) << c.thumb;
    }
    // The end of a drag and the other codes leave the view as it is.
    for (unsigned code : {ui::SB_THUMBPOSITION, ui::SB_TOP, ui::SB_BOTTOM, ui::SB_ENDSCROLL}) {
        Editor().Dispatch({ui::WM_VSCROLL, ui::MakeWParam(code, 0), 0});
        EXPECT_EQ(LadderTopRow(), 30);
        EXPECT_EQ(EditorView.LadderCursorRow, 9);
    }
}

TEST_F(CursorTest, ANewPageHeightKeepsTheTopRowAsTheQuotient) {
    Make();
    EditorFrame.LadderRowsPerPage = 10;
    EditorView.LadderScroll = 30;
    EditorFrame.LadderRowsPerPage = 12;
    EXPECT_EQ(LadderTopRow(), 2);
}

TEST_F(CursorTest, ParameterSteps) {
    Make(false);  // 25 rows to a page
    const struct {
        const char* name;
        uint8_t compare;
        int count, top, row;
        unsigned step;
        int wantTop, wantRow;
    } cases[] = {
        {"up on the first row", 0, 156, 0, 0, ui::SB_LINEUP, 0, 0},
        {"down within the page", 0, 156, 0, 3, ui::SB_LINEDOWN, 0, 4},
        {"down on the page's last row scrolls", 0, 156, 0, 24, ui::SB_LINEDOWN, 1, 24},
        {"down at the list's end stays", 0, 156, 131, 24, ui::SB_LINEDOWN, 131, 24},
        {"page down near the end", 0, 156, 125, 2, ui::SB_PAGEDOWN, 131, 24},
        {"page up near the start", 0, 156, 4, 9, ui::SB_PAGEUP, 0, 0},
        {"a comparison scrolls on every line step", 1, 40, 0, 3, ui::SB_LINEDOWN, 1, 24},
        {"... until the list's end", 1, 40, 15, 24, ui::SB_LINEDOWN, 15, 24},
        {"... and back up", 1, 40, 7, 10, ui::SB_LINEUP, 6, 0},
    };
    for (const auto& c : cases) {
        DocumentState.DocIsCompare = c.compare;
        Params.SelectedParamCount = c.count;
        Editor().SetScrollRange(0, c.count - 1);
        EditorView.ParamScroll = c.top * 25;
        EditorView.ParamCursorRow = c.row;
        EditorView.RepaintAll = 0;
        ui::test::ClickScrollBar(Editor(), c.step);
        EXPECT_EQ(ParamTopRow(), c.wantTop) << c.name;
        EXPECT_EQ(EditorView.ParamCursorRow, c.wantRow) << c.name;
        EXPECT_EQ(Editor().GetScrollPos(), c.wantTop + c.wantRow) << c.name;
        EXPECT_EQ(EditorView.RepaintAll, 1) << c.name;
    }
}

}  // namespace
}  // namespace editortest
