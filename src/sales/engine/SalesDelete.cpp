/*
 * Takes a saved bill out of the books in one database transaction. RequestFor collects from the
 * loaded bill what must be released, and DeleteEntry checks the right, removes the bill's rows,
 * frees its source documents, clears its postings and logs the act. The order matters: the commit
 * comes last, so an exception in an earlier step leaves nothing half done.
 */
#include "sales/engine/SalesDelete.h"

#include "books/Accounts.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "sales/engine/SalesBill.h"
#include "sales/engine/SalesSave.h"
#include "shell/pickers/PickerSql.h"

namespace sales {

std::function<void()> SalesDelete::afterRowsHook;

// Keeps the order of first appearance and drops zeros, negatives and repeats: "3,7,3,0" gives 3
// and 7, so no document is released twice.
QVector<qint64> IdList(const QString& text)
{
    QVector<qint64> out;
    for (const qint64 id : pickers::ParseIdList(text))
        if (id > 0 && !out.contains(id))
            out << id;
    return out;
}

DeleteRequest SalesDelete::RequestFor(const SalesBill& bill, bool cancelOnly)
{
    DeleteRequest req;
    req.InvID = bill.InvID;
    req.CancelOnly = cancelOnly;
    // The user may have changed the date in the window since loading; the right is judged by the
    // loaded date, and by the window's date only when there is no valid loaded one.
    req.BillDate = bill.LoadedDate.isValid() ? bill.LoadedDate : bill.VchDate;
    req.DeliveryNotes = IdList(bill.NoteIDs);
    req.Enquiries = IdList(bill.EnqIds);
    req.Description = bill.LogSummary(QStringLiteral("dd/MMM/yyyy"));
    req.OldLogText = req.Description;
    return req;
}

bool SalesDelete::DeleteEntry(sd::Db& db, const VchTypeClass& vch, const DeleteRequest& req)
{
    const int right = req.CancelOnly ? mdlRights::Cancel : mdlRights::Delete;
    // Asked before the transaction opens, so a refusal has touched no rows.
    if (!req.RightChecked && !mdlControlManager::CheckPermission(right, vch.VchType, false, req.BillDate))
        return false;
    try {
        sd::Transaction tx(db);
        SalesSave::DeleteTrans(db, vch, req.InvID, req.CancelOnly);
        if (afterRowsHook)
            afterRowsHook();
        if (req.alsoInUnit)
            req.alsoInUnit(db);
        for (const qint64 note : req.DeliveryNotes) {
            db.exec(QStringLiteral("UPDATE tblStockJournal SET ProcessedToSales = 0 WHERE VchID = ?"), {note});
            // Particulars holds the note's id as text, so the number is bound as a string.
            db.exec(QStringLiteral("UPDATE tblVoucher SET Optional = 0 WHERE TrType = 'Delivery Note' AND Particulars = ?"),
                    {QString::number(note)});
        }
        for (const qint64 enq : req.Enquiries)
            db.exec(QStringLiteral("UPDATE tblEnquiry SET ProcessedToSales = 0 WHERE EnqID = ?"), {enq});
        mdlAccounts::DeleteAccounts(db, vch.VchType, QString::number(req.InvID));
        // A bill that is gone owes nothing and carries no charges of its own.
        mdlAccounts::SaveAgeingBill(db, QString(), req.InvID, vch.VchTypeID, 0, true, 0, QDate(), 0, true);
        db.exec(QStringLiteral("DELETE FROM tblExtraAccounts WHERE VchType = ? AND InvID = ?"), {vch.VchType, req.InvID});
        if (req.CancelOnly)
            mdlMain::InsertUserLog(db, 3, vch.VchType, req.FormName, req.Description, QString(),
                                   req.WindowData, req.OldWindowData, QString::number(req.InvID));
        else
            mdlMain::InsertUserLog(db, 4, vch.VchType, req.FormName, req.OldLogText, req.Description,
                                   req.WindowData, req.OldWindowData, QString::number(req.InvID));
        tx.commit();
        return true;
    } catch (const std::exception&) {
        // The transaction object is already destroyed when this handler runs, so it isn't held
        // open while the message waits for the user.
        sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
}

}  // namespace sales
