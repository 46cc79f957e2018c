#include "books/Accounts.h"

#include "core/AppState.h"

namespace mdlAccounts {

namespace {

QString slotCol(const char* column, int i)
{
    return i == 0 ? QString::fromLatin1(column) : QString::fromLatin1(column) + QString::number(i);
}

int clearSlot(sd::Db& db, int slot, qint64 InvID, int VchTypeID, qint64 AgeingID)
{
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
        db.write(QStringLiteral("DELETE FROM tblAgeingSettlement WHERE VchTypeID = ? AND InvID = ?"), {VchTypeID, InvID});
        return;
    }
    // A number the server draws with the commit is read there from the row that drew it.
    sd::Params numberParams;
    const QString number = db.valueMark(VchNo, numberParams);
    // An edited bill keeps what was settled against it: its row is updated, a new bill's added.
    db.write(QStringLiteral("UPDATE tblAgeingSettlement SET BlnCustomer = ?, InvDate = ?, LedgerID = ?, "
                            "InvNo = %1, BIllAmount = ?, CCID = ? WHERE VchTypeID = ? AND InvID = ?")
                 .arg(number),
             sd::Params{blnCustomer ? 1 : 0, InvDate, LedgerID} + numberParams +
                 sd::Params{BillAmount, CCID, VchTypeID, InvID});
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
    for (int i = 0; i < 10; ++i)
        if (db.exec(QStringLiteral("UPDATE tblAgeingSettlement SET %1 = ?, %2 = ?, %3 = ? WHERE %4 = ? AND %5 = ? AND AgeingID = ?")
                        .arg(slotCol("SA", i), slotCol("SInvNo", i), slotCol("SDate", i), slotCol("SInvID", i),
                             slotCol("SBvchTypeID", i)),
                    {Amount, SInvNo, SDate, SInvID, SBVchTypeID, AgeingID}) > 0)
            return i;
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
    if (list.isEmpty()) {
        for (int i = 0; i < 10; ++i)
            clearSlot(db, i, InvID, VchTypeID, 0);
        return;
    }
    for (const QString& part : list.split(u',')) {
        const qint64 id = part.trimmed().toLongLong();
        if (id < 1)
            continue;
        for (int i = 0; i < 10; ++i)
            clearSlot(db, i, InvID, VchTypeID, id);
    }
}

double PendingAmount(sd::Db& db, qint64 AgeingID)
{
    QStringList parts;
    for (int i = 0; i < 10; ++i)
        parts << QStringLiteral("COALESCE(%1, 0)").arg(slotCol("SA", i));
    return db.scalar(QStringLiteral("SELECT BIllAmount - %1 FROM tblAgeingSettlement WHERE AgeingID = ?")
                         .arg(parts.join(QStringLiteral(" - "))),
                     {AgeingID})
        .toDouble();
}

}  // namespace mdlAccounts
