// Printing a rendered bill: the printer of the scheme (or the default one), numbered copies,
// the printer dialog, and the PDF file that stands in when there is no printer at all.
#include "printing/graphical/WindowsPrint.h"

#include "core/print/BillPrintRecord.h"
#include "platform/Messages.h"

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;
using sd::MsgResult;

QStringList WindowsPrint::AddPRinterNames() { return printerPlatform().printers(); }

bool WindowsPrint::ChoosePrinter() { return ChooseCurrentPrinter(); }

// Type and number are joined without a blank: "Sales" and "12" give Sales12.pdf.
QString WindowsPrint::pdfPath() const { return PdfFilePath(MVchType + BillPrintRecord.InvNo, QStringLiteral("Bill")); }

// Calls open once for each copy that is to be printed, so every copy is a document of its own. The
// result tells whether at least one copy came out: a failure at copy 3 after two good ones still
// returns true.
bool WindowsPrint::printCopies(const std::function<std::unique_ptr<PagedOutput>(int copy)>& open, bool)
{
    // The fraction is cut off, so "2.9" prints 2 copies; nothing, 0 or a negative number becomes 1
    // and is written back to the settings.
    int copies = int(numberIn(settings.txtPrintCopies));
    if (copies <= 0) {
        settings.txtPrintCopies = QStringLiteral("1");
        copies = 1;
    }
    if (PicDocument.isEmpty())
        cmdApply_Click();
    bool printed = false;
    for (int k = 1; k <= copies; ++k) {
        // Set before the question, which quotes it, and before the drawing; it is cleared on every
        // way out so that no later output inherits it.
        MstrCopyCaption = CopyWord(k);
        // The first copy is printed unasked. A "No" skips just this copy, and the next one is
        // still offered.
        if (k > 1 && MsgBox(QStringLiteral("Do you want to print ") + MstrCopyCaption +
                                QStringLiteral(" copy of this print"),
                            MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            continue;
        std::unique_ptr<PagedOutput> out = open(k);
        if (!out || !out->painter()) {
            MsgBox(QStringLiteral("The bill could not be sent to the printer."), MsgButtons::Ok, MsgIcon::Exclamation);
            MstrCopyCaption.clear();
            return printed;
        }
        if (!renderToOutput(*out)) {
            MsgBox(QStringLiteral("The bill could not be printed completely."), MsgButtons::Ok, MsgIcon::Exclamation);
            MstrCopyCaption.clear();
            return printed;
        }
        printed = true;
    }
    MstrCopyCaption.clear();
    return printed;
}

bool WindowsPrint::cmdPrint_Click()
{
    // The load told why; a part of the scheme would print a bill with parts missing.
    if (MblnSchemeDamaged)
        return false;
    // With this tick the pages leave as images, before any printer is looked up or a copy counted.
    if (settings.chkLanguageUNderItem)
        return SavePagesAsImages();
    OutputRequest req;
    req.title = caption().isEmpty() ? QStringLiteral("WindowsPrint-%1(%2)").arg(MstrSchemeName, MVchType) : caption();
    req.landscape = settings.chkLandScape;
    req.paperInches = QSizeF(numberIn(settings.txtPaperWidth), numberIn(settings.txtPaperHeight));
    const QStringList printers = AddPRinterNames();
    // The dialog is shown only when there is a printer to choose; cancelling it cancels the print.
    if (settings.chkSelectPrinter && !printers.isEmpty()) {
        if (!ChoosePrinter())
            return false;
        req.printerName = currentPrinterName();
        req.setup = currentPrinterSetup();
    } else {
        // The scheme's own printer comes first, then the system's default, then the first one
        // installed.
        QString name = settings.cboPrinters.trimmed().isEmpty() ? printerPlatform().defaultPrinter() : settings.cboPrinters;
        if (name.isEmpty() && !printers.isEmpty())
            name = printers.first();
        // The match is exact, letter case included. A scheme that names a printer also stops here
        // on a computer with none, so the PDF branch below is reached only when neither the scheme
        // nor the system gives a name.
        if (!name.isEmpty() && !printers.contains(name)) {
            MsgBox(QStringLiteral("Printer assigned to print is not recognised by the print designer."), MsgButtons::Ok,
                   MsgIcon::Information);
            return false;
        }
        req.printerName = name;
    }
    if (req.printerName.isEmpty()) {
        // No printer on this computer: the bill goes to a PDF file, each further copy its own.
        const QString base = pdfPath();
        QStringList written;
        const bool ok = printCopies(
            [&](int copy) {
                OutputRequest r = req;
                // chopped(4) takes off ".pdf" so that the copy word goes before the ending. Copy 1
                // keeps the plain name, which is why lastPdf takes the first entry. A declined
                // copy never gets here and is not listed.
                r.pdfPath = copy == 1 ? base : base.chopped(4) + u' ' + CopyWord(copy) + QStringLiteral(".pdf");
                written << r.pdfPath;
                return printerPlatform().open(r);
            },
            false);
        if (ok) {
            lastPdf = written.value(0);
            MsgBox(QStringLiteral("No printer is installed. The bill was saved as ") + written.join(QStringLiteral(", ")),
                   MsgButtons::Ok, MsgIcon::Information);
        }
        return ok;
    }
    currentPrinterName() = req.printerName;
    return printCopies([&](int) { return printerPlatform().open(req); }, false);
}

// Writes one PDF file, whatever printer or number of copies the scheme holds.
bool WindowsPrint::cmdAdobe_Click()
{
    if (PicDocument.isEmpty())
        cmdApply_Click();
    OutputRequest req;
    req.title = caption();
    req.landscape = settings.chkLandScape;
    req.paperInches = QSizeF(numberIn(settings.txtPaperWidth), numberIn(settings.txtPaperHeight));
    req.pdfPath = pdfPath();
    MstrCopyCaption.clear();
    // The request names no printer, and that is what makes OpenQtOutput choose the PDF writer.
    std::unique_ptr<PagedOutput> out = printerPlatform().open(req);
    // The order matters: the output and its painter are tested before anything is drawn on them.
    if (!out || !out->painter() || !renderToOutput(*out)) {
        MsgBox(QStringLiteral("The PDF file could not be written: ") + req.pdfPath, MsgButtons::Ok,
               MsgIcon::Exclamation);
        return false;
    }
    lastPdf = req.pdfPath;
    MsgBox(QStringLiteral("The bill was saved as ") + req.pdfPath, MsgButtons::Ok, MsgIcon::Information);
    return true;
}

}  // namespace printing
