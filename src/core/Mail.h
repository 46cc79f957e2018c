#pragma once
// Sending one mail from the company's sender account (report workbooks, bills as PDF).

#include "core/db/Db.h"

#include <QString>

namespace mdlwinHook {

// Sends HtmlBody to ToAddress (one address or several separated by ";" or ",") with the file
// AttachmentPath attached (none when empty), over SMTP with SSL as the account of the company
// settings "SenderEmailID" and "SenderPWD"; the server is the setting "SMTPServer" and its
// port "SMTPPort" (465). True when the server took the mail; otherwise the reason is shown
// (information icon) and false returned.
bool SendMail(const QString& ToAddress, const QString& Subject, const QString& HtmlBody, const QString& AttachmentPath);
bool SendMail(sd::Db& db, const QString& ToAddress, const QString& Subject, const QString& HtmlBody,
              const QString& AttachmentPath);

}  // namespace mdlwinHook
