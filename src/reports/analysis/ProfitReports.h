#pragma once
// The analysis window's profit reports: the profit of the sales lines summed by maker, category,
// salesman and bill (with and without tax), the salesman and bill-wise statements of the sales
// bills, the profitable items of the sales lines and of the stock movements, the item-wise
// trading statement with the items sold on loss, and the year's sales against its purchases.
// Each is a report definition of its kind (AnalysisDispatch.h names the kinds); the per-line and
// per-bill figures are common table expressions of the report's own query, never views made at
// report time.

#include "core/db/Db.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/engine/ReportRegistry.h"

namespace reports::analysis {

// The report keys of the window's own profit statements (their kinds are InlineKind(key)).
inline constexpr char kProfitManufacturerV2[] = "Profit Statement Manufacturer Wise Version 2";
inline constexpr char kProfitCategoryV2[] = "Profit Statement Category Wise Version 2";
inline constexpr char kProfitSalesManV2[] = "Profit Statement SalesMan Wise Version 2";
inline constexpr char kProfitBillV2[] = "Profit Statement BillWise Version 2";
inline constexpr char kProfitSalesMan[] = "Profit Statement SalesManWise";
inline constexpr char kProfitBill[] = "Profit Statement BillWise";
inline constexpr char kProfitItems[] = "Profit Statement";
inline constexpr char kProfitableItem[] = "Profitable Item";

// The footer of the printed item profit statement.
inline constexpr char kProfitFooter1[] = "1) The Purchase rates are assumed as Rate exclusive of tax.";

// Registers every profit report and the printed forms of those that print on plain paper.
void RegisterProfitReports();
QStringList ProfitReportKinds();

// The builders of the item-wise statement, the items sold on loss and the sales against purchases.
ReportTable ItemWiseProfitStatement(sd::Db& db, const QDate& from, const QDate& to);
ReportTable ItemsSoldOnLoss(sd::Db& db, const QDate& from, const QDate& to);
ReportTable SalesvsPurchaseProfitAnalysis(sd::Db& db, const QDate& from, const QDate& to);

}  // namespace reports::analysis
