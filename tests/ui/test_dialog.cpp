// Dialogs built from templates, answered by responders; controls by id;
// validators; message boxes.
#include "fixture.h"

#include "ui/controls.h"
#include "ui/cp936.h"
#include "ui/dialog.h"
#include "ui/message_box.h"
#include "ui/messaging.h"
#include "ui/test_seam.h"
#include "ui/validator.h"

#include <gtest/gtest.h>

namespace {

// A connection dialog as the program writes one: set-up fills the controls,
// handlers react, OK takes the values.
class ConnectDialog : public ui::Dialog {
public:
    explicit ConnectDialog(ui::Window* parent) : ui::Dialog(parent, 3, uitest::TestModule()) {}
    // Stays 0 until a port change is notified, then holds the combo box's zero-based index plus
    // one: the third entry, index 2, gives 3.
    int port = 0;
    std::string stations;
    std::string trace;

private:
    // Runs before the responder sees the dialog. Changes made here by the program send no
    // notification, so trace stays empty and port stays 0 although the first entry is selected.
    void SetupWindow() override {
        ui::ComboBox ports(*this, 102);
        for (const char* p : {"1", "2", "3", "4"}) ports.AddString(p);
        ports.SetSelIndex(0);
        // 113 and 108 belong to different groups, so both stay checked.
        ui::RadioButton(*this, 113).Check();
        ui::RadioButton(*this, 108).Check();
        ui::Edit(*this, 110).SetText("1");
    }
    void CmSingle() {
        trace += 's';
        ui::Edit(*this, 110).Enable(true);
    }
    void CmAll() {
        trace += 'a';
        ui::Edit(*this, 110).Enable(false);
    }
    void EvPortChange() {
        trace += 'p';
        port = ui::ComboBox(*this, 102).GetSelIndex() + 1;
    }
    // The edit is read before CloseWindow, because the controls end with the window. The caller
    // can then use stations after Execute has returned.
    void CmOk() override {
        stations = ui::Edit(*this, 110).GetText();
        CloseWindow(ui::IDOK);
    }
    UI_DECLARE_RESPONSE_TABLE();
};
// Button 1 needs no entry: the base dialog's own handling reaches the virtual CmOk. For the combo
// box only a changed selection is listened for.
UI_DEFINE_RESPONSE_TABLE(ConnectDialog, ui::Dialog,
    ui::OnCommand<&ConnectDialog::CmSingle>(108),
    ui::OnCommand<&ConnectDialog::CmAll>(109),
    ui::OnNotify<&ConnectDialog::EvPortChange>(102, ui::CBN_SELCHANGE));

TEST(Dialog, BuiltFromItsTemplateAndAnsweredByAResponder) {
    ui::Window owner;
    ASSERT_TRUE(owner.Create());
    ConnectDialog dlg(&owner);
    // The responder has to be registered before Execute, which is modal and returns only once the
    // dialog has closed. The checks inside it run while the window and its controls exist.
    ui::test::AnswerDialog(3, [](ui::Dialog& d) {
        EXPECT_EQ(ui::Cp936ToUtf8(d.GetCaption()), "");  // the template's caption is the window's
        EXPECT_EQ(ui::Cp936ToUtf8(ui::Button(d, 1).GetText()), "连接(&L)");
        EXPECT_FALSE(ui::Button(d, 106).IsEnabled());       // disabled in the template
        EXPECT_FALSE(ui::Static(d, 111).IsVisible());       // hidden in the template
        EXPECT_FALSE(ui::Control(d, 4711).Exists());
        EXPECT_EQ(ui::ComboBox(d, 102).GetCount(), 4);

        ui::Edit(d, 110).SetText("1,3");
        // Choose and PressButton act as the person would, so unlike SetSelIndex and Check they
        // notify the dialog: this adds 'p', and the next line adds 'a'.
        ui::ComboBox(d, 102).Choose(2);
        d.PressButton(109);
        EXPECT_FALSE(ui::Edit(d, 110).IsEnabled());
        EXPECT_EQ(ui::RadioButton(d, 109).GetCheck(), ui::BF_CHECKED);
        EXPECT_EQ(ui::RadioButton(d, 108).GetCheck(), ui::BF_UNCHECKED);  // same group, behind one group box
        EXPECT_EQ(ui::RadioButton(d, 113).GetCheck(), ui::BF_CHECKED);    // another group
        d.PressButton(106);  // disabled: nothing happens
        // Edit 110 is disabled by now, but its text can still be read, so stations becomes "1,3".
        d.PressButton(1);
    });
    EXPECT_EQ(dlg.Execute(), ui::IDOK);
    EXPECT_EQ(dlg.trace, "pa");  // the program's own SetSelIndex and Check sent nothing
    EXPECT_EQ(dlg.port, 3);
    EXPECT_EQ(dlg.stations, "1,3");
    EXPECT_FALSE(dlg.IsWindow());
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{3}));
}

TEST(Dialog, ControlsArePlacedInDialogUnitsOfTheTemplateFont) {
    ConnectDialog dlg(nullptr);
    ui::test::AnswerDialog(3, [](ui::Dialog& d) {
        // Base units depend on the font the machine provides, so they get only lower bounds, and
        // the positions below are compared with MapDialogRect and not with fixed pixels.
        ui::Size bu = d.GetBaseUnits();
        EXPECT_GE(bu.cx, 5);
        EXPECT_GE(bu.cy, 10);
        // A horizontal unit is a quarter of the base width and a vertical one an eighth of the
        // base height. With base units of 8 x 16, this rectangle would become {14, 180, 114, 208}.
        EXPECT_EQ(ui::Button(d, 1).GetRect(), d.MapDialogRect(ui::Rect{7, 90, 57, 104}));
        EXPECT_EQ(d.MapDialogRect(ui::Rect{0, 0, 4, 8}), (ui::Rect{0, 0, bu.cx, bu.cy}));
        EXPECT_EQ(d.GetClientRect(), d.MapDialogRect(ui::Rect{0, 0, 175, 125}));
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_EQ(dlg.Execute(), ui::IDCANCEL);
}

TEST(Dialog, GrowsToShowAPictureTheTemplateFontMadeTooSmall) {
    // A 1 x 1 unit dialog holding a 4 x 2 pixel picture.
    ui::Dialog dlg(nullptr, 25, uitest::TestModule());
    // Created modeless, so no responder is needed and the sizes can be read directly.
    ASSERT_TRUE(dlg.Create());
    const ui::Rect client = dlg.GetClientRect();
    // The client area may be larger than the picture, since a window can have a minimum size, but
    // the picture itself must have exactly its own 4 x 2 pixels.
    EXPECT_GE(client.Width(), 4);
    EXPECT_GE(client.Height(), 2);
    EXPECT_EQ(ui::Picture(dlg, 101).GetRect(), (ui::Rect{0, 0, 4, 2}));
    dlg.Destroy(ui::IDCANCEL);
}

TEST(Dialog, WithoutATemplateItEndsAtOnceAsCancelWithOneLineOnStderr) {
    ui::Dialog dlg(nullptr, 99, uitest::TestModule());
    // Only Execute is captured here, so the count of line breaks below shows that it printed one
    // line. Create is captured separately because it reports the same lack by itself.
    testing::internal::CaptureStderr();
    int result = dlg.Execute();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, ui::IDCANCEL);
    EXPECT_NE(err.find("dialog 99"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(dlg.Create());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("dialog 99"), std::string::npos);
}

TEST(Dialog, AnUnansweredDialogInTestsEndsAsCancelAndIsRecorded) {
    ConnectDialog dlg(nullptr);
    // No responder is registered, so the dialog must end by itself or the test would hang. The
    // record names it by its template number.
    EXPECT_EQ(dlg.Execute(), ui::IDCANCEL);
    EXPECT_EQ(ui::test::TakeUnanswered(), (std::vector<std::string>{"dialog 3"}));
}

TEST(Dialog, EscapeCancelsAndEnterPressesTheDefaultButton) {
    ConnectDialog esc(nullptr);
    ui::test::AnswerDialog(3, [](ui::Dialog& d) { ui::test::KeyPress(d, ui::VK_ESCAPE); });
    EXPECT_EQ(esc.Execute(), ui::IDCANCEL);

    ConnectDialog enter(nullptr);
    ui::test::AnswerDialog(3, [](ui::Dialog& d) {
        ui::Edit(d, 110).SetFocus();
        ui::Edit(d, 110).SetText("7");
        // The edit takes a single line and leaves Enter to the dialog, which presses the default
        // button. CmOk then reads "7", which has replaced the "1" from SetupWindow.
        ui::test::KeyPress(d, ui::VK_RETURN);
    });
    EXPECT_EQ(enter.Execute(), ui::IDOK);
    EXPECT_EQ(enter.stations, "7");
}

TEST(Dialog, ModelessDialogClosesWithAResultAndByItsCloseBox) {
    ui::Window owner;
    ASSERT_TRUE(owner.Create());
    ui::Dialog tool(&owner, 14, uitest::TestModule());
    ASSERT_TRUE(tool.Create());
    EXPECT_TRUE(tool.IsWindowVisible());
    // Closing ends the window but not the object, which keeps its result and can create its window
    // again.
    tool.CloseWindow(ui::IDCANCEL);
    EXPECT_FALSE(tool.IsWindow());
    ASSERT_TRUE(tool.Create());  // made anew
    // WM_CLOSE is what the close box sends. It ends the dialog with the result of a cancel.
    ui::SendNotify(tool.GetHandle(), ui::WM_CLOSE);
    EXPECT_FALSE(tool.IsWindow());
    EXPECT_EQ(tool.GetResult(), ui::IDCANCEL);
}

TEST(Validator, EditStylesLimitsAndPicturesFilterWhatIsTyped) {
    ui::Dialog dlg(nullptr, 14, uitest::TestModule());
    ui::test::AnswerDialog(14, [](ui::Dialog& d) {
        ui::Edit e(d, 101);
        e.Type("ab1");
        EXPECT_EQ(e.GetText(), "AB1");  // upper-case style
        e.SetText("");
        e.SetTextLimit(4);
        e.Type(u8"中文字");              // two bytes each: only two fit
        EXPECT_EQ(ui::Cp936ToUtf8(e.GetText()), "中文");
        // Zero lifts the limit: the "12.34" typed below has five characters and would not fit in
        // the 4 set before.
        e.SetTextLimit(0);
        e.SetText("");
        // Commas separate alternative pictures, and # stands for a digit. Each key is tried
        // against the text so far: "12.34" fits ##.##, but no alternative has three decimals, so
        // the 5 is dropped, and the x after it too. The unique_ptr hands the validator over to the
        // edit.
        e.SetValidator(std::make_unique<ui::PictureValidator>(
            "###.##,###.#,##.##,##.#,#.##,#.#,###.,##.,#.,.##,.#,.,###,##,#"));
        e.Type("12.345x");
        EXPECT_EQ(e.GetText(), "12.34");  // the third decimal and the letter are refused
        d.PressButton(ui::IDCANCEL);
    });
    dlg.Execute();
}

TEST(Validator, EditKindsFromTheirStyles) {
    ui::Dialog dlg(nullptr, 21, uitest::TestModule());
    ui::test::AnswerDialog(21, [](ui::Dialog& d) {
        ui::Edit lines(d, 101);
        // The key press below is sent to the dialog and acts on the control with the focus, so the
        // multi-line edit must have it first.
        lines.SetFocus();
        lines.Type("a");
        ui::test::KeyPress(d, ui::VK_RETURN);  // takes Enter: a line break, the dialog stays
        lines.Type("b");
        // A line break reads back as a single \n, not as a carriage return and line feed.
        EXPECT_EQ(lines.GetText(), "a\nb");
        EXPECT_TRUE(d.IsWindowVisible());

        ui::Edit digits(d, 108);
        // The digits style drops the letter and keeps what is typed after it.
        digits.Type("1a2");
        EXPECT_EQ(digits.GetText(), "12");
        ui::Edit secret(d, 109);
        secret.Type("9999");
        EXPECT_EQ(secret.GetText(), "9999");  // hidden on the screen, plain to the program
        EXPECT_TRUE(ui::Edit(d, 110).IsReadOnly());

        digits.SetFocus();
        ui::test::KeyPress(d, ui::VK_RETURN);  // a single-line edit leaves Enter to the dialog
    });
    EXPECT_EQ(dlg.Execute(), ui::IDOK);
}

TEST(Validator, OkIsRefusedWhileAPictureIsIncomplete) {
    ui::Dialog dlg(nullptr, 14, uitest::TestModule());
    // Queued for the message that the first OK brings up.
    ui::test::AnswerMessageBox(ui::IDOK);
    ui::test::AnswerDialog(14, [](ui::Dialog& d) {
        ui::Edit e(d, 101);
        e.SetValidator(std::make_unique<ui::PictureValidator>("##.#,#.#"));
        // Accepted while typing because "1." can still grow into #.#, but not complete, since
        // neither picture ends in the point.
        e.Type("1.");
        d.PressButton(ui::IDOK);
        EXPECT_TRUE(d.IsWindowVisible());  // still open, the message was shown
        // Typed at the end of the kept text, giving "1.5", which fits #.#. The second OK then
        // closes the dialog without another message, hence the count of one below.
        e.Type("5");
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(dlg.Execute(), ui::IDOK);
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, "Input does not conform to picture:\n\"##.#,#.#\"");
}

TEST(Validator, PictureAndFilterRules) {
    // While typing, a text needs only to be the start of some alternative; on closing it must fill
    // one. "12." can become ##.# but there is no "##.", so it passes only the first check. "1."
    // and "." are alternatives themselves and pass both.
    ui::PictureValidator pic("###.#,##.#,#.#,#.,.#,.,###,##,#");
    struct Case {
        const char* text;
        bool typing;   // accepted while typed
        bool closing;  // accepted as the whole text
    } cases[] = {
        {"", true, true}, {"1", true, true}, {"1.", true, true}, {"12.", true, false}, {"12.3", true, true}, {"1234", false, false},
        {"12.34", false, false}, {"a", false, false}, {".", true, true}, {"-1", false, false},
    };
    for (const Case& c : cases) {
        // IsValidInput may change the text it is given, so it gets a copy.
        std::string t = c.text;
        EXPECT_EQ(pic.IsValidInput(t, true), c.typing) << c.text;
        EXPECT_EQ(pic.IsValid(c.text), c.closing) << c.text;
    }
    // The second argument turns on filling in: after the two digits of "12" only the dash can
    // follow, so it is added to the caller's string.
    ui::PictureValidator filled("##-##", true);
    std::string t = "12";
    EXPECT_TRUE(filled.IsValidInput(t, false));
    EXPECT_EQ(t, "12-");  // the literal that must follow is filled in
    // Ranges are written with a dash. 0 and G lie just outside the two ranges, so they test the
    // limits.
    ui::FilterValidator hex("1-9A-F");
    EXPECT_TRUE(hex.IsValid("9F"));
    EXPECT_FALSE(hex.IsValid("0"));
    EXPECT_FALSE(hex.IsValid("G"));
}

TEST(MessageBox, ResponderSeesTextAndCaptionAndAnswers) {
    // The responder's return value becomes the result of MessageBox.
    ui::test::AnswerMessageBox([](const ui::test::MessageBoxSeen& m) {
        EXPECT_EQ(m.caption, "信息框");
        EXPECT_EQ(m.type, ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        return ui::IDNO;
    });
    // Text and caption are given as string numbers, 2000 and 1003, and looked up in the module.
    // The seam shows them as UTF-8.
    EXPECT_EQ(ui::MessageBox(nullptr, uitest::TestModule(), 2000, 1003, ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION),
              ui::IDNO);
    EXPECT_EQ(ui::test::MessageBoxesShown().at(0).text, "ORVEN 中文 text");
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    EXPECT_EQ(ui::test::Beeps(), (std::vector<unsigned>{ui::MB_ICONEXCLAMATION}));
}

TEST(MessageBox, UnansweredGivesWhatEscapeGives) {
    // Yes and No offer no cancel button, so the answer is No; with a cancel button it is cancel.
    // Both boxes are recorded as unanswered.
    EXPECT_EQ(ui::MessageBox(nullptr, "Q", "C", ui::MB_YESNO), ui::IDNO);
    EXPECT_EQ(ui::MessageBox(nullptr, "Q", "C", ui::MB_YESNOCANCEL), ui::IDCANCEL);
    EXPECT_EQ(ui::test::TakeUnanswered().size(), 2u);
}

}  // namespace

namespace {

// Notes each notification as a letter, followed by the control's state where there is one. The
// handlers ask the control for that state, so trace shows whether it had already changed when the
// dialog was told.
class PanelDialog : public ui::Dialog {
public:
    PanelDialog() : ui::Dialog(nullptr, 31, uitest::TestModule()) {}
    std::string trace;

private:
    // None of these calls notifies the dialog, so trace starts empty. The range is set before the
    // position so that 3 falls inside it.
    void SetupWindow() override {
        ui::TabControl tabs(*this, 101);
        for (const char* t : {"Q", "M", "T"}) tabs.Add(t);
        tabs.SetSel(2);
        ui::ScrollBar bar(*this, 281);
        bar.SetRange(0, 50);
        bar.SetPosition(3);
        // These are the steps of an arrow click and a page click: from 3 an arrow click leads to
        // 4, and a page click from there to 9.
        bar.SetLineMagnitude(1);
        bar.SetPageMagnitude(5);
    }
    void Paint(ui::DC& dc, bool, const ui::Rect&) override {
        dc.FillRect(ui::Rect{0, 0, 3, 3}, ui::Brush(ui::RGB(0, 128, 0)));  // drawn under the controls
    }
    void EvTab() { trace += 't' + std::to_string(ui::TabControl(*this, 101).GetSel()); }
    void EvPage() { trace += 'p' + std::to_string(ui::ScrollBar(*this, 281).GetPosition()); }
    void EvEnd() { trace += 'e'; }
    void CmS1() { trace += 'c' + std::to_string(ui::CheckBox(*this, 140).GetCheck()); }
    UI_DECLARE_RESPONSE_TABLE();
};
// Line down and page down share one handler, since both only record the new position. The end of
// scrolling is a separate notification and adds 'e'.
UI_DEFINE_RESPONSE_TABLE(PanelDialog, ui::Dialog,
    ui::OnNotify<&PanelDialog::EvTab>(101, ui::TCN_SELCHANGE),
    ui::OnNotify<&PanelDialog::EvPage>(281, ui::SB_LINEDOWN),
    ui::OnNotify<&PanelDialog::EvPage>(281, ui::SB_PAGEDOWN),
    ui::OnNotify<&PanelDialog::EvEnd>(281, ui::SB_ENDSCROLL),
    ui::OnCommand<&PanelDialog::CmS1>(140));

TEST(Controls, TabsScrollBarsPushButtonsGaugesListsAndPictures) {
    PanelDialog dlg;
    ui::test::AnswerDialog(31, [](ui::Dialog& d) {
        ui::TabControl tabs(d, 101);
        EXPECT_EQ(tabs.GetCount(), 3);
        EXPECT_EQ(tabs.GetSel(), 2);
        // Chosen as the person would, so the dialog is told and notes "t0".
        tabs.Choose(0);

        ui::ComboBox combo(d, 105);  // editable, upper case
        combo.SetText("i1");
        // The upper-case style also applies to text set by the program, not only to typed text.
        EXPECT_EQ(combo.GetText(), "I1");
        combo.AddString("I");
        combo.AddString("Q");
        EXPECT_EQ(combo.GetSelIndex(), -1);  // adding items selects none
        // Changes the text to the second item. The dialog's table has no entry for 105, so nothing
        // is added to trace.
        combo.Choose(1);
        EXPECT_EQ(combo.GetText(), "Q");

        ui::CheckBox s1(d, 140);
        // Two clicks turn the box on and off again, and each is notified after the change: "c1",
        // then "c0".
        s1.Click();
        s1.Click();
        EXPECT_EQ(s1.GetCheck(), ui::BF_UNCHECKED);

        ui::Gauge gauge(d, 102);
        gauge.SetValue(40);
        EXPECT_EQ(gauge.GetValue(), 40);
        // A value above the gauge's range is held at its upper end, 100.
        gauge.SetValue(400);
        EXPECT_EQ(gauge.GetValue(), 100);

        ui::ListBox list(d, 150);
        list.AddString(u8"站号 1");
        list.AddString("2");
        list.SetSelIndex(1);
        EXPECT_EQ(list.GetSelIndex(), 1);
        // Text added as UTF-8 reads back in code page 936, so it is converted before the
        // comparison.
        EXPECT_EQ(ui::Cp936ToUtf8(list.GetString(0)), "站号 1");

        // A picture control takes the size of its picture.
        ui::Rect pic = ui::Picture(d, 106).GetRect();
        EXPECT_EQ(pic.Width(), 4);
        EXPECT_EQ(pic.Height(), 2);

        // Pixel (1,1) lies in the 3 x 3 corner that Paint fills, and no control covers it.
        EXPECT_EQ(ui::test::Grab(d).Pixel(1, 1), ui::RGB(0, 128, 0));  // the dialog's own painting
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(dlg.Execute(), ui::IDOK);
    EXPECT_EQ(dlg.trace, "t0c1c0");
}

TEST(Controls, AScrollBarControlMovesItselfThenTellsItsDialog) {
    PanelDialog dlg;
    ui::test::AnswerDialog(31, [](ui::Dialog& d) {
        ui::test::ClickScrollBar(d, ui::SB_LINEDOWN, 281);
        EXPECT_EQ(ui::ScrollBar(d, 281).GetPosition(), 4);
        ui::test::ClickScrollBar(d, ui::SB_PAGEDOWN, 281);
        EXPECT_EQ(ui::ScrollBar(d, 281).GetPosition(), 9);
        d.PressButton(ui::IDOK);
    });
    dlg.Execute();
    // The numbers are the positions after each move, 4 and 9, so the bar had moved before its
    // dialog heard of it. This is unlike a window's own scroll bar, which stays until the window
    // moves it.
    EXPECT_EQ(dlg.trace, "p4ep9e");
}

}  // namespace
