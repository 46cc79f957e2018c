#pragma once
// A company with a customer (ledger 205), a service centre (310), a courier company (320) and a
// member of staff, and job cards built as the window builds them, saved through their save.

#include "core/AppState.h"
#include "service/engine/JobCardSave.h"
#include "support/TestEnv.h"

#include <QStringList>

namespace jobcardtest {

class JobCardDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address, Phone) VALUES "
                  "(205, 'RAVI KUMAR', 'RAVI', 10, 'MG Road', '98470'), "
                  "(310, 'FIXIT CENTRE', 'FIXIT', 11, 'Park Street', '22334'), "
                  "(320, 'SWIFT COURIER', 'SWIFT', 18, 'Dock Road', '55443')");
        db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, active) VALUES (7, 'ANU', 'ANU', 1)");
    }

    // A new card of RAVI KUMAR's phone, as the window starts it and the user fills its receipt.
    service::JobCard card(qint64 customer = 205)
    {
        service::JobCard c;
        service::NewJobCard(db(), c);
        c.Party = customer ? QStringLiteral("RAVI KUMAR") : QStringLiteral("Walk-in");
        c.LedgerID = customer;
        c.Product = QStringLiteral("PHONE X");
        c.Complaint = QStringLiteral("No charging");
        c.StaffID = 7;
        return c;
    }
    service::JobCardSave::Result save(service::JobCard& c, std::function<void()> hook = {})
    {
        service::JobCardSave s(db(), c);
        s.afterRowHook = std::move(hook);
        return s.cmdSave();
    }
    // A stored card as the window reopens it.
    service::JobCard stored(qint64 id)
    {
        service::JobCard c;
        EXPECT_TRUE(service::LoadJobCard(db(), id, c));
        return c;
    }
    // The card's postings in order: "yyyy-MM-dd debit>credit amount".
    QStringList postings(qint64 id)
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT TrDate, DrLID, CrLID, AmountD FROM tblVoucher WHERE TrType = "
                                          "'ServiceOutSourcing' AND Particulars = ? AND AmountD > 0 ORDER BY TrID",
                                          {QString::number(id)}))
            out << QStringLiteral("%1 %2>%3 %4")
                       .arg(r.date("TrDate").toString(Qt::ISODate))
                       .arg(r.id("DrLID"))
                       .arg(r.id("CrLID"))
                       .arg(r.num("AmountD"));
        return out;
    }
    int tally(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    // Rows of every table a save writes.
    int written()
    {
        return tally("SELECT (SELECT COUNT(*) FROM tblServiceOutSourcing) + (SELECT COUNT(*) FROM tblVoucher) + "
                     "(SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmServiceOutSourcing')");
    }
};

}  // namespace jobcardtest
