// test_print_dialog.cpp - the print settings dialog: the proposed range, the
// range clamp of Preview and OK, the option toggles and Cancel.
#include <gtest/gtest.h>

#include "print/print_dialog.h"
#include "tests/print/print_fixture.h"
#include "ui/controls.h"

namespace {

using printtest::PrintWindowTest;

// Runs the real dialog under an owner window: the callback reads the proposed range, lets the test
// change the controls and presses the closing button. The tests then look at the returned button
// id and at what reached the global PrintOptions.
class PrintDialogTest : public PrintWindowTest {
protected:
    // Runs the ladder dialog: `act` inside it, then the button `button`.
    int RunLadder(std::function<void(FilePrintDialog&)> act, int button) {
        // Set before the dialog is built, together with the matching dialog id.
        DocumentState.DocIsLadder = 1;
        FilePrintDialog dialog(&Owner(), kPrintLadderDialogId, ResModule());
        dialog.Bodies = &printtest::kStandInBodies;
        return Run<FilePrintDialog>(dialog, [&](FilePrintDialog& d) {
            // Read before act runs, since act may overwrite both fields.
            proposedFrom = ui::Edit(d, kPrintFromEdit).GetText();
            proposedTo = ui::Edit(d, kPrintToEdit).GetText();
            if (act) act(d);
            d.PressButton(button);
        });
    }
    static void Range(FilePrintDialog& d, const char* from, const char* to) {
        ui::Edit(d, kPrintFromEdit).SetText(from);
        ui::Edit(d, kPrintToEdit).SetText(to);
    }
    std::string proposedFrom, proposedTo;
};

TEST_F(PrintDialogTest, ProposesRowOneToTheLastUsedRowWhateverWasStored) {
    PrintOptions.PrintFromRow = 7;
    PrintOptions.PrintToRow = 9;
    EXPECT_EQ(RunLadder(nullptr, ui::IDCANCEL), ui::IDCANCEL);
    EXPECT_EQ(proposedFrom, "1");
    EXPECT_EQ(proposedTo, "40");  // an empty ladder

    Use(29);
    RunLadder(nullptr, ui::IDCANCEL);
    EXPECT_EQ(proposedTo, "30");
    EXPECT_EQ(PrintOptions.PrintFromRow, 7);  // Cancel stored nothing
    EXPECT_EQ(PrintOptions.PrintToRow, 9);
}

// Bounds in the wrong order are swapped, a start below 1 or past the last used row becomes 1, and
// an end past that row is cut to it: 45 to 50 with 40 rows used gives 1 to 40. Two empty fields
// read as 0 and 0. Only the start is raised, which leaves 1 to 0, the empty range, and it is not
// swapped again.
TEST_F(PrintDialogTest, PreviewStoresTheRangeSwappedAndClamped) {
    struct Case {
        const char* name;
        int usedLine;  // -1: an empty ladder
        const char *from, *to;
        int storedFrom, storedTo;
    } cases[] = {
        {"30 to 10", 39, "30", "10", 10, 30},
        {"45 to 50 with 40 used", 39, "45", "50", 1, 40},
        {"from 0", 39, "0", "12", 1, 12},
        {"both empty", 39, "", "", 1, 0},
        {"an empty ladder cuts at 40", -1, "5", "99", 5, 40},
        {"20 used", 19, "3", "25", 3, 20},
        {"not a number reads 0", 39, "x", "20", 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(&Ladder.LadderCells[1], ' ', kLadderCellCount);
        if (c.usedLine >= 0) Use(c.usedLine);
        EXPECT_EQ(RunLadder([&](FilePrintDialog& d) { Range(d, c.from, c.to); }, kPrintPreviewButton),
                  kPrintPreviewButton);
        EXPECT_EQ(PrintOptions.PrintFromRow, c.storedFrom);
        EXPECT_EQ(PrintOptions.PrintToRow, c.storedTo);
    }
    // Counted over all the cases together.
    EXPECT_EQ(ui::test::PrintDialogsShown(), 0);  // Preview prints nothing
}

TEST_F(PrintDialogTest, TogglesReachThePrintOptionsOnlyThroughPreviewOrOk) {
    // Cancel after toggling every option keeps them all.
    RunLadder([](FilePrintDialog& d) {
        for (int id : {kPrintTitleCheck, kPrintLabelsCheck, kPrintCommentsCheck, kPrintBlocksCheck})
            ui::CheckBox(d, id).Click();
        Range(d, "2", "3");
    }, ui::IDCANCEL);
    // Each option is 0 or 1, so a sum of 4 means that all four are still on.
    EXPECT_EQ(PrintOptions.PrintTitleOn + PrintOptions.PrintDeviceLabelsOn + PrintOptions.PrintCommentRowsOn +
                  PrintOptions.PrintFunctionBlocksOn, 4);
    EXPECT_EQ(PrintOptions.PrintToRow, 40);

    // Twice leaves an option as it was; once flips it.
    ui::test::AnswerPrintDialog(false);
    // OK closes the settings dialog with IDOK even though the common dialog behind it is
    // cancelled.
    EXPECT_EQ(RunLadder([](FilePrintDialog& d) {
        ui::CheckBox(d, kPrintLabelsCheck).Click();
        ui::CheckBox(d, kPrintLabelsCheck).Click();
        ui::CheckBox(d, kPrintCommentsCheck).Click();
    }, ui::IDOK), ui::IDOK);
    EXPECT_EQ(PrintOptions.PrintDeviceLabelsOn, 1);
    EXPECT_EQ(PrintOptions.PrintCommentRowsOn, 0);
    EXPECT_EQ(PrintOptions.PrintTitleOn, 1);
    // The print common dialog was cancelled: nothing printed, the options stay stored.
    EXPECT_EQ(ui::test::PrintDialogsShown(), 1);
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
}

TEST_F(PrintDialogTest, TheCheckBoxesStartFromThePrintOptions) {
    // Two options off and two left on, in alternation, so a check box tied to the wrong option
    // would show.
    PrintOptions.PrintDeviceLabelsOn = 0;
    PrintOptions.PrintFunctionBlocksOn = 0;
    int checks[4] = {};
    RunLadder([&](FilePrintDialog& d) {
        int i = 0;
        for (int id : {kPrintTitleCheck, kPrintLabelsCheck, kPrintCommentsCheck, kPrintBlocksCheck})
            checks[i++] = ui::CheckBox(d, id).GetCheck();
    }, ui::IDCANCEL);
    EXPECT_EQ(checks[0], ui::BF_CHECKED);
    EXPECT_EQ(checks[1], ui::BF_UNCHECKED);
    EXPECT_EQ(checks[2], ui::BF_CHECKED);
    EXPECT_EQ(checks[3], ui::BF_UNCHECKED);
}

// The same procedure for a parameter document, whose dialog keeps the range fields but hides them.
class ParamPrintDialogTest : public PrintDialogTest {
protected:
    int RunParams(std::function<void(FilePrintDialog&)> act, int button) {
        DocumentState.DocIsLadder = 0;
        FilePrintDialog dialog(&Owner(), kPrintParamsDialogId, ResModule());
        dialog.Bodies = &printtest::kStandInBodies;
        return Run<FilePrintDialog>(dialog, [&](FilePrintDialog& d) {
            rangeVisible = ui::Edit(d, kPrintFromEdit).IsVisible();
            if (act) act(d);
            d.PressButton(button);
        });
    }
    // Starts as true, so a false value afterwards proves that the callback ran and found the field
    // hidden.
    bool rangeVisible = true;
};

// OK stores 1 to 0 as the range. A parameter job takes its pages from the number of parameters, so
// the empty range costs it nothing.
TEST_F(ParamPrintDialogTest, OkStoresTheOptionsAndAnEmptyRange) {
    ui::test::AnswerPrintDialog(false);
    EXPECT_EQ(RunParams([](FilePrintDialog& d) { ui::CheckBox(d, kPrintTitleCheck).Click(); }, ui::IDOK), ui::IDOK);
    EXPECT_FALSE(rangeVisible);
    EXPECT_EQ(PrintOptions.PrintTitleOn, 0);
    EXPECT_EQ(PrintOptions.PrintFromRow, 1);
    EXPECT_EQ(PrintOptions.PrintToRow, 0);
    EXPECT_EQ(ui::test::PrintDialogsShown(), 1);
}

TEST_F(ParamPrintDialogTest, PreviewStoresOnlyTheTitleOption) {
    // By position: from, to, title, device labels, comment rows, function blocks. The mixed values
    // would show an option overwritten with a fixed on or off.
    PrintOptions = {3, 9, 1, 0, 1, 0};
    EXPECT_EQ(RunParams([](FilePrintDialog& d) { ui::CheckBox(d, kPrintTitleCheck).Click(); }, kPrintPreviewButton),
              kPrintPreviewButton);
    EXPECT_EQ(PrintOptions.PrintTitleOn, 0);
    EXPECT_EQ(PrintOptions.PrintDeviceLabelsOn, 0);
    EXPECT_EQ(PrintOptions.PrintCommentRowsOn, 1);
    EXPECT_EQ(PrintOptions.PrintFunctionBlocksOn, 0);
    // Unlike OK, Preview leaves the stored range as it was.
    EXPECT_EQ(PrintOptions.PrintFromRow, 3);
    EXPECT_EQ(PrintOptions.PrintToRow, 9);
}

// One character that is not a digit turns the whole text into 0, with no leading number kept:
// "12a" gives 0, not 12. Signs and blanks count as such characters. The dialog then raises a start
// of 0 to row 1.
TEST(RangeText, DigitsOnlyElseZero) {
    EXPECT_EQ(RangeTextValue("123"), 123);
    EXPECT_EQ(RangeTextValue("007"), 7);
    EXPECT_EQ(RangeTextValue(""), 0);
    EXPECT_EQ(RangeTextValue("12a"), 0);
    EXPECT_EQ(RangeTextValue("-5"), 0);
    EXPECT_EQ(RangeTextValue(" 5"), 0);
}

}  // namespace
