// The secrets of the mail and the SMS gateway as the company keeps them: no read of their tables
// shows them (the query analyser's least of all), and the mail and the gateway still get them.
#include "MessagingWindows.h"

#include "companydb/ModelCompany.h"
#include "core/Mail.h"
#include "core/messaging/SmsGateway.h"
#include "maintenance/engine/QueryAnalyser.h"
#include "platform/Smtp.h"

using namespace messagingwin;

class StoredSecretsTest : public MessagingWindowTest {
protected:
    // Every cell of the table as the analyser's read shows it, in one text.
    QString analysed(const QString& table)
    {
        const maintenance::StatementRun run = maintenance::RunStatement(db(), "SELECT * FROM " + table, {});
        EXPECT_EQ(run.outcome, maintenance::StatementRun::Outcome::Read) << run.message.toStdString();
        QString all;
        for (const sd::Row& r : run.rows)
            for (int i = 0; i < r.count(); ++i)
                all += r.text(i) + u'|';
        return all;
    }
    // The mail as the program sends it, handed to a server of the test's own; the SMTP dialogue.
    QByteArray mailed()
    {
        sdtest::FakeSmtp smtp;
        const sd::mail::Transport previous =
            sd::mail::SetTransport([&smtp](const sd::mail::SmtpConfig& cfg, const sd::mail::MailMessage& m,
                                           const std::atomic<bool>* cancel) {
                sd::mail::SmtpConfig local = cfg;
                local.host = "127.0.0.1";
                local.port = smtp.port();
                local.ssl = false;
                return sd::mail::Send(local, m, cancel);
            });
        EXPECT_TRUE(mdlwinHook::SendMail("owner@example.com", "Report", "<p>x</p>", "")) << msgs().last().toStdString();
        sd::mail::SetTransport(previous);
        return smtp.dialogue();
    }
    // An existing company as an earlier version left it: the secrets in clear, the step to come.
    void storedInClear(const QString& key, const QString& value)
    {
        db().exec("DELETE FROM tblAppSettings WHERE KeyName = ?", {key});
        db().exec("INSERT INTO tblAppSettings (KeyName, ValueName) VALUES (?, ?)", {key, value});
    }
};
SD_DB_TEST_SUITE(StoredSecretsTest);

TEST_P(StoredSecretsTest, TheMailPasswordNeverReadsInClearAndTheMailStillLogsInWithIt)
{
    mdlMain::AppSetting(db(), "SenderEmailID", true, "shop@example.com");
    mdlMain::AppSetting(db(), "SMTPServer", true, "smtp.example.in");
    const QByteArray login = QByteArray("\0shop@example.com\0", 18);
    struct Case {
        const char* how;
        QString password;
    } cases[] = {{"written by the program", "Tulip#2027"}, {"typed into the table by hand", "Orchid'99"},
                 {"left in clear by an earlier version", "Lotus;77"}};
    for (const Case& c : cases) {
        if (QLatin1String(c.how) == QLatin1String("written by the program")) {
            mdlMain::AppSetting(db(), "SenderPWD", true, c.password);
        } else {
            storedInClear("SenderPWD", c.password);
            if (QLatin1String(c.how).startsWith(QLatin1String("left"))) {
                db().exec("DELETE FROM tblSchemaStep WHERE StepID = 'messaging.002 secrets stored sealed'");
                companydb::databaseupdation(db());
                EXPECT_FALSE(analysed("tblAppSettings").contains(c.password)) << c.how << ": the upgrade seals it";
            }
        }
        const QByteArray dialogue = mailed();
        EXPECT_TRUE(dialogue.contains((login + c.password.toUtf8()).toBase64())) << c.how << ": the server saw the password";
        // Once used, a password typed in by hand is sealed too.
        EXPECT_FALSE(analysed("tblAppSettings").contains(c.password)) << c.how;
        EXPECT_EQ(mdlMain::SecretSetting(db(), "SenderPWD"), c.password) << c.how;
    }
}

TEST_P(StoredSecretsTest, TheGatewaysKeysAndUrlsAreStoredSealedAndStillAskTheGateway)
{
    const QString api = "http://gw.example.in/api/web2sms.php?workingkey=K3Y9Q&to=MOBILENO&message=MESSAGE";
    const QString balance = "http://gw.example.in/api/credits.php?workingkey=K3Y9Q";
    messaging::SmsScheme s;
    s.name = "SHOP TEXTS";
    s.api = api;
    s.balanceApi = balance;
    s.rows.push_back({SMSSendingScenario::Number(SMSSendingScenario::OnSale), SMSSendingScenario::OnSale, "Hi", "", 0, {}});
    const qint64 id = messaging::SaveScheme(db(), s, false);
    mdlMain::AppSetting(db(), "SMSCREDITSHOST", true, "gw.example.in");
    mdlMain::AppSetting(db(), "SMSCREDITSUSER", true, "shop");
    mdlMain::AppSetting(db(), "SMSCREDITSPWD", true, "CrediT99");
    mdlMain::AppSetting(db(), "SMSBULKCREDITSHOST", true, "gw.example.in");
    storedInClear("SMSBULKAPIKEY", "BulkKey42");
    // A scheme row of an earlier version, its key in clear.
    db().exec("INSERT INTO tbltransSMSScheme (SMSSchID, SMSName, SendingScenario, SMSTemplate, APIString, BalanceAPI, "
              "SendingScenarioID, VchTypeID) VALUES (?, 'OLD TEXTS', ?, 'Hi', ?, '', 1, 0)",
              {id + 1, SMSSendingScenario::OnSale, "http://old.example.in/send?key=OldK3y&to=MOBILENO"});
    db().exec("DELETE FROM tblSchemaStep WHERE StepID = 'messaging.002 secrets stored sealed'");
    companydb::databaseupdation(db());

    const QString shown = analysed("tbltransSMSScheme") + analysed("tblAppSettings");
    for (const char* secret : {"K3Y9Q", "OldK3y", "CrediT99", "BulkKey42"})
        EXPECT_FALSE(shown.contains(QLatin1String(secret))) << secret;

    const auto loaded = messaging::LoadScheme(db(), id);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->api, api);
    EXPECT_EQ(loaded->balanceApi, balance);
    EXPECT_EQ(messaging::LoadScheme(db(), id + 1)->api, "http://old.example.in/send?key=OldK3y&to=MOBILENO");
    const messaging::GatewaySettings g = messaging::ReadGatewaySettings(db());
    EXPECT_TRUE(messaging::CreditsUrl(g).endsWith("password=CrediT99"));
    EXPECT_TRUE(messaging::BulkCreditsUrl(g).contains("api_key=BulkKey42"));
}
