/*
 * Finds stock batches for a typed text, and answers small questions about items and batches.
 * SearchStock splits the text into a pattern and an optional MRP term, then tries batch codes;
 * only when none match does it ask ItemSearchIndex for items by code or name and read their
 * batches slice by slice. Both routes go through one lambda that appends to the same result, so
 * the row cap counts what is already there. The remaining functions are single reads that keep
 * nothing between calls.
 */
#include "shell/pickers/StockLookupEngine.h"

#include "core/Helpers.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "shell/pickers/PickerSql.h"

#include <QHash>
#include <algorithm>

namespace pickers {

StockSearchText ParseStockSearch(const QString& input)
{
    StockSearchText out;
    QString text = input;
    // Only a last word after a blank counts as an MRP: "pen 150.00" gives the term 150 and the
    // pattern pen, while "150" alone stays a pattern.
    if (!text.isEmpty() && text.back().isDigit() && text.contains(u' ')) {
        const QString last = text.section(u' ', -1);
        if (const auto v = mdlMain::ParseNumber(last)) {
            out.mrpTerm = mdlMain::NumberText(*v);
            // The word goes as it was typed ("150.00"), and so does every other " 150".
            text.replace(u' ' + last, QString());
            text.replace(u' ' + out.mrpTerm, QString());
        }
    }
    text.remove(u' ');
    // Escaping comes first, so a typed % matches itself and only * turns into a wild card: "a*5%"
    // becomes a%5\%.
    out.pattern = LikeEscape(text).replace(u'*', u'%');
    return out;
}

QVector<StockRow> SearchStock(sd::Db& db, const QString& text, int mode, bool showStock)
{
    const StockSearchText s = ParseStockSearch(text);
    QString from, order, mrpCol;
    if (showStock) {
        from = QStringLiteral("SELECT ItemID, ItemCode, ItemName, BatchUnique, MRP, Srate, Prate, QOH FROM vwStockQty "
                              "WHERE active = 1 AND ActiveStatus = 1");
        order = QStringLiteral(" ORDER BY ItemCode ASC, QOH DESC LIMIT ?");
        mrpCol = QStringLiteral("MRP");
    } else {
        from = QStringLiteral("SELECT i.ItemID, i.ItemCode, i.ItemName, s.BatchUnique, s.Mrp AS MRP, s.SRate AS Srate, "
                              "s.pRate AS Prate FROM tblItemMaster i INNER JOIN tblStock s ON s.ItemID = i.ItemID "
                              "WHERE s.Active = 1 AND i.ActiveStatus = 1");
        order = QStringLiteral(" ORDER BY i.ItemCode LIMIT ?");
        // The name is qualified because tblItemMaster has an MRP column as well.
        mrpCol = QStringLiteral("s.Mrp");
    }
    QString mrpCond;
    sd::Params mrpParams;
    if (!s.mrpTerm.isEmpty()) {
        mrpCond = QStringLiteral(" AND CAST(%1 AS TEXT) LIKE ?").arg(mrpCol) + kEscape;
        mrpParams << LikeAnywhere(s.mrpTerm);
    }
    QVector<StockRow> out;
    // ordered: the database sorts and limits; otherwise every row of the slice comes back.
    auto run = [&](const QString& cond, const sd::Params& params, bool ordered) {
        // Values are joined in the order of their question marks: cond, the MRP term, then the
        // limit.
        db.each(from + cond + mrpCond + (ordered ? order : QString()),
                params + mrpParams + (ordered ? sd::Params{kStockLookupRows - out.size()} : sd::Params{}),
                [&](const sd::Row& r) {
                    StockRow row;
                    row.itemId = r.id("ItemID");
                    row.code = r.text("ItemCode");
                    row.name = r.text("ItemName");
                    row.batchUnique = r.text("BatchUnique");
                    row.mrp = r.num("MRP");
                    row.srate = r.num("Srate");
                    row.prate = r.num("Prate");
                    // A missing quantity stays unset, apart from a quantity of 0, though the sort
                    // below treats both as 0.
                    if (showStock && !r.isNull("QOH"))
                        row.qoh = r.num("QOH");
                    out.append(row);
                    return true;
                });
    };
    // Batch codes match from their start, through an index: SQLite's case-blind column serves a
    // range of it, PostgreSQL has an index on the lower-cased code for prefix patterns.
    sd::Params batchParams;
    if (db.isPostgres()) {
        batchParams << s.pattern + u'%';
        run(QStringLiteral(" AND LOWER(CAST(BatchCode AS TEXT)) LIKE LOWER(?)") + kEscape, batchParams, true);
    } else {
        run(QStringLiteral(" AND ") + db.likeCondition(QStringLiteral("BatchCode"), s.pattern + u'%', batchParams),
            batchParams, true);
    }
    if (!out.isEmpty())
        return out;
    // Item codes and names, blanks ignored: matched in memory in code order, then their batches
    // read a slice of items at a time until the page is full.
    const QList<qint64> ids = ItemSearchIndex::instance().matchCodeOrName(db, s.pattern, mode != 0);
    const QString idCol = showStock ? QStringLiteral("ItemID") : QStringLiteral("i.ItemID");
    // An MRP term passes few batches, so start with a bigger slice.
    int chunk = s.mrpTerm.isEmpty() ? 200 : 2000;
    // The step runs before the doubling, so slices meet without a gap: from 200 they start at 0,
    // 200, 600, 1400 and 3000, and grow up to 5000 items.
    for (int at = 0; at < ids.size() && out.size() < kStockLookupRows; at += chunk, chunk = qMin(chunk * 2, 5000)) {
        const QList<qint64> part = ids.mid(at, chunk);
        sd::Params params;
        QHash<qint64, int> rank;
        // The map's size before the insert is the id's place in the slice, counted from 0.
        for (qint64 id : part)
            rank.insert(id, rank.size());
        const QString inList = IdListCondition(db, idCol, part, params);
        // Unsorted, so the database looks the slice's batches up by item instead of walking
        // every item in code order; the slice is already in code order.
        const int before = out.size();
        run(QStringLiteral(" AND ") + inList, params, false);
        // Only the new rows are sorted, since earlier slices hold earlier codes. An item's batches
        // go by falling quantity when stock is shown; without it they compare equal and keep the
        // order they were read in.
        std::stable_sort(out.begin() + before, out.end(), [&](const StockRow& a, const StockRow& b) {
            const int ra = rank.value(a.itemId), rb = rank.value(b.itemId);
            if (ra != rb)
                return ra < rb;
            return showStock && a.qoh.value_or(0) > b.qoh.value_or(0);
        });
        // An unordered read carries no limit, so a slice can overshoot the page.
        if (out.size() > kStockLookupRows)
            out.resize(kStockLookupRows);
    }
    return out;
}

std::optional<double> BatchQty(sd::Db& db, const QString& batchUnique)
{
    const auto r = db.first(QStringLiteral("SELECT COUNT(*) AS N, SUM(QtyIN) - SUM(QtyOut) AS Balance FROM tblStockHistory "
                                           "WHERE BatchUnique = ?"),
                            {batchUnique.trimmed()});
    // The aggregate returns a row even for an unknown batch, so N tells no movements (nullopt)
    // from a balance of 0.
    if (!r || r->num("N") == 0)
        return std::nullopt;
    return r->num("Balance");
}

int ActiveItemCount(sd::Db& db)
{
    // The condition is the one of ActiveItems without a category, so the count fits as the total
    // of that full list.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblItemMaster WHERE ActiveStatus = 1")).toInt();
}

QVector<ItemEntry> ActiveItems(sd::Db& db, qint64 categoryId)
{
    QVector<ItemEntry> out;
    QString sql = QStringLiteral("SELECT ItemID, ItemName, ItemCode FROM tblItemMaster WHERE ActiveStatus = 1");
    sd::Params params;
    // A negative id means all categories; 0 is still compared as an id.
    if (categoryId >= 0) {
        sql += QStringLiteral(" AND CategoryID = ?");
        params << categoryId;
    }
    db.each(sql + QStringLiteral(" ORDER BY ItemName"), params, [&](const sd::Row& r) {
        out.append({r.id("ItemID"), r.text("ItemName"), r.text("ItemCode")});
        return true;
    });
    return out;
}

QVector<BatchEntry> ItemBatches(sd::Db& db, qint64 itemId)
{
    QVector<BatchEntry> out;
    // Unlike SearchStock this does not test Active, so inactive batches are listed too.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT StockID, BatchCode FROM tblStock WHERE ItemID = ? ORDER BY BatchCode"),
                                    {itemId}))
        out.append({r.id("StockID"), r.text("BatchCode")});
    return out;
}

QString BatchRateText(sd::Db& db, const QString& batchCode)
{
    const auto r = db.first(QStringLiteral("SELECT QOH, Srate, MRP FROM vwStockQty WHERE BatchCode = ?"), {batchCode.trimmed()});
    // An unknown batch gives an empty text rather than zeros.
    if (!r)
        return {};
    return QStringLiteral("Qty : %1   , SRate : %2             MRP : %3")
        .arg(mdlMain::NumberText(r->num("QOH")), mdlMain::FormatNumber(r->num("Srate"), "#0.00"),
             mdlMain::FormatNumber(r->num("MRP"), "#0.00"));
}

}  // namespace pickers
