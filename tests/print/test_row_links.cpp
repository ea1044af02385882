// test_row_links.cpp - the last used row and the comment-row link marks.
#include <gtest/gtest.h>

#include <cstring>

#include "document/records.h"
#include "ladder/rows.h"
#include "print/row_links.h"
#include "tests/support/records_reset.h"

namespace {

class RowLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAllRecords();
        std::memset(&Ladder.LadderCells[1], ' ', kLadderCellCount);
    }
    // Display row `row` becomes a comment row (in document order).
    static void CommentAt(int row) {
        Ladder.RowIsComment[row] = 1;
        ++Ladder.CommentLineCount;
    }
    static void Use(int line) {
        LineCell(line, 0) = 'I';
        LineCell(line, 1) = '1';
    }
};

TEST_F(RowLinksTest, LastUsedRowCountsDisplayRowsOrProgramLines) {
    EXPECT_EQ(FindLastUsedRow(true), 0);
    EXPECT_EQ(FindLastUsedRow(false), 0);

    CommentAt(10);  // an empty comment row counts as used
    EXPECT_EQ(FindLastUsedRow(true), 11);
    EXPECT_EQ(FindLastUsedRow(false), 0);

    Use(20);  // display row 21, after the comment row
    EXPECT_EQ(FindLastUsedRow(true), 22);
    EXPECT_EQ(FindLastUsedRow(false), 21);

    Use(6);
    LineCell(20, 0) = LineCell(20, 1) = ' ';
    EXPECT_EQ(FindLastUsedRow(true), 11);
    EXPECT_EQ(FindLastUsedRow(false), 7);
}

TEST_F(RowLinksTest, JunctionGlyphsWithoutLinkFlagsLeaveALineEmpty) {
    LineCell(12, 2) = kGlyphLinkDown;
    LineCell(12, 5) = kGlyphThrough;
    EXPECT_FALSE(LineIsUsed(12));
    EXPECT_EQ(FindLastUsedRow(false), 0);
    LineLink(12, 8) = 3;
    EXPECT_TRUE(LineIsUsed(12));
    EXPECT_EQ(FindLastUsedRow(false), 13);
    // The coil's cells count as any other.
    LineLink(12, 8) = 0;
    LineCell(39, 11) = '1';
    EXPECT_EQ(FindLastUsedRow(false), 40);
}

// A comment count that the row flags do not bear out walks the line index
// below 0: no line outside the program is read.
TEST_F(RowLinksTest, ACommentCountWithoutItsRowsReadsNoLineOutsideTheProgram) {
    Ladder.CommentLineCount = kMaxCommentRows;
    EXPECT_EQ(FindLastUsedRow(true), 0);
    Use(0);
    EXPECT_EQ(FindLastUsedRow(true), 121);
    Ladder.CommentLineCount = 5000;  // damaged: held to the rows the record has
    EXPECT_EQ(FindLastUsedRow(true), 121);
}

TEST_F(RowLinksTest, CommentRowsBetweenALinkDownAndALinkUpAreMarkedInTheirColumn) {
    // Rows: 0-4 lines 0-4, 5 and 6 comments, 7 line 5.
    CommentAt(5);
    CommentAt(6);
    LineCell(4, 2) = kGlyphLinkDown;
    LineCell(5, 2) = kGlyphLinkUp;
    CommentLinkMarks marks;
    std::memset(&marks, 7, sizeof marks);
    MarkCommentRowLinks(marks, true);
    for (int row = 0; row < kDisplayRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(marks.Column[0][row], row == 5 || row == 6 ? 1 : 0);
        EXPECT_EQ(marks.Column[1][row], 0);
        EXPECT_EQ(marks.Column[2][row], 0);
    }
}

TEST_F(RowLinksTest, TheUpwardPassMarksARowBelowALineWithoutADownLink) {
    CommentAt(3);  // rows 0-2 lines 0-2, 3 comment, 4 line 3
    LineCell(2, 5) = '-';
    LineCell(3, 5) = kGlyphLinkUp;
    LineCell(3, 8) = kGlyphThrough;
    CommentLinkMarks marks{};
    MarkCommentRowLinks(marks, true);
    EXPECT_EQ(marks.Column[0][3], 0);
    EXPECT_EQ(marks.Column[1][3], 1);
    EXPECT_EQ(marks.Column[2][3], 1);
}

TEST_F(RowLinksTest, WithoutCommentRowsTheMarksKeepWhatTheyHeld) {
    CommentAt(3);
    LineCell(2, 2) = kGlyphLinkDown;
    CommentLinkMarks marks;
    std::memset(&marks, 7, sizeof marks);
    MarkCommentRowLinks(marks, false);
    EXPECT_EQ(marks.Column[0][3], 7);
    EXPECT_EQ(marks.Column[2][100], 7);
}

}  // namespace
