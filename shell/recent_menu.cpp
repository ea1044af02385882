// recent_menu.cpp - the recent files: the lists' update on a save, the File
// menu's items made anew from the written lists, and the four commands that
// load an entry again.
#include <string>

#include "document/channels.h"
#include "document/recent_files.h"
#include "document/records.h"
#include "document/shell_state.h"
#include "resources/string_ids.h"
#include "shell/client.h"
#include "shell/frame.h"
#include "shell/waiting_dialog.h"
#include "text/gbk.h"
#include "ui/menu.h"

void MyEditClient::UpdateRecentLists() {
    MoveRecentToFront(DocumentState.DocFileName, DocumentState.DocDirectory);
    WriteRecentLists(RecentListDirectory());
}

void MyEditClient::RebuildRecentMenu() {
    // The items show what the files now hold, read as at start-up.
    ReadRecentLists(RecentListDirectory());
    if (!MainFrame) return;
    ui::Menu& menu = MainFrame->MainMenu();
    int count = 0;
    while (count < kRecentFiles && RecentFileList.RecentFileNames[count][0] != '\0') ++count;
    if (count > 0 && !menu.HasItem(kRecentSeparatorId)) menu.InsertSeparatorBefore(kExitMenuId, kRecentSeparatorId);
    for (int n = 0; n < kRecentFiles; ++n) {
        const int id = kFirstRecentMenuId + n;
        if (n >= count) {
            menu.DeleteItem(id);
            continue;
        }
        const std::string text = RecentItemText(n, false);
        if (menu.HasItem(id)) menu.SetItemText(id, text);
        else menu.InsertItemBefore(kRecentSeparatorId, id, text);
    }
    ShellState.LastRecentMenuId = count ? kFirstRecentMenuId + count - 1 : kExitMenuId;
}

void MyEditClient::LoadRecentFile(int entry) {
    const char* name = RecentFileList.RecentFileNames[entry];
    if (!*name) return;
    // The file the user clicked, taken now: a save on the question moves the
    // saved document to the top of the lists.
    const std::string path = std::string(FieldText(RecentFileList.RecentFileDirs[entry])) + "/" + name;
    // A modified document is not dropped without asking, as Open asks.
    if (!AskToSave(kStrSaveBeforeReplace, kStrClickInfoCaption)) return;
    WaitingDialog waiting(this);
    if (!TakeOpenPath(path.c_str())) return;
    StopSimulationFirst();
    LoadDocument();
    SendEditor(EditorCmdRepaint);
}

void MyEditClient::CmRecentFile1() { LoadRecentFile(0); }
void MyEditClient::CmRecentFile2() { LoadRecentFile(1); }
void MyEditClient::CmRecentFile3() { LoadRecentFile(2); }
void MyEditClient::CmRecentFile4() { LoadRecentFile(3); }
