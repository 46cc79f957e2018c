#include "reports/statements/PartyStatements.h"

namespace reports::statements {

namespace {

ReportTable ageingOfForm(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    const QString form = request.options.value(QLatin1String(kOptAgeingForm)).toString();
    if (form == QLatin1String(kAgeingFiFo))
        return FillColumnAgeingFiFo(db, request, onRows);
    if (form == QLatin1String(kAgeingPlain))
        return FillColumnAgeing(db, request, onRows);
    return FillColumnAgeingTORMA(db, request, onRows);
}

}  // namespace

void RegisterPartyStatements()
{
    // Refresh shows the customers of every area to the pickers' date.
    ReportDefinition outstanding;
    outstanding.kind = QLatin1String(kOutstanding);
    outstanding.compute = Outstanding;
    outstanding.rerun = [](const ReportRequest& shown, const QDate&, const QDate& to) {
        ReportRequest r = shown;
        r.to = to;
        r.options.insert(QLatin1String(kOptSalesSide), true);
        r.options.insert(QLatin1String(kOptArea), QString());
        return std::optional<ReportRequest>(r);
    };
    outstanding.toolbar = {QStringLiteral("Refresh")};
    RegisterReport(std::move(outstanding));

    // The bill-wise statement: Refresh takes the pickers' date, the parties as asked.
    ReportDefinition bills;
    bills.kind = QLatin1String(kOutstandingBills);
    bills.compute = OutstandingBills;
    bills.rerun = [](const ReportRequest& shown, const QDate&, const QDate& to) {
        ReportRequest r = shown;
        r.to = to;
        return std::optional<ReportRequest>(r);
    };
    bills.toolbar = {QStringLiteral("Refresh")};
    // The older form is the same statement with its option set.
    ReportDefinition older = bills;
    older.kind = QLatin1String(kOutstandingBillsOld);
    older.compute = [](sd::Db& db, const ReportRequest& request, const RowsArrived& onRows) {
        ReportRequest r = request;
        r.options.insert(QLatin1String(kOptOldForm), true);
        return OutstandingBills(db, r, onRows);
    };
    RegisterReport(std::move(bills));
    RegisterReport(std::move(older));

    // The ageing's caller hides Refresh: shown once as asked.
    ReportDefinition ageing;
    ageing.kind = QLatin1String(kColumnAgeing);
    ageing.compute = ageingOfForm;
    RegisterReport(std::move(ageing));

    // Refresh, Detail and DayBook run the history again with the pickers' period and the Detail
    // button's state.
    ReportDefinition history;
    history.kind = QLatin1String(kCustomerHistory);
    history.compute = FillCustomerHistory;
    history.rerun = [](const ReportRequest& shown, const QDate& from, const QDate& to) {
        ReportRequest r = shown;
        r.from = from;
        r.to = to;
        return std::optional<ReportRequest>(r);
    };
    history.toolbar = {QStringLiteral("DayBook"), QStringLiteral("Refresh"), QStringLiteral("Detail")};
    RegisterReport(std::move(history));
}

}  // namespace reports::statements
