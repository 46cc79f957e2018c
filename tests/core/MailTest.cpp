// The program's mail sender: what it says when the account or the server is wrong, and that a
// server that never answers neither holds the screen nor the user.
#include "core/Mail.h"
#include "core/Settings.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

class SendMailTest : public sdtest::DbTest {
protected:
    // The password has a quote and a semicolon in it, so it must survive being stored, and it is
    // distinctive enough to be searched for in the messages shown.
    void account()
    {
        mdlMain::AppSetting("SenderEmailID", true, "shop@example.com");
        mdlMain::AppSetting("SenderPWD", true, "pa'ss;word");
    }
    // The arguments stay fixed, so a different outcome can come only from the settings a test has
    // written.
    static bool send() { return mdlwinHook::SendMail("owner@example.com", "Report", "<p>x</p>", ""); }
};
SD_DB_TEST_SUITE(SendMailTest);

TEST_P(SendMailTest, MissingAccountOrUnreachableServerIsShownAndGivesFalse)
{
    // The checks are met in order: sender, then server, then the connection itself. Each step
    // below adds just the setting the last message asked for, which brings up the next message.
    EXPECT_FALSE(send());
    EXPECT_EQ(msgs().last(), "The sender's e-mail ID is not set (setting \"SenderEmailID\").");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Information);

    account();
    EXPECT_FALSE(send());
    EXPECT_EQ(msgs().last(), "The mail server is not set (setting \"SMTPServer\").");

    // Listening without naming a port lets the system pick a free one. Once the probe is closed
    // nothing listens there, so a connection to that number fails without any outside server.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    mdlMain::AppSetting("SMTPServer", true, "127.0.0.1");
    mdlMain::AppSetting("SMTPPort", true, QString::number(port));
    EXPECT_FALSE(send());
    EXPECT_TRUE(msgs().last().startsWith(QString("The mail server 127.0.0.1:%1 could not be reached").arg(port)))
        << msgs().last().toStdString();
    EXPECT_FALSE(msgs().last().contains("pa'ss;word"));
}

TEST_P(SendMailTest, AServerThatCannotBeUsedIsNamedWithTheSettingToMend)
{
    account();
    // The port is read before the probe goes out of scope, and its destructor then closes it,
    // leaving a number nobody listens on.
    const quint16 closed = [] {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }();
    // The name has 211 characters, and the blank in " x" makes it unusable as a host name. The
    // message is expected to keep the first 32 characters, then "...", then the last 13, which are
    // exactly ".example.in x".
    const QString longName = QString("x").repeated(200) + ".example.in";
    struct Case {
        QString server, port, told;
    } cases[] = {
        // The port typed with the server, as shops write it.
        {QString("127.0.0.1:%1").arg(closed), "",
         QString("The mail server 127.0.0.1:%1 could not be reached: check SMTPServer (host name and port).").arg(closed)},
        {"127.0.0.1", QString::number(closed),
         QString("The mail server 127.0.0.1:%1 could not be reached: check SMTPServer (host name and port).").arg(closed)},
        {"smtp.example.in:25x", "", "The mail server \"smtp.example.in:25x\" is not a host name with a port: check "
                                    "SMTPServer (host name and port)."},
        {longName + " x", "", "The mail server \"" + longName.left(32) + "..." + (longName + " x").right(13) +
                                  "\" is not a host name with a port: check SMTPServer (host name and port)."},
    };
    for (const Case& c : cases) {
        // Both settings are written for each case, the empty port too, so that no port is left
        // over from the case before.
        mdlMain::AppSetting("SMTPServer", true, c.server);
        mdlMain::AppSetting("SMTPPort", true, c.port);
        msgs().clear();
        EXPECT_FALSE(send()) << c.server.toStdString();
        EXPECT_EQ(msgs().last(), c.told);
        EXPECT_FALSE(msgs().last().contains("URL")) << "libcurl's words stay in the log";
    }
}

TEST_P(SendMailTest, AMailToASilentServerCanBeCancelledWhileTheWindowRepaints)
{
    account();
    // A server that takes the connection and never says a word.
    QTcpServer silent;
    // Nothing ever reads from or writes to the connection, so the sender connects and then waits
    // for a greeting that does not come.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    mdlMain::AppSetting("SMTPServer", true, "127.0.0.1");
    mdlMain::AppSetting("SMTPPort", true, QString::number(silent.serverPort()));

    // The window the user mailed from, counting what it paints.
    struct Painted : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } caller;
    caller.resize(300, 200);
    caller.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caller));

    QString shown;
    int paintsWhileSending = 0;
    // Queued before send() is called, this runs only when send() lets events through while it
    // waits. If it blocked the event loop, the waiting window would never be looked for or
    // cancelled.
    QTimer::singleShot(0, [&] {
        QWidget* waiting = nullptr;
        QTest::qWaitFor([&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == "frmWaiting" && t->isVisible())
                    waiting = t;
            return waiting != nullptr;
        }, 30000);
        // Without the window the lambda gives up early, and the empty text and zero count make the
        // checks at the end fail.
        if (!waiting)
            return;
        shown = waiting->findChild<QLabel*>("lblWaiting")->text();
        QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, 30000);
        // update() only asks for a repaint, so the count must be taken first; it grows only if
        // events are still handled during the sending.
        const int before = caller.paints;
        caller.update();
        QTest::qWaitFor([&] { return caller.paints > before; }, 30000);
        paintsWhileSending = caller.paints - before;
        // Escape comes last because it ends the sending: the label, the connection and the repaint
        // have to be observed before it.
        QTest::keyClick(waiting, Qt::Key_Escape);
    });
    msgs().clear();
    EXPECT_FALSE(send());
    EXPECT_EQ(shown, QString("Sending the mail to owner@example.com through 127.0.0.1:%1...").arg(silent.serverPort()));
    EXPECT_GT(paintsWhileSending, 0) << "the screen stayed alive while the server kept silent";
    EXPECT_EQ(msgs().last(), "The mail was not sent: sending was cancelled.");
}
