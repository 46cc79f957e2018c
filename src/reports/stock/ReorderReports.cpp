// The items to reorder: those with a reorder level whose stock over all their movements, of any
// date, lies below it (an item that never moved counts nought), by item, maker or category; and
// the fast and the non-moving items of the period.
#include "companydb/MovementKinds.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/stock/StockReportKit.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueKit.h"
#include "reports/stock/StockValueReports.h"

namespace reports::stock::values {

namespace {

enum class ReorderBy { Item, Maker, Category };

Statement reorder(sd::Db& db, const ReportRequest& r, ReorderBy by)
{
    ComputeRates(db, r);
    ReportQuery q;
    const QString group = by == ReorderBy::Maker      ? QStringLiteral("i.Manufacturer AS manufacturer, ")
                          : by == ReorderBy::Category ? QStringLiteral("c.Category AS Category, ")
                                                      : QString();
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS Itemid, '' AS vchtype, i.ItemName AS ItemName, "
                           "i.ItemCode AS ItemCode, %1i.Rack AS Rack, i.ROL AS Value, q.Qty AS Qty, %2 AS Prate FROM tblItemMaster i%3 "
                           "LEFT JOIN (%4) q ON q.ItemID = i.ItemID%5 WHERE i.ROL <> 0 AND COALESCE(q.Qty, 0) < i.ROL")
                .arg(group, Rate(),
                     by == ReorderBy::Category ? QStringLiteral(" JOIN tblCategories c ON c.CategoryID = i.CategoryID") : QString(),
                     StockEver(q.params), RateJoin());
    // Inactive items are listed for one maker and by category, as the reorder lists always did.
    if (by == ReorderBy::Item) {
        q.sql += QStringLiteral(" AND i.ActiveStatus = 1");
        if (const qint64 item = r.ids.value(0); item > 0) {
            q.sql += QStringLiteral(" AND i.ItemID = ?");
            q.params << item;
        }
    } else if (by == ReorderBy::Maker) {
        if (AllChosen(r)) {
            q.sql += QStringLiteral(" AND i.ActiveStatus = 1");
        } else {
            q.sql += QStringLiteral(" AND i.Manufacturer = ?");
            q.params << Opt(r, kOptChoice);
        }
    } else if (!AllChosen(r)) {
        q.sql += QStringLiteral(" AND i.CategoryID = ?");
        q.params << OptId(r, kOptChoiceId);
    }
    q.sql += ItemFilters(r, q.params) + QStringLiteral(" ORDER BY i.ItemName, i.ItemCode, i.ItemID");
    const QString title = (QStringLiteral("Stock Reorder ItemWise Statement as on ") + Dated(r.to)).toUpper();
    if (by == ReorderBy::Item)
        return {q, title, {{}, QStringLiteral("|||<ItemName|<ItemCode|<Rack|>Rol|>Qty|>Rate"), {0, 0, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1}, {6, 7, 8}, {}}};
    const QString format = by == ReorderBy::Maker ? QStringLiteral("|||<ItemName|<ItemCode|<manufacturer|<Rack|>Rol|>Qty|>Rate")
                                                  : QStringLiteral("|||<ItemName|<ItemCode|<Category|<Rack|>Rol|>Qty|>Rate");
    return {q, title, {{}, format, {0, 0, 0, 0.2, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1}, {7, 8, 9}, {}}};
}

void defineReorder(const char* key, ReorderBy by)
{
    const Build build = [by](sd::Db& db, const ReportRequest& r) { return reorder(db, r, by); };
    Define(key, build, [build](sd::Db& db, const ReportRequest& r) -> std::optional<sales::SalesPaper> {
        const Statement s = build(db, r);
        sales::SalesPaper p = SimplePaper(QStringLiteral("rptStockValueSimple"), s.title, s.query);
        // The level stands in the value's column.
        p.touches.captions = {{QStringLiteral("lblValue"), QStringLiteral("ROL")}};
        return p;
    });
}

namespace k = companydb::kinds;

// The sales kinds of the moving lists: every sale and its return; the fast list counts the petty
// sales too.
QString salesKinds(bool petty) { return k::sqlList(k::kSales + k::kPos + k::kSalesReturn + (petty ? k::kPettySales : QStringList())); }

QString movingTitle(const char* front, const ReportRequest& r) { return QLatin1String(front) + Dated(r.from) + QStringLiteral(" To ") + Dated(r.to); }

ReportQuery fastQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS Itemid, '' AS vchtype, i.ItemCode AS ItemCode, i.ItemName AS ItemName, "
                           "i.Manufacturer AS MnfName, ABS(SUM(h.QtyIN) - SUM(h.QtyOut)) AS Balance, "
                           "ABS(SUM(h.MrpValueIN) - SUM(h.MrpValueOut)) AS Value, e.Qty AS QOH, i.MRP AS MRP "
                           "FROM tblStockHistory h JOIN tblItemMaster i ON i.ItemID = h.ItemID LEFT JOIN (%1) e ON e.ItemID = i.ItemID "
                           "WHERE h.VchType IN (%2)")
                .arg(StockEver(q.params), salesKinds(true));
    q.sql += ItemClassFilter(r, QStringLiteral("i.ProductTypeID"), q.params);
    q.sql += QStringLiteral(" AND h.VchDate >= ? AND h.VchDate <= ? GROUP BY i.ItemCode, i.ItemID, i.ItemName, i.Manufacturer, i.MRP, e.Qty "
                            "ORDER BY 7 DESC, 5, 2");
    q.params << r.from << r.to;
    return q;
}

// Items without a sale or a return in the period (the petty sales do not make an item moving):
// the stock over all their batches (all their movements; none for an item never moved) and the
// day of their last movement up to the from date other than the opening stock. The item classes
// choose the items listed.
ReportQuery nonMovingQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS ItemID, '' AS vchtype, i.ItemCode AS ItemCode, i.ItemName AS ItemName, "
                           "i.Manufacturer AS MnfName, e.Qty AS Balance, (SELECT MAX(m.VchDate) FROM tblStockHistory m "
                           "WHERE m.ItemID = i.ItemID AND m.VchDate <= ? AND m.VchType <> 'OpeningStock') AS \"Value\" "
                           "FROM tblItemMaster i LEFT JOIN (");
    q.params << r.from;
    q.sql += StockEver(q.params);
    q.sql += QStringLiteral(") e ON e.ItemID = i.ItemID WHERE NOT EXISTS (SELECT 1 FROM tblStockHistory s WHERE s.ItemID = i.ItemID "
                            "AND s.VchDate >= ? AND s.VchDate <= ? AND s.VchType IN (%1))")
                 .arg(salesKinds(false));
    q.params << r.from << r.to;
    q.sql += ItemClassFilter(r, QStringLiteral("i.ProductTypeID"), q.params) + QStringLiteral(" ORDER BY i.ItemCode, i.ItemID");
    return q;
}

}  // namespace

void RegisterReorderReports()
{
    defineReorder(kReorderItem, ReorderBy::Item);
    defineReorder(kReorderMaker, ReorderBy::Maker);
    defineReorder(kReorderCategory, ReorderBy::Category);

    Define(
        kFastMoving,
        [](sd::Db&, const ReportRequest& r) -> Statement {
            return {fastQuery(r),
                    movingTitle("Fast Moving Items Report from ", r),
                    {{}, QStringLiteral("|||<ItemCode|<ItemName|<Manufacturer|<Sold Qty|>Value|>QOH|MRP"),
                     {0, 0, 0, 0.2, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0}, {6, 7, 8}, {}}};
        },
        [](sd::Db&, const ReportRequest& r) -> std::optional<sales::SalesPaper> {
            sales::SalesPaper p = SimplePaper(QStringLiteral("rptMovingItems"), movingTitle("Fast Moving Items Report from ", r), fastQuery(r));
            p.touches.captions = {{QStringLiteral("lblMnfName"), QStringLiteral("Manufacturer")}};
            return p;
        });
    Define(
        kNonMoving,
        [](sd::Db&, const ReportRequest& r) -> Statement {
            return {nonMovingQuery(r),
                    movingTitle("Non-Moving Items Report from ", r),
                    {{}, QStringLiteral("|||<ItemCode|<ItemName|<Manufacturer|>QOH"), {0, 0, 0, 0.2, 0.2, 0.2, 0.1, 0, 0}, {6}, QStringLiteral("7")}};
        },
        [](sd::Db&, const ReportRequest& r) -> std::optional<sales::SalesPaper> {
            sales::SalesPaper p = SimplePaper(QStringLiteral("rptMovingItems"), movingTitle("Non-Moving Items Report from ", r), nonMovingQuery(r));
            // The stock under "QOH", the last day as a date, no totals.
            p.touches.captions = {{QStringLiteral("lblBalance"), QStringLiteral("QOH")}, {QStringLiteral("lblMnfName"), QStringLiteral("Manufacturer")}};
            p.touches.hidden = {QStringLiteral("lblValue"), QStringLiteral("rptFuncBalance"), QStringLiteral("rptFuncValue")};
            p.adjust = [](BandedReport& b) { NamedControl(b, QStringLiteral("txtValue")).format = QStringLiteral("dd/MMM/yyyy"); };
            return p;
        });
}

}  // namespace reports::stock::values
