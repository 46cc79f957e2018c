#include "PurchaseFixture.h"

#include "core/grid/GridCellEditor.h"
#include "core/ui/WindowRegistry.h"
#include "purchase/window/frmPurchase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using namespace purchasetest;

class PurchaseWindowTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        if (IsSkipped())
            return;
        purchase::registerWindows();
        db().exec("UPDATE tblVchType SET Description = 'Goods in' WHERE VchTypeID = 2");
    }
    void TearDown() override
    {
        if (w) {
            w->voucher().msg.clearLines();
            delete w;
        }
        PurchaseDbTest::TearDown();
    }
    void open()
    {
        w = qobject_cast<frmPurchase*>(sd::openRegisteredWindow({"frmPurchase", "Purchase"}));
        ASSERT_TRUE(w);
        w->show();
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
    }
    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(GridCellEditor::ShownEditor(w->grid())); }
    void typeCell(const QString& text)
    {
        QLineEdit* e = editor();
        ASSERT_TRUE(e) << "an editor is shown at column " << w->grid()->currentColumn();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    frmPurchase* w = nullptr;
};
SD_DB_TEST_SUITE(PurchaseWindowTest);

TEST_P(PurchaseWindowTest, ANewPurchaseFromTheKeyboardSavesAndOffersTheNextNumber)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Purchase(Goods in)");
    EXPECT_EQ(w->txtVchNo->text(), "1");
    EXPECT_FALSE(w->txtVchNo->isEnabled());
    EXPECT_EQ(w->txtRefNo->text(), "1");

    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");  // found: the line is filled, Enter goes on to Qty
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 1");
    EXPECT_EQ(w->grid()->currentColumn(), int(colQty));
    typeCell("6");
    EXPECT_EQ(w->grid()->currentColumn(), int(colFree));
    typeCell("1");
    EXPECT_EQ(w->grid()->currentColumn(), int(colPRate));
    typeCell("40");
    EXPECT_EQ(w->txtBalance->text(), "240.00");  // no tax mode: no tax
    w->cboMOP->setCurrentIndex(MopCash);
    QTest::keyClick(w, Qt::Key_F5);

    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchase WHERE InvNo = '1' AND MOP = 'Cash'"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblPurchaseItem"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 7);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountC) FROM tblVoucher WHERE DrLID = 3").toDouble(), 240);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmPurchase' AND RefID = '1'"), 1);
    // A new voucher with the next number.
    EXPECT_EQ(w->txtVchNo->text(), "2");
    EXPECT_EQ(w->txtBalance->text(), "0.00");
    EXPECT_EQ(w->grid()->rowCount(), 2);
}

TEST_P(PurchaseWindowTest, KeysRemoveLinesRefuseLettersInNumbersAndAskBeforeClosing)
{
    open();
    QTest::keyClick(w, Qt::Key_F9);
    typeCell("I1");
    typeCell("2");
    typeCell("0");
    typeCell("10");
    w->grid()->setCurrentCell(2, colItemCode);
    typeCell("I2");
    typeCell("abc");  // letters in Qty are no quantity
    EXPECT_EQ(w->voucher().msg.num(2, colQty), 0);
    EXPECT_EQ(w->txtBalance->text(), "20.00");
    // Alt+Delete takes the current line away and recomputes.
    w->grid()->setCurrentCell(1, colItemName);
    QTest::keyClick(w, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(w->grid()->item(1, colItemName)->text(), "Item 2");
    EXPECT_EQ(w->txtBalance->text(), "0.00");
    QTest::keyClick(w, Qt::Key_F7);
    EXPECT_TRUE(msgs().saw("Please select an existing purchase"));
    // Escape with a line on it asks; No keeps the window.
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(msgs().saw("You are in the middle of a transaction. are you sure to close it now"));
    EXPECT_TRUE(w->isVisible());
}
