// print.cpp - the print dialog and the printer context over QtPrintSupport.
#include "ui/print.h"

#include "ui/internal.h"
#include "ui/seam_internal.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

// Held through a shared_ptr by both the dialog and the PrintDC, so a context keeps working after
// its dialog is gone, and settings changed through one show in the other.
struct PrinterSetup {
    QPrinter printer{QPrinter::HighResolution};
};

PrintDialog::PrintDialog(Window* parent) : parent_(parent), setup_(std::make_shared<PrinterSetup>()) {}
PrintDialog::~PrintDialog() = default;

int PrintDialog::Execute() {
    QPrinter& p = setup_->printer;
    // A prepared answer is taken before the test-mode check, so a test that supplied one gets its
    // PDF path and resolution; without one, test mode cancels instead of opening a dialog that
    // would wait for a user.
    if (std::optional<seam::PrintAnswer> a = seam::TakePrintAnswer()) {
        if (!a->ok) return IDCANCEL;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(a->pdfPath));
        p.setResolution(a->dpi);
        return IDOK;
    }
    if (test::InTestMode()) {
        seam::RecordUnanswered("print dialog");
        return IDCANCEL;
    }
    QWidget* owner = parent_ && NativeOf(*parent_) ? NativeOf(*parent_)->window() : nullptr;
    QPrintDialog dlg(&p, owner);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dlg.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

std::string PrintDialog::OutputFile() const { return setup_->printer.outputFileName().toStdString(); }

std::string PrintDialog::PrinterName() const {
    return OutputFile().empty() ? setup_->printer.printerName().toStdString() : std::string();
}

namespace {

// A PDF has no paper of its own: A4 portrait with 5 mm margins, the origin at
// the printable corner, so a page laid out for a printer fits it unscaled.
void SetPdfPage(QPrinter& p) {
    // A4 is 210 x 297 mm, so the margins leave 200 x 287 mm to draw on: at 300 dpi roughly 2362 x
    // 3390 pixels.
    p.setFullPage(false);
    p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5),
                                QPageLayout::Millimeter));
}

}  // namespace

struct PrintDC::Job {
    QPainter painter;
    // Pages started so far. Zero tells StartPage that no new sheet is needed and EndDoc that there
    // is nothing to print.
    int pages = 0;
};

PrintDC::PrintDC(const PrintDialog& chosen) : setup_(chosen.Setup()) {
    // Set already here so that GetDeviceCaps reports the PDF page before StartDoc, when a caller
    // may be laying out its pages.
    if (setup_ && setup_->printer.outputFormat() == QPrinter::PdfFormat) SetPdfPage(setup_->printer);
}

PrintDC::~PrintDC() {
    if (job_) AbortDoc();
}

bool PrintDC::IsValid() const { return setup_ && setup_->printer.isValid(); }

int PrintDC::StartDoc(Text docName, const char* outputFile) {
    // One document at a time: a second StartDoc fails until EndDoc or AbortDoc has cleared job_.
    if (!setup_ || job_) return SP_ERROR;
    QPrinter& p = setup_->printer;
    if (outputFile && *outputFile) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromUtf8(outputFile));
    }
    p.setDocName(ToQString(docName));
    // Repeated because outputFile may just have switched a real printer to PDF; it has to come
    // before the painter begins, as the layout cannot be relied on to change afterwards.
    if (p.outputFormat() == QPrinter::PdfFormat) SetPdfPage(p);
    auto job = std::make_unique<Job>();
    // On failure the local job is dropped and job_ stays null, so StartDoc can be called again.
    if (!job->painter.begin(&p)) return SP_ERROR;
    job_ = std::move(job);
    Begin(&job_->painter, p.width(), p.height(), p.logicalDpiX(), p.logicalDpiY());
    return 1;
}

int PrintDC::StartPage() {
    if (!job_) return SP_ERROR;
    // The first page comes with the document; every later one is a new sheet.
    if (job_->pages > 0 && !setup_->printer.newPage()) return SP_ERROR;
    ++job_->pages;
    return 1;
}

// Ejects nothing: the sheet advances in the next StartPage, so the last page leaves no blank one
// behind it.
int PrintDC::EndPage() { return job_ ? 1 : SP_ERROR; }

int PrintDC::EndDoc() {
    if (!job_) return SP_ERROR;
    // A document without pages prints nothing, not an empty sheet.
    if (job_->pages == 0) return AbortDoc();
    // The drawing context was given a pointer to the job's painter, so it is ended before that
    // painter is ended and destroyed.
    End();
    bool ok = job_->painter.end();
    job_.reset();
    return ok ? 1 : SP_ERROR;
}

// Also reached from the destructor for a document left open, and from EndDoc for one without
// pages, which therefore returns 1. The PDF is removed last, once the painter has let go of it.
int PrintDC::AbortDoc() {
    if (!job_) return SP_ERROR;
    End();
    QPrinter& p = setup_->printer;
    p.abort();
    job_->painter.end();
    job_.reset();
    // An abandoned PDF is no document: the file begun for it goes.
    if (p.outputFormat() == QPrinter::PdfFormat && !p.outputFileName().isEmpty())
        QFile::remove(p.outputFileName());
    return 1;
}

// Needs no open document. Sizes are in device pixels except HORZSIZE and VERTSIZE, which are
// millimetres; the 5 mm PDF margin gives offsets of about 59 at 300 dpi. An index not listed
// yields 0.
int PrintDC::GetDeviceCaps(int index) const {
    if (!setup_) return 0;
    const QPrinter& p = setup_->printer;
    switch (index) {
    case HORZRES: return p.width();
    case VERTRES: return p.height();
    case LOGPIXELSX: return p.logicalDpiX();
    case LOGPIXELSY: return p.logicalDpiY();
    case HORZSIZE: return p.widthMM();
    case VERTSIZE: return p.heightMM();
    case BITSPIXEL: return p.depth();
    case PHYSICALWIDTH: return static_cast<int>(p.paperRect(QPrinter::DevicePixel).width());
    case PHYSICALHEIGHT: return static_cast<int>(p.paperRect(QPrinter::DevicePixel).height());
    case PHYSICALOFFSETX: return static_cast<int>(p.pageRect(QPrinter::DevicePixel).left());
    case PHYSICALOFFSETY: return static_cast<int>(p.pageRect(QPrinter::DevicePixel).top());
    default: return 0;
    }
}

}  // namespace ui
