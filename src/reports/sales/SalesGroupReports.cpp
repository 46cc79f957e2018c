// The period's sales by item category and by manufacturer (a line per group, or the items under
// each), the lists of one manufacturer's sales by customer (per bill, the free quantities, every
// line) and the price lists.
#include "reports/engine/GridOps.h"
#include "reports/engine/PendingCopies.h"
#include "reports/sales/SalesReportFamilies.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

namespace reports::sales {

namespace {

// Sold lines of bills not cancelled, of the voucher types and the period. A copy not yet posted
// is in no sum by group (the books hold nothing for it); the lists of bills show it as pending.
const QString kSold = QStringLiteral(" FROM tblSalesItem si JOIN tblSales s ON si.InvID = s.InvId JOIN tblItemMaster i ON si.ItemId = i.ItemID ");
// Chooses the condition soldWhere opens with. Left uses CountedSales(), for the sums by group.
// Listed asks no more than that the bill is not cancelled, which keeps pending copies in the lists
// of bills.
enum class Copies { Left, Listed };

// Builds the WHERE clause that follows kSold and appends its values in the order of its question
// marks. Arguments are evaluated before the body runs, so a filter passed in more has already
// bound its value, which is why its text stands ahead of the voucher types and the dates. With a
// category filter the values run category, types, from, to. The text in more has to bring its own
// leading AND, as the free goods condition in makerLists does.
QString soldWhere(const ReportRequest& r, sd::Params& p, const QString& more = {}, Copies copies = Copies::Left)
{
    // The voucher type condition must be empty or end with its own AND, because s.InvDate is
    // pasted straight after it.
    QString s = (copies == Copies::Left ? QStringLiteral("WHERE ") + CountedSales() : QStringLiteral("WHERE s.cancelled = 0")) + more + QStringLiteral(" AND ") +
                r.vchTypes.condition(QStringLiteral("s.VchType"), p) + QStringLiteral("s.InvDate BETWEEN ? AND ?");
    // Bound after the type condition, since the two dates are the last question marks in the
    // clause. A condition with values that is added behind this clause must bind them after this
    // call.
    p << r.from << r.to;
    return s;
}

// Starts with a line break, so the period gets its own line in the heading.
QString fromTo(const ReportRequest& r) { return QStringLiteral("\nFrom ") + Period(r); }

// A manufacturer is the items' text; items without one form one group under an empty name.
const QString kMaker = QStringLiteral("COALESCE(i.Manufacturer, '')");

// Compares the same expression the reports group by, so filter and groups agree on items without a
// manufacturer. Pass it the list that soldWhere will go on to fill.
QString makerFilter(const ReportRequest& r, sd::Params& p) { return TextFilter(r, kOptManufacturer, kMaker, p); }

// Serves both the grid and the paper. The parent query gives one row per category sold and the
// child query the items under it. The inner join drops items whose CategoryID matches no category,
// whereas the manufacturer reports keep items that have no manufacturer.
ReportQuery categoryDetailQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT DISTINCT c.Category AS \"Category\", c.CategoryID AS \"CategoryID\"") + kSold +
            QStringLiteral("JOIN tblCategories c ON c.CategoryID = i.CategoryID ") +
            soldWhere(r, q.params, IdFilter(r, kOptCategoryID, QStringLiteral("c.CategoryID"), q.params)) +
            QStringLiteral(" ORDER BY c.Category");
    // The child query does not repeat the category filter. CategoryID is what ties an item row to
    // its parent, so it has to stay in both select lists.
    ChildQuery c;
    c.parentColumns = c.childColumns = {QStringLiteral("CategoryID")};
    // Rate is the plain mean of the lines' rates, not weighted by quantity: a line of 10 at 5 and
    // a line of 1 at 8 give 6.5. Amount includes the tax.
    c.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", 'Sales' AS \"vchtype\", i.ItemCode AS \"ItemCode\", "
                           "i.ItemName AS \"ItemName\", SUM(si.Qty) AS \"Qty\", AVG(si.Rate) AS \"Rate\", SUM(si.Amount + si.TaxAmount) AS \"Amount\", "
                           "i.CategoryID AS \"CategoryID\"") +
            kSold + soldWhere(r, c.params) +
            QStringLiteral(" GROUP BY i.ItemID, i.ItemCode, i.ItemName, i.CategoryID ORDER BY i.ItemName, i.ItemID");
    q.child = c;
    return q;
}

// The printed category summary: the categories sold under the voucher types, each with its items'
// sales of every type (per item and day).
ReportQuery categorySummaryPaperQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT DISTINCT c.Category AS \"Category\", c.CategoryID AS \"CategoryID\"") + kSold +
            QStringLiteral("JOIN tblCategories c ON c.CategoryID = i.CategoryID ") + soldWhere(r, q.params) +
            QStringLiteral(" ORDER BY c.Category");
    ChildQuery c;
    c.parentColumns = c.childColumns = {QStringLiteral("CategoryID")};
    // Grouping by InvDate splits an item by day: 2 sold on one day and 3 on the next give two
    // rows, not one row of 5.
    c.sql = QStringLiteral("SELECT 'OpenHistory' AS \"OpenType\", i.ItemID AS \"ItemID\", 'Sales' AS \"vchtype\", s.cancelled AS \"cancelled\", "
                           "i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", SUM(si.Qty) AS \"Qty\", AVG(si.Rate) AS \"Rate\", "
                           "SUM(si.Amount + si.TaxAmount) AS \"Amount\", i.CategoryID AS \"CategoryID\"") +
            kSold + QStringLiteral("WHERE ") + CountedSales() + QStringLiteral(" AND s.InvDate BETWEEN ? AND ? GROUP BY i.ItemID, i.ItemCode, i.ItemName, "
                                   "i.CategoryID, s.InvDate, s.cancelled ORDER BY i.ItemCode, s.InvDate");
    // Just the two dates are bound, because this clause is written out here without the voucher
    // type condition. Using soldWhere instead would narrow the items to the chosen types.
    c.params << r.from << r.to;
    q.child = c;
    return q;
}

// With byMrp the items are split by MRP and the manufacturer filter applies, as the detail report
// needs. Without it there is one row per item code and name for every manufacturer sold, which
// GroupPaper uses for the printed summary.
ReportQuery makerDetailQuery(const ReportRequest& r, bool byMrp)
{
    ReportQuery q;
    // The manufacturer's name is selected as both Category and CategoryID. It thereby serves as
    // heading and as link to the child rows, and the paper made for categories can bind these rows
    // unchanged.
    q.sql = QStringLiteral("SELECT DISTINCT ") + kMaker + QStringLiteral(" AS \"Category\", ") + kMaker + QStringLiteral(" AS \"CategoryID\"") +
            kSold + soldWhere(r, q.params, byMrp ? makerFilter(r, q.params) : QString()) + QStringLiteral(" ORDER BY 1");
    ChildQuery c;
    c.parentColumns = c.childColumns = {QStringLiteral("CategoryID")};
    // Shared by both forms of the child query. It ends with the CategoryID column that the link to
    // the parent needs.
    const QString figures = QStringLiteral("SUM(si.Qty) AS \"Qty\", AVG(si.Rate) AS \"Rate\", SUM(si.Amount + si.TaxAmount) AS \"Amount\", ") +
                            kMaker + QStringLiteral(" AS \"CategoryID\"");
    // An item sold at MRP 50 and later at MRP 55 gives two rows here, and one row in the other
    // form.
    if (byMrp)
        c.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"Itemid\", 'Sales' AS \"vchtype\", i.ItemCode AS \"ItemCode\", "
                               "i.ItemName AS \"ItemName\", si.MRP AS \"MRP\", ") +
                figures + kSold + soldWhere(r, c.params) +
                QStringLiteral(" GROUP BY si.MRP, i.ItemID, i.ItemCode, i.ItemName, ") + kMaker +
                QStringLiteral(" ORDER BY i.ItemCode, i.ItemID, si.MRP");
    else
        c.sql = QStringLiteral("SELECT i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", ") + figures + kSold + soldWhere(r, c.params) +
                QStringLiteral(" GROUP BY i.ItemCode, i.ItemName, ") + kMaker + QStringLiteral(" ORDER BY i.ItemName, i.ItemCode");
    q.child = c;
    return q;
}

// The paper flag changes just the category summary's title, by one space. Any kind not tested here
// gets the manufacturer detail title.
QString groupTitle(const ReportRequest& r, bool paper)
{
    if (IsKind(r, kCategorySummary))
        return QStringLiteral("Sales Category wise Summary") + (paper ? QStringLiteral(" ") : QString()) + fromTo(r);
    if (IsKind(r, kCategoryDetail))
        return QStringLiteral("Sales Category wise Detail ") + Text(r, kOptCategoryText) + fromTo(r);
    if (IsKind(r, kManufacturerSummary))
        return QStringLiteral("Sales Manufacturer wise Summary ") + fromTo(r);
    return QStringLiteral("Sales Manufacturer wise Detail ") + fromTo(r);
}

// Each branch sets a query and a layout whose column numbers count from 0 in the final order, so a
// change to a select list means changing format, widths and totals too. The summaries have no
// child query. The final branch takes every kind not named above it.
ReportTable groupSales(sd::Db& db, const ReportRequest& r)
{
    GridLayout l;
    ReportQuery q;
    if (IsKind(r, kCategorySummary)) {
        q.sql = QStringLiteral("SELECT 'OpenSalesCategorywiseDetail' AS \"OpenType\", c.CategoryID AS \"CategoryID\", 0 AS \"vchtype\", "
                               "c.Category AS \"Category\", SUM(si.Qty) AS \"Qty\", AVG(si.Rate) AS \"Rate\", "
                               "SUM(si.Amount + si.TaxAmount) AS \"Amount\", c.CategoryID AS \"CategoryID\"") +
                kSold + QStringLiteral("JOIN tblCategories c ON c.CategoryID = i.CategoryID ") + soldWhere(r, q.params) +
                QStringLiteral(" GROUP BY c.Category, c.CategoryID ORDER BY c.Category");
        // Each bar starts the next column: three untitled ones that hold what a row opens, then
        // Category as 3, Qty as 4, Rate as 5 and Amount as 6, which are the numbers used in
        // totals.
        l.format = QStringLiteral("|||<Category|>Qty|>Rate|>Amount");
        // Nine widths for eight selected columns: the trailing CategoryID gets 0, and the last
        // entry is for the spare column the filler adds.
        l.widths = {0, 0, 0, 0.35, 0.2, 0.2, 0.2, 0, 0};
        l.totals = {4, 5, 6};
    } else if (IsKind(r, kManufacturerSummary)) {
        q.sql = QStringLiteral("SELECT 'OpenSalesManufacturerwiseDetail' AS \"opentype\", ") + kMaker + QStringLiteral(" AS \"Mnf\", '' AS \"vchtype\", ") +
                kMaker + QStringLiteral(" AS \"Manufacturer\", SUM(si.Qty) AS \"Qty\", AVG(si.Rate) AS \"Rate\", SUM(si.Amount + si.TaxAmount) AS \"Amount\"") +
                kSold + soldWhere(r, q.params) + QStringLiteral(" GROUP BY ") + kMaker + QStringLiteral(" ORDER BY 2");
        l.format = QStringLiteral("|||<Manufacturer|>Qty|>Rate|>Amount");
        l.widths = {0, 0, 0, 0.35, 0.2, 0.2, 0.2, 0};
        l.totals = {4, 5, 6};
    } else if (IsKind(r, kCategoryDetail)) {
        q = categoryDetailQuery(r);
        // A joined row starts Category, CategoryID, opentype, ItemID, vchtype. Taking 2 to 0, then
        // 3 to 1, then 4 to 2 turns this into opentype, ItemID, vchtype, Category, CategoryID, so
        // the opening columns lead as in the other reports. The moves build on each other, so
        // their order matters.
        l.moves = {{2, 0}, {3, 1}, {4, 2}};
        l.format = QStringLiteral("|||<Category||<ItemCode|<ItemName|>Qty|>Rate|>Amount");
        l.widths = {0, 0, 0, 0.2, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0, 0};
        l.totals = {7, 8, 9};
    } else {
        q = makerDetailQuery(r, true);
        l.moves = {{2, 0}, {3, 1}, {4, 2}};
        l.format = QStringLiteral("|||<Manufacturer||<ItemCode|<ItemName|>MRP|>Qty|>Rate|>Amount");
        l.widths = {0, 0, 0, 0.2, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0, 0};
        // The MRP column sits at 7 and pushes Qty, Rate and Amount to 8, 9 and 10, one further
        // than in the category detail.
        l.totals = {7, 8, 9, 10};
    }
    // The details show each group's own row before its items.
    ReportTable t = ReadQuery(db, q);
    // The 2 matches the parent query's two columns, Category and CategoryID. This runs before
    // LaidOut, while those columns still stand first.
    if (q.child)
        t = WithParentRows(t, 2);
    return LaidOut(std::move(t), r, groupTitle(r, false), l);
}

// One manufacturer's sales (or every one's) by customer: a row per bill and manufacturer, or a
// row per line (those with free goods only, or all). All three share one title.
ReportTable makerLists(sd::Db& db, const ReportRequest& r)
{
    ReportQuery q;
    GridLayout l;
    const QString title = QStringLiteral("Sales Manufacturer wise Free ") + fromTo(r);
    if (IsKind(r, kManufacturerCustomer)) {
        // The window function runs after the grouping, so SrNo numbers the grouped rows and not
        // the sold lines. A bill with lines of 100 and 40 from one manufacturer and 60 from
        // another gives two rows, 140 and 60.
        q.sql = QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", s.InvId AS \"InvID\", s.VchType AS \"Vchtype\", "
                               "ROW_NUMBER() OVER (ORDER BY s.SortNumber, s.InvId, ") + kMaker +
                QStringLiteral(") AS \"SrNo\", ") + kPendingSales.number(QStringLiteral("s")) + QStringLiteral(" AS \"InvNo\", s.InvDate AS \"InvDate\", s.Party AS \"Party\", SUM(si.iNetAmt) AS \"Amount\", "
                               "SUM(si.Qty) AS \"Qty\", SUM(si.Free) AS \"Free\"") +
                kSold + soldWhere(r, q.params, makerFilter(r, q.params), Copies::Listed) +
                QStringLiteral(" GROUP BY s.Party, s.InvDate, s.InvNo, s.InvId, ") + kMaker +
                QStringLiteral(", s.VchType, s.SortNumber, s.WRate ORDER BY s.InvDate, s.SortNumber, s.InvNo, s.Party, s.InvId, ") + kMaker;
        // The rows as the query gives them, without the filler's spare column.
        l.widths = {0, 0, 0, 0.1, 0.1, 0.1, 0.2, 0.1, 0.1};
        l.dates = QStringLiteral("5");
        l.totals = {7, 8, 9};
        // Names the column holding the bill number, which must match the alias in the query.
        // Pending copies reach this list because soldWhere was called with Listed.
        l.pendingNumber = QStringLiteral("InvNo");
        return LaidOut(ReadQuery(db, q, true), r, title, l);
    }
    // The two remaining kinds share everything below except the free goods condition. That
    // condition carries no value, so it does not disturb the order of the bound ones.
    const bool freeOnly = IsKind(r, kManufacturerFree);
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", 0 AS \"vchtype\", s.Party AS \"Party\", "
                           "s.InvDate AS \"InvDate\", ") + kPendingSales.number(QStringLiteral("s")) +
            QStringLiteral(" AS \"InvNo\", i.ItemName AS \"ItemName\", i.ItemCode AS \"ItemCode\", si.Qty AS \"Qty\", si.Free AS \"Free\", si.Discount AS \"Discount\", si.ItemDiscount AS \"ItemDiscount\", "
                           "si.iNetAmt AS \"iNetAmt\"") +
            kSold + soldWhere(r, q.params, (freeOnly ? QStringLiteral(" AND si.Free > 0") : QString()) + makerFilter(r, q.params), Copies::Listed) +
            QStringLiteral(" ORDER BY s.Party, s.InvDate, s.InvNo, i.ItemCode, s.InvId, si.SlNo");
    l.widths = {0, 0, 0, 0.2, 0.1, 0.1, 0.1, 0.2, 0.05, 0.05, 0.05, 0.05, 0.05, 0};
    // Qty, Free, Discount, ItemDiscount and iNetAmt, with both ends of the range included.
    l.totals = Columns(8, 12);
    l.dates = QStringLiteral("4");
    l.pendingNumber = QStringLiteral("InvNo");
    ReportTable t = LaidOut(db, q, r, title, l);
    // A party, date, bill or item repeated on the next line shows once.
    t.mergeCells = 1;
    // Columns 3 to 6 are Party, InvDate, InvNo and ItemName. Merging joins neighbouring rows, so
    // it relies on the query sorting by party, date and bill first. The test against columnCount
    // guards a table with fewer columns.
    for (int c = 3; c <= 6 && c < t.columnCount(); ++c)
        t.column(c).merge = true;
    return t;
}

// Items with their three rates (purchase, selling, MRP under the columns the printed list binds);
// of one category or manufacturer when the key names one.
ReportQuery priceQuery(const ReportRequest& r)
{
    ReportQuery q;
    // The aliases differ from their sources: an item with Prate 40, Srate 50 and MRP 60 comes out
    // as Qty 40, Prate 50 and value 60. The condition on ItemID also supplies the WHERE to which
    // the filters below add their AND.
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", ItemID AS \"itemid\", '' AS \"vchtype\", ItemName AS \"ItemName\", "
                           "ItemCode AS \"ItemCode\", NULL AS \"Rack\", Prate AS \"Qty\", Srate AS \"Prate\", MRP AS \"value\" "
                           "FROM tblItemMaster WHERE ItemID > 0");
    if (IsKind(r, kPriceListCategory)) {
        q.sql += QStringLiteral(" AND CategoryID = ?");
        q.params << Id(r, kOptCategoryID);
    } else if (IsKind(r, kPriceListManufacturer)) {
        // A NULL manufacturer compares as empty text, the same key kMaker gives it. kMaker itself
        // cannot be used, since this query has no alias i.
        q.sql += QStringLiteral(" AND COALESCE(Manufacturer, '') = ?");
        q.params << Text(r, kOptManufacturer);
    }
    q.sql += QStringLiteral(" ORDER BY ItemName, ItemCode, ItemID");
    return q;
}

// The period appears in the heading alone; priceQuery binds no dates, so the rates are those now
// held in the item master.
ReportTable priceList(sd::Db& db, const ReportRequest& r)
{
    GridLayout l;
    l.format = QStringLiteral("|||<ItemName|<ItemCode||>PRate|>SRate|>MRP");
    // Column 5 is the empty Rack column, untitled and with zero width, so the three rates stand at
    // 6, 7 and 8.
    l.widths = {0, 0, 0, 0.2, 0.2, 0, 0.1, 0.1, 0.1, 0};
    l.totals = {6, 7, 8};
    return LaidOut(db, priceQuery(r), r, QStringLiteral("Price List\nFROM ") + Dated(r.from) + QStringLiteral(" TO ") + Dated(r.to), l);
}

}  // namespace

// Ties each report key to its builder. The builders test the kind again and treat an unmatched one
// as their last case, so a key added here also needs its own branch there, and one in GroupPaper
// if it is to print.
void RegisterSalesGroupReports()
{
    for (const char* k : {kCategorySummary, kCategoryDetail, kManufacturerSummary, kManufacturerDetail})
        DefineSalesReport(k, groupSales);
    for (const char* k : {kManufacturerCustomer, kManufacturerFree, kManufacturerCustomerItem})
        DefineSalesReport(k, makerLists);
    for (const char* k : {kPriceListAll, kPriceListCategory, kPriceListManufacturer})
        DefineSalesReport(k, priceList);
}

// Describes the printed form of the group reports and price lists. For other kinds, the three
// customer lists among them, it returns nothing.
std::optional<SalesPaper> GroupPaper(const ReportRequest& r)
{
    const bool categorySummary = IsKind(r, kCategorySummary), makerSummary = IsKind(r, kManufacturerSummary);
    if (categorySummary || makerSummary || IsKind(r, kCategoryDetail) || IsKind(r, kManufacturerDetail)) {
        // All four group reports print on one paper. The two summaries also get a query with item
        // rows beneath each group, unlike their grids, which read a single grouped query.
        SalesPaper p{QStringLiteral("rptCategoryWiseSales"), groupTitle(r, true),
                     categorySummary ? categorySummaryPaperQuery(r)
                     : IsKind(r, kCategoryDetail) ? categoryDetailQuery(r)
                                              : makerDetailQuery(r, !makerSummary),
                     false, {}, {}, {}};
        if (makerSummary || IsKind(r, kManufacturerDetail))
            p.touches.captions = {{"lblCategory", "Manufacturer"}};
        // The item rows are still read for a summary, but their band is not printed.
        if (categorySummary || makerSummary)
            p.touches.hiddenBands = {Band::Detail};
        return p;
    }
    if (IsKind(r, kPriceListAll) || IsKind(r, kPriceListCategory) || IsKind(r, kPriceListManufacturer)) {
        // The list is of the rates as they stand; the heading names the period's last day.
        const QString key = r.kind.mid(QLatin1String(kCaption).size());
        // The key is the kind without its leading kCaption, hence the mid() above. Upper case
        // covers the key and the fixed words, not the date.
        SalesPaper p{QStringLiteral("rptStockValueSimple"), (key + QStringLiteral(" as on : ")).toUpper() + Dated(r.to), priceQuery(r), false,
                     {}, {}, {}};
        // These captions follow the aliases in priceQuery: the Qty column carries Prate, the Prate
        // column Srate, and the value column MRP.
        p.touches.captions = {{"lblParticulars", "ItemName"}, {"lblQty", "PRate"}, {"lblCost", "WS.Rate"}, {"lblValue", "Ret. Rate"}};
        const QStringList ticked = r.options.value(QLatin1String(kOptPriceFields)).toStringList();
        // Pairs each option with the label, value and sum controls of its rate. SRate goes with
        // txtPrate because the query delivers it under that name.
        const std::pair<const char*, QStringList> fields[] = {{"PRate", {"lblQty", "txtQty", "txtSumQty"}},
                                                              {"SRate", {"lblCost", "txtPrate", "txtSumPrate"}},
                                                              {"MRP", {"lblValue", "txtValue", "txtSumValue"}}};
        // A rate that is not ticked loses its three controls. With just MRP ticked, the six
        // controls of PRate and SRate are hidden; with the option absent or empty, all nine are.
        for (const auto& [field, controls] : fields)
            if (!ticked.contains(QLatin1String(field)))
                p.touches.hidden << controls;
        return p;
    }
    return std::nullopt;
}

}  // namespace reports::sales
