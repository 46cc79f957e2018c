#pragma once
// A company with a customer (ledger 205, two lines of address) and a service item, and service
// receipts built as the window builds them, saved through the service save.

#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "service/engine/ServiceSave.h"
#include "support/TestEnv.h"

#include <QStringList>

namespace servicetest {

inline int tally(sd::Db& db, const QString& sql, const sd::Params& p = {})
{
    return db.scalar(sql, p).toInt();
}

class ServiceDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        AppState.gdtAppDate = QDate(2026, 6, 15);
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address, Phone, Fax) "
                  "VALUES (205, 'RAVI KUMAR', 'RAVI', 10, ?, '98470', 'TX9')",
                  {QStringLiteral("MG Road\r\nKochi")});
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, MRP, ProductType, ProductTypeID) "
                  "VALUES (31, 'SCREEN FIX', 'SCREEN FIX', 350, 'SERVICE', 3)");
        sd::DialogSink sink;
        sink.inputBox = [this](const QString& prompt, const QString& def) -> std::optional<QString> {
            asked << prompt;
            return startingNumber ? startingNumber : std::optional<QString>(def);
        };
        sink.chooseOpenFile = [this](const QString&) { return openFile; };
        previousSink_ = sd::setDialogSink(sink);
    }
    void TearDown() override
    {
        sd::setDialogSink(previousSink_);
        sdtest::DbTest::TearDown();
    }

    // A new receipt of these amounts (a line each), at 12 % and 3 %, dated on the working date.
    service::ServiceReceipt receipt(const QStringList& amounts, const QString& mop = QStringLiteral("Cash"), qint64 party = 0)
    {
        service::ServiceReceipt r;
        service::NewReceipt(db(), r);
        r.MOP = mop;
        r.LedgerID = party;
        r.Party = party ? QStringLiteral("RAVI KUMAR") : QStringLiteral("Walk-in");
        r.STPer = 12;
        r.CessPer = 3;
        int n = 0;
        for (const QString& a : amounts)
            r.Lines.push_back({0, QStringLiteral("Service %1").arg(++n), QString(), a});
        return r;
    }
    service::ServiceSave::Result save(service::ServiceReceipt& r, std::function<void()> hook = {})
    {
        service::ServiceSave s(db(), r);
        s.afterFirstRowHook = std::move(hook);
        return s.cmdSave();
    }
    // The amount posted from dr to cr for the receipt.
    double posted(qint64 id, qint64 dr, qint64 cr)
    {
        return db().scalar("SELECT COALESCE(SUM(AmountD), 0) FROM tblVoucher WHERE Particulars = ? AND DrLID = ? AND CrLID = ?",
                           {QString::number(id), dr, cr})
            .toDouble();
    }

    QStringList asked;                     // the input boxes shown
    std::optional<QString> startingNumber;  // the answer to the starting number (default: the box's own)
    std::optional<QString> openFile;        // the file chosen to open

private:
    sd::DialogSink previousSink_;
};

}  // namespace servicetest
