#pragma once
// The final accounts as the accounts display shows them, each computed without a window from
// the ledgers' day totals and the stock movements: trial balances, profit and loss (two-sided
// and vertical), income and expenditure, balance sheet, ratios, receipts and payments, cash
// and fund flow, the account group summary and the stock value statements. Each is also a
// report definition of its kind (RegisterFinalAccounts), with its re-run by the display's
// Refresh and Detail.

#include "reports/accounts/LedgerTotals.h"
#include "reports/accounts/Statement.h"
#include "reports/engine/ReportQuery.h"
#include "reports/engine/ReportRegistry.h"

namespace reports::accounts {

// Trial balance ("TrialBalance"): every group's balance in Debit or Credit, as on `to` when
// `from` is on or before the year start, else the movement of the period; with detail each
// group's ledgers follow it.
Statement TrialBalance(sd::Db& db, const QDate& from, const QDate& to, bool detail);
// With opening balances ("TrialBalanceOpening"): opening, the period's debit or credit, closing.
Statement TrialBalanceOpening(sd::Db& db, const QDate& from, const QDate& to, bool detail);

// Profit and loss account ("PandLAccount"): result the net profit (a loss negative),
// grossProfit the gross profit. With the company's vertical form on and showOnly, the vertical
// form is drawn instead (its result 0). The dates given, and the year start, never change.
Statement PandLAccount(sd::Db& db, const QDate& from, const QDate& to, bool detail, bool showOnly);
// The first day whose ledger totals the profit and loss from `from` reads.
QDate PandLQueryStart(const QDate& from);
// The same over ledger totals already read from PandLQueryStart(from) to `to` (span 0), so a
// statement that reads the ledgers anyway need not read them twice.
Statement PandLAccount(sd::Db& db, const QDate& from, const QDate& to, bool detail, bool showOnly, std::vector<LedgerTotal> totals);
// Vertical form ("VertivalPandLAccount"); from is the query start PandLAccount worked out.
Statement PandLAccountVertical(sd::Db& db, const QDate& from, const QDate& to, bool detail);
// Income and expenditure account ("IncomeExpenditure"): result the income less the expenditure.
Statement IncomeExpenditure(sd::Db& db, const QDate& from, const QDate& to, bool detail);
// Balance sheet as on `to` ("BalanceSheet"), copied into the vertical form when the company asks.
Statement BalanceSheet(sd::Db& db, const QDate& from, const QDate& to, bool detail);
// Twelve ratios of the period ("RatioAnalysis").
Statement FillRatioz(sd::Db& db, const QDate& from, const QDate& to);
// Receipts and payments of the cash and bank ledgers ("ReceiptandPayment"); nothing is drawn
// (after a message) when `from` follows `to`.
Statement ReceiptPayment(sd::Db& db, const QDate& from, const QDate& to);
// Cash flow ("CashFlow") over the cash group's ledgers, fund flow ("FundFlow") over the cash
// and bank groups' ledgers, uncleared postings included.
Statement FillCashFlow(sd::Db& db, const QDate& from, const QDate& to);
Statement FillFundFlow(sd::Db& db, const QDate& from, const QDate& to);
// One account group's movement and its ledgers' ("AccountGroup"); groupName names the caption.
Statement FillAccountGroup(sd::Db& db, qint64 groupId, const QDate& from, const QDate& to, const QString& groupName,
                           bool detail);

// Where a stock value statement is opened from: the accounts display (costing and batch
// management followed) or the report display (valuation rates only).
enum class StockStatementCopy { AccountsDisplay, ReportDisplay };
struct StockStatementCaller {
    StockStatementCopy copy = StockStatementCopy::AccountsDisplay;
    QString caption;  // the calling window's
    QDate from, to;   // its pickers
    QString categoryCell;  // column 9 of the clicked closing-stock row
};
// The item-wise opening (opening true) or closing stock value statement behind a stock row of
// the final accounts, filled as the generic filler fills a report (messages as it gives them).
FillResult ShowStockStatement(sd::Db& db, bool opening, const StockStatementCaller& caller);

// The statement a request names by its kind (one of FinalAccountsKinds()), with what the
// display sets besides its grid; throws std::invalid_argument for another kind.
Statement ComputeStatement(sd::Db& db, const ReportRequest& request);
QStringList FinalAccountsKinds();

// The report kinds above with their computations, re-runs and toolbar buttons. The request's
// detail is the Detail button; options "Advanced" (the Advanced button: a trial balance's
// Refresh shows the form it stands at), "blnShowOnly" (profit and loss; default true),
// "GroupID" and "GroupName" (account group summary).
void RegisterFinalAccounts();

}  // namespace reports::accounts
