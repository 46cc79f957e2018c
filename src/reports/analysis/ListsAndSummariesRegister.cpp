// The month-end reports of the analysis window as report kinds of the engine.
#include "reports/accounts/DrillDown.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ListsAndSummaries.h"

namespace reports::analysis {

void RegisterAgentStatements();
void RegisterPointAndMigrationLists();

namespace listsregister {

using Build = std::function<ReportTable(sd::Db&, const ReportRequest&)>;

ReportDefinition builder(const char* kind, Build build)
{
    ReportDefinition d;
    d.kind = QLatin1String(kind);
    d.compute = [build = std::move(build)](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
        ReportTable t = build(db, r);
        t.kind = r.kind;
        if (onRows)
            onRows(t, 1);
        return t;
    };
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
    RegisterAgentStatements();
    RegisterPointAndMigrationLists();
    RegisterReport(builder(kListOfLedgers, [](sd::Db& db, const ReportRequest&) { return ListOfLedgers(db); }));
    // The rows carry no keys to open.
    RegisterReport(builder(kSalesEnquiry, [](sd::Db& db, const ReportRequest& r) {
        return SalesEnquiry(db, r.from, r.to, r.options.value(QLatin1String(kOptStatus)).toString());
    }));
    ReportDefinition items = builder(kMonthlyAnalysisItem, [](sd::Db& db, const ReportRequest& r) {
        return MonthlyAnalysisItem(db, r.from, r.to, r.options.value(QLatin1String(kOptSales), true).toBool(), r.ids.value(0));
    });
    items.drillDown = [](const ReportTable& t, int row, const ReportRequest& shown) { return accounts::AccountsDrillDown(t, row, shown); };
    RegisterReport(std::move(items));
    // Refresh builds the same form again over the pickers' period.
    ReportDefinition summary = builder(kMonthlySummary, [](sd::Db& db, const ReportRequest& r) {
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
