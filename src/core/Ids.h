#pragma once
// Ids are the column's maximum plus one. Inside a transaction the number is drawn under a
// lock on the table that lasts until the transaction ends, so two computers saving at once
// never draw the same number.

#include "core/db/Db.h"

namespace mdlControlManager {

// "Select max(Field) + 1 from Table [where Where]"; 1 when no row qualifies. Table and Field
// are the program's own names; values in Where are '?' placeholders bound from params.
qint64 GetNextID(sd::Db& db, const QString& Table, const QString& Field, const QString& Where = QString(),
                 const sd::Params& params = {});
qint64 GetNextID(const QString& Table, const QString& Field, const QString& Where = QString(),
                 const sd::Params& params = {});

}  // namespace mdlControlManager
