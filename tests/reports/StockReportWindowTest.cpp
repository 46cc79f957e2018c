// The stock report selector as a user meets it: its opening node and settings, the costing kept
// between openings, the item classes and three-state filters, and what Show [F6] hands the
// display windows.
#include "ReportWindowFixture.h"

#include "books/ValuationRates.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/Settings.h"
#include "platform/Registry.h"
#include "reports/stock/StockReports.h"
#include "reports/window/frmStockReport.h"
#include "support/GoldenBooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using reportwin::frmReportsDisplay;
using reportwin::frmStockReport;
using reportwintest::ReportWindowTest;
namespace rst = reports::stock;
namespace gb = sdtest::golden;

namespace {

// Drives the stock report selector as a live window: a node is chosen in the tree by its key, the
// filters are set, and F6 is pressed on the tree. The chosen node decides which filters are
// visible, and F6 turns their values into a request held by a display window, which showing()
// finds by its kind. The costing tests instead carry state from one window to the next through the
// CostingMethod setting, so a stored value has to be in place before the window is constructed.
class StockReportWindowTest : public ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        // Neither a skip nor a fatal failure in the base SetUp stops this function by itself; both
        // have to be asked for.
        if (IsSkipped() || HasFatalFailure())
            return;
        rst::RegisterStockReports();
        AppState.gdtAppDate = QDate(2026, 6, 18);
    }
    // This name hides the base class's template of the same name, so the call has to be qualified.
    frmStockReport* selector() { return ReportWindowTest::selector<frmStockReport>(); }
    // Gives the last display whose request has this kind, as the loop does not stop at a match, or
    // null when there is none.
    frmReportsDisplay* showing(const QString& kind)
    {
        frmReportsDisplay* found = nullptr;
        for (frmReportsDisplay* d : displays())
            if (d->request().kind == kind)
                found = d;
        return found;
    }
    // ASSERT_TRUE returns from the function on failure, which requires a void result. It ends only
    // this helper, so the calling test goes on.
    static void press(frmStockReport* w, const QString& key)
    {
        ASSERT_TRUE(w->selectKey(key)) << key.toStdString();
        QTest::keyClick(w->trvMain, Qt::Key_F6);
    }
    static void costingStored(const QString& value)
    {
        sd::registry::SaveSetting(AppState.gstrAppExeName, "settings", "CostingMethod", value);
    }
    static QString costingNow()
    {
        // "none" comes back when nothing is stored, which keeps a missing value apart from a
        // stored "-1".
        return sd::registry::GetSetting(AppState.gstrAppExeName, "settings", "CostingMethod", "none");
    }
};
}  // namespace

TEST_P(StockReportWindowTest, OpensOnTheCategorySummaryWithStockItemsTicked)
{
    // Set to "0" beforehand, so that the "1" read back below can only come from opening the
    // window.
    mdlMain::AppSetting("STOCKCHANGED", true, "0");
    frmStockReport* w = selector();
    EXPECT_EQ(w->windowTitle(), "Stock Report");
    EXPECT_EQ(w->selectedKey(), "Stock Report Category Wise Consolidated");
    EXPECT_TRUE(w->dtpFrom->isVisible() && w->dtpTo->isVisible() && w->cboVchType->isVisible() && w->chkrefresh->isVisible());
    EXPECT_EQ(w->cboVchType->currentText(), "<ALL>");
    EXPECT_EQ(w->LBLvCHtYPE->text(), "Categ&ory:");
    EXPECT_FALSE(w->txtItem->isVisible() || w->cboSelect->isVisible() || w->chkDamagedStock->isVisible());
    // The text lists the positions of the ticked classes, so "0" means that the first one alone is
    // ticked.
    EXPECT_EQ(w->itemClassText(), "0");
    EXPECT_EQ(w->chkConversion->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(w->trvMain->isEnabled());
    EXPECT_EQ(mdlMain::AppSetting("STOCKCHANGED", false, ""), "1");
    EXPECT_TRUE(w->cboCosting->isVisible() && w->cmdUpdate->isVisible());
    // Tab from the tree reaches the dates first, as the window is drawn.
    const auto tabbedTo = [](QWidget* from) {
        // Follows the focus chain to the next widget that Tab could reach, passing over the
        // start's own children and anything hidden, disabled or without tab focus. It ends at the
        // start itself if nothing else qualifies.
        QWidget* next = from->nextInFocusChain();
        while (next != from && (from->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() ||
                                !next->isEnabled()))
            next = next->nextInFocusChain();
        return next;
    };
    QWidget* afterTree = tabbedTo(w->trvMain);
    // A date edit contains an editor of its own, so the stop found may be the date edit or a child
    // of it.
    EXPECT_TRUE(afterTree == w->dtpFrom || w->dtpFrom->isAncestorOf(afterTree));
    QWidget* afterFrom = tabbedTo(afterTree);
    EXPECT_TRUE(afterFrom == w->dtpTo || w->dtpTo->isAncestorOf(afterFrom));
}

TEST_P(StockReportWindowTest, BatchCodesHideTheCostingAndShowTheBatchNodes)
{
    // The settings are changed before each window is constructed. The batch nodes follow them and
    // the costing controls do the opposite, while the serial number node stays out in both passes.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        AppState.gblnBatchCode = on;
        AppState.gblnExpiry = on;
        frmStockReport w;
        w.show();
        EXPECT_EQ(w.selectKey("Stock Report value All Items BatchCode"), on);
        EXPECT_EQ(w.selectKey("Stock Report value Expired"), on);
        EXPECT_EQ(w.selectKey("Stock Below Prate"), on);
        EXPECT_FALSE(w.selectKey("Stock Serial No Wise")) << "no serial numbers";
        EXPECT_EQ(w.cmdUpdate->isVisible(), !on);
        EXPECT_EQ(w.cboCosting->isVisible(), !on);
    }
}

TEST_P(StockReportWindowTest, TheCostingIsKeptBetweenOpenings)
{
    const struct {
        const char* stored;
        // A usable index is kept, and so is -1, which means none chosen. "7" is past the list and
        // "x" is no number; both give index 1.
        int shown;
    } cases[] = {{"3", 3}, {"7", 1}, {"-1", -1}, {"x", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        costingStored(c.stored);
        frmStockReport w;
        EXPECT_EQ(w.cboCosting->currentIndex(), c.shown);
        EXPECT_EQ(w.selectedKey(), "Stock Report Category Wise Consolidated") << "the opening goes on to the tree";
    }
    costingStored("2");
    {
        frmStockReport w;
        w.show();
        w.cboCosting->setCurrentIndex(-1);
        // Closing is what stores the choice, and an empty choice is stored as -1 instead of being
        // dropped.
        w.close();
    }
    EXPECT_EQ(costingNow(), "-1");
    // Refresh with none chosen takes the first and computes this computer's rates.
    frmStockReport w;
    w.cboCosting->setCurrentIndex(-1);
    w.cmdUpdateClick();
    EXPECT_EQ(w.cboCosting->currentIndex(), 0);
    EXPECT_TRUE(mdlStock::HoldsValuationRates(sd::gcnCompany()));
}

TEST_P(StockReportWindowTest, ItemClassesAndTheThreeStateFilters)
{
    frmStockReport* w = selector();
    w->lstItemClass->item(0)->setCheckState(Qt::Unchecked);
    // With no class ticked the text is "-1", not an empty string.
    EXPECT_EQ(w->itemClassText(), "-1");
    w->lstItemClass->item(1)->setCheckState(Qt::Checked);
    w->lstItemClass->item(4)->setCheckState(Qt::Checked);
    // Items 1 and 4 are ticked, and their positions are joined by a comma.
    EXPECT_EQ(w->itemClassText(), "1,4");

    // Left clicks tick and clear; a right click greys: no filter.
    QTest::mouseClick(w->chkConversion, Qt::LeftButton);
    EXPECT_EQ(w->chkConversion->checkState(), Qt::Checked);
    QTest::mouseClick(w->chkConversion, Qt::LeftButton);
    EXPECT_EQ(w->chkConversion->checkState(), Qt::Unchecked);
    QTest::mouseClick(w->chkConversion, Qt::LeftButton);
    EXPECT_EQ(w->chkConversion->checkState(), Qt::Checked);
    // A press without a release is enough for the right button to grey the box.
    QTest::mousePress(w->chkConversion, Qt::RightButton);
    EXPECT_EQ(w->chkConversion->checkState(), Qt::PartiallyChecked);
    // From the keyboard: Space ticks, Delete greys.
    QTest::keyClick(w->chkDamagedStock, Qt::Key_Space);
    EXPECT_EQ(w->chkDamagedStock->checkState(), Qt::Checked);
    QTest::keyClick(w->chkDamagedStock, Qt::Key_Delete);
    EXPECT_EQ(w->chkDamagedStock->checkState(), Qt::PartiallyChecked);

    // Each node shows its own choices.
    ASSERT_TRUE(w->selectKey("Stock Report value Tax Percentage"));
    EXPECT_EQ(w->cboVchType->itemText(0), "<ALL SUMMARY>");
    EXPECT_EQ(w->cboVchType->itemText(1), "<ALL DETAILED>");
    ASSERT_TRUE(w->selectKey("Stock Zero Items"));
    EXPECT_FALSE(w->dtpFrom->isVisible() || w->cboVchType->isVisible() || w->txtItem->isVisible());
    EXPECT_TRUE(w->chkConversion->isVisible());
    ASSERT_TRUE(w->selectKey("Item Ageing"));
    EXPECT_TRUE(w->cboSelect->isVisible());
    EXPECT_EQ(w->lblitem->text(), "Category:");
    EXPECT_EQ(w->LBLvCHtYPE->text(), "Voucher Type:");
    EXPECT_FALSE(w->chkConversion->isVisible());
}

TEST_P(StockReportWindowTest, ShowHandsTheReportsTheWindowsChoices)
{
    gb::BuildStockDesk(db());
    frmStockReport* w = selector();
    w->dtpFrom->setDate(QDate(2026, 4, 1));
    w->dtpTo->setDate(QDate(2026, 5, 31));

    // A name typed but never picked names no item.
    ASSERT_TRUE(w->selectKey("Stock Report Item Wise"));
    w->txtItem->setText("SOAP");
    // The tag holds the picked item's id. With 0 the typed SOAP counts as no choice: a message
    // appears, the focus goes to the box and no display opens.
    w->itemTag = 0;
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    EXPECT_TRUE(seenTexts().contains("Please select the item properly"));
    EXPECT_TRUE(QTest::qWaitFor([w] { return w->txtItem->hasFocus(); }, 10000));
    EXPECT_TRUE(displays().isEmpty());

    // Picked: the item's statement, its drill-downs kept to local items when LOCAL is ticked.
    w->txtItem->setText("SOAP");
    w->itemTag = gb::kSoap;
    // The display receives the tick as gblnLocal, together with gblnLocalVisible.
    w->chkConversion->setCheckState(Qt::Checked);
    QTest::keyClick(w->trvMain, Qt::Key_F6);
    frmReportsDisplay* item = showing(rst::KindOf(rst::kItemWise));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->request().ids, QVector<qint64>({gb::kSoap}));
    EXPECT_TRUE(item->gblnLocal && item->gblnLocalVisible);
    EXPECT_TRUE(item->windowTitle().startsWith("STOCK REPORT OF ITEM : SOAP")) << item->windowTitle().toStdString();

    press(w, "ProductLedgerCategory");
    frmReportsDisplay* ledger = showing(rst::kProductLedgerCategory);
    ASSERT_TRUE(ledger);
    EXPECT_TRUE(ledger->windowTitle().startsWith("Product Ledger CategoryWise ")) << ledger->windowTitle().toStdString();

    press(w, "Item Ageing");
    frmReportsDisplay* ageing = showing(rst::kStockAgeing);
    ASSERT_TRUE(ageing);
    // The ageing report takes the window's To date as the end of its request.
    EXPECT_EQ(ageing->request().to, QDate(2026, 5, 31));

    // A value report shows its statement; a group heading shows nothing.
    press(w, "Stock Report value All Items");
    EXPECT_TRUE(showing(rst::KindOf("Stock Report value All Items")));
    // Both counts are taken just before the heading is pressed, so the checks after it show that
    // it added neither a message nor a display.
    const auto before = msgs().messages.size();
    const auto shown = displays().size();
    press(w, "Stock Value Reports");
    EXPECT_EQ(msgs().messages.size(), before);
    EXPECT_EQ(displays().size(), shown);
}

SD_DB_TEST_SUITE(StockReportWindowTest);
