#pragma once
// One mail with an HTML body and at most one attached file, sent over SMTP through libcurl.
// Sending blocks its thread: callers with a screen run it on a thread of their own (core/Mail.h).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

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

// How a sending ended. message is for the user (the host cut short, no password); detail keeps
// libcurl's own words for the log.
struct SendResult {
    enum class Kind {
        Sent,
        NotSet,        // no server
        BadInput,      // an address, the attachment
        BadServer,     // the server's name or port cannot make an address
        Unreachable,   // not found, or nothing listens there
        TimedOut,      // connected, but the dialogue did not end in time
        LoginRefused,
        NotSecure,     // no SSL or STARTTLS with it
        Cancelled,
        Failed,
    };
    Kind kind = Kind::Failed;
    QString message;
    QString detail;
    bool sent() const { return kind == Kind::Sent; }
};

// "host", "host:port" or "[v6 address]:port" as typed in a setting; the port when the text has
// one, else defaultPort. Nothing when the text is empty or its port is no port.
struct ServerAddress {
    QString host;
    int port = 0;
};
std::optional<ServerAddress> ParseServer(const QString& text, int defaultPort);

// host:port as a message shows it (the host as sd::http::ShownHost cuts it).
QString ShownServer(const QString& host, int port);

// Addresses from a list separated by ";" or ",".
QStringList SplitAddresses(const QString& addresses);

// The message as it goes over the wire (headers, HTML part, base64 attachment).
// Returns an empty array and sets *error when the attachment cannot be read.
QByteArray BuildMessage(const MailMessage& msg, const QString& boundary, QString* error = nullptr);

// Sends the mail, waiting for the server at most cfg.timeoutSeconds; gives up soon after
// *cancel turns true. A failure's libcurl words go to the log (qWarning).
SendResult Send(const SmtpConfig& cfg, const MailMessage& msg, const std::atomic<bool>* cancel = nullptr);

// What carries the program's mail: Send, unless another transport was put in (tests hand the
// mail to a server of their own). It may run on any thread.
using Transport = std::function<SendResult(const SmtpConfig& cfg, const MailMessage& msg, const std::atomic<bool>* cancel)>;
Transport SetTransport(Transport t);  // returns the previous one; an empty one restores Send
SendResult Deliver(const SmtpConfig& cfg, const MailMessage& msg, const std::atomic<bool>* cancel = nullptr);

}  // namespace sd::mail
