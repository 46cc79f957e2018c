// The item statements a row opens: the items of one category or manufacturer sold, returned or
// bought in the period (a group row, then its items), the items one salesman or agent sold, and
// the movement summary and stock value of one category or manufacturer's items.
#include "books/Stock.h"
#include "books/ValuationRates.h"
#include "companydb/MovementKinds.h"
#include "reports/accounts/DrillStatements.h"
#include "reports/accounts/StockValues.h"

namespace reports::accounts {

namespace {

// Builds the SQL, title and column layout of the drill-down item statements and hands them to
// FillNested, which returns the table. RegisterNestedItemStatements ties tags to lambdas that call
// groupItems, staffItems, stockMovements or stockValues with the request. The first two give a
// parent query and a child query linked by a shared column, the stock ones a single flat query.
// Placeholders are positional, so a helper that adds text to a query also appends its values, and
// the two orders have to agree.
enum class Source { Sales, SalesReturn, Purchase, PurchaseReturn };

// The source picks the tables, dates and quantities through linesOf and figuresOf; manufacturer
// decides whether the items are grouped by i.Manufacturer, matched by name, or by i.CategoryID,
// matched by id.
struct GroupItems {
    const char* tag;
    Source source;
    bool manufacturer;
    // Latin-1 text, like tag: both are converted as such.
    const char* title;
};

// The loop in RegisterNestedItemStatements registers what stands here, so a new row is enough for
// a new statement on one of the four sources.
const GroupItems kGroupItems[] = {
    {"OpenSalesCategorywiseDetail", Source::Sales, false, "CATEGORY SALES FOR A PERIOD"},
    {"OpenSalesManufacturerwiseDetail", Source::Sales, true, "MANUFACTURER SALES FOR A PERIOD"},
    {"OpenSalesReturnCategorywiseDetail", Source::SalesReturn, false, "CATEGORY SALES FOR A PERIOD"},
    {"OpenSalesReturnManufacturerwiseDetail", Source::SalesReturn, true, "MANUFACTURER SALES FOR A PERIOD"},
    {"OpenPurchaseCategorywiseDetail", Source::Purchase, false, "CATEGORY PURCHASE FOR A PERIOD"},
    {"OpenPurchaseManufacturerwiseDetail", Source::Purchase, true, "MANUFACTURER PURCHASE FOR A PERIOD"},
    {"OpenPurchaseReturnCategorywiseDetail", Source::PurchaseReturn, false, "CATEGORY PURCHASE FOR A PERIOD"},
    {"OpenPurchaseReturnManufacturerwiseDetail", Source::PurchaseReturn, true, "MANUFACTURER PURCHASE FOR A PERIOD"},
};

// The lines of the source joined to their item and voucher, the source's own conditions and the
// period, with the voucher types where the source takes them; values added to p.
QString linesOf(const GroupItems& g, const ReportRequest& r, sd::Params& p)
{
    QString sql;
    switch (g.source) {
    case Source::Sales:
        // VchCondition stands straight before the date test, so what it returns has to be empty or
        // end in AND. Its values go into p ahead of the two dates appended after the switch.
        sql = QStringLiteral(" FROM tblSalesItem li JOIN tblItemMaster i ON i.ItemID = li.ItemID JOIN tblSales v ON v.InvID = li.InvID "
                             "WHERE v.cancelled = 0 AND ") +
              VchCondition(r, QStringLiteral("v.VchType"), p) + QStringLiteral("v.InvDate BETWEEN ? AND ?");
        break;
    case Source::Purchase:
        sql = QStringLiteral(" FROM tblPurchaseItem li JOIN tblItemMaster i ON i.ItemID = li.ItemID "
                             "JOIN tblPurchase v ON v.InvID = li.InvID WHERE ") +
              VchCondition(r, QStringLiteral("v.VchType"), p) + QStringLiteral("v.InvDate BETWEEN ? AND ?");
        break;
    case Source::SalesReturn:
    case Source::PurchaseReturn:
        // Both kinds of return are kept in the stock journal and told apart by VchType, so they
        // share this text; the journal has VchID and VchDate where the invoices have InvID and
        // InvDate.
        sql = QStringLiteral(" FROM tblStockJournalDetail li JOIN tblItemMaster i ON i.ItemID = li.ItemID "
                             "JOIN tblStockJournal v ON v.VchID = li.VchID WHERE v.VchType = ? AND v.VchDate BETWEEN ? AND ?");
        // The type's placeholder comes before the dates, so its value has to be appended first.
        p << (g.source == Source::SalesReturn ? QStringLiteral("Sales Return") : QStringLiteral("Purchase Return"));
        break;
    }
    // The three texts end in the same date test, so the dates close the list here. A caller that
    // adds a further condition appends its value after this call.
    p << r.from << r.to;
    return sql;
}

// Rate is the plain mean of the line rates, not weighted by quantity: 1 piece at 10 and 9 at 20,
// with amounts of 10 and 180, give Qty 10, Rate 15 and Amount 190, so Qty times Rate need not
// equal Amount. The aliases and their order are the same for the four sources, because the layout
// in groupItems counts on them.
QString figuresOf(const GroupItems& g)
{
    switch (g.source) {
    case Source::Sales:
        return QStringLiteral("SUM(li.Qty) AS Qty, AVG(li.Rate) AS Rate, SUM(li.Amount + li.TaxAmount) AS Amount");
    // Tax is added for sales and for sales returns by manufacturer; the other statements take the
    // line amount alone.
    case Source::SalesReturn:
        return g.manufacturer ? QStringLiteral("SUM(li.QtyIN) AS Qty, AVG(li.SRate) AS Rate, SUM(li.Amount + li.TaxAmount) AS Amount")
                              : QStringLiteral("SUM(li.QtyIN) AS Qty, AVG(li.SRate) AS Rate, SUM(li.Amount) AS Amount");
    case Source::Purchase:
        return QStringLiteral("SUM(li.Qty) AS Qty, AVG(li.pRate) AS Rate, SUM(li.Amount) AS Amount");
    // Leaves the switch for the return below, so the function ends in a return whatever value
    // comes in. Goods returned to a supplier leave the stock, hence QtyOut there and QtyIN for
    // sales returns.
    case Source::PurchaseReturn:
        break;
    }
    return QStringLiteral("SUM(li.QtyOut) AS Qty, AVG(li.PRate) AS Rate, SUM(li.Amount) AS Amount");
}

// Gives the vchtype that goes with OpenHistory in an item row. groupItems sets it between single
// quotes in the SQL, so a name with a quote in it would break the query.
QString childKind(Source s)
{
    switch (s) {
    case Source::Sales:
        return QStringLiteral("Sales");
    case Source::SalesReturn:
        return QStringLiteral("Sales Return");
    case Source::Purchase:
        return QStringLiteral("Purchase");
    case Source::PurchaseReturn:
        break;
    }
    return QStringLiteral("Purchase Return");
}

// Takes the group row and its items from two queries over the same lines, both made by linesOf.
// DISTINCT folds the lines down to the group, and a group without a line in the period gives no
// parent row.
ReportTable groupItems(const GroupItems& g, sd::Db& db, const ReportRequest& r)
{
    // A missing option gives an empty name and a missing id gives 0; either is then searched for
    // as it is and does not widen the statement to other groups.
    const QString name = r.options.value(QLatin1String(kOptName)).toString();
    const qint64 category = r.ids.value(0);
    ReportQuery q;
    ChildQuery c;
    // The parent rows of a manufacturer are ordered by its name.
    if (g.manufacturer) {
        // The name serves as CategoryID too, so the items are linked through the same column name
        // in both forms.
        q.sql = QStringLiteral("SELECT DISTINCT i.Manufacturer AS Category, i.Manufacturer AS CategoryID") + linesOf(g, r, q.params) +
                QStringLiteral(" AND i.Manufacturer = ? ORDER BY i.Manufacturer");
        q.params << name;
    } else {
        q.sql = QStringLiteral("SELECT DISTINCT c.Category AS Category, c.CategoryID AS CategoryID") + linesOf(g, r, q.params) +
                QStringLiteral(" AND c.CategoryID = ? ORDER BY c.Category");
        // linesOf leaves tblCategories out, so its join is slipped in before the WHERE. It has no
        // placeholder, which keeps the order of q.params. As an inner join it gives no parent row
        // for a category id that tblCategories lacks.
        q.sql.replace(QStringLiteral(" WHERE "), QStringLiteral(" JOIN tblCategories c ON c.CategoryID = i.CategoryID WHERE "));
        q.params << category;
    }
    // Selected, filtered and grouped by in the child query, so an item row carries the same key as
    // its parent: the name or the id.
    const QString group = g.manufacturer ? QStringLiteral("i.Manufacturer") : QStringLiteral("i.CategoryID");
    c.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS ItemID, '") + childKind(g.source) +
            QStringLiteral("' AS vchtype, i.ItemCode AS ItemCode, i.ItemName AS ItemName, ") + figuresOf(g) + QStringLiteral(", ") +
            group + QStringLiteral(" AS \"CategoryID\"") + linesOf(g, r, c.params);
    // The purchase manufacturer statements leave the local-item choice out.
    const bool local = !(g.manufacturer && (g.source == Source::Purchase || g.source == Source::PurchaseReturn));
    // Narrows the items alone; the group query does not carry this condition.
    if (local)
        c.sql += LocalCondition(r, QStringLiteral("i.IntLocal"), c.params);
    // The key is grouped by although the filter fixes it, because it is in the select list. ItemID
    // comes last in the order so that items with the same name keep a steady sequence.
    c.sql += QStringLiteral(" AND ") + group + QStringLiteral(" = ? GROUP BY i.ItemID, i.ItemCode, i.ItemName, ") + group +
             QStringLiteral(" ORDER BY i.ItemName, i.ItemID");
    // Both arms are wrapped because the conditional needs one type for a QString and a qint64.
    c.params << (g.manufacturer ? QVariant(name) : QVariant(category));
    c.parentColumns = {QStringLiteral("CategoryID")};
    c.childColumns = {QStringLiteral("CategoryID")};
    q.child = c;
    const bool manufacturerCaption =
        g.manufacturer && g.source != Source::PurchaseReturn;
    const QString title = QString::fromLatin1(g.title) + u'\n' + QStringLiteral("FROM ") + Dated(r.from) + QStringLiteral(" TO ") + Dated(r.to);
    // Parent and child columns run Category, CategoryID, opentype, ItemID, vchtype and so on; the
    // pairs bring 2, 3 and 4 to the front, where the caption has three blank names. Then 3 is the
    // group, 5 and 6 are code and name, and 7, 8 and 9 are Qty, Rate and Amount. A column added to
    // either query shifts the pairs, captions, widths and these numbers.
    return FillNested(db, q, r, title, r.kind,
                      {{{2, 0}, {3, 1}, {4, 2}},
                       manufacturerCaption ? QStringLiteral("|||<Manufacturer||<ItemCode|<ItemName|>Qty|>Rate|>Amount")
                                           : QStringLiteral("|||<Category||<ItemCode|<ItemName|>Qty|>Rate|>Amount"),
                       {0, 0, 0, 0.2, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0, 0},
                       {7, 8, 9},
                       {}});
}

// The items one salesman (by name) or agent (by id) sold, day by day, under the salesman's total.
ReportTable staffItems(sd::Db& db, const ReportRequest& r, bool agent)
{
    ReportQuery q;
    // NULL AS QTY holds the place of a column that the layout below counts.
    q.sql = QStringLiteral("SELECT SalesMan, SUM(BillAmt) AS Amount, NULL AS QTY FROM tblSales WHERE cancelled = 0 AND ") +
            VchCondition(r, QStringLiteral("VchType"), q.params) + QStringLiteral("InvDate BETWEEN ? AND ?") +
            (agent ? QStringLiteral(" AND AgentID = ?") : QStringLiteral(" AND SalesMan = ?")) +
            QStringLiteral(" GROUP BY SalesMan ORDER BY SalesMan");
    q.params << r.from << r.to;
    // The AgentID or SalesMan test is the last placeholder, so its value follows the dates.
    if (agent)
        q.params << r.ids.value(0);
    else
        q.params << r.options.value(QLatin1String(kOptName)).toString();
    // Serves as Amount and, divided by the quantity, as Rate: 950 plus 50 tax less 100 discount is
    // 900, and for 10 pieces the rate is 90. The CASE divides by 1 where the quantities sum to 0,
    // so the rate then equals the amount and there is no division by zero.
    const QString net = QStringLiteral("SUM(si.Amount + si.TaxAmount - si.Discount)");
    ChildQuery c;
    c.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS itemid, '' AS vchtype, s.InvDate AS InvDate, "
                           "s.SalesMan AS SalesMan, i.ItemName AS ItemName, i.ItemCode AS Itemcode, SUM(si.Qty) AS Qty, "
                           "SUM(si.Free) AS Free, ") +
            net + QStringLiteral(" / CASE SUM(si.Qty) WHEN 0 THEN 1 ELSE SUM(si.Qty) END AS Rate, ") + net +
            QStringLiteral(" AS Amount FROM tblItemMaster i, tblSalesItem si, tblSales s WHERE s.cancelled = 0") +
            LocalCondition(r, QStringLiteral("i.IntLocal"), c.params) +
            QStringLiteral(" AND s.InvID = si.InvID AND i.ItemID = si.ItemID AND ") + VchCondition(r, QStringLiteral("s.VchType"), c.params) +
            QStringLiteral("s.InvDate BETWEEN ? AND ? GROUP BY s.InvDate, i.ItemID, i.ItemName, i.ItemCode, s.SalesMan "
                           "ORDER BY i.ItemName, s.InvDate, i.ItemID");
    c.params << r.from << r.to;
    // The child query has no test on the salesman, so this link decides which item rows belong to
    // a parent.
    c.parentColumns = {QStringLiteral("SalesMan")};
    c.childColumns = {QStringLiteral("SalesMan")};
    q.child = c;
    const QString title =
        (QStringLiteral("Consolidated SalesMan Wise Sales Report from ") + Dated(r.from) + QStringLiteral(" To ") + Dated(r.to)).toUpper();
    // The parent has three columns, so opentype, ItemID and vchtype start at 3, one further than
    // in groupItems. Columns 4 and 5 are the parent's Amount and Qty, given no width; 10 to 13 are
    // the child's Qty, Free, Rate and Amount.
    return FillNested(db, q, r, title, r.kind,
                      {{{3, 0}, {4, 1}, {5, 2}},
                       QStringLiteral("|||<SalesMan|>Amount|>Qty|<InvDate|<SalesMan|<itemName|<ItemCode|>Qty|>Free|>Rate|>Amount"),
                       {0, 0, 0, 0.1, 0, 0, 0.08, 0.1, 0.23, 0.15, 0.08, 0.08, 0.08, 0.08, 0},
                       {4, 5, 10, 11, 12, 13},
                       {}});
}

// The group of items a stock statement covers: a category (by id) and or a manufacturer (by name).
struct ItemGroup {
    qint64 category = 0;
    QString manufacturer;
    // The flags, not the values, decide which conditions are set: with its flag on, an id of 0 or
    // an empty manufacturer is still searched for, and with both off no group filter applies.
    bool byCategory = false, byManufacturer = false;
};

// Its conditions begin with AND, so the result has to follow another condition. Text and value are
// added together, category first, which keeps them in step when both flags are set.
QString groupCondition(const ItemGroup& g, sd::Params& p)
{
    QString sql;
    if (g.byCategory) {
        sql += QStringLiteral(" AND i.CategoryID = ?");
        p << g.category;
    }
    if (g.byManufacturer) {
        sql += QStringLiteral(" AND i.Manufacturer = ?");
        p << g.manufacturer;
    }
    return sql;
}

// The title's group: the category's name, or the manufacturer where the row names none.
QString groupName(sd::Db& db, const ItemGroup& g)
{
    // The category is looked at first, so a statement by category and manufacturer has just the
    // category in its title.
    if (!g.byCategory)
        return g.manufacturer;
    return db.scalar(QStringLiteral("SELECT Category FROM tblCategories WHERE CategoryID = ?"), {g.category}).toString();
}

// One row for an item with its movements spread over columns. The dates are tested inside the CASE
// expressions and not in the WHERE, so an item with no movement in the period is still listed; one
// without any stock history is not, as the join is inner.
ReportTable stockMovements(sd::Db& db, const ReportRequest& r, const ItemGroup& g)
{
    namespace k = companydb::kinds;
    const QString sales = k::sqlList(k::kSales);
    const QString purchase = k::sqlList(k::kPurchase + k::kLocalPurchaseUnspaced);
    const QString other = k::sqlList(k::kAdjustments);
    ReportQuery q;
    // Each figure sums the item's movements of its kinds in the period: none leaves the cell empty.
    auto inPeriod = [&](const QString& kinds, const QString& figure, const char* alias) {
        // The dates are appended as the text is returned, so the calls below stay separate
        // statements in column order. The kinds go in as text and are not bound.
        q.params << r.from << r.to;
        return QStringLiteral(", SUM(CASE WHEN h.VchDate >= ? AND h.VchDate <= ? AND h.VchType IN (") + kinds +
               QStringLiteral(") THEN ") + figure + QStringLiteral(" END) AS ") + QLatin1String(alias);
    };
    // Balance runs up to and including the last day, opening stops before the first. For 1 to 30
    // April a receipt of 31 March counts in both, one of 1 April in Balance and in its kind's
    // column. Balance does not test the kind, so a movement of a kind in none of the lists still
    // counts there.
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS Itemid, '' AS vchtype, i.ItemName AS ItemName, "
                           "SUM(CASE WHEN h.VchDate <= ? THEN h.QtyIN END) - SUM(CASE WHEN h.VchDate <= ? THEN h.QtyOut END) AS Balance, "
                           "SUM(CASE WHEN h.VchDate < ? THEN h.QtyIN - h.QtyOut END) AS opening");
    // These answer the three placeholders above and have to be in before the first inPeriod call.
    q.params << r.to << r.to << r.from;
    // Outgoing kinds count out minus in and incoming ones in minus out, so the usual direction
    // shows as positive: 5 out and 1 in under a sales kind show 4.
    q.sql += inPeriod(sales, QStringLiteral("h.QtyOut - h.QtyIN"), "Sales");
    q.sql += inPeriod(k::sqlList(k::kPurchaseReturn), QStringLiteral("h.QtyOut - h.QtyIN"), "PurchaseReturn");
    q.sql += inPeriod(k::sqlList(k::kDeliveryNote), QStringLiteral("h.QtyOut - h.QtyIN"), "DeliveryNote");
    // Adjustments go both ways, so they get two gross columns, out here and in below, where the
    // other kinds are netted in one.
    q.sql += inPeriod(other, QStringLiteral("h.QtyOut"), "QtyOut");
    q.sql += inPeriod(purchase, QStringLiteral("h.QtyIN - h.QtyOut"), "Purchase");
    q.sql += inPeriod(k::sqlList(k::kSalesReturn), QStringLiteral("h.QtyIN - h.QtyOut"), "SalesReturn");
    q.sql += inPeriod(k::sqlList(k::kReceiptNote), QStringLiteral("h.QtyIN - h.QtyOut"), "ReceiptNote");
    q.sql += inPeriod(other, QStringLiteral("h.QtyIN"), "QtyIN");
    q.sql += QStringLiteral(" FROM tblStockHistory h, tblItemMaster i WHERE i.ActiveStatus <> 0") +
             LocalCondition(r, QStringLiteral("i.IntLocal"), q.params) + QStringLiteral(" AND i.ItemID = h.ItemID") +
             groupCondition(g, q.params) + QStringLiteral(" GROUP BY i.ItemID, i.ItemName ORDER BY i.ItemName, i.ItemID");
    const QString title = (QStringLiteral("Stock Report of Category : ") + groupName(db, g) + u'\n' + QStringLiteral(" from ") +
                           Dated(r.from) + QStringLiteral(" To ") + Dated(r.to))
                              .toUpper();
    // opentype, ItemID and vchtype already lead the query, so no columns are moved. Columns 4 to
    // 13 follow the select order from Balance to QtyIN; a figure moved in the query has to move in
    // the caption too.
    return FillNested(db, q, r, title, r.kind,
                      {{},
                       QStringLiteral("|||<Particulars|>Balance|>Opening|>Sales|>Purchase Ret|>Delivery Note|>Other Out|>Purchase "
                                      "|>Sales Ret|>Receipt Note|>Other in"),
                       {0, 0, 0, 0.2, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0.08, 0},
                       {4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                       {}});
}

// Valued at the rates of the statement the row was opened from: its costing (the company's
// when it names none) as on the period's end, computed on this connection unless it holds them.
ReportTable stockValues(sd::Db& db, const ReportRequest& r, const ItemGroup& g)
{
    // An option that holds 0 is used as 0; CostingId is asked when the option is missing.
    const QVariant costing = r.options.value(QLatin1String(kOptCosting));
    // Has to run before the query and on the same db, because the rate column and join put into
    // the SQL read what it works out.
    mdlStock::CalcStockValuationRates(db, costing.isValid() ? costing.toInt() : CostingId(db), r.to, false);
    const QString rate = mdlStock::ValuationRate();
    ReportQuery q;
    // arg sets the rate at each %1 and the join at %2. It binds to this literal before the plus,
    // so the condition texts are not searched for markers. WHERE 1 = 1 gives those texts something
    // to follow, as they start with AND. With 12 in, 4 out and a rate of 25 the row shows 8 and
    // 200.
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS Itemid, '' AS vchtype, i.ItemName AS ItemName, "
                           "i.ItemCode AS ItemCode, i.Rack AS Rack, SUM(h.QtyIN) - SUM(h.QtyOut) AS Qty, %1 AS TempRate, "
                           "(SUM(h.QtyIN) - SUM(h.QtyOut)) * %1 AS Value FROM tblItemMaster i JOIN tblStockHistory h "
                           "ON i.ItemID = h.ItemID%2 WHERE 1 = 1")
                .arg(rate, mdlStock::ValuationRateJoin()) +
            LocalCondition(r, QStringLiteral("i.IntLocal"), q.params) + groupCondition(g, q.params) +
            QStringLiteral(" AND h.VchDate <= ? GROUP BY i.ItemID, i.Rack, i.ItemCode, i.ItemName, %1 ORDER BY i.ItemName, i.ItemID")
                .arg(rate);
    // The last placeholder. No lower date is set, so the quantity is the whole stock at the
    // period's end.
    q.params << r.to;
    const QString title = (QStringLiteral("Stock Value Statement Category wise from ") + Dated(r.from) + QStringLiteral(" To ") +
                           Dated(r.to) + u'\n' + QStringLiteral(" Category : ") + groupName(db, g))
                              .toUpper();
    // Columns 6, 7 and 8 are Qty, Cost and Value; ItemCode is in the row but has no width.
    return FillNested(db, q, r, title, r.kind,
                      {{},
                       QStringLiteral("|||<ItemName|<ItemCode|<Rack|>Qty|>Cost|>Value"),
                       {0, 0, 0, 0.2, 0, 0.1, 0.1, 0.1, 0.1, 0},
                       {6, 7, 8},
                       {}});
}

// The values follow the member order of ItemGroup: id, name, then the two flags.
ItemGroup category(const ReportRequest& r) { return {r.ids.value(0), {}, true, false}; }
ItemGroup manufacturer(const ReportRequest& r) { return {0, r.options.value(QLatin1String(kOptName)).toString(), false, true}; }
ItemGroup both(const ReportRequest& r) { return {r.ids.value(0), r.options.value(QLatin1String(kOptName)).toString(), true, true}; }

}  // namespace

void RegisterNestedItemStatements()
{
    // The row is captured by value, so a lambda holds its own copy, while the connection and
    // request come with the call.
    for (const GroupItems& g : kGroupItems)
        DefineNested(QLatin1String(g.tag), [g](sd::Db& db, const ReportRequest& r) { return groupItems(g, db, r); });
    DefineNested(QStringLiteral("OpenSalesManItem"), [](sd::Db& db, const ReportRequest& r) { return staffItems(db, r, false); });
    DefineNested(QStringLiteral("OpenAgentItem"), [](sd::Db& db, const ReportRequest& r) { return staffItems(db, r, true); });
    DefineNested(QStringLiteral("OpenStockCategoryWiseDetail"),
                 [](sd::Db& db, const ReportRequest& r) { return stockMovements(db, r, category(r)); });
    DefineNested(QStringLiteral("OpenStockManufacturerWiseDetail"),
                 [](sd::Db& db, const ReportRequest& r) { return stockMovements(db, r, manufacturer(r)); });
    DefineNested(QStringLiteral("OpenStockValueReportCategoryWiseDtail"),
                 [](sd::Db& db, const ReportRequest& r) { return stockValues(db, r, category(r)); });
    DefineNested(QStringLiteral("OpenStockValueManufacturerWiseDetail"),
                 [](sd::Db& db, const ReportRequest& r) { return stockValues(db, r, manufacturer(r)); });
    // This tag and the next lead to the same statement, since the order of category and
    // manufacturer makes no difference to the filter.
    DefineNested(QStringLiteral("OpenStockValueCategoryManufacturerWiseDetail"),
                 [](sd::Db& db, const ReportRequest& r) { return stockValues(db, r, both(r)); });
    DefineNested(QStringLiteral("OpenStockValueManufacturerCategoryWiseDetail"),
                 [](sd::Db& db, const ReportRequest& r) { return stockValues(db, r, both(r)); });
}

}  // namespace reports::accounts
