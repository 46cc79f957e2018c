/*
 * Copies a calculated order into the shared print record that the bill printing reads. The header
 * and totals come straight from the voucher, the lines from a print copy of its grid. One grid
 * line can take several print lines when its name or description continues below it, so the two
 * are counted separately. The totals must be up to date beforehand, because the voucher's amounts
 * are only formatted here.
 */
#include "purchase/order/OrderPrint.h"

#include "core/AmountInWords.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/print/BillPrintRecord.h"
#include "platform/Registry.h"
#include "voucher/BillRoutines.h"

#include <QLocale>
#include <QTime>

namespace orders {

namespace {
// A missing setting or one that is not a number counts as off.
bool systemOn(const QString& key)
{
    return mdlMain::ParseNumber(mdlMain::SystemSetting(key, false, QStringLiteral("0"))).value_or(0) != 0;
}
}  // namespace

void FillPrintData(sd::Db& db, const OrderVoucher& v, const OrderSettings& s, const OrderPrintContext& ctx, bool TestPrint)
{
    // A reference to the one global record, so each call overwrites what the last one filled in.
    BillPrintRecordType& P = BillPrintRecord;
    voucher::ItemGrid clone(v.msg.columns());
    voucher::FillGridForPrint(v.msg, clone, voucher::orderColumns(), false);
    // The 200 extra lines are room for names and descriptions that continue below their item.
    const int room = clone.rows() + 200;
    P.SizeLines(room + 1);

    P.SetHead(mopText(v.MOP), v.VchDate, v.VchNo, ctx.printedAt.toString(QStringLiteral("hh:mm:ss AP")), ctx.caption);
    P.ServiceTax = QStringLiteral("Service Tax @") + fig::text(s.ServiceTaxPer) + QStringLiteral("% : ") + fig::amount(v.ServiceTax) +
                   QStringLiteral(", Cess @") + fig::text(s.CessPer) + QStringLiteral("% on Service Tax : ") + fig::amount(v.Cess);
    P.PartyName = v.Party;
    P.PartyAddress.clear();
    P.PartyPhone.clear();
    P.PartyTaxNo.clear();
    // The details are emptied beforehand and a database error is swallowed, so the order still
    // prints, with blank address fields.
    try {
        if (const auto l = db.first(QStringLiteral("SELECT Address, Phone, Fax FROM tblLedger WHERE LID = ?"), {v.PartyID})) {
            const QString address = l->text(QStringLiteral("Address"));
            // An address stored as "0" stands for none and is printed empty.
            P.PartyAddress = address.trimmed() == u"0" ? QString() : address;
            P.PartyPhone = l->text(QStringLiteral("Phone"));
            P.PartyTaxNo = l->text(QStringLiteral("Fax"));
        }
    } catch (const sd::DbError&) {
    }
    P.TermsOfDelivery = v.Terms;
    P.BillAmount = AppState.gstrCompanyState.trimmed().toUpper() == u"KERALA"
                       ? mdlMain::FormatNumber(v.Balance, QStringLiteral("#0.00"))
                       : fig::amount(v.Balance);
    P.Discount = fig::amount(fig::value(v.DiscountAmt));
    P.DisPer = fig::amount(fig::value(v.DiscPer));
    P.ItemDiscount = fig::amount(v.ItemDiscount);
    P.OtherExpense = fig::amount(v.OtherExp);
    // Gross has the item discounts taken off; they are added back because they are printed
    // separately: 190 + 10 = 200.
    P.GrossAmount = fig::amount(v.Gross + v.ItemDiscount);
    P.TaxableTotal = fig::amount(v.TaxableAmt);
    P.TaxAmount = fig::amount(v.TaxAmt);
    P.CessAmount = fig::amount(v.CessOnTax);
    // NetAmt contains the cess on tax, which has its own field above, so it is taken out here.
    P.NetAmount = fig::amount(v.NetAmt - v.CessOnTax);
    // The words are made from the printed text, not from Balance, so both show the same rounded
    // amount.
    P.Inwords = AmountInWords::PrintedWords(fig::value(P.BillAmount));
    P.SalesMan = v.SalesManText();
    P.Savings = fig::text(voucher::GetSavings(v.msg, voucher::orderColumns()));
    P.MRPValue = fig::amount(v.MRPValue);
    if (fig::value(P.BillAmount) != 0)
        P.CashDesk = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("CashDesk"));
    // The receipt comes off last: a previous balance of 500, a bill of 224 and a receipt of 100
    // print 724 as total outstanding and 624 as current balance.
    const double O = fig::value(v.OutStanding), R = fig::value(v.Receipt);
    P.OutstandingAmt = QStringLiteral("Previous Balance : ") + v.OutStanding + QStringLiteral("\r\n") + QString(10, u'-') +
                       QStringLiteral("\r\nTotal Outstanding : ") + fig::amount(O + v.Balance) + QStringLiteral("\r\n") +
                       QString(10, u'=') + QStringLiteral("\r\nCurrent Receipt : ") + v.Receipt +
                       QStringLiteral("\r\nCurrent Balance : ") + fig::amount(O + v.Balance - R);
    P.Narration = v.Narration;
    P.RoundOff = fig::amount(v.RoundOff);

    const bool slNoUnder = systemOn(QStringLiteral("BLNSLNOUNDER") + v.MVchType);
    const bool descriptionUnder = systemOn(QStringLiteral("BLNDescription") + v.MVchType);
    double qtyTotal = 0, rateTotal = 0;
    int n = 0;
    // Writes to the present print line. n counts from 1 and the fields from 0, and a position
    // outside the field is ignored.
    auto put = [&](QStringList& field, const QString& text) {
        if (n - 1 >= 0 && n - 1 < field.size())
            field[n - 1] = text;
    };
    // i runs over grid rows and n over print lines; n gets ahead as soon as a name continues. Row
    // 0 and the copy's last row are not printed.
    for (int i = 1; i <= clone.rows() - 2; ++i) {
        ++n;
        if (n > room)
            break;
        const voucher::ItemGrid& g = clone;
        put(P.SlNo, mdlMain::FormatNumber(g.num(i, colSlNo), QStringLiteral("#0")));
        put(P.ScheduleNo, g.text(i, colScheduleNo).trimmed());
        put(P.ItemName, TestPrint ? QStringLiteral("TestPrint") : g.text(i, colItemName2).trimmed());
        put(P.ItemCode, TestPrint ? QStringLiteral("TestPrint") : g.text(i, colItemCode2).trimmed());
        // A failed lookup costs only the regional name of this line, not the print.
        try {
            put(P.RegionalName,
                db.scalar(QStringLiteral("SELECT Malayalam FROM tblItemMaster WHERE ItemID = ?"), {g.rowData(i)}).toString());
        } catch (const sd::DbError&) {
        }
        // An order line has no batch; its serial numbers come from their own column.
        put(P.BatchCode, QString());
        // Serial numbers are separated by U+00E6 in the stored text and by commas on paper.
        const QStringList numbers = storedSerials(g.text(i, colSerialNos)).split(QChar(0x00E6), Qt::SkipEmptyParts);
        put(P.SerialNumber, numbers.join(QStringLiteral(", ")));
        put(P.Description, g.text(i, colDescription).trimmed());
        put(P.MRP, g.text(i, colMRP).trimmed());
        put(P.Unit, g.text(i, colUnit).trimmed());
        put(P.TaxPer, mdlMain::FormatNumber(g.num(i, colTaxPer), QStringLiteral("#0.0")));
        double rate = 0, grossVal = 0;
        // A rate that includes tax is printed without it. Six decimals are kept until it has been
        // multiplied by the quantity, as rounding the rate earlier would shift the line's gross.
        if (g.text(i, colRateInclusive).trimmed().toUpper() == u"YES") {
            const double c = g.num(i, colTaxOnMRP) == 1 && s.CessIncl == 1 ? s.CessPerCompany : 0;
            rate = fig::value(mdlMain::FormatNumber(mdlMain::GetTaxExclusiveAmount(g.num(i, colRate), g.num(i, colTaxPer), c),
                                                    QStringLiteral("#0.000000")));
            const double c2 = g.num(i, colTaxOnMRP) == 1 ? s.CessPerCompany : 0;
            grossVal = fig::value(fig::amount(rate * g.num(i, colQty) + g.num(i, colTaxAmt) * c2 / 100));
        } else {
            rate = fig::value(fig::amount(g.num(i, colRate)));
            grossVal = fig::value(fig::amount(g.num(i, colRate) * g.num(i, colQty)));
        }
        put(P.GrossVal, fig::amount(grossVal));
        put(P.Qty, fig::qty(g.num(i, colQty)));
        put(P.FreeQty, fig::qty(g.num(i, colFree)));
        // Adds the quantity as printed, so the total matches the column above it.
        qtyTotal += fig::value(fig::qty(g.num(i, colQty)));
        rateTotal += rate;
        put(P.DiscAmt, fig::amount(g.num(i, colBillDisc)));
        put(P.ItemDiscAmt, fig::amount(g.num(i, colDiscAmt)));
        put(P.ItemDisPer, fig::amount(g.num(i, colDiscPer)));
        // Each part is rounded before the subtraction, so the printed columns add up: 200 - 10 - 5
        // = 185.
        put(P.NetVal, fig::amount(grossVal - fig::value(fig::amount(g.num(i, colBillDisc))) - fig::value(fig::amount(g.num(i, colDiscAmt)))));
        put(P.TaxAmt, fig::amount(g.num(i, colTaxAmt)));
        put(P.Total, fig::amount(g.num(i, colAmount)));
        put(P.TotalC, fig::amount(g.num(i, colAmount)));
        // A line with neither amount nor quantity shows its net with a mark in Total; TotalC keeps
        // the plain amount.
        if (g.num(i, colAmount) == 0 && g.num(i, colQty) == 0)
            put(P.Total, QStringLiteral("(S)-") + fig::amount(g.num(i, colNetAmt)));
        put(P.Rate, fig::amount(rate));
        // Only these extra lines use up the spare room. The PrintDesigner scheme gets one print
        // line per item.
        if (ctx.schemeName != u"PrintDesigner" && (slNoUnder || descriptionUnder)) {
            QString text = g.text(i, colItemName).trimmed();
            if (descriptionUnder && !g.text(i, colDescription).trimmed().isEmpty())
                text = g.text(i, colDescription).trimmed() + QStringLiteral(", ") + text;
            // The text comes back in pieces separated by U+00A3. From two pieces on, those after
            // the first get a line each; otherwise the item name goes on a single extra line. Both
            // stop when the room is used up.
            const QStringList parts = voucher::GetSerialNumbers(text, 30, voucher::orderColumns()).split(QChar(0x00A3));
            if (parts.size() >= 2) {
                for (int k = 1; k < parts.size() && n < room; ++k) {
                    ++n;
                    put(P.ItemName, parts[k]);
                }
            } else if (!g.text(i, colItemName).trimmed().isEmpty() && n < room) {
                ++n;
                put(P.ItemName, g.text(i, colItemName).trimmed());
            }
        }
    }
    P.QtyTotal = fig::text(qtyTotal);
    P.RateTotal = fig::text(rateTotal);
    // Counts print lines, not items: three items with one extra line each give 6.
    P.LineCount = n;
}

}  // namespace orders
