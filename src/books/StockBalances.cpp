#include "books/StockBalances.h"

#include "companydb/steps/Steps.h"

namespace mdlStock {

QString StockOnHandSql(const QDate& day, sd::Params& params)
{
    using companydb::steps::stockUnits;
    const QDate month(day.year(), day.month(), 1);
    params << month << month << day;
    return QStringLiteral("SELECT ItemID, SUM(Units) / %1 AS Qty FROM (SELECT ItemID, SUM(QtyIn - QtyOut) AS Units "
                          "FROM tblItemMonthTotal WHERE MonthStart < ? GROUP BY ItemID UNION ALL SELECT ItemID, SUM(%2 - %3) "
                          "FROM tblStockHistory WHERE VchDate >= ? AND VchDate <= ? AND ItemID IS NOT NULL GROUP BY ItemID) b "
                          "GROUP BY ItemID")
        .arg(QString::number(companydb::steps::kStockUnitsPerQty, 'f', 1), stockUnits(QStringLiteral("QtyIN")),
             stockUnits(QStringLiteral("QtyOut")));
}

}  // namespace mdlStock
