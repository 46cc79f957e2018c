/*
 * Copies a service receipt into the global BillPrintRecord that the print schemes read. The line
 * lists are sized first, then the header, totals and tender are set, and last the lines are filled
 * by index. The record is shared, so slots a receipt has no value for are cleared here.
 */
#include "service/engine/ServicePrint.h"

#include "core/AmountInWords.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "core/print/BillPrintRecord.h"
#include "sales/engine/SalesPrint.h"

namespace service {

namespace {
// The party's details on one line: its line breaks become ", "; a lone "0" is no address.
QString oneLine(const QString& details)
{
    // Removing the line feeds first lets a CR LF pair give one separator: "12 Hill Road\r\nTown"
    // becomes "12 Hill Road, Town".
    QString s = details;
    s.remove(u'\n');
    s.replace(u'\r', QStringLiteral(", "));
    return s.trimmed() == u"0" ? QString() : s;
}
}  // namespace

void FillPrintData(sd::Db& db, const ServiceReceipt& r, const PrintScreen& screen, bool test)
{
    BillPrintRecordType& p = BillPrintRecord;
    // Worked out once, so the figures and the words below come from the same totals.
    const ReceiptTotals t = r.totals();
    p.SizeLines(int(r.Lines.size()));
    p.SetHead(QString(), r.VchDate, r.VchNo, screen.time.toString(QStringLiteral("hh:mm:ss AP")), screen.caption);
    p.Discount.clear();
    p.OtherExpense.clear();
    p.PartyName = r.Party;
    p.PartyAddress = oneLine(r.PartyDetails);
    p.BillAmount = t.netText();
    p.TaxAmount = p.ServiceTax = fig::amount(t.ServiceTax);
    p.CessAmount = fig::amount(t.Cess);
    p.TermsOfDelivery = r.RefNo;
    p.ServiceTaxPer = r.STPer;
    p.CessPerBill = r.CessPer;
    p.GrossAmount = p.TaxableTotal = t.grossText();
    p.NetAmount = t.netText();
    // The words spell the rounded net, the same figure netText prints.
    p.Inwords = AmountInWords::PrintedWords(t.SavedNet);
    p.SalesMan = screen.userName;
    p.OutstandingAmt = QStringLiteral("Ref No : ") + r.RefNo + QStringLiteral("\r\nNarration : ") + r.Narration;
    p.Narration = r.Narration;
    // The tender, or nothing: a receipt never prints another bill's.
    p.CashDesk.clear();
    // The tender is looked up only for a net other than 0, with the setting at "1" and a mode of
    // payment that reads CASH in any case of letters.
    if (t.SavedNet != 0 && mdlMain::AppSetting(db, QStringLiteral("BLNCASHDESKSERVICE"), false, QStringLiteral("0")) == u"1" &&
        r.MOP.trimmed().toUpper() == u"CASH")
        p.CashDesk = sales::SalesPrint::CashDeskText(db, r.MVchType, r.VchID);
    for (qsizetype i = 0; i < r.Lines.size(); ++i) {
        const ServiceLine& l = r.Lines[i];
        const QString name = test ? QStringLiteral("TestPrint") : l.Service;
        const QString amount = fig::amount(l.amount());
        p.SlNo[i] = QString::number(i + 1);
        // A test print replaces the name and code only; the three slots of the next line keep the
        // real service.
        p.ItemName[i] = p.ItemCode[i] = name;
        p.ScheduleNo[i] = p.RegionalName[i] = p.BatchCode[i] = l.Service;
        p.SerialNumber[i] = l.Narration;
        // A service has one figure, so a line of 150 puts that amount in the quantity and the rate
        // as well, and a scheme showing any of these slots prints it.
        for (QStringList* f : {&p.MRP, &p.Unit, &p.TaxPer, &p.Rate, &p.GrossVal, &p.Qty, &p.DiscAmt, &p.ItemDiscAmt, &p.NetVal,
                               &p.TaxAmt, &p.Total})
            (*f)[i] = amount;
    }
    p.LineCount = int(r.Lines.size());
}

}  // namespace service
