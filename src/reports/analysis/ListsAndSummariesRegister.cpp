// The month-end reports of the analysis window as report kinds of the engine.
#include "reports/accounts/DrillDown.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ListsAndSummaries.h"

namespace reports::analysis {

namespace listsregister {

using Build = std::function<ReportTable(sd::Db&, const ReportRequest&)>;

ReportDefinition builder(const QString& kind, Build build)
{
    ReportDefinition d;
    d.kind = kind;
    d.compute = [build = std::move(build)](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
        ReportTable t = build(db, r);
        t.kind = r.kind;
        if (onRows)
            onRows(t, 1);
        return t;
    };
    return d;
}

// Rows that name a voucher or an item open it as the accounts display opens them.
ReportDefinition opening(const QString& kind, Build build)
{
    ReportDefinition d = builder(kind, std::move(build));
    d.drillDown = [](const ReportTable& t, int row, const ReportRequest& shown) { return accounts::AccountsDrillDown(t, row, shown); };
    return d;
}

}  // namespace listsregister

QStringList ListsAndSummariesKinds()
{
    QStringList kinds;
    for (const char* key : {kAgentCollection, kAgentCommission, kAllCustomers, kPointLedger, kStockMigration, kAccountsMigration})
        kinds << InlineKind(QLatin1String(key));
    kinds << QLatin1String(kListOfLedgers) << QLatin1String(kSalesEnquiry) << QLatin1String(kMonthlyAnalysisItem)
          << QLatin1String(kMonthlySummary);
    return kinds;
}

void RegisterListsAndSummaries()
{
    using listsregister::builder;
    using listsregister::opening;
    for (const char* key : {kAgentCollection, kAgentCommission}) {
        RegisterReport(opening(InlineKind(QLatin1String(key)), AgentStatement));
        RegisterAnalysisPaper(InlineKind(QLatin1String(key)), AgentPaper);
    }
    // The point ledger's rows are told they open nothing; the other lists name nothing to open.
    for (const char* key : {kAllCustomers, kPointLedger, kStockMigration, kAccountsMigration})
        RegisterReport(opening(InlineKind(QLatin1String(key)), AccountsDisplayList));
    RegisterReport(builder(QLatin1String(kListOfLedgers), [](sd::Db& db, const ReportRequest&) { return ListOfLedgers(db); }));
    // The rows carry no keys to open.
    RegisterReport(builder(QLatin1String(kSalesEnquiry), [](sd::Db& db, const ReportRequest& r) {
        return SalesEnquiry(db, r.from, r.to, r.options.value(QLatin1String(kOptStatus)).toString());
    }));
    RegisterReport(opening(QLatin1String(kMonthlyAnalysisItem), [](sd::Db& db, const ReportRequest& r) {
        return MonthlyAnalysisItem(db, r.from, r.to, r.options.value(QLatin1String(kOptSales), true).toBool(), r.ids.value(0));
    }));
    // Refresh builds the same form again over the pickers' period.
    ReportDefinition summary = builder(QLatin1String(kMonthlySummary), [](sd::Db& db, const ReportRequest& r) {
        return MonthlySummary(db, r.from, r.to, r.detail);
    });
    summary.rerun = [](const ReportRequest& shown, const QDate& from, const QDate& to) {
        ReportRequest again = shown;
        again.from = from;
        again.to = to;
        return std::optional<ReportRequest>(again);
    };
    summary.toolbar = {QStringLiteral("Refresh")};
    RegisterReport(std::move(summary));
}

}  // namespace reports::analysis
