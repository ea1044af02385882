// help.cpp - the Help menu: the help file and the About box.
#include <sys/stat.h>

#include <string>

#include "shell/about_dialog.h"
#include "doc/channels.h"
#include "shell/client.h"
#include "gui/modules.h"
#include "doc/shell_state.h"
#include "ui/desktop.h"
#include "ui/message_box.h"
#include "ui/module.h"

std::string HelpFilePath() { return std::string(ShellState.WorkingDirectory) + "/" + kHelpFileName; }

void MyEditClient::CmHelpContents() {
    SendEditor(EditorCmdCloseFind);
    // The directory of the start-up, not the document's.
    const std::string path = HelpFilePath();
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        ui::OpenFile(ui::Text::FromUtf8(path));
        return;
    }
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
    const std::string text = std::string(reinterpret_cast<const char*>(u8"找不到帮助文件:\n")) + path;
    char caption[80];
    ResModule().LoadString(1011, caption, sizeof caption);
    ui::MessageBox(this, ui::Text::FromUtf8(text), caption, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void MyEditClient::CmHelpAbout() {
    SendEditor(EditorCmdCloseFind);
    AboutDialog(this, kAboutDialogId, ResModule()).Execute();
}
