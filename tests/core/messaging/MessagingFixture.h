#pragma once
// A company with customers and SMS schemes written through the scheme master's save.

#include "core/messaging/SmsSchemes.h"
#include "core/messaging/Sms.h"
#include "support/TestEnv.h"

namespace messagingtest {

class MessagingDbTest : public sdtest::DbTest {
protected:
    qint64 typeID(const QString& name)
    {
        return db().scalar("SELECT VchTypeID FROM tblVchType WHERE VchType = ?", {name}).toLongLong();
    }
    void addLedger(qint64 id, const QString& alias, int group, const QString& mobile, qint64 scheme = 0,
                   const QString& phone = QString())
    {
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, MobileNo, Phone, SMSSchID) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?)",
                  {id, alias + " NAME", alias, group, mobile, phone, scheme});
    }
    // A scheme of one text per (scenario, voucher type, text) saved as the master saves it.
    qint64 addScheme(const QString& name, const QString& api,
                     const QVector<std::tuple<QString, qint64, QString>>& texts, const QString& mobile = "0484 2000100")
    {
        messaging::SmsScheme s;
        s.name = name;
        s.api = api;
        s.mobileNumber = mobile;
        for (const auto& [scenario, type, text] : texts)
            s.rows.push_back({SMSSendingScenario::Number(scenario), scenario, text, "1207", type, QString()});
        return messaging::SaveScheme(db(), s, false);
    }
    int count(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toInt(); }
};

}  // namespace messagingtest
