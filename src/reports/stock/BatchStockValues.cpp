// The batch stock values: each item with its batches in stock at the batch's own cost and sales
// rates (also with the batches' dates, or the batches expiring in the period with all their
// movements), the batches selling at or below their purchase or cost rate, and the closing stock
// by tax percentage, each percentage over its items.
#include "reports/stock/StockReportKit.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueKit.h"
#include "reports/stock/StockValueReports.h"

namespace reports::stock::values {

namespace {

const QString kBatchQty = QStringLiteral("(SUM(h.QtyIN) - SUM(h.QtyOut))");

// The item, maker and category chosen, and the item filters, on both the items and their batches.
QString batchFilters(const ReportRequest& r, sd::Params& p)
{
    QString sql;
    if (const qint64 item = r.ids.value(0); item > 0) {
        sql += QStringLiteral(" AND i.ItemID = ?");
        p << item;
    }
    if (!AllChosen(r)) {
        sql += QStringLiteral(" AND i.Manufacturer = ?");
        p << Opt(r, kOptChoice);
    }
    if (const qint64 category = OptId(r, kOptSelectId); category > 0) {
        sql += QStringLiteral(" AND i.CategoryID = ?");
        p << category;
    }
    return sql + ItemFilters(r, p);
}

enum class BatchKind { Value, Expiry, Expired };

// Each batch's movements added up first (one row a batch, read once), then joined to the batch
// and its item: up to the to date, or for the batches expiring in the period all of them. The
// sums of the statements add the batch rows up as they would the movements.
QString batchFrom(const ReportRequest& r, BatchKind kind, sd::Params& p)
{
    QString sql = QStringLiteral(" FROM tblItemMaster i JOIN (SELECT h.ItemID, h.BatchUnique, SUM(h.QtyIN) AS QtyIN, "
                                 "SUM(h.QtyOut) AS QtyOut FROM tblStockHistory h");
    if (kind != BatchKind::Expired) {
        sql += QStringLiteral(" WHERE h.VchDate <= ?");
        p << r.to;
    }
    return sql + QStringLiteral(" GROUP BY h.ItemID, h.BatchUnique) h ON i.ItemID = h.ItemID "
                                "JOIN tblStock s ON s.BatchUnique = h.BatchUnique AND s.ItemID = h.ItemID WHERE 1 = 1");
}

QString expiring(const ReportRequest& r, BatchKind kind, sd::Params& p)
{
    if (kind != BatchKind::Expired)
        return {};
    p << r.from << r.to;
    return QStringLiteral(" AND s.ExpiryDateDt BETWEEN ? AND ?");
}

ReportQuery batchQuery(const ReportRequest& r, BatchKind kind)
{
    ReportQuery q;
    // Without several rates per batch the value statement keeps items without stock (their
    // cost value is never -1), the dated ones only those of some cost value.
    QString keep = QStringLiteral("%1 <> 0").arg(kBatchQty);
    if (!MultiRates(r))
        keep = QStringLiteral("SUM(h.QtyIN * s.Crate) - SUM(h.QtyOut * s.Crate) <> %1").arg(kind == BatchKind::Value ? -1 : 0);
    q.sql = QStringLiteral("SELECT i.ItemCode AS Itemcode, i.ItemName || ' ' || COALESCE(i.Unit, '') AS ItemName, i.ItemID AS ItemID");
    // Each binder in a statement of its own: the values go in the order the marks stand.
    q.sql += batchFrom(r, kind, q.params);
    q.sql += batchFilters(r, q.params);
    q.sql += expiring(r, kind, q.params);
    q.sql += QStringLiteral(" GROUP BY i.ItemCode, i.ItemName, i.Unit, i.ItemID HAVING %1 ORDER BY 2, 3").arg(keep);

    ChildQuery c;
    const QString dates = kind == BatchKind::Value ? QString() : QStringLiteral("s.MfgDate AS MfgDate, s.ExpiryDate AS ExpiryDate, ");
    c.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS ItemID, '' AS vchtype, i.ItemName AS ItemName, i.ItemCode AS ItemCode, "
                           "s.BatchCode AS Batch, %1%2 AS Qty, s.Crate AS Prate, %2 * s.Crate AS Value, s.SRate AS Srate, "
                           "%2 * s.SRate AS SaleValue, s.Mrp AS MRP, s.pRate AS PRate")
                .arg(dates, kBatchQty);
    c.sql += batchFrom(r, kind, c.params);
    c.sql += batchFilters(r, c.params);
    c.sql += expiring(r, kind, c.params);
    c.sql += QStringLiteral(" GROUP BY i.ItemCode, i.ItemName, s.Crate, s.SRate, i.ItemID, s.BatchCode, s.Mrp, s.pRate%1 HAVING %2 <> 0 "
                            "ORDER BY s.BatchCode, s.Mrp, s.pRate, s.Crate, s.SRate")
                 .arg(kind == BatchKind::Value ? QString() : QStringLiteral(", s.MfgDate, s.ExpiryDate"), kBatchQty);
    c.parentColumns = {QStringLiteral("ItemID")};
    c.childColumns = {QStringLiteral("ItemID")};
    q.child = std::move(c);
    return q;
}

Statement batchStatement(const ReportRequest& r, BatchKind kind)
{
    const QString front = kind == BatchKind::Expired ? QStringLiteral("Stock Value Statement Expired Stock") : QStringLiteral("Stock Value Statement ");
    const QString title = (front + Opt(r, kOptChoice) + QStringLiteral(" from on ") + Dated(r.to)).toUpper();
    sales::GridLayout l;
    // The child's leading key columns first, so that a row opens its item.
    l.moves = {{3, 0}, {4, 1}, {5, 2}};
    if (kind == BatchKind::Value) {
        l.format = QStringLiteral("||||||<ItemName|<ItemCode|<BatchCode|>Qty|>CRate|>Value|>SRate|>SaleValue|MRP|PRate");
        l.widths = sales::Widths({0, 0, 0, 0, 0, 0, 0.2, 0.2}, 8, 15, {0});
        l.totals = sales::Columns(9, 15);
    } else {
        l.format = QStringLiteral("||||||<ItemName|<ItemCode|<BatchCode|<MfgDate|<ExpiryDate|>Qty|>CRate|>Value|>SRate|>SaleValue|MRP|PRate");
        l.widths = sales::Widths({0, 0, 0, 0, 0, 0, 0.2, 0.2}, 8, 17, {0});
        l.totals = sales::Columns(11, 17);
    }
    return {batchQuery(r, kind), title, l};
}

// Batches in stock selling at or below their purchase (or cost) rate, in batch-code order. With
// several rates per batch a movement belongs to the batch row of its code and MRP.
Statement belowRate(const ReportRequest& r, bool cost)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", i.ItemName AS \"ItemName\", "
                           "i.ItemCode AS \"ItemCode\", s.BatchCode AS \"Batch\", %1 AS \"Qty\", s.pRate AS \"Prate\", "
                           "%1 * s.pRate AS \"Value\", s.SRate AS \"Srate\", %1 * s.SRate AS \"SaleValue\", s.Mrp AS \"Mrp\", "
                           "s.Crate AS \"crate\" FROM tblStock s JOIN tblStockHistory h ON %2s.BatchCode = h.BatchCode "
                           "AND s.ItemID = h.ItemID JOIN tblItemMaster i ON h.ItemID = i.ItemID WHERE s.SRate <= s.%3 "
                           "AND h.VchDate <= ? GROUP BY i.ItemCode, i.ItemName, s.pRate, s.SRate, i.ItemID, s.BatchCode, s.Mrp, "
                           "s.Crate HAVING %1 <> 0 ORDER BY s.BatchCode, i.ItemName, i.ItemID, s.Mrp, s.pRate")
                .arg(kBatchQty, MultiRates(r) ? QStringLiteral("s.Mrp = h.MRP AND ") : QString(), cost ? QStringLiteral("Crate") : QStringLiteral("pRate"));
    q.params << r.to;
    const QString title = cost ? QStringLiteral("Stock below CRate") : QStringLiteral("Stock below Prate");
    return {q, title.toUpper(), {{}, {}, {0, 0, 0}, sales::Columns(6, 12), {}}};
}

// The closing stock by tax percentage: a line per percentage, its items in stock under it, at the
// rates this connection computed last. The first two entries of the choice ("<ALL SUMMARY>",
// "<ALL DETAILED>") take every percentage.
ReportQuery taxQuery(const ReportRequest& r)
{
    const bool one = OptId(r, kOptChoiceIndex) >= 2;
    const double percent = Opt(r, kOptChoice).toDouble();
    ReportQuery q;
    q.sql = QStringLiteral("SELECT DISTINCT i.GstPer AS GSTPER FROM tblItemMaster i WHERE i.GstPer IS NOT NULL");
    if (one) {
        q.sql += QStringLiteral(" AND i.GstPer = ?");
        q.params << percent;
    }
    q.sql += QStringLiteral(" ORDER BY 1");
    ChildQuery c;
    const QString rate = Rate();
    c.sql = QStringLiteral("SELECT 'OpenHistory' AS opentype, i.ItemID AS ItemID, '' AS vchtype, i.ItemName AS ItemName, i.ItemCode AS ItemCode, "
                           "q.Qty AS Amount, i.GstPer AS TaxPer, i.MRP AS Qty, %1 AS TaxAmount, q.Qty * %1 AS BillAmount "
                           "FROM tblItemMaster i JOIN (%2) q ON q.ItemID = i.ItemID%3 WHERE q.Qty <> 0 AND i.GstPer IS NOT NULL")
                .arg(rate, StockOnTo(r, c.params), RateJoin());
    if (one) {
        c.sql += QStringLiteral(" AND i.GstPer = ?");
        c.params << percent;
    }
    c.sql += QStringLiteral(" ORDER BY i.GstPer, i.ItemName, i.ItemID");
    c.parentColumns = {QStringLiteral("GSTPER")};
    c.childColumns = {QStringLiteral("TaxPer")};
    q.child = std::move(c);
    return q;
}

Statement taxStatement(sd::Db& db, const ReportRequest& r)
{
    LastRates(db, r);
    // The choice and the date as the window shows them ("31-Jul-2026"), not raised to capitals.
    const QString title = QStringLiteral("STOCK REPORT VALUE TAX ") + Opt(r, kOptChoice) + QStringLiteral(" PERCENTAGE") + Dated(r.to);
    return {taxQuery(r),
            title,
            {{{1, 0}, {2, 1}, {3, 2}},
             QStringLiteral("|||<Tax%|<ItemName|<ItemCode|>Qty|>TaxPer|>MRP|>Prate|>Value"),
             {0, 0, 0, 0, 0.08, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
             sales::Columns(6, 10),
             {}}};
}

std::optional<sales::SalesPaper> taxPaper(sd::Db& db, const ReportRequest& r)
{
    LastRates(db, r);
    sales::SalesPaper p = SimplePaper(QStringLiteral("rptTaxStatement"),
                                      QStringLiteral("CLOSTING STOCK REPORT TAX PERCENTAGE \r\n") + Dated(r.to), taxQuery(r));
    // The sales tax statement's layout, its columns named for stock.
    p.touches.captions = {{QStringLiteral("Label5"), QStringLiteral("Qty")},
                          {QStringLiteral("Label6"), QStringLiteral("PRate")},
                          {QStringLiteral("Label7"), QStringLiteral("Value")}};
    p.touches.hidden = {QStringLiteral("Function3"), QStringLiteral("Function5")};
    if (OptId(r, kOptChoiceIndex) == 0) {
        // The summary: the per-percentage sections alone.
        p.touches.captions[1].second.clear();
        p.touches.hiddenBands = {Band::GroupHeader, Band::Detail};
        p.touches.hidden << QStringLiteral("Line4") << QStringLiteral("Line5") << QStringLiteral("Label3") << QStringLiteral("Label2");
    }
    return p;
}

}  // namespace

void RegisterBatchStockValues()
{
    Define(kValueBatch, [](sd::Db&, const ReportRequest& r) { return batchStatement(r, BatchKind::Value); },
           [](sd::Db&, const ReportRequest& r) -> std::optional<sales::SalesPaper> {
               const QString heading =
                   (QStringLiteral("Stock Value Statement ") + Opt(r, kOptChoice) + Period(r)).toUpper();
               return SimplePaper(QStringLiteral("rptStockValue"), heading, batchQuery(r, BatchKind::Value));
           });
    // The dated statements show in the display window whatever the output.
    Define(kValueBatchExpiry, [](sd::Db&, const ReportRequest& r) { return batchStatement(r, BatchKind::Expiry); });
    Define(kValueExpired, [](sd::Db&, const ReportRequest& r) { return batchStatement(r, BatchKind::Expired); });
    Define(kBelowPrate, [](sd::Db&, const ReportRequest& r) { return belowRate(r, false); });
    Define(kBelowCrate, [](sd::Db&, const ReportRequest& r) { return belowRate(r, true); });
    Define(kValueTax, taxStatement, taxPaper);
}

}  // namespace reports::stock::values
