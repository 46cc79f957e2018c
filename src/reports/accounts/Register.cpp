// The final accounts as report definitions: each kind computed from a request, and re-run by
// the display's Refresh and Detail with the pickers' period (the kinds the display does not
// re-run have none).
#include "reports/accounts/FinalAccounts.h"
#include "reports/engine/ReportRegistry.h"

namespace reports::accounts {

namespace {

using Compute = std::function<Statement(sd::Db&, const ReportRequest&)>;

// Only the dates are replaced; kind, detail flag and options stay as in the request shown, so a
// refreshed statement keeps its form.
ReportRequest again(const ReportRequest& shown, const QDate& from, const QDate& to)
{
    ReportRequest r = shown;
    r.from = from;
    r.to = to;
    return r;
}

// A request without the option counts as not advanced.
bool advanced(const ReportRequest& r) { return r.options.value(QStringLiteral("Advanced")).toBool(); }

// These two names are compared in toolbarOf, in the re-run and in trialBalance. The literals in
// ComputeStatement and FinalAccountsKinds have to stay equal to them.
const QString kTrialBalance = QStringLiteral("TrialBalance"), kTrialBalanceOpening = QStringLiteral("TrialBalanceOpening");

// The display's buttons each statement offers beside Print and Export.
QStringList toolbarOf(const QString& kind)
{
    if (kind == kTrialBalance || kind == kTrialBalanceOpening)
        return {QStringLiteral("Refresh"), QStringLiteral("Detail"), QStringLiteral("Advanced")};
    // These four statements take no detail flag in ComputeStatement, so they are offered Refresh
    // without Detail.
    if (kind == QLatin1String("RatioAnalysis") || kind == QLatin1String("ReceiptandPayment") || kind == QLatin1String("CashFlow") ||
        kind == QLatin1String("FundFlow"))
        return {QStringLiteral("Refresh")};
    return {QStringLiteral("Refresh"), QStringLiteral("Detail")};
}

// Builds and registers the definition of one kind. `compute` and `rerun` are captured by value,
// since the definition outlives this call.
void define(const QString& kind, Compute compute, bool rerun = true)
{
    ReportDefinition d;
    d.kind = kind;
    d.toolbar = toolbarOf(kind);
    d.compute = [compute](sd::Db& db, const ReportRequest& r, const RowsArrived& onRows) {
        Statement s = compute(db, r);
        // Only the table leaves this function, so the help number is copied onto it before the
        // rest of the statement is dropped.
        s.table.helpContext = s.helpContext;
        // The callback may be empty. When it is set, it is called once with the finished table, as
        // these statements are computed in one go.
        if (onRows)
            onRows(s.table, 1);
        return s.table;
    };
    d.rerun = [rerun](const ReportRequest& shown, const QDate& from, const QDate& to) -> std::optional<ReportRequest> {
        // An empty result tells the display that there is no request to run again.
        if (!rerun)
            return std::nullopt;
        ReportRequest r = again(shown, from, to);
        // Refresh shows a trial balance in the form the Advanced button stands at.
        if (r.kind == kTrialBalance || r.kind == kTrialBalanceOpening)
            r.kind = advanced(r) ? kTrialBalanceOpening : kTrialBalance;
        return r;
    };
    RegisterReport(std::move(d));
}

// Both forms take the same dates and detail flag, so switching the kind in a re-run is enough to
// change the form.
Statement trialBalance(sd::Db& db, const ReportRequest& r)
{
    return r.kind == kTrialBalanceOpening ? TrialBalanceOpening(db, r.from, r.to, r.detail)
                                          : TrialBalance(db, r.from, r.to, r.detail);
}

}  // namespace

// Chooses the statement by the exact, case-sensitive kind name. The table definitions registered
// below all run through here.
Statement ComputeStatement(sd::Db& db, const ReportRequest& r)
{
    const QString& k = r.kind;
    if (k == QLatin1String("TrialBalance") || k == QLatin1String("TrialBalanceOpening"))
        return trialBalance(db, r);
    // Without the "blnShowOnly" option the flag is true; FillRatioz calls the same function with
    // false.
    if (k == QLatin1String("PandLAccount"))
        return PandLAccount(db, r.from, r.to, r.detail, r.options.value(QStringLiteral("blnShowOnly"), true).toBool());
    if (k == QLatin1String("VertivalPandLAccount"))
        return PandLAccountVertical(db, r.from, r.to, r.detail);
    if (k == QLatin1String("IncomeExpenditure"))
        return IncomeExpenditure(db, r.from, r.to, r.detail);
    if (k == QLatin1String("BalanceSheet"))
        return BalanceSheet(db, r.from, r.to, r.detail);
    if (k == QLatin1String("RatioAnalysis"))
        return FillRatioz(db, r.from, r.to);
    if (k == QLatin1String("ReceiptandPayment"))
        return ReceiptPayment(db, r.from, r.to);
    if (k == QLatin1String("CashFlow"))
        return FillCashFlow(db, r.from, r.to);
    if (k == QLatin1String("FundFlow"))
        return FillFundFlow(db, r.from, r.to);
    // The group comes from the options. A request without them asks for group 0 with an empty
    // name.
    if (k == QLatin1String("AccountGroup"))
        return FillAccountGroup(db, r.options.value(QStringLiteral("GroupID")).toLongLong(), r.from, r.to,
                                r.options.value(QStringLiteral("GroupName")).toString(), r.detail);
    // A kind not matched above is an error in the calling code, so it throws instead of returning
    // an empty statement.
    throw std::invalid_argument(QStringLiteral("No final-accounts statement of the kind \"%1\".").arg(k).toStdString());
}

// Each name here needs its branch in ComputeStatement: RegisterFinalAccounts registers whatever
// this list holds, and a name without a branch would throw when the report is run. The spelling
// "VertivalPandLAccount" is part of the key and has to match in all three functions.
QStringList FinalAccountsKinds()
{
    return {QStringLiteral("TrialBalance"),      QStringLiteral("TrialBalanceOpening"), QStringLiteral("PandLAccount"),
            QStringLiteral("VertivalPandLAccount"), QStringLiteral("IncomeExpenditure"), QStringLiteral("BalanceSheet"),
            QStringLiteral("RatioAnalysis"),     QStringLiteral("ReceiptandPayment"),   QStringLiteral("CashFlow"),
            QStringLiteral("FundFlow"),          QStringLiteral("AccountGroup")};
}

void RegisterFinalAccounts()
{
    // The vertical form and the group summary show Refresh and their period but are not read
    // again: Refresh and Detail there change the Detail caption only.
    for (const QString& kind : FinalAccountsKinds())
        define(kind, ComputeStatement, kind != QLatin1String("VertivalPandLAccount") && kind != QLatin1String("AccountGroup"));
}

}  // namespace reports::accounts
