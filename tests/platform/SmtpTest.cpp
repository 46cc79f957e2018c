#include "platform/Smtp.h"
#include "support/FakeServers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using sdtest::closedPort;
using sdtest::FakeSmtp;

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
