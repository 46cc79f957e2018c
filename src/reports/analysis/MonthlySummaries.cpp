// Reports by month: each item's quantity sold (or bought) in every month of a period beside its
// stock, and the totals of each kind of voucher a month (or a day). The database has no common
// way to take a date apart, so rows are read a day at a time and summed into months here.
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/engine/GridOps.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "platform/Messages.h"

#include <QHash>
#include <array>
#include <map>
#include <set>

namespace reports::analysis {

namespace monthly {

// Calendar months from the first date's to the second's (0 within one month).
int monthsBetween(const QDate& from, const QDate& to) { return (to.year() - from.year()) * 12 + to.month() - from.month(); }

// Month names in English whatever the computer's language.
QString monthName(int month)
{
    // The month must be 1 to 12, as a valid QDate gives it; the index is not checked.
    static const char* const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    return QLatin1String(names[month - 1]);
}

// Formats a sum in the company's amount format. Totals are added from the numbers, not from these
// texts.
QString amount(double v) { return mdlMain::FormatNumber(v, AppState.gstrAmountFormat); }

// "col IN (?,?) AND " over the names, bound in order.
QString inList(const QString& column, const QStringList& names, sd::Params& p) { return VoucherTypeFilter{names}.condition(column, p); }

// A query's sums by day over [from, to]; rows of (day, sum).
void sumsByDay(sd::Db& db, const QString& table, const QString& dateColumn, const QString& sumOf, const QString& condition,
               const QDate& from, const QDate& to, const std::function<void(const QDate&, double)>& add, sd::Params p = {})
{
    // The condition stands directly before the date test, so it must be empty or end in "AND ".
    // Its own values are already in p and the two dates are appended after them, matching the
    // order of the placeholders. The four-text arg() fills the places in one pass, so a percent
    // sign inside an argument is not taken for a place.
    const QString sql = QStringLiteral("SELECT %2, SUM(%3) FROM %1 WHERE %4%2 >= ? AND %2 < ? GROUP BY %2").arg(table, dateColumn, sumOf, condition);
    // The day after the end is excluded, so bills stamped at any hour of the last day count.
    // Stamps with different times form different groups, so one day may arrive in several rows and
    // the callback has to add, not assign.
    p << from << to.addDays(1);
    db.each(sql, p, [&](const sd::Row& r) {
        add(r.date(0), r.num(1));
        return true;
    });
}

}  // namespace monthly

// Builds one row an item in two passes. The stock movements are first summed by item and month
// into memory, then the items are read in order and joined to those sums by item id. An item found
// in tblSalesItem is listed even when nothing moved in the period; its month cells stay blank.
ReportTable MonthlyAnalysisItem(sd::Db& db, const QDate& from, const QDate& to, bool sales, qint64 category)
{
    using namespace monthly;
    ReportTable t;
    t.title = QLatin1String(kMonthlyAnalysisItem);
    // 15 January to 2 March gives 2 + 1 = 3 columns, as both end months count. The floor of 0
    // keeps one month column when the dates are reversed.
    const int months = std::max(0, monthsBetween(from, to)) + 1;
    // Columns 0 to 6 hold the item, its stock, the total and the daily average. Moving this number
    // means changing the format string, the widths and the cells written below as well.
    const int firstMonth = 7;
    t.setColumnCount(firstMonth + months + 1);
    // The format string names columns 0 to 6 only, so the full count is set again after it and
    // before the month columns are captioned.
    t.setFormatString(QStringLiteral("<ItemID|<ItemID|<ItemName|<ItemCode|>QOH |> Total") +
                      QLatin1String(sales ? "Sales" : "Purchase") + QStringLiteral(" |>AvgPerDay "));
    t.setColumnCount(firstMonth + months + 1);
    const QDate firstDay(from.year(), from.month(), 1);
    for (int k = 0; k < months; ++k) {
        const QDate m = firstDay.addMonths(k);
        const int c = firstMonth + k;
        // Gives captions such as "Jan-2024"; the year keeps the two ends of a period of over a
        // year apart.
        t.setCaption(c, monthName(m.month()).left(3) + u'-' + QString::number(m.year()));
        t.column(c).colData = m.year();
        t.column(c).align = u'>';
        t.column(c).width = 1000;
    }
    MangeColumnWidth(t, true, {0, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
    // Row 0 is the heading and row 1 the first row to fill. The item loop writes into the last row
    // and then adds a fresh one, so the grid ends with an empty row.
    t.setRowCount(2);
    t.fixedRows = 1;

    // Each item's quantities a month, from the movements of the kinds.
    const QStringList kinds = sales ? QStringList{QStringLiteral("POS Billing"), QStringLiteral("Sales"), QStringLiteral("Quotation"),
                                                  QStringLiteral("Sales Cash"), QStringLiteral("Sales Credit"),
                                                  QStringLiteral("Estimate"), QStringLiteral("Sales Advanced")}
                                    : QStringList{QStringLiteral("Purchase"), QStringLiteral("Local Purchase"),
                                                  QStringLiteral("Purchase Cash"), QStringLiteral("Purchase Credit")};
    // Holds just the items with a movement in the period, each with one figure a month.
    QHash<qint64, std::vector<double>> moved;
    {
        sd::Params p;
        // Binds the kinds before the dates go in, because the condition comes first in the
        // statement.
        const QString cond = inList(QStringLiteral("VchType"), kinds, p);
        p << from << to.addDays(1);
        db.each(QStringLiteral("SELECT ItemID, VchDate, SUM(%1) FROM tblStockHistory WHERE %2VchDate >= ? AND VchDate < ? "
                               "GROUP BY ItemID, VchDate")
                    .arg(QLatin1String(sales ? "QtyOut" : "QtyIN"), cond),
                p, [&](const sd::Row& r) {
                    std::vector<double>& q = moved[static_cast<qint64>(r.num(0))];
                    // A first look-up creates an empty vector, which must be sized before a month
                    // is written into it.
                    if (q.empty())
                        q.assign(static_cast<size_t>(months), 0.0);
                    // Counted from the start month, whatever the day: with a period from 10
                    // January, a movement on 3 March gives 2 and lands in column 9. The range test
                    // guards the vector's bounds.
                    const int k = monthsBetween(from, r.date(1));
                    if (k >= 0 && k < months)
                        q[static_cast<size_t>(k)] += r.num(2);
                    return true;
                });
    }
    // Both ends of the period count as days.
    const double days = static_cast<double>(from.daysTo(to) + 1);
    sd::Params p;
    QString items = QStringLiteral(
        "SELECT 'OpenHistory', i.ItemID, i.ItemName, i.ItemCode, (SELECT SUM(v.QOH) FROM vwStockQty v WHERE v.ItemID = i.ItemID) "
        "FROM tblItemMaster i WHERE EXISTS (SELECT 1 FROM tblSalesItem s WHERE s.ItemID = i.ItemID)");
    if (category > 0) {
        items += QStringLiteral(" AND i.CategoryID = ?");
        p << category;
    }
    items += QStringLiteral(" ORDER BY i.ItemID");
    db.each(items, p, [&](const sd::Row& r) {
        const int row = t.rowCount() - 1;
        for (int c = 0; c < 4; ++c)
            t.setText(row, c, r.text(c));
        t.setText(row, 4, mdlMain::FormatNumber(r.num(4), AppState.gstrQtyFormat));
        double total = 0;
        QString average = QStringLiteral("0");
        // The id is field 1, since field 0 is the constant text 'OpenHistory'. An item without
        // movements skips the loop and keeps a total of 0 and an average of "0".
        if (const auto it = moved.constFind(static_cast<qint64>(r.num(1))); it != moved.constEnd())
            for (int k = 0; k < months; ++k) {
                const double q = (*it)[static_cast<size_t>(k)];
                if (q == 0)
                    continue;
                t.setText(row, firstMonth + k, mdlMain::FormatNumber(q, AppState.gstrQtyFormat));
                total += q;
                // Worked out again with the running total, so the last month that moved leaves the
                // final figure: 10 and then 20 over 60 days end as 30 / 60 = 0.5. A reversed
                // period reads no movements, so its day count of 0 or less is never divided by.
                average = amount(total / days);
            }
        t.setText(row, 5, fig::text(total));
        t.setText(row, 6, average);
        t.addRow();
        return true;
    });
    return t;
}

namespace monthly {

// The eight columns of the summary, each the sum of its own kind.
enum Column { Sales = 1, PettySales, SalesReturn, Purchase, LocalPurchase, PurchaseReturn, Receipt, Payment };

using Sums = std::array<double, 9>;

// The kinds' sums by day over [from, to].
std::map<QDate, Sums> daySums(sd::Db& db, const QDate& from, const QDate& to)
{
    // Ordered by date and holding just the days for which a query returned a row; callers must
    // treat a missing day as zeros.
    std::map<QDate, Sums> days;
    const auto into = [&days](int column) {
        return [&days, column](const QDate& d, double v) {
            // The first figure of a day creates its row of zeros; later ones, from the same query
            // or another kind's, add to it. Slot 0 stays unused so that a slot's number is also
            // its grid column.
            Sums& s = days.try_emplace(d, Sums{}).first->second;
            s[static_cast<size_t>(column)] += v;
        };
    };
    const auto byTypes = [&](const QString& table, const QString& date, const QString& sumOf, const QString& extra,
                             const QStringList& types, int column) {
        sd::Params p;
        // The extra condition goes in front of the list and must carry no placeholders, as only
        // the names and the dates are bound.
        const QString cond = extra + inList(QStringLiteral("VchType"), types, p);
        sumsByDay(db, table, date, sumOf, cond, from, to, into(column), p);
    };
    const QString sales = QStringLiteral("tblSales"), purchases = QStringLiteral("tblPurchase"),
                  journal = QStringLiteral("tblStockJournal");
    const QString uncancelled = QStringLiteral("Cancelled = 0 AND ");
    byTypes(sales, QStringLiteral("InvDate"), QStringLiteral("BillAmt"), uncancelled,
            {QStringLiteral("Sales"), QStringLiteral("Quotation"), QStringLiteral("Sales Cash"), QStringLiteral("Sales Credit"),
             QStringLiteral("Estimate"), QStringLiteral("Sales Advanced")},
            Sales);
    byTypes(sales, QStringLiteral("InvDate"), QStringLiteral("BillAmt"), uncancelled, {QStringLiteral("Petty Sales")}, PettySales);
    byTypes(purchases, QStringLiteral("InvDate"), QStringLiteral("BillAmount"), {},
            {QStringLiteral("Purchase"), QStringLiteral("Purchase Cash"), QStringLiteral("Purchase Credit")}, Purchase);
    byTypes(purchases, QStringLiteral("InvDate"), QStringLiteral("BillAmount"), {},
            {QStringLiteral("Local Purchase"), QStringLiteral("LocalPurchase")}, LocalPurchase);
    byTypes(journal, QStringLiteral("VchDate"), QStringLiteral("Amount"), {}, {QStringLiteral("Purchase Return")}, PurchaseReturn);
    byTypes(journal, QStringLiteral("VchDate"), QStringLiteral("Amount"), {}, {QStringLiteral("Sales Return")}, SalesReturn);
    const auto postings = [&](const QString& sumOf, const QStringList& types, int column) {
        sd::Params p;
        // Only vouchers with Optional = 0 count. The caller picks the side to sum: AmountD for
        // receipts, AmountC for payments.
        const QString cond = QStringLiteral("Optional = 0 AND ") + inList(QStringLiteral("TrType"), types, p);
        sumsByDay(db, QStringLiteral("tblVoucher"), QStringLiteral("TrDate"), sumOf, cond, from, to, into(column), p);
    };
    postings(QStringLiteral("AmountD"),
             {QStringLiteral("Receipt"), QStringLiteral("Receipt Cheque"), QStringLiteral("Credit Note"), QStringLiteral("Debit Note")},
             Receipt);
    postings(QStringLiteral("AmountC"),
             {QStringLiteral("Payment"), QStringLiteral("Payment Cheque"), QStringLiteral("Payment Salary"),
              QStringLiteral("Petty Cash Payments"), QStringLiteral("Cash Deposit"), QStringLiteral("Assets Purchase")},
             Payment);
    return days;
}

// The days of the period with a posting (of the listed kinds, when given).
std::set<QDate> postingDays(sd::Db& db, const QDate& from, const QDate& to, const QStringList& kinds)
{
    sd::Params p;
    // No kinds means no condition at all, so a posting of any type makes its day count.
    const QString cond = kinds.isEmpty() ? QString() : inList(QStringLiteral("TrType"), kinds, p);
    p << from << to.addDays(1);
    std::set<QDate> days;
    db.each(QStringLiteral("SELECT DISTINCT TrDate FROM tblVoucher WHERE %1TrDate >= ? AND TrDate < ?").arg(cond), p,
            [&](const sd::Row& r) {
                // DISTINCT works on the stored stamp, so one day may come back more than once; the
                // set keeps it once and in date order.
                days.insert(r.date(0));
                return true;
            });
    return days;
}

}  // namespace monthly

// Lays out one row a day or a month, then a line, the totals and a closing line. Postings in
// tblVoucher decide which rows exist, while daySums supplies the figures. A day or month with
// postings but no sums shows zeros, and sums without a posting row are left out of the totals too.
ReportTable MonthlySummary(sd::Db& db, const QDate& from, const QDate& to, bool detailed)
{
    using namespace monthly;
    // A year and the same month again passes: January 2023 to January 2024 counts 12, while
    // February 2024 would count 13.
    if (monthsBetween(from, to) > 12)
        sd::MsgBox(QLatin1String(kLimitTwelveMonths), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    ReportTable t;
    const QString f = QLatin1String(mdlMain::kShortDateFormat);
    t.title = QLatin1String(detailed ? "Daily VoucherType " : "Monthly VoucherType Summary ") + QStringLiteral(" Statement ") +
              from.toString(f) + QStringLiteral(" - ") + to.toString(f);
    t.setColumnCount(9);
    // Row 1 is a blank placeholder under the heading; the rows proper are added after it and it is
    // removed at the end.
    t.setRowCount(2);
    t.fixedRows = 1;
    t.setFormatString(QStringLiteral("MonthName |>Sales   |>PettySales   |>SalesReturn |> Purchase |> LocalPurchase |> Purchase Return |> "
                                     "Receipt |>Payment "));

    // The rows: the days (or the months, by year and month) with postings; their sums.
    std::vector<std::pair<QString, Sums>> rows;
    if (detailed) {
        const std::set<QDate> days = postingDays(
            db, from, to,
            {QStringLiteral("POS Billing"), QStringLiteral("Sales"), QStringLiteral("Quotation"), QStringLiteral("Sales Cash"),
             QStringLiteral("Sales Credit"), QStringLiteral("Estimate"), QStringLiteral("Sales Advanced"), QStringLiteral("PettySales"),
             QStringLiteral("Petty Sales"), QStringLiteral("Purchase"), QStringLiteral("Local Purchase"), QStringLiteral("Purchase Cash"),
             QStringLiteral("Purchase Credit"), QStringLiteral("LocalPurchase"), QStringLiteral("Purchase Return"),
             QStringLiteral("Sales Return"), QStringLiteral("Receipt"), QStringLiteral("Payment")});
        const std::map<QDate, Sums> sums = daySums(db, from, to);
        for (const QDate& d : days) {
            const auto it = sums.find(d);
            // The look-up uses find, so a day without sums gets zeros without being added to the
            // map.
            rows.emplace_back(d.toString(f), it == sums.end() ? Sums{} : it->second);
        }
    } else {
        // Pairs of year and month sort by year first, so December 2023 comes before January 2024.
        std::set<std::pair<int, int>> months;
        for (const QDate& d : postingDays(db, from, to, {}))
            months.insert({d.year(), d.month()});
        // Whole months, each of its own year.
        const QDate start(from.year(), from.month(), 1);
        // The last day of the end month. For 15 January to 10 March the sums run from 1 January to
        // 31 March, while the rows come from postings within the dates as picked.
        const QDate end = QDate(to.year(), to.month(), 1).addMonths(1).addDays(-1);
        std::map<std::pair<int, int>, Sums> byMonth;
        for (const auto& [d, s] : daySums(db, start, end)) {
            Sums& m = byMonth[{d.year(), d.month()}];
            // Begins at 1 because slot 0 holds no figure.
            for (size_t c = 1; c < s.size(); ++c)
                m[c] += s[c];
        }
        // A period holding a month twice names the year too.
        const bool withYear = monthsBetween(from, to) >= 12;
        for (const auto& ym : months) {
            // From April 2023 to April 2024 the two rows read "April 2023" and "April 2024"; up to
            // March 2024 the first is plain "April".
            const QString name = monthName(ym.second) + (withYear ? QStringLiteral(" ") + QString::number(ym.first) : QString());
            rows.emplace_back(name, byMonth.count(ym) ? byMonth[ym] : Sums{});
        }
    }

    Sums total{};
    // One empty row is kept ready throughout: the loop fills it and adds the next, and the one
    // left over takes the line above the totals. With nothing to list, that line follows at once.
    int row = t.addRow();
    for (const auto& [name, sums] : rows) {
        t.setText(row, 0, name);
        for (int c = Sales; c <= Payment; ++c) {
            t.setText(row, c, amount(sums[static_cast<size_t>(c)]));
            // Adds the unformatted sums, so rounding in the cells does not build up in the totals.
            total[static_cast<size_t>(c)] += sums[static_cast<size_t>(c)];
        }
        row = t.addRow();
    }
    DrawLineOnGrid(t, row, 1);
    row = t.addRow();
    for (int c = Sales; c <= Payment; ++c)
        t.setText(row, c, amount(total[static_cast<size_t>(c)]));
    DrawLineOnGrid(t, t.addRow(), 1);
    // Drops the blank placeholder. It comes after the last use of a row number, because removing
    // it moves the rows below up by one.
    t.removeRow(1);
    MangeColumnWidth(t, true, std::vector<double>(9, 0.1));
    return t;
}

}  // namespace reports::analysis
