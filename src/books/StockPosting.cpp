#include "books/Stock.h"

#include "books/KeptMovements.h"

#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/db/Connections.h"
#include "platform/Messages.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace mdlStock {

namespace {

PickerRatesHook& pickerHook()
{
    static PickerRatesHook hook;
    return hook;
}

bool purchaseLike(const QString& VchType)
{
    const QString up = VchType.toUpper();
    return up.contains(QLatin1String("PURCHASE")) || up == QLatin1String("REPACKING");
}

QString itemCode(sd::Db& db, qint64 itemId)
{
    return db.scalar(QStringLiteral("SELECT ItemCode FROM tblItemMaster WHERE ItemID = ?"), {itemId}).toString();
}

bool keyTaken(sd::Db& db, const QString& key)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM tblStock WHERE BatchUnique = ?"), {key}).isValid();
}

bool codeTaken(sd::Db& db, const QString& code)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM tblStock WHERE BatchCode = ?"), {code}).isValid();
}

struct Dates {
    QDate expiry;
    QDate mfg;
};

void rebuildKey(StockItemClass& Line)
{
    Line.BatchUnique = BuildBatchUnique(Line.BatchCode, Line.MRP, Line.BlnExpiry, Line.ExpiryDate);
}

// Asks for a new code while the line's batch key belongs to another item; returns the number of Yes answers.
int resolveForeignBatch(sd::Db& db, StockItemClass& Line, const QDate& VchDate)
{
    int k = 0;
    for (;;) {
        const auto other = db.first(QStringLiteral("SELECT s.ItemID, i.ItemCode FROM tblStock s LEFT JOIN tblItemMaster i "
                                                   "ON i.ItemID = s.ItemID WHERE s.BatchUnique = ? AND s.ItemID <> ?"),
                                    {Line.BatchUnique, Line.ItemID});
        if (!other)
            return k;
        const QString question = QStringLiteral("The batchCode ") + Line.BatchCode +
                                 QStringLiteral(" is already used for another Item [ ") + other->text("ItemCode") +
                                 QStringLiteral(" ] (Manufacturer BarCode). Do you want to auto assign next batch code ");
        if (sd::MsgBox(question, sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
            throw books::BatchDeclined(QStringLiteral("The batch code %1 is used for another item [ %2 ]; the voucher was not saved.")
                                           .arg(Line.BatchCode, other->text("ItemCode")));
        ++k;
        Line.BatchCode = FormatBatchCode(QString::number(NextBatchNumber(db) + k), VchDate);
        rebuildKey(Line);
    }
}

// Touches the line's existing batch row; true when the item has it.
bool touchBatchRow(sd::Db& db, const QString& VchType, StockItemClass& Line, const Dates& dt, bool blnUpdateRates)
{
    if (!AppState.gblnBatchCode) {
        // One batch row per item: movements go to the item's first row.
        const auto row = db.first(QStringLiteral("SELECT BatchUnique FROM tblStock WHERE ItemID = ? ORDER BY StockID LIMIT 1"),
                                  {Line.ItemID});
        if (row)
            Line.BatchUnique = row->text("BatchUnique");
        return row.has_value();
    }
    if (blnUpdateRates && AppState.gblnMultiBatchRates)
        return db.exec(QStringLiteral("UPDATE tblStock SET LastEnteredVchtype = ?, LastEnteredVchNo = ?, Active = 1, "
                                      "ExpiryDateDt = ?, MfgDateDt = ?, ExpiryDate = ?, MfgDate = ?, pRate = ?, Crate = ?, "
                                      "SRate = ? WHERE BatchUnique = ? AND ItemID = ?"),
                       {VchType, Line.VchNo, dt.expiry, dt.mfg, Line.ExpiryDate, Line.MfgDate, Line.PRate,
                        Round5(Line.CRate), Line.SRate, Line.BatchUnique, Line.ItemID}) > 0;
    if (blnUpdateRates)
        return db.exec(QStringLiteral("UPDATE tblStock SET Active = 1, ExpiryDateDt = ?, MfgDateDt = ?, ExpiryDate = ?, "
                                      "MfgDate = ?, Mrp = ?, Crate = ?, pRate = ?, SRate = ? WHERE BatchCode = ? AND ItemID = ?"),
                       {dt.expiry, dt.mfg, Line.ExpiryDate, Line.MfgDate, Line.MRP, Round5(Line.CRate), Line.PRate,
                        Line.SRate, Line.BatchCode, Line.ItemID}) > 0;
    // A batch row of another item is never handed over: its movements would stay with that item.
    if (AppState.gblnMultiBatchRates)
        return db.scalar(QStringLiteral("SELECT 1 FROM tblStock WHERE BatchUnique = ? AND ItemID = ?"),
                         {Line.BatchUnique, Line.ItemID})
            .isValid();
    return db.scalar(QStringLiteral("SELECT 1 FROM tblStock WHERE BatchCode = ? AND ItemID = ?"), {Line.BatchCode, Line.ItemID})
        .isValid();
}

void createBatchRow(sd::Db& db, const QString& VchType, StockItemClass& Line, const QDate& VchDate, const Dates& dt,
                    bool blnAutoBatch, int k)
{
    // Stock is kept for items of the item master only: a line of a deleted item would leave a
    // batch that belongs to nothing.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM tblItemMaster WHERE ItemID = ?"), {Line.ItemID}).isValid())
        throw books::BooksError(QStringLiteral("The item with id %1 is not in the item master; the voucher was not saved.")
                                    .arg(Line.ItemID));
    qint64 number = 0;
    qint64 batchID = 0;
    const qint64 next = NextBatchNumber(db);
    if (AppState.gblnBatchCode) {
        if (purchaseLike(VchType))
            number = next + k;
        else
            number = k > 0 ? next + 2 * k : 0;
        // A generated code always comes from the batch counter, so codes of different items never meet.
        if (blnAutoBatch && number < 1)
            number = next;
        if (number == 1)
            number = 100;
        if (blnAutoBatch) {
            Line.BatchCode = FormatBatchCode(QString::number(number), VchDate);
            batchID = number;
        } else {
            batchID = number < 1 ? 1 : -number;
        }
        rebuildKey(Line);
    } else {
        number = next;
        Line.BatchCode = QString::number(number);
        batchID = number;
        Line.BatchUnique = Line.BatchCode;
    }
    // A taken key: a generated code moves on to the next number; a code typed by hand is refused.
    // A generated code also passes over a code that a batch has at another rate: it names one batch.
    const bool generated = AppState.gblnBatchCode && blnAutoBatch;
    while (keyTaken(db, Line.BatchUnique) || (generated && codeTaken(db, Line.BatchCode))) {
        if (AppState.gblnBatchCode && !blnAutoBatch)
            throw books::BooksError(QStringLiteral("Batch Code  OR SERIAL NUMBER repeated.  ") + itemCode(db, Line.ItemID) +
                                    QStringLiteral("  Please check for a valid batch Number( check Prate And MRP changed in case of MMRP)") +
                                    QStringLiteral("\nThe batch %1 belongs to another item.").arg(Line.BatchUnique));
        ++number;
        if (batchID > 0)
            batchID = number;
        Line.BatchCode = FormatBatchCode(QString::number(number), VchDate);
        if (AppState.gblnBatchCode)
            rebuildKey(Line);
        else
            Line.BatchUnique = Line.BatchCode;
    }
    db.exec(QStringLiteral("INSERT INTO tblStock (ItemID, BAtch, pRate, SRate, Mrp, BatchCode, batchID, Crate, Active, "
                           "ExpiryDateDt, MfgDateDt, ExpiryDate, MfgDate, BatchUnique, LastEnteredVchtype, LastEnteredVchNo, Qty) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 0)"),
            {Line.ItemID, Line.BatchCode, Line.PRate, Line.SRate, Line.MRP, Line.BatchCode, batchID, Round5(Line.CRate),
             dt.expiry, dt.mfg, Line.ExpiryDate, Line.MfgDate, Line.BatchUnique, VchType, Line.VchNo});
}

// The cost layers and serial numbers that hang on a voucher's movements.
void removeLayersAndSerials(sd::Db& db, const QString& VchType, qint64 RefID)
{
    db.write(QStringLiteral("DELETE FROM tblItemRates WHERE VchType = ? AND RefID = ?"), {VchType, RefID});
    db.write(QStringLiteral("DELETE FROM tblStockHistorySerialNo WHERE VchType = ? AND RefId = ?"), {VchType, RefID});
}

// The batch rows the voucher moved, locked in StockID order as every saver takes them, before
// the deletes' triggers take each in the order of its movements (a voucher deleted on its own
// has locked none ahead). With the deletes' message on the server.
void lockVoucherBatchRows(sd::Db& db, const QString& VchType, qint64 RefID)
{
    if (!db.rowLock().isEmpty())
        db.write(QStringLiteral("SELECT StockID FROM tblStock WHERE ItemID IN (SELECT ItemID FROM tblStockHistory "
                                "WHERE VchType = ? AND RefId = ?) ORDER BY StockID") +
                     db.rowLock(),
                 {VchType, RefID});
}

void removeVoucher(sd::Db& db, const QString& VchType, qint64 RefID, const QString& AdnlRefID)
{
    removeLayersAndSerials(db, VchType, RefID);
    if (AdnlRefID.isEmpty())
        db.write(QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = ? AND RefId = ?"), {VchType, RefID});
    else
        db.write(QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = ? AND RefId = ? AND AdnlRefID = ?"),
                 {VchType, RefID, AdnlRefID});
}

}  // namespace

double Round5(double v)
{
    return std::round(v * 100000.0) / 100000.0;
}

QString GetBatchCode(const QString& Text)
{
    const int at = Text.indexOf(u'@');
    return at < 0 ? Text : Text.left(at);
}

QDate ParseLineDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    for (const char* f : {"dd/MMM/yyyy", "d/MMM/yyyy", "dd-MMM-yyyy", "d-MMM-yyyy", "yyyy-MM-dd", "dd/MM/yyyy", "d/M/yyyy",
                          "dd-MM-yyyy", "dd/MMM/yy", "dd-MMM-yy", "dd/MM/yy"}) {
        QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) {
            if (d.year() < 1950 && QString::fromLatin1(f).endsWith(QLatin1String("yy")) &&
                !QString::fromLatin1(f).endsWith(QLatin1String("yyyy")))
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

QString BuildBatchUnique(const QString& BatchCode, double MRP, bool BlnExpiry, const QString& ExpiryDate)
{
    if (!AppState.gblnMultiBatchRates)
        return BatchCode;
    QString key = BatchCode + u'@' + mdlMain::NumberText(MRP, 2);
    if (BlnExpiry) {
        const QDate d = ParseLineDate(ExpiryDate);
        key += u'@' + (d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QString());
    }
    return key;
}

QString FormatBatchCode(const QString& Number, const QDate& InvDate)
{
    const QDate work = AppState.gdtAppDate.isValid() ? AppState.gdtAppDate : QDate::currentDate();
    auto part = [&](const QString& s) {
        const QString t = s.trimmed();
        if (t.compare(QLatin1String("<YEARMONTH>"), Qt::CaseInsensitive) == 0)
            return QString(QChar(65 + work.year() % 1000)) + QStringLiteral("%1").arg(work.month(), 2, 10, QLatin1Char('0'));
        if (t.compare(QLatin1String("<INVDATE>"), Qt::CaseInsensitive) == 0)
            return InvDate.toString(QStringLiteral("dd/MM/yy"));
        return t;
    };
    return part(AppState.gstrBatchPrefix) + Number.trimmed() + part(AppState.gstrBatchSuffix);
}

qint64 NextBatchNumber(sd::Db& db)
{
    return mdlControlManager::GetNextID(db, QStringLiteral("tblStock"), QStringLiteral("batchID"), QStringLiteral("batchID > 0"));
}

void MarkStockChanged(sd::Db& db)
{
    // Written only when it changes, so saves on several computers do not queue on the setting's row.
    db.write(QStringLiteral("UPDATE tblAppSettings SET ValueName = '1' WHERE KeyName = 'DATACHANGED' "
                            "AND (ValueName IS NULL OR ValueName <> '1')"));
}

void SetPickerRatesHook(PickerRatesHook hook)
{
    pickerHook() = std::move(hook);
}

QString BatchKey(qint64 ItemID, const QString& BatchUnique)
{
    // Batch keys compare without regard to case, as the database compares them.
    return QString::number(ItemID) + u'@' + BatchUnique.toCaseFolded();
}

double StockOnHand::batch(qint64 ItemID, const QString& BatchUnique) const
{
    return batches.value(BatchKey(ItemID, BatchUnique));
}

double StockOnHand::item(qint64 ItemID) const
{
    return items.value(ItemID);
}

namespace {

// The batch rows a voucher's lines may post to: every batch of their items and every row that
// holds one of their batch keys (another item's included, for the clash check).
QString batchRowsCondition(const QVector<qint64>& itemIds, const QStringList& keys, sd::Params& params)
{
    QStringList parts;
    if (!itemIds.isEmpty()) {
        QStringList marks;
        for (qint64 id : itemIds) {
            marks << QStringLiteral("?");
            params << id;
        }
        parts << QStringLiteral("ItemID IN (%1)").arg(marks.join(u','));
    }
    if (!keys.isEmpty()) {
        QStringList marks;
        for (const QString& k : keys) {
            marks << QStringLiteral("?");
            params << k;
        }
        parts << QStringLiteral("BatchUnique IN (%1)").arg(marks.join(u','));
    }
    return parts.isEmpty() ? QStringLiteral("1 = 0") : parts.join(QStringLiteral(" OR "));
}

struct BatchRow {
    qint64 itemId = 0;
    QString batchCode, batchUnique;
    qint64 stockId = 0;  // 0 for a row made in this unit
};

// What the lines' batch rows hold, as read once for the voucher and kept up to date as rows are made.
struct BatchRows {
    QHash<QString, BatchRow> byKey;         // case-folded BatchUnique
    QHash<qint64, QString> firstOfItem;     // the item's first row (lowest StockID): its BatchUnique
    QSet<QString> codes;                    // BatchKey(ItemID, BatchCode)
    void add(const BatchRow& r)
    {
        byKey.insert(r.batchUnique.toCaseFolded(), r);
        if (!firstOfItem.contains(r.itemId))
            firstOfItem.insert(r.itemId, r.batchUnique);
        codes.insert(BatchKey(r.itemId, r.batchCode));
    }
};

}  // namespace

void LockBatchRows(sd::Db& db, const QString& VchType, qint64 RefID, const QVector<qint64>& ItemIDs)
{
    if (db.rowLock().isEmpty())
        return;
    sd::Params p;
    const QString rows = batchRowsCondition(ItemIDs, {}, p);
    p << VchType << RefID;
    db.write(QStringLiteral("SELECT StockID FROM tblStock WHERE %1 OR ItemID IN (SELECT ItemID FROM tblStockHistory "
                            "WHERE VchType = ? AND RefId = ?) ORDER BY StockID")
                 .arg(rows) +
                 db.rowLock(),
             p);
}

struct StockRowsRead::Data {
    QVector<Dates> dates;
    BatchRows known;
    // The rows' condition, and the needs checked when the rows are locked at the write.
    QVector<qint64> itemIds;
    QStringList keys;
    bool lockAtWrite = false;
    bool byMovements = false;
    QVector<StockNeed> needs;
};

namespace {

// Locks the batch rows a read took without a lock, in key order as every saver takes them, and
// fails the unit should one of the needs no longer be covered by the stock the rows hold. Sent with
// the unit's next message, ahead of the movements whose trigger changes those rows: the stock
// seen here is the stock the movements leave, as no other saver can change it meanwhile.
void lockAtWrite(sd::Db& db, const StockRowsRead::Data& read)
{
    if (read.itemIds.isEmpty() && read.keys.isEmpty())
        return;
    sd::Params p;
    const QString where = batchRowsCondition(read.itemIds, read.keys, p);
    db.write(QStringLiteral("SELECT StockID FROM tblStock WHERE %1 ORDER BY StockID").arg(where) + db.rowLock(), p);
    if (read.needs.isEmpty())
        return;
    // Summed as the save sums what it read (rows in key order), so both tell a shortfall alike.
    QStringList rows;
    sd::Params q;
    for (const StockNeed& n : read.needs) {
        rows << QStringLiteral("(CAST(? AS BIGINT), CAST(? AS INT), CAST(? AS CITEXT), CAST(? AS DOUBLE PRECISION))");
        q << n.ItemID << (n.AllBatches ? 1 : 0) << n.BatchUnique << n.Qty;
    }
    db.write(QStringLiteral("SELECT %1(n.item) FROM (VALUES %2) AS n (item, whole, batch, qty) WHERE n.qty > "
                            "COALESCE((SELECT SUM(s.Qty ORDER BY s.StockID) FROM tblStock s WHERE s.ItemID = n.item "
                            "AND (n.whole = 1 OR COALESCE(s.BatchUnique, '') = n.batch)), 0)")
                 .arg(QLatin1String(companydb::steps::kStockShortFunction), rows.join(u',')),
             q);
}

}  // namespace

StockRowsRead ReadStockRows(sd::Db& db, QVector<StockItemClass>& Lines, const StockCheck& check,
                            const StockRowLocking& locking, KeptMovements* kept)
{
    StockRowsRead read{std::make_shared<StockRowsRead::Data>()};
    const int n = static_cast<int>(Lines.size());
    QVector<Dates>& dates = read.d->dates;
    dates.resize(n);
    QVector<qint64>& itemIds = read.d->itemIds;
    QStringList& keys = read.d->keys;
    QSet<qint64> seenItems;
    QSet<QString> seenKeys;
    const QDate today = QDate::currentDate();
    for (int i = 0; i < n; ++i) {
        StockItemClass& Line = Lines[i];
        Dates& dt = dates[i];
        dt.expiry = ParseLineDate(Line.ExpiryDate);
        if (!dt.expiry.isValid())
            dt.expiry = QDate(2020, 12, 31);
        dt.mfg = ParseLineDate(Line.MfgDate);
        if (!dt.mfg.isValid())
            dt.mfg = today;
        if (AppState.gblnBatchCode) {
            Line.BatchCode = GetBatchCode(Line.BatchCode);
            if (!Line.KeyGiven || Line.BatchUnique.isEmpty())
                rebuildKey(Line);
            if (!seenKeys.contains(Line.BatchUnique.toCaseFolded())) {
                seenKeys.insert(Line.BatchUnique.toCaseFolded());
                keys << Line.BatchUnique;
            }
        } else {
            Line.BatchCode.clear();
        }
        if (!seenItems.contains(Line.ItemID)) {
            seenItems.insert(Line.ItemID);
            itemIds << Line.ItemID;
        }
    }

    // The batch rows of all lines in one read, taken in key order so that two vouchers on the
    // server wait for each other's rows instead of each holding what the other needs.
    BatchRows& known = read.d->known;
    read.d->lockAtWrite = locking.atWrite && !db.rowLock().isEmpty();
    if (read.d->lockAtWrite) {
        read.d->needs = locking.needs;
        read.d->byMovements = locking.byMovements;
    }
    StockOnHand onHand;
    {
        sd::Params p;
        const QString where = batchRowsCondition(itemIds, keys, p);
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT StockID, ItemID, BatchCode, BatchUnique, Qty FROM tblStock "
                                                       "WHERE %1 ORDER BY StockID")
                                                .arg(where) +
                                            (read.d->lockAtWrite ? QString() : db.rowLock()),
                                        p)) {
            BatchRow b{r.id(QStringLiteral("ItemID")), r.text(QStringLiteral("BatchCode")), r.text(QStringLiteral("BatchUnique")),
                       r.id(QStringLiteral("StockID"))};
            known.add(b);
            double qty = r.num(QStringLiteral("Qty"));
            if (kept)
                qty = kept->withoutOld(b.itemId, b.batchUnique, qty);
            onHand.batches[BatchKey(b.itemId, b.batchUnique)] += qty;
            onHand.items[b.itemId] += qty;
        }
    }
    if (check)
        check(onHand);
    return read;
}

void WriteStockEntries(sd::Db& db, const StockRowsRead& Read, const QString& VchType, int Mode, qint64 RefID,
                       const QString& AdnlRefID, QVector<StockItemClass>& Lines, const QDate& VchDate, bool blnKeepRows,
                       bool blnAutoBatch, bool blnSkipBatchCheck, bool blnUpdateRates, KeptMovements* kept)
{
    if ((Mode != StockIn && Mode != StockOut) || !Read.d || Read.d->dates.size() != Lines.size())
        return;
    const int n = static_cast<int>(Lines.size());
    const QVector<Dates>& dates = Read.d->dates;
    BatchRows& known = Read.d->known;
    // Left to the movements only when nothing here changes a batch row before them: no need to
    // check, no movements taken out, no rates or other item's batch to touch.
    bool lockedByMovements = Read.d->lockAtWrite && Read.d->byMovements && Read.d->needs.isEmpty() && blnKeepRows &&
                             !blnUpdateRates;
    // A line whose batch code another item holds: its code is resolved (and a batch row touched)
    // before the movements.
    const bool checkCodes = AppState.gblnBatchCode && !blnSkipBatchCheck;
    auto otherItemsCode = [&known](const StockItemClass& Line) {
        const auto other = known.byKey.constFind(Line.BatchUnique.toCaseFolded());
        return other != known.byKey.constEnd() && other->itemId != Line.ItemID;
    };
    if (lockedByMovements && checkCodes)
        lockedByMovements = std::none_of(Lines.cbegin(), Lines.cend(), otherItemsCode);
    if (Read.d->lockAtWrite && !lockedByMovements)
        lockAtWrite(db, *Read.d);
    Read.d->lockAtWrite = false;
    for (int i = 0; i < n; ++i) {
        StockItemClass& Line = Lines[i];
        int k = 0;
        if (checkCodes && otherItemsCode(Line))
            k = resolveForeignBatch(db, Line, VchDate);
        bool exists = false;
        if (!AppState.gblnBatchCode) {
            const auto first = known.firstOfItem.constFind(Line.ItemID);
            exists = first != known.firstOfItem.constEnd();
            if (exists) {
                Line.BatchUnique = *first;
                // The item's one batch names the movement, whatever code (none, once loaded
                // again) the line came with: a voucher saved again writes what it first wrote.
                if (const auto row = known.byKey.constFind(first->toCaseFolded()); row != known.byKey.constEnd())
                    Line.BatchCode = row->batchCode;
            }
        } else if (blnAutoBatch && Mode == StockIn) {
            // A received line whose code the posting gives is a batch of its own, never another
            // line's or voucher's batch that happens to hold the code it showed.
            exists = false;
        } else if (blnUpdateRates || k > 0) {
            exists = touchBatchRow(db, VchType, Line, dates[i], blnUpdateRates);
        } else if (AppState.gblnMultiBatchRates) {
            const auto row = known.byKey.constFind(Line.BatchUnique.toCaseFolded());
            exists = row != known.byKey.constEnd() && row->itemId == Line.ItemID;
        } else {
            exists = known.codes.contains(BatchKey(Line.ItemID, Line.BatchCode));
        }
        if (!exists) {
            createBatchRow(db, VchType, Line, VchDate, dates[i], blnAutoBatch, k);
            known.add({Line.ItemID, Line.BatchCode, Line.BatchUnique});
        }
    }

    if (!blnKeepRows) {
        sd::Params p{VchType, RefID};
        QStringList marks;
        for (const StockItemClass& Line : std::as_const(Lines))
            if (Line.ItemID != 0) {
                marks << QStringLiteral("?");
                p << Line.ItemID;
            }
        if (!marks.isEmpty()) {
            QString sql = QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = ? AND RefId = ? AND ItemID IN (%1)")
                              .arg(marks.join(u','));
            if (!AdnlRefID.isEmpty()) {
                sql += QStringLiteral(" AND AdnlRefID = ?");
                p << AdnlRefID;
            }
            db.exec(sql, p);
        }
    }
    MarkStockChanged(db);

    // The movements, then what hangs on them: cost layers of receipts and serial numbers.
    const bool in = Mode == StockIn;
    QVector<int> received;
    bool serials = false;
    for (int i = 0; i < n; ++i) {
        StockItemClass& Line = Lines[i];
        if (in && Line.Qty > 0) {
            if (Line.CRate == 0)
                Line.CRate = Line.PRate;
            received << i;
        }
        for (int s = 0; s + 1 < Line.SerialNos.size() && !serials; ++s)
            serials = !Line.SerialNos.at(s).trimmed().isEmpty();
    }
    // Each movement's trigger locks its batch row: in key order, as every saver locks them, so that
    // two vouchers wait for each other's rows instead of each holding what the other needs.
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (lockedByMovements) {
        auto key = [&](int i) {
            const auto row = known.byKey.constFind(Lines[i].BatchUnique.toCaseFolded());
            return row == known.byKey.constEnd() || row->stockId == 0 ? std::numeric_limits<qint64>::max() : row->stockId;
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    }
    auto movement = [&](int i, sd::Params& moves) {
        const StockItemClass& Line = Lines[i];
        moves << VchDate << VchType << RefID << AdnlRefID << Line.ItemID << (in ? Line.Qty : 0.0) << (in ? 0.0 : Line.Qty)
              << Line.BatchCode << (in ? Line.Qty * Line.PRate : 0.0) << (in ? 0.0 : Line.Qty * Line.CRate)
              << (in ? Line.Qty * Line.SRate : 0.0) << (in ? 0.0 : Line.Qty * Line.SRate) << (in ? Line.Qty * Line.MRP : 0.0)
              << (in ? 0.0 : Line.Qty * Line.MRP) << (in ? Line.FreeQty : 0.0) << (in ? 0.0 : Line.FreeQty) << Line.BatchCode
              << Line.PRate << Line.SRate << Line.MRP << Line.blnDamaged << Line.BatchUnique << dates[i].expiry;
    };
    // An edited voucher's old movements that a new one repeats stay where they are (not with
    // serial numbers, which name the movement they belong to: those are all written anew).
    if (kept && blnKeepRows && !serials) {
        QVector<sd::Params> values(n);
        for (int k = 0; k < n; ++k)
            movement(order[k], values[k]);
        QVector<int> write;
        for (const int k : kept->unmatched(values))
            write << order[k];
        order = write;
    }
    const int moved = static_cast<int>(order.size());
    const QVector<qint64> written =
        db.insertRowsOf(QStringLiteral("tblStockHistory"), KeptMovements::MovementColumns(), moved,
                        [&](int k, sd::Params& moves) { movement(order[k], moves); }, serials ? QStringLiteral("StockHisId") : QString());
    QVector<qint64> hisIds(written.isEmpty() ? 0 : n);
    for (int k = 0; k < written.size() && k < moved; ++k)
        hisIds[order[k]] = written[k];
    db.insertRowsOf(QStringLiteral("tblItemRates"),
                    {QStringLiteral("ItemID"), QStringLiteral("Vchdate"), QStringLiteral("VchType"), QStringLiteral("RefID"),
                     QStringLiteral("Qty"), QStringLiteral("Prate"), QStringLiteral("Crate"), QStringLiteral("SRate"),
                     QStringLiteral("MRP")},
                    int(received.size()), [&](int k, sd::Params& layers) {
                        const StockItemClass& Line = Lines[received[k]];
                        layers << Line.ItemID << VchDate << VchType << RefID << Line.Qty << Line.PRate << Line.CRate
                               << Line.SRate << Line.MRP;
                    });
    if (serials) {
        sd::Params rows;
        for (int i = 0; i < n; ++i) {
            const StockItemClass& Line = Lines[i];
            for (int s = 0; s + 1 < Line.SerialNos.size(); ++s) {
                const QString serial = Line.SerialNos.at(s).trimmed();
                if (!serial.isEmpty())
                    rows << hisIds.value(i) << VchType << RefID << serial << (in ? 1 : 0) << (in ? 0 : 1) << Line.ItemID;
            }
        }
        db.insertRows(QStringLiteral("tblStockHistorySerialNo"),
                      {QStringLiteral("StkHisID"), QStringLiteral("VchType"), QStringLiteral("RefId"), QStringLiteral("SerialNo"),
                       QStringLiteral("QtyIN"), QStringLiteral("QtyOut"), QStringLiteral("ItemID")},
                      rows);
    }

    for (StockItemClass& Line : Lines) {
        if (Line.ItemID > 0 && blnUpdateRates && in && Line.Qty > 0) {
            const int changed = db.exec(QStringLiteral("UPDATE tblItemMaster SET LCrate = ?, Prate = ?, Srate = ?, MRP = ? WHERE ItemID = ?"),
                                        {Line.CRate, Line.PRate, Line.SRate, Line.MRP, Line.ItemID});
            if (changed > 0 && pickerHook()) {
                try {
                    pickerHook()(Line.ItemID, Line.PRate, Line.SRate, Line.MRP);
                } catch (...) {
                    // The picker only shows rates; it must never fail a save.
                }
            }
        }
        Line.ItemID = 0;
        Line.Qty = 0;
        Line.PRate = 0;
        Line.SRate = 0;
        Line.MRP = 0;
        Line.FreeQty = 0;
        Line.blnDamaged = 0;
    }
}

void PostStockEntries(sd::Db& db, const QString& VchType, int Mode, qint64 RefID, const QString& AdnlRefID,
                      QVector<StockItemClass>& Lines, const QDate& VchDate, bool blnKeepRows, bool blnAutoBatch,
                      bool blnSkipBatchCheck, bool blnUpdateRates, const StockCheck& check)
{
    if (Mode != StockIn && Mode != StockOut)
        return;
    const StockRowsRead read = ReadStockRows(db, Lines, check);
    WriteStockEntries(db, read, VchType, Mode, RefID, AdnlRefID, Lines, VchDate, blnKeepRows, blnAutoBatch,
                      blnSkipBatchCheck, blnUpdateRates);
}

void PostStockEntry(sd::Db& db, const QString& VchType, int Mode, qint64 RefID, const QString& AdnlRefID,
                    StockItemClass& Line, const QDate& VchDate, bool blnKeepRows, bool blnAutoBatch,
                    bool blnSkipBatchCheck, bool blnUpdateRates)
{
    if (Mode == StockIn || Mode == StockOut) {
        QVector<StockItemClass> one{Line};
        PostStockEntries(db, VchType, Mode, RefID, AdnlRefID, one, VchDate, blnKeepRows, blnAutoBatch, blnSkipBatchCheck,
                         blnUpdateRates);
        Line = one.first();
        return;
    }
    if (Mode != StockRemove)
        return;
    lockVoucherBatchRows(db, VchType, RefID);
    if (!AppState.gblnBatchCode)
        Line.BatchCode.clear();
    if (!blnKeepRows && Line.ItemID != 0) {
        if (AdnlRefID.isEmpty())
            db.write(QStringLiteral("DELETE FROM tblStockHistory WHERE ItemID = ? AND VchType = ? AND RefId = ?"),
                     {Line.ItemID, VchType, RefID});
        else
            db.write(QStringLiteral("DELETE FROM tblStockHistory WHERE ItemID = ? AND VchType = ? AND RefId = ? AND AdnlRefID = ?"),
                     {Line.ItemID, VchType, RefID, AdnlRefID});
    }
    MarkStockChanged(db);
    removeVoucher(db, VchType, RefID, AdnlRefID);
}

void RemoveStockBesideMovements(sd::Db& db, const QString& VchType, qint64 RefID)
{
    lockVoucherBatchRows(db, VchType, RefID);
    MarkStockChanged(db);
    removeLayersAndSerials(db, VchType, RefID);
}

void PostStockEntry(const QString& VchType, int Mode, qint64 RefID, const QString& AdnlRefID, StockItemClass& Line,
                    const QDate& VchDate, bool blnKeepRows, bool blnAutoBatch, bool blnSkipBatchCheck, bool blnUpdateRates)
{
    PostStockEntry(sd::gcnCompany(), VchType, Mode, RefID, AdnlRefID, Line, VchDate, blnKeepRows, blnAutoBatch,
                   blnSkipBatchCheck, blnUpdateRates);
}

}  // namespace mdlStock
