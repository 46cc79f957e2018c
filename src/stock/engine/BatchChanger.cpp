/*
 * Moves stock of one item from an old batch to a new one: a record in tblBatchManagement and two
 * postings, one out and one in, under the same voucher id. The window's state is a BatchChange,
 * filled by NewBatchChange, takeBatch or LoadBatchChange; BatchChangeSave works on the caller's
 * object by reference, so the drawn id and number land there. The old batch is locked and compared
 * with what the window showed before anything moves, and afterwards the batches touched are
 * checked for a quantity below zero. Deleting a change takes its movements back under the same
 * lock and the same final check.
 */
#include "stock/engine/BatchChanger.h"

#include "books/BatchCodeChange.h"
#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/SaveFailure.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseSave.h"
#include "stock/engine/StockJournalStore.h"

#include <cmath>

namespace stock {

namespace {

const QString kChangerWindow = QStringLiteral("frmBatchChanger");

// An invalid date becomes a null that still has the date type, so the column is written as NULL.
QVariant dateOrNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// Reads one row of vwStockQty. The dates are turned into text because BatchChange and the stock
// lines carry them as text, and BlnExpiry is held as a number where anything but zero means yes.
BatchDetails details(const sd::Row& r)
{
    BatchDetails b;
    b.ItemID = r.id(QStringLiteral("ItemID"));
    b.ItemCode = r.text(QStringLiteral("ItemCode"));
    b.ItemName = r.text(QStringLiteral("ItemName"));
    b.BatchUnique = r.text(QStringLiteral("BatchUnique"));
    b.QOH = r.num(QStringLiteral("QOH"));
    b.SRate = r.num(QStringLiteral("Srate"));
    b.MRP = r.num(QStringLiteral("MRP"));
    b.PRate = r.num(QStringLiteral("Prate"));
    b.ExpiryDate = store::LineDateText(r.date(QStringLiteral("ExpiryDate")));
    b.MfgDate = store::LineDateText(r.date(QStringLiteral("MfgDate")));
    b.BlnExpiry = r.num(QStringLiteral("BlnExpiry")) != 0;
    return b;
}

// The record's four dates as the change keeps them: none for an item without expiry.
struct RecordDates {
    QDate expiry, mfg, newExpiry, newMfg;
};
RecordDates recordDates(const BatchChange& c)
{
    RecordDates d;
    // Returning here leaves all four dates invalid, so the record gets NULLs and both stock lines
    // are built from invalid dates, whatever the window still holds.
    if (!c.BlnExpiry)
        return d;
    d.expiry = BatchChangeDate(c.ExpiryDate);
    d.mfg = BatchChangeDate(c.MfgDate);
    // The picked date goes to text and back so that it passes through BatchChangeDate, the same
    // rule as the old expiry. Without a picked date the new batch keeps the old expiry.
    d.newExpiry = c.NewExpiry.isValid() ? BatchChangeDate(store::LineDateText(c.NewExpiry)) : d.expiry;
    d.newMfg = BatchChangeDate(c.NewMfgDate);
    // A missing or unreadable new manufacturing date also falls back to the old one.
    if (!d.newMfg.isValid())
        d.newMfg = d.mfg;
    return d;
}

// Quantities are doubles and may be sums, so they are never compared exactly. A remainder of
// -0.000004 counts as zero, while -0.00002 counts as below nothing.
constexpr double kQtyTolerance = 0.00001;

// The old batch's stock as it is stored: by its key when the change knows it, else by its code.
double oldBatchQty(sd::Db& db, const BatchChange& c)
{
    // The key names one stored batch. A code can be shared by batches that differ in MRP or
    // expiry, and then their quantities are added up. With no matching row the sum is NULL, which
    // COALESCE turns into 0.
    if (!c.StoredKey.isEmpty())
        return db.scalar(QStringLiteral("SELECT COALESCE(SUM(Qty), 0) FROM tblStock WHERE ItemID = ? AND BatchUnique = ?"),
                         {c.ItemID, c.StoredKey})
            .toDouble();
    return db.scalar(QStringLiteral("SELECT COALESCE(SUM(Qty), 0) FROM tblStock WHERE ItemID = ? AND BatchCode = ?"),
                     {c.ItemID, mdlStock::GetBatchCode(c.BatchText.trimmed())})
        .toDouble();
}

// The first batch of the item's that the change's movements leave below nothing, as a message;
// empty when none is. Reopening or removing a change takes its stock back out of the new batch,
// which may have been sold meanwhile.
QString batchBelowNothing(sd::Db& db, qint64 itemId, const QStringList& keys)
{
    // Must run after the postings, since it reads the quantities they left. A key without a row in
    // tblStock is passed over.
    for (const QString& key : keys) {
        const auto r = db.first(QStringLiteral("SELECT BatchCode, Qty FROM tblStock WHERE ItemID = ? AND BatchUnique = ?"),
                                {itemId, key});
        if (r && r->num(QStringLiteral("Qty")) < -kQtyTolerance)
            return QStringLiteral("The batch %1 would be left at %2: some of what this change moved into it was sold or "
                                  "moved on since. Nothing was saved.")
                .arg(r->text(QStringLiteral("BatchCode")), fig::qty(r->num(QStringLiteral("Qty"))));
    }
    return {};
}

// The keys come from the posted history and not from the change, so they are the ones the postings
// really used. Callers that take movements back read this list first, while the history rows are
// still there.
QStringList movedBatches(sd::Db& db, const QString& vchType, qint64 vchId)
{
    QStringList keys;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT BatchUnique FROM tblStockHistory WHERE VchType = ? "
                                                   "AND RefId = ? ORDER BY BatchUnique"),
                                    {vchType, vchId}))
        keys << r.text(QStringLiteral("BatchUnique"));
    return keys;
}

}  // namespace

// This text is stored in each record's Vchtype and used to draw its number, so changing it would
// part new records from the saved ones. The stock movements do not use it: they go under the
// VchType of the voucher class passed in.
QString batchChangeKind()
{
    return QStringLiteral("BatchManagement");
}

std::optional<BatchDetails> FindBatch(sd::Db& db, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Only the column name is put in through %1, always from a literal here; the typed text is
    // bound. When several batches match, the one with the lowest StockID is taken.
    static const QString read = QStringLiteral(
        "SELECT BlnExpiry, ItemID, ItemName, ItemCode, BatchUnique, QOH, Srate, MRP, Prate, ExpiryDate, MfgDate "
        "FROM vwStockQty WHERE %1 = ? ORDER BY StockID LIMIT 1");
    if (auto r = db.first(read.arg(QStringLiteral("BatchUnique")), {t}))
        return details(*r);
    // Reached only when no key matches. The text is cut to its code first, so a key that is no
    // longer stored can still find a batch of the same code.
    if (auto r = db.first(read.arg(QStringLiteral("BatchCode")), {mdlStock::GetBatchCode(t)}))
        return details(*r);
    return std::nullopt;
}

// BatchText and NewBatchCode are left alone, as they belong to the caller. ShownQty is set here to
// the quantity on hand, which lockOldBatch later compares with the stock.
void BatchChange::takeBatch(const BatchDetails& b)
{
    ItemID = b.ItemID;
    ItemCode = b.ItemCode;
    ItemName = b.ItemName;
    StoredKey = b.BatchUnique;
    Qty = NewQty = ShownQty = b.QOH;
    SRate = NewSRate = b.SRate;
    MRP = NewMRP = b.MRP;
    PRate = NewPRate = b.PRate;
    ExpiryDate = b.ExpiryDate;
    MfgDate = NewMfgDate = b.MfgDate;
    // The new expiry is held as a date, unlike the other dates, so the text is parsed. It stays
    // invalid when the batch has none, and recordDates then falls back to the old expiry.
    NewExpiry = mdlStock::ParseLineDate(b.ExpiryDate);
    BlnExpiry = b.BlnExpiry;
}

QDate BatchChangeDate(const QString& text)
{
    // Dates are read by the purchase save's own rule, so a change and a purchase understand the
    // same text alike, by day or by month as the setting says.
    return purchase::PurchaseSave::lineDate(text, AppState.gblnExpiryDateWise);
}

void NewBatchChange(sd::Db& db, BatchChange& c)
{
    c = BatchChange();
    c.VchID = 0;
    // This number is only an offer for the window. writeRows draws the one that is kept, which may
    // differ if another change was saved meanwhile.
    c.VchNo = QString::number(voucher::RunningNumber::Offered(db, kBatchChangeNumbers, batchChangeKind()));
    c.VchDate = AppState.gdtAppDate;
}

bool LoadBatchChange(sd::Db& db, qint64 VchID, BatchChange& c)
{
    // Starting from a cleared entry means that nothing of the change shown before survives, and
    // that an unknown id leaves a usable new entry.
    NewBatchChange(db, c);
    // The left join keeps the record loadable when its item is gone from the master; the item's
    // columns are then null.
    const auto r = db.first(QStringLiteral("SELECT b.*, i.ItemCode AS MItemCode, i.ItemName AS MItemName, "
                                           "i.BlnExpiry AS MBlnExpiry FROM tblBatchManagement b LEFT JOIN tblItemMaster i "
                                           "ON i.ItemID = b.ItemID WHERE b.vchID = ?"),
                            {VchID});
    if (!r)
        return false;
    c.EditMode = true;
    c.VchID = VchID;
    c.VchNo = r->text(QStringLiteral("VchNo"));
    c.VchDate = r->date(QStringLiteral("VchDate"));
    if (!c.VchDate.isValid())
        c.VchDate = QDate::currentDate();
    // Kept apart from VchDate, which the user may edit: the rights and the date checks of an edit
    // or a deletion need the date the record was saved with.
    c.LoadedDate = c.VchDate;
    c.Narration = r->text(QStringLiteral("Narration"));
    c.StaffID = r->id(QStringLiteral("StaffID"));
    c.BatchText = r->text(QStringLiteral("BatchCode"));
    // The batch's details first, then the record's own values over them.
    if (const auto b = FindBatch(db, c.BatchText))
        c.takeBatch(*b);
    // StoredKey and ShownQty are not overwritten below, because the record does not hold them;
    // they stay as the batch is now. If the batch was not found, the key is empty and ShownQty is
    // 0, and the old batch is then looked up by its code.
    c.ItemID = r->id(QStringLiteral("ItemID"));
    c.ItemCode = r->text(QStringLiteral("MItemCode"));
    c.ItemName = r->text(QStringLiteral("MItemName"));
    c.BlnExpiry = r->num(QStringLiteral("MBlnExpiry")) != 0;
    c.Qty = r->num(QStringLiteral("Qty"));
    c.PRate = r->num(QStringLiteral("PRate"));
    c.SRate = r->num(QStringLiteral("SRate"));
    c.MRP = r->num(QStringLiteral("MRP"));
    c.ExpiryDate = store::LineDateText(r->date(QStringLiteral("ExpiryDate")));
    c.MfgDate = store::LineDateText(r->date(QStringLiteral("Mfgdate")));
    c.NewBatchCode = mdlStock::GetBatchCode(r->text(QStringLiteral("NewbatchCode")));
    c.NewQty = r->num(QStringLiteral("NewQty"));
    c.NewMRP = r->num(QStringLiteral("NewMRP"));
    c.NewExpiry = r->date(QStringLiteral("NewExpirydate"));
    // An item without expiry has no date stored here. Today then fills the field, and recordDates
    // drops it again while BlnExpiry is false.
    if (!c.NewExpiry.isValid())
        c.NewExpiry = QDate::currentDate();
    c.NewSRate = r->num(QStringLiteral("NewSRate"));
    c.NewPRate = r->num(QStringLiteral("NewPRate"));
    c.NewMfgDate = store::LineDateText(r->date(QStringLiteral("NewMfgDate")));
    return true;
}

bool NewCodeRefused(sd::Db& db, const BatchChange& c)
{
    // A blank code is not refused here and shows no message; checks() tests for it separately.
    if (c.NewBatchCode.trimmed().isEmpty() || !mdlStock::BatchCodeOfOtherItem(db, c.ItemID, c.NewBatchCode))
        return false;
    sd::MsgBox(QStringLiteral("This BatchCode is Used for another Item. Please Choose another BatchCode "), sd::MsgButtons::Ok,
               sd::MsgIcon::Critical);
    return true;
}

// Both the change and the voucher class are kept as references, so they must outlive this object.
BatchChangeSave::BatchChangeSave(sd::Db& db, BatchChange& c, const VchTypeClass& vch)
    : VoucherSave(db, kBatchChangeNumbers,
                  {QStringLiteral("batch change"), QStringLiteral("voucher number"), QStringLiteral("another batch change")}),
      c_(c), vch_(vch)
{
}

// Remembers the two values that writeRows overwrites for a new change, so that restore can put
// back id 0 and the offered number.
void BatchChangeSave::keep()
{
    oldId_ = c_.VchID;
    oldNo_ = c_.VchNo;
}

void BatchChangeSave::restore()
{
    c_.VchID = oldId_;
    c_.VchNo = oldNo_;
}

QVector<voucher::VoucherSave::VoucherDate> BatchChangeSave::dates() const
{
    // An edit gives both the new date and the one it was loaded with; a new change gives an
    // invalid date as the second.
    return {{c_.VchDate, c_.EditMode ? c_.LoadedDate : QDate(), QStringLiteral("dtpVchDate")}};
}

bool BatchChangeSave::checks()
{
    // For an edit the right is judged by the date the record was saved with, not by the one typed
    // over it.
    if (!allowed(c_.EditMode, batchChangeKind(), c_.EditMode ? c_.LoadedDate : c_.VchDate))
        return false;
    // Shows the message, notes the field to return to and gives false, so that each test below can
    // end the checks in one statement.
    auto stop = [this](const char* text, const char* focus) {
        sd::MsgBox(QString::fromLatin1(text), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        focusHint = QString::fromLatin1(focus);
        return false;
    };
    if (c_.ItemID == 0)
        return stop("Please Enter the Item", "txtItemName");
    if (c_.BatchText.trimmed().isEmpty())
        return stop("Please Enter the Item Batch Code", "CboBatch");
    if (NewCodeRefused(db_, c_)) {
        // NewCodeRefused has already shown its message, so only the field is set.
        focusHint = QStringLiteral("txtNewBatchCode");
        return false;
    }
    if (c_.NewBatchCode.trimmed().isEmpty())
        return stop("Please Enter the New Item Batch Code", "txtNewBatchCode");
    return true;
}

void BatchChangeSave::lockOldBatch()
{
    // The lock comes before the read, otherwise the quantity could change between the comparison
    // and the posting.
    mdlStock::LockBatchRows(db_, vch_.VchType, c_.VchID, {c_.ItemID});
    const double now = oldBatchQty(db_, c_);
    // For an edit this runs while the change's own movements are still in the stock, because
    // ShownQty was read with them in place. A difference in either direction stops the save: 12
    // shown and 10 or 14 found are both refused.
    if (std::abs(now - c_.ShownQty) > kQtyTolerance)
        throw voucher::SaveStop{QStringLiteral("The batch %1 holds %2 now, not the %3 shown when it was chosen: it was sold "
                                               "or moved on another computer meanwhile. Please choose the batch again. "
                                               "Nothing was saved.")
                                    .arg(c_.BatchText.trimmed(), fig::qty(now), fig::qty(c_.ShownQty)),
                                sd::MsgIcon::Exclamation, QStringLiteral("CboBatch")};
}

void BatchChangeSave::checkOldBatchGives()
{
    // For an edit this must come after removeOld, so that what the change itself took counts as
    // available again. If a change of 10 left 30 in the batch, taking it back gives 40, and the
    // edit may move up to 40.
    const double gives = oldBatchQty(db_, c_);
    if (c_.Qty > gives + kQtyTolerance)
        throw voucher::SaveStop{QStringLiteral("The batch %1 holds %2; %3 cannot be moved out of it. Nothing was saved.")
                                    .arg(c_.BatchText.trimmed(), fig::qty(gives), fig::qty(c_.Qty)),
                                sd::MsgIcon::Exclamation, QStringLiteral("txtQty")};
}

void BatchChangeSave::removeOld()
{
    lockOldBatch();
    // The keys are read after the lock and before the removal; writeRows needs them to check
    // batches that the edited change no longer touches.
    movedBefore_ = movedBatches(db_, vch_.VchType, c_.VchID);
    StockItemClass none;
    // The removal finds its movements by voucher type and id, so the line passed is an empty one.
    mdlStock::PostStockEntry(db_, vch_.VchType, mdlStock::StockRemove, c_.VchID, QString(), none, c_.VchDate, true, false,
                             false, false);
    db_.exec(QStringLiteral("DELETE FROM tblBatchManagement WHERE vchID = ?"), {c_.VchID});
}

void BatchChangeSave::drawIds()
{
    // One id is asked for, as a change is a single record.
    db_.drawIdsAhead(QLatin1String(kBatchChangeNumbers.table), QLatin1String(kBatchChangeNumbers.id), 1);
}

void BatchChangeSave::writeRows()
{
    // A new change has no earlier movements to take back, so the lock and the comparison that
    // removeOld makes for an edit are made here. Clearing the list keeps keys of an earlier run
    // out of the final check.
    if (!c_.EditMode) {
        movedBefore_.clear();
        lockOldBatch();
    }
    checkOldBatchGives();
    qint64 running = 0;
    if (!c_.EditMode) {
        // The id is drawn first because the number is drawn for that id.
        c_.VchID = db_.nextId(QLatin1String(kBatchChangeNumbers.table), QLatin1String(kBatchChangeNumbers.id));
        number_.draw(batchChangeKind(), voucher::NumberRule(), c_.VchID);
        c_.VchNo = number_.number();
        running = number_.running();
    } else {
        // An edit keeps its id and number; only the running part is read back from the number's
        // text for AutoNum.
        running = mdlAccounts::GetVchNumber(c_.VchNo, QString());
    }
    const RecordDates d = recordDates(c_);
    const QString batch = c_.BatchText.trimmed(), newCode = c_.NewBatchCode.trimmed();
    // BatchCode takes the text as chosen, which may be a full key. LoadBatchChange hands it to
    // FindBatch, which tries it as a key first.
    number_.writeNumbered({{"vchID", c_.VchID},
                           {"Vchtype", batchChangeKind()},
                           {"VchNo", c_.VchNo},
                           {"AutoNum", running},
                           {"VchDate", c_.VchDate},
                           {"StaffID", c_.StaffID},
                           {"Narration", c_.Narration},
                           {"ItemID", c_.ItemID},
                           {"BatchCode", batch},
                           {"ExpiryDate", dateOrNull(d.expiry)},
                           {"Mfgdate", dateOrNull(d.mfg)},
                           {"MRP", c_.MRP},
                           {"SRate", c_.SRate},
                           {"PRate", c_.PRate},
                           {"Qty", c_.Qty},
                           {"NewbatchCode", newCode},
                           {"NewExpirydate", dateOrNull(d.newExpiry)},
                           {"NewMfgDate", dateOrNull(d.newMfg)},
                           {"NewMRP", c_.NewMRP},
                           {"NewSRate", c_.NewSRate},
                           {"NewPRate", c_.NewPRate},
                           {"NewQty", c_.NewQty}});
    if (afterRecordHook)
        afterRecordHook();

    // Builds both stock lines by one rule, with the cost rate set to the purchase rate. The key is
    // left unset, so the line for the new batch goes to the posting with only its code, rates and
    // dates.
    auto line = [&](const QString& code, double qty, double prate, double srate, double mrp, const QDate& expiry,
                    const QDate& mfg) {
        StockItemClass l;
        l.ItemID = c_.ItemID;
        l.BatchCode = code;
        l.Qty = qty;
        l.PRate = l.CRate = prate;
        l.SRate = srate;
        l.MRP = mrp;
        l.ExpiryDate = store::LineDateText(expiry);
        l.MfgDate = store::LineDateText(mfg);
        l.BlnExpiry = c_.BlnExpiry;
        l.VchNo = c_.VchNo;
        return l;
    };
    // Out of the batch as it is stored: its key rebuilt from a date kept by month would name another.
    StockItemClass out = line(batch, c_.Qty, c_.PRate, c_.SRate, c_.MRP, d.expiry, d.mfg);
    if (!c_.StoredKey.isEmpty()) {
        out.BatchUnique = c_.StoredKey;
        out.KeyGiven = true;
    }
    mdlStock::PostStockEntry(db_, vch_.VchType, mdlStock::StockOut, c_.VchID, QString(), out, c_.VchDate, true, false, false,
                             vch_.BlnupdateItemMasterRates);
    StockItemClass in = line(newCode, c_.NewQty, c_.NewPRate, c_.NewSRate, c_.NewMRP, d.newExpiry, d.newMfg);
    mdlStock::PostStockEntry(db_, vch_.VchType, mdlStock::StockIn, c_.VchID, QString(), in, c_.VchDate, true, false, false,
                             vch_.BlnupdateItemMasterRates);
    // The batches from before the edit are joined with those moved now. If a change had put 10
    // into a batch, 4 were sold from it and the edit names another new batch, the first batch ends
    // at -4 although the new movements never touch it.
    QStringList moved = movedBefore_;
    for (const QString& key : movedBatches(db_, vch_.VchType, c_.VchID))
        if (!moved.contains(key))
            moved << key;
    if (const QString why = batchBelowNothing(db_, c_.ItemID, moved); !why.isEmpty())
        throw voucher::SaveStop{why, sd::MsgIcon::Exclamation, QStringLiteral("txtNewQty")};
}

void BatchChangeSave::logRow()
{
    // The log gets 1 for an edit and 2 for a new change; DeleteBatchChange writes 4.
    mdlMain::InsertUserLog(db_, c_.EditMode ? 1 : 2, vch_.VchType, kChangerWindow, QString(),
                           QStringLiteral("VchNo : ") + c_.VchNo, windowSnapshot, QString(), QString::number(c_.VchID));
}

voucher::VoucherSave::Proof BatchChangeSave::proof() const
{
    // An edit offers no proof: its id was in the table before the save, so finding it there would
    // not show that this save went through.
    return c_.EditMode ? Proof() : Proof{QLatin1String(kBatchChangeNumbers.table), QLatin1String(kBatchChangeNumbers.id), c_.VchID};
}

void BatchChangeSave::tellFailure(const sd::DbError& e)
{
    // The user declined a new code for a batch of another item: the posting asked already.
    if (dynamic_cast<const books::BatchDeclined*>(&e))
        return;
    VoucherSave::tellFailure(e);
}

bool DeleteBatchChange(sd::Db& db, const BatchChange& c, const VchTypeClass& vch)
{
    if (!c.EditMode || c.VchID == 0) {
        sd::MsgBox(QStringLiteral("Please select an existing BatchCode"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return false;
    }
    // The right to delete is judged by the saved date, even if the date in the window was changed
    // since.
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, batchChangeKind(), false, c.LoadedDate))
        return false;
    if (sd::MsgBox(QStringLiteral("Are  you sure to Delete this batchCode"), sd::MsgButtons::YesNo, sd::MsgIcon::Question,
                   QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return false;
    try {
        sd::Transaction tx(db);
        mdlStock::LockBatchRows(db, vch.VchType, c.VchID, {c.ItemID});
        // Read before the removal, as these are the batches the removal changes and the check
        // below must look at.
        const QStringList moved = movedBatches(db, vch.VchType, c.VchID);
        StockItemClass none;
        mdlStock::PostStockEntry(db, vch.VchType, mdlStock::StockRemove, c.VchID, QString(), none, c.VchDate, true, false,
                                 false, false);
        // If the change moved 10 into a batch and 4 were sold since, taking it back would leave
        // -4. The function then returns before the commit, so the removal is not kept.
        if (const QString why = batchBelowNothing(db, c.ItemID, moved); !why.isEmpty()) {
            sd::MsgBox(why, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return false;
        }
        // No row deleted means the record was removed elsewhere since it was loaded. Throwing
        // leaves the block before the commit and tells the user.
        if (db.exec(QStringLiteral("DELETE FROM tblBatchManagement WHERE vchID = ?"), {c.VchID}) == 0)
            throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("The batch change is not there any more."));
        mdlMain::InsertUserLog(db, 4, vch.VchType, kChangerWindow, QStringLiteral("VchNo : ") + c.VchNo, QString(), QString(),
                               QString(), QString::number(c.VchID));
        tx.commit();
        return true;
    } catch (const sd::DbError& e) {
        sd::TellSaveFailure(e, QStringLiteral("batch change"));
        return false;
    }
}

}  // namespace stock
