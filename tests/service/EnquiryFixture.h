#pragma once
// A company with two items, two active salesmen and one who left, and an agent; enquiries built
// as the window builds them, saved through the enquiry save.

#include "core/AppState.h"
#include "service/engine/EnquirySave.h"
#include "support/TestEnv.h"

namespace enquirytest {

inline int counted(sd::Db& db, const QString& sql, const sd::Params& p = {})
{
    return db.scalar(sql, p).toInt();
}

class EnquiryDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gdtAppDate = QDate(2027, 2, 5);
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, SRate, MRP) VALUES "
                  "(41, 'A-PHONE', 'Android phone', 12000, 12500), (42, 'FRIDGE', 'Fridge 250 l', 25000, 26000)");
        db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, active) VALUES "
                  "(2, 'ANIL', 'Anil', 1), (3, 'OLD HAND', 'Old hand', 0)");
        db().exec("INSERT INTO tblAgent (AgentID, AgentCode, AgentName) VALUES (7, 'AG7', 'Agent seven')");
    }

    // A new enquiry of MEERA as the window reads it: the lists' first choices, the status given,
    // and the items (item id, quantity) on the rows they stand on (0: an empty row).
    service::Enquiry enquiry(const QVector<std::pair<qint64, QString>>& rows = {{41, "1"}, {42, "2"}},
                             const QString& status = QStringLiteral("To Be Processed"))
    {
        service::Enquiry e;
        service::NewEnquiry(db(), e);
        e.CustomerName = QStringLiteral("MEERA");
        e.MObilePhone = QStringLiteral("98470 12345");
        e.Status = status;
        e.SalesManID = 1;
        e.AgentID = 7;
        e.StaffChoice = 1;
        e.NextFollowUp = QDate(2027, 2, 12);
        qint64 line = 0;
        for (const auto& [item, qty] : rows) {
            ++line;
            if (item == 0) {
                e.Items.push_back({});
                continue;
            }
            const QString code = item == 41 ? QStringLiteral("A-PHONE") : QStringLiteral("FRIDGE");
            e.Items.push_back({item, code, code + QStringLiteral(" name"), qty, item == 41 ? "12000.00" : "25000.00", line});
        }
        return e;
    }
    service::EnquirySave::Result save(service::Enquiry& e, std::function<void()> hook = {})
    {
        service::EnquirySave s(db(), e);
        s.afterHeaderHook = std::move(hook);
        const auto result = s.cmdSave();
        focus = s.focusHint;
        return result;
    }
    QString focus;  // the control the last save asked the window to focus
};

}  // namespace enquirytest
