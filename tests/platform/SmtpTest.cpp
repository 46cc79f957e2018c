#include "platform/Smtp.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A tiny SMTP server on its own thread: answers the dialogue and records it. The mail's own
// SSL is left out here (it needs a certificate); the program always asks for SSL.
class FakeSmtp {
public:
    FakeSmtp()
    {
        std::promise<quint16> port;
        auto portReady = port.get_future();
        thread_ = std::thread([this, p = std::move(port)]() mutable { run(p); });
        port_ = portReady.get();
    }
    ~FakeSmtp() { thread_.join(); }
    quint16 port() const { return port_; }
    QByteArray dialogue() { return done_.get(); }

private:
    void run(std::promise<quint16>& port)
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost);
        port.set_value(server.serverPort());
        QByteArray log;
        if (server.waitForNewConnection(30000)) {
            QTcpSocket* s = server.nextPendingConnection();
            auto say = [s](const QByteArray& line) {
                s->write(line + "\r\n");
                s->waitForBytesWritten(30000);
            };
            say("220 fake ESMTP");
            bool inData = false;
            bool authPending = false;
            bool open = true;
            while (open && s->state() == QAbstractSocket::ConnectedState) {
                if (!s->canReadLine() && !s->waitForReadyRead(30000))
                    break;
                while (s->canReadLine()) {
                    const QByteArray line = s->readLine();
                    log += line;
                    const QByteArray cmd = line.trimmed().toUpper();
                    if (authPending) {
                        authPending = false;
                        say("235 ok");
                    } else if (inData) {
                        if (line == ".\r\n") {
                            inData = false;
                            say("250 queued");
                        }
                    } else if (cmd.startsWith("EHLO")) {
                        say("250-fake\r\n250 AUTH PLAIN");
                    } else if (cmd == "AUTH PLAIN") {
                        authPending = true;
                        say("334 ");
                    } else if (cmd.startsWith("AUTH PLAIN ")) {
                        say("235 ok");
                    } else if (cmd == "DATA") {
                        inData = true;
                        say("354 go on");
                    } else if (cmd == "QUIT") {
                        say("221 bye");
                        open = false;
                    } else {
                        say("250 ok");
                    }
                }
            }
            s->disconnectFromHost();
        }
        promise_.set_value(log);
    }

    std::thread thread_;
    quint16 port_ = 0;
    std::promise<QByteArray> promise_;
    std::shared_future<QByteArray> done_ = promise_.get_future().share();
};

quint16 closedPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

sd::mail::MailMessage sample(const QString& attachment)
{
    sd::mail::MailMessage m;
    m.from = "shop@example.com";
    m.to = sd::mail::SplitAddresses("owner@example.com; accounts@example.com,");
    m.subject = "Bill 42\r\nBcc: evil@example.com";
    m.htmlBody = "<b>Thank you</b>";
    m.attachmentPath = attachment;
    return m;
}

TEST(SmtpTest, OneMailWithItsAttachmentReachesTheServer)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Bill 42.pdf");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.3 fake bill");
    f.close();

    FakeSmtp server;
    sd::mail::SmtpConfig cfg;
    cfg.host = "127.0.0.1";
    cfg.port = server.port();
    cfg.user = "shop@example.com";
    cfg.password = "s3cret";
    cfg.ssl = false;
    cfg.timeoutSeconds = 30;
    QString error;
    EXPECT_TRUE(sd::mail::Send(cfg, sample(pdf), &error)) << error.toStdString();
    const QByteArray log = server.dialogue();
    EXPECT_TRUE(log.contains("MAIL FROM:<shop@example.com>"));
    EXPECT_TRUE(log.contains("RCPT TO:<owner@example.com>"));
    EXPECT_TRUE(log.contains("RCPT TO:<accounts@example.com>"));
    EXPECT_TRUE(log.contains(QByteArray("\0shop@example.com\0s3cret", 24).toBase64())) << log.toStdString();
    EXPECT_TRUE(log.contains("Subject: Bill 42 Bcc: evil@example.com\r\n")) << "no header smuggled in the subject";
    EXPECT_TRUE(log.contains("filename=\"Bill 42.pdf\""));
    EXPECT_TRUE(log.contains(QByteArray("%PDF-1.3 fake bill").toBase64()));
    EXPECT_TRUE(log.contains(QByteArray("<b>Thank you</b>").toBase64()));
}

TEST(SmtpTest, FailuresSayWhatWentWrongAndNeverShowThePassword)
{
    sd::mail::SmtpConfig cfg;
    cfg.host = "127.0.0.1";
    cfg.port = closedPort();
    cfg.user = "shop@example.com";
    cfg.password = "s3cret";
    cfg.timeoutSeconds = 5;
    QString error;
    EXPECT_FALSE(sd::mail::Send(cfg, sample(QString()), &error));
    EXPECT_TRUE(error.startsWith("The mail server 127.0.0.1 could not be reached.")) << error.toStdString();
    EXPECT_FALSE(error.contains("s3cret"));

    EXPECT_FALSE(sd::mail::Send(cfg, sample("/nowhere/bill.pdf"), &error));
    EXPECT_EQ(error, "The file to attach cannot be read: /nowhere/bill.pdf");

    auto m = sample(QString());
    m.to = {"not an address"};
    EXPECT_FALSE(sd::mail::Send(cfg, m, &error));
    EXPECT_EQ(error, "The e-mail address is not valid: not an address");
    m.to.clear();
    EXPECT_FALSE(sd::mail::Send(cfg, m, &error));
    cfg.host.clear();
    EXPECT_FALSE(sd::mail::Send(cfg, sample(QString()), &error));
    EXPECT_EQ(error, "The mail server is not set.");
}

TEST(SmtpTest, MessageCarriesAnEncodedSubjectAndNoAttachmentWhenNoneIsGiven)
{
    auto m = sample(QString());
    m.subject = "Rechnung f\u00fcr M\u00e4rz";
    const QByteArray text = sd::mail::BuildMessage(m, "B1");
    EXPECT_TRUE(text.contains("Subject: =?UTF-8?B?" + QString("Rechnung f\u00fcr M\u00e4rz").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(text.contains("To: <owner@example.com>, <accounts@example.com>"));
    EXPECT_FALSE(text.contains("Content-Disposition"));
    EXPECT_TRUE(text.endsWith("--B1--\r\n"));
}

}  // namespace
