#pragma once
// The stock value reports of the stock report window: what the stock is worth by item, group and
// batch, the batches below their purchase or cost rate, the closing stock by tax percentage, the
// items to reorder, the fast and the non-moving items, and the item and ledger listings carried
// to a spreadsheet. Each is a report definition of the kind "Stock Report" + its tree key,
// computed without a window; the window's choices enter the SQL as bound values. Values are at
// this connection's valuation rates (books/ValuationRates.h).

#include "core/db/Db.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReports.h"

#include <optional>

namespace reports::stock {

// Item stock values.
inline constexpr char kValueAllItems[] = "Stock Report value All Items";
inline constexpr char kValueTaxInclusive[] = "Stock Report value All Items TaxInclusive Value";
inline constexpr char kValueCommodity[] = "Stock Report Commodity code TaxPercentage";
inline constexpr char kValueOpening[] = "Stock Report value Opening";
inline constexpr char kStockNegative[] = "Stock Negative";
inline constexpr char kStockZero[] = "Stock Zero Items";
// Group stock values.
inline constexpr char kValueCategory[] = "Stock Report Category Wise";
inline constexpr char kValueCategoryMaker[] = "Stock Report Category Manufacturer";
inline constexpr char kValueMaker[] = "Stock Value Manufacturer Wise";
inline constexpr char kValueMakerCategory[] = "Stock Value Manufacturer Category";
// Batch stock values and the rate checks.
inline constexpr char kValueBatch[] = "Stock Report value All Items BatchCode";
inline constexpr char kValueBatchExpiry[] = "Stock Report value All Items BatchCode Expiry";
inline constexpr char kValueExpired[] = "Stock Report value Expired";
inline constexpr char kBelowPrate[] = "Stock Below Prate";
inline constexpr char kBelowCrate[] = "Stock Below Crate";
// Closing stock by tax percentage.
inline constexpr char kValueTax[] = "Stock Report value Tax Percentage";
// Reorder.
inline constexpr char kReorderItem[] = "Stock Reorder Item Wise";
inline constexpr char kReorderMaker[] = "Stock Reorder Manufacturer Wise";
inline constexpr char kReorderCategory[] = "Stock Reorder Category Wise";
// Moving items.
inline constexpr char kFastMoving[] = "Fast Moving Items";
inline constexpr char kNonMoving[] = "Non-Moving Items";
// Listings.
inline constexpr char kStockMigration[] = "Stock Migration";
inline constexpr char kAccountsMigration[] = "Accounts Migration";

// Request options besides those of StockReports.h, by name.
inline constexpr char kOptDamaged[] = "Damaged";          // 1 damaged movements only, 0 sound ones; absent: both
inline constexpr char kOptChoiceId[] = "ChoiceID";        // the choice combo's id (a category)
inline constexpr char kOptChoiceIndex[] = "ChoiceIndex";  // the choice combo's index (tax: 0 summary, 1 detailed)
inline constexpr char kOptSelectId[] = "SelectID";        // the category combo's id; 0 its "<ALL>"
inline constexpr char kOptCompany[] = "CompanyName";      // the listings' CostCentre
inline constexpr char kOptBatchCode[] = "BatchCode";      // batch codes in use (AppState's when absent)
inline constexpr char kOptMultiRates[] = "MultiBatchRates";  // several rates per batch (AppState's when absent)
// The item (batch values, reorder of one item) is ids[0].

// The tree keys with a report here, and their kinds.
QStringList StockValueKeys();
// Registers every kind above.
void RegisterStockValueReports();

// A report's printed form (banded report, heading, rows, relabelling); none for a kind shown
// only in a display window, or on paper not at all.
std::optional<sales::SalesPaper> ValuePaperOf(sd::Db& db, const ReportRequest& request);

}  // namespace reports::stock
