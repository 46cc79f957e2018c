#include "core/messaging/Sms.h"

namespace mdlSMS {

namespace {
Sender& slot()
{
    static Sender s;
    return s;
}
}  // namespace

Sender SetSender(Sender sender)
{
    Sender old = std::move(slot());
    slot() = std::move(sender);
    return old;
}

QString SendVoucherSMS(const SMSTagData& data, qint64 ledgerID, const QString& sendingScenario, int vchTypeID)
{
    if (!slot())
        return QString();
    return slot()(data, ledgerID, sendingScenario, vchTypeID);
}

}  // namespace mdlSMS
