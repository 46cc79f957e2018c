#pragma once
// Counts of zero from the stock movements: Set Stock Zero (everything that holds stock on the
// count date), Set Balance Stock Zero (what no count of that date counted yet, every date's
// movements taken) and Show Negatives (items below zero). Batch-wise when batch codes are in use,
// else item-wise. Each replaces the grid's lines; every row is counted at 0, its difference and
// amount computed at once, and a batch row posts to the batch it lists. Knows no widget.

#include "core/db/Db.h"
#include "stock/engine/PhysicalStockVoucher.h"

namespace physical {

enum class ZeroKind { StockZero, BalanceZero, Negatives };

// Fills the grid; the number of rows. Set Stock Zero then tells "Loaded all items".
int FillZeroCounts(sd::Db& db, CountVoucher& v, ZeroKind kind);

}  // namespace physical
