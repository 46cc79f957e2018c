// The golden books' trial balance printed as the report windows print it (their settings word,
// the company as title, the caption as sub-headings) on a printer with plain text measures, at
// two paper sizes: every drawing kept as golden text.
#include "FinalAccountsFixture.h"
#include "Golden.h"

#include "printing/graphical/GridPrintRun.h"
#include "support/GoldenBooks.h"
#include "support/GridPrintFake.h"

using namespace finalaccts;
namespace fa = reports::accounts;

namespace {
class GridPrintGoldenTest : public FinalAccountsTest {};
}  // namespace

TEST_P(GridPrintGoldenTest, TheTrialBalancePrintsTheSameAtTwoPaperSizes)
{
    sdtest::golden::Build(db());
    const reports::ReportTable t = fa::TrialBalance(db(), AppState.gdtFYStart, kQuarterEnd, true).table;
    const sd::gridprint::GridPrintJob job = sd::gridprint::DisplayJob(t, "GOLDEN TRADERS", t.title);
    struct Paper {
        const char* name;
        double width, height;
    };
    // A4 and A3 in twips, the printer unable to print within 200 twips of an edge.
    for (const Paper& p : {Paper{"a4", 11906, 16838}, Paper{"a3", 16838, 23811}}) {
        SCOPED_TRACE(p.name);
        printing::GridPrintRun run(t, std::make_unique<gridprinttest::FakeMetrics>(
                                          p.width, p.height, QRectF(200, 200, p.width - 400, p.height - 400)));
        printing::GridPrintMembers& m = run.members;
        m.reportTitle = job.reportTitle + QString(job.reportTitle.size(), u' ');
        m.subHeadings = job.subHeadings;
        m.marginUnits = 5;
        m.setMargin(m.topMargin, job.topMargin, false);
        m.setMargin(m.bottomMargin, job.bottomMargin, false);
        m.setMargin(m.leftMargin, job.leftMargin, false);
        m.setMargin(m.rightMargin, job.rightMargin, false);
        printing::ApplySettingsWord(m, job.settingsWord, 1, run.layout().gridFont);
        run.applySettings();
        run.layout().interactive = false;
        ASSERT_TRUE(run.count()) << run.layout().lastProblem().toStdString();
        run.layout().pagesWide = run.layout().pagesWideNeeded();
        run.layout().pagesHigh = run.layout().pagesHighNeeded();
        const QString text = QStringLiteral("pages %1 x %2\n").arg(run.layout().pagesWide).arg(run.layout().pagesHigh) +
                             gridprinttest::DrawLogText(gridprinttest::DrawPages(run.layout()));
        EXPECT_TRUE(text.contains("\"GOLDEN TRADERS              \""));
        EXPECT_TRUE(reportstest::MatchesGolden(QStringLiteral("grid_print_trial_balance_%1").arg(p.name), text));
    }
}

SD_DB_TEST_SUITE(GridPrintGoldenTest);
