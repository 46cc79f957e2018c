// The purchase report selector as a user meets it: what it opens on, what each node shows, the
// supplier box and its tag, the choices it asks for, and what Show [F6] hands the display
// windows, the statements of other windows and the printed bills.
#include "ReportWindowFixture.h"

#include "core/PickerChoices.h"
#include "core/print/BandedViewService.h"
#include "core/reports/BandedReport.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/purchase/PurchaseReports.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/Statements.h"
#include "reports/window/frmPurchaseReport.h"
#include "reports/window/frmSalesReport.h"
#include "support/GoldenBooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>

using reportwintest::ReportWindowTest;
using reportwin::frmPurchaseReport;
using reportwin::frmReportsDisplay;
namespace rp = reports::purchase;
namespace st = reports::statements;
namespace gb = sdtest::golden;

namespace {

class PurchaseReportWindowTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        rp::RegisterPurchaseReports();
        st::RegisterStatements();
        st::RegisterPartyStatements();
        AppState.gdtAppDate = QDate(2026, 7, 31);
    }
    frmPurchaseReport* july()
    {
        auto* w = selector<frmPurchaseReport>();
        w->dtpFrom->setDate(QDate(2026, 7, 1));
        w->dtpTo->setDate(QDate(2026, 7, 31));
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
    static void press(frmPurchaseReport* w, const QString& key)
    {
        ASSERT_TRUE(w->selectKey(key)) << key.toStdString();
        QTest::keyClick(w->trvMain, Qt::Key_F6);
    }
    static QStringList entries(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    // The printed report Show hands the view, as text.
    struct Printed {
        std::optional<sd::bandedview::BandedViewJob> job;
        sd::bandedview::BandedViewHandler previous;
        Printed()
        {
            previous = sd::bandedview::setHandler([this](const sd::bandedview::BandedViewJob& j) {
                job = j;
                return true;
            });
        }
        ~Printed() { sd::bandedview::setHandler(previous); }
        QString text() const
        {
            if (!job)
                return {};
            return reports::BandedReportText(job->report, reports::LayoutBandedReport(job->report, job->rows())).join('\n');
        }
    };
};

}  // namespace

// The window opens on the day book by invoice date with the company's purchase types; a company
// without any offers the three fixed entries. The bill nodes ask for a number and no period, and
// the batch nodes come with batch codes.
TEST_P(PurchaseReportWindowTest, OpensOnTheDayBookWithTheCompanysPurchaseTypes)
{
    AppState.gblnBatchCode = false;
    frmPurchaseReport* w = selector<frmPurchaseReport>();
    EXPECT_EQ(w->windowTitle(), "Purchase Report");
    EXPECT_EQ(w->selectedKey(), "Purchase DayBook");
    EXPECT_EQ(w->cboDateType->currentText(), "Invoice Date");
    EXPECT_TRUE(w->cboDateType->isVisible());
    EXPECT_TRUE(entries(w->cboMain).contains("Local Purchase"));
    EXPECT_TRUE(entries(w->cboMain).contains("Purchase Cash")) << entries(w->cboMain).join(',').toStdString();
    EXPECT_FALSE(w->selectKey("Barcode Print"));
    EXPECT_FALSE(w->selectKey("Purchase Item BatchCode"));

    ASSERT_TRUE(w->selectKey("Unregistered Dealer"));
    EXPECT_FALSE(w->dtpFrom->isVisible());
    EXPECT_FALSE(w->cboDateType->isVisible());
    EXPECT_TRUE(w->txtItem->isVisible());
    EXPECT_EQ(w->lblitem->text(), "InvNo");

    db().exec("DELETE FROM tblVchType WHERE ParentID = 'Purchase'");
    AppState.gblnBatchCode = true;
    frmPurchaseReport* bare = selector<frmPurchaseReport>();
    EXPECT_EQ(entries(bare->cboMain), QStringList({"All", "Purchase", "Local Purchase"}));
    EXPECT_TRUE(bare->selectKey("Barcode Print"));
    EXPECT_TRUE(bare->selectKey("Purchase Item BatchCode"));
    AppState.gblnBatchCode = false;
}

// The supplier picked comes back with its id; blanking the box empties the tag, and the
// supplier tax statement then covers every supplier.
TEST_P(PurchaseReportWindowTest, ABlankedSupplierBoxIsNoSupplier)
{
    gb::BuildPurchases(db());
    frmPurchaseReport* w = july();
    ASSERT_TRUE(w->selectKey("SupplierWiseTax"));
    EXPECT_EQ(w->lblitem->text(), "Su&ppllier:");
    gcolSelectedParty = PartyChoice{gb::kMega, "MEGA", "MEGA TRADERS", "WHOLESALE", {}, {}};
    w->txtItem->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->itemTag == QString::number(gb::kMega); }, 10000));
    EXPECT_EQ(w->txtItem->text(), "MEGA - WHOLESALE");
    w->txtItem->setText("   ");
    EXPECT_EQ(w->txtItem->text(), "");
    EXPECT_EQ(w->itemTag, "");
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* tax = showing(st::kCustomerTaxPurchase);
    ASSERT_TRUE(tax) << seenTexts().join('\n').toStdString();
    EXPECT_EQ(tax->request().options.value(st::kOptLedgerID).toLongLong(), 0);
}

// A report that needs a choice says so, puts the focus on its box and shows and prints nothing.
TEST_P(PurchaseReportWindowTest, MissingChoicesAreAskedForAndNothingIsShown)
{
    const struct {
        const char* key;
        bool paper;
        const char* message;
    } cases[] = {
        {"Purchase Item wise", false, "Select an item"},
        {"Purchase Item wise", true, "Select an item"},
        {"Purchase DayBook Detail Supplier", true, "Select a Supplier"},
        {"Supplier Ledger", false, "Select a Customer"},
        {"Purchase Category wise", true, "Select a Category"},
    };
    frmPurchaseReport* w = july();
    Printed printed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(w->selectKey(c.key));
        (c.paper ? w->optPainPaper : w->optExcel)->setChecked(true);
        if (QLatin1String(c.key) == QLatin1String("Purchase Category wise"))
            w->cboVchType->setCurrentIndex(-1);
        w->txtItem->setText("zzz");
        QTest::keyClick(w->trvMain, Qt::Key_F6);
        EXPECT_EQ(msgs().last().toStdString(), c.message);
        QWidget* box = QLatin1String(c.key) == QLatin1String("Purchase Category wise") ? static_cast<QWidget*>(w->cboVchType) : w->txtItem;
        EXPECT_TRUE(QTest::qWaitFor([w, box] { return w->focusWidget() == box; }, 10000));
    }
    EXPECT_TRUE(displays().isEmpty());
    EXPECT_FALSE(printed.job);
}

// Show hands the day book the ticked types (every entry when none is) and the stock date, in a
// display of its own whose drill-downs take no local-item condition; the statements of the
// display windows get what the window's lists say.
TEST_P(PurchaseReportWindowTest, ShowHandsTheReportsTheWindowsChoices)
{
    gb::BuildPurchases(db());
    frmPurchaseReport* w = july();
    w->cboDateType->setCurrentIndex(1);
    press(w, "Purchase DayBook");
    frmReportsDisplay* book = showing(rp::KindOf("Purchase DayBook"));
    ASSERT_TRUE(book) << seenTexts().join('\n').toStdString();
    EXPECT_EQ(book->request().vchTypes.names, entries(w->cboMain));
    EXPECT_TRUE(book->request().options.value(rp::kOptStockDate).toBool());
    EXPECT_FALSE(book->gblnLocalVisible);
    ASSERT_TRUE(book->table());
    // By stock date: the bill of 30-Jul taken into stock in August is outside July.
    QStringList dates;
    for (int r = 1; r < book->table()->rowCount() && !book->table()->text(r, 3).startsWith('_'); ++r)
        dates << book->table()->text(r, 3);
    EXPECT_EQ(dates.join(',').toStdString(), "04-Jul-2026,05-Jul-2026,12-Jul-2026,15-Jul-2026,20-Jul-2026");

    ASSERT_TRUE(w->selectKey("Purchase Ledger"));
    const int entry = w->cboTaxPercent->findText("12 % Tax Amount");
    ASSERT_GE(entry, 0);
    EXPECT_EQ(w->cboTaxPercent->itemText(w->cboTaxPercent->count() - 1), "CESS LEDGER");
    w->cboTaxPercent->setCurrentIndex(entry);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* ledger = showing(st::kTaxLedger);
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->request().options.value(st::kOptPercentage).toDouble(), 12);
    EXPECT_FALSE(ledger->request().options.value(st::kOptTaxable).toBool());
    EXPECT_FALSE(ledger->request().options.value(st::kOptSales).toBool());

    w->cboDateType->setCurrentIndex(1);
    press(w, "TaxSplitDayBook");
    frmReportsDisplay* split = showing(st::kTaxSplitDayBookPurchase);
    ASSERT_TRUE(split) << seenTexts().join('\n').toStdString();
    EXPECT_TRUE(split->request().options.value(st::kOptStockDate).toBool());

    press(w, "Outstanding");
    frmReportsDisplay* outstanding = showing(st::kOutstanding);
    ASSERT_TRUE(outstanding);
    EXPECT_FALSE(outstanding->request().options.value(st::kOptSalesSide).toBool());
    EXPECT_EQ(outstanding->request().from, QDate(2026, 7, 31));
}

// An item chosen in the picker before the window opened waits for the item box of the item-wise
// report, which takes it once and hands it to Show; the sales window forgets such a choice.
TEST_P(PurchaseReportWindowTest, AnItemChosenBeforeOpeningIsTakenByTheItemBox)
{
    gb::BuildPurchases(db());
    ItemChoice soap;
    soap.ItemID = gb::kSoap;
    soap.ItemCode = QStringLiteral("SOAP");
    soap.ItemName = QStringLiteral("BATH SOAP 100G");
    gcolSelectedItem = soap;
    frmPurchaseReport* w = july();
    ASSERT_TRUE(w->selectKey(rp::kItemWise));
    EXPECT_EQ(w->txtItem->text(), "");
    w->txtItem->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->itemTag == QString::number(gb::kSoap); }, 10000)) << w->itemTag.toStdString();
    EXPECT_EQ(w->txtItem->text(), "SOAP");
    EXPECT_FALSE(gcolSelectedItem);
    w->optExcel->setChecked(true);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* items = showing(rp::KindOf(rp::kItemWise));
    ASSERT_TRUE(items) << seenTexts().join('\n').toStdString();
    EXPECT_EQ(items->request().ids, QVector<qint64>{gb::kSoap});

    gcolSelectedItem = soap;
    selector<reportwin::frmSalesReport>();
    EXPECT_FALSE(gcolSelectedItem);
}

// A bill number prints the bill of the lowest id among those of that number; a number no bill
// has prints the bill empty; the barcode window says plainly when this version lacks it.
TEST_P(PurchaseReportWindowTest, TheBillPrintoutsPrintTheBillOfTheTypedNumber)
{
    gb::BuildPurchases(db());
    frmPurchaseReport* w = july();
    {
        Printed printed;
        ASSERT_TRUE(w->selectKey("Batch Code"));
        w->txtItem->setText("1");
        QTest::keyClick(w->trvMain, Qt::Key_F6);
        ASSERT_TRUE(printed.job);
        EXPECT_EQ(printed.job->report.name, "rptPurchaseBill");
        // Every purchase type numbers its own bills: April's first purchase is bill 1 of the
        // lowest id, ahead of July's bills 1 of three other types.
        const QString text = printed.text();
        EXPECT_TRUE(text.contains("BATH SOAP 100G") && text.contains("RICE 5KG")) << text.toStdString();
        for (const char* other : {"SUNFLOWER OIL 1L", "TOOR DAL 1KG", "TEA DUST 250G"})
            EXPECT_FALSE(text.contains(other)) << other;
    }
    {
        Printed printed;
        ASSERT_TRUE(w->selectKey("Unregistered Dealer"));
        w->txtItem->setText("999");
        QTest::keyClick(w->trvMain, Qt::Key_F6);
        ASSERT_TRUE(printed.job);
        EXPECT_EQ(printed.job->report.name, "rptPurchaseBill_Form8");
        EXPECT_EQ(printed.job->rows().rowCount(), 1) << "no bill: the heading of an empty bill";
    }
    AppState.gblnBatchCode = true;
    frmPurchaseReport* batches = july();
    press(batches, "Barcode Print");
    EXPECT_TRUE(msgs().last().contains("not available")) << msgs().last().toStdString();
    AppState.gblnBatchCode = false;
}

SD_DB_TEST_SUITE(PurchaseReportWindowTest);
