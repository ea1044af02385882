// test_print_commands.cpp - the print and print-title commands: the dialog
// of the document's kind, the poll given back after the dialog and the job,
// the hand-over to the preview, and what OK tells the document and preview.
#include <gtest/gtest.h>

#include <cstring>

#include "document/poll_pause.h"
#include "document_fixture.h"
#include "print/print_dialog.h"
#include "print/print_title_dialog.h"
#include "ui/controls.h"
#include "ui/timer.h"

namespace shelltest {
namespace {

// The client with the poll cycle and the preview noted instead of run.
class PrintClient : public RecordingEditorClient {
public:
    using RecordingEditorClient::RecordingEditorClient;
    void PollCycle() override { ++polls; }
    void CmPrintPreview() override {
        previewsFromPrint.push_back(DocumentState.PreviewFromPrint);
        pollHeldAtPreview = ModeFlags.PollSuspended;
    }
    int polls = 0;
    std::vector<int> previewsFromPrint;
    int pollHeldAtPreview = -1;
};

class PrintCommands : public DocumentTest {
protected:
    std::unique_ptr<MyApp> MakeApp() override {
        class App : public MyApp {
        public:
            explicit App(PrintCommands& test) : test_(test) {}

        protected:
            std::unique_ptr<MyEditClient> MakeClient() override {
                return std::make_unique<PrintClient>([this](MyEditClient& client, const char* caption) {
                    test_.editor_ = std::make_unique<RecordingEditor>(client, caption);
                    return static_cast<ui::MdiChild*>(test_.editor_.get());
                });
            }

        private:
            PrintCommands& test_;
        };
        return std::make_unique<App>(*this);
    }
    PrintClient& Printing() { return static_cast<PrintClient&>(Client()); }
    // One poll timer tick; whether it ran a poll cycle.
    bool PollTicks() {
        const int before = Printing().polls;
        Client().Dispatch({ui::WM_TIMER, ui::PollTimer, 0});
        return Printing().polls == before + 1;
    }
    // Answers the print dialog `id` with `button`, noting the poll flag inside it.
    void AnswerPrint(int id, int button) {
        ui::test::AnswerDialog(id, [this, button](ui::Dialog& d) {
            heldInDialog = ModeFlags.PollSuspended;
            d.PressButton(button);
        });
    }
    int heldInDialog = -1;
    // `preview` created and named the open preview, to hear what the commands send it.
    static void OpenAsPreview(RecordingChild& preview) {
        ASSERT_TRUE(preview.Create());
        WindowHandles.PreviewOpen = 1;
        WindowHandles.PreviewHwnd = preview.GetHandle();
    }
};

TEST_F(PrintCommands, SetUpStartsEveryOptionOnAndTheFirst40Rows) {
    Start();
    EXPECT_EQ(PrintOptions.PrintFromRow, 1);
    EXPECT_EQ(PrintOptions.PrintToRow, 40);
    EXPECT_EQ(PrintOptions.PrintTitleOn, 1);
    EXPECT_EQ(PrintOptions.PrintDeviceLabelsOn, 1);
    EXPECT_EQ(PrintOptions.PrintCommentRowsOn, 1);
    EXPECT_EQ(PrintOptions.PrintFunctionBlocksOn, 1);
}

// The poll was held for the dialog and never given back: after a print or
// a cancel while monitoring, the monitor displays froze.
TEST_F(PrintCommands, ThePollRunsAgainAfterCancelAndAfterOk) {
    StartWithDocument(true);
    ModeFlags.MonitorActive = 1;
    ASSERT_TRUE(PollTicks());

    AnswerPrint(kPrintLadderDialogId, ui::IDCANCEL);
    Run(CM_PRINT);
    EXPECT_EQ(heldInDialog, 1);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    EXPECT_TRUE(PollTicks());

    AnswerPrint(kPrintLadderDialogId, ui::IDOK);
    ui::test::AnswerPrintDialog(true, dir_ + "/out.pdf", 600);
    Run(CM_PRINT);
    EXPECT_EQ(heldInDialog, 1);
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/out.pdf"));
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    EXPECT_TRUE(PollTicks());
    EXPECT_TRUE(Printing().previewsFromPrint.empty());
}

TEST_F(PrintCommands, AHoldTakenBeforeThePrintStaysTaken) {
    StartWithDocument(true);
    ModeFlags.PollSuspended = 1;
    AnswerPrint(kPrintLadderDialogId, ui::IDCANCEL);
    Run(CM_PRINT);
    EXPECT_EQ(ModeFlags.PollSuspended, 1);
}

TEST_F(PrintCommands, EachDocumentKindGetsItsTemplate) {
    StartWithDocument(true);
    AnswerPrint(kPrintLadderDialogId, ui::IDCANCEL);
    Run(CM_PRINT);
    DocumentState.DocIsLadder = 0;
    AnswerPrint(kPrintParamsDialogId, ui::IDCANCEL);
    Run(CM_PRINT);
    EXPECT_EQ(ui::test::DialogsShown(), (std::vector<int>{kPrintLadderDialogId, kPrintParamsDialogId}));
}

TEST_F(PrintCommands, PreviewOpensThePreviewOnTheStoredRange) {
    StartWithDocument(true);
    ModeFlags.FindDialogOpen = 1;
    ui::test::AnswerDialog(kPrintLadderDialogId, [](ui::Dialog& d) {
        ui::Edit(d, kPrintFromEdit).SetText("3");
        ui::Edit(d, kPrintToEdit).SetText("8");
        d.PressButton(kPrintPreviewButton);
    });
    Run(CM_PRINT);
    EXPECT_EQ(Printing().previewsFromPrint, std::vector<int>{1});
    EXPECT_EQ(DocumentState.PreviewFromPrint, 0);
    EXPECT_EQ(Printing().pollHeldAtPreview, 0);  // the preview takes its own hold
    EXPECT_EQ(PrintOptions.PrintFromRow, 3);
    EXPECT_EQ(PrintOptions.PrintToRow, 8);
    EXPECT_EQ(editor_->codes, std::vector<unsigned>{EditorCmdCloseFind});
}

TEST_F(PrintCommands, OkRelaysOutAnOpenPreview) {
    StartWithDocument(true);
    RecordingChild preview;
    ASSERT_NO_FATAL_FAILURE(OpenAsPreview(preview));
    AnswerPrint(kPrintLadderDialogId, ui::IDOK);
    ui::test::AnswerPrintDialog(false);
    Run(CM_PRINT);
    EXPECT_EQ(preview.PreviewCodes(), std::vector<unsigned>{PreviewCmdRelayout});
    AnswerPrint(kPrintLadderDialogId, ui::IDCANCEL);
    Run(CM_PRINT);
    EXPECT_EQ(preview.PreviewCodes().size(), 1u);
}

TEST_F(PrintCommands, PrintTitleMarksTheDocumentOnlyAfterOk) {
    StartWithDocument(true);
    RecordingChild preview;
    ASSERT_NO_FATAL_FAILURE(OpenAsPreview(preview));
    DocumentState.DocModified = 0;
    std::strcpy(TitleBlock.Title, "kept");
    ui::test::AnswerDialog(kPrintTitleDialogId, [](ui::Dialog& d) {
        ui::Edit(d, 113).SetText("changed");
        d.PressButton(ui::IDCANCEL);
    });
    Run(CM_PRINTTITLE);
    EXPECT_EQ(DocumentState.DocModified, 0);
    EXPECT_STREQ(TitleBlock.Title, "kept");
    EXPECT_TRUE(preview.PreviewCodes().empty());

    // OK without a change still counts as an edit of the document.
    ui::test::AnswerDialogWith(kPrintTitleDialogId, ui::IDOK);
    Run(CM_PRINTTITLE);
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_STREQ(TitleBlock.Title, "kept");
    EXPECT_EQ(preview.PreviewCodes(), std::vector<unsigned>{PreviewCmdRelayout});
}

}  // namespace
}  // namespace shelltest
