/*
 * Fills the item master with n numbered items and posts one stock-in entry for each, all inside
 * one transaction committed at the end.
 */
#include "support/StockedItems.h"

#include "books/Stock.h"

namespace sdtest {

void stockedItems(sd::Db& db, int n)
{
    sd::Transaction tx(db);
    for (int i = 1; i <= n; ++i) {
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer) VALUES (?, ?, ?, 5, 10, 12, 18)",
                {i, QString("I%1").arg(i), QString("Item %1").arg(i)});
        // For i = 3 the entry carries ItemID 3, which ties it to item I3 inserted just above.
        StockItemClass l;
        l.ItemID = i;
        l.Qty = 1e9;
        l.PRate = l.CRate = 5;
        l.SRate = 10;
        l.MRP = 12;
        l.VchNo = "P1";
        mdlStock::PostStockEntry(db, "Purchase", mdlStock::StockIn, 1, QString(), l, QDate(2026, 4, 1), true, false,
                                 false, false);
    }
    tx.commit();
}

}  // namespace sdtest
