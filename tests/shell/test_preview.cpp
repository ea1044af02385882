// test_preview.cpp - the print preview through the client: its pages and
// range, paging by keys, scroll bar and channel, the tool windows it puts
// away and gives back, and its closing by the editor's activation.
#include <cstring>

#include "document/mode_flags.h"
#include "print/preview_window.h"
#include "tests/shell/document_fixture.h"

namespace shelltest {
namespace {

class PreviewTest : public DocumentTest {
protected:
    void StartLadder() {
        ui::test::SetScreen(1024, 768, 96);
        StartWithDocument(true);
        std::memset(&Ladder.LadderCells[1], ' ', kLadderCellCount);
    }
    // Opens the preview from the menu and makes it the child the client's
    // messages reach, as the editor's activation handler does.
    MyEditChild3& Open() {
        Run(CM_PRINTPREVIEW);
        EXPECT_TRUE(PreviewWindow && PreviewWindow->IsWindow());
        WindowHandles.ActiveChildHwnd = WindowHandles.PreviewHwnd = PreviewWindow->GetHandle();
        editor_->codes.clear();
        return *PreviewWindow;
    }
    static void Send(unsigned code) { ui::SendNotify(WindowHandles.PreviewHwnd, ui::WM_USER, code, kPreviewMark); }
    static void Scroll(unsigned code, int thumb = 0) {
        PreviewWindow->Dispatch(ui::Message{ui::WM_VSCROLL, ui::MakeWParam(code, unsigned(thumb) & 0xFFFF), 0});
    }
    // Paints what is pending, then marks the rows shown so that a later
    // paint shows itself.
    static void Painted() {
        ui::test::Grab(*PreviewWindow);
        PreviewState.ShownFirstRow = -99;
    }
    static bool PaintedSince() {
        ui::test::Grab(*PreviewWindow);
        return PreviewState.ShownFirstRow != -99;
    }
};

TEST_F(PreviewTest, TheMenuShowsRowsOneToTheLastUsedAndTheBlockPage) {
    StartLadder();
    PrintOptions.PrintFromRow = 5;
    PrintOptions.PrintToRow = 9;
    MyEditChild3& preview = Open();
    EXPECT_EQ(WindowHandles.PreviewOpen, 1);
    EXPECT_EQ(ModeFlags.PollSuspended, 1);
    EXPECT_EQ(preview.GetCaption(), ResModule().LoadString(1034));
    EXPECT_EQ(preview.GetWindowRect(), (ui::Rect{2, 2, 787, 502}));
    EXPECT_FALSE(preview.GetStyle() & (ui::WS_THICKFRAME | ui::WS_MINIMIZEBOX | ui::WS_MAXIMIZEBOX));
    // 1-160 clamped to the empty ladder's 40 rows: four pages of 12, then the blocks.
    EXPECT_EQ((std::pair{PrintOptions.PrintFromRow, PrintOptions.PrintToRow}), (std::pair{1, 40}));
    EXPECT_EQ(PreviewState.PreviewPageCount, 5);
    EXPECT_EQ(preview.FunctionBlockPage, 5);
    int low = -1, high = -1;
    preview.GetScrollRange(low, high);
    EXPECT_EQ((std::pair{low, high}), (std::pair{0, 4}));

    // The block page lies past the range and is drawn all the same.
    Scroll(ui::SB_BOTTOM);
    EXPECT_EQ(preview.CurrentPage, 4);
    const ui::Bitmap page = ui::test::Grab(preview);
    EXPECT_EQ(PreviewState.ShownFirstRow, 49);
    EXPECT_EQ(PreviewState.ShownLastRow, 60);
    EXPECT_EQ(page.Pixel(200, 200), ui::RGB(255, 255, 255));  // the sheet
    EXPECT_EQ(page.Pixel(700, 300), ui::RGB(128, 128, 128));  // the background beside it
}

TEST_F(PreviewTest, ThePrintDialogsRangeIsKept) {
    StartLadder();
    for (int line = 0; line < 30; ++line) LineCell(line, 0) = 'I', LineCell(line, 1) = '1';
    PrintOptions.PrintFromRow = 5;
    PrintOptions.PrintToRow = 20;
    PrintOptions.PrintTitleOn = 0;
    PrintOptions.PrintFunctionBlocksOn = 0;
    DocumentState.PreviewFromPrint = 1;
    MyEditChild3& preview = Open();
    EXPECT_EQ((std::pair{PrintOptions.PrintFromRow, PrintOptions.PrintToRow}), (std::pair{5, 20}));
    EXPECT_EQ(PreviewState.PreviewPageCount, 1);
    EXPECT_EQ(preview.FunctionBlockPage, 0);
    ui::test::Grab(preview);
    EXPECT_EQ((std::pair{PreviewState.ShownFirstRow, PreviewState.ShownLastRow}), (std::pair{5, 20}));
}

TEST_F(PreviewTest, PagesMoveOnlyWithinTheDocument) {
    StartLadder();
    MyEditChild3& preview = Open();
    Painted();
    Send(PreviewCmdPrevPage);  // on the first page
    EXPECT_EQ(preview.CurrentPage, 0);
    EXPECT_FALSE(PaintedSince());
    ui::test::ClickScrollBar(preview, ui::SB_LINEUP);
    EXPECT_EQ(preview.CurrentPage, 0);
    EXPECT_FALSE(PaintedSince());

    Send(PreviewCmdNextPage);
    EXPECT_EQ(preview.CurrentPage, 1);
    EXPECT_EQ(preview.GetScrollPos(), 1);
    EXPECT_TRUE(PaintedSince());
    Scroll(ui::SB_THUMBTRACK, 4);
    EXPECT_EQ(preview.CurrentPage, 4);
    Painted();
    Send(PreviewCmdNextPage);  // on the last page
    ui::test::ClickScrollBar(preview, ui::SB_PAGEDOWN);
    EXPECT_EQ(preview.CurrentPage, 4);
    EXPECT_FALSE(PaintedSince());
    Scroll(ui::SB_TOP);
    EXPECT_EQ(preview.CurrentPage, 0);

    // A thumb or a code past either end, and SB_BOTTOM with no pages, keep
    // the page one that exists.
    Scroll(ui::SB_THUMBPOSITION, 9);
    EXPECT_EQ(preview.CurrentPage, 4);
    Scroll(ui::SB_THUMBPOSITION, -3);
    EXPECT_EQ(preview.CurrentPage, 0);
    PrintOptions.PrintFunctionBlocksOn = 0;
    DocumentState.PreviewFromPrint = 1;
    PrintOptions.PrintFromRow = 1;
    PrintOptions.PrintToRow = 0;
    Send(PreviewCmdRelayout);
    EXPECT_EQ(PreviewState.PreviewPageCount, 0);
    Scroll(ui::SB_BOTTOM);
    EXPECT_EQ(preview.CurrentPage, 0);
    const ui::Bitmap empty = ui::test::Grab(preview);
    EXPECT_EQ(empty.Pixel(200, 200), ui::RGB(128, 128, 128));  // no sheet on a page without rows
}

TEST_F(PreviewTest, PageKeysReachThePreviewOtherKeysDoNothing) {
    StartLadder();
    MyEditChild3& preview = Open();
    ui::test::KeyPress(preview, ui::VK_NEXT);
    EXPECT_EQ(preview.CurrentPage, 1);
    ui::test::KeyPress(preview, ui::VK_DOWN);
    EXPECT_EQ(preview.CurrentPage, 2);
    ui::test::KeyPress(preview, ui::VK_UP);
    ui::test::KeyPress(preview, ui::VK_PRIOR);
    EXPECT_EQ(preview.CurrentPage, 0);
    for (unsigned key : {unsigned('A'), unsigned(ui::VK_RIGHT), unsigned(ui::VK_RETURN)}) {
        ui::test::KeyPress(preview, key);
        EXPECT_EQ(preview.CurrentPage, 0) << key;
    }
    EXPECT_TRUE(WindowHandles.PreviewOpen);
}

TEST_F(PreviewTest, ParameterPagesFollowTheTitleOption) {
    ui::test::SetScreen(1024, 768, 96);
    StartWithDocument(false);
    Params.SelectedParamCount = 156;
    PrintOptions.PrintTitleOn = 0;
    MyEditChild3& preview = Open();
    EXPECT_EQ(PreviewState.PreviewPageCount, 6);
    EXPECT_EQ((std::pair{PrintOptions.PrintFromRow, PrintOptions.PrintToRow}), (std::pair{1, 156}));
    PrintOptions.PrintTitleOn = 1;
    Send(PreviewCmdRelayout);
    EXPECT_EQ(PreviewState.PreviewPageCount, 7);
    Scroll(ui::SB_BOTTOM);
    ui::test::Grab(preview);
    EXPECT_EQ((std::pair{PreviewState.ShownFirstRow, PreviewState.ShownLastRow}), (std::pair{145, 156}));

    // 27 rows fill one page without the title block; a comparison without
    // differences has no page and shows the background alone.
    PrintOptions.PrintTitleOn = 0;
    Params.SelectedParamCount = 27;
    Send(PreviewCmdRelayout);
    EXPECT_EQ(PreviewState.PreviewPageCount, 1);
    Params.SelectedParamCount = 0;
    Send(PreviewCmdRelayout);
    EXPECT_EQ(PreviewState.PreviewPageCount, 0);
    EXPECT_EQ(ui::test::Grab(preview).Pixel(200, 200), ui::RGB(128, 128, 128));
}

struct ToolCase {
    const char* name;
    bool simulating;
    uint8_t open[4];  // input tool, status panel, analog tool, encoder tool
    std::vector<unsigned> hidden;
    std::vector<unsigned> shown;
};

class PreviewTools : public PreviewTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(PreviewTools, ThePreviewPutsTheToolsAwayAndItsCloseGivesThemBack) {
    const ToolCase& c = GetParam();
    StartLadder();
    ModeFlags.Simulating = ModeFlags.LadderRunning = c.simulating;
    ModeFlags.MonitorActive = !c.simulating;
    uint8_t* flags[] = {&ModeFlags.SimInToolOpen, &ModeFlags.StatusPanelOpen, &ModeFlags.SimAnaInToolOpen,
                        &ModeFlags.SimEncToolOpen};
    for (int i = 0; i < 4; ++i) *flags[i] = c.open[i];
    Run(CM_PRINTPREVIEW);
    EXPECT_EQ(editor_->codes, c.hidden);
    // The editor closes them as told.
    for (uint8_t* f : flags) *f = 0;
    WindowHandles.ActiveChildHwnd = WindowHandles.PreviewHwnd = PreviewWindow->GetHandle();
    editor_->codes.clear();
    Send(PreviewCmdClose);
    // The close steps reach the editor, though ActiveChildHwnd still names the preview.
    std::vector<unsigned> expected = c.shown;
    expected.push_back(EditorCmdRepaint);
    EXPECT_EQ(editor_->codes, expected);
    EXPECT_FALSE(PreviewWindow->IsWindow());
    EXPECT_EQ(WindowHandles.PreviewOpen, 0);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PreviewTools,
    ::testing::Values(ToolCase{"simulation", true, {1, 1, 1, 1}, {57, 62, 59, 64}, {56, 61, 58, 63}},
                      ToolCase{"monitoring", false, {1, 1, 1, 1}, {57, 62}, {56, 61}},
                      ToolCase{"encoder closed before", true, {1, 1, 1, 0}, {57, 62, 59}, {56, 61, 58, 63}}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(PreviewTest, TheCloseBoxAndANewPreviewRunTheCloseStepsOnce) {
    StartLadder();
    Open();
    ASSERT_TRUE(PreviewWindow);
    PreviewWindow->Dispatch(ui::Message{ui::WM_CLOSE, 0, 0});
    EXPECT_EQ(editor_->codes, (std::vector<unsigned>{EditorCmdRepaint}));
    EXPECT_EQ(WindowHandles.PreviewOpen, 0);
    // Opening again while one is open closes the old window first; the
    // poll stays held for the new one.
    const ui::Handle old = Open().GetHandle();
    Run(CM_PRINTPREVIEW);
    ASSERT_NE(PreviewWindow, nullptr);
    EXPECT_TRUE(PreviewWindow->IsWindow());
    EXPECT_FALSE(ui::WindowFromHandle(old));
    EXPECT_EQ(WindowHandles.PreviewOpen, 1);
    EXPECT_EQ(ModeFlags.PollSuspended, 1);
}

TEST_F(PreviewTest, APreviewTheCloseDidNotReachIsLaidOutAgainInItsPlace) {
    StartLadder();
    Run(CM_PRINTPREVIEW);  // never activated: no PreviewHwnd to close it through
    ASSERT_TRUE(PreviewWindow && PreviewWindow->IsWindow());
    MyEditChild3* first = PreviewWindow;
    const ui::Handle handle = first->GetHandle();
    first->CurrentPage = 3;
    first->SetWindowPos(40, 40, 300, 200);
    Run(CM_PRINTPREVIEW);
    EXPECT_EQ(PreviewWindow, first);
    EXPECT_EQ(first->GetHandle(), handle);
    EXPECT_EQ(first->CurrentPage, 0);
    EXPECT_EQ(first->GetWindowRect(), (ui::Rect{2, 2, 787, 502}));
    EXPECT_EQ(WindowHandles.PreviewOpen, 1);
    EXPECT_EQ(ModeFlags.PollSuspended, 1);
}

// With the program's own editor: activating it closes the preview at once.
class PreviewWithEditor : public FrameTest {
protected:
    void TearDown() override {
        ui::test::SetScreen(0, 0, 0);
        FrameTest::TearDown();
    }
};

TEST_F(PreviewWithEditor, ActivatingTheEditorClosesThePreview) {
    ui::test::SetScreen(1024, 768, 96);
    Start();
    DocumentState.DocIsLadder = 1;
    Client().InitNewDocument();
    ASSERT_TRUE(EditorWindow);
    // The editor becomes the active child once the frame is on the screen.
    Frame().Show();
    ASSERT_TRUE(ui::test::WaitUntil([] { return WindowHandles.ActiveChildHwnd != 0; }, 2000));
    Command(Client(), CM_PRINTPREVIEW);
    ASSERT_TRUE(PreviewWindow && PreviewWindow->IsWindow());
    ui::test::WaitUntil([] { return WindowHandles.ActiveChildHwnd == PreviewWindow->GetHandle(); }, 2000);
    EXPECT_EQ(WindowHandles.ActiveChildHwnd, PreviewWindow->GetHandle());
    EXPECT_EQ(WindowHandles.PreviewHwnd, PreviewWindow->GetHandle());
    EXPECT_EQ(ModeFlags.PollSuspended, 1);

    Client().SetActive(*EditorWindow);  // as a click on the editor activates it
    ui::test::ProcessEvents();
    EXPECT_FALSE(PreviewWindow->IsWindow());
    EXPECT_EQ(WindowHandles.PreviewOpen, 0);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);
    EXPECT_EQ(WindowHandles.ActiveChildHwnd, EditorWindow->GetHandle());
}

}  // namespace
}  // namespace shelltest
