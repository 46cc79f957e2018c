#pragma once
// Bills as a copy from the paired company leaves them, made by the copy itself on the golden
// books: the April cash sale and cash purchase copied in (the sale under the next "Sales" number,
// the cash purchase under "Purchase Cash" with its own number), marked, with no stock moved and nothing
// posted until "Update Migrated" saves them. The books are the same on both sides of the copy, so
// its masters agree and the copies post as the bills they came from.

#include "maintenance/engine/AccountsRepairs.h"
#include "maintenance/engine/BillCopy.h"
#include "maintenance/engine/RepairSupport.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

#include <QDate>
#include <stdexcept>
#include <string>

namespace sdtest::pending {

struct Copy {
    qint64 id = 0;
    QString type, number;
    QDate day;
    double amount = 0;
};

struct Copies {
    Copy sale, purchase;
};

inline constexpr qint64 kSalesType = 1, kPurchaseType = 2, kPurchaseCashType = 52;
inline const QDate kDay(2026, 4, 5);          // the day of the copied sale
inline const QDate kPurchaseDay(2026, 4, 3);  // and of the copied purchase

inline Copy copyOf(sd::Db& db, const QString& table, const QString& amount)
{
    const auto r = db.first(QStringLiteral("SELECT InvId, VchType, InvNo, InvDate, %1 FROM %2 ORDER BY InvId DESC LIMIT 1")
                                .arg(amount, table));
    if (!r)
        throw std::runtime_error("no copy made");
    return {r->id(QStringLiteral("InvId")), r->text(QStringLiteral("VchType")), r->text(QStringLiteral("InvNo")),
            r->date(QStringLiteral("InvDate")), r->num(4)};
}

// The two copies made in db, whose golden books are built (db is the company the lists read).
inline Copies CopyBills(sd::Db& db)
{
    transform::Pairing p;
    p.destCode = QStringLiteral("DEST");
    p.types = {{kSalesType, kSalesType}, {kPurchaseType, kPurchaseCashType}};
    transform::SavePairing(db, p, QStringLiteral("TESTCO"), QString());
    const auto sale = db.scalar(QStringLiteral("SELECT InvId FROM tblSales WHERE VchType = 'Sales' AND MOP = 'CASH' AND InvDate = ?"), {kDay});
    const auto purchase = db.scalar(QStringLiteral("SELECT InvId FROM tblPurchase WHERE MOP = 'CASH' AND InvDate = ?"),
                                    {kPurchaseDay});
    if (!transform::SalesInsert(db, db, sale.toLongLong(), kSalesType, transform::ItemClass::All))
        throw std::runtime_error("the sale was not copied");
    Copies c;
    c.sale = copyOf(db, QStringLiteral("tblSales"), QStringLiteral("BillAmt"));
    if (!transform::CopyPurchase(db, db, purchase.toLongLong(), kPurchaseType, transform::ItemClass::All, {}))
        throw std::runtime_error("the purchase was not copied");
    c.purchase = copyOf(db, QStringLiteral("tblPurchase"), QStringLiteral("BillAmount"));
    return c;
}

// The golden books in db with the two copies in them.
inline Copies CopyIn(sd::Db& db)
{
    golden::Build(db);
    return CopyBills(db);
}

// "Update Migrated" as the console runs it, its backup left out (the repairs' tests try it).
inline void UpdateMigrated(sd::Db& db)
{
    const maintenance::RepairBackup before = maintenance::setRepairBackup([](sd::Db&) { return QStringLiteral("Backup/TESTCO.zip"); });
    const maintenance::RepairResult r = maintenance::RepostMigrated(db);
    maintenance::setRepairBackup(before);
    if (!r.ok())
        throw std::runtime_error((r.error + r.failed.join(u'\n')).toStdString());
}

// Lines compared as one text, so that a difference reads as text.
inline std::string Lines(const QStringList& l) { return l.join(u'\n').toStdString(); }

// A test on the golden books, where the copies are made.
class GoldenBooksTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        golden::Build(db());
    }
};

}  // namespace sdtest::pending
