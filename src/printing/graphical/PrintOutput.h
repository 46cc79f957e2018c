#pragma once
// Where a bill goes when it leaves the preview: an installed printer or a PDF file, page after
// page, and the printers this computer has. The program reaches the system's printers through
// Qt (CUPS); tests put in a list of their own and outputs that record or write PDF files.

#include <QPageSize>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace printing {

// A printer and its settings as the printer dialog gives them.
struct PrinterSetup {
    QString printerName;
    int copies = 1;
    bool landscape = false;
    bool color = true;
    int duplex = 0;            // QPrinter::DuplexMode
    QPageSize pageSize;        // invalid: the printer's own
    int resolution = 0;        // 0: the printer's own
    int paperSource = -1;      // QPrinter::PaperSource, the bin; -1: the printer's own
};

struct OutputRequest {
    QString printerName;       // empty: a PDF file at pdfPath
    QString pdfPath;
    QString title;             // the document's title
    bool landscape = false;
    QSizeF paperInches;        // the scheme's paper, for a PDF file
    std::optional<PrinterSetup> setup;  // chosen in the printer dialog
};

// One document: pages drawn in device units of 1/1440 inch from the page's top left.
class PagedOutput {
public:
    virtual ~PagedOutput() = default;
    virtual QPainter* painter() = 0;   // null when the document could not be started
    virtual bool newPage() = 0;
    virtual bool finish() = 0;         // the document complete; false when it failed
    // The document dropped unfinished: nothing reaches the printer, no file is left.
    virtual void discard() {}
};

class PaperMetrics;

struct PrinterPlatform {
    std::function<QStringList()> printers;       // device names of the installed printers, in the system's order
    std::function<QString()> defaultPrinter;     // "" when there is none
    // The printer dialog, starting on current; nothing when the user cancels.
    std::function<std::optional<PrinterSetup>(const QString& current)> choosePrinter;
    std::function<std::unique_ptr<PagedOutput>(const OutputRequest&)> open;
    // The paper and minimum margins of a printer; nullptr when an installed printer cannot tell them.
    std::function<std::unique_ptr<PaperMetrics>(const QString& printer)> paper;
};
PrinterPlatform setPrinterPlatform(PrinterPlatform platform);  // returns the previous one
const PrinterPlatform& printerPlatform();

// The printer the program prints on after a choice in a list or the printer dialog; it stays
// chosen for later prints.
QString& currentPrinterName();
std::optional<PrinterSetup>& currentPrinterSetup();

// The printer dialog on the current printer: the printer chosen (the installed one of that name,
// whatever its letter case) becomes current with the dialog's settings; false when cancelled.
// offerFile false: the dialog offers no printing to a file (the label window's dialog).
bool ChooseCurrentPrinter(bool offerFile = true);
// The settings chosen in the dialog for printer, which hold for the rest of the process; nothing
// when the current setup is another printer's or none was chosen.
std::optional<PrinterSetup> SetupFor(const QString& printer);

// Where printing writes a PDF file: the data folder's PDF folder, the file named from name with
// only letters, digits, blanks, dots, dashes and underscores (fallback when none is left).
QString PdfFilePath(const QString& name, const QString& fallback);

// The outputs Qt gives: a printer (QPrinter) or a PDF file (QPdfWriter, PDF 1.4).
std::unique_ptr<PagedOutput> OpenQtOutput(const OutputRequest& request);

}  // namespace printing
