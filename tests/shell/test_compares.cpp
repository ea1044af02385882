// The comparison commands of the File menu and the station descriptions of
// the Edit menu, on the program's frame with a stand-in editor.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "params/gui/compare_dialogs.h"
#include "params/gui/station_desc_dialog.h"
#include "ui/controls.h"

namespace {

using shelltest::DocumentTest;

const std::string kFixtures = CVORVEN_FIXTURE_DIR;

// The next dialog 48 or 49 chooses `files` (paths, "" leaves a file
// unchosen) and presses OK; `more` runs before OK.
void ChooseFiles(int dialogId, std::vector<std::string> files, std::function<void(ui::Dialog&)> more = {}) {
    // The captures are copies, since the callback runs only when the command opens the dialog,
    // after this function has returned.
    ui::test::AnswerDialog(dialogId, [files, more](ui::Dialog& d) {
        for (size_t k = 0; k < files.size(); ++k) {
            // Skipping keeps k in step with the Browse buttons: {"", file} presses only the second
            // one.
            if (files[k].empty()) continue;
            // The answer has to be waiting before the click, which opens the file dialog.
            ui::test::AnswerFileDialog(files[k]);
            ui::Button(d, kCompareBrowseButtons[k]).Click();
        }
        if (more) more(d);
        d.PressButton(ui::IDOK);
    });
}

// The shared start and the shared check of these tests. Both need the frame and editor that
// StartWithDocument makes.
class Compares : public DocumentTest {
protected:
    // A modified parameter document that a comparison would replace.
    void StartWithModifiedDocument() {
        StartWithDocument(false);
        DocumentState.DocModified = 1;
        // A recognisable value, by which a test can tell that the document was not replaced.
        Params.ParameterTable[3][2].Value = 123;
    }
    // Looks only at codes received since StartWithDocument, which empties the list once the first
    // document is made.
    bool EnteredView() const {
        return std::find(editor_->codes.begin(), editor_->codes.end(), EditorCmdEnterView) != editor_->codes.end();
    }
};

TEST_F(Compares, AFileAgainstItselfFlagsNothing) {
    // Starts from a ladder document, so the DocIsLadder check below shows that the comparison
    // turned it into a parameter document.
    StartWithDocument(true);
    ChooseFiles(kCompareTwoFilesDialogId, {kFixtures + "/param.orv", kFixtures + "/param.orv"});
    Run(CM_COMPAREFILES);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Comparison.CompareKind, kCompareFileFile);
    EXPECT_EQ(DocumentState.DocIsCompare, 1);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_EQ(Params.SelectedParamCount, 0);
    // The path is split: the set's name is the bare file name, and its directory is the rest
    // without the closing slash.
    EXPECT_STREQ(Comparison.CompareSetNames[0], "param.orv");
    EXPECT_STREQ(Comparison.CompareSetNames[1], "param.orv");
    EXPECT_EQ(std::string(Comparison.CompareSetDirs[1]), kFixtures);
    EXPECT_STREQ(Comparison.CompareSetNames[2], "");
    EXPECT_TRUE(EnteredView());
}

TEST_F(Compares, FilesAgainstDefaultsWithOnlyTheSecondFile) {
    StartWithDocument(false);
    // Left over from a supposed earlier comparison, to show that a set without a file is cleared.
    std::strcpy(Comparison.CompareSetNames[0], "earlier.orv");
    DocumentState.FiftyHz = 0;
    ChooseFiles(kCompareFileDefaultsDialogId, {"", kFixtures + "/param.orv"}, [](ui::Dialog& d) {
        ui::ComboBox(d, kCompareModelCombo).Choose(1);
        // Entry 0 means 50 Hz. FiftyHz was set to 0 above, so the 1 found afterwards must come
        // from this choice.
        ui::ComboBox(d, kCompareFrequencyCombo).Choose(0);
    });
    Run(CM_COMPAREFILEDEFAULT);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Comparison.CompareKind, kCompareFileDefault);
    EXPECT_EQ(Comparison.CompareModelCode, 201);
    EXPECT_EQ(DocumentState.ModelCode, 201);
    EXPECT_EQ(DocumentState.FiftyHz, 1);
    EXPECT_STREQ(Comparison.CompareSetNames[0], "") << "an unchosen file leaves its set unused";
    EXPECT_STREQ(Comparison.CompareSetNames[1], "param.orv");
    EXPECT_EQ(Comparison.ValueSetPresent[0], 0);
    EXPECT_EQ(Comparison.ValueSetPresent[1], 1);
    EXPECT_EQ(Comparison.ValueSetPresent[2], 0);
    EXPECT_EQ(DocumentState.DocIsCompare, 1);
}

TEST_F(Compares, CancelChangesNothing) {
    StartWithDocument(false);
    std::strcpy(Comparison.CompareSetNames[0], "earlier.orv");
    for (int command : {CM_COMPAREFILES, CM_COMPAREFILEDEFAULT}) {
        SCOPED_TRACE(command);
        ui::test::Reset();
        const int dialogId = command == CM_COMPAREFILES ? kCompareTwoFilesDialogId : kCompareFileDefaultsDialogId;
        ui::test::AnswerDialog(dialogId, [](ui::Dialog& d) {
            // A file is chosen before Cancel, so a choice written to the records too early would
            // show.
            ui::test::AnswerFileDialog(kFixtures + "/param.orv");
            ui::Button(d, kCompareBrowseButtons[0]).Click();
            d.PressButton(ui::IDCANCEL);
        });
        Run(command);
        EXPECT_EQ(ui::test::DialogsShown(), std::vector<int>{dialogId});
        EXPECT_STREQ(Comparison.CompareSetNames[0], "earlier.orv");
        EXPECT_EQ(Comparison.CompareKind, 0);
        EXPECT_EQ(DocumentState.DocIsCompare, 0);
        EXPECT_FALSE(EnteredView());
    }
}

// The open document may itself be a comparison: its sets stay as they were
// when a chosen file cannot be read, because it is gone or is no parameter file.
TEST_F(Compares, AFileThatCannotBeReadLeavesTheComparisonRecords) {
    const struct {
        const char* what;
        std::string bytes;  // empty: the file is gone after it was chosen
        int message;
    } cases[] = {
        {"missing", "", 1010},
        {"foreign", "#!/bin/sh\necho not a parameter file\n", 1015},
    };
    StartWithDocument(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui::test::Reset();
        // Set by hand as if a comparison were open. DocIsCompare stays 0, so a command that went
        // on wrongly would be seen there too.
        Comparison.CompareKind = kCompareFileFile;
        std::strcpy(Comparison.CompareSetNames[0], "shown.orv");
        DocumentState.FiftyHz = 0;
        const std::string path = c.bytes.empty() ? dir_ + "/gone.orv" : scratch_.put("foreign.orv", c.bytes);
        AnswerBoxes({ui::IDOK});
        ChooseFiles(kCompareFileDefaultsDialogId, {path}, [](ui::Dialog& d) {
            // Chooses 50 Hz, yet FiftyHz must still be 0 afterwards: the dialog's choices may not
            // reach the records before the file has been read.
            ui::ComboBox(d, kCompareFrequencyCombo).Choose(0);
        });
        Run(CM_COMPAREFILEDEFAULT);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{Box(c.message, 1011)});
        EXPECT_EQ(Comparison.CompareKind, kCompareFileFile);
        EXPECT_STREQ(Comparison.CompareSetNames[0], "shown.orv");
        EXPECT_EQ(DocumentState.FiftyHz, 0);
        EXPECT_EQ(DocumentState.DocIsCompare, 0);
        EXPECT_FALSE(EnteredView());
    }
}

TEST_F(Compares, AModifiedDocumentIsAskedForAfterTheDialog) {
    const struct {
        const char* what;
        int answer;
        std::string saveAs;  // the Save As choice after Yes; "" cancels it
        bool goesOn;
    } cases[] = {
        {"No goes on", ui::IDNO, "", true},
        {"Yes with a failed save stops", ui::IDYES, "", false},
        {"Yes with a save goes on", ui::IDYES, "kept.orv", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so each case resets the records itself.
        ResetAllRecords();
        StartWithModifiedDocument();
        ui::test::Reset();
        AnswerBoxes({c.answer});
        const std::string saveAs = c.saveAs.empty() ? std::string() : dir_ + "/" + c.saveAs;
        ChooseFiles(kCompareTwoFilesDialogId, {kFixtures + "/param.orv", kFixtures + "/param.orv"},
                    [&](ui::Dialog&) {
                        // Queued after both Browse clicks have used their answers, so that this
                        // one is left for Save As. An empty path cancels it.
                        if (c.answer == ui::IDYES) ui::test::AnswerFileDialog(saveAs);
                    });
        // Only the case that really saves needs an answer for dialog 26.
        if (!saveAs.empty()) ui::test::AnswerDialogWith(26, ui::IDOK);
        Run(CM_COMPAREFILES);
        ASSERT_EQ(BoxTexts().size(), 1u);
        EXPECT_EQ(BoxTexts()[0], Box(1004, 1005));
        // The mask keeps the icon bits of the box type and drops its buttons.
        EXPECT_EQ(ui::test::MessageBoxesShown()[0].type & 0xF0, ui::MB_ICONQUESTION);
        EXPECT_EQ(DocumentState.DocIsCompare, c.goesOn);
        EXPECT_EQ(EnteredView(), c.goesOn);
        // Stopping must leave the document modified, its value in place and the comparison records
        // at their start values.
        if (!c.goesOn) {
            EXPECT_EQ(DocumentState.DocModified, 1);
            EXPECT_EQ(Params.ParameterTable[3][2].Value, 123);
            EXPECT_EQ(Comparison.CompareKind, 0);
            EXPECT_STREQ(Comparison.CompareSetNames[0], "");
        }
        if (!saveAs.empty()) {
            EXPECT_TRUE(std::filesystem::exists(saveAs));
        }
        // The same order as in TearDown, the application before the editor, so the next case
        // builds both afresh.
        app_.reset();
        editor_.reset();
    }
}

TEST_F(Compares, StationDescriptionsMarkTheDocumentOnlyAfterOk) {
    StartWithDocument(false);
    // The first run is cancelled, so the mark seen after the second can come only from OK.
    ui::test::AnswerDialogWith(kStationDescDialogId, ui::IDCANCEL);
    Run(CM_STATIONDESC);
    EXPECT_EQ(DocumentState.DocModified, 0);

    ui::test::AnswerDialog(kStationDescDialogId, [](ui::Dialog& d) {
        ui::Edit(d, kDescEdit).Type("inlet pump");
        d.PressButton(ui::IDOK);
    });
    Run(CM_STATIONDESC);
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_STREQ(Params.StationDescriptions[1], "inlet pump");

    DocumentState.DocModified = 0;
    DocumentState.DocIsCompare = 1;
    ui::test::Reset();
    // Called directly instead of through Run, so the handler itself is shown to refuse.
    Client().CmStationDesc();
    EXPECT_TRUE(ui::test::DialogsShown().empty()) << "refused in a comparison";
    EXPECT_EQ(DocumentState.DocModified, 0);
}

}  // namespace
