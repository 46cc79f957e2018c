// The profit statements of the sales lines and bills: the per-line profit summed by maker,
// category, salesman or bill, the salesmen's and the bills' profit, and the profitable items of the
// sales lines and of the stock movements. What the lines of a bill add up to is one grouped join
// per statement, so a month's statement reads the month's bills and lines only.
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/analysis/ProfitReports.h"
#include "reports/engine/PendingCopies.h"

#include "core/reports/BandedReport.h"
#include "reports/sales/SalesReportKit.h"
#include "reports/sales/SalesReports.h"

#include <QLocale>

namespace reports::analysis {

using sales::GridLayout;
using sales::LaidOut;

namespace {

bool isKey(const ReportRequest& r, const char* key) { return r.kind == InlineKind(QLatin1String(key)); }

QString slashed(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy")); }

// A sales line's profit with and without tax over the period's bills of every kind, cancelled ones
// too. A line without cost counts 1 as its cost value, and 1 as its cost in the profit without tax.
// A copy not yet posted is among them (WRate tells it): the bills' list shows it as pending, the
// sums by group leave it out.
QString profitLines(const ReportRequest& r, sd::Params& p)
{
    p << r.from << r.to;
    return QStringLiteral(
        "WITH vwProfitStatement AS (SELECT i.CategoryID, i.Manufacturer, s.SalesManID, s.AgentID, s.UserID, si.ItemId, s.InvId, "
        "s.InvNo, s.InvDate, s.Party, s.LedgerId, i.ItemCode, i.ItemName, si.iNetAmt AS SalesWTax, "
        "CASE WHEN si.Prate * (si.Qty + COALESCE(si.Free, 0)) = 0 THEN 1 ELSE si.Prate * (si.Qty + COALESCE(si.Free, 0)) END "
        "AS CostValue, si.iNetAmt - si.Prate * (si.Qty + COALESCE(si.Free, 0)) AS ProfitWTax, si.iSaleValuePR AS SalesWOTax, "
        "si.iCostValuePR AS CostValueasperSetting, si.iSaleValuePR - CASE WHEN si.iCostValuePR = 0 THEN 1 ELSE si.iCostValuePR END "
        "AS ProfitWOTax, s.VchType, s.vchtypeID AS VchTypeID, s.WRate FROM tblSales s JOIN tblSalesItem si ON si.InvID = s.InvId "
        "JOIN tblItemMaster i ON i.ItemID = si.ItemId WHERE s.InvDate BETWEEN ? AND ?) ");
}

// Both percentages divide by the cost value; a group whose cost sums to nothing leaves them empty.
const QString kVersion2Sums = QStringLiteral(
    "SUM(SalesWTax) AS \"SalesWTax\", SUM(CostValue) AS \"CostValue\", SUM(ProfitWTax) AS \"ProfitWTax\", "
    "SUM(ProfitWTax) / NULLIF(SUM(CostValue), 0) * 100 AS \"ProfitPerWT\", SUM(SalesWOTax) AS \"SalesWOTax\", "
    "SUM(CostValueasperSetting) AS \"CostValueasperSetting\", SUM(ProfitWOTax) AS \"ProfitWOTax\", "
    "SUM(ProfitWOTax) / NULLIF(SUM(CostValue), 0) * 100 AS \"ProfitPerWOT\"");

ReportQuery version2Query(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = profitLines(r, q.params);
    if (isKey(r, kProfitManufacturerV2)) {
        // Items of no maker first on both engines (they put a missing name at opposite ends).
        q.sql += QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", 0 AS \"invid\", 0 AS \"vchtypeid\", Manufacturer AS \"Manufacturer\", ") +
                 kVersion2Sums + QStringLiteral(" FROM vwProfitStatement WHERE ") + kPendingSales.posted() +
                 QStringLiteral(" GROUP BY Manufacturer ORDER BY COALESCE(Manufacturer, '')");
    } else if (isKey(r, kProfitCategoryV2)) {
        q.sql += QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", 0 AS \"invid\", 0 AS \"vchtypeid\", c.Category AS \"Category\", ") +
                 kVersion2Sums +
                 QStringLiteral(" FROM vwProfitStatement v JOIN tblCategories c ON v.CategoryID = c.CategoryID WHERE ") +
                 kPendingSales.posted(QStringLiteral("v")) + QStringLiteral(" GROUP BY c.Category ORDER BY c.Category");
    } else if (isKey(r, kProfitSalesManV2)) {
        // The salesmen by their names in the staff master.
        q.sql += QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", 0 AS \"invid\", 0 AS \"vchtypeid\", e.EmpName AS \"SalesManName\", ") +
                 kVersion2Sums +
                 QStringLiteral(" FROM vwProfitStatement v JOIN tblEmployeeMaster e ON v.SalesManID = e.EmpID WHERE ") +
                 kPendingSales.posted(QStringLiteral("v")) + QStringLiteral(" GROUP BY e.EmpName ORDER BY e.EmpName");
    } else {
        // A bill's row names its voucher type, so that it opens the bill.
        q.sql += QStringLiteral("SELECT 'OpenTrans' AS \"opentype\", InvId AS \"invid\", VchType AS \"vchtype\", InvDate AS \"InvDate\", ") +
                 kPendingSales.number() + QStringLiteral(" AS \"InvNo\", Party AS \"Party\", ") + kVersion2Sums +
                 QStringLiteral(" FROM vwProfitStatement GROUP BY VchTypeID, VchType, InvNo, InvDate, Party, LedgerId, InvId, WRate "
                                "ORDER BY InvDate, InvNo");
    }
    return q;
}

ReportTable version2(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    const bool bills = isKey(r, kProfitBillV2);
    // The percentages' totals are the totals' percentages, over the cost value as the rows'.
    const int first = bills ? 6 : 4;
    const char* words = isKey(r, kProfitManufacturerV2) ? "Profit Statement Manufacturer Wise from "
                        : isKey(r, kProfitCategoryV2)   ? "Profit Statement Category Wise from "
                        : isKey(r, kProfitSalesManV2)   ? "Profit Statement SalesMan Wise from "
                                                        : "Profit Statement from ";
    const QString title = QLatin1String(words) + slashed(r.from) + QStringLiteral(" To ") + slashed(r.to) + u' ';
    GridLayout l;
    if (bills) {
        l.widths = {0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0};
        l.dates = QStringLiteral("3");
        l.pendingNumber = QStringLiteral("InvNo");
    } else {
        // The empty column after the last figure has no heading: hidden.
        l.widths = {0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0};
    }
    l.totals = sales::Columns(first, first + 7);
    l.percents = {{first + 3, first + 2, first + 1}, {first + 7, first + 6, first + 1}};
    return LaidOut(db, version2Query(r), r, title, l, onRows);
}

// A bill's lines: the sale value and cost of quantity and free goods at the rates without tax,
// and the profit of the quantity alone. The quantity's sale value is the line's own (its rate
// unrounded), so it agrees with the bill to the paisa.
const QString kBillLines = QStringLiteral(
    "SUM(si.iSaleValuePR + si.SRateTaxExclusive * COALESCE(si.Free, 0)) AS S, SUM(si.Prate * (si.Qty + COALESCE(si.Free, 0))) AS C, "
    "SUM(si.iSaleValuePR - si.Qty * si.Prate) AS P, SUM(si.iSaleValuePR) AS SV, "
    "SUM(si.Qty * si.Prate) AS CV, SUM(si.Discount) AS D, SUM(si.ItemDiscount) AS ID");

// The profit percent of a bill: over its cost, or 100 when it has none but a sale value, else 0;
// empty for a bill without lines.
const QString kProfitPer = QStringLiteral(
    "CASE WHEN l.C <> 0 THEN (l.S - l.C) / l.C * 100 WHEN l.S - l.C <> 0 THEN 100.0 ELSE (l.S - l.C) * 100 END");

// The bills' lines summed by bill in one grouped join (a bill's own columns depend on its id).
QString billSums(const QString& billColumns)
{
    return QStringLiteral("(SELECT ") + billColumns + QStringLiteral(", ") + kBillLines +
           QStringLiteral(" FROM tblSales s LEFT JOIN tblSalesItem si ON si.InvID = s.InvId WHERE s.Cancelled = 0 AND ");
}

// The uncancelled sales and petty sales bills of the period with their lines' figures, a copy not
// yet posted left out: the salesmen's sums are the books'.
QString profitView(const ReportRequest& r, sd::Params& p)
{
    p << r.from << r.to;
    return QStringLiteral("WITH ProfitView AS (SELECT l.Salesman, l.SalesManID, l.InvID, l.Vchtype, l.InvDate, l.InvNo, l.Party, l.Amount, ") +
           kProfitPer + QStringLiteral(" AS ProfitPer, l.P - l.D - l.ID AS profit FROM ") +
           billSums(QStringLiteral("s.SalesMan AS Salesman, s.SalesManID, s.InvId AS InvID, s.VchType AS Vchtype, s.InvDate, s.InvNo, "
                                   "s.Party, s.SaleAmount AS Amount")) +
           QStringLiteral("s.VchType IN ('Sales', 'PettySales', 'Petty Sales') AND s.InvDate BETWEEN ? AND ? AND ") +
           kPendingSales.posted(QStringLiteral("s")) + QStringLiteral(" GROUP BY s.InvId) l) ");
}

ReportTable salesMen(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    ReportQuery q;
    q.sql = profitView(r, q.params);
    q.sql += QStringLiteral("SELECT 'OpenSalesManItem' AS \"opentype\", Salesman AS \"InvID\", '' AS \"Vchtype\", Salesman AS \"Salesman\", "
                            "SUM(Amount) AS \"BillAmount\", AVG(ProfitPer) AS \"profitPer\", SUM(profit) AS \"Profit\", "
                            "SUM(ProfitPer) AS \"PerSum\", COUNT(ProfitPer) AS \"PerCount\" FROM ProfitView WHERE ");
    q.sql += r.vchTypes.condition(QStringLiteral("Vchtype"), q.params);
    q.sql += QStringLiteral("InvDate BETWEEN ? AND ? GROUP BY Salesman ORDER BY COALESCE(Salesman, '')");
    q.params << r.from << r.to;
    GridLayout l;
    l.format = QStringLiteral("|||<SalesMan|>Amount|>Profit %|>Profit");
    l.widths = {0, 0, 0, 0.2, 0.2, 0.2, 0.2, 0, 0, 0};
    l.totals = {4, 5, 6};
    // Each row's percent is its bills' plain average: the total's is every bill's.
    l.percents = {{5, 7, 8, 1}};
    const QString title = (QStringLiteral("salesman wise Profit Statement : ") + sales::Period(r) + u' ' +
                           sales::Text(r, kOptPartyText))
                              .toUpper();
    return LaidOut(db, q, r, title, l, onRows);
}

QString billTitle(const ReportRequest& r)
{
    return (QStringLiteral("Bill wise Profit Statement : ") + sales::Period(r) + u' ' + sales::Text(r, kOptPartyText)).toUpper();
}

// The period's uncancelled bills of the ticked types (of the picked party) with their profit.
ReportQuery billQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral("SELECT 'OpenTans' AS \"opentype\", l.InvId AS \"InvID\", l.VchType AS \"Vchtype\", l.InvDate AS \"InvDate\", "
                           "l.Shown AS \"FAx\", l.Party AS \"Supplier\", l.SaleAmount AS \"Amount\", ") +
            kProfitPer +
            QStringLiteral(" AS \"ProfitPer\", l.P AS \"InvoiceNo\", l.SV AS \"SaleValue\", l.CV AS \"PurchaseValue\" FROM ") +
            billSums(QStringLiteral("s.InvId, s.VchType, s.InvDate, s.InvNo, ") + kPendingSales.number(QStringLiteral("s")) +
                     QStringLiteral(" AS Shown, s.Party, s.SaleAmount"));
    q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params);
    q.sql += QStringLiteral("s.InvDate BETWEEN ? AND ?");
    q.params << r.from << r.to;
    if (const qint64 party = r.ids.value(0); party > 0) {
        q.sql += QStringLiteral(" AND s.LedgerId = ?");
        q.params << party;
    }
    q.sql += QStringLiteral(" GROUP BY s.InvId) l ORDER BY l.InvDate, l.InvNo, l.InvId");
    return q;
}

ReportTable bills(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout l;
    l.format = QStringLiteral("|||<InvDate|<InvNo|<Party|>Amount|>Profit %|>Profit|>SValue|>CValue");
    l.widths = {0, 0, 0, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0};
    l.dates = QStringLiteral("3");
    l.totals = sales::Columns(6, 10);
    l.percents = {{7, 8, 10}};
    l.pendingNumber = QStringLiteral("FAx");
    return LaidOut(db, billQuery(r), r, billTitle(r), l, onRows);
}

QString itemsTitle(const ReportRequest& r)
{
    return QStringLiteral("Profitable item Statement from ") + sales::Period(r) + u' ' + r.vchTypes.names.join(QStringLiteral(", "));
}

// The period's uncancelled lines of the ticked types with a rate, by item: cost and sale value of
// the quantity without tax (the sale value the line's own, as the bill and the day book have it);
// the percent over the cost, or over the rates less the cost when there is none, empty when that
// is nothing too.
ReportQuery itemQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral(
        "SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", i.ItemName AS \"ItemName\", "
        "i.ItemCode AS \"ItemCode\", SUM(si.Qty) AS \"QTY\", SUM(si.Free) AS \"Free\", SUM(si.Prate * si.Qty) AS \"rate\", "
        "SUM(si.iSaleValuePR) AS \"TaxPer\", (SUM(si.iSaleValuePR) - SUM(si.Prate * si.Qty)) / "
        "NULLIF(CASE WHEN SUM(si.Prate * si.Qty) = 0 THEN SUM(si.SRateTaxExclusive) - SUM(si.Prate * si.Qty) ELSE "
        "SUM(si.Prate * si.Qty) END, 0) * 100 AS \"Tax\", SUM(si.iSaleValuePR) - SUM(si.Prate * si.Qty) AS \"Amount\" "
        "FROM tblSalesItem si JOIN tblSales s ON si.InvID = s.InvId JOIN tblItemMaster i ON i.ItemID = si.ItemId "
        "WHERE si.Free + si.Qty <> 0 AND si.rate <> 0 AND s.Cancelled = 0 AND ") +
            kPendingSales.posted(QStringLiteral("s")) + QStringLiteral(" AND ");
    q.sql += r.vchTypes.condition(QStringLiteral("s.VchType"), q.params);
    q.sql += QStringLiteral("s.InvDate BETWEEN ? AND ? GROUP BY i.ItemName, i.ItemID, i.ItemCode ORDER BY i.ItemName, i.ItemCode");
    q.params << r.from << r.to;
    return q;
}

ReportTable items(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout l;
    l.format = QStringLiteral("|||<ItemName|<ItemCode|>Qty|>Free|>CValue|>SValue|>Profit %|>Profit");
    // The empty column after Profit has no heading: hidden, and nothing to total there.
    l.widths = {0, 0, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0};
    l.totals = sales::Columns(5, 10);
    l.percents = {{9, 10, 7}};
    return LaidOut(db, itemQuery(r), r, itemsTitle(r), l, onRows);
}

// The sales movements and their returns by item: net quantities and values at the selling rate,
// the profit over the purchase values; the most profitable first.
ReportQuery profitableQuery(const ReportRequest& r)
{
    ReportQuery q;
    q.sql = QStringLiteral(
        "SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", i.ItemName || ' ' || COALESCE(i.Unit, '') "
        "AS \"ItemName\", i.ItemCode AS \"ItemCode\", SUM(h.QtyOut - h.QtyIN) AS \"QTY\", SUM(h.FreeQtyOut - h.FreeQtyIn) AS \"FREE\", "
        "SUM(h.SValueOut - h.SValueIN) AS \"Rate\", SUM(h.SValueOut - h.SValueIN) - SUM(h.PvalueOut - h.PvalueIN) AS \"Amount\", "
        "NULL AS \"TaxPer\", NULL AS \"tax\", i.ROL AS \"Amount\", i.Prate AS \"Rate\" FROM tblItemMaster i "
        "JOIN tblStockHistory h ON h.ItemID = i.ItemID WHERE h.VchType IN ('Sales', 'SalesReturn', 'Sales Return') "
        "AND h.VchDate BETWEEN ? AND ? GROUP BY i.Prate, i.ItemID, i.ItemName, i.Unit, i.ROL, i.ItemCode "
        "ORDER BY SUM(h.SValueOut - h.SValueIN) - SUM(h.PvalueOut - h.PvalueIN) DESC, i.ItemCode");
    q.params << r.from << r.to;
    return q;
}

ReportTable profitable(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    GridLayout l;
    l.format = QStringLiteral("|||<ItemName|<ItemCode|>Qty|>Free|>Amount(SRATE)|>Profit");
    l.widths = {0, 0, 0, 0.2, 0.2, 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0, 0};
    l.totals = sales::Columns(5, 8);
    return LaidOut(db, profitableQuery(r), r, itemsTitle(r), l, onRows);
}

std::optional<sales::SalesPaper> billPaper(const ReportRequest& r)
{
    sales::SalesPaper p;
    p.report = QStringLiteral("rptPurchaseDayBook");
    p.heading = billTitle(r);
    p.query = billQuery(r);
    p.touches.captions = {{"lblParty", "Customer"}, {"lblInvNo", "Profit"}, {"lblDate", "Date"},
                          {"lblTax", "InvNo      Profit%"}, {"lblValue", "Amount"}};
    p.touches.amounts = {QStringLiteral("txtInvNo")};
    p.touches.sums = {{QStringLiteral("txtsumamt"), QStringLiteral("InvoiceNo")}};
    p.adjust = [](BandedReport& report) {
        // The profit percent beside the bill number, in the amount format: the design's hidden field.
        const BandControl number = NamedControl(report, QStringLiteral("txtFAX"));
        BandControl percent = NamedControl(report, QStringLiteral("txtInvNo"));
        percent.name = QStringLiteral("txtPrPercent");
        percent.field = QStringLiteral("ProfitPer");
        percent.left = number.left + number.width / 2;
        percent.width = number.width / 2;
        percent.align = u'>';
        percent.visible = true;
        NamedControl(report, QStringLiteral("txtPrPercent")) = percent;
        NamedControl(report, QStringLiteral("lblInvNo")).align = u'>';
    };
    return p;
}

std::optional<sales::SalesPaper> itemPaper(const ReportRequest& r)
{
    sales::SalesPaper p;
    p.report = QStringLiteral("rptSalesSupplier");
    if (isKey(r, kProfitItems)) {
        p.heading = itemsTitle(r);
        p.query = itemQuery(r);
        p.touches.captions = {{"lblTaxPer", "SValue"}, {"lblValue", "Profit"}, {"lblRate", "PValue"}, {"lblTax", "Profit%"}};
        p.adjust = [](BandedReport& report) {
            BandControl& note = NamedControl(report, QStringLiteral("lblFooter"));
            note.caption = QLatin1String(kProfitFooter1) +
                           QStringLiteral("\r\n2) Discounts, overheads, FreeItems on purchase are ignored on calculating profit "
                                          "\r\n3) Cost of Free on sales is applied on profit calculation");
            note.height = 720;
            report.band(Band::ReportFooter)->height += note.height;
        };
    } else {
        p.heading = QStringLiteral("Profitable items from ") + sales::Period(r);
        p.query = profitableQuery(r);
        p.touches.captions = {{"lblTaxPer", ""}, {"lblValue", "Profit"}, {"lblRate", "Amount"}, {"lblTax", ""}};
        p.touches.hidden = {QStringLiteral("txtTaxPer")};
    }
    return p;
}

}  // namespace

void RegisterProfitTrading();

QStringList ProfitReportKinds()
{
    QStringList kinds;
    for (const char* key : {kProfitManufacturerV2, kProfitCategoryV2, kProfitSalesManV2, kProfitBillV2, kProfitSalesMan, kProfitBill,
                            kProfitItems, kProfitableItem})
        kinds << InlineKind(QLatin1String(key));
    kinds << QLatin1String(kItemWiseProfit) << QLatin1String(kSalesVsPurchaseProfit) << QLatin1String(kItemsSoldOnLoss);
    return kinds;
}

void RegisterProfitReports()
{
    for (const char* key : {kProfitManufacturerV2, kProfitCategoryV2, kProfitSalesManV2, kProfitBillV2})
        sales::DefinePeriodReport(InlineKind(QLatin1String(key)), version2);
    sales::DefinePeriodReport(InlineKind(QLatin1String(kProfitSalesMan)), salesMen);
    sales::DefinePeriodReport(InlineKind(QLatin1String(kProfitBill)), bills);
    sales::DefinePeriodReport(InlineKind(QLatin1String(kProfitItems)), items);
    sales::DefinePeriodReport(InlineKind(QLatin1String(kProfitableItem)), profitable);
    RegisterAnalysisPaper(InlineKind(QLatin1String(kProfitBill)), billPaper);
    RegisterAnalysisPaper(InlineKind(QLatin1String(kProfitItems)), itemPaper);
    RegisterAnalysisPaper(InlineKind(QLatin1String(kProfitableItem)), itemPaper);
    RegisterProfitTrading();
}

}  // namespace reports::analysis
