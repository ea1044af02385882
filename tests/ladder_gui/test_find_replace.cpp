// Find and replace over the ladder: the walk and its end, matching by
// element and by label, the replace questions, the judging of coils, the
// check of the replace texts and the closing of the dialogs.
#include "tests/ladder_gui/edit_fixture.h"

#include "ladder/gui/find_dialogs.h"

namespace editortest {
namespace {

class FindTest : public EditTest {
protected:
    LadderFindDialog& OpenFind() {
        Send(EditorCmdOpenFind);
        EXPECT_TRUE(ModeFlags.FindDialogOpen);
        return *Editor().FindWindow;
    }
    LadderReplaceDialog& OpenReplace() {
        Send(EditorCmdOpenReplace);
        EXPECT_TRUE(ModeFlags.ReplaceDialogOpen);
        return *Editor().ReplaceWindow;
    }
    // Types the element and presses "next"; returns the cursor as "column,row".
    std::string Next(LadderFindDialog& d, const char* text) {
        ui::Edit(d, kFindToken).SetText(text);
        ui::Button(d, ui::IDOK).Click();
        return Where();
    }
    static std::string Where() { return std::to_string(EditorView.CursorColumn) + "," + std::to_string(CursorRow()); }
    static void Texts(ui::Dialog& d, const char* find, const char* replace) {
        ui::Edit(d, kFindToken).SetText(find);
        ui::Edit(d, kFindLabel).SetText(replace);
    }
    // Answers the next message boxes with `buttons`, in order.
    static void Answers(std::initializer_list<int> buttons) {
        for (int b : buttons) ui::test::AnswerMessageBox(b);
    }
};

TEST_F(FindTest, FindsContactsAndCoilsByElementInBothDirections) {
    SetLine(0, "I1 T2 t3 3T4");
    PutComment(1, "between");
    SetLine(1, "T1       3Q1");
    LadderFindDialog& d = OpenFind();
    EXPECT_EQ(ui::Edit(d, kFindToken).GetText(), "I1");  // the start token
    At(0, 0);
    EXPECT_EQ(Next(d, "T"), "2,0");
    EXPECT_EQ(Next(d, "T"), "6,0");
    EXPECT_EQ(Next(d, "T"), "0,2");  // over the comment row
    ui::test::AnswerMessageBox(ui::IDOK);
    EXPECT_EQ(Next(d, "t"), "0,2") << "no normally closed T after it";
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, "搜索接点/线圈't'未找到.");
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].caption, Utf8(6007));
    EXPECT_FALSE(ui::test::Beeps().empty());

    ui::RadioButton(d, kFindUp).Click();
    EXPECT_EQ(ui::RadioButton(d, kFindByElement).GetCheck(), 1);  // one group in the template
    EXPECT_EQ(Next(d, "t3"), "4,0");
    ui::RadioButton(d, kFindDown).Click();
    EXPECT_EQ(Next(d, ""), "2,2") << "an empty text finds an empty cell";
    EXPECT_EQ(std::string(Editor().FindToken, 2), "  ");
}

TEST_F(FindTest, FindsByLabelAndSkipsShortsAndD) {
    std::strcpy(Ladder.DeviceLabelTable[kLabelM + 10], "valve");  // MB
    SetLine(0, "-- D- i1    ");
    SetLine(1, "I2 mB    3MB");
    LadderFindDialog& d = OpenFind();
    ui::RadioButton(d, kFindByLabel).Click();
    EXPECT_FALSE(ui::Edit(d, kFindToken).IsEnabled());
    EXPECT_TRUE(ui::Edit(d, kFindLabel).IsEnabled());
    ui::Edit(d, kFindLabel).SetText("valve");
    At(0, 0);
    ui::Button(d, ui::IDOK).Click();
    EXPECT_EQ(Where(), "2,1");
    ui::Button(d, ui::IDOK).Click();
    EXPECT_EQ(Where(), "6,1");
    ui::test::AnswerMessageBox(ui::IDOK);
    ui::Edit(d, kFindLabel).SetText("pump");
    ui::Button(d, ui::IDOK).Click();
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, "搜索元件编码'pump'未找到.");
    EXPECT_STREQ(Editor().FindLabelText, "pump");
}

TEST_F(FindTest, TheWalkEndsAtTheLastRowAndOnALastCommentRow) {
    const int R = EditorFrame.LadderRowsPerPage;
    LadderFindDialog& d = OpenFind();
    EditorView.LadderScroll = (kProgramLines - R) * R;
    At(6, R - 1);  // the coil of the last row
    ui::test::AnswerMessageBox(ui::IDOK);
    EXPECT_EQ(Next(d, "I1"), "6," + std::to_string(kProgramLines - 1));
    EXPECT_EQ(ui::test::MessageBoxesShown().size(), 1u);

    PutComment(40, "the end");  // the last row in use
    At(6, R - 1);
    ui::test::AnswerMessageBox(ui::IDOK);
    EXPECT_EQ(Next(d, "I1"), "6," + std::to_string(kProgramLines - 1));
    EXPECT_EQ(ui::test::MessageBoxesShown().size(), 2u);
}

TEST_F(FindTest, ReplaceNextAsksAndGoesOnAfterNo) {
    SetLine(0, "I1 I1       ");
    SetLine(1, "I1          ");
    LadderReplaceDialog& d = OpenReplace();
    Texts(d, "I1", "I2");
    At(0, 0);
    Answers({ui::IDNO});
    ui::Button(d, ui::IDOK).Click();
    EXPECT_EQ(Where(), "2,0");
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    const auto& ask = ui::test::MessageBoxesShown()[0];
    EXPECT_EQ(ask.text, "确实要将'I1'替换为'I2'?");
    EXPECT_EQ(ask.caption, Utf8(6010));
    EXPECT_EQ(ask.type, ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON3);
    Answers({ui::IDNO});
    ui::Button(d, ui::IDOK).Click();
    EXPECT_EQ(Where(), "0,1");
    Answers({ui::IDYES});
    ui::Button(d, ui::IDOK).Click();  // no match after it
    EXPECT_EQ(Line(1), "I1          ");
    Answers({ui::IDYES});
    ui::RadioButton(d, kFindUp).Click();
    ui::Button(d, ui::IDOK).Click();
    EXPECT_EQ(Line(0), "I1 I2       ");
    EXPECT_TRUE(DocumentState.DocModified);
    EXPECT_TRUE(d.IsWindowVisible());
}

TEST_F(FindTest, CancelInTheQuestionClosesTheDialogAfterTheRequest) {
    SetLine(1, "I1          ");
    LadderReplaceDialog& d = OpenReplace();
    Texts(d, "I1", "I2");
    Answers({ui::IDCANCEL});
    ui::Button(d, ui::IDOK).Click();
    EXPECT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_TRUE(ModeFlags.ReplaceDialogOpen) << "closed inside its own request";
    ASSERT_TRUE(ui::test::WaitUntil([] { return !ModeFlags.ReplaceDialogOpen; }));
    EXPECT_EQ(Line(1), "I1          ");
    Send(EditorCmdCloseFind);  // nothing left to close
    OpenFind();
    Send(EditorCmdCloseFind);
    EXPECT_FALSE(ModeFlags.FindDialogOpen);
}

TEST_F(FindTest, CoilsTakeOnlyWhatACoilCanHold) {
    const struct {
        const char* coil;
        const char* replacement;
        const char* after;  // "" when refused
        bool duplicate;
    } cases[] = {
        {"SQ1", "Q2", "SQ2", false}, {"SQ1", "M1", "3M1", false}, {"ST1", "T3", "3T3", false},
        {"ST1", "T2", "", true},     {"3Q1", "--", "", false},    {"3Q1", "q2", "", false},
        {"3Q1", "I2", "", false},    {"3Q1", "", "   ", false},
    };
    for (const auto& c : cases) {
        ui::test::Reset();
        SetLine(0, std::string(9, ' ') + c.coil);
        SetLine(5, "I1       3T2");
        LadderReplaceDialog& d = OpenReplace();
        Texts(d, std::string(c.coil + 1).c_str(), c.replacement);
        ui::RadioButton(d, kReplaceWhole).Click();
        Answers({ui::IDYES, ui::IDYES});
        ui::Button(d, ui::IDOK).Click();
        const std::string want = *c.after ? c.after : c.coil;
        EXPECT_EQ(Line(0).substr(9), want) << c.coil << " by " << c.replacement;
        const auto& boxes = ui::test::MessageBoxesShown();
        ASSERT_EQ(boxes.size(), *c.after ? 1u : 2u) << c.coil << " by " << c.replacement;
        if (!*c.after) {
            EXPECT_NE(boxes[1].text.find("此处不能替换"), std::string::npos);
            EXPECT_EQ(boxes[1].text.find(Utf8(5003)) != std::string::npos, c.duplicate) << boxes[1].text;
            EXPECT_NE(boxes[1].text.find(Utf8(6017)), std::string::npos);
            EXPECT_EQ(boxes[1].type, ui::MB_YESNO | ui::MB_ICONQUESTION | ui::MB_DEFBUTTON2);
        }
        Send(EditorCmdCloseFind);
    }
}

TEST_F(FindTest, ReplaceAllOverTheWholeProgram) {
    SetLine(0, "I1 I1    3Q1");
    SetLine(1, "I1       3T1");
    SetLine(2, "I1       3T2");
    LadderReplaceDialog& d = OpenReplace();
    At(0, 2);  // the whole program starts at the first row wherever the cursor is
    Texts(d, "I1", "D");
    ui::RadioButton(d, kReplaceWhole).Click();
    Answers({ui::IDYES});
    ui::Button(d, kReplaceAllButton).Click();
    EXPECT_EQ(ui::Edit(d, kFindLabel).GetText(), "D-");
    EXPECT_EQ(Line(0), "D- D-    3Q1");
    EXPECT_EQ(Line(1), "D-       3T1");
    EXPECT_EQ(Line(2), "D-       3T2");
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, Utf8(6009));
    ASSERT_TRUE(ui::test::WaitUntil([] { return !ModeFlags.ReplaceDialogOpen; }));

    // T1 to T2 where T2 is a coil already: No in the refusal ends it all.
    SetLine(3, "I1       3T1");
    LadderReplaceDialog& again = OpenReplace();
    Texts(again, "T1", "T2");
    ui::RadioButton(again, kReplaceWhole).Click();
    Answers({ui::IDYES, ui::IDNO});
    ui::Button(again, kReplaceAllButton).Click();
    EXPECT_EQ(Line(1), "D-       3T1");
    EXPECT_EQ(Line(3), "I1       3T1");
    EXPECT_EQ(ui::test::MessageBoxesShown().size(), 3u);
    ASSERT_TRUE(ui::test::WaitUntil([] { return !ModeFlags.ReplaceDialogOpen; }));
}

TEST_F(FindTest, ReplaceTextsAreCheckedFirst) {
    const struct {
        const char* find;
        const char* replace;
        int text;
        int caption;
        const char* shown;  // the edit refused, as it shows the text
    } cases[] = {
        {"I1", "M0", 6012, 6015, "M0"}, {"I1", " T", 6012, 6015, "T"}, {"x1", "I1", 6011, 6014, "x1"},
        {"Q3", "I1", 6012, 6014, "Q3"},
    };
    for (const auto& c : cases) {
        ui::test::Reset();
        LadderReplaceDialog& d = OpenReplace();
        Texts(d, c.find, c.replace);
        ui::test::AnswerMessageBox(ui::IDOK);
        ui::Button(d, ui::IDOK).Click();
        ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u) << c.find << c.replace;
        const auto& box = ui::test::MessageBoxesShown()[0];
        EXPECT_EQ(box.caption, Utf8(c.caption)) << c.find << c.replace;
        EXPECT_EQ(box.type, ui::MB_OK | ui::MB_ICONINFORMATION);
        EXPECT_EQ(ui::Edit(d, c.caption == 6014 ? kFindToken : kFindLabel).GetText(), c.shown);
        EXPECT_NE(box.text.find(std::string("'") + c.shown + "'"), std::string::npos) << box.text;
        if (c.text == 6012) {
            const char* range = c.shown[0] == 'M' ? "1 到 F" : c.shown[0] == 'T' ? "1 到 8" : "1 到 2";
            EXPECT_NE(box.text.find(range), std::string::npos) << box.text;
        }
        EXPECT_TRUE(ModeFlags.ReplaceDialogOpen);
        Send(EditorCmdCloseFind);
    }
}

TEST_F(FindTest, Screenshots) {
    LadderFindDialog& f = OpenFind();
    EXPECT_TRUE(ui::test::Screenshot(f, ::testing::TempDir() + "find_dialog.png"));
    Send(EditorCmdCloseFind);
    LadderReplaceDialog& r = OpenReplace();
    EXPECT_TRUE(ui::test::Screenshot(r, ::testing::TempDir() + "replace_dialog.png"));
    Send(EditorCmdCloseFind);
}

}  // namespace
}  // namespace editortest
