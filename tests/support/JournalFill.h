#pragma once
// A company's journal of many rows made quickly, for tests and benchmarks of large books.

#include "core/db/Db.h"

#include <QDate>

namespace sdtest {

// Inserts the journal pairs numbered first to last (TrID x, type "Sales", Particulars x) in one
// statement: of every pair one row debits the cash ledger 3 (x even) or one of 200 parties
// (1000 + x % 200) and credits ledger 1, the busiest, and the other mirrors it; 10.25 each, on
// days spread over the two years from `from`. Runs in the caller's unit when there is one.
void FillJournal(sd::Db& db, int first, int last, const QDate& from = QDate(2024, 7, 1));

}  // namespace sdtest
