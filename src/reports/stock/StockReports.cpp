/*
 * Names the stock report kinds and registers their reports in one call, together with the hook
 * that builds the work table for a period.
 */
#include "reports/stock/StockReports.h"

#include "reports/engine/ReportQuery.h"
#include "reports/stock/StockValueReports.h"
#include "reports/stock/StockWorkTable.h"

namespace reports::stock {

void RegisterMovementStatements();
void RegisterStockLedgers();
void RegisterStockAgeing();

// No space is put between the parts: "Stock Report Item Wise" becomes "Stock ReportStock Report
// Item Wise". The ledger and ageing kinds go without this prefix.
QString KindOf(const QString& key) { return QLatin1String(kCaption) + key; }

QStringList StockReportKinds()
{
    QStringList out;
    for (const char* k : {kItemWise, kCategoryWise, kManufacturerWise, kStockAndSales})
        out << KindOf(QLatin1String(k));
    out << QLatin1String(kProductLedger) << QLatin1String(kProductLedgerCategory) << QLatin1String(kStockAgeing)
        << QLatin1String(kStockAgeingBatch);
    return out;
}

void RegisterStockReports()
{
    RegisterMovementStatements();
    RegisterStockLedgers();
    RegisterStockAgeing();
    // A report that finds no work table on its connection has it built for its period.
    setReportTempHook([](sd::Db& db, const QDate& from, const QDate& to) { BuildStockWorkTable(db, from, to); });
    RegisterStockValueReports();
}

}  // namespace reports::stock
