// The purchase bills of the period with their lines under them: the bill list, the day book
// detail and the detail of one supplier, whose bill rows show and hide their lines.
#include "core/db/JitOff.h"
#include "reports/engine/banded/BandedReports.h"
#include "core/reports/BandedReport.h"
#include "reports/purchase/PurchaseReportKit.h"

namespace reports::purchase {

namespace {

// Bills from their suppliers in the period, after the kind's own condition.
QString billsWhere(const ReportRequest& r, const QString& condition, sd::Params& p)
{
    // The condition stands before the types and the period, so it must be empty or end in "AND ",
    // and its values must already be in p: TypesAndPeriod adds its own behind them. The inner join
    // leaves out a bill whose LedgerId has no ledger row.
    return QStringLiteral(" FROM tblPurchase p JOIN tblLedger l ON p.LedgerId = l.LID WHERE ") + condition + TypesAndPeriod(r, p);
}

// Their lines: the child of each statement below. The period is repeated so that only the
// listed bills' lines are read. They come bill by bill in the bills' order (date, id), then in
// the order given within a bill, so that each bill goes out as its lines arrive.
// The kind's own condition (with its values) comes first.
// perBill (PostgreSQL): each bill's lines are read through the bill, by the lines' index (OFFSET 0
// keeps the server from making it one join again); as one join it reads every line ever written
// in a hash join, once per part of the period.
ChildQuery lines(const ReportRequest& r, const QString& select, const QString& order, const char* parentKey, const char* childKey,
                 const QString& condition = {}, const sd::Params& values = {}, bool perBill = false)
{
    ChildQuery c;
    // The condition's values go in first because its text comes before that of TypesAndPeriod.
    // Placeholders are filled by position, so for one supplier the list must run supplier, then
    // types and period.
    c.params = values;
    // Both forms give the tables the same aliases p, pi and i, so the caller's select and order
    // work with either.
    c.sql = QStringLiteral("SELECT ") + select +
            (perBill ? QStringLiteral(" FROM tblPurchase p CROSS JOIN LATERAL (SELECT * FROM tblPurchaseItem x WHERE x.InvID = p.InvId "
                                      "OFFSET 0) pi JOIN tblItemMaster i ON i.ItemID = pi.ItemId WHERE ")
                     : QStringLiteral(" FROM tblPurchaseItem pi JOIN tblPurchase p ON p.InvId = pi.InvID JOIN tblItemMaster i ON "
                                      "i.ItemID = pi.ItemId WHERE ")) +
            condition + TypesAndPeriod(r, c.params) + QStringLiteral(" ORDER BY ") + DateColumn(r) + QStringLiteral(", p.InvId, ") + order;
    // The link goes by the quoted aliases of the two select lists, capitals included, not by the
    // table's column names: the grid's bill list ties masterid to childid, the printed one InvId
    // to InvID.
    c.parentColumns = {QLatin1String(parentKey)};
    c.childColumns = {QLatin1String(childKey)};
    // This rests on the ORDER BY above, which starts with the same date column and InvId as the
    // bills' own ORDER BY. Change the sorting of one and the other has to follow, or lines no
    // longer arrive in step with their bills.
    c.byParent = true;
    return c;
}

QString billsTitle(const ReportRequest& r) { return (QStringLiteral("Purchase DayBook Bills From ") + Period(r)).toUpper(); }

// The grid and the paper read the same bills with different select lists. The grid's column order
// is binding, as the layout in bills() addresses columns by number.
ReportQuery billsQuery(const ReportRequest& r, bool paper)
{
    ReportQuery q;
    const QString d = DateColumn(r);
    q.sql = (paper ? QStringLiteral("SELECT l.LAliasName AS \"LAliasName\", p.InvId AS \"InvId\", p.InvNo AS \"InvNo\", %1 AS \"InvDate\", "
                                    "%2 AS \"OtherExpense\", p.BillAmount AS \"BillAmount\", p.TAx AS \"Tax\", p.Discount AS \"Discount\", "
                                    "p.Party AS \"Party\"")
                   : QStringLiteral("SELECT %1 AS \"InvDate\", l.LAliasName AS \"LAliasName\", p.InvId AS \"masterid\", p.InvNo AS \"InvNo\", "
                                    "p.TAx AS \"Tax\", p.Discount AS \"Discount\", %2 AS \"OtherExpense\", p.BillAmount AS \"BillAmount\", "
                                    "p.Party AS \"Party\""))
                .arg(d, QLatin1String(kOtherExpense)) +
            billsWhere(r, {}, q.params) + QStringLiteral(" ORDER BY ") + d + QStringLiteral(", p.InvId");
    // Both forms share these eight columns. In the grid they land at 12 to 19, so adding or moving
    // one here shifts every later number in the layout.
    const QString itemColumns =
        QStringLiteral("i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", pi.Qty AS \"Qty\", pi.FreeQty AS \"FreeQty\", "
                       "pi.BatchCode AS \"BatchCode\", pi.Prate AS \"Prate\", pi.Srate AS \"Srate\", pi.MRP AS \"MRP\"");
    // The grid's lines start with opentype, childid and vchtype, the three columns that are moved
    // to the front; childid is also the key that ties a line to its bill.
    q.child = paper ? lines(r,
                            itemColumns + QStringLiteral(", pi.NetAmount AS \"Amount\", %1 AS \"Discount\", pi.InvID AS \"InvID\"")
                                              .arg(QLatin1String(kLineDiscount)),
                            QStringLiteral("pi.SLNO, i.ItemCode"), "InvId", "InvID")
                    : lines(r,
                            QStringLiteral("'OpenTrans' AS \"opentype\", pi.InvID AS \"childid\", p.VchType AS \"vchtype\", ") + itemColumns +
                                QStringLiteral(", %1 AS \"Discount\", pi.NetAmount AS \"Amount\"").arg(QLatin1String(kLineDiscount)),
                            QStringLiteral("pi.SLNO, i.ItemCode"), "masterid", "childid");
    return q;
}

ReportTable bills(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    // This has to be a named local: it then lives until the function returns and so spans the
    // reading done by LaidOut. A bare temporary would be gone at the end of its own statement.
    const sd::JitOff plainPlans(db);
    GridLayout g;
    // The child's three columns a row opens its bill by go to the front.
    g.moves = {{9, 0}, {10, 1}, {11, 2}};
    // Headings, widths and totals count columns as they stand after the moves. The nine bill
    // columns 0 to 8 become 3 to 11 and the item columns start at 12; BillAmount, at 7 in the
    // select, is therefore 10 here.
    g.format = QStringLiteral(
        "|||<InvDate|<Party||<InvNo|>Tax|>Discount|>OtherExp|>BillAmount||<ItemCode|<ItemName|>Qty|>FreeQty|<BatchCode|>PRate|>SRate|"
        ">MRP|>Discount|>Amount");
    g.widths = {0, 0, 0, 0.08, 0.2, 0, 0.05, 0.08, 0.08, 0.08, 0.08, 0, 0.2, 0.2, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0};
    // The sums cover the bill's amounts (7 to 10) and the line's figures from 14 on, but pass over
    // 16, the batch code, which is text.
    g.totals = {7, 8, 9, 10, 14, 15, 17, 18, 19, 20, 21};
    g.dates = QStringLiteral("3,4");
    // The query is handed over as a function so that it can be built anew for each part of the
    // period. It must use the part it is given, not r; only the title speaks of the whole period.
    return LaidOut(db, ReadInParts(r, [](const ReportRequest& part) { return billsQuery(part, false); }), r, billsTitle(r), g, onRows);
}

QString detailTitle(const ReportRequest& r) { return (QStringLiteral("Purchase DayBook Detail from ") + Period(r)).toUpper(); }

// Only the grid passes perBill on to lines(); the printed form reads its lines as one plain join.
ReportQuery detailQuery(const ReportRequest& r, bool paper, bool perBill = false)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT p.StockDate AS \"StockDate\", %1 AS \"InvDate\", p.InvNo AS \"InvNo\", l.LAliasName AS \"LAliasName\", "
                           "p.Discount AS \"Discount\", %2 AS \"OtherExpense\", p.EntryTax AS \"eNTRYtAX\", p.BillAmount AS \"BillAmount\", "
                           "p.InvNo AS \"VchNo\", p.InvId AS \"InvId\"")
                .arg(DateColumn(r), paper ? QStringLiteral("p.OtherExpense") : QLatin1String(kOtherExpense)) +
            billsWhere(r, {}, q.params) + QStringLiteral(" ORDER BY ") + DateColumn(r) + QStringLiteral(", p.InvId");
    // Lines go by item code within a bill here, while the bill list puts SLNO first.
    const QString order = QStringLiteral("i.ItemCode, pi.SLNO");
    // In the grid childid is the linking key, and InvID comes again near the end as an ordinary
    // column of zero width. The printed form has no childid and links by InvID itself.
    q.child = paper ? lines(r,
                            QStringLiteral("pi.Qty AS \"Qty\", pi.NetAmount AS \"Amount\", i.ItemName AS \"ItemName\", pi.Prate AS \"Rate\", "
                                           "pi.TaxPer AS \"TaxPer\", pi.TaxAmount AS \"TaxAmount\", pi.TaxPer AS \"TaxPer\", "
                                           "i.ItemCode AS \"ItemCode\", pi.InvID AS \"InvID\", p.InvNo AS \"InvNo\""),
                            order, "InvId", "InvID")
                    : lines(r,
                            QStringLiteral("'OpenTrans' AS \"opentype\", pi.InvID AS \"childid\", p.VchType AS \"Vchtype\", "
                                           "i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", pi.Qty AS \"Qty\", pi.Prate AS \"Rate\", "
                                           "pi.TaxPer AS \"TaxPer\", pi.TaxAmount AS \"TaxAmount\", pi.NetAmount AS \"Amount\", "
                                           "pi.NetAmount AS \"NetAmount\", pi.TaxPer AS \"TaxPer\", pi.InvID AS \"InvID\", p.InvNo AS \"InvNo\""),
                            order, "InvId", "childid", {}, {}, perBill);
    return q;
}

ReportTable detail(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const sd::JitOff plainPlans(db);
    GridLayout g;
    // The bill's select has ten columns here, one more than in the bill list, so the three opening
    // columns of a line are found at 10 to 12.
    g.moves = {{10, 0}, {11, 1}, {12, 2}};
    g.format = QStringLiteral(
        "||||<InvDate|<InvNo|<Party|>Discount|>OtherExpense||>BillAmount|||<ItemCode|<ItemName|>Qty|>Rate|>Tax %|>TaxAmount|>Amount|"
        ">NetAmount|||");
    // The first list covers columns 0 to 14, the run from 15 to 20 follows on it, and the zeros
    // stand for what comes after. The three pieces must join without a gap, or every later width
    // sits on the wrong column.
    g.widths = Widths({0, 0, 0, 0, 0.08, 0.08, 0.2, 0.1, 0.1, 0, 0.1, 0, 0, 0.2, 0.2}, 15, 20, {0, 0, 0, 0});
    // Column 17 is a tax percentage and is left out, since a sum of percentages means nothing.
    g.totals = {15, 16, 18, 19, 20};
    g.dates = QStringLiteral("3,4");
    // The statement read bill by bill uses LATERAL and a bare OFFSET, which not every database
    // accepts, so it is asked for on PostgreSQL only.
    const bool perBill = db.isPostgres();
    return LaidOut(db, ReadInParts(r, [perBill](const ReportRequest& part) { return detailQuery(part, false, perBill); }), r, detailTitle(r),
                   g, onRows);
}

QString supplierGridTitle(const ReportRequest& r)
{
    return (QStringLiteral("Purchase DayBook Detail Supplier wise from ") + Period(r)).toUpper();
}

// One supplier's bills (ids[0]; none chosen is ledger 0: nobody's) and their lines.
ReportQuery supplierQuery(const ReportRequest& r, bool paper)
{
    ReportQuery q;
    // The supplier's value is kept in a list of its own because two statements start with it: the
    // bills and their lines each get a copy before their types and period are added.
    sd::Params supplier;
    // An empty id list gives 0 here instead of failing, as value() returns a default for a missing
    // entry.
    supplier << r.ids.value(0);
    // The two dates change places between grid and paper. The grid wants the stock date first, so
    // that after the moves it falls on 3, which has zero width, and InvDate on 4, which is shown.
    const QString bill = QStringLiteral("p.StockDate AS \"stockdate\", %1 AS \"InvDate\"").arg(DateColumn(r));
    const QString billFront = paper ? QStringLiteral("%1 AS \"InvDate\", p.StockDate AS \"stockdate\"").arg(DateColumn(r)) : bill;
    // The closing "AND " is needed because the types and the period are joined on directly behind
    // it.
    const QString own = QStringLiteral("p.LedgerId = ? AND ");
    // Must come before billsWhere, which appends to this list; the supplier's question mark is the
    // first one in the statement.
    q.params = supplier;
    q.sql = QStringLiteral("SELECT ") + billFront +
            QStringLiteral(", p.InvNo AS \"vchno\", l.LAliasName AS \"LAliasName\", p.EntryTax AS \"EntryTax\", p.Discount AS \"Discount\", "
                           "p.OtherExpense AS \"OtherExpense\", p.BillAmount AS \"BillAmount\", p.InvNo AS \"InvNo\", p.InvId AS \"InvId\"") +
            billsWhere(r, own, q.params) + QStringLiteral(" ORDER BY ") + DateColumn(r) +
            QStringLiteral(", p.InvId");
    // The lines carry the supplier's condition too, so that lines of other suppliers' bills in the
    // period are not read just to be dropped.
    q.child =
        paper ? lines(r,
                      QStringLiteral("pi.Qty AS \"Qty\", pi.NetAmount AS \"Amount\", i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", "
                                     "%1 AS \"Discount\", pi.TaxAmount AS \"TaxAmount\", pi.TaxPer AS \"TaxPer\", pi.Prate AS \"Rate\", "
                                     "pi.InvID AS \"InvID\"")
                          .arg(QLatin1String(kLineDiscount)),
                      QStringLiteral("pi.SLNO"), "InvId", "InvID", own, supplier)
              : lines(r,
                      QStringLiteral("'OpenTrans' AS \"opentype\", pi.InvID AS \"tempid\", p.VchType AS \"vchtype\", i.ItemName AS \"ItemName\", "
                                     "i.ItemCode AS \"ItemCode\", pi.Qty AS \"Qty\", pi.Prate AS \"Rate\", pi.TaxPer AS \"TaxPer\", "
                                     "pi.TaxAmount AS \"TaxAmount\", pi.Amount AS \"Amount\", pi.NetAmount AS \"NetAmount\", pi.InvID AS \"InvID\""),
                      QStringLiteral("pi.SLNO"), "InvId", "InvID", own, supplier);
    return q;
}

ReportTable supplierDetail(sd::Db& db, const ReportRequest& r)
{
    GridLayout g;
    g.moves = {{10, 0}, {11, 1}, {12, 2}};
    g.format = QStringLiteral(
        "||||<InvDate|<InvNo|<Supplier||>Discount|>OtherExp|>BillAmount|||<Item Name|<Item Code|>Qty|>Rate|>Tax %|>Tax|>Amount|"
        ">NetAmount|");
    g.widths = {0, 0, 0, 0, 0.08, 0.08, 0.2, 0, 0.08, 0.08, 0.08, 0, 0, 0.2, 0.2, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0, 0};
    // The bill's amounts are at 8 to 10 because EntryTax takes column 7, at zero width; 17 is
    // again the tax percentage and is not summed.
    g.totals = {8, 9, 10, 15, 16, 18, 19, 20};
    g.dates = QStringLiteral("3,4");
    // The table is laid out completely before the loop, which needs the finished rows. Column 12
    // is the bill's InvId, at 9 in the select and pushed on by the three moved columns. Row 0 is
    // skipped, and rows with nothing in 12 keep their rowData as it is.
    ReportTable t = LaidOut(db, supplierQuery(r, false), r, supplierGridTitle(r), g);
    // A bill row and its lines share the bill's id, so that a click shows or hides the lines.
    for (int row = 1; row < t.rowCount(); ++row)
        if (!t.text(row, 12).isEmpty())
            t.row(row).rowData = t.text(row, 12).toLongLong();
    return t;
}

// The printed details head their freight column with the freight ledger's alias.
std::function<void(BandedReport&)> freightHeading(sd::Db& db)
{
    // The alias is read once, now, and the returned function keeps its own copy of the text, so it
    // needs no database when it is applied to the report.
    const QString freight = FreightCaption(db);
    return [freight](BandedReport& b) {
        NamedControl(b, QStringLiteral("lblFreight")).caption = freight;
    };
}

}  // namespace

// supplierDetail has no RowsArrived parameter, as it finishes its rows only after the whole table
// is there; the other two pass it on to LaidOut.
void RegisterPurchaseBillLines()
{
    DefinePurchaseReport(kBills, bills);
    DefinePurchaseReport(kDetail, detail);
    DefinePurchaseReport(kDetailSupplier, supplierDetail);
}

// Gives the printed form of the three kinds registered above, and nullopt for any other kind.
// Unlike the first two grids, paper reads the whole period with a single pair of statements.
std::optional<SalesPaper> BillLinesPaper(sd::Db& db, const ReportRequest& r)
{
    if (IsKind(r, kBills))
        return SalesPaper{QStringLiteral("rptPurchaseBill"), {}, billsQuery(r, true), false, {}, {}, {}};
    if (IsKind(r, kDetail))
        return SalesPaper{QStringLiteral("rptPurchaseDaybookDetail"), detailTitle(r), detailQuery(r, true), false, {}, {}, freightHeading(db)};
    // Shares the layout of the detail report, hence the same freight heading. The supplier is
    // named on a second title line, and toUpper puts that name in capitals as well.
    if (IsKind(r, kDetailSupplier))
        return SalesPaper{QStringLiteral("rptPurchaseDaybookDetail"),
                          (QStringLiteral("Purchase DayBook from ") + Period(r) + QStringLiteral("\n Supplier : ") + Text(r, sales::kOptBoxText))
                              .toUpper(),
                          supplierQuery(r, true), false, {}, {}, freightHeading(db)};
    return std::nullopt;
}

}  // namespace reports::purchase
