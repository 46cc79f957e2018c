// Purchases by item: the lines of one category, the totals by category or by manufacturer (with
// their items), the lines of one item, the lines with their batch codes (and the printed batch
// statement from the stock movements), and the items bought with their stock before and after.
#include "core/reports/BandedReport.h"
#include "reports/engine/PendingCopies.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/purchase/PurchaseReportKit.h"

namespace reports::purchase {

namespace {

// All joins are inner and give one row per purchase line, so columns of the bill repeat on each of
// its lines. The aliases p, pi and i are used by every statement built on this text.
const QString kItemLines = QStringLiteral(
    " FROM tblPurchase p JOIN tblPurchaseItem pi ON p.InvId = pi.InvID JOIN tblItemMaster i ON pi.ItemId = i.ItemID");
// The lines a sum by item or group counts: none of a copy not yet posted, as the books hold
// nothing for it (the lines of one item list it as pending).
const QString kPostedItemLines = kPendingPurchases.posted(QStringLiteral("p")) + QStringLiteral(" AND ");

// "FROM <from> TO <to>" of the capitalised titles.
QString fromTo(const ReportRequest& r) { return QStringLiteral("\nFROM ") + sales::Dated(r.from) + QStringLiteral(" TO ") + sales::Dated(r.to); }

// The lines of the period, of one category when one is chosen.
ReportQuery categoryLines(const ReportRequest& r, const QString& select)
{
    ReportQuery q;
    // The values are added in the order of the text: types here, then the category if there is
    // one, then the dates. Each piece ends in "AND ", so the optional one can drop out without
    // leaving a broken WHERE.
    q.sql = QStringLiteral("SELECT ") + select + kItemLines + QStringLiteral(" WHERE ") + kPostedItemLines + VoucherTypes(r, q.params);
    // An id of 0 means that no category is chosen, and then the lines of all items are listed.
    const qint64 category = sales::Id(r, kOptCategoryID);
    if (category != 0) {
        q.sql += QStringLiteral("i.CategoryID = ? AND ");
        q.params << category;
    }
    // Kept apart from the statements above so that the dates' values are appended last. InvId and
    // SLNO fix the order among lines of the same item name.
    q.sql += DateBetween(r, q.params) + QStringLiteral(" ORDER BY i.ItemName, p.InvId, pi.SLNO");
    return q;
}

// Each row is one purchase line and opens the stock history of its item by the three leading
// columns, which have zero width; Qty and Amount at 5 and 6 are totalled.
ReportTable categoryWise(sd::Db& db, const ReportRequest& r)
{
    GridLayout g;
    g.format = QStringLiteral("|||<ItemName|<ItemCode|>Qty|>Amount");
    g.widths = {0, 0, 0, 0.2, 0.2, 0.1, 0.15, 0};
    g.totals = {5, 6};
    return LaidOut(db,
                   categoryLines(r, QStringLiteral("'OpenHistory' AS \"opentype\", i.ItemID AS \"itemid\", 'Purchase' AS \"vchtype\", "
                                                   "i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", pi.Qty AS \"Qty\", "
                                                   "pi.NetAmount AS \"Amount\"")),
                   r, (QStringLiteral("Purchase Report Categorywise from ") + Period(r)).toUpper(), g);
}

// The rate is the plain mean over the lines, not weighted by quantity: 1 piece at 10 and 9 pieces
// at 20 give a rate of 15, not 19.
const QString kMeasures = QStringLiteral("SUM(pi.Qty) AS \"Qty\", AVG(pi.Prate) AS \"Rate\", SUM(pi.NetAmount) AS \"Amount\"");

// A group is a category, or a manufacturer (items without one together, under an empty name).
QString groupOf(bool maker) { return maker ? QStringLiteral("COALESCE(i.Manufacturer, '')") : QStringLiteral("c.CategoryID"); }

// The category form joins tblCategories and so drops items whose category has no row there; the
// manufacturer form keeps them. The text ends inside the WHERE with an open "AND ", so the caller
// has to add a further condition.
QString groupLines(bool maker)
{
    return kItemLines + (maker ? QString() : QStringLiteral(" JOIN tblCategories c ON c.CategoryID = i.CategoryID")) + QStringLiteral(" WHERE ") +
           kPostedItemLines;
}

// One row per group, with the group's key at 1 for opening its detail. A manufacturer has no id,
// so the name itself serves as key and also as the text shown at 3.
ReportTable summary(sd::Db& db, const ReportRequest& r, bool maker)
{
    ReportQuery q;
    // The single arg call replaces both %1, and the GROUP BY uses the same expression, so items
    // with a null and with an empty manufacturer fall into one group.
    q.sql = (maker ? QStringLiteral("SELECT 'OpenPurchaseManufacturerwiseDetail' AS \"opentype\", %1 AS \"tempid\", '' AS \"vchtype\", "
                                    "%1 AS \"Manufacturer\", ")
                         .arg(groupOf(true))
                   : QStringLiteral("SELECT 'OpenPurchaseCategorywiseDetail' AS \"opentype\", c.CategoryID AS \"CategoryID\", "
                                    "'' AS \"vchtype\", c.Category AS \"Category\", ")) +
            kMeasures + groupLines(maker) + TypesAndPeriod(r, q.params) +
            (maker ? QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(groupOf(true))
                   : QStringLiteral(" GROUP BY c.Category, c.CategoryID ORDER BY c.Category, c.CategoryID"));
    GridLayout g;
    g.format = maker ? QStringLiteral("|||<Manufacturer|>Qty|>Rate|>Amount") : QStringLiteral("|||<Category|>Qty|>Rate|>Amount");
    g.widths = {0, 0, 0, 0.3, 0.2, 0.2, 0.2, 0};
    g.totals = {4, 5, 6};
    const QString title = maker ? QStringLiteral("MANUFACTURER WISE SUMMARY") : QStringLiteral("PURCHASE REPORT CATEGORY WISE SUMMARY");
    return LaidOut(db, q, r, title + fromTo(r), g);
}

// The groups with purchases in the period, and under each its items' totals; for the grid each
// item row opens the item's stock history.
ReportQuery groupStatement(const ReportRequest& r, bool maker, bool grid)
{
    ReportQuery q;
    // DISTINCT is needed because the join gives a group once per purchase line. For manufacturers
    // name and key are the same expression, and ORDER BY 1 sorts by that first output column.
    q.sql = (maker ? QStringLiteral("SELECT DISTINCT %1 AS \"Category\", %1 AS \"CategoryID\"").arg(groupOf(true))
                   : QStringLiteral("SELECT DISTINCT c.Category AS \"Category\", c.CategoryID AS \"CategoryID\"")) +
            groupLines(maker) + TypesAndPeriod(r, q.params) +
            (maker ? QStringLiteral(" ORDER BY 1") : QStringLiteral(" ORDER BY c.Category, c.CategoryID"));
    // The child is a statement of its own with its own values, so types and period are added again
    // to c.params and not taken from q.params.
    ChildQuery c;
    // The child does not join tblCategories, so the category has to come from the item row here.
    const QString group = maker ? groupOf(true) : QStringLiteral("i.CategoryID");
    // ItemID is grouped on only for the grid, which selects it. On paper, items with the same
    // code, name and group therefore come out as one row, while the grid keeps them apart.
    c.sql = QStringLiteral("SELECT ") +
            (grid ? QStringLiteral("'OpenHistory' AS \"opentype\", i.ItemID AS \"itemid\", 'Purchase' AS \"vchtype\", ") : QString()) +
            QStringLiteral("i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", ") + kMeasures + QStringLiteral(", ") + group +
            QStringLiteral(" AS \"CategoryID\"") + kItemLines + QStringLiteral(" WHERE ") + kPostedItemLines + TypesAndPeriod(r, c.params) + QStringLiteral(" GROUP BY ") + (grid ? QStringLiteral("i.ItemID, ") : QString()) +
            QStringLiteral("i.ItemCode, i.ItemName, ") + (maker ? QStringLiteral("i.Manufacturer") : group) +
            QStringLiteral(" ORDER BY i.ItemName, i.ItemCode");
    // Rows are tied to their group by the CategoryID alias, which for manufacturers holds the
    // name. They come sorted by item name across all groups, not group by group, so byParent is
    // not set as it is for the bill lines.
    c.parentColumns = {QStringLiteral("CategoryID")};
    c.childColumns = {QStringLiteral("CategoryID")};
    q.child = c;
    return q;
}

ReportTable groupDetail(sd::Db& db, const ReportRequest& r, bool maker)
{
    GridLayout g;
    // The item rows' three columns they open the stock history by go to the front.
    g.moves = {{2, 0}, {3, 1}, {4, 2}};
    // The two group columns end up at 3 and 4 after the moves, the key at 4 with zero width, and
    // the item columns run from 5; the figures are thus at 7 to 9.
    g.format = QStringLiteral("|||<Category||<ItemCode|<ItemName|>Qty|>Rate|>Amount");
    g.widths = {0, 0, 0, 0.2, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0, 0};
    g.totals = {7, 8, 9};
    const QString title = maker ? QStringLiteral("MANUFACTURER WISE DETAIL") : QStringLiteral("PURCHASE REPORT CATEGORY WISE DETAIL");
    return LaidOut(db, groupStatement(r, maker, true), r, title + fromTo(r), g);
}

// Serves the grid and the paper alike. Bills not yet posted are kept, since kPostedItemLines is
// not used here.
ReportQuery itemWiseQuery(const ReportRequest& r)
{
    ReportQuery q;
    // The pending text for %3 and the expense expression for %2 may read any bill column, as long
    // as the GROUP BY below lists it; p.EntryTax and p.VatClass stand there without being selected
    // by themselves. The rate is part of the grouping too, so AVG returns the rate of the line
    // unchanged.
    q.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", p.InvId AS \"invid\", p.VchType AS \"vchtype\", %1 AS \"StockDate\", "
                           "p.InvDate AS \"InvDate\", %3 AS \"InvNo\", l.LAliasName AS \"Supplier\", i.ItemName AS \"ItemName\", "
                           "i.ItemCode AS \"Itemcode\", SUM(pi.Qty) AS \"Qty\", AVG(pi.Prate) AS \"Rate\", p.Discount AS \"Discount\", "
                           "pi.ItemDiscount AS \"ItemDiscount\", p.Accounts AS \"Accounts\", pi.NetAmount AS \"NetAmount\", "
                           "p.GrossAmount AS \"GrossAmount\", %2 AS \"OtherExpense\", p.CashDiscount AS \"CashDiscount\", "
                           "p.RoundOff AS \"RoundOff\", p.BillAmount AS \"Amount\", p.InvNo AS \"VchNo\"")
                .arg(DateColumn(r), QLatin1String(kOtherExpense), kPendingPurchases.number(QStringLiteral("p"))) +
            kItemLines + QStringLiteral(" JOIN tblLedger l ON p.LedgerId = l.LID WHERE pi.ItemId = ? AND ");
    // The item's question mark comes before those of the types and the period, so its value goes
    // in first. Without a chosen item value(0) yields 0.
    q.params << r.ids.value(0);
    // Lines of one bill stay separate rows when their rate, item discount or net amount differ.
    q.sql += TypesAndPeriod(r, q.params) +
             QStringLiteral(" GROUP BY p.InvId, p.VchType, p.InvNo, p.StockDate, p.InvDate, l.LAliasName, i.ItemName, i.ItemCode, pi.Prate, "
                            "p.Discount, pi.ItemDiscount, p.Accounts, pi.NetAmount, p.GrossAmount, p.OtherExpense, p.EntryTax, "
                            "p.CashDiscount, p.RoundOff, p.BillAmount, p.VatClass ORDER BY p.InvDate, p.InvNo, i.ItemName, i.ItemCode, p.InvId, pi.Prate");
    return q;
}

QString itemWiseTitle(const ReportRequest& r)
{
    return (QStringLiteral("Purchase Item wise  \n") + Text(r, sales::kOptBoxText) + QStringLiteral("\n from ") + Period(r)).toUpper();
}

ReportTable itemWise(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout g;
    g.format = QStringLiteral(
        "||||<InvDate|<InvNo|<Supplier|<ItemName|<ItemCode|>Qty|>Rate|>Discount|>ItemDiscount|>Accounts|>NetAmount|>GrossAmount|"
        ">OtherExpense|>CashDiscount|>RoundOff|>BillAmt|");
    // Nine widths for columns 0 to 8, then the run from 9 (Qty) to 19 (bill amount), which is also
    // the range totalled. VchNo at 20 has zero width.
    g.widths = Widths({0, 0, 0, 0, 0.1, 0.1, 0.2, 0.2, 0.2}, 9, 19, {0, 0});
    g.totals = Columns(9, 19);
    g.dates = QStringLiteral("3,4");
    // Has to match the alias given to the pending-number expression in itemWiseQuery; rename one
    // and the other must follow.
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, itemWiseQuery(r), r, itemWiseTitle(r), g, onRows);
}

QString batchTitle(const ReportRequest& r) { return (QStringLiteral("Purchase Statement BatchCode wise from ") + Period(r)).toUpper(); }

// The lines with their batches, always by the bill's date.
ReportTable itemBatch(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    // The only grid here that filters by manufacturer text, and its WHERE is put together in steps
    // so that values and question marks keep the same order.
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"tempItemID\", 'sales' AS \"vchtypeid\", i.ItemCode AS \"ItemCode\", "
                           "i.ItemName AS \"ItemName\", pi.BatchCode AS \"BatchCode\", pi.Qty AS \"Qty\", pi.Prate AS \"PRate\", "
                           "pi.Prate AS \"Prate\", pi.CostRate AS \"SRateTaxExclusive\", pi.Amount AS \"amount\", "
                           "pi.ItemDiscount AS \"ItemDiscount\", pi.Discount AS \"Discount\", pi.NetAmount AS \"iNetAmt\"") +
            kItemLines + QStringLiteral(" WHERE ") + kPostedItemLines + VoucherTypes(r, q.params);
    // The text before already ends in "AND ", so the five characters of the filter's leading " AND
    // " are cut off. With no manufacturer given the filter is empty, and mid(5) of an empty text
    // is again empty.
    q.sql += TextFilter(r, sales::kOptManufacturer, QStringLiteral("i.Manufacturer"), q.params).mid(5);
    // The joining AND is added only when the filter put something in. This test must agree with
    // TextFilter on what counts as empty, or the WHERE ends up with an AND too many or too few.
    if (!Text(r, sales::kOptManufacturer).isEmpty())
        q.sql += QStringLiteral(" AND ");
    // The column is written out instead of using DateColumn(r), and both end dates are included.
    // The two dates go into the list last, after types and manufacturer.
    q.sql += QStringLiteral("p.InvDate BETWEEN ? AND ? ORDER BY i.ItemCode, p.InvId, pi.SLNO");
    q.params << r.from << r.to;
    GridLayout g;
    g.widths = Widths({0, 0, 0, 0.2, 0}, 5, 13, {0});
    g.totals = Columns(6, 13);
    return LaidOut(db, q, r, batchTitle(r), g, onRows);
}

// The lines of the purchase types, whatever types are ticked, with the item's stock now and
// before the line.
ReportTable itemList(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    // Runs for the item of each listed line and is Null when the view has no rows for it; both
    // stock columns are then Null as well.
    const QString onHand = QStringLiteral("(SELECT SUM(v.QOH) FROM vwStockQty v WHERE v.ItemID = i.ItemID)");
    ReportQuery q;
    // The earlier stock is today's stock less this one line: with 30 on hand, a line of 12 shows
    // 18 and another line of 5 shows 25. No other line or movement is taken into account. The
    // types are fixed in the text, so only the dates add values.
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", %1 AS \"InvDate\", "
                           "i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", pi.Qty AS \"Qty\", %2 - pi.Qty AS \"PrevQty\", "
                           "%2 AS \"TotalQty\", pi.Srate AS \"Srate\", pi.MRP AS \"MRP\"")
                .arg(DateColumn(r), onHand) +
            kItemLines + QStringLiteral(" WHERE ") + kPostedItemLines + QStringLiteral("p.VchType IN ('Purchase', 'Local Purchase', 'LocalPurchase') AND ") + DateBetween(r, q.params) +
            QStringLiteral(" ORDER BY ") + DateColumn(r) + QStringLiteral(", i.ItemCode, p.InvId, pi.SLNO");
    GridLayout g;
    g.format = QStringLiteral("Opentype|itemid|vchtype|<Date|<ItemCode |<ItemCode    |>Qty |>PrevQty|>TotalQty|>Srate|>MRP");
    // Columns 0 to 2 do have headings here but get zero width; the shared run starts at 3 with the
    // date and ends at 10 with the MRP.
    g.widths = Widths({0, 0, 0}, 3, 10, {0});
    g.totals = Columns(6, 10);
    g.dates = QStringLiteral("3");
    return LaidOut(db, q, r, (QStringLiteral("Purchase Itemlist from ") + Period(r)).toUpper(), g, onRows);
}

// The shared category report's group caption for manufacturers.
void makerCaption(BandedReport& b)
{
    // Only the heading needs changing, because groupStatement already delivers the manufacturer's
    // name under the alias Category that the shared layout uses.
    NamedControl(b, QStringLiteral("lblCategory")).caption = QStringLiteral("Manufacturer");
}

}  // namespace

// The small functions fix the maker flag, so that summary and groupDetail each serve two kinds.
void RegisterPurchaseItemReports()
{
    DefinePurchaseReport(kCategoryWise, categoryWise);
    DefinePurchaseReport(kCategorySummary, [](sd::Db& db, const ReportRequest& r) { return summary(db, r, false); });
    DefinePurchaseReport(kMakerSummary, [](sd::Db& db, const ReportRequest& r) { return summary(db, r, true); });
    DefinePurchaseReport(kCategoryDetail, [](sd::Db& db, const ReportRequest& r) { return groupDetail(db, r, false); });
    DefinePurchaseReport(kMakerDetail, [](sd::Db& db, const ReportRequest& r) { return groupDetail(db, r, true); });
    DefinePurchaseReport(kItemWise, itemWise);
    DefinePurchaseReport(kItemBatch, itemBatch);
    DefinePurchaseReport(kItemList, itemList);
}

std::optional<SalesPaper> ItemPaper(sd::Db&, const ReportRequest& r)
{
    // Four kinds print on this one layout; they differ in title, group expression, the summary
    // flag and the heading.
    const QString categoryReport = QStringLiteral("rptCategoryWiseSales");
    // Rate is selected as NULL, which gives the layout its field without a figure. The title adds
    // the chosen category's text on a second line, in capitals like the rest.
    if (IsKind(r, kCategoryWise))
        return SalesPaper{QStringLiteral("rptPurchaseCategory"),
                          (QStringLiteral("Purchase DayBook from ") + Period(r) + QStringLiteral("\n Category : ") + Text(r, kOptCategoryText))
                              .toUpper(),
                          categoryLines(r, QStringLiteral("i.ItemName AS \"Item\", NULL AS \"Rate\", i.ItemCode AS \"Variety\", "
                                                          "pi.Qty AS \"Qty\", pi.NetAmount AS \"Amount\"")),
                          false, {}, {}, {}};
    // The summaries print a total line per group; the details print the items under it too.
    if (IsKind(r, kCategorySummary))
        return SalesPaper{categoryReport, QStringLiteral("PURCHASE REPORT CATEGORY WISE SUMMARY") + fromTo(r), groupStatement(r, false, false),
                          true, {}, {}, {}};
    // The statement is the same as for the summary, items included; only the flag after it
    // differs. The last argument of groupStatement is false on paper, as a printed row opens
    // nothing and needs no opening columns.
    if (IsKind(r, kCategoryDetail))
        return SalesPaper{categoryReport, QStringLiteral("CATEGORY PURCHASE FOR A PERIOD") + fromTo(r), groupStatement(r, false, false),
                          false, {}, {}, {}};
    // makerCaption goes with both manufacturer papers, since the shared layout is headed for
    // categories.
    if (IsKind(r, kMakerSummary))
        return SalesPaper{categoryReport, QStringLiteral("MANUFACTURER WISE SUMMARY") + fromTo(r), groupStatement(r, true, false), true,
                          {}, {}, makerCaption};
    if (IsKind(r, kMakerDetail))
        return SalesPaper{categoryReport, QStringLiteral("MANUFACTURER WISE DETAIL") + fromTo(r), groupStatement(r, true, false), false,
                          {}, {}, makerCaption};
    // Paper uses the grid's own query, so a change to its aliases affects both.
    if (IsKind(r, kItemWise))
        return SalesPaper{QStringLiteral("rptPurchaseItemWise"), itemWiseTitle(r), itemWiseQuery(r), false, {}, {}, {}};
    // The rows come from BatchStatementQuery and not from itemBatch's statement, so changes to the
    // batch grid do not reach the paper.
    if (IsKind(r, kItemBatch))
        return SalesPaper{QStringLiteral("rptStockValue"), batchTitle(r), sales::BatchStatementQuery(r), false, QStringLiteral("lblAvgCost"),
                          QStringLiteral("AvgRate")};
    return std::nullopt;
}

}  // namespace reports::purchase
