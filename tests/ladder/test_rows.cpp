// Program lines and display rows: link flags, junction glyphs, row mapping.
#include <utility>
#include <vector>

#include "ladder_fixture.h"

namespace {

using Rows = LadderFixture;

TEST_F(Rows, JunctionGlyphFollowsOwnAndLowerLink) {
    struct Case { uint8_t own, lower, left, glyph; };
    const Case cases[] = {
        {0, 0, 1, kGlyphStraight}, {0, 0, 0, kGlyphNone},
        {0, 3, 0, kGlyphLinkDown}, {0, 3, 1, kGlyphLinkDown},
        {3, 3, 0, kGlyphThrough},  {3, 0, 1, kGlyphLinkUp},
        // Damaged flags count as no link, own or below.
        {1, 0, 1, kGlyphStraight}, {5, 0, 0, kGlyphNone}, {7, 3, 0, kGlyphLinkDown},
        {3, 1, 0, kGlyphLinkUp},   {0, 2, 1, kGlyphStraight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JunctionGlyph(c.own, c.lower, c.left), c.glyph)
            << "own " << int(c.own) << " lower " << int(c.lower) << " left " << int(c.left);
}

TEST_F(Rows, RelinkWritesGlyphsOfWholeProgram) {
    struct Glyph { int line, junction; uint8_t glyph; };
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> links;  // (line, junction) joined to the line above
        std::vector<Glyph> expect;
    };
    const Case cases[] = {
        {"link on line 5", {{5, 2}}, {{4, 2, kGlyphLinkDown}, {5, 2, kGlyphLinkUp}, {6, 2, kGlyphNone}}},
        {"links on lines 5 and 6", {{5, 2}, {6, 2}},
         {{4, 2, kGlyphLinkDown}, {5, 2, kGlyphThrough}, {6, 2, kGlyphLinkUp}}},
        {"line 0 has nothing above", {{0, 1}, {0, 3}}, {{0, 1, kGlyphStraight}, {0, 3, kGlyphNone}}},
        {"line 39 ends a link", {{39, 3}}, {{38, 3, kGlyphLinkDown}, {39, 3, kGlyphLinkUp}}},
        {"across windows", {{36, 1}, {37, 1}}, {{35, 1, kGlyphLinkDown}, {36, 1, kGlyphThrough}, {37, 1, kGlyphLinkUp}}},
    };
    for (const Case& c : cases) {
        SetUp();
        Line(0, "I1 __ __ Q1");  // junction 1 follows a contact, junction 3 a blank
        for (auto [line, junction] : c.links) Join(line, junction);
        RelinkLadder();
        for (const Glyph& g : c.expect)
            EXPECT_EQ(LineCell(g.line, 3 * g.junction - 1), g.glyph)
                << c.name << ": line " << g.line << " junction " << g.junction;
        EXPECT_EQ(LineLink(0, 2), 0) << c.name;
        EXPECT_EQ(LineLink(0, 8), 0) << c.name;
    }
}

TEST_F(Rows, RelinkDerivesOccupiedFlagsButNotCoilNumber) {
    Line(7, "I1 __ m3 S/MA");
    LineLink(7, 11) = 5;  // the coil number's flag is not the relink's
    LineLink(7, 3) = 1;   // stale: the contact was erased
    RelinkLadder();
    const int expected[12] = {1, 1, -1, 0, 0, -1, 1, 1, -1, 1, 1, 5};
    for (int k = 0; k < 12; ++k) {
        if (expected[k] >= 0) {
            EXPECT_EQ(LineLink(7, k), expected[k]) << "cell " << k;
        }
    }
    EXPECT_EQ(LineCell(7, 2), kGlyphStraight);
    EXPECT_EQ(LineCell(7, 5), kGlyphNone);
    EXPECT_EQ(LineCell(7, 8), kGlyphStraight);
    // Cells of the other lines are blank, so their junctions show nothing.
    EXPECT_EQ(LineCell(8, 2), kGlyphNone);
}

TEST_F(Rows, ProgramLineOfRowSkipsCommentRows) {
    for (int r : {0, 5, 39}) EXPECT_EQ(ProgramLineOfRow(r), r);

    Ladder.RowIsComment[0] = Ladder.RowIsComment[3] = 1;
    Ladder.CommentLineCount = 2;
    const std::pair<int, int> rowToLine[] = {{0, -1}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {41, 39}};
    for (auto [row, line] : rowToLine) EXPECT_EQ(ProgramLineOfRow(row), line) << "row " << row;
}

TEST_F(Rows, ProgramLineOfRowStopsAtCommentCount) {
    // A stray flag beyond the counted comment rows is not a comment row.
    Ladder.RowIsComment[1] = Ladder.RowIsComment[6] = 1;
    Ladder.CommentLineCount = 1;
    EXPECT_EQ(ProgramLineOfRow(8), 7);
    EXPECT_EQ(ProgramLineOfRow(159), 158);
}

TEST_F(Rows, HexDigitValue) {
    const std::pair<char, int> digits[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'a', 0}, {'G', 0}, {' ', 0}};
    for (auto [c, v] : digits) EXPECT_EQ(HexDigitValue(uint8_t(c)), v) << c;
}

}  // namespace
