#pragma once
// The console's self diagnosis and its check of sales and purchases against their stock: reads
// only, and tells what it finds a line at a time.

#include "core/db/Db.h"

#include <QStringList>

namespace maintenance {

struct Diagnosis {
    QStringList lines;   // the log, a line each
    bool alarm = false;  // a finding of the checks of vouchers, items and stock movements
};

// "Start Checking". withOpeningStock: batch codes in use or serial numbers per item (mode 1).
Diagnosis StartChecking(sd::Db& db, bool withOpeningStock);

// The invoice numbers of the sales and petty sales, cancelled ones too, without a movement.
QStringList SalesWithoutStock(sd::Db& db);
// The movements whose batch code and MRP no stock batch has: kind, date and voucher id.
QVector<QStringList> MovementsWithoutBatch(sd::Db& db);

}  // namespace maintenance
