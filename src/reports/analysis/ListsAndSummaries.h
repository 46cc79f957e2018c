#pragma once
// The analysis window's month-end reports: the agents' collection and commission statements, the
// customers' points and the lists made for another system (stock and accounts), the list of
// ledgers, the sales enquiry register, the item sales and purchase summary by month and the
// monthly (or daily) summary of the voucher kinds. Each is a report kind of the engine; the
// window's dispatch builds their requests.

#include "core/db/Db.h"
#include "core/reports/ReportTable.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/engine/ReportRegistry.h"
#include "reports/sales/SalesReports.h"

#include <optional>

namespace reports::analysis {

// The report keys of the reports built from the window's own statements (their kinds are
// InlineKind(key)).
inline constexpr char kAgentCollection[] = "AgentWiseCollectionStatement";
inline constexpr char kAgentCommission[] = "AgentWiseCommissionStatement";
inline constexpr char kAllCustomers[] = "All Customer List";
inline constexpr char kPointLedger[] = "CustomerWisePointLedger";
inline constexpr char kStockMigration[] = "Stock Migration";
inline constexpr char kAccountsMigration[] = "Accounts Migration";
// The enquiry register's caption begins with its key.
inline constexpr char kEnquiryKey[] = "Sales Enquiry Datewise";

inline constexpr char kLimitTwelveMonths[] = " Please limit 12 months duration and try again";
inline constexpr char kBalancePoints[] = "Balance Points : ";

// The printed form of an agent statement ("Commission" holds the agent's commission).
std::optional<sales::SalesPaper> AgentPaper(const ReportRequest& request);

// The builders, as the display runs them. The agent statements and the accounts display's lists
// go by the request's kind.
ReportTable AgentStatement(sd::Db& db, const ReportRequest& request);
ReportTable AccountsDisplayList(sd::Db& db, const ReportRequest& request);
ReportTable ListOfLedgers(sd::Db& db);
// status: one status, or empty for every status.
ReportTable SalesEnquiry(sd::Db& db, const QDate& from, const QDate& to, const QString& status);
// sales: the quantities sold, else bought; category 0: every category.
ReportTable MonthlyAnalysisItem(sd::Db& db, const QDate& from, const QDate& to, bool sales, qint64 category);
// detailed: a row a day, else a row a month.
ReportTable MonthlySummary(sd::Db& db, const QDate& from, const QDate& to, bool detailed);

// The kinds below and their registration (again, harmlessly).
QStringList ListsAndSummariesKinds();
void RegisterListsAndSummaries();

}  // namespace reports::analysis
