#include "purchase/engine/PurchasePrint.h"

#include "books/Accounts.h"
#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/print/BillPrintRecord.h"
#include "platform/RawText.h"
#include "purchase/engine/PurchaseSave.h"
#include "sales/engine/SalesCalc.h"

#include <QLocale>

namespace purchase {

using sales::money::fmtAmt;
using sales::money::fmtQty;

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
    const sales::ItemGrid& g = v.msg;
    P.SizeLines(g.rows() + 200);

    P.CashBill = mopText(v.MOP).toUpper();
    P.InvDate = QLocale::c().toString(v.VchDate, QStringLiteral("dd/MMM/yy"));
    P.InvNo = v.VchNo;
    P.InvTime = ctx.printedAt.toString(QStringLiteral("hh:mm:ss AP"));
    P.VchCaption = ctx.caption.toUpper();
    P.PartyName = v.Party;
    QString address = db.scalar(QStringLiteral("SELECT Address FROM tblLedger WHERE LID = ?"), {v.PartyID}).toString();
    if (address.trimmed() == u"0")
        address.clear();
    P.PartyAddress = address;
    mdlSalesPrint::SplitAddressLines(address, P.PartyAddress1, P.PartyAddress2, P.PartyAddress3);
    P.RefNo = v.RefNo;
    P.BillAmount = fmtAmt(v.Balance);
    P.Discount = fmtAmt(sales::val(v.DiscountAmt));
    P.TaxAmount = fmtAmt(v.TaxAmount);
    P.CessAmount = fmtAmt(v.CessOnTax);
    P.OtherExpense = fmtAmt(v.OtherExp);
    P.GrossAmount = fmtAmt(v.GrossAmount);
    P.TaxableTotal = fmtAmt(v.TaxableAmt);
    P.NetValAmt = fmtAmt(v.NetAmt);
    P.NetAmount = fmtAmt(v.Balance);
    P.Inwords = AmountInWords::PrintedWords(v.Balance);
    P.SalesMan = AppState.gstrUserName;
    P.OutstandingAmt = mdlAccounts::GetLedgerBalanceOn(db, v.PartyID, v.VchDate);
    P.Accounts = fmtAmt(v.AccountsBalance);
    P.RoundOff = fmtAmt(v.RoundOff);
    P.Narration = v.OrderDetails;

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
        P.Rate[k] = fmtAmt(g.num(r, colPRate));
        P.SRate[k] = fmtAmt(g.num(r, colSRate));
        // A rate that includes the tax is valued without it: the tax has its own column.
        const bool inclusive = g.text(r, colRateInclusive).trimmed().toUpper() == u"YES";
        const double rate = inclusive ? mdlMain::GetTaxExclusiveAmount(g.num(r, colPRate), g.num(r, colTaxPer), 0)
                                      : sales::val(P.Rate[k]);
        P.GrossVal[k] = fmtAmt(rate * g.num(r, colQty));
        P.Color[k] = field("Color");
        P.Size[k] = field("Size");
        P.MfgDate[k] = PrintedLineDate(g.text(r, colMfgDate));
        P.Expiry[k] = PrintedLineDate(g.text(r, colExpiry));
        P.Qty[k] = fmtQty(g.num(r, colQty));
        P.DiscAmt[k] = fmtAmt(0);
        P.ItemDiscAmt[k] = fmtAmt(g.num(r, colItemDisc));
        P.NetVal[k] = fmtAmt(sales::val(P.GrossVal[k]) - sales::val(P.DiscAmt[k]) - sales::val(P.ItemDiscAmt[k]));
        P.TaxAmt[k] = fmtAmt(g.num(r, colTaxAmt));
        P.Total[k] = fmtAmt(sales::val(P.NetVal[k]) + sales::val(P.TaxAmt[k]));
    }
    P.LineCount = n;
}

}  // namespace purchase
