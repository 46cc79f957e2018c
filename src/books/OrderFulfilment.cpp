/*
 * Moves quantities between an order's open lines and the delivery rows kept for each voucher.
 * Deliver takes from BalQty and records per item what it really took; LaterRelease reads and
 * deletes those records, and its finish() puts the quantities back. Both end in markProcessed,
 * which derives the order's state from its lines.
 */
#include "books/OrderFulfilment.h"

#include <QSet>

namespace mdlOrders {

namespace {
// Quantities are doubles, so a remainder up to this size counts as nothing left.
constexpr double kTiny = 1e-9;

// Sets Processed to 1 when no line has an open quantity, and back to NULL otherwise, so the same
// call closes and reopens an order.
void markProcessed(sd::Db& db, qint64 OrderID)
{
    const bool open =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblOrderItem WHERE InvID = ? AND BalQty > ?"), {OrderID, kTiny})
            .toLongLong() > 0;
    db.exec(QStringLiteral("UPDATE tblOrder SET Processed = ? WHERE InvId = ?"),
            {open ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(1), OrderID});
}
}  // namespace

void Deliver(sd::Db& db, qint64 OrderID, const QString& VchType, qint64 VchID, const QVector<Delivered>& lines)
{
    sd::Transaction tx(db);
    // The order's lines are read and changed by one voucher at a time.
    const auto open = db.rows(QStringLiteral("SELECT MyGuid, ItemId, BalQty FROM tblOrderItem WHERE InvID = ? "
                                             "ORDER BY slno") + db.rowLock(),
                              {OrderID});
    // Voucher lines of the same item are added up first, since they draw on the same order lines.
    QHash<qint64, double> wanted;
    for (const Delivered& d : lines)
        if (d.Qty > 0)
            wanted[d.ItemID] += d.Qty;
    QHash<qint64, double> taken;
    for (const sd::Row& r : open) {
        const qint64 item = r.id(QStringLiteral("ItemId"));
        double& left = wanted[item];
        const double bal = r.num(QStringLiteral("BalQty"));
        // With 12 wanted and lines open for 5 and 10, the first gives 5 and the second 7, leaving
        // 0 and 3. A negative balance counts as nothing open.
        const double take = std::min(left, std::max(0.0, bal));
        if (take <= kTiny)
            continue;
        left -= take;
        taken[item] += take;
        db.exec(QStringLiteral("UPDATE tblOrderItem SET BalQty = ? WHERE MyGuid = ?"),
                {bal - take, r.text(QStringLiteral("MyGuid"))});
    }
    // Records what was taken, not what was asked: 20 wanted against 15 open stores 15, so a later
    // release cannot give back more than the lines lost.
    for (auto it = taken.cbegin(); it != taken.cend(); ++it)
        db.exec(QStringLiteral("INSERT INTO tblOrderDelivery (OrderID, ItemID, VchType, VchID, Qty) VALUES (?, ?, ?, ?, ?)"),
                {OrderID, it.key(), VchType, VchID, it.value()});
    markProcessed(db, OrderID);
    tx.commit();
}

void Release(sd::Db& db, const QString& VchType, qint64 VchID)
{
    sd::Transaction tx(db);
    LaterRelease release(db, VchType, VchID);
    release.finish();
    tx.commit();
}

// The read is queued in the initializer, ahead of the delete in the body; the other way round it
// would find no rows to give back.
LaterRelease::LaterRelease(sd::Db& db, const QString& VchType, qint64 VchID)
    : db_(db),
      // The first row is always there: it tells the read answered from one not sent yet.
      given_(db.writeReturning(QStringLiteral("SELECT 0 AS Given, 0 AS ID, 0 AS OrderID, 0 AS ItemID, 0 AS Qty UNION ALL "
                                              "SELECT 1, ID, OrderID, ItemID, Qty FROM tblOrderDelivery WHERE VchType = ? AND "
                                              "VchID = ? ORDER BY 1, 2"),
                               {VchType, VchID}))
{
    db.write(QStringLiteral("DELETE FROM tblOrderDelivery WHERE VchType = ? AND VchID = ?"), {VchType, VchID});
}

// Call it once: the rows read are not cleared, so a second call would give the quantities back
// again.
void LaterRelease::finish()
{
    // Even a voucher without deliveries has the marker row, so an empty result means the read is
    // still waiting; any query sends it.
    if (given_->isEmpty())
        db_.scalar(QStringLiteral("SELECT 1"));
    QSet<qint64> orders;
    for (const sd::Row& g : std::as_const(*given_)) {
        if (g.integer(QStringLiteral("Given")) == 0)
            continue;
        const qint64 order = g.id(QStringLiteral("OrderID"));
        orders.insert(order);
        double back = g.num(QStringLiteral("Qty"));
        // Back to the lines of the item that miss it, first line first, none above its ordered quantity.
        for (const sd::Row& l : db_.rows(QStringLiteral("SELECT MyGuid, Qty, BalQty FROM tblOrderItem WHERE InvID = ? "
                                                        "AND ItemId = ? AND BalQty < Qty ORDER BY slno") + db_.rowLock(),
                                         {order, g.id(QStringLiteral("ItemID"))})) {
            if (back <= kTiny)
                break;
            // Lines ordered 5 and 10 with 0 and 3 open take back 12 as 5 and 7. The lines are read
            // again for each delivery row, so a second row of the same item sees what the first
            // put back.
            const double room = l.num(QStringLiteral("Qty")) - l.num(QStringLiteral("BalQty"));
            const double put = std::min(room, back);
            back -= put;
            db_.exec(QStringLiteral("UPDATE tblOrderItem SET BalQty = ? WHERE MyGuid = ?"),
                     {l.num(QStringLiteral("BalQty")) + put, l.text(QStringLiteral("MyGuid"))});
        }
    }
    // Runs after every quantity is back, once per order however many items it delivered.
    for (qint64 order : std::as_const(orders))
        markProcessed(db_, order);
}

}  // namespace mdlOrders
