// about_dialog.cpp - the About box.
#include "shell/about_dialog.h"

#include "resources/string_ids.h"
#include "ui/desktop.h"
#include "ui/module.h"

UI_DEFINE_RESPONSE_TABLE(AboutDialog, ui::Dialog,
    ui::OnCommand<&AboutDialog::CmOk>(ui::IDOK),
    ui::OnCommand<&AboutDialog::CmWebPage>(kWebPageButton));

AboutDialog::AboutDialog(ui::Window* parent, int resId, const ui::Module& module)
    : ui::Dialog(parent, resId, module) {}

void AboutDialog::CmOk() { CloseWindow(ui::IDOK); }

void AboutDialog::CmWebPage() {
    // The address goes to the desktop as an address, never into a command
    // line; the box stays open.
    GetModule().LoadString(kStrWebAddress, webAddress_, sizeof webAddress_);
    if (!ui::OpenUrl(webAddress_))
        ShowCannotOpen(this, u8"没有能打开网址的程序:", ui::Text(webAddress_).ToUtf8());
}
