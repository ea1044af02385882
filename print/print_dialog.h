// print_dialog.h - FilePrintDialog, the print settings dialog (templates 24
// for a ladder, 52 for parameters and comparisons): the four print options
// and the row range. OK stores them and prints (PrintDocument runs while the
// dialog's window still exists), Preview stores them and ends with 110 for
// the shell to open the preview, Cancel stores nothing. Execute returns 1,
// 110 or 2.
#pragma once

#include <cstdint>

#include "print/page_bodies.h"
#include "print/print_labels.h"
#include "print/row_links.h"
#include "ui/dialog.h"

inline constexpr int kPrintLadderDialogId = 24;
inline constexpr int kPrintParamsDialogId = 52;
inline constexpr int kPrintTitleCheck = 101;
inline constexpr int kPrintLabelsCheck = 102;
inline constexpr int kPrintCommentsCheck = 103;
inline constexpr int kPrintBlocksCheck = 104;
inline constexpr int kPrintFromEdit = 108;
inline constexpr int kPrintToEdit = 109;
inline constexpr int kPrintPreviewButton = 110;

class FilePrintDialog : public ui::Dialog {
public:
    FilePrintDialog(ui::Window* parent, int resId, const ui::Module& module);

    void SetupWindow() override;
    void CmOk() override;
    void CmCancel() override;
    void CmPreview();
    void CmPrintTitleOn();
    void CmPrintDeviceLabels();
    void CmPrintComments();
    void CmPrintFunctionBlocks();
    // The options and the clamped range into PrintOptions.
    void StoreSettings();
    // The job: plans it from the stored settings and prints it.
    void PrintDocument();

    int FromRow = 0;
    int ToRow = 0;
    int LastUsedRow = 0;        // 0: nothing used
    int FunctionBlockPage = 0;  // the job's function-block page, 0: none
    UsedBlockFlags UsedBlocks = {};
    // The dialog's copies of the four options, 0 or 1.
    uint8_t TitleOn = 0;
    uint8_t DeviceLabelsOn = 0;
    uint8_t CommentRowsOn = 0;
    uint8_t FunctionBlocksOn = 0;
    PrintLabels Labels;
    CommentLinkMarks LinkMarks = {};
    // The bodies the job draws with; a test may hand stand-ins.
    const PageBodies* Bodies = &PrintPageBodies();

private:
    bool IsLadder() const { return GetResId() == kPrintLadderDialogId; }
    UI_DECLARE_RESPONSE_TABLE();
};

// The value of a range edit's text: its decimal digits, 0 when it is empty
// or holds anything else.
int RangeTextValue(const char* text);
