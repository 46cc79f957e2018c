#pragma once
// What the purchase report definitions share beyond the sales reports' kit: the date a request's
// period applies to (the bill's, or the stock date), the supplier's words, the line discount.

#include "reports/purchase/PurchaseReports.h"
#include "reports/sales/SalesReportKit.h"

namespace reports::purchase {

using sales::Columns;
using sales::GridLayout;
using sales::LaidOut;
using sales::Period;
using sales::ReadInParts;
using sales::SalesPaper;
using sales::Text;
using sales::TextFilter;
using sales::Widths;

// The column the period applies to: p.StockDate or p.InvDate (tblPurchase as p).
QString DateColumn(const ReportRequest& r);
// "<date column> BETWEEN ? AND ?" with the period bound.
QString DateBetween(const ReportRequest& r, sd::Params& params);
// "p.VchType IN (...) AND " for the request's voucher types (or nothing for every type).
QString VoucherTypes(const ReportRequest& r, sd::Params& params);
// Both, the types first: their values bound in that order (the operands of one + are bound in
// no fixed order).
QString TypesAndPeriod(const ReportRequest& r, sd::Params& params);

// "p.TaxType = ? AND " for the request's tax mode (kOptTaxMode), or nothing for every mode.
QString TaxModeCondition(const ReportRequest& r, sd::Params& params);

// The supplier's alias and address (tblLedger as l).
inline constexpr char kSupplier[] = "l.LAliasName || ' ' || COALESCE(l.Address, '')";
// Other expenses and entry tax as one amount.
inline constexpr char kOtherExpense[] = "COALESCE(p.OtherExpense, 0) + COALESCE(p.EntryTax, 0)";
// A line's discount: the item's and the bill's share (tblPurchaseItem as pi).
inline constexpr char kLineDiscount[] = "COALESCE(pi.ItemDiscount, 0) + COALESCE(pi.Discount, 0)";

// Only bills taxed as VAT.
inline constexpr char kVatOnly[] = "p.TaxType IN ('VAT ExDuty', 'VAT') AND ";

// Registers the kind of the tree key.
void DefinePurchaseReport(const char* key, std::function<ReportTable(sd::Db&, const ReportRequest&)> compute);
// The same for a report that hands on its rows as they are made.
void DefinePurchaseReport(const char* key, std::function<ReportTable(sd::Db&, const ReportRequest&, const RowsArrived&)> compute);
bool IsKind(const ReportRequest& r, const char* key);

// Each file's reports, and their printed forms (none for another kind).
void RegisterPurchaseDayBooks();
void RegisterPurchaseBillLines();
void RegisterPurchaseTaxReports();
void RegisterPurchaseItemReports();
std::optional<SalesPaper> DayBookPaper(sd::Db& db, const ReportRequest& r);
std::optional<SalesPaper> BillLinesPaper(sd::Db& db, const ReportRequest& r);
std::optional<SalesPaper> TaxPaper(sd::Db& db, const ReportRequest& r);
std::optional<SalesPaper> ItemPaper(sd::Db& db, const ReportRequest& r);

}  // namespace reports::purchase
