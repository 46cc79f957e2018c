// The movement statements (an item or every item, a category's items or a line per category, a
// manufacturer's items or a line per manufacturer) and the stock and sales report. The item lines
// read each item's figures from the movement totals; the lines per category and manufacturer and
// the stock and sales report read this connection's work table.
#include "books/Stock.h"
#include "reports/accounts/StockValues.h"
#include "reports/engine/GridOps.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/stock/StockReportKit.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockWorkTable.h"

namespace reports::stock {

namespace {

using reports::sales::GridLayout;

// A statement's rows, title and grid.
struct Statement {
    // The grid needs all three members; PaperOf passes on the query and title and leaves the
    // layout behind.
    ReportQuery query;
    QString title;
    GridLayout layout;
};

// The headings stand in the order of the select list. The three blank ones at the front are
// opentype, the id and vchtype, so the figures run from column 5 (Balance) to 14 (Other In).
// Moving a figure means changing the select list, the heading, the widths and the totals together.
const QString kF1 = QStringLiteral("|||<ItemName|<ItemCode|>Balance|>Opening|>Sales|>PurchaseRet|>DeliveryNote|>Other Out|>Purchase|"
                                   ">SalesRet|>ReceiptNote|>Other In");
const QString kF2 = QStringLiteral("|||<ItemName|<ItemCode|>Balance|>Opening|>Sales|>Purchase Ret|>Delivery Note|>Other Out|>Purchase |"
                                   ">Sales Ret|>Receipt Note|>Other in");
const QString kF3 = QStringLiteral("|||<ItemName|<ItemCode|>Balance|>Opening|>Sales|>PurchaseRet|>Delivery Note|>Other Out|>Purchase|"
                                   ">Sales Return|>Receipt Note|>Other In");
// One column fewer than the item headings: a manufacturer's line has no item code, so its figures
// run from 4 to 13.
const QString kF4 = QStringLiteral("|||<ItemName|>Balance|>Opening|>Sales|>PurchaseRet|>Delivery Note|>Other Out|>Purchase|"
                                   ">Sales Return|>Receipt Note|>Other In");

// The work table's ten sums, named as the item lines name their figures.
const QString kSums = QStringLiteral(
    "SUM(s.BalanceQty) AS \"Balance\", SUM(s.OpeningQty) AS \"opening\", SUM(s.SalesQty) AS \"Sales\", "
    "SUM(s.PretQty) AS \"PurchaseReturn\", SUM(s.DeliNoteQty) AS \"DeliveryNote\", SUM(s.OtherQtyOut) AS \"QtyOut\", "
    "SUM(s.PurchaseQty) AS \"Purchase\", SUM(s.SRetQty) AS \"SalesReturn\", SUM(s.RecNoteQty) AS \"ReceiptNote\", "
    "SUM(s.OtherQtyIN) AS \"QtyIN\"");

// The zeros at the front hide opentype, the id and vchtype. Name and code get 0.2 each, the ten
// figures 0.08 each.
std::vector<double> itemWidths()
{
    std::vector<double> w = {0, 0, 0, 0.2, 0.2};
    w.insert(w.end(), 10, 0.08);
    w.push_back(0);
    return w;
}

// Spells out ranges with both ends included: {5, 10} and {13, 14} give 5, 6, 7, 8, 9, 10, 13, 14,
// leaving out 11 and 12.
std::vector<int> columns(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> v;
    for (const auto& [a, b] : ranges)
        for (int c = a; c <= b; ++c)
            v.push_back(c);
    return v;
}

QString option(const ReportRequest& r, const char* name) { return r.options.value(QLatin1String(name)).toString(); }

QString period(const ReportRequest& r) { return QStringLiteral(" from ") + Dated(r.from) + QStringLiteral(" To ") + Dated(r.to); }

// The item lines: every active item with a movement at any date, of the classes and local choice
// asked, and of the member's own condition.
ReportQuery itemLines(const ReportRequest& r, qint64 itemId, const QString& member, const sd::Params& memberParams)
{
    // The SQL and q.params grow side by side, and the values are positional. The order is the
    // figures' own values, item class, local choice, item, then the member's condition; a new
    // condition must add its value at the same point as its text.
    ReportQuery q;
    QStringList figures;
    // A single arg call fills both places, so a figure named Sales becomes "f.Sales AS Sales".
    for (const Figure& f : MovementFigures())
        figures << QStringLiteral("f.%1 AS %1").arg(f.name);
    // Called before any filter because its text stands in the JOIN, ahead of the WHERE, and so its
    // values must come first in q.params.
    const QString fig = FiguresSql(MovementFigures(), r.from, r.to, itemId, q.params);
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS Itemid, '' AS vchtype, i.ItemName AS ItemName, "
                           "i.ItemCode AS ItemCode, %1 FROM tblItemMaster i JOIN (%2) f ON f.ItemID = i.ItemID WHERE i.ActiveStatus <> 0")
                .arg(figures.join(QStringLiteral(", ")), fig);
    q.sql += ItemClassFilter(r, QStringLiteral("i.ProductTypeID"), q.params);
    q.sql += LocalFilter(r, QStringLiteral("i.IntLocal"), q.params);
    // An id of 0 leaves every item in. A given item limits the figures inside FiguresSql and the
    // item lines here.
    if (itemId > 0) {
        q.sql += QStringLiteral(" AND i.ItemID = ?");
        q.params << itemId;
    }
    // The member's text has to go in before ORDER BY, and it comes after the item's condition, so
    // its values are appended last.
    q.sql += member + QStringLiteral(" ORDER BY i.ItemName, i.ItemCode");
    q.params += memberParams;
    return q;
}

Statement itemWise(sd::Db&, const ReportRequest& r)
{
    const qint64 item = r.ids.value(0);
    const QString title = item > 0 ? QStringLiteral("Stock Report of Item : ") + option(r, kOptBoxText) + QStringLiteral("\r\n") + period(r)
                                   : QStringLiteral("Stock Report") + period(r);
    GridLayout l;
    l.format = kF1;
    l.widths = itemWidths();
    // For one item columns 11 and 12 are not totalled; for every item all ten figures are.
    l.totals = item > 0 ? columns({{5, 10}, {13, 14}}) : columns({{5, 14}});
    return {itemLines(r, item, {}, {}), title.toUpper(), l};
}

Statement categoryWise(sd::Db& db, const ReportRequest& r)
{
    const QString title = (QStringLiteral("Stock Report of Category : ") + option(r, kOptChoice) + QStringLiteral("\r\n") + period(r)).toUpper();
    const qint64 category = r.ids.value(0);
    GridLayout l;
    // Item lines need both a category id and the "all" option switched off. An id of 0 without
    // that option therefore still gives the line per category.
    if (!r.options.value(QLatin1String(kOptAll)).toBool() && category > 0) {
        l.format = kF2;
        l.widths = itemWidths();
        l.totals = columns({{5, 10}, {13, 14}});
        return {itemLines(r, 0, QStringLiteral(" AND i.CategoryID = ?"), {category}), title, l};
    }
    // The work table has to be filled for this period before the query below is run. The query is
    // only built here and runs later, on the same connection.
    PrepareStockWorkTable(db, r.from, r.to, r.options.value(QLatin1String(kOptRefresh)).toBool());
    ReportQuery q;
    // The inner join to the categories drops rows whose category is not found. Grouping by id as
    // well as name keeps two categories of the same name on separate lines.
    q.sql = QStringLiteral("SELECT 'OpenStockCategoryWiseDetail' AS \"opentype\", c.CategoryID AS \"itemid\", '' AS \"vchtype\", "
                           "c.Category AS \"ItemName\", "
                           "%1 FROM tblReportTemp s JOIN tblItemMaster i ON i.ItemID = s.ItemID "
                           "JOIN tblCategories c ON c.CategoryID = s.CategoryID WHERE i.ActiveStatus <> 0")
                .arg(kSums);
    q.sql += ItemClassFilter(r, QStringLiteral("i.ProductTypeID"), q.params);
    q.sql += LocalFilter(r, QStringLiteral("i.IntLocal"), q.params);
    q.sql += QStringLiteral(" GROUP BY c.Category, c.CategoryID ORDER BY c.Category");
    // No headings are set for this layout. A category has no item code, so the ten figures start
    // at column 4 and end at 13.
    l.widths = {0, 0, 0, 0.2};
    l.widths.insert(l.widths.end(), 11, 0.08);
    l.totals = columns({{4, 13}});
    return {q, title, l};
}

Statement manufacturerWise(sd::Db& db, const ReportRequest& r)
{
    const QString maker = option(r, kOptChoice);
    const QString title = (QStringLiteral("Stock Report of manufacturer : ") + maker + QStringLiteral("\r\n") + period(r)).toUpper();
    GridLayout l;
    // Only the "all" option decides here, unlike the category statement: with it off, a blank
    // manufacturer is still used as the condition.
    if (!r.options.value(QLatin1String(kOptAll)).toBool()) {
        l.format = kF3;
        l.widths = itemWidths();
        l.totals = columns({{5, 14}});
        return {itemLines(r, 0, QStringLiteral(" AND i.Manufacturer = ?"), {maker}), title, l};
    }
    PrepareStockWorkTable(db, r.from, r.to, r.options.value(QLatin1String(kOptRefresh)).toBool());
    ReportQuery q;
    // The id column holds the manufacturer's name, not a number, so whatever reads ItemID from
    // these lines gets text.
    q.sql = QStringLiteral("SELECT 'OpenStockManufacturerWiseDetail' AS opentype, s.Manufacturer AS ItemID, '' AS vchtype, "
                           "s.Manufacturer AS ItemName, %1 FROM tblReportTemp s JOIN tblItemMaster i ON i.ItemID = s.ItemID "
                           "WHERE i.ActiveStatus <> 0")
                .arg(kSums);
    q.sql += ItemClassFilter(r, QStringLiteral("i.ProductTypeID"), q.params);
    q.sql += LocalFilter(r, QStringLiteral("i.IntLocal"), q.params);
    q.sql += QStringLiteral(" GROUP BY s.Manufacturer ORDER BY s.Manufacturer");
    l.format = kF4;
    l.widths = {0, 0, 0, 0.2};
    l.widths.insert(l.widths.end(), 10, 0.08);
    l.widths.push_back(0);
    l.totals = columns({{4, 13}});
    return {q, title, l};
}

Statement stockAndSales(sd::Db& db, const ReportRequest& r)
{
    // A costing of 0 or more in the request is used as given, 0 included. A missing or negative
    // one falls back to the costing that CostingId returns.
    const QVariant costing = r.options.value(QLatin1String(kOptCosting));
    const int criterion = costing.isValid() && costing.toInt() >= 0 ? costing.toInt() : accounts::CostingId(db);
    // The rates are worked out up to the last day of the period before the work table, whose value
    // columns are summed below, is prepared. Keep the two calls in this order.
    mdlStock::CalcStockValuationRates(db, criterion, r.to, false);
    PrepareStockWorkTable(db, r.from, r.to, r.options.value(QLatin1String(kOptRefresh)).toBool());
    ReportQuery q;
    // Only ActiveStatus 2 is left out here, while the other statements leave out 0, so the same
    // period can list different items.
    q.sql = QStringLiteral(
        "SELECT 'OpenHistory' AS opentype, i.ItemID AS Itemid, '' AS vchtype, i.ItemName AS ItemName, i.ItemCode AS ItemCode, "
        "SUM(s.BalanceQty) AS Balance, SUM(s.BalanceValue) AS BalanceValue, SUM(s.OpeningQty) AS opening, "
        "SUM(s.OpeningValue) AS OpeningValue, SUM(s.SalesQty) AS Sales, SUM(s.SalesFreeQty) AS SalesFree, "
        "SUM(s.SalesValue) AS SalesValue, SUM(s.PretQty) AS PurchaseReturn, SUM(s.PretValue) AS PRetValue, "
        "SUM(s.DeliNoteQty) AS DeliveryNote, SUM(s.DeliNoteVal) AS DeliNoteVal, SUM(s.OtherQtyOut) AS QtyOut, "
        "SUM(s.OtherOUTVal) AS OtherOUTVal, SUM(s.PurchaseQty) AS Purchase, SUM(s.PurchaseFreeQty) AS PurchaseFree, "
        "SUM(s.PurchaseValue) AS PurchaseValue, SUM(s.SRetQty) AS SalesReturn, SUM(s.SRetValue) AS SretValue, "
        "SUM(s.RecNoteQty) AS ReceiptNote, SUM(s.RecnoteVal) AS RecnoteVal, SUM(s.OtherQtyIN) AS QtyIN, "
        "SUM(s.OtherINVal) AS OtherINVal FROM tblReportTemp s JOIN tblItemMaster i ON i.ItemID = s.ItemID WHERE i.ActiveStatus <> 2");
    // With the "all" option off the lines are limited to one manufacturer. The title prints
    // kOptChoice in both cases.
    if (!r.options.value(QLatin1String(kOptAll)).toBool()) {
        q.sql += QStringLiteral(" AND i.Manufacturer = ?");
        q.params << option(r, kOptChoice);
    }
    q.sql += ItemClassFilter(r, QStringLiteral("i.ProductTypeID"), q.params);
    q.sql += LocalFilter(r, QStringLiteral("i.IntLocal"), q.params);
    q.sql += QStringLiteral(" GROUP BY i.ItemID, i.ItemName, i.ItemCode ORDER BY i.ItemName");
    GridLayout l;
    l.format = QStringLiteral("|||<ItemName|<ItemCode|>Balance|>B. Value|>Opening|OpValue|>Sales|>SalesFree|>SValue|>Purchase Ret|"
                              ">PRetValue|>Delivery Note|>DN Value|>Other Out|>OthOutVal|>Purchase|>PurchaseFree |>P Value|>Sales Ret|"
                              ">SRetVal|>Receipt Note|>RN Value|>Other in|>O IN Value");
    // Six widths, then 21 of 0.1 and a closing 0. Quantities and values take columns 5 to 26,
    // which makes 22 totals to match the 22 sums selected.
    l.widths = {0, 0, 0, 0.3, 0.3, 0.2};
    l.widths.insert(l.widths.end(), 21, 0.1);
    l.widths.push_back(0);
    l.totals = columns({{5, 26}});
    const QString title = QStringLiteral("Stock & Sales Report ") + option(r, kOptChoice) + period(r);
    return {q, title.toUpper(), l};
}

using Build = Statement (*)(sd::Db&, const ReportRequest&);

// Gives the builder of a statement's kind, or a null pointer for another kind. Stock and sales is
// not among them, so PaperOf returns nothing for it.
Build movementStatement(const QString& kind)
{
    if (kind == KindOf(QLatin1String(kItemWise)))
        return itemWise;
    if (kind == KindOf(QLatin1String(kCategoryWise)))
        return categoryWise;
    if (kind == KindOf(QLatin1String(kManufacturerWise)))
        return manufacturerWise;
    return nullptr;
}

// Registers under KindOf(key), the same form movementStatement compares with. The lambda copies
// the builder's pointer and builds the statement afresh on each run, so dates and options come
// from the request at hand.
void define(const char* key, Build build)
{
    sales::DefinePeriodReport(KindOf(QLatin1String(key)), [build](sd::Db& db, const ReportRequest& r) {
        const Statement s = build(db, r);
        return LaidOutKeepingEmpty(db, s.query, r, s.title, s.layout);
    });
}

}  // namespace

// Returns the statement as a query still to be run, not as rows. A kind without a builder gives
// nullopt, which callers must check for.
std::optional<StockPaper> PaperOf(sd::Db& db, const ReportRequest& r)
{
    const Build build = movementStatement(r.kind);
    if (!build)
        return std::nullopt;
    // Building can also fill the work table on db. The query returned for a line per category or
    // manufacturer reads that table, so it has to be run on the same connection, before the table
    // is prepared for another period.
    const Statement s = build(db, r);
    return StockPaper{QStringLiteral("rptStock"), s.title, s.query};
}

// A statement added here gets a grid only; to give it a paper as well, add its kind to
// movementStatement.
void RegisterMovementStatements()
{
    define(kItemWise, itemWise);
    define(kCategoryWise, categoryWise);
    define(kManufacturerWise, manufacturerWise);
    define(kStockAndSales, stockAndSales);
}

}  // namespace reports::stock
