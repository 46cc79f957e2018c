#pragma once
// A whole table emptied inside the caller's unit of work, the way each engine does it fastest:
// PostgreSQL's TRUNCATE (rolled back with the unit; its statement triggers run, not its row
// triggers), SQLite's DELETE of every row (row triggers run).

#include "core/db/Db.h"

namespace sd {

// The statement that empties the table on this connection's engine.
QString emptyTableStatement(const Db& db, const QString& table);
// Empties the table; returns the rows it held. Throws DbError.
qint64 emptyTable(Db& db, const QString& table);
// The same without the table's row triggers on either engine: on SQLite they are set aside for the
// DELETE and made again from their own text, in the caller's unit. What they keep elsewhere is the
// caller's to empty. Inside a unit of work only.
qint64 emptyTableWithoutRowTriggers(Db& db, const QString& table);

}  // namespace sd
