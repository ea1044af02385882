// The device-label command: the labels dialog over the document, the find
// dialog closed first, the poll held meanwhile, the document marked on OK.
#include <gtest/gtest.h>

#include <algorithm>

#include "document_fixture.h"
#include "ladder/gui/symbol_list.h"
#include "tests/support/gui/pictures.h"
#include "ui/controls.h"
#include "ui/dc.h"

namespace {

using SymbolListCommand = shelltest::DocumentTest;

TEST_F(SymbolListCommand, MarksTheDocumentOnlyAfterOk) {
    StartWithDocument(true);
    // Pretends that the find dialog is open, which is what should make the command send the editor
    // its close code.
    ModeFlags.FindDialogOpen = 1;
    uint8_t pollDuring = 0;
    // The handler runs while the dialog is up, the only moment at which the held poll can be seen;
    // it is copied out and checked after the command returns.
    ui::test::AnswerDialog(kSymbolListId, [&](ui::Dialog& d) {
        pollDuring = ModeFlags.PollSuspended;
        ui::Edit(d, kSymbolEdits[0]).SetText("start");
        // The text is typed and then cancelled, so neither the label table nor the modified flag
        // may change.
        d.PressButton(ui::IDCANCEL);
    });
    Run(CM_SYMBOLLIST);
    EXPECT_EQ(pollDuring, 1);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    // Searched for anywhere in the list, as the command may send the editor other codes too.
    EXPECT_NE(std::find(editor_->codes.begin(), editor_->codes.end(), unsigned(EditorCmdCloseFind)),
              editor_->codes.end());
    EXPECT_EQ(DocumentState.DocModified, 0);
    EXPECT_STREQ(Ladder.DeviceLabelTable[kLabelI], "");

    // The same text again, this time with OK: the button is the only difference between the two
    // passes.
    ui::test::AnswerDialog(kSymbolListId, [](ui::Dialog& d) {
        ui::Edit(d, kSymbolEdits[0]).SetText("start");
        d.PressButton(ui::IDOK);
    });
    Run(CM_SYMBOLLIST);
    EXPECT_EQ(DocumentState.DocModified, 1);
    EXPECT_STREQ(Ladder.DeviceLabelTable[kLabelI], "start");
}

// With the real editor: the labels and the display mode chosen show at
// once, not at the next key.
class SymbolListView : public shelltest::FrameTest {
protected:
    // Done here and not at the end of the test, so that the screen is put back even when an ASSERT
    // leaves the test early.
    void TearDown() override {
        ui::test::SetScreen(0, 0, 0);
        FrameTest::TearDown();
    }
};

TEST_F(SymbolListView, OkRepaintsTheViewWithTheNewLabels) {
    ui::test::SetScreen(1024, 768, 96);
    Start();
    DocumentState.DocIsLadder = 1;
    Client().InitNewDocument();
    ASSERT_NE(EditorWindow, nullptr);
    ui::Window& editor = *EditorWindow;
    WindowHandles.ActiveChildHwnd = editor.GetHandle();  // as its activation sets it
    // Puts I1 in the first cell of the ladder, the device whose label is typed in the first edit
    // field below.
    LineCell(0, 0) = 'I';
    LineCell(0, 1) = '1';
    const ui::Bitmap before = ui::test::Grab(editor);
    ui::test::AnswerDialog(kSymbolListId, [](ui::Dialog& d) {
        ui::Edit(d, kSymbolEdits[0]).SetText("start");
        ui::RadioButton(d, kShowLabelRadio).Click();
        d.PressButton(ui::IDOK);
    });
    shelltest::Command(Client(), CM_SYMBOLLIST);
    // Without the label mode the pictures could not differ in the way expected, so the test stops
    // here.
    ASSERT_EQ(ModeFlags.LabelDisplayMode, 2);
    // Taken before anything else is drawn: this is what the user sees right after OK.
    const ui::Bitmap shown = ui::test::Grab(editor);
    ui::Bitmap whole(shown.Width(), shown.Height());
    {
        // Draws the whole view afresh into a bitmap, as the reference for what it should look like
        // by now. The inner block ends the DC before the bitmap is compared.
        ui::MemoryDC dc(whole);
        editor.Paint(dc, true, {0, 0, shown.Width(), shown.Height()});
    }
    EXPECT_EQ(DifferingPixels(shown, whole), 0) << "the view still shows the old names";
    // Guards the check above, which would also pass if the labels changed nothing in either
    // picture.
    EXPECT_GT(DifferingPixels(shown, before), 0);
}

}  // namespace
