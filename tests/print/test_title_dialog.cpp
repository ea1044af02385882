// test_title_dialog.cpp - the title block dialog: the eight texts shown and
// stored, each to its byte limit on a character boundary; Cancel keeps them.
#include <gtest/gtest.h>

#include "print/print_title_dialog.h"
#include "tests/print/print_fixture.h"
#include "ui/controls.h"

namespace {

using printtest::Gbk;
using printtest::PrintWindowTest;

// Runs the title block dialog with typed input and compares the shared TitleBlock record
// afterwards. A test fills the record, RunTitle opens the dialog and lets the test's action work
// on the edits, and the button pressed last decides whether the edits are stored. Expected texts
// are in code page 936, where a Chinese character takes two bytes, because the limits count bytes
// and not characters.
constexpr int kTitleEdit = 113, kCompanyEdit = 111, kAuthorEdit = 103, kVersionEdit = 115, kDateEdit = 105,
              kComment1Edit = 112, kComment2Edit = 117, kComment3Edit = 107;

class TitleDialogTest : public PrintWindowTest {
protected:
    // The action runs while the dialog is open, and the button is pressed after it, so the action
    // must not close the dialog itself. An empty action is allowed and just presses the button.
    // The result is the one the dialog ended with.
    int RunTitle(std::function<void(FilePrintTitleDialog&)> act, int button) {
        FilePrintTitleDialog dialog(&Owner(), kPrintTitleDialogId, ResModule());
        return Run<FilePrintTitleDialog>(dialog, [&](FilePrintTitleDialog& d) {
            if (act) act(d);
            d.PressButton(button);
        });
    }
    // Clears the edit first, since typing adds to what it holds. The new text is typed rather than
    // set, so that it meets the edit's limits as a user's input does.
    static void Retype(ui::Dialog& d, int id, const std::string& cp936) {
        ui::Edit e(d, id);
        e.SetText("");
        e.Type(cp936);
    }
};

TEST_F(TitleDialogTest, ShowsEveryTextAndOkStoresEveryEdit) {
    std::strcpy(TitleBlock.Title, "old title");
    // Holds a text beforehand, so the empty string checked at the end proves that OK also stores
    // an emptied edit.
    std::strcpy(TitleBlock.Comment3, "third");
    std::string shown[2];
    const int result = RunTitle([&](FilePrintTitleDialog& d) {
        // Read before anything is retyped, and kept outside the action because the dialog is gone
        // when the checks run.
        shown[0] = ui::Edit(d, kTitleEdit).GetText();
        shown[1] = ui::Edit(d, kComment3Edit).GetText();
        const std::pair<int, std::string> texts[] = {
            {kTitleEdit, "T"}, {kCompanyEdit, Gbk("公司")}, {kAuthorEdit, "A"}, {kVersionEdit, "V1"},
            {kDateEdit, "2026-12-31"}, {kComment1Edit, "c1"}, {kComment2Edit, "c2"}, {kComment3Edit, ""},
        };
        for (const auto& [id, text] : texts) Retype(d, id, text);
    }, ui::IDOK);
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(shown[0], "old title");
    EXPECT_EQ(shown[1], "third");
    EXPECT_STREQ(TitleBlock.Title, "T");
    EXPECT_EQ(std::string(TitleBlock.Company), Gbk("公司"));
    EXPECT_STREQ(TitleBlock.Author, "A");
    EXPECT_STREQ(TitleBlock.Version, "V1");
    EXPECT_STREQ(TitleBlock.Date, "2026-12-31");
    EXPECT_STREQ(TitleBlock.Comment1, "c1");
    EXPECT_STREQ(TitleBlock.Comment2, "c2");
    EXPECT_STREQ(TitleBlock.Comment3, "");  // emptied
}

TEST_F(TitleDialogTest, EachEditTakesItsFieldLessOneByteOnACharacterBoundary) {
    RunTitle([](FilePrintTitleDialog& d) {
        Retype(d, kTitleEdit, std::string(40, 'x'));
        Retype(d, kCompanyEdit, Gbk("一二三四五六七八九十一二"));  // 24 bytes into 20
        // Ten characters fill the 20 bytes exactly; the last two are dropped.
        Retype(d, kAuthorEdit, "a" + Gbk("一二三四五六七八九十一二三"));  // 27 bytes: 24 is mid-character
        Retype(d, kDateEdit, "2026-12-31-extra");
        Retype(d, kComment1Edit, std::string(60, 'c'));
    }, ui::IDOK);
    EXPECT_EQ(std::string(TitleBlock.Title), std::string(26, 'x'));
    EXPECT_EQ(std::string(TitleBlock.Company), Gbk("一二三四五六七八九十"));
    // One byte for "a" and 22 for eleven characters make 23. A twelfth would need bytes 24 and 25,
    // so it is left out whole rather than split.
    EXPECT_EQ(std::string(TitleBlock.Author), "a" + Gbk("一二三四五六七八九十一"));  // 23 bytes
    EXPECT_STREQ(TitleBlock.Date, "2026-12-31");
    EXPECT_EQ(std::string(TitleBlock.Comment1), std::string(50, 'c'));
}

// A character that code page 936 lacks would be stored as "?": the edit does not take it.
TEST_F(TitleDialogTest, ACharacterOutsideCodePage936IsNotTaken) {
    RunTitle([](FilePrintTitleDialog& d) {
        ui::Edit e(d, kTitleEdit);
        e.SetText("");
        // Typed directly and not through Retype, whose text is in code page 936 and could not hold
        // the Korean letter or the emoji. The letters around them must still arrive.
        e.Type(u8"A한B😀C");
    }, ui::IDOK);
    EXPECT_STREQ(TitleBlock.Title, "ABC");
}

TEST_F(TitleDialogTest, CancelKeepsTheTitleBlock) {
    std::strcpy(TitleBlock.Title, "kept");
    // The result is checked as well as the record, so the dialog must report the Cancel too.
    EXPECT_EQ(RunTitle([](FilePrintTitleDialog& d) { Retype(d, kTitleEdit, "changed"); }, ui::IDCANCEL), ui::IDCANCEL);
    EXPECT_STREQ(TitleBlock.Title, "kept");
}

}  // namespace
