#pragma once
// The values a read's rows carry in one indexed column (a month's tax rates among its lines), each
// once. PostgreSQL would join the whole month to find a handful of values: there the values any
// row carries are walked from the column's index, one after the next, and each is kept when a
// single row the read picks has it (a probe that stops at its first row). SQLite reads the month
// in its own process and reaches each row by its parent's key anyway, while a probe for a value
// the month lacks would read the whole month: there, and for a column of many values on either
// engine, it is the plain distinct read.

#include "core/db/Db.h"

namespace sd {

// The distinct values of column ("i.TaxPer", written as the read names it; its table, unnamed, has
// an index on it) among the rows of "SELECT ... FROM from WHERE where" (its values in params),
// ascending, a null (when a row has none) first. The same values on both engines.
QVector<QVariant> DistinctValues(Db& db, const QString& column, const QString& table, const QString& from, const QString& where,
                                 const Params& params);

}  // namespace sd
