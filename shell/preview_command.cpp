// preview_command.cpp - the print preview command: holds the poll, puts away
// what would cover the pages and opens a fresh preview window.
#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "gui/modules.h"
#include "print/preview_window.h"
#include "resources/string_ids.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "ui/messaging.h"
#include "ui/module.h"

void MyEditClient::CmPrintPreview() {
    SendPreview(PreviewCmdClose);
    // Its close gave the poll back: the hold starts after it.
    ModeFlags.PollSuspended = 1;
    // A small screen gives the tool bar's room to the page.
    if (EditorFrame.ScreenHeight <= 600) UndockLadderToolBar();
    CloseFindIfOpen();
    const bool ladderModeRuns = (ModeFlags.Simulating && ModeFlags.LadderRunning) || ModeFlags.MonitorActive;
    if (DocumentState.DocIsLadder && ladderModeRuns) {
        if (ModeFlags.SimInToolOpen) SendEditor(EditorCmdHideInputTool);
        if (ModeFlags.StatusPanelOpen) SendEditor(EditorCmdHideStatusPanel);
        if (ModeFlags.Simulating) {
            if (ModeFlags.SimAnaInToolOpen) SendEditor(EditorCmdHideAnalogTool);
            if (ModeFlags.SimEncToolOpen) SendEditor(EditorCmdHideEncoderTool);
        }
    }
    if (!DocumentState.PreviewFromPrint) {
        PrintOptions.PrintFromRow = 1;
        PrintOptions.PrintToRow = kDisplayRows;
    }
    const int height = DocumentState.LargeFontFlag ? 488 : 500;
    if (preview_ && preview_->IsWindow()) {
        // A preview the close did not reach (none was active to hear it) is
        // laid out again in its place.
        preview_->SetWindowPos(2, 2, 785, height);
        preview_->SetFocus();
        ui::SendNotify(preview_->GetHandle(), ui::WM_USER, PreviewCmdRelayout, kPreviewMark);
        return;
    }
    // The old preview's window has gone with its close; its object goes now,
    // before the new one counts as open.
    preview_.reset();
    WindowHandles.PreviewOpen = 1;
    auto preview = std::make_unique<MyEditChild3>(*this, ResModule().LoadString(kStrPreviewCaption));
    preview->DockToolBar = [] {
        if (Harbor && LadderToolBar && !LadderToolBar->IsVisible())
            Harbor->Insert(*LadderToolBar, ui::Location::Bottom);
    };
    preview->EditorHandle = EditorWindow ? EditorWindow->GetHandle() : ui::NoWindow;
    preview->ModifyStyle(ui::WS_THICKFRAME | ui::WS_MAXIMIZEBOX | ui::WS_MINIMIZEBOX, 0);
    preview->SetWindowPos(2, 2, 785, height);
    PreviewWindow = preview.get();
    preview_ = std::move(preview);
    if (PreviewWindow->Create()) PreviewWindow->SetIcon(ui::Bitmap(OwnModule(), "ICON1"));
}
