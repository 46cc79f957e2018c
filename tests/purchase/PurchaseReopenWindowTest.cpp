/*
 * Drives the real purchase window with keys and clicks to find, reopen, change, convert and delete
 * saved purchases. A test usually saves through the fixture's engine, opens the window through the
 * window registry, acts on it, and then checks both the boxes on screen and the tables. Questions
 * are answered from msgs().answers, which has to be set before the key that raises the question.
 * Choices made in the pickers arrive through global variables that a box takes over when it gets
 * the focus.
 */
#include "PurchaseFixture.h"

#include "core/PickerChoices.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "platform/Tray.h"
#include "purchase/engine/PurchaseConversion.h"
#include "purchase/window/frmPurchase.h"
#include "shell/pickers/frmLedgerSubWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace purchasetest;

// Keeps track of the windows a test opens so that TearDown can remove them. The list holds
// QPointers because a window may already have been deleted by then, and its entry is null in that
// case.
class PurchaseReopenWindowTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        if (IsSkipped())
            return;
        // The windows are opened by name through the registry, so the purchase window has to be
        // registered before the first open().
        purchase::registerWindows();
        // Typed codes are looked up in the cell (the picker is another window's test).
        db().exec("UPDATE tblVchType SET ItemSearchMode = 1 WHERE VchTypeID IN (2, 52, 53)");
        // Tray balloons are turned off and their texts collected instead, so a test can check them
        // without anything appearing on the desktop.
        Module2::SetTrayDisabled(true);
        previousHook = Module2::SetStatusMessageHook([this](const QString& t) { balloons << t; });
    }
    void TearDown() override
    {
        // The hook writes into this fixture's list, so the former one is put back before the
        // windows and the fixture go.
        Module2::SetStatusMessageHook(std::move(previousHook));
        for (frmPurchase* x : windows)
            if (x) {
                x->voucher().msg.clearLines();
                delete x;
            }
        // The picker is one shared instance; destroying it keeps its state out of the next test.
        frmLedgerSubWindow::destroy();
        PurchaseDbTest::TearDown();
    }
    frmPurchase* open(const QString& type = "Purchase", bool edit = false, qint64 id = 0)
    {
        auto* w = qobject_cast<frmPurchase*>(sd::openRegisteredWindow({"frmPurchase", type, edit, id}));
        if (!w)
            return nullptr;
        windows << w;
        w->show();
        // Keyboard focus and key events need an active window, and the short wait lets pending
        // events run before the test goes on.
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
        return w;
    }
    // A credit purchase of item 1 to the supplier, saved as the window saves it.
    void savedPurchase(const QString& qty = "5", const QDate& date = AppState.gdtAppDate)
    {
        // Each call stores a new purchase, since newVoucher leaves edit mode. The voucher carries
        // INV-7 as its number, which is kept where the type's numberingCode is 2; with the type as
        // it stands the purchase gets the running number instead.
        newVoucher();
        v.VchDate = v.StockDate = date;
        v.MOP = MopCredit;
        typeLine(v, 1, "Item 1", qty, "0", "20");
        ASSERT_EQ(save(), PurchaseSave::Result::Saved);
    }
    // Null when no cell is being edited or when the cell's editor is not a text box.
    static QLineEdit* editorOf(frmPurchase* w) { return qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid())); }
    static void typeInto(frmPurchase* w, int row, int col, const QString& text)
    {
        w->grid()->setFocus();
        // Entering the cell is what opens its editor, and Return hands the text to the grid. The
        // old text is selected first so the new one replaces it.
        w->grid()->setCurrentCell(row, col);
        QLineEdit* e = editorOf(w);
        ASSERT_TRUE(e) << "no editor at " << row << "," << col;
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    static void focusIn(QWidget* box)
    {
        // The event is sent directly because setFocus does nothing for a box that already has the
        // focus, and the box must take over the picker's choice in that case too.
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(box, &in);
    }
    static QStringList entries(const QListWidget* l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    double supplierOwed()
    {
        // Credits less debits of the supplier's ledger: a positive result is what is owed to him.
        return db().scalar("SELECT COALESCE(SUM(AmountC), 0) - COALESCE(SUM(AmountD), 0) FROM tblVoucher WHERE DrLID = 200")
            .toDouble();
    }

    QList<QPointer<frmPurchase>> windows;
    QStringList balloons;
    Module2::StatusMessageHook previousHook;
};
SD_DB_TEST_SUITE(PurchaseReopenWindowTest);

TEST_P(PurchaseReopenWindowTest, ReopenedFromTheListChangedAndSavedThenDeleted)
{
    // 5 pieces at 20 make the 100 that the list, the balance box and the ledger must all show.
    savedPurchase();
    ASSERT_DOUBLE_EQ(supplierOwed(), 100);
    frmPurchase* w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(w, Qt::Key_F3);
    ASSERT_TRUE(w->fraSearchSales->isVisible());
    EXPECT_EQ(entries(w->lstBillNos), QStringList({"<New>", "1 - SUPPLIER A - 100"}));
    EXPECT_EQ(w->cboSalesVchType->currentText(), "Purchase");
    // Row 0 is the "<New>" entry, so the saved purchase is row 1.
    w->lstBillNos->setCurrentRow(1);
    QTest::keyClick(w->lstBillNos, Qt::Key_Return);

    EXPECT_FALSE(w->fraSearchSales->isVisible());
    EXPECT_TRUE(w->vchType().blnEditMode);
    EXPECT_EQ(w->txtVchNo->text(), "1");
    EXPECT_EQ(w->cboParty->text(), "SUPPLIER A");
    // The Tag carries the ledger's id. The name in the box is only text, so both are checked.
    EXPECT_EQ(w->cboParty->property("Tag").toLongLong(), 200);
    EXPECT_EQ(w->cboMOP->currentIndex(), int(MopCredit));
    EXPECT_EQ(w->windowTitle(), "Purchase(Purchase) [ SUPPLIER A ] ");
    EXPECT_EQ(w->grid()->item(1, colItemCode)->text(), "I1");
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
    // The line's code stays when its cell is entered and left again: an editor left open on the
    // new voucher's first line wrote its empty text over the loaded code.
    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, colQty);
    // The way back into the code cell opens an editor over the loaded text, which must show I1 and
    // still leave I1 behind.
    w->grid()->setCurrentCell(1, colItemCode);
    auto* code = qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid()));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->text(), "I1");
    w->grid()->setCurrentCell(1, colQty);
    EXPECT_EQ(w->grid()->item(1, colItemCode)->text(), "I1");
    EXPECT_EQ(w->txtBalance->text(), "100.00");

    // 8 pieces at 20 make 160; the balance follows as soon as the cell is left.
    typeInto(w, 1, colQty, "8");
    EXPECT_EQ(w->txtBalance->text(), "160.00");
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_FALSE(w->isVisible());  // an edited purchase's window closes
    // The purchase keeps its InvId and its AutoNumber. Together with the counts of 1 this shows
    // that the row was replaced and no second one added.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE InvId = 1 AND AutoNumber = 1 AND BillAmount = 160"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem WHERE InvID = 1 AND Qty = 8"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem"), 1);
    // The old movement of 5 is gone, otherwise 13 would be on hand. The supplier's postings are
    // replaced in the same way.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 8);
    EXPECT_DOUBLE_EQ(supplierOwed(), 160);

    // Reopened again and deleted with F7.
    frmPurchase* again = open("Purchase", true, 1);
    ASSERT_TRUE(again);
    // The delete asks first; without this Yes waiting, the key below would not get through.
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(again, Qt::Key_F7);
    EXPECT_TRUE(msgs().saw("Are  you sure to Delete this purchase"));
    EXPECT_FALSE(again->isVisible());
    // The bill, its lines, its stock movements and its postings go together. What remains is the
    // entry in the user log, checked next.
    for (const char* t : {"tblPurchase", "tblPurchaseItem", "tblStockHistory", "tblVoucher"})
        EXPECT_EQ(count(db(), QString("SELECT COUNT(*) FROM %1").arg(t)), 0) << t;
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ? AND RefID = '1'",
                    {mdlMain::ActionTypeWord(4)}),
              1);
}

TEST_P(PurchaseReopenWindowTest, AMissingIdOpensANewVoucherAndATypedNumberOfTheTypeOffersItsPurchase)
{
    db().exec("UPDATE tblVchType SET numberingCode = 2 WHERE VchTypeID IN (2, 53)");
    // SetUp read the type before the numbering was changed, so it has to be read again or the save
    // would go by the old numbering.
    useType(VchKind::Purchase);
    savedPurchase();  // invoice number INV-7
    frmPurchase* w = open("Purchase", true, 99);
    ASSERT_TRUE(w);
    EXPECT_TRUE(msgs().saw("The voucher you are trying to edit Could not be located. Changing to New Mode."));
    EXPECT_FALSE(w->vchType().blnEditMode);
    // The Tag of the number box holds the purchase's internal number. A new voucher shows the next
    // free one, 2 after the saved 1.
    EXPECT_EQ(w->txtVchNo->property("Tag").toLongLong(), 2);

    // Another type's number does not ask.
    frmPurchase* credit = open("Purchase Credit");
    ASSERT_TRUE(credit);
    msgs().clear();
    credit->txtVchNo->setFocus();
    credit->txtVchNo->setText("INV-7");
    QTest::keyClick(credit->txtVchNo, Qt::Key_Return);
    EXPECT_FALSE(msgs().saw("Similar Invoice Number"));

    // The same type's number asks; No keeps the new voucher, Yes loads the saved one.
    QApplication::setActiveWindow(w);
    // The other type's window was active until now; the keys need this one in front and its number
    // box focused.
    w->txtVchNo->setFocus();
    w->txtVchNo->setText("INV-7");
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w->txtVchNo, Qt::Key_Return);
    EXPECT_TRUE(msgs().saw("A Purchase with Similar Invoice Number Already Exists. Do you want to load that purchase"));
    EXPECT_FALSE(w->vchType().blnEditMode);
    EXPECT_EQ(w->txtVchNo->text(), "INV-7");
    w->txtVchNo->setFocus();  // Enter went on to the next box
    // Small letters and a blank at the end still find INV-7, so the question comes again and Yes
    // loads the purchase.
    w->txtVchNo->setText("inv-7 ");
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w->txtVchNo, Qt::Key_Return);
    EXPECT_TRUE(w->vchType().blnEditMode);
    // The Tag went from 2 to 1: a save from here on changes the loaded purchase and does not add
    // another.
    EXPECT_EQ(w->txtVchNo->property("Tag").toLongLong(), 1);
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
}

TEST_P(PurchaseReopenWindowTest, NumberSearchAndSteppingThroughThePurchasesOfTheType)
{
    db().exec("UPDATE tblVchType SET numberingCode = 2 WHERE VchTypeID = 2");
    useType(VchKind::Purchase);
    savedPurchase("1", AppState.gdtAppDate.addDays(-40));
    v.VchNo = "A-17";
    // savedPurchase stores the same number each time, so each purchase gets its own by hand. The
    // three texts are chosen so that sorting by number would give another order than the one they
    // were entered in.
    db().exec("UPDATE tblPurchase SET InvNo = 'A-17' WHERE InvId = 1");
    savedPurchase("2");
    db().exec("UPDATE tblPurchase SET InvNo = 'B-3' WHERE InvId = 2");
    savedPurchase("3");
    db().exec("UPDATE tblPurchase SET InvNo = '170' WHERE InvId = 3");

    frmPurchase* w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(w, Qt::Key_F3);
    // Without a search text the purchase of 40 days ago is left out of the list.
    EXPECT_EQ(w->lstBillNos->count(), 3);  // "<New>" and today's two
    // The search looks inside the number and goes back beyond the listed days: "17" finds the old
    // A-17 as well as 170, but not B-3. The amounts are 1 and 3 pieces at 20.
    QTest::keyClicks(w->txtSearchVchNo, "17");
    EXPECT_EQ(entries(w->lstBillNos), QStringList({"A-17 - SUPPLIER A - 20", "170 - SUPPLIER A - 60"}));
    w->lstBillNos->setFocus();
    // The new search result has no selected row, so the button asks for one instead of opening the
    // first.
    w->CmdOopenHere->click();
    EXPECT_TRUE(msgs().saw("Please Select Voucher to open"));
    w->lstBillNos->setCurrentRow(0);
    w->CmdOopenHere->click();
    EXPECT_EQ(w->txtVchNo->text(), "A-17");
    QTest::keyClick(w, Qt::Key_F3);  // a second F3 hides the panel
    EXPECT_FALSE(w->fraSearchSales->isVisible());

    // Up from the first: the next one; PageUp asks first.
    w->UpDInvoiceUp->click();
    // Stepping follows the order of saving, not the number's text: A-17, B-3, 170.
    EXPECT_EQ(w->txtVchNo->text(), "B-3");
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_PageUp);
    EXPECT_TRUE(msgs().saw("Do you want to clear this entry and load new Transaction"));
    // The No must leave the loaded purchase where it was.
    EXPECT_EQ(w->txtVchNo->text(), "B-3");
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w, Qt::Key_PageUp);
    EXPECT_EQ(w->txtVchNo->text(), "170");
    // Past the last: said, and a new voucher.
    msgs().clear();
    w->UpDInvoiceUp->click();
    EXPECT_TRUE(msgs().saw("No bills higher than current bill found"));
    EXPECT_FALSE(w->vchType().blnEditMode);
    // Three purchases are saved, so the new voucher is given 4.
    EXPECT_EQ(w->txtVchNo->property("Tag").toLongLong(), 4);
    // Down from a new voucher: the last one.
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w, Qt::Key_PageDown);
    EXPECT_TRUE(msgs().saw("Do you want to clear this entry and load previous Transaction"));
    EXPECT_EQ(w->txtVchNo->text(), "170");
}

TEST_P(PurchaseReopenWindowTest, LaterPurchaseOfABatchIsToldAndAskedOnSaveSoldBatchRefusesTyping)
{
    checkBooksAtEnd = false;  // its movements are written by hand
    AppState.gblnBatchCode = true;
    newVoucher();
    // The purchase is dated five days back so that the movements written below, dated today, count
    // as later ones.
    v.StockDate = AppState.gdtAppDate.addDays(-5);
    typeLine(v, 1, "Item 1", "5", "0", "20");
    v.msg.setText(1, colBatchCode, "B1");
    v.msg.setText(1, colMnfBatch, "1");
    ASSERT_EQ(save(), PurchaseSave::Result::Saved);
    // Sold since, and bought again later at another sales rate.
    db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, BAtch, BatchCode, "
              "Prate, Srate, MRP) VALUES (901, ?, 'Sales', 7, 1, 0, 1, 'B1', 'B1', 20, 25, 30), "
              "(902, ?, 'Purchase', 8, 1, 3, 0, 'B1', 'B1', 20, 27, 30)",
              {AppState.gdtAppDate, AppState.gdtAppDate});

    // The typed purchase rate of 20 gave a sales rate of 25, and the later purchase has 27. Saving
    // this older one again would therefore change the item's rate, which is what the balloon and
    // the question below are about.
    frmPurchase* w = open("Purchase", true, 1);
    ASSERT_TRUE(w);
    // The sale of one piece marks the batch as used and locks the line; the red name shows it to
    // the user.
    EXPECT_EQ(w->grid()->item(1, colUsedBatch)->text(), "-1");
    EXPECT_EQ(w->grid()->item(1, colLocked)->text(), "1");
    EXPECT_EQ(w->grid()->item(1, colItemName)->background().color(), QColor(255, 0, 0));
    ASSERT_EQ(balloons.size(), 1);
    EXPECT_EQ(balloons.first(), "The item  Item 1 Should not be edited. There are other Purchase Entries after this "
                                "purchase. Saving this Purchase will affect the Sales Rate And MRP of the Item");

    // With No the save is given up: the window stays open and the log has no second entry.
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(msgs().saw("The Rate of  Item 1  is going to change. Click Yes to confirm "));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE RefID = '1'"), 1);  // the first save only

    // The batch cell of a sold batch takes no typing.
    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, colBatchCode);
    // The batch box is shown by hand here, so that the keys reach it without depending on how the
    // grid brings it up.
    w->txtBatch->show();
    w->txtBatch->setFocus();
    msgs().clear();
    QTest::keyClicks(w->txtBatch, "X");
    EXPECT_TRUE(msgs().saw("This Batch is associated with transactions. You can't modify now."));
    // The message alone would not be enough; the letter must not have arrived in the box either.
    EXPECT_FALSE(w->txtBatch->text().contains("X"));
}

TEST_P(PurchaseReopenWindowTest, SupplierPickerStandingDiscountAndSerialNumbers)
{
    // This percentage belongs to the supplier and is offered whenever he is chosen for a bill.
    db().exec("UPDATE tblLedger SET DiscPer = 7.5 WHERE LID = 200");
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (300, 'A CUSTOMER', 'A CUSTOMER', 10)");
    frmPurchase* w = open();
    ASSERT_TRUE(w);
    // F12 in the empty box: the picker on the supplier list.
    w->cboParty->setFocus();
    QTest::keyClick(w, Qt::Key_F12);
    frmLedgerSubWindow& picker = frmLedgerSubWindow::instance();
    // An empty supplier box opens the picker at once, on the list meant for the voucher and not on
    // whichever was shown last.
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.shownList(), picker.lsvGlobalList);
    picker.hide();

    QTest::keyClick(w, Qt::Key_F9);
    typeInto(w, 1, colItemCode, "I1");
    typeInto(w, 1, colQty, "10");
    typeInto(w, 1, colPRate, "10");
    ASSERT_EQ(w->txtBalance->text(), "100.00");

    // A discount amount already on the bill: the user is asked; No keeps it, Yes takes the 7.5 %.
    w->txtDiscountAmt->setText("5");
    // setText does not send textEdited, the signal a user's typing gives, so it is sent by hand to
    // have the discount worked into the bill.
    emit w->txtDiscountAmt->textEdited("5");
    ASSERT_EQ(w->txtBalance->text(), "95.00");
    msgs().answers = {sd::MsgResult::No};
    // This is what the picker leaves behind when a party is chosen. The box takes it over on focus
    // and clears it, so the same choice is not applied twice.
    gcolSelectedParty = PartyChoice{200, "SUPPLIER A", "SUPPLIER A", "", "", ""};
    focusIn(w->cboParty);
    EXPECT_FALSE(gcolSelectedParty.has_value());
    // The 5 in the question is worked out from the amount: 5 of a bill of 100 is 5 %.
    EXPECT_TRUE(msgs().saw("Already a discount is affected on your bill. do you want to  change bill discount percentage "
                           "from 5% to  7.5%"));
    // The answer concerns the discount alone. After No the supplier is still taken, and the
    // balance stays at 95.
    EXPECT_EQ(w->cboParty->text(), "SUPPLIER A");
    EXPECT_EQ(w->cboParty->property("Tag").toLongLong(), 200);
    EXPECT_TRUE(w->windowTitle().endsWith("[ SUPPLIER A ] "));
    EXPECT_EQ(w->txtBalance->text(), "95.00");
    msgs().answers = {sd::MsgResult::Yes};
    gcolSelectedParty = PartyChoice{200, "SUPPLIER A", "SUPPLIER A", "", "", ""};
    focusIn(w->cboParty);
    EXPECT_EQ(w->txtDiscPer->text(), "7.5");
    // 7.5 % of 100 is 7.50. It replaces the discount of 5 and is not added to it, which would have
    // left 87.50.
    EXPECT_EQ(w->txtBalance->text(), "92.50");

    // No discount on the next bill: taken at once, without a question.
    w->newEntry();
    // The same line is typed again to start from a bill of 100 with no discount on it.
    typeInto(w, 1, colItemCode, "I1");
    typeInto(w, 1, colQty, "10");
    typeInto(w, 1, colPRate, "10");
    ASSERT_EQ(w->txtBalance->text(), "100.00");
    msgs().clear();
    gcolSelectedParty = PartyChoice{200, "SUPPLIER A", "SUPPLIER A", "", "", ""};
    focusIn(w->cboParty);
    EXPECT_FALSE(msgs().saw("Already a discount"));
    EXPECT_EQ(w->txtDiscPer->text(), "7.5");
    EXPECT_EQ(w->txtBalance->text(), "92.50");

    // Four serial numbers: the quantity follows them; a quantity below their count stops the save.
    AppState.gintSerialNoMode = 1;
    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, colSerialNos);
    // The serial number picker hands its choice over in the same way as the supplier picker, this
    // time through the serial number box.
    gcolSelectedSerialNos = {"S1", "S2", "S3", "S4"};
    focusIn(w->txtSerialNo);
    const QChar ae(0xE6);
    EXPECT_EQ(w->grid()->item(1, colQty)->text(), "4.00");
    // The hidden column ends each number with the separator character, the last one included,
    // while the visible column uses a colon between blanks.
    EXPECT_EQ(w->grid()->item(1, colHSerialNos)->text(), QString("S1%1S2%1S3%1S4%1").arg(ae));
    EXPECT_EQ(w->grid()->item(1, colSerialNos)->text(), "S1 : S2 : S3 : S4 : ");
    EXPECT_TRUE(gcolSelectedSerialNos.isEmpty());
    // 3 pieces against 4 serial numbers: typing a quantity does not drop a number, so the mismatch
    // is found when saving and nothing is stored.
    typeInto(w, 1, colQty, "3");
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_TRUE(msgs().saw("I1 - Serial Numbers and quantities does not match. ")) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 0);

    // More than 1950 characters only warn.
    w->grid()->setCurrentCell(1, colSerialNos);
    QStringList many;
    for (int i = 0; i < 200; ++i)
        many << QString("SERIAL%1").arg(i, 4, 10, QChar('0'));
    // 200 numbers of 10 characters make 2000 even before the separators. The warning is given, yet
    // the numbers are accepted and the quantity becomes 200.
    gcolSelectedSerialNos = many;
    focusIn(w->txtSerialNo);
    EXPECT_TRUE(msgs().saw("Please note that the serial numbers you have entered is more than 2000 chars."));
    EXPECT_EQ(w->grid()->item(1, colQty)->text(), "200.00");
    // The mode is global and is put back so that it does not stay switched on after this test.
    AppState.gintSerialNoMode = 0;
}

TEST_P(PurchaseReopenWindowTest, PreviousPurchasesShowWhenTheItemCodeIsEnteredAndConvertCopiesTheLines)
{
    savedPurchase("5");
    frmPurchase* w = open("Purchase", true, 1);
    ASSERT_TRUE(w);
    w->grid()->setFocus();
    // The code cell has to be left first: the list of previous purchases is filled on entering it.
    w->grid()->setCurrentCell(1, colQty);
    w->grid()->setCurrentCell(1, colItemCode);
    ASSERT_EQ(w->msgMargin->rowCount(), 2);  // one purchase and the empty row
    EXPECT_EQ(w->msgMargin->item(0, 0)->text(), "SUPPLIER A");
    // The purchase rate of 20 and the MRP of 30, which typeLine sets to one and a half times the
    // rate.
    EXPECT_EQ(w->msgMargin->item(0, 3)->text(), "20.00");
    EXPECT_EQ(w->msgMargin->item(0, 4)->text(), "30.00");
    EXPECT_EQ(w->msgMargin->item(0, 6)->text(), "50.00");
    w->grid()->setCurrentCell(1, colQty);
    // Leaving the code cell empties the list again, down to the last row.
    EXPECT_EQ(w->msgMargin->rowCount(), 0);

    // Convert: a new voucher of another type with the same lines; this one stays as it is.
    QTest::keyClick(w, Qt::Key_F3);
    w->cboSalesVchType->setCurrentIndex(w->cboSalesVchType->findText("Purchase Cash"));
    // findText gives -1 for a type that does not exist; the check stops the test here instead of
    // converting to no type at all.
    ASSERT_GE(w->cboSalesVchType->currentIndex(), 0);
    w->cmdOPenasNew->click();
    frmPurchase* other = nullptr;
    // The button does not hand back the window it opens, so it is looked for among the visible top
    // windows. It then joins the list so that TearDown removes it too.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmPurchase*>(top); p && p != w && p->isVisible())
            other = p;
    ASSERT_TRUE(other);
    windows << other;
    EXPECT_FALSE(other->vchType().blnEditMode);
    EXPECT_TRUE(other->windowTitle().startsWith("Purchase Cash("));
    EXPECT_EQ(other->grid()->item(1, colItemName)->text(), "Item 1");
    EXPECT_EQ(other->txtBalance->text(), "100.00");
    // The copy is a new voucher with the next internal number, 2, while the window it came from
    // still edits purchase 1. Saving the copy therefore cannot overwrite the original.
    EXPECT_EQ(other->txtVchNo->property("Tag").toLongLong(), 2);
    EXPECT_TRUE(w->vchType().blnEditMode);
    EXPECT_EQ(w->txtVchNo->property("Tag").toLongLong(), 1);
}

TEST_P(PurchaseReopenWindowTest, TypedNumbersGiveWayToTheNextNumberAfterASaveSoNothingIsSavedOver)
{
    // The window reads its type when it opens, so the numbering is changed before that.
    db().exec("UPDATE tblVchType SET numberingCode = 2 WHERE VchTypeID = 2");
    frmPurchase* w = open();
    ASSERT_TRUE(w);
    typeInto(w, 1, colItemCode, "I1");
    typeInto(w, 1, colQty, "2");
    typeInto(w, 1, colPRate, "10");
    // The supplier's bill number typed, and F5 from its box.
    w->txtVchNo->setFocus();
    w->txtVchNo->selectAll();
    QTest::keyClicks(w->txtVchNo, "SUP-1");
    // F5 comes straight from the number box, without Return or a change of focus, so the save must
    // take the number from a box that is still being edited.
    QTest::keyClick(w->txtVchNo, Qt::Key_F5);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE InvNo = 'SUP-1'"), 1);
    // The next voucher: the next running number in the box, where the focus is.
    EXPECT_FALSE(w->vchType().blnEditMode);
    // Had SUP-1 stayed in the box, leaving it would have matched the purchase just saved and
    // offered to load it.
    EXPECT_EQ(w->txtVchNo->text(), "2");
    EXPECT_EQ(w->txtVchNo->property("Tag").toLongLong(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->txtVchNo);
    // Leaving the box and saving again neither offers nor touches the saved purchase.
    w->grid()->setFocus();
    // The new voucher has no lines, so the save is refused for that reason and not because of the
    // number.
    QTest::keyClick(w->grid(), Qt::Key_F5);
    EXPECT_FALSE(msgs().saw("Similar Invoice Number"));
    EXPECT_TRUE(msgs().saw("Please enter items to save the voucher"));
    EXPECT_FALSE(w->vchType().blnEditMode);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 1);
    // The stored purchase still has its one line with quantity 2.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem WHERE InvID = 1 AND Qty = 2"), 1);
}

TEST_P(PurchaseReopenWindowTest, ACashBillWithoutASupplierTakesTheCashPartyTheSaveChose)
{
    frmPurchase* w = open();
    ASSERT_TRUE(w);
    QTest::keyClick(w, Qt::Key_F9);
    typeInto(w, 1, colItemCode, "I1");
    typeInto(w, 1, colQty, "2");
    typeInto(w, 1, colPRate, "10");
    w->cboMOP->setCurrentIndex(MopCash);
    // An id of 0 stands for no ledger, whatever text the box shows.
    w->cboParty->setProperty("Tag", 0);  // no party at all
    QTest::keyClick(w, Qt::Key_F5);
    // The first F5 refuses and stores nothing, but it puts ledger 100 into the box.
    EXPECT_EQ(msgs().last(), "Select the Party ");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase"), 0);
    EXPECT_EQ(w->cboParty->property("Tag").toLongLong(), 100);
    msgs().clear();
    // The second F5 finds that ledger and goes through, so the stored cash purchase belongs to
    // ledger 100.
    QTest::keyClick(w, Qt::Key_F5);
    EXPECT_FALSE(msgs().saw("Select the Party "));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE LedgerId = 100 AND MOP = 'Cash'"), 1);
}

TEST_P(PurchaseReopenWindowTest, APurchaseOfReceiptNotesReopensWithItsNotesTickedAndF7DeletesExactlyIt)
{
    checkBooksAtEnd = false;  // a purchase is deleted by hand
    // The note is written straight into its tables and starts as not yet processed.
    db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchDate, VchType, LedgerID, TaxType, ProcessedToSales) "
              "VALUES (7, 'RN7', ?, 'Receipt Note', 200, 'VAT', 0)",
              {AppState.gdtAppDate});
    db().exec("INSERT INTO tblStockJournalDetail (VchID, ItemID, SlNo, QtyIN, BatchCode, Prate, Srate, mrp, TaxPer) "
              "VALUES (7, 1, 1, 5, 'RB1', 40, 50, 60, 12)");
    newVoucher();
    // The conversion takes the ids of the notes from the voucher and fills its lines from them.
    v.NoteIDs = "7";
    ASSERT_TRUE(purchase::convert::ConvertReceiptNote(db(), v, vch));
    ASSERT_EQ(save(), PurchaseSave::Result::Saved);
    // The save marks the note as used by a purchase; deleting the purchase must take this back.
    ASSERT_EQ(db().scalar("SELECT ProcessedToSales FROM tblStockJournal WHERE VchID = 7").toInt(), 1);
    // A second purchase stands by to show that the delete below removes the first one and nothing
    // else.
    savedPurchase();  // purchase 2, a plain one

    frmPurchase* w = open("Purchase", true, 1);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->vchType().blnEditMode);
    EXPECT_EQ(w->txtVchNo->property("Tag").toLongLong(), 1);
    EXPECT_EQ(w->txtVchNo->text(), "1");
    EXPECT_EQ(w->grid()->item(1, colBatchCode)->text(), "RB1");
    // The note is already marked as processed, yet it must be listed and ticked here because it
    // belongs to the purchase being edited.
    ASSERT_EQ(w->lstReceiptNote->count(), 1);
    EXPECT_EQ(w->lstReceiptNote->item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(w->lstReceiptNote->item(0)->flags() & Qt::ItemIsUserCheckable);
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE InvId = 1"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE InvId = 2"), 1);
    // With the purchase gone the note is open again and can be bought once more.
    EXPECT_EQ(db().scalar("SELECT ProcessedToSales FROM tblStockJournal WHERE VchID = 7").toInt(), 0);
    const QString deleted = mdlMain::ActionTypeWord(4);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ? AND RefID = '1'", {deleted}), 1);

    // A purchase gone from under the window (another computer deleted it): nothing deleted, nothing logged.
    frmPurchase* gone = open("Purchase", true, 2);
    ASSERT_TRUE(gone);
    // The window has loaded purchase 2 already; only the bill's own row is taken away, its stock
    // movement stays.
    db().exec("DELETE FROM tblPurchase WHERE InvId = 2");
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(gone, Qt::Key_F7);
    EXPECT_EQ(msgs().last(), "Please select an existing purchase");
    // The user has said Yes, but the purchase is looked up again before anything is deleted. The
    // window stays open, the log keeps its single entry and the movement of purchase 2 is still
    // there.
    EXPECT_TRUE(gone->isVisible());
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {deleted}), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Purchase' AND RefId = 2"), 1);
}
