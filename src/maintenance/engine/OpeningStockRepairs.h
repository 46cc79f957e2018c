#pragma once
// The console's opening-stock repairs: the opening vouchers posted again, item-wise openings made
// from the quantity the item master holds, and item-wise opening movements gathered into one
// opening voucher. Each is one unit of work (RepairSupport.h).

#include "maintenance/engine/RepairSupport.h"

namespace maintenance {

// Why a repair does not apply to this company; empty when it does.
QString FixOpeningStockRefusal();    // "NOt valid" without batch codes and serial numbers
QString OpeningVoucherRefusal();     // "if batch is enabled this patch is not required"
QString FixOpeningStockQuestion();   // "Are you sure to Fix openint stock Entries"
QString RecreateOpeningQuestion();   // "Do you want to import opening stock "
QString OpeningVoucherQuestion();

// "Fixopeningstock": every opening movement removed and every opening voucher posted again through
// the stock journal's save, all in one unit after a backup; a voucher that does not post again
// is named and nothing is kept.
RepairResult FixOpeningStock(sd::Db& db);

// "Recreate Opening Stock": an item-wise opening ("OpeningStockInported") for each item with a
// quantity in its Discount column and no opening movement yet.
RepairResult RecreateOpeningStock(sd::Db& db);

// "RecreateOPStockVoucher": the item-wise opening movements (those filed under their item's id)
// move into a new opening voucher holding a line for each; without any, nothing is made.
RepairResult RecreateOpeningVoucher(sd::Db& db);

}  // namespace maintenance
