// A report mailed as its workbook: written under Resources by its kind and the time, the
// addresses, subject and message asked in the Email dialog, one mail through the company's mail
// account with the workbook attached; a closed dialog or a workbook that cannot be written sends
// nothing. The customer summary's SMS and Email buttons lead here too.
#include "MessagingWindows.h"

#include "core/reports/ReportTable.h"
#include "platform/AppPaths.h"
#include "platform/Smtp.h"
#include "messaging/frmEmail.h"
#include "messaging/frmSmsSender.h"
#include "shell/pickers/frmSummary.h"
#include "support/XlsxReader.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace messagingwin;

// Mails a report table as a workbook and follows it to the far end: mail() hands the table over as
// options, the Email dialog is filled in by a script, and a local server records the SMTP talk,
// from which attachment() cuts the workbook to be read again. The script has to be set with
// whenShown before the call that brings up the dialog, since that call returns only when the
// dialog is closed. The transport put in by SetUp links the two halves.
class ReportEmailTest : public MessagingWindowTest {
protected:
    void SetUp() override
    {
        MessagingWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        mdlMain::AppSetting(db(), "SenderEmailID", true, "shop@example.com");
        mdlMain::AppSetting(db(), "SenderPWD", true, "s3cret");
        mdlMain::AppSetting(db(), "SMTPServer", true, "smtp.example.in");
        // The mail goes to the test's own server, without the SSL the program asks of a real one.
        previous_ = sd::mail::SetTransport([this](const sd::mail::SmtpConfig& cfg, const sd::mail::MailMessage& m,
                                                  const std::atomic<bool>* cancel) {
            // Noted before anything is changed, so asked holds what the program wanted (its own
            // host, port 465, SSL) and not the local server's values.
            asked.push_back(cfg);
            sd::mail::SmtpConfig local = cfg;
            local.host = "127.0.0.1";
            // A test that made no server gets a closed port, so a mail sent by mistake fails there
            // and still leaves its entry in asked.
            local.port = smtp ? smtp->port() : sdtest::closedPort();
            local.ssl = false;
            return sd::mail::Send(local, m, cancel);
        });
    }
    void TearDown() override
    {
        // The transport refers to this fixture, so it must not stay in place once the fixture is
        // gone.
        sd::mail::SetTransport(std::move(previous_));
        MessagingWindowTest::TearDown();
    }
    static reports::ReportTable register_()
    {
        reports::ReportTable t;
        t.setColumnCount(3);
        t.setCaption(0, "Date");
        t.setCaption(1, "Party");
        t.setCaption(2, "Amount");
        const int r = t.addRow();
        t.setText(r, 0, "02-Jan-2027");
        // The quotes and the ampersand have a meaning of their own in the workbook's XML, so this
        // name comes back whole only if they are escaped.
        t.setText(r, 1, "O'Brien & \"Sons\" 100%");
        t.setText(r, 2, "1250.00");
        return t;
    }
    void mail(const QVariantMap& options)
    {
        sd::OpenRequest r;
        r.windowClass = "SendReportEmail";
        r.options = options;
        EXPECT_EQ(sd::openRegisteredWindow(r), nullptr);  // no window stays open
    }
    // The attachment of the mail the server took, written to a file to be read back.
    QString attachment(const QByteArray& dialogue, QString* name)
    {
        // Takes the file name from the part's header, then the base64 text from the blank line up
        // to the dashes of the next boundary. When nothing matches, name is left as it was and the
        // path returned is empty.
        static const QRegularExpression re(
            "filename=\"([^\"]+)\"\\r\\n\\r\\n([A-Za-z0-9+/=\\r\\n]+)\\r\\n--", QRegularExpression::DotMatchesEverythingOption);
        const auto m = re.match(QString::fromLatin1(dialogue));
        if (!m.hasMatch())
            return QString();
        *name = m.captured(1);
        const QString path = files.filePath(*name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // The line breaks caught with the base64 text do no harm, as fromBase64 skips characters
        // outside its alphabet.
        f.write(QByteArray::fromBase64(m.captured(2).toLatin1()));
        return path;
    }
    int mailLogRows() { return count("SELECT COUNT(*) FROM tblUserLog WHERE Action = 'Report Email' AND TypeofAction = 'Print'"); }

    std::unique_ptr<sdtest::FakeSmtp> smtp;  // made by a test that mails: it waits for its one mail
    std::vector<sd::mail::SmtpConfig> asked;
    QTemporaryDir files;

private:
    sd::mail::Transport previous_;
};
SD_DB_TEST_SUITE(ReportEmailTest);

TEST_P(ReportEmailTest, AReportGoesAsItsWorkbookToTheAddressesTyped)
{
    smtp = std::make_unique<sdtest::FakeSmtp>();
    // The dialog checks the addresses first and then the subject, and stays open after either
    // message, so one script can go through both refusals before the Return key on the button
    // sends.
    whenShown<frmEmail>([this](frmEmail* d) {
        EXPECT_EQ(d->windowTitle(), "Email");
        EXPECT_EQ(d->txtEmailID->text(), "");
        d->cmdSend->click();
        EXPECT_EQ(msgs().last(), "Please enter Email IDS");
        QTest::keyClicks(d->txtEmailID, "a@x.in; b@y.in");
        d->cmdSend->click();
        EXPECT_EQ(msgs().last(), "Please enter Subject");
        EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Exclamation);
        QTest::keyClicks(d->txtSubject, "Sales register");
        d->txtMessage->setPlainText("<p>The day's <b>register</b></p>");
        QTest::keyClick(d->cmdSend, Qt::Key_Return);
    });
    mail({{"Table", QVariant::fromValue(register_())}, {"Title", "Sales Register"}, {"ReportKind", "Sales Register Daily"},
          {"Email", ""}});

    const QByteArray dialogue = smtp->dialogue();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].ssl);
    EXPECT_EQ(asked[0].host, "smtp.example.in");
    EXPECT_EQ(asked[0].port, 465);
    EXPECT_TRUE(dialogue.contains("RCPT TO:<a@x.in>"));
    EXPECT_TRUE(dialogue.contains("RCPT TO:<b@y.in>"));
    EXPECT_TRUE(dialogue.contains("Subject: Sales register\r\n"));
    // The message goes out as one base64 block. Its 32 characters give 44, below the 76 at which
    // mail lines are broken, so it can be looked for in one piece.
    EXPECT_TRUE(dialogue.contains(QByteArray("<p>The day's <b>register</b></p>").toBase64()));
    QString name;
    const QString copy = attachment(dialogue, &name);
    // The blanks of the report kind become underscores, and ten digits follow it before the
    // extension.
    EXPECT_TRUE(QRegularExpression("^Sales_Register_Daily\\d{10}\\.xlsx$").match(name).hasMatch()) << name.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(sd::paths::resources()).filePath(name)));
    const sdtest::Sheet sheet = sdtest::ReadXlsx(copy);
    ASSERT_TRUE(sheet.ok);
    // The captions stand in row 4 and the data starts in row 5, although the Title given above
    // appears nowhere in A1. The amount text 1250.00 comes back as the number 1250.
    EXPECT_EQ(sheet.cells.value("A1"), "");  // the title lines stay empty
    EXPECT_EQ(sheet.cells.value("B4"), "Party");
    EXPECT_EQ(sheet.cells.value("B5"), "O'Brien & \"Sons\" 100%");
    EXPECT_EQ(sheet.cells.value("C5"), "1250");
    EXPECT_EQ(mailLogRows(), 1);
}

TEST_P(ReportEmailTest, AClosedDialogOrAWorkbookThatCannotBeWrittenSendsNothing)
{
    // Address and subject are both filled in, so closing the dialog is the only thing that holds
    // the mail back.
    whenShown<frmEmail>([](frmEmail* d) {
        QTest::keyClicks(d->txtEmailID, "a@x.in");
        QTest::keyClicks(d->txtSubject, "Sales register");
        d->close();
    });
    mail({{"Table", QVariant::fromValue(register_())}, {"ReportKind", "Sales Register Daily"}});
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(mailLogRows(), 0);

    // Resources is a file: the workbook cannot be written there, which is told, and no dialog comes.
    QDir(sd::paths::resources()).removeRecursively();
    QFile blocker(QDir(sd::paths::home()).filePath("Resources"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    msgs().clear();
    // No script waits for a dialog this time: if one came up, nobody would close it and the call
    // would not return.
    mail({{"Table", QVariant::fromValue(register_())}, {"ReportKind", "Sales Register Daily"}});
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(msgs().last().startsWith("The report could not be written as a workbook, so nothing was mailed"))
        << msgs().last().toStdString();
    EXPECT_TRUE(asked.empty());
}

TEST_P(ReportEmailTest, TheCustomerSummaryTextsHisNumberAndMailsHisCardToHisAddress)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, MobileNo, Email) "
              "VALUES (300, 'RAVI KUMAR', 'RAVI', 10, '9847012345', 'ravi@example.in')");
    db().exec("INSERT INTO tblSales (InvID, InvNo, VchType, InvDate, LedgerID, BillAmt, BillProfit, MOP) VALUES "
              "(1, '1', 'Sales', ?, 300, 118, 20, 'CASH')",
              {QDate(2026, 5, 2)});
    smtp = std::make_unique<sdtest::FakeSmtp>();
    QPointer<frmSummary> card = frmSummary::Open(300);
    ASSERT_TRUE(card);
    ASSERT_TRUE(card->cmdEmail->isEnabled());

    card->cmdSMS->click();
    // The click hands nothing back, so the sender window is looked for among the open ones.
    frmSmsSender* sender = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<frmSmsSender*>(t))
            sender = s;
    ASSERT_TRUE(sender);
    EXPECT_EQ(sender->txtmobileNUmbers->text(), "9847012345");

    whenShown<frmEmail>([](frmEmail* d) {
        // The address comes from the customer's ledger, which leaves only the subject to be typed.
        EXPECT_EQ(d->txtEmailID->text(), "ravi@example.in");
        QTest::keyClicks(d->txtSubject, "Your account");
        d->cmdSend->click();
    });
    card->cmdEmail->click();
    QString name;
    // Only the file name is wanted here, so the path returned is not used.
    attachment(smtp->dialogue(), &name);
    EXPECT_TRUE(QRegularExpression("^CustomerInfo\\d{10}\\.xlsx$").match(name).hasMatch()) << name.toStdString();
    EXPECT_TRUE(smtp->dialogue().contains("RCPT TO:<ravi@example.in>"));
    card->close();
}
