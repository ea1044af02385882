// The file choice of the two file comparisons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "document/model_table.h"
#include "document/records.h"
#include "params/gui/compare_dialogs.h"
#include "params_gui_fixture.h"
#include "ui/controls.h"

namespace {

using paramsgui::Gbk;

// Drives the two file comparison dialogs through their browse buttons and OK, with file dialogs
// and message boxes answered by the test seam. A browsed path is split into directory and name and
// kept in the dialog's Files, and it is these choices, not the edit texts, that decide whether OK
// closes the dialog. The tests read the controls inside the responder while the dialog is open and
// check Files and the result after Run returns. SplitComparePath is also tested alone at its
// length limits.
class CompareDialogs : public paramsgui::WindowTest {};

// Chooses `path` (UTF-8) through browse button `k` of the open dialog.
void Browse(ui::Dialog& d, int k, const std::string& path) {
    // The answer has to be in place before the click, since the click is what opens the file
    // dialog.
    ui::test::AnswerFileDialog(path);
    ui::Button(d, kCompareBrowseButtons[k]).Click();
}

TEST_F(CompareDialogs, FileAgainstFileNeedsBothFilesFromTheBrowseButtons) {
    CompTwoFile dialog(&Owner(), kCompareTwoFilesDialogId, ResModule());
    bool openWithNone = false, openWithOne = false;
    std::string shown1, shown2;
    const int result = Run<CompTwoFile>(dialog, [&](CompTwoFile& d) {
        // A path written into the edits is not a chosen file.
        ui::Edit(d, kCompareFileEdits[0]).SetText("/tmp/a.orv");
        ui::Edit(d, kCompareFileEdits[1]).SetText("/tmp/b.orv");
        // Both edits hold a path by now, but nothing has been browsed, so OK must leave the dialog
        // open.
        d.PressButton(ui::IDOK);
        openWithNone = d.IsWindowVisible();
        Browse(d, 0, "/data/站1/a.orv");
        d.PressButton(ui::IDOK);
        openWithOne = d.IsWindowVisible();
        Browse(d, 1, "/b.orv");
        shown1 = ui::Edit(d, kCompareFileEdits[0]).GetText();
        shown2 = ui::Edit(d, kCompareFileEdits[1]).GetText();
        d.PressButton(ui::IDOK);
    });
    EXPECT_TRUE(openWithNone);
    EXPECT_TRUE(openWithOne);
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(shown1, Gbk("/data/站1/a.orv"));
    EXPECT_EQ(shown2, "/b.orv");
    EXPECT_STREQ(dialog.Files[0].Name, "a.orv");
    EXPECT_EQ(std::string(dialog.Files[0].Dir), Gbk("/data/站1"));
    EXPECT_STREQ(dialog.Files[1].Name, "b.orv");
    // The file lies in the root: the slash belongs to neither part, which leaves an empty
    // directory.
    EXPECT_STREQ(dialog.Files[1].Dir, "");

    const auto& seen = ui::test::FileDialogsShown();
    // Two entries for the two Browse calls; the refused OK presses opened no file dialog.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FALSE(seen[0].save);
    EXPECT_EQ(seen[0].title, "打开");
    EXPECT_EQ(seen[0].filter, "参数文件(*.orv)|*.orv");
    EXPECT_EQ(seen[0].defaultExt, "orv");
}

TEST_F(CompareDialogs, FilesAgainstDefaultsTakeAnyFilesAModelAndAFrequency) {
    DocumentState.ModelCode = 415;
    CompFileDef dialog(&Owner(), kCompareFileDefaultsDialogId, ResModule());
    // Has to be set before the dialog runs, as it decides the frequency shown first. The list runs
    // against the flag: flag 0 shows index 1, and choosing index 0 below brings back flag 1.
    dialog.FiftyHzFlag = 0;
    bool openWithNone = false;
    int models = 0, modelShown = -1, frequencyShown = -1;
    std::string firstModel, lastModel;
    const int result = Run<CompFileDef>(dialog, [&](CompFileDef& d) {
        d.PressButton(ui::IDOK);
        openWithNone = d.IsWindowVisible();
        ui::ComboBox list(d, kCompareModelCombo);
        models = list.GetCount();
        firstModel = list.GetString(0);
        lastModel = list.GetString(kModelCount - 1);
        modelShown = list.GetSelIndex();
        frequencyShown = ui::ComboBox(d, kCompareFrequencyCombo).GetSelIndex();
        // One file in the second place is enough for OK, with the first and third left unchosen.
        Browse(d, 1, "/p/two.orv");
        // Index 12 is model code 401, which must come back in the dialog while DocumentState keeps
        // 415.
        list.Choose(12);
        ui::ComboBox(d, kCompareFrequencyCombo).Choose(0);
        d.PressButton(ui::IDOK);
    });
    EXPECT_TRUE(openWithNone);
    EXPECT_EQ(models, kModelCount);
    EXPECT_EQ(firstModel, "ORV-2P5");
    EXPECT_EQ(lastModel, "ORV-475");
    EXPECT_EQ(modelShown, 18) << "ORV-415";
    EXPECT_EQ(frequencyShown, 1);
    EXPECT_EQ(result, ui::IDOK);
    EXPECT_EQ(dialog.ModelCode, 401);
    EXPECT_EQ(dialog.FiftyHzFlag, 1);
    EXPECT_FALSE(dialog.Files[0].Chosen);
    EXPECT_TRUE(dialog.Files[1].Chosen);
    EXPECT_FALSE(dialog.Files[2].Chosen);
    EXPECT_STREQ(dialog.Files[1].Name, "two.orv");
    EXPECT_EQ(DocumentState.ModelCode, 415) << "the dialog hands the model back, the command sets it";
}

TEST_F(CompareDialogs, AnUnknownModelStartsOnTheFirst) {
    // 476 lies one past the last entry, ORV-475, so a near miss must not select a neighbour.
    for (int code : {1205, 0, 476}) {
        SCOPED_TRACE(code);
        DocumentState.ModelCode = code;
        CompFileDef dialog(&Owner(), kCompareFileDefaultsDialogId, ResModule());
        dialog.FiftyHzFlag = 1;
        int shown = -1, frequency = -1;
        Run<CompFileDef>(dialog, [&](CompFileDef& d) {
            shown = ui::ComboBox(d, kCompareModelCombo).GetSelIndex();
            frequency = ui::ComboBox(d, kCompareFrequencyCombo).GetSelIndex();
            d.PressButton(ui::IDCANCEL);
        });
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(frequency, 0);
    }
}

// A name or a directory that does not fit its record is refused whole: a cut
// name would open another file.
TEST(ComparePaths, SplitAtTheLastSlashOrRefuse) {
    // 75 + 4 = 79 bytes, the longest name that is taken. The refused case puts one more n in front
    // and reaches 80.
    const std::string name79 = std::string(75, 'n') + ".orv";
    // 1 + 298 = 299 bytes, the longest directory that is taken; another d makes 300 and is
    // refused.
    const std::string dir299 = "/" + std::string(298, 'd');
    const struct {
        // Paths are code page 936 bytes. The second byte of a character there is 0x40 or higher,
        // so a slash (0x2F) found in the bytes is a real separator.
        std::string path;
        bool taken;
        std::string dir, name;
    } cases[] = {
        {"/a/b/c.orv", true, "/a/b", "c.orv"},
        {"/c.orv", true, "", "c.orv"},
        {Gbk("/参数/文件.orv"), true, Gbk("/参数"), Gbk("文件.orv")},
        {"/a/" + name79, true, "/a", name79},
        {dir299 + "/x.orv", true, dir299, "x.orv"},
        {"/a/n" + name79, false, "", ""},
        {dir299 + "d/x.orv", false, "", ""},
        {"/a/b/", false, "", ""},
        {"c.orv", false, "", ""},
        {"", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.substr(0, 40));
        CompareFileChoice file;
        // Shows that a refused path does not touch the name: it must still read "old" afterwards,
        // while the directory is empty.
        std::strcpy(file.Name, "old");
        EXPECT_EQ(SplitComparePath(c.path.c_str(), file), c.taken);
        EXPECT_EQ(std::string(file.Dir), c.taken ? c.dir : "");
        EXPECT_EQ(std::string(file.Name), c.taken ? c.name : "old");
    }
}

TEST_F(CompareDialogs, APathThatCannotBeTakenIsReportedAndNotChosen) {
    ui::test::AnswerMessageBox(ui::IDOK);
    CompTwoFile dialog(&Owner(), kCompareTwoFilesDialogId, ResModule());
    std::string shown;
    bool openAfterOk = false;
    Run<CompTwoFile>(dialog, [&](CompTwoFile& d) {
        Browse(d, 0, "/a/first.orv");
        // 80 bytes, one more than a name may have. The failed choice also drops the earlier
        // first.orv: the edit is emptied and the file counts as not chosen.
        Browse(d, 0, "/a/" + std::string(80, 'n'));
        shown = ui::Edit(d, kCompareFileEdits[0]).GetText();
        // With the second file in order, only the dropped first one can be what keeps OK from
        // closing the dialog.
        Browse(d, 1, "/a/second.orv");
        d.PressButton(ui::IDOK);
        openAfterOk = d.IsWindowVisible();
        d.PressButton(ui::IDCANCEL);
    });
    EXPECT_EQ(shown, "");
    EXPECT_TRUE(openAfterOk);
    EXPECT_FALSE(dialog.Files[0].Chosen);
    const auto& boxes = ui::test::MessageBoxesShown();
    // One box for the refused path; the OK press with a file missing adds none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "打开文件错误 !!");
    EXPECT_EQ(boxes[0].caption, "错误");
}

}  // namespace
