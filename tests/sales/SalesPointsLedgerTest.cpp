// The customer's points ledger from the sales window: a click on the points label opens the
// analysis window's point ledger of the bill's customer in the report display.
#include "SalesWindowFixture.h"

#include "reports/analysis/AnalysisDispatch.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/window/Registration.h"
#include "reports/window/ReportFill.h"
#include "reports/window/frmReportsDisplay.h"

#include <QLabel>
#include <QPointer>

using namespace salestest;

namespace {

// Fills the points table by SQL, picks a customer in the sales window and checks the report that a
// click on the points label opens. The report windows and the list reports have to be registered
// before that click. The report may still be filling when the click returns, so WaitForFills comes
// before any reading of the table, and again before the displays are deleted. TearDown removes the
// displays and the report registration first and leaves the rest to the base fixture.
class SalesPointsLedgerTest : public SalesWindowDbTest {
protected:
    void TearDown() override
    {
        if (!IsSkipped()) {
            EXPECT_TRUE(reportwin::WaitForFills(60000));
            // The displays are collected first and deleted afterwards. Should deleting one take
            // another with it, its QPointer turns null, and deleting null does nothing.
            QList<QPointer<QWidget>> shown;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<reportwin::frmReportsDisplay*>(top))
                    shown << top;
            for (const QPointer<QWidget>& top : shown)
                delete top.data();
            // The registration is not tied to a window, so deleting the displays would not remove
            // it.
            reports::UnregisterReport(reports::analysis::InlineKind(QLatin1String(reports::analysis::kPointLedger)));
        }
        SalesWindowDbTest::TearDown();
    }
    // Returns the first visible report display, or null when there is none; hidden ones are passed
    // over.
    reportwin::frmReportsDisplay* display()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<reportwin::frmReportsDisplay*>(top); d && d->isVisible())
                return d;
        return nullptr;
    }
};
SD_DB_TEST_SUITE(SalesPointsLedgerTest);

TEST_P(SalesPointsLedgerTest, ThePointsLabelOpensTheBillCustomersPointLedger)
{
    reportwin::registerWindows();
    reports::analysis::RegisterListsAndSummaries();
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (210, 'SHARMA MEDICALS', 'SM01', 10)");
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (211, 'OTHER', 'OT01', 10)");
    const QDate day = AppState.gdtAppDate;
    // Customer 210 gets 30 points and uses 12, which leaves 18. The 99 points of customer 211 are
    // there to show a missing filter: without one the balance would come to 117.
    for (const auto& [invoice, customer, added, used] :
         {std::tuple{1, 210, 30.0, 0.0}, std::tuple{2, 211, 99.0, 0.0}, std::tuple{3, 210, 0.0, 12.0}})
        db().exec("INSERT INTO tblCCardLedger (CustomerCardID, InvID, DrPoint, CrPoint, CustomerID, InvDate, VchType) "
                  "VALUES (1, ?, ?, ?, ?, ?, 'Sales')",
                  {invoice, added, used, customer, day});
    open();
    w->grid()->setCurrentCell(0, 1);
    QTest::keyClick(editor(), Qt::Key_F12);
    // SM01 is the alias of ledger 210; ledger 211 has OT01, so the search text fits only the
    // wanted customer.
    QTest::keyClicks(frmLedgerSubWindow::instance().txtItem, "SM01");
    QTest::keyClick(frmLedgerSubWindow::instance().txtItem, Qt::Key_Return);
    takeFocusBack();
    ASSERT_EQ(w->bill().PartyID, 210);

    // Drops earlier messages, so that the check for "not available" concerns the click alone.
    msgs().clear();
    QTest::mouseClick(w->findChild<QLabel*>("lblPoints"), Qt::LeftButton);
    ASSERT_TRUE(reportwin::WaitForFills(60000));
    EXPECT_FALSE(msgs().saw("not available")) << msgs().last().toStdString();
    reportwin::frmReportsDisplay* d = display();
    ASSERT_TRUE(d) << "the report display opens";
    EXPECT_EQ(d->ReportKind(), reports::analysis::InlineKind(QLatin1String(reports::analysis::kPointLedger)))
        << "the analysis window's point ledger, under its one name";
    const reports::ReportTable* t = d->table();
    ASSERT_TRUE(t);
    const QString shown = t->toText();
    EXPECT_TRUE(shown.contains("SHARMA MEDICALS")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("OTHER")) << "only the bill's customer";
    QString balance;
    // The label is looked for in column 1 and its figure taken from column 3, starting below row
    // 0. With no such row the balance stays empty and the comparison with 18 fails.
    for (int row = 1; row < t->rowCount(); ++row)
        if (t->text(row, 1) == QLatin1String(reports::analysis::kBalancePoints))
            balance = t->text(row, 3);
    EXPECT_EQ(balance, "18") << "30 added less 12 used: " << shown.toStdString();
}

}  // namespace
