// The parameter value entry field: placement, the picture, the range check
// and what it hands back.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <string>

#include "params/catalogue.h"
#include "params/gui/value_dialog.h"
#include "params/value_entry.h"
#include "params_gui_fixture.h"
#include "ui/controls.h"
#include "ui/validator.h"
#include "ui/native.h"

namespace {

using paramsgui::Gbk;

// Adds nothing to the base fixture; it gives the suite its name along with the owner window and
// the Run helper.
class ValueDialog : public paramsgui::WindowTest {};

// The group goes in the hundreds and the index in the last two digits, so Code(3, 2) is 302 and
// Code(15, 6) is 1506. An index has to stay below 100 or it would run into the next group.
int Code(int group, int index) { return 100 * group + index; }

struct Outcome {
    int result = 0;
    bool openAfterOk = false;
};

// Opens the field for `code` preset to `preset`, types `typed` into the
// emptied edit and presses OK; a refused entry is then cancelled.
Outcome Enter(INVPDialog& dialog, int32_t preset, const std::string& typed) {
    // Value works both ways: it is the preset before Execute and the accepted entry after it.
    dialog.Value = preset;
    Outcome out;
    // The answer is set up before Execute because it acts on the field while Execute is still
    // running; it fills `out` by reference from inside that call.
    ui::test::AnswerDialog(kValueDialogId, [&](ui::Dialog& d) {
        ui::Edit edit(d, kValueEdit);
        edit.SetText("");
        edit.Type(typed);
        d.PressButton(ui::IDOK);
        out.openAfterOk = d.IsWindowVisible();
        // A refused OK leaves the field open, so without this Cancel Execute would not come back.
        // Refusal therefore shows as openAfterOk together with an IDCANCEL result.
        if (out.openAfterOk) d.PressButton(ui::IDCANCEL);
    });
    out.result = dialog.Execute();
    return out;
}

// A range can be a list as well as an interval: for code 1506 the entry 1 is refused although it
// lies between 0 and 1112, because only 0, 1110, 1111 and 1112 are allowed.
TEST_F(ValueDialog, ChecksTheTypedValueAgainstTheCodesRange) {
    // Values are whole numbers counted in the last decimal of the parameter. With one decimal "7"
    // becomes 70 and reads back as "7.0"; with three, "0.5" becomes 500 and "0.500". The value in
    // a refused row is not compared.
    const struct {
        int code;
        const char* typed;
        bool accepted;
        int32_t value;     // accepted: the value handed back
        const char* text;  // accepted: its text; refused: how the message ends
    } cases[] = {
        {Code(3, 0), "0.01", true, 1, "0.01"},
        {Code(3, 0), "650.00", true, 65000, "650.00"},
        {Code(3, 0), "0.00", false, 0, "0.01~650.00"},
        {Code(15, 6), "1110", true, 1110, "1110"},
        {Code(15, 6), "1", false, 0, "0,1110/1111/1112"},
        {Code(15, 6), "2000", false, 0, "0,1110/1111/1112"},
        {Code(0, 1), "999.9", true, 9999, "999.9"},
        {Code(0, 1), "0", true, 0, "0.0"},
        {Code(3, 2), "7", true, 70, "7.0"},
        {Code(5, 10), "0.5", true, 500, "0.500"},
        {Code(3, 2), "", false, 0, "0.1~3600.0"},
        {Code(0, 7), "100", false, 0, "170.0~528.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " \"" << c.typed << "\"");
        // Boxes and beeps are counted per case, so what earlier cases recorded has to be gone
        // before this one starts.
        ui::test::Reset();
        ui::test::AnswerMessageBox(ui::IDOK);
        INVPDialog dialog(&Owner(), kValueDialogId, c.code, ParameterAttributes(c.code), 630, 35, ResModule());
        // The preset 12 equals none of the accepted values in the table, so a dialog that left
        // Value untouched would fail.
        const Outcome out = Enter(dialog, 12, c.typed);
        const auto& boxes = ui::test::MessageBoxesShown();
        if (c.accepted) {
            EXPECT_EQ(out.result, ui::IDOK);
            EXPECT_EQ(dialog.Value, c.value);
            EXPECT_STREQ(dialog.ValueText, c.text);
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_TRUE(out.openAfterOk);
            EXPECT_EQ(out.result, ui::IDCANCEL);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, "错误");
            // The mask keeps just the icon bits; the choice of buttons is not pinned.
            EXPECT_EQ(boxes[0].type & 0xF0, ui::MB_ICONINFORMATION);
            const std::string& text = boxes[0].text;
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test.
            EXPECT_EQ(text.rfind("超出范围!!", 0), 0u) << text;
            EXPECT_NE(text.find("代码:"), std::string::npos) << text;
            // Guards the subtraction below: with a shorter message the unsigned difference would
            // wrap and substr would throw.
            ASSERT_GE(text.size(), std::string(c.text).size());
            EXPECT_EQ(text.substr(text.size() - std::string(c.text).size()), c.text) << text;
            ASSERT_FALSE(ui::test::Beeps().empty());
            EXPECT_EQ(ui::test::Beeps()[0], ui::MB_ICONEXCLAMATION);
        }
    }
}

// "0.0" fits the one-decimal picture but lies below the minimum of 0.1, so it is the range check
// on OK that refuses it, not the filter on typing.
TEST_F(ValueDialog, ARefusedValueStaysSelectedInTheOpenField) {
    ui::test::AnswerMessageBox(ui::IDOK);
    INVPDialog dialog(&Owner(), kValueDialogId, Code(3, 2), ParameterAttributes(Code(3, 2)), 630, 35, ResModule());
    bool focused = false;
    QString selected;
    std::string kept;
    Run<INVPDialog>(dialog, [&](INVPDialog& d) {
        ui::Edit edit(d, kValueEdit);
        edit.SetText("");
        edit.Type("0.0");
        d.PressButton(ui::IDOK);
        auto* line = qobject_cast<QLineEdit*>(ui::NativeOf(edit));
        ASSERT_NE(line, nullptr);
        // Asks the window which child holds its focus, which does not depend on the window being
        // the active one on the desktop.
        focused = line->window()->focusWidget() == line;
        // Selection and text are read before Cancel, while the field is still open, and compared
        // after Run returns.
        selected = line->selectedText();
        kept = edit.GetText();
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_TRUE(focused);
    EXPECT_EQ(kept, "0.0");
    EXPECT_EQ(selected, QString("0.0"));
}

TEST_F(ValueDialog, ShowsThePresetInTheParametersDecimals) {
    const struct {
        int code;
        int32_t preset;
        const char* shown;
    } cases[] = {
        {Code(3, 0), 6000, "60.00"},
        {Code(3, 2), 5, "0.5"},
        {Code(5, 10), 1000, "1.000"},
        {Code(0, 0), 2, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        INVPDialog dialog(&Owner(), kValueDialogId, c.code, ParameterAttributes(c.code), 630, 35, ResModule());
        dialog.Value = c.preset;
        std::string shown;
        const int result = Run<INVPDialog>(dialog, [&](INVPDialog& d) {
            shown = ui::Edit(d, kValueEdit).GetText();
            d.PressButton(ui::IDOK);
        });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(result, ui::IDOK);
        // Checks the way back from text to number: 5 is shown as "0.5" and must be read as 5
        // again.
        EXPECT_EQ(dialog.Value, c.preset) << "OK on the untouched text hands the preset back";
    }
}

TEST_F(ValueDialog, CancelHandsNothingBack) {
    INVPDialog dialog(&Owner(), kValueDialogId, Code(3, 2), ParameterAttributes(Code(3, 2)), 630, 35, ResModule());
    dialog.Value = 50;
    const int result = Run<INVPDialog>(dialog, [](INVPDialog& d) {
        ui::Edit edit(d, kValueEdit);
        edit.SetText("");
        // 123.4 lies within 0.1~3600.0, so OK would have taken it; only Cancel keeps the 50.
        edit.Type("123.4");
        ui::Button(d, ui::IDCANCEL).Click();
    });
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_EQ(dialog.Value, 50);
    // The text belongs to the preset, 50 with one decimal, and not to what was typed.
    EXPECT_STREQ(dialog.ValueText, "5.0");
}

TEST_F(ValueDialog, SitsOverTheValueCellOfItsRow) {
    for (int row : {0, 3, 17}) {
        SCOPED_TRACE(row);
        INVPDialog dialog(&Owner(), kValueDialogId, Code(3, 2), ParameterAttributes(Code(3, 2)), kValueDialogX,
                          ValueDialogY(row), ResModule());
        ui::Rect at{};
        ui::Rect client{};
        Run<INVPDialog>(dialog, [&](INVPDialog& d) {
            at = d.GetWindowRect();
            client = d.GetClientRect();
            d.PressButton(ui::IDCANCEL);
        });
        // The cell position is written out in numbers, not taken from the helpers, so a change to
        // either helper shows here. Row 3 gives y = 25 * 3 + 35 = 110 in the owner's client area.
        const ui::Point expected = Owner().ClientToScreen({630, 25 * row + 35});
        EXPECT_EQ(at.left, expected.x);
        EXPECT_EQ(at.top, expected.y);
        EXPECT_EQ(at.Width(), client.Width()) << "no frame: the field is its own client area";
    }
}

// Letters, signs, a second point and a third decimal never reach the text.
TEST_F(ValueDialog, TheFieldRefusesWhatThePictureDoesNot) {
    // Each refused character is dropped and typing goes on. In "12a.3.4-" the letter, the second
    // point, the 4 (a second decimal) and the sign fall away, leaving "12.3". In "-7 x12345" the
    // whole number is full after four digits, so 4 and 5 are lost.
    const struct {
        int code;
        const char* typed;
        const char* kept;
    } cases[] = {
        {Code(3, 2), "12a.3.4-", "12.3"},
        {Code(3, 0), "+1.2.34", "1.23"},
        {Code(0, 0), "-7 x12345", "7123"},
        {Code(5, 10), "1.2345", "1.234"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        INVPDialog dialog(&Owner(), kValueDialogId, c.code, ParameterAttributes(c.code), 630, 35, ResModule());
        std::string kept;
        Run<INVPDialog>(dialog, [&](INVPDialog& d) {
            ui::Edit edit(d, kValueEdit);
            edit.SetText("");
            edit.Type(c.typed);
            kept = edit.GetText();
            // Leaves by Cancel so that the kept text is not put through the range check, which
            // could raise a message box.
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_EQ(kept, c.kept);
    }
}

// The field's validator and the model's picture rule must judge every text
// alike, or the monitor windows (which use the model's rule) and the list
// would take different entries.
TEST(ValuePictures, TheFieldsValidatorAndTheModelAgree) {
    // The samples step through digit counts before and after the point, and add the empty text, a
    // bare point, a trailing point, doubled points, a letter and a leading space.
    const char* texts[] = {"",     "0",    "7",     "12",    "123",    "1234",  "12345", ".",     ".5",
                           ".55",  ".555", "1.",    "1.2",   "1.23",   "1.234", "12.",   "12.3",  "12.34",
                           "123.", "123.4", "123.45", "1234.", "1234.5", "1..",   "1.2.",  "a",     " 1"};
    for (char mask = 'A'; mask <= 'K'; ++mask) {
        const char* picture = MaskPicture(mask);
        ui::PictureValidator validator(picture);
        for (const char* t : texts) {
            SCOPED_TRACE(testing::Message() << mask << " \"" << t << "\"");
            std::string text = t;
            const ui::PictureValidator::Match field = validator.Check(text, false);
            // The model judges the original literal, so nothing Check may do to its own copy can
            // affect the comparison.
            const PictureMatch model = MatchPicture(picture, t);
            // The two results are separate enum types, so they are paired by hand: Invalid with
            // Error, Prefix with Incomplete. A prefix is a text that further typing can still
            // complete.
            switch (model) {
            case PictureMatch::Invalid: EXPECT_EQ(field, ui::PictureValidator::Match::Error); break;
            case PictureMatch::Prefix: EXPECT_EQ(field, ui::PictureValidator::Match::Incomplete); break;
            case PictureMatch::Complete: EXPECT_EQ(field, ui::PictureValidator::Match::Complete); break;
            }
        }
    }
}

}  // namespace
