// The File commands New, Open, Save and Save As, the loads of a document and
// of compared files, the clears and Exit, on the program's frame with a
// stand-in editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "document/document_file.h"
#include "document/recent_files.h"
#include "document_fixture.h"
#include "gui/modules.h"
#include "shell/type_dialog.h"
#include "ui/controls.h"
#include "ui/module.h"
#include "ui/timer.h"

namespace {

using shelltest::DocumentTest;

// The build passes this directory in as a macro. Tests append "/" and a file name and also compare
// the bare value with DocDirectory, so it must be given without a trailing slash.
const std::string kFixtures = CVORVEN_FIXTURE_DIR;

// Tells only that a code arrived at some point, not when or how often. Tests that care about order
// look at the end of the list or compare the whole vector.
bool Contains(const std::vector<unsigned>& codes, unsigned code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Dialog 14 answered with program kind `program` (0 parameters, 1 ladder).
void ChooseKind(int program) {
    // The lambda runs later, when the command raises the dialog, so it takes `program` by value:
    // by then ChooseKind has returned. Call this before Run.
    ui::test::AnswerDialog(kTypeDialogId, [program](ui::Dialog& d) {
        ui::ComboBox(d, kProgramCombo).Choose(program);
        d.PressButton(ui::IDOK);
    });
}

// Adds nothing to the fixture; it only gives these tests their suite name.
class Documents : public DocumentTest {};

// Runs New twice on one frame: the first run has to create the editor and start the timer, the
// second may do neither.
TEST_F(Documents, NewMakesTheEditorOnceAndArmsThePollTimerOnce) {
    Start();
    ChooseKind(1);
    Run(CM_FILENEW);
    // An ASSERT, because later lines dereference editor_ and would crash if none had been made.
    ASSERT_EQ(editorsMade_, 1);
    EXPECT_EQ(EditorWindow, editor_.get());
    EXPECT_EQ(DocumentState.DocOpen, 1);
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_EQ(DocumentState.DocUntitled, 1);
    EXPECT_STREQ(DocumentState.DocFileName, "None.plc");
    EXPECT_STREQ(DocumentState.DocBaseName, "None");
    // An untitled document has no directory of its own, so it gets the current one.
    EXPECT_EQ(DocumentState.DocDirectory, std::filesystem::current_path().string());
    EXPECT_EQ(Client().PollTimerArmed, 1);
    EXPECT_EQ(PrintOptions.PrintFromRow, 1);
    EXPECT_EQ(PrintOptions.PrintToRow, 40);
    EXPECT_EQ(StatusGadgets.FileNameGadget->GetText(), "None.plc");
    EXPECT_TRUE(LadderToolBar->IsVisible());

    // The second New reuses the editor and resets it; the timer stays as it was.
    Client().KillTimer(ui::PollTimer);
    // The timer was just killed by hand while PollTimerArmed still says 1. The New that follows
    // goes by that flag, so the timer stays dead, which the KillTimer check below relies on.
    ChooseKind(0);
    Run(CM_FILENEW);
    EXPECT_EQ(editorsMade_, 1);
    EXPECT_TRUE(Contains(editor_->codes, EditorCmdNewDocument));
    EXPECT_TRUE(Contains(editor_->codes, EditorCmdParamViewTop));
    // KillTimer returns false when there is no such timer, so this call is the probe for whether
    // the second New started one.
    EXPECT_FALSE(Client().KillTimer(ui::PollTimer));  // not armed again
    EXPECT_STREQ(DocumentState.DocFileName, "None.orv");
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_FALSE(LadderToolBar->IsVisible());
}

TEST_F(Documents, ARefusedPollTimerIsReportedOnce) {
    MyEditClient client;  // no window: the system refuses its timer
    ui::test::AnswerMessageBox(ui::IDOK);
    client.InitNewDocument();
    client.InitNewDocument();
    // Two calls but one box: the refused first attempt still sets PollTimerArmed, so the second
    // does not try again. The flag therefore means that arming was attempted, not that a timer
    // runs. ASSERT guards the [0] below.
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, "PC System to SetTimer(0x2390) error");
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].caption, "PC error");
    EXPECT_EQ(client.PollTimerArmed, 1);
    // Without a poll timer the document is opened all the same; the refusal is only reported.
    EXPECT_EQ(DocumentState.DocOpen, 1);
}

TEST_F(Documents, TheFirstDocumentTakesTheFrameValuesOfTheScreen) {
    // In each row both offsets are half the screen size in use minus 238: 1024 / 2 - 238 = 274 and
    // 768 / 2 - 238 = 146. The 640 wide screen counts as 800, giving 400 - 238 = 162. The height
    // is not raised to a minimum, so 150 gives 75 - 238 = -163, a negative offset that is
    // expected.
    const struct {
        int width, height, dpi;
        int screenWidth, ladderRows, paramRows, xOffset, yOffset;
    } cases[] = {
        {1024, 768, 96, 1024, 10, 25, 274, 146},
        {1024, 768, 120, 1024, 9, 25, 274, 146},  // large fonts
        {640, 480, 96, 800, 5, 13, 162, 2},       // at least 800 wide
        {800, 150, 96, 800, 1, 1, 162, -163},     // a page holds one row at least
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" + std::to_string(c.dpi));
        // The values are worked out for the first document of a frame, so each case needs a new
        // one. The frame goes first, then the editor, then the global records, which outlive both
        // and would carry the last case's values over.
        app_.reset();
        editor_.reset();
        ResetAllRecords();
        // The screen has to be set before the frame and its document are made, since that is when
        // its size is read.
        ui::test::SetScreen(c.width, c.height, c.dpi);
        StartWithDocument(true);
        EXPECT_EQ(EditorFrame.ScreenWidth, c.screenWidth);
        EXPECT_EQ(EditorFrame.ScreenHeight, c.height);
        EXPECT_EQ(EditorFrame.LadderRowsPerPage, c.ladderRows);
        EXPECT_EQ(EditorFrame.ParamRowsPerPage, c.paramRows);
        EXPECT_EQ(EditorFrame.LadderXOffset, c.xOffset);
        EXPECT_EQ(EditorFrame.ToolYOffset, c.yOffset);
        const ui::Rect r = editor_->GetWindowRect();
        EXPECT_EQ(r.left, 2);
        EXPECT_EQ(r.top, 2);
        // The editor window follows the raised width, not the real one: a 640 wide screen gives
        // 800 - 15 = 785.
        EXPECT_EQ(r.right - r.left, c.screenWidth - 15);
    }
}

TEST_F(Documents, NewAnsweringYesWithACoilUsedTwiceShowsTheListAndStops) {
    StartWithDocument(true);
    // Coil writes its letter to column 10 of the row, which is the cell checked at the end. Rows 3
    // and 17 now both drive T1.
    Coil(3, 'T', '1');
    Coil(17, 'T', '1');
    DocumentState.DocModified = 1;
    // The answers are used in order: Yes to the save question, then OK to the list of coils used
    // twice. The check belongs to the save, so it comes only after Yes.
    AnswerBoxes({ui::IDYES, ui::IDOK});
    Run(CM_FILENEW);
    // T1 is listed once although two rows drive it.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{Box(1002, 1003), Str(5003) + "\nT1  | " + Str(1011)}));
    EXPECT_TRUE(ui::test::DialogsShown().empty());  // neither the model dialog nor a save
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(LineCell(17, 10), 'T');
}

TEST_F(Documents, NewGoesOnOnlyAfterASaveThatWroteTheFile) {
    StartWithDocument(true);
    DocumentState.DocModified = 1;
    // Yes, then Save As cancelled: New stops and the document stays.
    AnswerBoxes({ui::IDYES});
    // An empty path stands for Cancel in the file dialog.
    ui::test::AnswerFileDialog("");
    Run(CM_FILENEW);
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    // The flag has to survive the cancelled save, or the next New would drop the changes without
    // asking. The second half of this test also needs it still set to get its question.
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(ui::test::FileDialogsShown().size(), 1u);

    // No: New goes on without saving.
    AnswerBoxes({ui::IDNO});
    ChooseKind(1);
    Run(CM_FILENEW);
    EXPECT_EQ(ui::test::DialogsShown(), std::vector<int>{kTypeDialogId});
    // Nothing was saved here: the flag is 0 because New put a fresh document in place of the
    // modified one.
    EXPECT_EQ(DocumentState.DocModified, 0);
}

// The way from ladder to parameters checks the coils too, even when there is nothing to save.
// DocModified is not set, so no save question comes and the list is the only box.
TEST_F(Documents, AKindSwitchRefusedByACoilUsedTwiceKeepsTheLadder) {
    StartWithDocument(true);
    Coil(0, 'F', '8');
    Coil(1, 'F', '8');
    AnswerBoxes({ui::IDOK});
    ChooseKind(0);
    Run(CM_FILENEW);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Str(5003) + "\nF8  | " + Str(1011)});
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_STREQ(DocumentState.DocFileName, "None.plc");
    EXPECT_TRUE(LadderToolBar->IsVisible());
    // The editor was not told to show the parameter list, so view, file name and kind all still
    // agree on the ladder.
    EXPECT_FALSE(Contains(editor_->codes, EditorCmdParamViewTop));
}

TEST_F(Documents, ACancelledModelDialogChangesNothingButRepaints) {
    StartWithDocument(true);
    // A name that New would replace with "None.plc", so that a partial reset would show.
    std::strcpy(DocumentState.DocFileName, "kept.plc");
    ui::test::AnswerDialogWith(kTypeDialogId, ui::IDCANCEL);
    Run(CM_FILENEW);
    EXPECT_STREQ(DocumentState.DocFileName, "kept.plc");
    // Compares the whole list: one repaint and nothing else reaches the editor.
    EXPECT_EQ(editor_->codes, std::vector<unsigned>{EditorCmdRepaint});
}

TEST_F(Documents, SaveAsSplitsThePathAndWritesTheFileThere) {
    // The base name is the name less its last four characters, whatever they are: "a.plc" gives
    // "a", while ".plc" and "ab.c" are four long and give "". Cutting at the dot would make "ab"
    // of the last one. "50%d.plc" shows that a percent sign passes through as plain text.
    const struct {
        std::string name, base;
    } cases[] = {{"a.plc", "a"}, {"50%d.plc", "50%d"}, {".plc", ""}, {"ab.c", ""}};
    StartWithDocument(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each round, since the save before it cleared the flag and the check below
        // would otherwise prove nothing.
        DocumentState.DocModified = 1;
        ui::test::AnswerFileDialog(dir_ + "/" + c.name);
        Run(CM_FILESAVEAS);
        EXPECT_EQ(DocumentState.DocDirectory, dir_);
        EXPECT_EQ(DocumentState.DocFileName, c.name);
        EXPECT_EQ(DocumentState.DocBaseName, c.base);
        EXPECT_EQ(DocumentState.DocPath, dir_ + "/" + c.name);
        EXPECT_EQ(DocumentState.DocModified, 0);
        EXPECT_EQ(DocumentState.SaveDone, 1);
        EXPECT_EQ(StatusGadgets.FileNameGadget->GetText(), c.name);
        EXPECT_TRUE(std::filesystem::exists(dir_ + "/" + c.name));
    }
    const auto& seen = ui::test::FileDialogsShown().back();
    EXPECT_TRUE(seen.save);
    EXPECT_EQ(seen.title, Str(1012));
    EXPECT_EQ(seen.filter, Str(1042));
    EXPECT_EQ(seen.defaultExt, "plc");
    EXPECT_EQ(DocumentState.DocUntitled, 1);  // Save As alone leaves it
}

TEST_F(Documents, SaveAsOffersTheFilterOfTheDocumentKind) {
    // The kind comes from two flags: ladder, comparison, or neither, which is a parameter
    // document. The loop sets them directly, without loading a file, and cancels each dialog, so
    // only the dialog's own settings are looked at.
    const struct {
        bool ladder, compare;
        int filter;
        const char* ext;
    } kinds[] = {{true, false, 1042, "plc"}, {false, true, 1044, "cmp"}, {false, false, 1043, "orv"}};
    StartWithDocument(true);
    for (const auto& k : kinds) {
        DocumentState.DocIsLadder = k.ladder;
        DocumentState.DocIsCompare = k.compare;
        ui::test::AnswerFileDialog("");
        Run(CM_FILESAVEAS);
        EXPECT_EQ(ui::test::FileDialogsShown().back().filter, Str(k.filter));
        EXPECT_EQ(ui::test::FileDialogsShown().back().defaultExt, k.ext);
        EXPECT_EQ(DocumentState.SaveDone, 0);
    }
}

TEST_F(Documents, SaveOfAnUntitledDocumentAsksOnceThenWritesStraight) {
    StartWithDocument(true);
    DocumentState.DocModified = 1;
    ui::test::AnswerFileDialog(dir_ + "/first.plc");
    // Dialog 26 follows a Save that wrote its file; a failed Save does not reach it.
    ui::test::AnswerDialogWith(26, ui::IDOK);
    Run(CM_FILESAVE);
    EXPECT_EQ(ui::test::DialogsShown(), std::vector<int>{26});
    // Save turns the untitled document into a titled one, which Save As alone does not. That is
    // why the second Save below shows no file dialog.
    EXPECT_EQ(DocumentState.DocUntitled, 0);

    LineCell(0, 0) = 'I';
    DocumentState.DocModified = 1;
    ui::test::AnswerDialogWith(26, ui::IDOK);
    Run(CM_FILESAVE);
    // Still the one dialog of the first Save: the second went straight to the known path.
    EXPECT_EQ(ui::test::FileDialogsShown().size(), 1u);
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{26, 26}));
    // The file is read into a separate staged copy, so that the check sees what is on disk and not
    // what is still in memory.
    auto staged = StageCurrentRecords();
    ASSERT_TRUE(ReadDocumentFile((dir_ + "/first.plc").c_str(), *staged).ok);
    // Ladder cells count from 1, so row 0, column 0 is LadderCells[1].
    EXPECT_EQ(staged->ladder.LadderCells[1], 'I');
}

// No poll cycle runs inside the waits of a save; a close keeps the poll held.
TEST_F(Documents, TheSaveHoldsThePollWhileItWaits) {
    StartWithDocument(true);
    DocumentState.DocModified = 1;
    std::vector<int> seen;
    // A callback rather than a fixed answer, because the flag has to be sampled while the box is
    // still open.
    ui::test::AnswerMessageBox([&](const ui::test::MessageBoxSeen&) {
        seen.push_back(ModeFlags.PollSuspended);
        return ui::IDYES;
    });
    ui::test::AnswerFileDialog(dir_ + "/held.plc");
    ui::test::AnswerDialog(26, [&](ui::Dialog& d) {
        seen.push_back(ModeFlags.PollSuspended);
        d.PressButton(ui::IDOK);
    });
    EXPECT_TRUE(Client().CanClose());
    // One sample from the save question and one from dialog 26: the hold spans the whole save, not
    // just one wait.
    EXPECT_EQ(seen, (std::vector<int>{1, 1}));
    EXPECT_EQ(ModeFlags.PollSuspended, 1);

    // The accepted close left the hold on, so it is lifted by hand; only from 0 can the plain Save
    // below show that it restores the flag. The document has its path by now, so that Save needs
    // no file dialog.
    ModeFlags.PollSuspended = 0;
    DocumentState.DocModified = 1;
    ui::test::AnswerDialog(26, [&](ui::Dialog& d) {
        seen.push_back(ModeFlags.PollSuspended);
        d.PressButton(ui::IDOK);
    });
    Run(CM_FILESAVE);
    EXPECT_EQ(seen.back(), 1);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
}

TEST_F(Documents, AFailedSaveKeepsTheDocumentModifiedAndTheListsAsTheyWere) {
    // The recent files are kept as two settings of four lines each, names in one and directories
    // in the other, paired by line: "old.plc" with "/d" makes the menu entry "/d/old.plc". They
    // are written before the frame starts so that its menu shows them.
    PutSetting(kRecentNamesFile, "old.plc\r\n\r\n\r\n\r\n");
    PutSetting(kRecentDirsFile, "/d\r\n\r\n\r\n\r\n");
    StartWithDocument(true);
    DocumentState.DocModified = 1;
    AnswerBoxes({ui::IDOK});
    // The directory "missing" does not exist, so the path is well formed and only the writing
    // fails.
    ui::test::AnswerFileDialog(dir_ + "/missing/x.plc");
    Run(CM_FILESAVE);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(1010, 1014)});
    // The flag must stay set, or a later New or Exit would drop the unsaved work without a
    // question.
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(DocumentState.SaveDone, 0);
    EXPECT_TRUE(ui::test::DialogsShown().empty());
    EXPECT_EQ(GetSetting(kRecentNamesFile), "old.plc\r\n\r\n\r\n\r\n");
    EXPECT_EQ(SubMenuHandles[0]->GetItemText(890), "&1. /d/old.plc");
    // Item 891 is the second entry. Its absence shows that the failed path did not push the old
    // file down the list.
    EXPECT_FALSE(SubMenuHandles[0]->HasItem(891));
}

TEST_F(Documents, NamesTooLongForTheirRecordsAreRefusedNeverCut) {
    StartWithDocument(true);
    // The name record holds 80 bytes with the closing null. 76 + 4 = 80 characters leave no room
    // for it, 75 + 4 = 79 just fit, so the two names sit on either side of the limit.
    const std::string name80 = std::string(76, 'n') + ".plc";
    const std::string name79 = std::string(75, 'n') + ".plc";
    AnswerBoxes({ui::IDOK});
    ui::test::AnswerFileDialog(dir_ + "/" + name80);
    ui::test::AnswerFileDialog(dir_ + "/" + name79);
    Run(CM_FILESAVEAS);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(1013, 1014)});
    // The mask keeps the icon bits of the box type and leaves out the button bits.
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].type & 0xF0, ui::MB_ICONSTOP);
    EXPECT_EQ(ui::test::FileDialogsShown().size(), 2u);  // asked again
    EXPECT_EQ(DocumentState.DocFileName, name79);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/" + name80));

    // Open refuses what the document's name could not hold.
    std::strcpy(DocumentState.OpenFileName, "before.plc");
    // Only one file answer is queued for Open: unlike Save As, it reports the name and ends
    // without asking again.
    AnswerBoxes({ui::IDOK});
    ui::test::AnswerFileDialog(dir_ + "/" + name80);
    Run(CM_FILEOPEN);
    EXPECT_EQ(BoxTexts().back(), Box(1010, 1011));
    // This check tells the refusal from a missing file, which shows the same box but does fill the
    // Open fields, as the root path test shows.
    EXPECT_STREQ(DocumentState.OpenFileName, "before.plc");
    EXPECT_EQ(DocumentState.DocFileName, name79);
}

// A path holding a character code page 936 lacks is refused as a name too
// long is: stored as "a?.plc" it would name another file.
TEST_F(Documents, PathsCodePage936CannotHoldAreRefused) {
    PutSetting(kRecentNamesFile, "old.plc\r\n\r\n\r\n\r\n");
    PutSetting(kRecentDirsFile, "/d\r\n\r\n\r\n\r\n");
    StartWithDocument(true);
    // The emoji has no place in code page 936; a conversion would put "?" in its stead.
    const std::string chosen = dir_ + "/a\U0001F600.plc";
    AnswerBoxes({ui::IDOK});
    ui::test::AnswerFileDialog(chosen);
    ui::test::AnswerFileDialog("");  // the second time, the person cancels
    Run(CM_FILESAVEAS);
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{Box(1013, 1014)});
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].type & 0xF0, ui::MB_ICONSTOP);
    EXPECT_EQ(ui::test::FileDialogsShown().size(), 2u);  // asked again
    EXPECT_EQ(DocumentState.SaveDone, 0);
    EXPECT_STREQ(DocumentState.DocFileName, "None.plc");
    EXPECT_FALSE(std::filesystem::exists(chosen));
    // Neither the chosen name nor its converted form may appear on disk.
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/a?.plc"));
    EXPECT_EQ(GetSetting(kRecentNamesFile), "old.plc\r\n\r\n\r\n\r\n");
    EXPECT_EQ(GetSetting(kRecentDirsFile), "/d\r\n\r\n\r\n\r\n");
    EXPECT_FALSE(SubMenuHandles[0]->HasItem(891));

    // The file is made to exist, so that Open's refusal can come only from its name and not from a
    // missing file.
    std::ofstream(chosen) << "";
    std::strcpy(DocumentState.OpenFileName, "before.plc");
    AnswerBoxes({ui::IDOK});
    ui::test::AnswerFileDialog(chosen);
    Run(CM_FILEOPEN);
    EXPECT_EQ(BoxTexts().back(), Box(1010, 1011));
    EXPECT_STREQ(DocumentState.OpenFileName, "before.plc");
    EXPECT_STREQ(DocumentState.DocFileName, "None.plc");
    // The refusal comes before the editor is told anything, even a repaint.
    EXPECT_TRUE(editor_->codes.empty());
}

TEST_F(Documents, OpenSplitsARootPathAndReportsAMissingFile) {
    StartWithDocument(true);
    AnswerBoxes({ui::IDOK});
    ui::test::AnswerFileDialog("/a.plc");
    Run(CM_FILEOPEN);
    // The directory is what stands before the last slash, so for a file in the root it is empty,
    // not "/".
    EXPECT_STREQ(DocumentState.OpenDirectory, "");
    EXPECT_STREQ(DocumentState.OpenFileName, "a.plc");
    EXPECT_STREQ(DocumentState.OpenBaseName, "a");
    EXPECT_STREQ(DocumentState.OpenPath, "/a.plc");
    const auto& seen = ui::test::FileDialogsShown().back();
    EXPECT_FALSE(seen.save);
    EXPECT_EQ(seen.title, Str(1007));
    EXPECT_EQ(seen.filter, Str(1006));
    // The test cannot control the real root directory. The box is checked only if no such file
    // happens to be there; the split of the path is checked either way.
    if (!std::filesystem::exists("/a.plc")) {
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(1010, 1011)});
    }
}

// ---- loading ----------------------------------------------------------------

TEST_F(Documents, OpenLoadsEachKindAndMakesItTheDocument) {
    const struct {
        const char* file;
        bool ladder, compare;
    } files[] = {{"ladder.plc", true, false}, {"param.orv", false, false}, {"compare.cmp", false, true}};
    Start();  // no document yet: the load makes the editor, asking nothing
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        // The print range and the online edit flag get values unlike their defaults in each round,
        // so that the checks below see the load reset them.
        PrintOptions.PrintFromRow = 5;
        PrintOptions.PrintToRow = 9;
        ModeFlags.OnlineEdit = 1;
        ui::test::AnswerFileDialog(kFixtures + "/" + f.file);
        Run(CM_FILEOPEN);
        ASSERT_EQ(editorsMade_, 1);
        EXPECT_TRUE(ui::test::DialogsShown().empty());
        EXPECT_EQ(DocumentState.DocIsLadder, f.ladder);
        EXPECT_EQ(DocumentState.DocIsCompare, f.compare);
        EXPECT_EQ(DocumentState.KeepDocumentData, 1);
        EXPECT_EQ(DocumentState.DocModified, 0);
        EXPECT_EQ(DocumentState.DocFileName, std::string(f.file));
        EXPECT_EQ(DocumentState.DocBaseName, std::string(f.file).substr(0, std::strlen(f.file) - 4));
        EXPECT_EQ(DocumentState.DocDirectory, kFixtures);
        EXPECT_EQ(DocumentState.DocPath, kFixtures + "/" + f.file);
        EXPECT_EQ(PrintOptions.PrintFromRow, 1);
        EXPECT_EQ(PrintOptions.PrintToRow, 40);
        EXPECT_EQ(ModeFlags.OnlineEdit, 0);
        EXPECT_EQ(StatusGadgets.EditModeGadget->GetText(), ResModule().LoadString(1048));
        EXPECT_EQ(StatusGadgets.FileNameGadget->GetText(), f.file);
        EXPECT_EQ(LadderToolBar->IsVisible(), f.ladder);
        // Guards the index size() - 2 below, which would wrap around on a shorter list.
        ASSERT_GE(editor_->codes.size(), 2u);
        // The order matters: the editor is told of the new document first, and entering the view
        // comes last.
        EXPECT_EQ(editor_->codes[editor_->codes.size() - 2], EditorCmdDocLoaded);
        EXPECT_EQ(editor_->codes.back(), EditorCmdEnterView);
        // Emptied so that the next file is judged by its own codes and not by those of this load.
        editor_->codes.clear();
    }
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(Documents, ARefusedFileChangesNeitherTheRecordsNorTheView) {
    std::string ladder;
    {
        // Binary mode, so that the bytes cut below are exactly the bytes of the file.
        std::ifstream in(kFixtures + "/ladder.plc", std::ios::binary);
        ladder.assign(std::istreambuf_iterator<char>(in), {});
    }
    const struct {
        const char* what;
        std::string bytes;  // empty: no file at all
        int message;
    } cases[] = {
        {"foreign", "#!/bin/sh\necho not a document\n", 1015},
        {"cut", ladder.substr(0, 700), 1015},
        {"missing", "", 1010},
    };
    StartWithDocument(true);
    // Marks in the cells and in the name, to catch a load that overwrites either one before it has
    // accepted the whole file.
    LineCell(2, 0) = 'M';
    std::strcpy(DocumentState.DocFileName, "mine.plc");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty `bytes` picks a path where no file was written. Message 1010 reports that case;
        // 1015 reports a file that is there but is refused for its content, be it foreign or cut
        // off after 700 bytes.
        const std::string path = c.bytes.empty() ? dir_ + "/none.orv" : scratch_.put("f.orv", c.bytes);
        AnswerBoxes({ui::IDOK});
        ui::test::AnswerFileDialog(path);
        Run(CM_FILEOPEN);
        EXPECT_EQ(BoxTexts().back(), Box(c.message, 1011));
        EXPECT_EQ(LineCell(2, 0), 'M');
        EXPECT_STREQ(DocumentState.DocFileName, "mine.plc");
        EXPECT_EQ(DocumentState.DocIsLadder, 1);
        EXPECT_TRUE(LadderToolBar->IsVisible());
        EXPECT_FALSE(Contains(editor_->codes, EditorCmdDocLoaded));
    }
}

TEST_F(Documents, AnOldParameterFileIsConvertedWithOneNotice) {
    StartWithDocument(false);
    AnswerBoxes({ui::IDOK});
    ui::test::AnswerFileDialog(kFixtures + "/param_v100.orv");
    Run(CM_FILEOPEN);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(1033, 1003)});
    // A plain load leaves the flag at 0. After a conversion it is 1, so the document counts as
    // unsaved and closing it asks first.
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(editor_->codes.back(), EditorCmdEnterView);
}

TEST_F(Documents, OpenAsksBeforeDroppingAModifiedDocument) {
    StartWithDocument(true);
    DocumentState.DocModified = 1;
    AnswerBoxes({ui::IDNO});
    ui::test::AnswerFileDialog(kFixtures + "/param.orv");
    Run(CM_FILEOPEN);
    // Open asks with strings 1004 and 1005, New and Exit with 1002 and 1003. After No the load
    // goes on and replaces the document.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(1004, 1005)});
    EXPECT_STREQ(DocumentState.DocFileName, "param.orv");
}

// Fills the comparison records directly and calls LoadCompareFiles, with no dialog in between.
class CompareFiles : public DocumentTest {
protected:
    // Puts a file into one of the value sets. Sets 0 and 1 are the two sides of file against file;
    // set 2 is the file compared with the defaults. The name and its directory are kept apart, as
    // in the document's own records.
    void Name(int set, const char* file, const std::string& dir = kFixtures) {
        std::strcpy(Comparison.CompareSetNames[set], file);
        std::strcpy(Comparison.CompareSetDirs[set], dir.c_str());
    }
};

TEST_F(CompareFiles, FileAgainstFileMakesAnUntitledComparison) {
    StartWithDocument(true);
    Comparison.CompareKind = kCompareFileFile;
    Name(0, "param.orv");
    Name(1, "param_v120.orv");
    Client().LoadCompareFiles();
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_EQ(DocumentState.DocIsCompare, 1);
    // The comparison exists only in memory so far, so it counts as modified and untitled at once.
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(DocumentState.DocUntitled, 1);
    EXPECT_STREQ(DocumentState.DocFileName, "None.cmp");
    EXPECT_EQ(Comparison.ValueSetPresent[0], 1);
    EXPECT_EQ(Comparison.ValueSetPresent[1], 1);
    EXPECT_EQ(Comparison.ValueSetPresent[2], 0);
    EXPECT_EQ(StatusGadgets.FileNameGadget->GetText(), "None.cmp");
    EXPECT_EQ(StatusGadgets.ModelGadget->GetText(), ModelFieldText(0));
    // File against file needs no default values, so the editor is not told of new ones, and the
    // model field shows its text for code 0.
    EXPECT_FALSE(Contains(editor_->codes, EditorCmdParamDefaultsChanged));
    EXPECT_EQ(editor_->codes.back(), EditorCmdEnterView);
    EXPECT_FALSE(LadderToolBar->IsVisible());
}

TEST_F(CompareFiles, FileAgainstDefaultsTakesTheComparedModelFirst) {
    StartWithDocument(false);
    Comparison.CompareKind = kCompareFileDefault;
    Comparison.CompareModelCode = 201;
    Name(2, "param.orv");
    Client().LoadCompareFiles();
    EXPECT_EQ(DocumentState.ModelCode, 201);
    EXPECT_EQ(Comparison.ValueSetPresent[2], 1);
    EXPECT_EQ(Comparison.ValueSetPresent[0], 0);
    EXPECT_EQ(StatusGadgets.ModelGadget->GetText(), ModelFieldText(201));
    const auto& codes = editor_->codes;
    const auto defaults = std::find(codes.begin(), codes.end(), EditorCmdParamDefaultsChanged);
    // The defaults notice must be in the list, and EnterView must be its last entry, so the notice
    // came first. It follows the change to model 201, whose defaults are the other side of the
    // comparison.
    ASSERT_NE(defaults, codes.end());
    EXPECT_EQ(codes.back(), EditorCmdEnterView);
}

TEST_F(CompareFiles, AMissingFileChangesNothing) {
    StartWithDocument(true);
    LineCell(0, 0) = 'I';
    Comparison.CompareKind = kCompareFileFile;
    // The first file exists and only the second is missing. A load that applied the files one by
    // one would already have changed the document by then; nothing may be touched until both are
    // read.
    Name(0, "param.orv");
    Name(1, "gone.orv");
    AnswerBoxes({ui::IDOK});
    Client().LoadCompareFiles();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(1010, 1011)});
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_EQ(DocumentState.DocIsCompare, 0);
    EXPECT_STREQ(DocumentState.DocFileName, "None.plc");
    EXPECT_EQ(LineCell(0, 0), 'I');
    EXPECT_TRUE(editor_->codes.empty());
}

// ---- clears and exit ---------------------------------------------------------

TEST_F(Documents, ClearProgramLeavesEveryBlockAtItsDefaultAndNoComments) {
    StartWithDocument(true);
    Coil(4, 'T', '2');
    LineLink(4, 1) = kLinkUp;
    // The last cell. The array is used from index 1 to kLadderCellCount, so this catches a clear
    // that stops one short.
    Ladder.LadderCells[kLadderCellCount] = 'X';
    BlockRecord(BlockKind::Counter, 3).bytes[2] = 0x99;
    BlockRecord(BlockKind::ControlBlock, 15).bytes[5] = 0x42;
    // A comment is spread over three places, the row's flag, its texts and the line count, and the
    // clear has to reset them all.
    Ladder.RowIsComment[7] = 1;
    std::strcpy(Ladder.CommentTexts[7][2], "pump");
    Ladder.CommentLineCount = 1;
    Run(CM_CLEARPROGRAM);
    // Kinds count from 0 but the records within a kind from 1, hence the two different loop
    // bounds.
    for (int kind = 0; kind < kBlockKinds; ++kind)
        for (int n = 1; n <= kBlockRecords; ++n) {
            const auto k = static_cast<BlockKind>(kind);
            // Compared with the default record rather than with zeros, because a default may
            // depend on the kind and the number.
            EXPECT_EQ(std::memcmp(BlockRecord(k, n).bytes, DefaultBlockRecord(k, n).bytes, kBlockRecordSize), 0)
                << kind << " " << n;
        }
    for (int i = 1; i <= kLadderCellCount; ++i) {
        // ASSERT ends the test at the first wrong cell; EXPECT would report each cell of the grid.
        ASSERT_EQ(Ladder.LadderCells[i], ' ') << i;
        ASSERT_EQ(Ladder.LadderLinkFlags[i], 0) << i;
    }
    EXPECT_EQ(Ladder.CommentLineCount, 0);
    EXPECT_EQ(Ladder.RowIsComment[7], 0);
    EXPECT_STREQ(Ladder.CommentTexts[7][2], "");
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(editor_->codes, std::vector<unsigned>{EditorCmdEnterView});
}

TEST_F(Documents, ClearCommentsKeepsTheProgram) {
    StartWithDocument(true);
    Coil(4, 'T', '2');
    Ladder.RowIsComment[0] = 1;
    Ladder.CommentLineCount = 1;
    Run(CM_CLEARCOMMENTS);
    // The coil's letter is still there, while the comment flag and count are gone.
    EXPECT_EQ(LineCell(4, 10), 'T');
    EXPECT_EQ(Ladder.RowIsComment[0], 0);
    EXPECT_EQ(Ladder.CommentLineCount, 0);
    EXPECT_EQ(DocumentState.DocModified, 1);
}

TEST_F(Documents, ExitAsksForAModifiedDocumentAndClosesOnNo) {
    StartWithDocument(false);
    DocumentState.DocModified = 1;
    AnswerBoxes({ui::IDCANCEL});
    Run(CM_EXIT);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(1002, 1003)});
    EXPECT_TRUE(Frame().IsWindow());
    // Cancel left the document modified, so the second Exit asks again and needs its own answer.
    AnswerBoxes({ui::IDNO});
    Run(CM_EXIT);
    // The window may go only after the command has returned, so the test waits for it instead of
    // checking at once.
    EXPECT_TRUE(ui::test::WaitUntil([&] { return !Frame().IsWindow(); }));
}

}  // namespace
