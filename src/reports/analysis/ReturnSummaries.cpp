// The return summaries: per item (for a party or all), under each tax rate, per category and per
// manufacturer.
#include "reports/analysis/ReturnReportParts.h"

#include "core/reports/BandedReport.h"

#include <QLocale>

namespace reports::analysis::returns {

namespace {

using sales::LaidOut;
using sales::Period;
using sales::Text;

// The lines of the side's returns in the period: its kind bound first, then the period.
QString kindAndPeriod(const ReportRequest& r, const Side& side, sd::Params& params)
{
    // This both returns text and appends values, so call it once per statement, after the values
    // of any earlier placeholder are in the list.
    params << side.kind;
    return QStringLiteral("sj.VchType = ? AND ") + PeriodBetween(r, QStringLiteral("sj.VchDate"), params);
}

// One row per item and line tax amount: an item whose lines carry different tax amounts has a
// row for each.
ReportQuery itemQuery(const ReportRequest& r, const Side& side)
{
    ReportQuery q;
    // Rate and tax percentage are plain averages over the lines, not weighted by quantity: 1 piece
    // at 10 and 9 pieces at 20 show a rate of 15, not 19.
    q.sql = QStringLiteral("SELECT 'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", 0 AS \"vchtype\", i.ItemName AS \"ItemName\", "
                           "i.ItemCode AS \"ItemCode\", SUM(") +
            side.qty + QStringLiteral(") AS \"Qty\", SUM(d.Free) AS \"Free\", AVG(") + side.rate +
            QStringLiteral(") AS \"Rate\", AVG(d.TaxPer) AS \"TaxPer\", d.TaxAmount AS \"Tax\", SUM(d.Amount) AS \"Amount\"") + ReturnLines() +
            QStringLiteral("WHERE 1 = 1");
    // The filter's text starts with AND, so the WHERE above carries a condition that is always
    // true. The party is added in a statement of its own before the kind and period, which keeps
    // the values in placeholder order.
    q.sql += PartyFilter(r, q.params);
    q.sql += QStringLiteral(" AND ") + kindAndPeriod(r, side, q.params) +
             QStringLiteral(" GROUP BY i.ItemID, i.ItemName, i.ItemCode, d.TaxAmount ORDER BY i.ItemName, i.ItemID, d.TaxAmount");
    return q;
}

QString itemTitle(const ReportRequest& r, const Side& side)
{
    // Only the fixed words are capitalised. The party's text ends the title as it stood in the
    // window's search box.
    return QStringLiteral("%1 Return Item wise Summary from ").arg(side.sales ? "Sales" : "Purchase").toUpper() + Period(r) + u' ' +
           Text(r, kOptParty);
}

ReportTable itemSummary(sd::Db& db, const ReportRequest& r, const Side& side)
{
    // The headings match the selected columns one for one: the first three are blank and have no
    // width, name and code are 3 and 4, and the totalled figures run from Qty at 5 to Amount at
    // 10.
    return LaidOut(db, itemQuery(r, side), r, itemTitle(r, side),
                   FlatLayout(QStringLiteral("|||<Item Name|<Item Code|>Qty|>Free|>Rate|>Tax %|>Tax|>Amount"),
                              Shares({0, 0, 0, 0.2, 0.2}, 0.1, 5, 10, {0}), sales::Columns(5, 10)));
}

std::optional<sales::SalesPaper> itemPaper(const ReportRequest& r, const Side& side)
{
    sales::SalesPaper p;
    p.report = QStringLiteral("rptSalesSupplier");
    p.heading = itemTitle(r, side);
    // Grid and paper share the query and the title, so a change to a column name has to suit the
    // printed form as well.
    p.query = itemQuery(r, side);
    return p;
}

// The tax rates of the side's lines (any date), each with the lines of the period under it. A
// purchase return's equal lines are merged with their quantities and amounts summed.
ReportQuery taxQuery(const ReportRequest& r, const Side& side)
{
    // The test is whether the option is present, not whether it is above zero, because 0 percent
    // is a rate that can be chosen.
    const bool onePercent = r.options.contains(QLatin1String(kOptTaxPercent));
    const QVariant percent = r.options.value(QLatin1String(kOptTaxPercent));
    ReportQuery q;
    q.params << side.kind;
    // The rates are read without the period or the tax mode, so a rate used only on other dates
    // still appears as a heading with no lines beneath it.
    q.sql = QStringLiteral("SELECT DISTINCT d.TaxPer AS \"GSTPER\" FROM tblStockJournalDetail d JOIN tblStockJournal sj ON d.VchID = sj.VchID "
                           "WHERE sj.VchType = ?");
    if (onePercent) {
        q.params << percent;
        q.sql += QStringLiteral(" AND d.TaxPer = ?");
    }
    q.sql += QStringLiteral(" ORDER BY d.TaxPer");
    ChildQuery c;
    c.sql = QStringLiteral("SELECT ") + (side.sales ? QStringLiteral("DISTINCT ") : QString()) +
            QStringLiteral("'OpenHistory' AS \"opentype\", i.ItemID AS \"ItemID\", '' AS \"vchtype\", i.ItemCode AS \"ItemCode\", "
                           "i.ItemName AS \"ItemName\", d.TaxPer AS \"Taxper\", ");
    if (side.sales)
        c.sql += QStringLiteral("d.QtyIN AS \"Qty\", d.Free AS \"Free\", d.SRate AS \"Rate\", d.iTaxableAmount AS \"Taxable\", "
                                "d.TaxAmount AS \"TaxAmount\", d.iCessOnTax AS \"iCessonTax\", d.iNetAmount AS \"NetAmount\", "
                                "d.Amount AS \"Amount\", d.Amount AS \"BillAmount\"");
    else
        // A merged row shows the line's rate: the lines merged share it.
        c.sql += QStringLiteral("SUM(d.QtyOut) AS \"Qty\", d.Free AS \"Free\", d.PRate AS \"Rate\", SUM(d.iTaxableAmount) AS \"Taxable\", "
                                "SUM(d.TaxAmount) AS \"TaxAmount\", d.iCessOnTax AS \"iCessonTax\", SUM(d.iNetAmount) AS \"NetAmount\", "
                                "SUM(d.Amount) AS \"Amount\", SUM(d.Amount) AS \"BillAmount\"");
    c.sql += ReturnLines() + QStringLiteral("WHERE sj.VchType = ?");
    // From here the values follow the text: kind, then the rate and the tax mode if chosen, then
    // the period. The two optional ones add text and value together or not at all.
    c.params << side.kind;
    if (onePercent) {
        c.params << percent;
        c.sql += QStringLiteral(" AND d.TaxPer = ?");
    }
    // DispatchReturn leaves this option out when a statement is asked for every tax mode, and then
    // lines of each mode are listed.
    if (r.options.contains(QLatin1String(kOptTaxMode))) {
        c.params << Text(r, kOptTaxMode);
        c.sql += QStringLiteral(" AND sj.TaxType = ?");
    }
    c.sql += QStringLiteral(" AND ") + PeriodBetween(r, QStringLiteral("sj.VchDate"), c.params);
    if (!side.sales)
        c.sql += QStringLiteral(" GROUP BY d.TaxPer, d.Free, d.PRate, i.ItemID, i.ItemCode, i.ItemName, d.TaxAmount, d.iTaxableAmount, "
                                "d.Amount, d.iCessOnTax, d.iNetAmount");
    // Sorting by the output names lets one clause serve both sides, since Qty is a plain column
    // for sales and a sum for purchases. The sort must start with the rate, as the rates above are
    // sorted by it and the child is marked as ordered.
    c.sql += QStringLiteral(" ORDER BY \"Taxper\", \"ItemName\", \"ItemID\", \"Qty\", \"Amount\"");
    // Both link columns come from d.TaxPer, so a line falls under the heading with exactly its own
    // rate.
    c.parentColumns = {QStringLiteral("GSTPER")};
    c.childColumns = {QStringLiteral("Taxper")};
    c.ordered = true;
    q.child = std::move(c);
    return q;
}

// The month comes from the start of the period alone: a period from April to June is headed April.
QString taxTitle(const ReportRequest& r, const Side& side)
{
    // The month's name in English whatever the computer's language.
    return QStringLiteral("%1 RETURN TAX STATEMENT FOR THE MONTH OF  ").arg(side.sales ? "SALES" : "PURCHASE") +
           QLocale::c().toString(r.from, QStringLiteral("MMMM.  yyyy"));
}

ReportTable taxStatement(sd::Db& db, const ReportRequest& r, const Side& side)
{
    // The single rate column of the parent is heading 3. The line's own rate at 6 repeats it and
    // so gets no width; figures from Qty at 7 to NetAmount at 13 are totalled.
    return LaidOut(db, taxQuery(r, side), r, taxTitle(r, side),
                   ShapedLayout(1, QStringLiteral("|||<Tax%|<ItemCode|<ItemName|>TaxPer|>Qty|>Free|>Rate|>Taxable|>TaxAmount|>iCessonTax|>NetAmount|||"),
                                Shares({0, 0, 0, 0.08, 0.2, 0.2, 0}, 0.1, 7, 13, {0, 0, 0}), sales::Columns(7, 13)));
}

std::optional<sales::SalesPaper> taxPaper(const ReportRequest& r, const Side& side)
{
    sales::SalesPaper p;
    p.report = QStringLiteral("rptTaxStatement");
    p.heading = taxTitle(r, side);
    p.query = taxQuery(r, side);
    // DispatchReturn sets this flag whatever the report; of the papers built here, only this one
    // acts on it. An absent option reads as false and prints the lines.
    if (r.options.value(QLatin1String(kOptSummary)).toBool()) {
        // Only the totals of each rate print: the lines and the rate's heading are not printed,
        // while the rates still group the lines their totals add up.
        p.touches.hiddenBands = {Band::GroupHeader, Band::Detail};
        p.touches.hidden = {QStringLiteral("Line4"), QStringLiteral("Line5"), QStringLiteral("Label3"), QStringLiteral("Label2")};
    }
    return p;
}

// The returns per category (items without one left out) or per manufacturer.
QString groupSums(const Side& side)
{
    // Grid and paper both take their figures from this text, so the names Qty, Rate and Amount
    // must stay as they are. The average again counts each line once, whatever its quantity.
    return QStringLiteral("SUM(") + side.qty + QStringLiteral(") AS \"Qty\", AVG(") + side.rate +
           QStringLiteral(") AS \"Rate\", SUM(d.Amount) AS \"Amount\"");
}

// This must follow ReturnLines, as it joins on the item alias i. Being an inner join, it is what
// drops items without a category.
const char kCategoryJoin[] = "JOIN tblCategories c ON i.CategoryID = c.CategoryID ";

ReportTable categorySummary(sd::Db& db, const ReportRequest& r, const Side& side)
{
    ReportQuery q;
    // The arg call applies only to the literal before it, ahead of the concatenation, so the first
    // column names the detail of the side in question.
    q.sql = QStringLiteral("SELECT '%1' AS \"OpenType\", c.CategoryID AS \"CategoryID\", 0 AS \"vchtype\", c.Category AS \"Category\", ")
                .arg(side.sales ? "OpenSalesReturnCategorywiseDetail" : "OpenPurchaseReturnCategorywiseDetail") +
            groupSums(side) + QStringLiteral(", c.CategoryID AS \"CategoryID2\"") + ReturnLines() + QLatin1String(kCategoryJoin) +
            QStringLiteral("WHERE ") + kindAndPeriod(r, side, q.params) +
            QStringLiteral(" GROUP BY c.Category, c.CategoryID ORDER BY c.Category, c.CategoryID");
    // Cutting the caption's length off the kind leaves the report key: "Sales Return ReportSales
    // Return Category wise Summary" becomes "Sales Return Category wise Summary". This relies on
    // ReturnKind putting the caption directly in front.
    return LaidOut(db, q, r, r.kind.mid(int(qstrlen(kReturnCaption))) + QStringLiteral("\r\nFrom ") + Period(r),
                   FlatLayout(QStringLiteral("|||<Category|>Qty|>Rate|>Amount"), {0, 0, 0, 0.35, 0.2, 0.2, 0.2, 0, 0}, {4, 5, 6}));
}

ReportTable makerSummary(sd::Db& db, const ReportRequest& r, const Side& side)
{
    ReportQuery q;
    // The manufacturer is selected twice: once among the three leading columns, which have no
    // width, and once as the visible heading 3. SQL grouping gathers items with a null
    // manufacturer into one row.
    q.sql = QStringLiteral("SELECT '%1' AS \"opentype\", i.Manufacturer AS \"Mnf\", '' AS \"vchtype\", i.Manufacturer AS \"Manufacturer\", ")
                .arg(side.sales ? "OpenSalesReturnManufacturerwiseDetail" : "OpenPurchaseReturnManufacturerwiseDetail") +
            groupSums(side) + ReturnLines() + QStringLiteral("WHERE ") + kindAndPeriod(r, side, q.params) +
            QStringLiteral(" GROUP BY i.Manufacturer ORDER BY i.Manufacturer");
    return LaidOut(db, q, r, r.kind.mid(int(qstrlen(kReturnCaption))) + QStringLiteral(" \r\nFrom ") + Period(r),
                   FlatLayout(QStringLiteral("|||<Manufacturer|>Qty|>Rate|>Amount"), {0, 0, 0, 0.35, 0.2, 0.2, 0.2, 0}, {4, 5, 6}));
}

// On paper each group prints its name and its totals; the item lines are not printed.
std::optional<sales::SalesPaper> groupPaper(const ReportRequest& r, const Side& side, bool maker)
{
    sales::SalesPaper p;
    p.report = QStringLiteral("rptCategoryWiseSales");
    p.heading = r.kind.mid(int(qstrlen(kReturnCaption))) + QStringLiteral(" \r\nFrom ") + Period(r);
    // The lines are still queried although they are not printed, because the group totals are
    // added up from them.
    p.hideDetail = true;
    ReportQuery& q = p.query;
    ChildQuery c;
    if (maker) {
        p.touches.captions = {{QStringLiteral("lblCategory"), QStringLiteral("Manufacturer")}};
        // COALESCE gives a null manufacturer the same key in the headings and in the lines, as
        // nulls do not compare equal. The name doubles as CategoryID because manufacturers have no
        // id here, and both branches must supply that column for the link below.
        q.sql = QStringLiteral("SELECT DISTINCT COALESCE(i.Manufacturer, '') AS \"Category\", COALESCE(i.Manufacturer, '') AS \"CategoryID\"") +
                ReturnLines() + QStringLiteral("WHERE ") + kindAndPeriod(r, side, q.params) + QStringLiteral(" ORDER BY \"Category\"");
        c.sql = QStringLiteral("SELECT i.ItemCode AS \"ItemCode\", i.ItemName AS \"ItemName\", ") + groupSums(side) +
                QStringLiteral(", COALESCE(i.Manufacturer, '') AS \"CategoryID\"") + ReturnLines() + QStringLiteral("WHERE ") +
                kindAndPeriod(r, side, c.params) +
                QStringLiteral(" GROUP BY i.ItemCode, i.ItemName, i.Manufacturer ORDER BY i.ItemName, i.ItemCode");
    } else {
        // The headings come only from categories with returns of this side in the period, so no
        // empty category is printed. DISTINCT reduces the many lines of a category to one heading.
        q.sql = QStringLiteral("SELECT DISTINCT c.Category AS \"Category\", c.CategoryID AS \"CategoryID\"") + ReturnLines() +
                QLatin1String(kCategoryJoin) + QStringLiteral("WHERE ") + kindAndPeriod(r, side, q.params) +
                QStringLiteral(" ORDER BY c.Category, c.CategoryID");
        // An item gives a row per day it was returned on.
        c.sql = QStringLiteral("SELECT 'OpenHistory' AS \"OpenType\", i.ItemID AS \"ItemID\", '%1' AS \"vchtype\", i.ItemCode AS \"ItemCode\", "
                               "i.ItemName AS \"ItemName\", ")
                    .arg(side.kind) +
                groupSums(side) + QStringLiteral(", i.CategoryID AS \"CategoryID\"") + ReturnLines() + QStringLiteral("WHERE ") +
                kindAndPeriod(r, side, c.params) +
                QStringLiteral(" GROUP BY i.ItemID, i.ItemCode, i.ItemName, i.CategoryID, sj.VchDate ORDER BY i.ItemCode, sj.VchDate");
    }
    // Both statements name their key CategoryID, whichever branch made them. The lines are sorted
    // by item and not by group, so neither the ordered nor the byParent mark is set; setting one
    // would first need a sort that follows the headings.
    c.parentColumns = c.childColumns = QStringList{QStringLiteral("CategoryID")};
    q.child = std::move(c);
    return p;
}

}  // namespace

std::vector<Report> SummaryReports()
{
    std::vector<Report> out;
    for (const bool sales : {true, false}) {
        // Sales reports come first, then purchases, and ReturnKeys lists them in this order after
        // the day books.
        const Side side = SideOf(sales);
        const QString front = side.kind;
        // The ends of these keys matter: DispatchReturn looks for "Item wise Summary" and "Tax
        // Statement" to decide which options to pass, so renaming a report here can change its
        // filters.
        out.push_back({front + QStringLiteral(" Item wise Summary"), [side](sd::Db& db, const ReportRequest& r) { return itemSummary(db, r, side); },
                       [side](const ReportRequest& r) { return itemPaper(r, side); }});
        out.push_back({front + QStringLiteral(" Tax Statement"), [side](sd::Db& db, const ReportRequest& r) { return taxStatement(db, r, side); },
                       [side](const ReportRequest& r) { return taxPaper(r, side); }});
        out.push_back({front + QStringLiteral(" Category wise Summary"),
                       [side](sd::Db& db, const ReportRequest& r) { return categorySummary(db, r, side); },
                       [side](const ReportRequest& r) { return groupPaper(r, side, false); }});
        out.push_back({front + QStringLiteral(" Manufacturer wise Summary"),
                       [side](sd::Db& db, const ReportRequest& r) { return makerSummary(db, r, side); },
                       [side](const ReportRequest& r) { return groupPaper(r, side, true); }});
    }
    return out;
}

}  // namespace reports::analysis::returns
