#pragma once
// A year of a large store's stock for the benchmarks, written by the database itself (INSERT ...
// SELECT over a series, in chunks): `items` items (ids 1..items, purchase rates 5 to 54, sales
// rate 1.3 times it, MRP 1.5 times), three batches each, and `movements` stock movements spread
// evenly over the items (movements / items of each) and over the year from fyStart, written in
// the order of their days, the batches in turn: purchases, sales of three kinds, returns, notes
// and adjustments, with stock that stays above 0; each inward movement has its cost layer. The
// triggers are off while the rows go in, then the batches' quantities and the item month totals
// are computed from the movements once.

#include "core/db/Db.h"

#include <QDate>

namespace sdtest {

void AddBenchStock(sd::Db& db, const QDate& fyStart, qint64 items, qint64 movements);

}  // namespace sdtest
