#pragma once
// The purchase reports the purchase report window asks for: the day books (by date, of one tax
// mode, of VAT bills), the top suppliers, the bills with their lines, the bills with their lines
// summed by category or by tax rate, the tax statement and the state VAT lists, the purchases by
// category and by manufacturer, and the item lists. Each is a report definition of the kind
// "Purchase Report" followed by the tree key, computed without a window from a request whose
// choices enter the SQL as bound values; those with a printed form give it through PaperOf.

#include "core/db/Db.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReports.h"

#include <optional>

namespace reports::purchase {

// The window's caption, the front of every kind ("Purchase Report" "Purchase DayBook").
inline constexpr char kCaption[] = "Purchase Report";

// The tree keys with a report here.
inline constexpr char kDayBook[] = "Purchase DayBook";
inline constexpr char kTaxModeDayBook[] = "Purchase DayBook Tax Mode";
inline constexpr char kVatPurchase[] = "VatPurchase";
inline constexpr char kTopSupplier[] = "Top Supplier";
inline constexpr char kBills[] = "Purchase DayBook Bills";
inline constexpr char kDetail[] = "Purchase DayBook Detail";
inline constexpr char kDetailSupplier[] = "Purchase DayBook Detail Supplier";
inline constexpr char kDetailCategory[] = "Purchase DayBook Detail Category";
inline constexpr char kDetailTax[] = "Purchase DayBook Detail TAX";
inline constexpr char kTaxStatement[] = "PURCHASE TAX STATEMENT";
inline constexpr char kTamilNadu[] = "Details of Purchases (TNVAT)";
inline constexpr char kMaharashtra[] = "Details of Purchases (MHVAT) J2";
inline constexpr char kKarnataka[] = "Details of Purchases (KARNATAKA)";
inline constexpr char kCategoryWise[] = "Purchase Category wise";
inline constexpr char kCategorySummary[] = "Purchase Category wise Summary";
inline constexpr char kCategoryDetail[] = "Purchase Category wise Detail";
inline constexpr char kMakerSummary[] = "Purchase Manufacturer wise Summary";
inline constexpr char kMakerDetail[] = "Purchase Manufacturer wise Detail";
inline constexpr char kItemWise[] = "Purchase Item wise";
inline constexpr char kItemBatch[] = "Purchase Item BatchCode";
inline constexpr char kItemList[] = "PurchaseItemList";

// Request options, by name, besides the sales reports' kOptTaxMode, kOptTaxModeText,
// kOptManufacturer, kOptSummary and kOptBoxText. A text option that is empty applies no filter.
inline constexpr char kOptStockDate[] = "StockDate";      // the period on the stock date, else the bill date
inline constexpr char kOptTaxPercent[] = "TaxPercent";    // the lines' rate (missing: every rate)
inline constexpr char kOptTaxPercentText[] = "TaxPercentText";  // its number for the title
inline constexpr char kOptCategoryID[] = "CategoryID";    // one category's lines (0: every category)
inline constexpr char kOptCategoryText[] = "CategoryText";
// The supplier (day book detail of one supplier) or item (item-wise) is ids[0].

// The kind of a tree key: "Purchase Report" followed by the key.
QString KindOf(const QString& key);
QStringList PurchaseReportKinds();
// Registers every kind above (again, harmlessly).
void RegisterPurchaseReports();

// The printed form of the request's kind; none for a kind printed only as a grid.
std::optional<sales::SalesPaper> PaperOf(sd::Db& db, const ReportRequest& request);

// The bill a typed number prints: the lowest id among the bills of that number (whatever their
// voucher type), 0 when there is none.
qint64 BillIdOfNumber(sd::Db& db, const QString& invNo);

// The freight ledger's alias as the printed day book details head their freight column: its first
// 15 characters, the ledger named by the setting "FreightLedger" (41 without it); empty when no
// ledger has that id.
QString FreightCaption(sd::Db& db);

}  // namespace reports::purchase
