/*
 * Copies listed sales bills to another voucher type, or deletes listed sales or purchase bills,
 * one after the other. Each run prepares the voucher type settings and checks the user's right
 * before it touches a bill. It then passes each id to a helper whose optional result steers the
 * loop: empty skips the bill, false stops the run, true adds it to the done list. OwnTargetOf
 * works out the target that ResaveBills takes, and StoppedText words the result of either run.
 */
#include "maintenance/engine/OwnCompany.h"

#include "books/Stock.h"
#include "core/Ids.h"
#include "core/Settings.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseSave.h"
#include "sales/engine/SalesDelete.h"
#include "sales/engine/SalesLines.h"
#include "sales/engine/SalesSave.h"

namespace transform {

namespace {

// The text must match exactly, including case. Other texts give an empty key, and OwnTargetOf then
// reads no setting.
QString prefixSettingOf(const QString& destinationText)
{
    static const std::pair<const char*, const char*> kSettings[] = {{"Sales", "SALESPREFIX"},
                                                                    {"Petty Sales", "PETTYSALESPREFIX"},
                                                                    {"Quotation", "QUOTATIONPREFIX"},
                                                                    {"Estimate", "ESTIMATEPREFIX"}};
    for (const auto& [text, key] : kSettings)
        if (destinationText == QLatin1String(text))
            return QString::fromLatin1(key);
    return {};
}

QString typeName(sd::Db& db, qint64 type)
{
    return db.scalar(QStringLiteral("SELECT VchType FROM tblVchType WHERE VchTypeID = ?"), {type}).toString();
}

// The source bill as a new bill of the target type, saved in a unit of its own. Nothing when the
// bill is gone (skipped); otherwise whether it was saved, with its new number.
std::optional<bool> resaveOne(sd::Db& db, const VchTypeClass& source, const VchTypeClass& target, const OwnTarget& t,
                              qint64 invId, QString& number)
{
    // The type is checked along with the id, so a bill that has moved to another type since it was
    // listed counts as gone.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM tblSales WHERE InvId = ? AND VchType = ?"), {invId, source.VchType})
             .isValid())
        return std::nullopt;
    sales::SalesBill bill;
    // Loading works on a copy, so the source settings shared by the whole run stay as they were
    // for the next bill.
    VchTypeClass loading = source;
    if (!sales::SalesLines(db, bill, loading).LoadBill(invId))
        return std::nullopt;
    VchTypeClass vch = target;
    vch.blnEditMode = false;
    // A bill made from delivery notes keeps their stock, as when its own window saves it.
    vch.blnFromDeliveryNote = !sales::IdList(bill.NoteIDs).isEmpty();
    // A new bill: the source's identity stays with the source.
    bill.InvID = 0;
    // These fields describe the bill that was loaded. They are cleared with the id so that the
    // copy carries no trace of the old number or date into the save.
    bill.LoadedAutoNum = 0;
    bill.LoadedDate = QDate();
    bill.Cancelled = false;
    // The next number is asked for per bill, counting only bills of the target type, so each copy
    // takes the ones saved before it into account. With prefix "EST" and next number 42 the bill
    // becomes EST42.
    bill.VchNo = t.prefix + QString::number(mdlControlManager::GetNextID(db, QStringLiteral("tblSales"),
                                                                         QStringLiteral("AutoNum"),
                                                                         QStringLiteral("VchType = ?"), {t.name}));
    bill.ProposedVchNo = bill.VchNo;
    sales::SalesSave save(db, bill, vch);
    // ResaveBills has already asked for the New right once for the whole run.
    save.rightChecked = true;
    // The bill is captured by reference, so the log row takes the id it holds when the save calls
    // this, not the 0 set above.
    save.writeLogRow = [&] {
        mdlMain::InsertUserLog(db, 2, vch.VchType, QStringLiteral("frmEasySales"), QString(),
                               bill.LogSummary(QStringLiteral("dd-MMM-yyyy")), QString(), QString(),
                               QString::number(bill.InvID));
    };
    if (save.SaveupdateTrans(false) != sales::SalesSave::Result::Saved)
        return false;
    // Read from the bill after the save, so the run reports the number the bill holds then.
    number = bill.VchNo;
    return true;
}

std::optional<bool> deleteSales(sd::Db& db, const VchTypeClass& source, qint64 invId)
{
    if (!db.scalar(QStringLiteral("SELECT 1 FROM tblSales WHERE InvId = ? AND VchType = ?"), {invId, source.VchType})
             .isValid())
        return std::nullopt;
    sales::SalesBill bill;
    VchTypeClass vch = source;
    if (!sales::SalesLines(db, bill, vch).LoadBill(invId))
        return std::nullopt;
    vch.blnEditMode = true;
    sales::DeleteRequest req;
    req.InvID = invId;
    // The date the bill was loaded with comes first; the voucher date stands in only when that one
    // is not valid.
    req.BillDate = bill.LoadedDate.isValid() ? bill.LoadedDate : bill.VchDate;
    req.DeliveryNotes = sales::IdList(bill.NoteIDs);
    req.Enquiries = sales::IdList(bill.EnqIds);
    // Set from the bill's own notes, by the same test as in resaveOne, so saving and deleting
    // agree on which bills came from delivery notes.
    vch.blnFromDeliveryNote = !req.DeliveryNotes.isEmpty();
    req.Description = bill.LogSummary(QStringLiteral("dd/MMM/yyyy"));
    req.OldLogText = req.Description;
    req.RightChecked = true;
    return sales::SalesDelete::DeleteEntry(db, vch, req);
}

std::optional<bool> deletePurchase(sd::Db& db, const VchTypeClass& source, qint64 invId)
{
    if (!db.scalar(QStringLiteral("SELECT 1 FROM tblPurchase WHERE InvId = ? AND VchType = ?"), {invId, source.VchType})
             .isValid())
        return std::nullopt;
    purchase::PurchaseVoucher v;
    if (!purchase::PurchaseSave::LoadHeader(db, invId, v))
        return std::nullopt;
    // The summary is taken while the voucher's details are still at hand, before the delete
    // removes the entry.
    v.OldLogText = v.LogSummary();
    return purchase::PurchaseSave::DeleteEntry(db, source, v);
}

VchTypeClass typeClass(sd::Db& db, qint64 type)
{
    VchTypeClass vch;
    vch.VchTypeID = static_cast<int>(type);
    mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
    return vch;
}

}  // namespace

OwnTarget OwnTargetOf(sd::Db& db, qint64 sourceType, const QString& destinationText)
{
    OwnTarget t;
    const QString key = prefixSettingOf(destinationText);
    // This prefix is provisional: it stays only if no type row is found below. A type's own prefix
    // replaces it even when that prefix is empty.
    if (!key.isEmpty())
        t.prefix = mdlMain::AppSetting(db, key, false, QString());
    if (const auto m = MappingOf(db, sourceType))
        t.typeId = m->destType;
    // Type id 0 tells ResaveBills that no mapping exists. A mapped type whose row is gone keeps
    // its id but has an empty name, and ResaveBills refuses that too.
    if (t.typeId == 0)
        return t;
    if (const auto r = db.first(QStringLiteral("SELECT VchType, Prefix FROM tblVchType WHERE VchTypeID = ?"), {t.typeId})) {
        t.name = r->text(QStringLiteral("VchType"));
        t.prefix = r->text(QStringLiteral("Prefix"));
    }
    return t;
}

OwnRunResult ResaveBills(sd::Db& db, qint64 sourceType, const OwnTarget& t, const QVector<ListedId>& bills,
                         const std::function<void(int, const QString&)>& onDone)
{
    OwnRunResult r;
    // A bill is kept under a type of the company: without a mapped type there is none to save as
    // (the books refuse a bill without a type name).
    if (t.typeId == 0 || t.name.isEmpty()) {
        sd::MsgBox(QStringLiteral("No destination voucher type is set for this source voucher. Choose one in the grid and "
                                  "save the settings first."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        r.refused = true;
        return r;
    }
    VchTypeClass source, target;
    try {
        source = typeClass(db, sourceType);
        target = typeClass(db, t.typeId);
        // Keeps the settings passed to the save in step with the prefix resaveOne puts in front of
        // the number.
        target.Prefix = t.prefix;
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
        r.refused = true;
        return r;
    }
    // A copy is a new bill of the destination type: that right, once for the run.
    if (!mdlControlManager::CheckPermission(mdlRights::New, t.name, false, QDate())) {
        r.refused = true;
        return r;
    }
    for (int i = 0; i < bills.size(); ++i) {
        QString number;
        std::optional<bool> saved;
        try {
            saved = resaveOne(db, source, target, t, bills[i].id, number);
        } catch (const sd::DbError& e) {
            // A database error is shown and then treated like a refused save, so the run stops at
            // this bill instead of trying the rest.
            sd::ShowError(e.message());
            saved = false;
        }
        // This asks whether there is a result at all, and the next test reads its value. The order
        // matters, because an empty optional must not be dereferenced.
        if (!saved) {
            ++r.skipped;
            continue;
        }
        if (!*saved) {
            r.stoppedAt = bills[i].text;
            return r;
        }
        r.done << number;
        // The index is the position in bills, not in done: if the first bill is skipped, the first
        // call gets 1.
        if (onDone)
            onDone(i, number);
    }
    return r;
}

OwnRunResult DeleteBills(sd::Db& db, BillKind kind, qint64 sourceType, const QDate& billDate,
                         const QVector<ListedId>& bills, const std::function<bool()>& confirm,
                         const std::function<void(int)>& onDone)
{
    OwnRunResult r;
    VchTypeClass source;
    try {
        source = typeClass(db, sourceType);
        // The name is needed for the permission check and for finding the bills by type, so it is
        // read directly when the settings came back without one.
        if (source.VchType.isEmpty())
            source.VchType = typeName(db, sourceType);
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
        r.refused = true;
        return r;
    }
    // Every source type is asked for, whatever its name.
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, source.VchType, false, billDate) ||
        (confirm && !confirm())) {
        // The right is checked first, so confirm is asked only of a user who may delete. Without a
        // confirm function the run goes ahead.
        r.refused = true;
        return r;
    }
    for (int i = 0; i < bills.size(); ++i) {
        std::optional<bool> deleted;
        try {
            deleted = kind == BillKind::Sales ? deleteSales(db, source, bills[i].id) : deletePurchase(db, source, bills[i].id);
        } catch (const sd::DbError& e) {
            sd::ShowError(e.message());
            deleted = false;
        }
        if (!deleted) {
            ++r.skipped;
            continue;
        }
        if (!*deleted) {
            r.stoppedAt = bills[i].text;
            return r;
        }
        // The listed text is kept because the entry itself can no longer be read.
        r.done << bills[i].text;
        if (onDone)
            onDone(i);
    }
    return r;
}

QString StoppedText(const OwnRunResult& r, bool deleting)
{
    // Covers a run that was refused before its first bill as well as one that reached the end;
    // neither has a bill to name.
    if (r.stoppedAt.isEmpty())
        return {};
    QString text = (deleting ? QStringLiteral("%1 was not deleted and the run stopped there.")
                             : QStringLiteral("%1 was not saved and the run stopped there."))
                       .arg(r.stoppedAt);
    if (r.done.isEmpty())
        return text + (deleting ? QStringLiteral(" No bill was deleted.") : QStringLiteral(" No bill was saved."));
    // With S12 and S13 done and S14 failing, a save reads "S14 was not saved and the run stopped
    // there. Saved before it: S12, S13".
    return text + (deleting ? QStringLiteral(" Deleted before it: ") : QStringLiteral(" Saved before it: ")) +
           r.done.join(QStringLiteral(", "));
}

}  // namespace transform
