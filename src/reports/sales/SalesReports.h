#pragma once
// The sales reports the sales report window asks for: the day books (by date, cancelled, split by
// payment, discounted bills, items per user), the tax-mode day books, the item-wise sales, the
// customer-wise day book and the cash desk tender lists. Each is a report definition of the kind
// "Sales Report" followed by the tree key, computed without a window from a request whose
// choices enter the SQL as bound values. Those with a printed form give its report, rows and
// heading through SalesPaper.

#include "core/db/Db.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReportFamilies.h"

#include <functional>
#include <optional>

namespace reports {
struct BandedReport;
}

namespace reports::sales {

// The window's caption, the front of every kind ("Sales Report" "Sales DayBook").
inline constexpr char kCaption[] = "Sales Report";

// The tree keys with a report here.
inline constexpr char kDayBook[] = "Sales DayBook";
inline constexpr char kCancelled[] = "Cancelled Sales";
inline constexpr char kDayBookSplit[] = "Sales DayBook Split";
inline constexpr char kDiscounted[] = "DiscountedBills";
inline constexpr char kUserWiseItem[] = "User Wise Item";
inline constexpr char kTaxTypeDayBook[] = "Sales DayBook Tax Type";
inline constexpr char kTaxSplitRows[] = "Sales DayBook TaxSplit Row wise";
inline constexpr char kVatSales[] = "VAT Sales";
inline constexpr char kItemWise[] = "Sales Item wise";
inline constexpr char kItemBatch[] = "Sales Item BatchCode";
inline constexpr char kItemSummary[] = "Sales Item wise Summary";
inline constexpr char kCustomerDayBook[] = "Sales DayBook Detail Customer";
inline constexpr char kCashDesk[] = "CashDesk Detail";
inline constexpr char kCashDeskSalesMan[] = "SalesManwise CashDesk Detail";

// Request options, by name. A text option that is empty applies no filter.
inline constexpr char kOptMop[] = "MOP";                // payment mode ("Cash", "Credit", "Card")
inline constexpr char kOptSalesManID[] = "SalesManID";  // the day book's salesman (0: any)
inline constexpr char kOptSalesMan[] = "SalesMan";      // the salesman's code (cancelled bills, cash desk, titles)
inline constexpr char kOptArea[] = "Area";              // the customers' area
inline constexpr char kOptAreaText[] = "AreaText";      // the area list's text for the title ("<None>")
inline constexpr char kOptUserID[] = "UserID";          // one user's bills (0: every user)
inline constexpr char kOptUserText[] = "UserText";      // the user list's text for the title
inline constexpr char kOptTaxMode[] = "TaxMode";        // the bills' TaxType
inline constexpr char kOptTaxModeText[] = "TaxModeText";  // the tax-mode list's text for the title
inline constexpr char kOptManufacturer[] = "Manufacturer";
inline constexpr char kOptSummary[] = "Summary";        // the printed day book's per-date totals alone
inline constexpr char kOptBoxText[] = "BoxText";        // the search box's text, for the titles
// The item (item-wise sales) or customer (customer-wise day book, item summary) is ids[0].

// The kind of a tree key: "Sales Report" followed by the key.
QString KindOf(const QString& key);
QStringList SalesReportKinds();
// Registers every kind above (again, harmlessly).
void RegisterSalesReports();

// A report's printed form: the banded report's name, its heading, the rows' query, and whether
// its detail band is hidden (only the group totals print).
struct SalesPaper {
    QString report;
    QString heading;
    ReportQuery query;
    bool hideDetail = false;
    // The control of the heading besides lblHeading, and its caption (the batch statement's
    // "AvgRate"); empty: none.
    QString otherControl, otherCaption;
    // Further changes to the opened report (captions, formats, bands shown or hidden); none: none.
    std::function<void(BandedReport&)> adjust;
    PaperTouches touches;
};
// The printed form of the request's kind; none for a kind printed only as a grid.
std::optional<SalesPaper> PaperOf(const ReportRequest& request);

}  // namespace reports::sales
