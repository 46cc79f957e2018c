// The bulk SMS sender: customers ticked give the numbers, the counter follows the text, saved
// texts come back in the list, one request carries the numbers and the text, and without a
// scheme nothing can be sent.
#include "MessagingWindows.h"

#include "messaging/frmSmsSender.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>

using namespace messagingwin;
using sdtest::FakeHttp;

// Works the bulk SMS window as a user does, with ticks, typed text, buttons and Alt letters, and
// compares what it shows with what a fake gateway received and what the user log holds. A test
// that sends puts its scheme and customers in before open(), which makes the window and keeps it
// in w for the other helpers. TearDown deletes that window while the database and the messaging
// set-up of the base class still stand.
class BulkSenderTest : public MessagingWindowTest {
protected:
    void TearDown() override
    {
        if (w) {
            // Turned off so that the delete on the next line is the only one made for this window.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w.data();
        }
        MessagingWindowTest::TearDown();
    }
    void open(const QVariantMap& options = {})
    {
        sd::OpenRequest r;
        r.windowClass = "frmSmsSender";
        r.options = options;
        w = qobject_cast<frmSmsSender*>(sd::openRegisteredWindow(r));
        ASSERT_TRUE(w);
        w->show();
        // Keyboard focus and Alt letters work only in the active window, and the tests below
        // depend on both.
        QApplication::setActiveWindow(w);
    }
    QString row(int r, int c) const { return w->lstCustomers->model()->index(r, c).data().toString(); }
    QPointer<frmSmsSender> w;
};
SD_DB_TEST_SUITE(BulkSenderTest);

TEST_P(BulkSenderTest, TickedCustomersGiveTheirNumbersAndOneRequestSendsTheText)
{
    FakeHttp gateway({200, "Queued 2"});
    // MOBILENO and MESSAGE are the places the window fills with the numbers and the text; the rest
    // of the address goes out as it is.
    addScheme("SHOP TEXTS", gateway.base() + "/api/bulk.php?workingkey=K1&to=MOBILENO&msg=MESSAGE",
              SMSSendingScenario::OnSale, typeID("Sales"), "x");
    addLedger(300, "A", 10, "9000000001", 0, "0484-1111");
    addLedger(301, "B", 10, "", 0, "0484-2555");
    addLedger(302, "C", 10, "", 0, "");        // no number: not listed
    addLedger(303, "D", 11, "9000000009", 0);  // a supplier: not listed
    open();
    ASSERT_EQ(w->lstCustomers->model()->rowCount(), 2);
    EXPECT_EQ(row(0, 0), "A");
    EXPECT_EQ(row(1, 2), "0484-2555");
    EXPECT_EQ(w->cboformats->itemText(0), "Day End SMS");
    EXPECT_EQ(w->cboformats->itemText(1), "<None>");
    EXPECT_TRUE(w->cmdsendsms->isEnabled());

    // A has both numbers and B only a phone. "Mobile first" therefore gives A's mobile but falls
    // back to B's phone, "phone first" gives both phones, and with neither choice a ticked
    // customer gives no number at all.
    struct Case {
        bool mobileFirst, phoneFirst;
        QString numbers;
    } cases[] = {{true, false, "9000000001,0484-2555,"}, {false, true, "0484-1111,0484-2555,"}, {false, false, ""}};
    for (const Case& c : cases) {
        w->ChkFistMobNo->setChecked(c.mobileFirst);
        w->chkLandPhone->setChecked(c.phoneFirst);
        // The case before leaves both customers ticked, and the space bar would then take A's tick
        // away instead of setting it.
        w->setTicked(0, false);
        w->setTicked(1, false);
        // The space bar ticks the current customer, as the mouse does.
        w->lstCustomers->setFocus();
        w->lstCustomers->setCurrentIndex(w->lstCustomers->model()->index(0, 0));
        QTest::keyClick(w->lstCustomers, Qt::Key_Space);
        w->setTicked(1, true);
        EXPECT_EQ(w->txtmobileNUmbers->text(), c.numbers);
    }

    w->ChkFistMobNo->setChecked(true);
    w->setTicked(1, false);
    w->setTicked(1, true);
    w->txtMEssage->setPlainText(QString(120, u'x'));
    // A text of exactly 120 characters already counts as two messages, and 360 as four.
    EXPECT_EQ(w->lblSMSHelp->text(), "Chars in message 120 No of Messages 2");
    w->txtMEssage->setPlainText(QString(360, u'x'));
    EXPECT_EQ(w->lblSMSHelp->text(), "Chars in message 360 No of Messages 4");

    // In an address & would end the text early, # would cut off the rest and % would start an
    // escape, so the text arrives whole only if it is encoded.
    w->txtMEssage->setPlainText("Diwali offer: 10% off & free \"gift\" #1");
    w->cmdsendsms->click();
    ASSERT_TRUE(gateway.waitForRequests(1));
    const QByteArray sent = gateway.requests().last();
    EXPECT_EQ(FakeHttp::value(sent, "to"), "9000000001,0484-2555,");
    EXPECT_EQ(FakeHttp::value(sent, "msg"), "Diwali offer: 10% off & free \"gift\" #1");
    EXPECT_EQ(FakeHttp::value(sent, "workingkey"), "K1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmSmsSender' AND NewData LIKE 'Bulk SMS to 2 numbers%'"),
              1);
}

TEST_P(BulkSenderTest, SavedTextsComeBackInTheListAndTheWindowTakesWhatOthersGiveIt)
{
    open({{"txtmobileNUmbers", "9847012345"}});
    EXPECT_EQ(w->txtmobileNUmbers->text(), "9847012345");
    // No scheme: nothing can be sent, and the window says why.
    EXPECT_FALSE(w->cmdsendsms->isEnabled());
    EXPECT_TRUE(w->WebBrowser1->toPlainText().startsWith("No SMS scheme is made yet"));

    // The first text has apostrophes, which would end an SQL string if it were pasted into the
    // statement. The second sorts before it, so the list below shows order by name, not by time of
    // saving.
    for (const QString& text : {QString("Rahim's shop: 'sale' today"), QString("A first")}) {
        w->txtMEssage->setPlainText(text);
        w->cmdSaveTemplate->click();
        EXPECT_EQ(msgs().last(), "SMS format saved");
        EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::None);
    }
    QStringList listed;
    for (int i = 0; i < w->cboformats->count(); ++i)
        listed << w->cboformats->itemText(i);
    EXPECT_EQ(listed, (QStringList{"Day End SMS", "<None>", "A first", "Rahim's shop: 'sale' today"}));
    w->txtMEssage->clear();
    w->cboformats->setCurrentIndex(3);
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user, so it is sent by hand.
    emit w->cboformats->activated(3);
    EXPECT_EQ(w->txtMEssage->toPlainText(), "Rahim's shop: 'sale' today");
    emit w->cboformats->activated(0);  // "Day End SMS" brings nothing
    EXPECT_EQ(w->txtMEssage->toPlainText(), "Rahim's shop: 'sale' today");

    // The option's name differs from the field's in its capitals and still fills it.
    open({{"txtMessage", "Today's sales 12,500.00"}});
    EXPECT_EQ(w->txtMEssage->toPlainText(), "Today's sales 12,500.00");
}

TEST_P(BulkSenderTest, NothingGoesToNoNumberAndATickedCustomerWithoutOneIsNamed)
{
    FakeHttp gateway({200, "OK: message 1 queued"});
    addScheme("SHOP TEXTS", gateway.base() + "/api/bulk.php?workingkey=K1&to=MOBILENO&msg=MESSAGE",
              SMSSendingScenario::OnSale, typeID("Sales"), "x");
    addLedger(300, "ANITHA", 10, "", 0, "0484-2555");  // her number in the phone column, as the demo customers'
    addLedger(301, "BINU", 10, "", 0, "0484-2666");
    open();
    // The & sets the letter that works with Alt: P for the phone choice, used further down, and B
    // for the mobile one.
    EXPECT_EQ(w->ChkFistMobNo->text(), "Mo&bile number first");
    EXPECT_EQ(w->chkLandPhone->text(), "&Phone number first");

    // ANITHA ticked with the space bar, a text typed, Alt+S: neither choice of number is ticked.
    w->lstCustomers->setFocus();
    w->lstCustomers->setCurrentIndex(w->lstCustomers->model()->index(0, 0));
    QTest::keyClick(w->lstCustomers, Qt::Key_Space);
    w->txtMEssage->setFocus();
    QTest::keyClicks(w->txtMEssage, "Diwali offer");
    msgs().clear();
    // A button's letter clicks it a moment later, as a click shows itself.
    QTest::keyClick(w->txtMEssage, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !msgs().messages.empty(); }, 30000));
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().last(), "Nothing was sent: there is no number to send to. No number is taken for ANITHA: tick "
                             "\"Mobile number first\" or \"Phone number first\" to take the ticked customers' numbers.");
    // Waits until the page is idle, so that a request started against the rule would have had time
    // to arrive before none is counted.
    QTest::qWaitFor([this] { return !w->WebBrowser1->busy(); }, 30000);
    EXPECT_TRUE(gateway.requests().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmSmsSender'"), 0);

    // Alt+P takes the phone numbers of the customers already ticked; Alt+S sends to hers.
    QTest::keyClick(w->txtMEssage, Qt::Key_P, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->chkLandPhone->isChecked(); }, 30000));
    EXPECT_EQ(w->txtmobileNUmbers->text(), "0484-2555,");
    QTest::keyClick(w->txtMEssage, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gateway.requests().isEmpty(); }, 30000));
    EXPECT_EQ(FakeHttp::value(gateway.requests()[0], "to"), "0484-2555,");
    QTest::qWaitFor([this] { return !w->WebBrowser1->busy(); }, 30000);
    EXPECT_EQ(w->WebBrowser1->toPlainText(), "The SMS gateway answered (status 200):\n\nOK: message 1 queued");

    // Numbers typed over the ticks while one ticked customer gives none: asked, and No sends nothing.
    w->chkLandPhone->setChecked(false);
    w->txtmobileNUmbers->setText("9847012345");
    msgs().clear();
    // The answer is queued before the key is pressed, because the question comes up while the
    // click is being handled.
    msgs().answers = {sd::MsgResult::No};
    QTest::keyClick(w->txtMEssage, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !msgs().messages.empty(); }, 30000));
    EXPECT_TRUE(msgs().last().startsWith("No number is taken for ANITHA")) << msgs().last().toStdString();
    // With No as the default button, a quick Enter does not send.
    EXPECT_EQ(msgs().messages.back().defaultButton, sd::MsgResult::No);
    QTest::qWaitFor([this] { return !w->WebBrowser1->busy(); }, 30000);
    // The one request is the earlier one to ANITHA's phone number.
    EXPECT_EQ(gateway.requests().size(), 1);
}
