/*
 * Works the batch changer and the barcode window as a user would, by focus, keys and clicks, and
 * checks the widgets against the tables behind them. SetUp posts the stock and registers the
 * windows, which has to come before open() asks for one by name. pick() stands in for the item
 * picker, and the windows opened are kept in a list that TearDown empties of survivors before the
 * base fixture closes down.
 */
#include "StockJournalFixture.h"

#include "core/PickerChoices.h"
#include "core/ui/WindowRegistry.h"
#include "support/Notices.h"
#include "stock/window/frmBarCodePrint.h"
#include "stock/window/frmBatchChanger.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QPointer>
#include <QTest>
#include <QTreeView>

using namespace stocktest;

namespace {

// Item 1 holds batch B1: 12 received at MRP 50.
class BatchWindowsTest : public StockJournalDbTest {
protected:
    void SetUp() override
    {
        StockJournalDbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gblnBatchCode = true;
        StockItemClass l;
        l.ItemID = 1;
        l.BatchCode = "B1";
        l.Qty = 12;
        l.PRate = l.CRate = 40;
        l.SRate = 45;
        l.MRP = 50;
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), "Purchase", mdlStock::StockIn, 1, QString(), l, QDate(2026, 6, 1), true, false, true,
                                 false);
        tx.commit();
        stock::registerBatchWindows();
    }
    // An id above 0 opens that stored entry, and 0 a new one. The result is null when the window
    // is not of type W, so callers assert on it before use.
    template <typename W>
    W* open(const QString& cls, qint64 id = 0)
    {
        auto* w = qobject_cast<W*>(sd::openRegisteredWindow({cls, QString(), id > 0, id}));
        if (!w)
            return nullptr;
        windows << w;
        w->show();
        // Focus and key handling depend on an active window; the zero wait lets the pending show
        // and focus events run first.
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
        return w;
    }
    // The picker's choice, taken as the box gets the focus back.
    void pick(QLineEdit* box)
    {
        ItemChoice c;
        c.ItemID = 1;
        c.ItemCode = "I1";
        c.ItemName = "Item 1";
        gcolSelectedItem = c;
        // Setting the focus on a box that already has it sends no focus event, so it is taken away
        // first. The choice must be in place by then, as the box reads it on the way back in.
        box->clearFocus();
        box->setFocus();
        QTest::qWait(0);
    }
    void TearDown() override
    {
        // A window that a test deleted, or that destroyed itself on closing, has a null pointer
        // here, and deleting null does nothing.
        for (const QPointer<QWidget>& w : std::as_const(windows))
            delete w.data();
        StockJournalDbTest::TearDown();
    }
    QList<QPointer<QWidget>> windows;
};
SD_DB_TEST_SUITE(BatchWindowsTest);

TEST_P(BatchWindowsTest, TheBatchChangerSavesFromTheKeyboardAndReopensToDelete)
{
    auto* w = open<frmBatchChanger>("frmBatchChanger");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtVchNo->text(), "1");
    EXPECT_FALSE(w->txtVchNo->isEnabled());
    pick(w->txtItemName);
    EXPECT_EQ(w->CboBatch->currentText(), "B1");
    // The quantity comes from the batch's stock, so saving moves all 12 from B1 to B9.
    EXPECT_EQ(w->txtNewQty->text().toDouble(), 12);
    w->txtNewBatchCode->setFocus();
    QTest::keyClicks(w->txtNewBatchCode, "B9");
    {
        // The inner block limits the notices collected to those of the F5 save.
        sdtest::Notices notices;
        QTest::keyClick(w->txtNewBatchCode, Qt::Key_F5);
        EXPECT_EQ(notices.seen, QStringList({"Saved: Batch change 1 saved."}));
    }
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblBatchManagement WHERE NewbatchCode = 'B9' AND Qty = 12"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'B9'").toDouble(), 12);
    EXPECT_EQ(w->txtVchNo->text(), "2");  // a new entry follows
    EXPECT_EQ(QApplication::focusWidget(), w->txtItemName) << "the next change starts with its item";
    // The test has saved a single change, so the query needs no condition to find its id.
    const qint64 id = db().scalar("SELECT vchID FROM tblBatchManagement").toLongLong();

    // Reopened (as the Edit Window opens it), its delete button takes it and the window closes.
    delete w;
    w = open<frmBatchChanger>("frmBatchChanger", id);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->txtNewBatchCode->text(), "B9");
    msgs().answers = {sd::MsgResult::Yes};
    // F7 reaches the delete from the narration box. What follows reads only the database, because
    // the window closes, and B1 holding 12 again shows that the delete reversed the stock movement
    // too.
    QTest::keyClick(w->txtNarration, Qt::Key_F7);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblBatchManagement"), 0);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'B1'").toDouble(), 12);
}

TEST_P(BatchWindowsTest, TheBarcodeWindowChangesACodeAndListsTheBatches)
{
    auto* w = open<frmBarCodePrint>("frmBarCodePrint");
    ASSERT_TRUE(w);
    w->tabMain->setCurrentIndex(1);
    pick(w->txtItemNameA);
    EXPECT_EQ(w->cboBatchA->currentText(), "B1");
    // The batch was posted without an expiry date, which the window shows as NA.
    EXPECT_EQ(w->txtBatchExpiry->text(), "NA");
    w->txtNewBatchCode->setText("K7");
    msgs().answers = {sd::MsgResult::Yes};
    w->cmdChangeBarcode->click();
    EXPECT_EQ(msgs().last(), " updated  2 fields");
    // A successful change clears the new code and reloads the batch list, so K7 now stands where
    // B1 was.
    EXPECT_EQ(w->txtNewBatchCode->text(), "");
    EXPECT_EQ(w->cboBatchA->itemText(0), "K7");

    w->cmdShowtoDeactivate->click();
    // Column 0 carries the tick and column 2 the batch code.
    const QAbstractItemModel* listed = w->lsvMain->model();
    ASSERT_EQ(listed->rowCount(), 1);
    EXPECT_EQ(listed->index(0, 2).data().toString(), "K7");
    EXPECT_EQ(listed->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Space ticks the batch under the cursor; the box inverts every tick.
    w->lsvMain->setFocus();
    w->lsvMain->setCurrentIndex(listed->index(0, 0));
    QTest::keyClick(w->lsvMain, Qt::Key_Space);
    EXPECT_EQ(listed->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    w->chkChecked->click();
    EXPECT_EQ(listed->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // Inverts a second time so that K7 is ticked when the button is pressed: ticked by Space,
    // cleared by the first click, ticked again by this one. Left unticked, it would stay active.
    w->chkChecked->click();
    w->cmdDeactivateBatches->click();
    EXPECT_EQ(db().scalar("SELECT Active FROM tblStock WHERE BatchUnique = 'K7'").toInt(), 0);
}

}  // namespace
