// Rows of the SMS texts, and the secrets of the mail and the SMS gateway stored sealed.
#include "companydb/steps/Steps.h"

#include "core/Settings.h"
#include "core/messaging/SmsSchemes.h"

namespace companydb::steps {

SchemaSteps messaging()
{
    return {
        // The sample texts the scheme master offers; a company that has a sample of its own under
        // one of these ids keeps it.
        {"messaging.001 sample SMS texts",
         {},
         [](sd::Db& db) {
             const std::pair<int, const char*> samples[] = {
                 {1, "Dear <PARTY>, thank you for shopping with us. Bill <BILLNO> for Rs.<AMOUNT>. Balance <CURBALAMT>."},
                 {2, "Dear <PARTYNAME>, we received Rs.<AMOUNT> against <TransNo>. Balance now <CURBALAMT>. Thank you."},
                 {3, "Dear <PARTY>, your balance changed from <PREVBALAMOUNT> to <CURBALAMT>."},
                 {4, "Dear <PARTY>, credit bill <INVNO> dated <INVDATE> for Rs.<AMOUNT>, due on <DUEDATE>."},
                 {5, "Dear <PARTY>, the estimate for job <REGNO> is Rs.<AMOUNT>. Call <MOBNO> to approve."},
                 {6, "Dear <PARTY>, <SERVICENAME> is done. Bill <BILLNO> for Rs.<AMOUNT>."},
                 {7, "Dear <PARTY>, your order <BILLNO> for Rs.<AMOUNT> is booked. Thank you."},
                 {8, "Dear <PARTY>, job card <REGNO> is now <JobcardStatus>. Call <MOBNO> for details."},
                 {9, "Dear <PARTY>, job card <REGNO> is opened. We will call you on <JOBCARDMOBNO>."},
                 {10, "Dear <PARTY>, <SERVICENAME> is due on <DUEDATE>. Call <MOBNO> to book."},
                 {100, "Welcome <PARTYNAME>! Thank you for choosing us. Call <MOBNO> for any help."},
             };
             for (const auto& [id, text] : samples)
                 if (!db.first(QStringLiteral("SELECT 1 FROM tblSMSTemplates WHERE SMSTemplateID = ?"), {id}))
                     db.exec(QStringLiteral("INSERT INTO tblSMSTemplates (SMSTemplateID, ApprovalID, SMSText) VALUES (?, '0', ?)"),
                             {id, QString::fromUtf8(text)});
         }},
        // The mail password, the gateway accounts' keys and the gateway URLs (which carry their
        // keys) were stored in clear, readable by any read of their tables: sealed in place.
        {"messaging.002 secrets stored sealed",
         {},
         [](sd::Db& db) {
             mdlMain::SealSecretSettings(db);
             messaging::SealSchemeUrls(db);
         }},
    };
}

}  // namespace companydb::steps
