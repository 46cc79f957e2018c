#pragma once
// The batch keys (tblStock.BatchUnique and the movements' copy of it) built again from batch
// code, MRP and expiry, as posting builds them (mdlStock::BuildBatchUnique): the two upgrade
// methods, which also number the stock rows afresh once, and "Fix batch Unique".
// Each run is one unit of work: a failure or a Cancel leaves the company as it was.

#include "core/db/Db.h"

#include <functional>

namespace maintenance {

// The progress of a run: rows done of total, and the caption to show; false cancels the run.
using KeyProgress = std::function<bool(int done, int total, const QString& caption)>;

enum class KeyMethod { Query, Progress };

struct KeyRun {
    bool refused = false;   // a movement without MRP: nothing was changed
    bool cancelled = false;
    bool rebuilt = false;   // the stock rows were numbered afresh (TBLSTOCKold made)
    int stockKeys = 0;      // stock rows whose key changed
    int movementKeys = 0;   // movements whose key changed
    int provisional = 0;    // stock rows given a provisional key because theirs was taken
    QString error;          // the failure that rolled the run back
};

QString MajorUpdateQuestion();
QString NoMrpRefusal();
// The marker of a company whose stock rows were numbered afresh.
inline constexpr const char* kOldStockTable = "TBLSTOCKold";

// "Upgrade to Release II": the guard, the expiry fixes, the one-time renumbering of tblStock
// (its old rows kept in TBLSTOCKold), then the keys by set statements (Query) or row by row.
KeyRun UpgradeBatchKeys(sd::Db& db, KeyMethod method, const KeyProgress& progress = nullptr);
// "Fix batch Unique": the keys row by row; no guard, no renumbering.
KeyRun FixBatchUnique(sd::Db& db, const KeyProgress& progress = nullptr);

}  // namespace maintenance
