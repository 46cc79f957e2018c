#pragma once
// The console's repairs of the batch rows (tblStock) and the movements (tblStockHistory): codes
// shared by items made distinct, batches recreated that movements name, rows nothing names taken
// out, a few batch columns reset. Each is one unit of work (RepairSupport.h); those that delete
// take a verified backup first.

#include "maintenance/engine/RepairSupport.h"
#include "maintenance/engine/Repost.h"

namespace maintenance {

enum class StockRepair {
    BatchReset,                  // "Batch Reset"
    BatchFixingWhenBatchDisabled,  // "Batch Fixing when Batch Disabled"
    CRateFromPRate,              // "Set CRate=Prate where Crate Zero"
    MovementsOfMissingSales,     // "Remove Stock history values not in sales"
    PhysicalStockErrors,         // "Clear error in physical stock"
    OneBatchPerMrp,              // "Use Stock batch (1Batch=1MRP)"
    UnusedBatches,               // "Delete unused Stock Batches"
};
QString StockRepairCaption(StockRepair which);
// The question asked before the repair; empty when it asks none.
QString StockRepairQuestion(StockRepair which);
// The word told when it is done ("Done", "done", "DONE").
QString StockRepairDoneWord(StockRepair which);
RepairResult RunStockRepair(sd::Db& db, StockRepair which);

// "Batch Active status fro prev": the batches the older company deactivated are deactivated here,
// matched by batch key. Without an older company (an unknown code) nothing changes.
RepairResult BatchActiveFromPrevious(sd::Db& db, sd::Db* older);

// "Find and Patch Duplicate Batches" (the first): a code held by several items goes, for the item
// holding least of it, to the code + "_DUP" in its lines, movements and batch rows.
RepairResult PatchSharedBatchCodes(sd::Db& db);

// "Bar Code": the codes whose movements belong to several items, a line per item and code
// ("id code name"), appended to the report file under the data folder.
QString SharedBatchReportFile();
RepairResult WriteSharedBatchReport(sd::Db& db);

// "Missing stock": a batch row (its own id as its batch text; the key and quantity of the
// movements that name it) for each code and MRP that movements name and no batch row holds, then the bills whose lines still name a missing
// batch re-posted, each a unit of its own.
RepairResult RecreateMissingStock(sd::Db& db, const RepostProgress& progress = nullptr);

}  // namespace maintenance
