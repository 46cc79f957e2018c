// The tax ledger: a running ledger of one tax rate over a period from the sales or purchase
// ledger views (a row per bill and line rate), with its opening, totals and closing balance.
// Sales amounts stand under "Credit", purchase amounts under "Debit".
#include "core/AppState.h"
#include "core/Helpers.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/StatementKit.h"
#include "reports/statements/Statements.h"

#include <QLocale>
#include <cmath>

namespace reports::statements {

namespace {

// The balance of debits D and credits C: "12.00 Dr" above 0, else "12.00 Cr" (blank between
// number and side, or none).
QString balanceText(double d, double c, const QString& format, const QString& blank)
{
    // The side carries the sign, so the number is written without one: debits of 100 against
    // credits of 118 give -18, shown as 18.00 Cr. Equal sides read as 0 Cr.
    const double b = d - c;
    return mdlMain::FormatNumber(std::fabs(b), format) + blank + (b > 0 ? QStringLiteral("Dr") : QStringLiteral("Cr"));
}

// Each text travels with its own parameter list. The placeholders are bound by position, so values
// must be appended in the order their question marks stand in the SQL.
struct LedgerQuery {
    QString rows, opening;
    sd::Params rowParams, openingParams;
};

// The rows (InvDate, Party, MOP, VchType, invno, INvID, Debit, Credit) and the opening (Debit,
// Credit) of the ledger asked for; sales amounts are the rows' Debit, purchase amounts their Credit.
LedgerQuery ledgerQuery(const ReportRequest& r)
{
    const QVariantMap& o = r.options;
    // A missing option reads as false or 0, so a request without options asks for purchases at
    // rate 0.
    const bool sales = o.value(QLatin1String(kOptSales)).toBool();
    const bool cess = o.value(QLatin1String(kOptCess)).toBool();
    const double rate = o.value(QLatin1String(kOptPercentage)).toDouble();
    const bool taxable = o.value(QLatin1String(kOptTaxable)).toBool();
    // Both columns are present whichever side is asked for, the other one as a constant 0, so the
    // reader of the rows needs no case for sales or purchases.
    auto sided = [sales](const QString& amount) {
        return sales ? QStringLiteral("%1 AS Debit, 0 AS Credit").arg(amount) : QStringLiteral("0 AS Debit, %1 AS Credit").arg(amount);
    };
    LedgerQuery q;
    // This case reads the bills themselves instead of a ledger view. The period tests StockDate
    // while the row shows InvDate: a bill dated 30 March and taken into stock on 2 April belongs
    // to April's ledger, under its March date. Bills whose cess sums to 0 are dropped.
    if (cess && !sales) {
        // The purchase cess by the date the goods were taken into stock, a row per bill.
        const QString vch = r.vchTypes.condition(QStringLiteral("b.VchType"), q.rowParams);
        q.rows = QStringLiteral("SELECT b.InvDate AS InvDate, b.Party AS Party, b.MOP AS MOP, b.VchType AS VchType, b.InvNo AS "
                                "invno, b.InvId AS INvID, %1 FROM tblPurchase b WHERE %2 b.StockDate BETWEEN ? AND ? "
                                "GROUP BY b.InvNo, b.InvDate, b.MOP, b.VchType, b.Party, b.InvId HAVING SUM(b.CessOnTax) <> 0 "
                                "ORDER BY b.InvDate, b.InvId")
                     .arg(sided(QStringLiteral("SUM(b.CessOnTax)")), vch);
        q.rowParams << r.from << r.to;
        // The voucher condition is built a second time because it also has to put its values into
        // the opening's own parameter list.
        const QString vchOpening = r.vchTypes.condition(QStringLiteral("b.VchType"), q.openingParams);
        // Strictly before the first day, while the rows include it, so no bill is counted in both.
        // COALESCE turns the sum over no bills into 0.
        q.opening = QStringLiteral("SELECT %1 FROM tblPurchase b WHERE %2 b.StockDate < ?")
                        .arg(sided(QStringLiteral("COALESCE(SUM(b.CessOnTax), 0)")), vchOpening);
        q.openingParams << r.from;
        return q;
    }
    const QString view = sales ? QStringLiteral("vwSalesLedger") : QStringLiteral("vwPurchaseLedger");
    QString amount, which;
    sd::Params whichParams;
    if (cess) {
        amount = QStringLiteral("CessAmount");
        which = QStringLiteral(" CessAmount <> 0 AND ");
    } else {
        // At rate 0 the net amount is taken, whatever the taxable option says.
        amount = rate == 0 ? QStringLiteral("NetAmount") : taxable ? QStringLiteral("TaxableAmount") : QStringLiteral("TaxAmount");
        which = QStringLiteral(" TaxPer = ? AND ");
        whichParams << rate;
    }
    const QString vch = r.vchTypes.condition(QStringLiteral("VchType"), q.rowParams);
    // The voucher types' values are already in the list; the rate, if any, and the two dates
    // follow, as %3, %4 and BETWEEN do in the text below.
    q.rowParams << whichParams << r.from << r.to;
    q.rows = QStringLiteral("SELECT InvDate, Party, MOP, VchType, invno, INvID, %1 FROM %2 WHERE %3%4 InvDate BETWEEN ? AND ? "
                            "ORDER BY InvDate, SortNUmber, INvID")
                 .arg(sided(amount), view, vch, which);
    const QString vchOpening = r.vchTypes.condition(QStringLiteral("VchType"), q.openingParams);
    q.openingParams << whichParams << r.from;
    q.opening = QStringLiteral("SELECT %1 FROM %2 WHERE %3%4 InvDate < ?")
                    .arg(sided(QStringLiteral("COALESCE(SUM(%1), 0)").arg(amount)), view, vchOpening, which);
    return q;
}

QString caption(const ReportRequest& r)
{
    const QVariantMap& o = r.options;
    // Written with the C locale below, so month names are English on every machine, as in
    // 01/Apr/2024.
    const QString day = QStringLiteral("dd/MMM/yyyy");
    return QStringLiteral("Ledger Balance :").toUpper() +
           (o.value(QLatin1String(kOptSales)).toBool() ? QStringLiteral("Sales") : QStringLiteral("Purchase")) +
           Percent(o.value(QLatin1String(kOptPercentage)).toDouble()) +
           (o.value(QLatin1String(kOptTaxable)).toBool() ? QStringLiteral(" % Taxable Amount ") : QStringLiteral(" % Tax Amount ")) +
           u' ' + QLocale::c().toString(r.from, day) + QStringLiteral("  To   ") + QLocale::c().toString(r.to, day);
}

}  // namespace

TaxLedgerChoice ParseTaxLedgerEntry(const QString& entry)
{
    TaxLedgerChoice c;
    // The match is case-sensitive: "5% Tax Amount" does not contain "Taxable" and so asks for the
    // tax. "18% Taxable" sets the flag and, with its percent sign removed, leaves 18 as the
    // leading number.
    c.taxable = entry.contains(QLatin1String("Taxable"));
    c.cess = entry.contains(QLatin1String("CESS"));
    c.percentage = LeadingNumber(QString(entry).remove(u'%'));
    return c;
}

// The opening seeds the two running sums, each bill adds to them, and the closing rows print what
// they have become, so the totals include the opening.
ReportTable TaxLedgers(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    ReportTable t;
    t.kind = request.kind;
    t.title = caption(request);
    // The headings stand as the grid's headings.
    t.setFormatString(QStringLiteral("VchDate|Particulars|VchType|VchNo|||>Debit|>Credit|>Balance|"));
    // Columns 4, 5 and 9 get no width; 4 holds the bill's id and 5 repeats its number.
    MangeColumnWidth(t, true, {0.09, 0.2, 0.09, 0.1, 0, 0, 0.1, 0.1, 0.13, 0});
    const QString& format = AppState.gstrAmountFormat;
    double d = 0, c = 0;
    try {
        const LedgerQuery q = ledgerQuery(request);
        const auto opening = db.first(q.opening, q.openingParams);
        // The sides cross here and in the rows below: the query's Credit, which holds purchases,
        // feeds the Debit column and d, and its Debit, which holds sales, feeds the Credit column
        // and c.
        d = opening ? opening->num(QStringLiteral("Credit")) : 0;
        c = opening ? opening->num(QStringLiteral("Debit")) : 0;
        int row = t.addRow();
        t.setText(row, 0, CellText(request.from));
        t.setText(row, 1, QStringLiteral("Opening"));
        t.setText(row, 2, QStringLiteral("Opening"));
        t.setText(row, 6, Amount(d));
        t.setText(row, 7, Amount(c));
        t.setText(row, 8, balanceText(d, c, format, QStringLiteral(" ")));
        Pager pager(onRows, 1);
        db.eachAsSent(q.rows, q.rowParams, [&](const sd::Row& r) {
            row = t.addRow();
            const double debit = r.num(QStringLiteral("Debit")), credit = r.num(QStringLiteral("Credit"));
            const QString party = r.text(QStringLiteral("MOP")).compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0
                                      ? QStringLiteral("Cash Customer ") + r.text(QStringLiteral("Party"))
                                      : r.text(QStringLiteral("Party")) + QStringLiteral(" (Credit Sales)");
            t.setText(row, 0, CellText(r.value(QStringLiteral("InvDate"))));
            // A positive sales amount gives "By"; purchase rows have a Debit of 0 and give "To".
            t.setText(row, 1, (debit <= 0 ? QStringLiteral("To ") : QStringLiteral("By ")) + party);
            t.setText(row, 2, r.text(QStringLiteral("VchType")));
            t.setText(row, 3, r.text(QStringLiteral("invno")));
            t.setText(row, 4, CellText(r.value(QStringLiteral("INvID"))));
            t.setText(row, 5, r.text(QStringLiteral("invno")));
            t.setText(row, 6, Amount(credit));
            t.setText(row, 7, Amount(debit));
            // The balance runs on the figures as shown.
            d += LeadingNumber(t.text(row, 6));
            // With two decimals shown, three amounts of 10.004 add up to 30.00, not 30.01, so the
            // column can be checked by hand.
            c += LeadingNumber(t.text(row, 7));
            t.setText(row, 8, balanceText(d, c, format, QStringLiteral(" ")));
            return pager.added(t);
        });
        // A stopped read leaves the rows so far, without totals that would cover only part of the
        // period.
        if (pager.stopped())
            return t;
        DrawLineOnGrid(t, t.addRow(), 0);
        t.addRow();
        row = t.addRow();
        // An opening credit of 100 with bills of 18 and 36 totals 154.00 here, and the balance
        // below reads 154.00Cr. These closing figures use two decimals, not the configured amount
        // format.
        t.setText(row, 6, mdlMain::FormatNumber(d, QStringLiteral("#0.00")));
        t.setText(row, 7, mdlMain::FormatNumber(c, QStringLiteral("#0.00")));
        DrawLineOnGrid(t, t.addRow(), 0);
        row = t.addRow();
        t.setText(row, 7, QStringLiteral("Balance"));
        t.setText(row, 8, balanceText(d, c, QStringLiteral("#0.00"), QString()));
        t.style(row, 7).bold = true;
        t.style(row, 8).bold = true;
        t.style(row, 8).underline = true;
        DrawLineOnGrid(t, t.addRow(), 0);
        pager.end(t);
    } catch (const std::exception& e) {
        // After a failure the table is still returned, with its headings and whatever rows were
        // added before it.
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
