#include "books/BatchCodeChange.h"

#include "books/BooksError.h"
#include "books/Stock.h"

#include <optional>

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

// A kind of line that names a batch: its table, batch column, voucher id and the voucher's table.
struct LineTable {
    const char *table, *batchColumn, *idColumn, *header, *headerId;
};
constexpr LineTable kLineTables[] = {{"tblPurchaseItem", "BAtch", "InvID", "tblPurchase", "InvId"},
                                     {"tblSalesItem", "Batch", "InvID", "tblSales", "InvId"},
                                     {"tblStockJournalDetail", "Batch", "VchID", "tblStockJournal", "VchID"}};

// One batch of a code among several of the item: a line names it when the line's MRP is the
// batch's and its voucher moved that batch (the lines keep the code, not the key).
struct OneBatch {
    QString key;
    double mrp = 0;
};

// The lines of the item holding the code; with a batch, only those of that batch.
int renameAllLines(sd::Db& db, qint64 ItemID, const QString& OldCode, const QString& NewCode,
                   const std::optional<OneBatch>& batch = std::nullopt)
{
    int n = 0;
    for (const LineTable& t : kLineTables) {
        const QString table = QString::fromLatin1(t.table), column = QString::fromLatin1(t.batchColumn);
        sd::Params p{NewCode};
        const QString renaming = renamed(column, int(OldCode.size()), OldCode, NewCode, p);
        p << ItemID << OldCode;
        QString ofBatch;
        if (batch) {
            ofBatch = QStringLiteral(" AND ROUND(CAST(MRP AS NUMERIC), 2) = ROUND(CAST(? AS NUMERIC), 2) AND EXISTS (SELECT 1 "
                                     "FROM tblStockHistory h INNER JOIN %1 v ON v.%2 = h.RefId AND v.VchType = h.VchType "
                                     "WHERE h.RefId = %3.%4 AND h.ItemID = %3.ItemID AND h.BatchUnique = ?)")
                          .arg(QString::fromLatin1(t.header), QString::fromLatin1(t.headerId), table, QString::fromLatin1(t.idColumn));
            p << batch->mrp << batch->key;
        }
        n += db.exec(QStringLiteral("UPDATE %1 SET BatchCode = ?, %2 = %3 WHERE ItemID = ? AND BatchCode = ?%4")
                         .arg(table, column, renaming, ofBatch),
                     p);
    }
    return n;
}

// One batch row of the item takes the new code with its movements, or is merged into the row of
// the item that holds the new key already.
void renameBatchRow(sd::Db& db, BatchCodeChange& c, qint64 ItemID, const QString& OldCode, const QString& NewCode,
                    qint64 stockId, const QString& key)
{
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

}  // namespace

bool BatchCodeOfOtherItem(sd::Db& db, qint64 ItemID, const QString& BatchCode)
{
    return db.scalar(QStringLiteral("SELECT 1 FROM tblStock WHERE ItemID <> ? AND BatchCode = ?"),
                     {ItemID, GetBatchCode(BatchCode.trimmed())})
        .isValid();
}

namespace {

// Whether a rename has anything to do; refuses a code another item holds. The item's batch rows
// are locked before they change, in the order savers lock them.
bool readyToRename(sd::Db& db, qint64 ItemID, const QString& OldCode, const QString& NewCode)
{
    if (OldCode.isEmpty() || NewCode.isEmpty())
        throw books::BooksError(QStringLiteral("A batch code is needed to change one."));
    if (OldCode == NewCode)
        return false;
    if (BatchCodeOfOtherItem(db, ItemID, NewCode))
        throw books::BooksError(QStringLiteral("this batch code is connected with another item. change aborted"));
    LockBatchRows(db, QString(), 0, {ItemID});
    return true;
}

}  // namespace

BatchCodeChange ChangeBatchCode(sd::Db& db, qint64 ItemID, const QString& OldCodeText, const QString& NewCodeText)
{
    const QString OldCode = GetBatchCode(OldCodeText.trimmed());
    const QString NewCode = GetBatchCode(NewCodeText.trimmed());
    BatchCodeChange c;
    if (!readyToRename(db, ItemID, OldCode, NewCode))
        return c;

    c.lines += renameAllLines(db, ItemID, OldCode, NewCode);

    const auto batches = db.rows(QStringLiteral("SELECT StockID, BatchUnique FROM tblStock WHERE ItemID = ? AND BatchCode = ? "
                                                "ORDER BY StockID"),
                                 {ItemID, OldCode});
    for (const sd::Row& b : batches)
        renameBatchRow(db, c, ItemID, OldCode, NewCode, b.id(QStringLiteral("StockID")), b.text(QStringLiteral("BatchUnique")));
    return c;
}

BatchCodeChange ChangeBatchCodeOfRow(sd::Db& db, qint64 StockID, const QString& NewCodeText)
{
    const QString NewCode = GetBatchCode(NewCodeText.trimmed());
    const auto row = db.first(QStringLiteral("SELECT ItemID, BatchCode, BatchUnique, Mrp FROM tblStock WHERE StockID = ?"), {StockID});
    if (!row)
        throw books::BooksError(QStringLiteral("The batch to rename is not there any more."));
    const qint64 ItemID = row->id(QStringLiteral("ItemID"));
    const QString OldCode = GetBatchCode(row->text(QStringLiteral("BatchCode")).trimmed());
    const QString key = row->text(QStringLiteral("BatchUnique"));
    BatchCodeChange c;
    if (!readyToRename(db, ItemID, OldCode, NewCode))
        return c;
    c.lines += renameAllLines(db, ItemID, OldCode, NewCode, OneBatch{key, row->num(QStringLiteral("Mrp"))});
    renameBatchRow(db, c, ItemID, OldCode, NewCode, StockID, key);
    return c;
}

}  // namespace mdlStock
