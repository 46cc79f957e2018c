#pragma once
// Sending one mail from the company's sender account (report workbooks, bills as PDF).

#include "core/db/Db.h"

#include <QString>

namespace mdlwinHook {

// How a mail went: sent, or why not in words the user can act on (the settings to check).
struct MailResult {
    bool sent = false;
    bool cancelled = false;  // the user stopped it in the waiting window
    QString error;
};

// Sends HtmlBody to ToAddress (one address or several separated by ";" or ",") with the file
// AttachmentPath attached (none when empty), over SMTP with SSL as the account of the company
// settings "SenderEmailID" and "SenderPWD" (read sealed, core/Settings.h); the server is the
// setting "SMTPServer", "host" or "host:port", the port else "SMTPPort" (465). The mail goes on
// a thread of its own while a small window says it is being sent and offers Cancel, so the
// screen stays alive however long the server takes. Nothing is shown of the outcome.
MailResult DeliverMail(sd::Db& db, const QString& ToAddress, const QString& Subject, const QString& HtmlBody,
                       const QString& AttachmentPath);

// DeliverMail, then a failure's reason shown (information icon): true when the server took the mail.
bool SendMail(const QString& ToAddress, const QString& Subject, const QString& HtmlBody, const QString& AttachmentPath);
bool SendMail(sd::Db& db, const QString& ToAddress, const QString& Subject, const QString& HtmlBody,
              const QString& AttachmentPath);

}  // namespace mdlwinHook
