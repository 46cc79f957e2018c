// The item stock values: every item's stock on the to date at its valuation rate (also with the
// purchase tax added where the rate leaves it out), the value per commodity code and tax
// percentage, the opening stock at its recorded values, and the items below or at zero.
#include "companydb/MovementKinds.h"
#include "reports/stock/StockReportKit.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueKit.h"
#include "reports/stock/StockValueReports.h"

namespace reports::stock::values {

namespace {

const QString kV1 = QStringLiteral("|||<ItemName|<ItemCode|<Rack|>Qty|>Cost|>Value");
const QString kV2 = QStringLiteral("||<CommCode|||<TaxPer|>Qty|>Cost|>Value");
const QString kV3 = QStringLiteral("|||<ItemName|<ItemCode|<Rack|>Qty|>Rate|>Value");
const QString kV4 = QStringLiteral("|||<ItemName|<ItemCode|<Rack|>Qty|>PRate|>MRP");
const std::vector<double> kItemWidths = {0, 0, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0};

QString asOnTitle(const char* front, const ReportRequest& r) { return (QLatin1String(front) + Dated(r.to)).toUpper(); }
QString valueTitle(const ReportRequest& r) { return asOnTitle("Stock Value Statement  as on ", r); }

// The damaged choice, when the request makes one.
bool damagedChosen(const ReportRequest& r) { return r.options.contains(QLatin1String(kOptDamaged)); }

// Each item's stock on the to date from its movements themselves: those of a batch that exists
// alone with batches, those of the damaged choice alone when there is one.
QString stockFromMovements(const ReportRequest& r, bool batches, bool damaged, sd::Params& p)
{
    QString sql = QStringLiteral("SELECT h.ItemID AS ItemID, SUM(h.QtyIN) - SUM(h.QtyOut) AS Qty FROM tblStockHistory h");
    if (batches)
        sql += QStringLiteral(" JOIN tblStock s ON s.ItemID = h.ItemID AND s.BatchUnique = h.BatchUnique");
    sql += QStringLiteral(" WHERE h.VchDate <= ?");
    p << r.to;
    if (damaged) {
        sql += QStringLiteral(" AND h.blnDamaged = ?");
        p << (OptId(r, kOptDamaged) == 1 ? 1 : 0);
    }
    return sql + QStringLiteral(" GROUP BY h.ItemID");
}

// Batch codes with several rates per batch: only the movements of an existing batch count.
bool batchForm(const ReportRequest& r) { return BatchCodes(r) && MultiRates(r); }

// The item lines of a stock on the to date (quantity q.Qty, rate i's valuation rate) whose
// stock passes the balance test, of the request's item filters.
ReportQuery itemLines(const ReportRequest& r, const QString& stock, const sd::Params& stockParams, const QString& columns,
                      const QString& balance)
{
    ReportQuery q;
    q.params = stockParams;
    // Names quoted: a statement without a format shows them as its headings.
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", i.ItemName AS \"ItemName\", "
                           "i.ItemCode AS \"ItemCode\", i.Rack AS \"Rack\", %1 FROM tblItemMaster i JOIN (%2) q ON q.ItemID = i.ItemID%3 "
                           "WHERE q.Qty %4")
                .arg(columns, stock, RateJoin(), balance);
    q.sql += ItemFilters(r, q.params) + QStringLiteral(" ORDER BY i.ItemName, i.ItemID");
    return q;
}

Statement allItems(sd::Db& db, const ReportRequest& r)
{
    ComputeRates(db, r);
    sd::Params p;
    const bool movements = batchForm(r) || damagedChosen(r);
    const QString stock = movements ? stockFromMovements(r, batchForm(r), damagedChosen(r), p) : StockOnTo(r, p);
    const QString rate = Rate();
    return {itemLines(r, stock, p, QStringLiteral("q.Qty AS Qty, %1 AS PRate, q.Qty * %1 AS Value").arg(rate), QStringLiteral("<> 0")),
            valueTitle(r),
            {{}, kV1, kItemWidths, {6, 7, 8}, {}}};
}

Statement taxInclusive(sd::Db& db, const ReportRequest& r)
{
    ComputeRates(db, r);
    sd::Params p;
    const bool batches = batchForm(r);
    const QString stock = batches ? stockFromMovements(r, true, false, p) : StockOnTo(r, p);
    const QString rate = Rate();
    const QString inclusive = QStringLiteral("(CASE WHEN i.RateInclusivePurchase = 1 THEN %1 ELSE %1 + (%1 * i.PSTPER / 100) END)").arg(rate);
    const QString columns =
        batches ? QStringLiteral("q.Qty AS \"Qty\", %1 AS \"PRate\", q.Qty * %1 AS \"Value\", %2 AS \"taxInclusiveRate\", "
                                 "q.Qty * %2 AS \"TaxInvlusiveValue\", i.PSTPER AS \"PSTPER\"")
                      .arg(rate, inclusive)
                : QStringLiteral("i.RateInclusivePurchase AS \"RateInclusivePurchase\", q.Qty AS \"Qty\", %1 AS \"PRate\", "
                                 "q.Qty * %1 AS \"Value\", %2 AS \"taxInclusiveRate\", q.Qty * %2 AS \"TaxInclusiveValue\", "
                                 "i.PSTPER AS \"PurchaseTax\"")
                      .arg(rate, inclusive);
    std::vector<double> widths = {0, 0, 0, 0.2, 0.2};
    widths.insert(widths.end(), 8, 0.1);
    widths.push_back(0);
    return {itemLines(r, stock, p, columns, QStringLiteral("<> 0")), valueTitle(r), {{}, {}, widths, sales::Columns(7, 11), {}}};
}

// A line per commodity code and tax percentage over every item: the value is each movement at
// its item's rate, the rate the plain average over the movements.
Statement commodity(sd::Db& db, const ReportRequest& r)
{
    ComputeRates(db, r);
    const QString rate = Rate();
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, '' AS VchType, i.CommCode AS ItemName, NULL AS ItemCode, NULL AS Rack, "
                           "i.GstPer AS GSTPER, SUM(h.QtyIN) - SUM(h.QtyOut) AS Qty, AVG(%1) AS PRate, "
                           "SUM(h.QtyIN * %1) - SUM(h.QtyOut * %1) AS Value FROM tblItemMaster i JOIN tblStockHistory h "
                           "ON i.ItemID = h.ItemID%2 WHERE h.VchDate <= ? GROUP BY i.CommCode, i.GstPer "
                           "HAVING SUM(h.QtyIN) - SUM(h.QtyOut) <> 0 ORDER BY COALESCE(i.CommCode, ''), i.GstPer")
                .arg(rate, RateJoin());
    q.params << r.to;
    return {q,
            asOnTitle("Stock Report Commodity code TaxPercentage as on ", r),
            {{}, kV2, {0, 0, 0.2, 0, 0, 0.2, 0.1, 0.1, 0.1, 0}, {5, 6, 7, 8}, {}}};
}

// Every opening stock voucher whatever its date, at the values recorded with it.
Statement opening(sd::Db&, const ReportRequest& r)
{
    namespace k = companydb::kinds;
    ReportQuery q;
    const QString qty = QStringLiteral("(SUM(h.QtyIN) - SUM(h.QtyOut))");
    const QString value = QStringLiteral("(SUM(h.PvalueIN) - SUM(h.PvalueOut))");
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS ItemID, '' AS vchtype, i.ItemName AS ItemName, "
                           "i.ItemCode AS ItemCode, i.Rack AS Rack, %1 AS Qty, %2 / ABS(NULLIF(%1, 0)) AS PRate, %2 AS Value "
                           "FROM tblItemMaster i JOIN tblStockHistory h ON i.ItemID = h.ItemID WHERE h.VchType IN (%3)")
                .arg(qty, value, k::sqlList(k::kOpeningStock + QStringList{QStringLiteral("Opening")}));
    q.sql += ItemFilters(r, q.params);
    q.sql += QStringLiteral(" GROUP BY i.ItemID, i.ItemName, i.ItemCode, i.Rack HAVING %1 <> 0 ORDER BY i.ItemName, i.ItemID").arg(qty);
    return {q, QStringLiteral("OPENING STOCK STATEMENT"), {{}, kV1, kItemWidths, {6, 7, 8}, {}}};
}

Statement negative(sd::Db& db, const ReportRequest& r)
{
    ComputeRates(db, r);
    sd::Params p;
    const QString stock = StockOnTo(r, p);
    return {itemLines(r, stock, p, QStringLiteral("q.Qty AS Qty, %1 AS Prate, q.Qty * %1 AS Value").arg(Rate()), QStringLiteral("< 0")),
            asOnTitle("Stock Negative Statement as on ", r),
            {{}, kV3, kItemWidths, {6, 7, 8}, {}}};
}

// Items whose stock on the to date is nought, then every item that never moved, whatever the
// filters.
Statement zero(sd::Db& db, const ReportRequest& r)
{
    ComputeRates(db, r);
    sd::Params p;
    const QString stock = StockOnTo(r, p);
    ReportQuery q = itemLines(r, stock, p, QStringLiteral("q.Qty AS Qty, i.Prate AS Prate, i.MRP AS MRP"), QStringLiteral("= 0"));
    q.sql.chop(QStringLiteral(" ORDER BY i.ItemName, i.ItemID").size());
    q.sql += QStringLiteral(" UNION SELECT 'OpenHistory' AS opentype, i.ItemID, '' AS vchtype, i.ItemName, i.ItemCode, i.Rack, 0 AS Qty, "
                            "i.Prate, i.MRP AS Value FROM tblItemMaster i WHERE NOT EXISTS "
                            "(SELECT 1 FROM tblStockHistory h WHERE h.ItemID = i.ItemID) ORDER BY 4, 2");
    return {q, asOnTitle("Stock zero Statement as on ", r), {{}, kV4, kItemWidths, {6, 7, 8}, {}}};
}

}  // namespace

void RegisterItemStockValues()
{
    Define(kValueAllItems, allItems, OnStockValueSimple(allItems));
    // On plain paper it prints nothing.
    Define(kValueTaxInclusive, taxInclusive);
    Define(kValueCommodity, commodity, [](sd::Db& db, const ReportRequest& r) -> std::optional<sales::SalesPaper> {
        return SimplePaper(QStringLiteral("rptStockValueSimple"), valueTitle(r), commodity(db, r).query);
    });
    Define(kValueOpening, opening, OnStockValueSimple(opening));
    Define(kStockNegative, negative, OnStockValueSimple(negative));
    Define(kStockZero, zero, OnStockValueSimple(zero));
}

}  // namespace reports::stock::values
