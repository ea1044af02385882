// The device-label command: the labels dialog over the document, the find
// dialog closed first, the poll held meanwhile, the document marked on OK.
#include <gtest/gtest.h>

#include <algorithm>

#include "document_fixture.h"
#include "ladder/gui/symbol_list.h"
#include "ui/controls.h"

namespace {

using SymbolListCommand = shelltest::DocumentTest;

TEST_F(SymbolListCommand, MarksTheDocumentOnlyAfterOk) {
    StartWithDocument(true);
    ModeFlags.FindDialogOpen = 1;
    uint8_t pollDuring = 0;
    ui::test::AnswerDialog(kSymbolListId, [&](ui::Dialog& d) {
        pollDuring = ModeFlags.PollSuspended;
        ui::Edit(d, kSymbolEdits[0]).SetText("start");
        d.PressButton(ui::IDCANCEL);
    });
    Run(CM_SYMBOLLIST);
    EXPECT_EQ(pollDuring, 1);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    EXPECT_NE(std::find(editor_->codes.begin(), editor_->codes.end(), unsigned(EditorCmdCloseFind)),
              editor_->codes.end());
    EXPECT_EQ(DocumentState.DocModified, 0);
    EXPECT_STREQ(Ladder.DeviceLabelTable[kLabelI], "");

    ui::test::AnswerDialog(kSymbolListId, [](ui::Dialog& d) {
        ui::Edit(d, kSymbolEdits[0]).SetText("start");
        d.PressButton(ui::IDOK);
    });
    Run(CM_SYMBOLLIST);
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_STREQ(Ladder.DeviceLabelTable[kLabelI], "start");
}

}  // namespace
