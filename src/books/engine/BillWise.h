#pragma once
// Settling a voucher against the open bills of its party: the bills with a pending amount, the
// settlements a bill already carries, and the allocation's checks and save. The allocations and
// the voucher's list of settled bills are written in one transaction.

#include "core/db/Db.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace books {

struct PendingBill {
    qint64 AgeingID = 0;
    QString VchType;
    double BillAmount = 0;
    double Pending = 0;  // rounded to the amount decimals
    QString InvNo;
    QDate InvDate;
    QString Allocated;   // the amount typed for this bill now
};

struct BillSettlement {
    QDate SDate;
    double Amount = 0;
    QString VchType;
    QString VchNo;
};

// The voucher being allocated and the row of its own table that keeps the list of settled bills.
struct SettlingVoucher {
    QString VchNo;
    qint64 InvID = 0;
    int VchTypeID = 0;
    QDate Date;
    double Amount = 0;
    QString TableName = QStringLiteral("tblNotes");  // or "tblStockJournal"
    QString KeyColumn = QStringLiteral("VchID");
};

namespace BillWise {

// Bills of the party with an amount pending.
int OpenBillCount(sd::Db& db, qint64 LedgerID);
// The party's bills with an amount pending, in date order (nothing is pending on a bill settled
// in full, or over); the allocations a voucher already carries (IDPassString "12|500/15|20/")
// fill Allocated.
QVector<PendingBill> fillPendingBills(sd::Db& db, qint64 LedgerID, const QString& IDPassString);
// The settlements of one bill, oldest first.
QVector<BillSettlement> fillbilldetails(sd::Db& db, qint64 AgeingID);
double CalcTotal(const QVector<PendingBill>& bills);

enum class Result { Saved, Refused, Failed, NoVoucher, Settled, Changed };
// Checks the allocation and records it. The voucher's rows are locked and read again inside the
// transaction, then the bills, locked in AgeingID order, so two users settling one bill (or one
// voucher) at once queue and the second sees what the first took. Refused: a message said why and
// nothing was written; Changed: the voucher was saved again on another computer since the dialog
// read it, and what it has left to settle (its amount now, less what it settles in other bills)
// is less than the allocation, which a message said, and nothing was written; Settled: a bill no
// longer has what is allocated to it pending (another user settled it meanwhile, or it is gone),
// which a message named, and nothing was written; Failed: the database refused (a bill whose ten
// slots are taken is named) and nothing was written; NoVoucher: the voucher is gone (a message
// said so), nothing was written. On Saved, AgeingIDs holds the list written into the voucher's
// row ("12,15,"): the bills it settled before and still settles, and those settled now.
Result SaveupdateTrans(sd::Db& db, const SettlingVoucher& v, const QVector<PendingBill>& bills, QString* AgeingIDs = nullptr);

}  // namespace BillWise

}  // namespace books
