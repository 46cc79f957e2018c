#pragma once
// The voucher SMS as the voucher windows hand it over: the tag values of the message and the
// ledger it goes to, the sending scenarios a scheme keeps a text for, and the tags of those
// texts. The sender itself (scheme row, gateway, confirmation) is installed by messaging at
// start-up; until then nothing is sent and an empty text comes back.

#include <QString>
#include <QStringList>
#include <functional>

// What the saving window fills for one SMS; every field left alone stays empty and its tags
// give way to nothing.
struct SMSTagData {
    QString Amount, BillNo, Narration, ChequeNo, ChequeDate, Party, PartyName, MobileNo, JobcardMobNo, CurBalance,
        RefNo;
    QString ItemName, Qty, DueDate, Status, Remarks;  // filled by other windows
    QString InvDate, MOP, PrevBalance;                 // the sales bill's own
    QString Measurement1, RegNo, JobcardStatus, ServiceName;
};

// The events a scheme keeps a text for, in the order the scheme master offers them. Stored as
// text and compared exactly: case and blanks count (two blanks before "Sale" and "Credit").
namespace SMSSendingScenario {
inline const QString OnSale = QStringLiteral("Send SMS On Making  Sale");
inline const QString OnReceipt = QStringLiteral("Send SMS On Receipt");
inline const QString Welcome = QStringLiteral("Welcome Message on ledger Creation");
const QStringList& All();
// The scenario's number in a scheme's rows: its place in All() counted from 1; 0 for a text
// that is no scenario.
int Number(const QString& scenario);
}  // namespace SMSSendingScenario

namespace SMSTemplateTags {
// The tags of an SMS text in the order they are replaced, case-sensitive.
const QStringList& TextTags();
// The tags the scheme master lists under "Available Tags:".
const QStringList& Reference();
// The text with every tag of TextTags() replaced by its value (schemeMobile, the business's own
// number, for "<MobNo>" and "<MOBNO>"). A value is put in as it stands and never read again
// for a tag; any other text in angle brackets stays.
QString FillText(const QString& text, const SMSTagData& data, const QString& schemeMobile);
}  // namespace SMSTemplateTags

namespace mdlSMS {

// (SMSTagData, ledger, sending scenario, voucher type id) -> the sender's answer.
using Sender = std::function<QString(const SMSTagData&, qint64 ledgerID, const QString& scenario, int vchTypeID)>;
Sender SetSender(Sender sender);  // returns the previous one

QString SendVoucherSMS(const SMSTagData& data, qint64 ledgerID, const QString& sendingScenario, int vchTypeID);

}  // namespace mdlSMS
