// help.cpp - the Help menu: the help file and the About box.
#include <sys/stat.h>

#include <string>

#include "resources/string_ids.h"
#include "shell/about_dialog.h"
#include "document/channels.h"
#include "shell/client.h"
#include "gui/modules.h"
#include "document/shell_state.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "ui/module.h"

// WorkingDirectory is set once in MyFrame::SetupWindow from getcwd, or to "." if that fails, in
// which case the path is relative.
std::string HelpFilePath() { return std::string(ShellState.WorkingDirectory) + "/" + kHelpFileName; }

void MyEditClient::CmHelpContents() {
    SendEditor(EditorCmdCloseFind);
    // The directory of the start-up, not the document's.
    const std::string path = HelpFilePath();
    struct stat st;
    // Tested before the launch so that a missing file and a missing viewer get different messages;
    // a directory of that name counts as not found, while a link to a regular file passes.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        ShowCannotOpen(this, u8"找不到帮助文件:", path);
    else if (!ui::OpenFile(ui::Text::FromUtf8(path)))
        ShowCannotOpen(this, u8"没有能打开帮助文件的程序:", path);
}

void ShowCannotOpen(ui::Window* owner, std::u8string_view lead, std::string_view whatUtf8) {
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    // Both parts must be UTF-8: they are joined as plain bytes, lead first, then the path on its
    // own line, and converted together below.
    std::string text(reinterpret_cast<const char*>(lead.data()), lead.size());
    text += '\n';
    text += whatUtf8;
    char caption[80];
    ResModule().LoadString(kStrError, caption, sizeof caption);
    ui::MessageBox(owner, ui::Text::FromUtf8(text), caption, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void MyEditClient::CmHelpAbout() {
    SendEditor(EditorCmdCloseFind);
    AboutDialog(this, kAboutDialogId, ResModule()).Execute();
}
