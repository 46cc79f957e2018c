/*
 * Encodes program text to bytes and prints it raw, either as one whole job through PrintRawText or
 * in parts through a single shared job. The parts need OpenRawPrinter first, then WriteRawPrinter,
 * then CloseRawPrinter. Splitting an address into print lines is separate and touches no printer.
 */
#include "platform/RawText.h"

#include "platform/Messages.h"
#include "platform/RawPrinter.h"
#include "platform/TextFile.h"

#include <QStringList>

namespace mdlSalesPrint {

namespace {

// The module's one streaming job, shared by open, write and close.
sd::rawprint::Job& moduleJob()
{
    static sd::rawprint::Job job;
    return job;
}

}  // namespace

bool PrintRawText(const QString& StringTowrite, const QString& PrinterName)
{
    // With a blank name and no default printer the name stays empty, which printerExists rejects,
    // so the message below covers that case too.
    const QString printer = PrinterName.trimmed().isEmpty() ? sd::rawprint::defaultPrinter() : PrinterName;
    if (!sd::rawprint::printerExists(printer)) {
        sd::MsgBox(QString::fromLatin1(kPrinterNotRecognised));
        return false;
    }
    const auto r = sd::rawprint::printRaw(printer, QStringLiteral("SDBill"), sd::textfile::encode(StringTowrite));
    if (!r.ok()) {
        sd::ShowWarning(r.error);
        return false;
    }
    return true;
}

bool OpenRawPrinter()
{
    auto& job = moduleJob();
    if (job.isOpen())
        job.close();  // a job left open by an earlier caller is finished, not mixed into this one
    if (!job.open(sd::rawprint::defaultPrinter(), QStringLiteral("Tavrel")).ok()) {
        sd::ShowError(QStringLiteral("The Printer Driver file is not supported. Please Reinstall printer driver"));
        return false;
    }
    return true;
}

long WriteRawPrinter(const QString& Text)
{
    return moduleJob().write(sd::textfile::encode(Text)).ok() ? 1 : 0;
}

long CloseRawPrinter() { return moduleJob().close().ok() ? 1 : 0; }

void SplitAddressLines(const QString& Address, QString& Line1, QString& Line2, QString& Rest)
{
    Line1.clear();
    Line2.clear();
    Rest.clear();
    // "A", "B" and "C" joined by CR LF split into "A", LF "B" and LF "C", giving Line1 "A", Line2
    // "B" and Rest "C ". Text with bare LFs has no CR to split at and goes whole into Line1.
    const QStringList pieces = Address.split(QChar(13));
    for (int i = 0; i < pieces.size(); ++i) {
        QString piece = pieces[i];
        if (i == 0) {
            Line1 = piece;
            continue;
        }
        piece.remove(QChar(10));
        if (i == 1)
            Line2 = piece;
        else
            Rest += piece + QLatin1Char(' ');
    }
}

}  // namespace mdlSalesPrint
