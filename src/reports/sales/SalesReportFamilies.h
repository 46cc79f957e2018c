#pragma once
// The sales reports of the bill details and the groups: the detail day books (lines grouped by
// item, category or tax rate; item lines per customer or manufacturer), the customer-item sales
// and top customers, the salesman and agent sales, the state VAT listings, the sales tax
// statement, the category and manufacturer sales and lists, and the price lists. Each is a report
// definition of the kind "Sales Report" followed by its tree key; the window's choices arrive as
// request options and enter the SQL as bound values.

#include "core/db/Db.h"
#include "core/reports/BandedReport.h"
#include "reports/engine/ReportRegistry.h"

#include <functional>
#include <optional>

namespace reports::sales {

struct SalesPaper;

// Tree keys.
inline constexpr char kDetailDayBook[] = "Sales DayBook Detail";
inline constexpr char kDetailCategory[] = "Sales DayBook Detail Category";
inline constexpr char kDetailTax[] = "Sales DayBook Detail Tax";
inline constexpr char kDetailCustomer[] = "Sales DayBook Detail Customer wise";
inline constexpr char kDetailManufacturer[] = "Sales DayBook Detail Manufacturer";
inline constexpr char kCustomerItem[] = "Sales Customer-Item";
inline constexpr char kTopCustomer[] = "Top Customer";
inline constexpr char kSalesManSales[] = "SalesMan";
inline constexpr char kSalesManCommission[] = "SalesManCommission";
inline constexpr char kSalesManItem[] = "SalesManItem";
inline constexpr char kAgentSales[] = "Agent";
inline constexpr char kAgentItem[] = "AgentItem";
inline constexpr char kVatKarnataka[] = "Details of Sales (KARNATAKA)";
inline constexpr char kVatMaharashtra[] = "Details of Sales (MHVAT) J1";
inline constexpr char kVatTamilNadu[] = "Details of Sales (TNVAT)";
inline constexpr char kTaxStatement[] = "Sales Tax Statemnt";
inline constexpr char kCategorySummary[] = "Sales Category wise Summary";
inline constexpr char kCategoryDetail[] = "Sales Category wise Detail";
inline constexpr char kManufacturerSummary[] = "Sales Manufacturer wise Summary";
inline constexpr char kManufacturerDetail[] = "Sales Manufacturer wise Detail";
inline constexpr char kManufacturerCustomer[] = "Sales Manufacturer Wise Customer";
inline constexpr char kManufacturerFree[] = "Sales Manufacturer Wise Free";
inline constexpr char kManufacturerCustomerItem[] = "Sales Manufacturer Wise Customer & Item";
inline constexpr char kPriceListAll[] = "Price ListAll";
inline constexpr char kPriceListCategory[] = "Price ListCategory";
inline constexpr char kPriceListManufacturer[] = "Price ListManufacturer";

// Request options besides those of SalesReports.h. The customer of a customer report is ids[0]
// (0 or none: every customer).
inline constexpr char kOptListText[] = "ListText";          // the choice list's text (a payment mode, a manufacturer), for titles
inline constexpr char kOptTaxRate[] = "TaxRate";            // one tax percentage; missing or empty: every rate
inline constexpr char kOptTypesText[] = "TypesText";        // the voucher-type list's text, for printed headings
inline constexpr char kOptCategoryID[] = "CategoryID";      // one category (0: every one)
inline constexpr char kOptCategoryText[] = "CategoryText";  // the category list's text, for titles
inline constexpr char kOptAgentID[] = "AgentID";            // one agent (0: every one)
inline constexpr char kOptSecondText[] = "SecondText";      // the second list's text (salesman or tax mode), for titles
inline constexpr char kOptPriceFields[] = "PriceFields";    // the rates to print: "PRate", "SRate", "MRP"

// Whether the request is of the tree key's kind; the tax rate it names (none: every rate).
bool IsKind(const ReportRequest& r, const char* key);
std::optional<double> TaxRateOption(const ReportRequest& r);

// A flattened parent and child table (parentColumns leading) as the report grid shows groups:
// each parent's own row (its child columns empty) before its children's rows (their parent
// columns empty); a parent without children stays its one row.
ReportTable WithParentRows(const ReportTable& t, int parentColumns);

// Every kind above.
QStringList SalesFamilyKinds();
void RegisterSalesFamilies();
// The printed form of a kind above; none for another kind.
std::optional<SalesPaper> FamilyPaper(const ReportRequest& r);

// What a printed form changes in its banded report besides the heading: labels captioned,
// controls hidden, bands left out, fields shown in the amount format, sums added (each under the
// column of its field, in the look of the report's own sums), and the rows completed after
// they are read (a figure the query leaves to the report).
struct PaperTouches {
    std::vector<std::pair<QString, QString>> captions;  // control, caption
    QStringList hidden;
    std::vector<Band::Kind> hiddenBands;
    QStringList amounts;
    std::vector<std::pair<QString, QString>> sums;  // control name, field
    std::function<ReportTable(sd::Db&, ReportTable)> complete;
};
// The printed form's heading, other caption, detail band and touches applied to the report.
void ApplyPaper(BandedReport& report, const SalesPaper& paper);
// The rows the printed form prints: its query read, then completed. A copied bill not yet posted
// prints marked with its summed figures blank, so that the paper's sums are the books'.
ReportTable PaperRows(sd::Db& db, const BandedReport& report, const SalesPaper& paper);

}  // namespace reports::sales
