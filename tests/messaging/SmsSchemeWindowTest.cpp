// The SMS scheme master from the keyboard: texts chosen in the "Help SMS" chooser, never typed;
// the save of a new and an edited scheme; the sample texts; the gateway tests and the scheme made
// every customer's.
#include "MessagingWindows.h"

#include "core/grid/GridCellEditor.h"
#include "messaging/frmSMSScheme.h"
#include "support/Notices.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

using namespace messagingwin;
using sdtest::FakeHttp;

// Drives the real SMS scheme window against a test database and checks the stored rows, the
// message boxes and the notices. A test calls open, which leaves the window in w, works the
// controls by key, click or direct setter, and then reads the tables or the cleared window.
// Answers to questions and input prompts are queued before the step that raises them. The chooser
// steps depend on where the keyboard focus stands, so their order matters. TearDown deletes the
// window if the test has not already lost it.
class SmsSchemeWindowTest : public MessagingWindowTest {
protected:
    void TearDown() override
    {
        // An edit's save closes the window, so by now it may have been destroyed and the QPointer
        // be null.
        if (w) {
            // With this attribute still set, a close during destruction could schedule a second
            // deletion of the same window.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w.data();
        }
        // The base fixture goes last, so the window is destroyed while what that fixture set up
        // still exists.
        MessagingWindowTest::TearDown();
    }
    // An id of 0 opens an empty new scheme; another id opens that stored scheme for editing. A
    // failed ASSERT in here leaves this helper but not the test that called it.
    void open(qint64 id = 0)
    {
        sd::OpenRequest r;
        r.windowClass = "frmSMSScheme";
        r.editMode = id != 0;
        r.id = id;
        // The cast gives null for a window of another class as well as for none, and the next line
        // catches both.
        w = qobject_cast<frmSMSScheme*>(sd::openRegisteredWindow(r));
        ASSERT_TRUE(w);
        w->show();
        // Key presses go to the widget holding the focus, so the window is made active and the
        // pending events are run before a test looks at focus().
        QApplication::setActiveWindow(w);
        QTest::qWait(0);
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // A cell without an item reads as an empty string, so callers cannot tell a missing cell from
    // a blank one.
    QString cell(int row, int col) const
    {
        const QTableWidgetItem* it = w->msgActiveSMS->item(row, col);
        return it ? it->text() : QString();
    }
    // From the grid's scenario cell: a key opens the chooser, the scenario and the sample are
    // picked with the arrows, the voucher type by its name, and Enter on "Add to Active SMS".
    void chooseText(int scenarioSteps, const QString& type)
    {
        ASSERT_EQ(focus(), w->txtfloat);
        QTest::keyClick(w->txtfloat, Qt::Key_S);
        ASSERT_TRUE(w->frmSMSDetail->isVisible());
        ASSERT_EQ(focus(), w->lstScenarios);
        // The steps count from the list's current row, and a negative number goes up: with row 1
        // current, -1 lands on row 0.
        for (int i = 0; i < std::abs(scenarioSteps); ++i)
            QTest::keyClick(w->lstScenarios, scenarioSteps < 0 ? Qt::Key_Up : Qt::Key_Down);
        QTest::keyClick(w->lstScenarios, Qt::Key_Return);
        ASSERT_EQ(focus(), w->lstSMSSample);
        // A sample that is already current is kept; Down is pressed only when there is none.
        if (!w->lstSMSSample->currentItem())
            QTest::keyClick(w->lstSMSSample, Qt::Key_Down);
        QTest::keyClick(w->lstSMSSample, Qt::Key_Return);
        ASSERT_EQ(focus(), w->cboVoucherType);
        // A type missing from the box makes findText return -1, which leaves the box without a
        // choice.
        w->cboVoucherType->setCurrentIndex(w->cboVoucherType->findText(type));
        QTest::keyClick(w->cboVoucherType, Qt::Key_Return);
        ASSERT_EQ(focus(), w->cmdAddActiveSMS);
        QTest::keyClick(w->cmdAddActiveSMS, Qt::Key_Return);
    }

    // A QPointer turns null when the window deletes itself, so w can be tested after a close.
    QPointer<frmSMSScheme> w;
};
SD_DB_TEST_SUITE(SmsSchemeWindowTest);

TEST_P(SmsSchemeWindowTest, ASchemeIsMadeFromTheKeyboardWithTwoTextsForOneType)
{
    open();
    EXPECT_EQ(w->windowTitle(), "SMS Scheme");
    // The button that gives the scheme to customers shows for a stored scheme, as the edit test
    // checks, and not for a new one.
    EXPECT_FALSE(w->cmdDefaultScheme->isVisible());
    // The first chooseText below depends on this start: one step up from row 1 reaches the sale
    // scenario in row 0.
    EXPECT_EQ(w->lstScenarios->currentRow(), 1);
    ASSERT_EQ(focus(), w->txtSMSSchemeName);

    QTest::keyClick(w->txtSMSSchemeName, Qt::Key_F5);
    EXPECT_EQ(msgs().last(), "Enter SMS Scheme Name");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Exclamation);

    QTest::keyClicks(w->txtSMSSchemeName, "SHOP TEXTS");
    // Return has to carry the focus on to the grid's floating editor, because chooseText begins by
    // asserting it there.
    QTest::keyClick(w->txtSMSSchemeName, Qt::Key_Return);
    chooseText(-1, "Sales");
    EXPECT_FALSE(w->frmSMSDetail->isVisible());
    EXPECT_EQ(cell(0, frmSMSScheme::colSlNo), "1");
    // The two spaces before "Sale" belong to the scenario's text; closing them up would break the
    // comparison.
    EXPECT_EQ(cell(0, frmSMSScheme::colScenario), "Send SMS On Making  Sale");
    EXPECT_EQ(cell(0, frmSMSScheme::colText), w->lstSMSSample->item(0)->text());
    EXPECT_EQ(cell(0, frmSMSScheme::colVchType), "Sales");
    // One filled row and the blank row that follows it, which becomes current for the next text.
    EXPECT_EQ(w->msgActiveSMS->rowCount(), 2);
    ASSERT_EQ(w->msgActiveSMS->currentRow(), 1);

    // The voucher type is the same as before but the scenario differs, so both rows must be kept.
    chooseText(1, "Sales");
    EXPECT_EQ(cell(1, frmSMSScheme::colScenario), "Send SMS When the Account Balance is Changed");
    QTest::keyClick(focus(), Qt::Key_F5);

    EXPECT_EQ(count("SELECT COUNT(*) FROM tbltransSMSScheme WHERE SMSName = 'SHOP TEXTS' AND VchTypeID = ?",
                    {typeID("Sales")}),
              2);
    // This counts over the whole table, so it holds only while no other scheme is stored.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT SendingScenarioID) FROM tbltransSMSScheme"), 2);
    // The highest number is taken as the scheme just saved. No URL was typed in this test, so the
    // one loaded next must be what the window filled in.
    const qint64 saved = db().scalar("SELECT MAX(SMSSchID) FROM tbltransSMSScheme").toLongLong();
    EXPECT_TRUE(messaging::LoadScheme(db(), saved)->api.contains("web2sms.php")) << "the sample URL";
    // A new scheme's save leaves the window new and empty for the next one.
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->txtSMSSchemeName->text(), "");
    EXPECT_EQ(w->msgActiveSMS->rowCount(), 1);
    EXPECT_EQ(cell(0, frmSMSScheme::colScenario), "");
}

TEST_P(SmsSchemeWindowTest, TheChooserSaysWhatIsMissingAndSampleTextsAreAddedAndRewritten)
{
    open();
    // The name is skipped here: the focus and the current cell are set directly, which brings up
    // the floating editor that the next key goes to.
    w->msgActiveSMS->setFocus();
    w->msgActiveSMS->setCurrentCell(0, frmSMSScheme::colScenario);
    QTest::keyClick(w->txtfloat, Qt::Key_Space);
    ASSERT_TRUE(w->frmSMSDetail->isVisible());
    w->cmdAddActiveSMS->click();
    EXPECT_EQ(msgs().last(), "Please choose your message");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Critical);
    w->lstSMSSample->setCurrentRow(0);
    // Row -1 clears the current scenario. With a sample now chosen, the scenario is the one thing
    // missing, so the other message must come.
    w->lstScenarios->setCurrentRow(-1);
    w->cmdAddActiveSMS->click();
    EXPECT_EQ(msgs().last(), "Please choose your Scenarios");
    EXPECT_TRUE(w->frmSMSDetail->isVisible());

    QTest::keyClick(w->cmdAddSMSTemplate, Qt::Key_Return);
    ASSERT_TRUE(w->fraAddsms->isVisible());
    ASSERT_EQ(focus(), w->txtNewSMSformat);
    w->cmdSaveSMSformat->click();
    EXPECT_EQ(msgs().last(), "Enter Format");
    // The apostrophes, the percent sign, the angle brackets and the non-Latin letters must all
    // come back from the table unchanged.
    const QString text = "It's <PARTY>'s 50% \u0d28\u0d28\u0d4d\u0d26\u0d3f";
    // The same text is saved twice on purpose: equal samples are not merged but become templates
    // 101 and 102.
    for (int n = 0; n < 2; ++n) {
        w->cmdAddSMSTemplate->click();
        QTest::keyClicks(w->txtNewSMSformat, "It's <PARTY>'s 50% ");
        w->txtNewSMSformat->insertPlainText("\u0d28\u0d28\u0d4d\u0d26\u0d3f");  // not typed: the test keyboard has no such keys
        w->txtTemplateID->setText("1207161");
        w->cmdSaveSMSformat->click();
        EXPECT_FALSE(w->fraAddsms->isVisible());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblSMSTemplates WHERE SMSText = ? AND SMSTemplateID IN (101, 102)", {text}), 2);
    // Two of the 13 samples were added above, so 11 stood there before, and index 11 is the first
    // new one, template 101.
    ASSERT_EQ(w->lstSMSSample->count(), 13);

    // A double click rewrites that sample; the next save adds a new one again.
    msgs().answers = {sd::MsgResult::Yes};
    // The handler is called directly in place of a real double click. Its question takes the Yes
    // queued above, and the text and template ID then fill the boxes.
    w->EditSample(w->lstSMSSample->item(11));
    EXPECT_EQ(msgs().last(), "Do you want to edit message template");
    EXPECT_EQ(w->txtNewSMSformat->toPlainText(), text);
    EXPECT_EQ(w->txtTemplateID->text(), "1207161");
    w->txtNewSMSformat->setPlainText("Rewritten");
    w->cmdSaveSMSformat->click();
    EXPECT_EQ(db().scalar("SELECT SMSText FROM tblSMSTemplates WHERE SMSTemplateID = 101").toString(), "Rewritten");
    // Adding after a rewrite must drop the remembered sample: the text becomes template 103 and
    // 101 keeps "Rewritten".
    w->cmdAddSMSTemplate->click();
    w->txtNewSMSformat->setPlainText("Another");
    w->cmdSaveSMSformat->click();
    EXPECT_EQ(db().scalar("SELECT SMSText FROM tblSMSTemplates WHERE SMSTemplateID = 103").toString(), "Another");
    EXPECT_EQ(db().scalar("SELECT SMSText FROM tblSMSTemplates WHERE SMSTemplateID = 101").toString(), "Rewritten");

    // Escape puts the chooser away first; the window then asks before dropping the chosen text.
    QTest::keyClick(w->lstSMSSample, Qt::Key_Escape);
    EXPECT_FALSE(w->frmSMSDetail->isVisible());
    EXPECT_TRUE(w->isVisible());
}

TEST_P(SmsSchemeWindowTest, AnEditedSchemeLosesTheRowTakenOutAndCanBecomeEveryCustomersScheme)
{
    messaging::SmsScheme s;
    s.name = "SHOP TEXTS";
    s.api = "http://gw/send?workingkey=K1&to=MOBILENO";
    // The sale becomes row 0 and the receipt row 1. Both have voucher type 0, which the grid later
    // shows as "<Not Applicable>".
    for (const QString& scenario : {SMSSendingScenario::OnSale, SMSSendingScenario::OnReceipt})
        s.rows.push_back({SMSSendingScenario::Number(scenario), scenario, "Hi", "", 0, QString()});
    const qint64 id = messaging::SaveScheme(db(), s, false);
    // The two ledgers differ in account group, 10 and 11. Giving the scheme to customers must
    // reach 300 and leave 301 alone.
    addLedger(300, "RAVI", 10, "9847012345");
    addLedger(301, "MEGA", 11, "9847000000");

    open(id);
    EXPECT_EQ(w->txtSMSSchemeName->text(), "SHOP TEXTS");
    EXPECT_TRUE(w->cmdDefaultScheme->isVisible());
    EXPECT_EQ(w->txtSMSAPI->toPlainText(), s.api);  // ADMIN may edit the scheme: the URL whole
    EXPECT_EQ(cell(1, frmSMSScheme::colVchType), "<Not Applicable>");
    // The No is tried first to show that no ledger changes until the question is answered with
    // Yes.
    msgs().answers = {sd::MsgResult::No};
    w->cmdDefaultScheme->click();
    EXPECT_EQ(msgs().last(), "Do you want to change SMS schemes of all customers to this Scheme");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE SMSSchID = ?", {id}), 0);
    msgs().answers = {sd::MsgResult::Yes};
    w->cmdDefaultScheme->click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE SMSSchID = ? AND LID = 300", {id}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE SMSSchID = ? AND AccountGroupID <> 10", {id}), 0);

    w->msgActiveSMS->setFocus();
    w->msgActiveSMS->setCurrentCell(0, frmSMSScheme::colScenario);
    ASSERT_EQ(focus(), w->txtfloat);
    // Alt+Delete takes out the current row, so the receipt moves up from row 1 to row 0.
    QTest::keyClick(w->txtfloat, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(cell(0, frmSMSScheme::colScenario), SMSSendingScenario::OnReceipt);
    QTest::keyClick(focus(), Qt::Key_F5);
    // One row left proves that the save also removes the stored row of the scenario taken out,
    // besides writing those still shown.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbltransSMSScheme WHERE SMSSchID = ?", {id}), 1);
    EXPECT_EQ(db().scalar("SELECT SendingScenario FROM tbltransSMSScheme WHERE SMSSchID = ?", {id}).toString(),
              SMSSendingScenario::OnReceipt);
    // A deletion put off by deleteLater waits for the event loop, which this test does not return
    // to, so it is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w && w->isVisible());  // an edit's save closes the window
}

TEST_P(SmsSchemeWindowTest, TestSmsAndTestBalanceAskTheGatewayOfTheBoxesAsTheyStand)
{
    FakeHttp gateway({200, "Sent: 1"});
    open();
    // The line break inside the URL is deliberate: the "to" and "msg" values after it must still
    // reach the gateway.
    w->txtSMSAPI->setPlainText(gateway.base() + "/send?workingkey=K1\n&to=MOBILENO&msg=MESSAGE");
    w->txtBalanceAPI->setPlainText(gateway.base() + "/credits.php?workingkey=K1");
    mdlMain::AppSetting(db(), "SMSTESTNUMBER", true, "9847012345");
    // The first answer is the message; the missing second one declines the number.
    dialogs.inputs = {QString("Stock & price #1"), std::nullopt};
    w->cmdTestSMS->click();  // the number is not given: nothing goes
    EXPECT_EQ(gateway.requests().size(), 0);
    dialogs.prompts.clear();
    // One answer is queued for two prompts, so the number that arrives below is the one stored as
    // SMSTESTNUMBER.
    dialogs.inputs = {QString("Stock & price #1")};
    w->cmdTestSMS->click();
    EXPECT_EQ(dialogs.prompts, (std::vector<QString>{"Please enter Message to sent", "Please enter Message to sent"}));
    EXPECT_EQ(msgs().last(), "Attenmpted to send SMS. Click Web Tab to know status");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Exclamation);
    ASSERT_TRUE(gateway.waitForRequests(1));
    // Unencoded, the & would end the value after "Stock " and the # would cut off the rest of the
    // URL.
    EXPECT_EQ(FakeHttp::value(gateway.requests()[0], "msg"), "Stock & price #1");
    EXPECT_EQ(FakeHttp::value(gateway.requests()[0], "to"), "9847012345");
    // The request arriving does not mean the answer is shown yet, so the page is read once the
    // browser is idle, after 30 seconds at most.
    QTest::qWaitFor([this] { return !w->WebBrowser1->busy(); }, 30000);
    EXPECT_EQ(w->WebBrowser1->toPlainText(), "The SMS gateway answered (status 200):\n\nSent: 1");

    w->Command1->click();
    ASSERT_TRUE(gateway.waitForRequests(2));
    EXPECT_EQ(gateway.requests()[1], "/credits.php?workingkey=K1");
}

TEST_P(SmsSchemeWindowTest, ASchemeThatCannotBeSavedSaysWhyAndKeepsWhatWasTypedAndASaveSaysWhatItSaved)
{
    // Created before the window so that it sees the notices of both the refused and the successful
    // save.
    sdtest::Notices notices;
    open();
    QTest::keyClicks(w->txtSMSSchemeName, "SHOP TEXTS");
    w->txtSMSAPI->setPlainText("http://gw.example.in/send?workingkey=K3Y9&to=MOBILENO&msg=MESSAGE");
    // F5 with no active SMS: nothing stored, the name and the URL kept, and why.
    QTest::keyClick(w->txtSMSSchemeName, Qt::Key_F5);
    EXPECT_EQ(msgs().last(), "Nothing was saved: the scheme has no active SMS. Choose at least one text: type any key in "
                             "a cell of \"SMS Sending Scenarios\" under Active SMS.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbltransSMSScheme"), 0);
    EXPECT_EQ(w->txtSMSSchemeName->text(), "SHOP TEXTS");
    EXPECT_TRUE(w->txtSMSAPI->toPlainText().contains("K3Y9"));
    EXPECT_TRUE(notices.seen.isEmpty());

    // One line chosen: the save says what it saved, and the next scheme starts from the sample URLs.
    w->txtSMSSchemeName->setFocus();
    // Return on the name brings the focus back to the grid, where chooseText must start.
    QTest::keyClick(w->txtSMSSchemeName, Qt::Key_Return);
    chooseText(-1, "Sales");
    QTest::keyClick(focus(), Qt::Key_F5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tbltransSMSScheme WHERE SMSName = 'SHOP TEXTS'"), 1);
    ASSERT_FALSE(notices.seen.isEmpty());
    EXPECT_EQ(notices.seen.last(), "Saved: SMS Scheme SHOP TEXTS with 1 active SMS saved.");
    EXPECT_EQ(w->txtSMSSchemeName->text(), "");
    EXPECT_FALSE(w->txtSMSAPI->toPlainText().contains("K3Y9")) << "the last scheme's key stays with it";
    EXPECT_TRUE(w->txtSMSAPI->toPlainText().contains("XXXXXWKEYXXXX"));

    // A balance test without a balance address says so, in place of the library's words.
    w->txtBalanceAPI->clear();
    w->Command1->click();
    const QString noBalance = "This SMS scheme has no balance address: put the gateway's balance URL in the Balance API tab.";
    EXPECT_EQ(msgs().last(), noBalance);
    // Not busy means that no request was begun; the same words stand in the message box and on the
    // page.
    EXPECT_FALSE(w->WebBrowser1->busy());
    EXPECT_EQ(w->WebBrowser1->toPlainText(), noBalance);
}
