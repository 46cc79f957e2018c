/*
 * Deletes a saved sales bill and settles the vouchers linked to it, asking the user about each
 * link. DeleteSavedBill sends the service voucher's fate along in the request, lets SalesDelete
 * remove the bill, and turns to the receipt only after that has succeeded. The deleter registered
 * for the launcher ends in the same function, but starts from a bare id, so it first gathers the
 * voucher type, the bill, the permission and the user's consent.
 */
#include "sales/window/SavedBillDelete.h"

#include "books/window/frmReceipt.h"
#include "core/db/Connections.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "sales/engine/SalesLines.h"
#include "service/engine/ServiceSave.h"

namespace sales {

namespace {

// The receipt voucher the bill's payment made: deleted through its own window (its question,
// its unit), or left standing without the bill.
void connectedReceipt(sd::Db& db, const VchTypeClass& vch, qint64 receipt)
{
    if (receipt <= 0)
        return;
    // The bill is already gone when this runs, so a database error is shown and held here; the
    // caller still reports the bill as deleted.
    try {
        if (sd::AskYesNo(QStringLiteral(" A Receipt voucher is connected to this ") + vch.VchType +
                         QStringLiteral(". Do you want to delete it now. press [YES] to delete and [NO] to disconnect"))) {
            QVariantMap opts;
            opts.insert(QStringLiteral("FromSales"), true);
            opts.insert(QStringLiteral("SuppressPermission"), true);
            QWidget* w = sd::launcher::OpenOrSay(
                {QStringLiteral("frmReceipt"), QStringLiteral("Receipt"), QStringLiteral("Receipt"), true, receipt, opts});
            // If no frmReceipt window comes back the cast is null, and the voucher is not touched
            // here.
            if (auto* r = qobject_cast<frmReceipt*>(w)) {
                r->cmdcancelClick();
                r->close();
            }
        } else {
            // The voucher itself stays; only its link to the bill is reset.
            db.exec(QStringLiteral("UPDATE tblNotes SET ConnectedSalesID = 0 WHERE VchID = ?"), {receipt});
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

}  // namespace

bool DeleteSavedBill(sd::Db& db, const VchTypeClass& vch, const SalesBill& bill, DeleteRequest req)
{
    if (const qint64 service = bill.ServiceRefID; service > 0) {
        const bool removeIt = sd::AskYesNo(QStringLiteral(" A Service voucher is connected to this voucher. Do you want to delete "
                                                          "it now. press [YES] to delete and [NO] to disconnect"));
        // The answer is fetched beforehand, so no question stands open while the unit runs. Both
        // values are captured by copy because the callback is run later, from the request.
        req.alsoInUnit = [service, removeIt](sd::Db& d) {
            if (removeIt)
                service::RemoveWithSale(d, service);
            else
                service::LetGoOfSale(d, service);
        };
    }
    if (!SalesDelete::DeleteEntry(db, vch, req))
        return false;
    // What is linked to a bill that stays is left alone.
    connectedReceipt(db, vch, bill.ReceiptID);
    return true;
}

void registerBillDeleter()
{
    sd::registerVoucherDeleter(QStringLiteral("frmEasySales"), [](const sd::OpenRequest& r) {
        sd::Db& db = sd::gcnCompany();
        VchTypeClass vch;
        SalesBill bill;
        try {
            // The bill's own type, whatever kind the list named it by.
            const QString type = db.scalar(QStringLiteral("SELECT VchType FROM tblSales WHERE InvId = ?"), {r.id}).toString();
            vch.VchTypeID = VchKind::IdOfName(type);
            // An id of 0 means the name was not resolved by VchKind, so the table of voucher types
            // is asked.
            if (vch.VchTypeID == 0)
                vch.VchTypeID = db.scalar(QStringLiteral("SELECT VchTypeID FROM tblVchType WHERE VchType = ?"), {type}).toInt();
            mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
            // Set after the fill, so the name stored with the bill stands whatever the fill wrote
            // there.
            vch.VchType = type;
            vch.blnEditMode = true;
            if (!SalesLines(db, bill, vch).LoadBill(r.id))
                return sd::DeleteOutcome::NotDeleted;
        } catch (const sd::DbError& e) {
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return sd::DeleteOutcome::NotDeleted;
        }
        DeleteRequest req = SalesDelete::RequestFor(bill, false);
        // Must follow RequestFor, which supplies the delivery notes this flag is derived from.
        vch.blnFromDeliveryNote = !req.DeliveryNotes.isEmpty();
        if (!mdlControlManager::CheckPermission(mdlRights::Delete, vch.VchType, false, req.BillDate))
            return sd::DeleteOutcome::NotDeleted;
        const QString question = r.options.value(QStringLiteral("Question"), QStringLiteral("Are you sure to delete this entry")).toString();
        // Any answer but Yes, a closed box included, leaves the bill alone.
        if (sd::MsgBox(question, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
            return sd::DeleteOutcome::NotDeleted;
        // Set only once the permission check above has passed, so that the right need not be asked
        // a second time.
        req.RightChecked = true;
        return DeleteSavedBill(db, vch, bill, req) ? sd::DeleteOutcome::Deleted : sd::DeleteOutcome::NotDeleted;
    });
}

}  // namespace sales
