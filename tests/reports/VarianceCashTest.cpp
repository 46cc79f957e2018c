// The budget variance and the cash balance on both engines: budgets against the debits of each
// group's ledgers month by month (a month moved to the credit shows nothing), a budget's period
// over the pickers' dates; and each posted day's sales and purchases.
#include "Golden.h"
#include "StatementTest.h"

#include "books/Accounts.h"
#include "books/engine/Budget.h"
#include "core/AppState.h"

using namespace reports::statements;

namespace {

class VarianceCashTest : public reportstest::StatementTest {
protected:
    // Budgets of January to March 2027 for the indirect expenses (9) and the employees (20, no ledgers).
    void budget()
    {
        db().exec("UPDATE tblAccountGroup SET MaintainBudget = 1 WHERE AccountGroupID IN (9, 20)");
        ASSERT_TRUE(books::budget::Save(db(), {QDate(2027, 1, 1), QDate(2027, 3, 31)},
                                        {{9, 1, 2027, "5000"}, {9, 2, 2027, "10000"}, {20, 1, 2027, "800"}}));
        sd::Transaction tx(db());
        // Other expenses (group 9) paid in cash: 12,500 in February, 300 back in March, 1,000 in December.
        mdlAccounts::PostAccounts(db(), "Payment", QDate(2027, 2, 10), 23, 3, "501", "1", 12500);
        mdlAccounts::PostAccounts(db(), "Receipt", QDate(2027, 3, 5), 3, 23, "502", "1", 300);
        mdlAccounts::PostAccounts(db(), "Payment", QDate(2026, 12, 5), 23, 3, "503", "2", 1000);
        tx.commit();
    }
};

}  // namespace

TEST_P(VarianceCashTest, EachBudgetedGroupSetsItsMonthsBudgetAgainstItsLedgersDebits)
{
    budget();
    reports::ReportRequest r = request(kVarianceAnalysis, AppState.gdtAppDate, AppState.gdtAppDate);
    r.title = "Budget Variance";
    const reports::ReportTable t = compute(r);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.fixedRows, 2);
    EXPECT_EQ(t.columnCount(), 13);
    const QStringList months = {t.text(0, 1), t.text(0, 4), t.text(0, 7)};
    EXPECT_EQ(months, (QStringList{"Jan-2027", "Feb-2027", "Mar-2027"}));
    QStringList second;
    for (int c = 1; c < t.columnCount(); ++c)
        second << t.text(1, c);
    EXPECT_EQ(second, (QStringList{"Budgeted", "Actual", "Variance", "Budgeted", "Actual", "Variance", "Budgeted", "Actual",
                                   "Variance", "TotalBudgeted", "Total Actual", "Total Variance"}));

    const int expenses = rowOf(t, "InDirect Expense"), staff = rowOf(t, "EMPLOYEE");
    ASSERT_GT(expenses, 0);
    ASSERT_GT(staff, 0);
    EXPECT_EQ(t.row(expenses).rowData.toLongLong(), 9);
    // January: a budget, nothing spent; February over budget; March moved to the credit.
    const QStringList row = [&] {
        QStringList cells;
        for (int c = 1; c < t.columnCount(); ++c)
            cells << t.text(expenses, c);
        return cells;
    }();
    EXPECT_EQ(row, (QStringList{"5000", "", "", "10000", "12500", "2500", "", "", "", "15000", "12500", "2500"}));
    EXPECT_EQ(t.text(staff, 1), "800");
    EXPECT_EQ(t.text(staff, 10), "800");
    EXPECT_EQ(t.text(staff, 11), "0");
    EXPECT_TRUE(reportstest::MatchesGolden("budget_variance", t.toText()));
}

TEST_P(VarianceCashTest, WithoutABudgetTheMonthsAreThePickersAndEveryBudgetIsEmpty)
{
    db().exec("UPDATE tblAccountGroup SET MaintainBudget = 1 WHERE AccountGroupID = 9");
    const reports::ReportTable t = compute(request(kVarianceAnalysis, QDate(2026, 4, 10), QDate(2026, 5, 20)));
    EXPECT_EQ(t.text(0, 1), "Apr-2026");
    EXPECT_EQ(t.text(0, 4), "May-2026");
    EXPECT_EQ(t.columnCount(), 10);
    const int expenses = rowOf(t, "InDirect Expense");
    ASSERT_GT(expenses, 0);
    EXPECT_TRUE(t.text(expenses, 1).isEmpty());
    EXPECT_EQ(t.text(expenses, 7), "0");
}

TEST_P(VarianceCashTest, TheCashBalanceListsThePostedDaysWithTheirSalesLessPurchases)
{
    const reports::ReportTable t = compute(request(kCashBalance, kApril, kJune));
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(t.title, "Cash Balance from :01-Apr-2026  To   30-Jun-2026");
    QStringList days;
    for (int r = 1; r < t.rowCount() && !t.text(r, 1).startsWith(u'-'); ++r)
        days << t.text(r, 0) + u' ' + t.text(r, 1) + u' ' + t.text(r, 2) + u' ' + t.text(r, 3);
    // 05-Apr purchases only; 08-Apr the sale (not the cancelled bill or the quotation); 25-Apr a
    // receipt alone. 09-Apr and 12-May have bills and no postings, 13-May an uncleared one only.
    EXPECT_EQ(days, (QStringList{"05-Apr-2026 0.00 1050.00 -1050.00", "08-Apr-2026 2100.00 0.00 2100.00",
                                 "25-Apr-2026 0.00 0.00 0.00"}));
    const int total = rowOf(t, "Total : ");
    ASSERT_GT(total, 0);
    EXPECT_EQ(t.text(total, 1), "2100.00");
    EXPECT_EQ(t.text(total, 2), "1050.00");
    EXPECT_EQ(t.text(total, 3), "1050.00");
    EXPECT_TRUE(reportstest::MatchesGolden("cash_balance", t.toText()));
}

SD_DB_TEST_SUITE(VarianceCashTest);
