#pragma once
// "Find and Patch Duplicate Batches" (the second, for items): batch rows of one item sharing a
// code (and MRP, with several rates per batch) made distinct, then codes shared by items given a
// suffix per item. Every rename goes through the one batch-code writer, so lines, movements and
// batch rows keep naming one another. One unit of work.

#include "maintenance/engine/RepairSupport.h"

namespace maintenance {

// Within an item: every row of a duplicate group after the first (by StockID) takes the code +
// "__" + its StockID; rows of other items with the code are not touched.
void PatchDuplicateRowsOfItems(sd::Db& db, RepairResult& r);
// Across items: each item holding a code another item holds takes the code + "_" + its item id.
void PatchCodesSharedByItems(sd::Db& db, RepairResult& r);
// Both, as the console's button runs them.
RepairResult PatchDuplicateBatches(sd::Db& db);

}  // namespace maintenance
