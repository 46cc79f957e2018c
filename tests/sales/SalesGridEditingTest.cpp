// The sales window's item grid from the keyboard: which cells take an editor, the moves, the live
// checks of the number editor and the window's opening and new bill.
#include "SalesWindowFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "platform/Tray.h"
#include "sales/window/frmEasySales.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace salestest;

class SalesGridEditingTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        balloons.clear();
        previousHook = Module2::SetStatusMessageHook([this](const QString& t) { balloons << t; });
        Module2::SetTrayDisabled(true);
    }
    void TearDown() override
    {
        Module2::SetStatusMessageHook(previousHook);
        SalesWindowDbTest::TearDown();
    }
    void go(int row, int col) { w->grid()->setCurrentCell(row, col); }
    QString balance() const { return w->findChild<QLabel*>("txtBalance")->text(); }
    // An item code and its quantity into a line; Enter passes the MRP cell.
    void typeLine(int row, const QString& code, const QString& qty)
    {
        go(row, 1);
        typeCell(code);
        QTest::keyClick(editor(), Qt::Key_Return);
        typeCell(qty);
    }
    // Text typed over a cell's editor, without Enter.
    QLineEdit* typeOver(int row, int col, const QString& text)
    {
        go(row, col);
        QLineEdit* e = editor();
        if (e) {
            e->selectAll();
            QTest::keyClicks(e, text);
        }
        return e;
    }

    QStringList balloons;
    Module2::StatusMessageHook previousHook;
};

TEST_P(SalesGridEditingTest, DiscountPercentIsCappedAsItIsTyped)
{
    db().exec("UPDATE tblVchType SET DiscountMode = 2 WHERE VchTypeID = 1");
    db().exec("UPDATE tblItemMaster SET MaxDiscPer = 20 WHERE ItemID = 2");
    open();
    typeLine(0, "A1", "2");
    QLineEdit* e = typeOver(0, sales::colItemDiscPer, "150");
    ASSERT_TRUE(e);
    // Past 100 the box holds 100 at once, caret after it.
    EXPECT_EQ(e->text(), "100");
    EXPECT_EQ(e->cursorPosition(), 3);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(w->bill().msg.text(1, sales::colItemDiscPer), "100");
    // The item's maximum discount: 25 becomes 20, 20 stays 20.
    typeLine(1, "B2", "1");
    e = typeOver(1, sales::colItemDiscPer, "25");
    EXPECT_EQ(e->text(), "20");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(w->bill().msg.num(2, sales::colItemDiscPer), 20);
    EXPECT_EQ(balance(), "40.00");
    e = typeOver(1, sales::colItemDiscPer, "20");
    EXPECT_EQ(e->text(), "20");
    // Letters never reach a number cell.
    QTest::keyClicks(e, "x");
    EXPECT_EQ(e->text(), "20");
}

TEST_P(SalesGridEditingTest, EnterOnARateBelowThePurchaseRateWarnsAndMovesOn)
{
    db().exec("UPDATE tblItemMaster SET Prate = 95, Srate = 90 WHERE ItemID = 2");
    open();
    typeLine(0, "B2", "1");
    ASSERT_EQ(at(), QPoint(0, sales::colRate));
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_EQ(balloons.size(), 1);
    EXPECT_TRUE(balloons[0].startsWith("Please check rates of this Item . This item is selling on loss. ignore if u "
                                       "are already aware of it. 95"));
    EXPECT_NE(at(), QPoint(0, sales::colRate));
    // A rate typed below the line's cost rate is marked as it is typed, and told once.
    w->bill().msg.setText(1, sales::colCostRate, "5");  // as a batch fill gives it
    QLineEdit* e = typeOver(0, sales::colRate, "4");
    EXPECT_EQ(w->grid()->item(0, sales::colRate)->background().color(), QColor(99, 191, 226));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(balloons.size(), 2);
    EXPECT_EQ(w->grid()->item(0, sales::colRate)->background().color(), QColor(99, 191, 226));
    EXPECT_EQ(balance(), "4.00");
    go(0, sales::colRate);
    typeCell("100");
    EXPECT_EQ(balloons.size(), 2);
    EXPECT_EQ(w->grid()->item(0, sales::colRate)->background().style(), Qt::NoBrush);
}

TEST_P(SalesGridEditingTest, ArrowsMoveTheCaretInsideANumberAndTheCellAtItsEdge)
{
    open();
    typeLine(0, "A1", "12");
    go(0, sales::colQty);
    QLineEdit* e = editor();
    e->setCursorPosition(1);
    QTest::keyClick(e, Qt::Key_Left);
    EXPECT_EQ(at(), QPoint(0, sales::colQty));
    EXPECT_EQ(e->cursorPosition(), 0);
    QTest::keyClick(e, Qt::Key_Left);
    EXPECT_EQ(at(), QPoint(0, sales::colMRP));
    go(0, sales::colQty);
    e = editor();
    e->setCursorPosition(e->text().size());
    QTest::keyClick(e, Qt::Key_Right);
    EXPECT_EQ(at(), QPoint(0, sales::colRate));  // Free is hidden for this type
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(at(), QPoint(1, sales::colRate));
    QTest::keyClick(editor(), Qt::Key_Up);
    EXPECT_EQ(at(), QPoint(0, sales::colRate));
    // The item cell: an arrow moves on whatever the caret.
    go(1, 1);
    QTest::keyClick(editor(), Qt::Key_Up);
    EXPECT_EQ(at(), QPoint(0, 1));
    EXPECT_EQ(w->bill().msg.text(1, sales::colItemName), "A1 name");
}

TEST_P(SalesGridEditingTest, EnterOnTheGridGoesBackToTheFirstLine)
{
    open();
    typeLine(0, "A1", "1");
    go(1, sales::colItemName);  // no editor there
    ASSERT_EQ(editor(), nullptr);
    w->grid()->setFocus();
    QTest::keyClick(w->grid(), Qt::Key_Return);
    EXPECT_EQ(at(), QPoint(0, sales::colItemName));
    EXPECT_TRUE(w->grid()->toolTip().endsWith("(Use Alt key from batch code to move  qty column)"));
}

TEST_P(SalesGridEditingTest, NewBillFromDeliveryNotesKeepsTheParty)
{
    open();
    auto* party = w->findChild<QLineEdit*>("txtParty");
    party->setText("PARTY A");
    party->setFocus();
    w->grid()->setFocus();  // the name is taken when the box is left
    ASSERT_EQ(w->bill().PartyID, 200);
    w->newEntry(true);
    EXPECT_EQ(w->bill().PartyID, 200);
    EXPECT_EQ(party->text(), "PARTY A");
    w->newEntry(false);
    EXPECT_EQ(w->bill().PartyID, 100);
    EXPECT_TRUE(party->text().isEmpty());
}

TEST_P(SalesGridEditingTest, EverySavedBillOpensTheNextOneAfresh)
{
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    AppState.gstrUserRights = "SALES=111111111;";
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    open();
    typeLine(0, "A1", "1");
    // The unsaved-bill file is asked about at the next bill's opening.
    const QString file = sd::paths::home() + "/" + gstrDatabaseName + "_Sales.tra";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    msgs().answers.push_back(sd::MsgResult::No);
    QTest::keyClick(editor(), Qt::Key_F5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_TRUE(msgs().saw("an un saved bill is present. Do you want to load it now"));
    EXPECT_FALSE(QFile::exists(file));
    // The right to open the type is asked for each new bill; refused, the window still holds an
    // empty bill, never the saved one a second F5 would save again.
    typeLine(0, "A1", "2");
    AppState.gstrUserRights = "SALES=111101111;";
    msgs().messages.clear();
    QTest::keyClick(editor(), Qt::Key_F5);
    mdlControlManager::setAuthorisePrompt(previous);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 2);
    EXPECT_FALSE(msgs().messages.empty());
    EXPECT_EQ(w->bill().msg.lineCount(), 0);
    EXPECT_EQ(w->bill().InvID, 0);
}

TEST_P(SalesGridEditingTest, NewBillTakesTheTypesDefaultsAndNumbering)
{
    db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, active) VALUES (7, 'RAVI', 1), (8, 'ANU', 1)");
    db().exec("UPDATE tblVchType SET numberingCode = 1, Prefix = 'S/', DEFMOPID = 1, DEFSALESMANID = 99 "
              "WHERE VchTypeID = 1");
    // A default salesman who is not in the list leaves the one remembered on this computer.
    sd::registry::SaveSetting(AppState.gstrAppExeName, "Settings", "SalesManSales", "8");
    open();
    auto* no = w->findChild<QLineEdit*>("txtVchNo");
    auto* mop = w->findChild<QComboBox*>("cboMOP");
    auto* salesman = w->findChild<QComboBox*>("cboSalesMan");
    EXPECT_EQ(no->text(), "S/1");  // the prefix and the number, nothing between
    EXPECT_TRUE(no->isEnabled());
    EXPECT_EQ(mop->currentIndex(), 1);
    EXPECT_EQ(salesman->currentData().toLongLong(), 8);
    EXPECT_EQ(w->findChild<QComboBox*>("cboAgent")->currentText(), "<NONE>");
    EXPECT_EQ(w->findChild<QTabWidget*>("tabSales")->currentIndex(), 0);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdSave")->text(), "Save [F5]");
    EXPECT_FALSE(w->findChild<QPushButton*>("cmdPrint")->isEnabled());
    // The item cell has the focus: the cashier types at once.
    EXPECT_EQ(QApplication::focusWidget(), GridCellEditor::ShownEditor(w->grid()));
    EXPECT_EQ(at(), QPoint(0, 1));
    go(0, 1);
    mop->setCurrentIndex(0);
    typeCell("A1");
    QTest::keyClick(editor(), Qt::Key_Return);
    typeCell("1");
    w->grid()->setColumnHidden(sales::colCostRate, false);  // cost rates looked at during the bill
    QTest::keyClick(editor(), Qt::Key_F5);
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvNo = 'S/1'"), 1);
    EXPECT_TRUE(w->grid()->isColumnHidden(sales::colCostRate));
    EXPECT_EQ(no->text(), "S/2");
    EXPECT_EQ(mop->currentIndex(), 1);
    EXPECT_EQ(w->bill().PartyID, 100);
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "0.00");
    // System numbering: proposed, not to be typed over.
    db().exec("UPDATE tblVchType SET numberingCode = 0 WHERE VchTypeID = 1");
    open();
    no = w->findChild<QLineEdit*>("txtVchNo");
    EXPECT_EQ(no->text(), "S/2");
    EXPECT_FALSE(no->isEnabled());
}

TEST_P(SalesGridEditingTest, DiscountAmountsGiveTheirPercentagesAsTheyAreTyped)
{
    AppState.gblnTaxEnabled = true;
    addItem(db(), 3, "C3", 118, 18, 1);  // rate includes tax
    addItem(db(), 4, "D4", 118, 18, 0);
    db().exec("UPDATE tblVchType SET DiscountMode = 2, DEFTAXMODEID = 1, "
              "GeneralSettings = GeneralSettings || 'BlnrateDiscount;' WHERE VchTypeID = 1");
    open();
    typeLine(0, "B2", "2");
    // A rate discount of 10 on 2 x 50 is 10 %, shown and totalled while it is typed.
    QLineEdit* e = typeOver(0, sales::colRateDiscount, "10");
    EXPECT_EQ(w->grid()->item(0, sales::colRateDiscPer)->text(), "10.00");
    const QString live = balance();
    EXPECT_EQ(live, "90.00");
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(w->bill().msg.text(1, sales::colRateDiscPer), "10.00");
    EXPECT_EQ(balance(), live);
    // An item discount amount works on the rate without its tax when the rate includes tax.
    typeLine(1, "C3", "1");
    typeLine(2, "D4", "1");
    e = typeOver(1, sales::colItemDiscAmt, "11.8");
    EXPECT_EQ(w->grid()->item(1, sales::colItemDiscPer)->text(), "11.80");
    QTest::keyClick(e, Qt::Key_Return);
    e = typeOver(2, sales::colItemDiscAmt, "11.8");
    EXPECT_EQ(w->grid()->item(2, sales::colItemDiscPer)->text(), "10.00");
    const QString live2 = balance();
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(w->bill().msg.text(3, sales::colItemDiscPer), "10.00");
    EXPECT_EQ(balance(), live2);
}

TEST_P(SalesGridEditingTest, GrossLessDiscountPlusTaxIsTheNetOnScreen)
{
    AppState.gblnTaxEnabled = true;
    db().exec("UPDATE tblVchType SET DiscountMode = 2, DEFTAXMODEID = 1 WHERE VchTypeID = 1");
    open();
    typeLine(0, "A1", "2");  // 2 x 100 at 18 %
    QTest::keyClick(typeOver(0, sales::colItemDiscPer, "10"), Qt::Key_Return);
    auto* invoice = w->findChild<QLineEdit*>("txtDiscountAmt");
    invoice->setFocus();
    QTest::keyClicks(invoice, "20");
    QTest::keyClick(invoice, Qt::Key_Return);
    auto shown = [this](const char* name) { return w->findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(shown("txtGrossAmount"), "200.00");
    EXPECT_EQ(shown("txtTotalDiscount"), "40.00");  // 20 on the item, 20 on the bill
    EXPECT_EQ(shown("txtTaxAmount"), "28.80");
    EXPECT_EQ(shown("txtNetAmt"), "188.80");
}

SD_DB_TEST_SUITE(SalesGridEditingTest);
