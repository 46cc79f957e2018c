#pragma once
// Show of the analysis report window: the report key and the window's choices become the request
// of a report kind and the display window that shows it. The reports themselves register their
// kinds with the engine; a key whose kind nobody registered is told "not available" by the
// display's opener.

#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReports.h"

#include <functional>
#include <optional>

namespace reports::analysis {

// The kinds of the reports built from the window's own statements: the window's caption followed
// by the report key (also the key of the report's saved column layout).
inline constexpr char kAnalysisCaption[] = "Analysis  Report";
QString InlineKind(const QString& key);

// The kinds of the reports computed by their own builders.
inline constexpr char kSalesEnquiry[] = "SalesEnquiry";                  // option kOptStatus
inline constexpr char kMonthlySummary[] = "MonthlySummary";              // detail: day by day
inline constexpr char kItemWiseProfit[] = "ItemWiseProfitStatement";
inline constexpr char kSalesVsPurchaseProfit[] = "SalesvsPurchaseProfitAnalysis";
inline constexpr char kItemsSoldOnLoss[] = "ItemsSoldOnLoss";
inline constexpr char kSupplierPurchaseDayBook[] = "PurchaseDayBookDetailSupplier";    // ids: the supplier
inline constexpr char kSupplierStockFifo[] = "ShowStockBalanceSupplierWiseFIFO";       // ids: the supplier
inline constexpr char kMonthlyAnalysisItem[] = "MonthlyAnalysisItem";                  // ids: the category (0 all); kOptSales
inline constexpr char kListOfLedgers[] = "ListOfLedgers";
inline constexpr char kStockDetailsBatchWise[] = "StockDetailsBatchWise";              // kOptBatchCode

// Options of the requests, by name.
inline constexpr char kOptStatus[] = "Status";        // an enquiry status; empty: every status
inline constexpr char kOptSales[] = "Sales";          // the item summary of sales, else of purchases
inline constexpr char kOptBatchCode[] = "BatchCode";  // as typed; the report binds it
inline constexpr char kOptPartyText[] = "PartyText";  // the search box's text
inline constexpr char kOptListText[] = "ListText";    // the list's chosen text (agent, supplier, category)
inline constexpr char kOptReportName[] = "ReportName";  // the node's caption, as messages name the report

// The window's choices when Show is pressed.
struct AnalysisChoices {
    QString key, caption;        // the selected node
    QStringList voucherTypes;    // the sales voucher types ticked; none: every type
    QDate from, to;
    QString listText;            // cboVchType's chosen entry (the first when none is chosen)
    qint64 listId = 0;           // its item data
    QString searchText;          // txtItem as typed or picked
    qint64 searchId = 0;         // its Tag as a number; 0 or less: none chosen
    bool plainPaper = false;
    bool check = false;          // chkDosPrint
};

struct Dispatch {
    ReportRequest request;
    QString windowClass;     // "frmReportsDisplay" or "frmAccDisplay"
    bool newWindow = true;   // a display of its own, else the class's shared one
    bool paper = false;      // the printed form on plain paper rather than the grid
};

// The report keys Show runs, in the order they are compared.
QStringList AnalysisDispatchKeys();
// What Show runs for the choices; nothing for a group or a key outside the table.
std::optional<Dispatch> DispatchAnalysis(const AnalysisChoices& choices);

// The printed forms of the reports that print on plain paper, registered by their kinds.
using PaperOfRequest = std::function<std::optional<sales::SalesPaper>(const ReportRequest&)>;
void RegisterAnalysisPaper(const QString& kind, PaperOfRequest paper);
void UnregisterAnalysisPaper(const QString& kind);
std::optional<sales::SalesPaper> AnalysisPaperOf(const ReportRequest& request);

}  // namespace reports::analysis
