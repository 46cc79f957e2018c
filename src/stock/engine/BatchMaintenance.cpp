/*
 * Does the batch manager's work on stored batches: changing a code, re-entering a batch with other
 * rates or dates, deleting an unused batch, listing batches and setting them active or inactive.
 * Each function that writes first checks a right under batchManagerKey, then makes its changes and
 * a user log row in one transaction. Database errors are caught and told to the user there, so the
 * caller only sees the returned value. SaveBatch does not edit a batch in place: it posts the
 * whole quantity out and in again, reading dates with the batch changer's BatchChangeDate.
 */
#include "stock/engine/BatchMaintenance.h"

#include "books/BatchCodeChange.h"
#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/SaveFailure.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "shell/pickers/PickerSql.h"
#include "stock/engine/BatchChanger.h"
#include "stock/engine/StockJournalStore.h"

#include <QSqlQuery>

namespace stock {

namespace {

const QString kManagerWindow = QStringLiteral("frmBarCodePrint");

void refuse(const QString& text)
{
    sd::MsgBox(text, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
}

// No is passed as the default answer, and only a Yes lets the caller go on.
bool asked(const QString& text)
{
    return sd::MsgBox(text, sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) == sd::MsgResult::Yes;
}

}  // namespace

// Names the right that the functions here check. It is also the kind in their log rows, except for
// ChangeBarcode, which logs under a name of its own.
QString batchManagerKey()
{
    return QStringLiteral("BarCodeManager");
}

// Gives the number of fields changed, or -1 when the change was refused, declined or failed. A
// caller must test for a negative result, as 0 is not a failure.
int ChangeBarcode(sd::Db& db, const BarcodeChange& c)
{
    const QString newCode = c.NewCode.trimmed(), oldKey = c.OldKey.trimmed();
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, batchManagerKey(), false, QDate()))
        return -1;
    // Missing input ends the change without a message, unlike the refusals below.
    if (c.ItemID == 0 || oldKey.isEmpty() || newCode.isEmpty())
        return -1;
    // This lookup runs before the transaction, so it needs its own handler for database errors.
    try {
        if (mdlStock::BatchCodeOfOtherItem(db, c.ItemID, newCode)) {
            refuse(QStringLiteral("this batch code is connected with another item. change aborted"));
            return -1;
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return -1;
    }
    if (AppState.gblnMultiBatchRates && c.MRP == 0) {
        refuse(QStringLiteral("Enter MRP"));
        return -1;
    }
    if (newCode == oldKey) {
        refuse(QStringLiteral("the batch codes are same. change aborted"));
        return -1;
    }
    // This key is used only in the log row; ChangeBatchCode is given the new code itself. An
    // expiry text of NA is passed on as having no expiry.
    const QString newKey =
        mdlStock::BuildBatchUnique(mdlStock::GetBatchCode(newCode), c.MRP, c.Expiry.trimmed() != u"NA", c.Expiry);
    // The question comes before the transaction is opened, so no lock is held while the user
    // decides.
    if (!asked(QStringLiteral("Are you sure you want to change [") + c.OldKey + QStringLiteral("] to [") + c.NewCode +
               QStringLiteral("]\r\n This may make changes to your purchase,sales or any other connected transactions.Please "
                              "backup the database before proceeding. This will change BatchCodes Irrespective of MRP")))
        return -1;
    // A batch of the new key made by another computer between the read and the rename fails the
    // unit on the key; the change then runs again and merges into it.
    for (int attempt = 0;; ++attempt) {
        try {
            // Each attempt opens its own transaction, so the second starts afresh and sees the
            // batch that made the first one fail.
            sd::Transaction tx(db);
            const mdlStock::BatchCodeChange done = mdlStock::ChangeBatchCode(db, c.ItemID, oldKey, newCode);
            const QString item = c.ItemName + u',' + c.ItemCode;
            mdlMain::InsertUserLog(db, 1, QStringLiteral("BarCodeChanger"), kManagerWindow, item + QStringLiteral(", old Barcode ") + oldKey,
                                   item + QStringLiteral(", New Barcode ") + newKey, QString(), QString(), QStringLiteral("0"));
            tx.commit();
            sd::MsgBox(QStringLiteral(" updated  ") + QString::number(done.total()) + QStringLiteral(" fields"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return done.total();
        } catch (const sd::DbError& e) {
            // Only attempt 0 is repeated. A second violation, at attempt 1, falls through to the
            // message, so the loop runs at most twice.
            if (e.isUniqueViolation() && attempt == 0)
                continue;
            // Errors of the books carry a text meant for the user and are shown as they are;
            // others go through the general save failure message.
            if (dynamic_cast<const books::BooksError*>(&e))
                refuse(e.message());
            else
                sd::TellSaveFailure(e, QStringLiteral("batch code change"));
            return -1;
        }
    }
}

// Puts a day before a month text when expiry is kept by month: MAR/2026 becomes 01/MAR/2026. A
// text that already starts with a digit is only trimmed, so a second call changes nothing. The
// test for an empty text must stand before at(0).
QString MonthWiseText(const QString& text)
{
    const QString t = text.trimmed();
    if (AppState.gblnExpiryDateWise || t.isEmpty() || t.at(0).isDigit())
        return t;
    return QStringLiteral("01/") + t;
}

bool SaveBatch(sd::Db& db, BatchPanel& p)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, batchManagerKey(), false, QDate()))
        return false;
    if (p.BlnExpiry) {
        // An item with expiry must have a readable date before the question is asked; an item
        // without expiry skips both tests.
        if (!BatchChangeDate(p.ExpiryDate).isValid()) {
            refuse(QStringLiteral("Please Enter ExpiryDate"));
            return false;
        }
        // The length tells a month text from a full date: MAR/2026 has 8 characters and passes,
        // 01/MAR/2026 has 11 and is refused. This must come before MonthWiseText puts the day in
        // front.
        if (!AppState.gblnExpiryDateWise && p.ExpiryDate.trimmed().size() >= 9) {
            refuse(QStringLiteral("Please give Date in MMM/YYYY format"));
            return false;
        }
    }
    if (!asked(QStringLiteral(" A New Batch will be created if Details of batch changed")))
        return false;
    p.ExpiryOld = MonthWiseText(p.ExpiryOld);
    p.ExpiryDate = MonthWiseText(p.ExpiryDate);
    const QDate oldExpiry = BatchChangeDate(p.ExpiryOld), mfg = BatchChangeDate(p.MfgDate);
    QDate newExpiry = BatchChangeDate(p.ExpiryDate);
    // Without a readable new expiry the batch keeps its old one.
    if (!newExpiry.isValid())
        newExpiry = oldExpiry;
    // Both lines are built from the same panel values, so they differ only in expiry, quantity and
    // key. The rates are the edited ones on both sides, which is why the outgoing line needs the
    // stored key.
    auto line = [&](const QDate& expiry) {
        StockItemClass l;
        l.ItemID = p.ItemID;
        l.BatchCode = mdlStock::GetBatchCode(p.BatchText.trimmed());
        l.SRate = p.SRate;
        l.MRP = p.MRP;
        l.PRate = l.CRate = p.PRate;
        l.ExpiryDate = store::LineDateText(expiry);
        l.MfgDate = store::LineDateText(mfg);
        l.BlnExpiry = p.BlnExpiry;
        return l;
    };
    static const QString out = QStringLiteral("barcodemanager(-)"), in = QStringLiteral("barcodemanager(+)");
    try {
        sd::Transaction tx(db);
        // The lock is taken before the batch is read, so the quantity moved out is still the
        // quantity held.
        mdlStock::LockBatchRows(db, QString(), 0, {p.ItemID});
        // The batch chosen, as stored: an MRP edited on the panel would name another.
        const auto chosen = db.first(QStringLiteral("SELECT BatchUnique, Qty FROM tblStock WHERE ItemID = ? AND BatchUnique = ?"),
                                     {p.ItemID, p.BatchText.trimmed()});
        // Each save its own reference: a later save of the item never takes this one's movements.
        db.lockTable(QStringLiteral("tblStockHistory"), out);
        // Both postings share one reference, one above the highest used by either type: after 41
        // comes 42, and the first is 1. The table is locked beforehand so that two saves cannot
        // read the same maximum.
        const qint64 ref = db.scalar(QStringLiteral("SELECT COALESCE(MAX(RefId), 0) + 1 FROM tblStockHistory WHERE VchType IN (?, ?)"),
                                     {out, in})
                               .toLongLong();
        StockItemClass removal = line(oldExpiry);
        // The whole quantity is moved. When the text is not a stored key of this item, no key is
        // given and both postings carry 0.
        removal.Qty = chosen ? chosen->num(QStringLiteral("Qty")) : 0;
        if (chosen) {
            removal.BatchUnique = chosen->text(QStringLiteral("BatchUnique"));
            removal.KeyGiven = true;
        }
        const double qty = removal.Qty;
        // The batch is emptied before the new one is filled. If the details did not change, 12 out
        // and 12 in meet in the same batch and leave it at 12.
        mdlStock::PostStockEntry(db, out, mdlStock::StockOut, ref, QString(), removal, AppState.gdtAppDate, true, false, true,
                                 true);
        StockItemClass addition = line(newExpiry);
        addition.Qty = qty;
        mdlStock::PostStockEntry(db, in, mdlStock::StockIn, ref, QString(), addition, AppState.gdtAppDate, true, false, true,
                                 true);
        // The key is read from the line after the posting, because line() leaves it unset; this is
        // how the log shows the batch the stock went into.
        mdlMain::InsertUserLog(db, 1, batchManagerKey(), kManagerWindow, p.ItemName + QStringLiteral(", ") + p.BatchText.trimmed(),
                               addition.BatchUnique, QString(), QString(), QString::number(ref));
        tx.commit();
    } catch (const sd::DbError& e) {
        sd::TellSaveFailure(e, QStringLiteral("batch"));
        return false;
    }
    sd::MsgBox(QStringLiteral("Done"));
    return true;
}

bool DeleteBatch(sd::Db& db, const BatchPanel& p)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, batchManagerKey(), false, QDate()))
        return false;
    const QString t = p.BatchText.trimmed(), code = mdlStock::GetBatchCode(t);
    if (p.ItemID == 0 || t.isEmpty())
        return false;
    // By key when the key carries an MRP, else by code; always of the panel's item only.
    const qsizetype at = t.indexOf(u'@');
    // In A1@25@X the code is A1, and the part between the first two @ signs is the MRP, 25, so the
    // batch is deleted by its key. A1@0 has no MRP above zero and goes by the code A1, unless
    // rates are kept per batch. A text without @, or starting with it, also goes by code then.
    const bool byKey = AppState.gblnMultiBatchRates ||
                       (at >= 1 && fig::value(t.mid(code.size() + 1).section(u'@', 0, 0)) > 0);
    // One condition serves the count and both deletes, so the rows removed are chosen in the same
    // way as the rows counted.
    const QString where = byKey ? QStringLiteral("ItemID = ? AND BatchUnique = ?") : QStringLiteral("ItemID = ? AND BatchCode = ?");
    const sd::Params params{p.ItemID, byKey ? t : code};
    try {
        const int used = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblStockHistory WHERE ") + where, params).toInt();
        // A batch with any movement is kept, since its history would be lost with it.
        if (used > 0) {
            refuse(QStringLiteral("this batch is used ") + QString::number(used) + QStringLiteral(" Times. Can not delete it now"));
            return false;
        }
        if (!asked(QStringLiteral("Do you want to delete this batch permanently?")))
            return false;
        sd::Transaction tx(db);
        db.exec(QStringLiteral("DELETE FROM tblStockHistory WHERE ") + where, params);
        const int deleted = db.exec(QStringLiteral("DELETE FROM tblStock WHERE ") + where, params);
        mdlMain::InsertUserLog(db, 4, batchManagerKey(), kManagerWindow, p.ItemName + QStringLiteral(", ") + t, QString(), QString(),
                               QString(), QStringLiteral("0"));
        tx.commit();
        if (deleted > 0)
            sd::MsgBox(QStringLiteral("Deleted Batch successfully"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        // When tblStock had no such row the result is false and no success message appears.
        return deleted > 0;
    } catch (const sd::DbError& e) {
        sd::TellSaveFailure(e, QStringLiteral("batch"));
        return false;
    }
}

QVector<BatchListRow> ListBatches(sd::Db& db, const QString& search, bool zeroOnly)
{
    sd::Params p;
    QString filter;
    // Each filter starts with AND because it is added to the end of a query that already has a
    // WHERE.
    if (zeroOnly)
        filter += QStringLiteral(" AND s.Qty <= 0");
    if (!search.isEmpty()) {
        filter += QStringLiteral(" AND (replace(s.BatchCode, ' ', '') LIKE ?%1 OR replace(i.ItemName, ' ', '') LIKE ?%1)")
                      .arg(pickers::kEscape);
        // The pattern is bound twice, once for the batch code and once for the item name. Spaces
        // are removed from both columns, so a stored name matches however it is spaced.
        p << pickers::LikeAnywhere(search) << pickers::LikeAnywhere(search);
    }
    // The batches of vwStockQty (its items of stock), read as they lie with each item's place in
    // name order, ranked among the items alone; they are put in order here. Sorting every batch
    // by the case-blind name, or reading the batches item by item, cost far more than the read.
    struct Place {
        // The sort moves these small records instead of whole rows. The row is held by its index
        // and not by a pointer, because the vector may move its rows as it grows.
        qint64 nameRank;
        double qoh;
        qint64 stockId;
        qsizetype at;
    };
    QVector<BatchListRow> read;
    std::vector<Place> order;
    // DENSE_RANK gives equal names the same rank, so the batches of two items named alike are
    // ordered together by quantity. An item with no product type counts as type 0.
    db.eachValues(QStringLiteral("SELECT s.StockID, i.ItemName, i.ItemCode, s.BatchCode, s.Mrp, s.Qty, s.Active, i.NameRank "
                                 "FROM tblStock s CROSS JOIN (SELECT ItemID, ItemName, ItemCode, DENSE_RANK() OVER (ORDER BY "
                                 "ItemName) AS NameRank FROM tblItemMaster WHERE COALESCE(ProductTypeID, 0) = 0) i "
                                 "WHERE i.ItemID = s.ItemID") +
                      filter,
                  p, [&](const QSqlQuery& q) {
                      // This reference is good only until the next row is added, so it must not be
                      // kept beyond this call.
                      BatchListRow& r = read.emplace_back();
                      r.StockID = q.value(0).toLongLong();
                      r.ItemName = q.value(1).toString();
                      r.ItemCode = q.value(2).toString();
                      r.BatchCode = q.value(3).toString();
                      r.MRP = q.value(4).toDouble();
                      r.QOH = q.value(5).toDouble();
                      r.Active = q.value(6);
                      order.push_back({q.value(7).toLongLong(), r.QOH, r.StockID, read.size() - 1});
                      return true;
                  });
    // Items by name, an item's batches by quantity, largest first, then in the order they were made.
    std::sort(order.begin(), order.end(), [](const Place& a, const Place& b) {
        if (a.nameRank != b.nameRank)
            return a.nameRank < b.nameRank;
        if (a.qoh != b.qoh)
            return a.qoh > b.qoh;
        // StockID settles what is left equal, so the order is the same on every read although
        // std::sort does not keep equal elements in place.
        return a.stockId < b.stockId;
    });
    QVector<BatchListRow> out;
    out.reserve(read.size());
    // Each index occurs once in the order, so no row is used again after it has been moved out.
    for (const Place& at : order)
        out.push_back(std::move(read[at.at]));
    return out;
}

// Each pair is a StockID and its tick: a ticked batch is made inactive, an unticked one active
// again. Both directions are saved in one transaction.
bool DeactivateBatches(sd::Db& db, const QVector<QPair<qint64, bool>>& ticks)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, batchManagerKey(), false, QDate()))
        return false;
    try {
        sd::Transaction tx(db);
        int inactive = 0;
        // The ids are split by tick so that each update sets a single value for its whole list.
        for (bool ticked : {true, false}) {
            QVector<qint64> ids;
            for (const auto& [id, t] : ticks)
                if (t == ticked)
                    ids << id;
            // The log counts the batches ticked, including those that were inactive already.
            if (ticked)
                inactive = int(ids.size());
            // Blocks of 500 limit the number of parameters in a statement: 1200 ids go as 500, 500
            // and 200. With no ids the loop does not run, so an empty IN list is never sent.
            for (qsizetype at = 0; at < ids.size(); at += 500) {
                // The Active value must be first in the parameters, as its mark stands before the
                // id list; idMarks then adds the ids behind it.
                sd::Params params{ticked ? 0 : 1};
                const QString marks = sd::idMarks(ids.mid(at, 500), params);
                db.write(QStringLiteral("UPDATE tblStock SET Active = ? WHERE StockID IN (%1)").arg(marks), params);
            }
        }
        mdlMain::InsertUserLog(db, 1, batchManagerKey(), kManagerWindow, QString(),
                               QStringLiteral("Deactivated ") + QString::number(inactive) + QStringLiteral(" batches"), QString(),
                               QString(), QStringLiteral("0"));
        tx.commit();
        return true;
    } catch (const sd::DbError& e) {
        sd::TellSaveFailure(e, QStringLiteral("batch list"));
        return false;
    }
}

}  // namespace stock
