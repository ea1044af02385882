// The recent files: the lists' move to the top on a save, the File menu's
// items made anew, and the commands that load an entry again.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>
#include <filesystem>

#include "document/recent_files.h"
#include "document_fixture.h"
#include "ui/menu.h"
#include "ui/native.h"

namespace {

using shelltest::DocumentTest;

const std::string kFixtures = CVORVEN_FIXTURE_DIR;

class Recent : public DocumentTest {
protected:
    // Saves the document as `dir`/`name` through Save As.
    void SaveAs(const std::string& dir, const std::string& name) {
        std::filesystem::create_directories(dir);
        DocumentState.DocModified = 1;
        ui::test::AnswerFileDialog(dir + "/" + name);
        Run(CM_FILESAVEAS);
        ASSERT_EQ(DocumentState.SaveDone, 1) << dir << "/" << name;
    }
    static std::string Item(int id) { return SubMenuHandles[0]->GetItemText(id); }
};

TEST_F(Recent, SavingMovesTheDocumentToTheTop) {
    const std::string c = dir_ + "/C", x = dir_ + "/D/x";
    PutSetting(kRecentNamesFile, "a.plc\r\nb.plc\r\nc.orv\r\n\r\n");
    PutSetting(kRecentDirsFile, c + "\r\n" + x + "\r\n" + c + "\r\n\r\n");
    StartWithDocument(true);
    SaveAs(x, "b.plc");
    EXPECT_EQ(GetSetting(kRecentNamesFile), "b.plc\r\na.plc\r\nc.orv\r\n\r\n");
    EXPECT_EQ(GetSetting(kRecentDirsFile), x + "\r\n" + c + "\r\n" + c + "\r\n\r\n");
    EXPECT_EQ(FileMenuTail(), (std::vector<int>{890, 891, 892, 894, 108}));
    EXPECT_EQ(Item(890), "&1 " + x + "/b.plc");
    EXPECT_EQ(Item(891), "&2 " + c + "/a.plc");
    EXPECT_EQ(Item(892), "&3 " + c + "/c.orv");
    EXPECT_EQ(ShellState.LastRecentMenuId, 892);
}

TEST_F(Recent, AFifthDocumentDropsTheOldestAndOneNameInTwoFoldersIsTwo) {
    StartWithDocument(true);
    for (const char* name : {"a.plc", "b.plc", "c.plc", "d.plc"}) SaveAs(dir_, name);
    SaveAs(dir_ + "/other", "b.plc");
    EXPECT_EQ(GetSetting(kRecentNamesFile), "b.plc\r\nd.plc\r\nc.plc\r\nb.plc\r\n");
    EXPECT_EQ(GetSetting(kRecentDirsFile), dir_ + "/other\r\n" + dir_ + "\r\n" + dir_ + "\r\n" + dir_ + "\r\n");
    EXPECT_EQ(FileMenuTail(), (std::vector<int>{890, 891, 892, 893, 894, 108}));
    EXPECT_EQ(Item(893), "&4 " + dir_ + "/b.plc");
    EXPECT_EQ(ShellState.LastRecentMenuId, 893);
}

TEST_F(Recent, TheFirstSaveAddsOneItemAndTheSeparator) {
    StartWithDocument(true);
    EXPECT_EQ(FileMenuTail(), std::vector<int>{108});
    SaveAs(dir_, "R&D 100%.plc");
    EXPECT_EQ(FileMenuTail(), (std::vector<int>{890, 894, 108}));
    EXPECT_EQ(Item(890), "&1 " + dir_ + "/R&&D 100%.plc");  // the path's "&" is no mnemonic
    EXPECT_EQ(ShellState.LastRecentMenuId, 890);
}

TEST_F(Recent, AnItemLoadsTheEntryItShowsAndAsksFirst) {
    // A hole in the lists: item 891 shows, and loads, the third line.
    PutSetting(kRecentNamesFile, "ladder.plc\r\n\r\nparam.orv\r\n\r\n");
    PutSetting(kRecentDirsFile, kFixtures + "\r\n/elsewhere\r\n" + kFixtures + "\r\n\r\n");
    StartWithDocument(true);
    EXPECT_EQ(Item(891), "&2. " + kFixtures + "/param.orv");
    DocumentState.DocModified = 1;
    ui::test::AnswerMessageBox(ui::IDNO);
    Run(891);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(1004, 1005)});
    EXPECT_STREQ(DocumentState.DocFileName, "param.orv");
    EXPECT_EQ(DocumentState.DocDirectory, kFixtures);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_EQ(editor_->codes.back(), EditorCmdRepaint);
    // Loading moves nothing in the lists.
    EXPECT_EQ(GetSetting(kRecentNamesFile), "ladder.plc\r\n\r\nparam.orv\r\n\r\n");
}

// Yes saves first, which moves the saved document to the top of the lists;
// the file loaded is still the one whose item was clicked, also when that is
// the document just saved. A save that writes nothing loads nothing.
TEST_F(Recent, AfterYesTheClickedFileIsLoaded) {
    PutSetting(kRecentNamesFile, "ladder.plc\r\nparam.orv\r\n\r\n\r\n");
    PutSetting(kRecentDirsFile, kFixtures + "\r\n" + kFixtures + "\r\n\r\n\r\n");
    StartWithDocument(true);
    DocumentState.DocModified = 1;
    ui::test::AnswerMessageBox(ui::IDYES);
    ui::test::AnswerFileDialog("");  // Save As cancelled
    Run(891);
    EXPECT_STREQ(DocumentState.DocFileName, "None.plc");
    EXPECT_EQ(DocumentState.DocModified, 1);

    ui::test::AnswerMessageBox(ui::IDYES);
    ui::test::AnswerFileDialog(dir_ + "/mine.plc");
    ui::test::AnswerDialogWith(26, ui::IDOK);  // saved
    Run(891);
    EXPECT_EQ(GetSetting(kRecentNamesFile), "mine.plc\r\nladder.plc\r\nparam.orv\r\n\r\n");
    EXPECT_STREQ(DocumentState.DocFileName, "param.orv");
    EXPECT_EQ(DocumentState.DocDirectory, kFixtures);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
}

// The open document is entry 2 of the lists: its item, Yes, and the file
// loaded is the one just saved, with what the save wrote.
TEST_F(Recent, TheClickedFileMayBeTheDocumentJustSaved) {
    std::filesystem::copy_file(kFixtures + "/ladder.plc", dir_ + "/mine.plc");
    PutSetting(kRecentNamesFile, "param.orv\r\nmine.plc\r\n\r\n\r\n");
    PutSetting(kRecentDirsFile, kFixtures + "\r\n" + dir_ + "\r\n\r\n\r\n");
    StartWithDocument(true);
    Run(891);
    ASSERT_STREQ(DocumentState.DocFileName, "mine.plc");
    LineCell(0, 0) = 'M', LineCell(0, 1) = '3';
    DocumentState.DocModified = 1;
    ui::test::AnswerMessageBox(ui::IDYES);
    ui::test::AnswerDialogWith(26, ui::IDOK);  // saved
    Run(891);
    EXPECT_TRUE(ui::test::FileDialogsShown().empty());  // the save needed no name
    EXPECT_EQ(GetSetting(kRecentNamesFile), "mine.plc\r\nparam.orv\r\n\r\n\r\n");
    EXPECT_STREQ(DocumentState.DocFileName, "mine.plc");
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_EQ(DocumentState.DocModified, 0);
    EXPECT_EQ(LineCell(0, 0), 'M');
    EXPECT_EQ(LineCell(0, 1), '3');
}

TEST_F(Recent, AnEntryWhoseFileIsGoneLeavesTheDocument) {
    PutSetting(kRecentNamesFile, "gone.plc\r\n\r\n\r\n\r\n");
    PutSetting(kRecentDirsFile, dir_ + "\r\n\r\n\r\n\r\n");
    StartWithDocument(true);
    ui::test::AnswerMessageBox(ui::IDOK);
    Run(890);
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, Str(1010));
    EXPECT_STREQ(DocumentState.DocFileName, "None.plc");
    EXPECT_EQ(Item(890), "&1. " + dir_ + "/gone.plc");
}

// The frame after two saves with the File menu open, drawn as the screen
// shows it (written under the build folder, for a person to look at).
TEST_F(Recent, TheFileMenuAfterTwoSavesIsDrawnWithBothFiles) {
    ui::test::SetScreen(1024, 768, 96);
    StartWithDocument(true);
    SaveAs(dir_, "pump.plc");
    SaveAs(dir_, "fan.plc");
    QWidget* frame = ui::NativeOf(Frame());
    QMenu* file = ui::NativeOf(*SubMenuHandles[0]);
    QMenuBar* bar = frame->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QPoint at = bar->mapTo(frame, bar->actionGeometry(file->menuAction()).bottomLeft());
    file->popup(frame->mapToGlobal(at));
    ASSERT_TRUE(ui::test::WaitUntil([&] { return file->isVisible(); }));
    const QImage menu = file->grab().toImage();
    file->close();

    QImage shot = frame->grab().toImage();
    {
        QPainter p(&shot);
        p.drawImage(at, menu);
    }
    const std::string png = std::string(CVORVEN_SCREENSHOT_DIR) + "/file_menu_after_two_saves.png";
    std::filesystem::create_directories(CVORVEN_SCREENSHOT_DIR);
    ASSERT_TRUE(shot.save(QString::fromStdString(png), "PNG"));

    // The menu is drawn, and tall enough for its commands, both files and the separator.
    EXPECT_GT(menu.height(), 12 * 14);
    int inked = 0;
    for (int y = 0; y < menu.height(); ++y)
        for (int x = 0; x < menu.width(); ++x) inked += menu.pixel(x, y) != menu.pixel(0, 0);
    EXPECT_GT(inked, 1000);
    EXPECT_EQ(Item(890), "&1 " + dir_ + "/fan.plc");
    EXPECT_EQ(Item(891), "&2 " + dir_ + "/pump.plc");
}

}  // namespace
