#pragma once
// The order into the print record both print engines read: header fields, totals and one print
// line per order line (and more lines under an item for long names and descriptions).

#include "core/db/Db.h"
#include "purchase/order/OrderVoucher.h"

namespace orders {

struct OrderPrintContext {
    QString caption;        // the window's caption
    QString schemeName;     // the chosen scheme ("PrintDesigner" prints no lines under an item)
    QTime printedAt;
};

// Fills BillPrintRecord from the order as shown; with TestPrint every item's name and code is
// "TestPrint". The order's own grid is printed; it is never merged.
void FillPrintData(sd::Db& db, const OrderVoucher& v, const OrderSettings& s, const OrderPrintContext& ctx,
                   bool TestPrint);

}  // namespace orders
