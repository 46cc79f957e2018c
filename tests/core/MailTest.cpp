#include "core/Mail.h"
#include "core/Settings.h"
#include "support/TestEnv.h"

#include <QTcpServer>

class SendMailTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(SendMailTest);

TEST_P(SendMailTest, MissingAccountOrUnreachableServerIsShownAndGivesFalse)
{
    EXPECT_FALSE(mdlwinHook::SendMail("owner@example.com", "Report", "<p>x</p>", ""));
    EXPECT_EQ(msgs().last(), "The sender's e-mail ID is not set (setting \"SenderEmailID\").");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Information);

    mdlMain::AppSetting("SenderEmailID", true, "shop@example.com");
    mdlMain::AppSetting("SenderPWD", true, "pa'ss;word");
    EXPECT_FALSE(mdlwinHook::SendMail("owner@example.com", "Report", "<p>x</p>", ""));
    EXPECT_EQ(msgs().last(), "The mail server is not set (setting \"SMTPServer\").");

    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    mdlMain::AppSetting("SMTPServer", true, "127.0.0.1");
    mdlMain::AppSetting("SMTPPort", true, QString::number(port));
    EXPECT_FALSE(mdlwinHook::SendMail("owner@example.com", "Report", "<p>x</p>", ""));
    EXPECT_TRUE(msgs().last().startsWith("The mail server 127.0.0.1 could not be reached.")) << msgs().last().toStdString();
    EXPECT_FALSE(msgs().last().contains("pa'ss;word"));
}
