// The ledger statements as report definitions: computed from a request, re-run by the display's
// Refresh with the pickers' period where the statement offers it.
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/Statement.h"

namespace reports::accounts {

namespace {

// Builds on TableDefinition and hands the finished definition to RegisterReport. With rerun false
// the rerun member stays as TableDefinition left it, so the kind gains no way here to be computed
// again for another period.
void defineLedgerKind(const char* kind, TableCompute compute, bool rerun, QStringList toolbar)
{
    ReportDefinition d = TableDefinition(kind, std::move(compute), std::move(toolbar));
    if (rerun)
        d.rerun = [](const ReportRequest& shown, const QDate& from, const QDate& to) {
            // Works on a copy so that the shown request stays as it was; ids and the other options
            // carry over and only the period is replaced.
            ReportRequest r = shown;
            r.from = from;
            r.to = to;
            // A statement opened for one other ledger only is shown whole again.
            r.options.remove(QLatin1String(kOptCombination));
            return std::optional<ReportRequest>(r);
        };
    RegisterReport(std::move(d));
}

// A request without ids gives ledger 0, for which LedgerOpening has no opening; further ids are
// passed over.
qint64 firstId(const ReportRequest& r) { return r.ids.isEmpty() ? 0 : r.ids.first(); }

}  // namespace

// These are the same seven kinds that RegisterLedgerStatements defines. Nothing ties the two lists
// together, so a new kind has to be entered in both.
QStringList LedgerStatementKinds()
{
    return {QLatin1String(kFillLedger), QLatin1String(kGroupLedger), QLatin1String(kLedgersOnGroup), QLatin1String(kLedgerUncleared),
            QLatin1String(kSalesStaffLedger), QLatin1String(kBillWiseAgeing), QLatin1String(kBankReconciliation)};
}

void RegisterLedgerStatements()
{
    const QStringList refresh{QStringLiteral("Refresh")};
    defineLedgerKind(
        kFillLedger,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
            ReportTable t;
            // The false is the append flag: the table is started afresh for this one ledger.
            // FillLedger returns the ledger's alias, which is not needed here.
            FillLedger(db, t, firstId(r), r.from, r.to, false, r.options.value(QLatin1String(kOptCombination)).toString(), onRows);
            return t;
        },
        true, refresh);
    defineLedgerKind(
        kGroupLedger,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
            // Without the option the list of groups is empty, and the result is a table of two
            // empty rows.
            return ShowGroupLedger(db, r.options.value(QLatin1String(kOptGroups)).toStringList(), r.from, r.to, onRows);
        },
        true, refresh);
    defineLedgerKind(
        kLedgersOnGroup,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
            // A missing or unreadable group id becomes 0, and the query then looks for ledgers of
            // group 0.
            return ShowLedgersOnGroup(db, r.options.value(QLatin1String(kOptGroupID)).toLongLong(), r.from, r.to, onRows);
        },
        true, refresh);
    // Shown once: its pickers and Refresh are not offered.
    defineLedgerKind(
        kLedgerUncleared,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived&) { return FillLedgerOrvel(db, firstId(r), r.from, r.to); }, false,
        {});
    defineLedgerKind(
        kSalesStaffLedger,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
            return FillSalesStaffLedger(db, firstId(r), r.from, r.to, r.options.value(QLatin1String(kOptAliasName)).toString());
        },
        false, {});
    defineLedgerKind(
        kBillWiseAgeing,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
            return ShowBillWiseAgeing(db, r.from, r.to, firstId(r), r.options.value(QLatin1String(kOptShowAll)).toBool(), r.detail,
                                      onRows);
        },
        false, {});
    // Takes the period alone from the request, no ledger id, and does not pass rows on as they
    // arrive.
    defineLedgerKind(
        kBankReconciliation, [](sd::Db& db, const ReportRequest& r, const RowsArrived&) { return BankReconciliation(db, r.from, r.to); },
        true, {QStringLiteral("DayBook"), QStringLiteral("Refresh"), QStringLiteral("Detail")});
}

}  // namespace reports::accounts
