// print_commands.cpp - the File menu's print and print-title commands.
#include "shell/client.h"

#include "document/channels.h"
#include "document/mode_flags.h"
#include "document/poll_pause.h"
#include "document/records.h"
#include "gui/modules.h"
#include "print/print_dialog.h"
#include "print/print_title_dialog.h"

void MyEditClient::CmPrint() {
    int result;
    {
        // Held for the dialog and the job, then given back: the poll must
        // run again once the pages are out or the dialog was cancelled.
        PollPause pause;
        CloseFindIfOpen();
        FilePrintDialog dialog(this, DocumentState.DocIsLadder ? kPrintLadderDialogId : kPrintParamsDialogId,
                               ResModule());
        result = dialog.Execute();
    }
    if (result == kPrintPreviewButton) {
        // The preview holds the poll itself while it is open.
        DocumentState.PreviewFromPrint = 1;
        CmPrintPreview();
        DocumentState.PreviewFromPrint = 0;
    } else if (result == ui::IDOK) {
        SendPreview(PreviewCmdRelayout);
    }
}

void MyEditClient::CmPrintTitle() {
    CloseFindIfOpen();
    FilePrintTitleDialog dialog(this, kPrintTitleDialogId, ResModule());
    if (dialog.Execute() != ui::IDOK) return;
    DocumentState.DocModified = 1;
    SendPreview(PreviewCmdRelayout);
}
