// The group stock values: the stock on the to date per manufacturer or category (or per one's
// categories or makers), each line opening the statement of its group's items, and the items of
// one manufacturer or category. The group lines read the movements with their item's group
// (tblStockView); the value is each movement at its item's valuation rate, the rate the plain
// average over the movements. Groups whose stock adds up to nothing are listed.
#include "reports/stock/StockReportKit.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueKit.h"
#include "reports/stock/StockValueReports.h"

namespace reports::stock::values {

namespace {

// Reads alias v, so it works only where tblStockView is joined under that name, as groupLines
// does. The sign is kept: 10 in and 14 out give -4.
const QString kViewQty = QStringLiteral("SUM(v.QtyIN) - SUM(v.QtyOut)");

// Puts the period on the first line and the group's label with the chosen name on the second. The
// upper-casing comes last, so it covers the chosen name as well.
QString groupTitle(const char* front, const char* group, const ReportRequest& r)
{
    return (QLatin1String(front) + Period(r) + QStringLiteral("\r\n") + QLatin1String(group) + Opt(r, kOptChoice)).toUpper();
}

// Group lines: tag, the leading columns after the tag, the group's condition (its values in
// condParams) and the grouping.
ReportQuery groupLines(const ReportRequest& r, const QString& lead, const QString& condition, const sd::Params& condParams,
                       const QString& groupBy, const QString& orderBy, const QString& values)
{
    // Builds the text and its values side by side: each question mark must meet its value in the
    // same position, so the condition's values come first, then the filters', then the to date.
    // Text passed as lead or values stands before all of these and therefore must hold no question
    // mark of its own.
    ReportQuery q;
    // WHERE 1 = 1 lets the condition and the filters each be empty or start with AND. The inner
    // join leaves out items without a row in the view.
    q.sql = QStringLiteral("SELECT %1, %2 AS Qty, %3 FROM tblItemMaster i JOIN tblStockView v ON i.ItemID = v.ItemID%4 WHERE 1 = 1")
                .arg(lead, kViewQty, values, RateJoin());
    q.sql += condition;
    q.params += condParams;
    q.sql += ItemFilters(r, q.params);
    // The date test must precede GROUP BY, since it picks the movements to be summed and not the
    // finished groups.
    q.sql += QStringLiteral(" AND v.vchDate <= ? GROUP BY %1 ORDER BY %2").arg(groupBy, orderBy);
    q.params << r.to;
    return q;
}

QString averagedValues()
{
    // Prate is not weighted by quantity, so Value is not Qty times Prate. With one movement of 10
    // in at rate 5 and two of 1 in at rate 20, Prate is (5 + 20 + 20) / 3 = 15 and Qty is 12, but
    // Value is 50 + 40 = 90.
    return QStringLiteral("AVG(%1) AS Prate, SUM(v.QtyIN * %1) - SUM(v.QtyOut * %1) AS Value").arg(Rate());
}

const char kMakerTitle[] = "Stock Value Statement Manufacturer wise";

// Gives a line per manufacturer when all are chosen, otherwise a line per item of the chosen one.
// The two forms share the column order, so the name is at position 3 and Qty, Prate and Value are
// at 6 to 8, counted from 0.
Statement makerWise(sd::Db& db, const ReportRequest& r)
{
    ComputeRates(db, r);
    const QString title = groupTitle(kMakerTitle, " Manufacturer : ", r);
    // The manufacturer's name fills the ItemID column too, as the group has no number here. Items
    // with a null manufacturer share one line, which the COALESCE sorts with the empty names.
    if (AllChosen(r))
        return {groupLines(r,
                           QStringLiteral("'OpenStockValueManufacturerWiseDetail' AS opentype, v.Manufacturer AS ItemID, '' AS vchtype, "
                                          "v.Manufacturer AS ItemName, NULL AS ItemCode, NULL AS Rack"),
                           {}, {}, QStringLiteral("v.Manufacturer"), QStringLiteral("COALESCE(v.Manufacturer, '')"), averagedValues()),
                title,
                {{}, QStringLiteral("|||<Manufacturer||<Rack|<Qty|<Rate|>Value"), {0, 0, 0, 0.2, 0, 0.1, 0.1, 0.1, 0.1, 0}, {6, 7, 8}, {}}};
    ReportQuery q;
    const QString lead = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS ItemID, '' AS vchtype, i.ItemName AS ItemName, "
                                        "i.ItemCode AS ItemCode, i.Rack AS Rack, ");
    // The average counts each movement once, whatever its quantity and whether in or out. With 10
    // in at 5 and 5 in at 8, Prate is 6.5 and Value is 15 * 6.5 = 97.5, not the 90 of the separate
    // movements.
    if (BatchCodes(r)) {
        // With batch codes at the movements' own purchase rates.
        q.sql = lead + QStringLiteral("SUM(h.QtyIN) - SUM(h.QtyOut) AS Qty, AVG(h.Prate) AS Prate, "
                                      "(SUM(h.QtyIN) - SUM(h.QtyOut)) * AVG(h.Prate) AS Value FROM tblItemMaster i "
                                      "JOIN tblStockHistory h ON i.ItemID = h.ItemID WHERE i.Manufacturer = ?");
        q.params << Opt(r, kOptChoice);
        q.sql += ItemFilters(r, q.params);
        q.sql += QStringLiteral(" AND h.VchDate <= ? GROUP BY i.ItemID, i.Rack, i.ItemName, i.ItemCode "
                                "HAVING SUM(h.QtyIN) - SUM(h.QtyOut) <> 0 ORDER BY i.ItemName, i.ItemID");
        q.params << r.to;
    } else {
        q.sql = lead + QStringLiteral("q.Qty AS Qty, %1 AS Prate, q.Qty * %1 AS Value FROM tblItemMaster i JOIN (%2) q "
                                      "ON q.ItemID = i.ItemID%3 WHERE q.Qty <> 0 AND i.Manufacturer = ?")
                           .arg(Rate(), StockOnTo(r, q.params), RateJoin());
        // Bound after StockOnTo has added its values in the call above, because the stock subquery
        // stands before the WHERE in the text.
        q.params << Opt(r, kOptChoice);
        q.sql += ItemFilters(r, q.params) + QStringLiteral(" ORDER BY i.ItemName, i.ItemID");
    }
    return {q, title, {{}, QStringLiteral("|||<ItemName|<ItemCode|<Rack|<Qty|<Rate|>Value"), {0, 0, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0}, {6, 7, 8, 9}, {}}};
}

// One manufacturer's categories (there is no "<ALL>": the choice is a maker), at the rates this
// connection computed last.
Statement makerCategory(sd::Db& db, const ReportRequest& r)
{
    LastRates(db, r);
    // CategoryID is part of the grouping, so two categories of the same name keep separate lines,
    // and it settles their order.
    return {groupLines(r,
                       QStringLiteral("'OpenStockValueManufacturerCategoryWiseDetail' AS opentype, v.CategoryID AS CategoryID, "
                                      "'' AS vchtype, v.Manufacturer AS Manufacturer, v.category AS ItemName, NULL AS ItemCode, NULL AS Rack"),
                       QStringLiteral(" AND i.Manufacturer = ?"), {Opt(r, kOptChoice)},
                       QStringLiteral("v.Manufacturer, v.CategoryID, v.category"), QStringLiteral("COALESCE(v.category, ''), v.CategoryID"),
                       averagedValues()),
            groupTitle("Stock Value Statement Manufacturer Category wise", " Manufacturer : ", r),
            {{}, QStringLiteral("||||<Category||<Rack|>Qty|>Rate|>Value"), {0, 0, 0, 0, 0.2, 0, 0.1, 0.1, 0.1, 0.1, 0}, {6, 7, 8, 9}, {}}};
}

// One category's manufacturers, at the rates this connection computed last.
Statement categoryMaker(sd::Db& db, const ReportRequest& r)
{
    LastRates(db, r);
    // The category is matched by its id; the chosen name serves only the title.
    return {groupLines(r,
                       QStringLiteral("'OpenStockValueCategoryManufacturerWiseDetail' AS opentype, v.Manufacturer AS Manufacturer, "
                                      "'' AS vchtype, v.CategoryID AS CategoryID, v.Manufacturer AS ItemName, NULL AS ItemCode, NULL AS Rack"),
                       QStringLiteral(" AND i.CategoryID = ?"), {OptId(r, kOptChoiceId)}, QStringLiteral("v.CategoryID, v.Manufacturer"),
                       QStringLiteral("COALESCE(v.Manufacturer, '')"), averagedValues()),
            groupTitle("Stock Value Statement Category Manufacturer wise", " Category : ", r),
            {{}, QStringLiteral("||||<Manufacturer|||>Qty|>Cost|>Value"), {0, 0, 0, 0, 0.2, 0, 0, 0.1, 0.1, 0.1, 0}, {7, 8, 9}, {}}};
}

Statement categoryWise(sd::Db& db, const ReportRequest& r)
{
    ComputeRates(db, r);
    const QString title = groupTitle("Stock Value Statement Category wise", " Category : ", r);
    const bool batches = BatchCodes(r);
    ReportQuery q;
    if (AllChosen(r)) {
        // The columns are a template because the category comes from the view in one form and from
        // the item and category tables in the other. It has no SELECT, which each form adds
        // itself.
        const QString lead = QStringLiteral("'OpenStockValueReportCategoryWiseDtail' AS opentype, %1.CategoryID AS CategoryID, '' AS vchtype, "
                                            "%2 AS ItemName, NULL AS ItemCode, NULL AS Rack, NULL AS Unit");
        // PValue and Value differ only in the rate: 10 in and 4 out at purchase rate 5 and cost
        // rate 6 give 50 - 20 = 30 and 60 - 24 = 36.
        if (batches) {
            // With batch codes at the purchase and the cost rate of each movement's batch.
            q = groupLines(r, lead.arg(QStringLiteral("v"), QStringLiteral("v.category")), {}, {},
                           QStringLiteral("v.CategoryID, v.category"), QStringLiteral("COALESCE(v.category, ''), v.CategoryID"),
                           QStringLiteral("NULL AS Prate, SUM(v.QtyIN * v.PRate) - SUM(v.QtyOut * v.PRate) AS PValue, "
                                          "SUM(v.QtyIN * v.CRate) - SUM(v.QtyOut * v.CRate) AS Value"));
        } else {
            // Each item's stock at its rate adds up to its movements' at the same rate.
            q.sql = QStringLiteral("SELECT %1, SUM(q.Qty) AS Qty, NULL AS Prate, SUM(q.Qty * %2) AS Value FROM tblItemMaster i "
                                   "JOIN (%3) q ON q.ItemID = i.ItemID LEFT JOIN tblCategories c ON c.CategoryID = i.CategoryID%4 "
                                   "WHERE q.Qty IS NOT NULL")
                        .arg(lead.arg(QStringLiteral("i"), QStringLiteral("c.Category")), Rate(), StockOnTo(r, q.params), RateJoin());
            q.sql += ItemFilters(r, q.params);
            // Grouping by the item's own CategoryID with the left join keeps items whose category
            // has no row: they form a line per id with a null name, sorted as empty.
            q.sql += QStringLiteral(" GROUP BY i.CategoryID, c.Category ORDER BY COALESCE(c.Category, ''), i.CategoryID");
        }
        return {q,
                title,
                {{}, QStringLiteral("|||<Category|||<Rack|>Qty|>Cost|>PValue|>CValue"), {0, 0, 0, 0.2, 0, 0, 0.1, 0.1, 0, 0.1, 0.1, 0},
                 {7, 8, 9, 10}, {}}};
    }
    const QString lead = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS ItemID, '' AS vchtype, i.ItemName AS ItemName, "
                                        "i.ItemCode AS ItemCode, i.Rack AS Rack, i.Unit AS Unit, ");
    // Batches of an item with equal rates fall together: 3 and 4 left at rates 5 and 6 give one
    // line of 7, with PValue 35 and Value 42. Movements without a matching batch in tblStock drop
    // out, while lines whose quantity comes to 0 stay.
    if (batches) {
        // A line per pair of batch purchase and cost rates.
        q.sql = lead + QStringLiteral("SUM(h.QtyIN) - SUM(h.QtyOut) AS Qty, s.pRate AS Prate, (SUM(h.QtyIN) - SUM(h.QtyOut)) * s.pRate AS PValue, "
                                      "(SUM(h.QtyIN) - SUM(h.QtyOut)) * s.Crate AS Value FROM tblItemMaster i "
                                      "JOIN tblStockHistory h ON i.ItemID = h.ItemID "
                                      "JOIN tblStock s ON s.ItemID = h.ItemID AND s.BatchUnique = h.BatchUnique WHERE 1 = 1");
        q.sql += ItemFilters(r, q.params);
        q.sql += QStringLiteral(" AND i.CategoryID = ? AND h.VchDate <= ? GROUP BY i.ItemID, i.Rack, i.Unit, i.ItemCode, i.ItemName, "
                                "s.Crate, s.pRate ORDER BY i.ItemName, i.ItemID, s.pRate, s.Crate");
        // Category and date follow the filters' values, as their tests follow the filters in the
        // text.
        q.params << OptId(r, kOptChoiceId) << r.to;
    } else {
        // Only a null stock is left out, so items at 0 are listed here, unlike in makerWise.
        q.sql = lead + QStringLiteral("q.Qty AS Qty, %1 AS Prate, q.Qty * %1 AS Value FROM tblItemMaster i JOIN (%2) q "
                                      "ON q.ItemID = i.ItemID%3 WHERE q.Qty IS NOT NULL")
                           .arg(Rate(), StockOnTo(r, q.params), RateJoin());
        q.sql += ItemFilters(r, q.params);
        q.sql += QStringLiteral(" AND i.CategoryID = ? ORDER BY i.ItemName, i.ItemID");
        q.params << OptId(r, kOptChoiceId);
    }
    return {q,
            title,
            {{}, QStringLiteral("|||<ItemName|<ItemCode|<Rack|<Unit|>Qty|>Cost|>PValue|>CValue"),
             {0, 0, 0, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0}, {7, 8, 9, 10}, {}}};
}

}  // namespace

// Each key gets its builder twice, directly and wrapped for the paper form, so both rest on the
// same query. The two crossed statements compute no rates themselves and depend on an earlier
// ComputeRates on the same connection, such as the one in makerWise or categoryWise.
void RegisterGroupStockValues()
{
    Define(kValueMaker, makerWise, OnStockValueSimple(makerWise));
    Define(kValueMakerCategory, makerCategory, OnStockValueSimple(makerCategory));
    Define(kValueCategoryMaker, categoryMaker, OnStockValueSimple(categoryMaker));
    Define(kValueCategory, categoryWise, OnStockValueSimple(categoryWise));
}

}  // namespace reports::stock::values
