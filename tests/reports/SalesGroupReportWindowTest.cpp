// The sales report window's detail, customer, tax, maker and price nodes as a user meets them:
// what Show [F6] hands the display or prints with the window's choices, and what it refuses.
#include "ReportWindowFixture.h"

#include "core/print/BandedViewService.h"
#include "reports/sales/SalesReports.h"
#include "reports/statements/Statements.h"
#include "reports/window/frmSalesReport.h"
#include "support/GoldenBooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

using reportwintest::ReportWindowTest;
using reportwin::frmReportsDisplay;
using reportwin::frmSalesReport;
namespace rs = reports::sales;

namespace {

class SalesGroupReportWindowTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rs::RegisterSalesReports();
        reports::statements::RegisterStatements();
        sdtest::golden::BuildSalesGroups(db());
        AppState.gdtAppDate = QDate(2026, 6, 30);
        previous_ = sd::bandedview::setHandler([this](const sd::bandedview::BandedViewJob& j) {
            job_ = j;
            return true;
        });
    }
    void TearDown() override
    {
        sd::bandedview::setHandler(previous_);
        ReportWindowTest::TearDown();
    }
    frmSalesReport* june()
    {
        frmSalesReport* w = ReportWindowTest::selector<frmSalesReport>();
        w->dtpFrom->setDate(QDate(2026, 6, 1));
        w->dtpTo->setDate(QDate(2026, 6, 30));
        return w;
    }
    frmReportsDisplay* showing(const QString& kind)
    {
        frmReportsDisplay* found = nullptr;
        for (frmReportsDisplay* d : displays())
            if (d->request().kind == kind)
                found = d;
        return found;
    }
    QString printedText()
    {
        if (!job_)
            return QStringLiteral("<nothing printed>");
        return reports::BandedReportText(job_->report, reports::LayoutBandedReport(job_->report, job_->rows())).join(u'\n');
    }
    std::optional<sd::bandedview::BandedViewJob> job_;
    sd::bandedview::BandedViewHandler previous_;
};

}  // namespace

// The printed customer-item list is of one customer: without one (a name typed, never picked)
// the window says so and waits in the box; nothing is shown or printed.
TEST_P(SalesGroupReportWindowTest, ThePrintedCustomerItemListAsksForTheParty)
{
    frmSalesReport* w = june();
    ASSERT_TRUE(w->selectKey("Sales Customer-Item"));
    w->txtItem->setText("RAVI");
    w->optPainPaper->setChecked(true);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    ASSERT_FALSE(msgs().messages.empty());
    EXPECT_EQ(msgs().messages.back().text.toStdString(), "Select the party");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Exclamation);
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->focusWidget() == w->txtItem; }, 10000));
    EXPECT_FALSE(job_);
    EXPECT_TRUE(displays().isEmpty());
    // On the grid the same choice lists every customer's items.
    w->optExcel->setChecked(true);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* d = showing(rs::KindOf(rs::kCustomerItem));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->request().ids.value(0), 0);
}

// The tax split-ups go to the display's statements with the tax mode and, for the category split
// left without a choice, the list's first category.
TEST_P(SalesGroupReportWindowTest, TheTaxSplitUpsAskTheDisplaysStatements)
{
    namespace st = reports::statements;
    frmSalesReport* w = june();
    ASSERT_TRUE(w->selectKey("TaxSplitDateCategory"));
    ASSERT_GT(w->cboVchType->count(), 1);
    w->cboVchType->setCurrentIndex(-1);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* category = showing(st::kTaxSplitCategorySales);
    ASSERT_TRUE(category) << seenTexts().join(u'\n').toStdString();
    EXPECT_EQ(category->request().options.value(st::kOptCategoryID).toLongLong(), w->cboVchType->itemData(0).toLongLong());
    EXPECT_EQ(category->request().title.toStdString(),
              "TAX SPLIT-UP OF CATEGORY " + w->cboVchType->itemText(0).toStdString() + " FOR THE DATE \nFROM 01-Jun-2026 TO 30-Jun-2026");

    ASSERT_TRUE(w->selectKey("TaxSplitDayBook"));
    w->cboSalesMan->setCurrentIndex(w->cboSalesMan->findText("VAT"));
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* bills = showing(st::kTaxSplitDayBookSales);
    ASSERT_TRUE(bills);
    EXPECT_EQ(bills->request().options.value(st::kOptTaxType).toString(), "VAT");
    EXPECT_EQ(bills->request().options.value(st::kOptLedgerID).toLongLong(), 0);
}

// The lists' choices reach the report: a tax rate and a payment mode on the grid; the maker and
// the ticked rates on the printed price list.
TEST_P(SalesGroupReportWindowTest, TheListsChoicesReachTheReport)
{
    frmSalesReport* w = june();
    ASSERT_TRUE(w->selectKey("Sales DayBook Detail Tax"));
    w->cboTaxPercent->setCurrentIndex(w->cboTaxPercent->findText("5"));
    w->cboVchType->setCurrentIndex(w->cboVchType->findText("Cash"));
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* detail = showing(rs::KindOf(rs::kDetailTax));
    ASSERT_TRUE(detail) << seenTexts().join(u'\n').toStdString();
    EXPECT_EQ(detail->request().options.value(rs::kOptTaxRate).toString(), "5");
    EXPECT_EQ(detail->request().options.value(rs::kOptMop).toString(), "Cash");
    EXPECT_TRUE(detail->windowTitle().contains("Mode of Payment : Cash")) << detail->windowTitle().toStdString() << seenTexts().join(u'\n').toStdString();

    ASSERT_TRUE(w->selectKey("Price ListManufacturer"));
    w->cboVchType->setCurrentIndex(w->cboVchType->findText(sdtest::golden::kDroz));
    for (int i = 0; i < w->lstSelect->count(); ++i)
        w->lstSelect->item(i)->setCheckState(w->lstSelect->item(i)->text() == "MRP" ? Qt::Checked : Qt::Unchecked);
    w->optPainPaper->setChecked(true);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    const QString text = printedText();
    EXPECT_TRUE(text.contains("SHAMPOO 200ML") && text.contains("Ret. Rate")) << text.toStdString();
    EXPECT_FALSE(text.contains("TOOTH PASTE")) << "another maker's item";
    EXPECT_FALSE(text.contains("WS.Rate"));
}

SD_DB_TEST_SUITE(SalesGroupReportWindowTest);
