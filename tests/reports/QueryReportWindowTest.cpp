// A designed query in the report display as a user meets it: its rows with their sub-totals in
// the shared window under its caption, no Refresh and no period, the report's widths kept by its
// report name, and Skip while it is read taking the window away.
#include "ReportWindowFixture.h"

#include "core/Settings.h"
#include "core/ui/frmInitialize.h"
#include "reports/window/QueryReport.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

using reportwin::frmReportsDisplay;

namespace {

class QueryReportWindowTest : public reportwintest::ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db().execDdl("CREATE TABLE tSold (ID {INT}, Area {TEXT}, Amount {FLOAT})");
        db().exec("INSERT INTO tSold VALUES (1, 'North', 10), (2, 'North', 20), (3, 'South', 5)");
        kinds_ << "Designed:Sold";
    }
    static reports::DesignedQuery sold()
    {
        reports::DesignedQuery q;
        q.sql = "SELECT Area AS \"Area\", Amount AS \"Amount\" FROM tSold ORDER BY ID";
        q.displayName = "Sold by area";
        q.reportName = "Designed:Sold";
        q.levels = {{"Area", "Amount"}};
        q.numberCols = "2";
        return q;
    }
};

}  // namespace

SD_DB_TEST_SUITE(QueryReportWindowTest);

TEST_P(QueryReportWindowTest, TheQueryShowsWithItsSubTotalsUnderItsCaptionWithoutRefreshOrPeriod)
{
    AppState.gstrAmountFormat = "#0.00";
    frmReportsDisplay* w = reportwin::FillQueryReport(sold());
    ASSERT_TRUE(w);
    keep(w);
    QApplication::setActiveWindow(w);
    filled(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Sold by area");
    EXPECT_EQ(w->ReportKind(), "Designed:Sold");
    EXPECT_FALSE(w->cmdRefresh->isVisibleTo(w));
    EXPECT_FALSE(w->dtpFrom->isVisibleTo(w));
    EXPECT_FALSE(w->DtpTo->isVisibleTo(w));
    EXPECT_TRUE(w->cmdExcel->isVisibleTo(w));
    const reports::ReportTable* t = w->table();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(3, 2), "30.00") << "North's sub-total";
    EXPECT_EQ(t->text(5, 2), "5.00") << "South's";
    EXPECT_EQ(t->text(7, 0), "Total:");
    EXPECT_EQ(t->text(7, 2), "35.00");
    EXPECT_TRUE(w->msgDetails->horizontalHeader()->isSectionHidden(0)) << "the serial column";
    EXPECT_EQ(w->focusWidget(), w->msgDetails) << "the rows take the keyboard";
    // The keys of the display work on it: Escape closes it, and its widths are kept under its
    // report name.
    QTest::keyClick(w->msgDetails, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([w] { return !w->isVisible(); }, 10000));
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_FALSE(db().scalar("SELECT ValueName FROM tblSettings WHERE KeyName = ? AND SystemName = ?",
                             {QString("TESTCO") + "Designed:Sold" + "msgDetails", "TESTPC"})
                     .toString()
                     .isEmpty());
}

TEST_P(QueryReportWindowTest, SkipWhileReadingClosesTheWindowAndAWritingQueryIsRefused)
{
    frmReportsDisplay* w = reportwin::FillQueryReport(sold());
    ASSERT_TRUE(w);
    keep(w);
    ASSERT_TRUE(w->progress());
    QTest::mouseClick(w->progress()->cmdSkip, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->isFilling());
    EXPECT_TRUE(reportwin::WaitForFills(60000));

    reports::DesignedQuery writing = sold();
    writing.sql = "DELETE FROM tSold";
    frmReportsDisplay* again = reportwin::FillQueryReport(writing);
    ASSERT_TRUE(again);
    filled(again);
    EXPECT_TRUE(msgs().saw(sd::Db::readOnlyRefusal()));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tSold").toInt(), 3);
}
