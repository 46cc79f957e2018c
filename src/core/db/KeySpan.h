#pragma once
// A long read that joins a period's parent rows (a month's bills) with their children (the bills'
// lines): PostgreSQL plans the join without knowing which children those are and reads every child
// of every period. KeySpan reads the span of the parents' keys first and bounds the children by it,
// so the server reads them by the index of their parent's key. SQLite reaches each child by its
// parent's key anyway: there it reads nothing and bounds nothing.

#include "core/db/Db.h"

namespace sd {

// " child BETWEEN ? AND ?" with the first and last key of the parents that condition picks (its
// values in conditionParams) added to params; a span of no key when it picks none. On SQLite
// " 1 = 1" and params as they were. The span only narrows what the join keeps anyway.
QString KeySpan(Db& db, const QString& child, const QString& parents, const QString& key, const QString& condition,
                const Params& conditionParams, Params& params);

}  // namespace sd
