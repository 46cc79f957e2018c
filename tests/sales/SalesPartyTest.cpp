// The bill's customer: chosen with F12, from Customer View, or offered for a typed name.
#include "SalesWindowFixture.h"
#include "core/Figures.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

using namespace salestest;

namespace {

class SalesPartyTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address) "
                  "VALUES (210, 'SHARMA MEDICALS', 'SM01', 10, 'Station road')");
        open();
        w->grid()->setCurrentCell(0, 1);
    }
    QLineEdit* party() const { return w->findChild<QLineEdit*>("txtParty"); }
    QString outstanding() const { return w->findChild<QLabel*>("lblOutStanding")->text(); }
    frmLedgerSubWindow& picker() { return frmLedgerSubWindow::instance(); }
    // A line of A1 on a credit bill, saved with F5.
    void creditBillOfA1()
    {
        typeCell("A1");
        if (at().y() == sales::colMRP)
            QTest::keyClick(editor(), Qt::Key_Return);
        typeCell("1");
        w->findChild<QComboBox*>("cboMOP")->setCurrentIndex(sales::MopCredit);
        QTest::keyClick(editor() ? static_cast<QWidget*>(editor()) : w, Qt::Key_F5);
    }
};
SD_DB_TEST_SUITE(SalesPartyTest);

TEST_P(SalesPartyTest, F12ChoosesTheCustomerTheBillIsSavedToAndShowsTheBalance)
{
    QTest::keyClick(editor(), Qt::Key_F12);
    ASSERT_TRUE(picker().isVisible());
    EXPECT_EQ(picker().shownList(), picker().lsvSupList);  // the customers
    QTest::keyClicks(picker().txtItem, "SM");
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    takeFocusBack();
    EXPECT_EQ(party()->text(), "SHARMA MEDICALS");
    EXPECT_EQ(w->bill().PartyID, 210);
    EXPECT_EQ(w->findChild<QLabel*>("txtPartyAddress")->text(), "Station road");
    EXPECT_EQ(outstanding(), "0.00");
    w->grid()->setCurrentCell(0, 1);
    creditBillOfA1();
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE LedgerId = 210 AND MOP = 'Credit'"), 1);
    const double billed = db().scalar("SELECT BillAmt FROM tblSales").toDouble();
    ASSERT_GT(billed, 0);

    // The next bill to the same customer shows what the first one left outstanding.
    QTest::keyClick(w, Qt::Key_F12);
    QTest::keyClicks(picker().txtItem, "SM");
    QTest::keyClick(picker().txtItem, Qt::Key_Return);
    takeFocusBack();
    EXPECT_EQ(outstanding(), fig::amount(billed));
}

TEST_P(SalesPartyTest, ACustomerChosenInCustomerViewIsTakenByThePartyBox)
{
    // Customer View shows the picker as a browser, with no box to give the choice to.
    picker().OpenFor(nullptr, "Sales", false);
    QTest::keyClicks(picker().txtPartyName, "sharma");
    QTest::keyClick(picker().txtPartyName, Qt::Key_Return);
    takeFocusBack();
    EXPECT_EQ(party()->text(), "SHARMA MEDICALS");
    w->grid()->setCurrentCell(0, 1);
    creditBillOfA1();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE LedgerId = 210"), 1);
}

TEST_P(SalesPartyTest, ATypedNameIsOfferedTheCustomersWhoseNamesHoldIt)
{
    party()->setFocus();
    QTest::keyClicks(party(), "sharma");
    QTest::keyClick(party(), Qt::Key_Return);
    ASSERT_TRUE(picker().isVisible());
    ASSERT_TRUE(picker().lsvSupList->currentItem());
    EXPECT_EQ(picker().lsvSupList->currentItem()->text(1), "SHARMA MEDICALS");
    QTest::keyClick(picker().txtPartyName, Qt::Key_Return);
    takeFocusBack();
    EXPECT_EQ(w->bill().PartyID, 210);

    // The chosen customer's name cannot be typed over.
    EXPECT_TRUE(party()->isReadOnly());

    // On a new bill a name no customer has stays a one-time customer's.
    frmLedgerSubWindow::destroy();
    open();
    party()->setFocus();
    party()->selectAll();
    QTest::keyClicks(party(), "Walk In");
    QTest::keyClick(party(), Qt::Key_Return);
    EXPECT_FALSE(frmLedgerSubWindow::instance().isVisible());
    w->grid()->setFocus();
    EXPECT_EQ(w->bill().PartyID, 101);
    EXPECT_EQ(w->bill().Party, "Walk In");
}

}  // namespace
