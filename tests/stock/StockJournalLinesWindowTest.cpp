// The stock journal grid from the keyboard: batch codes scanned as barcodes, the rates to choose
// among, the way out of the grid once line entry ends, the item master from a line and the
// special and additional discount boxes.
#include "StockJournalWindowFixture.h"

#include "shell/pickers/frmSearchItem.h"
#include "shell/pickers/frmSubWindow.h"

#include <QLabel>
#include <QTabWidget>

using namespace stocktest;

namespace {

class StockJournalLinesWindowTest : public StockJournalWindowFixture {
protected:
    // Item 1 in batches P7 at MRP 60 and 75, item 2 in batch Q9 (45), five each; purchase returns
    // take batch codes as barcodes.
    void stockInBatches()
    {
        AppState.gblnBatchCode = AppState.gblnMultiBatchRates = true;
        useMode(ModeReceiptNote);
        for (const char* rate : {"40", "50"})
            typeLine(v, {1, "5", "", rate, "0", "NO", "", "", "P7"});
        typeLine(v, {2, "5", "", "30", "0", "NO", "", "", "Q9"});
        ASSERT_EQ(save(), StockJournalSave::Result::Saved) << msgs().last().toStdString();
        db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BlnUseBatchCodeasBarCode;' "
                  "WHERE VchTypeID = 4");
    }
    QString cell(int r, int c) const { return w->grid()->item(r, c) ? w->grid()->item(r, c)->text() : QString(); }
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
};
SD_DB_TEST_SUITE(StockJournalLinesWindowTest);

TEST_P(StockJournalLinesWindowTest, ABatchScannedAsTheBarcodeFillsItsLineAndEnterOffersTheRatesOfSeveral)
{
    stockInBatches();
    open(ModePurchaseReturn, "Purchase Return");
    EXPECT_EQ(w->grid()->horizontalHeaderItem(1)->text(), "BatchCode");
    EXPECT_EQ(w->grid()->horizontalHeaderItem(3)->text(), "ItemCode");
    QTest::keyClick(w, Qt::Key_F9);
    ASSERT_EQ(editor(), w->cbo);
    ASSERT_EQ(w->grid()->currentColumn(), 1);
    QTest::keyClicks(editor(), "Q9");  // the line follows the scanner's characters
    EXPECT_EQ(cell(1, colItemName), "Item 2");
    EXPECT_EQ(cell(1, 3), "I2");
    EXPECT_EQ(w->voucher().msg.num(1, colQtyOut), 1);
    EXPECT_EQ(w->txtBalance->text(), "30.00");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_FALSE(w->msgItemSub->isVisible());
    EXPECT_EQ(w->grid()->currentColumn(), int(colQtyOut));
    editor()->selectAll();
    QTest::keyClicks(editor(), "2");
    QTest::keyClick(editor(), Qt::Key_Return);

    // A code of two batches: the line shows the last, Enter offers both, Up and Down go round.
    w->grid()->setCurrentCell(2, 1);
    ASSERT_EQ(editor(), w->cbo);
    QTest::keyClicks(editor(), "P7");
    EXPECT_EQ(cell(2, colMRP), "75.00");
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_TRUE(w->msgItemSub->isVisible());
    EXPECT_EQ(w->msgItemSub->rowCount(), 2);
    EXPECT_EQ(w->msgItemSub->item(0, 1)->text(), "60.00");
    EXPECT_EQ(focused(), "cbo");
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(w->msgItemSub->currentRow(), 1);
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_EQ(w->msgItemSub->currentRow(), 0);
    QTest::keyClick(editor(), Qt::Key_Up);
    QTest::keyClick(editor(), Qt::Key_Up);
    EXPECT_EQ(w->msgItemSub->currentRow(), 0);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_FALSE(w->msgItemSub->isVisible());
    EXPECT_EQ(cell(2, colMRP), "60.00");
    EXPECT_EQ(cell(2, colPRate), "40.00");
    EXPECT_EQ(w->grid()->currentRow(), 2);
    EXPECT_EQ(w->grid()->currentColumn(), int(colQtyOut));
    EXPECT_EQ(w->txtBalance->text(), "100.00");

    // Esc keeps the rates the line shows, and Enter goes on.
    w->grid()->setCurrentCell(3, 1);
    QTest::keyClicks(editor(), "P7");
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_TRUE(w->msgItemSub->isVisible());
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_FALSE(w->msgItemSub->isVisible());
    EXPECT_TRUE(w->isVisible());
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(w->grid()->currentColumn(), int(colQtyOut));
    EXPECT_EQ(cell(3, colMRP), "75.00");
    EXPECT_EQ(w->txtBalance->text(), "150.00");

    // Saved as the lines show it, without tax: the only thing told is that it carries none.
    msgs().answers = {sd::MsgResult::Yes};
    QTest::keyClick(w, Qt::Key_F5);
    ASSERT_EQ(msgs().messages.size(), 1u) << msgs().last().toStdString();
    EXPECT_TRUE(msgs().saw("this Purchase Return carries no tax")) << msgs().last().toStdString();
    const auto qoh = [this](const QString& code, double mrp) {
        return db().scalar("SELECT QOH FROM vwStockQty WHERE BatchCode = ? AND MRP = ?", {code, mrp}).toDouble();
    };
    EXPECT_DOUBLE_EQ(qoh("Q9", 45), 3);
    EXPECT_DOUBLE_EQ(qoh("P7", 60), 4);
    EXPECT_DOUBLE_EQ(qoh("P7", 75), 4);
}

TEST_P(StockJournalLinesWindowTest, SpaceInTheBatchCellLooksTheStockUpAndItsChoiceFillsTheLine)
{
    stockInBatches();
    db().exec("UPDATE tblVchType SET ItemSearchMode = 0 WHERE VchTypeID = 4");
    open(ModePurchaseReturn, "Purchase Return");
    QTest::keyClick(w, Qt::Key_F9);
    ASSERT_EQ(editor(), w->cbo);
    QTest::keyClick(editor(), Qt::Key_Space);
    QPointer<frmSearchItem2> look;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<frmSearchItem2*>(top); found && found->isVisible())
            look = found;
    ASSERT_TRUE(look);
    QTest::keyClicks(look->cbo, "Q9");
    QTest::keyClick(look->cbo, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return look.isNull(); }, 30000));
    EXPECT_EQ(cell(1, colItemName), "Item 2");
    EXPECT_EQ(w->txtBalance->text(), "30.00");
    // Letters are the code's, not the item picker's.
    w->grid()->setCurrentCell(2, 1);
    QTest::keyClicks(editor(), "P7");
    EXPECT_EQ(cell(2, colItemName), "Item 1");
    EXPECT_TRUE(!frmSubWindow::exists() || frmSubWindow::instance().isHidden());
}

// Enter on past an empty line leaves the grid: for the typed cess of a receipt note, else for
// the salesman; the General tab comes forward and the empty line the move added goes again.
TEST_P(StockJournalLinesWindowTest, EnterPastAnEmptyLineGoesToTheCessBoxElseTheSalesman)
{
    AppState.gintCessMode = 1;
    const struct {
        int mode;
        const char* type;
        const char* focus;
    } cases[] = {{ModeReceiptNote, "Receipt Note", "txtCessOnTax"}, {ModeDeliveryNote, "Delivery Note", "cboSalesMan"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        open(c.mode, c.type);
        w->TabAccounts->setCurrentIndex(1);
        QTest::keyClick(w, Qt::Key_F9);
        ASSERT_TRUE(editor());
        QTest::keyClicks(editor(), "I1");
        for (int i = 0; i < 10 && w->grid()->currentRow() == 1 && editor(); ++i)
            QTest::keyClick(editor(), Qt::Key_Return);
        // The next line's first cell below a line: still in the grid.
        ASSERT_EQ(w->grid()->currentRow(), 2);
        EXPECT_EQ(w->grid()->currentColumn(), 1);
        EXPECT_EQ(focused(), "cbo");
        for (int i = 0; i < 10 && w->grid()->currentRow() == 2 && editor(); ++i)
            QTest::keyClick(editor(), Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return focused() == c.focus; }, 10000)) << focused().toStdString();
        EXPECT_EQ(w->TabAccounts->currentIndex(), 0);
        EXPECT_EQ(w->grid()->rowCount(), 3);
        EXPECT_EQ(GridCellEditor::ShownEditor(w->grid()), nullptr);
    }
    // The cess box moves on with Enter, to the freight.
    open(ModeReceiptNote, "Receipt Note");
    w->txtCessOnTax->setFocus();
    QTest::keyClick(w->txtCessOnTax, Qt::Key_Return);
    EXPECT_EQ(focused(), "txtOtherExp");
}

TEST_P(StockJournalLinesWindowTest, TheItemNameDoubleClickedOrCtrlEnterOnTheLineOpensTheItemMaster)
{
    QVector<sd::OpenRequest> opened;
    sd::registerWindow("frmItem", [&opened](const sd::OpenRequest& r) -> QWidget* {
        opened << r;
        return new QWidget;
    });
    open(ModeReceiptNote, "Receipt Note");
    QTest::keyClick(w, Qt::Key_F9);
    QTest::keyClicks(editor(), "I2");
    QTest::keyClick(editor(), Qt::Key_Return);
    ASSERT_EQ(w->grid()->currentColumn(), int(colQtyIn));
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].editMode);
    EXPECT_EQ(opened[0].id, 2);
    EXPECT_EQ(w->grid()->currentColumn(), int(colQtyIn));  // the grid stays where it was
    QTableWidget* g = w->grid();
    const auto doubleClick = [g](int r, int c) {
        const QPoint at = g->visualItemRect(g->item(r, c)).center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick(1, colItemName);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].id, 2);
    // Not from another column, an empty line, or while serial numbers are tracked.
    doubleClick(1, colPRate);
    doubleClick(2, colItemName);
    AppState.gintSerialNoMode = 2;
    doubleClick(1, colItemName);
    EXPECT_EQ(opened.size(), 2);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != w && top->metaObject() == &QWidget::staticMetaObject)
            delete top;
}

TEST_P(StockJournalLinesWindowTest, SpecialAndAdditionalDiscountBoxesFollowTheVoucherType)
{
    db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'BLNSPECIALDISCOUNT;BLNADDITIONALDISCOUNT;' "
              "WHERE VchTypeID = 3");
    open(ModeSalesReturn, "Sales Return");
    for (QLineEdit* box : {w->txtSpecialDisc, w->txtAddnlDisc}) {
        EXPECT_TRUE(box->isVisibleTo(w)) << box->objectName().toStdString();
        EXPECT_TRUE(box->isEnabled());
        box->setFocus();
        QTest::keyClicks(box, "a5x");
        EXPECT_EQ(box->text(), "5");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), box);
    }
    EXPECT_EQ(w->lblSpecialDisc->text(), "&Special Disc:");
    EXPECT_EQ(w->lblAddnlDisc->text(), "&Adnl Discount:");
    // A new voucher starts them empty.
    QTest::keyClick(w, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(w->txtSpecialDisc->text(), "");

    db().exec("UPDATE tblVchType SET DiscountMode = 4 WHERE VchTypeID = 3");
    open(ModeSalesReturn, "Sales Return");
    EXPECT_TRUE(w->txtSpecialDisc->isVisibleTo(w));
    EXPECT_FALSE(w->txtSpecialDisc->isEnabled());
    EXPECT_FALSE(w->txtAddnlDisc->isEnabled());
    open(ModeStockAdjustment, "Stock Adjustment");
    EXPECT_FALSE(w->txtSpecialDisc->isVisibleTo(w));
    EXPECT_FALSE(w->txtAddnlDisc->isVisibleTo(w));
}

}  // namespace
