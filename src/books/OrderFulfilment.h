#pragma once
// How a sale or a purchase delivers a sales or purchase order: inside the converting voucher's
// own transaction, the order lines' BalQty is lowered by what the voucher delivered, and the
// order is Processed once nothing is left. What each voucher took is remembered, so deleting
// that voucher, or saving it again (release, then deliver anew), gives it back.

#include "core/db/Db.h"

#include <QVector>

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

}  // namespace mdlOrders
