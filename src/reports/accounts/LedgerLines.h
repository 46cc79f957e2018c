#pragma once
// The lines of one ledger's statement as the books give them, without a layout: the opening
// balance, one line per voucher with the other ledgers it names ("To" for debits, "By" for
// credits), the running balance and the period's totals. The accounts display's ledger statement
// and the customer card both draw these lines, each in its own grid.
//
// The opening comes from the ledgers' day totals (the credit-side totals the balance routines
// read) with the "Opening" rows dated inside the period; the period's rows are read a month at a
// time, in order, so that a busy ledger's first lines are there before its later months are read.

#include "core/db/Db.h"

#include <QDate>
#include <QVector>
#include <functional>
#include <optional>

namespace reports::accounts {

struct LedgerRange {
    qint64 ledgerId = 0;
    QDate from, to;
    // Only postings whose other ledger is one of these count (the opening too); empty: all.
    QVector<qint64> combination;
};

// "3,4" as ledger ids; anything that is no whole number is passed over.
QVector<qint64> CombinationIds(const QString& list);

// One line of the statement. Amounts are in the journal's units (ten-thousandths).
struct LedgerLine {
    bool opening = false;
    QDate date;
    QString particulars;  // "To SALES,VAT COLLECTED"; "Opening Balance"
    QString trType, vchNo, trId, refNo;
    qint64 debit = 0, credit = 0;  // as the line shows them
    bool netted = false;           // the debit was taken off the credit: the debit shows "0"
    qint64 balance = 0;            // running, debits less credits
    QString narration;             // the voucher's, as typed
};

struct LedgerSums {
    qint64 debit = 0, credit = 0;
    bool anyLine = false;
    qint64 balance() const { return debit - credit; }
};

// The ledger's opening (debits less credits) before range.from, "Opening" rows of any date
// included; ledger 0 has none.
qint64 LedgerOpening(sd::Db& db, const LedgerRange& range);

// Reads the statement's lines: onLine for each finished line in order (the opening first when it
// is not zero), sliceDone after each month read (false stops the reading). Returns the totals.
LedgerSums ReadLedgerLines(sd::Db& db, const LedgerRange& range, const std::function<void(const LedgerLine&)>& onLine,
                           const std::function<bool()>& sliceDone = {});

// Debits less credits of the ledger's uncleared postings of every date; nothing when it has none.
std::optional<qint64> UnclearedBalance(sd::Db& db, qint64 ledgerId);

double UnitsAmount(qint64 units);
// SQL of an amount column (a null counting 0) in the journal's units.
QString AmountUnits(const QString& column);

}  // namespace reports::accounts
