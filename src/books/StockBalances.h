#pragma once
// Stock on hand of every item from the item month totals (tblItemMonthTotal), which the database
// keeps in step with the movements: the whole months before a day's month from the totals, the
// rest of that month from the movements themselves (by date), so that a balance on a day reads a
// row per item and month instead of every movement.

#include "core/db/Db.h"

#include <QDate>

namespace mdlStock {

// SELECT ItemID, Qty: each item's quantity on hand at the end of `day` (the movements dated on
// or before it; an item that has none has no row, but in the second half of a month one whose
// first movement comes later that month may show with 0), its values added to params.
// Quantities are counted as the totals count them, to the fifth decimal.
QString StockOnHandSql(const QDate& day, sd::Params& params);

}  // namespace mdlStock
