// The tax listings of the sales: the state VAT annexures of the sales to VAT buyers (per bill, per
// buyer's TIN, per bill, rate, commodity and category) and the sales tax statement, the items
// sold at each tax rate.
#include "core/db/JitOff.h"
#include "reports/engine/PendingCopies.h"
#include "reports/sales/SalesReportFamilies.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

namespace reports::sales {

namespace {

// Bills of the VAT tax types, not cancelled, of the period and voucher types.
QString vatBills(const ReportRequest& r, sd::Params& p)
{
    p << QStringLiteral("VAT ExDuty") << QStringLiteral("VAT");
    QString s = QStringLiteral(" WHERE s.cancelled = 0 AND s.TaxType IN (?, ?) AND ") + r.vchTypes.condition(QStringLiteral("s.VchType"), p) +
                QStringLiteral("s.InvDate BETWEEN ? AND ?");
    p << r.from << r.to;
    return s;
}

ReportTable vatListing(sd::Db& db, const ReportRequest& r)
{
    ReportQuery q;
    GridLayout l;
    const char* words = nullptr;
    if (IsKind(r, kVatKarnataka)) {
        words = "Details of Sales (KARNATAKA) from ";
        q.sql = QStringLiteral("SELECT l.Fax AS \"TIN\", l.LAliasName AS \"Party\", ") + kPendingSales.number(QStringLiteral("s")) +
                QStringLiteral(" AS \"InvNo\", s.InvDate AS \"InvDate\", "
                               "s.GrossAmt AS \"NetValue\", s.TaxAmt AS \"TaxValue\", s.OtherExpense AS \"OtherValue\", s.BillAmt AS \"Total\" "
                               "FROM tblSales s JOIN tblLedger l ON s.LedgerId = l.LID") +
                vatBills(r, q.params) + QStringLiteral(" ORDER BY s.InvDate, s.InvNo, l.LAliasName, s.InvId");
        l.totals = Columns(4, 7);
        l.dates = QStringLiteral("3");
        l.pendingNumber = QStringLiteral("InvNo");
    } else if (IsKind(r, kVatMaharashtra)) {
        // Buyers without a TIN are one row under an empty TIN, the last. Summed with no bill to
        // mark, a copy not yet posted is left out: its tax is read again as it is posted.
        words = "Details of Sales (MHVAT) J1 from ";
        q.sql = QStringLiteral("SELECT COALESCE(l.Fax, '') AS \"TINNO\", SUM(s.Taxable) AS \"Taxable\", SUM(s.TaxAmt) AS \"TaxAmount\", "
                               "SUM(s.TaxAmt + s.Taxable) AS \"GrossTotal\" FROM tblSales s JOIN tblLedger l ON s.LedgerId = l.LID") +
                vatBills(r, q.params) + QStringLiteral(" AND ") + kPendingSales.posted(QStringLiteral("s")) +
                QStringLiteral(" GROUP BY COALESCE(l.Fax, '') ORDER BY 1 DESC");
        l.totals = Columns(1, 3);
    } else {
        words = "Details of Sales (TNVAT) from ";
        q.sql = QStringLiteral("SELECT s.Party AS \"Party\", l.Fax AS \"TINNo\", i.CommCode AS \"CommCode\", ") +
                kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS \"InvNo\", "
                               "s.InvDate AS \"InvDate\", SUM(si.iTaxableAmount) AS \"TaxableAmount\", SUM(si.TaxAmount) AS \"TaxAmount\", "
                               "si.TaxPer AS \"TaxPer\", SUM(si.iTaxableAmount + si.TaxAmount) AS \"TotalValue\", c.Category AS \"Category\" "
                               "FROM tblSalesItem si JOIN tblSales s ON si.InvID = s.InvId JOIN tblItemMaster i ON si.ItemId = i.ItemID "
                               "JOIN tblCategories c ON i.CategoryID = c.CategoryID JOIN tblLedger l ON s.LedgerId = l.LID") +
                vatBills(r, q.params) +
                QStringLiteral(" GROUP BY si.TaxPer, l.Fax, i.CommCode, c.Category, s.Party, s.InvNo, s.WRate, s.InvDate, s.InvId "
                               "ORDER BY s.InvDate, s.InvNo, s.InvId, si.TaxPer, c.Category, i.CommCode");
        l.totals = {5, 6, 8};
        l.dates = QStringLiteral("4");
        l.pendingNumber = QStringLiteral("InvNo");
    }
    return LaidOut(db, q, r, (QLatin1String(words) + Period(r)).toUpper(), l);
}

// The rates are every rate ever billed (or the one chosen), whatever the period: a rate without
// sales in the period is an empty group. The lines are summed by item, rate and price first, then
// the items' names joined to the sums: grouped by numbers alone the server sorts the period's
// lines on cheap keys, where grouping by the names as well compares a text without regard to
// case for every line. inPlaces (PostgreSQL): the items put in name order apart from the sums
// (SQLite sorts the sums by name quicker than it reads them twice).
ReportQuery taxStatementQuery(const ReportRequest& r, bool inPlaces = false)
{
    ReportQuery q;
    const std::optional<double> rate = TaxRateOption(r);
    q.sql = RatesInUse(QStringLiteral("tblSalesItem si"), QStringLiteral("si.TaxPer"),
                       [&](sd::Params& p) {
                           QString sql = QStringLiteral("EXISTS (SELECT 1 FROM tblSales s WHERE s.InvId = si.InvID)");
                           if (rate) {
                               sql += QStringLiteral(" AND si.TaxPer = ?");
                               p << *rate;
                           }
                           return sql;
                       },
                       q.params);
    ChildQuery c;
    c.parentColumns = {QStringLiteral("GSTPER")};
    c.childColumns = {QStringLiteral("TaxPer")};
    // The lines are reached from the period's bills, never the other way round: with a short item
    // list SQLite would otherwise read every bill of the period once an item. A line whose item
    // is gone is left out, as the join of the items to the sums leaves it; so is a copy not yet
    // posted, whose tax is read again as it is posted.
    QString lines = QStringLiteral("FROM tblSales s CROSS JOIN tblSalesItem si WHERE si.InvID = s.InvId AND s.cancelled = 0 AND ") +
                    kPendingSales.posted(QStringLiteral("s"));
    // One statement per bound part: the values go in the order the text names them.
    lines += TextFilter(r, kOptTaxMode, QStringLiteral("s.TaxType"), c.params) + QStringLiteral(" AND ");
    lines += r.vchTypes.condition(QStringLiteral("s.VchType"), c.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    c.params << r.from << r.to;
    c.sql = QStringLiteral("WITH sums AS (SELECT si.ItemId AS ItemId, si.TaxPer AS TaxPer, si.Rate AS Rate, SUM(si.Qty) AS Qty, "
                           "SUM(si.iCessOnTax) AS CessOnTax, SUM(si.iTaxableAmount) AS Taxable, SUM(si.TaxAmount) AS TaxAmount, "
                           "SUM(si.iNetAmt) AS NetAmount, SUM(si.Amount) AS Amount ") +
            lines + QStringLiteral(" GROUP BY si.ItemId, si.TaxPer, si.Rate)");
    // Summed by item first; on the server sorting the sums by a name compared without regard to
    // case costs more than all the rest of the statement.
    if (inPlaces)
        c.sql += ItemsInNameOrder(QStringLiteral("sums"));
    c.sql += QStringLiteral(" SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", i.ItemName AS \"ItemName\", "
                            "i.ItemCode AS \"ItemCode\", g.Qty AS \"Qty\", g.Rate AS \"Rate\", g.TaxPer AS \"TaxPer\", "
                            "g.CessOnTax AS \"iCessOnTax\", g.Taxable AS \"Taxable\", g.TaxAmount AS \"TaxAmount\", "
                            "g.NetAmount AS \"NetAmount\", g.Amount AS \"Amount\", g.Amount AS \"BillAmount\" FROM sums g ") +
             (inPlaces ? QStringLiteral("JOIN items i ON i.ItemID = g.ItemId ORDER BY g.TaxPer, i.place, g.Rate")
                       : QStringLiteral("JOIN tblItemMaster i ON i.ItemID = g.ItemId ORDER BY g.TaxPer, i.ItemName, i.ItemID, g.Rate"));
    // The items come rate by rate, as the rates do.
    c.ordered = true;
    q.child = c;
    return q;
}

// The month is the from-date's, whatever the period.
QString month(const ReportRequest& r) { return r.from.toString(QStringLiteral("MMMM.  yyyy")); }

ReportTable taxStatement(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const sd::JitOff plainPlans(db);
    GridLayout l;
    l.moves = {{0, 3}};
    l.format = QStringLiteral("|||<Tax%|<ItemName|<ItemCode|>Qty|>Rate|>TaxPer|>iCessOnTax|>Taxable|>TaxAmount|>NetAmount||");
    l.widths = Widths({0, 0, 0, 0.08, 0.2, 0.2}, 6, 12, {0, 0, 0});
    l.totals = Columns(6, 12);
    l.parentColumns = 1;
    return LaidOut(db, taxStatementQuery(r, db.isPostgres()), r, QStringLiteral("SALES TAX STATEMENT FOR THE MONTH OF  ") + month(r), l, onRows);
}

}  // namespace

void RegisterSalesTaxStatements()
{
    for (const char* k : {kVatKarnataka, kVatMaharashtra, kVatTamilNadu})
        DefineSalesReport(k, vatListing);
    DefineSalesReport(kTaxStatement, taxStatement);
}

std::optional<SalesPaper> TaxStatementPaper(const ReportRequest& r)
{
    if (!IsKind(r, kTaxStatement))
        return std::nullopt;
    SalesPaper p{QStringLiteral("rptTaxStatement"), QStringLiteral("TAX STATEMENT FOR THE MONTH OF  ") + month(r), taxStatementQuery(r),
                 false, {}, {}, {}};
    // The summary: the rate and grand totals alone.
    if (r.options.value(QLatin1String(kOptSummary)).toBool()) {
        p.touches.hiddenBands = {Band::GroupHeader, Band::Detail};
        p.touches.hidden = {QStringLiteral("Line4"), QStringLiteral("Line5"), QStringLiteral("Label2"), QStringLiteral("Label3")};
    }
    return p;
}

}  // namespace reports::sales
