#pragma once
// One mail with an HTML body and at most one attached file, sent over SMTP through libcurl.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace sd::mail {

struct SmtpConfig {
    QString host;
    int port = 465;
    QString user;       // the sender account
    QString password;   // never logged nor shown
    bool ssl = true;    // SSL from the first byte on 465, STARTTLS required on other ports
    int timeoutSeconds = 60;
};

struct MailMessage {
    QString from;
    QStringList to;     // split from "a@x.com; b@y.com"
    QString subject;
    QString htmlBody;
    QString attachmentPath;  // empty: no attachment
};

// Addresses from a list separated by ";" or ",".
QStringList SplitAddresses(const QString& addresses);

// The message as it goes over the wire (headers, HTML part, base64 attachment).
// Returns an empty array and sets *error when the attachment cannot be read.
QByteArray BuildMessage(const MailMessage& msg, const QString& boundary, QString* error = nullptr);

// Sends the mail; false with a description for the user in *error.
bool Send(const SmtpConfig& cfg, const MailMessage& msg, QString* error);

// What carries the program's mail: Send, unless another transport was put in (tests hand the
// mail to a server of their own).
using Transport = std::function<bool(const SmtpConfig& cfg, const MailMessage& msg, QString* error)>;
Transport SetTransport(Transport t);  // returns the previous one; an empty one restores Send
bool Deliver(const SmtpConfig& cfg, const MailMessage& msg, QString* error);

}  // namespace sd::mail
