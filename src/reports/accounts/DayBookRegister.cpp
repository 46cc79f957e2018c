// The day books as report definitions. The day book is re-run by the display's DayBook, Refresh
// and Detail with the pickers' period and the voucher types it was shown with, in the view the
// Detail button stands at; the others are shown once.
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

// An option that was not given stays nullopt instead of turning into false, so the fill functions
// can tell "not asked" from "asked not to".
std::optional<bool> summariseOf(const ReportRequest& r)
{
    const QVariant v = r.options.value(QLatin1String(kOptSummarise));
    return v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

// Registers one kind with its compute function and buttons; the rerun handler is set only when
// asked for.
void define(const char* kind, TableCompute compute, bool rerun, QStringList toolbar)
{
    ReportDefinition d = TableDefinition(kind, std::move(compute), std::move(toolbar));
    if (rerun)
        d.rerun = [](const ReportRequest& shown, const QDate& from, const QDate& to) {
            // Starting from a copy of the shown request carries its voucher types and options
            // over; only the period and the kind are replaced.
            ReportRequest r = shown;
            r.from = from;
            r.to = to;
            // The kind must follow the detail flag, because dayBook takes either as a wish for
            // detail. A request opened as kDayBookDetail would otherwise stay detailed after the
            // flag is cleared.
            r.kind = QLatin1String(r.detail ? kDayBookDetail : kDayBook);
            return std::optional<ReportRequest>(r);
        };
    RegisterReport(std::move(d));
}

ReportTable dayBook(sd::Db& db, const ReportRequest& r, const RowsArrived& onRows)
{
    // A request for the detail kind gets the detailed view even when its flag is not set.
    const bool detail = r.detail || r.kind == QLatin1String(kDayBookDetail);
    return FillDayBook(db, r.from, r.to, r.vchTypes, detail, onRows, DayBookForm::Standard, summariseOf(r));
}

// The vouchers of the type with both ledgers, their amounts totalled, dates shown as dates.
ReportDefinition voucherTypeWise()
{
    // The values are bound in the order of the question marks. Only the first voucher type is
    // used, and value(0) yields an empty text instead of failing when the list is empty. The inner
    // joins leave out a voucher when either of its ledgers is missing.
    ReportDefinition d = QueryReport(QLatin1String(kVoucherTypeWiseReport), [](const ReportRequest& r) {
        return ReportQuery{QStringLiteral("SELECT n.VchId, n.VchNo, n.Vchdate, d.LAliasName, c.LAliasName AS Expr1, n.amount, "
                                          "n.RefNo, n.Narration, n.ChequeNo, n.BankName, n.ChequeStatus, n.Notes FROM tblNotes n "
                                          "JOIN tblLedger d ON n.DrLid = d.LID JOIN tblLedger c ON n.CrLid = c.LID "
                                          "WHERE n.Vchdate BETWEEN ? AND ? AND n.VchType = ? ORDER BY n.Vchdate, n.VchId, n.ID"),
                           {r.from, r.to, r.vchTypes.names.value(0)},
                           std::nullopt,
                           {}};
    });
    d.rerun = nullptr;
    // The capture takes the query's own compute before the assignment replaces it, so the new
    // function wraps the old one and does not call itself. Columns count from 0 in the order of
    // the SELECT: 5 is n.amount and 2 is n.Vchdate, so a change to that list must be followed
    // here.
    d.compute = [query = d.compute](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
        ReportTable t = query(db, r, onRows);
        SumupCols(t, 1, {5});
        FormatDateinGrid(t, 1, QStringLiteral("2"));
        return t;
    };
    return d;
}

}  // namespace

// The same six kinds that RegisterDayBooks registers; a kind added to one belongs in the other.
QStringList DayBookKinds()
{
    return {QLatin1String(kDayBook),       QLatin1String(kDayBookDetail), QLatin1String(kCashBook), QLatin1String(kDayBookAccountsSplit),
            QLatin1String(kSalesCashFlow), QLatin1String(kVoucherTypeWiseReport)};
}

void RegisterDayBooks()
{
    const QStringList buttons{QStringLiteral("DayBook"), QStringLiteral("Refresh"), QStringLiteral("Detail")};
    // Both kinds share one compute function and one set of buttons, since a re-run may switch from
    // one to the other.
    define(kDayBook, dayBook, true, buttons);
    define(kDayBookDetail, dayBook, true, buttons);
    define(
        kCashBook, [](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) { return FillSummarisedDayBook(db, r.from, r.to, onRows); },
        false, {});
    define(
        kDayBookAccountsSplit,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
            return FillDayBookAccountsSplit(db, r.from, r.to, r.detail, summariseOf(r));
        },
        false, {QStringLiteral("Detail")});
    // When the analysis option is absent, its invalid QVariant reads as false.
    define(
        kSalesCashFlow,
        [](sd::Db& db, const ReportRequest& r, const RowsArrived&) {
            return FillSalesCashFlow(db, r.from, r.to, r.options.value(QLatin1String(kOptAnalysisForm)).toBool());
        },
        false, {});
    RegisterReport(voucherTypeWise());
}

}  // namespace reports::accounts
