/*
 * Lists the tree keys of the stock value reports, registers those reports group by group, and
 * hands out their printed forms.
 */
#include "reports/stock/StockValueReports.h"

#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueKit.h"

namespace reports::stock {

namespace values {
void RegisterItemStockValues();
void RegisterGroupStockValues();
void RegisterBatchStockValues();
void RegisterReorderReports();
void RegisterMigrationListings();
}  // namespace values

// These are the bare tree keys, without the caption KindOf puts in front. The list is kept by
// hand, so a new key has to be added here too.
QStringList StockValueKeys()
{
    QStringList keys;
    for (const char* k : {kValueAllItems, kValueTaxInclusive, kValueCommodity, kValueOpening, kStockNegative, kStockZero, kValueCategory,
                          kValueCategoryMaker, kValueMaker, kValueMakerCategory, kValueBatch, kValueBatchExpiry, kValueExpired, kBelowPrate,
                          kBelowCrate, kValueTax, kReorderItem, kReorderMaker, kReorderCategory, kFastMoving, kNonMoving, kStockMigration,
                          kAccountsMigration})
        keys << QLatin1String(k);
    return keys;
}

void RegisterStockValueReports()
{
    values::RegisterItemStockValues();
    values::RegisterGroupStockValues();
    values::RegisterBatchStockValues();
    values::RegisterReorderReports();
    values::RegisterMigrationListings();
}

// The lookup goes by the request's full kind in the map that values::Define fills, so it finds
// nothing before registration.
std::optional<sales::SalesPaper> ValuePaperOf(sd::Db& db, const ReportRequest& request) { return values::PaperFor(db, request); }

}  // namespace reports::stock
