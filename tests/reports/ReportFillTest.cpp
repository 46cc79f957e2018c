// A report read on a worker while the window stays free: its first page on the screen before
// the rest is read, the rows handed to the view as it scrolls, Skip, a failure, an empty report,
// and a long report closed or refreshed twice while it is read.
#include "ReportWindowFixture.h"

#include "core/db/Connections.h"
#include "core/ui/frmInitialize.h"
#include "platform/MessageBoxSink.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using reportwin::frmReportsDisplay;
using reportwintest::ReportWindowTest;

namespace {

// Used when a request carries no "Rows" option. The last row is also checked by its literal text
// "ROW 100000" further down, so a new value here needs that text changed too.
constexpr int kLong = 100000;

// The long report: numbered rows read from the database as the server sends them.
reports::ReportDefinition longReport()
{
    return reports::QueryReport("LONG", [](const reports::ReportRequest& r) {
        reports::ReportQuery q;
        // The recursion starts at 1 and adds one while i is below the bound, so a bound of 3 gives
        // 1, 2, 3. The starting row is not tested against the bound, so a bound of 0 still gives
        // one row. ORDER BY keeps "ROW n" in table row n.
        q.sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                "SELECT 'OpenTrans' AS opentype, i AS id, 'ROW ' || CAST(i AS TEXT) AS \"Text\" FROM n ORDER BY i";
        q.params = {r.options.value("Rows", kLong).toInt()};
        return q;
    });
}

}  // namespace

TEST_P(ReportWindowTest, TheFirstPageShowsWhileTheRestIsReadAndMoreComesAsTheViewScrolls)
{
    // The gate must exist before show() starts the reading. It holds back the rows after the first
    // page until open(), so the half-read window can be checked without racing the worker.
    gate_ = std::make_unique<reportwintest::Gate>();
    frmReportsDisplay* w = show(rows(1000), false, false);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->model()->rowCount() > 0; }, 60000));
    EXPECT_TRUE(w->isFilling()) << "the rest is still being read";
    EXPECT_EQ(w->model()->rowCount(), reportwin::ReportModel::kPage);
    EXPECT_EQ(w->model()->index(0, 3).data().toString(), "PARTY 1");
    EXPECT_EQ(w->windowTitle(), "Numbered Rows");
    EXPECT_FALSE(w->cmdPrint->isEnabled()) << "a report still being read is not printed";
    ASSERT_TRUE(w->progress());
    EXPECT_EQ(w->progress()->lblCAption->text(), "Processing Data. Please be patient.....");
    EXPECT_TRUE(w->progress()->cmdSkip->isVisibleTo(w->progress()));
    gate_->open();
    filled(w);
    EXPECT_FALSE(w->progress());
    EXPECT_TRUE(w->cmdPrint->isEnabled());
    // The whole report is there; the view holds the pages it has scrolled to.
    EXPECT_EQ(w->model()->tableRows(), 1000);
    EXPECT_EQ(w->model()->rowCount(), reportwin::ReportModel::kPage);
    QScrollBar* bar = w->msgDetails->verticalScrollBar();
    // The bar's maximum grows with each page the model hands over, so it is read afresh on each
    // turn, and processEvents lets the view fetch and lay out the new rows. The limit of 20 turns
    // makes a view that stops fetching fail the check below instead of looping for ever.
    for (int i = 0; i < 20 && w->model()->rowCount() < 1000; ++i) {
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(w->model()->rowCount(), 1000);
    EXPECT_EQ(w->model()->index(999, 3).data().toString(), "PARTY 1000");
}

TEST_P(ReportWindowTest, SkipStopsTheReadingAndKeepsTheRowsShown)
{
    gate_ = std::make_unique<reportwintest::Gate>();
    frmReportsDisplay* w = show(rows(1000), false, false);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->model()->rowCount() > 0; }, 60000));
    ASSERT_TRUE(w->progress());
    // Skip is pressed with the gate still shut, so what has arrived is exactly one page. The
    // window must count as finished at once, without waiting for the worker.
    w->progress()->cmdSkip->click();
    EXPECT_FALSE(w->isFilling());
    EXPECT_FALSE(w->progress());
    // Opened only now so that the worker can end. Waiting for it before counting gives any late
    // rows their chance to turn up wrongly in the table.
    gate_->open();
    ASSERT_TRUE(reportwin::WaitForFills(60000));
    EXPECT_EQ(w->model()->tableRows(), reportwin::ReportModel::kPage) << "nothing more came";
    EXPECT_FALSE(w->model()->canFetchMore({}));
    EXPECT_TRUE(msgs().messages.empty());
}

TEST_P(ReportWindowTest, AFailedReportIsToldAndAnEmptyOneSaidOnlyByTheReportDisplay)
{
    reports::ReportDefinition failing;
    failing.kind = "FAILING";
    // The query asks for a column the table lacks, so the database's own error, with the column's
    // name in it, has to travel from the worker to the message checked below.
    failing.compute = [](sd::Db& db, const reports::ReportRequest&, const reports::RowsArrived&) -> reports::ReportTable {
        db.rows("SELECT NoSuchColumn FROM tblLedger");
        return {};
    };
    register_(failing);
    // Three rows are shown first so that there is an earlier report for the failed one to leave in
    // place.
    frmReportsDisplay* w = show(rows(3));
    reports::ReportRequest bad = rows();
    bad.kind = "FAILING";
    w->ShowReport(bad);
    filled(w);
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().messages[0].icon, sd::MsgIcon::Exclamation);
    EXPECT_TRUE(msgs().last().contains("NoSuchColumn", Qt::CaseInsensitive)) << msgs().last().toStdString();
    EXPECT_EQ(w->model()->tableRows(), 3) << "the report shown before stays";

    msgs().clear();
    frmReportsDisplay* empty = show(rows(0));
    EXPECT_EQ(seenTexts(), QStringList({"No data available to show reports . Please redefine the criteria"}));
    EXPECT_EQ(empty->model()->rowCount(), 0);
    EXPECT_EQ(empty->model()->columnCount(), 6) << "the heading stays";
    msgs().clear();
    // The second argument makes this the accounts display, which must stay silent on the same
    // empty report that brought a message above.
    show(rows(0), true);
    EXPECT_TRUE(msgs().messages.empty()) << "the accounts display says nothing";
}

TEST_P(ReportWindowTest, ClosingWhileALongReportIsReadOrRefreshingTwiceShowsOneReport)
{
    register_(longReport());
    reports::ReportRequest r;
    r.kind = "LONG";
    r.title = "Long";
    frmReportsDisplay* closing = show(r, false, false);
    ASSERT_TRUE(QTest::qWaitFor([closing] { return closing->model()->rowCount() > 0; }, 60000));
    // close() only queues the window's deletion, and sending the DeferredDelete events carries it
    // out here. The QPointer turns null once the window is destroyed, which proves it went while
    // its report was still being read; the worker must then still come to an end.
    QPointer<frmReportsDisplay> gone = closing;
    closing->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_TRUE(reportwin::WaitForFills(60000));

    frmReportsDisplay* w = show(r, true, false);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->model()->rowCount() > 0; }, 60000));
    // Refresh twice while it is read (its button does not wait for the reading).
    w->cmdRefresh->click();
    // click() on a disabled button does nothing, so without this check the second refresh could be
    // skipped unnoticed.
    ASSERT_TRUE(w->cmdRefresh->isEnabled());
    w->cmdRefresh->click();
    filled(w);
    const reports::ReportTable* t = w->table();
    ASSERT_TRUE(t);
    // Row 0 is the heading, so 100001 table rows are 100000 of data. Rows left over from an
    // abandoned reading would push the count higher.
    ASSERT_EQ(t->rowCount() - 1, kLong);
    EXPECT_EQ(t->text(1, 2), "ROW 1");
    EXPECT_EQ(t->text(kLong, 2), "ROW 100000");
    EXPECT_EQ(w->model()->rowCount(), reportwin::ReportModel::kPage);
    EXPECT_TRUE(msgs().messages.empty());
}

TEST_P(ReportWindowTest, AMessageToldWhileAReportIsComputedShowsOnTheWindowThread)
{
    reports::ReportDefinition telling;
    telling.kind = "TELLING";
    telling.compute = [](sd::Db&, const reports::ReportRequest& r, const reports::RowsArrived& onRows) {
        // This runs inside compute, away from the window thread, where a message box may not be
        // created; the sink has to bring it across.
        sd::ShowWarning("Entries past the last column.");
        return reportwintest::NumberedRows(r, 2, onRows);
    };
    register_(telling);
    // The program's own message boxes, answered as soon as one shows.
    const sd::MessageSink recorder = sd::setMessageSink({});
    sd::installMessageBoxSink();
    QStringList shown;
    QTimer answer;
    // A modal box runs its own event loop, in which this timer still fires. It has to be started
    // before the report is shown, or filled() would wait on a box that nobody answers.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start(10);
    frmReportsDisplay* w = show(rows(2, "TELLING"), false, false);
    filled(w);
    answer.stop();
    // Puts the fixture's recorder back, so that later messages are recorded again instead of
    // opening real boxes.
    sd::setMessageSink(recorder);
    EXPECT_EQ(shown, QStringList({"Entries past the last column."}));
    EXPECT_EQ(w->model()->tableRows(), 2);
}
