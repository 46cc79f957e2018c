#pragma once
// The tax statements of the report display (tax splits, tax ledgers, the VAT computation and
// statement), the budget variance and the cash balance, as report definitions: each computes a
// report table from a request without a window. The sales, purchase and budget windows hand the
// display a request of one of these kinds; its options are named below.

#include "reports/engine/ReportRegistry.h"

namespace reports::statements {

// Report kinds.
inline constexpr char kTaxSplitSales[] = "TaxSplitSales";
inline constexpr char kTaxSplitPurchase[] = "TaxSplitPurchase";
inline constexpr char kTaxSplitCategorySales[] = "TaxSplitCategorySales";
inline constexpr char kTaxSplitCategoryPurchase[] = "TaxSplitCategoryPurchase";
inline constexpr char kTaxSplitPerBill[] = "TaxSplitDayBookSalesTaxWise";  // purchase bills, by the items' GST rate
inline constexpr char kTaxLedger[] = "FillSalesPurchaseLedger";
inline constexpr char kVatComputation[] = "VAT COMPUTATION";
inline constexpr char kVatStatement[] = "VATStatement";
inline constexpr char kVarianceAnalysis[] = "VarianceAnalysis";
inline constexpr char kCashBalance[] = "ShowCashBalance";
// The party-wise tax statement as the sales and purchase windows ask for it, and the kinds of its
// table (the drill-down reads a bill row's voucher by them).
inline constexpr char kCustomerWiseTax[] = "CustomerWiseTax";
inline constexpr char kSupplierWiseTax[] = "SupplierWiseTax";
inline constexpr char kCustomerTaxSales[] = "CustomerTaxSales";
inline constexpr char kCustomerTaxPurchase[] = "CustomerTaxPurchase";
// The tax split day book of sales or of purchases (also its table's kind, which the drill-down reads).
inline constexpr char kTaxSplitDayBookSales[] = "TaxSplitDayBookSales";
inline constexpr char kTaxSplitDayBookPurchase[] = "TaxSplitDayBookPurchase";
// The monthly tax summary, and its table's kind.
inline constexpr char kTaxSummary[] = "TaxSummary";
inline constexpr char kTaxSummaryTable[] = "COMMISSION TABLE";

// Request options, by name.
inline constexpr char kOptTaxType[] = "TaxType";         // a voucher's TaxType, or "<ALL>" (also when missing)
inline constexpr char kOptStockDate[] = "StockDate";     // purchases by the date taken into stock (else the bill's)
inline constexpr char kOptCategoryID[] = "CategoryID";   // the category-wise split; 0 or missing: every item
inline constexpr char kOptLedgerID[] = "LedgerID";       // the per-bill split, the party-wise tax; 0 or missing: every party
inline constexpr char kOptPercentage[] = "Percentage";   // the tax ledger's rate
inline constexpr char kOptTaxable[] = "Taxable";         // the tax ledger of taxable values, else of the tax
inline constexpr char kOptSales[] = "Sales";             // the tax ledger of sales, else of purchases
inline constexpr char kOptCess[] = "Cess";               // the tax ledger of the cess
inline constexpr char kOptSummary[] = "Summary";         // the party-wise tax: party lines and totals only

// Registers every kind above (again, harmlessly).
void RegisterStatements();

// The tax splits: a pair of columns (taxable value, tax) per tax rate found in the period.
ReportTable FillTaxSplitDateWise(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
ReportTable FillTaxSplitCategoryWise(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
ReportTable FillTaxSplitDayBookPurchaseSalesTaxWise(sd::Db& db, const ReportRequest& request,
                                                    const RowsArrived& onRows = {});

// Per party (the request's kOptLedgerID, or every one) its bills of the period, a pair of columns
// per rate (taxable, tax; "Non Taxable " for rate 0), the bill's total tax, cess and amount, a
// "TOTAL" row per party and a grand total; with kOptSummary the bill rows hidden. Options
// kOptTaxType and, for purchases, kOptStockDate; the request's voucher types.
ReportTable CustomerTax(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
// A row per bill of the period (dates, party, adjustments, amounts; the voucher type in the hidden
// column 16, the bill id in the row data), a pair of columns per rate above 0 from column 17, the
// bill amount, and a totals row in two decimals. Options kOptTaxType ("<ALL>" exactly: every
// type), kOptLedgerID, kOptStockDate (purchases); the request's voucher types.
ReportTable FillTaxSplitDayBook(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
// The VAT figures of every month of the books in five sections; the request's voucher types
// narrow the two sales sections, its period only names the statement.
ReportTable TaxSummary(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});

// The running ledger of one tax rate (or of the cess) over the period, with its opening and closing.
ReportTable TaxLedgers(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
// What a tax-rate list entry ("18% Taxable", "5% Tax Amount", "CESS") asks of the tax ledger.
struct TaxLedgerChoice {
    double percentage = 0;
    bool taxable = false;
    bool cess = false;
};
TaxLedgerChoice ParseTaxLedgerEntry(const QString& entry);

// Tax collected against tax paid, month by month over the financial year; and per VAT bill.
ReportTable FillTaxComputation(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});
ReportTable VatStatement(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});

// The saved budget of each budgeted account group against what its ledgers moved, month by month.
ReportTable VarianceAnalysis(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});

// Each day's sales and purchases and their difference, for the days the books have postings.
ReportTable ShowCashBalance(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows = {});

}  // namespace reports::statements
