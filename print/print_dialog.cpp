// print_dialog.cpp - the print settings dialog and its print job.
#include "print/print_dialog.h"

#include <charconv>
#include <cstring>
#include <string>
#include <utility>

#include "document/mode_flags.h"
#include "document/records.h"
#include "print/print_job.h"
#include "ui/controls.h"

// Runs the print settings dialog: the edits and check boxes work on member copies, and
// PrintOptions changes when the user leaves by OK or Preview. SetupWindow fills the copies, the
// check box handlers flip them, and StoreSettings reads the range edits and writes everything
// back. CmOk goes on to PrintDocument, which stores first and plans from the stored record, so the
// order there matters. CmPreview prints nothing and ends the dialog with its button's id.
UI_DEFINE_RESPONSE_TABLE(FilePrintDialog, ui::Dialog,
    ui::OnCommand<&FilePrintDialog::CmPrintTitleOn>(kPrintTitleCheck),
    ui::OnCommand<&FilePrintDialog::CmPrintDeviceLabels>(kPrintLabelsCheck),
    ui::OnCommand<&FilePrintDialog::CmPrintComments>(kPrintCommentsCheck),
    ui::OnCommand<&FilePrintDialog::CmPrintFunctionBlocks>(kPrintBlocksCheck),
    ui::OnCommand<&FilePrintDialog::CmCancel>(ui::IDCANCEL),
    ui::OnCommand<&FilePrintDialog::CmOk>(ui::IDOK),
    ui::OnCommand<&FilePrintDialog::CmPreview>(kPrintPreviewButton));

namespace {
// 3 digits and the NUL.
constexpr int kRangeTextSize = 4;
uint8_t Flip(uint8_t b) { return b ? 0 : 1; }
}  // namespace

// The whole text must be consumed: "12" gives 12, while "1a", "-5" and "" give 0. from_chars skips
// no leading blanks, so " 7" gives 0 as well.
int RangeTextValue(const char* text) {
    const char* end = text + std::strlen(text);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text, end, value);
    if (ec != std::errc() || ptr != end || value < 0) return 0;
    return value;
}

FilePrintDialog::FilePrintDialog(ui::Window* parent, int resId, const ui::Module& module)
    : ui::Dialog(parent, resId, module) {}

void FilePrintDialog::SetupWindow() {
    ui::Dialog::SetupWindow();
    // Three characters plus the NUL fill the buffer that StoreSettings reads into.
    ui::Edit(*this, kPrintFromEdit).SetTextLimit(kRangeTextSize - 1);
    ui::Edit(*this, kPrintToEdit).SetTextLimit(kRangeTextSize - 1);
    Labels.Load(GetModule());
    TitleOn = PrintOptions.PrintTitleOn;
    DeviceLabelsOn = PrintOptions.PrintDeviceLabelsOn;
    CommentRowsOn = PrintOptions.PrintCommentRowsOn;
    FunctionBlocksOn = PrintOptions.PrintFunctionBlocksOn;
    ui::CheckBox(*this, kPrintTitleCheck).SetCheck(TitleOn ? 1 : 0);
    // The parameter dialog stops here: its range is the whole selection, and the check boxes below
    // belong to the ladder.
    if (!IsLadder()) {
        FromRow = 1;
        ToRow = Params.SelectedParamCount;
        return;
    }
    FromRow = PrintOptions.PrintFromRow;
    ToRow = PrintOptions.PrintToRow;
    ui::CheckBox(*this, kPrintLabelsCheck).SetCheck(DeviceLabelsOn ? 1 : 0);
    ui::CheckBox(*this, kPrintCommentsCheck).SetCheck(CommentRowsOn ? 1 : 0);
    ui::CheckBox(*this, kPrintBlocksCheck).SetCheck(FunctionBlocksOn ? 1 : 0);
    // Always proposed: row 1 to the last used row, whatever was stored before.
    LastUsedRow = FindLastUsedRow(CommentRowsOn != 0);
    ui::Edit(*this, kPrintFromEdit).SetText("1");
    ui::Edit(*this, kPrintToEdit).SetText(std::to_string(LastUsedRow ? LastUsedRow : 40));
}

void FilePrintDialog::CmPrintTitleOn() { TitleOn = Flip(TitleOn); }
void FilePrintDialog::CmPrintDeviceLabels() { DeviceLabelsOn = Flip(DeviceLabelsOn); }
void FilePrintDialog::CmPrintComments() { CommentRowsOn = Flip(CommentRowsOn); }
void FilePrintDialog::CmPrintFunctionBlocks() { FunctionBlocksOn = Flip(FunctionBlocksOn); }

void FilePrintDialog::StoreSettings() {
    PrintOptions.PrintTitleOn = TitleOn;
    PrintOptions.PrintDeviceLabelsOn = DeviceLabelsOn;
    PrintOptions.PrintCommentRowsOn = CommentRowsOn;
    PrintOptions.PrintFunctionBlocksOn = FunctionBlocksOn;
    // Computed again because the comment rows option feeds the search and may have been flipped
    // since SetupWindow.
    LastUsedRow = FindLastUsedRow(CommentRowsOn != 0);
    char text[kRangeTextSize];
    ui::Edit(*this, kPrintFromEdit).GetText(text, sizeof text);
    FromRow = RangeTextValue(text);
    ui::Edit(*this, kPrintToEdit).GetText(text, sizeof text);
    ToRow = RangeTextValue(text);
    // Sorted before the clamp, so 9 to 3 becomes 3 to 9. An empty second edit reads as 0, so 5 and
    // "" become 0 to 5.
    if (FromRow > ToRow) std::swap(FromRow, ToRow);
    ClampPrintRange(FromRow, ToRow, LastUsedRow);
    PrintOptions.PrintFromRow = FromRow;
    PrintOptions.PrintToRow = ToRow;
}

void FilePrintDialog::CmPreview() {
    if (IsLadder()) StoreSettings();
    else PrintOptions.PrintTitleOn = TitleOn;
    Destroy(kPrintPreviewButton);
}

void FilePrintDialog::CmOk() {
    // The window stays until this handler returns: the job's wait box and
    // its messages stand over it.
    CloseWindow(ui::IDOK);
    // The job starts only if the close went through and left IDOK as the result.
    if (GetResult() == ui::IDOK) PrintDocument();
}

void FilePrintDialog::CmCancel() { Destroy(ui::IDCANCEL); }

void FilePrintDialog::PrintDocument() {
    StoreSettings();
    const bool ladder = DocumentState.DocIsLadder != 0;
    const PrintJobPlan plan = PlanPrintJob(PrintOptions, ladder, Params.SelectedParamCount);
    if (ladder) {
        FunctionBlockPage = plan.FunctionBlockPage;
        // A set of bodies may come without this hook; UsedBlocks then keeps what it held.
        if (Bodies->CollectUsedBlocks) Bodies->CollectUsedBlocks(UsedBlocks);
        MarkCommentRowLinks(LinkMarks, PrintOptions.PrintCommentRowsOn != 0);
    }
    // The braces bind references to this dialog's members, so the dialog object must outlive the
    // job.
    PrintToPrinter(this, GetModule(), plan, {Labels, LinkMarks, UsedBlocks}, *Bodies);
}
