// The tax split day book: one row per sales (or purchase) bill of a period with its dates, party,
// adjustments and amounts, then its taxable amount and tax at each rate found in the period, and
// a totals row. The rates come first (a probe per rate, see RatesOfLines), then a part of the
// period at a time its lines and its bills, a read of each: no read per bill and rate.
#include "core/AppState.h"
#include "core/db/JitOff.h"
#include "core/db/RowCells.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/StatementKit.h"
#include "reports/statements/Statements.h"

#include <QHash>

#include <algorithm>
#include <vector>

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
        // A part's lines above 0 % first, each with its bill's id and its rate's columns; then its
        // bills in their order, each made whole as it is read with its own lines added in. A
        // bill's columns come once, not again with each of its lines.
        const QString lineTaxable =
            // a purchase line saved without a taxable value counts with its amount, as in the other splits
            purchase ? TaxSide::of(true).lineTaxable : QStringLiteral("i.iTaxableAmount");
        const auto linesRead = [&](const QString& linesOfPart) {
            return QStringLiteral("SELECT i.InvID, i.TaxPer, %1, i.TaxAmount FROM %2 JOIN %3 ON i.InvID = b.InvID AND i.TaxPer > 0 "
                                  "AND%4 WHERE %5%6")
                .arg(lineTaxable, bills, lines, linesOfPart, where, partyCondition);
        };
        const QString billRead =
            QStringLiteral("SELECT b.InvID, b.InvDate, b.InvNo, b.Party, l.Address, l.Fax, b.VchType, b.RoundOff, b.Discount, "
                           "b.ItemDiscountTotal, b.Accounts, b.CashDiscount, b.CessOnTax, %1 FROM %2 JOIN tblLedger l ON "
                           "l.LID = b.LedgerID WHERE %3%4 ORDER BY %5")
                .arg(columns, bills, where, partyCondition, order);
        RateColumns columnOf(rateCol);
        struct Line {
            qint64 bill;
            int column;
            double taxable, tax;
        };
        std::vector<Line> partLines;
        // What the bill being read holds at each rate's columns.
        std::vector<std::pair<double, double>> held(size_t(t.columnCount()), {0.0, 0.0});
        // The columns by their places in the read: a month is tens of thousands of bills.
        enum : int {
            kBill, kDate, kNo, kParty, kAddress, kFax, kType, kRoundOff, kDiscount, kItemDiscount, kAccounts, kCashDiscount, kCess,
            kStockDay, kRefNo, kOtherExpense, kBillAmt, kNonTaxable, kTaxable
        };
        const auto dayText = [](const QDate& d) { return CellText(d); };
        DayText billDay(dayText), stockDay(dayText);
        const auto eachBill = [&](const sd::RowCells& r) {
            const qint64 id = r.id(kBill);
            const int row = t.addRow();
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
            const auto first = std::lower_bound(partLines.cbegin(), partLines.cend(), id,
                                                [](const Line& line, qint64 bill) { return line.bill < bill; });
            for (auto line = first; line != partLines.cend() && line->bill == id; ++line) {
                held[size_t(line->column)].first += line->taxable;
                held[size_t(line->column)].second += line->tax;
            }
            for (auto it = rateCol.cbegin(); it != rateCol.cend(); ++it) {
                auto& figures = held[size_t(it.value())];
                totals.put(t, row, it.value(), Amount(figures.first));
                totals.put(t, row, it.value() + 1, Amount(figures.second));
                figures = {0.0, 0.0};
            }
            totals.put(t, row, billCol, Amount(r.num(kBillAmt)));
            return pager.added(t);
        };
        // The period is read a part at a time, its first day alone and then spans twice as long as
        // the one before (a few reads): the first rows wait for one day's bills to be sorted, not
        // the whole period's. The parts follow one another in the bills' order, which begins with
        // the date; each part's lines are bounded by the span of its own bills.
        for (const auto& [from, to] : PeriodSpans(request.from, request.to)) {
            sd::Params lp;  // the lines' span is bound in the join, ahead of the bills' conditions
            const QString linesOfPart = LinesOfPeriod(db, bills, date, from, to, lp);
            sd::Params bp = conditions;
            bp << from << to;
            if (party > 0)
                bp << party;
            lp << bp;
            partLines.clear();
            sd::eachCells(db, linesRead(linesOfPart), lp, [&](const sd::RowCells& r) {
                const int c = columnOf.of(r.num(1));
                if (c >= 0)
                    partLines.push_back({r.id(0), c, r.num(2), r.num(3)});
                return true;
            });
            // A bill's lines in the order they were read, so its sums add up as before.
            std::stable_sort(partLines.begin(), partLines.end(), [](const Line& a, const Line& b) { return a.bill < b.bill; });
            sd::eachCells(db, billRead, bp, eachBill);
            if (pager.stopped())
                break;
        }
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
