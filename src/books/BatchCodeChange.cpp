#include "books/BatchCodeChange.h"

#include "books/BooksError.h"
#include "books/Stock.h"

namespace mdlStock {

namespace {

// A column holding a batch code or a whole key: its code part replaced, what follows kept.
QString renamed(const QString& column, int oldLength, const QString& OldCode, const QString& NewCode, sd::Params& p)
{
    p << OldCode << NewCode;
    return QStringLiteral("CASE WHEN lower(SUBSTR(%1, 1, %2)) = lower(CAST(? AS TEXT)) THEN CAST(? AS TEXT) || "
                          "SUBSTR(%1, %3) ELSE %1 END")
        .arg(column)
        .arg(oldLength)
        .arg(oldLength + 1);
}

int renameLines(sd::Db& db, const QString& table, const QString& batchColumn, qint64 ItemID, const QString& OldCode,
                const QString& NewCode)
{
    sd::Params p{NewCode};
    const QString batch = renamed(batchColumn, int(OldCode.size()), OldCode, NewCode, p);
    p << ItemID << OldCode;
    return db.exec(QStringLiteral("UPDATE %1 SET BatchCode = ?, %2 = %3 WHERE ItemID = ? AND BatchCode = ?")
                       .arg(table, batchColumn, batch),
                   p);
}

}  // namespace

bool BatchCodeOfOtherItem(sd::Db& db, qint64 ItemID, const QString& BatchCode)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM tblStock WHERE ItemID <> ? AND BatchCode = ?"),
                     {ItemID, GetBatchCode(BatchCode.trimmed())})
        .isValid();
}

BatchCodeChange ChangeBatchCode(sd::Db& db, qint64 ItemID, const QString& OldCodeText, const QString& NewCodeText)
{
    const QString OldCode = GetBatchCode(OldCodeText.trimmed());
    const QString NewCode = GetBatchCode(NewCodeText.trimmed());
    if (OldCode.isEmpty() || NewCode.isEmpty())
        throw books::BooksError(QStringLiteral("A batch code is needed to change one."));
    BatchCodeChange c;
    if (OldCode == NewCode)
        return c;
    if (BatchCodeOfOtherItem(db, ItemID, NewCode))
        throw books::BooksError(QStringLiteral("this batch code is connected with another item. change aborted"));
    // The item's batch rows are locked before they change, in the order savers lock them.
    LockBatchRows(db, QString(), 0, {ItemID});

    c.lines += renameLines(db, QStringLiteral("tblPurchaseItem"), QStringLiteral("BAtch"), ItemID, OldCode, NewCode);
    c.lines += renameLines(db, QStringLiteral("tblSalesItem"), QStringLiteral("Batch"), ItemID, OldCode, NewCode);
    c.lines += renameLines(db, QStringLiteral("tblStockJournalDetail"), QStringLiteral("Batch"), ItemID, OldCode, NewCode);

    const auto batches = db.rows(QStringLiteral("SELECT StockID, BatchUnique FROM tblStock WHERE ItemID = ? AND BatchCode = ? "
                                                "ORDER BY StockID"),
                                 {ItemID, OldCode});
    for (const sd::Row& b : batches) {
        const qint64 stockId = b.id(QStringLiteral("StockID"));
        const QString key = b.text(QStringLiteral("BatchUnique"));
        const qsizetype at = key.indexOf(u'@');
        const QString newKey = NewCode + (at < 0 ? QString() : key.mid(at));
        const auto held = db.first(QStringLiteral("SELECT StockID, ItemID FROM tblStock WHERE BatchUnique = ? AND StockID <> ?"),
                                   {newKey, stockId});
        if (held && held->id(QStringLiteral("ItemID")) != ItemID)
            throw books::BooksError(QStringLiteral("this batch code is connected with another item. change aborted"));
        const qint64 into = held ? held->id(QStringLiteral("StockID")) : stockId;
        // The batch rows step aside (their item negated) while the movements take the new key, so
        // that the stock triggers find no row to move each movement's quantity out of and into:
        // one batch row updated once per movement made the change quadratic on the server.
        sd::Params aside{stockId};
        if (held)
            aside << into;
        db.exec(QStringLiteral("UPDATE tblStock SET ItemID = -ItemID WHERE StockID IN (%1)").arg(held ? QStringLiteral("?, ?") : QStringLiteral("?")),
                aside);
        {
            sd::Params p{newKey, NewCode};
            const QString batch = renamed(QStringLiteral("BAtch"), int(OldCode.size()), OldCode, NewCode, p);
            p << ItemID << key;
            c.movements += db.exec(QStringLiteral("UPDATE tblStockHistory SET BatchUnique = ?, BatchCode = ?, BAtch = %1 "
                                                  "WHERE ItemID = ? AND BatchUnique = ?")
                                       .arg(batch),
                                   p);
        }
        // Into a batch the item holds already the emptied row goes; else the row takes the new key.
        // Either way the batch holds what its movements hold, as the triggers would have left it.
        sd::Params p;
        QString renaming;
        if (held) {
            db.exec(QStringLiteral("DELETE FROM tblStock WHERE StockID = ?"), {stockId});
        } else {
            p << newKey << NewCode;
            renaming = QStringLiteral("BatchUnique = ?, BatchCode = ?, BAtch = %1, ")
                           .arg(renamed(QStringLiteral("BAtch"), int(OldCode.size()), OldCode, NewCode, p));
        }
        p << ItemID << ItemID << newKey << into;
        db.exec(QStringLiteral("UPDATE tblStock SET %1ItemID = ?, Qty = COALESCE((SELECT ROUND(CAST(SUM(COALESCE(h.QtyIN, 0) - "
                               "COALESCE(h.QtyOut, 0)) AS NUMERIC), 5) FROM tblStockHistory h WHERE h.ItemID = ? AND "
                               "h.BatchUnique = ?), 0) WHERE StockID = ?")
                    .arg(renaming),
                p);
        ++c.batches;
    }
    return c;
}

}  // namespace mdlStock
