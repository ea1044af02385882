// symbol_list_command.cpp - the device-label command: the labels dialog run
// over the document's records, the preview drawn again after a change.
#include "document/channels.h"
#include "document/poll_pause.h"
#include "gui/modules.h"
#include "ladder/gui/symbol_list.h"
#include "shell/client.h"

void MyEditClient::CmSymbolList() {
    CloseFindIfOpen();
    PollPause pause;
    SymbolList dialog(this, kSymbolListId, ResModule());
    if (dialog.Execute() != ui::IDOK) return;
    DocumentState.DocModified = 1;
    // The view names the devices by the new labels or mode at once.
    SendEditor(EditorCmdRepaint);
    SendPreview(PreviewCmdRedraw);
}
