#pragma once
// The small routines around a bill grid that the counter and order windows share with the sales
// engine: the tax split, merging duplicate lines for the print, the print copy, savings against
// MRP, cutting serial numbers and descriptions into print lines, a party's ledger balance and
// the duplicate-line check. Each window passes the columns its grid keeps them in.

#include "core/db/Db.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesSave.h"

#include <QDate>

namespace counter {

// Where a window's grid keeps what these routines read.
struct BillColumns {
    int qty, mrp, rate;
    bool savingsOnlyWithMRP;        // lines without an MRP save nothing (counter), or count too (order)
    bool markShortSerials;          // a text that fits one print line still gets its mark (counter)
    std::optional<sales::SalesCalc::TaxSplitColumns> taxSplit;  // none: the window prints no tax split
    std::optional<sales::SalesSave::MergeColumns> merge;        // none: its print grid is never merged
};
// The counter grid and the order grid.
const BillColumns& counterColumns();
const BillColumns& orderColumns();

// "18 % Taxable : ... Tax : ...\r\n" per distinct positive tax percent; empty without one.
QString GetTaxSplitString(const sales::ItemGrid& msg, const BillColumns& cols);
// The print copy of the grid, its duplicate lines merged when the window merges and the voucher
// type asks for it (BLNSUMMARISESALES).
void FillGridForPrint(const sales::ItemGrid& msg, sales::ItemGrid& msgClone, const BillColumns& cols,
                      bool summarise);
// Quantity x MRP less quantity x rate over the lines.
double GetSavings(const sales::ItemGrid& msg, const BillColumns& cols);
// " :" becomes ", "; a text longer than IntChars is cut into pieces of IntChars characters, each
// after a "£". StrSerialNoDescription comes back with the replacement made.
QString GetSerialNumbers(QString& StrSerialNoDescription, int IntChars, const BillColumns& cols);
// Debits less credits of the ledger up to the date, leaving out one voucher (id 0: none).
double GetLedgerBalance(sd::Db& db, qint64 LedgerID, const QDate& AsOnDate, qint64 ExcludeVchNo,
                        const QString& ExcludeVchType);
// A bill may hold one item on several lines: always true.
inline bool CheckDupIngrid(const sales::ItemGrid&) { return true; }

}  // namespace counter
