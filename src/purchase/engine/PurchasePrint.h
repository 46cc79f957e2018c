#pragma once
// A purchase into the print record both print engines read: the header, the totals and one
// print line per line of goods.

#include "core/db/Db.h"
#include "purchase/engine/PurchaseVoucher.h"

#include <QTime>

namespace purchase {

struct PurchasePrintContext {
    QString caption;   // the window's caption
    QTime printedAt;
};

// Fills BillPrintRecord from the voucher as shown; with TestPrint every item's name and code is
// "TestPrint". Fields a purchase does not print keep what an earlier print put there.
void FillPrintData(sd::Db& db, const PurchaseVoucher& v, const PurchasePrintContext& ctx, bool TestPrint);

// A line's manufacturing or expiry date as the bill and the labels print it: "dd/mm/yy" with
// dates by day, "mm/yy" with dates by month; "" when the cell holds no date.
QString PrintedLineDate(const QString& cell);

}  // namespace purchase
