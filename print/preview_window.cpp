// preview_window.cpp - the print preview window: layout, paint, paging, the
// channel and the close steps.
#include "print/preview_window.h"

#include <algorithm>

#include "gui/modules.h"
#include "print/ladder_page.h"
#include "print/page_head.h"
#include "print/parameter_page.h"

#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "ui/messaging.h"

// Shows the document as it would print, one page at a time. Layout fixes the row range, page count
// and scroll range and returns to the first page; Paint derives the visible rows from CurrentPage
// and hands them to the same page bodies the print job uses. Scrolling and the page commands meet
// in GoToPage, which keeps the page in range and asks for a repaint. The range lives in
// PrintOptions and the counts in PreviewState, so both are shared beyond the window. Closing runs
// CloseSteps once, which gives the editor back its tools.
MyEditChild3* PreviewWindow = nullptr;
PreviewStateRecord PreviewState = {};

UI_DEFINE_RESPONSE_TABLE(MyEditChild3, ui::MdiChild,
    ui::OnVScroll<&MyEditChild3::EvVScroll>(),
    ui::OnMDIActivate<&MyEditChild3::EvMDIActivate>(),
    ui::OnMessage<&MyEditChild3::EvUser>(ui::WM_USER));

namespace {
// Simulation counts only while the ladder is running; monitoring counts by itself.
bool LadderModeRuns() {
    return (ModeFlags.Simulating && ModeFlags.LadderRunning) || ModeFlags.MonitorActive;
}
}  // namespace

MyEditChild3::MyEditChild3(ui::MdiClient& client, ui::Text caption) : ui::MdiChild(client, caption) {}

MyEditChild3::~MyEditChild3() {
    // The object may outlive its window (the client keeps it until the next
    // preview); the close steps have run then.
    if (IsWindow()) Destroy(0);
    else CloseSteps();
    // Cleared only if it still names this object, so a newer preview's pointer survives the late
    // deletion of an old one.
    if (PreviewWindow == this) PreviewWindow = nullptr;
}

void MyEditChild3::SetupWindow() {
    ui::MdiChild::SetupWindow();
    PreviewLabels.Load(ResModule());
    Layout();
}

void MyEditChild3::ClampPrintRange() {
    // Searched again at each layout because the result depends on whether comment rows are
    // printed.
    LastUsedRow = FindLastUsedRow(PrintOptions.PrintCommentRowsOn != 0);
    ::ClampPrintRange(FromRow, ToRow, LastUsedRow);
    // Written back because Paint and the page count read the range from PrintOptions, not from the
    // members.
    PrintOptions.PrintFromRow = FromRow;
    PrintOptions.PrintToRow = ToRow;
}

void MyEditChild3::Layout() {
    PreviewState.PreviewPageCount = 0;
    FunctionBlockPage = 0;
    if (DocumentState.DocIsLadder) {
        FromRow = PrintOptions.PrintFromRow;
        ToRow = PrintOptions.PrintToRow;
        // Must precede PrintPageCount, which is given PrintOptions and should see the clamped
        // range.
        ClampPrintRange();
        PreviewState.PreviewPageCount = PrintPageCount(PrintOptions, true, 0);
        // Held as a 1-based number, so 0 means no such page. It is the last page: with 4 pages in
        // all it is 4, and Paint meets it at CurrentPage 3.
        if (PrintOptions.PrintFunctionBlocksOn) FunctionBlockPage = PreviewState.PreviewPageCount;
        CollectUsedBlocks(UsedBlocks);
        MarkCommentRowLinks(LinkMarks, PrintOptions.PrintCommentRowsOn != 0);
    } else {
        // A parameter document is shown whole, so the range is reset to every selected parameter,
        // counted from 1.
        PrintOptions.PrintFromRow = FromRow = 1;
        PrintOptions.PrintToRow = ToRow = Params.SelectedParamCount;
        PreviewState.PreviewPageCount = PrintPageCount(PrintOptions, false, Params.SelectedParamCount);
    }
    SetScrollRange(0, PreviewState.PreviewPageCount - 1);
    CurrentPage = 0;
    SetScrollPos(0);
}

void MyEditChild3::Paint(ui::DC& dc, bool /*erase*/, const ui::Rect& /*rect*/) {
    const bool ladder = DocumentState.DocIsLadder;
    const bool titleOn = PrintOptions.PrintTitleOn;
    const bool blockPage = ladder && CurrentPage + 1 == FunctionBlockPage;
    int rowsPerPage = RowsPerFullPage(ladder, titleOn);
    // Rows are 1-based here. With 20 rows a page and a range of 5 to 50, page index 2 starts at
    // 45; its end, 64, is cut to 50 below.
    PreviewState.ShownFirstRow = CurrentPage * rowsPerPage + PrintOptions.PrintFromRow;
    PreviewState.ShownLastRow = PreviewState.ShownFirstRow + rowsPerPage - 1;
    // The function-block page lies past the range and keeps its rows.
    if (!blockPage) PreviewState.ShownLastRow = std::min(PreviewState.ShownLastRow, PrintOptions.PrintToRow);
    const int first = PreviewState.ShownFirstRow, last = PreviewState.ShownLastRow;

    DcPageCanvas canvas(dc, MakePageTools(kPreviewFontFactor, kPreviewPenFactor));
    const bool largeFont = DocumentState.LargeFontFlag;
    if (first > last) {
        // A page without rows shows the gray background alone.
        DrawPreviewBackground(canvas, EditorFrame.ScreenWidth, EditorFrame.ScreenHeight);
        return;
    }
    if (last - 1 < rowsPerPage) rowsPerPage = last - first + 1;
    const int rows = std::min(last - first + 1, rowsPerPage);
    DrawPreviewSheet(canvas, EditorFrame.ScreenWidth, EditorFrame.ScreenHeight, largeFont);

    const PageMap map = PreviewMap();
    const float origin = PreviewRowOrigin(titleOn, largeFont);
    canvas.SelectPen(PagePen::Frame);
    canvas.SelectFont(PageFont::Text);
    DrawPageHead(canvas, map, origin, titleOn, PreviewLabels, CurrentPage + 1, PreviewState.PreviewPageCount);
    // A zeroed scale set only fills the member; the preview's positions come from the map and
    // origin.
    const ScaleSet noPrinter{};
    // The bodies take a 0-based first row, hence first - 1 for a ladder. Parameter ranges start at
    // 1, so CurrentPage * rowsPerPage is already 0-based.
    PrintPage page{canvas, map, noPrinter, origin, rowsPerPage, PreviewState.PreviewPageCount, CurrentPage + 1,
                   ladder ? first - 1 : CurrentPage * rowsPerPage, rows, PrintOptions.PrintToRow - 1,
                   PreviewLabels, LinkMarks, UsedBlocks};
    if (!ladder) DrawParameterPage(page);
    else if (blockPage) DrawFunctionBlockPage(page);
    else DrawLadderPage(page);
    canvas.RestoreObjects();
}

void MyEditChild3::GoToPage(int page) {
    // Whatever the code or the thumb, the page stays one that exists: a page
    // before the first would read rows before the document's first.
    const int last = std::max(0, PreviewState.PreviewPageCount - 1);
    page = std::clamp(page, 0, last);
    const bool changed = page != CurrentPage;
    CurrentPage = page;
    // Set even when the page is unchanged, so the scroll bar agrees with the clamped page; only a
    // real change repaints.
    SetScrollPos(CurrentPage);
    if (changed) Invalidate(false);
}

void MyEditChild3::EvVScroll(unsigned code, int thumb) {
    // Is -1 when there are no pages. SB_BOTTOM then asks for page -1, which GoToPage turns into 0.
    const int last = PreviewState.PreviewPageCount - 1;
    int page = CurrentPage;
    switch (code) {
        case ui::SB_LINEUP:
        case ui::SB_PAGEUP:
            if (page - 1 >= 0) --page;
            break;
        case ui::SB_LINEDOWN:
        case ui::SB_PAGEDOWN:
            if (page + 1 <= last) ++page;
            break;
        case ui::SB_THUMBPOSITION:
        case ui::SB_THUMBTRACK: page = thumb; break;
        case ui::SB_TOP: page = 0; break;
        case ui::SB_BOTTOM: page = last; break;
        default: break;
    }
    GoToPage(page);
}

void MyEditChild3::EvMDIActivate(ui::Handle activated, ui::Handle /*deactivated*/) {
    // CloseSteps clears PreviewOpen, so an activation arriving during the close can't suspend
    // polling again.
    if (!WindowHandles.PreviewOpen) return;
    ModeFlags.PollSuspended = 1;
    WindowHandles.PreviewHwnd = activated;
}

ui::Result MyEditChild3::EvUser(ui::WParam code, ui::LParam mark) {
    // WM_USER is open to other uses, so a message without the preview's mark is ignored.
    if (mark != kPreviewMark) return 0;
    switch (code) {
        case PreviewCmdRelayout:
            // Layout also returns to the first page, so a changed option doesn't leave the window
            // on a page that is gone.
            Layout();
            Invalidate(true);
            break;
        case PreviewCmdClose: CloseWindow(0); break;
        // The paging commands reuse the scroll path and its limits; the thumb value isn't read for
        // line codes.
        case PreviewCmdPrevPage: EvVScroll(ui::SB_LINEUP, 0); break;
        case PreviewCmdNextPage: EvVScroll(ui::SB_LINEDOWN, 0); break;
        case PreviewCmdRedraw: Invalidate(false); break;
        default: break;
    }
    return 0;
}

void MyEditChild3::SendToEditor(unsigned code) const {
    // To the editor itself: while the preview closes, ActiveChildHwnd still
    // names the preview, which takes no editor command.
    ui::SendNotify(EditorHandle, ui::WM_USER, code, kEditorMark);
}

void MyEditChild3::CloseSteps() {
    // Both Destroy and the destructor can lead here; the flag keeps the tool bar and editor
    // commands from running twice.
    if (closed_) return;
    closed_ = true;
    ModeFlags.PollSuspended = 0;
    WindowHandles.PreviewOpen = 0;
    if (DocumentState.DocIsLadder && DockToolBar) DockToolBar();
    if (DocumentState.DocIsLadder && LadderModeRuns()) {
        // Each tool is requested only if it isn't open yet. The analog and encoder tools belong to
        // simulation alone, so monitoring doesn't bring them up.
        if (!ModeFlags.SimInToolOpen) SendToEditor(EditorCmdShowInputTool);
        if (!ModeFlags.StatusPanelOpen) SendToEditor(EditorCmdShowStatusPanel);
        if (ModeFlags.Simulating) {
            if (!ModeFlags.SimAnaInToolOpen) SendToEditor(EditorCmdShowAnalogTool);
            if (!ModeFlags.SimEncToolOpen) SendToEditor(EditorCmdShowEncoderTool);
        }
    }
    SendToEditor(EditorCmdRepaint);
}

void MyEditChild3::Destroy(int result) {
    // The steps run while the window still exists, before the base class destroys it.
    if (IsWindow()) CloseSteps();
    ui::MdiChild::Destroy(result);
}
