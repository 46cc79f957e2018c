/*
 * Copies a purchase voucher into the shared BillPrintRecord that the print engines read.
 * FillPrintData sizes the line arrays first, then sets the header and totals from the voucher, and
 * last walks the grid and fills one array slot per row that holds an item, looking up names, unit,
 * colour and size in tblItemMaster. Amounts are stored as formatted text, and later figures are
 * worked out from that text. Line dates go through PrintedLineDate, which reads a cell by the same
 * rule the save uses.
 */
#include "purchase/engine/PurchasePrint.h"

#include "books/Accounts.h"
#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/print/BillPrintRecord.h"
#include "platform/RawText.h"
#include "purchase/engine/PurchaseSave.h"

#include <QLocale>

namespace purchase {

// PurchaseSave::lineDate does the reading, so print and save agree on a cell. With dates by month,
// "Jun-27" is read as 30 June 2027 and printed as "06/27".
QString PrintedLineDate(const QString& cell)
{
    const bool byDay = AppState.gblnExpiryDateWise;
    const QDate d = PurchaseSave::lineDate(cell, byDay);
    if (!d.isValid())
        return QString();
    return QLocale::c().toString(d, byDay ? QStringLiteral("dd/MM/yy") : QStringLiteral("MM/yy"));
}

void FillPrintData(sd::Db& db, const PurchaseVoucher& v, const PurchasePrintContext& ctx, bool TestPrint)
{
    BillPrintRecordType& P = BillPrintRecord;
    const voucher::ItemGrid& g = v.msg;
    P.SizeLines(g.rows() + 200);

    P.SetHead(mopText(v.MOP), v.VchDate, v.VchNo, ctx.printedAt.toString(QStringLiteral("hh:mm:ss AP")), ctx.caption);
    P.PartyName = v.Party;
    QString address = db.scalar(QStringLiteral("SELECT Address FROM tblLedger WHERE LID = ?"), {v.PartyID}).toString();
    // A stored address of "0" counts as no address and must be cleared before it is split into
    // lines.
    if (address.trimmed() == u"0")
        address.clear();
    P.PartyAddress = address;
    mdlSalesPrint::SplitAddressLines(address, P.PartyAddress1, P.PartyAddress2, P.PartyAddress3);
    P.RefNo = v.RefNo;
    P.BillAmount = fig::amount(v.Balance);
    P.Discount = fig::amount(fig::value(v.DiscountAmt));
    P.TaxAmount = fig::amount(v.TaxAmount);
    P.CessAmount = fig::amount(v.CessOnTax);
    P.OtherExpense = fig::amount(v.OtherExp);
    P.GrossAmount = fig::amount(v.GrossAmount);
    P.TaxableTotal = fig::amount(v.TaxableAmt);
    P.NetValAmt = fig::amount(v.NetAmt);
    P.NetAmount = fig::amount(v.Balance);
    P.Inwords = AmountInWords::PrintedWords(v.Balance);
    P.SalesMan = AppState.gstrUserName;
    P.OutstandingAmt = mdlAccounts::GetLedgerBalanceOn(db, v.PartyID, v.VchDate);
    P.Accounts = fig::amount(v.AccountsBalance);
    P.RoundOff = fig::amount(v.RoundOff);
    P.Narration = v.OrderDetails;

    // n counts the lines filled and r the grid rows. Rows without an item are skipped, so the
    // slots have no gaps: items on rows 1 and 3 go to slots 0 and 1.
    int n = 0;
    for (int r = 1; r <= v.lastLine(); ++r) {
        const qint64 item = g.rowData(r);
        if (item < 1)
            continue;
        const auto it = db.first(QStringLiteral("SELECT ItemName, ItemCode, ScheduleNo, Unit, Color, Size FROM tblItemMaster "
                                                "WHERE ItemID = ?"),
                                 {item});
        auto field = [&it](const char* name) { return it ? it->text(QString::fromLatin1(name)) : QString(); };
        const int k = n++;
        P.SlNo[k] = mdlMain::FormatNumber(g.num(r, colSlNo), QStringLiteral("#0"));
        P.ScheduleNo[k] = field("ScheduleNo");
        P.ItemName[k] = TestPrint ? QStringLiteral("TestPrint") : field("ItemName");
        P.ItemCode[k] = TestPrint ? QStringLiteral("TestPrint") : field("ItemCode");
        P.BatchCode[k] = g.text(r, colBatchCode).trimmed();
        P.SerialNumber[k].clear();
        P.MRP[k] = g.text(r, colMRP).trimmed();
        P.Unit[k] = field("Unit");
        P.TaxPer[k] = mdlMain::FormatNumber(g.num(r, colTaxPer), QStringLiteral("#0.0"));
        P.Rate[k] = fig::amount(g.num(r, colPRate));
        P.SRate[k] = fig::amount(g.num(r, colSRate));
        // A rate that includes the tax is valued without it: the tax has its own column.
        const bool inclusive = g.text(r, colRateInclusive).trimmed().toUpper() == u"YES";
        // The other branch reads back the rate as it was formatted for print, so quantity times
        // the printed rate gives the printed gross value.
        const double rate = inclusive ? mdlMain::GetTaxExclusiveAmount(g.num(r, colPRate), g.num(r, colTaxPer), 0)
                                      : fig::value(P.Rate[k]);
        P.GrossVal[k] = fig::amount(rate * g.num(r, colQty));
        P.Color[k] = field("Color");
        P.Size[k] = field("Size");
        P.MfgDate[k] = PrintedLineDate(g.text(r, colMfgDate));
        P.Expiry[k] = PrintedLineDate(g.text(r, colExpiry));
        P.Qty[k] = fig::qty(g.num(r, colQty));
        P.DiscAmt[k] = fig::amount(0);
        P.ItemDiscAmt[k] = fig::amount(g.num(r, colItemDisc));
        // Built from the printed texts so that the columns add up on paper: gross 1000 less item
        // discount 50 gives 950, and tax of 171 makes the total 1121.
        P.NetVal[k] = fig::amount(fig::value(P.GrossVal[k]) - fig::value(P.DiscAmt[k]) - fig::value(P.ItemDiscAmt[k]));
        P.TaxAmt[k] = fig::amount(g.num(r, colTaxAmt));
        P.Total[k] = fig::amount(fig::value(P.NetVal[k]) + fig::value(P.TaxAmt[k]));
    }
    P.LineCount = n;
}

}  // namespace purchase
