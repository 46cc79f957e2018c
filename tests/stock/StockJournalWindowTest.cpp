#include "StockJournalWindowFixture.h"
#include "support/CloseQuestion.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "core/PickerChoices.h"
#include "shell/pickers/frmSerialNo.h"
#include "shell/pickers/frmSubWindow.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/RawPrinter.h"
#include "printing/PrintedWindowFixture.h"
#include "core/users/Permission.h"
#include "stock/window/frmStockJournal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace stocktest;

namespace {

class StockJournalWindowTest : public StockJournalWindowFixture {};
SD_DB_TEST_SUITE(StockJournalWindowTest);

TEST_P(StockJournalWindowTest, AReceiptNoteFromTheKeyboardSavesAndOffersTheNextNumber)
{
    open(ModeReceiptNote, "Receipt Note");
    EXPECT_EQ(w->windowTitle(), "Receipt Note(Receipt Note)");
    EXPECT_EQ(w->txtParty->text(), "<GEN SUPPLIER>");
    EXPECT_EQ(w->grid()->horizontalHeaderItem(colQtyIn)->text(), "Qty");
    EXPECT_TRUE(w->grid()->isColumnHidden(colQtyOut));
    EXPECT_TRUE(w->chkProcessed->isVisibleTo(w));
    EXPECT_FALSE(w->cboMOP->isVisibleTo(w));
    EXPECT_EQ(w->txtVchNo->text(), "1");
    w->cboTaxMode->setCurrentIndex(TaxVAT);

    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
    EXPECT_EQ(w->grid()->currentColumn(), int(colQtyIn));
    typeCell("12");
    EXPECT_EQ(w->grid()->currentColumn(), int(colPRate));
    typeCell("20");
    EXPECT_EQ(w->txtBalance->text(), "252.00");
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();

    auto h = db().first("SELECT * FROM tblStockJournal");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text("VchType"), "Receipt Note");
    EXPECT_EQ(h->id("VchTypeID"), 6);
    EXPECT_EQ(h->id("LedgerID"), 101);
    EXPECT_DOUBLE_EQ(h->num("Amount"), 252);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournalDetail"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 12);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Prate FROM tblItemRates WHERE ItemID = 1").toDouble(), 20);
    EXPECT_DOUBLE_EQ(pair(46, 48), 252);
    // A new voucher with the next number and the generic party again.
    EXPECT_EQ(w->txtVchNo->text(), "2");
    EXPECT_EQ(w->txtBalance->text(), "0.00");
    EXPECT_EQ(w->txtParty->text(), "<GEN SUPPLIER>");
}

TEST_P(StockJournalWindowTest, AdjustmentKeysRefuseLettersInQuantitiesAndAskBeforeClosing)
{
    open(ModeStockAdjustment, "Stock Adjustment");
    EXPECT_FALSE(w->txtParty->isVisibleTo(w));
    EXPECT_FALSE(w->cboMOP->isVisibleTo(w));
    EXPECT_FALSE(w->cboTaxMode->isVisibleTo(w));
    EXPECT_EQ(w->grid()->horizontalHeaderItem(colQtyIn)->text(), "QtyIn");
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("SOAP X");  // nothing found, nothing told
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_EQ(w->voucher().msg.rowData(1), 0);
    w->grid()->setCurrentCell(1, w->voucher().colItemCode());
    typeCell("I2");
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->objectName(), "txtFloat");
    editor()->selectAll();
    QTest::keyClicks(editor(), "a3b");
    EXPECT_EQ(editor()->text(), "3");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(w->voucher().msg.num(1, colQtyIn), 3);
    // Escape with a line asks; No keeps the window.
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(msgs().saw("You are in the middle of a transaction. are you sure to close it now"));
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 3);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
}

// A stock adjustment's lines from the keyboard: the arrows reach every cell of the lines above
// from the new line's item cell, an MRP below the line's rate is asked about, and after F5 the
// next code typed is the next voucher's first item.
TEST_P(StockJournalWindowTest, AdjustmentArrowsALowMRPAndTheCursorAfterASave)
{
    open(ModeStockAdjustment, "Stock Adjustment");
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I2");
    typeCell("3");
    w->grid()->setCurrentCell(1, colPRate);
    typeCell("1006");
    w->grid()->setCurrentCell(1, colMRP);
    msgs().answers = {sd::MsgResult::No};
    typeCell("1");
    EXPECT_TRUE(msgs().saw("The MRP 1.00 is below the rate 1006.00. Keep this MRP?"));
    QTest::qWait(0);
    ASSERT_TRUE(editor());
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(w->grid()->currentRow(), 1);
    EXPECT_EQ(w->grid()->currentColumn(), colMRP) << "No: the MRP is typed again";
    msgs().clear();
    typeCell("1100");
    EXPECT_FALSE(msgs().saw("Keep this MRP?"));
    EXPECT_EQ(w->voucher().msg.text(1, colMRP), "1100");

    // From the new line's item cell Up reaches the line above, Right its next cell.
    const int item = w->voucher().colItemCode();
    w->grid()->setCurrentCell(2, item);
    ASSERT_TRUE(editor());
    QTest::keyClick(editor(), Qt::Key_Up);
    EXPECT_EQ(w->grid()->currentRow(), 1);
    EXPECT_EQ(w->grid()->currentColumn(), item);
    QTest::keyClick(editor(), Qt::Key_Right);
    EXPECT_EQ(w->grid()->currentRow(), 1);
    EXPECT_GT(w->grid()->currentColumn(), item);

    QTest::keyClick(editor(), Qt::Key_F5);
    ASSERT_DOUBLE_EQ(onHand(db(), 2), 3) << msgs().last().toStdString();
    // No editor of the saved voucher is left: a code typed at once is the new voucher's first
    // item, and the new voucher is untouched (PageDown steps without asking).
    QTest::keyClicks(QApplication::focusWidget(), "I1");
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->text(), "I1");
    EXPECT_EQ(w->grid()->currentRow(), 1);
    EXPECT_EQ(w->grid()->currentColumn(), item);
    for (QWidget* e : w->grid()->viewport()->findChildren<QWidget*>())
        EXPECT_TRUE(e == editor() || !e->isVisible()) << e->objectName().toStdString() << " left open";
}

// A saved stock adjustment is reopened from the new voucher that follows its save, by stepping
// back and by its number typed with Enter, as in the other stock windows.
TEST_P(StockJournalWindowTest, ASavedAdjustmentIsReopenedBySteppingAndByItsNumber)
{
    open(ModeStockAdjustment, "Stock Adjustment");
    QTest::keyClick(w, Qt::Key_F9);
    for (const char* qty : {"3", "4"}) {  // after a save the cursor waits in the next one's item
        typeCell("I2");
        typeCell(qty);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    }
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal WHERE VchType = 'Stock Adjustment'"), 2);
    ASSERT_EQ(w->txtVchNo->text(), "3");
    msgs().clear();
    const struct {
        Qt::Key key;
        const char* shown;
        double qty;  // the first line's quantity in; 0: a new voucher
    } steps[] = {{Qt::Key_PageUp, "2", 4}, {Qt::Key_PageDown, "1", 3}, {Qt::Key_PageUp, "2", 4}, {Qt::Key_PageUp, "3", 0}};
    for (const auto& s : steps) {
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(w->txtVchNo->text(), s.shown);
        EXPECT_EQ(w->voucher().msg.num(1, colQtyIn), s.qty) << s.shown;
    }
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();

    // The number typed over the new one's, and Enter.
    w->txtVchNo->setFocus();
    w->txtVchNo->selectAll();
    QTest::keyClicks(w->txtVchNo, "1");
    QTest::keyClick(w->txtVchNo, Qt::Key_Return);
    EXPECT_TRUE(w->voucher().EditMode);
    EXPECT_EQ(w->txtVchNo->text(), "1");
    EXPECT_EQ(w->voucher().msg.num(1, colQtyIn), 3);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    // A number no adjustment has moves on as Enter does; one typed over a voucher with work on it
    // is asked about, and No keeps the work.
    w->txtVchNo->selectAll();
    QTest::keyClicks(w->txtVchNo, "9");
    QTest::keyClick(w->txtVchNo, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), w->txtVchNo);
    EXPECT_EQ(w->voucher().msg.num(1, colQtyIn), 3);
    QTest::keyClick(w, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    typeCell("5");
    w->txtVchNo->setFocus();
    w->txtVchNo->selectAll();
    QTest::keyClicks(w->txtVchNo, "2");
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w->txtVchNo, Qt::Key_Return);
    EXPECT_TRUE(msgs().saw("You are in the middle of a transaction. are you sure to close it now"));
    EXPECT_FALSE(w->voucher().EditMode);
    EXPECT_EQ(w->voucher().msg.num(1, colQtyIn), 5) << "No keeps the line";
}

TEST_P(StockJournalWindowTest, ALaterDateIsAskedAboutAndDeletesGoThroughTheEditWindowWhole)
{
    open(ModeSalesReturn, "Sales Return");
    w->dtpVchDate->setFocus();
    w->dtpVchDate->setDate(AppState.gdtAppDate.addDays(1));
    msgs().answers = {sd::MsgResult::No};
    w->txtVchNo->setFocus();
    EXPECT_TRUE(msgs().saw("Voucher date is Greater than the Current date. Are you sure to Proceed with this date."));
    EXPECT_EQ(w->dtpVchDate->date(), AppState.gdtAppDate);
    delete w;
    w = nullptr;

    // Opening stock is dated before the year and never asks.
    msgs().clear();
    open(ModeOpeningStock, "OpeningStock");
    EXPECT_EQ(w->dtpVchDate->date(), QDate(2026, 3, 31));
    EXPECT_EQ(w->dtpVchDate->minimumDate(), QDate(2026, 3, 30));
    EXPECT_EQ(w->dtpVchDate->maximumDate(), QDate(2026, 4, 1));
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    typeCell("5");
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    const qint64 id = db().scalar("SELECT VchID FROM tblStockJournal WHERE VchType = 'OpeningStock'").toLongLong();
    ASSERT_GT(id, 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 5);

    // The Edit Window's delete: asked, then the voucher whole.
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_EQ(sd::deleteVoucher({"frmStockJournal", "OpeningStock", true, id}), sd::DeleteOutcome::Deleted);
    EXPECT_TRUE(msgs().saw("Are you sure to delete this entry"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal"), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 0);
}

TEST_P(StockJournalWindowTest, ALetterOpensTheItemPickerAndItsChoiceFillsTheLine)
{
    db().exec("UPDATE tblVchType SET ItemSearchMode = 0");
    open(ModePurchaseReturn, "Purchase Return");
    w->cboTaxMode->setCurrentIndex(TaxVAT);
    QTest::keyClick(w, Qt::Key_F9);
    ASSERT_TRUE(editor());
    QTest::keyClick(editor(), Qt::Key_I);
    ASSERT_TRUE(frmSubWindow::exists());
    EXPECT_TRUE(frmSubWindow::instance().isVisible());
    EXPECT_EQ(frmSubWindow::instance().txtItem->text(), "I");
    // A code typed (or scanned) faster than the picker takes the keyboard: the keys that still
    // reach the cell add to what the picker holds.
    QTest::keyClick(editor(), Qt::Key_2);
    QTest::keyClick(editor(), Qt::Key_0);
    EXPECT_EQ(frmSubWindow::instance().txtItem->text(), "I20");
    ItemChoice c;
    c.ItemID = 2;
    c.ItemCode = "I2";
    frmSubWindow::instance().hide();
    gcolSelectedItem = c;
    QApplication::setActiveWindow(w);
    w->cbo->setFocus();
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->cbo, &in);
    EXPECT_FALSE(gcolSelectedItem.has_value());
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 2");
    EXPECT_EQ(w->grid()->item(1, colTaxPer)->text(), "5");  // the purchase tax under VAT
    EXPECT_EQ(w->grid()->currentColumn(), int(colQtyOut));
    typeCell("2");
    EXPECT_EQ(w->txtBalance->text(), "84.00");
}

TEST_P(StockJournalWindowTest, TheBatchCellOffersTheItemsBatchesAndTakesTheChosenOnesRates)
{
    AppState.gblnBatchCode = true;
    useMode(ModeReceiptNote);
    typeLine(v, {1, "4", "", "40", "0", "NO", "", "", "P7"});
    ASSERT_EQ(save(), StockJournalSave::Result::Saved);
    open(ModePurchaseReturn, "Purchase Return");
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    ASSERT_EQ(w->grid()->currentColumn(), 3);
    auto* batch = qobject_cast<QComboBox*>(GridCellEditor::ShownEditor(w->grid()));
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->count(), 1);
    batch->lineEdit()->selectAll();
    QTest::keyClicks(batch->lineEdit(), "P7");
    QTest::keyClick(batch->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(w->grid()->item(1, colPRate)->text(), "40.00");
    EXPECT_EQ(w->grid()->item(1, colMRP)->text(), "60.00");
    EXPECT_EQ(w->grid()->currentColumn(), int(colQtyOut));
}

TEST_P(StockJournalWindowTest, SerialNumbersChosenInTheSerialWindowAreTheLinesQuantityAndSaved)
{
    AppState.gintSerialNoMode = 1;
    open(ModeReceiptNote, "Receipt Note");
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    ASSERT_EQ(w->grid()->currentColumn(), int(colSerialNo));
    ASSERT_TRUE(editor());
    QTest::keyClick(editor(), Qt::Key_S);
    EXPECT_TRUE(frmSerialNo::IsOpen());
    gcolSelectedSerialNos = QStringList{"S1", "S2"};
    QApplication::setActiveWindow(w);
    w->txtSerialNo->setFocus();
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w->txtSerialNo, &in);
    EXPECT_FALSE(frmSerialNo::IsOpen());
    EXPECT_EQ(w->voucher().msg.num(1, colQtyIn), 2);
    EXPECT_EQ(w->grid()->item(1, colSerialNo)->text(), "S1 : S2 : ");
    w->grid()->setCurrentCell(1, colPRate);
    typeCell("10");
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(db().scalar("SELECT HSerialNos FROM tblStockJournalDetail").toString(), QString::fromUtf8("S1\u00e6S2\u00e6"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistorySerialNo"), 2);
}

TEST_P(StockJournalWindowTest, TheTaxModeChosenIsOfferedAgainNextTime)
{
    open(ModeSalesReturn, "Sales Return");
    EXPECT_EQ(w->cboTaxMode->currentIndex(), int(TaxNone));
    w->cboTaxMode->setCurrentIndex(TaxCST);
    w->close();
    w = nullptr;
    open(ModePurchaseReturn, "Purchase Return");
    EXPECT_EQ(w->cboTaxMode->currentIndex(), int(TaxCST));
    EXPECT_EQ(w->voucher().TaxModeIdx, int(TaxCST));
    // A column's width the user drags is the type's the next time.
    w->grid()->setColumnWidth(colItemName, 333);
    w->close();
    w = nullptr;
    open(ModePurchaseReturn, "Purchase Return");
    EXPECT_EQ(w->grid()->columnWidth(colItemName), 333);
}

// A sales return's tax mode: the voucher type's default before any was chosen on this computer,
// VAT taxing the item at its rate; under <None>, the Parts' default, the window says the return
// carries no tax before it is saved, and No saves nothing.
TEST_P(StockJournalWindowTest, ASalesReturnIsTaxedByItsTypesDefaultAndUntaxedOnlyWhenSaid)
{
    const auto typeReturn = [this] {
        QTest::keyClick(w, Qt::Key_F9);
        typeCell("I1");
        w->grid()->setCurrentCell(1, colQtyIn);
        typeCell("1");
        w->grid()->setCurrentCell(1, colSRate);
        typeCell("105");
    };
    open(ModeSalesReturn, "Sales Return");
    ASSERT_EQ(w->cboTaxMode->currentIndex(), int(TaxNone));
    typeReturn();
    EXPECT_EQ(w->voucher().TaxAmount, 0);
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(msgs().last(), "The Tax Mode is <None>: this Sales Return carries no tax, though its items are taxed (I1 at "
                             "5 %). Save it without tax?");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal"), 0);
    EXPECT_EQ(QApplication::focusWidget(), w->cboTaxMode);
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockJournal WHERE TaxAmt = 0 AND TaxType = '<None>'"), 1);

    // A type whose default is VAT: a new return is taxed at the item's 5 % and posts the tax.
    db().exec("UPDATE tblVchType SET DEFTAXMODEID = 1 WHERE VchType = 'Sales Return'");
    open(ModeSalesReturn, "Sales Return");
    EXPECT_EQ(w->cboTaxMode->currentIndex(), int(TaxVAT));
    typeReturn();
    EXPECT_EQ(w->grid()->item(1, colTaxPer)->text(), "5");
    msgs().clear();
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_FALSE(msgs().saw("carries no tax"));
    const auto saved = db().first("SELECT TaxAmt, TaxableAmount FROM tblStockJournal WHERE TaxType = 'VAT'");
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ(saved->num("TaxableAmount"), 105);
    EXPECT_DOUBLE_EQ(saved->num("TaxAmt"), 5.25);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Sales Return' AND DrLID = 35"), 1)
        << "the tax goes back out of the tax collected";
}

TEST_P(StockJournalWindowTest, AMissingVoucherOpensNewAProcessedOneWarnsAndStaysSaveable)
{
    QVariantMap opts;
    opts.insert("WinMode", int(ModeDeliveryNote));
    w = qobject_cast<frmStockJournal*>(sd::openRegisteredWindow({"frmStockJournal", "Delivery Note", true, 7, opts}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(msgs().saw("The voucher you are trying to edit Could not be located. Changing to New Mode."));
    EXPECT_FALSE(w->voucher().EditMode);
    EXPECT_EQ(w->txtParty->text(), "<GEN CUSTOMER>");
    w->show();
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I2");
    typeCell("1");
    QTest::keyClick(w, Qt::Key_F5);
    db().exec("UPDATE tblStockJournal SET ProcessedToSales = 1");
    delete w;
    w = qobject_cast<frmStockJournal*>(sd::openRegisteredWindow({"frmStockJournal", "Delivery Note", true, 1, opts}));
    ASSERT_TRUE(w);
    EXPECT_TRUE(msgs().saw("This is a processed Voucher. modifying will affect Related Vouchers."));
    EXPECT_TRUE(w->chkProcessed->isChecked());
    EXPECT_FALSE(w->chkProcessed->isEnabled());
    EXPECT_TRUE(w->cmdSave_->isEnabled());
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 2");
}

}  // namespace

// The Accounts tab of a purchase return: the shared extra-accounts grid with the stock journal's
// ledgers; a "-" row of half the tax lowers the voucher and is saved with it; letters are refused.
TEST_P(StockJournalWindowTest, AnExtraAccountTypedInTheAccountsTabLowersTheReturnAndIsSaved)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, TargetAmt) VALUES "
              "(300, 'RATE DIFFERENCE', 'RATE DIFFERENCE', 9, 0), (301, 'SALARY', 'SALARY', 7, 0)");
    db().exec("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || 'blnExtraAccounts;' "
              "WHERE VchTypeID = ?",
              {kindOf(ModePurchaseReturn)->vchTypeID});
    open(ModePurchaseReturn, "Purchase Return");
    ASSERT_TRUE(w->TabAccounts->isTabVisible(2));
    w->cboTaxMode->setCurrentIndex(TaxVAT);
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    typeCell("2");
    ASSERT_EQ(w->txtBalance->text(), "84.00");
    w->TabAccounts->setCurrentIndex(2);
    w->msgAccounts->setFocus();
    const auto cell = [this](int row, int col, const QString& text, bool enter = true) {
        w->msgAccounts->setCurrentCell(row, col);
        QWidget* e = GridCellEditor::ShownEditor(w->msgAccounts);
        ASSERT_TRUE(e) << "an editor at column " << col;
        if (auto* c = qobject_cast<QComboBox*>(e))
            e = c->lineEdit();
        static_cast<QLineEdit*>(e)->selectAll();
        QTest::keyClicks(e, text);
        if (enter)
            QTest::keyClick(e, Qt::Key_Return);
    };
    // Only the expense and income ledgers are offered.
    w->msgAccounts->setCurrentCell(0, 1);
    auto* ledgers = qobject_cast<QComboBox*>(GridCellEditor::ShownEditor(w->msgAccounts));
    ASSERT_TRUE(ledgers);
    EXPECT_GE(ledgers->findText("RATE DIFFERENCE"), 0);
    EXPECT_LT(ledgers->findText("SALARY"), 0);
    cell(0, 1, "RATE DIFFERENCE");
    cell(0, 2, "Tax", false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    cell(0, 4, "-");
    cell(0, 5, "5x0", false);
    EXPECT_EQ(w->msgAccounts->item(0, 5)->text(), "50");
    EXPECT_EQ(w->msgAccounts->item(0, 6)->text(), "2.00");
    EXPECT_EQ(w->txtAccountsBalance->text(), "-2.00");
    EXPECT_EQ(w->txtAccBalDisplay->text(), "-2.00");
    EXPECT_EQ(w->txtBalance->text(), "82.00");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts WHERE LedgerID = 300 AND Amount = 2 AND AddSub = '-' "
                          "AND VchType = 'Purchase Return'"),
              1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Amount FROM tblStockJournal").toDouble(), 82);
    // The next voucher starts without them.
    EXPECT_EQ(w->txtAccountsBalance->text(), "0.00");
}

// F3 lists the type's vouchers from the date shown, newest first, "<New>" on top, and F3 again
// hides the panel; typing part of a number finds any date; Page Up goes to the next higher
// voucher and Page Down from a new one to the newest, each after asking.
TEST_P(StockJournalWindowTest, TheListTheNumberSearchAndStepping)
{
    for (int day : {3, 5, 7}) {
        useMode(ModeSalesReturn);
        v.VchDate = QDate(2026, 6, day);
        typeLine(v, {1, "1", "", QString::number(10 * day)});
        ASSERT_EQ(save(), StockJournalSave::Result::Saved);
    }
    open(ModeSalesReturn, "Sales Return");
    w->dtpVchDate->setDate(QDate(2026, 6, 4));
    QTest::keyClick(w, Qt::Key_F3);
    ASSERT_TRUE(w->lstBillNos->isVisible());
    QStringList shown;
    for (int i = 0; i < w->lstBillNos->count(); ++i)
        shown << w->lstBillNos->item(i)->text();
    EXPECT_EQ(shown, QStringList({"<New>", "3 - 70.00", "2 - 50.00"}));
    QTest::keyClick(w->lstBillNos, Qt::Key_F3);
    EXPECT_FALSE(w->fraSearchSales->isVisible());

    w->cmdQS->click();
    ASSERT_TRUE(w->txtSearchVchNo->isVisible());
    QTest::keyClicks(w->txtSearchVchNo, "1");
    ASSERT_EQ(w->lstBillNos->count(), 1);
    EXPECT_EQ(w->lstBillNos->item(0)->text(), "1 - 30.00");
    QTest::keyClick(w->txtSearchVchNo, Qt::Key_Down);
    QTest::keyClick(w->lstBillNos, Qt::Key_Return);
    EXPECT_FALSE(w->fraSearchSales->isVisible());
    EXPECT_EQ(w->txtVchNo->text(), "1");

    // A voucher not touched steps at once; one with work on it is asked about first.
    msgs().clear();
    QTest::keyClick(w->txtVchNo, Qt::Key_PageUp);
    EXPECT_FALSE(msgs().saw("Do you want to clear this entry and load new Transaction"));
    EXPECT_EQ(w->txtVchNo->text(), "2");
    QTest::keyClick(w, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    typeCell("2");
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w->txtVchNo, Qt::Key_PageDown);
    EXPECT_TRUE(msgs().saw("Do you want to clear this entry and load previous Transaction"));
    EXPECT_EQ(w->voucher().lastLine(), 1) << "No keeps the line";
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w->txtVchNo, Qt::Key_PageDown);
    EXPECT_EQ(w->txtVchNo->text(), "3");
}

// A reopened voucher left as it came goes at once; one changed, in a cell or still in the cell's
// editor, is asked about first, and No keeps it with the change.
TEST_P(StockJournalWindowTest, AReopenedVoucherAsksBeforeItsChangesAreDropped)
{
    useMode(ModeSalesReturn);
    typeLine(v, {1, "1", "", "30"});
    ASSERT_EQ(save(), StockJournalSave::Result::Saved);
    const qint64 id = db().scalar("SELECT MAX(VchID) FROM tblStockJournal").toLongLong();
    const double before = onHand(db(), 1);
    const auto reopen = [&] {
        closeWindow();
        QVariantMap opts;
        opts.insert("WinMode", int(ModeSalesReturn));
        w = qobject_cast<frmStockJournal*>(sd::openRegisteredWindow({"frmStockJournal", "Sales Return", true, id, opts}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        ASSERT_EQ(w->voucher().lastLine(), 1);
    };
    reopen();
    msgs().clear();
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(msgs().saw("You are in the middle of a transaction. are you sure to close it now"));
    EXPECT_FALSE(w->isVisible());

    for (const bool leaveCell : {true, false}) {
        reopen();
        w->grid()->setFocus();
        w->grid()->setCurrentCell(1, colQtyIn);
        ASSERT_TRUE(editor());
        editor()->selectAll();
        QTest::keyClicks(editor(), "4");
        if (leaveCell)
            QTest::keyClick(editor(), Qt::Key_Return);
        sdtest::EscAsksNoKeepsYesCloses(w, msgs(), leaveCell ? "left the cell" : "still in the cell");
    }
    EXPECT_DOUBLE_EQ(onHand(db(), 1), before);
}

// In the main window, Esc pressed in a line's cell asks once: the key the window took goes no
// further, to the frame that closes on an Esc left unused and would ask again.
TEST_P(StockJournalWindowTest, EscInACellOfAWindowInTheMainWindowAsksOnce)
{
    useMode(ModeSalesReturn);
    typeLine(v, {1, "1", "", "30"});
    ASSERT_EQ(save(), StockJournalSave::Result::Saved);
    const qint64 id = db().scalar("SELECT MAX(VchID) FROM tblStockJournal").toLongLong();
    closeWindow();
    printtest::PrintedWindow screen;
    QVariantMap opts;
    opts.insert("WinMode", int(ModeSalesReturn));
    w = qobject_cast<frmStockJournal*>(sd::openRegisteredWindow({"frmStockJournal", "Sales Return", true, id, opts}));
    ASSERT_TRUE(w);
    QMdiSubWindow* sub = screen.show(w);
    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, colQtyIn);
    ASSERT_TRUE(editor());
    editor()->selectAll();
    QTest::keyClicks(editor(), "4");
    QTest::keyClick(editor(), Qt::Key_Return);
    QWidget* cell = QApplication::focusWidget();
    ASSERT_TRUE(cell && w->isAncestorOf(cell));
    const QString question = "You are in the middle of a transaction. are you sure to close it now";
    msgs().clear();
    msgs().answers = {sd::MsgResult::No, sd::MsgResult::Yes};
    QTest::keyClick(cell, Qt::Key_Escape);
    EXPECT_EQ(std::count_if(msgs().messages.begin(), msgs().messages.end(), [&](const sd::Message& m) { return m.text == question; }), 1);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(w->isVisible());
    w->voucher().msg.clearLines();
    w = nullptr;  // closed with the main window
}

// A return against a sales bill from the search panel, and a voucher sent as a file: exported,
// imported with Save off until a voucher is loaded again; a foreign file changes nothing.
TEST_P(StockJournalWindowTest, AReturnAgainstABillAndVoucherFiles)
{
    db().exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, SortNumber, Party, LedgerId, BillAmt, "
              "Cancelled, TaxType, MOP, Discount, TaxAmt, Taxable, GrossAmt) VALUES "
              "(1, 'B-77', 1, ?, 'Sales', 1, 'PARTY A', 200, 200, 0, '<None>', 'Cash', 0, 0, 200, 200)",
              {QDate(2026, 6, 1)});
    db().exec("INSERT INTO tblSalesItem (InvID, slno, ItemId, Qty, Free, rate, Amount, iTaxableAmount) VALUES "
              "(1, 1, 1, 3, 0, 50, 150, 150), (1, 2, 2, 1, 0, 50, 50, 50)");
    open(ModeSalesReturn, "Sales Return");
    w->cmdQS->click();
    ASSERT_TRUE(w->txtSalesVchNo->isVisible());
    w->txtSalesVchNo->setFocus();
    QTest::keyClicks(w->txtSalesVchNo, "77");
    ASSERT_TRUE(w->lstSalesInvno->isVisible());
    ASSERT_EQ(w->lstSalesInvno->count(), 1);
    EXPECT_EQ(w->lstSalesInvno->item(0)->text(), "Sales - B-77 - PARTY A - 200");
    QTest::keyClick(w->txtSalesVchNo, Qt::Key_Down);
    QTest::keyClick(w->lstSalesInvno, Qt::Key_Return);
    EXPECT_EQ(w->txtRefNo->text(), "B-77");
    EXPECT_EQ(w->txtParty->text(), "PARTY A");
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
    EXPECT_EQ(w->grid()->item(2, colItemName)->text(), "Item 2");
    EXPECT_EQ(w->voucher().lastLine(), 2);

    gstrDatabaseName = "shop one";
    w->cmdExport->click();
    const QString path = sd::paths::temp() + "/shop one/Sales Return_1_0.tra";
    EXPECT_TRUE(msgs().saw("File uploded to " + path)) << msgs().last().toStdString();
    ASSERT_TRUE(QFile::exists(path));

    QString chosen = path;
    sd::DialogSink sink;
    sink.chooseOpenFile = [&chosen](const QString&) { return std::optional<QString>(chosen); };
    const auto oldSink = sd::setDialogSink(sink);
    QTest::keyClick(w, Qt::Key_F3, Qt::ShiftModifier);
    ASSERT_EQ(w->voucher().lastLine(), 0);
    w->cmdImport->click();
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
    EXPECT_EQ(w->voucher().msg.rowData(2), 2);
    EXPECT_EQ(w->txtRefNo->text(), "B-77");
    EXPECT_FALSE(w->cmdSave_->isEnabled());
    QTest::keyClick(w, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_TRUE(w->cmdSave_->isEnabled());

    chosen = QDir::tempPath() + "/foreign-" + QString::number(QCoreApplication::applicationPid()) + ".tra";
    QFile f(chosen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("SNAPSHOTOF<<frmPurchase<<<<==##MSG<<<<||//<<==##TXTVCHNO<<<<9<<==##");
    f.close();
    w->cmdImport->click();
    EXPECT_TRUE(msgs().saw("The file " + chosen + " is not a window file."));
    EXPECT_NE(w->txtVchNo->text(), "9");
    EXPECT_TRUE(w->cmdSave_->isEnabled());
    QFile::remove(chosen);
    QFile::remove(path);
    sd::setDialogSink(oldSink);
}

// F6 with the scheme "BAR CODE": after the print rights and the question the labels go out as one
// raw job and the print is logged; without the print right nothing prints and nothing is logged.
TEST_P(StockJournalWindowTest, PrintingLabelsNeedsThePrintRightAndIsLogged)
{
    std::vector<QByteArray> raw;
    sd::rawprint::Capture c;
    c.printers = {"Office"};
    c.defaultPrinter = "Office";
    c.onJob = [&raw](const QString&, const QString&, const QByteArray& b) { raw.push_back(b); };
    const auto previous = sd::rawprint::setCapture(c);
    const QString tmpl = sd::paths::resources() + "/Template.ini";
    QDir().mkpath(sd::paths::resources());
    QFile t(tmpl);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("<ItemCode>*<N>;");
    t.close();
    const auto logs = [this] {
        return count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmStockJournal' AND TypeofAction = ?",
                     {mdlMain::ActionTypeWord(5)});
    };

    open(ModeReceiptNote, "Receipt Note");
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    typeCell("5");
    w->cboInvScheme->setCurrentIndex(w->cboInvScheme->findText("BAR CODE"));
    ASSERT_GE(w->cboInvScheme->currentIndex(), 0);
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w, Qt::Key_F6);
    EXPECT_TRUE(msgs().saw("Make sure Printer is ready and press Yes to proceed"));
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0], "I1*2;");
    EXPECT_EQ(w->cmdPrint->property("Tag").toString(), "PRINTOK");
    EXPECT_EQ(logs(), 1);

    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    const auto prompt = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserRights = "RECEIPTNOTE=111110100;";
    EXPECT_FALSE(w->cmdPrintClick());
    EXPECT_EQ(w->cmdPrint->property("Tag").toString(), "PRINTNOTOK");
    EXPECT_EQ(raw.size(), 1u);
    EXPECT_EQ(logs(), 1);
    mdlControlManager::setAuthorisePrompt(prompt);
    sd::rawprint::setCapture(previous);
    QFile::remove(tmpl);
}
