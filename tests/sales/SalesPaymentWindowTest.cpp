// Paying a bill by card from the keyboard: the card panel, the card number check and what the
// saved bill and its log keep of the card.
#include "SalesWindowFixture.h"

#include <QComboBox>
#include <QLabel>

using namespace salestest;

// Enters a bill in the sales window by key presses, then reads the window's widgets and the
// database to see what came of it. SetUp leaves each test one unsaved line, four of item B2 for
// 200.00. With Card or Mixed chosen, the first F5 opens the payment panel, and a second F5 from
// there attempts the save. Widgets are looked up by object name, so renaming a control breaks
// these tests at run time, not when they are compiled.
class SalesPaymentWindowTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        // A skip in the base SetUp only ends that function, so it is asked for here before the
        // window is used.
        if (IsSkipped())
            return;
        open();
        w->grid()->setCurrentCell(0, 1);
        typeCell("B2");
        // The cursor may stop at the MRP column after the item code. Return takes it on, so that
        // the 4 lands in the quantity; at 50.00 each that makes 200.00.
        if (at().y() == sales::colMRP)
            QTest::keyClick(editor(), Qt::Key_Return);
        typeCell("4");  // 200.00
    }
    // Gives null when no child has that name and type, and the callers use the result unchecked.
    template <class T> T* child(const char* name) { return w->findChild<T*>(QString::fromLatin1(name)); }
    // Sends F5 to the widget with the focus, as a real key press would go, and to the window
    // itself when nothing has it.
    void f5() { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F5); }
};
SD_DB_TEST_SUITE(SalesPaymentWindowTest);

TEST_P(SalesPaymentWindowTest, CardBillTakesTheWholeAmountAndKeepsOnlyTheLastFourDigits)
{
    auto* mop = child<QComboBox>("cboMOP");
    mop->setCurrentIndex(mop->findText("Card"));
    f5();
    auto* panel = child<QWidget>("FraMixedPaymentMode");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(child<QLabel>("lblMixedStatusBar")->text(), "  CARD PAYMENT MODE");
    EXPECT_EQ(child<QLineEdit>("txtCardPaid")->text(), "200.00");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);  // nothing saved before the panel's save

    // Letters are refused as typed; a valid number shows its card type and is masked on leaving.
    auto* number = child<QLineEdit>("txtCardDet1");
    number->setFocus();
    QTest::keyClicks(number, "55a55555555554444");
    EXPECT_EQ(number->text(), "5555555555554444");
    // These keys go straight to the box without moving the focus. The 123 is looked for again in
    // the saved bill and the log.
    QTest::keyClicks(child<QLineEdit>("txtCardDet4"), "123");
    number->setFocus();
    // Leaving the box is what fills the type label and masks the number, so both are read only
    // after this Tab.
    QTest::keyClick(number, Qt::Key_Tab);
    EXPECT_EQ(child<QLabel>("lblcardDet7")->text(), "MASTERCARD");
    EXPECT_EQ(number->text(), "XXXX4444");

    ASSERT_GT(child<QComboBox>("cboCardBanks")->count(), 0);
    // Puts the focus inside the panel, because f5() sends its key to whatever holds it.
    child<QComboBox>("cboCardBanks")->setFocus();
    f5();
    ASSERT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    const QString card = db().scalar("SELECT CreditCardDetails FROM tblSales").toString();
    EXPECT_TRUE(card.contains("XXXX4444")) << card.toStdString();
    EXPECT_FALSE(card.contains("123"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE NewData LIKE '%5555555555554444%' "
                          "OR RECREATEDATANEW LIKE '%5555555555554444%' OR NewData LIKE '%123%'"),
              0);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    // No coupons: the books name no coupon ledger.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrID = (SELECT MAX(InvID) FROM tblSales) AND "
                          "(AmountD <> 0 OR AmountC <> 0) AND (COALESCE(DrLID, 0) = 0 OR COALESCE(CrLID, 0) = 0)"),
              0);
}

TEST_P(SalesPaymentWindowTest, UsRateShowsTheBillInDollarsAndRefusesLetters)
{
    auto* rate = child<QLineEdit>("txtUsRate");
    rate->setFocus();
    rate->selectAll();
    // The old rate is selected first, so the keys replace it; the x is dropped and 20 remains.
    QTest::keyClicks(rate, "2x0");
    EXPECT_EQ(rate->text(), "20");
    EXPECT_EQ(child<QLabel>("txtUsAmt")->text(), "10.00");  // 200.00 / 20
}

TEST_P(SalesPaymentWindowTest, MixedCreditToTheGeneralCustomerIsRefusedWithTheAmountTheLabelShows)
{
    auto* mop = child<QComboBox>("cboMOP");
    mop->setCurrentIndex(mop->findText("Mixed"));
    f5();
    ASSERT_TRUE(child<QWidget>("FraMixedPaymentMode")->isVisible());
    auto* cash = child<QLineEdit>("txtCashPaid");
    cash->setFocus();
    cash->selectAll();
    QTest::keyClicks(cash, "50");
    // 200.00 less 50 in cash leaves 150.00 on credit. The text is read from the label and built
    // into the expected message, so the two must agree to the character.
    const QString credit = child<QLabel>("lblCredit")->text();
    EXPECT_EQ(credit, "150.00");
    f5();
    EXPECT_EQ(msgs().last().toStdString(), ("Credit bills can't be processed to One time customer. Please choose a "
                                            "customer to proceed with accounting Rs " + credit + " as Credit")
                                               .toStdString());
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
}
