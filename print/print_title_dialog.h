// print_title_dialog.h - FilePrintTitleDialog (template 18): the eight texts
// of the document's title block. OK stores every edit into TitleBlock, each
// cut to its field on a character boundary; Cancel stores nothing. Execute
// returns 1 or 2.
#pragma once

#include "ui/dialog.h"

inline constexpr int kPrintTitleDialogId = 18;

class FilePrintTitleDialog : public ui::Dialog {
public:
    FilePrintTitleDialog(ui::Window* parent, int resId, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;
    void StoreFields();

private:
    UI_DECLARE_RESPONSE_TABLE();
};
