#pragma once
// A bill in the print record, a graphical engine on the test company, and printer platforms
// without printers (or with a list of our own) whose outputs write real PDF files.

#include "core/AppState.h"
#include "core/print/BillPrintRecord.h"
#include "printing/graphical/WindowsPrint.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace printtest {

inline void FillBill(int lines, const QString& party = QStringLiteral("Anu Stores"))
{
    BillPrintRecord = BillPrintRecordType();
    BillPrintRecord.SizeLines(lines);
    BillPrintRecord.LineCount = lines;
    for (int i = 0; i < lines; ++i) {
        BillPrintRecord.SlNo[i] = QString::number(i + 1);
        BillPrintRecord.ItemName[i] = QStringLiteral("Item%1 Soap").arg(i + 1, 3, 10, QLatin1Char('0'));
        BillPrintRecord.Qty[i] = QStringLiteral("2");
        BillPrintRecord.Rate[i] = QStringLiteral("10.00");
        BillPrintRecord.Total[i] = QStringLiteral("20.00");
        BillPrintRecord.TotalC[i] = QStringLiteral("20.00");
    }
    BillPrintRecord.PartyName = party;
    BillPrintRecord.InvNo = QStringLiteral("125");
    BillPrintRecord.InvDate = QStringLiteral("15/06/2026");
    BillPrintRecord.BillAmount = QString::number(lines * 20) + QStringLiteral(".00");
    BillPrintRecord.NetAmount = BillPrintRecord.BillAmount;
}

// No printer installed; the outputs are Qt's (PDF files).
class NoPrinters {
public:
    NoPrinters()
    {
        printing::PrinterPlatform p;
        p.printers = [this] { return installed; };
        p.defaultPrinter = [this] { return defaultName; };
        p.choosePrinter = [this](const QString&) { return chosen; };
        p.open = [this](const printing::OutputRequest& r) {
            requests.push_back(r);
            // A named printer is stood in for by a PDF file of that name.
            printing::OutputRequest pdf = r;
            if (!r.printerName.isEmpty()) {
                pdf.printerName.clear();
                pdf.pdfPath = QDir(dir.path()).filePath(QStringLiteral("printer%1.pdf").arg(requests.size()));
            }
            return printing::OpenQtOutput(pdf);
        };
        previous_ = printing::setPrinterPlatform(p);
    }
    ~NoPrinters() { printing::setPrinterPlatform(previous_); }
    QStringList installed;
    QString defaultName;
    std::optional<printing::PrinterSetup> chosen;
    std::vector<printing::OutputRequest> requests;
    QTemporaryDir dir;

private:
    printing::PrinterPlatform previous_;
};

inline bool HavePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

inline QString RunTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The texts drawn on page (0: every page), in drawing order.
inline QStringList TextsOn(const std::vector<printing::DrawOp>& log, int page = 0)
{
    QStringList out;
    for (const auto& op : log)
        if (op.kind == printing::DrawOp::Text && (page == 0 || op.page == page))
            out << op.text;
    return out;
}

}  // namespace printtest
