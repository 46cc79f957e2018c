#pragma once
// The console's opening-stock recovery (started by the installation's recovery word): this
// company's opening movements replaced by an older company's, item by item, as opening entries
// dated the day before the year. A verified backup first, then one unit of work.

#include "core/db/Db.h"

namespace maintenance {

struct OpeningRecovery {
    int removed = 0;   // this company's opening movements taken out
    int posted = 0;    // item-wise opening entries posted from the older company
    int outward = 0;   // of them, entries of a negative opening (posted as stock out)
    QString backup;    // the backup taken first
    QString error;     // why nothing was changed
};

// The installation's recovery word (setting CONSOLERECOVERYWORD); a statement equal to it, exactly,
// starts the recovery.
QString RecoveryWord();

OpeningRecovery RecoverOpeningStock(sd::Db& db, sd::Db& older);

}  // namespace maintenance
