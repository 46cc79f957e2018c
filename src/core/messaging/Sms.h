#pragma once
// The voucher SMS as the voucher windows hand it over: the tag values of the message and the
// ledger it goes to. The sender itself (schemes, templates, gateway) belongs to messaging;
// until it is installed nothing is sent and an empty text comes back.

#include <QString>
#include <functional>

struct SMSTagData {
    QString Amount, BillNo, Narration, ChequeNo, ChequeDate, Party, PartyName, MobileNo, JobcardMobNo, CurBalance,
        RefNo;
    QString ItemName, Qty, DueDate, Status, Remarks;  // filled by other windows
    QString InvDate, MOP, PrevBalance;                 // the sales bill's own
};

namespace mdlSMS {

// (SMSTagData, ledger, sending scenario, voucher type id) -> the sender's answer.
using Sender = std::function<QString(const SMSTagData&, qint64 ledgerID, const QString& scenario, int vchTypeID)>;
Sender SetSender(Sender sender);  // returns the previous one

QString SendVoucherSMS(const SMSTagData& data, qint64 ledgerID, const QString& sendingScenario, int vchTypeID);

}  // namespace mdlSMS
