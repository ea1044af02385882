// seam_internal.h - how the layer's modal pieces consult the test seams.
#pragma once

#include "ui/test_seam.h"

#include <optional>
#include <string>

namespace ui::seam {

// Take calls hand over a queued test answer and remove it, nullopt meaning that none is installed;
// Record calls append to logs that tests read back. TakePrintAnswer also counts the request
// itself, whether or not an answer is waiting.
std::optional<test::DialogResponder> TakeDialogResponder(int templateId);
void RecordDialog(int templateId);
std::optional<test::MessageBoxResponder> TakeMessageBoxResponder();
void RecordMessageBox(const test::MessageBoxSeen& seen);
void RecordBeep(unsigned type);
std::optional<std::string> TakeFileAnswer();  // nullopt: none installed
void RecordFileDialog(const test::FileDialogSeen& seen);
struct PrintAnswer {
    bool ok = false;
    std::string pdfPath;
    int dpi = 600;
};
std::optional<PrintAnswer> TakePrintAnswer();
std::optional<int> TakePopupAnswer();
void RecordDesktop(const std::string& what);
bool DesktopHasNoProgram();
bool DesktopIsReal();
void RecordUnanswered(const std::string& what);

}  // namespace ui::seam
