// Sales by item: the lines bill by bill, the sold lines with their batch codes (and the printed
// batch statement from the stock movements), and the item totals of the period.
#include "reports/engine/PendingCopies.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

namespace reports::sales {

namespace {

// Feeds both the grid and the paper. Lines of one bill with the same item and rate are added up: 2
// and 3 at rate 10 become Qty 5 and ItemAmount 50, while 1 more at rate 12 stays a row of its own.
// The condition tests cancelled alone, so pending copies are not excluded here.
ReportQuery itemWiseQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral(
        "SELECT 'OpenTrans' AS \"opentype\", s.InvID AS \"invid\", s.VchType AS \"vchtype\", s.InvDate AS \"InvDate\", ") +
        kPendingSales.number(QStringLiteral("s")) + QStringLiteral(
        " AS \"InvNo\", s.Party AS \"Party\", i.ItemName AS \"ItemName\", i.ItemCode AS \"Itemcode\", SUM(si.Qty) AS \"Qty\", "
        "si.Rate AS \"Rate\", SUM(si.Qty * si.Rate) AS \"ItemAmount\", SUM(si.ItemDiscount) AS \"ItemDiscount\", SUM(si.Amount) AS \"Amount\", "
        "SUM(si.iTaxableAmount) AS \"iTaxableAmount\", SUM(si.TaxAmount) AS \"TaxAmount\", SUM(si.INetAmt) AS \"INetAmt\" "
        "FROM tblSales s JOIN tblSalesItem si ON s.InvId = si.InvID JOIN tblItemMaster i ON i.ItemID = si.ItemId "
        "WHERE s.cancelled = 0 AND ");
    // An empty list yields 0 here, so no chosen item means every item. The item id is bound first
    // because its question mark comes before those of the voucher types and dates.
    if (r.ids.value(0) > 0) {
        q.sql += QStringLiteral("si.ItemId = ? AND ");
        q.params << r.ids.value(0);
    }
    // The type condition binds its values while this text is being built, so the dates can be
    // bound only in the statement after it.
    q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) +
             QStringLiteral("s.InvDate BETWEEN ? AND ? GROUP BY s.Party, s.InvID, s.VchType, s.InvDate, i.ItemName, i.ItemCode, "
                            "s.InvNo, si.Rate ORDER BY s.InvDate, s.InvNo, i.ItemName, i.ItemCode, s.InvID, si.Rate");
    q.params << r.from << r.to;
    return q;
}

// Upper case applies to the fixed words alone; the period and the box text keep their own case.
QString itemWiseTitle(const ReportRequest& r)
{
    return QStringLiteral("Sales Item wise from ").toUpper() + Period(r) + u'\n' + Text(r, kOptBoxText);
}

ReportTable itemWise(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout g;
    // Three zero widths for the opening columns, a shared range for columns 3 to 15, InvDate to
    // INetAmt, and one more zero for the spare column. The totals start at 8, the Qty column.
    g.widths = Widths({0, 0, 0}, 3, 15, {0});
    g.totals = Columns(8, 15);
    g.dates = QStringLiteral("3");
    g.pendingNumber = QStringLiteral("InvNo");
    return LaidOut(db, itemWiseQuery(r), r, itemWiseTitle(r), g, onRows);
}

QString batchTitle(const ReportRequest& r) { return (QStringLiteral("Sales Statement BatchCode wise from ") + Period(r)).toUpper(); }

// Lists each sold line as its own row, without grouping, so a batch sold twice on a bill appears
// twice. The printed form does not use this query but BatchStatementQuery.
ReportTable itemBatch(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"tempItemID\", 'sales' AS \"vchtypeid\", i.ItemCode AS \"ItemCode\", "
                           "i.ItemName AS \"ItemName\", si.BatchCode AS \"BatchCode\", si.Qty AS \"Qty\", si.Rate AS \"Rate\", si.Prate AS \"Prate\", "
                           "si.SRateTaxExclusive AS \"SRateTaxExclusive\", si.Amount AS \"amount\", si.ItemDiscount AS \"ItemDiscount\", "
                           "si.Discount AS \"Discount\", si.iNetAmt AS \"iNetAmt\" FROM tblSales s JOIN tblSalesItem si ON s.InvId = si.InvID "
                           "JOIN tblItemMaster i ON si.ItemId = i.ItemID WHERE ") + CountedSales() + QStringLiteral(" AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    // The manufacturer filter stands after the dates in the text, so it must bind its value after
    // them. Moving this call above the line that binds the dates would swap the values.
    q.sql += TextFilter(r, kOptManufacturer, QStringLiteral("i.Manufacturer"), q.params) +
             QStringLiteral(" ORDER BY i.ItemCode, s.InvDate, s.InvID, si.BatchCode");
    GridLayout g;
    // Columns 0 to 2 and ItemName at 4 get zero width, ItemCode at 3 gets 0.2, and 5 to 13 run
    // from BatchCode to iNetAmt.
    g.widths = Widths({0, 0, 0, 0.2, 0}, 5, 13, {0});
    g.totals = Columns(6, 13);
    return LaidOut(db, q, r, batchTitle(r), g, onRows);
}

// One row per item over all its bills in the period. The ids hold a ledger here, not an item as in
// itemWiseQuery, and a 0 in the list still filters instead of meaning everyone.
ReportQuery summaryQuery(const ReportRequest& r)
{
    ReportQuery q;
    // Rate and TaxPer are plain means over the lines, so a large line weighs no more than a small
    // one. Amount is the sum with tax included.
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", 0 AS \"vchtype\", i.ItemName AS \"ItemName\", "
                           "i.ItemCode AS \"ItemCode\", SUM(si.Qty) AS \"Qty\", SUM(si.Free) AS \"Free\", AVG(si.Rate) AS \"Rate\", "
                           "AVG(si.TaxPer) AS \"TaxPer\", SUM(si.TaxAmount) AS \"Tax\", SUM(si.Amount + si.TaxAmount) AS \"Amount\" "
                           "FROM tblSalesItem si JOIN tblSales s ON s.InvID = si.InvID JOIN tblItemMaster i ON si.ItemId = i.ItemID "
                           "WHERE ") + CountedSales() + QStringLiteral(" AND ") +
            r.vchTypes.condition(QStringLiteral("s.VchType"), q.params) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    // A customer named in the box but never picked is ledger 0: nobody's bills.
    if (!r.ids.isEmpty()) {
        q.sql += QStringLiteral(" AND s.LedgerID = ?");
        q.params << r.ids.front();
    }
    // ItemID is part of the grouping, so two items with the same name and code stay apart, and it
    // settles their order.
    q.sql += QStringLiteral(" GROUP BY i.ItemID, i.ItemName, i.ItemCode ORDER BY i.ItemName, i.ItemID");
    return q;
}

QString summaryTitle(const ReportRequest& r)
{
    return QStringLiteral("Sales Item wise Summary from ").toUpper() + Period(r) + u' ' + Text(r, kOptBoxText);
}

ReportTable summary(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout g;
    g.format = QStringLiteral("|||<Item Name|<Item Code|>Qty|>Free|>Rate|>Tax %|>Tax|>Amount");
    g.widths = Widths({0, 0, 0, 0.2, 0.2}, 5, 10, {0});
    // Columns 5 to 10 are Qty to Amount, the ones titled after Item Code in the format above.
    g.totals = Columns(5, 10);
    return LaidOut(db, summaryQuery(r), r, summaryTitle(r), g, onRows);
}

}  // namespace

// Rates are the movements' summed values over their quantity, never a quantity times a
// movement's whole value.
ReportQuery BatchStatementQuery(const ReportRequest& r)
{
    // Reads stock movements, not sales lines, so it covers whichever voucher types the request
    // names. The parent query picks the items and the child query gives one row per item and batch
    // code.
    ReportQuery q;
    // HAVING leaves out an item whose quantities in and out cancel over the period: 10 in and 10
    // out is not listed, 10 in and 4 out is.
    q.sql = QStringLiteral("SELECT i.ItemCode AS \"Itemcode\", i.ItemName || ' ' || COALESCE(i.Unit, '') AS \"ItemName\", i.ItemID AS \"ItemID\" "
                           "FROM tblItemMaster i JOIN tblStockHistory h ON i.ItemID = h.ItemID WHERE ") +
            r.vchTypes.condition(QStringLiteral("h.VchType"), q.params) + QStringLiteral("h.VchDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    q.sql += TextFilter(r, kOptManufacturer, QStringLiteral("i.Manufacturer"), q.params) +
             QStringLiteral(" GROUP BY i.ItemCode, i.ItemName, i.Unit, i.ItemID HAVING SUM(h.QtyIN) - SUM(h.QtyOut) <> 0 "
                            "ORDER BY i.ItemName || ' ' || COALESCE(i.Unit, ''), i.ItemID");
    ChildQuery c;
    // Quantities in and out are added together. Two outward movements of 3 and 2, with purchase
    // values 30 and 25, give Qty 5, Value 55 and Prate 11. COALESCE keeps a missing value on one
    // side from turning the movement's whole sum into NULL, and HAVING drops batches whose
    // quantity, the divisor, is 0.
    c.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"tempItemID\", 0 AS \"vchtypeid\", i.ItemName AS \"ItemCode\", "
                           "i.ItemID AS \"ItemID\", SUM(h.QtyIN) + SUM(h.QtyOut) AS \"Qty\", "
                           "SUM(COALESCE(h.PvalueIN, 0) + COALESCE(h.PvalueOut, 0)) AS \"Value\", "
                           "SUM(COALESCE(h.SValueIN, 0) + COALESCE(h.SValueOut, 0)) AS \"sALEVALUE\", "
                           "SUM(COALESCE(h.PvalueIN, 0) + COALESCE(h.PvalueOut, 0)) / (SUM(h.QtyIN) + SUM(h.QtyOut)) AS \"Prate\", "
                           "SUM(COALESCE(h.SValueIN, 0) + COALESCE(h.SValueOut, 0)) / (SUM(h.QtyIN) + SUM(h.QtyOut)) AS \"Srate\", "
                           "st.BatchCode AS \"Batch\", 0 AS \"expiry\" FROM tblItemMaster i "
                           "JOIN tblStockHistory h ON i.ItemID = h.ItemID "
                           "JOIN tblStock st ON h.BatchUnique = st.BatchUnique AND st.ItemID = h.ItemID "
                           "WHERE i.ActiveStatus = 1 AND ") +
            r.vchTypes.condition(QStringLiteral("h.VchType"), c.params) +
            QStringLiteral("h.VchDate BETWEEN ? AND ? GROUP BY i.ItemName, i.ItemID, st.BatchCode "
                           "HAVING SUM(h.QtyIN) + SUM(h.QtyOut) <> 0 ORDER BY i.ItemID, st.BatchCode");
    c.params << r.from << r.to;
    // The child query has no manufacturer filter of its own; this link on ItemID sets which
    // batches belong under a listed item.
    c.parentColumns = {QStringLiteral("ItemID")};
    c.childColumns = {QStringLiteral("ItemID")};
    q.child = c;
    return q;
}

// The same three keys are tested in ItemPaper, so a report added here needs a case there before it
// can print.
void RegisterSalesItemReports()
{
    DefineSalesReport(kItemWise, itemWise);
    DefineSalesReport(kItemBatch, itemBatch);
    DefineSalesReport(kItemSummary, summary);
}

// For the item wise and summary reports the paper takes the same query and title functions as the
// grid, so a change to either shows in both. Other kinds return nothing.
std::optional<SalesPaper> ItemPaper(const ReportRequest& r)
{
    if (r.kind == KindOf(QLatin1String(kItemWise)))
        return SalesPaper{QStringLiteral("rptSalesItemWise"), itemWiseTitle(r), itemWiseQuery(r), false, {}, {}};
    // The title is shared with the grid, but the rows come from stock movements, so paper and grid
    // need not show the same lines or figures.
    if (r.kind == KindOf(QLatin1String(kItemBatch)))
        return SalesPaper{QStringLiteral("rptStockValue"), batchTitle(r), BatchStatementQuery(r), false, QStringLiteral("lblAvgCost"),
                          QStringLiteral("AvgRate")};
    if (r.kind == KindOf(QLatin1String(kItemSummary)))
        return SalesPaper{QStringLiteral("rptSalesSupplier"), summaryTitle(r), summaryQuery(r), false, {}, {}};
    return std::nullopt;
}

}  // namespace reports::sales
