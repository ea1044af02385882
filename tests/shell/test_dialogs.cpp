// The model dialog, the help file and the About box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "resources/orvres.h"
#include "resources/string_ids.h"
#include "shell/about_dialog.h"
#include "document/channels.h"
#include "document/model_table.h"
#include "gui/modules.h"
#include "shell/type_dialog.h"
#include "shell_fixture.h"
#include "tracing_client.h"
#include "ui/controls.h"
#include "ui/cp936.h"
#include "ui/dialog.h"
#include "ui/module.h"

namespace {

using shelltest::FrameTest;
using shelltest::RecordingChild;

// Tries the dialogs' mnemonics and sizes, the model dialog, and the help and About commands. A
// test registers a callback for a dialog id, then executes the dialog or sends the command; the
// callback acts on the open dialog and presses the button that ends it. Results are read from
// DocumentState, the status bar gadget and the test seam's lists of boxes shown and things opened
// on the desktop. Text read from controls and gadgets is CP936, so Chinese literals pass through
// this helper before they are compared, while message boxes are listed in UTF-8.
std::string Gbk(const char* utf8) { return ui::Utf8ToCp936(utf8); }

// Runs dialog 14 with `respond` and returns its result.
int RunTypeDialog(TypeDialog& dialog, std::function<void(TypeDialog&)> respond) {
    // The cast holds because the dialog that opens is the TypeDialog executed on the next line. It
    // must have been built with kTypeDialogId, or this answer would not be the one meant for it.
    ui::test::AnswerDialog(kTypeDialogId, [respond](ui::Dialog& d) { respond(static_cast<TypeDialog&>(d)); });
    return dialog.Execute();
}

// Alt with a letter is the system's: it presses the active dialog's button
// of that mnemonic (the time-out question's 继续(&C) and 终止(&A)); the
// letter alone presses nothing.
TEST(Mnemonics, AltWithALetterPressesTheDialogsButton) {
    // In the Alt rows the button in "then" is the opposite of the expected result, so a mnemonic
    // that does nothing gives the wrong answer. For Alt+C the fallback is Cancel, but OK is
    // expected. Without Alt the question stays open, and the fallback Cancel is itself the
    // expected result.
    const struct {
        unsigned key, mods;
        int then;    // the button pressed after the key, if the key left the question open
        int result;
    } cases[] = {
        {'C', ui::KEYMOD_ALT, ui::IDCANCEL, ui::IDOK},
        {'A', ui::KEYMOD_ALT, ui::IDOK, ui::IDCANCEL},
        {'C', 0, ui::IDCANCEL, ui::IDCANCEL},
    };
    for (const auto& c : cases) {
        ui::test::Reset();
        ui::Dialog question(nullptr, 53, ResModule());
        ui::test::AnswerDialog(53, [&](ui::Dialog& d) {
            ui::test::KeyPress(d, c.key, c.mods);
            ui::test::KeyRelease(d, c.key, c.mods);
            // A mnemonic presses its button as a click shown on the screen.
            if (!ui::test::WaitUntil([&] { return d.HasEnded(); }, 500)) d.PressButton(c.then);
        });
        EXPECT_EQ(question.Execute(), c.result) << char(c.key) << " mods " << c.mods;
    }
}

// The templates' dialog units mean the base units of their font, "宋体" of
// 9 points: 6 x 12 pixels at 96 dpi, so a dialog's client area is its
// template's size times 1.5. Dialog 22 asks for 10 points.
TEST(DialogSizes, EachTemplatesClientIsItsDialogUnitsTimesOneAndAHalf) {
    // The expected pixel sizes hold for 96 dpi, where 9 points are 12 pixels.
    ui::test::SetScreen(1024, 768, 96);
    int measured = 0;
    for (int id = 1; id <= 63; ++id) {
        const OrvresDialog* t = ResModule().FindDialog(id);
        // Ids without a template are passed over, and so is the one template with another font
        // size.
        if (!t || t->font_points != 9) continue;
        ui::Dialog d(nullptr, id, ResModule());
        ASSERT_TRUE(d.Create()) << id;
        EXPECT_EQ(d.GetBaseUnits().cx, 6) << "dialog " << id;
        EXPECT_EQ(d.GetBaseUnits().cy, 12) << "dialog " << id;
        const ui::Rect client = d.GetClientRect();
        // A horizontal unit is a quarter of the base width and a vertical one an eighth of the
        // base height: 6 / 4 and 12 / 8 both give 1.5. A template of 100 x 80 units becomes 150 x
        // 120 pixels; the tolerance of 2 leaves room for rounding.
        EXPECT_NEAR(client.Width(), t->cx * 1.5, 2) << "dialog " << id << " " << t->cx << "x" << t->cy;
        EXPECT_NEAR(client.Height(), t->cy * 1.5, 2) << "dialog " << id << " " << t->cx << "x" << t->cy;
        d.Destroy(ui::IDCANCEL);
        ++measured;
    }
    // Without this count the loop would also pass if it found no template at all.
    EXPECT_EQ(measured, 49);  // every template of the library but dialog 22
    ui::test::SetScreen(0, 0, 0);
}

class ModelDialog : public FrameTest {
protected:
    void SetUp() override {
        // Resets the records and enters the scratch directory first, since Start builds the frame
        // on them.
        FrameTest::SetUp();
        Start();
    }
};

// Each of the 26 models: its name in the list, its data text when chosen,
// its code after OK and its name in the status bar.
TEST_F(ModelDialog, EveryModelGivesItsCodeTextAndStatusField) {
    // The rows stand in the order of the list, so i is both the row and the entry to choose.
    // Neither code nor text id can be worked out from the position: ORV-2P5 has code 1205, and
    // ORV-215 has text 4041 while ORV-401 further down has 4022.
    const struct {
        const char* name;
        int dataText;
        int code;
    } models[kModelCount] = {
        {"ORV-2P5", 4015, 1205}, {"ORV-201", 4016, 201}, {"ORV-202", 4017, 202}, {"ORV-203", 4018, 203},
        {"ORV-205", 4019, 205},  {"ORV-208", 4020, 208}, {"ORV-210", 4021, 210}, {"ORV-215", 4041, 215},
        {"ORV-220", 4042, 220},  {"ORV-225", 4043, 225}, {"ORV-230", 4044, 230}, {"ORV-240", 4045, 240},
        {"ORV-401", 4022, 401},  {"ORV-402", 4023, 402}, {"ORV-403", 4024, 403}, {"ORV-405", 4025, 405},
        {"ORV-408", 4026, 408},  {"ORV-410", 4027, 410}, {"ORV-415", 4028, 415}, {"ORV-420", 4046, 420},
        {"ORV-425", 4047, 425},  {"ORV-430", 4048, 430}, {"ORV-440", 4049, 440}, {"ORV-450", 4050, 450},
        {"ORV-460", 4051, 460},  {"ORV-475", 4052, 475},
    };
    for (int i = 0; i < kModelCount; ++i) {
        SCOPED_TRACE(models[i].name);
        TypeDialog dialog(&Client(), kTypeDialogId, ResModule());
        std::string shown;
        const int result = RunTypeDialog(dialog, [&](TypeDialog& d) {
            ui::ComboBox list(d, kModelCombo);
            ASSERT_EQ(list.GetCount(), kModelCount);
            EXPECT_EQ(list.GetString(i), models[i].name);
            list.Choose(i);
            // Read before OK, while the dialog is still open.
            shown = ui::Static(d, kModelTextControl).GetText();
            d.PressButton(ui::IDOK);
        });
        EXPECT_EQ(result, ui::IDOK);
        EXPECT_EQ(DocumentState.ModelCode, models[i].code);
        EXPECT_EQ(shown, ResModule().LoadString(models[i].dataText));
        // The gadget is refreshed here by hand, after OK has stored the new code.
        Client().ShowModelName();
        EXPECT_EQ(StatusGadgets.ModelGadget->GetText(), Gbk("模式: ") + models[i].name);
    }
}

TEST_F(ModelDialog, UnknownModelCodesStartOnTheFirstModel) {
    // 1205 is a real code, that of the first model; 0, 200 and 476 belong to no model, the last
    // two lying just outside 201 to 475. The list starts on entry 0 for all four, so only the
    // status text tells them apart.
    for (int code : {1205, 0, 200, 476}) {
        SCOPED_TRACE(code);
        DocumentState.ModelCode = code;
        TypeDialog dialog(&Client(), kTypeDialogId, ResModule());
        RunTypeDialog(dialog, [](TypeDialog& d) {
            EXPECT_EQ(ui::ComboBox(d, kModelCombo).GetSelIndex(), 0);
            EXPECT_EQ(ui::Static(d, kModelTextControl).GetText(), ResModule().LoadString(4015));
            d.PressButton(ui::IDCANCEL);
        });
        Client().ShowModelName();
        EXPECT_EQ(StatusGadgets.ModelGadget->GetText(), Gbk(code == 1205 ? "模式: ORV-2P5" : "模式: xxx-xxx"));
    }
}

TEST_F(ModelDialog, ProgramAndFrequencyChoices) {
    DocumentState.ModelCode = 215;
    DocumentState.DocIsLadder = 1;
    TypeDialog dialog(&Client(), kTypeDialogId, ResModule());
    // The frequency goes in and comes out through this member of the dialog. It counts the
    // opposite way to the list: 1 is entry 0, 50 Hz, and 0 is entry 1, 60 Hz.
    dialog.FiftyHzChoice = 1;
    RunTypeDialog(dialog, [](TypeDialog& d) {
        ui::ComboBox programs(d, kProgramCombo), frequencies(d, kFrequencyCombo);
        EXPECT_EQ(programs.GetString(0), Gbk("变频器参数"));
        EXPECT_EQ(programs.GetString(1), Gbk("PLC 梯形图"));
        EXPECT_EQ(programs.GetSelIndex(), 1);
        EXPECT_EQ(frequencies.GetString(0), "50 Hz");
        EXPECT_EQ(frequencies.GetString(1), "60 Hz");
        EXPECT_EQ(frequencies.GetSelIndex(), 0);
        // Code 215 is the eighth model, so entry 7.
        EXPECT_EQ(ui::ComboBox(d, kModelCombo).GetSelIndex(), 7);
        EXPECT_EQ(ui::Static(d, kModelTextControl).GetText(), ResModule().LoadString(4041));
        programs.Choose(0);
        frequencies.Choose(1);
        d.PressButton(ui::IDOK);
    });
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    // The model was not touched in the dialog, so OK must write back the code it started from.
    EXPECT_EQ(DocumentState.ModelCode, 215);
    EXPECT_EQ(dialog.FiftyHzChoice, 0);
}

TEST_F(ModelDialog, CancelChangesNothing) {
    DocumentState.ModelCode = 401;
    DocumentState.DocIsLadder = 0;
    DocumentState.FiftyHz = 1;
    TypeDialog dialog(&Client(), kTypeDialogId, ResModule());
    dialog.FiftyHzChoice = 1;
    EXPECT_EQ(RunTypeDialog(dialog, [](TypeDialog& d) {
                  // Each of the three lists is moved off its starting entry, so a choice stored in
                  // spite of Cancel would show.
                  ui::ComboBox(d, kModelCombo).Choose(25);
                  ui::ComboBox(d, kProgramCombo).Choose(1);
                  ui::ComboBox(d, kFrequencyCombo).Choose(1);
                  d.PressButton(ui::IDCANCEL);
              }),
              ui::IDCANCEL);
    EXPECT_EQ(DocumentState.ModelCode, 401);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_EQ(dialog.FiftyHzChoice, 1);
    EXPECT_EQ(DocumentState.FiftyHz, 1);
}

// ---- help and About --------------------------------------------------------

class HelpAndAbout : public FrameTest {
protected:
    void SetUp() override {
        // The base class prepares the records and directory that Start relies on, so it comes
        // first.
        FrameTest::SetUp();
        Start();
    }
};

TEST_F(HelpAndAbout, HelpOpensTheFileOfTheStartDirectory) {
    // The scratch folder is also ShellState.WorkingDirectory, which SetUp filled in.
    Put("CVORVPC.HLP", "help");
    RecordingChild editor;
    Activate(editor);
    // A document elsewhere does not move the help.
    std::strcpy(DocumentState.DocDirectory, "/tmp");
    shelltest::Command(Client(), 901);
    EXPECT_EQ(ui::test::DesktopOpened(), std::vector<std::string>{dir_ + "/CVORVPC.HLP"});
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
    // Any open find or replace dialog closes first.
    EXPECT_EQ(editor.EditorCodes(), std::vector<unsigned>{EditorCmdCloseFind});
}

TEST_F(HelpAndAbout, MissingHelpFileSaysWhereItWasLookedFor) {
    ui::test::AnswerMessageBox(ui::IDOK);
    shelltest::Command(Client(), 901);
    EXPECT_TRUE(ui::test::DesktopOpened().empty());
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    // Only the full path is looked for, so the wording around it may change.
    EXPECT_NE(ui::test::MessageBoxesShown()[0].text.find(dir_ + "/CVORVPC.HLP"), std::string::npos);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].caption, "错误");
}

TEST_F(HelpAndAbout, F1WithCtrlOpensTheHelp) {
    Put("CVORVPC.HLP", "help");
    RecordingChild editor;
    Activate(editor);
    // Goes in as a key message instead of a command, to cover the way from the keyboard to the
    // help.
    Client().Dispatch({ui::WM_KEYDOWN, ui::VK_F1, ui::KeyLParam(1, ui::KEYMOD_CTRL)});
    EXPECT_EQ(ui::test::DesktopOpened().size(), 1u);
    // The order counts: the editor is sent the key first, and the help command then has it close
    // its find dialog.
    EXPECT_EQ(editor.EditorCodes(), (std::vector<unsigned>{EditorCmdKeyDown, EditorCmdCloseFind}));
}

TEST_F(HelpAndAbout, AboutOpensTheWebPageAndStaysOpen) {
    bool openAfterWebPage = false;
    ui::test::AnswerDialog(kAboutDialogId, [&](ui::Dialog& d) {
        d.PressButton(kWebPageButton);
        // Noted inside the callback, between the two buttons, because after OK the dialog is
        // closed in any case.
        openAfterWebPage = d.IsWindowVisible();
        d.PressButton(ui::IDOK);
    });
    shelltest::Command(Client(), 902);
    EXPECT_EQ(ui::test::DialogsShown(), std::vector<int>{kAboutDialogId});
    EXPECT_TRUE(openAfterWebPage);
    EXPECT_EQ(ui::test::DesktopOpened(), std::vector<std::string>{ResModule().Utf8String(kStrWebAddress)});
}

// Said both where the desktop has no opener and where its opener (xdg-open
// on PATH) starts but finds no program and ends with a failure; an opener
// that succeeds is not contradicted.
TEST_F(HelpAndAbout, NoProgramToOpenTheHelpOrTheWebPageIsSaid) {
    Put("CVORVPC.HLP", "help");
    std::filesystem::create_directories(dir_ + "/bin");
    const std::string opener = dir_ + "/bin/xdg-open";
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    // Restores PATH in its destructor, so a failed ASSERT that leaves the test early does not pass
    // the changed PATH on to later tests.
    struct PathBack {
        std::string path;
        ~PathBack() { setenv("PATH", path.c_str(), 1); }
    } pathBack{path};
    struct Case { const char* name; std::function<void()> run; std::string named; };
    const Case cases[] = {
        {"help", [&] { shelltest::Command(Client(), 901); }, dir_ + "/CVORVPC.HLP"},
        {"web page", [&] {
             // Registered inside run, so that each opening of the About box has an answer of its
             // own.
             ui::test::AnswerDialog(kAboutDialogId, [](ui::Dialog& d) {
                 d.PressButton(kWebPageButton);
                 d.PressButton(ui::IDOK);
             });
             shelltest::Command(Client(), 902);
         }, ResModule().Utf8String(kStrWebAddress)},
    };
    // -1: no opener at all; else the exit status of the opener on PATH.
    for (int openerExit : {-1, 3, 0}) {
        // With -1 the seam stands for a desktop without an opener; with 3 or 0 the real way is
        // taken, and the script written below is started.
        const bool realOpener = openerExit >= 0;
        ui::test::SetDesktopHasNoProgram(!realOpener);
        ui::test::UseRealDesktop(realOpener);
        if (realOpener) {
            std::ofstream(opener) << "#!/bin/sh\nexit " << openerExit << "\n";
            // The script must be executable, or it could not be started and its exit status would
            // never be seen.
            std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
            // Put in front, so this opener is found before an installed one. It is built from the
            // saved path, so the second round does not add the folder twice.
            setenv("PATH", (dir_ + "/bin:" + path).c_str(), 1);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (realOpener ? ", opener ending " + std::to_string(openerExit)
                                                           : ", no opener"));
            // The list of boxes grows through the whole test, so each case counts from where it
            // begins.
            const std::size_t before = ui::test::MessageBoxesShown().size();
            // An opener that ends with 0 has done its work, so no box may appear and none is
            // answered.
            if (openerExit == 0) {
                c.run();
                EXPECT_EQ(ui::test::MessageBoxesShown().size(), before) << "an opened page was said to fail";
                continue;
            }
            ui::test::AnswerMessageBox(ui::IDOK);
            c.run();
            ASSERT_EQ(ui::test::MessageBoxesShown().size(), before + 1) << "nothing was said";
            const ui::test::MessageBoxSeen& box = ui::test::MessageBoxesShown().back();
            EXPECT_NE(box.text.find(c.named), std::string::npos) << box.text;
            EXPECT_EQ(box.caption, "错误");
        }
    }
    // Three openers times two cases: each attempt is listed, including those that failed.
    EXPECT_EQ(ui::test::DesktopOpened().size(), 6u);
}

}  // namespace
