#pragma once
// How a sale or a purchase delivers a sales or purchase order: inside the converting voucher's
// own transaction, the order lines' BalQty is lowered by what the voucher delivered, and the
// order is Processed once nothing is left. What each voucher took is remembered, so deleting
// that voucher, or saving it again (release, then deliver anew), gives it back.

#include "core/db/Db.h"

#include <QVector>
#include <memory>

namespace mdlOrders {

struct Delivered {
    qint64 ItemID = 0;
    double Qty = 0;  // in the order's units, free quantity included when the voucher counts it
};

// Lowers the order's open quantities item by item, oldest line first; a quantity beyond what
// is open is not counted. Runs inside the caller's transaction.
void Deliver(sd::Db& db, qint64 OrderID, const QString& VchType, qint64 VchID, const QVector<Delivered>& lines);
// Gives back what the voucher delivered of every order, and reopens those orders.
void Release(sd::Db& db, const QString& VchType, qint64 VchID);

// Release in two steps, for a save whose unit reads again before it needs to know: what the
// voucher delivered is read and taken away with the unit's next read (on the server in that
// read's message), and finish(), once that read is answered, gives it back to the orders' lines.
// A voucher that delivered nothing so costs no message of its own. Inside a unit of work only.
class LaterRelease {
public:
    LaterRelease(sd::Db& db, const QString& VchType, qint64 VchID);
    void finish();

private:
    sd::Db& db_;
    std::shared_ptr<const QVector<sd::Row>> given_;
};

}  // namespace mdlOrders
