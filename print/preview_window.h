// preview_window.h - MyEditChild3, the print preview: an MDI child that shows
// one page of what the print job would print, at screen scale, and pages
// with its scroll bar and the PreviewCommand channel.
//
// It is open exactly while it is the active child: the editor's activation
// sends it PreviewCmdClose. While it is open the poll is held; closing it, by
// any path, gives back the tool windows of a running ladder mode, the ladder
// tool bar and the poll.
#pragma once

#include <cstdint>
#include <functional>

#include "print/block_page.h"
#include "print/print_labels.h"
#include "print/row_links.h"
#include "ui/mdi.h"

class MyEditChild3 : public ui::MdiChild {
public:
    MyEditChild3(ui::MdiClient& client, ui::Text caption);
    ~MyEditChild3() override;

    // What the client hands over before Create, since print/ knows no shell
    // header: how to dock the ladder tool bar again when it exists and is
    // hidden (the bar may be gone by the time the preview closes), and the
    // editor window, which the close steps tell to reopen its tools.
    std::function<void()> DockToolBar;
    ui::Handle EditorHandle = ui::NoWindow;

    void SetupWindow() override;
    void Paint(ui::DC& dc, bool erase, const ui::Rect& rect) override;
    // Every way the window goes (the channel, its close box, the client at
    // exit) ends here: the close steps run once, then the window goes.
    void Destroy(int result = 0) override;

    // Recomputes the pages from the settings and the document; page 0, the
    // scroll bar with it.
    void Layout();
    // The stored range clamped to the last used row (or 40), as the print
    // dialog clamps it; written back to PrintOptions.
    void ClampPrintRange();

    int CurrentPage = 0;
    int FromRow = 0;
    int ToRow = 0;
    int LastUsedRow = 0;
    int FunctionBlockPage = 0;
    UsedBlockFlags UsedBlocks = {};
    PrintLabels PreviewLabels;
    CommentLinkMarks LinkMarks = {};

private:
    void EvVScroll(unsigned code, int thumb);
    void EvMDIActivate(ui::Handle activated, ui::Handle deactivated);
    ui::Result EvUser(ui::WParam code, ui::LParam mark);
    // Moves to `page` (kept within the pages) and repaints when it changed.
    void GoToPage(int page);
    void CloseSteps();
    void SendToEditor(unsigned code) const;
    bool closed_ = false;

    UI_DECLARE_RESPONSE_TABLE();
};

// The preview while one exists (its window may already have gone), kept by
// the client that made it.
extern MyEditChild3* PreviewWindow;

// Preview records: the page count of the last layout and the rows of the
// page painted last (1-based).
struct PreviewStateRecord {
    int PreviewPageCount;
    int ShownFirstRow;
    int ShownLastRow;
};
extern PreviewStateRecord PreviewState;
