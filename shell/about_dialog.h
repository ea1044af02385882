// about_dialog.h - the About box (dialog 22): OK closes it, the web button
// opens the maker's web page (string 8001) in the desktop's browser.
#pragma once

#include "ui/dialog.h"

inline constexpr int kAboutDialogId = 22;
inline constexpr int kWebPageButton = 102;
inline constexpr int kWebAddressId = 8001;

class AboutDialog : public ui::Dialog {
public:
    AboutDialog(ui::Window* parent, int resId, const ui::Module& module);

    void CmOk() override;
    void CmWebPage();

private:
    char webAddress_[200] = {};

    UI_DECLARE_RESPONSE_TABLE();
};
