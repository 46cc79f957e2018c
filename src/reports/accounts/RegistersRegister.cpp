// The registers as report definitions. Only the negative balances of a period are re-run (by
// Refresh and Detail, which switches to the group names alone); the others are shown once, as
// their callers ask for them.
#include "reports/accounts/Registers.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

// Translates the named options into the filter. Absent options become empty texts and user 0,
// which stands for every user; an absent report type stays empty and then runs no statement.
CounterSalesFilter counterFilterOf(const ReportRequest& r)
{
    CounterSalesFilter f;
    f.computerName = r.options.value(QLatin1String(kOptComputerName)).toString();
    f.userId = r.options.value(QLatin1String(kOptUserID)).toLongLong();
    f.reportType = r.options.value(QLatin1String(kOptReportType)).toString();
    f.invRange = r.options.value(QLatin1String(kOptInvRange)).toString();
    return f;
}

// The caption the sales report window gives the counter sales, unless the request names one.
QString counterCaption(const ReportRequest& r, bool detail)
{
    // The fallback caption below has its own spellings, which are not the registered kind names,
    // so changing one does not change the other.
    if (!r.title.isEmpty())
        return r.title;
    return QLatin1String(detail ? "SalesCounterdETAILReport" : "SalesCounterReport") +
           r.options.value(QLatin1String(kOptInvRange)).toString() + QStringLiteral(" between ") + DateText(r.from) +
           QStringLiteral(" - ") + DateText(r.to);
}

// Registers one of the two counter reports. `detail` is fixed at registration and captured, so the
// kind decides the form and the request's own detail flag is not consulted.
void counterSales(const char* kind, bool detail)
{
    RegisterReport(TableDefinition(
        kind,
        [detail](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
            ReportTable t = SalesCounterREport(db, r.from, r.to, counterFilterOf(r), r.vchTypes, detail);
            t.title = counterCaption(r, detail);
            return t;
        },
        {}));
}

// An id selected in the request wins over the option. The option is read as text through
// LeadingNumber and cut to a whole number; 0 makes SerialNoStock take every item.
qint64 itemOf(const ReportRequest& r)
{
    if (!r.ids.isEmpty())
        return r.ids.front();
    return static_cast<qint64>(LeadingNumber(r.options.value(QLatin1String(kOptItemID)).toString()));
}

// Takes the statement by value so that its table can be moved out. The explicit move is needed
// because a member is not moved by itself on return, and the help number is copied first, as the
// statement ends here.
ReportTable tableOf(Statement s)
{
    s.table.helpContext = s.helpContext;
    return std::move(s.table);
}

}  // namespace

// Has to name the same six kinds that RegisterRegisters registers; nothing links the two lists but
// the shared constants.
QStringList RegistersKinds()
{
    return {QLatin1String(kSalesCounterReport), QLatin1String(kSalesCounterReportDetail), QLatin1String(kNegativeLedger),
            QLatin1String(kNegativeBalance),    QLatin1String(kSerialNoStock),             QLatin1String(kTransactionStatistics)};
}

void RegisterRegisters()
{
    counterSales(kSalesCounterReport, false);
    counterSales(kSalesCounterReportDetail, true);

    // The request's detail flag arrives as `groupsOnly` of FillNegativeBalance, so with Detail on
    // the sheet holds just the group names.
    ReportDefinition negative = TableDefinition(
        kNegativeLedger,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived&) { return tableOf(FillNegativeBalance(db, r.from, r.to, r.detail)); },
        {QStringLiteral("Detail")});
    // Only the period is replaced. The detail flag is carried over as it stands in the request
    // handed in, so a switch of form has to be made there.
    negative.rerun = [](const ReportRequest& shown, const QDate& from, const QDate& to) {
        ReportRequest r = shown;
        r.from = from;
        r.to = to;
        return std::optional<ReportRequest>(r);
    };
    RegisterReport(std::move(negative));
    // This sheet is as on a single date: `to` is used and the request's `from` is ignored.
    RegisterReport(TableDefinition(
        kNegativeBalance, [](sd::Db& db, const ReportRequest& r, const RowsArrived&) { return tableOf(NegativeBalance(db, r.to)); },
        {QStringLiteral("Refresh"), QStringLiteral("Detail")}));

    RegisterReport(TableDefinition(
        kSerialNoStock,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
            // The item number filters the rows, while the item name serves the caption alone. The
            // two come from separate options, so a caller has to set them together.
            ReportTable t = SerialNoStock(db, r.from, r.to, itemOf(r));
            t.title = !r.title.isEmpty() ? r.title
                                         : QStringLiteral("Stock Report Serial number Wise ") +
                                               r.options.value(QLatin1String(kOptItemName)).toString() + QStringLiteral(" between ") +
                                               DateText(r.from) + QStringLiteral(" - ") + DateText(r.to);
            return t;
        },
        {}));
    // Without the analysis option the flag is false and the ordinary counts are given.
    RegisterReport(TableDefinition(
        kTransactionStatistics,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
            return FillTransactionStatistics(db, r.from, r.to, r.options.value(QLatin1String(kOptAnalysisForm)).toBool());
        },
        {QStringLiteral("Detail")}));
}

}  // namespace reports::accounts
