#include "SalesWindowFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"

#include <QPointer>

#include <QFile>
#include "sales/window/frmEasySales.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

using namespace salestest;

// Adds to the base fixture an open window and the short keyboard moves that the tests are built
// from. The helpers act on whichever cell the cursor is in, so a test has to put the cursor in the
// right cell before it calls them.
class SalesWindowTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be looked
        // for here before the window is opened and used.
        if (IsSkipped())
            return;
        open();
        // Column 1 is where an item is typed by its code, so a test can start with typeCell or
        // typeItem at once.
        w->grid()->setCurrentCell(0, 1);
    }
    // The editor is asked for afresh on every call, because the key before may have moved the
    // cursor to another cell.
    void enter() { QTest::keyClick(editor(), Qt::Key_Return); }
    // An item code and its quantity; Enter passes the MRP cell where the type lets MRP be edited.
    void typeItem(const QString& code, const QString& qty)
    {
        typeCell(code);
        // at() gives the cursor as a point: x is the grid row and y the column.
        if (at().y() == sales::colMRP)
            enter();
        // A fatal assertion ends this helper alone, and the calling test runs on after it. When
        // all goes well the cursor is past the quantity, on the rate, so callers press enter()
        // once more to reach the next line.
        ASSERT_EQ(at().y(), sales::colQty);
        typeCell(qty);
    }
    // The key goes to the cell's editor when there is one and to the window itself otherwise. The
    // cast gives both branches of the conditional one pointer type.
    void f5() { QTest::keyClick(editor() ? static_cast<QWidget*>(editor()) : w, Qt::Key_F5); }
    // Used after a test has changed AppState, the registry settings or tblVchType, so that the
    // window under test was loaded with the new values. Child widgets are looked up again after
    // it, as pointers taken before belong to the earlier window.
    void reopen() { open(); }
    // B2 with two batches besides its plain stock, typed into line 1: the choice list is shown.
    QTableWidget* offerBatchesOfB2()
    {
        AppState.gblnBatchCode = true;
        AppState.gblnMultiBatchRates = true;
        receiveBatch(db(), 2, "BX", 5, 110, 120, 930);
        receiveBatch(db(), 2, "BX", 5, 90, 100, 931);
        reopen();
        w->grid()->setCurrentCell(0, 1);
        typeCell("B2");
        // Lets the queued events run before the list is looked at.
        QTest::qWait(0);
        auto* list = w->findChild<QTableWidget*>("msgItemSub");
        EXPECT_TRUE(list->isVisible());
        return list;
    }
};
SD_DB_TEST_SUITE(SalesWindowTest);

TEST_P(SalesWindowTest, TwoItemsFromTheKeyboardAndF5SavesAndStartsANewBill)
{
    EXPECT_EQ(w->windowTitle(), "Sales(Sales)");
    EXPECT_EQ(w->grid()->horizontalHeaderItem(sales::colItemName)->text(), "Item Name");
    typeCell("A1");
    EXPECT_EQ(at(), QPoint(0, sales::colMRP));  // the type lets MRP be edited
    enter();
    EXPECT_EQ(at(), QPoint(0, sales::colQty));
    typeCell("2");
    EXPECT_EQ(at(), QPoint(0, sales::colRate));
    enter();
    EXPECT_EQ(at(), QPoint(1, 1));
    typeItem("B2", "3");
    // A1 sells at 100 and B2 at 50, so the bill is 2 x 100 + 3 x 50 = 350.
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "350.00");  // tax mode <None> by default
    f5();

    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 2);
    // Both items start with 20 in stock, so selling 2 and 3 leaves 18 and 17.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 18);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 17);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEasySales'"), 1);
    // A new bill is on the window with the next number.
    EXPECT_EQ(w->bill().msg.lineCount(), 0);
    EXPECT_EQ(w->findChild<QLineEdit*>("txtVchNo")->text(), "2");
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "STOREDESK 6.3");  // an empty bill
    EXPECT_TRUE(w->lastBillText().startsWith("Prev InvNo : 1, Prev Bill Amount : 350.00"));
}

TEST_P(SalesWindowTest, ReopenedBillShowsAsSavedAndUpdatesInPlace)
{
    typeItem("A1", "2");
    enter();
    typeItem("B2", "3");
    f5();
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    // The pointer is about to be replaced, so the old window is deleted first. The new one then
    // has nothing but the database to show the bill from.
    delete w;
    // The request names the form, the voucher type, edit mode and the id of the bill, here the
    // first one saved.
    w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales", true, 1}));
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->findChild<QPushButton*>("cmdSave")->text(), "Update [F5]..");
    EXPECT_EQ(w->findChild<QLineEdit*>("txtVchNo")->text(), "1");
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "350.00");
    EXPECT_EQ(w->grid()->item(0, sales::colItemName)->text(), "A1 name");
    // Change the second line's quantity to 1 and save again.
    w->grid()->setCurrentCell(1, sales::colQty);
    typeCell("1");
    f5();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = 1"), 2);
    // The lines are now 2 x 100 + 1 x 50 = 250.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales").toDouble(), 250);
    // The update has to put the first sale's 3 pieces back before it takes 1: 20 - 1 = 19. Taking
    // 1 from the 17 left by the first save would give 16.
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 19);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}

// After a save the cursor waits in the next bill's empty item cell; a saved bill loaded from there
// must show its own first item code, not that empty editor laid over it.
TEST_P(SalesWindowTest, ABillLoadedWhereTheCursorWaitedShowsItsFirstItemCode)
{
    typeItem("A1", "2");
    f5();
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    // Return and F5 have moved the cursor on, so this is the editor of the new bill's first item
    // cell. The test has a meaning only if it is visible and empty at this point.
    QLineEdit* waiting = editor();
    ASSERT_TRUE(waiting && waiting->isVisible() && waiting->text().isEmpty());
    // The bill is loaded into the same window, not a new one, because the waiting editor has to be
    // there while the lines are filled.
    ASSERT_TRUE(w->LoadWindow("Sales", true, db().scalar("SELECT InvID FROM tblSales").toLongLong()));
    const int code = w->bill().msg.colItemCode;
    ASSERT_TRUE(w->grid()->item(0, code));
    EXPECT_EQ(w->grid()->item(0, code)->text(), "A1");
    QLineEdit* shown = editor();
    // No editor, a hidden one or one over another cell is fine too; the text matters only when the
    // editor covers the item code.
    if (shown && shown->isVisible() && shown->geometry().intersects(w->grid()->visualItemRect(w->grid()->item(0, code))))
        EXPECT_EQ(shown->text(), "A1") << "an editor over the line's item code shows what the line holds";
}

// A loaded bill goes without a question while it is as it was read; once a line is changed, Esc
// or the frame's button asks, and No keeps the change on the screen.
TEST_P(SalesWindowTest, AnEditedBillAsksBeforeItsChangesAreDropped)
{
    typeItem("A1", "2");
    f5();
    const qint64 id = db().scalar("SELECT InvID FROM tblSales").toLongLong();
    // The test closes the window several times and goes on using w, so a close must hide it and
    // not delete it.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    // A fatal assertion needs a function that returns void, and it leaves just this lambda. The
    // window is shown again first because an accepted close has hidden it.
    const auto load = [&] {
        w->show();
        ASSERT_TRUE(w->LoadWindow("Sales", true, id));
    };
    load();
    // Messages from the save and the load are dropped, so that an empty list below speaks for the
    // close alone.
    msgs().clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(msgs().messages.empty()) << "nothing was changed";

    load();
    w->grid()->setCurrentCell(0, sales::colQty);
    typeCell("5");
    msgs().answers.push_back(sd::MsgResult::No);
    // close() returns false when the window refuses it, which is what the queued No must lead to.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(msgs().saw("are you sure to close it now"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->grid()->item(0, sales::colQty)->text().toDouble(), 5) << "No keeps the change";

    // A figure typed but still in the cell's editor is a change too.
    load();
    w->grid()->setCurrentCell(0, sales::colQty);
    // There is no Enter here, so the 7 is still in the editor and not yet in the cell when the
    // window is closed.
    QTest::keyClicks(editor(), "7");
    // The same question was recorded by the close before. It is cleared so that saw() below can be
    // met by a new one alone.
    msgs().clear();
    msgs().answers.push_back(sd::MsgResult::Yes);
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(msgs().saw("are you sure to close it now"));
    // The saved bill is still 2 x 100 = 200; neither the 5 nor the 7 reached the table.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales").toDouble(), 200) << "nothing was saved";
}

TEST_P(SalesWindowTest, BadGridInputGivesAMessageNotACrash)
{
    typeCell("NOSUCH");
    EXPECT_TRUE(msgs().saw("The item code NOSUCH is not found."));
    // A line without an item has 0 as its row data, so the refused code left nothing behind on it.
    EXPECT_EQ(w->bill().msg.rowData(1), 0);
    w->grid()->setCurrentCell(0, 1);
    typeCell("A1");
    enter();  // past the MRP
    // Letters never reach a number cell; a negative rate is refused.
    auto* e = qobject_cast<QLineEdit*>(editor());
    ASSERT_TRUE(e);
    e->selectAll();
    QTest::keyClicks(e, "abc");
    // Either outcome passes: the letters are ignored and the selected text stays, or the selection
    // is emptied. The check after Return needs the quantity to be 1 in both cases, and that 1 was
    // put there by the line itself, as none was typed.
    EXPECT_TRUE(e->text().isEmpty() || e->text() == "1.00");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w->bill().msg.num(1, sales::colQty), 1);
    w->grid()->setCurrentCell(0, sales::colRate);
    typeCell("-5");
    EXPECT_TRUE(msgs().saw("Negative values are not allowed here."));
    // The refused rate leaves the item's own rate of 100 in the line.
    EXPECT_DOUBLE_EQ(w->bill().msg.num(1, sales::colRate), 100);
    // A discount box takes plain digits only: no exponent, no comma.
    auto* discount = w->findChild<QLineEdit*>("txtDiscountAmt");
    discount->setFocus();
    QTest::keyClicks(discount, "1e2,0");
    // The e and the comma are dropped and the digits stay in their order, so 1e2,0 becomes 120.
    EXPECT_EQ(discount->text(), "120");
    // The box is emptied before the save, otherwise the 120 would be part of the bill that is
    // expected to come to 1 x 100.
    discount->clear();
    f5();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales").toDouble(), 100);
}

// A refused save must write nothing and lose nothing: the line stays, the picker supplies a
// customer, and the same F5 then goes through.
TEST_P(SalesWindowTest, CreditBillToTheGeneralCustomerStaysOnTheWindow)
{
    // No quantity is typed, so the line keeps the quantity it starts with.
    typeCell("A1");
    w->findChild<QComboBox*>("cboMOP")->setCurrentIndex(sales::MopCredit);
    f5();
    EXPECT_TRUE(msgs().saw(".Sales Credit can't be done to One time customer."));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    EXPECT_EQ(w->bill().msg.lineCount(), 1);
    // The refusal opens the party picker on the customers; the one chosen there takes the bill.
    frmLedgerSubWindow& picker = frmLedgerSubWindow::instance();
    ASSERT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.shownList(), picker.lsvSupList);
    QTest::keyClicks(picker.txtPartyName, "party");
    QTest::keyClick(picker.txtPartyName, Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    takeFocusBack();
    EXPECT_EQ(w->findChild<QLineEdit*>("txtParty")->text(), "PARTY A");
    f5();
    // The mode of payment was not touched again, so the credit choice has to outlast both the
    // refusal and the picker. The chosen party is ledger 200.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE LedgerId = 200 AND MOP = 'Credit'"), 1);
}

TEST_P(SalesWindowTest, AltDeleteRemovesTheLineFromTheBill)
{
    typeItem("A1", "2");
    enter();
    typeItem("B2", "3");
    w->grid()->setCurrentCell(0, sales::colQty);
    QTest::keyClick(editor(), Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(w->bill().msg.lineCount(), 1);
    EXPECT_EQ(w->bill().msg.text(1, sales::colItemName), "B2 name");
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "150.00");
    f5();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 1);
    // A1 was taken off before the save, so all of its 20 pieces are still in stock.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 20);
}

TEST_P(SalesWindowTest, UnsavedBillFileIsOfferedAndNoDeletesIt)
{
    // The file's name is made of the database name and the voucher type, so it has to be built in
    // the same way the window looks for it.
    const QString file = sd::paths::home() + "/" + gstrDatabaseName + "_Sales.tra";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0||//");
    }
    // The question comes up inside LoadWindow, so the answer has to be queued before that call.
    msgs().answers.push_back(sd::MsgResult::No);
    // A second window is needed because the fixture's own was loaded before the file existed.
    frmEasySales other;
    ASSERT_TRUE(other.LoadWindow("Sales"));
    EXPECT_TRUE(msgs().saw("an un saved bill is present. Do you want to load it now"));
    EXPECT_FALSE(QFile::exists(file));
}

// Walks six of the built-in sales types and one added by the user, each in its own window, and
// expects a single bill under each type's name.
TEST_P(SalesWindowTest, EverySalesKindAndAUserTypeSaveFromTheKeyboard)
{
    // The added type names Sales as its parent and numbers its bills with the prefix CA/, so its
    // first bill must be CA/1.
    db().exec("INSERT INTO tblVchType (VchTypeID, VchType, ParentID, Description, numberingCode, Prefix, GeneralSettings, "
              "IntAccountsPosting, IntStockPosting, ActiveStatus, ItemSearchMode) VALUES (2001, 'Counter A', 'Sales', "
              "'Front counter', 0, 'CA/', '', 1, 1, 1, 1)");
    const char* kinds[] = {"Petty Sales", "Quotation", "Sales Cash", "Sales Credit", "Estimate", "Sales Advanced",
                           "Counter A"};
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        delete w;
        w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", kind}));
        ASSERT_TRUE(w);
        w->show();
        w->grid()->setCurrentCell(0, 1);
        typeItem("B2", "1");
        f5();
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = ?", {QString(kind)}), 1);
    }
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE VchType = 'Counter A'").toString(), "CA/1");
    // Seven bills of seven types have seven different ids, so the ids must not start again for
    // each type as the printed numbers may.
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvId) FROM tblSales"), 7);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}

TEST_P(SalesWindowTest, SeveralBatchesAreOfferedAndEnterPicksOne)
{
    QTableWidget* list = nullptr;
    // A fatal failure within the helper would not stop this test by itself; the macro passes it
    // on, so the list is not used after a failed setup.
    ASSERT_NO_FATAL_FAILURE(list = offerBatchesOfB2());
    ASSERT_EQ(list->rowCount(), 3);  // highest MRP first
    EXPECT_EQ(list->item(0, 1)->text(), "120.00");
    EXPECT_EQ(list->item(1, 1)->text(), "100.00");
    // The keys go to whichever widget holds the focus, as they would for a user, so this also
    // needs the list to have taken the focus. Down moves from the 120 batch to the 100 one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w->grid()->item(0, sales::colMRP)->text(), "100.00");
    // The rate comes from the chosen batch too: the receipt with an MRP of 100 sells at 90.
    EXPECT_EQ(w->grid()->item(0, sales::colRate)->text(), "90.00");
    EXPECT_EQ(at(), QPoint(0, sales::colQty));
    typeCell("2");
    f5();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    // 2 of the 5 pieces are sold from the chosen batch, leaving 3, and the other BX batch keeps
    // its 5.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'BX@100.00'").toDouble(), 3);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'BX@120.00'").toDouble(), 5);
}

TEST_P(SalesWindowTest, AnItemFromThePickerSellsFromItsBatchAsATypedOneDoes)
{
    // The fixture's stock came in before batch codes were switched on: one batch per item. A1
    // gets a second batch.
    AppState.gblnBatchCode = AppState.gblnExpiry = true;
    receiveBatch(db(), 1, "BX", 5, 90, 100, 930);
    reopen();
    w->grid()->setCurrentCell(0, 1);
    // Stands in for a choice made in the item picker. The focus event is sent by hand, because an
    // editor that already has the focus would get no new one, and the wait lets the work queued by
    // it run.
    auto pick = [&](qint64 id, const QString& code) {
        pickItem(id, code, 50, 25, 60, 0);
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(editor(), &in);
        QTest::qWait(0);
    };
    auto* list = w->findChild<QTableWidget*>("msgItemSub");
    // One batch in stock: the line takes it, and Enter goes on through the line to the next.
    pick(2, "B2");
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w->bill().msg.text(1, w->bill().msg.colBatchCode), "2");
    // Enter is pressed until the cursor leaves row 0. The limit of 6 keeps a stuck cursor from
    // looping for ever, and the check below then fails instead.
    for (int i = 0; i < 6 && at().x() == 0; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(at(), QPoint(1, 1));
    // Two batches in stock: they are offered, and the one chosen fills the line.
    pick(1, "A1");
    // The list appears and takes the focus in its own time, so both are waited for, up to 5
    // seconds, before a key is sent to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible() && list->hasFocus(); }, 5000));
    ASSERT_EQ(list->rowCount(), 2);
    ASSERT_TRUE(list->item(0, 6));
    EXPECT_EQ(list->item(0, 6)->text(), "BX");
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(at(), QPoint(1, sales::colQty));
    EXPECT_EQ(w->bill().msg.text(2, w->bill().msg.colBatchCode), "BX");
    typeCell("2");
    f5();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1) << msgs().last().toStdString();
    // B2 was entered past without a quantity and sold 1, so 20 - 1 = 19. A1 sold 2 of the 5 in BX,
    // leaving 3, and its older batch keeps all 20.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = '2'").toDouble(), 19);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'BX'").toDouble(), 3);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = '1'").toDouble(), 20);
}

TEST_P(SalesWindowTest, F8RefillsTheSalesmenAndTheChosenOneIsStored)
{
    db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, active) VALUES (5, 'ANU', 1)");
    auto* salesman = w->findChild<QComboBox*>("cboSalesMan");
    EXPECT_EQ(salesman->count(), 1);
    QTest::keyClick(w->grid(), Qt::Key_F8);
    ASSERT_EQ(salesman->count(), 2);
    EXPECT_EQ(salesman->itemText(0), "ANU");
    EXPECT_EQ(salesman->currentIndex(), -1);  // no default: the save would take the first
    salesman->setFocus();
    // With nothing selected the first Down reaches index 0, ANU, and the second reaches index 1,
    // GENERAL.
    QTest::keyClick(salesman, Qt::Key_Down);
    QTest::keyClick(salesman, Qt::Key_Down);
    EXPECT_EQ(salesman->currentText(), "GENERAL");
    w->grid()->setFocus();
    w->grid()->setCurrentCell(0, 1);
    typeItem("B2", "1");
    f5();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE SalesManID = 1 AND SalesMan = 'GENERAL'"), 1);
    // The choice is remembered for the type's next bills, in this window and a new one.
    EXPECT_EQ(salesman->currentText(), "GENERAL");
    // The choice must come back in a window that never saw it being made, so it cannot be held in
    // the old window alone.
    delete w;
    w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales"}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->findChild<QComboBox*>("cboSalesMan")->currentText(), "GENERAL");
}

TEST_P(SalesWindowTest, ChangingTheTaxModeAsksAndRetaxesTheLines)
{
    typeItem("A1", "1");
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "100.00");
    auto* taxMode = w->findChild<QComboBox*>("cboTaxMode");
    taxMode->setFocus();
    // The question is asked while the key is being handled, so its answer has to be waiting
    // already.
    msgs().answers.push_back(sd::MsgResult::Yes);
    QTest::keyClick(taxMode, Qt::Key_Down);
    EXPECT_EQ(taxMode->currentText(), "VAT");
    EXPECT_TRUE(msgs().saw("Do you want to change tax percentages automatically. it may affect your bill amount"));
    // A1 is taxed at 18 %, so 100 becomes 100 + 18 = 118.
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "118.00");
    // No keeps the lines' percentages.
    msgs().answers.push_back(sd::MsgResult::No);
    // The mode itself goes back up, but the answer No leaves the 18 in the line's tax column.
    QTest::keyClick(taxMode, Qt::Key_Up);
    EXPECT_EQ(w->grid()->item(0, sales::colTaxPer)->text(), "18");
}

TEST_P(SalesWindowTest, ShiftCtrlOffersTheWidthButtonAndTheFileWidthsComeBack)
{
    auto* star = w->findChild<QPushButton*>("cmdSaveColWidth");
    msgs().answers.push_back(sd::MsgResult::Yes);
    QTest::keyClick(w->grid(), Qt::Key_W, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(msgs().saw("Do you want to proceed with colum width adjustment of Item table (Item Grid)"));
    ASSERT_TRUE(star->isVisible());
    // The width is changed while the button is offered, and the click on it then writes the widths
    // to the file.
    w->grid()->setColumnWidth(sales::colItemName, 300);
    msgs().answers.push_back(sd::MsgResult::Yes);
    QTest::mouseClick(star, Qt::LeftButton);
    EXPECT_TRUE(msgs().saw("Saved colm width details to file."));
    EXPECT_FALSE(star->isVisible());
    const QString file = sd::paths::resources() + "/SalesMSGWidthSettings.txt";
    ASSERT_TRUE(QFile::exists(file));
    delete w;
    w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales"}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->grid()->columnWidth(sales::colItemName), 300);
    // The file lies in the shared resources folder, so it is removed to keep this width out of
    // windows opened later.
    QFile::remove(file);
    // Any other key hides the button again.
    w->show();
    msgs().answers.push_back(sd::MsgResult::Yes);
    QTest::keyClick(w->grid(), Qt::Key_W, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(w->grid(), Qt::Key_A);
    EXPECT_FALSE(w->findChild<QPushButton*>("cmdSaveColWidth")->isVisible());
}

TEST_P(SalesWindowTest, PickersChoiceFillsTheLineWhenTheItemCellGetsTheFocus)
{
    // The picker's rate of 45 differs from B2's own 50, which shows where the line's rate came
    // from.
    auto pick = [] { pickItem(2, "B2", 45, 25, 60, 0); };
    pick();
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(editor(), &in);
    QTest::qWait(0);
    // The pending choice is cleared once the line has taken it, so the next focus does not fill a
    // line again.
    EXPECT_FALSE(gcolSelectedItem);
    EXPECT_EQ(w->grid()->item(0, sales::colItemName)->text(), "B2 name");
    EXPECT_EQ(w->grid()->item(0, sales::colRate)->text(), "45.00");
    EXPECT_EQ(at(), QPoint(0, sales::colQty));  // the line waits for its quantity
    typeCell("2");
    // 2 x 45 = 90.
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "90.00");
    // The picker sent back to an item already on line 1: that line is filled again.
    enter();
    ASSERT_EQ(at(), QPoint(1, 1));
    typeItem("A1", "1");
    w->grid()->setCurrentCell(1, 1);
    pick();
    // The pending choice is changed before the window takes it, so a refilled line can be told
    // from the untouched one: 40 against 45.
    gcolSelectedItem->SRate = 40;
    editor()->setProperty("Tag", 1);
    QApplication::sendEvent(editor(), &in);
    QTest::qWait(0);
    EXPECT_EQ(w->bill().msg.text(1, sales::colRate), "40.00");
    EXPECT_EQ(w->bill().msg.text(2, sales::colItemName), "A1 name");
    f5();
    // Filling the line again changes its rate to 40 but keeps the quantity of 2 typed earlier.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE ItemId = 2 AND Qty = 2 AND rate = 40"), 1);
}

TEST_P(SalesWindowTest, NumberCellsRefuseAMinusQuantityAndExtraDecimals)
{
    typeItem("A1", "1");
    w->grid()->setCurrentCell(0, sales::colQty);
    auto* e = qobject_cast<QLineEdit*>(editor());
    ASSERT_TRUE(e);
    // The text is selected so that the typed keys replace it and are not added to the quantity
    // already there.
    e->selectAll();
    QTest::keyClicks(e, "-1.2345");
    EXPECT_EQ(e->text(), "1.23");  // no minus without negative quantities, quantity decimals
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w->bill().msg.num(1, sales::colQty), 1.23);
}

TEST_P(SalesWindowTest, RoundOffIsTypedOnlyUnderManualRoundOff)
{
    // Mode 0 hides the box, mode 1 shows it locked and mode 4 lets it be typed in. Mode 4 is the
    // one that saves, so the later query finds a single bill without having to name it.
    for (int mode : {0, 1, 4}) {
        SCOPED_TRACE(mode);
        db().exec("UPDATE tblVchType SET RoundOffMode = ?, RoundOffBlock = 1 WHERE VchTypeID = 1", {mode});
        reopen();
        auto* box = w->findChild<QLineEdit*>("txtRoundOff");
        EXPECT_EQ(box->isVisible(), mode != 0);
        EXPECT_EQ(box->isEnabled(), mode == 4);
        if (mode != 4)
            continue;
        w->grid()->setCurrentCell(0, 1);
        typeItem("A1", "1");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "-0.5");
        QTest::keyClick(box, Qt::Key_Return);
        // 100 - 0.5 = 99.50.
        EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "99.50");
        f5();
        EXPECT_DOUBLE_EQ(db().scalar("SELECT RoundOFF FROM tblSales").toDouble(), -0.5);
        EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    }
}

TEST_P(SalesWindowTest, CashDiscountBoxFollowsTheTypeAndDiscountMode)
{
    // The settings are names in one text, each ended by a semicolon, so the new one is appended
    // and those already there stay in force.
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BLNCASHDISCOUNT;', DiscountMode = 1 "
              "WHERE VchTypeID = 1");
    reopen();
    auto* per = w->findChild<QLineEdit*>("txtCashDiscPer");
    ASSERT_TRUE(per->isVisible());
    EXPECT_TRUE(w->findChild<QLineEdit*>("txtCashDisc")->isEnabled());
    w->grid()->setCurrentCell(0, 1);
    typeItem("A1", "1");
    per->setFocus();
    QTest::keyClicks(per, "10");
    QTest::keyClick(per, Qt::Key_Return);
    // 10 % of the 100 on the bill is 10, which leaves 90 to pay.
    EXPECT_EQ(w->findChild<QLineEdit*>("txtCashDisc")->text(), "10.00");
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "90.00");
    f5();
    EXPECT_DOUBLE_EQ(db().scalar("SELECT CashDiscount FROM tblSales").toDouble(), 10);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);

    // Mode 4 takes the invoice and cash discounts away.
    db().exec("UPDATE tblVchType SET DiscountMode = 4 WHERE VchTypeID = 1");
    reopen();
    EXPECT_FALSE(w->findChild<QLineEdit*>("txtCashDisc")->isEnabled());
    EXPECT_FALSE(w->findChild<QLineEdit*>("txtOtherExp")->isEnabled());
    EXPECT_FALSE(w->findChild<QLineEdit*>("txtDiscPer")->isVisible());
}

TEST_P(SalesWindowTest, ScannedBatchCodesMoveDownAndAltReturnsToTheQuantity)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 1, "SC1", 10, 10, 12, 940);
    receiveBatch(db(), 2, "SC2", 10, 10, 12, 941);
    // The first setting makes the first column take batch codes, and the second sends the cursor
    // down to the next line after a code.
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BlnUseBatchCodeasBarCode;blnFocustoNextRow;' "
              "WHERE VchTypeID = 1");
    reopen();
    EXPECT_EQ(w->grid()->horizontalHeaderItem(1)->text(), "Batch Code");
    EXPECT_EQ(at(), QPoint(0, 1));
    typeCell("SC1");
    EXPECT_EQ(at(), QPoint(1, 1));
    typeCell("SC2");
    EXPECT_EQ(at(), QPoint(2, 1));
    // Alt pressed alone takes the cursor from the empty third line back to the quantity of the
    // line scanned last, grid row 1.
    QTest::keyClick(editor(), Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(at(), QPoint(1, sales::colQty));
    typeCell("3");
    f5();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 2);
    // Both batches came in with 10. SC1 keeps the quantity of 1 that its line began with and falls
    // to 9; SC2 was raised to 3 and falls to 7.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchCode = 'SC1'").toDouble(), 9);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchCode = 'SC2'").toDouble(), 7);
}

TEST_P(SalesWindowTest, LastPrintSchemeIsRestoredWhenTheTypeAsksForIt)
{
    // With -1 here the type asks for the scheme used last, not for a fixed one.
    db().exec("UPDATE tblVchType SET DEFPRINTID = -1 WHERE VchTypeID = 1");
    delete w;
    w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales"}));
    ASSERT_TRUE(w);
    auto* scheme = w->findChild<QComboBox*>("cboInvScheme");
    ASSERT_EQ(scheme->count(), 4);  // the type's own schemes
    EXPECT_EQ(w->findChild<QComboBox*>("cboInvScheme2")->itemText(0), "NONE");
    scheme->setCurrentIndex(2);
    // The test deletes the window itself after closing it, so the close must not do so as well.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    // Deleting a widget does not send it a close event, so it is closed first to let the window do
    // what it does on closing.
    w->close();
    delete w;
    w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales"}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->findChild<QComboBox*>("cboInvScheme")->currentText(), "WHOLESALE -FAST");
}

TEST_P(SalesWindowTest, TotalsFollowEveryKeystrokeInANumberCell)
{
    typeItem("A1", "1");
    w->grid()->setCurrentCell(0, sales::colQty);
    auto* e = qobject_cast<QLineEdit*>(editor());
    ASSERT_TRUE(e);
    e->selectAll();
    // The 3 replaces the selected 1, and the total becomes 3 x 100 before any Enter. The 5 then
    // makes it 35 and 3500, and Backspace brings it back to 3, which Return keeps.
    QTest::keyClick(e, Qt::Key_3);
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "300.00");
    QTest::keyClick(e, Qt::Key_5);
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "3500.00");
    QTest::keyClick(e, Qt::Key_Backspace);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w->bill().msg.num(1, sales::colQty), 3);
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "300.00");
}

TEST_P(SalesWindowTest, MovingOnPastAnEmptyLineLeavesTheGridForTheNarration)
{
    typeItem("A1", "1");
    enter();  // past the rate
    ASSERT_EQ(at(), QPoint(1, 1));
    // Enter is pressed through the empty line until the cursor leaves it, at most 6 times so that
    // the loop ends even if it stays.
    for (int i = 0; i < 6 && at().x() == 1; ++i)
        enter();
    QTest::qWait(0);
    EXPECT_EQ(QApplication::focusWidget(), w->findChild<QLineEdit*>("txtNarration"));
    // The empty line left behind is dropped silently by the save.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 1);
    EXPECT_FALSE(msgs().saw("This row Seems invalid"));
}

TEST_P(SalesWindowTest, TypedNumberingKeepsTheLastNumberForTheNextBill)
{
    // Under this numbering the user types the number, where the types numbered by the program put
    // one in the box themselves.
    db().exec("UPDATE tblVchType SET numberingCode = 2 WHERE VchTypeID = 1");
    reopen();
    auto* no = w->findChild<QLineEdit*>("txtVchNo");
    EXPECT_TRUE(no->text().isEmpty());  // no number is proposed
    EXPECT_TRUE(no->isEnabled());
    QTest::keyClicks(no, "T-7");
    w->grid()->setCurrentCell(0, 1);
    typeItem("A1", "1");
    f5();
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales").toString(), "T-7");
    EXPECT_EQ(w->bill().msg.lineCount(), 0);  // a new bill
    // The typed number is left in the box as it was, neither raised nor cleared, and it can still
    // be edited for the next bill.
    EXPECT_EQ(no->text(), "T-7");
    EXPECT_TRUE(no->isEnabled());
}

// Walks the three choices through the header and round again, from row 0 to -1, to 2 and back to
// 0, and then gives the choice up with Delete.
TEST_P(SalesWindowTest, BatchChoiceListWrapsThroughItsHeaderAndDeleteEmptiesTheLine)
{
    QTableWidget* list = nullptr;
    ASSERT_NO_FATAL_FAILURE(list = offerBatchesOfB2());
    ASSERT_EQ(list->rowCount(), 3);
    auto key = [&](Qt::Key k) { QTest::keyClick(list, k); };
    EXPECT_EQ(list->currentRow(), 0);
    key(Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), -1);  // the header row
    key(Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 2);   // wrapped to the last row
    key(Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 0);   // and from the last row back to the first
    key(Qt::Key_Up);
    // Return on the header chooses no batch: it steps to the first row and the list stays open.
    key(Qt::Key_Return);                // from the header row only to the first row
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->isVisible());
    key(Qt::Key_Delete);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(at(), QPoint(0, 1));
    auto* e = qobject_cast<QLineEdit*>(editor());
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->text().isEmpty());
    EXPECT_EQ(w->bill().msg.rowData(1), 0);
    EXPECT_EQ(w->bill().msg.lineCount(), 0);
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "STOREDESK 6.3");  // an empty bill
    typeCell("A1");  // another code on the same line
    w->grid()->setCurrentCell(0, sales::colQty);
    typeCell("1");
    f5();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 1);
    // The line that held B2 was used again, so the saved row must be item 1 with nothing left of
    // the item given up.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE ItemId = 1"), 1);
}

TEST_P(SalesWindowTest, TypeColoursUsRateAndOptionsButton)
{
    // Colours as the type keeps them: red in the low byte.
    db().exec("UPDATE tblVchType SET windowColor = '255', GridColor = '65280', textcolor = '16711680' WHERE VchTypeID = 1");
    sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "UsConversion", "83.5");
    sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "BalanceInfo", "Prev InvNo : 7");
    reopen();
    // 255 fills the low byte and is red, 65280 is 255 x 256 and is green, and 16711680 is 255 x
    // 65536 and is blue.
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(w->grid()->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(w->grid()->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(w->findChild<QLineEdit*>("txtUsRate")->text(), "83.5");
    // The default x would come back if the value were missing, so the empty text shows that
    // loading the window has blanked the setting.
    EXPECT_EQ(sd::registry::GetSetting(AppState.gstrAppExeName, "Settings", "BalanceInfo", "x"), "");
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->font().pointSize(), 32);
    auto* types = w->findChild<QComboBox*>("cboSalesVchType");
    ASSERT_TRUE(types);
    EXPECT_EQ(types->count(), db().scalar("SELECT COUNT(*) FROM tblVchType WHERE ParentID IN "
                                          "('Sales','PettySales','SalesCash','SalesCredit','Estimate','Quotation')")
                                  .toInt());
    // A type without colours keeps the grid's own.
    db().exec("UPDATE tblVchType SET GridColor = '0' WHERE VchTypeID = 1");
    reopen();
    EXPECT_NE(w->grid()->palette().color(QPalette::Base), QColor(0, 255, 0));

    auto* options = w->findChild<QPushButton*>("CmdOptions");
    ASSERT_TRUE(options);
    // This part first needs the form to be unknown and then registers it. The registration is not
    // undone, so a further run in the same process skips the part.
    if (!sd::isWindowRegistered("frmVoucherType")) {
        QTest::mouseClick(options, Qt::LeftButton);
        EXPECT_TRUE(msgs().saw("The voucher type settings cannot be opened here."));
        // The registered function may be called after this test has returned, so what it writes to
        // must be static. That also lets the lambda do without a capture.
        static sd::OpenRequest seen;
        // A QPointer turns null when its widget is deleted, so it can be tested even if the window
        // has gone.
        static QPointer<QWidget> opened;
        sd::registerWindow("frmVoucherType", [](const sd::OpenRequest& r) -> QWidget* {
            seen = r;
            opened = new QWidget;
            return opened;
        });
        QTest::mouseClick(options, Qt::LeftButton);
        EXPECT_TRUE(seen.editMode);
        EXPECT_EQ(seen.id, 1);
        EXPECT_EQ(seen.vchType, "Sales");
        EXPECT_TRUE(opened && opened->isVisible());
        delete opened;
    }
}

TEST_P(SalesWindowTest, BatchChoiceOutOfSightComesToTheTopOfTheList)
{
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    // Twenty batches with MRPs from 100 to 119 make the list longer than it can show at once.
    for (int i = 0; i < 20; ++i)
        receiveBatch(db(), 2, "BX", 5, 90 + i, 100 + i, 950 + i);
    reopen();
    w->grid()->setCurrentCell(0, 1);
    typeCell("B2");
    QTest::qWait(0);
    auto* list = w->findChild<QTableWidget*>("msgItemSub");
    ASSERT_TRUE(list->isVisible());
    ASSERT_GE(list->rowCount(), 20);
    // Down until a choice wholly out of sight is reached: it comes to the top, not just into view.
    bool broughtToTop = false;
    for (int i = 0; i + 1 < list->rowCount() && !broughtToTop; ++i) {
        const int next = list->currentRow() + 1;
        // Measured before the key is pressed, because the key itself scrolls the list.
        const bool outOfSight = !list->viewport()->rect().intersects(list->visualItemRect(list->item(next, 0)));
        QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentRow(), next);
        if (outOfSight) {
            // rowAt(0) is the row at the upper edge of the visible part.
            EXPECT_EQ(list->rowAt(0), next);
            broughtToTop = true;
        }
    }
    // Without this a list tall enough to show all its rows would pass, the check inside the loop
    // having never run.
    EXPECT_TRUE(broughtToTop);
}

TEST_P(SalesWindowTest, TabsFollowTheTypeAndAFifoPickListsItsLayers)
{
    auto* tabs = w->findChild<QTabWidget*>("tabSales");
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 8);
    EXPECT_EQ(tabs->tabText(2), "Fifo");
    // These three tabs depend on the type's settings and stay hidden until the three names below
    // are added.
    for (int t : {1, 2, 6})
        EXPECT_FALSE(tabs->isTabVisible(t)) << t;
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'MblnShowCustomerRates;BLNSHOWFIFORATES;"
              "blnExtraAccounts;' WHERE VchTypeID = 1");
    reopen();
    tabs = w->findChild<QTabWidget*>("tabSales");
    for (int t : {1, 2, 6})
        EXPECT_TRUE(tabs->isTabVisible(t)) << t;
    EXPECT_EQ(tabs->currentIndex(), 0);

    // A picked item under FIFO rates is priced from its oldest layer and its layers are listed.
    w->grid()->setCurrentCell(0, 1);
    pickItem(2, "B2", 45, 25, 60, 0, 20);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(editor(), &in);
    QTest::qWait(0);
    EXPECT_EQ(w->bill().msg.num(1, sales::colRate), 10);  // the receipt's sale rate, not the picker's 45
    EXPECT_EQ(w->bill().msg.num(1, sales::colMRP), 12);
    EXPECT_EQ(tabs->currentIndex(), 2);
    auto* fifo = w->findChild<QTableWidget*>("msgFIFORates");
    ASSERT_GE(fifo->rowCount(), 2);
    // The first row is not a layer: its column 0, hidden from the user, holds the number of rows
    // below it. It stays when the list is emptied, which is why a new bill's list has one row and
    // not none.
    EXPECT_EQ(fifo->item(0, 0)->text(), QString::number(fifo->rowCount() - 1));
    EXPECT_TRUE(fifo->isColumnHidden(0) && fifo->isColumnHidden(2));
    // A new bill starts on the first tab with an empty list.
    enter();
    typeCell("1");
    f5();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(fifo->rowCount(), 1);
}

TEST_P(SalesWindowTest, OrderTabTextsAreSavedAndTheSearchPanelClosesOnX)
{
    auto* terms = w->findChild<QLineEdit*>("txtTermsOfDelivery");
    ASSERT_TRUE(terms);
    typeItem("A1", "1");
    // The text is set directly, and the save has to store it with the bill and then clear the box
    // for the next one.
    terms->setText("Door delivery, 2 days");
    f5();
    EXPECT_EQ(db().scalar("SELECT terms FROM tblSales").toString(), "Door delivery, 2 days");
    EXPECT_TRUE(terms->text().isEmpty());  // the new bill

    auto* panel = w->findChild<QWidget*>("fraSearch");
    panel->show();
    QTest::mouseClick(w->findChild<QLabel*>("Label30"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
}

TEST_P(SalesWindowTest, WindowOpensAtTheWorkAreasTopLeftWithTheWidthButtonOnTheGridsCorner)
{
    QMdiArea area;
    area.resize(900, 700);
    area.show();
    delete w;
    // The window is built by hand here because it has to be placed in the test's own work area.
    w = new frmEasySales;
    ASSERT_TRUE(w->LoadWindow("Sales"));
    w->SetWindow("Sales");
    QMdiSubWindow* sub = area.addSubWindow(w);
    // It is moved away before it is shown, so a position of (0, 0) afterwards must be the window's
    // own doing.
    sub->move(120, 80);
    sub->show();
    QTest::qWait(0);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(sub->size(), area.viewport()->size());
    // Moved and resized by the user, the window goes back to its place.
    sub->move(50, 40);
    sub->resize(600, 500);
    // The window goes back to its place when the queued events run, not within the move itself.
    QTest::qWait(0);
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    auto* star = w->findChild<QPushButton*>("cmdSaveColWidth");
    const QRect g = w->grid()->geometry();
    EXPECT_EQ(star->geometry().right(), g.right());
    EXPECT_EQ(star->geometry().top(), g.top());
    // The subwindow is now the parent of w, and the local area would delete both when the test
    // ends, leaving the fixture with a dangling pointer.
    w->setParent(nullptr);  // the fixture deletes the window
}

TEST_P(SalesWindowTest, ABillFromBeforeTheYearKeepsItsDateAndTheLogRowCommitsWithTheUpdate)
{
    typeItem("A1", "2");
    f5();
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEasySales' AND RefID = '1'"), 1);
    // The stored date is moved back behind the window's back, since the bill was saved with the
    // date the window gave it.
    db().exec("UPDATE tblSales SET InvDate = ?", {QDate(2026, 3, 20)});
    delete w;
    w = qobject_cast<frmEasySales*>(sd::openRegisteredWindow({"frmEasySales", "Sales", true, 1}));
    ASSERT_TRUE(w);
    w->show();
    EXPECT_EQ(w->findChild<QDateEdit*>("dtpVchDate")->date(), QDate(2026, 3, 20));
    EXPECT_EQ(w->bill().VchDate, QDate(2026, 3, 20));
    w->grid()->setCurrentCell(0, sales::colQty);
    typeCell("3");
    EXPECT_EQ(w->bill().VchDate, QDate(2026, 3, 20));
    f5();
    EXPECT_EQ(db().scalar("SELECT InvDate FROM tblSales").toDate(), QDate(2026, 3, 20));
    // The first save wrote one log row and the update adds a second for the same bill.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEasySales' AND RefID = '1'"), 2);
    EXPECT_TRUE(db().scalar("SELECT NewData FROM tblUserLog WHERE TypeofAction = 'Update'").toString().contains(
        "Date : 20-Mar-2026"));
}

TEST_P(SalesWindowTest, ACustomerDiscountShowsInBoldAndTheTaxSplitBreaksIntoLines)
{
    typeItem("A1", "1");
    enter();
    typeItem("B2", "1");
    auto* taxMode = w->findChild<QComboBox*>("cboTaxMode");
    taxMode->setFocus();
    msgs().answers.push_back(sd::MsgResult::Yes);
    QTest::keyClick(taxMode, Qt::Key_Down);  // VAT: A1 at 18 %, B2 at 0 %
    auto* per = w->findChild<QLineEdit*>("txtDiscPer");
    EXPECT_FALSE(per->font().bold());
    // The fields are set on the bill directly, without choosing a customer. CalcAmounts has to run
    // after them, as that is what brings the box's font and the labels up to date.
    w->bill().DiscPerTag = 5;
    w->bill().DiscPer = 5;
    w->CalcAmounts();
    EXPECT_TRUE(per->font().bold());
    EXPECT_EQ(w->findChild<QLabel*>("lblDiscount")->text(), "Customer Discount:");
    const QString split = w->findChild<QLabel*>("lblTaxSplit")->text();
    EXPECT_TRUE(split.startsWith("18 % Taxable : ")) << split.toStdString();
    EXPECT_TRUE(split.endsWith('\n')) << split.toStdString();
    // The lines of the label are parted by plain newlines, with no carriage return left in them.
    EXPECT_FALSE(split.contains('\r'));
    w->bill().DiscPerTag = 0;
    w->CalcAmounts();
    EXPECT_FALSE(per->font().bold());
}

TEST_P(SalesWindowTest, ItemsBillAtTheirExactPriceHoweverLargeOrSmall)
{
    // A shop that sells by the gram keeps four decimals.
    AppState.gintAmountDecimals = AppState.gintRateDecimals = 4;
    AppState.gstrAmountFormat = AppState.gstrRateFormat = "#0.0000";
    reopen();
    for (const double price : {0.0001, 0.5, 100000.0, 1e6, 12345678.9, 99999999.99}) {
        // The item's price is changed while the window stays open, so the window has to read it
        // when the code is typed and not keep an earlier one.
        db().exec("UPDATE tblItemMaster SET Srate = ?, MRP = ? WHERE ItemID = 2", {price, price});
        w->grid()->setCurrentCell(0, 1);
        typeItem("B2", "1");
        f5();
        // One bill is added on each pass, so the highest InvId is the one just saved.
        const auto saved = db().first("SELECT s.BillAmt, l.rate FROM tblSales s JOIN tblSalesItem l ON l.InvID = s.InvId "
                                      "ORDER BY s.InvId DESC LIMIT 1");
        ASSERT_TRUE(saved) << price;
        EXPECT_DOUBLE_EQ(saved->num("rate"), price);
        EXPECT_DOUBLE_EQ(saved->num("BillAmt"), price);
    }
    // Six prices were billed from one window, and every save must have added a bill of its own.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 6);
}
