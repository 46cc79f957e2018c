#pragma once
// The small routines around a bill grid that the sales, counter and order vouchers share: the tax
// split, merging duplicate lines (for the save and the print copy), savings against MRP, cutting
// serial numbers and descriptions into print lines and the duplicate-line check. Each passes the
// columns its grid keeps them in.

#include "voucher/ItemGrid.h"

#include <QVector>
#include <optional>

namespace voucher {

// Where a grid keeps the figures of its tax split; with a cess column, a rate whose lines carry
// cess ends with " Cess : " and its sum.
struct TaxSplitColumns {
    int taxPer, taxable, tax, cess = -1;
};
// "18 % Taxable : ... Tax : ...\r\n" per distinct positive tax percent, in the order the lines
// first bring them; empty without one.
QString GetTaxSplitString(const ItemGrid& msg, const TaxSplitColumns& cols);

// Lines match on name (on the item id with sameItem), the batch columns, MRP, rate and item
// discount percent; summed are added up, the serial columns joined, taxPer rewritten as its
// plain number.
struct MergeColumns {
    int slNo, itemName, mrp, rate, discPer, qty, taxPer;
    QVector<int> summed;
    bool sameItem = false;
    QVector<int> batchColumns = {};
    QVector<int> serialColumns = {};
};
// Merges the matching lines into the first of them and numbers the lines again.
void summariseItems(ItemGrid& g, const MergeColumns& cols);

// Quantity x MRP less quantity x rate over the lines; with onlyWithMRP a line without an MRP
// saves nothing.
double GetSavings(const ItemGrid& msg, int colQtyAt, int colMRPAt, int colRateAt, bool onlyWithMRP);

// Where a window's grid keeps what the routines below read.
struct BillColumns {
    int qty, mrp, rate;
    bool savingsOnlyWithMRP;                // lines without an MRP save nothing (counter), or count too (order)
    bool markShortSerials;                  // a text that fits one print line still gets its mark (counter)
    std::optional<TaxSplitColumns> taxSplit;  // none: the window prints no tax split
    std::optional<MergeColumns> merge;        // none: its print grid is never merged
};
// The counter grid and the order grid.
const BillColumns& counterColumns();
const BillColumns& orderColumns();

// The tax split of the window's grid; empty when it prints none.
QString GetTaxSplitString(const ItemGrid& msg, const BillColumns& cols);
// The print copy of the grid, its duplicate lines merged when the window merges and the voucher
// type asks for it (BLNSUMMARISESALES).
void FillGridForPrint(const ItemGrid& msg, ItemGrid& msgClone, const BillColumns& cols, bool summarise);
double GetSavings(const ItemGrid& msg, const BillColumns& cols);
// " :" becomes ", "; a text longer than IntChars is cut into pieces of IntChars characters, each
// after a "£". StrSerialNoDescription comes back with the replacement made.
QString GetSerialNumbers(QString& StrSerialNoDescription, int IntChars, const BillColumns& cols);
// The tax of a line whose rate includes it (with the cess on it when cessPer is given): the
// line's price, rounded to decimals, less its taxable part rounded the same way. Taxable part and
// tax then add up to quantity x rate; a tax worked out from the rounded taxable part could make
// the line cost more than its printed price.
double TaxTakenOut(double exactTaxable, double taxPer, double cessPer, int decimals);

// A bill may hold one item on several lines: always true.
inline bool CheckDupIngrid(const ItemGrid&) { return true; }

}  // namespace voucher
