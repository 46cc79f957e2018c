/*
 * Sends a mail in stages: DeliverMail reads the sender and server settings, refuses incomplete
 * ones, builds the message and runs the delivery behind a waiting window. The outcome comes back
 * as a MailResult whose error text names the settings to check. Both SendMail overloads end in
 * DeliverMail and add the message box. The settings are read before the delivery starts, so the
 * delivery callback itself does not use the database.
 */
#include "core/Mail.h"

#include "core/Settings.h"
#include "core/db/Connections.h"
#include "platform/Dialogs.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "platform/Smtp.h"

namespace mdlwinHook {

namespace {

constexpr char kCheckServer[] = "check SMTPServer (host name and port)";

// The platform's words, with the settings the user can change to mend it.
QString advice(const sd::mail::SendResult& r, const QString& where)
{
    using Kind = sd::mail::SendResult::Kind;
    // An unreachable or badly named server gets a wording of its own with the address tried; a
    // timeout, a refused login and an insecure connection keep the platform's message and add the
    // settings to check. Other kinds pass through unchanged.
    switch (r.kind) {
    case Kind::Unreachable:
        return QStringLiteral("The mail server %1 could not be reached: %2.").arg(where, QLatin1String(kCheckServer));
    case Kind::BadServer:
        return QStringLiteral("The mail server %1 is not a valid server name: %2.").arg(where, QLatin1String(kCheckServer));
    case Kind::TimedOut:
        return r.message + QStringLiteral(" Try again later, or %1.").arg(QLatin1String(kCheckServer));
    case Kind::LoginRefused:
        return r.message + QStringLiteral(" Check SenderEmailID and SenderPWD.");
    case Kind::NotSecure:
        return r.message + QStringLiteral(" Check SMTPServer and SMTPPort (465 for SSL, or the server's STARTTLS port).");
    default:
        return r.message;
    }
}

}  // namespace

MailResult DeliverMail(sd::Db& db, const QString& ToAddress, const QString& Subject, const QString& HtmlBody,
                       const QString& AttachmentPath)
{
    MailResult out;
    sd::mail::SmtpConfig cfg;
    QString server;
    try {
        server = mdlMain::AppSetting(db, QStringLiteral("SMTPServer"), false, QString()).trimmed();
        bool ok = false;
        const int port = mdlMain::AppSetting(db, QStringLiteral("SMTPPort"), false, QStringLiteral("465")).toInt(&ok);
        // Text that is no number clears ok, and the range test drops the rest, so "abc", "0" and
        // "70000" all end as 465.
        cfg.port = ok && port > 0 && port < 65536 ? port : 465;
        cfg.user = mdlMain::AppSetting(db, QStringLiteral("SenderEmailID"), false, QString()).trimmed();
        // Read through SecretSetting because AppSetting would hand back the sealed text as the
        // password.
        cfg.password = mdlMain::SecretSetting(db, QStringLiteral("SenderPWD"));
    } catch (const sd::DbError& e) {
        out.error = e.message();
        return out;
    }
    if (cfg.user.isEmpty()) {
        out.error = QStringLiteral("The sender's e-mail ID is not set (setting \"SenderEmailID\").");
        return out;
    }
    if (server.isEmpty()) {
        out.error = QStringLiteral("The mail server is not set (setting \"SMTPServer\").");
        return out;
    }
    // cfg.port goes in as the port for a server text without one; the parsed port then replaces it
    // below.
    const auto address = sd::mail::ParseServer(server, cfg.port);
    if (!address) {
        out.error = QStringLiteral("The mail server \"%1\" is not a host name with a port: %2.")
                        .arg(sd::http::ShownHost(server), QLatin1String(kCheckServer));
        return out;
    }
    cfg.host = address->host;
    cfg.port = address->port;

    sd::mail::MailMessage msg;
    msg.from = cfg.user;
    msg.to = sd::mail::SplitAddresses(ToAddress);
    msg.subject = Subject;
    msg.htmlBody = HtmlBody;
    msg.attachmentPath = AttachmentPath;

    const QString where = sd::mail::ShownServer(cfg.host, cfg.port);
    sd::mail::SendResult r;
    // The callback uses r, cfg and msg by reference, so these locals have to outlive it; r is read
    // only once RunWhileWaiting has returned.
    const bool cancelled = sd::RunWhileWaiting(
        QStringLiteral("Email"), QStringLiteral("Sending the mail to %1 through %2...").arg(ToAddress.left(80), where),
        [&](const std::atomic<bool>& cancel) { r = sd::mail::Deliver(cfg, msg, &cancel); });
    out.sent = r.sent();
    // A cancel that came too late does not count: if the server took the mail, sent is true and
    // cancelled stays false.
    out.cancelled = cancelled && !out.sent;
    if (!out.sent)
        out.error = out.cancelled ? QStringLiteral("The mail was not sent: sending was cancelled.") : advice(r, where);
    return out;
}

bool SendMail(sd::Db& db, const QString& ToAddress, const QString& Subject, const QString& HtmlBody,
              const QString& AttachmentPath)
{
    const MailResult r = DeliverMail(db, ToAddress, Subject, HtmlBody, AttachmentPath);
    // A cancelled mail is reported here too, since DeliverMail sets error whenever sent is false.
    if (!r.sent)
        sd::MsgBox(r.error, sd::MsgButtons::Ok, sd::MsgIcon::Information);
    return r.sent;
}

bool SendMail(const QString& ToAddress, const QString& Subject, const QString& HtmlBody, const QString& AttachmentPath)
{
    // Fetching the company connection can throw, so it happens inside the try; the pointer carries
    // it out of that block.
    sd::Db* db = nullptr;
    try {
        db = &sd::gcnCompany();
    } catch (const sd::DbError& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return false;
    }
    return SendMail(*db, ToAddress, Subject, HtmlBody, AttachmentPath);
}

}  // namespace mdlwinHook
