// Show [F6] of the stock movement and return windows as a user presses it: a display of its own
// per press, the party guard, nothing for a group, the count's day book and the returns on plain
// paper, and the choices on screen reaching the report.
#include "ReportWindowFixture.h"

#include "core/print/BandedViewService.h"
#include "core/reports/BandedReport.h"
#include "reports/analysis/ReturnReports.h"
#include "reports/analysis/StockMovementReports.h"
#include "reports/engine/ReportQuery.h"
#include "reports/window/CatalogueSelector.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

using reportwintest::ReportWindowTest;
using namespace reportwin;
namespace ra = reports::analysis;

namespace {

class StockReturnWindowsTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AppState.gdtAppDate = QDate(2026, 6, 18);
        ra::RegisterStockMovementReports();
        ra::RegisterReturnReports();
        previous_ = sd::bandedview::setHandler([this](const sd::bandedview::BandedViewJob& j) {
            printed_ = reports::BandedReportText(j.report, reports::LayoutBandedReport(j.report, j.rows())).join(u'\n');
            return true;
        });
    }
    void TearDown() override
    {
        sd::bandedview::setHandler(previous_);
        ReportWindowTest::TearDown();
    }
    static void press(CatalogueSelector* w, const QString& key)
    {
        ASSERT_TRUE(w->selectKey(key)) << key.toStdString();
        QTest::keyClick(w->trvMain, Qt::Key_F6);
    }
    sd::bandedview::BandedViewHandler previous_;
    QString printed_;
};

}  // namespace

TEST_P(StockReturnWindowsTest, StockMovementShowOpensADisplayPerPressAndGuardsTheParty)
{
    auto* w = selector<frmStockJournalReport>();
    w->dtpFrom->setDate(QDate(2026, 6, 1));
    w->dtpTo->setDate(QDate(2026, 6, 18));

    press(w, "Receipt Note PartyWise");
    EXPECT_EQ(msgs().last(), "Select a Party");
    EXPECT_TRUE(w->txtItem->hasFocus());
    EXPECT_TRUE(displays().isEmpty());

    // A group runs nothing.
    const size_t said = msgs().messages.size();
    press(w, "Receipt Note Reports");
    EXPECT_EQ(msgs().messages.size(), said);
    EXPECT_TRUE(displays().isEmpty());

    // An empty period says so, and each press has its own display with the totals row.
    press(w, "Stock Adjustment DayBook");
    press(w, "Stock Adjustment DayBook");
    const QList<frmReportsDisplay*> shown = displays();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(seenTexts().contains(QLatin1String(reports::kNoReportData)));
    EXPECT_EQ(shown[0]->request().kind, "Stock Movement ReportStock Adjustment DayBook");

    // Plain paper: the grid for every report but the count's day book, which is printed.
    w->optPainPaper->setChecked(true);
    press(w, "Delivery Note DayBook");
    EXPECT_EQ(displays().size(), 3);
    press(w, "Physical Stock DayBook");
    EXPECT_EQ(displays().size(), 3);
    EXPECT_TRUE(printed_.contains("PHYSICAL STOCK DAYBOOK FROM 01-JUN-2026 TO 18-JUN-2026")) << printed_.toStdString();
}

TEST_P(StockReturnWindowsTest, ReturnShowTakesTheChoicesOnScreen)
{
    auto* w = selector<frmSalesReturnReport>();
    w->dtpFrom->setDate(QDate(2026, 6, 1));
    w->dtpTo->setDate(QDate(2026, 6, 18));
    ASSERT_TRUE(w->selectKey("Sales Return DayBook"));
    ASSERT_GE(w->cboVchType->findText("Cash"), 0);
    w->cboVchType->setCurrentIndex(w->cboVchType->findText("Cash"));
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    const QList<frmReportsDisplay*> shown = displays();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->request().kind, "Sales Return ReportSales Return DayBook");
    EXPECT_EQ(shown[0]->request().options.value(ra::kOptMop).toString(), "Cash");

    // A root of the tree runs nothing; plain paper prints the tax statement.
    press(w, "Sales Return Reports");
    EXPECT_EQ(displays().size(), 1);
    w->optPainPaper->setChecked(true);
    press(w, "Purchase Return Tax Statement");
    EXPECT_EQ(displays().size(), 1);
    EXPECT_TRUE(printed_.contains("PURCHASE RETURN TAX STATEMENT FOR THE MONTH OF  June.  2026")) << printed_.toStdString();
}

SD_DB_TEST_SUITE(StockReturnWindowsTest);
