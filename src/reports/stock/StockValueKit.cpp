/*
 * Registers stock value reports and supplies the SQL pieces and option readers they share. Define
 * wraps a build function so that each request makes a fresh statement and lays it out, and keeps
 * the printed form under the same kind for PaperFor to find. The stock queries rest on FiguresSql,
 * save StockEverOf, which writes the same sum for a single item.
 */
#include "reports/stock/StockValueKit.h"

#include "books/Stock.h"
#include "books/ValuationRates.h"
#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "reports/accounts/StockValues.h"
#include "reports/stock/StockReportKit.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueReports.h"

#include <QHash>

namespace reports::stock::values {

namespace {

QHash<QString, Paper>& papers()
{
    static QHash<QString, Paper> p;
    return p;
}

// 0 is a valid choice; only an absent or negative option falls back to the company's costing.
int costing(sd::Db& db, const ReportRequest& r)
{
    const QVariant c = r.options.value(QLatin1String(kOptCosting));
    return c.isValid() && c.toInt() >= 0 ? c.toInt() : accounts::CostingId(db);
}

}  // namespace

void Define(const char* key, Build build, Paper paper)
{
    const QString kind = KindOf(QLatin1String(key));
    sales::DefinePeriodReport(kind, [build](sd::Db& db, const ReportRequest& r) {
        const Statement s = build(db, r);
        return LaidOutKeepingEmpty(db, s.query, r, s.title, s.layout);
    });
    // Defining a kind again without a printed form drops the earlier one, so PaperFor cannot pair
    // the new rows with an old paper.
    if (paper)
        papers().insert(kind, std::move(paper));
    else
        papers().remove(kind);
}

std::optional<sales::SalesPaper> PaperFor(sd::Db& db, const ReportRequest& r)
{
    const auto p = papers().constFind(r.kind);
    if (p == papers().constEnd())
        return std::nullopt;
    return (*p)(db, r);
}

sales::SalesPaper SimplePaper(const QString& report, const QString& heading, const ReportQuery& query)
{
    sales::SalesPaper p;
    p.report = report;
    p.heading = heading;
    p.query = query;
    return p;
}

Paper OnStockValueSimple(Build build)
{
    return [build](sd::Db& db, const ReportRequest& r) -> std::optional<sales::SalesPaper> {
        const Statement s = build(db, r);
        return SimplePaper(QStringLiteral("rptStockValueSimple"), s.title, s.query);
    };
}

void ComputeRates(sd::Db& db, const ReportRequest& r) { mdlStock::CalcStockValuationRates(db, costing(db, r), r.to, false); }

// Rates already held are kept whatever costing or date the request names, so a report that needs
// its own must call ComputeRates.
void LastRates(sd::Db& db, const ReportRequest& r)
{
    if (!mdlStock::HoldsValuationRates(db))
        ComputeRates(db, r);
}

QString Rate() { return mdlStock::ValuationRate(QStringLiteral("i")); }
QString RateJoin() { return mdlStock::ValuationRateJoin(QStringLiteral("i")); }

bool BatchCodes(const ReportRequest& r) { return r.options.value(QLatin1String(kOptBatchCode), AppState.gblnBatchCode).toBool(); }
bool MultiRates(const ReportRequest& r)
{
    return r.options.value(QLatin1String(kOptMultiRates), AppState.gblnMultiBatchRates).toBool();
}

QString Opt(const ReportRequest& r, const char* name) { return r.options.value(QLatin1String(name)).toString(); }
qint64 OptId(const ReportRequest& r, const char* name) { return r.options.value(QLatin1String(name)).toLongLong(); }
// A request without the option counts as all chosen.
bool AllChosen(const ReportRequest& r) { return r.options.value(QLatin1String(kOptAll), true).toBool(); }
QString Period(const ReportRequest& r) { return QStringLiteral(" from ") + Dated(r.from) + QStringLiteral(" To ") + Dated(r.to); }

// UpTo ignores from. With a to date of 20 Mar, the months before March come from the totals and 1
// to 20 Mar from the movements.
QString StockOnTo(const ReportRequest& r, sd::Params& params)
{
    static const std::vector<Figure> qty = {{QStringLiteral("Qty"), Figure::Span::UpTo, Figure::Side::InLessOut, {}, {}, {}}};
    return FiguresSql(qty, r.from, r.to, 0, params);
}

// With both ends open, daysOf yields no leftover days, so only the month totals are read and
// nothing is added to params.
QString StockEver(sd::Params& params)
{
    static const std::vector<Figure> qty = {{QStringLiteral("Qty"), Figure::Span::Days, Figure::Side::InLessOut, {}, {}, {}}};
    return FiguresSql(qty, {}, {}, 0, params);
}

// item is an alias of the enclosing query and goes into the text as it stands. Months of 10 in, 4
// out and of 0 in, 0 out give 6; a month of 5 in, 5 out alone gives 0, not NULL.
QString StockEverOf(const QString& item)
{
    // As FiguresSql sums every movement: the slots of a month added up first, a month that moved
    // nothing counting as none.
    return QStringLiteral("(SELECT CAST(SUM(CASE WHEN t.QtyIn <> 0 OR t.QtyOut <> 0 THEN t.QtyIn - t.QtyOut END) AS DOUBLE PRECISION) "
                          "/ %1 FROM (SELECT SUM(m.QtyIn) AS QtyIn, SUM(m.QtyOut) AS QtyOut FROM tblItemMonthTotal m "
                          "WHERE m.ItemID = %2.ItemID GROUP BY m.MonthStart) t)")
        .arg(companydb::steps::kStockUnitsPerQty, 0, 'f', 1)
        .arg(item);
}

// The enclosing query must call the item table i, and bind the class ids before the local value.
QString ItemFilters(const ReportRequest& r, sd::Params& params)
{
    QString sql = ItemClassFilter(r, QStringLiteral("i.ProductTypeID"), params);
    sql += LocalFilter(r, QStringLiteral("i.IntLocal"), params);
    return sql;
}

}  // namespace reports::stock::values
