#pragma once
// The stock reports the stock report window asks for: the movement statements (one item or all,
// a category's items or a line per category, a manufacturer's items or a line per manufacturer),
// the stock and sales report, the stock ledger of an item or a category and the stock ageing of
// items or batches. Each is a report definition computed without a window from a request whose
// choices enter the SQL as bound values. The summaries read the work table of this connection
// (StockWorkTable.h), built for the request's period when asked or when the connection has none.

#include "core/db/Db.h"
#include "reports/engine/ReportRegistry.h"

#include <optional>

namespace reports::stock {

// The window's caption, the front of the kinds of the movement statements.
inline constexpr char kCaption[] = "Stock Report";

// The tree keys with a report here.
inline constexpr char kItemWise[] = "Stock Report Item Wise";
inline constexpr char kCategoryWise[] = "Stock Report Category Wise Consolidated";
inline constexpr char kManufacturerWise[] = "Stock Report Manufacturer Wise";
inline constexpr char kStockAndSales[] = "Stock & Sales Report";

// The statements of the display, by the kinds the drill-down reads.
inline constexpr char kProductLedger[] = "ProductLedger";
inline constexpr char kProductLedgerCategory[] = "ProductLedgerCategoryWise";
inline constexpr char kStockAgeing[] = "StockAgeing";
inline constexpr char kStockAgeingBatch[] = "StockAgeingBatch";

// Request options, by name.
inline constexpr char kOptItemClasses[] = "ItemClasses";  // the ticked classes' ids, "0,2,3"; "-1" none
inline constexpr char kOptLocal[] = "Local";              // 1 local items, 0 the others; absent: no filter
inline constexpr char kOptRefresh[] = "RefreshShow";      // build the work table for the period first
inline constexpr char kOptCosting[] = "Costing";          // the valuation's costing (0 .. 4)
inline constexpr char kOptChoice[] = "Choice";            // the choice combo's text (category, manufacturer, kind)
inline constexpr char kOptAll[] = "All";                  // the choice combo stands on its first entry ("<ALL>")
inline constexpr char kOptBoxText[] = "BoxText";          // the item box's text, for titles
inline constexpr char kOptName[] = "Name";                // the ledger's item or category name, the ageing's category
// The item (item-wise, item ledger) or category (category-wise, category ledger, ageing) is ids[0].

// The kind of a movement statement's tree key: "Stock Report" followed by the key.
QString KindOf(const QString& key);
QStringList StockReportKinds();
// Registers every kind above and the rebuild of the work table with the report filler.
void RegisterStockReports();

// A movement statement's printed form: the banded report, its heading and its rows' query, the
// work table built on db first where the statement reads it; none for another kind.
struct StockPaper {
    QString report, heading;
    ReportQuery query;
};
std::optional<StockPaper> PaperOf(sd::Db& db, const ReportRequest& request);

// The ledger's and the ageing's requests as the window's Show makes them.
ReportRequest ProductLedgerRequest(qint64 itemId, const QDate& from, const QDate& to, const QString& itemName);
ReportRequest ProductLedgerCategoryRequest(qint64 categoryId, const QDate& from, const QDate& to, const QString& categoryName);
ReportRequest StockAgeingRequest(bool batchWise, const QDate& asOn, qint64 categoryId, const QString& vchKind,
                                 const QString& categoryName);

}  // namespace reports::stock
