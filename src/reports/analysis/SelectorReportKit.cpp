/*
 * Shared building blocks for the reports: grid layouts, and SQL conditions that add their own
 * parameters. DatedVoucherQuery joins such pieces into a parent query of dates and a child query
 * of vouchers. Parameters are positional, so each must be appended in the order its question mark
 * appears.
 */
#include "reports/analysis/SelectorReportKit.h"

namespace reports::analysis {

sales::GridLayout FlatLayout(const QString& format, std::vector<double> widths, std::vector<int> totals, const QString& dates)
{
    sales::GridLayout g;
    g.format = format;
    g.widths = std::move(widths);
    g.totals = std::move(totals);
    g.dates = dates;
    return g;
}

// With one parent column, child columns 1, 2 and 3 move to places 0, 1 and 2.
sales::GridLayout ShapedLayout(int parentColumns, const QString& format, std::vector<double> widths, std::vector<int> totals,
                               const QString& dates)
{
    sales::GridLayout g = FlatLayout(format, std::move(widths), std::move(totals), dates);
    // The drill-down reads the child's opentype, id and voucher type from the first three columns.
    g.moves = {{parentColumns, 0}, {parentColumns + 1, 1}, {parentColumns + 2, 2}};
    return g;
}

// Lead {0, 0, 0}, share 10, columns 3 to 5 and tail {20} give 0, 0, 0, 10, 10, 10, 20. The bounds
// only set the count, so lead must already cover the columns before first.
std::vector<double> Shares(std::vector<double> lead, double share, int first, int last, std::initializer_list<double> tail)
{
    std::vector<double> w = std::move(lead);
    for (int c = first; c <= last; ++c)
        w.push_back(share);
    w.insert(w.end(), tail);
    return w;
}

// Both end dates are included.
QString PeriodBetween(const ReportRequest& r, const QString& column, sd::Params& params)
{
    params << r.from;
    params << r.to;
    return column + QStringLiteral(" BETWEEN ? AND ?");
}

QString OfParentKind(const QString& column, const QString& parentKind, sd::Params& params)
{
    params << parentKind;
    return column + QStringLiteral(" IN (SELECT VchTypeID FROM tblVchType WHERE ParentID = ?)");
}

ReportQuery DatedVoucherQuery(const ReportRequest& r, const DatedVouchers& s)
{
    ReportQuery q;
    q.params = s.parentParams;
    q.sql = QStringLiteral("SELECT DISTINCT sj.VchDate AS \"InvDate\" FROM tblStockJournal sj ");
    // The parent condition may use d and i only with these joins; DISTINCT folds the repeated
    // dates.
    if (s.withLines)
        q.sql += QStringLiteral("JOIN tblStockJournalDetail d ON sj.VchID = d.VchID JOIN tblItemMaster i ON d.ItemID = i.ItemID ");
    q.sql += QStringLiteral("WHERE ") + s.parentWhere + QStringLiteral(" AND ");
    q.sql += PeriodBetween(r, QStringLiteral("sj.VchDate"), q.params) + QStringLiteral(" ORDER BY sj.VchDate");
    ChildQuery c;
    // These come before the period's two dates, as childWhere does in the text.
    c.params = s.childParams;
    c.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", sj.VchID AS \"vchid\", sj.VchType AS \"vchtype\", sj.VchDate AS \"InvDate\", "
                           "sj.VchNo AS \"InvNo\", ") +
            s.childColumns + QStringLiteral(" FROM tblLedger l JOIN tblStockJournal sj ON l.LID = sj.LedgerID WHERE ") + s.childWhere +
            QStringLiteral(" AND ");
    // Only the parent's dates are kept: the period spares reading the rest.
    c.sql += PeriodBetween(r, QStringLiteral("sj.VchDate"), c.params) + QStringLiteral(" ORDER BY sj.VchDate, sj.VchNo, sj.VchID");
    // Both queries must keep the InvDate alias, which links them.
    c.parentColumns = c.childColumns = QStringList{QStringLiteral("InvDate")};
    c.ordered = true;
    q.child = std::move(c);
    return q;
}

}  // namespace reports::analysis
