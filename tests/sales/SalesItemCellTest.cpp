// The sales window's item cell: the keys that open the item picker, the stock lookup and the batch chooser.
#include "SalesFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "sales/window/frmEasySales.h"
#include "shell/pickers/frmSubWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QLabel>

using namespace salestest;

namespace {

// Drives the sales window's item cell with simulated keys and checks three things: the text left
// in the cell, which window opened, and what reached the bill's line. A test first sets
// application switches and voucher type settings, then calls open(), which makes the window and
// puts the cursor in the first row's item cell. Keys go to the editor the grid currently shows.
// The picker is one shared instance that outlives the sales window, so it is destroyed before and
// after a test.
class SalesItemCellTest : public SalesDbTest {
protected:
    void SetUp() override
    {
        SalesDbTest::SetUp();
        if (IsSkipped())
            return;
        frmSubWindow::destroy();
        sales::registerWindows();
    }
    void TearDown() override
    {
        // Null when a test opened no window or has already deleted its own, and deleting null does
        // nothing.
        delete w;
        // The lookups are collected first and deleted afterwards through QPointer. If deleting one
        // also takes another with it, that entry turns null instead of dangling.
        QList<QPointer<QWidget>> lookups;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName().startsWith("frmSearchItem"))
                lookups << t;
        for (const QPointer<QWidget>& t : lookups)
            delete t.data();
        frmSubWindow::destroy();
        SalesDbTest::TearDown();
    }
    void open(int searchMode)
    {
        // Written to all voucher types before the window is opened. With 0 a letter in the item
        // cell opens the picker, with 1 it is typed and Down opens the picker.
        db().exec("UPDATE tblVchType SET ItemSearchMode = ?", {searchMode});
        w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales"}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        w->grid()->setCurrentCell(0, 1);
    }
    // The point holds row then column, both from 0, so QPoint(2, 1) is the third row's second
    // column. Rows in bill().msg count from 1: grid row 0 is bill row 1.
    QPoint at() const { return {w->grid()->currentRow(), w->grid()->currentColumn()}; }
    // Asks for the editor afresh at each call, because moving the cursor can change which one is
    // shown. Null when none is shown or it is not a line edit.
    QLineEdit* cell() const { return qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid())); }
    // Needs the exact name, so "frmSearchItem" does not match "frmSearchItem2". A hidden window
    // counts as not found.
    QWidget* topLevel(const QString& name) const
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == name && t->isVisible())
                return t;
        return nullptr;
    }
    frmEasySales* w = nullptr;
};
SD_DB_TEST_SUITE(SalesItemCellTest);

TEST_P(SalesItemCellTest, LetterOpensThePickerAndEnterFillsTheLine)
{
    open(0);
    ASSERT_TRUE(cell());
    QTest::keyClick(cell(), Qt::Key_Minus);  // punctuation is typed into the cell
    EXPECT_EQ(cell()->text(), "-");
    EXPECT_FALSE(frmSubWindow::exists() && frmSubWindow::instance().isVisible());
    cell()->clear();
    QTest::keyClick(cell(), Qt::Key_B);
    frmSubWindow& p = frmSubWindow::instance();
    ASSERT_TRUE(p.isVisible());
    EXPECT_EQ(p.txtItem->text(), "B");  // upper-cased as the start of the search
    EXPECT_TRUE(cell()->text().isEmpty());
    EXPECT_EQ(p.STRITEMS, ":0:0:");
    QTest::keyClicks(p.txtItem, "2");
    // Return is pressed only after the search timer has stopped. The 30 seconds are an upper
    // limit; the wait ends as soon as the timer is idle.
    EXPECT_TRUE(QTest::qWaitFor([&p] { return !p.Timer1->isActive(); }, 30000));  // the typing pause is over
    QTest::keyClick(p.txtItem, Qt::Key_Return);
    QTest::qWait(0);
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(gcolSelectedItem);
    EXPECT_EQ(w->grid()->item(0, w->bill().msg.colItemCode)->text(), "B2");
    EXPECT_EQ(w->grid()->item(0, sales::colItemName)->text(), "B2 name");
    EXPECT_EQ(w->grid()->item(0, sales::colRate)->text(), "50.00");
    EXPECT_EQ(w->bill().msg.rowData(1), 2);
    // The cursor waits in the line's quantity, past the MRP the type lets be changed.
    ASSERT_TRUE(w->vchType().BLNEDITMRP);
    // The cursor moves on through the event loop, so the test waits until it has left the item
    // cell. The target is checked separately, so a wrong column is reported by its position.
    EXPECT_TRUE(QTest::qWaitFor([this] { return at() != QPoint(0, 1); }, 5000));
    EXPECT_EQ(at(), QPoint(0, sales::colQty));
    ASSERT_TRUE(cell() && cell()->hasFocus());
    cell()->selectAll();
    QTest::keyClicks(cell(), "3");
    QTest::keyClick(cell(), Qt::Key_Return);
    EXPECT_EQ(w->bill().msg.num(1, sales::colQty), 3);
    EXPECT_EQ(w->grid()->item(0, sales::colMRP)->text(), w->bill().msg.text(1, sales::colMRP)) << "the MRP untouched";
}

TEST_P(SalesItemCellTest, TypedSearchModeTypesLettersAndDownOpensThePicker)
{
    open(1);
    QTest::keyClicks(cell(), "a1");
    EXPECT_EQ(cell()->text(), "a1");
    EXPECT_FALSE(frmSubWindow::exists() && frmSubWindow::instance().isVisible());
    cell()->clear();
    QTest::keyClick(cell(), Qt::Key_Down);
    ASSERT_TRUE(frmSubWindow::exists());
    EXPECT_TRUE(frmSubWindow::instance().isVisible());
    EXPECT_TRUE(frmSubWindow::instance().txtItem->text().isEmpty());
}

TEST_P(SalesItemCellTest, BarcodeCellSpaceOpensTheStockLookupAndCtrlQTheBatchChooser)
{
    AppState.gblnBatchCode = true;
    // Appended with || so that the settings already in the string stay.
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BlnUseBatchCodeasBarCode;'");
    open(0);
    w->grid()->setCurrentCell(0, w->bill().msg.colBatchCode);
    ASSERT_TRUE(cell());
    QTest::keyClick(cell(), Qt::Key_B);  // a code is typed, no picker
    EXPECT_EQ(cell()->text(), "b");
    EXPECT_FALSE(frmSubWindow::exists() && frmSubWindow::instance().isVisible());
    QTest::keyClick(cell(), Qt::Key_Space);
    EXPECT_TRUE(topLevel("frmSearchItem2"));
    EXPECT_EQ(cell()->text(), "b");  // the key is refused
    delete topLevel("frmSearchItem2");
    QTest::keyClick(cell(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(topLevel("frmSearchItem"));
}

TEST_P(SalesItemCellTest, BarcodeCellLooksUpEveryChangeAndHoldsSeveralBatchesUntilEnter)
{
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    receiveBatch(db(), 1, "SC1", 10, 10, 12, 940);
    // Same code and item as the next receipt but another rate and MRP (110 and 120 against 90 and
    // 100), which makes two batches to choose from.
    receiveBatch(db(), 2, "BX", 5, 110, 120, 930);
    receiveBatch(db(), 2, "BX", 5, 90, 100, 931);
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BlnUseBatchCodeasBarCode;'");
    open(0);
    ASSERT_TRUE(cell());
    // Each keystroke looks the code up: the line is filled before Enter.
    QTest::keyClicks(cell(), "SC");
    // Row data holds the line's item id. "SC" matches no batch, so it is still 0; the "1"
    // completes SC1 and it becomes item 1.
    EXPECT_EQ(w->bill().msg.rowData(1), 0);
    QTest::keyClick(cell(), Qt::Key_1);
    EXPECT_EQ(w->bill().msg.rowData(1), 1);
    EXPECT_EQ(w->grid()->item(0, sales::colItemName)->text(), "A1 name");
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "10.00");
    // Down leaves the cell and enters it again without a second look-up or a message.
    QTest::keyClick(cell(), Qt::Key_Down);
    QTest::qWait(0);
    EXPECT_EQ(at(), QPoint(0, 1));
    EXPECT_EQ(w->bill().msg.rowData(1), 1);
    EXPECT_TRUE(msgs().messages.empty());
    w->grid()->setCurrentCell(1, 1);
    // Two batches of the code: the choice waits for Enter, which only shows it.
    auto* list = w->findChild<QTableWidget*>("msgItemSub");
    QTest::keyClicks(cell(), "BX");
    EXPECT_EQ(w->bill().msg.rowData(2), 2);
    // The line already has its item, yet the list stays hidden until Enter.
    EXPECT_FALSE(list->isVisible());
    QTest::keyClick(cell(), Qt::Key_Return);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->rowCount(), 2);
    // A code that finds nothing is told at Enter and the cell keeps it.
    QTest::keyClick(list, Qt::Key_Escape);
    w->grid()->setCurrentCell(2, 1);
    QTest::keyClicks(cell(), "ZZ");
    QTest::keyClick(cell(), Qt::Key_Return);
    EXPECT_TRUE(msgs().saw("The batch ZZ is not found."));
    EXPECT_EQ(at(), QPoint(2, 1));
}

TEST_P(SalesItemCellTest, CtrlHeldLooksUpTheBarcodeTypedSoFar)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 1, "SC1", 10, 10, 12, 940);
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BlnUseBatchCodeasBarCode;'");
    open(0);
    ASSERT_TRUE(cell());
    cell()->setText("SC1");  // put there without a change of its own (as a scanner's paste may)
    EXPECT_EQ(w->bill().msg.rowData(1), 0);
    // Ctrl alone opens the batch chooser: here it is already held when B comes.
    QKeyEvent ctrlB(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, "b");
    // Sent directly because QTest::keyClick with a Ctrl modifier would press the Ctrl key itself
    // first. sendEvent returns once the cell has handled the event, so no wait is needed.
    QApplication::sendEvent(cell(), &ctrlB);
    EXPECT_EQ(w->bill().msg.rowData(1), 1);
    // The "b" carried by the event is not part of the code looked up.
    EXPECT_EQ(w->bill().msg.text(1, w->bill().msg.colBatchCode), "SC1");
}

TEST_P(SalesItemCellTest, DownPastAStrayCharacterLooksNothingUp)
{
    open(0);
    ASSERT_TRUE(cell());
    QTest::keyClick(cell(), Qt::Key_Minus);
    QTest::keyClick(cell(), Qt::Key_Down);
    QTest::qWait(0);
    // A lookup of "-" that found nothing would have left a message here.
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_EQ(w->bill().msg.text(1, w->bill().msg.colItemCode), "");
    EXPECT_EQ(w->bill().msg.lineCount(), 0);
}

TEST_P(SalesItemCellTest, PickerHidesThePurchaseRateFromUsersWhoMayNotSeeProfit)
{
    for (bool hide : {false, true}) {
        // Set before the window and picker are made, so each pass builds both under its own
        // setting.
        AppState.gblnHideProfit = hide;
        open(0);
        QTest::keyClick(cell(), Qt::Key_B);
        frmSubWindow& p = frmSubWindow::instance();
        ASSERT_TRUE(p.isVisible());
        auto* list = p.findChild<QTreeWidget*>("lsvGlobalList");
        ASSERT_TRUE(list);
        // Makes sure column 4 is the purchase rate before its visibility is checked.
        EXPECT_EQ(list->headerItem()->text(4), "PRate");
        EXPECT_EQ(list->isColumnHidden(4), hide);
        delete w;
        // Cleared so that TearDown does not delete the window a second time.
        w = nullptr;
        frmSubWindow::destroy();
    }
}

}  // namespace
