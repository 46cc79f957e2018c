// The statements in the display window, offscreen: the budget window's Variance opens the budget's
// months with their budgets and actuals, and the VAT computation is computed again from the toolbar.
#include "ReportWindowFixture.h"

#include "books/Accounts.h"
#include "books/engine/Budget.h"
#include "books/window/frmBudget.h"
#include "reports/statements/Statements.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// Both tests read the display window through its table model, with shown() giving a cell's text.
// They differ in how they get the window: one finds the window that the budget form opened, the
// other gets it from show() with a request of its own.
class StatementWindowTest : public reportwintest::ReportWindowTest {
protected:
    void SetUp() override
    {
        reportwintest::ReportWindowTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        reports::statements::RegisterStatements();
    }
    // The display window the program opened (not one the test made itself).
    reportwin::frmReportsDisplay* opened()
    {
        // Hidden windows of the same class are passed over. Null means none is visible yet, which
        // lets a caller poll until one appears.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<reportwin::frmReportsDisplay*>(w); d && d->isVisible()) {
                keep(d);
                return d;
            }
        return nullptr;
    }
    static QString shown(const reportwin::frmReportsDisplay* w, int modelRow, int col)
    {
        return w->msgDetails->model()->index(modelRow, col).data().toString();
    }
};

}  // namespace

TEST_P(StatementWindowTest, VarianceFromTheBudgetWindowShowsEachMonthsBudgetActualAndVariance)
{
    db().exec("UPDATE tblAccountGroup SET MaintainBudget = 1 WHERE AccountGroupID = 9");
    ASSERT_TRUE(books::budget::Save(db(), {QDate(2027, 1, 1), QDate(2027, 3, 31)}, {{9, 2, 2027, "10000"}}));
    {
        // The two postings name ledgers 23 and 3 in opposite order, so March moves the other way
        // from February. February's variance is actual less budget: 12500 - 10000 = 2500.
        sd::Transaction tx(db());
        mdlAccounts::PostAccounts(db(), "Payment", QDate(2027, 2, 10), 23, 3, "501", "1", 12500);
        mdlAccounts::PostAccounts(db(), "Receipt", QDate(2027, 3, 5), 3, 23, "502", "1", 300);
        tx.commit();
    }
    auto* budget = new frmBudget;
    keep(budget);
    budget->show();
    QApplication::setActiveWindow(budget);
    EXPECT_EQ(budget->dtpFrom->date(), QDate(2027, 1, 1));
    // The space key presses a push button through its key handling, so the window is opened by the
    // button's own click and not by a direct call.
    budget->cmdVariance->setFocus();
    QTest::keyClick(budget->cmdVariance, Qt::Key_Space);

    reportwin::frmReportsDisplay* w = nullptr;
    // The condition also assigns w, so once the wait succeeds w points to the window found. It
    // must be an ASSERT because the lines below dereference w.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (w = opened()) != nullptr; }, 60000)) << "no display window opened";
    filled(w);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(w->ReportKind(), "VarianceAnalysis");
    QStringList months, second;
    // Column 0 holds the row names, so the figures start at 1. Only one column of each month's
    // three carries a heading and the totals carry none; model row 0 holds the second line of
    // captions, giving 3 x 3 + 3 = 12 of them.
    for (int c = 1; c < w->msgDetails->model()->columnCount(); ++c) {
        const QString heading = w->msgDetails->model()->headerData(c, Qt::Horizontal).toString();
        if (!heading.isEmpty())
            months << heading;
        second << shown(w, 0, c);
    }
    EXPECT_EQ(months, (QStringList{"Jan-2027", "Feb-2027", "Mar-2027"}));
    EXPECT_EQ(second, (QStringList{"Budgeted", "Actual", "Variance", "Budgeted", "Actual", "Variance", "Budgeted", "Actual",
                                   "Variance", "TotalBudgeted", "Total Actual", "Total Variance"}));
    ASSERT_EQ(shown(w, 1, 0), "InDirect Expense");
    QStringList cells;
    for (int c = 1; c < w->msgDetails->model()->columnCount(); ++c)
        cells << shown(w, 1, c);
    // February over its budget; March moved to the credit shows nothing.
    EXPECT_EQ(cells, (QStringList{"", "", "", "10000", "12500", "2500", "", "", "", "10000", "12500", "2500"}));
}

TEST_P(StatementWindowTest, TheVatComputationIsComputedAgainByDayBookAndDetail)
{
    reports::ReportRequest r;
    r.kind = reports::statements::kVatComputation;
    reportwin::frmReportsDisplay* w = show(r);
    ASSERT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(shown(w, 1, 0), "April");
    EXPECT_TRUE(w->cmdDayBook->isVisible());
    EXPECT_TRUE(w->cmdDetail->isVisible());
    EXPECT_FALSE(w->cmdRefresh->isVisible());
    // Counted before the sale is added: one new rate in April must lengthen the table by exactly
    // one row.
    const int rows = w->msgDetails->model()->rowCount();

    // A sale of April at 5 % afterwards is in April's block once DayBook computes the year again.
    db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, BillAmt, Cancelled) VALUES (1, '1', ?, 'Sales', 105, 0)",
              {QDate(2026, 4, 20)});
    // The line agrees with its bill: 100 taxable plus 5 tax makes the BillAmt of 105.
    db().exec("INSERT INTO tblSalesItem (InvID, ItemId, Qty, TaxPer, TaxAmount, Amount) VALUES (1, 1, 1, 5, 5, 100)");
    w->cmdDayBook->click();
    filled(w);
    EXPECT_EQ(w->msgDetails->model()->rowCount(), rows + 1);
    EXPECT_EQ(shown(w, 3, 0), "     VAT 5 %");
    EXPECT_EQ(shown(w, 3, 2), "5.00");
    EXPECT_EQ(w->ReportKind(), reports::statements::kVatComputation);
}

SD_DB_TEST_SUITE(StatementWindowTest);
