// The voucher SMS as the program sends it: after a receipt's or a new ledger's save, the
// question with the text, one request to the gateway and its answer in the SMS window; every
// way it fails is told, and the save stands whatever the SMS does.
#include "MessagingWindows.h"

#include "books/window/frmReceipt.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "masters/Windows.h"
#include "masters/ledgers/frmLedger.h"

#include <QCheckBox>
#include <QComboBox>

using namespace messagingwin;
using sdtest::FakeHttp;

// Saves receipts and ledgers through their real windows, or calls the voucher SMS directly, and
// checks what reaches a local HTTP server standing in for the gateway. A scheme links a scenario
// and voucher type to a text and a URL, and a ledger points to the scheme. The question's answer
// and the closer of the SMS window must be set up before the save or send, because both come up
// inside that call. The page and address shown in the SMS window are then read from page and
// shownUrl.
class VoucherSmsSendTest : public MessagingWindowTest {
protected:
    frmReceipt* openReceipt()
    {
        // The window classes must be registered before one can be opened by its name.
        books::registerWindows();
        sd::OpenRequest r;
        r.windowClass = "frmReceipt";
        r.vchType = "Receipt";
        // Null when the window is of another class; the caller checks for it and also deletes the
        // window.
        auto* w = qobject_cast<frmReceipt*>(sd::openRegisteredWindow(r));
        if (w) {
            w->show();
            QApplication::setActiveWindow(w);
        }
        return w;
    }
    // A receipt of the customer typed as a cashier types it, then F5.
    void saveReceipt(frmReceipt* w, const QString& alias, const QString& amount)
    {
        // End in the narration moves on to the grid, whose first editor must be the party box; the
        // typing below relies on that.
        QTest::keyClick(w->txtNarration, Qt::Key_End);
        ASSERT_EQ(GridCellEditor::ShownEditor(w->msg), w->cbo);
        QTest::keyClicks(w->cbo->lineEdit(), alias);
        QTest::keyClick(w->cbo->lineEdit(), Qt::Key_Return);
        QTest::keyClicks(w->txtfloat, amount);
        QTest::keyClick(w->txtfloat, Qt::Key_Return);
        // The amount editor may be hidden after Return, and F5 then goes to the window itself. The
        // cast gives the two branches a common pointer type.
        QTest::keyClick(w->txtfloat->isVisible() ? static_cast<QWidget*>(w->txtfloat) : w, Qt::Key_F5);
    }
    // DISTINCT counts a receipt once however many rows it has in the table.
    int receipts() { return count("SELECT COUNT(DISTINCT VchId) FROM tblNotes WHERE VchType = 'Receipt'"); }
};
SD_DB_TEST_SUITE(VoucherSmsSendTest);

TEST_P(VoucherSmsSendTest, AReceiptAsksWithTheTextAndYesSendsOneRequestWhoseAnswerIsShown)
{
    FakeHttp gateway({200, "Message GID=42 queued"});
    const qint64 scheme = addScheme("SHOP TEXTS", gateway.base() + "/api/web2sms.php?workingkey=K3Y9&to=MOBILENO&message=MESSAGE",
                                    SMSSendingScenario::OnReceipt, typeID("Receipt"),
                                    "Hi <PARTY>, receipt <TransNo>: <Amount>. Bal <CURBALAMT>");
    addLedger(300, "RAVI", 10, "9847012345", scheme);
    frmReceipt* w = openReceipt();
    ASSERT_TRUE(w);

    // Queued before the save, since the question is raised while F5 is still being handled.
    msgs().answers = {sd::MsgResult::Yes};
    closeSmsWindowOnceAnswered();
    saveReceipt(w, "RAVI", "1250");
    ASSERT_EQ(receipts(), 1);
    ASSERT_TRUE(gateway.waitForRequests(1));
    const QByteArray request = gateway.requests()[0];
    EXPECT_EQ(FakeHttp::value(request, "to"), "9847012345");
    const QString sent = FakeHttp::value(request, "message");
    // The first receipt is number 1, and the typed 1250 appears as 1250.00 both as amount and as
    // balance. The comparison stops there, leaving room for what follows the balance.
    EXPECT_TRUE(sent.startsWith("Hi RAVI, receipt 1: 1250.00. Bal 1250.00")) << sent.toStdString();
    // This refers into the recorded list, so it is read before the second save can add to it.
    const sd::Message& question = msgs().messages.back();
    EXPECT_EQ(question.title, "Do you want to send SMS ? ");
    EXPECT_EQ(question.text, sent);
    EXPECT_EQ(question.buttons, sd::MsgButtons::YesNo);
    EXPECT_EQ(page, "The SMS gateway answered (status 200):\n\nMessage GID=42 queued");
    // The window shows where it went and what, never the gateway's URL with its key.
    EXPECT_EQ(shownUrl, "To 9847012345: " + sent);
    EXPECT_FALSE(shownUrl.contains("K3Y9"));

    // No: nothing goes, and the receipt is saved all the same.
    msgs().answers = {sd::MsgResult::No};
    page.clear();
    saveReceipt(w, "RAVI", "300");
    EXPECT_EQ(receipts(), 2);
    EXPECT_EQ(msgs().messages.back().title, "Do you want to send SMS ? ");
    // Still the one request from the first receipt: after No nothing more was sent, and no closer
    // was needed.
    EXPECT_EQ(gateway.requests().size(), 1);
    EXPECT_TRUE(page.isEmpty());
    delete w;
}

TEST_P(VoucherSmsSendTest, ANewLedgerWithWelcomeTickedGetsTheSchemesWelcomeText)
{
    FakeHttp gateway;
    // The placeholder stands in angle brackets here, where the receipt's URL has it bare; both
    // forms must be filled. The welcome belongs to no voucher type, hence 0.
    const qint64 scheme = addScheme("WELCOMES", gateway.base() + "/send?to=MOBILENO&msg=<MESSAGE>",
                                    SMSSendingScenario::Welcome, 0, "Welcome <PARTYNAME>, call <MOBNO>");
    masters::registerWindows();
    sd::OpenRequest r;
    r.windowClass = "frmLedger";
    r.options.insert("View", 2);
    auto* w = qobject_cast<frmLedger*>(sd::openRegisteredWindow(r));
    ASSERT_TRUE(w);
    // The & in the name must survive the trip through the URL, as the text received below shows.
    w->txtLedgerName->setText("LATHA & CO");
    w->txtAliasName->setText("LATHA");
    w->txtMobileNo->setText("9847099999");
    mdlControlManager::SelectComboItem(w->cboSMSScheme, scheme);
    w->chkWelcome->setChecked(true);
    msgs().answers = {sd::MsgResult::Yes};
    closeSmsWindowOnceAnswered();
    ASSERT_TRUE(w->Save());
    ASSERT_TRUE(gateway.waitForRequests(1));
    // <MOBNO> does not give the customer's own number: the text says 0484 2000100 while the SMS
    // goes to 9847099999.
    EXPECT_EQ(FakeHttp::value(gateway.requests()[0], "msg"), "Welcome LATHA & CO, call 0484 2000100");
    EXPECT_EQ(FakeHttp::value(gateway.requests()[0], "to"), "9847099999");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LAliasName = 'LATHA' AND SMSSchID = ?", {scheme}), 1);
}

TEST_P(VoucherSmsSendTest, EveryWayAnSmsFailsIsToldAndNothingElseIsSent)
{
    // This server answers with status 500 and the next one takes the request but never replies,
    // which tells a refusal from a timeout.
    FakeHttp refusing({500, "Internal error"});
    FakeHttp silent({200, "", true});
    // One second keeps the silent case short, and the same figure appears in the message it
    // expects.
    mdlMain::AppSetting(db(), "SMSTIMEOUTSECONDS", true, "1");
    mdlMain::AppSetting(db(), "SMSPROVIDERNAME", true, "AcmeGW");
    const qint64 sales = typeID("Sales");
    const quint16 closed = sdtest::closedPort();
    // Where asked is true, the failure comes after Yes and is read in the SMS window. Where it is
    // false, the SMS is stopped before the question and a message box gives the reason.
    struct Case {
        const char* what;
        QString api;
        QString mobile;
        QString told;  // a message box, or else the SMS window's page
        bool asked;
    } cases[] = {
        {"status 500", refusing.base() + "/send?to=MOBILENO", "9847012345",
         "The SMS gateway refused the request with status 500:\n\nInternal error", true},
        {"silent", silent.base() + "/send?to=MOBILENO", "9847012345",
         QString("The SMS gateway 127.0.0.1:%1 did not answer within 1 seconds: try again later.").arg(silent.port()), true},
        {"nobody there", QStringLiteral("http://127.0.0.1:%1/send?to=MOBILENO").arg(closed), "9847012345",
         QString("The SMS gateway 127.0.0.1:%1 could not be reached: check the address and port in the SMS scheme").arg(closed),
         true},
        {"no web address", "127.0.0.1/send?to=MOBILENO", "9847012345",
         "The SMS gateway's address is not a web address: it must begin with http:// or https://", true},
        {"nine characters", refusing.base() + "/send?to=MOBILENO", "98765 432", "Mobile number not valid", false},
        {"the provider's sample", "http://api.acmegw.in/send?to=MOBILENO", "9847012345",
         "unable to find working key in this API. kindly contact SMS vendor and provide working Key", false},
    };
    qint64 ledger = 300;
    // A case gets its own scheme and ledger, numbered from 301 because the counter rises before
    // use, and the recorded messages are cleared so that they can be counted per case.
    for (const Case& c : cases) {
        const qint64 scheme = addScheme(QString::fromLatin1(c.what), c.api, SMSSendingScenario::OnSale, sales, "Bill <BILLNO>");
        addLedger(++ledger, "P" + QString::number(ledger), 10, c.mobile, scheme);
        msgs().clear();
        msgs().answers = {sd::MsgResult::Yes};
        page.clear();
        // The closer is armed only where an SMS window is expected to open.
        if (c.asked)
            closeSmsWindowOnceAnswered();
        SMSTagData tags;
        tags.BillNo = "B-1";
        // The call returns an empty string for these failures too, so the result must be judged by
        // what the user was shown.
        EXPECT_EQ(mdlSMS::SendVoucherSMS(tags, ledger, SMSSendingScenario::OnSale, int(sales)), "") << c.what;
        if (c.asked) {
            // One message means the question alone: the failure itself must not raise a box as
            // well.
            EXPECT_EQ(msgs().messages.size(), 1u) << c.what;
            EXPECT_TRUE(page.startsWith(c.told)) << c.what << ": " << page.toStdString();
        } else {
            ASSERT_EQ(msgs().messages.size(), 1u) << c.what;
            EXPECT_EQ(msgs().last(), c.told) << c.what;
            EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Critical);
        }
    }
    // The nine-character number uses this server's URL too, so a count of 1 proves that it was
    // never sent. The silent server's 1 shows that a timeout is not tried again.
    EXPECT_EQ(refusing.requests().size(), 1);
    EXPECT_EQ(silent.requests().size(), 1);
}
