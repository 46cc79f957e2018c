/*
 * Turns the analysis window's choices into a request for a report kind and the display that shows
 * it. DispatchAnalysis finds the key in a fixed table, fills in what the table and the choices
 * share, and then adds the ids, options, title or dates that the particular key needs. Beside it
 * stands a process-wide registry of printed forms, keyed by the same kind string that the request
 * carries. A printed form must therefore be registered under the kind the dispatch produces before
 * AnalysisPaperOf can find it. The registry is guarded by a mutex; the table is constant once
 * built.
 */
#include "reports/analysis/AnalysisDispatch.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/Registers.h"

#include <QHash>
#include <QMutex>

namespace reports::analysis {

namespace {

const QString kReportsDisplay = QStringLiteral("frmReportsDisplay");
const QString kAccountsDisplay = QStringLiteral("frmAccDisplay");

// How a key is shown: on a display of its own, on the shared report display, or on the shared
// accounts display; whether its kind is built from the window's statements; whether it prints.
enum class Shown { Own, SharedReports, SharedAccounts };

// One row of the table: a key and how it is shown. Rows that leave out the last two members get a
// display of their own and no printed form.
struct Route {
    const char* key;
    const char* kind;  // null: the inline kind of the key
    Shown shown = Shown::Own;
    bool paper = false;
};

// The dispatch table, in the order the keys are compared.
const QList<Route>& routes()
{
    // Built on the first call and kept for the life of the program, so a pointer to one of its
    // rows stays valid. Keys are compared whole and case-sensitively, so "Profit Statement" does
    // not catch "Profit Statement BillWise" and their order does not change the match. A new key
    // that needs ids or options also needs a branch in DispatchAnalysis.
    static const QList<Route> table = {
        {"Profit Statement Manufacturer Wise Version 2", nullptr},
        {"Profit Statement Category Wise Version 2", nullptr},
        {"Profit Statement SalesMan Wise Version 2", nullptr},
        {"Profit Statement BillWise Version 2", nullptr},
        {"All Customer List", nullptr, Shown::SharedAccounts},
        {"CustomerWisePointLedger", nullptr, Shown::SharedAccounts},
        {"Stock Migration", nullptr, Shown::SharedAccounts},
        {"Accounts Migration", nullptr, Shown::SharedAccounts},
        {"AgentWiseCollectionStatement", nullptr, Shown::Own, true},
        {"AgentWiseCommissionStatement", nullptr, Shown::Own, true},
        {"Sales Enquiry Datewise", kSalesEnquiry},
        {"MonthlySummary", kMonthlySummary, Shown::SharedReports},
        {"Item Wise Profit Statement", kItemWiseProfit},
        {"Sales vs Purchase Profit Analysis", kSalesVsPurchaseProfit},
        {"Items sold on loss", kItemsSoldOnLoss},
        {"Sales and Cash Movement", accounts::kSalesCashFlow},
        {"Profit Statement SalesManWise", nullptr},
        {"Profit Statement BillWise", nullptr, Shown::Own, true},
        {"Profit Statement", nullptr, Shown::Own, true},
        {"Profitable Item", nullptr, Shown::Own, true},
        {"Stock Balance Supplier Wise", kSupplierPurchaseDayBook},
        {"Stock Balance Supplier Wise FIFO", kSupplierStockFifo},
        {"Item Sales Summary", kMonthlyAnalysisItem},
        {"Item Purchase Summary", kMonthlyAnalysisItem},
        {"Transaction Statistics", accounts::kTransactionStatistics},
        {"ListofAccounts", kListOfLedgers},
        {"Stock Details BatchWise", kStockDetailsBatchWise},
    };
    return table;
}

QString dateText(const QDate& d) { return d.toString(QLatin1String(mdlMain::kShortDateFormat)); }

// The statuses an enquiry may hold; any other text of the list (and "<ALL>") is every status.
QString enquiryStatus(const QString& text)
{
    static const QStringList statuses = {QStringLiteral("Active"), QStringLiteral("Processed"), QStringLiteral("To Be Processed"),
                                         QStringLiteral("Discontinued"), QStringLiteral("Alternate Source")};
    // The empty string matters to SalesEnquiry, which then leaves the status condition out of its
    // query; "<ALL>" passed on as it is would be compared with e.Status.
    return statuses.contains(text) ? text : QString();
}

// The printed forms by kind, with the mutex that must be held whenever byKind is touched.
struct Papers {
    QMutex m;
    QHash<QString, PaperOfRequest> byKind;
};

// A function-local static is created on first use, so registration does not depend on the order in
// which source files are initialised.
Papers& papers()
{
    static Papers p;
    return p;
}

}  // namespace

// The prefix keeps its two spaces and nothing separates it from the key: "Profit Statement"
// becomes "Analysis  ReportProfit Statement". Registration and dispatch both build the kind here,
// so the two strings agree.
QString InlineKind(const QString& key) { return QLatin1String(kAnalysisCaption) + key; }

QStringList AnalysisDispatchKeys()
{
    QStringList keys;
    for (const Route& r : routes())
        keys << QLatin1String(r.key);
    return keys;
}

std::optional<Dispatch> DispatchAnalysis(const AnalysisChoices& c)
{
    const Route* route = nullptr;
    for (const Route& r : routes())
        if (c.key == QLatin1String(r.key)) {
            route = &r;
            break;
        }
    // Group nodes end here too, since their text is no key of the table.
    if (!route)
        return std::nullopt;

    Dispatch d;
    d.windowClass = route->shown == Shown::SharedAccounts ? kAccountsDisplay : kReportsDisplay;
    // SharedReports and SharedAccounts both reuse a display; they differ in the window class
    // chosen above. MonthlySummary, for instance, goes to the shared frmReportsDisplay.
    d.newWindow = route->shown == Shown::Own;
    // Both must hold: the report has a printed form and the user asked for plain paper.
    d.paper = route->paper && c.plainPaper;
    ReportRequest& r = d.request;
    r.kind = route->kind ? QLatin1String(route->kind) : InlineKind(c.key);
    r.title = c.caption;
    r.from = c.from;
    r.to = c.to;
    r.options.insert(QLatin1String(kOptReportName), c.caption);
    // Taken from the period as picked, for the titles below; the branch that changes r.from and
    // r.to does not use them.
    const QString from = dateText(c.from), to = dateText(c.to);
    const QString key = c.key;
    if (!route->kind) {
        // The window's own statements take the ticked voucher types, the party or the agent.
        r.vchTypes.names = c.voucherTypes;
        if (key.startsWith(QLatin1String("Agent"))) {
            // Without a positive id the list stays empty, which the agent statements read as all
            // agents.
            if (c.listId > 0)
                r.ids = {c.listId};
            r.options.insert(QLatin1String(kOptListText), c.listText);
        } else if (key == QLatin1String("Profit Statement BillWise") || key == QLatin1String("CustomerWisePointLedger") ||
                   key == QLatin1String("All Customer List")) {
            if (c.searchId > 0)
                r.ids = {c.searchId};
            r.options.insert(QLatin1String(kOptPartyText), c.searchText);
        } else if (key == QLatin1String("Profit Statement SalesManWise")) {
            // Its title ends with the search box's text.
            r.options.insert(QLatin1String(kOptPartyText), c.searchText);
        }
    } else if (key == QLatin1String("Sales Enquiry Datewise")) {
        r.options.insert(QLatin1String(kOptStatus), enquiryStatus(c.listText));
    } else if (key == QLatin1String("MonthlySummary")) {
        r.detail = c.check;
    } else if (key == QLatin1String("Sales vs Purchase Profit Analysis")) {
        // The financial year, whatever the period.
        r.from = AppState.gdtFYStart;
        r.to = AppState.gdtFYEnd;
    } else if (key == QLatin1String("Stock Balance Supplier Wise")) {
        // The id is passed on even when it is 0, unlike the agent and party branches above, so the
        // list is not empty here.
        r.ids = {c.listId};
        r.title = (QStringLiteral("Purchase DayBook from ") + from + QStringLiteral(" To ") + to + QStringLiteral("\r\n Supplier : ") +
                   c.listText)
                      .toUpper();
        r.options.insert(QLatin1String(kOptListText), c.listText);
    } else if (key == QLatin1String("Stock Balance Supplier Wise FIFO")) {
        r.ids = {c.listId};
        r.title = (QStringLiteral("Stock Balance Supplier Wise from ") + from + QStringLiteral(" To ") + to +
                   QStringLiteral(". Supplier : ") + c.listText)
                      .toUpper();
        r.options.insert(QLatin1String(kOptListText), c.listText);
    } else if (key == QLatin1String("Item Sales Summary") || key == QLatin1String("Item Purchase Summary")) {
        r.ids = {c.listId};
        // Both summaries share one kind and this flag alone tells them apart. An id of 0 means
        // every category to the builder.
        r.options.insert(QLatin1String(kOptSales), key == QLatin1String("Item Sales Summary"));
        r.options.insert(QLatin1String(kOptListText), c.listText);
    } else if (key == QLatin1String("Stock Details BatchWise")) {
        // The option keeps the code as typed; only the title is put into capitals.
        r.options.insert(QLatin1String(kOptBatchCode), c.searchText);
        r.title = (QStringLiteral("Stock Details BatchWise from ") + from + QStringLiteral(" To ") + to + QStringLiteral(" Batch Code: ") +
                   c.searchText)
                      .toUpper();
    } else if (key == QLatin1String("Transaction Statistics") || key == QLatin1String("Sales and Cash Movement")) {
        // The accounts side opens these kinds too; this window shows its own form of them.
        r.options.insert(QLatin1String(accounts::kOptAnalysisForm), true);
    }
    return d;
}

void RegisterAnalysisPaper(const QString& kind, PaperOfRequest paper)
{
    // A second registration of a kind replaces the first, so registering again leaves one entry.
    QMutexLocker g(&papers().m);
    papers().byKind.insert(kind, std::move(paper));
}

void UnregisterAnalysisPaper(const QString& kind)
{
    QMutexLocker g(&papers().m);
    papers().byKind.remove(kind);
}

std::optional<sales::SalesPaper> AnalysisPaperOf(const ReportRequest& request)
{
    PaperOfRequest paper;
    {
        QMutexLocker g(&papers().m);
        // The function is copied out and the lock released before it is called, so a form may
        // itself use the registry without deadlocking on this mutex. An unregistered kind yields
        // an empty function, which the return below turns into no paper.
        paper = papers().byKind.value(request.kind);
    }
    return paper ? paper(request) : std::nullopt;
}

}  // namespace reports::analysis
