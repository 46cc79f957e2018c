// The trading account of each item for a period (opening, purchases, sales, other movements and
// closing, in quantities and values, and the profit), the items it shows sold on loss, and the
// year's sales bills against its purchase bills month by month.
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ProfitReports.h"

#include "books/Stock.h"
#include "companydb/MovementKinds.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "reports/accounts/DrillDown.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/stock/StockReportKit.h"

#include <QLocale>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

namespace reports::analysis {

namespace {

namespace kinds = companydb::kinds;
using stock::Figure;

// Used for the percentages and the year's summary; the item figures go through fig::text instead.
QString amount(double v) { return mdlMain::FormatNumber(v, AppState.gstrAmountFormat); }

// An item's trading figures; a figure without a movement of its kind is empty.
struct Trading {
    // Key of the item master: it joins an item's quantities to its values and goes hidden into the
    // row's second column.
    qint64 id = 0;
    QString code, name;
    // Quantities and values come from two separate reads. Purchase and sales quantities are net of
    // what went the other way under the same kinds, while their values take one side only: the in
    // side for purchases, the out side for sales.
    std::optional<double> opening, openingValue, purchase, sales, otherIn, otherOut, balance, balanceValue, purchaseValue,
        salesValue, otherInValue, otherOutValue;
    // Closing stock counts as if it were realised at its purchase value, and a missing figure
    // counts as 0. With opening 100, purchases 500, sales 450 and closing 250 the profit is 450 +
    // 0 + 250 - (100 + 500 + 0) = 100.
    double profit() const
    {
        const auto v = [](const std::optional<double>& x) { return x.value_or(0); };
        return v(salesValue) + v(otherOutValue) + v(balanceValue) - (v(openingValue) + v(purchaseValue) + v(otherInValue));
    }
};

// The kinds whose values are purchases. The value query uses this list both ways, IN for the
// purchase value and NOT IN for the other in value, so a kind moves from one sum to the other and
// is never in both.
QStringList purchaseKinds() { return kinds::kPurchase + kinds::kLocalPurchaseUnspaced; }

// Every active item with a movement at any date, by item code. The quantities come from the
// item movement totals (whole months) and the movements at the period's ends; the values, which
// the totals do not keep, from the movements up to the period's end.
std::vector<Trading> readTrading(sd::Db& db, const QDate& from, const QDate& to)
{
    using S = Figure::Span;
    using D = Figure::Side;
    // These lists pick the purchase and sales quantities; the values below take their kinds from
    // companydb::kinds.
    const QStringList purchase = {QStringLiteral("Purchase"), QStringLiteral("LocalPurchase")};
    const QStringList sale = {QStringLiteral("Sales")};
    // The names are the columns that the SELECT further down reads from f. Purchases and sales are
    // asked for twice: net for display, and one-sided to be taken off AllIn and AllOut, which are
    // one-sided too. With 15 in altogether, of which 10 bought, and 2 going back out under a
    // purchase kind, other in is 15 - 10 = 5; taking off the net 8 would give 7.
    const std::vector<Figure> figures = {
        {QStringLiteral("Opening"), S::Before, D::InLessOut, {}, {}, {}},
        {QStringLiteral("Bought"), S::Period, D::InLessOut, purchase, {}, {}},
        {QStringLiteral("BoughtIn"), S::Period, D::In, purchase, {}, {}},
        {QStringLiteral("Sold"), S::Period, D::OutLessIn, sale, {}, {}},
        {QStringLiteral("SoldOut"), S::Period, D::Out, sale, {}, {}},
        {QStringLiteral("AllIn"), S::Period, D::In, {}, {}, {}},
        {QStringLiteral("AllOut"), S::Period, D::Out, {}, {}, {}},
        {QStringLiteral("Closing"), S::UpTo, D::InLessOut, {}, {}, {}},
    };
    // The values by item, taken beside the quantities: one grouped read each, joined here, as a
    // server may plan a join of two grouped reads badly.
    struct Values {
        // Each stays empty when its sum had no row to add, which keeps "no such movement" apart
        // from a sum of zero.
        std::optional<double> opening, closing, purchase, sales, otherIn, otherOut;
    };
    std::unordered_map<qint64, Values> values;
    const QString bought = kinds::sqlList(purchaseKinds()), sold = kinds::sqlList(kinds::kSales);
    // One pass over the movements up to the period's end: the WHERE sets the upper limit, and the
    // date test in each CASE splits off what came before the period. The CASEs have no ELSE, so a
    // sum without a matching movement is NULL and not 0. Stock is valued at purchase values, but
    // whatever goes out, sales or other, at selling values. The placeholders are five times the
    // start date and then the end date, in that order.
    db.each(QStringLiteral("SELECT h.ItemID, SUM(CASE WHEN h.VchDate < ? THEN h.PvalueIN - h.PvalueOut END), "
                           "SUM(h.PvalueIN - h.PvalueOut), SUM(CASE WHEN h.VchDate >= ? AND h.VchType IN (%1) THEN h.PvalueIN END), "
                           "SUM(CASE WHEN h.VchDate >= ? AND h.VchType IN (%2) THEN h.SValueOut END), "
                           "SUM(CASE WHEN h.VchDate >= ? AND h.VchType NOT IN (%1) THEN h.PvalueIN END), "
                           "SUM(CASE WHEN h.VchDate >= ? AND h.VchType NOT IN (%2) THEN h.SValueOut END) "
                           "FROM tblStockHistory h WHERE h.VchDate <= ? GROUP BY h.ItemID")
                .arg(bought, sold),
            {from, from, from, from, from, to}, [&](const sd::Row& row) {
                const auto opt = [&](int i) { return row.isNull(i) ? std::nullopt : std::optional<double>(row.num(i)); };
                // Columns 1 to 6 in the order of the struct's fields; a change to the SELECT's
                // order has to be made here as well.
                values[static_cast<qint64>(row.num(0))] = {opt(1), opt(2), opt(3), opt(4), opt(5), opt(6)};
                return true;
            });

    sd::Params p;
    QString sql = QStringLiteral("SELECT i.ItemID, i.ItemCode, i.ItemName, f.Opening, f.Bought, f.BoughtIn, f.Sold, f.SoldOut, f.AllIn, "
                                 "f.AllOut, f.Closing FROM (");
    // FiguresSql fills p with its own parameters. The text around it has no placeholder, so p goes
    // to the query as it stands.
    sql += stock::FiguresSql(figures, from, to, 0, p);
    // The join drops inactive items and those no longer in the master, whatever they moved. The
    // order set here is the row order of both item statements.
    sql += QStringLiteral(") f JOIN tblItemMaster i ON i.ItemID = f.ItemID WHERE i.ActiveStatus <> 0 ORDER BY i.ItemCode");
    std::vector<Trading> out;
    db.each(sql, p, [&](const sd::Row& row) {
        const auto opt = [&](int i) { return row.isNull(i) ? std::nullopt : std::optional<double>(row.num(i)); };
        // What came in or went out in the period by any other kind: all less the purchases or sales.
        const auto other = [&](int all, int own) {
            // Empty only when nothing at all moved that way in the period. If everything that came
            // in was bought, say 12 of 12, the result is 0 and not empty.
            return row.isNull(all) ? std::nullopt : std::optional<double>(row.num(all) - row.num(own));
        };
        Trading t;
        t.id = static_cast<qint64>(row.num(0));
        t.code = row.text(1);
        t.name = row.text(2);
        // Columns 5 and 7, the one-sided purchases and sales, are skipped here because only the
        // subtraction below needs them.
        t.opening = opt(3);
        t.purchase = opt(4);
        t.sales = opt(6);
        t.otherIn = other(8, 5);
        t.otherOut = other(9, 7);
        t.balance = opt(10);
        // An item without an entry keeps its values empty. Entries of items that the join left out
        // are not looked up.
        if (const auto v = values.find(t.id); v != values.end()) {
            t.openingValue = v->second.opening;
            t.balanceValue = v->second.closing;
            t.purchaseValue = v->second.purchase;
            t.salesValue = v->second.sales;
            t.otherInValue = v->second.otherIn;
            t.otherOutValue = v->second.otherOut;
        }
        out.push_back(std::move(t));
        return true;
    });
    return out;
}

// Here the difference between empty and zero ends: both print as zero.
QString plain(const std::optional<double>& v) { return fig::text(v.value_or(0)); }

// The whole title is put in capitals, the month names in the dates included.
QString period(const char* words, const QDate& from, const QDate& to)
{
    return (QLatin1String(words) + sales::Dated(from) + QStringLiteral(" To ") + sales::Dated(to)).toUpper();
}

// The builder sets its own kind constant; the kind of the request replaces it, so that the table
// answers to the report that was asked for.
ReportTable sold(sd::Db& db, const ReportRequest& r)
{
    ReportTable t = ItemsSoldOnLoss(db, r.from, r.to);
    t.kind = r.kind;
    return t;
}

ReportTable itemWise(sd::Db& db, const ReportRequest& r)
{
    ReportTable t = ItemWiseProfitStatement(db, r.from, r.to);
    t.kind = r.kind;
    return t;
}

// Takes the sums of the bills of a table by day over the months from..to cover; a copy not yet
// posted is left out, as the books hold nothing for it.
std::map<QDate, double> byDay(sd::Db& db, const QString& table, const QString& column, const PendingCopies& copies, const QDate& first,
                              const QDate& last)
{
    std::map<QDate, double> out;
    // Table and column are put into the statement's text, so they must be fixed names as the
    // callers pass them; the dates are bound.
    db.each(QStringLiteral("SELECT InvDate, SUM(%1) FROM %2 WHERE InvDate BETWEEN ? AND ? AND %3 GROUP BY InvDate")
                .arg(column, table, copies.posted()),
            {first, last}, [&](const sd::Row& row) {
                // Added and not assigned, so that two groups which read as the same date are both
                // counted.
                out[row.date(0)] += row.num(1);
                return true;
            });
    return out;
}

// Both ends are included. Days without bills have no entry and add nothing, and a range whose end
// lies before its start gives 0.
double sumOver(const std::map<QDate, double>& days, const QDate& from, const QDate& to)
{
    double s = 0;
    for (auto it = days.lower_bound(from); it != days.end() && it->first <= to; ++it)
        s += it->second;
    return s;
}

}  // namespace

ReportTable ItemWiseProfitStatement(sd::Db& db, const QDate& from, const QDate& to)
{
    ReportTable t;
    t.kind = QLatin1String(kItemWiseProfit);
    t.title = period("Item Wise Profit Statement From ", from, to);
    t.setColumnCount(20);
    // The first three columns are the keys for opening an item's history and get width 0 below.
    // The order of the headings must match that of the cells, twenty of each.
    t.setFormatString(QStringLiteral("OpenType|ItemID|Vchtype|>SlNo|<Item Code|<Item Name|>Opening|>Purchase|>Sales|>Other In|>Other Out|"
                                     ">Balance|>Opening Value|>Purchase Value|>Sales Value|>Other In Value|>Other Out Value|"
                                     ">Balance Value|>Profit Value|>Profit %"));
    accounts::Step(sd::MsgIcon::Information, [&] {
        int n = 0;
        for (const Trading& item : readTrading(db, from, to)) {
            const int r = t.addRow();
            const double profit = item.profit();
            const double sales = item.salesValue.value_or(0);
            // The percent is over the sales value, not over the cost: a profit of 100 on sales of
            // 450 gives 22.22. Without a sales value above zero the cell stays empty, which also
            // avoids a division by zero.
            const QString cells[] = {QStringLiteral("OpenHistory"), QString::number(item.id), QString(), QString::number(++n), item.code,
                                     item.name, plain(item.opening), plain(item.purchase), plain(item.sales), plain(item.otherIn),
                                     plain(item.otherOut), plain(item.balance), plain(item.openingValue), plain(item.purchaseValue),
                                     plain(item.salesValue), plain(item.otherInValue), plain(item.otherOutValue),
                                     plain(item.balanceValue), fig::text(profit), sales > 0 ? amount(profit / sales * 100) : QString()};
            for (int c = 0; c < 20; ++c)
                t.setText(r, c, cells[c]);
        }
        std::vector<double> widths = {0, 0, 0, 0.08, 0.2, 0.2};
        // The fourteen figure columns after the item's name share one width.
        widths.resize(20, 0.09);
        MangeColumnWidth(t, true, widths);
        // Stops at the profit value: the percent in column 19 is left out, as percentages of
        // single items do not add up.
        SumupCols(t, 1, sales::Columns(6, 18));
    });
    return t;
}

// Lists the items whose trading account closes below zero, using the same six values as
// Trading::profit(). The stock still held counts, so an item can be listed through its closing
// value and not only through its sales.
ReportTable ItemsSoldOnLoss(sd::Db& db, const QDate& from, const QDate& to)
{
    ReportTable t;
    t.kind = QLatin1String(kItemsSoldOnLoss);
    t.title = period("Item Sold On Loss From ", from, to);
    t.setColumnCount(11);
    // The keys lead, hidden, so that a row opens its item's history.
    t.setFormatString(QStringLiteral("|||>SlNo|<Item Code|<Item Name|>Avg Purchase Rate|>Avg Sale Rate|>Total Qty Purchased|>Total Qty Sold"));
    // Row and column of the cells without a rate, kept so that they can be blanked after the
    // totals.
    std::vector<std::pair<int, int>> noRate;
    accounts::Step(sd::MsgIcon::Information, [&] {
        // Values compared to the hundredth of a paisa, so that equal values are no loss.
        const auto units = [](double v) { return std::llround(v * 10000); };
        for (const Trading& item : readTrading(db, from, to)) {
            const double out = item.salesValue.value_or(0) + item.otherOutValue.value_or(0) + item.balanceValue.value_or(0);
            const double in = item.openingValue.value_or(0) + item.purchaseValue.value_or(0) + item.otherInValue.value_or(0);
            // Both sides are rounded before they are compared: 100.00001 against 100.00002 is
            // 1000000 on each side and is skipped, while 99.9999 against 100 is 999999 against
            // 1000000 and is listed.
            if (units(out) >= units(in))
                continue;
            const int r = t.addRow();
            // A quantity that is missing counts as 1; one that nets to nothing gives no rate.
            const auto rate = [&](const std::optional<double>& value, const std::optional<double>& qty, int col) {
                // A value of 500 over a quantity of 20 gives 25. With the quantity missing it is
                // 500 / 1 = 500, and with the value missing it is 0.
                const double q = qty.value_or(1);
                if (q == 0) {
                    noRate.emplace_back(r, col);
                    return QString();
                }
                return fig::text(value.value_or(0) / q);
            };
            const QString cells[] = {QStringLiteral("OpenHistory"),
                                     QString::number(item.id),
                                     QString(),
                                     QString::number(r),
                                     item.code,
                                     item.name,
                                     rate(item.purchaseValue, item.purchase, 6),
                                     rate(item.salesValue, item.sales, 7),
                                     plain(item.purchase),
                                     plain(item.sales)};
            // Ten cells for eleven columns: the last column has no heading and gets width 0.
            for (int c = 0; c < 10; ++c)
                t.setText(r, c, cells[c]);
        }
        MangeColumnWidth(t, true, {0, 0, 0, 0.08, 0.2, 0.2, 0.08, 0.08, 0.08, 0.08, 0});
        SumupCols(t, 1, sales::Columns(6, 9));
        // Has to come last, so that these cells end up empty whatever the totals wrote into them.
        for (const auto& [r, c] : noRate)
            t.setText(r, c, QString());
    });
    return t;
}

// Compares bill totals only: the stock value is shown beside them but does not enter the profit.
// The bills are read once by day, and the totals, the month rows and the averages are all worked
// out from those two maps.
ReportTable SalesvsPurchaseProfitAnalysis(sd::Db& db, const QDate& from, const QDate& to)
{
    ReportTable t;
    t.kind = QLatin1String(kSalesVsPurchaseProfit);
    t.title = period("Sales vs Purchase Profit Analysis From ", from, to);
    t.setColumnCount(4);
    t.setRowCount(3);
    accounts::Step(sd::MsgIcon::Information, [&] {
        // The whole months the period touches, read once by day.
        const QDate first(from.year(), from.month(), 1);
        const QDate lastMonth(to.year(), to.month(), 1);
        const QDate last = lastMonth.addDays(mdlStock::DaysInMonth(lastMonth) - 1);
        const std::map<QDate, double> sales = byDay(db, QStringLiteral("tblSales"), QStringLiteral("BillAmt"), kPendingSales, first, last);
        const std::map<QDate, double> purchases = byDay(db, QStringLiteral("tblPurchase"), QStringLiteral("BillAmount"), kPendingPurchases, first, last);
        // The totals keep to the exact dates, whereas the month rows take whole months. With a
        // start on the 10th, the first month's row also holds the bills of the 1st to the 9th, and
        // the rows then need not add up to the total.
        const double s = sumOver(sales, from, to), p = sumOver(purchases, from, to);
        // Equal totals count as a loss. The word chosen here also heads the month columns, even
        // where a single month went the other way.
        const bool profit = s > p;
        const QString word = profit ? QStringLiteral("Profit") : QStringLiteral("Loss");
        const double stock =
            db.scalar(QStringLiteral("SELECT SUM(h.PvalueIN - h.PvalueOut) FROM tblStockHistory h WHERE h.VchDate <= ? AND "
                                     "EXISTS (SELECT 1 FROM tblItemMaster i WHERE i.ItemID = h.ItemID)"),
                      {to})
                .toDouble();
        // Rows 1 to 8 are fixed places: the summary in 1 to 6, an empty row 7 and the months'
        // headings in 8. The month rows are added from 9 on, which the total at the end relies on.
        t.setRowCount(9);
        // The difference keeps its sign under either caption: sales of 900 against purchases of
        // 1000 show as a Total Loss of -100.
        const std::pair<QString, double> summary[] = {{QStringLiteral("Total Sales Value"), s},
                                                      {QStringLiteral("Total Purchase Value"), p},
                                                      {profit ? QStringLiteral("Total Profit") : QStringLiteral("Total Loss"), s - p}};
        for (int r = 1; r <= 3; ++r) {
            t.setText(r, 0, summary[r - 1].first);
            t.setText(r, 1, amount(summary[r - 1].second));
        }
        t.setText(4, 0, QStringLiteral("Average ") + word);
        t.setText(5, 0, QStringLiteral("Avg Targetted ") + word + QStringLiteral(" in 12 months"));
        t.setText(6, 0, QStringLiteral("Balance Stock"));
        t.setText(6, 1, amount(stock));
        t.setText(8, 0, QStringLiteral("Month"));
        t.setText(8, 1, word + QStringLiteral(" %"));
        t.setText(8, 2, word + QStringLiteral(" Value"));
        for (int c = 0; c < 3; ++c)
            t.style(8, c).bold = true;

        // A row per calendar month from the period's first month to its last.
        int firstMoved = -1, lastMoved = -1;
        for (QDate d = from; d <= to; d = d.addMonths(1)) {
            const QDate start(d.year(), d.month(), 1);
            const QDate end = start.addDays(mdlStock::DaysInMonth(start) - 1);
            const double ms = sumOver(sales, start, end), mp = sumOver(purchases, start, end);
            const int r = t.addRow();
            t.setText(r, 0, QLocale::c().monthName(d.month()) + QStringLiteral(" - ") + QString::number(d.year()));
            const QString value = amount(ms - mp);
            t.setText(r, 2, value);
            // The percent is over the month's sales: 1000 sold and 800 bought gives 20. A month
            // with purchases only keeps its value but has no percent.
            if (ms != 0)
                t.setText(r, 1, amount((ms - mp) / ms * 100));
            // Tested on the amount as printed, so a difference that the format rounds away does
            // not mark the month as moved; nor does a month whose sales equal its purchases.
            if (LeadingNumber(value) != 0) {
                if (firstMoved < 0)
                    firstMoved = r;
                lastMoved = r;
            }
        }
        double average = 0, target = 0;
        // The average spreads the total over the months from the first moved to the last, idle
        // ones between them included; the target carries it on to the last month row. With months
        // in rows 9 to 20, movement in rows 11 to 14 and a profit of 400, the average is 400 / 4 =
        // 100 and the target 100 * (21 - 11) = 1000. When no month moved, both stay 0.
        if (firstMoved > 0) {
            average = (s - p) / (lastMoved - firstMoved + 1);
            target = average * (t.rowCount() - firstMoved);
        }
        t.setText(4, 1, amount(average));
        t.setText(5, 1, amount(target));
        t.column(1).align = u'>';
        t.column(2).align = u'>';
        MangeColumnWidth(t, true, {0.3, 0.1, 0.1, 0});
        // Starts at the first month row, so that the summary above stays out of the sum, and adds
        // the values only, not the percents.
        SumupCols(t, 9, {2});
    });
    return t;
}

void RegisterProfitTrading()
{
    sales::DefinePeriodReport(QLatin1String(kItemWiseProfit), itemWise);
    sales::DefinePeriodReport(QLatin1String(kItemsSoldOnLoss), sold);
    // The financial year whatever the pickers say: nothing to re-run.
    ReportDefinition d;
    d.kind = QLatin1String(kSalesVsPurchaseProfit);
    // The rows-arrived callback is left unused: the table is handed back whole.
    d.compute = [](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
        ReportTable t = SalesvsPurchaseProfitAnalysis(db, r.from, r.to);
        t.kind = r.kind;
        return t;
    };
    // The first column holds captions here and not the key of an item or a bill, so a row has
    // nothing to open.
    d.drillDown = [](const ReportTable&, int, const ReportRequest&) { return false; };
    RegisterReport(std::move(d));
}

}  // namespace reports::analysis
