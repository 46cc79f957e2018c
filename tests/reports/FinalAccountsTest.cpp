// The final accounts of the small books, each compared whole with its golden file on both
// engines, and the figures a reader checks first asserted on their own.
#include "FinalAccountsFixture.h"
#include "Golden.h"

#include "core/Settings.h"
#include "reports/engine/ReportRegistry.h"

using namespace finalaccts;
namespace fa = reports::accounts;

namespace {
// Builds the same small quarter with quarterBooks(), runs one or more statement functions on it
// and reads the returned tables cell by cell. The expected figures follow from a few bookings:
// cash opens at 5000.00, sales bring in 1250.50, purchases take 800.00 and rent 300.00, which
// leaves cash at 5150.50 and a net profit of 150.50. The openings' debits exceed their credits by
// 2000, so a difference row has to appear wherever openings are counted. Rows are found by their
// label through rowOf, and data starts in row 1. Changing the bookings means recomputing the
// literals here as well as the golden files.
class FinalAccountsStatementsTest : public FinalAccountsTest {};
}  // namespace

// The debit side is cash 5150.50, purchases 800.00 and rent 300.00, together 6250.50. On the
// credit side sales give 1250.50 and the opening difference 2000, which leaves 3000.00 for the
// other credit rows.
TEST_P(FinalAccountsStatementsTest, TrialBalanceAgreesWithTheOpeningDifferenceOnTheCreditSide)
{
    quarterBooks();
    const fa::Statement plain = fa::TrialBalance(db(), AppState.gdtFYStart, kQuarterEnd, false);
    const reports::ReportTable& t = plain.table;
    EXPECT_EQ(t.title, "Trial balance from :01-Apr-2026  To   30-Jun-2026");
    EXPECT_EQ(t.text(1, 0), "DIFFERENCE IN OPENING BALANCE");
    EXPECT_EQ(t.text(1, 2), "2000");
    // rowOf ignores the indentation of a label and gives -1 when there is no such row, hence the
    // check before the index is used.
    const int cash = rowOf(t, 0, "CASH");
    ASSERT_GT(cash, 0);
    EXPECT_EQ(t.text(cash, 1), "5150.50");
    EXPECT_TRUE(t.style(cash, 0).bold.value_or(false));
    // One more filled row follows the totals, so they stand one above the last filled row.
    const int totals = lastFilledRow(t) - 1;
    EXPECT_EQ(t.text(totals, 1), "6250.5");
    EXPECT_EQ(t.text(totals, 2), "6250.5");
    EXPECT_EQ(plain.helpContext, 184);
    EXPECT_TRUE(reportstest::MatchesGolden("final_trial_balance", t.toText()));

    // Detail lists each group's ledgers under it, apart from the group amounts; the totals stay.
    const reports::ReportTable detail = fa::TrialBalance(db(), AppState.gdtFYStart, kQuarterEnd, true).table;
    const int rent = rowOf(detail, 0, "RENT");
    ASSERT_GT(rent, 0);
    EXPECT_EQ(detail.text(rent, 0), "     RENT");
    // A ledger's amount carries twenty trailing spaces that set it off from the group amounts. A
    // comparison with the bare figure would fail, so other tests trim such a cell first.
    EXPECT_EQ(detail.text(rent, 1), "300.00" + QString(20, ' '));
    EXPECT_EQ(detail.text(rent, 4), "LEDGER");
    // The group stands directly above its first ledger, and with detail on it loses the bold that
    // the plain form gives its rows.
    EXPECT_EQ(detail.text(rent - 1, 0), "InDirect Expense");
    EXPECT_FALSE(detail.style(rent - 1, 0).bold.value_or(false));
    EXPECT_EQ(detail.text(lastFilledRow(detail) - 1, 1), "6250.5");
    EXPECT_TRUE(reportstest::MatchesGolden("final_trial_balance_detail", detail.toText()));
}

// The sale falls before 14-Apr, so what remains is the 800.00 and 300.00 paid out of cash. Both
// totals are therefore 1100, and openings play no part.
TEST_P(FinalAccountsStatementsTest, TrialBalanceOfALaterPeriodShowsItsMovementOnly)
{
    quarterBooks();
    const reports::ReportTable t = fa::TrialBalance(db(), QDate(2026, 4, 14), kQuarterEnd, false).table;
    // The period's rows balance: no difference row, the first group in row 1.
    EXPECT_NE(t.text(1, 0), "DIFFERENCE IN OPENING BALANCE");
    EXPECT_EQ(t.text(rowOf(t, 0, "CASH"), 2), "1100.00");
    // The capital has an opening but no movement in this period, so its group must have no row at
    // all, not an empty one.
    EXPECT_EQ(rowOf(t, 0, "Capital Account"), -1);
    const int totals = lastFilledRow(t) - 1;
    EXPECT_EQ(t.text(totals, 1), "1100");
    EXPECT_EQ(t.text(totals, 2), "1100");
}

// Starting on 10-Apr puts the cash opening of 5000.00 before the period and the sale inside it.
// Cash then moves by 1250.50 - 800.00 - 300.00 = 150.50 and closes at 5150.50 Dr.
TEST_P(FinalAccountsStatementsTest, OpeningTrialBalanceAddsUpOnEveryRow)
{
    quarterBooks();
    const fa::Statement s = fa::TrialBalanceOpening(db(), QDate(2026, 4, 10), kQuarterEnd, true);
    const reports::ReportTable& t = s.table;
    EXPECT_EQ(t.kind, "TrialBalanceOpening");
    EXPECT_EQ(s.helpContext, 186);
    const int cash = rowOf(t, 0, "CASH");
    ASSERT_GT(cash, 0);
    EXPECT_EQ(t.text(cash, 1), "5000.00 Dr");
    EXPECT_EQ(t.text(cash, 2), "150.50");
    EXPECT_EQ(t.text(cash, 4), "5150.50 Dr");
    EXPECT_EQ(t.style(cash, 3).backColor, 8438015);
    // Turns a balance with its side into a signed number, debit positive and credit negative:
    // "5000.00 Dr" gives 5000 and "2000.00 Cr" gives -2000. A cell without a side counts as
    // positive.
    auto signedOf = [](const QString& text) {
        const double v = reports::LeadingNumber(text.trimmed());
        return text.contains(" Cr") ? -v : v;
    };
    int checked = 0;
    for (int r = 1; r < t.rowCount(); ++r) {
        // The difference row and the totals carry neither mark in column 6 and are passed over,
        // since the sum below is meant for group and ledger rows.
        if (t.text(r, 6) != "GROUP" && t.text(r, 6) != "LEDGER")
            continue;
        const double opening = signedOf(t.text(r, 1)), closing = signedOf(t.text(r, 4));
        const double debit = reports::LeadingNumber(t.text(r, 2)), credit = reports::LeadingNumber(t.text(r, 3));
        EXPECT_NEAR(opening + debit - credit, closing, 0.001) << t.text(r, 0).toStdString();
        ++checked;
    }
    // Guards against the loop passing without having compared anything, as it would if the marks
    // in column 6 changed.
    EXPECT_GE(checked, 8);
    // The openings' difference (debits above credits) is a credit before the period and after
    // it, and no part of the period's movement.
    EXPECT_EQ(t.text(1, 0), "DIFFERENCE IN OPENING BALANCE");
    EXPECT_EQ(t.text(1, 1), "2000.00 Cr");
    EXPECT_EQ(t.text(1, 3), "");
    EXPECT_EQ(t.text(1, 4), "2000.00 Cr");
    ExpectOpeningTrialBalanceAgrees(t);
    EXPECT_TRUE(reportstest::MatchesGolden("final_trial_balance_opening", t.toText()));

    // From the openings' own day they are the period's movement: the difference is too.
    const reports::ReportTable withOpenings = fa::TrialBalanceOpening(db(), QDate(2026, 3, 31), kQuarterEnd, false).table;
    // The openings are dated 31-Mar, so a period starting that day contains them. The 2000 moves
    // from the opening column to the period's credit column, while a start on 10-Apr shows it as
    // 2000.00 Cr before the period.
    EXPECT_EQ(withOpenings.text(1, 1), "");
    EXPECT_EQ(withOpenings.text(1, 3), "2000");
    ExpectOpeningTrialBalanceAgrees(withOpenings);
}

// The first section ends with the gross profit, 1250.50 - 800.00 = 450.50. It is carried to the
// credit side of the second section, where rent of 300.00 and the net profit of 150.50 use it up,
// so both last totals are 450.50.
TEST_P(FinalAccountsStatementsTest, ProfitAndLossBringsTheGrossProfitDownAndEndsWithTheNetProfit)
{
    quarterBooks();
    const QDate yearStart = AppState.gdtFYStart;
    const fa::Statement s = fa::PandLAccount(db(), yearStart, kQuarterEnd, false, true);
    const reports::ReportTable& t = s.table;
    EXPECT_DOUBLE_EQ(s.result, 150.5);
    EXPECT_DOUBLE_EQ(s.grossProfit, 450.5);
    EXPECT_EQ(s.helpContext, 152);
    EXPECT_EQ(s.from, yearStart);
    // The year start is shared application state that other statements take their period from, so
    // running this one must leave it as it was.
    EXPECT_EQ(AppState.gdtFYStart, yearStart);
    const int gross = rowOf(t, 0, "Gross Profit");
    ASSERT_GT(gross, 0);
    EXPECT_EQ(t.text(gross, 2), "450.50");
    // The same label is searched in column 5, the credit side, and must come lower than on the
    // debit side: the profit is brought down only after it has been struck.
    const int broughtDown = rowOf(t, 5, "Gross Profit");
    ASSERT_GT(broughtDown, gross);
    EXPECT_EQ(t.text(broughtDown, 7), "450.50");
    const int totals = lastFilledRow(t) - 1;
    EXPECT_EQ(t.text(totals - 2, 0), "Net Profit");
    EXPECT_EQ(t.text(totals - 2, 2), "150.50");
    EXPECT_EQ(t.text(totals, 2), "450.50");
    EXPECT_EQ(t.text(totals, 7), "450.50");
    EXPECT_TRUE(reportstest::MatchesGolden("final_profit_and_loss", t.toText()));
}

// BLNVERTICAL changes the shown form and with it what the function returns. The shown vertical
// form reports a result of 0, so a caller that needs the profit must pass false as the last
// argument, which yields 150.5 even while the setting is on.
TEST_P(FinalAccountsStatementsTest, VerticalFormIsShownWhileTheBalanceSheetStillGetsTheProfit)
{
    quarterBooks();
    mdlMain::WriteAppSetting(db(), "BLNVERTICAL", "1");
    const fa::Statement shown = fa::PandLAccount(db(), AppState.gdtFYStart, kQuarterEnd, false, true);
    EXPECT_EQ(shown.result, 0);
    const reports::ReportTable& v = shown.table;
    EXPECT_EQ(v.kind, "VertivalPandLAccount");
    EXPECT_EQ(v.title, "Vertical Profit and Loss Account from :31/Mar/2026  To   30-Jun-2026");
    // The label itself holds the working, sales less purchases, so a change in how these numbers
    // are formatted changes the row's name too.
    EXPECT_GT(rowOf(v, 0, "Gross Profit =1250.5 - 800"), 0);
    const int net = rowOf(v, 0, "NET PROFIT");
    ASSERT_GT(net, 0);
    EXPECT_EQ(v.text(net, 5), "150.50");
    EXPECT_TRUE(reportstest::MatchesGolden("final_profit_and_loss_vertical", v.toText()));
    // The vertical form is not re-run by Refresh.
    reports::ReportRequest req;
    req.kind = v.kind;
    EXPECT_FALSE(reports::RerunRequest(req, AppState.gdtFYStart, kQuarterEnd));

    // Same books and same setting as above, with only the last argument different. The balance
    // sheet's profit row below must show this figure and not the vertical form's 0.
    EXPECT_DOUBLE_EQ(fa::PandLAccount(db(), AppState.gdtFYStart, kQuarterEnd, false, false).result, 150.5);
    const reports::ReportTable sheet = fa::BalanceSheet(db(), AppState.gdtFYStart, kQuarterEnd, false).table;
    const int profit = rowOf(sheet, 0, "Profit [Current Year]");
    ASSERT_GT(profit, 0);
    EXPECT_EQ(sheet.text(profit, 2), "150.50");
    EXPECT_EQ(sheet.columnCount(), 5);  // the vertical copy
    EXPECT_GT(rowOf(sheet, 0, "TOTAL ASSETS :"), 0);
}

// Income of 1250.50 less purchases of 800.00 and rent of 300.00 gives the same 150.50 as the
// profit and loss account. Ledger names get "To " on the expense side and "By " on the income
// side, and rowOf needs that prefix in the label.
TEST_P(FinalAccountsStatementsTest, IncomeAndExpenditureEndsWithTheExcessOfIncome)
{
    quarterBooks();
    const fa::Statement s = fa::IncomeExpenditure(db(), AppState.gdtFYStart, kQuarterEnd, true);
    const reports::ReportTable& t = s.table;
    EXPECT_DOUBLE_EQ(s.result, 150.5);
    const int excess = rowOf(t, 0, "Excess of Income over Expense");
    ASSERT_GT(excess, 0);
    EXPECT_EQ(t.text(excess, 2), "150.50");
    const int rent = rowOf(t, 0, "To RENT");
    ASSERT_GT(rent, 0);
    EXPECT_EQ(t.text(rent, 0), "     To RENT");
    EXPECT_GT(rowOf(t, 5, "By SALES"), 0);
    EXPECT_TRUE(reportstest::MatchesGolden("final_income_expenditure", t.toText()));
}

TEST_P(FinalAccountsStatementsTest, BalanceSheetBalancesWithoutCountingTheOpeningsTwice)
{
    quarterBooks();
    const QDate yearStart = AppState.gdtFYStart;
    const reports::ReportTable first = fa::BalanceSheet(db(), yearStart, kQuarterEnd, false).table;
    const int profit = rowOf(first, 0, "Profit [Current Year]");
    ASSERT_GT(profit, 0);
    EXPECT_EQ(first.text(profit, 0), "     Profit [Current Year]");
    EXPECT_EQ(first.text(profit, 2), "150.50");
    EXPECT_EQ(first.text(profit, 3), "P&L");
    // The label spells out both parts of the difference, stock and ledgers, so it has to be
    // searched with its exact amounts and spacing. Here the whole 2000 comes from the ledgers.
    const int diff = rowOf(first, 0, "Diff In Op Balance (Stock : 0,  Ledger :2000)");
    ASSERT_GT(diff, 0);
    EXPECT_EQ(first.text(diff, 2), "2000.00");
    const int stock = rowOf(first, 5, "CLOSING STOCK");
    ASSERT_GT(stock, 0);
    // These books hold no stock. The row stays, but its amount is left empty instead of showing a
    // zero.
    EXPECT_EQ(first.text(stock, 7), "");
    // Ledger 0 (the openings' counter-ledger, in a group of nature Capital) is not a liability.
    EXPECT_EQ(rowOf(first, 0, "Capital"), -1);
    const int totals = lastFilledRow(first) - 1;
    // Cash of 5150.50 is the whole asset side. Opposite stand the profit of 150.50, the difference
    // of 2000.00 and 3000.00 of other liabilities. These totals have a thousands separator, which
    // must be removed before they are read as numbers.
    EXPECT_EQ(first.text(totals, 2), "5,150.50");
    EXPECT_EQ(first.text(totals, 7), "5,150.50");
    EXPECT_TRUE(reportstest::MatchesGolden("final_balance_sheet", first.toText()));
    // A second run must give the same text. Openings added again, or state left behind by the
    // first run, would show here.
    EXPECT_EQ(fa::BalanceSheet(db(), yearStart, kQuarterEnd, false).table.toText(), first.toText());
    EXPECT_EQ(AppState.gdtFYStart, yearStart);
}

TEST_P(FinalAccountsStatementsTest, ReceiptsAndPaymentsLeaveTransfersBetweenCashAndBankOut)
{
    quarterBooks();
    // Moves 1000 from cash (ledger 3) to the bank (ledger 4). Cash closes at 5150.50 - 1000.00 =
    // 4150.50, and the two closing balances together are still 5150.50.
    sdtest::golden::SaveAccountsVoucher(db(), "Contra", QDate(2026, 5, 2), 4, books::kDr, {{3, "1000"}});
    const fa::Statement s = fa::ReceiptPayment(db(), AppState.gdtFYStart, kQuarterEnd);
    const reports::ReportTable& t = s.table;
    EXPECT_EQ(t.text(1, 0), "Opening Balance");
    const int cash = rowOf(t, 0, "CASH");
    ASSERT_GT(cash, 0);
    EXPECT_EQ(t.text(cash, 0), "    CASH");
    EXPECT_EQ(t.text(cash, 1), "5000.00");
    EXPECT_EQ(t.text(rowOf(t, 0, "SALES"), 1), "1250.50");
    EXPECT_EQ(t.text(rowOf(t, 2, "PURCHASE"), 3), "800.00");
    EXPECT_EQ(t.text(rowOf(t, 2, "RENT"), 3), "300.00");
    // The contra is neither a receipt nor a payment: the bank shows only in the closing balance.
    const int closing = rowOf(t, 2, "Closing Balance");
    ASSERT_GT(closing, 0);
    EXPECT_EQ(rowOf(t, 0, "BANK"), -1);
    EXPECT_EQ(rowOf(t, 2, "BANK"), closing + 1);
    EXPECT_EQ(t.text(closing + 1, 2), "    BANK");
    EXPECT_EQ(t.text(closing + 1, 3), "1000.00");
    EXPECT_EQ(t.text(closing + 2, 2), "    CASH");
    EXPECT_EQ(t.text(closing + 2, 3), "4150.50");
    const int total = rowOf(t, 0, "Total");
    // Opening 5000.00 plus receipts of 1250.50 on the left equals payments of 1100.00 plus closing
    // balances of 5150.50 on the right. Counting the contra as a receipt and a payment would raise
    // both totals by 1000.
    EXPECT_EQ(t.text(total, 1), "6250.50");
    EXPECT_EQ(t.text(total, 3), "6250.50");
    EXPECT_TRUE(reportstest::MatchesGolden("final_receipts_payments", t.toText()));

    const fa::Statement backwards = fa::ReceiptPayment(db(), kQuarterEnd, AppState.gdtFYStart);
    // Reversed dates are refused with a message: nothing is drawn, and the table keeps just its
    // heading row.
    EXPECT_FALSE(backwards.drawn);
    EXPECT_EQ(backwards.table.rowCount(), 1);
    EXPECT_EQ(msgs().last(), "Fromdate is greater than todate. Please enter dates correctly");
}

TEST_P(FinalAccountsStatementsTest, CashAndFundFlowNetTheirInflowsAgainstTheirOutflows)
{
    quarterBooks();
    const reports::ReportTable cash = fa::FillCashFlow(db(), AppState.gdtFYStart, kQuarterEnd).table;
    // The two headings divide the table, so a ledger's side is told by its row number: sales must
    // lie between them and purchases below the second.
    const int in = rowOf(cash, 0, "IN FLOW"), out = rowOf(cash, 0, "OUT FLOW");
    ASSERT_GT(in, 0);
    ASSERT_GT(out, in);
    const int sales = rowOf(cash, 0, "SALES");
    EXPECT_GT(sales, in);
    EXPECT_LT(sales, out);
    EXPECT_EQ(cash.text(sales, 1), "1250.50");
    EXPECT_EQ(cash.text(sales, 3), "1");
    EXPECT_GT(rowOf(cash, 0, "PURCHASE"), out);
    EXPECT_EQ(cash.text(rowOf(cash, 0, "PURCHASE"), 1), "800.00");
    EXPECT_EQ(cash.text(rowOf(cash, 0, "RENT"), 1), "300.00");
    EXPECT_EQ(cash.text(rowOf(cash, 0, "Net Flow   [ Inflow - Outflow ]"), 2), "150.50");
    EXPECT_TRUE(reportstest::MatchesGolden("final_cash_flow", cash.toText()));

    const reports::ReportTable fund = fa::FillFundFlow(db(), AppState.gdtFYStart, kQuarterEnd).table;
    EXPECT_EQ(fund.text(rowOf(fund, 0, "Increase of Working Capital"), 2), "150.50");
    EXPECT_TRUE(reportstest::MatchesGolden("final_fund_flow", fund.toText()));
    // Nothing is booked from June on. A movement of exactly zero is labelled as a release of
    // working capital, not as an increase.
    const reports::ReportTable quiet = fa::FillFundFlow(db(), QDate(2026, 6, 1), kQuarterEnd).table;
    EXPECT_EQ(quiet.text(rowOf(quiet, 0, "Release of Working Capital"), 2), "0.00");
}

TEST_P(FinalAccountsStatementsTest, GroupSummaryLeavesOutALedgerWhoseMovementsCancelOut)
{
    quarterBooks();
    constexpr qint64 kTravel = 803;
    sdtest::golden::SaveLedger(db(), kTravel, "TRAVEL", "TRAVEL", 9, 0, "Dr");
    // The payment and the receipt of 75 cancel out, leaving TRAVEL with movements but no balance.
    // It must not be listed, and the group must stay at the 300.00 of rent.
    sdtest::golden::SaveAccountsVoucher(db(), "Payment", QDate(2026, 5, 4), 3, books::kCr, {{kTravel, "75"}});
    sdtest::golden::SaveAccountsVoucher(db(), "Receipt", QDate(2026, 5, 6), 3, books::kDr, {{kTravel, "75"}});
    const fa::Statement s = fa::FillAccountGroup(db(), 9, AppState.gdtFYStart, kQuarterEnd, "InDirect Expense", true);
    const reports::ReportTable& t = s.table;
    EXPECT_EQ(t.text(1, 0), "InDirect Expense");
    EXPECT_EQ(t.text(1, 1), "300.00");
    EXPECT_EQ(t.text(2, 0), "     RENT");
    EXPECT_EQ(t.text(2, 1), "300.00");
    EXPECT_EQ(rowOf(t, 0, "TRAVEL"), -1);
    EXPECT_TRUE(reportstest::MatchesGolden("final_group_summary", t.toText()));
}

TEST_P(FinalAccountsStatementsTest, AGroupWhoseNameHoldsAQuoteStillListsItsLedgers)
{
    quarterBooks();
    // The doubled quote is SQL's way of writing one quote inside a string. The group's name is
    // also stored with its ledgers, so both tables are renamed; otherwise the two would no longer
    // match.
    db().exec("UPDATE tblAccountGroup SET AccountGroup = 'Owner''s Expense' WHERE AccountGroupID = 9");
    db().exec("UPDATE tblLedger SET GroupName = 'Owner''s Expense' WHERE AccountGroupID = 9");
    for (const bool twoSided : {true, false}) {
        const reports::ReportTable t = twoSided ? fa::PandLAccount(db(), AppState.gdtFYStart, kQuarterEnd, true, true).table
                                                : fa::IncomeExpenditure(db(), AppState.gdtFYStart, kQuarterEnd, true).table;
        const int group = rowOf(t, 0, "Owner's Expense");
        ASSERT_GT(group, 0) << t.kind.toStdString();
        EXPECT_EQ(t.text(group + 1, 0).trimmed(), twoSided ? "RENT" : "To RENT") << t.kind.toStdString();
        EXPECT_EQ(t.text(group + 1, 1), "300.00");
    }
    // Any message raised while the statements were built fails the test, even if the rows came out
    // right.
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
}

// A TEST_P body runs only for a suite that is instantiated with parameters, so a further fixture
// class needs a line of its own.
SD_DB_TEST_SUITE(FinalAccountsStatementsTest);
