/*
 * Rebuilds the BatchUnique key that ties movements in tblStockHistory to batch rows in tblStock:
 * batch code, price and, for items with expiry, the expiry date, or the bare code when
 * AppState.gblnMultiBatchRates is off. Both entry points work through runUnit, in one transaction.
 * Their order is fixed: movements are rekeyed while the batches still have their old keys, then
 * the batches take provisional keys, then final ones. Keys are built either by SQL statements or
 * row by row with progress; within a run, movements and batches must get the same form of key or
 * they no longer meet.
 */
#include "maintenance/engine/BatchKeys.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/db/Dialect.h"

#include <QHash>
#include <QLocale>
#include <QRandomGenerator>
#include <QSet>

namespace maintenance {

QString MajorUpdateQuestion()
{
    return QStringLiteral("This is a major Updation. it may take few minutes depending on your transaction volume. Please do "
                          "not use software till the updation get completed. turn off client systems. Continue ?");
}

QString NoMrpRefusal()
{
    return QStringLiteral("problems found with Stock History. You can't alter right now. Please contact Harnwick for further "
                          "changes ");
}

namespace {

// Thrown by Progress::step and caught in runUnit, so that a cancel leaves loops and database
// callbacks at once and never reaches the commit.
struct Cancelled {};

const QString kExpiryItems = QStringLiteral("SELECT ItemID FROM tblItemMaster WHERE BlnExpiry = 1");
const QString kOtherItems = QStringLiteral("SELECT ItemID FROM tblItemMaster WHERE COALESCE(BlnExpiry, 0) = 0");

class Progress {
public:
    Progress(const KeyProgress& fn, int total) : fn_(fn), total_(total) {}
    // Calls back on each 256th row and on the last: with 600 rows, at 256, 512 and 600. A cancel
    // is noticed only at those points.
    void step(const QString& caption)
    {
        ++done_;
        if (fn_ && (done_ % 256 == 0 || done_ == total_) && !fn_(done_, total_, caption))
            throw Cancelled{};
    }

private:
    // A reference, not a copy, so the callback has to outlive this object.
    const KeyProgress& fn_;
    int total_;
    int done_ = 0;
};

// A line's expiry as typed: a full date, or a month ("11/26") taken as its first day.
QDate typedExpiry(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    // The longest month form, "Nov/2026", has 8 characters, so longer text is read as a full date.
    if (t.size() > 8)
        return mdlStock::ParseLineDate(t);
    const QString day1 = QStringLiteral("01/") + t;
    for (const char* f : {"dd/MM/yy", "dd/MMM/yy", "dd/MM/yyyy", "dd/MMM/yyyy"}) {
        QDate d = QLocale::c().toDate(day1, QString::fromLatin1(f));
        // Qt reads a two-digit year as 19xx: "11/26" becomes "01/11/26", then 1 November 1926, and
        // is moved to 2026. "11/50" stays in 1950.
        if (d.isValid())
            return d.year() < 1950 ? d.addYears(100) : d;
    }
    return mdlStock::ParseLineDate(day1);
}

// The movements of expiry items' purchase and stock-voucher lines take the expiry of their line.
void movementExpiries(sd::Db& db)
{
    // The line's own item only: another item's batch of the same code on the voucher keeps its expiry.
    const QString update = QStringLiteral("UPDATE tblStockHistory SET Expirydate = ? WHERE BatchCode = ? AND MRP = ? AND "
                                          "VchType = ? AND RefId = ? AND ItemID = ?");
    for (const sd::Row& r : db.rows(QStringLiteral(
             "SELECT pi.BAtch, pi.MRP, pi.expirydate, pi.ItemId, p.VchType, p.InvId FROM tblPurchaseItem pi INNER JOIN tblPurchase p ON "
             "p.InvId = pi.InvID WHERE pi.expirydate IS NOT NULL AND pi.ItemId IN (%1)")
                                        .arg(kExpiryItems)))
        db.write(update, {r.date(QStringLiteral("expirydate")), mdlStock::GetBatchCode(r.text(QStringLiteral("BAtch"))),
                          r.num(QStringLiteral("MRP")), r.text(QStringLiteral("VchType")), r.id(QStringLiteral("InvId")),
                          r.id(QStringLiteral("ItemId"))});
    for (const sd::Row& r : db.rows(QStringLiteral(
             "SELECT d.BatchCode, d.mrp, d.ExpiryDate, d.ItemID, j.VchType, j.VchID FROM tblStockJournalDetail d INNER JOIN "
             "tblStockJournal j ON j.VchID = d.VchID WHERE COALESCE(d.ExpiryDate, '') <> '' AND d.ItemID IN (%1)")
                                        .arg(kExpiryItems))) {
        // Here the expiry is typed text, unlike the date on a purchase line. If it cannot be read,
        // the movement keeps the expiry it has.
        const QDate d = typedExpiry(r.text(QStringLiteral("ExpiryDate")));
        if (d.isValid())
            db.write(update, {d, mdlStock::GetBatchCode(r.text(QStringLiteral("BatchCode"))), r.num(QStringLiteral("mrp")),
                              r.text(QStringLiteral("VchType")), r.id(QStringLiteral("VchID")), r.id(QStringLiteral("ItemID"))});
    }
}

// Expiry texts and placeholder dates made consistent with each item's expiry flag.
void fixExpiries(sd::Db& db, KeyMethod method)
{
    // The column is optional; without the test the update would fail on a table that lacks it and
    // end the whole unit.
    if (method == KeyMethod::Query && db.columnExists(QStringLiteral("tblSalesItem"), QStringLiteral("BlnExpiry")))
        db.exec(QStringLiteral("UPDATE tblSalesItem SET BlnExpiry = (SELECT i.BlnExpiry FROM tblItemMaster i WHERE "
                               "i.ItemID = tblSalesItem.ItemID)"));
    // An expiry item's batch without its expiry text takes it from its date.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT StockID, ExpiryDateDt FROM tblStock WHERE "
                                                   "LENGTH(COALESCE(ExpiryDate, '')) < 2 AND ExpiryDateDt IS NOT NULL AND "
                                                   "ItemID IN (%1)")
                                        .arg(kExpiryItems)))
        db.exec(QStringLiteral("UPDATE tblStock SET ExpiryDate = ? WHERE StockID = ?"),
                {r.date(QStringLiteral("ExpiryDateDt")).toString(QStringLiteral("dd/MMM/yyyy")), r.id(QStringLiteral("StockID"))});
    // The fixed dates set here do not reach a key, because items without expiry have no date in
    // theirs. Only this path needs movementExpiries: the set statements take the date from the
    // movement itself, the row method from the batch row.
    if (method == KeyMethod::Query) {
        db.exec(QStringLiteral("UPDATE tblStock SET ExpiryDate = '', MfgDate = '' WHERE ItemID IN (%1)").arg(kOtherItems));
        db.exec(QStringLiteral("UPDATE tblStock SET ExpiryDateDt = ?, MfgDateDt = ? WHERE ItemID IN (%1)").arg(kOtherItems),
                {QDate(2020, 1, 1), QDate(2016, 1, 1)});
        movementExpiries(db);
    } else {
        db.exec(QStringLiteral("UPDATE tblStock SET ExpiryDate = '' WHERE LENGTH(COALESCE(ExpiryDate, '')) > 2 AND "
                               "ItemID IN (%1)")
                    .arg(kOtherItems));
    }
}

// The stock rows numbered 1, 2, 3 ... in their old order, the old rows kept in TBLSTOCKold; the
// table itself stays, with its keys, indexes, triggers and the views that read it.
void renumberStock(sd::Db& db)
{
    // Copied first, while the rows still have their old numbers. The table also marks the
    // renumbering as done: UpgradeBatchKeys tests for it and does not renumber a second time.
    db.execDdl(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM tblStock").arg(QLatin1String(kOldStockTable)));
    db.execDdl(QStringLiteral("CREATE TEMPORARY TABLE tmpStockNumbers (OldID {INT} NOT NULL PRIMARY KEY, NewID {INT} NOT NULL)"));
    db.exec(QStringLiteral("INSERT INTO tmpStockNumbers (OldID, NewID) SELECT StockID, ROW_NUMBER() OVER (ORDER BY StockID) "
                           "FROM tblStock"));
    // Through the negatives, so that no new number meets an old one on the way.
    db.exec(QStringLiteral("UPDATE tblStock SET StockID = -StockID"));
    // With StockIDs 3, 7 and 12 the new numbers are 1, 2 and 3. Row 7 stands at -7 here; negated
    // again it finds OldID 7 and becomes 2.
    db.exec(QStringLiteral("UPDATE tblStock SET StockID = (SELECT n.NewID FROM tmpStockNumbers n WHERE n.OldID = -tblStock.StockID)"));
    db.execDdl(QStringLiteral("DROP TABLE tmpStockNumbers"));
    db.restartIdentity(QStringLiteral("tblStock"), QStringLiteral("StockID"));
}

// Every key provisional and unique first, so that no new key meets an old one that is still to change.
void provisionalKeys(sd::Db& db)
{
    // StockID is unique, so the key made from it is too: row 7 gets "7TEMP##". This must wait
    // until the movements are rekeyed, since those without a batch code find their batch by the
    // old key.
    db.exec(QStringLiteral("UPDATE tblStock SET BatchUnique = CAST(StockID AS {TEXT}) || 'TEMP##'")
                .replace(QStringLiteral("{TEXT}"), db.isSQLite() ? QStringLiteral("TEXT") : QStringLiteral("VARCHAR(50)")));
}

// A movement's batch code; one posted without batch codes carries none, and takes its batch
// row's (found by its key as it stands, before any key changes).
const QString kMovementCode = QStringLiteral(
    "COALESCE(NULLIF(BatchCode, ''), (SELECT s.BatchCode FROM tblStock s WHERE s.ItemID = tblStockHistory.ItemID AND "
    "s.BatchUnique = tblStockHistory.BatchUnique ORDER BY s.StockID LIMIT 1), '')");

void movementKeysBySetStatements(sd::Db& db)
{
    const sd::Engine e = db.engine();
    if (!AppState.gblnMultiBatchRates) {
        db.exec(QStringLiteral("UPDATE tblStockHistory SET BatchUnique = %1").arg(kMovementCode));
        return;
    }
    const QString mrpH = sd::dialect::fixed2Text(e, QStringLiteral("MRP"));
    db.exec(QStringLiteral("UPDATE tblStockHistory SET BatchUnique = %4 || '@' || %1 || '@' || COALESCE(%2, '') "
                           "WHERE ItemID IN (%3)")
                .arg(mrpH, sd::dialect::ddmmyyText(e, QStringLiteral("Expirydate")), kExpiryItems, kMovementCode));
    db.exec(QStringLiteral("UPDATE tblStockHistory SET BatchUnique = %3 || '@' || %1 WHERE ItemID IN (%2)")
                .arg(mrpH, kOtherItems, kMovementCode));
}

// The batch side of movementKeysBySetStatements, from the batch's own price and date. The key of
// an item without expiry ends after the price, with no second @.
void keysBySetStatements(sd::Db& db)
{
    const sd::Engine e = db.engine();
    const QString mrp = sd::dialect::fixed2Text(e, QStringLiteral("Mrp"));
    db.exec(QStringLiteral("UPDATE tblStock SET BatchUnique = BatchCode || '@' || %1 || '@' || COALESCE(%2, '') "
                           "WHERE ItemID IN (%3)")
                .arg(mrp, sd::dialect::ddmmyyText(e, QStringLiteral("ExpiryDateDt")), kExpiryItems));
    db.exec(QStringLiteral("UPDATE tblStock SET ExpiryDate = '', BatchUnique = BatchCode || '@' || %1 WHERE ItemID IN (%2)")
                .arg(mrp, kOtherItems));
}

void keysAreCodes(sd::Db& db) { db.exec(QStringLiteral("UPDATE tblStock SET BatchUnique = BatchCode")); }

QString isoDate(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

// The stock rows' keys one at a time; a key another row has taken becomes provisional.
void stockKeysByRows(sd::Db& db, KeyRun& run, const KeyProgress& fn, const QString& captionHead, bool fromText)
{
    const QVector<sd::Row> rows = db.rows(QStringLiteral(
        "SELECT s.StockID, s.BatchCode, s.Mrp, s.ExpiryDate, s.ExpiryDateDt, s.BatchUnique, i.BlnExpiry FROM tblStock s "
        "INNER JOIN tblItemMaster i ON i.ItemID = s.ItemID ORDER BY s.StockID"));
    Progress progress(fn, static_cast<int>(rows.size()));
    QSet<QString> taken;
    for (const sd::Row& r : rows) {
        const bool expiry = r.integer(QStringLiteral("BlnExpiry")) == 1;
        // FixBatchUnique goes by the expiry text, UpgradeBatchKeys by the date column.
        const QDate d = fromText ? mdlStock::ParseLineDate(r.text(QStringLiteral("ExpiryDate"))) : r.date(QStringLiteral("ExpiryDateDt"));
        const double mrp = r.num(QStringLiteral("Mrp"));
        QString key = mdlStock::BuildBatchUnique(r.text(QStringLiteral("BatchCode")), mrp, expiry, isoDate(d));
        if (taken.contains(key.toLower())) {
            key = QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(1, 1000000)) + QStringLiteral("@") +
                  mdlMain::NumberText(mrp, 2);
            ++run.provisional;
        }
        taken.insert(key.toLower());
        // Both callers have run provisionalKeys by now, so the key compared here is the
        // provisional one, not the one from before the run.
        if (key != r.text(QStringLiteral("BatchUnique"))) {
            db.write(QStringLiteral("UPDATE tblStock SET BAtch = ?, BatchUnique = ? WHERE StockID = ?"),
                     {r.text(QStringLiteral("BatchCode")), key, r.id(QStringLiteral("StockID"))});
            ++run.stockKeys;
        }
        progress.step(captionHead + key);
    }
}

// The movements' keys one at a time, the expiry taken from their batch row.
void movementKeysByRows(sd::Db& db, KeyRun& run, const KeyProgress& fn, const QString& captionHead, bool fixMode)
{
    // item and key as they stand -> the batch row's code, for movements posted without one
    QHash<QString, QString> codes;
    // Rows come from the highest StockID down and later inserts replace earlier ones, so the
    // lowest StockID wins, as in kMovementCode. The separator keeps item 1 with key "23" apart
    // from item 12 with key "3".
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT ItemID, BatchUnique, BatchCode FROM tblStock ORDER BY StockID DESC")))
        codes.insert(r.text(QStringLiteral("ItemID")) + u'\x1f' + r.text(QStringLiteral("BatchUnique")).toLower(),
                     r.text(QStringLiteral("BatchCode")));
    // item and batch code -> the batch's expiry (the first row whose expiry text is filled)
    QHash<QString, QDate> expiries;
    QHash<QString, QString> expiryTexts;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT ItemID, BatchCode, ExpiryDate, ExpiryDateDt FROM tblStock WHERE "
                                                   "COALESCE(ExpiryDate, '') <> '' ORDER BY StockID"))) {
        const QString k = r.text(QStringLiteral("ItemID")) + u'\x1f' + r.text(QStringLiteral("BatchCode")).toLower();
        if (!expiries.contains(k)) {
            expiries.insert(k, r.date(QStringLiteral("ExpiryDateDt")));
            expiryTexts.insert(k, r.text(QStringLiteral("ExpiryDate")));
        }
    }
    const int total = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblStockHistory")).toInt();
    Progress progress(fn, total);
    // Carries the last expiry used on to the next movement, in StockHisId order. Only fix mode
    // reads it.
    QDate before(1899, 12, 30);
    struct Change {
        qint64 id;
        QString key;
    };
    // Filled during the read and written afterwards, so that tblStockHistory is not changed while
    // the query is still walking it.
    QVector<Change> changes;
    db.each(QStringLiteral("SELECT h.StockHisId, h.ItemID, h.BatchCode, h.MRP, h.BatchUnique, COALESCE(i.BlnExpiry, 0) AS "
                           "BlnExpiry FROM tblStockHistory h LEFT JOIN tblItemMaster i ON i.ItemID = h.ItemID "
                           "ORDER BY h.StockHisId"),
            {}, [&](const sd::Row& r) {
                const bool expiry = r.integer(QStringLiteral("BlnExpiry")) == 1;
                QString code = r.text(QStringLiteral("BatchCode"));
                // This lookup matches the movement's old key with the batch's old key, so the
                // function must run before provisionalKeys.
                if (code.isEmpty())
                    code = codes.value(r.text(QStringLiteral("ItemID")) + u'\x1f' + r.text(QStringLiteral("BatchUnique")).toLower());
                QDate d;
                if (expiry) {
                    const QString k = r.text(QStringLiteral("ItemID")) + u'\x1f' + code.toLower();
                    if (!fixMode) {
                        // An unknown batch gives an invalid date, just as an empty date column
                        // does, and both end at 1 January 2020.
                        d = expiries.value(k);
                        if (!d.isValid())
                            d = QDate(2020, 1, 1);
                    } else if (!expiryTexts.contains(k)) {
                        d = QDate(1899, 12, 30);
                    } else {
                        // If one movement's batch reads 01/Nov/2026 and the next one's text cannot
                        // be read, the second takes 1 November 2026 too.
                        d = mdlStock::ParseLineDate(expiryTexts.value(k));
                        if (!d.isValid())
                            d = before;  // a text that is no date: the movement before's
                    }
                    before = d;
                }
                const QString key = mdlStock::BuildBatchUnique(code, r.num(QStringLiteral("MRP")), expiry, isoDate(d));
                if (key != r.text(QStringLiteral("BatchUnique")))
                    changes.push_back({r.id(QStringLiteral("StockHisId")), key});
                progress.step(captionHead + key);
                return true;
            });
    for (const Change& c : changes)
        db.write(QStringLiteral("UPDATE tblStockHistory SET BatchUnique = ? WHERE StockHisId = ?"), {c.key, c.id});
    run.movementKeys = static_cast<int>(changes.size());
}

// On a cancel or a database error the result starts afresh, because the counts gathered so far
// describe changes that were not committed. Other exceptions pass through to the caller.
template <typename Work>
KeyRun runUnit(sd::Db& db, KeyRun run, Work work)
{
    try {
        sd::Transaction tx(db);
        work(run);
        // The movements and batches meet under their new keys: every batch's quantity read again
        // from its movements, the stock triggers as they were.
        mdlStock::CreateStockTriggers(db);
        tx.commit();
    } catch (const Cancelled&) {
        run = KeyRun{};
        run.cancelled = true;
    } catch (const sd::DbError& e) {
        run = KeyRun{};
        run.error = e.message();
    }
    return run;
}

}  // namespace

// With multiple batch rates off, the method matters only to fixExpiries, as the keys are bare
// codes either way.
KeyRun UpgradeBatchKeys(sd::Db& db, KeyMethod method, const KeyProgress& progress)
{
    KeyRun run;
    // The price is part of the key, and in SQL a null price would make the joined key null. One
    // such movement is enough to refuse, before the transaction starts and anything is changed.
    if (db.scalar(QStringLiteral("SELECT RefId FROM tblStockHistory WHERE MRP IS NULL LIMIT 1")).isValid()) {
        run.refused = true;
        return run;
    }
    return runUnit(db, run, [&](KeyRun& r) {
        // Comes first because the keys are built from the expiries it corrects.
        fixExpiries(db, method);
        if (!db.tableExists(QLatin1String(kOldStockTable))) {
            renumberStock(db);
            r.rebuilt = true;
        }
        // The movements first, while each still finds its batch row by the key it has.
        if (method == KeyMethod::Query || !AppState.gblnMultiBatchRates)
            movementKeysBySetStatements(db);
        else
            movementKeysByRows(db, r, progress,
                               QStringLiteral("Software is making major updations in stock History. Please do not close "), false);
        provisionalKeys(db);
        if (!AppState.gblnMultiBatchRates)
            keysAreCodes(db);
        else if (method == KeyMethod::Query)
            keysBySetStatements(db);
        else
            stockKeysByRows(db, r, progress, QStringLiteral("Software is making major updations in stock. Please do not close "),
                            false);
    });
}

// Keeps the key order of UpgradeBatchKeys but neither renumbers the stock nor corrects expiry
// columns. With multiple batch rates off no row is visited singly, so progress is not called.
KeyRun FixBatchUnique(sd::Db& db, const KeyProgress& progress)
{
    return runUnit(db, KeyRun{}, [&](KeyRun& r) {
        db.exec(QStringLiteral("UPDATE tblStock SET BAtch = BatchCode"));
        if (!AppState.gblnMultiBatchRates) {
            movementKeysBySetStatements(db);
            provisionalKeys(db);
            keysAreCodes(db);
            return;
        }
        // The true here and the true passed to stockKeysByRows belong together: both take the
        // expiry from the batch's text. If they differed, a movement and its batch could get
        // different dates in their keys.
        movementKeysByRows(db, r, progress, QStringLiteral("Stock history"), true);
        provisionalKeys(db);
        stockKeysByRows(db, r, progress, QStringLiteral("Stock "), true);
    });
}

}  // namespace maintenance
