// print_title_dialog.cpp - the title block dialog.
#include "print/print_title_dialog.h"

#include <cstddef>

#include "document/records.h"
#include "text/gbk.h"
#include "ui/controls.h"

// Edits the texts of the shared TitleBlock record through one table that ties each edit control to
// its field and size. SetupWindow and StoreFields both walk that table, so a further field needs
// just a row there. The record changes on OK alone.
UI_DEFINE_RESPONSE_TABLE(FilePrintTitleDialog, ui::Dialog,
    ui::OnCommand<&FilePrintTitleDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&FilePrintTitleDialog::CmOk>(ui::IDOK));

namespace {

struct TitleEdit {
    int id;
    // Points straight into TitleBlock, so storing needs no second copy step; the size travels
    // along because a pointer does not carry it.
    char* field;
    std::size_t size;  // with the NUL
};

// The edits in tab order with the TitleBlock text each edits.
TitleEdit kTitleEdits[] = {
    {113, TitleBlock.Title, sizeof TitleBlock.Title},
    {111, TitleBlock.Company, sizeof TitleBlock.Company},
    {103, TitleBlock.Author, sizeof TitleBlock.Author},
    {115, TitleBlock.Version, sizeof TitleBlock.Version},
    {105, TitleBlock.Date, sizeof TitleBlock.Date},
    {112, TitleBlock.Comment1, sizeof TitleBlock.Comment1},
    {117, TitleBlock.Comment2, sizeof TitleBlock.Comment2},
    {107, TitleBlock.Comment3, sizeof TitleBlock.Comment3},
};

}  // namespace

FilePrintTitleDialog::FilePrintTitleDialog(ui::Window* parent, int resId, const ui::Module& module)
    : ui::Dialog(parent, resId, module) {}

void FilePrintTitleDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    for (const TitleEdit& e : kTitleEdits) {
        ui::Edit edit(*this, e.id);
        // The limit leaves room for the NUL. It counts what the edit counts, so StoreFields still
        // passes the field's byte size.
        edit.SetTextLimit(static_cast<int>(e.size) - 1);
        // A character the file's code page cannot hold would be stored as "?".
        edit.SetCp936Only();
        edit.SetText(FieldText(e.field, e.size));
    }
}

void FilePrintTitleDialog::StoreFields() {
    for (const TitleEdit& e : kTitleEdits) CopyGbkText(e.field, e.size, ui::Edit(*this, e.id).GetText());
}

void FilePrintTitleDialog::CmOk() {
    // The edits must be read before Destroy takes the window away.
    StoreFields();
    Destroy(ui::IDOK);
}

void FilePrintTitleDialog::CmCancel() { Destroy(ui::IDCANCEL); }
