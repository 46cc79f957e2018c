#pragma once
// A bill made from a customer's sales order: the order's header and what its lines have still
// to deliver. The bill keeps the order's id; saving it marks the order processed, cancelling or
// deleting the bill frees the order again.

#include "core/db/Db.h"
#include "sales/engine/SalesBill.h"

#include <QVector>

namespace sales::orders {

// The party's sales orders neither processed nor cancelled: "InvNo, d/Month/yyyy".
QVector<ListEntry> OpenOrders(sd::Db& db, qint64 PartyID);
// Fills the bill from order OrderID (lines emptied first). False, with the reason told, when the
// order's tax type is one the bill does not know (the header so far stays, no lines).
bool FillFromOrder(sd::Db& db, SalesBill& bill, const VchTypeClass& vch, qint64 OrderID);

}  // namespace sales::orders
