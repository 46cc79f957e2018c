// The budget variance: the saved budget of each budgeted account group, month by month, against
// what the group's ledgers moved (debits less credits) in that month, from the ledgers' day totals.
#include "books/Accounts.h"
#include "books/engine/Budget.h"
#include "core/Helpers.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/StatementKit.h"
#include "reports/statements/Statements.h"

#include <QHash>

namespace reports::statements {

namespace {

constexpr int kAmountWidth = 1000;  // twips

// Debits less credits of each group's ledgers in each month of the period, keyed "group/month".
QHash<QString, double> actuals(sd::Db& db, const QDate& from, const QDate& to)
{
    QHash<QString, double> out;
    // The read groups by day, and the callback folds the days into months. Ledgers with an id of
    // zero or below are left out.
    db.each(QStringLiteral("SELECT l.AccountGroupID AS GroupID, d.TrDate AS TrDate, CAST(SUM(d.Balance) AS BIGINT) AS "
                           "Units FROM tblLedgerDayTotal d JOIN tblLedger l ON l.LID = d.LedgerID WHERE l.LID > 0 AND "
                           "d.TrDate BETWEEN ? AND ? GROUP BY l.AccountGroupID, d.TrDate"),
            {from, to}, [&](const sd::Row& r) {
                const QDate day = r.date(QStringLiteral("TrDate"));
                // The key carries the year as well as the month, without padding: group 12 in
                // April 2025 is "12/2025-4". The lookup further down must build exactly the same
                // text, or it finds nothing and takes the month as zero.
                out[QStringLiteral("%1/%2-%3").arg(r.id(QStringLiteral("GroupID"))).arg(day.year()).arg(day.month())] +=
                    mdlAccounts::FromUnits(r.value(QStringLiteral("Units")));
                return true;
            });
    return out;
}

}  // namespace

// Builds the grid in stages that depend on each other: group rows, month columns, saved budgets,
// actuals with variances, then totals. The later stages read figures back from the cells, so their
// order matters. Each database stage catches its own failure, so the statement is still returned
// with whatever was filled.
ReportTable VarianceAnalysis(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    ReportTable t;
    t.kind = request.kind;
    t.title = request.title;
    t.fixedRows = 2;
    t.setColumnCount(2);
    t.addRow();
    // The requested dates are only a fallback: a saved budget period replaces both of them.
    QDate from = request.from, to = request.to;
    try {
        if (const auto saved = books::budget::SavedPeriod(db)) {
            from = saved->from;
            to = saved->to;
        }
    } catch (const std::exception& e) {
        Tell(e);
    }
    // Rows 0 and 1 hold the headings, so 1 here means no groups and the loops starting at row 2 do
    // nothing.
    int lastGroupRow = 1;
    try {
        for (const books::budget::BudgetGroup& g : books::budget::BudgetGroups(db)) {
            const int row = t.addRow();
            t.setText(row, 0, g.name);
            // The group id kept on the row is what ties saved amounts and ledger movements to it;
            // the name is only shown.
            t.row(row).rowData = g.id;
            lastGroupRow = row;
        }
    } catch (const std::exception& e) {
        Tell(e);
    }
    t.addRow();  // stays empty at the bottom

    // Three columns a month (budgeted, actual, variance), then the three totals.
    const QVector<books::budget::Month> months = books::budget::Months(from, to);
    const int nMonths = static_cast<int>(months.size());
    // One name column, three for each month and three totals: twelve months give 40 columns, with
    // the totals in 37 to 39.
    t.setColumnCount(4 + 3 * nMonths);
    for (int k = 0; k < nMonths; ++k) {
        const int c = 1 + 3 * k;
        t.setText(0, c, months[k].heading);
        t.setText(1, c, QStringLiteral("Budgeted"));
        t.setText(1, c + 1, QStringLiteral("Actual"));
        t.setText(1, c + 2, QStringLiteral("Variance"));
        t.column(c + 2).colData = months[k].year;
    }
    const int cTotals = 1 + 3 * nMonths;
    t.setText(1, cTotals, QStringLiteral("TotalBudgeted"));
    t.setText(1, cTotals + 1, QStringLiteral("Total Actual"));
    t.setText(1, cTotals + 2, QStringLiteral("Total Variance"));
    for (int c = 1; c < t.columnCount(); ++c) {
        t.column(c).width = kAmountWidth;
        t.column(c).align = u'>';
    }
    t.column(0).width = 2400;

    auto groupRow = [&](qint64 group) {
        for (int r = 2; r <= lastGroupRow; ++r)
            if (t.row(r).rowData.toLongLong() == group)
                return r;
        return -1;
    };
    auto monthColumn = [&](int month, int year) {
        for (int k = 0; k < nMonths; ++k)
            if (months[k].month == month && months[k].year == year)
                return 1 + 3 * k;
        return -1;
    };
    try {
        for (const books::budget::Cell& cell : books::budget::SavedAmounts(db)) {
            const int r = groupRow(cell.groupId), c = monthColumn(cell.month, cell.year);
            // An amount for a group without a row, or for a month outside the period, is passed
            // over.
            if (r > 0 && c > 0)
                t.setText(r, c, cell.amount);
        }
    } catch (const std::exception& e) {
        Tell(e);
    }
    try {
        // Only a month whose ledgers moved to the debit shows its actual and variance.
        const QHash<QString, double> moved = nMonths > 0 ? actuals(db, QDate(from.year(), from.month(), 1),
                                                                   QDate(to.year(), to.month(), 1).addMonths(1).addDays(-1))
                                                         : QHash<QString, double>();
        for (int r = 2; r <= lastGroupRow; ++r) {
            for (int k = 0; k < nMonths; ++k) {
                const int c = 1 + 3 * k;
                // A month without movements has no key and gives 0. Rounding comes before the test
                // below, so a tiny remainder of the sums does not count as a debit.
                const double actual = mdlMain::RoundTo(
                    moved.value(QStringLiteral("%1/%2-%3").arg(t.row(r).rowData.toLongLong()).arg(months[k].year).arg(months[k].month)),
                    4);
                if (actual <= 0)
                    continue;
                t.setText(r, c + 1, mdlMain::NumberText(actual));
                // Reads the budget from its cell, so the saved amounts must already be in the
                // grid. A budget of 100 and an actual of 120 give 20.
                t.setText(r, c + 2, mdlMain::NumberText(actual - LeadingNumber(t.text(r, c))));
            }
        }
    } catch (const std::exception& e) {
        Tell(e);
    }
    for (int r = 2; r <= lastGroupRow; ++r) {
        double sums[3] = {};
        // The totals add the cells as shown, so a month without an actual adds its budget but no
        // variance. With budgets of 100 and 100 and a single actual of 120, they are 200, 120 and
        // 20.
        for (int k = 0; k < nMonths; ++k)
            for (int j = 0; j < 3; ++j)
                sums[j] += LeadingNumber(t.text(r, 1 + 3 * k + j));
        for (int j = 0; j < 3; ++j)
            t.setText(r, cTotals + j, mdlMain::NumberText(sums[j]));
    }
    FillStyletoFlexGrid(t);
    // Rows reach the pager only here, because every row is still being filled in until the totals
    // are done.
    Pager(onRows, 2).end(t);
    return t;
}

}  // namespace reports::statements
