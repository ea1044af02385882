// test_channel.cpp - the editor's command channel, its resets, its tool
// windows, its activation and the close rule.
#include "tests/ladder_gui/editor_fixture.h"

#include <cstring>

namespace editortest {
namespace {

using ChannelTest = EditorTest;

// A tool code less 30 is the tool number, so the loop ends with tool 14, and that value is what
// the later checks expect to find untouched. Code 12 of the series is left out because it depends
// on the marks and has a test of its own.
TEST_F(ChannelTest, ToolCodesSelectATool_OtherMarksAndIdleCodesChangeNothing) {
    Make();
    for (unsigned code = EditorCmdTool1; code <= EditorCmdTool14; ++code) {
        if (code == EditorCmdTool12) continue;
        Send(code);
        EXPECT_EQ(EditorView.EditorTool, int(code) - 30) << code;
    }
    // This is the code of tool 3. The mark sent along decides whom a command is for, so the editor
    // must ignore it.
    Send(EditorCmdTool1 + 2, kPreviewMark);  // a preview command reaching the editor
    EXPECT_EQ(EditorView.EditorTool, 14);

    EditorView.RepaintAll = 0;
    // Codes between and beyond the ones in use. RepaintAll was cleared first, so a repaint asked
    // for by one of them would be seen.
    for (unsigned code : {0u, 7u, 16u, 18u, 25u, 26u, 29u, 30u, 45u, 46u, 47u, 48u, 67u, 500u}) {
        Send(code);
        EXPECT_EQ(EditorView.EditorTool, 14) << code;
        EXPECT_EQ(EditorView.RepaintAll, 0) << code;
    }
    // Requests to the client are posted, not sent; until the queue has run, an empty list would
    // say nothing.
    ui::test::ProcessEvents();
    EXPECT_TRUE(Client().requests.empty());
}

// Running or monitoring, either alone or both, puts tool 5 back to 0. In plain programming the
// tool survives, and the repaint is asked for in all four cases.
TEST_F(ChannelTest, RepaintDropsTheToolOnlyWhileTheLadderRunsOrIsMonitored) {
    Make();
    const struct {
        uint8_t running, monitoring;
        int tool;
    } cases[] = {{0, 0, 5}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (const auto& c : cases) {
        ModeFlags.LadderRunning = c.running;
        ModeFlags.MonitorActive = c.monitoring;
        EditorView.EditorTool = 5;
        // Cleared for each case, so the 1 checked below must come from this command.
        EditorView.RepaintAll = 0;
        Send(EditorCmdRepaint);
        EXPECT_EQ(EditorView.EditorTool, c.tool) << int(c.running) << int(c.monitoring);
        EXPECT_EQ(EditorView.RepaintAll, 1);
    }
}

TEST_F(ChannelTest, ForwardCodesPostTheirRequestAfterTheHandlerHasReturned) {
    Make();
    // Editor command on the left, the request the client must receive for it on the right.
    const std::pair<unsigned, unsigned> forwards[] = {
        {EditorCmdForwardWrite, ClientReqWriteProgram}, {EditorCmdForwardRead, ClientReqReadProgram},
        {EditorCmdForwardRun, ClientReqPlcRun},         {EditorCmdForwardBlock, ClientReqWriteBlock},
        {EditorCmdForwardStop, ClientReqPlcStop},       {EditorCmdForwardClear, ClientReqClearLadder},
        {EditorCmdForwardRun2, ClientReqPlcRun2},       {EditorCmdForwardStop2, ClientReqPlcStop2},
    };
    for (const auto& [code, request] : forwards) {
        // Drops the request of the previous pair, which would otherwise satisfy the wait at once.
        Client().requests.clear();
        Send(code);
        // Send() returns after the editor's handler has finished, so a request already recorded
        // here would have run inside it. The wait that follows lets the posted message through.
        EXPECT_TRUE(Client().requests.empty()) << code << " ran inside the editor's handler";
        ASSERT_TRUE(ui::test::WaitUntil([&] { return !Client().requests.empty(); })) << code;
        // Comparing the whole list also catches a request that is posted twice.
        EXPECT_EQ(Client().requests, std::vector<unsigned>{request}) << code;
    }
}

TEST_F(ChannelTest, DeleteToolWithBothMarksInALadderClearsTheMarksInstead) {
    Make();
    // A mark of 0 means none is set. With 3 and 5 in a ladder the marks go and the tool stays 2;
    // with one mark, no mark, or the parameter view the tool becomes 12 and the marks stay.
    const struct {
        int start, end;
        uint8_t ladder;
        int tool;
        bool cleared;
    } cases[] = {{3, 5, 1, 2, true}, {3, 0, 1, 12, false}, {0, 0, 1, 12, false}, {3, 5, 0, 12, false}};
    for (const auto& c : cases) {
        DocumentState.DocIsLadder = c.ladder;
        Editor().MarkStart = c.start;
        Editor().MarkEnd = c.end;
        EditorView.EditorTool = 2;
        Send(EditorCmdTool12);
        EXPECT_EQ(EditorView.EditorTool, c.tool) << c.start << c.end << int(c.ladder);
        EXPECT_EQ(Editor().MarkStart, c.cleared ? 0 : c.start);
        EXPECT_EQ(Editor().MarkEnd, c.cleared ? 0 : c.end);
    }
}

TEST_F(ChannelTest, DocLoadedKeepsTheLoadedDocumentButPutsTheEditorBackToItsStart) {
    Make();
    DocumentState.KeepDocumentData = 1;
    // PutLine() writes contact and coil cells but no junctions, so the link and the dash checked
    // below must come from the relink done on loading.
    PutLine(0, "I1    ", "\x03Q1");
    Ladder.RowIsComment[5] = 1;
    std::strcpy(Ladder.CommentTexts[5][0], "kept");
    // The fields from here to the tool are given values other than their start values, so that the
    // reset shows in them. A number starts at 1, a NOT flag at 0.
    Editor().LastNumber[2] = 7;
    Editor().LastNot[1] = 1;
    Editor().MarkStart = Editor().MarkEnd = 2;
    EditorView.CursorColumn = 3;
    EditorView.LadderCursorRow = 4;
    EditorView.LadderScroll = 20;
    EditorView.EditorTool = 6;

    Send(EditorCmdDocLoaded);
    EXPECT_EQ(LineCell(0, 0), 'I');
    EXPECT_EQ(LineLink(0, 0), 1);  // relinked
    // Cell 2 lies between the first two contacts and belongs to the junctions.
    EXPECT_EQ(LineCell(0, 2), '-');
    EXPECT_STREQ(Ladder.CommentTexts[5][0], "kept");
    EXPECT_EQ(Editor().LastNumber[2], 1);
    EXPECT_EQ(Editor().LastNot[1], 0);
    EXPECT_EQ(Editor().MarkStart + Editor().MarkEnd, 0);
    EXPECT_EQ(EditorView.CursorColumn + EditorView.LadderCursorRow + EditorView.LadderScroll + EditorView.EditorTool, 0);

    // A new document empties what the last one left.
    DocumentState.KeepDocumentData = 0;
    // The same reset with the keep flag off: program, comment rows and comment texts go too.
    Send(EditorCmdNewDocument);
    EXPECT_EQ(LineCell(0, 0), ' ');
    EXPECT_EQ(Ladder.RowIsComment[5], 0);
    EXPECT_STREQ(Ladder.CommentTexts[5][0], "");
    EXPECT_EQ(Params.ParameterList[0].Flag, 1);
    // The list is refilled with 156 entries, 0 to 155; entry 156 is the first one past its end and
    // must be unused.
    EXPECT_EQ(Params.ParameterList[155].Group, 0x80 + 15);
    EXPECT_EQ(Params.ParameterList[156].Flag, 0);
}

// Unlike the load above, this command empties program and blocks although the keep flag is set,
// and it must leave the flag as it found it.
TEST_F(ChannelTest, ResetBlocksEmptiesTheDocumentOnceAndLeavesTheKeepFlag) {
    Make();
    DocumentState.KeepDocumentData = 1;
    PutLine(3, "I1    ");
    // A changed byte in a block record, to see that the record goes back to its default and not
    // merely that the program is cleared.
    BlockRecord(BlockKind::Timer, 2).bytes[2] = 0x99;
    Send(EditorCmdResetBlocks);
    EXPECT_EQ(LineCell(3, 0), ' ');
    EXPECT_EQ(BlockRecord(BlockKind::Timer, 2).bytes[2], DefaultBlockRecord(BlockKind::Timer, 2).bytes[2]);
    EXPECT_EQ(DocumentState.KeepDocumentData, 1);
}

TEST_F(ChannelTest, EnteringTheViewSetsTheScrollRangeOfTheList) {
    Make(false);
    // A list that fits on one page has no range, so 25 entries give 0. One entry more gives 25,
    // the index of the last row.
    const struct {
        int count;
        int max;
    } cases[] = {{156, 155}, {26, 25}, {25, 0}, {3, 0}};  // 25 rows to a page at 768 px
    for (const auto& c : cases) {
        Params.SelectedParamCount = c.count;
        // Entering the view must also go back to the top, so scroll and cursor start somewhere
        // else in every case.
        EditorView.ParamScroll = 50;
        EditorView.ParamCursorRow = 4;
        Send(EditorCmdEnterView);
        int lo = -1, hi = -1;
        Editor().GetScrollRange(lo, hi);
        EXPECT_EQ(hi, c.max) << c.count;
        EXPECT_EQ(EditorView.ParamScroll + EditorView.ParamCursorRow, 0);
    }

    // The parameter count is still 3 from the last case, which would give a range of 0; the 42
    // below must therefore come from the ladder's rows.
    DocumentState.DocIsLadder = 1;
    Ladder.CommentLineCount = 3;
    EditorView.LadderScroll = 30;
    // The ladder has its own scroll and cursor, separate from the list's, and entering the view
    // resets them as well.
    EditorView.CursorColumn = 4;
    Send(EditorCmdEnterView);
    int lo = -1, hi = -1;
    Editor().GetScrollRange(lo, hi);
    EXPECT_EQ(hi, 42);
    EXPECT_EQ(EditorView.LadderScroll + EditorView.CursorColumn, 0);
    EXPECT_EQ(Editor().GetScrollPos(), 0);
}

// The view switches send these before they change the view flag: each code
// takes the position from the view it names.
TEST_F(ChannelTest, TheViewTopCodesSetTheThumbFromTheViewTheyName) {
    Make();
    Ladder.CommentLineCount = 0;
    const int R = EditorFrame.LadderRowsPerPage;
    // The thumb stands at the top row plus the cursor row, and a scroll value is the top row times
    // the rows per page: 20 * R with cursor row 5 gives 25. Both states of DocIsLadder are tried,
    // because the position must follow the code and not the flag.
    const struct {
        unsigned code;
        uint8_t docIsLadder;  // still the view being left
        int want;
    } cases[] = {
        // Ladder view to the parameter view: the list starts at its top.
        {EditorCmdParamViewTop, 1, 0},
        {EditorCmdParamViewTop, 0, 0},
        // Back to the ladder: its top row 20 and cursor row 5.
        {EditorCmdLadderViewTop, 0, 25},
        {EditorCmdLadderViewTop, 1, 25},
    };
    for (const auto& c : cases) {
        EditorView.LadderScroll = 20 * R;
        EditorView.LadderCursorRow = 5;
        // The list's position is 0 and the ladder's 25, so taking the wrong view gives a different
        // number.
        EditorView.ParamScroll = 0;
        EditorView.ParamCursorRow = 0;
        DocumentState.DocIsLadder = c.docIsLadder;
        Send(c.code);
        EXPECT_EQ(Editor().GetScrollPos(), c.want) << c.code << " with DocIsLadder " << int(c.docIsLadder);
    }
    // The list reset names the parameter view too.
    DocumentState.DocIsLadder = 1;
    // Top row 2 and cursor row 3 of the list make 5, although the document still counts as a
    // ladder.
    EditorView.ParamScroll = 2 * EditorFrame.ParamRowsPerPage;
    EditorView.ParamCursorRow = 3;
    Send(EditorCmdParamListReset);
    EXPECT_EQ(Editor().GetScrollPos(), 5);
}

// Both rounds end with the full list of 156 entries. Leaving a comparison also goes to the top,
// whereas a plain list keeps its place: scroll 50 at 25 rows a page is top row 2, with cursor row
// 3 the thumb is at 5.
TEST_F(ChannelTest, ParamListResetTurnsAComparisonIntoThePlainList) {
    Make(false);
    for (uint8_t compare : {1, 0}) {
        DocumentState.DocIsCompare = compare;
        Params.SelectedParamCount = 12;
        EditorView.ParamScroll = 50;  // top row 2
        EditorView.ParamCursorRow = 3;
        Send(EditorCmdParamListReset);
        EXPECT_EQ(DocumentState.DocIsCompare, 0);
        EXPECT_EQ(Params.SelectedParamCount, 156);
        EXPECT_EQ(EditorView.ParamScroll, compare ? 0 : 50);
        EXPECT_EQ(Editor().GetScrollPos(), compare ? 0 : 5);
        int lo = -1, hi = -1;
        Editor().GetScrollRange(lo, hi);
        EXPECT_EQ(hi, 155);
    }
}

// Seconds, minutes and ticks are counted by separate commands, so one of each gives 1 in each
// counter. A tick also adds 40 to SimHundredths.
TEST_F(ChannelTest, SimulationClocksAdvanceOnlyWhileASimulationRuns) {
    Make();
    Send(EditorCmdSecondTick);
    Send(EditorCmdMinuteTick);
    EXPECT_EQ(Simulation.SimSeconds + Simulation.SimMinutes, 0);
    ModeFlags.Simulating = ModeFlags.LadderRunning = 1;
    Send(EditorCmdSecondTick);
    Send(EditorCmdMinuteTick);
    Send(EditorCmdTick);
    EXPECT_EQ(Simulation.SimSeconds, 1);
    EXPECT_EQ(Simulation.SimMinutes, 1);
    EXPECT_EQ(Simulation.SimTicks, 1);
    EXPECT_EQ(Simulation.SimHundredths, 40);
}

// ---- tool windows -------------------------------------------------------------------

// A tool that counts its refreshes.
class CountingTool : public ToolDialog {
public:
    // The counter is the test's own and is held by reference, so it must still exist whenever a
    // tick reaches the tool.
    CountingTool(MyEditChild& e, int templateId, int& refreshes) : ToolDialog(e, templateId), refreshes_(refreshes) {}
    void Refresh() override { ++refreshes_; }

private:
    int& refreshes_;
};

// The flag and the slot must agree throughout: 1 with a window, 0 without. A hide with no window
// does nothing, and a second show brings back the window already there instead of making another.
TEST_F(ChannelTest, AShowCodeMakesOneWindowAtItsPlace_AHideCodeClosesIt) {
    Make();
    const struct {
        unsigned show, hide;
        ToolSlot slot;
        uint8_t* flag;
        int x, y;  // in the editor's client area
    } tools[] = {
        {EditorCmdShowInputTool, EditorCmdHideInputTool, ToolSlot::Input, &ModeFlags.SimInToolOpen, 0, 217},
        {EditorCmdShowAnalogTool, EditorCmdHideAnalogTool, ToolSlot::Analog, &ModeFlags.SimAnaInToolOpen, 743, 166},
        {EditorCmdShowStatusPanel, EditorCmdHideStatusPanel, ToolSlot::StatusPanel, &ModeFlags.StatusPanelOpen, 494, 276},
        {EditorCmdShowEncoderTool, EditorCmdHideEncoderTool, ToolSlot::Encoder, &ModeFlags.SimEncToolOpen, 743, 327},
    };
    for (const auto& t : tools) {
        Send(t.hide);  // none yet: nothing
        EXPECT_EQ(*t.flag, 0);
        Send(t.show);
        ToolDialog* first = Editor().Tool(t.slot);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(*t.flag, 1);
        EXPECT_TRUE(first->IsWindow());
        const ui::Rect r = first->GetWindowRect();
        // The window rectangle is in screen coordinates; the table's places count from the
        // editor's client area.
        const ui::Point at = Editor().ScreenToClient({r.left, r.top});
        EXPECT_EQ(at, (ui::Point{t.x, t.y})) << int(t.slot);
        // Hidden behind the editor's back, so that being visible afterwards proves the second show
        // did it.
        first->Show(ui::SW_HIDE);
        Send(t.show);
        EXPECT_EQ(Editor().Tool(t.slot), first);
        EXPECT_TRUE(first->IsWindowVisible());
        Send(t.hide);
        EXPECT_EQ(*t.flag, 0);
        EXPECT_EQ(Editor().Tool(t.slot), nullptr);
        EXPECT_FALSE(first->IsWindow());
    }
}

TEST_F(ChannelTest, TheUsersCloseClearsTheFlagAndTheNextShowMakesItAnew) {
    Make();
    Send(EditorCmdShowAnalogTool);
    ToolDialog* tool = Editor().Tool(ToolSlot::Analog);
    ASSERT_NE(tool, nullptr);
    // The message goes to the tool itself and not through the editor's hide command; the editor
    // must still learn of it and clear both flag and slot.
    ui::SendNotify(tool->GetHandle(), ui::WM_CLOSE);  // the close box
    EXPECT_EQ(ModeFlags.SimAnaInToolOpen, 0);
    EXPECT_EQ(Editor().Tool(ToolSlot::Analog), nullptr);
    Send(EditorCmdHideAnalogTool);  // nothing left to close
    Send(EditorCmdShowAnalogTool);
    ASSERT_NE(Editor().Tool(ToolSlot::Analog), nullptr);
    EXPECT_TRUE(Editor().Tool(ToolSlot::Analog)->IsWindow());
    EXPECT_EQ(ModeFlags.SimAnaInToolOpen, 1);
}

TEST_F(ChannelTest, TheTickRefreshesTheOpenToolsWhileTheLadderIsMonitoredOrSimulated) {
    Make();
    int refreshes[kToolSlots] = {};
    for (int s = 0; s < kToolSlots; ++s) {
        const auto slot = static_cast<ToolSlot>(s);
        // The makers have to be in place before the show codes, since a show is what creates the
        // tool. The slot is captured by value because the loop variable changes.
        Editor().SetToolMaker(slot, [slot, &refreshes](MyEditChild& e) {
            return std::make_unique<CountingTool>(e, SlotInfo(slot).templateId, refreshes[int(slot)]);
        });
    }
    for (unsigned show : {EditorCmdShowInputTool, EditorCmdShowAnalogTool, EditorCmdShowStatusPanel, EditorCmdShowEncoderTool})
        Send(show);

    Send(EditorCmdTick);  // programming: nothing to refresh
    ModeFlags.MonitorActive = 1;
    Send(EditorCmdTick);
    // The counts are by slot number. They also cover the tick before monitoring, which must have
    // added nothing: monitoring refreshes slots 0 and 2.
    EXPECT_EQ(std::vector<int>(refreshes, refreshes + 4), (std::vector<int>{1, 0, 1, 0}));
    ModeFlags.MonitorActive = 0;
    ModeFlags.Simulating = ModeFlags.LadderRunning = 1;
    Send(EditorCmdTick);
    // Simulating refreshes slot 1 as well. Slot 3 is open too but is not refreshed by a tick in
    // either state.
    EXPECT_EQ(std::vector<int>(refreshes, refreshes + 4), (std::vector<int>{2, 1, 2, 0}));
    // Outside the ladder view the tick refreshes nothing, even with the simulation still running,
    // so the count stays at 2.
    DocumentState.DocIsLadder = 0;
    Send(EditorCmdTick);
    EXPECT_EQ(refreshes[0], 2);
}

// ---- activation and closing --------------------------------------------------------------

// Stands for the print preview: records the commands it is sent.
class PreviewStandIn : public ui::Window {
public:
    std::vector<std::pair<unsigned, long>> received;
    // Keeps the mark with the code and filters nothing, so a command sent with the wrong mark
    // would show up in the comparison.
    ui::Result EvUser(ui::WParam code, ui::LParam mark) {
        received.emplace_back(unsigned(code), long(mark));
        return 0;
    }
    UI_DECLARE_RESPONSE_TABLE();
};
// Routes WM_USER, the message that carries the commands, to EvUser.
UI_DEFINE_RESPONSE_TABLE(PreviewStandIn, ui::Window, ui::OnMessage<&PreviewStandIn::EvUser>(ui::WM_USER));

TEST_F(ChannelTest, ActivatingTheEditorClosesAnActivePreview_CreatingThePreviewDoesNot) {
    Make();
    PreviewStandIn preview;
    ASSERT_TRUE(preview.Create());
    const ui::Handle editor = Editor().GetHandle();
    // As in Windows, WM_MDIACTIVATE has the window losing activation in wParam and the one gaining
    // it in lParam. It is dispatched to the editor directly, so no real MDI switch is needed.
    auto activate = [&](ui::Handle activated, ui::Handle deactivated) {
        Editor().Dispatch({ui::WM_MDIACTIVATE, deactivated, static_cast<ui::LParam>(activated)});
    };

    // The preview is made and activated: the close reaches the editor, which ignores it.
    WindowHandles.PreviewOpen = 1;
    // The activation must clear this flag, whereas the tool set next must survive it.
    ModeFlags.PollSuspended = 1;
    EditorView.EditorTool = 3;
    activate(preview.GetHandle(), editor);
    EXPECT_TRUE(preview.received.empty());
    EXPECT_EQ(WindowHandles.ActiveChildHwnd, preview.GetHandle());
    EXPECT_EQ(EditorView.EditorTool, 3);
    EXPECT_EQ(ModeFlags.PollSuspended, 0);

    // The user comes back to the editor: the preview is told to close.
    activate(editor, preview.GetHandle());
    // Exactly one command, and with the preview's mark. The active child then has to be the editor
    // again, because later commands are sent to that handle.
    EXPECT_EQ(preview.received, (std::vector<std::pair<unsigned, long>>{{PreviewCmdClose, kPreviewMark}}));
    EXPECT_EQ(WindowHandles.ActiveChildHwnd, editor);

    // Before the editor counts as made, activation leaves everything alone.
    EditorFrame.EditorCreated = 0;
    // Activating the preview changed the active child earlier; with EditorCreated at 0 the same
    // message must not.
    activate(preview.GetHandle(), editor);
    EXPECT_EQ(WindowHandles.ActiveChildHwnd, editor);
}

TEST_F(ChannelTest, TheEditorRefusesToCloseUntilTheProgramEnds) {
    Make();
    // Both ways of closing are tried, the channel's command and the window message, and neither
    // may end the window or clear EditorWindow.
    Send(EditorCmdClose);
    ui::SendNotify(Editor().GetHandle(), ui::WM_CLOSE);
    EXPECT_TRUE(Editor().IsWindow());
    EXPECT_EQ(EditorWindow, &Editor());

    // After this the same window message does close it. The object itself belongs to the fixture,
    // which is why it can still be asked whether it has a window.
    Editor().AllowClose();
    ui::SendNotify(Editor().GetHandle(), ui::WM_CLOSE);
    EXPECT_FALSE(Editor().IsWindow());
}

}  // namespace
}  // namespace editortest
