// The editor's keys: the cursor keys, the placement keys with their dialogs,
// erase, delete, links, comment rows, the refusals while running, and the
// parameter view's value edit.
#include "tests/ladder_gui/edit_fixture.h"

#include "document/function_blocks.h"
#include "ladder/gui/coil_dialog.h"
#include "ladder/gui/comment_dialog.h"
#include "ladder/gui/contact_dialog.h"
#include "params/gui/value_dialog.h"
#include "params/listing.h"

namespace editortest {
namespace {

using KeyTest = EditTest;

// A row has seven cursor columns: 0, 2 and 4 are contacts, 1, 3 and 5 the junctions right of them,
// and 6 is the coil. Right from column 6 wraps to column 0 of the next row, and Left from column 0
// to column 6 of the row above. Left at 0,0 and Up on row 0 have nowhere to go and stay put.
TEST_F(KeyTest, CursorKeysMoveTheCursorAndDropTheTool) {
    const struct {
        unsigned key;
        int column, row;       // before
        int wantColumn, wantRow;
    } cases[] = {
        {ui::VK_HOME, 4, 2, 0, 2}, {ui::VK_END, 2, 2, 6, 2},   {ui::VK_RIGHT, 6, 2, 0, 3},
        {ui::VK_LEFT, 0, 2, 6, 1}, {ui::VK_LEFT, 0, 0, 0, 0},  {ui::VK_DOWN, 3, 2, 3, 3},
        {ui::VK_UP, 3, 0, 3, 0},   {ui::VK_NEXT, 1, 0, 1, EditorFrame.LadderRowsPerPage},
    };
    for (const auto& c : cases) {
        // At takes a row of the page, not of the program. With the scroll back at 0, page row and
        // display row are the same number.
        EditorView.LadderScroll = 0;
        At(c.column, c.row);
        EditorView.EditorTool = 7;
        Key(c.key);
        EXPECT_EQ(EditorView.CursorColumn, c.wantColumn) << c.key;
        EXPECT_EQ(CursorRow(), c.wantRow) << c.key;
        // Left at 0,0 and Up on row 0 drop the tool as well, although the cursor does not move.
        EXPECT_EQ(EditorView.EditorTool, 0) << c.key;
    }
    EXPECT_FALSE(DocumentState.DocModified);
}

// A line is 12 characters: contacts at 0-1, 3-4 and 6-7, their junctions at 2, 5 and 8, the coil
// at 9-11. So A in column 2 writes "--" to characters 3 and 4 and steps on to column 4. Delete
// blanks two characters for a contact and three for a coil, and the cursor stays.
TEST_F(KeyTest, KeysWithoutADialogChangeTheCells) {
    const struct {
        const char* name;
        unsigned key;
        int column, line;
        const char* before;  // the line's cells
        const char* after;
        int wantColumn;
    } cases[] = {
        {"A: a short, two columns on", 'A', 2, 3, "I1       3Q1", "I1 --    3Q1", 4},
        {"A on a junction", 'A', 1, 3, "I1       3Q1", "I1       3Q1", 1},
        {"Delete erases a contact", ui::VK_DELETE, 2, 3, "I1 M2    3Q1", "I1       3Q1", 2},
        {"Delete erases a coil", ui::VK_DELETE, 6, 3, "I1       SQ1", "I1          ", 6},
        {"Space on a junction joins", ui::VK_SPACE, 3, 3, "I1 M2       ", "I1 M2       ", 3},
    };
    for (const auto& c : cases) {
        std::string before = c.before, after = c.after;
        before.resize(12, ' ');
        after.resize(12, ' ');
        SetLine(c.line, before);
        At(c.column, c.line);
        Key(c.key);
        EXPECT_EQ(Line(c.line), after) << c.name;
        EXPECT_EQ(EditorView.CursorColumn, c.wantColumn) << c.name;
        // Delete on a filled place erases at once; the question belongs to an empty place.
        EXPECT_TRUE(ui::test::MessageBoxesShown().empty()) << c.name;
    }
    EXPECT_EQ(LineLink(3, 5), 3);  // the Space on junction 2
}

// A key's edit is on the screen before the next key: the press alone (its
// release repaints too), the view painted while a question or dialog is up.
TEST_F(KeyTest, EachKeysEditIsOnTheViewBeforeTheNextKey) {
    const struct {
        const char* name;
        unsigned key;
        int column, row;
    } cases[] = {
        {"A", 'A', 0, 1},          {"L", 'L', 1, 2},        {"Delete a contact", ui::VK_DELETE, 0, 1},
        {"Delete a line", ui::VK_DELETE, 2, 1}, {"Backspace", ui::VK_BACK, 3, 2}, {"Insert", ui::VK_INSERT, 0, 1},
        {"Enter", ui::VK_RETURN, 0, 0}, {"N", 'N', 0, 2},    {"I", 'I', 4, 1},
        {"T on a coil", 'T', 6, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh scene, because the check after the key counts on the
        // scene's single comment row.
        EditScene();
        At(c.column, c.row);
        const std::string before = AllCells();
        // The view is painted once before the key, so the old picture is there to go stale.
        // Without it a first full paint could hide a missing repaint.
        ui::test::Grab(Editor());
        ui::test::KeyPress(Client(), c.key);
        // Guards the check that follows: a key that did nothing would leave the view current and
        // pass. The count of comment rows is tested too, since a new comment row can leave the
        // cells as they were.
        EXPECT_TRUE(AllCells() != before || Ladder.CommentLineCount != 1) << c.name << ": the key changed nothing";
        EXPECT_TRUE(ViewIsCurrent()) << c.name << ": the view is stale";
        ui::test::KeyRelease(Client(), c.key);
    }
}

// Alt with a letter is aimed at a menu or a button: the editor never sees it.
TEST_F(KeyTest, AltWithALetterChangesNothing) {
    SetLine(2, "I1       3Q1");
    // Columns 0, 1 and 6 are a contact, a junction and the coil, so a letter is also tried where
    // it would act without Alt: L on the junction, for example, or T on the coil.
    for (unsigned key : {'T', 'C', 'A', 'N', 'I', 'L'})
        for (int column : {0, 1, 6}) {
            At(column, 2);
            const std::string before = AllCells();
            Key(key, ui::KEYMOD_ALT);
            EXPECT_EQ(AllCells(), before) << char(key) << " at column " << column;
            EXPECT_EQ(EditorView.CursorColumn, column) << char(key);
        }
    EXPECT_EQ(Ladder.CommentLineCount, 0);
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    EXPECT_FALSE(DocumentState.DocModified);
}

TEST_F(KeyTest, LinkKeyTogglesAJunctionBelowLineZeroOnly) {
    SetLine(0, "I1          ");
    SetLine(1, "I2          ");
    At(1, 0);
    Key('L');
    EXPECT_EQ(LineLink(0, 2), 0);
    EXPECT_FALSE(DocumentState.DocModified);
    At(1, 1);
    Key('L');
    EXPECT_EQ(LineLink(1, 2), 3);
    EXPECT_EQ(LineCell(0, 2), kGlyphLinkDown);
    EXPECT_EQ(LineCell(1, 2), kGlyphLinkUp);
    // The same key takes the join away again. The document still counts as modified, although the
    // flag is back at its first value.
    Key('L');
    EXPECT_EQ(LineLink(1, 2), 0);
    EXPECT_TRUE(DocumentState.DocModified);
}

TEST_F(KeyTest, BackspaceErasesLeftAcrossTheRow) {
    SetLine(2, "I1       3Q1");
    SetLine(3, "I2 M3       ");
    At(0, 3);
    Key(ui::VK_BACK);  // to the coil of the row above
    EXPECT_EQ(EditorView.CursorColumn, 6);
    EXPECT_EQ(CursorRow(), 2);
    EXPECT_EQ(Line(2), "I1          ");
    // LineLink gives a reference, so the flag can be set here without the L key. Character 5 is
    // junction column 3, where the cursor is put next: one Backspace has to clear both M3 at
    // characters 3 and 4 and this flag.
    LineLink(3, 5) = 3;
    At(3, 3);
    Key(ui::VK_BACK);  // contact 2, and the link flag right of it
    EXPECT_EQ(Line(3), "I2          ");
    EXPECT_EQ(LineLink(3, 5), 0);
    EXPECT_TRUE(DocumentState.DocModified);
}

TEST_F(KeyTest, DeleteOnAnEmptyPlaceAsksForTheWholeLine) {
    SetLine(7, "   M2       ");
    SetLine(8, "I3          ");
    At(0, 7);
    // The answer is set up before the key, since the box opens and closes within the key call.
    ui::test::AnswerMessageBox(ui::IDNO);
    Key(ui::VK_DELETE);
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    const auto& box = ui::test::MessageBoxesShown()[0];
    EXPECT_NE(box.text.find("08"), std::string::npos) << box.text;  // display row 7, counted from 1
    EXPECT_EQ(box.caption, Utf8(1016));
    EXPECT_EQ(box.type, ui::MB_YESNO | ui::MB_DEFBUTTON2 | ui::MB_ICONQUESTION);
    EXPECT_EQ(Line(7), "   M2       ");
    // Polling may not stay suspended once the question is closed, even when the answer was No.
    EXPECT_FALSE(ModeFlags.PollSuspended);

    ui::test::AnswerMessageBox(ui::IDYES);
    Key(ui::VK_DELETE);
    EXPECT_EQ(Line(7), "I3          ");
    EXPECT_EQ(Line(8), kBlank);
    EXPECT_TRUE(DocumentState.DocModified);
}

TEST_F(KeyTest, EnterAndInsertOpenAnEmptyLine) {
    for (int l = 4; l <= 7; ++l) SetLine(l, std::string("I") + char('0' + l) + std::string(10, ' '));
    At(2, 5);
    Key(ui::VK_RETURN);  // below the cursor's line
    EXPECT_EQ(CursorRow(), 6);
    EXPECT_EQ(Line(5), "I5          ");
    EXPECT_EQ(Line(6), kBlank);
    EXPECT_EQ(Line(7), "I6          ");
    At(0, 4);
    Key(ui::VK_INSERT);  // at the cursor's line
    EXPECT_EQ(Line(4), kBlank);
    EXPECT_EQ(Line(5), "I4          ");
    EXPECT_TRUE(DocumentState.DocModified);
}

// Shift presets the closed choice, and the number offered is the last one used for the letter. The
// list counts from 0, so Choose(5) picks number 6. A closed contact is stored with a small letter,
// hence "i6". OK keeps number and choice as the letter's last ones.
TEST_F(KeyTest, ShiftLetterOpensTheContactDialogForANormallyClosedContact) {
    Editor().LastNumber[0] = 4;  // I
    At(2, 3);
    // The checks in the answer run when the dialog opens and not otherwise. This flag turns a
    // dialog that stayed away into a failure.
    bool seen = false;
    ui::test::AnswerDialog(kContactDialogId, [&](ui::Dialog& d) {
        seen = true;
        EXPECT_EQ(ui::TabControl(d, kContactTabs).GetSel(), kKindI);
        EXPECT_EQ(ui::RadioButton(d, kContactClosed).GetCheck(), 1);
        EXPECT_EQ(ui::ComboBox(d, kContactNumber).GetText(), "4");
        ui::ComboBox(d, kContactNumber).Choose(5);
        d.PressButton(ui::IDOK);
    });
    Key('I', ui::KEYMOD_SHIFT);
    EXPECT_TRUE(seen);
    EXPECT_EQ(Line(3).substr(3, 2), "i6");
    EXPECT_EQ(EditorView.CursorColumn, 4);
    EXPECT_EQ(Editor().LastNumber[0], 6);
    EXPECT_EQ(Editor().LastNot[0], 1);
    EXPECT_EQ(Editor().ShiftDown, 0);

    // D: no number, the closed choice kept for D.
    At(0, 3);
    // D takes no number: the list is disabled, and the second character of the contact becomes a
    // dash.
    ui::test::AnswerDialog(kContactDialogId, [](ui::Dialog& d) {
        EXPECT_EQ(ui::TabControl(d, kContactTabs).GetSel(), kKindD);
        EXPECT_FALSE(ui::ComboBox(d, kContactNumber).IsEnabled());
        d.PressButton(ui::IDOK);
    });
    Key('D');
    EXPECT_EQ(Line(3).substr(0, 2), "D-");
}

TEST_F(KeyTest, ALostCtrlReleaseDoesNotTurnDIntoDeleteMarked) {
    SetLine(2, "I1          ");
    SetLine(3, "I2          ");
    Editor().MarkStart = 3;
    Editor().MarkEnd = 4;
    ui::test::KeyPress(Client(), ui::VK_CONTROL, ui::KEYMOD_CTRL);  // its release went to a dialog
    At(0, 5);
    ui::test::AnswerDialogWith(kContactDialogId, ui::IDCANCEL);
    ui::test::KeyPress(Client(), 'D', 0);
    EXPECT_EQ(ui::test::DialogsShown(), std::vector<int>{kContactDialogId});
    EXPECT_EQ(Line(2), "I1          ");

    ui::test::KeyPress(Client(), 'D', ui::KEYMOD_CTRL);
    EXPECT_EQ(Line(2), kBlank);
    EXPECT_EQ(Line(3), kBlank);
    EXPECT_EQ(Editor().MarkStart, 0);
}

// The dialog takes number and mode from the cell if the coil there has the key's letter; otherwise
// it starts at the first number and plain. The list index is the number less 1, so "ST5" with T
// gives index 4 and the set mode, while "3C3" with T gives index 0.
TEST_F(KeyTest, CoilKeysPresetTheCoilDialogFromTheCell) {
    const struct {
        const char* coil;
        unsigned key;
        int tab, numberIndex, outputRadio;
    } cases[] = {
        {"ST5", 'T', kTabT, 4, kCoilOutSet},     // the coil there: its number and mode
        {"3C3", 'T', kTabT, 0, kCoilOutNormal},  // another letter: number 1, plain
        {"   ", 'Q', kTabQ, 0, kCoilOutNormal},
    };
    for (const auto& c : cases) {
        SetLine(2, std::string(9, ' ') + c.coil);
        At(6, 2);
        bool seen = false;
        ui::test::AnswerDialog(kCoilDialogId, [&](ui::Dialog& d) {
            seen = true;
            // static_cast checks nothing at run time, so the dialog opened under kCoilDialogId has
            // to be a CoilOutEdit.
            EXPECT_EQ(static_cast<CoilOutEdit&>(d).TabIndex(), c.tab) << c.coil;
            EXPECT_EQ(ui::ComboBox(d, kCoilNumberList).GetSelIndex(), c.numberIndex) << c.coil;
            EXPECT_EQ(ui::RadioButton(d, c.outputRadio).GetCheck(), 1) << c.coil;
            d.PressButton(ui::IDCANCEL);
        });
        Key(c.key);
        EXPECT_TRUE(seen) << c.coil;
        // Cancel leaves the cell alone, even where the presets differed from the coil in it.
        EXPECT_EQ(Line(2).substr(9), c.coil);
    }
    // I and D place no coil.
    At(6, 2);
    Key('I');
    Key('D');
    // The three dialogs are those of the cases above, one each. A case added there changes this
    // number too.
    EXPECT_EQ(ui::test::DialogsShown().size(), 3u);
}

// Opened by another letter's key, the dialog still replaces the coil in the
// cell: choosing that very block again is no second use of it.
TEST_F(KeyTest, TheLinesOwnBlockCoilIsNotCountedTwice) {
    const struct {
        const char* name;
        const char* otherLine;  // line 5's coil
        bool refused;
    } cases[] = {{"T3 only on this line", "   ", false}, {"T3 on line 5 as well", "3T3", true}};
    for (const auto& c : cases) {
        ui::test::Reset();
        SetLine(2, "I1       3T3");
        SetLine(5, std::string("I2       ") + c.otherLine);
        At(6, 2);
        bool refused = false;
        ui::test::AnswerMessageBox([&](const ui::test::MessageBoxSeen& box) {
            refused = box.text.find("T3") == 0;
            return ui::IDOK;
        });
        ui::test::AnswerDialog(kCoilDialogId, [](ui::Dialog& d) {
            // C over a T coil opens on tab C. The answer then goes to tab T and index 2, which is
            // T3 again, the block already in the cell.
            EXPECT_EQ(static_cast<CoilOutEdit&>(d).TabIndex(), kTabC);
            ui::TabControl(d, kCoilTabs).Choose(kTabT);
            ui::ComboBox(d, kCoilNumberList).Choose(2);
            d.PressButton(ui::IDOK);
            d.PressButton(ui::IDCANCEL);  // a refused dialog stays open
        });
        Key('C');
        EXPECT_EQ(refused, c.refused) << c.name;
        EXPECT_EQ(Line(2), "I1       3T3") << c.name;
    }
}

// The coil's three characters are mode, letter and number: reset, tab M and index 2 give "RM3".
// The 3 is also kept as the last number of M, in slot 2. After OK the cursor wraps from the coil
// to column 0 of the next row. The empty tab blanks all three characters.
TEST_F(KeyTest, CoilDialogResultIsWrittenAndABlankCoilStaysBlank) {
    SetLine(2, "I1       3Q1");
    At(6, 2);
    ui::test::AnswerDialog(kCoilDialogId, [](ui::Dialog& d) {
        ui::TabControl(d, kCoilTabs).Choose(kTabM);
        ui::ComboBox(d, kCoilNumberList).Choose(2);
        ui::RadioButton(d, kCoilOutReset).Click();
        d.PressButton(ui::IDOK);
    });
    Key(ui::VK_SPACE);
    EXPECT_EQ(Line(2), "I1       RM3");
    EXPECT_EQ(Editor().LastNumber[2], 3);
    EXPECT_EQ(EditorView.CursorColumn, 0);
    EXPECT_EQ(CursorRow(), 3);

    At(6, 2);
    ui::test::AnswerDialog(kCoilDialogId, [](ui::Dialog& d) {
        ui::TabControl(d, kCoilTabs).Choose(kTabNone);
        d.PressButton(ui::IDOK);
    });
    Key(ui::VK_SPACE);
    EXPECT_EQ(Line(2), "I1          ");
}

TEST_F(KeyTest, AChangedBlockWhileMonitoringIsForwardedToTheDrive) {
    Editor().IsConnected = [] { return true; };
    SetLine(2, "I1       3F2");
    ModeFlags.MonitorActive = 1;
    At(6, 2);
    ui::test::AnswerDialog(kCoilDialogId, [](ui::Dialog& d) {
        ui::Edit accel(d, kCoilAccel);
        accel.SetText("");
        accel.Type("12.5");
        d.PressButton(ui::IDOK);
    });
    Key(ui::VK_SPACE);
    // The request may reach the client after the key call has returned, so the test waits for it.
    // The comparison that follows allows exactly one request.
    ASSERT_TRUE(ui::test::WaitUntil([&] { return !Client().requests.empty(); }));
    EXPECT_EQ(Client().requests, std::vector<unsigned>{ClientReqWriteBlock});

    // A Q coil while monitoring opens nothing.
    SetLine(3, "I1       3Q1");
    At(6, 3);
    Key(ui::VK_SPACE);
    // The single dialog is the one opened for F2 above.
    EXPECT_EQ(ui::test::DialogsShown().size(), 1u);
}

// While the ladder runs, the editing keys must leave the program line and the number of comment
// rows alone and open no dialog. Down still moves the cursor, and Space on a comment row still
// opens its text for editing.
TEST_F(KeyTest, WhileRunningOnlyCursorKeysAndCommentRowsAct) {
    SetLine(1, "I1       3Q1");
    PutComment(3, "note");
    ModeFlags.LadderRunning = 1;
    // A braced list in a range-for needs one element type, so the character literals are cast to
    // match the key constants.
    for (unsigned key : {unsigned('I'), unsigned('A'), unsigned('N'), ui::VK_DELETE, ui::VK_BACK, ui::VK_RETURN,
                         ui::VK_INSERT, ui::VK_SPACE}) {
        // The cursor is set again for each key, so that one key's move cannot change where the
        // next is tried.
        At(2, 1);
        Key(key);
        EXPECT_EQ(Line(1), "I1       3Q1") << key;
        EXPECT_EQ(Ladder.CommentLineCount, 1) << key;
    }
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    EXPECT_FALSE(DocumentState.DocModified);
    Key(ui::VK_DOWN);
    EXPECT_EQ(CursorRow(), 2);

    At(0, 3);
    ui::test::AnswerDialog(kCommentDialogId, [](ui::Dialog& d) {
        ui::Edit(d, kCommentEdits[1]).SetText("second");
        d.PressButton(ui::IDOK);
    });
    Key(ui::VK_SPACE);
    // CommentTexts goes by display row first and by the text's place in the dialog second.
    EXPECT_STREQ(Ladder.CommentTexts[3][1], "second");
    EXPECT_TRUE(DocumentState.DocModified);  // as N and the double click
    EXPECT_EQ(CursorRow(), 4);
}

TEST_F(KeyTest, NewCommentRowWithItsDialog) {
    SetLine(2, "I1          ");
    At(3, 2);
    ui::test::AnswerDialogWith(kCommentDialogId, ui::IDCANCEL);
    Key('N');
    EXPECT_EQ(Ladder.CommentLineCount, 0);
    EXPECT_EQ(Ladder.RowIsComment[2], 0);
    EXPECT_FALSE(DocumentState.DocModified);

    ui::test::AnswerDialog(kCommentDialogId, [](ui::Dialog& d) {
        ui::Edit(d, kCommentEdits[0]).SetText("title");
        d.PressButton(ui::IDOK);
    });
    Key('N');
    EXPECT_EQ(Ladder.CommentLineCount, 1);
    EXPECT_EQ(Ladder.RowIsComment[2], 1);
    EXPECT_STREQ(Ladder.CommentTexts[2][0], "title");
    EXPECT_EQ(ProgramLineOfRow(3), 2);
    EXPECT_EQ(EditorView.CursorColumn, 0);
    EXPECT_EQ(CursorRow(), 3);
    EXPECT_TRUE(DocumentState.DocModified);
    int low = 0, high = 0;
    Editor().GetScrollRange(low, high);
    // 40 program lines and one comment row make 41 rows, 0 to 40.
    EXPECT_EQ(high, 40);
}

// ---- the parameter view ---------------------------------------------------------

class ParamKeyTest : public EditorTest {
protected:
    // An override replaces the base class's SetUp, so that one is called by hand, and first.
    void SetUp() override {
        EditorTest::SetUp();
        Make(false);
    }
    // Puts the cursor on the list row of parameter `code`.
    static int CursorOn(int code) {
        const int n = ListRowOf(code);
        if (n < 0) {
            // ADD_FAILURE notes the failure and goes on. A fatal ASSERT cannot stand in a function
            // that returns a value.
            ADD_FAILURE() << code;
            return 0;
        }
        // The scroll value is the top row times the rows of a page. Row n therefore comes to the
        // top, and page row 0 is the cursor's row.
        EditorView.ParamScroll = n * EditorFrame.ParamRowsPerPage;
        EditorView.ParamCursorRow = 0;
        return n;
    }
    void Space() {
        ui::test::KeyPress(Client(), ui::VK_SPACE);
    }
};

// A code is the group times 100 plus the index, so 1302 is 13-02. The refusal is a message with
// one of two texts, and the value dialog stays closed.
TEST_F(ParamKeyTest, ReadOnlyParametersAreRefused) {
    const struct {
        int code;
        uint8_t online;
        int text;
    } cases[] = {{1302, 0, 6019}, {1504, 1, 6019}, {1506, 0, 6020}};
    for (const auto& c : cases) {
        // Starts the list of boxes anew, so that each case can expect exactly one.
        ui::test::Reset();
        ModeFlags.OnlineEdit = c.online;
        CursorOn(c.code);
        ui::test::AnswerMessageBox(ui::IDOK);
        Space();
        ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u) << c.code;
        const auto& box = ui::test::MessageBoxesShown()[0];
        EXPECT_EQ(box.text, Utf8(c.text)) << c.code;
        EXPECT_EQ(box.caption, Utf8(1011));
        EXPECT_EQ(box.type, ui::MB_OK | ui::MB_ICONSTOP);
        EXPECT_TRUE(ui::test::DialogsShown().empty());
    }
}

// The record counts in tenths: 1234 is shown as 123.4, and 111.1 is stored as 1111. Off line the
// edit changes the record and the listing and marks the document modified. On line the record
// keeps its value; group, index, list row and new value go to OnlineParamEdit, and the client gets
// a write request.
TEST_F(ParamKeyTest, ValueEditStoresOfflineAndWritesOnline) {
    const int code = 1;  // 0-01, tenths from 0.0 to 6553.5
    ParameterRecord& r = Params.ParameterTable[0][1];
    r.Value = 1234;
    auto type = [](ui::Dialog& d) {
        EXPECT_EQ(ui::Edit(d, kValueEdit).GetText(), "123.4");
        ui::Edit(d, kValueEdit).SetText("111.1");
        d.PressButton(ui::IDOK);
    };
    const int n = CursorOn(code);
    ui::test::AnswerDialog(45, type);
    Space();
    EXPECT_EQ(r.Value, 1111);
    EXPECT_TRUE(DocumentState.DocModified);
    EXPECT_NE(std::string(ParameterListing[n].Value).find("111.1"), std::string::npos);

    // On line: the write is handed to the client, the document stays.
    Editor().IsConnected = [] { return true; };
    ModeFlags.OnlineEdit = 1;
    // The shared answer expects 123.4 when the dialog opens, so the record gets its old value
    // back. The modified flag left by the first edit is cleared for the check below.
    r.Value = 1234;
    DocumentState.DocModified = 0;
    ui::test::AnswerDialog(45, type);
    Space();
    EXPECT_EQ(r.Value, 1234);
    EXPECT_FALSE(DocumentState.DocModified);
    EXPECT_EQ(OnlineParamEdit.EditGroup, 0);
    EXPECT_EQ(OnlineParamEdit.EditIndex, 1);
    EXPECT_EQ(OnlineParamEdit.EditRow, n);
    EXPECT_EQ(OnlineParamEdit.EditValue, 1111);
    EXPECT_NE(std::string(OnlineParamText).find("111.1"), std::string::npos);
    ASSERT_TRUE(ui::test::WaitUntil([&] { return !Client().requests.empty(); }));
    EXPECT_EQ(Client().requests, std::vector<unsigned>{ClientReqWriteParamOnline});
}

// A count of 3 makes rows 0 to 2 valid. Row 5 has to be turned away by the count, as its slot
// looks like any other.
TEST_F(ParamKeyTest, RowsPastTheListEditNothing) {
    Params.SelectedParamCount = 3;  // the slots after them still name parameters
    EditorView.ParamScroll = 0;
    EditorView.ParamCursorRow = 5;
    Space();
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
}

// The cursor starts on row 2, so a step in either direction or a jump to the top would show.
TEST_F(ParamKeyTest, AComparisonTakesNoKey) {
    DocumentState.DocIsCompare = 1;
    EditorView.ParamCursorRow = 2;
    ui::test::KeyPress(Client(), ui::VK_DOWN);
    Space();
    EXPECT_EQ(EditorView.ParamCursorRow, 2);
    EXPECT_TRUE(ui::test::DialogsShown().empty());
}

}  // namespace
}  // namespace editortest
