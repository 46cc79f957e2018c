// Printing the label pages: the current printer or the one the user picks, and the PDF file
// that needs no printer at all.
#include "labels/window/LabelPreview.h"

#include "platform/Messages.h"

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

QString LabelPreview::pdfPath() const { return printing::PdfFilePath(MstrPrintFileName, QStringLiteral("Labels")); }

bool LabelPreview::ChoosePrinter()
{
    if (!printing::ChooseCurrentPrinter())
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
    if (settings.chkSelectPrinter && !printers.isEmpty()) {
        if (!ChoosePrinter())
            return false;  // cancelled: nothing is printed
        req.setup = printing::currentPrinterSetup();
    }
    QString printer = printing::currentPrinterName();
    if (printer.isEmpty() || !printers.contains(printer))
        printer = platform.defaultPrinter();
    if (printer.isEmpty() && !printers.isEmpty())
        printer = printers.first();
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
