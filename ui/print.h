// print.h - the print dialog and the printer's device context. A page is
// drawn with the DC calls of dc.h in the printer's own pixels (MM_TEXT, the
// origin at the printable area's top-left corner); GetDeviceCaps tells its
// resolution. When the user prints to a file, the pages go to a PDF file on
// A4 portrait paper with 5 mm margins, at the chosen resolution unscaled; a
// printer keeps its own paper and margins.
#pragma once

#include "ui/dc.h"
#include "ui/messages.h"
#include "ui/text.h"

#include <memory>
#include <string>

namespace ui {

class Window;
struct PrinterSetup;

class PrintDialog {
public:
    explicit PrintDialog(Window* parent);
    ~PrintDialog();
    // IDOK when the user chose a printer (or a file) and confirmed. Only the
    // printer and its settings are taken: the dialog offers no page range or
    // selection, since the program prints its own range.
    int Execute();
    // The file the pages go to ("" for a printer), file-system encoding.
    std::string OutputFile() const;
    // The chosen printer's name ("" when the pages go to a file).
    std::string PrinterName() const;
    const std::shared_ptr<PrinterSetup>& Setup() const { return setup_; }

private:
    Window* parent_;
    std::shared_ptr<PrinterSetup> setup_;
};

inline constexpr int SP_ERROR = -1;

class PrintDC : public DC {
public:
    // A context on the printer the dialog chose.
    explicit PrintDC(const PrintDialog& chosen);
    ~PrintDC() override;
    bool IsValid() const;

    // Start and end of a document and of each page, as the printer spooler
    // takes them: StartDoc returns a positive job number or SP_ERROR, the
    // others a positive number or SP_ERROR. `outputFile` (file-system
    // encoding), when given, sends the pages to that PDF file instead.
    int StartDoc(Text docName, const char* outputFile = nullptr);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    int GetDeviceCaps(int index) const override;

private:
    struct Job;
    std::shared_ptr<PrinterSetup> setup_;
    std::unique_ptr<Job> job_;
};

}  // namespace ui
