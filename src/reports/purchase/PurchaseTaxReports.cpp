// The purchase bills with their lines summed by category or by tax rate, the purchase tax
// statement (rates and the items bought at each) and the three state lists of VAT purchases.
#include "core/db/JitOff.h"
#include "core/reports/BandedReport.h"
#include "reports/engine/PendingCopies.h"
#include "reports/purchase/PurchaseReportKit.h"

namespace reports::purchase {

namespace {

// Inner joins, so a line whose item isn't in tblItemMaster falls out of the sums. The text stops
// before WHERE because summedLines may still add the join to the categories.
const QString kRateLines = QStringLiteral(
    " FROM tblPurchaseItem pi JOIN tblPurchase p ON p.InvId = pi.InvID JOIN tblItemMaster i ON i.ItemID = pi.ItemId");

// The lines of one rate ("pi.TaxPer = ? AND "), or of every rate.
QString rate(const ReportRequest& r, sd::Params& p)
{
    // Only a missing or null option means every rate. A stored 0 is a filter too and picks the
    // lines taxed at 0.
    const QVariant v = r.options.value(QLatin1String(kOptTaxPercent));
    if (!v.isValid() || v.isNull())
        return {};
    p << v.toDouble();
    return QStringLiteral("pi.TaxPer = ? AND ");
}

// With accounts set and no paper, Accounts stands before OtherExpense and makes 11 columns instead
// of 10, which the grids' moves count on. That grid shows the stock date in a column of its own,
// so its InvDate is the bill's date; elsewhere InvDate is the date the period applies to.
QString billColumns(const ReportRequest& r, bool accounts, bool paper)
{
    return QStringLiteral("SELECT p.StockDate AS \"StockDate\", %1 AS \"InvDate\", %4 AS \"InvNo\", l.LAliasName AS \"LAliasName\", "
                          "l.Fax AS \"TinNo\", p.Discount AS \"Discount\", %2%3 AS \"OtherExpense\", p.BillAmount AS \"BillAmount\", "
                          "p.InvNo AS \"VchNo\", p.InvId AS \"InvId\"")
        .arg(paper || !accounts ? DateColumn(r) : QStringLiteral("p.InvDate"),
             accounts && !paper ? QStringLiteral("p.Accounts AS \"Accounts\", ") : QString(), QLatin1String(kOtherExpense),
             kPendingPurchases.number(QStringLiteral("p")));
}

// The bills of the period (with a line of the rate chosen, when one is) and their lines summed.
ReportQuery summedLines(const ReportRequest& r, bool byRate, bool paper)
{
    // The parent query lists the bills, the child their grouped lines. Each has its own params,
    // filled in the order of the placeholders in its text, so a condition that moves must take its
    // binding along.
    ReportQuery q;
    q.sql = billColumns(r, byRate, paper) + QStringLiteral(" FROM tblPurchase p JOIN tblLedger l ON p.LedgerId = l.LID WHERE ");
    if (byRate) {
        // The condition ends in a five-character " AND ", which chopped(5) removes: "pi.TaxPer = ?
        // AND " becomes "pi.TaxPer = ?" and can close the subquery. EXISTS, unlike a join, lists a
        // bill once even when three of its lines have the rate.
        const QString one = rate(r, q.params);
        if (!one.isEmpty())
            q.sql += QStringLiteral("EXISTS (SELECT 1 FROM tblPurchaseItem pi WHERE pi.InvID = p.InvId AND ") + one.chopped(5) +
                     QStringLiteral(") AND ");
        q.sql += TaxModeCondition(r, q.params);
    }
    q.sql += TypesAndPeriod(r, q.params) + QStringLiteral(" ORDER BY ") + DateColumn(r) + QStringLiteral(", p.InvId");

    ChildQuery c;
    const QString discount = QStringLiteral("SUM(%1) AS \"discount\"").arg(QLatin1String(kLineDiscount));
    QString select, groups;
    // Both grid shapes start with opentype, tempid and vchtype, which the layouts move to the
    // front. A column added before them shifts the moves, widths and totals.
    if (!paper && !byRate) {
        // NetAmount is grouped as well as summed. Two lines of net 100, alike in category, rate
        // and GstPer, give one row with Amount 200 and NetAmount 100; lines of 100 and 150 give
        // two rows.
        select = QStringLiteral("'OpenTrans' AS \"opentype\", pi.InvID AS \"tempid\", p.VchType AS \"vchtype\", c.Category AS \"Category\", "
                                "SUM(pi.Qty) AS \"Qty\", pi.TaxPer AS \"TaxRate\", SUM(pi.ItaxableAmount) AS \"Taxable\", "
                                "SUM(pi.TaxAmount) AS \"TAX\", %1, SUM(pi.NetAmount) AS \"Amount\", pi.NetAmount AS \"NetAmount\", "
                                "pi.InvID AS \"InvID\"")
                     .arg(discount);
        // Lines of one category and rate with different net amounts stay apart.
        groups = QStringLiteral("pi.InvID, c.Category, pi.TaxPer, pi.NetAmount, i.GstPer, p.VchType");
    } else if (!paper) {
        select = QStringLiteral("'OpenTrans' AS \"opentype\", p.InvId AS \"tempid\", p.VchType AS \"vchtype\", SUM(pi.Qty) AS \"Qty\", "
                                "pi.TaxPer AS \"TaxRate\", SUM(pi.ItaxableAmount) AS \"Taxable\", SUM(pi.TaxAmount) AS \"TAX\", %1, "
                                "SUM(pi.NetAmount) AS \"Amount\", pi.InvID AS \"InvID\"")
                     .arg(discount);
        groups = QStringLiteral("pi.InvID, pi.TaxPer, p.VchType, p.InvId");
    } else {
        // Both printed forms use one layout name and so keep the same columns: by rate, Category
        // is a NULL cast to text that holds its place.
        select = QStringLiteral("%1 AS \"Category\", SUM(pi.iCessOnTax) AS \"iCessOnTax\", SUM(pi.ItaxableAmount) AS \"Taxable\", "
                                "SUM(pi.Qty) AS \"Qty\", SUM(pi.TaxAmount) AS \"TAX\", SUM(pi.NetAmount) AS \"Amount\", %2, "
                                "pi.InvID AS \"InvID\", pi.TaxPer AS \"TaxRate\"")
                     .arg(byRate ? QStringLiteral("CAST(NULL AS TEXT)") : QStringLiteral("c.Category"), discount);
        // Lines of one rate whose items carry different tax rates print apart.
        groups = byRate ? QStringLiteral("pi.InvID, pi.TaxPer, i.GstPer") : QStringLiteral("pi.InvID, c.Category, pi.TaxPer, i.GstPer");
    }
    c.sql = QStringLiteral("SELECT ") + select + kRateLines;
    if (!byRate)
        c.sql += QStringLiteral(" JOIN tblCategories c ON c.CategoryID = i.CategoryID");
    c.sql += QStringLiteral(" WHERE ") + VoucherTypes(r, c.params);
    if (byRate)
        c.sql += rate(r, c.params);
    // The lines come bill by bill in the bills' order, so each bill goes out as its lines arrive;
    // grouped and ordered alike, one sort serves both.
    groups = DateColumn(r) + QStringLiteral(", ") + groups;
    // The date leads the grouping because the parent sorts by date, then bill id; a bill has one
    // date, so it splits no group. byParent relies on this, so the two ORDER BY texts must change
    // together.
    c.sql += DateBetween(r, c.params) + QStringLiteral(" GROUP BY ") + groups + QStringLiteral(" ORDER BY ") + groups;
    c.parentColumns = {QStringLiteral("InvId")};
    c.childColumns = {QStringLiteral("InvID")};
    c.byParent = true;
    q.child = c;
    return q;
}

QString categoryTitle(const ReportRequest& r) { return (QStringLiteral("Purchase DayBook Detail Categorywise from ") + Period(r)).toUpper(); }

ReportTable detailCategory(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    // Named, so it lives until the function returns and covers the call to LaidOut; an unnamed
    // object would be destroyed at once.
    const sd::JitOff plainPlans(db);
    GridLayout g;
    // The bill has columns 0 to 9, so the child's first three arrive as 10, 11 and 12. Once they
    // are moved to 0 to 2, StockDate is 3; heads, widths, dates and totals count from there.
    g.moves = {{10, 0}, {11, 1}, {12, 2}};
    g.format = QStringLiteral(
        "||||<InvDate|<InvNo|<Supplier|<TinNo|>Discount|>OtherExp|>BillAmount|||<Category|>Qty|>Tax %|>Taxable|>Tax|>Discount|>Amount|"
        ">NetAmount|");
    g.widths = {0, 0, 0, 0, 0.08, 0.08, 0.2, 0.08, 0.08, 0.08, 0.08, 0, 0, 0.2, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0, 0};
    g.totals = {8, 9, 10, 14, 16, 17, 18, 19, 20};
    g.dates = QStringLiteral("3,4");
    g.pendingNumber = QStringLiteral("InvNo");
    // The query must be built from the part passed in, since r would bind the whole request's
    // period again for each part. The title does take the full r.
    return LaidOut(db, ReadInParts(r, [](const ReportRequest& part) { return summedLines(part, false, false); }), r, categoryTitle(r), g,
                   onRows);
}

// The tax statements' title: the tax mode's text, the period and the rate's number.
QString rateTitle(const ReportRequest& r)
{
    // Heads the tax grid, its paper and the statement's grid. The mode and rate shown are options
    // apart from the ones that filter, so a caller has to set both to match.
    return (QStringLiteral("Purchase DayBook Detail Tax : ") + Text(r, sales::kOptTaxModeText) + QStringLiteral("\n  from ") + Period(r) +
            QStringLiteral(" TaxType : ") + Text(r, kOptTaxPercentText))
        .toUpper();
}

ReportTable detailTax(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const sd::JitOff plainPlans(db);
    GridLayout g;
    // One more than in detailCategory, because Accounts makes the bill 11 columns wide; after the
    // moves it stands at 9 and pushes the later columns one place right.
    g.moves = {{11, 0}, {12, 1}, {13, 2}};
    g.format = QStringLiteral(
        "|||StockDate|<InvDate|<InvNo|<Supplier|<TinNo|>Discount|>Accounts|>OtherExp|>BillAmount|||>Qty|>Tax %|>Taxable|>Tax|>Discount|"
        ">Amount|||");
    g.widths = {0, 0, 0, 0.08, 0.08, 0.08, 0.2, 0.08, 0.08, 0.08, 0.08, 0.08, 0, 0, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0, 0};
    g.totals = {8, 9, 10, 11, 14, 15, 16, 17, 18, 19};
    g.dates = QStringLiteral("3,4");
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, ReadInParts(r, [](const ReportRequest& part) { return summedLines(part, true, false); }), r, rateTitle(r), g, onRows);
}

// Every rate ever used on a purchase line of the tax mode (a rate without purchases in the period
// heads no items), and under each the items bought at it in the period. inPlaces (the grid on
// PostgreSQL): the items put in name order apart from the sums (SQLite sorts the sums by name
// quicker than it reads them twice).
ReportQuery taxStatementQuery(const ReportRequest& r, bool paper, bool inPlaces = false)
{
    // The parent lists rates, the child the items bought at them. The grid's two texts must give
    // the same columns in the same order and group alike, since taxStatement lays out both by
    // position.
    ReportQuery q;
    q.sql = sales::RatesInUse(QStringLiteral("tblPurchaseItem pi"), QStringLiteral("pi.TaxPer"),
                              [&](sd::Params& p) {
                                  // TaxModeCondition is empty or ends in AND, and the closing "1 =
                                  // 1" makes valid SQL of either. The item join keeps out a rate
                                  // whose lines all lack an item, which the child could not show.
                                  return QStringLiteral("EXISTS (SELECT 1 FROM tblPurchase p JOIN tblItemMaster i ON i.ItemID = pi.ItemId "
                                                        "WHERE p.InvId = pi.InvID AND ") +
                                         TaxModeCondition(r, p) + QStringLiteral("1 = 1)");
                              },
                              q.params, true);
    // A copy not yet posted is in no sum: its tax is read again as it is posted.
    ChildQuery c;
    if (inPlaces) {
        // Summed by item first; sorting the sums by a name compared without regard to case costs
        // the server more than all the rest of the statement.
        c.sql = QStringLiteral("WITH sums AS (SELECT pi.ItemId AS ItemId, pi.Prate AS Rate, pi.TaxPer AS TaxPer, pi.iCessOnTax AS CessOnTax, "
                               "pi.NetAmount AS NetAmount, SUM(pi.Qty) AS Qty, SUM(pi.ItaxableAmount) AS Taxable, "
                               "SUM(pi.TaxAmount) AS TaxAmount FROM tblPurchaseItem pi JOIN tblPurchase p ON p.InvId = pi.InvID WHERE ") +
                TaxModeCondition(r, c.params) + kPendingPurchases.posted(QStringLiteral("p")) + QStringLiteral(" AND ");
        // A statement of its own, so the tax mode is bound first; within one + the types and dates
        // could come before it and fill the wrong placeholders.
        c.sql += TypesAndPeriod(r, c.params);
        // Lines merge only when all these amounts agree: two lines of quantity 5, taxable 100, tax
        // 12 and net 112 give one row of 10, 200 and 24 with net 112. The ItemsInNameOrder text
        // continues the WITH list and must supply items with the place that the last ORDER BY
        // sorts on.
        c.sql += QStringLiteral(" GROUP BY pi.ItemId, pi.Prate, pi.TaxPer, pi.iCessOnTax, pi.ItaxableAmount, pi.TaxAmount, pi.NetAmount)") +
                 sales::ItemsInNameOrder(QStringLiteral("sums")) +
                 QStringLiteral(" SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"itemid\", 'Purchase' AS \"vchtype\", "
                                "i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", g.Qty AS \"Qty\", g.Rate AS \"Rate\", "
                                "g.TaxPer AS \"TaxPer\", g.CessOnTax AS \"iCessOnTax\", g.Taxable AS \"Taxable\", "
                                "g.TaxAmount AS \"TaxAmount\", g.NetAmount AS \"NetAmount\" FROM sums g JOIN items i ON i.ItemID = g.ItemId "
                                "ORDER BY g.TaxPer, i.place, g.Rate, g.NetAmount");
    } else {
        c.sql = paper ? QStringLiteral("SELECT i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", SUM(pi.Qty) AS \"Qty\", "
                                       "SUM(pi.TaxAmount) AS \"TaxAmount\", 0 AS \"AstAmount\", SUM(pi.NetAmount) AS \"BillAmount\", "
                                       "SUM(pi.ItaxableAmount) AS \"Amount\", pi.TaxPer AS \"TaxPer\"")
                      : QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"itemid\", 'Purchase' AS \"vchtype\", "
                                       "i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", SUM(pi.Qty) AS \"Qty\", pi.Prate AS \"Rate\", "
                                       "pi.TaxPer AS \"TaxPer\", pi.iCessOnTax AS \"iCessOnTax\", SUM(pi.ItaxableAmount) AS \"Taxable\", "
                                       "SUM(pi.TaxAmount) AS \"TaxAmount\", pi.NetAmount AS \"NetAmount\"");
        c.sql += kRateLines + QStringLiteral(" WHERE ") + TaxModeCondition(r, c.params) + kPendingPurchases.posted(QStringLiteral("p")) +
                 QStringLiteral(" AND ");
        c.sql += TypesAndPeriod(r, c.params);
        // The paper has one row per item and rate: an item bought at 10 and at 12 under one rate
        // prints once but fills two grid rows. TaxPer sorts first in both, as c.ordered needs.
        c.sql += paper ? QStringLiteral(" GROUP BY i.ItemName, i.ItemCode, pi.TaxPer ORDER BY pi.TaxPer, i.ItemName, i.ItemCode")
                       : QStringLiteral(" GROUP BY i.ItemName, i.ItemID, i.ItemCode, pi.Prate, pi.TaxPer, pi.iCessOnTax, pi.ItaxableAmount, "
                                        "pi.TaxAmount, pi.NetAmount ORDER BY pi.TaxPer, i.ItemName, i.ItemID, pi.Prate, pi.NetAmount");
    }
    c.parentColumns = {QStringLiteral("GSTPER")};
    c.childColumns = {QStringLiteral("TaxPer")};
    // The items come rate by rate, as the rates do.
    c.ordered = true;
    q.child = c;
    return q;
}

ReportTable taxStatement(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const sd::JitOff plainPlans(db);
    GridLayout g;
    // The rate is the parent's only column, so the child starts at 1. After the moves Tax% is 3,
    // and the child's own TaxPer, at 8, has no head and no width.
    g.moves = {{1, 0}, {2, 1}, {3, 2}};
    g.format = QStringLiteral("|||<Tax%|<ItemName|<ItemCode|>Qty|>Rate||>iCessOnTax|>Taxable|>TaxAmount|>NetAmount");
    g.widths = {0, 0, 0, 0.08, 0.2, 0.2, 0.08, 0.08, 0, 0.08, 0.08, 0.08, 0.08, 0};
    g.totals = {6, 7, 9, 10, 11, 12};
    // Not read through ReadInParts, unlike the bill grids: a row here sums an item over bills of
    // the whole period, not within one bill.
    return LaidOut(db, taxStatementQuery(r, false, db.isPostgres()), r, rateTitle(r), g, onRows);
}

// The text ends with the period and no trailing AND, so a caller can go on with AND, GROUP BY or
// ORDER BY. The from text must supply p and the aliases that select names.
QString vatBills(const ReportRequest& r, const QString& select, const QString& from, sd::Params& p)
{
    return QStringLiteral("SELECT ") + select + from + QStringLiteral(" WHERE ") + VoucherTypes(r, p) + QLatin1String(kVatOnly) +
           DateBetween(r, p);
}

const QString kSupplierBills = QStringLiteral(" FROM tblLedger l JOIN tblPurchase p ON l.LID = p.LedgerId");

ReportTable karnataka(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    // One row per bill, with the amounts stored on the bill itself. OtherExpense is that column
    // alone, without the entry tax that kOtherExpense adds.
    q.sql = vatBills(r,
                     QStringLiteral("l.Fax AS \"TIN\", l.LAliasName AS \"Party\", %2 AS \"InvNo\", %1 AS \"InvDate\", "
                                    "p.TaxableAmount AS \"TaxableAmount\", p.TAx AS \"Tax\", p.OtherExpense AS \"OtherExpense\", "
                                    "p.BillAmount AS \"billAmount\"")
                         .arg(DateColumn(r), kPendingPurchases.number(QStringLiteral("p"))),
                     kSupplierBills, q.params) +
            QStringLiteral(" ORDER BY l.LAliasName, p.InvId");
    GridLayout g;
    g.dates = QStringLiteral("3");
    g.totals = {4, 5, 6, 7};
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, q, r, (QStringLiteral("Details of Sales (KARNATAKA) from ") + Period(r)).toUpper(), g, onRows);
}

// Summed with no bill to mark, a copy not yet posted is left out: its tax is read again as it is posted.
ReportTable maharashtra(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    // One row per l.Fax, so suppliers with the same value there are summed together: bills of 100
    // and 200 with tax 12 and 24 give 300, 36 and 336.
    q.sql = vatBills(r,
                     QStringLiteral("l.Fax AS \"TINNO\", SUM(p.TaxableAmount) AS \"Taxable\", SUM(p.TAx) AS \"TaxAmount\", "
                                    "SUM(p.TAx + p.TaxableAmount) AS \"GrossTotal\""),
                     kSupplierBills, q.params) +
            QStringLiteral(" AND ") + kPendingPurchases.posted(QStringLiteral("p")) + QStringLiteral(" GROUP BY l.Fax ORDER BY l.Fax DESC");
    GridLayout g;
    g.totals = {1, 2, 3};
    return LaidOut(db, q, r, (QStringLiteral("Details of Sales (MHVAT) J2 from ") + Period(r)).toUpper(), g, onRows);
}

ReportTable tamilNadu(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const QString d = DateColumn(r);
    ReportQuery q;
    // A row is one commodity code, category and rate under a bill number: lines of 100 and 50
    // taxed 12 and 6 give 150, 18 and 168. The rate, column 7, stays out of the totals.
    q.sql = vatBills(r,
                     QStringLiteral("p.Party AS \"Party\", l.Fax AS \"TINNo\", i.CommCode AS \"CommCode\", %2 AS \"InvNo\", %1 AS \"InvDate\", "
                                    "SUM(pi.ItaxableAmount) AS \"TaxableAmount\", SUM(pi.TaxAmount) AS \"TaxAmount\", pi.TaxPer AS \"TaxPer\", "
                                    "SUM(pi.ItaxableAmount + pi.TaxAmount) AS \"TotalValue\", c.Category AS \"Category\"")
                         .arg(d, kPendingPurchases.number(QStringLiteral("p"))),
                     QStringLiteral(" FROM tblPurchase p JOIN tblPurchaseItem pi ON p.InvId = pi.InvID JOIN tblItemMaster i ON "
                                    "pi.ItemId = i.ItemID JOIN tblLedger l ON p.LedgerId = l.LID JOIN tblCategories c ON "
                                    "i.CategoryID = c.CategoryID"),
                     q.params) +
            QStringLiteral(" GROUP BY p.Party, l.Fax, i.CommCode, p.InvNo, p.VatClass, %1, pi.TaxPer, c.Category ORDER BY %1, p.InvNo, pi.TaxPer, c.Category")
                .arg(d);
    GridLayout g;
    g.dates = QStringLiteral("4");
    g.totals = {5, 6, 8};
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, q, r, (QStringLiteral("Details of Purchases (TNVAT) from ") + Period(r)).toUpper(), g, onRows);
}

}  // namespace

void RegisterPurchaseTaxReports()
{
    // These functions take a RowsArrived, which selects the DefinePurchaseReport overload that
    // hands rows on. A kind added here must also be added to PurchaseReportKinds to be listed.
    DefinePurchaseReport(kDetailCategory, detailCategory);
    DefinePurchaseReport(kDetailTax, detailTax);
    DefinePurchaseReport(kTaxStatement, taxStatement);
    DefinePurchaseReport(kKarnataka, karnataka);
    DefinePurchaseReport(kMaharashtra, maharashtra);
    DefinePurchaseReport(kTamilNadu, tamilNadu);
}

// Only builds titles, SQL and bound values; nothing is read, so the db parameter has no name. The
// three state lists reach nullopt and print as grids.
std::optional<SalesPaper> TaxPaper(sd::Db&, const ReportRequest& r)
{
    const QString catwise = QStringLiteral("rptPurchaseDaybookDetailCatwise");
    if (IsKind(r, kDetailCategory))
        return SalesPaper{catwise, categoryTitle(r), summedLines(r, false, true), false, {}, {}, {}};
    if (IsKind(r, kDetailTax))
        return SalesPaper{catwise, rateTitle(r), summedLines(r, true, true), false, {}, {}, {}};
    if (IsKind(r, kTaxStatement)) {
        // The heading names the month of the start date only; the summary prints the rate totals.
        const QString heading = QStringLiteral("PURCHASE TAX STATEMENT FOR THE MONTH OF  ") + r.from.toString(QStringLiteral("MMMM.  yyyy"));
        return SalesPaper{QStringLiteral("rptTaxStatement"), heading, taxStatementQuery(r, true),
                          r.options.value(QLatin1String(sales::kOptSummary)).toBool(), {}, {}, {}};
    }
    return std::nullopt;
}

}  // namespace reports::purchase
