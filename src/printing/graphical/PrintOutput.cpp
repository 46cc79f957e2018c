/*
 * Opens paged documents on a printer or in a PDF file and keeps the process-wide printer choice.
 * Both outputs configure their device, begin a painter on it and scale it to twips, so drawing
 * code works the same on either; a painter that did not begin shows up as a null painter().
 * Printer access goes through one replaceable table of functions, which starts out with Qt's. The
 * dialog stores its result in the current name and setup, and SetupFor hands that setup out again
 * for the same printer only.
 */
#include "printing/graphical/PrintOutput.h"

#include "platform/AppPaths.h"
#include "printing/graphical/GridPageLayout.h"
#include "printing/graphical/Surface.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <QApplication>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace printing {

namespace {

// Scales a painter so that one unit is 1/1440 inch on its device.
void toDeviceUnits(QPainter& p, const QPaintDevice& d)
{
    // At 1200 dots an inch the factor is 1200 / 1440 = 0.833, so 1440 units cover 1200 dots, one
    // inch.
    p.scale(d.logicalDpiX() / kTwipsPerInch, d.logicalDpiY() / kTwipsPerInch);
}

class PdfFileOutput : public PagedOutput {
public:
    explicit PdfFileOutput(const OutputRequest& r) : path_(r.pdfPath), writer_(r.pdfPath)
    {
        writer_.setTitle(r.title);
        writer_.setCreator(QStringLiteral("StoreDesk"));
        // Resolution, paper and margins are set before the painter begins: the scale is worked out
        // once from the resolution and would not follow a later change.
        writer_.setResolution(1200);
        QSizeF paper = r.paperInches;
        // A paper width or height that reads as 0 or less replaces both measures, not just the bad
        // one.
        if (paper.width() <= 0 || paper.height() <= 0)
            paper = QSizeF(8.5, 12);
        // ExactMatch keeps the scheme's own measures instead of moving them to a standard size
        // that is nearly the same.
        writer_.setPageSize(QPageSize(paper, QPageSize::Inch, QString(), QPageSize::ExactMatch));
        writer_.setPageOrientation(r.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (painter_.begin(&writer_))
            toDeviceUnits(painter_, writer_);
    }
    QPainter* painter() override { return painter_.isActive() ? &painter_ : nullptr; }
    bool newPage() override { return writer_.newPage(); }
    bool finish() override { return painter_.isActive() && painter_.end(); }
    void discard() override
    {
        // The painter is ended first, since the writer is still producing the document while it is
        // active; only then is the file removed.
        if (painter_.isActive())
            painter_.end();
        QFile::remove(path_);
    }

private:
    QString path_;
    QPdfWriter writer_;
    // Declared after the writer so that it is destroyed before it; a painter must not outlive its
    // device.
    QPainter painter_;
};

class PrinterOutput : public PagedOutput {
public:
    explicit PrinterOutput(const OutputRequest& r) : printer_(QPrinterInfo::printerInfo(r.printerName), QPrinter::HighResolution)
    {
        printer_.setDocName(r.title);
        // Puts the origin at the corner of the paper instead of the printable area, so positions
        // count from the page's top left.
        printer_.setFullPage(true);
        // Without a setup the printer keeps its own defaults; with one, the invalid page size, 0
        // and -1 each leave that single setting alone.
        if (r.setup) {
            printer_.setCopyCount(qMax(1, r.setup->copies));
            printer_.setColorMode(r.setup->color ? QPrinter::Color : QPrinter::GrayScale);
            printer_.setDuplex(QPrinter::DuplexMode(r.setup->duplex));
            if (r.setup->pageSize.isValid())
                printer_.setPageSize(r.setup->pageSize);
            if (r.setup->resolution > 0)
                printer_.setResolution(r.setup->resolution);
            if (r.setup->paperSource >= 0)
                printer_.setPaperSource(QPrinter::PaperSource(r.setup->paperSource));
        }
        // The request decides the orientation, whatever the dialog said: the setup's landscape is
        // not read here.
        printer_.setPageOrientation(r.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (painter_.begin(&printer_))
            toDeviceUnits(painter_, printer_);
    }
    QPainter* painter() override { return painter_.isActive() ? &painter_ : nullptr; }
    bool newPage() override { return printer_.newPage(); }
    bool finish() override { return painter_.isActive() && painter_.end(); }
    void discard() override
    {
        // Aborting has to come before the painter ends, because ending it completes the job and
        // lets it go to the printer.
        printer_.abort();
        if (painter_.isActive())
            painter_.end();
    }

private:
    QPrinter printer_;
    QPainter painter_;
};

// Whether the next printer dialog offers printing to a file.
bool& offerFileNow()
{
    // Carries the choice from ChooseCurrentPrinter to qtPrinterDialog, as the platform's
    // choosePrinter takes nothing but a printer name.
    static bool offer = true;
    return offer;
}

std::optional<PrinterSetup> qtPrinterDialog(const QString& current)
{
    // A widget dialog needs a QApplication; under a plain core application the result is the same
    // as a cancelled dialog.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    QPrinter printer(QPrinterInfo::printerInfo(current));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOptions(offerFileNow() ? QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                                     : QAbstractPrintDialog::PrintDialogOptions(QAbstractPrintDialog::PrintShowPageSize));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrinterSetup s;
    s.printerName = printer.printerName();
    s.copies = printer.copyCount();
    s.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    s.color = printer.colorMode() == QPrinter::Color;
    s.duplex = int(printer.duplex());
    s.pageSize = printer.pageLayout().pageSize();
    s.resolution = printer.resolution();
    s.paperSource = int(printer.paperSource());
    return s;
}

PrinterPlatform qtPlatform()
{
    PrinterPlatform p;
    p.printers = [] { return QPrinterInfo::availablePrinterNames(); };
    p.defaultPrinter = [] { return QPrinterInfo::defaultPrinterName(); };
    p.choosePrinter = qtPrinterDialog;
    p.open = OpenQtOutput;
    p.paper = InstalledPrinterPaper;
    return p;
}

PrinterPlatform& platform()
{
    static PrinterPlatform p = qtPlatform();
    return p;
}

}  // namespace

std::unique_ptr<PagedOutput> OpenQtOutput(const OutputRequest& request)
{
    if (request.printerName.isEmpty())
        return std::make_unique<PdfFileOutput>(request);
    return std::make_unique<PrinterOutput>(request);
}

PrinterPlatform setPrinterPlatform(PrinterPlatform p)
{
    // The table is left moved-from until the assignment below, so the defaults are taken from a
    // fresh qtPlatform() and not from platform().
    PrinterPlatform old = std::move(platform());
    // What the caller leaves out stays Qt's.
    const PrinterPlatform qt = qtPlatform();
    if (!p.printers)
        p.printers = qt.printers;
    if (!p.defaultPrinter)
        p.defaultPrinter = qt.defaultPrinter;
    if (!p.choosePrinter)
        p.choosePrinter = qt.choosePrinter;
    if (!p.open)
        p.open = qt.open;
    if (!p.paper)
        p.paper = qt.paper;
    platform() = std::move(p);
    return old;
}

const PrinterPlatform& printerPlatform() { return platform(); }

bool ChooseCurrentPrinter(bool offerFile)
{
    offerFileNow() = offerFile;
    const auto chosen = printerPlatform().choosePrinter(currentPrinterName());
    // Set back at once, so leaving out the file option holds for this one dialog.
    offerFileNow() = true;
    if (!chosen)
        return false;
    // The spelling of the installed list is the one kept, since cmdPrint_Click looks names up
    // there with letter case counting.
    const QString upper = chosen->printerName.toUpper();
    for (const QString& p : printerPlatform().printers())
        if (p.toUpper() == upper)
            currentPrinterName() = p;
    currentPrinterSetup() = chosen;
    return true;
}

QString PdfFilePath(const QString& name, const QString& fallback)
{
    static const QRegularExpression bad(QStringLiteral("[^A-Za-z0-9 ._-]"));
    QString file = name;
    // Each barred character becomes one underscore: "INV/12" gives "INV_12". A name made only of
    // such characters therefore stays a row of underscores and does not use the fallback.
    file.replace(bad, QStringLiteral("_"));
    file = file.trimmed();
    // A leading dot would make the file hidden on Unix systems; a name of dots alone ends up empty
    // and takes the fallback.
    while (file.startsWith(u'.'))
        file.remove(0, 1);
    file = file.isEmpty() ? fallback : file.left(120);
    const QString folder = sd::paths::ensureDir(QDir(sd::paths::home()).filePath(QStringLiteral("PDF")));
    return QDir(folder).filePath(file + QStringLiteral(".pdf"));
}

QString& currentPrinterName()
{
    static QString name;
    return name;
}

std::optional<PrinterSetup>& currentPrinterSetup()
{
    static std::optional<PrinterSetup> s;
    return s;
}

std::optional<PrinterSetup> SetupFor(const QString& printer)
{
    const auto& s = currentPrinterSetup();
    if (!s || printer.isEmpty() || s->printerName.compare(printer, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return s;
}

}  // namespace printing
