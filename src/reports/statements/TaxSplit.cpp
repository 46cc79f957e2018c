// The tax splits: the taxable value and the tax of the trading vouchers of a period, a pair of
// columns per tax rate found there. The rates and every amount of every pair come from one grouped
// read, the rows from a second, not two reads per row and rate. No split writes anything: a
// purchase line saved without a taxable value counts with its amount.
#include "core/AppState.h"
#include "core/Settings.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"
#include "reports/statements/StatementKit.h"
#include "reports/statements/Statements.h"

#include <QHash>
#include <functional>
#include <set>

namespace reports::statements {

namespace {

using Side = TaxSide;

bool isPurchaseKind(const QString& kind)
{
    return kind == QLatin1String(kTaxSplitPurchase) || kind == QLatin1String(kTaxSplitCategoryPurchase);
}

QString rateKey(double rate) { return Percent(rate); }

// The rates of the pairs and what each row holds at each rate, from one grouped read of the lines
// (columns RowKey, Rate, Taxable, Tax): every rate read gets its pair, as the rates of the period
// are listed whether or not the rows count their lines.
struct PairAmounts {
    QHash<QString, std::pair<double, double>> byKey;
    std::set<double> found;
    static QString key(const QString& row, double rate) { return row + QChar(0x1f) + rateKey(rate); }
    void read(sd::Db& db, const QString& sql, const sd::Params& params, const std::function<QString(const sd::Row&)>& rowKey)
    {
        db.each(sql, params, [&](const sd::Row& r) {
            const double rate = r.num(QStringLiteral("Rate"));
            found.insert(rate);
            auto& a = byKey[key(rowKey(r), rate)];
            a.first += r.num(QStringLiteral("Taxable"));
            a.second += r.num(QStringLiteral("Tax"));
            return true;
        });
    }
    // Ascending, above 0 only.
    QVector<double> rates() const
    {
        QVector<double> out;
        for (double r : found)
            if (r > 0)
                out << r;
        return out;
    }
    std::pair<double, double> at(const QString& row, double rate) const { return byKey.value(key(row, rate)); }
};

// "SUM(CASE WHEN <counted> 1 = 1 THEN <taxable> ...) AS Taxable, ... AS Tax": the sums of the lines
// a row counts among the lines read for the rates. counted is a chain of conditions ending in AND,
// its values in countedParams; they go into params twice.
QString countedSums(const QString& counted, const sd::Params& countedParams, const QString& taxable, sd::Params& params)
{
    params << countedParams << countedParams;
    return QStringLiteral("SUM(CASE WHEN %1 1 = 1 THEN %2 ELSE 0 END) AS Taxable, SUM(CASE WHEN %1 1 = 1 THEN i.TaxAmount "
                          "ELSE 0 END) AS Tax")
        .arg(counted, taxable);
}

QString dateKey(const sd::Row& r) { return r.date(QStringLiteral("RowDate")).toString(Qt::ISODate); }

// Headings "5  Taxable" and "5  Tax" at first, first + 1, ...; the taxable column right aligned.
void headPairs(ReportTable& t, int first, const QVector<double>& rates)
{
    for (int k = 0; k < rates.size(); ++k) {
        const int c = first + 2 * k;
        t.setCaption(c, Percent(rates[k]) + QStringLiteral("  Taxable"));
        t.setCaption(c + 1, Percent(rates[k]) + QStringLiteral("  Tax"));
        t.column(c).align = u'>';
        t.column(c + 1).align = u'>';
    }
}

// The pairs of one row; returns the row's tax.
double fillPairs(ReportTable& t, ColumnTotals& totals, int row, int first, const QVector<double>& rates,
                 const PairAmounts& amounts, const QString& key)
{
    double tax = 0;
    for (int k = 0; k < rates.size(); ++k) {
        const auto [taxable, taxAmount] = amounts.at(key, rates[k]);
        totals.put(t, row, first + 2 * k, Amount(taxable));
        const QString shown = Amount(taxAmount);
        totals.put(t, row, first + 2 * k + 1, shown);
        tax += LeadingNumber(shown);
    }
    return tax;
}

// The bottom of a split: a rule, the totals from firstTotal on ("#0.00"), a rule.
void closeSplit(ReportTable& t, const ColumnTotals& totals, int firstTotal)
{
    DrawLineOnGrid(t, t.rowCount() - 1, 1);
    const int row = t.addRow();
    for (int c = firstTotal; c < t.columnCount(); ++c)
        t.setText(row, c, totals.text(c, QStringLiteral("#0.00")));
    DrawLineOnGrid(t, t.addRow(), 1);
}

// The number prefix of the bill ranges, by the voucher types chosen: none for sales and petty
// sales together, the petty sales' prefix for petty sales, the sales prefix for other sales.
QString numberPrefix(sd::Db& db, const VoucherTypeFilter& types)
{
    bool petty = false, sales = false, salesWord = false;
    for (const QString& n : types.names) {
        petty = petty || n.contains(QLatin1String("Petty Sales"));
        sales = sales || n == QLatin1String("Sales");
        salesWord = salesWord || n.contains(QLatin1String("Sales"));
    }
    if (petty && sales)
        return {};
    if (petty)
        return mdlMain::AppSetting(db, QStringLiteral("PETTYSALESPREFIX"), false, QString());
    if (!salesWord)
        return {};
    return mdlMain::AppSetting(db, QStringLiteral("SALESPREFIX"), false, QString());
}

QString taxTypeOf(const ReportRequest& r) { return r.options.value(QLatin1String(kOptTaxType)).toString(); }

// The bills a split counts: of the tax type, counted, of the voucher types, in the period.
QString billsWhere(const Side& side, const ReportRequest& r, sd::Params& params)
{
    // One condition after the other: their values go into params in the order of their marks.
    QString where = TaxTypeCondition(taxTypeOf(r), QStringLiteral("b.TaxType"), params) + side.counted;
    where += r.vchTypes.condition(QStringLiteral("b.VchType"), params);
    where += QStringLiteral(" %1 BETWEEN ? AND ? ").arg(side.date);
    params << r.from << r.to;
    return where;
}

// What makes a line read for the rates count in a row: its bill counted and of the voucher types.
QString countedWhere(const Side& side, const ReportRequest& r, sd::Params& params)
{
    return side.counted + r.vchTypes.condition(QStringLiteral("b.VchType"), params);
}

}  // namespace

ReportTable FillTaxSplitDateWise(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const Side side = Side::of(isPurchaseKind(request.kind), request.options.value(QLatin1String(kOptStockDate)).toBool());
    ReportTable t;
    t.title = request.title;
    t.kind = request.kind;
    try {
        const QString prefix = numberPrefix(db, request.vchTypes);
        // The rates of the tax type's lines in the period, and what each date's rows count of them.
        PairAmounts amounts;
        sd::Params cp, ap;
        const QString counted = countedWhere(side, request, cp);
        // One condition after the other: their values go into ap in the order of their marks.
        QString sql = QStringLiteral("SELECT %1 AS RowDate, i.TaxPer AS Rate, ").arg(side.date);
        sql += countedSums(counted, cp, side.lineTaxable, ap);
        sql += QStringLiteral(" FROM %1 JOIN %2 ON b.InvId = i.InvID WHERE ").arg(side.lines, side.bills);
        sql += TaxTypeCondition(taxTypeOf(request), QStringLiteral("b.TaxType"), ap);
        sql += QStringLiteral(" %1 BETWEEN ? AND ? AND i.TaxPer > 0 GROUP BY %1, i.TaxPer").arg(side.date);
        ap << request.from << request.to;
        amounts.read(db, sql, ap, dateKey);
        const QVector<double> rates = amounts.rates();

        // Date, bill numbers, taxable, non-taxable, the tax of every pair, cess, the pairs, a
        // hidden blank column, round-off, bill amount.
        const int n = static_cast<int>(rates.size());
        const int cTaxTotal = 4, cCess = 5, cPairs = 6, cRoundOff = 7 + 2 * n, cBill = 8 + 2 * n;
        t.setFormatString(QStringLiteral("<Date|> BillNos|>Taxable|>NonTaxable |>TaxTotal|>CessOnTax"));
        t.setColumnCount(9 + 2 * n);
        headPairs(t, cPairs, rates);
        t.setCaption(cRoundOff, QStringLiteral("RoundOff"));
        t.setCaption(cBill, QStringLiteral("BillAmount"));
        t.column(cRoundOff).align = t.column(cBill).align = u'>';
        MangeColumnWidth(t, true, {0.1, 0.1});
        SpreadWidths(t, 2);

        sd::Params rp;
        const QString where = billsWhere(side, request, rp);
        const QString numbers = side.purchase ? QStringLiteral("0 AS MaxNo, 0 AS MinNo")
                                              : QStringLiteral("MAX(b.AutoNum) AS MaxNo, MIN(b.AutoNum) AS MinNo");
        sql = QStringLiteral("SELECT %1 AS RowDate, %2, SUM(%3) AS BillAmt, SUM(b.CessOnTax) AS CessOnTax, SUM(%4) AS "
                             "NonTaxable, SUM(%5) AS Taxable, SUM(b.RoundOff) AS RoundOff FROM %6 WHERE %7 "
                             "GROUP BY %1 ORDER BY %1")
                  .arg(side.date, numbers, side.billAmount, side.nonTaxable, side.taxable, side.bills, where);
        ColumnTotals totals;
        Pager pager(onRows, 1);
        int row = t.addRow();
        db.eachAsSent(sql, rp, [&](const sd::Row& r) {
            t.setText(row, 0, CellText(r.value(QStringLiteral("RowDate"))));
            t.setText(row, 1, prefix + CellText(r.value(QStringLiteral("MinNo"))) + QStringLiteral(" - ") + prefix +
                                  CellText(r.value(QStringLiteral("MaxNo"))));
            totals.put(t, row, 2, Amount(r.num(QStringLiteral("Taxable"))));
            totals.put(t, row, 3, Amount(r.num(QStringLiteral("NonTaxable"))));
            totals.put(t, row, cCess, Amount(r.num(QStringLiteral("CessOnTax"))));
            totals.put(t, row, cRoundOff, Amount(r.num(QStringLiteral("RoundOff"))));
            totals.put(t, row, cBill, Amount(r.num(QStringLiteral("BillAmt"))));
            const double tax = fillPairs(t, totals, row, cPairs, rates, amounts, dateKey(r));
            totals.put(t, row, cTaxTotal, Amount(tax));
            row = t.addRow();
            return pager.added(t);
        });
        if (pager.stopped())
            return t;
        closeSplit(t, totals, 2);
        FillStyletoFlexGrid(t);
        pager.end(t);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

ReportTable FillTaxSplitCategoryWise(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const Side side = Side::of(isPurchaseKind(request.kind), request.options.value(QLatin1String(kOptStockDate)).toBool());
    const qint64 category = request.options.value(QLatin1String(kOptCategoryID)).toLongLong();
    auto categoryCondition = [category](sd::Params& params) {
        if (category <= 0)
            return QString();
        params << category;
        return QStringLiteral(" AND m.CategoryID = ? ");
    };
    const QString linesOfItems = QStringLiteral("%1 JOIN %2 ON b.InvId = i.InvID JOIN tblItemMaster m ON m.ItemID = i.ItemId")
                                     .arg(side.lines, side.bills);
    ReportTable t;
    t.title = request.title;
    t.kind = request.kind;
    try {
        // The rates of the category's lines of the tax type in the period, and what each date's
        // rows count of them.
        PairAmounts amounts;
        sd::Params cp, ap;
        const QString counted = countedWhere(side, request, cp);
        const QString lineTaxable = side.purchase ? side.lineTaxable : QStringLiteral("i.Amount - i.Discount");
        QString sql = QStringLiteral("SELECT %1 AS RowDate, i.TaxPer AS Rate, ").arg(side.date);
        sql += countedSums(counted, cp, lineTaxable, ap);
        sql += QStringLiteral(" FROM %1 WHERE ").arg(linesOfItems);
        sql += TaxTypeCondition(taxTypeOf(request), QStringLiteral("b.TaxType"), ap);
        sql += QStringLiteral(" %1 BETWEEN ? AND ? AND i.TaxPer > 0").arg(side.date);
        ap << request.from << request.to;
        sql += categoryCondition(ap) + QStringLiteral(" GROUP BY %1, i.TaxPer").arg(side.date);
        amounts.read(db, sql, ap, dateKey);
        const QVector<double> rates = amounts.rates();

        // Date, non-taxable and taxable (both hidden), a blank column, the pairs, two blank
        // columns, the bill amount (hidden) and a blank column.
        const int n = static_cast<int>(rates.size());
        const int cPairs = 4, cBill = 6 + 2 * n;
        t.setFormatString(QStringLiteral("<Date|>NonTaxable |>Taxable  |> "));
        t.setColumnCount(8 + 2 * n);
        headPairs(t, cPairs, rates);
        t.setCaption(cBill, QStringLiteral("BillAmount"));
        t.column(cBill).align = u'>';
        MangeColumnWidth(t, true, {0.1, 0.1, 0, 0});
        SpreadWidths(t, cPairs);
        MangeColumnWidth(t, true, {-1, 0, 0});
        t.column(cBill).width = 0;

        // One row per date of the bills with a line of the category, each bill counted once.
        sd::Params rp;
        QString where = billsWhere(side, request, rp) +
                QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 i JOIN tblItemMaster m ON m.ItemID = i.ItemId WHERE "
                               "i.InvID = b.InvId")
                    .arg(side.linesTable);
        where += categoryCondition(rp) + u')';
        const QString taxableSums = side.purchase ? QStringLiteral("0 AS NonTaxable, 0 AS Taxable")
                                                  : QStringLiteral("SUM(b.NonTaxable) AS NonTaxable, SUM(b.Taxable) AS Taxable");
        sql = QStringLiteral("SELECT %1 AS RowDate, SUM(%2) AS BillAmt, %3 FROM %4 WHERE %5 GROUP BY %1 ORDER BY %1")
                  .arg(side.date, side.billAmount, taxableSums, side.bills, where);
        ColumnTotals totals;
        Pager pager(onRows, 1);
        int row = t.addRow();
        db.eachAsSent(sql, rp, [&](const sd::Row& r) {
            t.setText(row, 0, CellText(r.value(QStringLiteral("RowDate"))));
            totals.put(t, row, 1, Amount(r.num(QStringLiteral("NonTaxable"))));
            totals.put(t, row, 2, Amount(r.num(QStringLiteral("Taxable"))));
            totals.put(t, row, cBill, Amount(r.num(QStringLiteral("BillAmt"))));
            fillPairs(t, totals, row, cPairs, rates, amounts, dateKey(r));
            row = t.addRow();
            return pager.added(t);
        });
        if (pager.stopped())
            return t;
        closeSplit(t, totals, cPairs);
        FillStyletoFlexGrid(t);
        pager.end(t);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

ReportTable FillTaxSplitDayBookPurchaseSalesTaxWise(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const qint64 ledger = request.options.value(QLatin1String(kOptLedgerID)).toLongLong();
    auto ledgerCondition = [ledger](sd::Params& params) {
        if (ledger <= 0)
            return QString();
        params << ledger;
        return QStringLiteral(" AND b.LedgerId = ? ");
    };
    ReportTable t;
    t.title = request.title;
    t.kind = request.kind;
    try {
        // The items' rates on the period's purchase lines, and each bill's lines at each of them
        // (a bill is listed only when of the tax and voucher types).
        PairAmounts amounts;
        sd::Params ap{request.from, request.to};
        QString sql = QStringLiteral("SELECT i.InvID AS RowBill, m.GSTPER AS Rate, SUM(COALESCE(i.ItaxableAmount, i.Amount)) "
                                     "AS Taxable, SUM(i.TaxAmount) AS Tax FROM tblPurchaseItem i JOIN tblItemMaster m ON "
                                     "m.ItemID = i.ItemId JOIN tblPurchase b ON b.InvId = i.InvID WHERE b.InvDate BETWEEN ? "
                                     "AND ? AND m.GSTPER > 0");
        sql += ledgerCondition(ap) + QStringLiteral(" GROUP BY i.InvID, m.GSTPER");
        amounts.read(db, sql, ap, [](const sd::Row& r) { return QString::number(r.id(QStringLiteral("RowBill"))); });
        const QVector<double> rates = amounts.rates();

        // The bill's own fifteen columns, the pairs, two blank columns, the bill amount, a blank column.
        const int n = static_cast<int>(rates.size());
        const int cPairs = 15, cBill = 17 + 2 * n;
        t.setFormatString(QStringLiteral("<Date|<InvoiceNo|<Party|<TaxRegNo |<Ref No |>RoundOff |>Discount|"
                                         ">ItemDiscountTotal|>CessOnTax|>Accounts|>CashDiscount|>OtherExpense|"
                                         ">NonTaxable |>Taxable  |>Cess "));
        t.setColumnCount(19 + 2 * n);
        headPairs(t, cPairs, rates);
        t.setCaption(cBill, QStringLiteral("BillAmount"));
        t.column(cBill).align = u'>';
        SpreadWidths(t, 10);
        MangeColumnWidth(t, true, std::vector<double>(15, 0.1));

        // A bill whose supplier is no ledger any more is still listed; so is a copy not yet
        // posted, as pending and out of the totals.
        Side side = Side::of(true);
        side.counted.clear();
        sd::Params rp;
        QString where = billsWhere(side, request, rp);
        where += ledgerCondition(rp);
        sql = QStringLiteral("SELECT b.InvId AS InvID, b.InvDate AS InvDate, %2 AS InvNo, b.Party AS Party, l.Fax AS "
                             "Fax, b.refNo AS RefNo, b.RoundOff AS RoundOff, b.Discount AS Discount, b.ItemDiscountTotal AS "
                             "ItemDiscountTotal, b.CessOnTax AS CessOnTax, b.Accounts AS Accounts, b.CashDiscount AS "
                             "CashDiscount, b.OtherExpense AS OtherExpense, b.BillAmount AS BillAmt, b.NonTaxableAmount AS "
                             "NonTaxable, b.TaxableAmount AS Taxable FROM tblPurchase b LEFT JOIN tblLedger l ON l.LID = "
                             "b.LedgerId WHERE %1 ORDER BY b.InvDate, b.InvNo, b.InvId")
                  .arg(where, kPendingPurchases.number(QStringLiteral("b")));
        static const char* const asStored[] = {"InvDate",   "InvNo",    "Party",        "Fax",
                                               "RefNo",     "RoundOff", "Discount",     "ItemDiscountTotal",
                                               "CessOnTax", "Accounts", "CashDiscount", "OtherExpense"};
        ColumnTotals totals, leftOut;
        t.addRow();  // stays empty under the headings
        Pager pager(onRows, 2);
        int row = t.addRow();
        db.eachAsSent(sql, rp, [&](const sd::Row& r) {
            const qint64 bill = r.id(QStringLiteral("InvID"));
            t.row(row).rowData = bill;
            for (int c = 0; c < 12; ++c)
                t.setText(row, c, CellText(r.value(QLatin1String(asStored[c]))));
            const bool pending = IsPendingNumber(t.textView(row, 1));
            ColumnTotals& sums = pending ? leftOut : totals;
            sums.put(t, row, 12, Amount(r.num(QStringLiteral("NonTaxable"))));
            sums.put(t, row, 13, Amount(r.num(QStringLiteral("Taxable"))));
            sums.put(t, row, 14, Amount(r.num(QStringLiteral("CessOnTax"))));
            sums.put(t, row, cBill, Amount(r.num(QStringLiteral("BillAmt"))));
            fillPairs(t, sums, row, cPairs, rates, amounts, QString::number(bill));
            if (pending)
                ShowAsPending(t, row);
            row = t.addRow();
            return pager.added(t);
        });
        if (pager.stopped())
            return t;
        closeSplit(t, totals, 10);
        FillStyletoFlexGrid(t);
        pager.end(t);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

}  // namespace reports::statements
