// The analysis window's month-end reports in their display windows: the item summary keeps the
// widths the user gave it, the point ledger in the accounts display says it opens nothing and
// says nothing when empty, and the summary's Refresh builds the same form again.
#include "ReportWindowFixture.h"

#include "platform/Screen.h"
#include "reports/accounts/DrillDown.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "support/GoldenBooks.h"

#include <QHeaderView>
#include <QTableView>
#include <QToolButton>

namespace ra = reports::analysis;
using reportwin::frmReportsDisplay;

namespace {

// Every test starts with the report kinds registered, the desk's books built and the recorded
// messages emptied, so a message that a test sees comes from its own reports and not from building
// the books.
class AnalysisListsWindowTest : public reportwintest::ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it is
        // asked about here before db() is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ra::RegisterListsAndSummaries();
        for (const QString& kind : ra::ListsAndSummariesKinds())
            kinds_ << kind;
        sdtest::golden::BuildAnalysisDesk(db());
        msgs().clear();
    }
    void TearDown() override
    {
        for (const char* key : {ra::kAgentCollection, ra::kAgentCommission})
            ra::UnregisterAnalysisPaper(ra::InlineKind(QLatin1String(key)));
        ReportWindowTest::TearDown();
    }
    static reports::ReportRequest march(const QString& kind)
    {
        reports::ReportRequest r;
        r.kind = kind;
        r.from = QDate(2027, 3, 1);
        r.to = QDate(2027, 3, 31);
        return r;
    }
    static int twips(frmReportsDisplay* w, int c)
    {
        // A section has whole pixels, so a width that goes to the screen and back can differ by a
        // rounding step.
        return qRound(sd::screen::PixelsToTwips(w->msgDetails->horizontalHeader()->sectionSize(c)));
    }
};

}  // namespace

TEST_P(AnalysisListsWindowTest, ANarrowedMonthColumnIsNarrowAgainAtTheNextRun)
{
    reports::ReportRequest r = march(ra::kMonthlyAnalysisItem);
    r.ids = {0};
    r.options.insert(ra::kOptSales, true);
    frmReportsDisplay* w = show(r);
    ASSERT_EQ(w->table()->text(0, 7), "Mar-2027");
    const int shown = twips(w, 7);
    w->msgDetails->horizontalHeader()->resizeSection(7, sd::screen::TwipsToPixels(450));
    // Without a real change of width the last check would pass even if nothing had been kept.
    ASSERT_NE(shown, twips(w, 7));
    // The first window is closed before the next run, so the width has to outlast it.
    w->close();
    frmReportsDisplay* again = show(r);
    // 15 twips is one pixel at 96 dpi, which allows for the rounding.
    EXPECT_NEAR(twips(again, 7), 450, 15);
}

TEST_P(AnalysisListsWindowTest, ThePointLedgerOpensNothingAndSaysSo)
{
    reports::ReportRequest empty = march(ra::InlineKind(ra::kPointLedger));
    // The period now ends on 31-Jan, before its start on 01-Mar, so no posting can fall in it.
    empty.to = QDate(2027, 1, 31);
    empty.options.insert(ra::kOptPartyText, QString());
    show(empty, true);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();

    reports::ReportRequest r = march(ra::InlineKind(ra::kPointLedger));
    r.options.insert(ra::kOptPartyText, QString());
    frmReportsDisplay* w = show(r, true);
    // Makes sure that row 1 is a real posting before it is opened.
    ASSERT_EQ(w->table()->text(1, 3), "120.00");
    w->OpenRow(1);
    EXPECT_EQ(msgs().last(), QString::fromLatin1(reports::accounts::kNoDrillDown));
}

TEST_P(AnalysisListsWindowTest, RefreshBuildsTheSameFormOfTheSummaryAgain)
{
    reports::ReportRequest r = march(ra::kMonthlySummary);
    r.detail = true;
    frmReportsDisplay* w = show(r);
    ASSERT_TRUE(w->windowTitle().startsWith("Daily VoucherType ")) << w->windowTitle().toStdString();
    ASSERT_FALSE(w->cmdRefresh->isHidden());
    // Only the To date changes. The title must then keep both "Daily", which came from detail, and
    // the old From date.
    w->DtpTo->setDate(QDate(2027, 3, 12));
    w->tlbMainButtonClick(QStringLiteral("Refresh"));
    filled(w);
    EXPECT_EQ(w->windowTitle(), "Daily VoucherType  Statement 01-Mar-2027 - 12-Mar-2027");
    EXPECT_EQ(w->table()->text(2, 0), "12-Mar-2027");
}

SD_DB_TEST_SUITE(AnalysisListsWindowTest);
