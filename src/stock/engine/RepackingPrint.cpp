/*
 * Turns the packed grid into printed output: label lines for the purchase label printer, and the
 * shared BillPrintRecord for the voucher itself. Raw materials are not printed. Both read the
 * voucher as it stands, so CalcTotals must have run before, as the bill amount and cost rates come
 * from it.
 */
#include "stock/engine/RepackingPrint.h"

#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/print/BillPrintRecord.h"
#include "purchase/engine/PurchasePrint.h"

#include <QLocale>

namespace repack {

// Row 0 and the entry line already make two rows, so more than 2 means at least one goods line.
bool HasPrintableLines(const RepackingVoucher& v)
{
    return v.packed.rows() > 2 && v.BillAmt != 0;
}

QString PrintLogText(const RepackingVoucher& v)
{
    return QStringLiteral(" No : ") + v.VchNo + QStringLiteral(" Bill Amt : ") + fig::amount(v.BillAmt);
}

QVector<purchase::LabelLine> LabelLines(const RepackingVoucher& v)
{
    const voucher::ItemGrid& g = v.packed;
    QVector<purchase::LabelLine> out;
    for (int r = 1; r <= RepackingVoucher::lastLine(g); ++r) {
        purchase::LabelLine l;
        l.itemId = g.rowData(r);
        l.slNo = g.text(r, colSlNo);
        l.itemCode = g.text(r, colItemCode);
        l.itemName = g.text(r, colItemName);
        l.batchCode = g.text(r, colBatch);
        l.serialNos = g.text(r, colSerials);
        l.salesRate = g.num(r, colSRate);
        l.purchaseRate = g.num(r, colPRate);
        l.mrp = g.num(r, colMRP);
        // The grid holds dates as ExpiryText wrote them, so they are turned back from that text.
        l.mfgDate = purchase::PrintedLineDate(g.text(r, colMfgDate));
        l.expiryDate = purchase::PrintedLineDate(g.text(r, colExpiry));
        l.count = g.num(r, colQty);
        out << l;
    }
    return out;
}

purchase::LabelOptions LabelOptions(const RepackingVoucher& v)
{
    purchase::LabelOptions o;
    o.date = v.VchDate;
    o.stockDate = v.StockDate;
    o.party = QStringLiteral("REPACK");
    // Half-even rounding takes a count of 2.5 to 2 and 3.5 to 4.
    o.countHalfEven = true;
    o.ownTemplate = QStringLiteral("TemplateRepack.ini");
    o.blockLead = QStringLiteral("\r\n");
    o.printerFile = false;
    return o;
}

bool PrintBarCode(sd::Db& db, const RepackingVoucher& v)
{
    return purchase::PrintLabels(db, LabelLines(v), LabelOptions(v));
}

// Overwrites the global record, so a caller must print from it before filling it again. The line
// arrays are sized first, because the loop writes to them by index.
void FillPrintData(sd::Db& db, const RepackingVoucher& v, const QString& caption, const QTime& printedAt)
{
    BillPrintRecordType& P = BillPrintRecord;
    const voucher::ItemGrid& g = v.packed;
    P.SizeLines(g.rows() + 200);
    P.InvDate = QLocale::c().toString(v.VchDate, QStringLiteral("dd/MMM/yy"));
    P.InvNo = v.VchNo;
    P.InvTime = printedAt.toString(QStringLiteral("hh:mm:ss AP"));
    P.VchCaption = caption.toUpper();
    P.PartyName.clear();
    P.PartyAddress.clear();
    P.BillAmount = fig::amount(v.BillAmt);
    P.Discount = fig::amount(0);
    P.OtherExpense = fig::amount(0);
    // Worked back from the bill amount; with expense and discount at 0 it equals that amount,
    // since the expenses already sit in the cost rates.
    P.GrossAmount = fig::amount(fig::value(P.BillAmount) - fig::value(P.OtherExpense) + fig::value(P.Discount));
    P.TaxableTotal = P.GrossAmount;
    P.NetAmount = fig::amount(v.BillAmt);
    P.Inwords = AmountInWords::PrintedWords(v.BillAmt);
    P.SalesMan = AppState.gstrUserName;
    P.Narration = v.OrderDet;
    int n = 0;
    for (int r = 1; r <= RepackingVoucher::lastLine(g); ++r) {
        const auto it = db.first(QStringLiteral("SELECT ItemName, ItemCode, ScheduleNo FROM tblItemMaster WHERE ItemID = ?"),
                                 {g.rowData(r)});
        // An item no longer in the master prints with blank names, but its line and figures stay.
        auto field = [&it](const char* name) { return it ? it->text(QString::fromLatin1(name)) : QString(); };
        // The record counts lines from 0, the grid from 1.
        const int k = n++;
        P.SlNo[k] = mdlMain::FormatNumber(g.num(r, colSlNo), QStringLiteral("#0"));
        P.ScheduleNo[k] = field("ScheduleNo");
        P.ItemName[k] = field("ItemName");
        P.ItemCode[k] = field("ItemCode");
        P.BatchCode[k] = g.text(r, colBatch).trimmed();
        P.SerialNumber[k].clear();
        P.MRP[k] = fig::amount(g.num(r, colMRP));
        P.Unit[k].clear();
        // Packed goods carry no tax.
        P.TaxPer[k] = mdlMain::FormatNumber(0, QStringLiteral("#0.0"));
        // The cost rate, not the purchase rate: 10 packs bought at 20 with a share of 2 print as
        // 22.00 and 220.00, while the grid's amount shows 200.00.
        P.Rate[k] = fig::amount(g.num(r, colCRate));
        P.GrossVal[k] = fig::amount(fig::value(P.Rate[k]) * g.num(r, colQty));
        P.Qty[k] = fig::qty(g.num(r, colQty));
        P.DiscAmt[k] = fig::amount(0);
        P.NetVal[k] = fig::amount(fig::value(P.GrossVal[k]) - fig::value(P.DiscAmt[k]));
        P.TaxAmt[k] = fig::amount(0);
        P.Total[k] = fig::amount(fig::value(P.NetVal[k]) + fig::value(P.TaxAmt[k]));
    }
    // The arrays are larger than needed, so this count marks where the filled lines end.
    P.LineCount = n;
}

}  // namespace repack
