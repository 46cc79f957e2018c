// The stock value reports as Show [F6] of the stock report window hands them on: the grid, the
// accounts display for the rate checks and the listings, the dated batch statements on the
// display whatever the output, the printed forms with their own headings, and the choices a
// member needs.
#include "Golden.h"
#include "ReportWindowFixture.h"

#include "core/print/BandedViewService.h"
#include "core/reports/BandedReport.h"
#include "reports/stock/StockReports.h"
#include "reports/stock/StockValueReports.h"
#include "reports/window/frmStockReport.h"
#include "support/GoldenBooks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

using reportwin::frmReportsDisplay;
using reportwin::frmStockReport;
using reportwintest::ReportWindowTest;
namespace rst = reports::stock;
namespace gb = sdtest::golden;

namespace {

class StockValueWindowTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rst::RegisterStockReports();
        AppState.gdtAppDate = QDate(2026, 7, 31);
        gb::BuildStockValues(db());
        // The batch nodes are there with batch codes.
        batchCodes_ = AppState.gblnBatchCode;
        expiry_ = AppState.gblnExpiry;
        AppState.gblnBatchCode = AppState.gblnExpiry = true;
        previous_ = sd::bandedview::setHandler([this](const sd::bandedview::BandedViewJob& j) {
            job_ = j;
            return true;
        });
    }
    void TearDown() override
    {
        sd::bandedview::setHandler(previous_);
        AppState.gblnBatchCode = batchCodes_;
        AppState.gblnExpiry = expiry_;
        ReportWindowTest::TearDown();
    }
    frmStockReport* selector()
    {
        frmStockReport* w = ReportWindowTest::selector<frmStockReport>();
        w->dtpFrom->setDate(QDate(2026, 7, 1));
        w->dtpTo->setDate(QDate(2026, 7, 31));
        return w;
    }
    frmReportsDisplay* showing(const char* key)
    {
        frmReportsDisplay* found = nullptr;
        for (frmReportsDisplay* d : displays())
            if (d->request().kind == rst::KindOf(QLatin1String(key)))
                found = d;
        return found;
    }
    static void press(frmStockReport* w, const char* key)
    {
        ASSERT_TRUE(w->selectKey(QLatin1String(key))) << key;
        QTest::keyClick(w->trvMain, Qt::Key_F6);
    }
    // The printed report Show handed the view, as text; empty when none.
    QString printed()
    {
        if (!job_)
            return {};
        const QString text = reports::BandedReportText(job_->report, reports::LayoutBandedReport(job_->report, job_->rows())).join('\n');
        job_.reset();
        return text;
    }

private:
    std::optional<sd::bandedview::BandedViewJob> job_;
    sd::bandedview::BandedViewHandler previous_;
    bool batchCodes_ = false, expiry_ = false;
};

QStringList entries(const QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

}  // namespace

TEST_P(StockValueWindowTest, PlainPaperPrintsEachFormUnderItsOwnHeadings)
{
    frmStockReport* w = selector();
    w->optPainPaper->setChecked(true);

    ASSERT_TRUE(w->selectKey("Stock Report value Tax Percentage"));
    const QStringList percentages = entries(w->cboVchType);
    EXPECT_EQ(percentages.mid(0, 2), QStringList({"<ALL SUMMARY>", "<ALL DETAILED>"}));
    EXPECT_TRUE(percentages.contains("18") && percentages.contains("5")) << percentages.join(',').toStdString();
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    const QString summary = printed();
    EXPECT_TRUE(summary.contains("CLOSTING STOCK REPORT TAX PERCENTAGE")) << summary.toStdString();
    EXPECT_TRUE(reportstest::MatchesGolden("stock_value_tax_summary_printed", summary));

    press(w, "Stock Reorder Manufacturer Wise");
    EXPECT_TRUE(reportstest::MatchesGolden("stock_reorder_printed", printed()));
    press(w, "Non-Moving Items");
    EXPECT_TRUE(reportstest::MatchesGolden("stock_non_moving_printed", printed()));

    // The dated batch statements show on the display even on paper; the tax-inclusive values
    // have no printed form and show nothing.
    press(w, "Stock Report value Expired");
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_TRUE(showing(rst::kValueExpired));
    const auto shown = displays().size();
    press(w, "Stock Report value All Items TaxInclusive Value");
    EXPECT_TRUE(printed().isEmpty());
    EXPECT_EQ(displays().size(), shown);
}

TEST_P(StockValueWindowTest, TheChecksAndListingsGoToTheAccountsDisplayAndAnItemMustBePicked)
{
    frmStockReport* w = selector();
    press(w, "Stock Migration");
    frmReportsDisplay* listing = showing(rst::kStockMigration);
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->request().options.value(rst::kOptCompany).toString(), AppState.gstrCompanyName);
    EXPECT_TRUE(listing->windowTitle().startsWith("STOCK FOR EXCEL MIGRATION FROM 01-JUL-2026")) << listing->windowTitle().toStdString();

    // One maker's categories: no "<ALL>", the first maker is the one applied.
    ASSERT_TRUE(w->selectKey("Stock Value Manufacturer Category"));
    w->cboVchType->setCurrentIndex(-1);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* maker = showing(rst::kValueMakerCategory);
    ASSERT_TRUE(maker);
    EXPECT_EQ(maker->request().options.value(rst::kOptChoice).toString(), "D'ROZ");

    // A name typed but never picked names no batch.
    ASSERT_TRUE(w->selectKey("Stock Report value All Items BatchCode"));
    w->txtItem->setText("SUGAR");
    w->itemTag = 0;
    const auto shown = displays().size();
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    EXPECT_TRUE(seenTexts().contains("Please select the item properly"));
    EXPECT_EQ(displays().size(), shown);
}

SD_DB_TEST_SUITE(StockValueWindowTest);
