// The comparison of a drive's parameters with the defaults of its model, on
// the program's frame with the real editor and an emulated drive on COM1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "comm/register_map.h"
#include "document/channels.h"
#include "params/catalogue.h"
#include "params/defaults.h"
#include "params/gui/station_dialog.h"
#include "shell_fixture.h"
#include "tests/support/emulator_fixture.h"
#include "ui/controls.h"
#include "ui/cp936.h"
#include "shell/frame.h"
#include "text/gbk.h"
#include "ui/dialog.h"
#include "ui/frame.h"

namespace {

using shelltest::Command;

constexpr int kDriveModel = 1205;  // the emulated drive's model, ORV-2P5
constexpr int kCode302 = 302;

class DriveCompares : public shelltest::FrameTest {
protected:
    void TearDown() override {
        if (app_) Client().Pg().Close();
        drives_.reset();
        FrameTest::TearDown();
    }
    // The frame, a document of the kind asked for, and the drives of
    // `options` connected on COM1.
    void StartConnected(bool ladderDocument, emu::EmulatorOptions options = {}) {
        Start();
        DocumentState.DocIsLadder = ladderDocument;
        Client().InitNewDocument();
        // The editor becomes the active child once the frame is on the screen.
        Frame().Show();
        ASSERT_TRUE(ui::test::WaitUntil([] { return WindowHandles.ActiveChildHwnd != 0; }, 2000));
        drives_ = std::make_unique<DrivesOnCom1>(std::move(options));
        std::string error;
        ASSERT_TRUE(drives_->Start(error)) << error;
        ASSERT_TRUE(Client().Pg().Open(Connection.PortSettings).ok);
        Connection.Connected = 1;
    }
    // Every parameter of `station` at its default for the drive's model at
    // 50 Hz, the drive's own 15-01 to 15-04 too (0: the version reads 0.00).
    void DriveAtDefaults(int station) {
        for (int position = 0; position < kParamCount; ++position) {
            const int code = CodeAtPosition(position);
            Drive().SetRegister(station, *ParamRegister(code),
                                static_cast<uint16_t>(DefaultOf(position, kDriveModel, true).value));
        }
    }
    // The next comparison dialog chooses `station` and 50 Hz and presses OK.
    static void ChooseStation(int station) {
        ui::test::AnswerDialog(kCompareStationDialogId, [station](ui::Dialog& d) {
            ui::ComboBox(d, kStationCombo).Choose(station - 1);
            ui::ComboBox(d, kDefaultsFrequencyCombo).Choose(0);
            d.PressButton(ui::IDOK);
        });
    }
    void Compare() { Command(Client(), CM_COMPAREDRIVE); }
    static std::vector<int> FlaggedCodes() {
        std::vector<int> codes;
        for (int s = 0; s < kParamCount; ++s)
            if (Params.ParameterList[s].Flag & 1) codes.push_back(SlotCode(Params.ParameterList[s]));
        return codes;
    }
    static std::string FieldText(ui::TextGadget* gadget) { return gadget ? ui::Cp936ToUtf8(gadget->GetText()) : ""; }
    emu::DriveEmulator& Drive() { return **drives_; }
    std::unique_ptr<DrivesOnCom1> drives_;
};

TEST_F(DriveCompares, ADriveAtItsDefaultsListsNothingAndOneChangeIsFlagged) {
    StartConnected(true);
    DriveAtDefaults(1);
    DocumentState.FiftyHz = 0;
    ChooseStation(1);
    Compare();
    EXPECT_TRUE(ui::test::TakeUnanswered().empty());
    EXPECT_TRUE(ui::test::MessageBoxesShown().empty());
    EXPECT_EQ(Comparison.CompareKind, kCompareDriveDefault);
    EXPECT_EQ(DocumentState.DocIsCompare, 1);
    EXPECT_EQ(DocumentState.DocIsLadder, 0);
    EXPECT_EQ(DocumentState.FiftyHz, 1);
    EXPECT_EQ(DocumentState.ModelCode, kDriveModel);
    EXPECT_EQ(Params.SelectedParamCount, 0);
    EXPECT_TRUE(FlaggedCodes().empty());
    EXPECT_STREQ(DocumentState.DocFileName, "None.cmp");
    EXPECT_EQ(FieldText(StatusGadgets.FileNameGadget), "None.cmp");
    EXPECT_EQ(FieldText(StatusGadgets.ModelGadget), ui::Cp936ToUtf8(ModelFieldText(0)));
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_EQ(DocumentState.DocUntitled, 1);
    EXPECT_EQ(DocumentState.KeepDocumentData, 0);

    // One value off its default, read again over the comparison.
    const int32_t changed = DefaultOf(CataloguePosition(kCode302), kDriveModel, true).value + 5;
    Drive().SetRegister(1, *ParamRegister(kCode302), static_cast<uint16_t>(changed));
    ui::test::AnswerMessageBox(ui::IDNO);  // the first comparison is not saved
    ChooseStation(1);
    Compare();
    EXPECT_EQ(FlaggedCodes(), std::vector<int>{kCode302});
    EXPECT_EQ(Params.SelectedParamCount, 1);
    EXPECT_EQ(Params.ParameterTable[3][2].Value, changed);
    EXPECT_EQ(DocumentState.DocIsCompare, 1);
}

// A modified document is asked about once, before the read, which asks
// nothing more; Yes whose save writes no file ends the command unsent.
TEST_F(DriveCompares, TheSaveQuestionComesOnceBeforeTheRead) {
    StartConnected(true);
    DriveAtDefaults(1);
    const struct {
        const char* name;
        int answer;
        const char* saveAs;  // nullptr: no Save As; "": cancelled
        bool compares;
    } cases[] = {
        {"yes, save cancelled", ui::IDYES, "", false},
        {"yes", ui::IDYES, "mine.plc", true},
        {"no", ui::IDNO, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::test::Reset();
        DocumentState.DocModified = 1;
        const std::size_t sent = Drive().Requests().size();
        ui::test::AnswerMessageBox(c.answer);
        if (c.saveAs) ui::test::AnswerFileDialog(*c.saveAs ? dir_ + "/" + c.saveAs : "");
        if (c.saveAs && *c.saveAs) ui::test::AnswerDialogWith(26, ui::IDOK);  // saved
        ChooseStation(1);
        Compare();
        EXPECT_TRUE(ui::test::TakeUnanswered().empty());
        ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
        EXPECT_EQ(ui::test::MessageBoxesShown()[0].text, ui::Cp936ToUtf8(ResModule().LoadString(1004)));
        EXPECT_EQ(DocumentState.DocIsCompare, c.compares ? 1 : 0);
        EXPECT_EQ(Drive().Requests().size() > sent, c.compares);
    }
}

TEST_F(DriveCompares, TheDrivesSetIsNamedAfterItsStation) {
    emu::EmulatorOptions options;
    options.stations = {5};
    StartConnected(false, options);
    DriveAtDefaults(5);
    CopyGbkText(Comparison.CompareSetNames[1], "kept.orv");
    Comparison.ValueSetPresent[1] = 1;
    ChooseStation(5);
    Compare();
    EXPECT_EQ(ui::Cp936ToUtf8(Comparison.CompareSetNames[0]), "站号_005");
    EXPECT_STREQ(Comparison.CompareSetNames[1], "kept.orv") << "the other sets are left as they were";
    EXPECT_EQ(Comparison.ValueSetPresent[1], 1);
    EXPECT_EQ(Connection.CurrentStation, 5);
    EXPECT_NE(FieldText(StatusGadgets.StationGadget).find("005"), std::string::npos);
    EXPECT_EQ(Params.SelectedParamCount, 0);
}

// A read that gets no reply has said so (dialog 5); the open document keeps
// its kind, its list and its values.
TEST_F(DriveCompares, ADriveThatDoesNotAnswerLeavesThePreviousDocument) {
    for (const bool ladder : {true, false}) {
        SCOPED_TRACE(ladder ? "ladder document" : "comparison document");
        ResetAllRecords();
        ui::test::Reset();
        StartConnected(ladder);
        if (!ladder) {
            // A comparison made before, of one differing value.
            DriveAtDefaults(1);
            Drive().SetRegister(1, *ParamRegister(kCode302), 7);
            ChooseStation(1);
            Compare();
            ASSERT_EQ(FlaggedCodes(), std::vector<int>{kCode302});
        }
        DocumentState.DocModified = 0;
        ui::test::AnswerDialogWith(5, ui::IDOK);
        const std::vector<int> flagged = FlaggedCodes();
        const int count = Params.SelectedParamCount;
        const int kind = Comparison.CompareKind;
        const int32_t value302 = Params.ParameterTable[3][2].Value;
        Drive().AddFault({emu::Fault::NoReply});
        ChooseStation(1);
        Compare();
        const std::vector<int>& shown = ui::test::DialogsShown();
        EXPECT_NE(std::find(shown.begin(), shown.end(), 5), shown.end()) << "the time-out is reported";
        EXPECT_EQ(DocumentState.DocIsLadder, ladder);
        EXPECT_EQ(DocumentState.DocIsCompare, !ladder);
        EXPECT_EQ(Comparison.CompareKind, kind);
        EXPECT_EQ(FlaggedCodes(), flagged);
        EXPECT_EQ(Params.SelectedParamCount, count);
        EXPECT_EQ(Params.ParameterTable[3][2].Value, value302);
        EXPECT_EQ(DocumentState.DocModified, 0);
        Client().Pg().Close();
        drives_.reset();
        app_.reset();
    }
}

TEST_F(DriveCompares, WithoutAConnectionOnlyDialogNineShows) {
    Start();
    ui::test::AnswerDialogWith(9, ui::IDOK);
    Compare();
    EXPECT_EQ(ui::test::DialogsShown(), std::vector<int>{9});
    EXPECT_FALSE(ui::test::Beeps().empty());
    EXPECT_EQ(Comparison.CompareKind, 0);
}

// Nothing reaches the drive when the user stops before the read: Cancel in
// the dialog, or Yes to the save question with a save that did not happen.
TEST_F(DriveCompares, StoppingBeforeTheReadSendsNothing) {
    const struct {
        const char* what;
        bool cancel;
        int answer;  // to the save question, 0 when none is asked
        bool goesOn;
    } cases[] = {
        {"Cancel", true, 0, false},
        {"Yes, save cancelled", false, ui::IDYES, false},
        {"No goes on", false, ui::IDNO, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetAllRecords();
        ui::test::Reset();
        StartConnected(false);
        DriveAtDefaults(1);
        DocumentState.DocModified = c.answer != 0;
        Params.ParameterTable[3][2].Value = 123;
        const uint8_t fiftyHz = DocumentState.FiftyHz;
        if (c.cancel) ui::test::AnswerDialogWith(kCompareStationDialogId, ui::IDCANCEL);
        else ChooseStation(1);
        if (c.answer) ui::test::AnswerMessageBox(c.answer);
        if (c.answer == ui::IDYES) ui::test::AnswerFileDialog("");  // Save As cancelled
        Compare();
        EXPECT_EQ(ui::test::MessageBoxesShown().size(), c.answer ? 1u : 0u);
        EXPECT_EQ(DocumentState.DocIsCompare, c.goesOn);
        EXPECT_EQ(Drive().Requests().empty(), !c.goesOn);
        if (!c.goesOn) {
            EXPECT_EQ(Params.ParameterTable[3][2].Value, 123);
            EXPECT_EQ(DocumentState.FiftyHz, fiftyHz);
            EXPECT_EQ(DocumentState.DocModified, c.answer != 0);
        }
        Client().Pg().Close();
        drives_.reset();
        app_.reset();
    }
}

// A ladder with a coil used twice keeps its view: the switch says why, and
// the ladder does not become a comparison behind it.
TEST_F(DriveCompares, ALadderWithACoilUsedTwiceStaysALadder) {
    StartConnected(true);
    DriveAtDefaults(1);
    for (int line : {0, 1}) {
        LineCell(line, 9) = kCoilPlain;
        LineCell(line, 10) = 'T';
        LineCell(line, 11) = '1';
    }
    ui::test::AnswerMessageBox(ui::IDOK);
    ChooseStation(1);
    Compare();
    ASSERT_EQ(ui::test::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(ui::test::MessageBoxesShown()[0].text.rfind(Str(5003), 0), 0u);
    EXPECT_EQ(DocumentState.DocIsLadder, 1);
    EXPECT_EQ(DocumentState.DocIsCompare, 0);
    EXPECT_EQ(LineCell(1, 10), 'T');
}

}  // namespace
