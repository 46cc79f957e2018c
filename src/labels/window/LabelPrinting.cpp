// Printing the label pages: the current printer or the one the user picks, and the PDF file
// that needs no printer at all.
#include "labels/window/LabelPreview.h"

#include "platform/Messages.h"

#include <QDateTime>
#include <QFileInfo>

namespace labels {

using printing::numberIn;
using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;

namespace {
printing::OutputRequest request(const LabelSchemeStore& s)
{
    printing::OutputRequest r;
    r.title = s.caption;
    r.landscape = s.settings.chkLandScape;
    r.paperInches = QSizeF(numberIn(s.settings.txtPaperWidth), numberIn(s.settings.txtPaperHeight));
    return r;
}
}  // namespace

QString LabelPreview::pdfPath() const
{
    // Named after what was printed, and never over an earlier run's file.
    const QString source = LabelPrintRecord.source.trimmed();
    const QString name = source.isEmpty() ? QStringLiteral("Labels-") + QDateTime::currentDateTime().toString(
                                                                           QStringLiteral("yyyyMMdd-HHmmss"))
                                          : QStringLiteral("Labels-") + source;
    const QString first = printing::PdfFilePath(name, QStringLiteral("Labels"));
    QString path = first;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = first.chopped(4) + QStringLiteral("-%1.pdf").arg(n);
    return path;
}

bool LabelPreview::ChoosePrinter()
{
    if (!printing::ChooseCurrentPrinter(false))
        return false;
    MsgBox(printing::currentPrinterName(), MsgButtons::Ok, MsgIcon::Information);
    return true;
}

bool LabelPreview::cmdPrint_Click()
{
    if (pages_ == 0 && !cmdApply_Click())
        return false;
    const printing::PrinterPlatform& platform = printing::printerPlatform();
    const QStringList printers = platform.printers();
    printing::OutputRequest req = request(*this);
    if (settings.chkSelectPrinter && !printers.isEmpty() && !ChoosePrinter())
        return false;  // cancelled: nothing is printed
    QString printer = printing::currentPrinterName();
    if (printer.isEmpty() || !printers.contains(printer))
        printer = platform.defaultPrinter();
    if (printer.isEmpty() && !printers.isEmpty())
        printer = printers.first();
    // Copies, paper and bin once chosen in the dialog hold for the process, dialog or not.
    req.setup = printing::SetupFor(printer);
    if (printer.isEmpty()) {
        // No printer on this computer: the labels go to a PDF file, and the user hears where.
        req.pdfPath = pdfPath();
        std::unique_ptr<printing::PagedOutput> out = platform.open(req);
        if (!out || !out->painter() || !renderToOutput(*out)) {
            MsgBox(QStringLiteral("The PDF file could not be written: ") + req.pdfPath, MsgButtons::Ok,
                   MsgIcon::Exclamation);
            return false;
        }
        lastPdf = req.pdfPath;
        MsgBox(QStringLiteral("No printer is installed. The labels were saved as ") + req.pdfPath, MsgButtons::Ok,
               MsgIcon::Information);
        return true;
    }
    req.printerName = printer;
    std::unique_ptr<printing::PagedOutput> out = platform.open(req);
    if (!out || !out->painter()) {
        MsgBox(QStringLiteral("The labels could not be sent to the printer ") + printer + u'.', MsgButtons::Ok,
               MsgIcon::Exclamation);
        return false;
    }
    if (!renderToOutput(*out)) {
        MsgBox(QStringLiteral("The labels could not be printed completely."), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

bool LabelPreview::cmdAdobe_Click()
{
    if (pages_ == 0 && !cmdApply_Click())
        return false;
    printing::OutputRequest req = request(*this);
    req.pdfPath = pdfPath();
    std::unique_ptr<printing::PagedOutput> out = printing::printerPlatform().open(req);
    if (!out || !out->painter() || !renderToOutput(*out)) {
        MsgBox(QStringLiteral("The PDF file could not be written: ") + req.pdfPath, MsgButtons::Ok,
               MsgIcon::Exclamation);
        return false;
    }
    lastPdf = req.pdfPath;
    MsgBox(QStringLiteral("The labels were saved as ") + req.pdfPath, MsgButtons::Ok, MsgIcon::Information);
    return true;
}

}  // namespace labels
