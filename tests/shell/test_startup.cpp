// Start-up: the main frame with its menus, tool bars and status bar, the
// recent files in the File menu, the start values, the large-font flag and
// what a start without the resource library shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "document/recent_files.h"
#include "ladder/gui/editor.h"
#include "shell_fixture.h"
#include "ui/application.h"
#include "ui/cp936.h"
#include "ui/menu.h"
#include "ui/message_box.h"

namespace {

using shelltest::FrameTest;

// u8 literals have the type char8_t in C++20, hence the cast before the conversion. The expected
// Chinese texts go through code page 936 because the program holds its own in that encoding.
std::string Gbk(const char8_t* utf8) { return ui::Utf8ToCp936(reinterpret_cast<const char*>(utf8)); }

TEST_F(FrameTest, FileMenuListsTheRecentNamesBeforeExit) {
    // The two lists belong together line by line: the first folder goes with the first name, and
    // so on. The second name is empty, so /srv/b is skipped, and fan.orv on the third line must
    // still be paired with /srv/c.
    PutSetting("lastfile.dir", "/srv/a\r\n/srv/b\r\n/srv/c\r\n\r\n");
    PutSetting("lastfile.cpu", "pump.plc\r\n\r\nfan.orv\r\n\r\n");
    Put("lastfile.cpu", "other.plc\r\n");  // the current directory's are not the program's
    Start();
    // Two names, the separator 894 and Exit. Ids are given out without gaps, so the third line of
    // the lists ends up as 891 and not 892.
    EXPECT_EQ(FileMenuTail(), (std::vector<int>{890, 891, 894, 108}));
    ui::Menu* file = SubMenuHandles[0];
    EXPECT_EQ(file->GetItemText(890), "&1. /srv/a/pump.plc");
    EXPECT_EQ(file->GetItemText(891), "&2. /srv/c/fan.orv");  // the hole closed
    // Exit is the last item, so the separator is the one at the count less two.
    EXPECT_TRUE(file->IsSeparator(file->GetItemCount() - 2));
    EXPECT_EQ(ShellState.LastRecentMenuId, 891);
}

TEST_F(FrameTest, FirstRunCreatesTheListsAndShowsNoRecentItems) {
    Start();
    EXPECT_EQ(FileMenuTail(), (std::vector<int>{108}));
    EXPECT_FALSE(SubMenuHandles[0]->HasItem(894));
    // With no recent names the value falls back to the id of Exit; in the test above it was the
    // last name's id, 891.
    EXPECT_EQ(ShellState.LastRecentMenuId, 108);
    for (const char* name : {"lastfile.cpu", "lastfile.dir"}) {
        // Four empty lines, one for each recent file the menu can hold.
        EXPECT_EQ(GetSetting(name), "\r\n\r\n\r\n\r\n") << name;
        // Nothing lands in the folder the program was started in.
        EXPECT_FALSE(std::filesystem::exists(dir_ + "/" + name)) << name;
    }
}

TEST_F(FrameTest, TheFirstDocumentMakesTheEditorWindowCaptionedEditor) {
    Start();
    DocumentState.DocIsLadder = 1;
    Client().InitNewDocument();
    // The cast checks the class of the window and that there is one at all; as an ASSERT it ends
    // the test before the caption is read through a null pointer.
    ASSERT_NE(dynamic_cast<MyEditChild*>(EditorWindow), nullptr);
    EXPECT_EQ(EditorWindow->GetCaption(), "Editor");
}

TEST_F(FrameTest, FrameCarriesCaptionMenuBarsAndStatusFields) {
    Start();
    EXPECT_EQ(Frame().GetCaption(), "ORVEN Corvane 1.9.070621 ");
    EXPECT_EQ(Frame().GetMenu(), &Frame().MainMenu());
    // SubMenuHandles must point into the frame's own menu, in the same order, since other code
    // finds the File menu as entry 0.
    for (int pos = 0; pos < 4; ++pos) EXPECT_EQ(SubMenuHandles[pos], Frame().MainMenu().GetSubMenu(pos));
    EXPECT_TRUE(SubMenuHandles[1]->HasItem(308));  // Operation
    EXPECT_TRUE(SubMenuHandles[3]->HasItem(406));  // View

    // ButtonIds is compared as a list, so the order of the buttons counts and not just which ones
    // exist.
    EXPECT_EQ(Frame().MainToolBar().ButtonIds(),
              (std::vector<int>{101, 102, 103, 107, 106, 205, 308, 301, 302, 303, 304, 309, 305, 306, 901}));
    std::vector<int> tools;
    for (int id = 502; id <= 515; ++id) tools.push_back(id);
    ASSERT_NE(LadderToolBar, nullptr);
    EXPECT_EQ(LadderToolBar->ButtonIds(), tools);

    struct Field {
        ui::TextGadget* gadget;
        int width;
        std::string text;
    };
    // The texts shown before any document is open or a drive connected, each with the width of its
    // field in characters.
    const Field fields[] = {
        {StatusGadgets.FileNameGadget, 12, "None.xxx"},
        {StatusGadgets.VersionGadget, 5, Gbk(u8"版本: x.xx")},
        {StatusGadgets.LadderStateGadget, 10, Gbk(u8"梯形图状态:停止")},
        {StatusGadgets.StationGadget, 9, Gbk(u8"没有建立连接的站号")},
        {StatusGadgets.ModelGadget, 8, Gbk(u8"模式: xxx-xxx")},
        {StatusGadgets.EditModeGadget, 5, Gbk(u8"离线编辑")},
    };
    for (const Field& f : fields) {
        ASSERT_NE(f.gadget, nullptr);
        EXPECT_EQ(f.gadget->GetText(), f.text);
        EXPECT_EQ(f.gadget->WidthInChars(), f.width);
    }
}

TEST_F(FrameTest, LadderToolsFollowTheirEnabler) {
    Start();
    // The buttons take their state from the enablers only when these are run, so they run once
    // before the first checks and again after the flags change.
    ui::RunIdleEnablers();
    EXPECT_FALSE(LadderToolBar->IsButtonEnabled(502));
    EXPECT_TRUE(Frame().MainToolBar().IsButtonEnabled(101));
    // Save stays grey because nothing is modified, while New is available: the main tool bar
    // follows the same rules as the menu.
    EXPECT_FALSE(Frame().MainToolBar().IsButtonEnabled(103));
    DocumentState.DocOpen = DocumentState.DocIsLadder = 1;
    ui::RunIdleEnablers();
    EXPECT_TRUE(LadderToolBar->IsButtonEnabled(502));
    EXPECT_TRUE(LadderToolBar->IsButtonEnabled(515));
}

// A key typed in the frame reaches the client's table through the layer.
TEST_F(FrameTest, TypedF1OpensTheHelp) {
    // The help file has to exist in the program's folder, and the path opened below has to be that
    // very file.
    Put("CVORVPC.HLP", "help");
    Start();
    Frame().Show();
    ui::test::KeyPress(Client(), ui::VK_F1);
    EXPECT_EQ(ui::test::DesktopOpened(), std::vector<std::string>{dir_ + "/CVORVPC.HLP"});
    EXPECT_EQ(KeyCode, ui::VK_F1);
}

TEST_F(FrameTest, ExitClosesTheFrameUnlessTheSaveQuestionIsCancelled) {
    Start();
    Frame().Show();
    DocumentState.DocOpen = DocumentState.DocModified = 1;
    ui::test::AnswerMessageBox(ui::IDCANCEL);
    // First Exit: the one question is answered with Cancel and the frame must survive it.
    shelltest::Command(Client(), 108);
    EXPECT_TRUE(Frame().IsWindow());
    EXPECT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    shelltest::PtyLine line;
    ASSERT_TRUE(shelltest::PtyLine::OpenOn(Client()));
    // With nothing modified the second Exit has no question to ask, so it goes straight through
    // and also gives up the line.
    DocumentState.DocModified = 0;
    EXPECT_TRUE(line.HeldOpen());
    shelltest::Command(Client(), 108);
    EXPECT_FALSE(Frame().IsWindow());
    EXPECT_FALSE(line.HeldOpen());
}

TEST_F(FrameTest, StartValuesAreSet) {
    // Each record gets a value other than its start value, so the checks below hold only if Start
    // writes them itself and does not rely on them being zero.
    DocumentState.ModelCode = 401;
    ModeFlags.FrequencyLimitsCurrent[0] = 1;
    DocumentState.DocOpen = 1;
    Connection.PortSettings.BaudRate = 9600;
    Connection.DriveVersion = 5;
    Start();
    EXPECT_EQ(DocumentState.ModelCode, 1205);
    EXPECT_EQ(DocumentState.DocOpen, 0);
    EXPECT_EQ(Params.SelectedParamCount, 156);
    EXPECT_EQ(ModeFlags.FrequencyLimitsCurrent[0], 65000);
    EXPECT_EQ(Connection.PortSettings.BaudRate, 38400);
    EXPECT_EQ(Connection.DriveVersion, 12);
    // Compared as paths, so a different spelling of the separators does not count as a difference.
    EXPECT_EQ(std::filesystem::path(ShellState.WorkingDirectory), std::filesystem::current_path());
    // The std::string makes this a comparison of the characters and not of two addresses.
    EXPECT_EQ(std::string(Client().ExceptionTexts[0]), Gbk(u8"错误"));
    EXPECT_EQ(std::string(Client().ExceptionTexts[5]), Gbk(u8"写入模式错误!"));
    EXPECT_EQ(std::string(Client().PowerMismatchText), Gbk(u8"变频器参数 15-00:马力数代码错误！"));
    EXPECT_EQ(std::string(Client().ConnectingText), Gbk(u8"连接中"));
}

TEST_F(FrameTest, LargeFontsAboveNinetySixPixelsAnInch) {
    // 96 is the last value without the flag and 97 the first with it, which pins the limit
    // exactly.
    for (const auto& [dpi, large] : {std::pair{96, 0}, std::pair{97, 1}, std::pair{144, 1}}) {
        SCOPED_TRACE(dpi);
        // The screen has to be set before Start, which reads the resolution when it sets the flag.
        ui::test::SetScreen(1024, 768, dpi);
        Start();
        EXPECT_EQ(DocumentState.LargeFontFlag, large);
        // Takes the application down so that the next pass starts a new one under its own
        // resolution.
        app_.reset();
    }
    // Takes the made-up screen away again so that it does not reach the tests that follow.
    ui::test::SetScreen(0, 0, 0);
}

// The missing resource library as a person sees it: the same one line on
// stderr and, with a display, in a message box.
TEST(StartFailure, OneLineOnStderrAndTheSameInAMessageBox) {
    const std::string line = "cannot load the resource library /opt/cvorven/liborvres.so: no such file";
    // Set before the call because the message box waits for its answer inside ReportStartFailure.
    ui::test::AnswerMessageBox(ui::IDOK);
    testing::internal::CaptureStderr();
    ReportStartFailure(line);
    // Only stderr gets the program name in front and the line end; the box shows the bare line.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cvorven: " + line + "\n");
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, line);
    // Masked, so the test asks for the stop icon and leaves the other style bits open.
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].type & ui::MB_ICONSTOP, unsigned(ui::MB_ICONSTOP));
}

}  // namespace
