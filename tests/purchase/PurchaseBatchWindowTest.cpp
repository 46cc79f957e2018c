#include "PurchaseWindowFixture.h"

#include "core/CompanySettings.h"
#include "core/PickerChoices.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "purchase/window/frmPurchase.h"
#include "sales/demo/DemoData.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace purchasetest;

// The batch codes and the conversions as a user meets them in the purchase window.
class PurchaseBatchWindowTest : public PurchaseWindowDbTest {
protected:
    void SetUp() override
    {
        PurchaseWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        db().exec("UPDATE tblVchType SET ItemSearchMode = 1 WHERE VchTypeID = 2");
        AppState.gblnBatchCode = true;
        AppState.gstrBatchPrefix = "PB";
        AppState.gstrBatchSuffix.clear();
        db().exec("INSERT INTO tblStock (ItemID, BatchCode, batchID, BatchUnique, pRate, SRate, Mrp, Active, Qty) "
                  "VALUES (2, 'M-77', 240, 'M-77', 38, 52, 65, 1, 0)");
    }
    // A line typed from its item code: quantity and rate.
    void line(const QString& code, const QString& qty, const QString& rate)
    {
        const int r = w->grid()->rowCount() - 1;
        w->grid()->setCurrentCell(r, colItemCode);
        typeCell(code);
        w->grid()->setCurrentCell(r, colQty);
        typeCell(qty);
        w->grid()->setCurrentCell(r, colPRate);
        typeCell(rate);
    }
    QString cell(int r, int c) const { return w->grid()->item(r, c) ? w->grid()->item(r, c)->text() : QString(); }
    // A letter typed on the line's batch cell.
    void typeOnBatch(int r, char c)
    {
        w->grid()->setCurrentCell(r, colBatchCode);
        QLineEdit* e = editor();
        ASSERT_TRUE(e);
        QTest::keyClick(e, c);
    }
};
SD_DB_TEST_SUITE(PurchaseBatchWindowTest);

TEST_P(PurchaseBatchWindowTest, AutomaticCodesExistingBatchAndMakersCodeThroughThePanel)
{
    open();
    line("I1", "1", "10");
    line("I1", "2", "10");
    EXPECT_EQ(cell(1, colBatchCode), "PB241");
    EXPECT_EQ(cell(2, colBatchCode), "PB242");
    line("I2", "3", "40");
    // A letter on the batch cell opens the panel on the maker's code and is not typed in.
    typeOnBatch(3, 'm');
    ASSERT_TRUE(w->fraBatchCode->isVisible());
    EXPECT_TRUE(w->optOwnBatchCode[1]->isChecked());
    EXPECT_TRUE(w->txtMfgBatchCode->isVisible());
    EXPECT_EQ(cell(3, colBatchCode), "PB243");
    // The existing batch instead: its key, rates, and the line flagged.
    w->optOwnBatchCode[0]->setChecked(true);
    EXPECT_TRUE(w->cboBatchCode->isVisible());
    ASSERT_EQ(w->cboBatchCode->count(), 1);
    w->cboBatchCode->setCurrentIndex(0);
    emit w->cboBatchCode->activated(0);
    EXPECT_EQ(w->lblBatchSRate->text(), "52.00");
    w->cmdOKBatchCode->click();
    EXPECT_FALSE(w->fraBatchCode->isVisible());
    EXPECT_EQ(cell(3, colBatchCode), "M-77");
    EXPECT_EQ(cell(3, colMnfBatch), "1");
    EXPECT_EQ(cell(3, colSRate), "52.00");
    EXPECT_EQ(w->grid()->currentColumn(), int(colQty));
    line("I1", "4", "10");
    EXPECT_EQ(cell(4, colBatchCode), "PB243");

    // The maker's code: the automatic series and another item's code are refused.
    typeOnBatch(4, 'p');
    w->txtMfgBatchCode->setText("PB2-77");
    msgs().clear();
    w->cmdOKBatchCode->click();
    EXPECT_EQ(msgs().last(), "Manufacturing Batch Code conflicts with Auto batch Series ,Please Verify");
    EXPECT_TRUE(w->fraBatchCode->isVisible());
    w->txtMfgBatchCode->setText("M-77");
    EXPECT_EQ(w->lblBatchCodeStatus->text(), " Batch Code Already Exists for - I2");
    w->cmdOKBatchCode->click();
    EXPECT_EQ(msgs().last(),
              "The batch Code Already Exists. Please use software unique instead of Manufacturer Batch Code");
    EXPECT_FALSE(w->fraBatchCode->isVisible());
    EXPECT_EQ(cell(4, colBatchCode), "PB243");
    typeOnBatch(4, 'x');
    w->txtMfgBatchCode->setText("X-4");
    w->cmdOKBatchCode->click();
    EXPECT_EQ(cell(4, colBatchCode), "X-4");
    EXPECT_EQ(cell(4, colBatchHidden), "X-4");

    // A batch other vouchers used is not changed from its cell.
    w->grid()->item(1, colUsedBatch)->setText("-1");
    msgs().clear();
    typeOnBatch(1, 'z');
    EXPECT_EQ(msgs().last(), "This Batch is associated with transactions. You can't modify now.");
    EXPECT_FALSE(w->fraBatchCode->isVisible());

    w->cboMOP->setCurrentIndex(MopCash);
    QTest::keyClick(w, Qt::Key_F5);
    for (const char* c : {"PB241", "PB242", "M-77", "X-4"})
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem WHERE BatchCode = ?", {c}), 1) << c;
}

// With batch codes on, Enter in the BatchCode cell and a quantity typed ahead of the window (keys
// already queued when the item is chosen) land on the line: the quantity is kept, the cost rate
// stays the item's and no batch panel opens; whether the item came typed or from the picker.
TEST_P(PurchaseBatchWindowTest, AQuantityTypedAtOnceAfterEnterInTheBatchCellIsTheLines)
{
    for (const bool picked : {false, true}) {
        SCOPED_TRACE(picked ? "picked" : "typed");
        db().exec("UPDATE tblVchType SET ItemSearchMode = ? WHERE VchTypeID = 2", {picked ? 0 : 1});
        open();
        const int r = w->grid()->rowCount() - 1;
        w->grid()->setCurrentCell(r, colItemCode);
        if (picked) {
            ItemChoice c;
            c.ItemID = 1;
            c.ItemCode = "I1";
            c.ItemName = "Item 1";
            c.PRate = 40;
            gcolSelectedItem = c;
            QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(w->cbo, &in);
        } else {
            typeCell("I1");
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(w->fraBatchCode->isVisible());
        EXPECT_EQ(cell(r, colQty), "5");
        EXPECT_EQ(cell(r, colCRate), "40.00");
        EXPECT_EQ(cell(r, colBatchCode), "PB241");
    }
}

TEST_P(PurchaseBatchWindowTest, ReceiptNotesAndOrdersComeInFromTheAdvancedTab)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || 'BLNDELIVERYNOTE;' WHERE VchTypeID = 2");
    db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, LedgerID, TaxType, OtherExp) "
              "VALUES (7, 'RN7', ?, 'Receipt Note', 200, 'VAT', 4)",
              {AppState.gdtAppDate});
    db().exec("INSERT INTO tblStockJournalDetail (VchID, ItemID, SlNo, QtyIN, BatchCode, Prate, Srate, mrp, TaxPer) "
              "VALUES (7, 1, 1, 5, 'RB1', 40, 50, 60, 12)");
    db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, Party, TaxType) "
              "VALUES (70, 'PO70', 70, ?, 'PurchaseOrder', 'Credit', 200, 'SUPPLIER A', 'VAT')",
              {AppState.gdtAppDate});
    db().exec("INSERT INTO tblOrderItem (slno, InvID, ItemId, Qty, BalQty, Rate, TaxPer) VALUES (1, 70, 2, 8, 8, 20, 12)");
    open();
    EXPECT_FALSE(w->cmdFill->isHidden());
    // The cash party has no notes to take over.
    w->cboParty->setProperty("Tag", 100);
    w->cboParty->setText("CASH");
    w->cmdFill->click();
    EXPECT_EQ(msgs().last(), "Receipt note processing is not possible to a Cash/ General Supplier. Select a Supplier");
    EXPECT_EQ(w->lstReceiptNote->count(), 0);

    w->cboParty->setProperty("Tag", 200);
    w->cboParty->setText("SUPPLIER A");
    w->cmdFill->click();
    ASSERT_EQ(w->lstReceiptNote->count(), 1);
    w->lstReceiptNote->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(cell(1, colItemCode), "I1");
    EXPECT_EQ(cell(1, colBatchCode), "RB1");
    EXPECT_EQ(w->txtOtherExp->text(), "4.00");
    // The note's line stays in the note's batch.
    typeOnBatch(1, 'q');
    EXPECT_EQ(msgs().last(), "This line came from a receipt note: its goods are in the note's batch.");
    EXPECT_FALSE(w->fraBatchCode->isVisible());
    // Unticked: a new voucher for the same supplier.
    w->lstReceiptNote->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(w->grid()->rowCount(), 2);
    EXPECT_EQ(w->cboParty->property("Tag").toLongLong(), 200);
    EXPECT_FALSE(w->voucher().FromReceiptNote);
    w->lstReceiptNote->item(0)->setCheckState(Qt::Checked);
    line("I2", "2", "10");
    w->cboMOP->setCurrentIndex(MopCredit);
    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE NoteIDS = '7'"), 1) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Purchase' AND ItemID = 1"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Purchase' AND ItemID = 2"), 1);
    EXPECT_EQ(db().scalar("SELECT ProcessedToSales FROM tblStockJournal WHERE VchID = 7").toInt(), 1);

    // The supplier's pending order fills the next voucher.
    w->cboParty->setProperty("Tag", 200);
    w->cboParty->setText("SUPPLIER A");
    w->cmdRefreshOrder->click();
    ASSERT_EQ(w->lstOrderProcessing->count(), 1);
    emit w->lstOrderProcessing->itemClicked(w->lstOrderProcessing->item(0));
    EXPECT_EQ(cell(1, colItemCode), "I2");
    EXPECT_EQ(cell(1, colQty), "8.00");
    EXPECT_EQ(w->cboMOP->currentIndex(), int(MopCredit));
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(db().scalar("SELECT Processed FROM tblOrder WHERE InvId = 70").toInt(), 1);
}

TEST_P(PurchaseBatchWindowTest, AutomaticCodesAreFreeCodesAndMoveOnWithEverySave)
{
    // A code typed by hand on an earlier purchase, which the series would reach next.
    db().exec("INSERT INTO tblStock (ItemID, BatchCode, batchID, BatchUnique, pRate, SRate, Mrp, Active, Qty) "
              "VALUES (1, 'PB242', -9, 'PB242', 10, 12, 15, 1, 0)");
    open();
    line("I1", "1", "10");
    line("I2", "2", "10");
    EXPECT_EQ(cell(1, colBatchCode), "PB241");
    EXPECT_EQ(cell(2, colBatchCode), "PB243");
    w->grid()->setFocus();
    QTest::keyClick(w->grid(), Qt::Key_F5);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 1) << msgs().last().toStdString();
    // The next voucher is offered the codes after them, and saves them as they were shown.
    line("I1", "3", "10");
    line("I1", "4", "10");
    EXPECT_EQ(cell(1, colBatchCode), "PB244");
    EXPECT_EQ(cell(2, colBatchCode), "PB245");
    w->grid()->setFocus();
    QTest::keyClick(w->grid(), Qt::Key_F5);
    EXPECT_FALSE(msgs().saw("is already used for another Item"));
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 2);
    for (const char* c : {"PB241", "PB243", "PB244", "PB245"})
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE BatchCode = ? AND batchID > 0", {c}), 1) << c;
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchCode = 'PB242'").toDouble(), 0)
        << "the batch typed by hand took nothing of the purchases";
}

TEST_P(PurchaseBatchWindowTest, TheBatchPanelIsWorkedFromTheKeyboard)
{
    open();
    line("I1", "1", "10");
    const auto inPanel = [this] {
        QWidget* f = QApplication::focusWidget();
        return f && w->fraBatchCode->isAncestorOf(f);
    };
    // The letter that opens the panel is the first of the maker's code, typed straight on.
    typeOnBatch(1, 'm');
    ASSERT_TRUE(w->fraBatchCode->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w->txtMfgBatchCode);
    QTest::keyClicks(QApplication::focusWidget(), "fg-1");
    EXPECT_EQ(w->txtMfgBatchCode->text(), "mfg-1");
    // Tab goes round the panel's controls and never out of it.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(inPanel()) << "Tab " << i << " went to " << QApplication::focusWidget()->objectName().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(inPanel());
    // Enter moves on to OK, and OK takes the code typed; the quantity is next.
    w->txtMfgBatchCode->setFocus();
    QTest::keyClick(w->txtMfgBatchCode, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdOKBatchCode);
    QTest::keyClick(w->cmdOKBatchCode, Qt::Key_Return);
    EXPECT_FALSE(w->fraBatchCode->isVisible());
    EXPECT_EQ(cell(1, colBatchCode), "mfg-1");
    EXPECT_EQ(cell(1, colBatchHidden), "mfg-1");
    EXPECT_EQ(w->grid()->currentColumn(), int(colQty));
    EXPECT_EQ(QApplication::focusWidget(), w->txtfloat);
    EXPECT_EQ(w->txtRoundOff->text(), "0");

    // Escape closes the panel only: the window with its line stays without a question.
    typeOnBatch(1, 'x');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->fraBatchCode->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(msgs().saw("You are in the middle of a transaction"));
    EXPECT_EQ(cell(1, colBatchCode), "mfg-1");

    // F5 with a code in the open panel: the code is taken first, and a refused one stops the
    // save with the reason.
    typeOnBatch(1, 'P');
    QTest::keyClicks(QApplication::focusWidget(), "B2-77");
    msgs().clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(msgs().last(), "Manufacturing Batch Code conflicts with Auto batch Series ,Please Verify");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 0);
    EXPECT_TRUE(w->fraBatchCode->isVisible());
    w->txtMfgBatchCode->selectAll();
    QTest::keyClicks(w->txtMfgBatchCode, "MK-5");
    QTest::keyClick(w->txtMfgBatchCode, Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem WHERE BatchCode = 'MK-5'"), 1) << msgs().last().toStdString();
}

// The demo company with batch codes and expiry dates switched on, as a shop would switch them.
class PurchaseDemoBatchTest : public PurchaseWindowDbTest {};
SD_DB_TEST_SUITE(PurchaseDemoBatchTest);

TEST_P(PurchaseDemoBatchTest, TwoLinesWithBatchCodesAndExpirySaveByF5FromTheGrid)
{
    sales::demo::SeedDemoCompany(db());
    for (const char* key : {"BLNBATCHCODE", "BLNEXPIRY"})
        mdlMain::AppSetting(key, true, "1");
    mdlMain::LoadCompanySettings(db());
    ASSERT_TRUE(AppState.gblnBatchCode && AppState.gblnExpiry);
    db().exec("UPDATE tblVchType SET ItemSearchMode = 1 WHERE VchTypeID = 2");
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1, ExpiryDays = 200 WHERE ItemCode = '1001'");
    open();
    QWidget* at = nullptr;
    auto typeHere = [&](const QString& text) {
        at = QApplication::focusWidget();
        ASSERT_TRUE(at);
        if (auto* e = qobject_cast<QLineEdit*>(at))
            e->selectAll();
        QTest::keyClicks(at, text);
        QTest::keyClick(at, Qt::Key_Return);
    };
    // An expiry item: its batch code, its dates by month, quantity, free and rate.
    QTest::keyClick(w, Qt::Key_F9);
    typeHere("1001");
    EXPECT_EQ(w->grid()->currentColumn(), int(colBatchCode));
    typeHere("");
    EXPECT_EQ(w->grid()->currentColumn(), int(colMfgDate));
    typeHere("Jan26");
    typeHere("Jun27");
    ASSERT_EQ(w->grid()->currentColumn(), int(colQty));
    typeHere("5");
    typeHere("0");
    typeHere("14");
    // Enter on to the next line; an item without expiry skips the dates.
    for (int i = 0; i < 12 && w->grid()->currentRow() < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(w->grid()->currentRow(), 2);
    ASSERT_EQ(w->grid()->currentColumn(), int(colItemCode));
    typeHere("1002");
    typeHere("");
    ASSERT_EQ(w->grid()->currentColumn(), int(colQty));
    typeHere("3");
    typeHere("0");
    typeHere("42");
    w->grid()->setFocus();
    QTest::keyClick(w->grid(), Qt::Key_F5);

    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 1) << msgs().last().toStdString();
    const auto lines = db().rows("SELECT i.ItemCode, p.BatchCode, p.expirydate FROM tblPurchaseItem p JOIN tblItemMaster i "
                                 "ON i.ItemID = p.ItemId ORDER BY p.SLNO");
    ASSERT_EQ(lines.size(), 2);
    // The demo's stock holds batches 1 to 6: the purchase's are the next two, each a batch of its own.
    EXPECT_EQ(lines[0].text("BatchCode"), "7");
    EXPECT_EQ(lines[0].date("expirydate"), QDate(2027, 6, 30));
    EXPECT_EQ(lines[1].text("BatchCode"), "8");
    for (const char* code : {"7", "8"})
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE BatchCode = ? AND batchID > 0", {code}), 1) << code;
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_EQ(w->txtVchNo->text(), "2");
}
