// about_dialog.h - the About box (dialog 22): OK closes it, the web button
// opens the maker's web page (string 8001) in the desktop's browser.
#pragma once

#include <string_view>

#include "ui/dialog.h"

inline constexpr int kAboutDialogId = 22;
inline constexpr int kWebPageButton = 102;

// A beep and a message box "<lead>\n<what>" with the error caption: what the
// user is told when a file or an address the Help menu names cannot be shown.
void ShowCannotOpen(ui::Window* owner, std::u8string_view lead, std::string_view whatUtf8);

class AboutDialog : public ui::Dialog {
public:
    AboutDialog(ui::Window* parent, int resId, const ui::Module& module);

    void CmOk() override;
    void CmWebPage();

private:
    char webAddress_[200] = {};

    UI_DECLARE_RESPONSE_TABLE();
};
