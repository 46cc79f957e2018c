#include "core/Mail.h"

#include "core/Settings.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"
#include "platform/Smtp.h"

namespace mdlwinHook {

bool SendMail(sd::Db& db, const QString& ToAddress, const QString& Subject, const QString& HtmlBody,
              const QString& AttachmentPath)
{
    sd::mail::SmtpConfig cfg;
    sd::mail::MailMessage msg;
    try {
        cfg.host = mdlMain::AppSetting(db, QStringLiteral("SMTPServer"), false, QString()).trimmed();
        bool ok = false;
        const int port = mdlMain::AppSetting(db, QStringLiteral("SMTPPort"), false, QStringLiteral("465")).toInt(&ok);
        cfg.port = ok && port > 0 && port < 65536 ? port : 465;
        cfg.user = mdlMain::AppSetting(db, QStringLiteral("SenderEmailID"), false, QString()).trimmed();
        cfg.password = mdlMain::AppSetting(db, QStringLiteral("SenderPWD"), false, QString());
    } catch (const sd::DbError& e) {
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return false;
    }
    msg.from = cfg.user;
    msg.to = sd::mail::SplitAddresses(ToAddress);
    msg.subject = Subject;
    msg.htmlBody = HtmlBody;
    msg.attachmentPath = AttachmentPath;

    QString error;
    if (cfg.user.isEmpty())
        error = QStringLiteral("The sender's e-mail ID is not set (setting \"SenderEmailID\").");
    else if (cfg.host.isEmpty())
        error = QStringLiteral("The mail server is not set (setting \"SMTPServer\").");
    if (error.isEmpty() && sd::mail::Deliver(cfg, msg, &error))
        return true;
    sd::MsgBox(error, sd::MsgButtons::Ok, sd::MsgIcon::Information);
    return false;
}

bool SendMail(const QString& ToAddress, const QString& Subject, const QString& HtmlBody, const QString& AttachmentPath)
{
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
