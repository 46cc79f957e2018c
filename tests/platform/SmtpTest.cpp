/*
 * Checks sending mail by SMTP: building the message, reading the server setting, and naming what
 * went wrong. Most tests start from one sample mail, pass it with a configuration to Send, and
 * compare either the dialogue recorded by a fake server or the kind and message of the result.
 * Closed ports and a server that stays silent provide the failures. The cancel test runs Send on a
 * second thread and stops it through a shared atomic flag.
 */
#include "platform/Smtp.h"
#include "support/FakeServers.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

using sdtest::closedPort;
using sdtest::FakeSmtp;

sd::mail::MailMessage sample(const QString& attachment)
{
    sd::mail::MailMessage m;
    m.from = "shop@example.com";
    // Both the semicolon and the comma separate addresses, and the comma at the end must not
    // produce an empty third one.
    m.to = sd::mail::SplitAddresses("owner@example.com; accounts@example.com,");
    // The line break would start a new Bcc header if it reached the message as it is; the first
    // test checks that it becomes a space.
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
    // Closed before sending so that the buffered bytes are on disk when Send reads the file.
    f.close();

    FakeSmtp server;
    sd::mail::SmtpConfig cfg;
    cfg.host = "127.0.0.1";
    cfg.port = server.port();
    cfg.user = "shop@example.com";
    cfg.password = "s3cret";
    cfg.ssl = false;
    cfg.timeoutSeconds = 30;
    const sd::mail::SendResult r = sd::mail::Send(cfg, sample(pdf));
    EXPECT_TRUE(r.sent()) << r.message.toStdString();
    const QByteArray log = server.dialogue();
    EXPECT_TRUE(log.contains("MAIL FROM:<shop@example.com>"));
    EXPECT_TRUE(log.contains("RCPT TO:<owner@example.com>"));
    EXPECT_TRUE(log.contains("RCPT TO:<accounts@example.com>"));
    // AUTH PLAIN sends NUL, user, NUL, password in Base64: 1 + 16 + 1 + 6 = 24 bytes. The length
    // is given because the literal begins with a NUL.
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
    // Nothing listens on this port, so the connection itself fails, before any login.
    cfg.port = closedPort();
    cfg.user = "shop@example.com";
    cfg.password = "s3cret";
    cfg.timeoutSeconds = 5;
    sd::mail::SendResult r = sd::mail::Send(cfg, sample(QString()));
    EXPECT_EQ(r.kind, sd::mail::SendResult::Kind::Unreachable);
    EXPECT_EQ(r.message, QString("The mail server 127.0.0.1:%1 could not be reached.").arg(cfg.port));
    EXPECT_FALSE(r.detail.isEmpty()) << "libcurl's own words are kept for the log";
    EXPECT_FALSE(r.message.contains("s3cret"));
    EXPECT_FALSE(r.detail.contains("s3cret"));

    r = sd::mail::Send(cfg, sample("/nowhere/bill.pdf"));
    // The configuration still names the closed port, yet the attachment is what gets reported; the
    // address check below takes precedence in the same way.
    EXPECT_EQ(r.message, "The file to attach cannot be read: /nowhere/bill.pdf");

    auto m = sample(QString());
    m.to = {"not an address"};
    r = sd::mail::Send(cfg, m);
    EXPECT_EQ(r.message, "The e-mail address is not valid: not an address");
    m.to.clear();
    EXPECT_FALSE(sd::mail::Send(cfg, m).sent());
    cfg.host.clear();
    r = sd::mail::Send(cfg, sample(QString()));
    EXPECT_EQ(r.message, "The mail server is not set.");
    EXPECT_EQ(r.kind, sd::mail::SendResult::Kind::NotSet);
}

TEST(SmtpTest, ServerSettingsAreReadWithTheirPortAndShownShort)
{
    // Without a port the default 465 passed below applies. An IPv6 address needs brackets to set
    // its own colons apart from the port's, and the host comes back without them. A colon with
    // nothing after it, a port above 65535 and a port in letters are all refused.
    struct Case {
        QString typed;
        bool ok;
        QString host;
        int port;
    } cases[] = {
        {"smtp.example.in", true, "smtp.example.in", 465},
        {" 127.0.0.1:2599 ", true, "127.0.0.1", 2599},
        {"[::1]:587", true, "::1", 587},
        {"[::1]", true, "::1", 465},
        {"", false, "", 0},
        {"mail.example.in:", false, "", 0},
        {"mail.example.in:99999", false, "", 0},
        {"mail.example.in:smtp", false, "", 0},
        {"mail example.in", false, "", 0},
        {"evil.in/path?x=1", false, "", 0},
        {"user@mail.example.in", false, "", 0},
    };
    for (const Case& c : cases) {
        const auto a = sd::mail::ParseServer(c.typed, 465);
        // Stops at a mismatch, since the checks below read the parsed value.
        ASSERT_EQ(a.has_value(), c.ok) << c.typed.toStdString();
        if (a) {
            EXPECT_EQ(a->host, c.host) << c.typed.toStdString();
            EXPECT_EQ(a->port, c.port) << c.typed.toStdString();
        }
    }
    EXPECT_EQ(sd::mail::ShownServer("::1", 25), "[::1]:25");
    // The host is 316 characters long. Shortening must keep its end, because the domain and the
    // port tell the user which server is meant.
    const QString longName = QString("a").repeated(300) + ".mail.example.in";
    const QString shown = sd::mail::ShownServer(longName, 465);
    EXPECT_LE(shown.size(), 60) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(".example.in:465")) << shown.toStdString();
}

TEST(SmtpTest, AMailToASilentServerEndsWhenCancelled)
{
    // A server that takes the connection and never says a word.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    sd::mail::SmtpConfig cfg;
    cfg.host = "127.0.0.1";
    cfg.port = silent.serverPort();
    cfg.user = "shop@example.com";
    cfg.ssl = false;
    // Ten minutes is far longer than the test should take, so the cancel and not the timeout ends
    // the sending.
    cfg.timeoutSeconds = 600;
    // Atomic because this thread sets it while the sending thread reads it.
    std::atomic<bool> cancel{false};
    sd::mail::SendResult r;
    std::thread sender([&] { r = sd::mail::Send(cfg, sample(QString()), &cancel); });
    // Once the server holds the connection, the sender waits for its greeting; then cancel.
    EXPECT_TRUE(silent.waitForNewConnection(30000));
    cancel = true;
    // The sending thread writes r, so r may be read only after the join.
    sender.join();
    EXPECT_EQ(r.kind, sd::mail::SendResult::Kind::Cancelled);
    EXPECT_EQ(r.message, "The mail was not sent: sending was cancelled.");
}

TEST(SmtpTest, MessageCarriesAnEncodedSubjectAndNoAttachmentWhenNoneIsGiven)
{
    auto m = sample(QString());
    m.subject = "Rechnung f\u00fcr M\u00e4rz";
    // The caller chooses the boundary, here B1, which makes the closing line --B1-- predictable.
    const QByteArray text = sd::mail::BuildMessage(m, "B1");
    // A subject with characters outside ASCII travels as a Base64 encoded word, since mail headers
    // are plain ASCII.
    EXPECT_TRUE(text.contains("Subject: =?UTF-8?B?" + QString("Rechnung f\u00fcr M\u00e4rz").toUtf8().toBase64() + "?="));
    EXPECT_TRUE(text.contains("To: <owner@example.com>, <accounts@example.com>"));
    EXPECT_FALSE(text.contains("Content-Disposition"));
    EXPECT_TRUE(text.endsWith("--B1--\r\n"));
}

}  // namespace
