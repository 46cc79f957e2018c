#pragma once
// The voucher SMS up to the question: the party's ledger and scheme, the scheme's text for the
// event with its tags filled, and the gateway request. What is asked and sent is the installed
// sender's (messaging's windows).

#include "core/db/Db.h"
#include "core/messaging/Sms.h"

#include <QString>

namespace messaging {

inline const QString kBadMobileNumber = QStringLiteral("Mobile number not valid");
inline const QString kNoWorkingKey =
    QStringLiteral("unable to find working key in this API. kindly contact SMS vendor and provide working Key");
inline const QString kConfirmTitle = QStringLiteral("Do you want to send SMS ? ");

struct VoucherSms {
    enum class Outcome {
        Silent,        // no ledger, no scheme, no text for the event: nothing is sent or said
        BadNumber,     // kBadMobileNumber
        NoWorkingKey,  // kNoWorkingKey: the URL is the provider's sample
        Ready,
    };
    Outcome outcome = Outcome::Silent;
    QString recipient;  // the number the SMS goes to
    QString text;       // the SMS as the gateway receives it
    QString prompt;     // the question's text
    QString url;        // the request, every value percent-encoded
};

// The ledger's scheme and mobile number (else tags.JobcardMobNo; fewer than 10 characters is no
// number), the scheme's row for the scenario, compared exactly, and for vchTypeID unless it is 0
// (then the scheme's first row for the scenario, whatever its type), the text and the URL.
// tags.MobileNo becomes the number used. providerName: a provider whose URL in any case makes
// NoWorkingKey ("" checks nothing).
VoucherSms PrepareVoucherSms(sd::Db& db, SMSTagData& tags, qint64 ledgerID, const QString& scenario, int vchTypeID,
                             const QString& providerName);

}  // namespace messaging
