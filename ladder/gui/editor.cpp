// editor.cpp - the editor window: construction and set-up, its two resets,
// the EditorCommand channel, activation, the tool windows and the close rule.
#include "ladder/gui/editor.h"

#include <cstring>

#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "gui/modules.h"
#include "ladder/gui/edit_internal.h"
#include "ladder/rows.h"
#include "ladder/scan.h"
#include "ladder/sim_state.h"
#include "ladder/tick.h"
#include "params/defaults.h"
#include "params/display.h"
#include "params/listing.h"
#include "resources/string_ids.h"
#include "ui/messaging.h"
#include "ui/module.h"

UI_DEFINE_RESPONSE_TABLE(MyEditChild, ui::MdiChild,
    ui::OnCommand<&MyEditChild::CmStartMark>(20001),
    ui::OnCommand<&MyEditChild::CmEndMark>(20002),
    ui::OnCommand<&MyEditChild::CmCut>(20003),
    ui::OnCommand<&MyEditChild::CmCopy>(20004),
    ui::OnCommand<&MyEditChild::CmPaste>(20005),
    ui::OnEnableRange<&MyEditChild::CeMark>(20001, 20002),
    ui::OnEnableRange<&MyEditChild::CeCutCopy>(20003, 20004),
    ui::OnEnable<&MyEditChild::CePaste>(20005),
    ui::OnMDIActivate<&MyEditChild::EvMDIActivate>(),
    ui::OnMouse<&MyEditChild::EvMouseMove>(ui::WM_MOUSEMOVE),
    ui::OnVScroll<&MyEditChild::EvVScroll>(),
    ui::OnMouse<&MyEditChild::EvRButtonDown>(ui::WM_RBUTTONDOWN),
    ui::OnMouse<&MyEditChild::EvRButtonUp>(ui::WM_RBUTTONUP),
    ui::OnMouse<&MyEditChild::EvLButtonDown>(ui::WM_LBUTTONDOWN),
    ui::OnMouse<&MyEditChild::EvLButtonDblClk>(ui::WM_LBUTTONDBLCLK),
    ui::OnMouse<&MyEditChild::EvLButtonUp>(ui::WM_LBUTTONUP),
    ui::OnMessage<&MyEditChild::EvClose>(ui::WM_CLOSE),
    ui::OnMessage<&MyEditChild::EvUser>(ui::WM_USER));

namespace {

constexpr int kEditorMenuId = 2000;  // the editor's pop-up menu

// Both flags are needed: editing::Running is also true for a ladder that runs without being
// simulated.
bool SimulationRuns() { return ModeFlags.Simulating && ModeFlags.LadderRunning; }

}  // namespace

MyEditChild::MyEditChild(ui::MdiClient& client, ui::Text caption) : ui::MdiChild(client, caption) {
    SetBackgroundColor(ui::RGB(255, 255, 255));
    // The clipboard starts empty here and not in ResetEditor, so that a copy made in one document
    // can be pasted into the next.
    ClipStartRow = ClipEndRow = 0;
    ClipboardFull = 0;
    menu_ = ui::Menu::Load(ResModule(), kEditorMenuId);
    // popup_ points into menu_, which owns it, so the two must be replaced together.
    popup_ = menu_->GetSubMenu(0);
    // With a maker in each slot from the start, ShowTool can call it without testing for an empty
    // function.
    for (int s = 0; s < kToolSlots; ++s) tools_[s].maker = DefaultToolMaker(static_cast<ToolSlot>(s));
}

MyEditChild::~MyEditChild() {
    // The tool windows go with their parent's screen window; their objects
    // must not call back into a half-destroyed editor.
    for (Slot& s : tools_)
        if (s.window) s.window->OnGone = nullptr;
    // Clears the global only if it names this window, so another editor's entry would stay.
    if (EditorWindow == this) EditorWindow = nullptr;
}

ui::MdiChild* EditorWindow = nullptr;

void MyEditChild::SetupWindow() {
    ui::MdiChild::SetupWindow();
    const ui::Color white = ui::RGB(255, 255, 255), black = ui::RGB(0, 0, 0);
    // The order must be that of EditorPen, because GetPen uses the enum value as the index. Two
    // entries swapped here still compile but draw with each other's pen.
    pens_ = {ui::Pen(ui::RGB(0, 0, 255), 1), ui::Pen(black, 3), ui::Pen(white, 3),
             ui::Pen(ui::RGB(0, 150, 0), 1, ui::PS_DOT), ui::Pen(white, 1, ui::PS_DOT), ui::Pen(white, 35),
             ui::Pen(black, 2), ui::Pen(white, 2), ui::Pen(ui::RGB(255, 0, 255), 2),
             ui::Pen(ui::RGB(200, 200, 200), 1, ui::PS_DOT), ui::Pen(black, 1), ui::Pen(ui::RGB(0, 250, 0), 2)};

    const ui::Module& res = ResModule();
    // Each entry carries the size of its own field, taken with sizeof from the array member; a
    // pointer member would give the size of the pointer instead.
    const struct {
        int id;
        char* field;
        int size;
    } texts[] = {
        {kStrUsedMark, UsedText, sizeof UsedText},
        {kStrCapacity, CapacityText, sizeof CapacityText},
        {kStrProgramMode, ProgramModeText, sizeof ProgramModeText},
        {kStrMonitorMode, MonitorModeText, sizeof MonitorModeText},
        {kStrSimulateMode, SimulateModeText, sizeof SimulateModeText},
        {kStrCoilContact, CoilContactText, sizeof CoilContactText},
        {kStrDeviceLabel, LabelText, sizeof LabelText},
        {kStrStateOnMark, StateOnText, sizeof StateOnText},
        {kStrRelay2State, Relay2Text, sizeof Relay2Text},
        {kStrStation, StationText, sizeof StationText},
    };
    for (const auto& t : texts) res.LoadString(t.id, t.field, t.size);
    const StringSource strings = [&res](int id, char* buffer, int size) { res.LoadString(id, buffer, size); };
    LoadParamHeadings(strings);
    ParamTextCount = FillParameterTexts(strings);
    // Three bytes, the terminating zero included, fill the whole token, so a first find without a
    // choice looks for I1.
    std::memcpy(FindToken, "I1", 3);

    ResetEditor();
    ResetFunctionBlocks();
}

// Resets the view, the tool, the marks and the simulated encoder, but leaves Clip, ClipboardFull
// and the find token as they are. SetupWindow and the document commands call it before
// ResetFunctionBlocks.
void MyEditChild::ResetEditor() {
    EditorView.RepaintAll = 1;
    ClearAnalogValues();
    Simulation.EncoderSimValue = 0;
    std::memset(Simulation.EncoderCounters, 0, sizeof Simulation.EncoderCounters);
    std::memset(Simulation.EncoderAccumulators, 0, sizeof Simulation.EncoderAccumulators);
    ModeFlags.PlcRunShown = 0;
    EditorView.CursorColumn = EditorView.LadderCursorRow = EditorView.LadderScroll = 0;
    EditorView.ParamScroll = EditorView.ParamCursorRow = EditorView.EditLineOffset = 0;
    EditorView.EditorTool = 0;
    HoverColumn = HoverRow = ParamHoverRow = 0;
    // The device number remembered for a letter starts at 1, not 0.
    for (int& n : LastNumber) n = 1;
    std::memset(LastNot, 0, sizeof LastNot);
    ShiftDown = CtrlDown = 0;
    CapacityShown = IoPanelShown = BlockBoxShown = BlockBoxMoved = 0;
    ModeFlags.BlockBoxKind = ModeFlags.BlockBoxNumber = ModeFlags.BlockBoxTwoPart = 0;
    BlockBoxRow = ShownBoxRow = ShownBoxKind = ShownBoxNumber = ShownBoxTwoPart = 0;
    // Zero stands for no mark: EditorCmdTool12 deletes lines only when both ends are nonzero.
    MarkStart = MarkEnd = LastMarkStart = LastMarkEnd = 0;
}

// When the data is kept, the early return skips the scroll bar as well as the clearing; EnterView
// sets the range for the view it enters.
void MyEditChild::ResetFunctionBlocks() {
    // A document just read from a file keeps what it brought.
    if (DocumentState.KeepDocumentData) return;
    ::ResetFunctionBlocks();
    // Filling starts at element 1 and leaves element 0 untouched. An empty cell is a space, while
    // an empty link flag is 0.
    std::memset(Ladder.LadderCells + 1, ' ', kLadderCellCount);
    std::memset(Ladder.LadderLinkFlags + 1, 0, kLadderCellCount);
    std::memset(Ladder.RowIsComment, 0, sizeof Ladder.RowIsComment);
    std::memset(Ladder.CommentTexts, 0, sizeof Ladder.CommentTexts);
    std::memset(Params.ParameterValueSets, 0, sizeof Params.ParameterValueSets);
    std::memset(Params.ParameterList, 0, sizeof Params.ParameterList);
    std::memset(Params.CompareFileLists, 0, sizeof Params.CompareFileLists);
    // Runs after the lists are zeroed, and the selected list and its value texts are then built
    // from it; clearing later would wipe the standard list again.
    SetStandardParameterList();
    BuildParamList(false);
    FormatParamValues();
    if (DocumentState.DocIsLadder) {
        MarkCommentRowLinks();
        // The ladder's range grows with the comment rows: without any it is 0..39, with three it
        // is 0..42.
        SetScrollRange(0, Ladder.CommentLineCount + 39);
    } else {
        SetScrollRange(0, Params.SelectedParamCount - 1);
    }
    SetScrollPos(0);
}

// The leading :: picks the free function of the same name; without it each of these methods would
// call itself without end.
void MyEditChild::BuildParamList(bool keepValues) { ::BuildParamList(keepValues); }
// IsConnected is empty until the client sets it, and calling an empty std::function throws, so an
// unset one counts as not connected.
void MyEditChild::FormatParamValues() { ::FormatParamValues(IsConnected && IsConnected()); }
void MyEditChild::FormatCompareValues() { ::FormatCompareValues(); }

// The rectangle is not passed on, so the painters must decide for themselves what to redraw;
// RepaintAll is the view state they share with the commands.
void MyEditChild::Paint(ui::DC& dc, bool /*erase*/, const ui::Rect& /*rect*/) {
    if (DocumentState.DocIsLadder) PaintLadder(dc);
    else PaintParameters(dc);
}

// ---- the channel ---------------------------------------------------------------

void MyEditChild::PostToClient(unsigned request) {
    // Posted: the client acts once this handler has returned.
    if (ui::Window* client = GetParent()) ui::Post(client->GetHandle(), ui::WM_USER, request, kClientMark);
}

// The range is collapsed to nothing before the real one is set. This does not place the thumb on
// the cursor, so callers go on to ScrollToCursor.
void MyEditChild::SetLadderScrollRange() {
    SetScrollRange(0, 0);
    SetScrollRange(0, Ladder.CommentLineCount + 39);
}

// The editor's single entry for commands. WM_USER is shared with the client and the preview, which
// have marks of their own, so the mark is tested before the code means anything. The result is 0
// whether or not the command did something.
ui::Result MyEditChild::EvUser(ui::WParam code, ui::LParam mark) {
    if (mark != kEditorMark) return 0;
    switch (code) {
        case EditorCmdRepaint:
            // A tool chosen before the ladder started running or being monitored is dropped, since
            // editing is refused then.
            if (editing::Running()) EditorView.EditorTool = 0;
            EditorView.RepaintAll = 1;
            Invalidate(true);
            break;
        case EditorCmdTick: Tick(); break;
        case EditorCmdReadDone:
            // DocIsLadder is tested first, so the compare flag counts only in the parameter view.
            if (DocumentState.DocIsLadder) RelinkLadder();
            else if (DocumentState.DocIsCompare) FormatCompareValues();
            else FormatParamValues();
            EditorView.RepaintAll = 1;
            Invalidate(false);
            break;
        case EditorCmdDocLoaded:
        case EditorCmdNewDocument:
            // One sequence serves both commands: KeepDocumentData decides whether
            // ResetFunctionBlocks empties the document. The relink comes last because it has to
            // work on the cells that remain.
            ResetEditor();
            ResetFunctionBlocks();
            RelinkLadder();
            EditorView.RepaintAll = 1;
            Invalidate(false);
            break;
        case EditorCmdSecondTick: SimSecondTick(); break;
        case EditorCmdMinuteTick: SimMinuteTick(); break;
        case EditorCmdKeyDown:
        case EditorCmdKeyUp:
        {
            // The poll must not run between the steps of one key.
            PollPause pause;
            if (code == EditorCmdKeyDown) HandleKeyDown(KeyCode);
            else HandleKeyUp(KeyCode);
            break;
        }
        case EditorCmdRepaintAll:
            EditorView.RepaintAll = 1;
            Invalidate(true);
            break;
        case EditorCmdRedraw: Invalidate(false); break;
        case EditorCmdForwardWrite: PostToClient(ClientReqWriteProgram); break;
        case EditorCmdForwardRead: PostToClient(ClientReqReadProgram); break;
        case EditorCmdForwardRun: PostToClient(ClientReqPlcRun); break;
        case EditorCmdForwardBlock: PostToClient(ClientReqWriteBlock); break;
        case EditorCmdForwardStop: PostToClient(ClientReqPlcStop); break;
        case EditorCmdForwardClear: PostToClient(ClientReqClearLadder); break;
        case EditorCmdForwardRun2: PostToClient(ClientReqPlcRun2); break;
        case EditorCmdForwardStop2: PostToClient(ClientReqPlcStop2); break;
        case EditorCmdResetBlocks: {
            ResetEditor();
            // The flag is lowered for the one call, since ResetFunctionBlocks would return at once
            // with it set, and is then put back for later loads.
            const uint8_t keep = DocumentState.KeepDocumentData;
            DocumentState.KeepDocumentData = 0;
            ResetFunctionBlocks();
            DocumentState.KeepDocumentData = keep;
            break;
        }
        case EditorCmdSimStart: PreloadCounters(); break;
        case EditorCmdParamViewTop:
            EditorView.ParamScroll = EditorView.ParamCursorRow = 0;
            SetScrollRange(0, 0);
            SetScrollRange(0, Params.SelectedParamCount - 1);
            ScrollToCursor();
            Invalidate(false);
            break;
        case EditorCmdLadderViewTop:
            EditorView.EditorTool = 0;
            SetLadderScrollRange();
            ScrollToCursor();
            break;
        case EditorCmdTool12:
            // With both marks set in the ladder view, the command deletes the marked lines at once
            // and clears the marks, which no longer name the same rows. Otherwise tool 12 is just
            // selected, to act at a later click.
            if (MarkStart && MarkEnd && DocumentState.DocIsLadder) {
                DeleteMarkedLines();
                MarkStart = MarkEnd = 0;
                EditorView.RepaintAll = 1;
                Invalidate(false);
            } else {
                EditorView.EditorTool = 12;
            }
            break;
        case EditorCmdRepaintDone:
            EditorView.RepaintAll = 0;
            Invalidate(false);
            break;
        case EditorCmdClose:
            // Passes 0 where EvClose passes 1; both wait for AllowClose.
            if (closeAllowed_) CloseWindow(0);
            break;
        case EditorCmdOpenFind: OpenFindDialog(); break;
        case EditorCmdOpenReplace:
            if (!editing::Running()) OpenReplaceDialog();
            break;
        case EditorCmdFindNext: FindNext(); break;
        case EditorCmdReplace:
            // Tested again here, because the ladder may have started after the dialog was opened.
            if (!editing::Running()) Replace();
            break;
        case EditorCmdCloseFind: CloseFindDialogs(); break;
        case EditorCmdShowInputTool: ShowTool(ToolSlot::Input); break;
        case EditorCmdHideInputTool: HideTool(ToolSlot::Input); break;
        case EditorCmdShowAnalogTool: ShowTool(ToolSlot::Analog); break;
        case EditorCmdHideAnalogTool: HideTool(ToolSlot::Analog); break;
        case EditorCmdEnterView: EnterView(); break;
        case EditorCmdShowStatusPanel: ShowTool(ToolSlot::StatusPanel); break;
        case EditorCmdHideStatusPanel: HideTool(ToolSlot::StatusPanel); break;
        case EditorCmdShowEncoderTool: ShowTool(ToolSlot::Encoder); break;
        case EditorCmdHideEncoderTool: HideTool(ToolSlot::Encoder); break;
        case EditorCmdParamListReset:
            // Only leaving a compare list moves the view to the top; a plain parameter list keeps
            // its place. The test must come before the flag is cleared below.
            if (DocumentState.DocIsCompare) EditorView.ParamScroll = EditorView.ParamCursorRow = 0;
            DocumentState.DocIsCompare = 0;
            // The count is set before the list is built and before the scroll range is taken from
            // it.
            Params.SelectedParamCount = kParamCount;
            BuildParamList(false);
            SetScrollRange(0, 0);
            SetScrollRange(0, kParamCount - 1);
            ScrollToCursor();
            EditorView.RepaintAll = 1;
            Invalidate(false);
            break;
        case EditorCmdParamDefaultsChanged: BuildParamList(true); break;
        default:
            // Maps the run of tool codes to tools 1 to 14: EditorCmdTool1 gives 1 and
            // EditorCmdTool14 gives 14. EditorCmdTool12 has its own case above and does not get
            // here. Other codes are ignored.
            if (code >= EditorCmdTool1 && code <= EditorCmdTool14)
                EditorView.EditorTool = static_cast<int>(code) - (EditorCmdTool1 - 1);
            break;
    }
    return 0;
}

// Advances the simulation first, so the repaints and tool refreshes that follow work on the state
// after the step.
void MyEditChild::Tick() {
    SimulationTick();
    const bool ladder = DocumentState.DocIsLadder;
    // The parameter view is repainted on each tick, the ladder only while its states can change,
    // under simulation or monitoring.
    if (!ladder || SimulationRuns() || ModeFlags.MonitorActive) Invalidate(false);
    if (ladder && ModeFlags.ViewBlockValues) {
        const int x = EditorFrame.LadderXOffset;
        // Just the strip beside the grid, 130 pixels wide, is repainted. A row is 60 pixels high
        // and the grid starts at 35, so 8 rows give 35 to 515.
        InvalidateRect({x + 467, 35, x + 597, EditorFrame.LadderRowsPerPage * 60 + 35}, false);
    }
    // A slot without a live window is passed over, so hidden tools cost nothing.
    auto refresh = [this](ToolSlot slot) {
        if (ToolDialog* t = Tool(slot)) t->Refresh();
    };
    if (ladder && ModeFlags.MonitorActive) {
        refresh(ToolSlot::Input);
        refresh(ToolSlot::StatusPanel);
    }
    // Simulation also refreshes the analog tool, which monitoring leaves alone.
    if (ladder && SimulationRuns()) {
        refresh(ToolSlot::Input);
        refresh(ToolSlot::StatusPanel);
        refresh(ToolSlot::Analog);
    }
}

// Starts the current document's view at its top. The scroll range is set before ScrollToCursor,
// which positions the bar within it, and value texts are formatted before the repaint that shows
// them.
void MyEditChild::EnterView() {
    // Marks of the document before name no rows of this one.
    MarkStart = MarkEnd = 0;
    if (DocumentState.DocIsLadder) {
        EditorView.EditorTool = 0;
        EditorView.CursorColumn = EditorView.LadderCursorRow = EditorView.LadderScroll = 0;
        SetLadderScrollRange();
    } else {
        EditorView.ParamScroll = EditorView.ParamCursorRow = 0;
        SetScrollRange(0, 0);
        // A list that fits on one page has no scroll range.
        if (Params.SelectedParamCount > EditorFrame.ParamRowsPerPage)
            SetScrollRange(0, Params.SelectedParamCount - 1);
    }
    ScrollToCursor();
    if (!DocumentState.DocIsLadder) {
        if (DocumentState.DocIsCompare) FormatCompareValues();
        else FormatParamValues();
    }
    EditorView.RepaintAll = 1;
    Invalidate(true);
}

void MyEditChild::EvMDIActivate(ui::Handle activated, ui::Handle /*deactivated*/) {
    // Activation can arrive while the editor is still being made; nothing is recorded until
    // EditorCreated is set.
    if (!EditorFrame.EditorCreated) return;
    // ActiveChildHwnd still names the child activated last: a preview there
    // closes; when the preview itself is being activated it names this editor,
    // which ignores the preview's mark.
    if (WindowHandles.PreviewOpen)
        ui::SendNotify(WindowHandles.ActiveChildHwnd, ui::WM_USER, PreviewCmdClose, kPreviewMark);
    ModeFlags.PollSuspended = 0;
    // Must stay after the notification above, which needs the handle of the child activated
    // before.
    WindowHandles.ActiveChildHwnd = activated;
    Invalidate(false);
}

void MyEditChild::EvClose() {
    // The rest of the program relies on the editor until it ends.
    if (closeAllowed_) CloseWindow(1);
}

// ---- tool windows ----------------------------------------------------------------

void MyEditChild::SetToolMaker(ToolSlot slot, ToolMaker maker) {
    // An empty maker brings the default back, so a slot is never without one. A window already
    // open is not touched; the new maker counts from the next one made.
    tools_[static_cast<int>(slot)].maker = maker ? std::move(maker) : DefaultToolMaker(slot);
}

ToolDialog* MyEditChild::Tool(ToolSlot slot) const { return tools_[static_cast<int>(slot)].live; }

void MyEditChild::ShowTool(ToolSlot slot) {
    Slot& s = tools_[static_cast<int>(slot)];
    const ToolSlotInfo info = SlotInfo(slot);
    // An open window is only shown again. Flag and pointer must both agree, otherwise a new window
    // is made.
    if (*info.openFlag && s.live) {
        s.live->Show(ui::SW_SHOW);
        return;
    }
    std::unique_ptr<ToolDialog> w = s.maker(*this);
    // A maker may decline by returning null; the slot then keeps its state.
    if (!w) return;
    ToolDialog* raw = w.get();
    // Set before Create, so a window that goes early is noticed. The comparison with raw keeps a
    // late notice from an older window from clearing the entry of the one that replaced it.
    raw->OnGone = [this, slot, raw] {
        Slot& gone = tools_[static_cast<int>(slot)];
        if (gone.live == raw) {
            gone.live = nullptr;
            *SlotInfo(slot).openFlag = 0;
        }
    };
    // The window that went before is dropped here, never from inside its own
    // handlers, which may be what ended it.
    s.window = std::move(w);
    // After a failed Create the object stays in the slot but live is not set, so the next request
    // makes a new window.
    if (!raw->Create()) {
        raw->OnGone = nullptr;
        return;
    }
    // The slot's place is given in client coordinates, for some slots counted from the ladder's
    // left edge: an offset of 20 and an info.x of 100 give 120. SetWindowPos gets the point after
    // ClientToScreen.
    const int x = (info.fromLadderX ? EditorFrame.LadderXOffset : 0) + info.x;
    const ui::Point at = ClientToScreen({x, EditorFrame.ToolYOffset + info.y});
    raw->SetWindowPos(at.x, at.y, 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
    s.live = raw;
    *info.openFlag = 1;
}

void MyEditChild::HideTool(ToolSlot slot) {
    Slot& s = tools_[static_cast<int>(slot)];
    uint8_t* flag = SlotInfo(slot).openFlag;
    if (!*flag) return;
    // Destroying the window may run OnGone, which clears the same two fields; they are cleared
    // again below, so the result does not depend on that. The object itself stays in s.window
    // until ShowTool replaces it.
    if (s.live) s.live->Destroy(2);
    s.live = nullptr;
    *flag = 0;
}
