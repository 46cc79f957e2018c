// The accounts display's lists of the analysis window: the customers holding loyalty points with
// their balance, the point entries up to a day, and the flat lists of items with their stock and
// of ledgers with their balances that another system imports, each row stamped with the company.
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/engine/GridOps.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"

#include <stdexcept>

namespace reports::analysis {

namespace pointlists {

// The one style for every list here: read() and the hand-built accounts list format with it, and
// SumupCols gets the same value so that total rows match the rest of the grid.
constexpr GridStyle kStyle = GridStyle::Accounts;

// Used for titles only. An invalid date turns into an empty text, so the title then simply lacks
// it.
QString dateText(const QDate& d) { return d.toString(QLatin1String(mdlMain::kShortDateFormat)); }

// Shared ending of the three lists that come straight from a query. Kind and title are set after
// ReadQuery because it hands back a whole new table; callers add widths and totals to the styled
// result.
ReportTable read(sd::Db& db, const ReportQuery& q, const ReportRequest& r, const QString& title)
{
    ReportTable t = ReadQuery(db, q);
    t.kind = r.kind;
    t.title = title;
    FillStyletoFlexGrid(t, kStyle);
    return t;
}

// A request without this option reads as an empty text, which pointLedger takes as "no party".
QString partyText(const ReportRequest& r) { return r.options.value(QLatin1String(kOptPartyText)).toString(); }

// "... till <to date>", then the customer as the search box names it, in capitals.
QString tillTitle(const char* head, const ReportRequest& r)
{
    // The customer line is there even when no party is chosen, with nothing after the colon. The
    // head must bring its own trailing blank, as the date follows it directly.
    return (QLatin1String(head) + dateText(r.to) + QStringLiteral("\r\n Customer : ") + partyText(r)).toUpper();
}

// Starts from the ledgers, not the entries, so each customer gets one row. EXISTS drops ledgers
// without any point entry but keeps those whose points cancel out: entries of +50 and -50 still
// list the customer, with 0.
ReportTable allCustomers(sd::Db& db, const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral(
        "SELECT l.LID AS \"LID\", l.LAliasName AS \"LAliasName\", l.LName AS \"LName\", l.Address AS \"Address\", "
        "(SELECT SUM(c.DrPoint - c.CrPoint) FROM tblCCardLedger c WHERE c.CustomerID = l.LID) AS \"Balance\" FROM tblLedger l "
        "WHERE EXISTS (SELECT 1 FROM tblCCardLedger e WHERE e.CustomerID = l.LID) ORDER BY l.LName, l.LID");
    ReportTable t = read(db, q, r, tillTitle("All Customer Point Ledger till ", r));
    MangeColumnWidth(t, false, {0});
    // Column 4 is Balance, counted from 0 in the order of the SELECT list; moving a selected
    // column means changing this number too.
    SumupCols(t, 1, {4}, kStyle);
    return t;
}

// Lists the entries, has SumupCols total both point columns, then derives a closing balance row
// from that total row. The column numbers below follow the SELECT list: 1 is the date, 3 the
// points added, 4 the points decreased.
ReportTable pointLedger(sd::Db& db, const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral(
        "SELECT c.InvID AS \"InvID\", c.InvDate AS \"InvDate\", c.VchType AS \"VchType\", c.DrPoint AS \"PointsAdded\", "
        "c.CrPoint AS \"PointsDecreased\", l.LAliasName AS \"CustomerCode\", l.LName AS \"CustomerName\", l.Address AS \"Address\", "
        "l.MobileNo AS \"MobileNo\", l.Area AS \"Area\", l.Phone AS \"phone\" FROM tblCCardLedger c "
        "INNER JOIN tblLedger l ON c.CustomerID = l.LID WHERE c.InvDate < ?");
    // Every entry of the to date, whatever its time of day.
    q.params << r.to.addDays(1);
    // A party picked before and then erased from the box is no filter.
    if (!partyText(r).trimmed().isEmpty() && !r.ids.isEmpty() && r.ids.front() > 0) {
        // Placeholders are filled by position: the date's comes first in the text, so the party id
        // must be appended after it.
        q.sql += QStringLiteral(" AND l.LID = ?");
        q.params << r.ids.front();
    }
    // The entry's own ID comes last so that several entries of one customer on the same date keep
    // a fixed order.
    q.sql += QStringLiteral(" ORDER BY c.InvDate, l.LAliasName, c.ID");
    ReportTable t = read(db, q, r, tillTitle("Customer Wise Point Ledger till ", r));
    FormatDateinGrid(t, 1, QStringLiteral("1"));
    MangeColumnWidth(t, false, {0});
    SumupCols(t, 1, {3, 4}, kStyle);
    // Searches upwards because the total row stands below the entries, and stops before the
    // heading in row 0. Without a "Total:" row no balance row is added.
    for (int row = t.rowCount() - 1; row >= 1; --row)
        if (t.text(row, 0) == u"Total:") {
            // The totals exist only as cell text, so they are read back as numbers: 120 added and
            // 45 decreased give a balance of 75.
            const double balance = LeadingNumber(t.text(row, 3)) - LeadingNumber(t.text(row, 4));
            const int closing = t.addRow();
            t.setText(closing, 1, QLatin1String(kBalancePoints));
            t.setText(closing, 3, fig::text(balance));
            break;
        }
    return t;
}

// The company's name as a column of every row (bound: a name may hold a quote).
const QString kCompany = QStringLiteral("CAST(? AS VARCHAR(200)) AS \"CostCentre\"");

// The first SELECT gives every item with a category one row of quantity 0 and no batch; the second
// adds the rows of vwStockQty. An item with two batches thus shows three rows. UNION merges rows
// equal in every column, and matches columns by position, so both lists must change together.
ReportTable stockMigration(sd::Db& db, const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral(
                "SELECT i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", c.Category AS \"Category\", "
                "i.Manufacturer AS \"Manufacturer\", 0 AS \"QOH\", i.Prate AS \"PRate\", i.Srate AS \"SRate\", i.MRP AS \"MRP\", "
                "i.GstPer AS \"GSTPER\", i.CstPer AS \"CSTPER\", i.PSTPER AS \"PSTPER\", i.RateInclusive AS \"RateInclusive\", "
                "i.RateInclusivePurchase AS \"RateInclusivePurchase\", i.Unit AS \"Unit\", i.Description AS \"Description\", "
                "'' AS \"BatchCode\", %1, i.ProductType AS \"ProductType\", i.ProductTypeID AS \"ProductTypeID\" "
                "FROM tblItemMaster i INNER JOIN tblCategories c ON i.CategoryID = c.CategoryID "
                "UNION "
                "SELECT v.ItemCode, v.ItemName, c.Category, i.Manufacturer, v.QOH, v.Prate, v.Srate, v.MRP, v.GstPer, v.CstPer, "
                "i.PSTPER, v.RateInclusive, i.RateInclusivePurchase, v.Unit, i.Description, v.BatchCode, %1, i.ProductType, "
                "i.ProductTypeID FROM vwStockQty v INNER JOIN tblItemMaster i ON v.ItemID = i.ItemID "
                "INNER JOIN tblCategories c ON i.CategoryID = c.CategoryID WHERE v.ItemCode <> '' "
                "ORDER BY \"ProductType\", \"ItemCode\", \"BatchCode\", \"QOH\"")
                .arg(kCompany);
    // Bound twice because arg() puts the company expression, with its placeholder, in both halves
    // of the UNION.
    q.params << AppState.gstrCompanyName << AppState.gstrCompanyName;
    return read(db, q, r,
                (QStringLiteral("Stock For Excel Migration   from ") + dateText(r.from) + QStringLiteral(" To ") + dateText(r.to))
                    .toUpper());
}

// One row a ledger, its balance as the books keep it (debit positive) and its side.
ReportTable accountsMigration(sd::Db& db, const ReportRequest& r)
{
    ReportTable t;
    t.kind = r.kind;
    t.title = (QStringLiteral("Accounts For Excel Migration   from ") + dateText(r.from) + QStringLiteral(" To ") + dateText(r.to)).toUpper();
    const QStringList captions = {QStringLiteral("LAliasName"), QStringLiteral("LName"),    QStringLiteral("AccountGroup"),
                                  QStringLiteral("Address"),    QStringLiteral("Phone"),    QStringLiteral("Fax"),
                                  QStringLiteral("OpBalance"),  QStringLiteral("Type"),     QStringLiteral("Area"),
                                  QStringLiteral("MobileNo"),   QStringLiteral("CostCentre")};
    // One column more than there are captions: 12 for 11, the last staying blank.
    t.setColumnCount(static_cast<int>(captions.size()) + 1);
    for (int c = 0; c < captions.size(); ++c)
        t.setCaption(c, captions[c]);
    struct Ledger {
        qint64 id;
        QStringList cells;
    };
    // Ledgers are collected first and their balances fetched in a second pass, so LedgerBalance is
    // not called on this connection while the query is still delivering rows.
    std::vector<Ledger> ledgers;
    db.each(QStringLiteral("SELECT l.LID, l.LAliasName, l.LName, g.AccountGroup, l.Address, l.Phone, l.Fax, l.Area, l.MobileNo "
                           "FROM tblLedger l INNER JOIN tblAccountGroup g ON l.AccountGroupID = g.AccountGroupID "
                           "ORDER BY l.LName, l.LID"),
            {}, [&](const sd::Row& row) {
                // Cells stand in caption order. The two empty texts hold places 6 and 7, OpBalance
                // and Type, for the loop below; without them Area and the cells after it would
                // shift left.
                ledgers.push_back({static_cast<qint64>(row.num(0)), {row.text(1), row.text(2), row.text(3), row.text(4), row.text(5), row.text(6),
                                               QString(), QString(), row.text(7), row.text(8), AppState.gstrCompanyName}});
                return true;
            });
    for (Ledger& l : ledgers) {
        const double balance = mdlAccounts::LedgerBalance(db, l.id);
        l.cells[6] = mdlMain::FormatNumber(balance, AppState.gstrAmountFormat);
        // Decided on the unrounded balance; exactly zero counts as "Cr".
        l.cells[7] = balance > 0 ? QStringLiteral("Dr") : QStringLiteral("Cr");
        const int row = t.addRow();
        for (int c = 0; c < l.cells.size(); ++c)
            t.setText(row, c, l.cells[c]);
    }
    FillStyletoFlexGrid(t, kStyle);
    return t;
}

}  // namespace pointlists

// Picks the list by comparing the request's kind with InlineKind of each key, so a request must
// carry a kind built the same way.
ReportTable AccountsDisplayList(sd::Db& db, const ReportRequest& r)
{
    using Compute = ReportTable (*)(sd::Db&, const ReportRequest&);
    // A new list needs its pair here to be reachable.
    const std::pair<const char*, Compute> lists[] = {{kAllCustomers, pointlists::allCustomers},
                                                     {kPointLedger, pointlists::pointLedger},
                                                     {kStockMigration, pointlists::stockMigration},
                                                     {kAccountsMigration, pointlists::accountsMigration}};
    for (const auto& [key, compute] : lists)
        if (r.kind == InlineKind(QLatin1String(key)))
            return compute(db, r);
    // An unknown kind is an error for the caller to handle, not an empty grid that would look like
    // a list without rows.
    throw std::invalid_argument(QStringLiteral("No list of the kind \"%1\".").arg(r.kind).toStdString());
}

}  // namespace reports::analysis
