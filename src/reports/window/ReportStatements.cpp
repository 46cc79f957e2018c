/*
 * Turns the loosely keyed options of a window-open request into the typed request the report
 * engine works from. A fixed table links statement procedures to their report kinds and window
 * names; StatementNamed finds what the request asks for, StatementOf looks that up, and RequestOf
 * adds the period, ledger, voucher types and the rest. A finished ReportRequest carried in the
 * options takes precedence over the separate options in both StatementNamed and RequestOf.
 */
#include "reports/window/ReportStatements.h"

#include "core/AppState.h"
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/statements/PartyStatements.h"

#include <QHash>

namespace reportwin {

namespace {

// The statement procedures the program asks for, with the kinds their reports are registered by.
const QHash<QString, Statement>& statements()
{
    // Built on the first call and constant afterwards, so the iterators and references StatementOf
    // takes from it stay valid. The key may differ from the kind beside it: "FillNegativeBalance"
    // gives the kind "NegativeLedger", while "NegativeBalance" is a kind of its own under the same
    // window name.
    static const QHash<QString, Statement> list = {
        {QStringLiteral("TrialBalance"), {QStringLiteral("TrialBalance"), QStringLiteral("Trial Balance")}},
        {QStringLiteral("TrialBalanceOpening"), {QStringLiteral("TrialBalanceOpening"), QStringLiteral("Trial Balance")}},
        {QStringLiteral("PandLAccount"), {QStringLiteral("PandLAccount"), QStringLiteral("Profit and Loss Account")}},
        {QStringLiteral("IncomeExpenditure"), {QStringLiteral("IncomeExpenditure"), QStringLiteral("Income & Expenditure A/C")}},
        {QStringLiteral("BalanceSheet"), {QStringLiteral("BalanceSheet"), QStringLiteral("Balance Sheet")}},
        {QStringLiteral("ReceiptPayment"), {QStringLiteral("ReceiptandPayment"), QStringLiteral("Receipts & Payments A/C")}},
        {QStringLiteral("FillDayBook"), {QStringLiteral("FillDayBook"), QStringLiteral("Day Book")}},
        {QStringLiteral("FillNegativeBalance"), {QStringLiteral("NegativeLedger"), QStringLiteral("Negative Ledger")}},
        {QStringLiteral("FillRatioz"), {QStringLiteral("RatioAnalysis"), QStringLiteral("Ratio Analysis")}},
        {QStringLiteral("FillFundFlow"), {QStringLiteral("FundFlow"), QStringLiteral("Fund Flow")}},
        {QStringLiteral("FillCashFlow"), {QStringLiteral("CashFlow"), QStringLiteral("Cash Flow")}},
        {QStringLiteral("BankReconciliation"), {QStringLiteral("BankReconciliation"), QStringLiteral("Bank Reconciliation")}},
        {QStringLiteral("FillLedger"), {QStringLiteral("FillLedger"), QStringLiteral("Ledger Statement")}},
        {QStringLiteral("ShowBillWiseAgeing"), {QStringLiteral("BILLWISE AGEING REPORT"), QStringLiteral("BillWise Ageing")}},
        // The sales window's points label opens the analysis window's point ledger.
        {QStringLiteral("CustomerPointLedger"),
         {reports::analysis::InlineKind(QLatin1String(reports::analysis::kPointLedger)),
          QStringLiteral("Customer Wise Point Ledger")}},
        {QStringLiteral("VarianceAnalysis"), {QStringLiteral("VarianceAnalysis"), QStringLiteral("Budget Variance")}},
        {QStringLiteral("FillOutstanding"), {QLatin1String(reports::statements::kOutstandingBills), QStringLiteral("Outstanding Statement")}},
        {QStringLiteral("NegativeBalance"), {QStringLiteral("NegativeBalance"), QStringLiteral("Negative Ledger")}},
        {QStringLiteral("SalesCounterREport"), {QStringLiteral("SalesCounterREport"), QStringLiteral("Counter Sales")}},
        {QStringLiteral("SalesCounterDetailReport"), {QStringLiteral("SalesCounterReportDetail"), QStringLiteral("Counter Sales")}},
        {QStringLiteral("SerialNoStock"), {QStringLiteral("SERIALNOSTOCK"), QStringLiteral("Stock Serial No Wise")}},
        {QStringLiteral("FillTransactionStatistics"), {QStringLiteral("TransactionStatistics"), QStringLiteral("Transaction Statistics")}},
    };
    return list;
}

reports::VoucherTypeFilter vchTypesOf(const QVariant& v)
{
    // A string list is taken whole, entry by entry. Anything else is read as text and trimmed to
    // one name, even if it holds commas; a missing or blank value leaves the names empty.
    reports::VoucherTypeFilter f;
    if (v.typeId() == QMetaType::QStringList)
        f.names = v.toStringList();
    else if (!v.toString().trimmed().isEmpty())
        f.names = {v.toString().trimmed()};
    return f;
}

}  // namespace

Statement StatementOf(const QString& statement)
{
    // Procedure names are tried first, by exact case; only then are the kinds searched. "CashFlow"
    // is no key, so the loop finds it as the kind of "FillCashFlow" and returns the name "Cash
    // Flow".
    if (const auto it = statements().constFind(statement); it != statements().constEnd())
        return *it;
    // A kind given for itself (a re-run, Advanced) is named as its statement is.
    for (const Statement& s : statements())
        if (s.kind == statement)
            return s;
    return {statement, statement};
}

QString StatementNamed(const sd::OpenRequest& open)
{
    if (const QVariant whole = open.options.value(QStringLiteral("ReportRequest")); whole.canConvert<reports::ReportRequest>())
        return whole.value<reports::ReportRequest>().kind;
    // An empty "Statement" counts as none, so "Report" is read in its place.
    const QString statement = open.options.value(QStringLiteral("Statement")).toString();
    return statement.isEmpty() ? open.options.value(QStringLiteral("Report")).toString() : statement;
}

reports::ReportRequest RequestOf(const sd::OpenRequest& open)
{
    // A finished request goes back untouched: no date is defaulted and the other options beside it
    // are not read.
    if (const QVariant whole = open.options.value(QStringLiteral("ReportRequest")); whole.canConvert<reports::ReportRequest>())
        return whole.value<reports::ReportRequest>();
    reports::ReportRequest r;
    // A working copy from which each option is removed as it is read, so that what remains at the
    // end is exactly what no field of the request has taken.
    QVariantMap rest = open.options;
    r.kind = StatementOf(StatementNamed(open)).kind;
    rest.remove(QStringLiteral("Statement"));
    rest.remove(QStringLiteral("Report"));
    r.title = rest.take(QStringLiteral("Title")).toString();
    r.from = rest.take(QStringLiteral("FromDate")).toDate();
    r.to = rest.take(QStringLiteral("ToDate")).toDate();
    // A missing or unreadable date converts to an invalid one. Each end of the period is defaulted
    // by itself, so a request with only "ToDate" keeps that date.
    if (!r.from.isValid())
        r.from = AppState.gdtAppDate;
    if (!r.to.isValid())
        r.to = AppState.gdtAppDate;
    // Zero stands for no ledger, whether the option is missing, zero or not a number. With the
    // request's own id zero as well, the id list stays empty.
    const qint64 ledger = rest.take(QStringLiteral("LedgerID")).toLongLong();
    if (ledger != 0)
        r.ids = {ledger};
    else if (open.id != 0)
        r.ids = {open.id};
    r.vchTypes = vchTypesOf(rest.take(QStringLiteral("VchTypeSql")));
    r.detail = rest.take(QStringLiteral("blnDetail")).toBool();
    // These two concern the window and not the report, so they are dropped before the rest becomes
    // the report's options.
    for (const char* instance : {"NewInstance", "SingleInstance"})
        rest.remove(QString::fromLatin1(instance));
    r.options = rest;
    return r;
}

}  // namespace reportwin
