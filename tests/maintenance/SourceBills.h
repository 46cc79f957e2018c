#pragma once
// Masters and saved bills written as the saves leave their rows, for the transformation tests:
// the source company's bills the copies read, and the destination's masters they need.

#include "core/db/Db.h"

#include <QDate>
#include <QVector>

namespace sdtest::transfer {

inline void item(sd::Db& d, qint64 id, const QString& code, int local = 0)
{
    d.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, IntLocal, CategoryID) VALUES (?, ?, ?, ?, 1)",
           {id, code, code + QStringLiteral(" NAME"), local});
}

inline void ledger(sd::Db& d, qint64 id, const QString& alias)
{
    d.exec("INSERT INTO tblLedger (LID, LName, LAliasName, GroupName, AccountGroupID) VALUES (?, ?, ?, 'SUNDRY DEBTORS', 26)",
           {id, alias, alias});
}

struct Line {
    qint64 item;
    double rate, mrp;
    QVariant originalMRP = QVariant();
    QVariant serials = QVariant();
};

// A saved sales bill of voucher type `type` dated `day`, one of each line at its rate.
inline void bill(sd::Db& d, qint64 id, qint64 type, const QString& no, qint64 party, const QString& partyName,
                 double amount, const QVector<Line>& lines, int cancelled = 0, const QDate& day = QDate(2026, 6, 10))
{
    const auto name = d.scalar("SELECT VchType FROM tblVchType WHERE VchTypeID = ?", {type}).toString();
    d.exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, SortNUmber, InvDate, VchType, vchtypeID, MOP, LedgerId, Party, "
           "BillAmt, TaxType, Cancelled, UserNarration) VALUES (?, ?, ?, ?, ?, ?, ?, 'CREDIT', ?, ?, ?, 'VAT', ?, NULL)",
           {id, no, id, id, day, name, type, party, partyName, amount, cancelled});
    int sl = 1;
    for (const Line& l : lines)
        d.exec("INSERT INTO tblSalesItem (slno, InvID, ItemId, Qty, rate, mrp, Amount, Prate, OriginalMRP, SerialNos) "
               "VALUES (?, ?, ?, 1, ?, ?, ?, 41.237, ?, ?)",
               {sl++, id, l.item, l.rate, l.mrp, l.rate, l.originalMRP, l.serials});
}

}  // namespace sdtest::transfer
