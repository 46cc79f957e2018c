#pragma once
// The stock movement report window's reports: repacking summaries, stock adjustment lines,
// physical stock counts, and the receipt and delivery notes by date, by item and by party. Each
// is a report definition of the kind "Stock Movement Report" followed by the report key; the
// window's choices become a request whose values enter the SQL bound.

#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/SelectorReportKit.h"

namespace reports::analysis {

inline constexpr char kStockMovementCaption[] = "Stock Movement Report";
QString StockMovementKind(const QString& key);

// The report keys Show runs, in the order they are compared.
QStringList StockMovementKeys();
// What Show does for the window's choices (listId: the category, searchId: the party); nothing
// for a group or any other key.
std::optional<SelectorShow> DispatchStockMovement(const AnalysisChoices& choices);

void RegisterStockMovementReports();

}  // namespace reports::analysis
