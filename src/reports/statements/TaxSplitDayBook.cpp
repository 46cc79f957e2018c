// The tax split day book: one row per sales (or purchase) bill of a period with its dates, party,
// adjustments and amounts, then its taxable amount and tax at each rate found in the period, and
// a totals row. The rates come first (a probe per rate, see RatesOfLines), the bills with their
// lines from one read: no read per bill and rate.
#include "core/AppState.h"
#include "core/db/JitOff.h"
#include "core/db/RowCells.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/StatementKit.h"
#include "reports/statements/Statements.h"

#include <QHash>

namespace reports::statements {

namespace {

constexpr int kVchTypeCol = 16, kFirstRate = 17;

}  // namespace

ReportTable FillTaxSplitDayBook(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const bool purchase = request.kind == QLatin1String(kTaxSplitDayBookPurchase);
    const bool byStockDate = purchase && request.options.value(QLatin1String(kOptStockDate)).toBool();
    const QString date = byStockDate ? QStringLiteral("b.StockDate") : QStringLiteral("b.InvDate");
    const QString bills = purchase ? QStringLiteral("tblPurchase b") : QStringLiteral("tblSales b");
    const QString lines = purchase ? QStringLiteral("tblPurchaseItem i") : QStringLiteral("tblSalesItem i");
    const qint64 party = request.options.value(QLatin1String(kOptLedgerID)).toLongLong();
    ReportTable t;
    t.kind = request.kind;
    t.title = request.title;
    const char* const heads[kFirstRate] = {"InvDate",   "StockDate", "InvoiceNo",         "Party",    "Address",      "TaxRegNo ",
                                           "Ref No ",   "RoundOff ", "Discount",          "ItemDiscountTotal", "Accounts",
                                           "CashDiscount", "OtherExpense", "NonTaxable", "TaxableAmt", "CessOnTax", "Vchtype"};
    t.setColumnCount(kFirstRate);
    for (int c = 0; c < kFirstRate; ++c) {
        t.setCaption(c, QString::fromLatin1(heads[c]));
        t.column(c).align = c >= 7 ? u'>' : u'<';
    }
    Pager pager(onRows, 1);
    ColumnTotals totals;
    // A month is hundreds of thousands of lines: compiling the reads would cost more than it saves.
    const sd::JitOff plainPlans(db);
    try {
        // Every rate above 0 of the period's bills, cancelled or of any type.
        sd::Params rp{request.from, request.to};
        QString partyCondition;
        if (party > 0)
            partyCondition = QStringLiteral(" AND b.LedgerID = ?");
        if (party > 0)
            rp << party;
        // The rates are looked for among the lines within the span of the period's bill ids.
        sd::Params span;
        const QString linesOfPeriod = LinesOfPeriod(db, bills, date, request.from, request.to, span);
        rp << span;
        const QString rateWhere = QStringLiteral("%1 BETWEEN ? AND ? AND i.TaxPer > 0%2 AND%3 AND%4")
                                      .arg(date, partyCondition, linesOfPeriod, BillsOfSpan(span, rp));
        const QVector<double> rates = RatesOfLines(db, TaxSide::of(purchase), rateWhere, rp);
        QHash<QString, int> rateCol;
        for (const double rate : rates) {
            const int c = t.columnCount();
            t.setColumnCount(c + 2);
            t.setCaption(c, Percent(rate) + QStringLiteral("  Taxable"));
            t.setCaption(c + 1, Percent(rate) + QStringLiteral("  Tax"));
            t.column(c).align = t.column(c + 1).align = u'>';
            rateCol.insert(Percent(rate), c);
        }
        const int billCol = t.columnCount() + 2;
        t.setColumnCount(billCol + 2);
        t.setCaption(billCol, QStringLiteral("BillAmount"));
        t.column(billCol).align = u'>';

        // The bills: cancelled sales left out; the voucher and tax types and the party as asked.
        sd::Params conditions;
        QString where = purchase ? QString() : QStringLiteral(" b.Cancelled = 0 AND ");
        where += request.vchTypes.condition(QStringLiteral("b.VchType"), conditions);
        where += TaxTypeCondition(request.options.value(QLatin1String(kOptTaxType)).toString(), QStringLiteral("b.TaxType"), conditions);
        where += QStringLiteral(" %1 BETWEEN ? AND ?").arg(date);
        const QString columns =
            purchase ? QStringLiteral("b.StockDate AS StockDay, b.RefNo AS RefNo, COALESCE(b.OtherExpense, 0) + COALESCE(b.EntryTax, 0) "
                                      "AS OtherExpense, b.BillAmount AS BillAmt, b.NonTaxableAmount AS NonTaxable, "
                                      "b.TaxableAmount AS Taxable")
                     : QStringLiteral("b.InvDate AS StockDay, b.UserNarration AS RefNo, COALESCE(b.OtherExpense, 0) AS OtherExpense, "
                                      "b.BillAmt AS BillAmt, b.NonTaxable AS NonTaxable, b.Taxable AS Taxable");
        // A day's bills are many: their numbers are compared as the server compares them fastest.
        const QString number = db.sortKey(QStringLiteral("b.InvNo"));
        const QString order = purchase ? QStringLiteral("%1, %2, b.InvID").arg(date, number)
                                       : QStringLiteral("b.InvDate, b.AutoNum, %1, b.InvID").arg(number);
        // The bills with their lines above 0 % in one read, a bill's lines together in the bills'
        // order: each bill's row is made as its last line is read, so the first rows are handed
        // on while the rest are read.
        const auto billRead = [&](const QString& linesOfPart) {
            return QStringLiteral("SELECT b.InvID, b.InvDate, b.InvNo, b.Party, l.Address, l.Fax, b.VchType, b.RoundOff, "
                                  "b.Discount, b.ItemDiscountTotal, b.Accounts, b.CashDiscount, b.CessOnTax, %1, i.TaxPer AS LineRate, "
                                  "%5 AS LineTaxable, i.TaxAmount AS LineTax FROM %2 JOIN tblLedger l ON l.LID = b.LedgerID "
                                  "LEFT JOIN %6 ON i.InvID = b.InvID AND i.TaxPer > 0 AND%7 WHERE %3%8 ORDER BY %4")
                .arg(columns, bills, where, order,
                     // a purchase line saved without a taxable value counts with its amount, as in the other splits
                     purchase ? TaxSide::of(true).lineTaxable : QStringLiteral("i.iTaxableAmount"), lines, linesOfPart,
                     partyCondition);
        };
        RateColumns columnOf(rateCol);
        // What the bill being read holds at each rate's columns.
        std::vector<std::pair<double, double>> held(size_t(t.columnCount()), {0.0, 0.0});
        qint64 current = 0;
        int row = 0;
        QString billAmount;
        auto finish = [&]() {
            for (auto it = rateCol.cbegin(); it != rateCol.cend(); ++it) {
                const auto& figures = held[size_t(it.value())];
                totals.put(t, row, it.value(), Amount(figures.first));
                totals.put(t, row, it.value() + 1, Amount(figures.second));
            }
            totals.put(t, row, billCol, billAmount);
            std::fill(held.begin(), held.end(), std::pair<double, double>{0.0, 0.0});
            return pager.added(t);
        };
        // The columns by their places in the read: a month is hundreds of thousands of lines.
        enum : int {
            kBill, kDate, kNo, kParty, kAddress, kFax, kType, kRoundOff, kDiscount, kItemDiscount, kAccounts, kCashDiscount, kCess,
            kStockDay, kRefNo, kOtherExpense, kBillAmt, kNonTaxable, kTaxable, kRate, kLineTaxable, kLineTax
        };
        const auto dayText = [](const QDate& d) { return CellText(d); };
        DayText billDay(dayText), stockDay(dayText);
        const auto eachLine = [&](const sd::RowCells& r) {
            const qint64 id = r.id(kBill);
            if (id != current) {
                if (current != 0 && !finish())
                    return false;
                current = id;
                row = t.addRow();
                t.row(row).rowData = id;
                t.setText(row, 0, billDay.of(r.date(kDate)));
                t.setText(row, 1, stockDay.of(r.date(kStockDay)));
                t.setText(row, 2, r.text(kNo));
                t.setText(row, 3, r.text(kParty));
                t.setText(row, 4, r.text(kAddress));
                t.setText(row, 5, r.text(kFax));
                t.setText(row, 6, r.text(kRefNo));
                // The adjustments as stored, the amounts in the company's format.
                totals.put(t, row, 7, r.isNull(kRoundOff) ? QString() : mdlMain::NumberText(r.num(kRoundOff)));
                totals.put(t, row, 8, r.isNull(kDiscount) ? QString() : mdlMain::NumberText(r.num(kDiscount)));
                totals.put(t, row, 9, mdlMain::NumberText(r.num(kItemDiscount)));
                const int amounts[] = {kAccounts, kCashDiscount, kOtherExpense, kNonTaxable, kTaxable, kCess};
                for (int k = 0; k < 6; ++k)
                    totals.put(t, row, 10 + k, Amount(r.num(amounts[k])));
                t.setText(row, kVchTypeCol, r.text(kType));
                billAmount = Amount(r.num(kBillAmt));
            }
            if (!r.isNull(kRate)) {
                const int c = columnOf.of(r.num(kRate));
                if (c >= 0) {
                    held[size_t(c)].first += r.num(kLineTaxable);
                    held[size_t(c)].second += r.num(kLineTax);
                }
            }
            return true;
        };
        // The period is read a part at a time, its first day alone and then spans twice as long as
        // the one before (a few reads): the first rows wait for one day's bills to be sorted, not
        // the whole period's. The parts follow one another in the bills' order, which begins with
        // the date; each part's lines are bounded by the span of its own bills.
        for (const auto& [from, to] : PeriodSpans(request.from, request.to)) {
            sd::Params bp;  // the lines' span is bound in the join, ahead of the bills' conditions
            const QString linesOfPart = LinesOfPeriod(db, bills, date, from, to, bp);
            bp << conditions << from << to;
            if (party > 0)
                bp << party;
            sd::eachCells(db, billRead(linesOfPart), bp, eachLine);
            if (pager.stopped())
                break;
        }
        if (current != 0 && !pager.stopped())
            finish();
    } catch (const std::exception& e) {
        Tell(e);
    }
    if (pager.stopped())
        return t;
    DrawLineOnGrid(t, t.addRow(), 1);
    const int total = t.addRow();
    // Two decimals whatever the company's amount format.
    for (int c = 7; c < t.columnCount(); ++c)
        t.setText(total, c, totals.text(c, QStringLiteral("#0.00")));
    DrawLineOnGrid(t, t.addRow(), 1);
    SpreadWidths(t, 7);
    FillStyletoFlexGrid(t);
    std::vector<double> widths(kFirstRate, 0.1);
    widths[1] = purchase ? 0.1 : 0;
    widths[kVchTypeCol] = 0;
    MangeColumnWidth(t, true, widths);
    pager.end(t);
    return t;
}

}  // namespace reports::statements
