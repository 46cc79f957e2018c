#include "CounterFixture.h"

#include "core/Figures.h"
#include "core/ui/WindowRegistry.h"
#include "core/print/BillPrintRecord.h"
#include "core/print/PrintService.h"
#include "core/users/Permission.h"
#include "counter/window/frmPOS.h"
#include "masters/items/ItemRecord.h"
#include "printing/PrintedWindowFixture.h"
#include "shell/pickers/frmLedgerSubWindow.h"
#include "shell/pickers/frmSubWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QComboBox>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QImage>
#include <QPixmap>
#include <QListWidget>
#include <QTableWidget>
#include <QHeaderView>
#include <QMap>
#include <QTest>

using namespace countertest;

class CounterWindowTest : public CounterDbTest {
protected:
    void SetUp() override
    {
        CounterDbTest::SetUp();
        if (IsSkipped())
            return;
        counter::registerWindows();
    }
    void TearDown() override
    {
        if (w) {
            w->bill().bill.msg.clearLines();
            delete w.data();
        }
        frmLedgerSubWindow::destroy();
        frmSubWindow::destroy();
        gcolSelectedParty.reset();
        gcolSelectedItem.reset();
        CounterDbTest::TearDown();
    }
    void open(bool edit = false, qint64 id = 0)
    {
        w = qobject_cast<frmPOS*>(sd::openRegisteredWindow({"frmPOS", "POS Billing", edit, id}));
        ASSERT_TRUE(w);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }
    template <class T = QLineEdit>
    T* child(const char* name) { return w->findChild<T*>(name); }
    // Quantity, item code and Enter, as the cashier types them.
    void typeLine(const QString& qty, const QString& code)
    {
        child("txtQty")->setFocus();
        QTest::keyClicks(child("txtQty"), qty);
        QTest::keyClick(child("txtQty"), Qt::Key_Return);
        QTest::keyClicks(child("txtItem"), code);
        QTest::keyClick(child("txtItem"), Qt::Key_Return);
    }
    QPointer<frmPOS> w;
};
SD_DB_TEST_SUITE(CounterWindowTest);

TEST_P(CounterWindowTest, ABillFromTheKeyboardAlone)
{
    open();
    EXPECT_EQ(w->windowTitle(), "POS Billing");
    EXPECT_EQ(child("txtVchNo")->text(), "1");
    EXPECT_FALSE(child("txtVchNo")->isReadOnly()) << "the first bill is open for typing";
    typeLine("3", "B2");
    typeLine("", "A1");
    ASSERT_EQ(w->bill().bill.msg.lineCount(), 2);
    EXPECT_EQ(w->bill().bill.msg.rowData(1), 2);
    EXPECT_EQ(cell(w->bill(), 1, 6), fig::qty(3));
    EXPECT_EQ(cell(w->bill(), 2, 6), fig::qty(1)) << "no quantity typed: one";
    typeLine("", "NOSUCH");
    EXPECT_EQ(child<QLabel>("lblMessage")->text(), "Invalid Item Code. please check");
    EXPECT_EQ(w->bill().bill.msg.lineCount(), 2);
    // A quantity no line may carry: told, the item kept, the quantity waiting to be corrected.
    typeLine("-5", "B2");
    EXPECT_EQ(child<QLabel>("lblMessage")->text(), "The quantity cannot be negative.");
    EXPECT_EQ(w->bill().bill.msg.lineCount(), 2);
    EXPECT_EQ(child("txtItem")->text(), "B2");
    EXPECT_EQ(QApplication::focusWidget(), child("txtQty"));
    child("txtQty")->clear();
    child("txtItem")->clear();

    // A scanned code that is no batch stays in its box, told.
    QTest::keyClicks(child("txtBarCode"), "ZZ9");
    QTest::keyClick(child("txtBarCode"), Qt::Key_Return);
    EXPECT_EQ(child<QLabel>("lblMessage")->text(), "Wrong Item paramaters ");
    EXPECT_EQ(child("txtBarCode")->text(), "ZZ9");
    EXPECT_EQ(w->bill().bill.msg.lineCount(), 2);

    QTest::keyClick(child("txtItem"), Qt::Key_F5);
    EXPECT_EQ(rows("tblSales"), 1);
    EXPECT_EQ(db().scalar("SELECT vchtypeID FROM tblSales").toInt(), 44);
    EXPECT_EQ(rows("tblSalesItem"), 2);
    EXPECT_EQ(rows("tblCashDesk"), 1);
    EXPECT_EQ(child("txtVchNo")->text(), "2");
    EXPECT_TRUE(child("txtVchNo")->isReadOnly());

    // F7 on a new bill says what it needs.
    msgs().clear();
    QTest::keyClick(child("txtQty"), Qt::Key_F7);
    EXPECT_TRUE(msgs().saw("Select the entry at edit mode and try to delete"));
}

TEST_P(CounterWindowTest, AReopenedBillUpdatesSavesAsACopyAndCancels)
{
    line("A1", "3");
    ASSERT_EQ(save(), Result::Saved);
    const qint64 id = db().scalar("SELECT InvId FROM tblSales").toLongLong();
    open(true, id);
    EXPECT_EQ(child<QPushButton>("cmdSave")->text(), "Update [F5]..");
    QTest::keyPress(child("txtQty"), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(child<QPushButton>("cmdSave")->text(), "SaveAs [F5]");
    QTest::keyRelease(child("txtQty"), Qt::Key_Control);
    EXPECT_EQ(child<QPushButton>("cmdSave")->text(), "Update [F5]");

    QPointer<frmPOS> shown = w;
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(child("txtQty"), Qt::Key_F7);
    EXPECT_TRUE(msgs().saw("Are you sure to Cancel this entry"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE Cancelled = 1"), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, 5000)) << "the window closes";
}

TEST_P(CounterWindowTest, EscapeOnAChangedBillAsksFirst)
{
    open();
    typeLine("2", "B2");
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(child("txtQty"), Qt::Key_Escape);
    EXPECT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(w->isVisible());
}

TEST_P(CounterWindowTest, AQuantityChangedOnAReopenedBillIsSavedUnderItsIdAndNumber)
{
    line("A1", "3");
    ASSERT_EQ(save(), Result::Saved);
    const qint64 id = db().scalar("SELECT InvId FROM tblSales").toLongLong();
    open(true, id);
    auto* grid = w->findChild<QTableWidget*>("msg");
    QApplication::setActiveWindow(w);
    grid->setFocus();
    grid->setCurrentCell(0, 6);
    QTest::keyClick(grid, Qt::Key_F2);  // the cell's editor
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "2");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w->bill().bill.Balance, 118);
    // Escape on the changed bill asks first.
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(child("txtQty"), Qt::Key_Escape);
    EXPECT_EQ(msgs().messages.size(), 1u) << "asked";
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(child("txtQty"), Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvId = ? AND InvNo = '1' AND BillAmt = 118", {id}), 1);
    EXPECT_EQ(rows("tblSales"), 1);
}

TEST_P(CounterWindowTest, ChangingTheTaxModeOnABillAsksBeforeTheRatesAreReadAgain)
{
    db().exec("UPDATE tblItemMaster SET CStper = 2 WHERE ItemID = 1");
    open();
    EXPECT_EQ(child<QComboBox>("cboSalesMan")->itemText(0), "RAVI");
    typeLine("1", "A1");
    auto* tax = child<QComboBox>("cboTaxMode");
    msgs().answers = {sd::MsgResult::Yes};
    tax->setCurrentIndex(sales::TaxCST);
    emit tax->activated(sales::TaxCST);
    EXPECT_TRUE(msgs().saw("Do you want to change tax percentages automatically. it may affect your bill amount"));
    EXPECT_EQ(cell(w->bill(), 1, 13), "2");
}

TEST_P(CounterWindowTest, TheCustomerComesByItsCodeOrFromThePickerWithItsDiscount)
{
    db().exec("UPDATE tblLedger SET DiscPer = 5 WHERE LID = 200");
    open();
    typeLine("2", "B2");
    auto* party = child("txtParty");
    party->setFocus();
    party->selectAll();
    QTest::keyClicks(party, "PARTY A");
    EXPECT_EQ(child<QLabel>("lblMessage")->text(), "PARTY A");
    EXPECT_EQ(w->bill().bill.PartyID, 200);
    QTest::keyClicks(party, "X");
    EXPECT_EQ(child<QLabel>("lblMessage")->text(), "Invalid Customer Code. please check");
    EXPECT_EQ(w->bill().bill.PartyID, 200) << "an unknown code keeps the party";

    // F12 opens the customers; the one chosen there brings its standing discount.
    QTest::keyClick(party, Qt::Key_F12);
    frmLedgerSubWindow& picker = frmLedgerSubWindow::instance();
    ASSERT_TRUE(picker.isVisible());
    EXPECT_EQ(picker.shownList(), picker.lsvSupList);
    QTest::keyClicks(picker.txtPartyName, "party");
    QTest::keyClick(picker.txtPartyName, Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
    QApplication::setActiveWindow(w);
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(party, &in);
    EXPECT_EQ(party->text(), "PARTY A");
    EXPECT_DOUBLE_EQ(w->bill().bill.DiscPer, 5);
    EXPECT_EQ(child<QLabel>("lblDiscount")->text(), "Customer Discount:");
    EXPECT_EQ(child("txtDiscPer")->text(), "5.00");
    EXPECT_TRUE(child("txtDiscPer")->font().bold());
    EXPECT_TRUE(child("txtDiscPer")->isReadOnly());
    EXPECT_DOUBLE_EQ(w->bill().bill.Balance, 95) << "5 % off a bill of 100.00";
}

TEST_P(CounterWindowTest, ARefusedCreditBillOpensThePartyPicker)
{
    open();
    typeLine("1", "B2");
    auto* mop = child<QComboBox>("cboMOP");
    mop->setCurrentIndex(1);
    emit mop->activated(1);
    QTest::keyClick(child("txtQty"), Qt::Key_F5);
    EXPECT_TRUE(msgs().saw("Credit Sales can't be done to One time customer."));
    EXPECT_EQ(rows("tblSales"), 0);
    EXPECT_TRUE(frmLedgerSubWindow::instance().isVisible());
}

TEST_P(CounterWindowTest, ABatchChosenFromTheOfferedListMakesTheLine)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 2, "B2X", 5, 50, 60, 910);
    open();
    auto* list = child<QTableWidget>("msgshowbatch");
    const auto rowOf = [&](const QString& code) {
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->item(r, 0)->text() == code)
                return r;
        return -1;
    };
    typeLine("2", "B2");
    EXPECT_EQ(child<QLabel>("lblMessage")->text(), "Please choose the batch..");
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(w->bill().bill.msg.lineCount(), 0) << "the line waits for the batch";
    const int b2x = rowOf("B2X");
    ASSERT_GE(b2x, 0);
    EXPECT_EQ(list->item(b2x, 1)->text(), "60.00");
    // A touch on the batch's code only points at it; its arrow takes it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(b2x, 0)).center());
    EXPECT_EQ(w->bill().bill.msg.lineCount(), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(b2x, 2)).center());
    ASSERT_EQ(w->bill().bill.msg.lineCount(), 1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w->bill().bill.msg.text(1, w->bill().bill.msg.colBatchCode), "B2X");
    EXPECT_EQ(cell(w->bill(), 1, 6), fig::qty(2)) << "the quantity typed before the code";
    EXPECT_DOUBLE_EQ(w->bill().bill.Balance, 100);

    // From the keyboard: the list takes the focus, Enter on a row takes that batch.
    typeLine("", "B2");
    ASSERT_TRUE(list->hasFocus());
    list->setCurrentCell(rowOf("B2X"), 0);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w->bill().bill.msg.lineCount(), 2);
    EXPECT_TRUE(child("txtQty")->hasFocus());
    // Escape leaves the list for the item box, adding nothing.
    typeLine("", "B2");
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->bill().bill.msg.lineCount(), 2);
}

TEST_P(CounterWindowTest, SpaceInTheBarcodeBoxOpensTheBatchSearch)
{
    open();
    auto* code = child("txtBarCode");
    code->setFocus();
    QTest::keyClick(code, Qt::Key_Space);
    EXPECT_EQ(code->text(), "") << "the blank is not typed";
    QPointer<QWidget> search;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == "frmSearchItem2")
            search = t;
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->isVisible());
    delete search.data();
}

TEST_P(CounterWindowTest, ATouchOnACategoryShowsItsItemsAndATouchOnAnItemBillsIt)
{
    db().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (5, 'DRINKS')");
    db().exec("UPDATE tblItemMaster SET CategoryID = 5 WHERE ItemID = 1");
    open();
    auto* cats = child<QTableWidget>("msgcategory");
    auto* items = child<QTableWidget>("msgItems");
    const QTableWidgetItem* drinks = cats->findItems("DRINKS", Qt::MatchExactly).value(0);
    ASSERT_TRUE(drinks);
    QTest::mouseClick(cats->viewport(), Qt::LeftButton, {}, cats->visualItemRect(drinks).center());
    ASSERT_EQ(items->findItems("A1", Qt::MatchExactly).size(), 1);
    EXPECT_TRUE(items->findItems("B2", Qt::MatchExactly).isEmpty());
    QTest::keyClicks(child("txtQty"), "2");
    const QTableWidgetItem* a1 = items->findItems("A1", Qt::MatchExactly).value(0);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualItemRect(a1).center());
    ASSERT_EQ(w->bill().bill.msg.lineCount(), 1);
    EXPECT_EQ(w->bill().bill.msg.rowData(1), 1);
    EXPECT_EQ(cell(w->bill(), 1, 6), fig::qty(2));
}

TEST_P(CounterWindowTest, TheNumberPadTypesTheQuantityAndCodeAndTheLineButtonsChangeTheLine)
{
    addItem(db(), 3, "77", 10);
    open();
    const auto press = [&](const QString& name) { QTest::mouseClick(child<QPushButton>(name.toLatin1()), Qt::LeftButton); };
    child("txtQty")->setFocus();
    press("CMDnums3");
    press("CMDnums12");  // Enter
    EXPECT_EQ(child("txtQty")->text(), "3");
    ASSERT_TRUE(child("txtItem")->hasFocus()) << "the code comes next";
    press("CMDnums7");
    press("CMDnums7");
    press("CMDnums10");  // backspace
    press("CMDnums7");
    EXPECT_EQ(child("txtNumericPad")->text(), "77");
    press("CMDnums12");
    ASSERT_EQ(w->bill().bill.msg.lineCount(), 1);
    EXPECT_EQ(w->bill().bill.msg.rowData(1), 3);
    EXPECT_EQ(cell(w->bill(), 1, 6), fig::qty(3));
    EXPECT_EQ(child("txtNumericPad")->text(), "");

    child<QTableWidget>("msg")->setCurrentCell(0, 6);
    const struct {
        const char* button;
        double qty;
    } steps[] = {{"cmd1X", 4}, {"cmd100X", 104}, {"cmdLess1", 103}};
    for (const auto& s : steps) {
        press(s.button);
        EXPECT_EQ(cell(w->bill(), 1, 6), fig::qty(s.qty)) << s.button;
    }
    EXPECT_DOUBLE_EQ(w->bill().bill.Balance, 1030);
    press("cmdDelItem");
    EXPECT_EQ(w->bill().bill.msg.lineCount(), 0);
}

// F6 prints the saved bill through the print service and logs it; a changed bill is refused and
// logs nothing; without the print right neither print nor test print reaches an engine. A type
// that prints on save prints the bill it saved.
TEST_P(CounterWindowTest, PrintingNeedsASavedUnchangedBillAndThePrintRight)
{
    std::vector<sd::print::PrintJob> jobs;
    const auto prev = sd::print::setHandler([&](const sd::print::PrintJob& j) {
        jobs.push_back(j);
        return true;
    });
    const auto printLogs = [this] {
        return count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmPOS' AND TypeofAction = ?", {mdlMain::ActionTypeWord(5)});
    };
    open();
    typeLine("2", "B2");
    QTest::keyClick(w, Qt::Key_F6);
    EXPECT_TRUE(msgs().saw("This window has been changed. Please save the window and proceed. "));
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(printLogs(), 0);

    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_EQ(rows("tblSales"), 1);
    open(true, db().scalar("SELECT InvID FROM tblSales").toLongLong());
    QTest::keyClick(w, Qt::Key_F6);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].formType, "Sales");
    EXPECT_EQ(jobs[0].vchType, "POS Billing");
    EXPECT_EQ(BillPrintRecord.ItemCode.value(0), "B2");
    EXPECT_EQ(BillPrintRecord.Total.value(0), "100.00");
    EXPECT_EQ(child<QPushButton>("cmdPrint")->property("Tag").toString(), "PRINTOK");
    EXPECT_EQ(printLogs(), 1);

    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserRights = "POSBILLING=111110100;";
    msgs().clear();
    EXPECT_FALSE(w->cmdPrintClick());
    w->cmdPreviewClick();
    EXPECT_TRUE(msgs().saw("User Permission denied for printing."));
    EXPECT_EQ(jobs.size(), 1u);
    EXPECT_EQ(printLogs(), 1);
    mdlControlManager::setAuthorisePrompt(previous);
    AppState.gblnAdminUser = true;

    // Printed on save: the bill just saved, before the next one starts.
    w->close();
    db().exec("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || ';BLNPRINTIMMEDIATELY;' WHERE VchTypeID = 44");
    open();
    ASSERT_TRUE(w->bill().vch.BLNPRINTIMMEDIATELY);
    typeLine("3", "B2");
    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_EQ(rows("tblSales"), 2);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(jobs[1].printNow);
    EXPECT_EQ(BillPrintRecord.Total.value(0), "150.00");
    sd::print::setHandler(prev);
}

// By touch: the item option and S, U on the keyboard list the active items starting so; a tap on
// one puts its code into the pad and Enter bills it. Letters are not taken for a quantity; Back on
// an empty box and backspace on an empty pad change nothing; -1 goes below zero, the right button
// on +1 sets 1; a card amount typed on the pad goes to the desk.
TEST_P(CounterWindowTest, ThePadsKeyboardSearchListAndLineButtons)
{
    addItem(db(), 3, "SU1", 10);
    addItem(db(), 4, "SU2", 20);
    db().exec("UPDATE tblItemMaster SET ItemName = 'Sugar old', ActiveStatus = 0 WHERE ItemID = 4");
    open();
    const auto press = [&](const char* name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); };
    auto* keyboard = child<QTableWidget>("msgABCD");
    const auto key = [&](const QString& k) {
        const auto found = keyboard->findItems(k, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << k.toStdString();
        QTest::mouseClick(keyboard->viewport(), Qt::LeftButton, {}, keyboard->visualItemRect(found[0]).center());
    };
    auto* pad = child("txtNumericPad");
    auto* list = child<QListWidget>("lstSearchDisplay");

    press("optFocus3");
    EXPECT_EQ(child<QLabel>("lblNumPadCaption")->text(), "Enter Qty");
    key("S");
    EXPECT_EQ(pad->text(), "") << "no letters in a quantity";
    press("CMDnums10");
    press("CMDnums14");
    EXPECT_EQ(pad->text(), "");
    EXPECT_EQ(child("txtQty")->text(), "");

    press("optFocus1");
    EXPECT_EQ(child<QLabel>("lblNumPadCaption")->text(), "Enter Itemcode");
    key("S");
    key("U");
    EXPECT_EQ(pad->text(), "SU");
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 1) << "not the inactive Sugar old";
    EXPECT_EQ(list->item(0)->text(), "SU1 - SU1 name");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(pad->text(), "SU1");
    press("CMDnums12");
    ASSERT_EQ(w->bill().bill.msg.lineCount(), 1);
    EXPECT_EQ(w->bill().bill.msg.rowData(1), 3);

    child<QTableWidget>("msg")->setCurrentCell(0, 6);
    for (double q : {2.0, 1.0, 0.0, -1.0}) {
        press(q == 2 ? "cmd1X" : "cmdLess1");
        EXPECT_EQ(cell(w->bill(), 1, 6), fig::qty(q));
    }
    auto* plus1 = child<QPushButton>("cmd1X");
    QContextMenuEvent longPress(QContextMenuEvent::Mouse, plus1->rect().center());
    QApplication::sendEvent(plus1, &longPress);
    EXPECT_EQ(cell(w->bill(), 1, 6), fig::qty(1));

    press("cmdQty");
    press("CMDnums5");
    press("CMDnums12");
    EXPECT_EQ(cell(w->bill(), 1, 6), "5");
    EXPECT_DOUBLE_EQ(w->bill().bill.Balance, 50);

    child<QPushButton>("cmdCashDesk")->click();
    child("cmdCreditcard")->setFocus();
    EXPECT_EQ(child<QLabel>("lblNumPadCaption")->text(), "Enter CreditCard1");
    press("CMDnums3");
    press("CMDnums0");
    press("CMDnums12");
    EXPECT_EQ(w->bill().desk.cardAmount, "30");
    EXPECT_EQ(child("cmdCreditcard")->text(), "30");
    // The cash received typed on the pad, nothing counted: the totals take it.
    QTest::mouseClick(child("txtCashTotal"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>("lblNumPadCaption")->text(), "Enter CashReceived");
    for (const char* key : {"CMDnums5", "CMDnums0", "CMDnums12"})
        press(key);
    EXPECT_EQ(child("txtCashTotal")->text(), "50");
    EXPECT_EQ(child<QLabel>("txtCreditCardTotal")->text(), fig::amount(30));
    EXPECT_EQ(child<QLabel>("txtTotalReceived")->text(), fig::amount(80));
    EXPECT_EQ(child<QLabel>("txtBalancePayable")->text(), fig::amount(fig::value(w->bill().desk.billAmount) - 80));
}

// The buttons as the type sizes them: ColumPerRow + 1 a row, POSCellWidth in twips (a part below
// 300 counts as 1500), the first in the palette's first colour; an item's own picture, fitted
// above a black caption (white without one), never a ledger's picture of the same id; the letter
// keyboard types a code start that lists the items starting so.
TEST_P(CounterWindowTest, ButtonsBySizeColourPictureAndTheLetterKeyboard)
{
    db().exec("UPDATE tblVchType SET ColumPerRow = 7, POSCellWidth = '2500X250' WHERE VchTypeID = 44");
    db().exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (5, 'DRINKS')");
    for (int i = 0; i < 10; ++i)
        addItem(db(), 10 + i, QString("SU%1").arg(i), 10);
    addItem(db(), 30, "SX", 10);
    db().exec("UPDATE tblItemMaster SET CategoryID = 5");
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    {
        sd::Transaction tx(db());
        masters::StorePicture(db(), "ITEM", 10, "su0.png", png);
        masters::StorePicture(db(), "LEDGER", 11, "party.png", png);
        tx.commit();
    }
    open();
    auto* cats = child<QTableWidget>("msgcategory");
    auto* items = child<QTableWidget>("msgItems");
    const QTableWidgetItem* drinks = cats->findItems("DRINKS", Qt::MatchExactly).value(0);
    ASSERT_TRUE(drinks);
    QTest::mouseClick(cats->viewport(), Qt::LeftButton, {}, cats->visualItemRect(drinks).center());
    // The type's eight a row, as many as the grid shows whole.
    EXPECT_EQ(items->columnCount(), qMin(8, items->viewport()->width() / (2500 / 15)));
    EXPECT_EQ(items->item(0, 0)->text(), "A1") << "in code order";
    EXPECT_EQ(items->columnWidth(0), 2500 / 15);
    EXPECT_EQ(items->rowHeight(0), 1500 / 15);
    EXPECT_EQ(items->item(0, 0)->background().color(), QColor(0x00, 0x9B, 0xAD)) << "the palette's first colour";
    const QTableWidgetItem* su0 = items->findItems("SU0", Qt::MatchExactly).value(0);
    const QTableWidgetItem* su1 = items->findItems("SU1", Qt::MatchExactly).value(0);
    ASSERT_TRUE(su0 && su1);
    EXPECT_FALSE(su0->data(Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_EQ(su0->foreground().color(), QColor(Qt::black));
    EXPECT_TRUE(su1->data(Qt::DecorationRole).value<QPixmap>().isNull()) << "the ledger's picture is no item's";
    EXPECT_EQ(su1->foreground().color(), QColor(Qt::white));

    QTest::mouseClick(child<QPushButton>("cmdABCD"), Qt::LeftButton);
    EXPECT_EQ(child<QLabel>("lblCategory")->text(), "keyBoard");
    for (const char* k : {"S", "U"}) {
        const QTableWidgetItem* key = cats->findItems(k, Qt::MatchExactly).value(0);
        ASSERT_TRUE(key) << k;
        QTest::mouseClick(cats->viewport(), Qt::LeftButton, {}, cats->visualItemRect(key).center());
    }
    EXPECT_EQ(child("txtItemSearch")->text(), "SU");
    int shown = 0;
    for (int r = 0; r < items->rowCount(); ++r)
        for (int c = 0; c < items->columnCount(); ++c)
            if (items->item(r, c)) {
                EXPECT_TRUE(items->item(r, c)->text().startsWith("SU")) << items->item(r, c)->text().toStdString();
                ++shown;
            }
    EXPECT_EQ(shown, 10);
}

// Bill fields by hand: a percent and the amount follows; a minus sign goes into the other expense
// and the round-off, not the cash discount; a card bill without a bank opens the bank chooser; a
// round-off caption typed stays for the next window.
TEST_P(CounterWindowTest, TheBillFieldsFollowTypingAndTheRoundOffCaptionStays)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, GroupName, BlnBank) VALUES "
              "(310, 'CITY BANK', 'CITY BANK', 4, 'BANK', 1)");
    open();
    typeLine("5", "B2");
    ASSERT_DOUBLE_EQ(w->bill().bill.Balance, 250);
    auto* per = child("txtDiscPer");
    per->setFocus();
    per->selectAll();
    QTest::keyClicks(per, "12");
    EXPECT_EQ(child("txtDiscountAmt")->text(), "30.00");
    EXPECT_FALSE(child("txtDiscountAmt")->isEnabled());
    EXPECT_DOUBLE_EQ(w->bill().bill.Balance, 220);
    for (const auto& [name, taken] : {std::pair{"txtOtherExp", true}, std::pair{"txtCashDisc", false}}) {
        auto* box = child(name);
        box->setFocus();
        QTest::keyClicks(box, "-2.50");
        EXPECT_EQ(box->text().startsWith('-'), taken) << name;
        box->clear();
        QTest::keyClick(box, Qt::Key_0);
        QTest::keyClick(box, Qt::Key_Backspace);
    }

    auto* mop = child<QComboBox>("cboMOP");
    mop->setFocus();
    mop->setCurrentIndex(2);
    emit mop->activated(2);
    ASSERT_TRUE(child<QFrame>("fraLedgers")->isVisible());
    auto* banks = child<QComboBox>("cboExpense");
    banks->setCurrentIndex(banks->findText("CITY BANK"));
    QTest::mouseClick(child<QPushButton>("lblLedgerReturn"), Qt::LeftButton);
    EXPECT_EQ(w->bill().bill.CardBankID, 310);
    EXPECT_EQ(child<QPushButton>("lblCardBank")->text(), "CITY BANK");

    QTest::mouseDClick(child<QLabel>("lblRoundOff"), Qt::LeftButton);
    auto* caption = child("txtRoundOffLabel");
    ASSERT_TRUE(caption->isVisible());
    caption->selectAll();
    QTest::keyClicks(caption, "Paise");
    EXPECT_EQ(child<QLabel>("lblRoundOff")->text(), "Paise");
    w->bill().bill.msg.clearLines();
    delete w.data();
    open();
    EXPECT_EQ(child<QLabel>("lblRoundOff")->text(), "Paise");
}

// The batch box floats over a line's batch cell: typing there prices the line by the batch typed,
// keystroke by keystroke, as the grid shows it; Enter leaves it for the next item.
TEST_P(CounterWindowTest, ACodeTypedIntoTheBatchBoxGivesTheLineThatBatch)
{
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 2, "B2X", 5, 45, 50, 910);
    receiveBatch(db(), 2, "B2Y", 5, 46, 52, 911);
    open();
    ASSERT_TRUE(w->bill().FillBatchDetails(db(), 0, "B2X"));
    auto* grid = child<QTableWidget>("msg");
    QTest::keyClick(child("txtQty"), Qt::Key_F8);  // the grid shows the line
    ASSERT_EQ(grid->rowCount(), 1);
    const int batch = w->bill().bill.msg.colBatchCode;
    grid->setFocus();
    grid->setCurrentCell(0, batch);
    auto* box = child<QComboBox>("cboBatch");
    ASSERT_TRUE(box->isVisible());
    ASSERT_TRUE(box->lineEdit()->hasFocus());
    EXPECT_EQ(box->currentText(), "B2X");
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "B2");
    EXPECT_EQ(grid->item(0, 8)->text(), "") << "no batch of the item: no rate";
    EXPECT_EQ(grid->item(0, 19)->text(), "0.00");
    QTest::keyClicks(box->lineEdit(), "Y");
    EXPECT_EQ(grid->item(0, 8)->text(), "46.00");
    EXPECT_EQ(grid->item(0, 6)->text(), fig::qty(1));
    EXPECT_EQ(grid->item(0, batch)->text(), "B2Y");
    EXPECT_DOUBLE_EQ(w->bill().bill.Balance, 46);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(child("txtQty")->hasFocus());
}

// A double click on a line's item name opens the item's window on that item; elsewhere nothing.
// F3 on the price lists opens the price list window, whose new list becomes the bill's.
TEST_P(CounterWindowTest, TheItemNameOpensTheItemAndF3OnThePriceListsANewList)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || 'BLNPRICELLIST;' WHERE VchTypeID = 44");
    QVector<sd::OpenRequest> asked;
    sd::registerWindow("frmItem", [&](const sd::OpenRequest& r) -> QWidget* {
        asked << r;
        return nullptr;
    });
    sd::registerWindow("frmPriceList", [&](const sd::OpenRequest& r) -> QWidget* {
        asked << r;
        // As the price list window does once the new list is saved.
        db().exec("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, PLSrate, ActiveStatus) "
                  "VALUES (7, 'FESTIVAL', 0, 2, 80, 1)");
        if (auto* box = qobject_cast<QComboBox*>(r.options.value("CtlPassed").value<QObject*>())) {
            box->addItem("FESTIVAL", qint64(7));
            box->setCurrentIndex(box->count() - 1);
        }
        return nullptr;
    });
    open();
    typeLine("2", "B2");
    auto* grid = child<QTableWidget>("msg");
    emit grid->cellDoubleClicked(0, 8);
    EXPECT_TRUE(asked.isEmpty()) << "the rate opens nothing";
    emit grid->cellDoubleClicked(0, 4);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].windowClass, "frmItem");
    EXPECT_TRUE(asked[0].editMode);
    EXPECT_EQ(asked[0].id, 2);

    auto* lists = child<QComboBox>("cboPriceList");
    ASSERT_TRUE(lists->isVisible());
    lists->setFocus();
    QTest::keyClick(lists, Qt::Key_F3);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].windowClass, "frmPriceList");
    EXPECT_FALSE(asked[1].editMode);
    EXPECT_EQ(lists->currentText(), "FESTIVAL");
    EXPECT_EQ(w->bill().bill.PriceLists.text(), "FESTIVAL");
    typeLine("1", "B2");  // the window shows the bill again
    EXPECT_EQ(lists->currentText(), "FESTIVAL");
    // Enter moves on from the price list to the quantity, Shift+Enter back to the box before it.
    lists->setFocus();
    QTest::keyClick(lists, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("txtQty"));
    lists->setFocus();
    QTest::keyClick(lists, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::focusWidget() != lists && QApplication::focusWidget() != child<QLineEdit>("txtQty"));
}

// A bill typed by keyboard shows every total beside the grid, the figures the save then writes;
// a taxed item with cess shows its cess in the tax split.
TEST_P(CounterWindowTest, TheTotalsOnScreenAreTheSavedBills)
{
    db().exec("UPDATE tblItemMaster SET ItemCessPer = 3, BlnTaxONMRP = 1 WHERE ItemID = 1");
    AppState.gintCessMode = 1;
    open();
    typeLine("3", "A1");
    typeLine("2", "B2");
    typeLine("", "A1");
    ASSERT_EQ(w->bill().bill.msg.lineCount(), 3);
    const auto shown = [this](const char* name) { return fig::value(child<QLabel>(name)->text()); };
    const struct {
        const char* label;
        const char* column;
    } totals[] = {{"txtGrossAmount", "GrossAmt"},  {"txtItemDisc", "ItemDiscountTotal"}, {"txtTaxableAmt", "Taxable"},
                  {"txtNTaxableAmt", "NonTaxable"}, {"txtTaxAmount", "TaxAmt"},          {"txtCessOnTax", "CessOnTax"},
                  {"txtNetAmt", "NetAmount"},       {"txtSaleAmt", "SaleAmount"},        {"lblMRPValue", "MRPValue"}};
    QMap<QString, double> before;
    for (const auto& t : totals)
        before[t.label] = shown(t.label);
    EXPECT_DOUBLE_EQ(before["txtTaxableAmt"], 200);
    EXPECT_DOUBLE_EQ(before["txtNTaxableAmt"], 100);
    EXPECT_DOUBLE_EQ(before["txtTaxAmount"], 36);
    EXPECT_DOUBLE_EQ(before["txtCessOnTax"], 1.08);
    EXPECT_DOUBLE_EQ(shown("txtAmount"), 300);
    EXPECT_DOUBLE_EQ(shown("txtTotQty"), 6);
    EXPECT_EQ(child<QLabel>("lblTaxSplit")->text(), "18 % Taxable : 200.00 Tax : 36.00 Cess : 1.08");
    QTest::keyClick(child("txtItem"), Qt::Key_F5);
    ASSERT_EQ(rows("tblSales"), 1);
    for (const auto& t : totals)
        EXPECT_DOUBLE_EQ(db().scalar(QString("SELECT %1 FROM tblSales").arg(t.column)).toDouble(), before[t.label]) << t.label;
    EXPECT_DOUBLE_EQ(shown("txtNetAmt"), 0) << "the next bill starts from nothing";
}

// F11 opens the item picker; the item chosen there by its name is billed at the quantity typed and
// the cursor waits on the quantity for the next one.
TEST_P(CounterWindowTest, F11PicksAnItemByName)
{
    open();
    child("txtQty")->setFocus();
    QTest::keyClicks(child("txtQty"), "4");
    QTest::keyClick(child("txtQty"), Qt::Key_F11);
    frmSubWindow& picker = frmSubWindow::instance();
    ASSERT_TRUE(picker.isVisible());
    EXPECT_TRUE(picker.txtItem->text().isEmpty());
    picker.txtItemName->setFocus();
    QTest::keyClicks(picker.txtItemName, "B2 n");
    QTest::keyClick(picker.txtItemName, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->bill().bill.msg.lineCount() == 1; }, 5000));
    EXPECT_EQ(w->bill().bill.msg.rowData(1), 2);
    EXPECT_EQ(cell(w->bill(), 1, 6), fig::qty(4));
    EXPECT_TRUE(child("txtItem")->text().isEmpty());
    EXPECT_TRUE(child("txtQty")->hasFocus());
}

// A tap on the bill number lists every computer's bills.
TEST_P(CounterWindowTest, ATapOnTheBillNumberListsEveryComputersBills)
{
    line("A1", "1");
    ASSERT_EQ(save(), Result::Saved);
    c.newEntry(db());
    line("B2", "1");
    ASSERT_EQ(save(), Result::Saved);
    db().exec("UPDATE tblSales SET ComputerName = 'OTHERPC' WHERE InvNo = '2'");
    open();
    QTest::mouseClick(child("txtVchNo"), Qt::LeftButton);
    auto* list = child<QListWidget>("lstBillNos");
    ASSERT_TRUE(list && list->isVisible());
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    EXPECT_EQ(texts, (QStringList{"<New>", "<PrevBill>", "<NextBill>", "2", "1"}));
    QTest::mouseClick(child("txtVchNo"), Qt::LeftButton);
    EXPECT_FALSE(list->isVisible()) << "a second tap puts it away";

}

// PageUp and PageDown step from bill to bill, from an untouched new bill back to the newest, and
// ask first only when something typed would be lost. Inv No is reached from the keyboard.
TEST_P(CounterWindowTest, PageUpAndPageDownStepAndAskOnlyWhenSomethingWasTyped)
{
    line("A1", "1");
    ASSERT_EQ(save(), Result::Saved);
    c.newEntry(db());
    line("B2", "1");
    ASSERT_EQ(save(), Result::Saved);
    open();
    ASSERT_EQ(child("txtVchNo")->text(), "3");
    const struct {
        Qt::Key key;
        const char* shown;  // the bill number on screen after the key
        bool reopened;
    } steps[] = {{Qt::Key_PageUp, "2", true},   // a new bill: back to the newest
                 {Qt::Key_PageDown, "1", true}, {Qt::Key_PageUp, "2", true},
                 {Qt::Key_PageUp, "3", false},  // past the newest: a new bill
                 {Qt::Key_PageDown, "2", true}};
    msgs().clear();
    for (const auto& s : steps) {
        QTest::keyClick(child("txtQty"), s.key);
        EXPECT_EQ(w->bill().bill.VchNo, s.shown);
        EXPECT_EQ(w->bill().vch.blnEditMode, s.reopened) << s.shown;
    }
    EXPECT_TRUE(msgs().messages.empty()) << "nothing typed, nothing asked: " << msgs().last().toStdString();

    // A line typed on a new bill is asked about; No keeps it, Yes steps.
    QTest::keyClick(child("txtQty"), Qt::Key_PageUp);
    ASSERT_FALSE(w->bill().vch.blnEditMode);
    typeLine("2", "A1");
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(child("txtQty"), Qt::Key_PageDown);
    EXPECT_TRUE(msgs().saw("Do you want to clear this entry and load previous Transaction"));
    EXPECT_EQ(w->bill().bill.msg.lineCount(), 1) << "No keeps the line";
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(child("txtQty"), Qt::Key_PageUp);
    EXPECT_TRUE(msgs().saw("Do you want to clear this entry and load new Transaction"));
    EXPECT_EQ(w->bill().bill.VchNo, "2");
    EXPECT_EQ(rows("tblSales"), 2) << "the typed bill was dropped, not saved";

    // Shift+Tab or Shift+Enter from the quantity goes back to the bill number, Enter there on to
    // the quantity.
    for (const Qt::Key back : {Qt::Key_Backtab, Qt::Key_Return}) {
        child("txtQty")->setFocus();
        QTest::keyClick(child("txtQty"), back, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), child("txtVchNo"));
        QTest::keyClick(child("txtVchNo"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), child("txtQty"));
    }
}

// The cash desk's own Save [F5] saves the bill with what was counted; its second help line is there.
TEST_P(CounterWindowTest, TheCashDeskSavesWithItsOwnButton)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || ';BLNCASHDESK;' WHERE VchTypeID = 44");
    open();
    ASSERT_TRUE(w->bill().vch.BLNCASHDESK);
    typeLine("2", "B2");
    child<QPushButton>("cmdCashDesk")->click();
    auto* desk = child<QWidget>("FraCashDesk");
    ASSERT_TRUE(desk->isVisible());
    EXPECT_TRUE(desk->geometry().right() <= w->width()) << "over the window";
    bool help = false;
    for (auto* l : desk->findChildren<QLabel*>())
        help = help || l->text() == "Tap to increase Value, long Tap top decrease";
    EXPECT_TRUE(help);
    auto* cash = child<QTableWidget>("msgCash");
    const int fiveHundred = cash->findItems(" 500", Qt::MatchExactly).value(0)->row();
    QTest::mouseClick(cash->viewport(), Qt::LeftButton, {}, cash->visualRect(cash->model()->index(fiveHundred, 0)).center());
    EXPECT_EQ(child<QLineEdit>("txtCashTotal")->text(), fig::amount(500));
    EXPECT_EQ(child<QLabel>("txtBalancePayable")->text(), fig::amount(-400));
    auto* save = child<QPushButton>("cmdDeskSave");
    EXPECT_EQ(save->text(), "Save [F5]");
    save->click();
    ASSERT_EQ(rows("tblSales"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT CashValueTotal FROM tblCashDesk").toDouble(), 500);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BalanceCash FROM tblCashDesk").toDouble(), -400);
}

// At 1366x768 the window fills the work area; the grid keeps eight lines in sight with its columns
// across it, the totals beside it, and no item button is cut at the right edge.
TEST_P(CounterWindowTest, ItFitsA1366By768Screen)
{
    for (int i = 3; i <= 20; ++i)
        addItem(db(), i, QString("I%1").arg(i), 10);
    open();
    w->resize(1366, 600);
    for (int i = 0; i < 3; ++i)
        typeLine("1", i % 2 ? "A1" : "B2");
    QApplication::processEvents();
    auto* grid = child<QTableWidget>("msg");
    EXPECT_GE(grid->viewport()->height(), 8 * grid->verticalHeader()->defaultSectionSize());
    int across = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            across += grid->columnWidth(c);
    EXPECT_GE(across, grid->viewport()->width() * 9 / 10) << "the columns run across the grid";
    auto* items = child<QTableWidget>("msgItems");
    ASSERT_TRUE(QTest::qWaitFor([&] { return items->rowCount() > 1; }, 5000)) << "twenty buttons take more than a row";
    for (int c = 0; c < items->columnCount(); ++c)
        if (items->item(0, c) && !items->item(0, c)->text().isEmpty())
            EXPECT_LE(items->columnViewportPosition(c) + items->columnWidth(c), items->viewport()->width()) << c;
    EXPECT_TRUE(child<QLabel>("txtNetAmt")->isVisible());
    EXPECT_LE(w->minimumSizeHint().height(), 600);
}

// F6 on a reopened bill in the main window: the counter window stays the one in front of the
// main window's frames, and the preview comes up above it.
TEST_P(CounterWindowTest, F6OnAReopenedBillKeepsTheWindowInFrontAndThePreviewAboveIt)
{
    line("B2", "2");
    ASSERT_EQ(save(), Result::Saved);
    printtest::PrintedWindow screen;
    open(true, c.bill.InvID);
    QMdiSubWindow* sub = screen.show(w);
    auto* schemes = child<QComboBox>("cboInvScheme");
    ASSERT_GE(schemes->findData(0), 0) << "a graphical scheme";
    schemes->setCurrentIndex(schemes->findData(0));
    QApplication::setActiveWindow(screen.main.get());
    child("txtQty")->setFocus();
    ASSERT_TRUE(child("txtQty")->hasFocus());
    QTest::keyClick(child("txtQty"), Qt::Key_F6);
    EXPECT_EQ(screen.front(), sub);
    EXPECT_TRUE(w->isEnabled());
    QWidget* preview = printtest::PrintedWindow::preview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == preview; }, 5000));
}
