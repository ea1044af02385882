// The contact, comment and device-label dialogs: what each shows, what it
// gives back or stores, its refusals and its limits.
#include <gtest/gtest.h>

#include <cstring>

#include "coil_fixture.h"
#include "document/mode_flags.h"
#include "ladder/gui/comment_dialog.h"
#include "ladder/gui/contact_dialog.h"
#include "ladder/gui/symbol_list.h"

namespace {

using laddertest::DialogTest;
using laddertest::Gbk;
using laddertest::TextOf;
using laddertest::Utf8;

// ---- the contact dialog ------------------------------------------------------------

class ContactDialog : public DialogTest {
protected:
    int Open(int kind, int number, bool closed, const std::function<void(ContactEdit&)>& act) {
        dialog_ = std::make_unique<ContactEdit>(&Owner(), kContactDialogId, kind, number, closed, ResModule());
        return Run<ContactEdit>(*dialog_, act);
    }
    ContactEdit& Dialog() { return *dialog_; }

private:
    std::unique_ptr<ContactEdit> dialog_;
};

TEST_F(ContactDialog, ShowsTheKindNumberAndRange) {
    Open(kKindM, 12, false, [](ContactEdit& d) {
        EXPECT_EQ(TextOf(d, kContactNumber), "C");
        EXPECT_EQ(ui::ComboBox(d, kContactNumber).GetSelIndex(), 11);
        EXPECT_EQ(ui::ComboBox(d, kContactNumber).GetCount(), 15);
        EXPECT_EQ(TextOf(d, kContactRange), "(1~9,A,B,C,D,E,F)");
        EXPECT_EQ(TextOf(d, kContactLetter), "M");
        EXPECT_EQ(ui::TabControl(d, kContactTabs).GetCount(), 11);
        // Another kind starts at number 1.
        ui::TabControl(d, kContactTabs).Choose(kKindT);
        EXPECT_EQ(TextOf(d, kContactNumber), "1");
        EXPECT_EQ(TextOf(d, kContactRange), "(1~8)");
        EXPECT_EQ(ui::ComboBox(d, kContactNumber).GetCount(), 8);
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(Dialog().KindLetter[0], 'T');
    EXPECT_EQ(Dialog().ContactNumber, 1);
    EXPECT_EQ(Dialog().NotFlag, 0);
}

TEST_F(ContactDialog, KindsWithoutANumber) {
    const struct {
        int tab;
        char letter;
        bool radios;
    } cases[] = {{kKindD, 'D', true}, {kKindShort, '-', false}, {kKindBlank, ' ', false}};
    for (const auto& c : cases) {
        const int result = Open(kKindI, 3, true, [&](ContactEdit& d) {
            ui::TabControl(d, kContactTabs).Choose(c.tab);
            EXPECT_EQ(ui::RadioButton(d, kContactOpen).IsEnabled(), c.radios) << c.tab;
            EXPECT_EQ(ui::RadioButton(d, kContactClosed).GetCheck(), 1) << c.tab;  // kept across kinds
            EXPECT_FALSE(ui::ComboBox(d, kContactNumber).IsEnabled()) << c.tab;
            EXPECT_EQ(TextOf(d, kContactNumber), "") << c.tab;
            EXPECT_EQ(TextOf(d, kContactRange), "") << c.tab;
            d.PressButton(ui::IDOK);
        });
        EXPECT_EQ(result, ui::IDOK);
        EXPECT_EQ(Dialog().KindLetter[0], c.letter);
        EXPECT_EQ(Dialog().ContactNumber, 0);
        EXPECT_EQ(Dialog().NotFlag, 1);
    }
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
}

TEST_F(ContactDialog, NumberOutsideTheKindIsRefused) {
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"9", false}, {"0", false}, {"", false}, {"G", false}, {"12", false}, {"7 ", false},
                 {"7", true},  {"1", true}};
    for (const auto& c : cases) {
        ui::test::Reset();
        std::string refusal = "none";
        const int result = Open(kKindI, 1, false, [&](ContactEdit& d) {
            ui::ComboBox(d, kContactNumber).SetText(c.typed);
            refusal = RefusedOk(d);
            if (!refusal.empty()) d.PressButton(ui::IDCANCEL);
        });
        EXPECT_EQ(result, c.accepted ? ui::IDOK : ui::IDCANCEL) << c.typed;
        if (c.accepted) {
            EXPECT_EQ(refusal, "") << c.typed;
            EXPECT_EQ(Dialog().ContactNumber, c.typed[0] - '0');
        } else {
            EXPECT_EQ(refusal, Utf8(5001)) << c.typed;
            ASSERT_FALSE(ui::test::MessageBoxesShown().empty());
            EXPECT_EQ(ui::test::MessageBoxesShown()[0].caption, Utf8(1011));
            EXPECT_EQ(ui::test::MessageBoxesShown()[0].type, ui::MB_OK | ui::MB_ICONINFORMATION);
        }
    }
}

// The preset number is selected when the dialog opens: a typed digit takes
// its place, it is not added to it.
TEST_F(ContactDialog, ATypedNumberReplacesThePresetOne) {
    const int result = Open(kKindI, 1, false, [](ContactEdit& d) {
        EXPECT_EQ(ui::test::SelectedText(d, kContactNumber), "1");
        ui::test::KeyPress(d, '2');
        ui::test::KeyRelease(d, '2');
        EXPECT_EQ(TextOf(d, kContactNumber), "2");
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(Dialog().KindLetter[0], 'I');
    EXPECT_EQ(Dialog().ContactNumber, 2);
}

// In the template's font the eleven tabs fit the tab control's width: no
// arrows, every tab shown.
TEST_F(ContactDialog, AllElevenTabsAreShown) {
    Open(kKindI, 1, false, [](ContactEdit& d) {
        ui::TabControl tabs(d, kContactTabs);
        ASSERT_EQ(tabs.GetCount(), 11);
        for (int i = 0; i < 11; ++i) {
            const ui::Rect r = tabs.GetItemRect(i);
            EXPECT_GT(r.Width(), 0) << "tab " << i;
            EXPECT_LE(r.right, tabs.GetRect().Width()) << "tab " << i;
        }
        d.PressButton(ui::IDCANCEL);
    });
}

TEST_F(ContactDialog, RadiosChooseTheContactType) {
    Open(kKindQ, 2, false, [](ContactEdit& d) {
        ui::RadioButton(d, kContactClosed).Click();
        EXPECT_EQ(ui::RadioButton(d, kContactOpen).GetCheck(), 0);
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(Dialog().NotFlag, 1);
    EXPECT_EQ(Dialog().ContactNumber, 2);
}

TEST_F(ContactDialog, Screenshot) {
    Open(kKindM, 12, true, [](ContactEdit& d) {
        laddertest::ExpectTidy(d);
        EXPECT_TRUE(ui::test::Screenshot(d, ::testing::TempDir() + "contact_dialog.png"));
        d.PressButton(ui::IDCANCEL);
    });
}

// ---- the comment dialog ------------------------------------------------------------

class CommentDialogTest : public DialogTest {
protected:
    int Open(int row, const std::function<void(CommentDialog&)>& act) {
        CommentDialog d(&Owner(), kCommentDialogId, row, ResModule());
        return Run<CommentDialog>(d, act);
    }
};

TEST_F(CommentDialogTest, EditsTheFourTextsOfTheRow) {
    std::strcpy(Ladder.CommentTexts[7][0], "one");
    std::strcpy(Ladder.CommentTexts[7][3], "four");
    Open(7, [](CommentDialog& d) {
        EXPECT_EQ(ui::Edit(d, kCommentEdits[0]).GetText(), "one");
        EXPECT_EQ(ui::Edit(d, kCommentEdits[3]).GetText(), "four");
        ui::Edit(d, kCommentEdits[1]).SetText("typed");
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_STREQ(Ladder.CommentTexts[7][1], "");

    Open(7, [](CommentDialog& d) {
        for (int id : kCommentEdits) ui::Edit(d, id).SetText("");
        ui::Edit(d, kCommentEdits[2]).SetText("line\nbreak");
        d.PressButton(ui::IDOK);
    });
    EXPECT_STREQ(Ladder.CommentTexts[7][0], "");
    EXPECT_STREQ(Ladder.CommentTexts[7][2], "line break");  // one line in the file
    EXPECT_STREQ(Ladder.CommentTexts[7][3], "");
}

// The comment's edits take Enter, not Tab: Tab and Shift+Tab move on, each
// edit reached with its whole text selected, as the first one at opening.
TEST_F(CommentDialogTest, TabAndShiftTabSelectTheTextOfTheEditTheyReach) {
    std::strcpy(Ladder.CommentTexts[2][0], "one");
    std::strcpy(Ladder.CommentTexts[2][1], "two");
    Open(2, [](CommentDialog& d) {
        EXPECT_EQ(ui::test::SelectedText(d, kCommentEdits[0]), "one");
        ui::test::KeyPress(d, ui::VK_TAB);
        EXPECT_TRUE(ui::Edit(d, kCommentEdits[1]).HasFocus());
        EXPECT_EQ(ui::test::SelectedText(d, kCommentEdits[1]), "two");
        ui::test::KeyPress(d, ui::VK_TAB, ui::KEYMOD_SHIFT);
        EXPECT_TRUE(ui::Edit(d, kCommentEdits[0]).HasFocus());
        EXPECT_EQ(ui::test::SelectedText(d, kCommentEdits[0]), "one");
        ui::test::KeyPress(d, 'X', ui::KEYMOD_SHIFT);
        EXPECT_EQ(ui::Edit(d, kCommentEdits[0]).GetText(), "X");
        d.PressButton(ui::IDCANCEL);
    });
}

TEST_F(CommentDialogTest, TextsAreLimitedToTheirFieldInBytes) {
    const std::string latin(60, 'x');
    std::string chinese;
    for (int i = 0; i < 30; ++i) chinese += "注";
    Open(3, [&](CommentDialog& d) {
        laddertest::ExpectTidy(d);
        ui::Edit(d, kCommentEdits[0]).Type(latin);
        ui::Edit(d, kCommentEdits[1]).Type(Gbk(chinese.c_str()));
        EXPECT_TRUE(ui::test::Screenshot(d, ::testing::TempDir() + "comment_dialog.png"));
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(std::strlen(Ladder.CommentTexts[3][0]), 51u);
    // 25 characters of two bytes each: a 26th would not fit in 51 bytes.
    EXPECT_EQ(std::string(Ladder.CommentTexts[3][1]), Gbk(chinese.substr(0, 25 * 3).c_str()));
}

// ---- the device-label dialog -------------------------------------------------------

class SymbolListTest : public DialogTest {
protected:
    int Open(const std::function<void(SymbolList&)>& act) {
        SymbolList d(&Owner(), kSymbolListId, ResModule());
        return Run<SymbolList>(d, act);
    }
    static void Kind(ui::Dialog& d, int kind) { ui::RadioButton(d, kSymbolKindRadio + kind).Click(); }
};

TEST_F(SymbolListTest, TabSelectsTheNextLabelWhole) {
    std::strcpy(Ladder.DeviceLabelTable[kLabelI], "start");
    std::strcpy(Ladder.DeviceLabelTable[kLabelI + 1], "stop");
    Open([](SymbolList& d) {
        EXPECT_EQ(ui::test::SelectedText(d, kSymbolEdits[0]), "start");
        ui::test::KeyPress(d, ui::VK_TAB);
        EXPECT_EQ(ui::test::SelectedText(d, kSymbolEdits[1]), "stop");
        ui::test::KeyPress(d, ui::VK_TAB, ui::KEYMOD_SHIFT);
        EXPECT_EQ(ui::test::SelectedText(d, kSymbolEdits[0]), "start");
        d.PressButton(ui::IDCANCEL);
    });
}

TEST_F(SymbolListTest, ShowsOneKindAtATime) {
    std::strcpy(Ladder.DeviceLabelTable[kLabelQ + 1], "pump");
    Open([](SymbolList& d) {
        EXPECT_EQ(ui::RadioButton(d, kSymbolKindRadio).GetCheck(), 1);
        EXPECT_EQ(ui::RadioButton(d, kShowBothRadio).GetCheck(), 1);
        EXPECT_EQ(TextOf(d, kSymbolNames[6]), "I7");
        EXPECT_EQ(TextOf(d, kSymbolNames[7]), "");
        Kind(d, 1);  // Q
        EXPECT_EQ(TextOf(d, kSymbolNames[0]), "Q1");
        EXPECT_EQ(ui::Edit(d, kSymbolEdits[1]).GetText(), "pump");
        for (int i = 2; i < kSymbolRows; ++i) {
            EXPECT_FALSE(ui::Edit(d, kSymbolEdits[i]).IsEnabled()) << i;
            EXPECT_EQ(TextOf(d, kSymbolNames[i]), "") << i;
        }
        Kind(d, 2);  // M
        EXPECT_EQ(TextOf(d, kSymbolNames[14]), "MF");
        EXPECT_TRUE(ui::Edit(d, kSymbolEdits[14]).IsEnabled());
        d.PressButton(ui::IDCANCEL);
    });
}

TEST_F(SymbolListTest, LabelsStoreOnOkOnly) {
    auto typeSome = [](SymbolList& d) {
        ui::Edit(d, kSymbolEdits[2]).SetText("start");  // I3
        Kind(d, 2);                                      // M
        ui::Edit(d, kSymbolEdits[0]).SetText("flag one");
        Kind(d, 5);  // G
        ui::Edit(d, kSymbolEdits[3]).SetText("level");
        Kind(d, 0);
        EXPECT_EQ(ui::Edit(d, kSymbolEdits[2]).GetText(), "start");
        ui::RadioButton(d, kShowLabelRadio).Click();
    };
    const LadderProgramRecord before = Ladder;
    Open([&](SymbolList& d) {
        typeSome(d);
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_EQ(std::memcmp(before.DeviceLabelTable, Ladder.DeviceLabelTable, sizeof before.DeviceLabelTable), 0);
    EXPECT_EQ(ModeFlags.LabelDisplayMode, 0);

    Open([&](SymbolList& d) {
        typeSome(d);
        d.PressButton(ui::IDOK);
    });
    EXPECT_STREQ(Ladder.DeviceLabelTable[kLabelI + 2], "start");
    EXPECT_STREQ(Ladder.DeviceLabelTable[kLabelM + 0], "flag one");
    EXPECT_STREQ(Ladder.DeviceLabelTable[kLabelG + 3], "level");
    EXPECT_EQ(ModeFlags.LabelDisplayMode, 2);
}

TEST_F(SymbolListTest, LabelsAreLimitedAndABadModeStartsAtBoth) {
    ModeFlags.LabelDisplayMode = 7;
    Open([](SymbolList& d) {
        EXPECT_EQ(ui::RadioButton(d, kShowBothRadio).GetCheck(), 1);
        ui::Edit(d, kSymbolEdits[0]).Type("abcdefghijklmnop");
        ui::Edit(d, kSymbolEdits[1]).Type(Gbk("标注标注标注标注"));
        laddertest::ExpectTidy(d);
        EXPECT_TRUE(ui::test::Screenshot(d, ::testing::TempDir() + "symbol_list.png"));
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(ModeFlags.LabelDisplayMode, 0);
    EXPECT_STREQ(Ladder.DeviceLabelTable[kLabelI], "abcdefghijkl");
    EXPECT_EQ(std::string(Ladder.DeviceLabelTable[kLabelI + 1]), Gbk("标注标注标注"));
}

}  // namespace
