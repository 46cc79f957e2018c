#pragma once
// The two-sided layout of the profit and loss account, the income and expenditure account and
// the balance sheet: columns 0 to 4 the debit side (expenses, liabilities), 5 to 9 the credit
// side (incomes, assets); each side a name, an inner amount (ledgers, categories), an outer
// amount (the only one a side's total counts), a tag and a key for the drill-down. Both sides
// fill from the top on their own.

#include "core/reports/ReportTable.h"
#include "reports/accounts/LedgerTotals.h"

namespace reports::accounts::twosided {

struct Entry {
    QString name, inner, outer, tag, key;
};

// Ten columns with the statement's captions, the layout's widths, row 1 the first data row.
void Setup(ReportTable& t, const QString& format);
// A debit-side entry at the end: the last row when it is blank, else a new row under it.
int AppendLeft(ReportTable& t, const Entry& e);
// An entry in the side's next free row (the row under its last named row).
int PutLeft(ReportTable& t, const Entry& e);
int PutRight(ReportTable& t, const Entry& e);
// The groups of a nature (of the ledgers kept) with their amounts, each followed with detail by
// its ledgers (found by the group's name). Debit-side groups are appended at the end, their
// ledgers too or at the next free row; credit-side entries go to the next free row.
struct Section {
    QString nature;
    bool left = true;      // the debit side (expenses, liabilities)
    bool credits = false;  // amounts as credits less debits (else debits less credits)
    bool detail = false;   // ledgers follow their group
    bool ledgersAtNextFree = false;
    QString groupPrefix{};
    QString ledgerPrefix = QStringLiteral("     ");
    QString ledgerTag = QStringLiteral("LEDGER");
    LedgerFilter keep{};
};
void AddSection(ReportTable& t, const std::vector<LedgerTotal>& totals, const Section& s);
// Drops the rows at the end that are blank in both sides' names and amounts, down to keepRow.
void TrimBlankRows(ReportTable& t, int keepRow);

struct Balancing {
    QString creditExcess;  // debit-side label when the credits are larger ("Net Profit")
    QString debitExcess;   // credit-side label when the debits are larger ("Net Loss")
    bool labelWhenEqual;   // equal sides still get the totals row and the debit-excess label
};
// Closes a part from row `first` on: a free row for the credit excess, a rule, the totals row
// and a row of equals signs. The credit excess stands two rows above the totals; the debit excess
// three rows above, or on the next free credit row when a credit entry holds that row. Returns
// the credits less the debits.
double Balance(ReportTable& t, int first, const Balancing& b);
// The black divider between the sides (column 4 of every data row), then the accounts' striping.
void Finish(ReportTable& t);

}  // namespace reports::accounts::twosided
