/*
 * Repairs batch rows and stock movements, either by a fixed SQL step picked with a StockRepair
 * value or by a larger routine that reads rows first and decides in code. The repairs that change
 * data hand a lambda to RunRepair, and the RepairResult gathers the change lines or the error text
 * for the caller. The shared batch report only reads the database and writes a text file.
 * RecreateMissingStock works in two stages: batch rows are made first, then the bills still
 * without a batch are posted again.
 */
#include "maintenance/engine/BatchRepairs.h"

#include "books/BatchCodeChange.h"
#include "core/AppState.h"
#include "core/Ids.h"
#include "platform/AppPaths.h"
#include "platform/TextFile.h"

#include <QDir>
#include <cmath>
#include <QFileInfo>
#include <QSet>

namespace maintenance {

// The caption is also the name RunStockRepair hands to RunRepair, so a text changed here changes
// the name of the run as well.
QString StockRepairCaption(StockRepair which)
{
    switch (which) {
    case StockRepair::BatchReset: return QStringLiteral("Batch Reset");
    case StockRepair::BatchFixingWhenBatchDisabled: return QStringLiteral("Batch Fixing when Batch Disabled");
    case StockRepair::CRateFromPRate: return QStringLiteral("Set CRate=Prate where Crate Zero");
    case StockRepair::MovementsOfMissingSales: return QStringLiteral("Remove Stock history values not in sales");
    case StockRepair::PhysicalStockErrors: return QStringLiteral("Clear error in physical stock");
    case StockRepair::OneBatchPerMrp: return QStringLiteral("Use Stock batch (1Batch=1MRP)");
    case StockRepair::UnusedBatches: return QStringLiteral("Delete unused Stock Batches");
    }
    return QString();
}

QString StockRepairQuestion(StockRepair which)
{
    switch (which) {
    case StockRepair::PhysicalStockErrors:
        return QStringLiteral("Are you sure to remove unwanted physical stocks fom stock history");
    case StockRepair::UnusedBatches: return QStringLiteral("Are you sure you want to Delete all unused Batches ");
    default: return QString();
    }
}

QString StockRepairDoneWord(StockRepair which)
{
    switch (which) {
    case StockRepair::MovementsOfMissingSales: return QStringLiteral("done");
    case StockRepair::PhysicalStockErrors:
    case StockRepair::OneBatchPerMrp:
    case StockRepair::UnusedBatches: return QStringLiteral("DONE");
    default: return QStringLiteral("Done");
    }
}

// A new repair needs its enum value, a caption and a case here; if it deletes rows it must also
// join the deletes flag.
RepairResult RunStockRepair(sd::Db& db, StockRepair which)
{
    // These three run a DELETE, so they are the ones that need the backup beforehand. The others
    // update columns or rebuild an index.
    const bool deletes = which == StockRepair::MovementsOfMissingSales || which == StockRepair::PhysicalStockErrors ||
                         which == StockRepair::UnusedBatches;
    return RunRepair(db, StockRepairCaption(which), deletes, [&](RepairResult& r) {
        switch (which) {
        case StockRepair::BatchReset:
            RepairStep(db, r, QStringLiteral("batch numbers reset"), QStringLiteral("UPDATE tblStock SET batchID = 0"));
            break;
        case StockRepair::BatchFixingWhenBatchDisabled:
            // A company that keeps no batches: every item's one batch is coded by its item id.
            RepairStep(db, r, QStringLiteral("movements coded by item"),
                       QStringLiteral("UPDATE tblStockHistory SET BatchCode = CAST(ItemID AS VARCHAR(20))"));
            // Both tables must get the same text, or movements and batches would no longer meet by
            // code: for item 42 the code becomes "42" in each. BatchUnique is not touched, so the
            // keys keep the value they had.
            RepairStep(db, r, QStringLiteral("batches coded by item"),
                       QStringLiteral("UPDATE tblStock SET BatchCode = CAST(ItemID AS VARCHAR(20)), BAtch = CAST(ItemID AS "
                                      "VARCHAR(20))"));
            break;
        case StockRepair::CRateFromPRate:
            // Only an exact 0 is replaced. A null CRate fails the comparison and stays null.
            RepairStep(db, r, QStringLiteral("cost rates from purchase rates"),
                       QStringLiteral("UPDATE tblStock SET CRate = Prate WHERE CRate = 0"));
            break;
        case StockRepair::MovementsOfMissingSales:
            // RefId holds ids of different tables, so the type is tested along with the id on both
            // sides. A sales movement whose RefId is null finds no bill and is removed too.
            RepairStep(db, r, QStringLiteral("sales movements without their bill removed"),
                       QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = 'Sales' AND NOT EXISTS (SELECT 1 FROM "
                                      "tblSales s WHERE s.VchType = 'Sales' AND s.InvId = tblStockHistory.RefId)"));
            break;
        case StockRepair::PhysicalStockErrors:
            // For this type RefId is matched with VchID in the stock journal, not with the InvId
            // of a bill.
            RepairStep(db, r, QStringLiteral("physical stock movements without their voucher removed"),
                       QStringLiteral("DELETE FROM tblStockHistory WHERE VchType = 'PhysicalStock' AND NOT EXISTS (SELECT 1 "
                                      "FROM tblStockJournal j WHERE j.VchType = 'PhysicalStock' AND j.VchID = "
                                      "tblStockHistory.RefId)"));
            break;
        case StockRepair::OneBatchPerMrp:
            // The old index has to go first because the new one takes the same name.
            db.execDdl(QStringLiteral("DROP INDEX IF EXISTS IX_tblStock"));
            // Nulls count as distinct in a unique index, so without the COALESCE two rows equal in
            // code, item and MRP, both lacking an expiry, would pass.
            try {
                // A batch without expiry counts as one expiry, as it does for the user.
                db.execDdl(QStringLiteral("CREATE UNIQUE INDEX IX_tblStock ON tblStock (BatchCode, ItemID, Mrp, "
                                          "COALESCE(ExpiryDate, ''))"));
            } catch (const sd::DbError& e) {
                // Throwing on keeps the change line below from being recorded; the kind of the
                // error stays the same and only its text grows.
                throw sd::DbError(e.kind(), QStringLiteral("Two batch rows share a code, item, MRP and expiry: ") + e.message());
            }
            r.changes << QStringLiteral("one batch row per code, item, MRP and expiry");
            break;
        // A null Qty counts as 0. A negative quantity is not 0, so an oversold batch stays.
        case StockRepair::UnusedBatches:
            // A batch that holds stock, or that a movement names by its own key or by its code and
            // MRP (whatever the item), is in use: a movement's code alone may be missing or stale.
            RepairStep(db, r, QStringLiteral("unused batches removed"),
                       QStringLiteral("DELETE FROM tblStock WHERE COALESCE(Qty, 0) = 0 AND NOT EXISTS (SELECT 1 FROM "
                                      "tblStockHistory h WHERE h.ItemID = tblStock.ItemID AND h.BatchUnique = "
                                      "tblStock.BatchUnique) AND NOT EXISTS (SELECT 1 FROM tblStockHistory h WHERE "
                                      "h.BatchCode = tblStock.BatchCode AND h.MRP = tblStock.Mrp)"));
            break;
        }
    });
}

RepairResult BatchActiveFromPrevious(sd::Db& db, sd::Db* older)
{
    // The older company's keys are read in full before the unit of work starts, so a failure there
    // returns its message with nothing changed here.
    QStringList keys;
    if (older) {
        try {
            for (const sd::Row& row : older->rows(QStringLiteral("SELECT BatchUnique FROM tblStock WHERE Active = 0 AND "
                                                                 "BatchUnique IS NOT NULL")))
                keys << row.text(0);
        } catch (const sd::DbError& e) {
            RepairResult r;
            r.error = e.message();
            return r;
        }
    }
    return RunRepair(db, QStringLiteral("Batch Active status fro prev"), false, [&](RepairResult& r) {
        int n = 0;
        // A null Active counts as active, and rows already at 0 are passed over. So n counts real
        // changes, and a second run with the same keys adds no line.
        for (const QString& key : std::as_const(keys))
            n += db.exec(QStringLiteral("UPDATE tblStock SET Active = 0 WHERE BatchUnique = ? AND COALESCE(Active, 1) <> 0"),
                         {key});
        if (n > 0)
            r.changes << QStringLiteral("batches deactivated as in the previous company: %1 rows").arg(n);
    });
}

RepairResult PatchSharedBatchCodes(sd::Db& db)
{
    return RunRepair(db, QStringLiteral("Find and Patch Duplicate Batches"), false, [&](RepairResult& r) {
        // A code counts as shared by the batch rows of items still in the item master; which item
        // gives way is then decided from the movements. The list is read whole before any code
        // changes.
        const QVector<sd::Row> codes = db.rows(QStringLiteral(
            "SELECT s.BatchCode FROM tblStock s INNER JOIN tblItemMaster i ON i.ItemID = s.ItemID GROUP BY s.BatchCode "
            "HAVING COUNT(DISTINCT s.ItemID) > 1 ORDER BY s.BatchCode"));
        for (const sd::Row& c : codes) {
            const QString code = c.text(0);
            // The item holding least of the code takes the new one; a code without movements stays.
            const auto least = db.first(QStringLiteral("SELECT ItemID, SUM(QtyIN - QtyOut) AS Held FROM tblStockHistory WHERE "
                                                       "BatchCode = ? GROUP BY ItemID ORDER BY SUM(QtyIN - QtyOut), ItemID "
                                                       "LIMIT 1"),
                                        {code});
            if (!least)
                continue;
            // With 12 of code B7 held by item 5 and 3 by item 9, item 9 goes to B7_DUP. Equal sums
            // fall to the lower ItemID. One item per code moves in a run.
            const qint64 item = least->id(QStringLiteral("ItemID"));
            const QString newCode = code + QStringLiteral("_DUP");
            const mdlStock::BatchCodeChange ch = mdlStock::ChangeBatchCode(db, item, code, newCode);
            r.changes << QStringLiteral("item %1: batch %2 became %3 (%4 rows)").arg(item).arg(code, newCode).arg(ch.total());
        }
    });
}

QString SharedBatchReportFile() { return sd::paths::mapWindowsPath(QStringLiteral("C:\\SDData\\BarCode.txt")); }

RepairResult WriteSharedBatchReport(sd::Db& db)
{
    RepairResult r;
    try {
        const QString file = SharedBatchReportFile();
        sd::paths::ensureDir(QFileInfo(file).absolutePath());
        // Sharing is judged on movements here, not on batch rows as in PatchSharedBatchCodes, so
        // the two can find different codes.
        const QVector<sd::Row> rows = db.rows(QStringLiteral(
            "SELECT DISTINCT i.ItemID, h.BatchCode, i.ItemName FROM tblStockHistory h INNER JOIN tblItemMaster i ON "
            "i.ItemID = h.ItemID WHERE h.BatchCode IN (SELECT BatchCode FROM tblStockHistory GROUP BY BatchCode HAVING "
            "COUNT(DISTINCT ItemID) > 1) ORDER BY h.BatchCode, i.ItemID"));
        for (const sd::Row& row : rows) {
            mdlSalesPrint::ReadWriteTextFile(file, false,
                                             row.text(0) + u' ' + row.text(1) + u' ' + row.text(2), true);
        }
        // Without shared codes the loop writes nothing, so a file that does not exist is an error
        // only when there were rows.
        if (!rows.isEmpty() && !QFileInfo::exists(file))
            throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("The report could not be written to ") + file);
        r.file = file;
        r.changes << QStringLiteral("%1 lines of shared batch codes").arg(rows.size());
    } catch (const sd::DbError& e) {
        r.error = e.message();
    }
    return r;
}

RepairResult RecreateMissingStock(sd::Db& db, const RepostProgress& progress)
{
    RepairResult r = RunRepair(db, QStringLiteral("Missing stock"), true, [&](RepairResult& res) {
        // The first set tells whether a code and MRP have a batch row, the second whether a
        // BatchUnique is taken. Both grow with each row made, so later movements in the loop see
        // it.
        QSet<QString> held, keys;
        for (const sd::Row& s : db.rows(QStringLiteral("SELECT BatchCode, Mrp, BatchUnique FROM tblStock"))) {
            // Lower case makes codes match in any case, and 99.5 and 99.50 give the same MRP text.
            // The separator keeps code A1 with MRP 5 apart from code A with MRP 15.
            held.insert(s.text(0).toLower() + u'\x1f' + QString::number(s.num(1), 'g', 15));
            keys.insert(s.text(2).toLower());
        }
        int made = 0;
        // A movement whose key a batch row of its item holds has its batch, whatever code it shows.
        for (const sd::Row& m : db.rows(QStringLiteral(
                 "SELECT DISTINCT h.ItemID, h.BatchCode, h.MRP, h.Prate, h.Srate, h.BatchUnique FROM tblStockHistory h WHERE "
                 "NOT EXISTS (SELECT 1 FROM tblStock t WHERE t.ItemID = h.ItemID AND t.BatchUnique = h.BatchUnique) "
                 "ORDER BY h.BatchCode, h.ItemID, h.MRP, h.Prate, h.Srate"))) {
            const QString key = m.text(QStringLiteral("BatchCode")).toLower() + u'\x1f' +
                                QString::number(m.num(QStringLiteral("MRP")), 'g', 15);
            // One row is made per code and MRP, whatever the item or rates. Movements of one item
            // and code at MRP 100 with Prate 80 and 82 come in that order: the first makes the row
            // with 80, the second is skipped.
            if (held.contains(key))
                continue;
            held.insert(key);
            const qint64 n = mdlControlManager::GetNextID(db, QStringLiteral("tblStock"), QStringLiteral("StockID"));
            const double prate = m.num(QStringLiteral("Prate"));
            // The row takes the key its movements carry, so that they meet it and its quantity is
            // theirs; a key another row holds already gives a key of the row's own.
            QString batchKey = m.text(QStringLiteral("BatchUnique"));
            // With StockID 310 and code B7, a key that is empty or taken becomes "B7@310".
            if (batchKey.isEmpty() || keys.contains(batchKey.toLower()))
                batchKey = m.text(QStringLiteral("BatchCode")) + u'@' + QString::number(n);
            keys.insert(batchKey.toLower());
            // Qty is the net of the item's movements under the key just chosen; when none carries
            // it the sum is null and becomes 0. ItemID is therefore passed twice, for the row and
            // for the sum. Crate is Prate rounded to five decimals: 12.3456789 gives 12.34568.
            db.exec(QStringLiteral("INSERT INTO tblStock (StockID, ItemID, BAtch, Qty, Prate, SRate, Mrp, BatchCode, batchid, "
                                   "Crate, BatchUnique) VALUES (?, ?, ?, COALESCE((SELECT SUM(h.QtyIN - h.QtyOut) FROM "
                                   "tblStockHistory h WHERE h.ItemID = ? AND h.BatchUnique = ?), 0), ?, ?, ?, ?, ?, ?, ?)"),
                    {n, m.id(QStringLiteral("ItemID")), QString::number(n), m.id(QStringLiteral("ItemID")), batchKey, prate,
                     m.num(QStringLiteral("Srate")), m.num(QStringLiteral("MRP")), m.text(QStringLiteral("BatchCode")), n,
                     std::round(prate * 100000) / 100000, batchKey});
            ++made;
        }
        if (made > 0)
            res.changes << QStringLiteral("batch rows made for movements: %1").arg(made);
    });
    // Posting again builds on the batch rows of the first stage, so it is not tried when that
    // stage failed.
    if (!r.error.isEmpty())
        return r;
    // The bills whose lines still name a batch no row holds (and whose item has no movement of the
    // bill that meets a batch row), sales first.
    const QString posted = QStringLiteral(
        "EXISTS (SELECT 1 FROM tblStockHistory h INNER JOIN tblStock t ON t.ItemID = h.ItemID AND t.BatchUnique = "
        "h.BatchUnique WHERE h.RefId = %1.InvId AND h.VchType = %1.VchType AND h.ItemID = %2)");
    // Sales are left out when cancelled or when their voucher type has IntStockPosting = 0; a type
    // not found in tblVchType does not exclude a bill.
    QVector<VoucherRef> bills;
    for (const sd::Row& b : db.rows(QStringLiteral(
             "SELECT DISTINCT si.InvID FROM tblSalesItem si INNER JOIN tblSales s ON s.InvId = si.InvID WHERE s.Cancelled = 0 "
             "AND NOT EXISTS (SELECT 1 FROM tblVchType vt WHERE vt.VchType = s.VchType AND vt.IntStockPosting = 0) "
             "AND NOT EXISTS (SELECT 1 FROM tblStock t WHERE t.BatchCode = si.BatchCode AND t.Mrp = si.MRP) AND NOT %1 "
             "ORDER BY si.InvID").arg(posted.arg(QStringLiteral("s"), QStringLiteral("si.ItemId")))))
        bills.push_back({VoucherFamily::Sales, static_cast<qint64>(b.num(0)), QString()});
    for (const sd::Row& b : db.rows(QStringLiteral(
             "SELECT DISTINCT pi.InvID FROM tblPurchaseItem pi INNER JOIN tblPurchase p ON p.InvId = pi.InvID WHERE NOT EXISTS "
             "(SELECT 1 FROM tblStock t WHERE t.BatchCode = pi.BatchCode AND t.Mrp = pi.MRP) AND NOT %1 ORDER BY pi.InvID")
                                        .arg(posted.arg(QStringLiteral("p"), QStringLiteral("pi.ItemId")))))
        bills.push_back({VoucherFamily::Purchase, static_cast<qint64>(b.num(0)), QString()});
    if (bills.isEmpty())
        return r;
    // This runs outside the unit of work above, so the batch rows made there stay whatever happens
    // to the bills. Trouble here is told in failed and cancelled, not in error.
    const RepostRun run = RepostVouchers(db, bills, {}, progress);
    if (run.reposted > 0)
        r.changes << QStringLiteral("bills posted again: %1").arg(run.reposted);
    r.failed = run.failed;
    r.cancelled = run.cancelled;
    return r;
}

}  // namespace maintenance
