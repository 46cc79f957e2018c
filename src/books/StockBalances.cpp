#include "books/StockBalances.h"

#include "companydb/steps/Steps.h"

namespace mdlStock {

QString StockOnHandSql(const QDate& day, sd::Params& params)
{
    using companydb::steps::stockUnits;
    // The month's movements are read from its start to the day, or (in its second half) taken
    // off the whole month's totals from the day after to its end: a month's last day reads the
    // totals alone.
    const QDate month(day.year(), day.month(), 1), next = month.addMonths(1);
    const bool early = day.day() <= day.daysInMonth() / 2;
    params << (early ? month : next);
    if (early)
        params << month << day;
    else
        params << day << next;
    return QStringLiteral("SELECT ItemID, SUM(Units) / %1 AS Qty FROM (SELECT ItemID, SUM(QtyIn - QtyOut) AS Units "
                          "FROM tblItemMonthTotal WHERE MonthStart < ? GROUP BY ItemID UNION ALL SELECT ItemID, %2SUM(%3 - %4) "
                          "FROM tblStockHistory WHERE %5 AND ItemID IS NOT NULL GROUP BY ItemID) b GROUP BY ItemID")
        .arg(QString::number(companydb::steps::kStockUnitsPerQty, 'f', 1), early ? QString() : QStringLiteral("-"),
             stockUnits(QStringLiteral("QtyIN")), stockUnits(QStringLiteral("QtyOut")),
             early ? QStringLiteral("VchDate >= ? AND VchDate <= ?") : QStringLiteral("VchDate > ? AND VchDate < ?"));
}

}  // namespace mdlStock
