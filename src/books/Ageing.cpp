/*
 * Keeps bill-wise ageing in tblAgeingSettlement, where a bill is one row carrying its own amount
 * and ten settlement slots as columns. SaveAgeingBill writes or deletes the bill's row, SettleBill
 * fills a slot in it for a settling voucher, and ClearSettlements empties the slots again.
 * LockAgeingBill reads the row under a lock and hands its state to BillChangeRefusal, so both
 * belong before SaveAgeingBill in a save that changes an existing bill. What is still pending is
 * not stored: SettledSql and PendingSql build it from the slots, and PendingAmount runs that
 * expression for one bill.
 */
#include "books/Accounts.h"
#include "core/Figures.h"

#include "core/AppState.h"

#include <algorithm>
#include <cmath>

namespace mdlAccounts {

namespace {

// Slot 0 uses the bare column name and slots 1 to 9 append their number, so SA, SA1 and so on up
// to SA9.
QString slotCol(const char* column, int i)
{
    return i == 0 ? QString::fromLatin1(column) : QString::fromLatin1(column) + QString::number(i);
}

// Empties one slot where it holds this voucher, and returns the number of rows changed. An
// AgeingID of 0 leaves the bill filter out, so the slot is cleared in every bill the voucher
// settled.
int clearSlot(sd::Db& db, int slot, qint64 InvID, int VchTypeID, qint64 AgeingID)
{
    // The date must go back to NULL, because SettleBill recognises a free slot by that alone. The
    // WHERE clause still sees the values from before the update, so it can test the columns being
    // reset.
    QString sql = QStringLiteral("UPDATE tblAgeingSettlement SET %1 = 0, %2 = NULL, %3 = '', %4 = NULL, %5 = 0 "
                                 "WHERE %2 = ? AND %5 = ?")
                      .arg(slotCol("SA", slot), slotCol("SInvID", slot), slotCol("SInvNo", slot), slotCol("SDate", slot),
                           slotCol("SBvchTypeID", slot));
    sd::Params p{InvID, VchTypeID};
    if (AgeingID > 0) {
        sql += QStringLiteral(" AND AgeingID = ?");
        p << AgeingID;
    }
    return db.exec(sql, p);
}

}  // namespace

void SaveAgeingBill(sd::Db& db, const QString& VchNo, qint64 InvID, int VchTypeID, double BillAmount, bool blnDelete,
                    qint64 LedgerID, const QDate& InvDate, int CCID, bool blnCustomer)
{
    if (!AppState.gblnBillwiseAgeing)
        return;
    // Writes whose results nothing reads: inside a save they go to the server with its next
    // message, so a save that writes the row after drawing its number adds no round trip under
    // the numbering lock.
    if (blnDelete) {
        // The slots are columns of this row, so settlements recorded against the bill disappear
        // with it. BillChangeRefusal with LedgerID 0 is the check for that case.
        db.write(QStringLiteral("DELETE FROM tblAgeingSettlement WHERE VchTypeID = ? AND InvID = ?"), {VchTypeID, InvID});
        return;
    }
    // A number the server draws with the commit is read there from the row that drew it.
    sd::Params numberParams;
    // The number's own parameters must sit where %1 stands in each statement: after LedgerID in
    // the UPDATE, first in the INSERT. Otherwise the later values bind to the wrong columns.
    const QString number = db.valueMark(VchNo, numberParams);
    // An edited bill keeps what was settled against it: its row is updated, a new bill's added.
    db.write(QStringLiteral("UPDATE tblAgeingSettlement SET BlnCustomer = ?, InvDate = ?, LedgerID = ?, "
                            "InvNo = %1, BIllAmount = ?, CCID = ? WHERE VchTypeID = ? AND InvID = ?")
                 .arg(number),
             sd::Params{blnCustomer ? 1 : 0, InvDate, LedgerID} + numberParams +
                 sd::Params{BillAmount, CCID, VchTypeID, InvID});
    // Adds the row only if the UPDATE had none to change, so saving a voucher again does not give
    // it a second bill.
    db.write(QStringLiteral("INSERT INTO tblAgeingSettlement (InvNo, InvID, VchTypeID, BIllAmount, LedgerID, InvDate, CCID, "
                            "BlnCustomer) SELECT %1, ?, ?, ?, ?, ?, ?, ? WHERE NOT EXISTS "
                            "(SELECT 1 FROM tblAgeingSettlement WHERE VchTypeID = ? AND InvID = ?)")
                 .arg(number),
             numberParams + sd::Params{InvID, VchTypeID, BillAmount, LedgerID, InvDate, CCID, blnCustomer ? 1 : 0,
                                       VchTypeID, InvID});
}

int SettleBill(sd::Db& db, qint64 AgeingID, qint64 SInvID, int SBVchTypeID, double Amount, const QString& SInvNo,
               const QDate& SDate)
{
    if (!AppState.gblnBillwiseAgeing)
        return -1;
    // All ten slots are searched for the voucher before a free one is taken. With slot 0 free and
    // the voucher in slot 3, a single combined pass would record it twice. The amount is replaced,
    // not added to: 500 settled again as 300 leaves 300.
    for (int i = 0; i < 10; ++i)
        if (db.exec(QStringLiteral("UPDATE tblAgeingSettlement SET %1 = ?, %2 = ?, %3 = ? WHERE %4 = ? AND %5 = ? AND AgeingID = ?")
                        .arg(slotCol("SA", i), slotCol("SInvNo", i), slotCol("SDate", i), slotCol("SInvID", i),
                             slotCol("SBvchTypeID", i)),
                    {Amount, SInvNo, SDate, SInvID, SBVchTypeID, AgeingID}) > 0)
            return i;
    // A slot is free when its date is NULL, whatever its amount, so SDate has to be a real date or
    // the slot could be taken again by the next voucher.
    for (int i = 0; i < 10; ++i)
        if (db.exec(QStringLiteral("UPDATE tblAgeingSettlement SET %1 = ?, %2 = ?, %3 = ?, %4 = ?, %5 = ? "
                                   "WHERE %3 IS NULL AND AgeingID = ?")
                        .arg(slotCol("SA", i), slotCol("SInvNo", i), slotCol("SDate", i), slotCol("SInvID", i),
                             slotCol("SBvchTypeID", i)),
                    {Amount, SInvNo, SDate, SInvID, SBVchTypeID, AgeingID}) > 0)
            return i;
    // A settlement that has nowhere to go must not vanish silently.
    const QString bill = db.scalar(QStringLiteral("SELECT InvNo FROM tblAgeingSettlement WHERE AgeingID = ?"), {AgeingID}).toString();
    throw books::BooksError(QStringLiteral("The bill %1 is already settled by ten vouchers; no further settlement can be recorded against it.")
                                .arg(bill));
}

void ClearSettlements(sd::Db& db, const QString& AgeingIDs, qint64 InvID, int VchTypeID)
{
    if (!AppState.gblnBillwiseAgeing)
        return;
    const QString list = AgeingIDs.trimmed();
    // Only a blank list means every bill; a list such as "," holds no usable id and clears
    // nothing.
    if (list.isEmpty()) {
        for (int i = 0; i < 10; ++i)
            clearSlot(db, i, InvID, VchTypeID, 0);
        return;
    }
    // In the order a settlement locks bills (see BillWise::SaveupdateTrans), so the two queue
    // instead of deadlocking.
    QVector<qint64> ids;
    for (const QString& part : list.split(u',')) {
        const qint64 id = part.trimmed().toLongLong();
        // The trailing comma of "12,15," yields an empty part that converts to 0. It must be
        // dropped, since clearSlot takes 0 as no bill filter and would clear the voucher from
        // every bill.
        if (id >= 1 && !ids.contains(id))
            ids << id;
    }
    std::sort(ids.begin(), ids.end());
    for (const qint64 id : std::as_const(ids))
        for (int i = 0; i < 10; ++i)
            clearSlot(db, i, InvID, VchTypeID, id);
}

std::optional<AgeingBillState> LockAgeingBill(sd::Db& db, qint64 InvID, int VchTypeID)
{
    if (!AppState.gblnBillwiseAgeing)
        return std::nullopt;
    // The slots are read in the same locked query as the bill, so the total and the settling
    // vouchers belong to one state of the row.
    QStringList columns;
    for (int i = 0; i < 10; ++i)
        columns << QStringLiteral("%1, %2, %3").arg(slotCol("SA", i), slotCol("SInvNo", i), slotCol("SBvchTypeID", i));
    const auto row = db.first(QStringLiteral("SELECT AgeingID, InvNo, LedgerID, BIllAmount, %1 FROM tblAgeingSettlement "
                                             "WHERE VchTypeID = ? AND InvID = ?")
                                      .arg(columns.join(QStringLiteral(", "))) +
                                  db.rowLock(),
                              {VchTypeID, InvID});
    if (!row)
        return std::nullopt;
    AgeingBillState b;
    b.AgeingID = row->id(QStringLiteral("AgeingID"));
    b.InvNo = row->text(QStringLiteral("InvNo"));
    b.LedgerID = row->id(QStringLiteral("LedgerID"));
    b.BillAmount = row->num(QStringLiteral("BIllAmount"));
    int settlers = 0;
    qint64 firstType = 0;
    QString firstNo;
    for (int i = 0; i < 10; ++i) {
        const double amount = row->num(slotCol("SA", i));
        // Cleared slots hold 0 and can lie between used ones, so the loop skips them instead of
        // stopping. With 300 in slot 2 and 200 in slot 4, Settled is 500 and SettledBy names slot
        // 2's voucher "and 1 more".
        if (amount == 0)
            continue;
        b.Settled += amount;
        if (settlers++ == 0) {
            firstType = row->id(slotCol("SBvchTypeID", i));
            firstNo = row->text(slotCol("SInvNo", i));
        }
    }
    if (settlers > 0) {
        b.SettledBy = db.scalar(QStringLiteral("SELECT VchType FROM tblVchType WHERE VchTypeID = ?"), {firstType}).toString() +
                      u' ' + firstNo;
        if (settlers > 1)
            b.SettledBy += QStringLiteral(" and %1 more").arg(settlers - 1);
    }
    return b;
}

// Expects the state LockAgeingBill returned. The checks run from removal to change of party to
// amount, and the first that applies supplies the message.
QString BillChangeRefusal(sd::Db& db, const AgeingBillState& bill, qint64 LedgerID, double Amount)
{
    // Half of the smallest amount unit absorbs floating-point noise: with 2 decimals it is 0.005,
    // so a bill settled for 500 may be saved at 500.00 but not at 499.99.
    const double halfUnit = 0.5 / std::pow(10.0, std::max(0, AppState.gintAmountDecimals));
    if (std::abs(bill.Settled) < halfUnit)
        return {};
    const QString what = QStringLiteral("This voucher is bill %1, settled by %2 for %3.")
                             .arg(bill.InvNo, bill.SettledBy, fig::amount(bill.Settled));
    // Tested before the party comparison, where a LedgerID of 0 would pass for a change of party
    // and get that message instead.
    if (LedgerID == 0)
        return what + QStringLiteral(" Take that settlement off first; nothing was changed.");
    if (LedgerID != bill.LedgerID) {
        const QString party = db.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {bill.LedgerID}).toString();
        return what + QStringLiteral(" It stays a bill of %1 while that settlement stands; nothing was saved.").arg(party);
    }
    if (Amount < bill.Settled - halfUnit)
        return what + QStringLiteral(" It cannot be saved for less than that; nothing was saved.");
    return {};
}

QString SettledSql(const QString& row)
{
    QStringList parts;
    // One NULL slot would turn the whole sum into NULL without the COALESCE.
    for (int i = 0; i < 10; ++i)
        parts << QStringLiteral("COALESCE(%1.%2, 0)").arg(row, slotCol("SA", i));
    // PendingSql subtracts this text, so the brackets matter: 1000 - (300 + 200) is 500, while
    // without them it would come to 900.
    return u'(' + parts.join(QStringLiteral(" + ")) + u')';
}

QString PendingSql(const QString& row) { return QStringLiteral("(%1.BIllAmount - %2)").arg(row, SettledSql(row)); }

// A bill that does not exist gives 0, the same as one settled in full, so the result does not show
// whether the bill is there.
double PendingAmount(sd::Db& db, qint64 AgeingID)
{
    return db.scalar(QStringLiteral("SELECT %1 FROM tblAgeingSettlement a WHERE a.AgeingID = ?").arg(PendingSql(QStringLiteral("a"))),
                     {AgeingID})
        .toDouble();
}

}  // namespace mdlAccounts
