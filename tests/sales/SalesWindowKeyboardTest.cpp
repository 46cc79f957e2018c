// The sales window from the keyboard alone, beyond the item grid.
#include "SalesWindowFixture.h"

#include <QLabel>
#include <QTest>

using namespace salestest;

class SalesWindowKeyboardTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        open();
        w->grid()->setCurrentCell(0, 1);
    }
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // The boxes reached by pressing the key again and again, in order.
    QStringList walk(Qt::Key key, int presses)
    {
        QStringList seen;
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            seen << focused();
        }
        return seen;
    }
};
SD_DB_TEST_SUITE(SalesWindowKeyboardTest);

TEST_P(SalesWindowKeyboardTest, TabAndShiftTabLeaveTheItemGridForTheAmountsAndTheHeader)
{
    typeCell("A1");
    if (at().y() == sales::colMRP)
        QTest::keyClick(editor(), Qt::Key_Return);
    typeCell("2");  // on to the rate cell of the line
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "txtDiscPer");
    QTest::keyClicks(QApplication::focusWidget(), "10");
    const QStringList below = walk(Qt::Key_Tab, 12);
    EXPECT_TRUE(below.contains("txtNarration")) << below.join(" ").toStdString();
    EXPECT_FALSE(below.contains("msg")) << below.join(" ").toStdString();
    EXPECT_EQ(w->findChild<QLabel*>("txtBalance")->text(), "180.00");  // the typed 10 % came off
    EXPECT_EQ(w->bill().msg.rowData(1), 1);

    w->grid()->setFocus();
    w->grid()->setCurrentCell(1, 1);
    const QStringList above = walk(Qt::Key_Backtab, 10);
    EXPECT_TRUE(above.contains("txtParty")) << above.join(" ").toStdString();
    EXPECT_TRUE(above.contains("cboMOP")) << above.join(" ").toStdString();
    // And on with Tab from the header back into the grid: a cell of the line takes the keys.
    bool inGrid = false;
    for (int i = 0; i < 12 && !inGrid; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        inGrid = editor() && editor()->hasFocus();
    }
    EXPECT_TRUE(inGrid) << focused().toStdString();
}

// However the item cell is reached, the code typed there finds its item: by Enter from the party
// box and by F9, as by Tab or the arrows.
TEST_P(SalesWindowKeyboardTest, TheItemCellTakesTypingHoweverItIsReached)
{
    for (const Qt::Key reach : {Qt::Key_Return, Qt::Key_F9}) {
        SCOPED_TRACE(reach == Qt::Key_F9 ? "F9" : "Enter from the party box");
        open();
        auto* party = w->findChild<QLineEdit*>("txtParty");
        party->setFocus();
        QTest::keyClick(party, reach);
        ASSERT_TRUE(editor() && editor()->hasFocus()) << focused().toStdString();
        EXPECT_EQ(at(), QPoint(0, 1));
        QTest::keyClicks(QApplication::focusWidget(), "A1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(w->bill().msg.rowData(1), 1) << "the line has its item";
        EXPECT_EQ(w->bill().msg.text(1, w->bill().msg.colItemCode), "A1");
    }
}

// Enter moves on from every box of the header, Shift+Enter back; from Mode of Payment the code
// typed after the header's Enters lands in the item cell.
TEST_P(SalesWindowKeyboardTest, EnterMovesOnFromEveryHeaderBox)
{
    for (const char* name : {"dtpVchDate", "cboMOP", "cboTaxMode", "cboSalesMan", "cboInvScheme"}) {
        auto* box = w->findChild<QWidget*>(name);
        ASSERT_TRUE(box && box->isVisible() && box->isEnabled()) << name;
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_NE(focused(), name) << "Enter in " << name;
        QApplication::focusWidget()->setFocus();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_NE(focused(), name) << "Shift+Enter in " << name;
    }
    auto* mop = w->findChild<QWidget*>("cboMOP");
    mop->setFocus();
    QTest::keyClick(mop, Qt::Key_Return);
    EXPECT_EQ(focused(), "cboTaxMode");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focused(), "txtParty");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(editor() && editor()->hasFocus()) << focused().toStdString();
    QTest::keyClicks(editor(), "A1");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(w->bill().msg.rowData(1), 1) << "the code typed is the line's item";
}
