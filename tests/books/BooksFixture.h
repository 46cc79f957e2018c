/*
 * Gives the books tests their raw material: an item row, a stock line ready to post, and queries
 * that read batch quantities back to compare them with the movements behind them.
 */
#pragma once
// Items and checks shared by the books tests.

#include "books/Accounts.h"
#include "books/Stock.h"
#include "core/AppState.h"
#include "support/TestEnv.h"

namespace bookstest {

inline void addItem(sd::Db& db, qint64 id, const QString& code, double prate = 5, double srate = 8, double mrp = 10,
                    bool expiry = false)
{
    db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, BlnExpiry) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {id, code, code + " name", prate, srate, mrp, expiry ? 1 : 0});
}

inline StockItemClass line(qint64 item, const QString& batch, double qty, double prate = 5, double srate = 8,
                           double mrp = 10)
{
    StockItemClass l;
    l.ItemID = item;
    l.BatchCode = batch;
    l.Qty = qty;
    l.PRate = prate;
    l.SRate = srate;
    l.MRP = mrp;
    // The cost rate starts equal to the purchase rate; a test that must tell the two apart
    // overwrites it afterwards.
    l.CRate = prate;
    l.VchNo = "V1";
    return l;
}

// Batches whose tblStock.Qty differs from the sum of their movements (rounded as Qty is kept).
inline int qtyMismatches(sd::Db& db)
{
    // A batch without movements counts as 0, so it matches only when its Qty is 0 too. Movements
    // whose batch has no tblStock row are not counted.
    return db.scalar("SELECT COUNT(*) FROM tblStock s WHERE ABS(s.Qty - COALESCE((SELECT SUM(h.QtyIN - h.QtyOut) FROM "
                     "tblStockHistory h WHERE h.ItemID = s.ItemID AND h.BatchUnique = s.BatchUnique), 0)) > 0.000001")
        .toInt();
}

inline double batchQty(sd::Db& db, const QString& key)
{
    return db.scalar("SELECT Qty FROM tblStock WHERE BatchUnique = ?", {key}).toDouble();
}

inline int count(sd::Db& db, const QString& sql, const sd::Params& p = {})
{
    return db.scalar(sql, p).toInt();
}

}  // namespace bookstest
