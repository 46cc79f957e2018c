/*
 * Values stock by having the database sum the movement history, in total or per category.
 * StockFrom supplies the joins and conditions and StockValueExpr the value of one movement; both
 * need the same query, because the expression relies on tables that only the matching join brings
 * in. ClosingStockQuery computes the valuation rates before it hands back a query that depends on
 * them.
 */
#include "reports/accounts/StockValues.h"

#include "books/Stock.h"
#include "books/ValuationRates.h"
#include "companydb/MovementKinds.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "reports/engine/GridOps.h"

#include <algorithm>

namespace reports::accounts {

namespace {

// The rate columns a statement may name; anything else values at the purchase rate.
QString rateColumnOf(const QString& name)
{
    // Returns the list's own spelling, so "srate" gives "SRate" and only these four names can
    // reach the SQL text.
    for (const char* c : {"Crate", "Prate", "SRate", "MRP"})
        if (name.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(c);
    return QStringLiteral("Prate");
}

}  // namespace

QString StockFrom(const StockQuery& q, sd::Params& p, bool withCategory)
{
    QString sql = QStringLiteral(" FROM tblStockHistory h JOIN tblItemMaster i ON i.ItemID = h.ItemID");
    if (q.valuation == Valuation::BatchRate) {
        sql += QStringLiteral(" JOIN tblStock s ON s.ItemID = h.ItemID AND s.BatchUnique = h.BatchUnique");
        if (AppState.gblnMultiBatchRates)
            sql += QStringLiteral(" AND s.Mrp = h.MRP");
    }
    if (q.valuation == Valuation::ValuationRate || q.showsRates)
        sql += mdlStock::ValuationRateJoin();
    if (withCategory)
        sql += QStringLiteral(" JOIN tblCategories c ON c.CategoryID = i.CategoryID");
    QStringList types;
    // One placeholder and one bound value per type, so {0, 3} gives IN (?,?). These are bound
    // before the date, matching the order of the question marks.
    for (const int t : q.productTypes) {
        types << QStringLiteral("?");
        p << t;
    }
    sql += QStringLiteral(" WHERE COALESCE(i.ProductTypeID, 0) IN (%1)").arg(types.join(u','));
    switch (q.movements) {
    case Movements::Before:
        sql += QStringLiteral(" AND h.VchDate < ?");
        break;
    case Movements::BeforeOrOpening:
        // The brackets keep the OR inside the item type condition; without them opening vouchers
        // of other types would count too.
        sql += QStringLiteral(" AND (h.VchDate < ? OR h.VchType IN (%1))").arg(companydb::kinds::sqlList(companydb::kinds::kOpeningStock));
        break;
    case Movements::UpTo:
        sql += QStringLiteral(" AND h.VchDate <= ?");
        break;
    case Movements::OpeningOnly:
        // Leaves before the date is bound, since this condition has no placeholder for it.
        return sql + QStringLiteral(" AND h.VchType IN (%1)").arg(companydb::kinds::sqlList(companydb::kinds::kOpeningStock));
    }
    p << q.date;
    return sql;
}

QString StockValueExpr(const StockQuery& q)
{
    switch (q.valuation) {
    case Valuation::PurchaseValues:
        return QStringLiteral("(COALESCE(h.PvalueIN, 0) - COALESCE(h.PvalueOut, 0))");
    case Valuation::BatchRate:
        // A NULL quantity counts as 0; otherwise the difference would be NULL and SUM would skip
        // the movement. 10 in, 4 out at a rate of 5 gives 30.
        return QStringLiteral("(COALESCE(h.QtyIN, 0) - COALESCE(h.QtyOut, 0)) * s.%1").arg(rateColumnOf(q.rateColumn));
    case Valuation::ValuationRate:
        break;
    }
    return QStringLiteral("(COALESCE(h.QtyIN, 0) - COALESCE(h.QtyOut, 0)) * ") + mdlStock::ValuationRate();
}

StockQuery ClosingStockQuery(sd::Db& db, int costing, const QDate& to)
{
    StockQuery q;
    q.date = to;
    q.movements = Movements::UpTo;
    if (AppState.gblnBatchCode) {
        q.valuation = Valuation::BatchRate;
        q.rateColumn = BatchRateColumn(costing == 0 ? 6 : costing);
    } else {
        mdlStock::CalcStockValuationRates(db, costing, to, false);
        q.valuation = Valuation::ValuationRate;
    }
    return q;
}

std::optional<double> StockValue(sd::Db& db, const StockQuery& q)
{
    sd::Params p;
    const QString from = StockFrom(q, p);
    const QVariant v = db.scalar(QStringLiteral("SELECT SUM(%1)").arg(StockValueExpr(q)) + from, p);
    // SUM over no rows is NULL, which keeps "no movements" apart from a value of 0.
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

std::vector<CategoryValue> StockValueByCategory(sd::Db& db, const StockQuery& q)
{
    sd::Params p;
    const QString from = StockFrom(q, p, true);
    std::vector<CategoryValue> out;
    // The filter is on quantity, not value: 5 in and 5 out drops the category even if its purchase
    // values differ. The tolerance absorbs floating-point remainders.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT c.CategoryID AS CategoryID, c.Category AS Category, SUM(%1) AS V")
                                            .arg(StockValueExpr(q)) +
                                        from +
                                        QStringLiteral(" GROUP BY c.CategoryID, c.Category "
                                                       "HAVING ABS(SUM(COALESCE(h.QtyIN, 0) - COALESCE(h.QtyOut, 0))) > 0.0000001"),
                                    p))
        out.push_back({r.id(QStringLiteral("CategoryID")), r.text(QStringLiteral("Category")), r.num(QStringLiteral("V"))});
    // The id breaks ties between names equal but for case, so the order is the same on each run.
    std::sort(out.begin(), out.end(), [](const CategoryValue& a, const CategoryValue& b) {
        const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.id < b.id;
    });
    return out;
}

int CostingId(sd::Db& db)
{
    return static_cast<int>(LeadingNumber(mdlMain::AppSetting(db, QStringLiteral("INTCOSTINGID"), false, QString())));
}

bool CompanyValuationRates(sd::Db& db)
{
    // Rates already held end the test at once, with false and no recalculation.
    return !mdlStock::HoldsValuationRates(db) && mdlStock::CalcStockValuationRates(db, CostingId(db), AppState.gdtAppDate, false);
}

QString BatchRateColumn(int costing)
{
    switch (costing) {
    case 5: return QStringLiteral("Crate");
    case 7: return QStringLiteral("SRate");
    case 8: return QStringLiteral("MRP");
    default: return QStringLiteral("Prate");
    }
}

// The difference is signed: for a year starting 1 April, 2 April gives 1 and passes, 3 April gives
// 2 and fails, and any earlier date passes.
bool NearYearStart(const QDate& from) { return AppState.gdtFYStart.daysTo(from) <= 1; }

}  // namespace reports::accounts
