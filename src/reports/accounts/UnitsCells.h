#pragma once
// Amounts in the journal's units written into a statement's cells as CellFormat::amount writes
// them, without a string made on the way: a long statement writes three or four figures a line.

#include "core/reports/ReportTable.h"

#include <QLatin1StringView>

namespace reports::accounts {

// The amount in the company's decimals (fig::amountDecimals(), read once per report).
void SetUnits(ReportTable& t, int r, int c, qint64 units, int decimals);
// The same followed by a word: "1,250.00 Dr".
void SetUnitsWith(ReportTable& t, int r, int c, qint64 units, int decimals, QLatin1StringView suffix);

}  // namespace reports::accounts
