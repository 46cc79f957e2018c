/*
 * Separates clashing batch codes in tblStock in two passes, each finding its clashes with a
 * grouped query and renaming through mdlStock. The pass within an item comes first and works on
 * single rows by StockID; the pass across items then works on whole pairs of item and code. Both
 * add a line per rename, with the number of rows changed, to the one RepairResult that RunRepair
 * passes in.
 */
#include "maintenance/engine/DuplicateBatches.h"

#include "books/BatchCodeChange.h"
#include "core/AppState.h"

namespace maintenance {

void PatchDuplicateRowsOfItems(sd::Db& db, RepairResult& r)
{
    // With several rates per batch a code may stand once per MRP within an item.
    const bool perMrp = AppState.gblnMultiBatchRates;
    const QString group = perMrp ? QStringLiteral("ItemID, BatchCode, Mrp") : QStringLiteral("ItemID, BatchCode");
    const QVector<sd::Row> groups =
        db.rows(QStringLiteral("SELECT %1 FROM tblStock GROUP BY %1 HAVING COUNT(*) > 1 ORDER BY ItemID, BatchCode").arg(group));
    for (const sd::Row& g : groups) {
        const qint64 item = g.id(QStringLiteral("ItemID"));
        const QString code = g.text(QStringLiteral("BatchCode"));
        sd::Params p{item, code};
        QString sql = QStringLiteral("SELECT StockID FROM tblStock WHERE ItemID = ? AND BatchCode = ?");
        if (perMrp) {
            sql += QStringLiteral(" AND Mrp = ?");
            p << g.value(QStringLiteral("Mrp"));
        }
        const QVector<sd::Row> rows = db.rows(sql + QStringLiteral(" ORDER BY StockID"), p);
        // Starting at 1 leaves the lowest StockID with its code: rows 5, 9 and 12 of code A end as
        // A, A__9 and A__12.
        for (int i = 1; i < rows.size(); ++i) {
            const qint64 stockId = rows[i].id(QStringLiteral("StockID"));
            const QString newCode = code + QStringLiteral("__") + QString::number(stockId);
            const mdlStock::BatchCodeChange ch = mdlStock::ChangeBatchCodeOfRow(db, stockId, newCode);
            r.changes << QStringLiteral("item %1: batch row %2 of %3 became %4 (%5 rows)")
                             .arg(item)
                             .arg(stockId)
                             .arg(code, newCode)
                             .arg(ch.total());
        }
    }
}

void PatchCodesSharedByItems(sd::Db& db, RepairResult& r)
{
    // The holders are read before any change, so that every item sharing a code ends with its own suffix.
    const QVector<sd::Row> holders = db.rows(QStringLiteral(
        "SELECT DISTINCT ItemID, BatchCode FROM tblStock WHERE BatchCode IN (SELECT BatchCode FROM tblStock GROUP BY BatchCode "
        "HAVING COUNT(DISTINCT ItemID) > 1) ORDER BY BatchCode, ItemID"));
    for (const sd::Row& h : holders) {
        const qint64 item = h.id(QStringLiteral("ItemID"));
        const QString code = h.text(QStringLiteral("BatchCode"));
        // No holder keeps the bare code: if items 3 and 7 both hold A, they end with A_3 and A_7.
        const QString newCode = code + u'_' + QString::number(item);
        const mdlStock::BatchCodeChange ch = mdlStock::ChangeBatchCode(db, item, code, newCode);
        r.changes << QStringLiteral("item %1: batch %2 became %3 (%4 rows)").arg(item).arg(code, newCode).arg(ch.total());
    }
}

RepairResult PatchDuplicateBatches(sd::Db& db)
{
    return RunRepair(db, QStringLiteral("Find and Patch Duplicate Batches (Items)"), false, [&](RepairResult& r) {
        // This pass has to come first, because the next one renames by item and code alone:
        // duplicates still standing within an item could not be told apart there and would share
        // the new code too.
        PatchDuplicateRowsOfItems(db, r);
        PatchCodesSharedByItems(db, r);
    });
}

}  // namespace maintenance
