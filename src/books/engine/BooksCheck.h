#pragma once
// A check of a company's books as a whole: what every save must leave true, read back from the
// tables. Run after a test's saves, after a run of counters saving at once, or on a company file
// that looks wrong; it changes nothing.

#include "core/db/Db.h"

#include <QString>
#include <QStringList>

namespace books {

struct BooksCheck {
    double journalImbalance = 0;   // debits less credits over the whole journal
    QStringList unbalanced;        // vouchers whose postings do not balance
    QStringList dayTotals;         // ledger totals per day that differ from the journal
    QStringList stock;             // batches whose quantity differs from their movements
    QStringList linesAndPostings;  // accounts vouchers whose lines differ from their postings
    QStringList ageingIDs;         // settled bills a voucher names that hold no settlement of it
    QStringList overSettled;       // bills settled for more than their amount
    QStringList settledBeyond;     // vouchers that settle more than their own amount
    QStringList duplicates;        // two vouchers of one type under one number
    QStringList orders;            // order lines whose open quantity is not their quantity less deliveries
    QStringList lines;             // lines without their voucher, vouchers without lines

    bool clean() const;
    // Every problem, a line each, under its heading; empty when clean.
    QString report() const;
};

BooksCheck CheckBooks(sd::Db& db);

}  // namespace books
