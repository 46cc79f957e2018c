#pragma once
// An outside check of the books: the journal (tblVoucher rows with Optional = 0) written as a
// plain-text journal, one transaction per posting pair, and the balances the `ledger` program
// computes from it. Ledgers are named "L" + LID (names hold blanks and colons).

#include "core/db/Db.h"

#include <QDate>
#include <QHash>
#include <optional>

namespace sdtest {

inline constexpr const char* kLedgerMissing = "ledger is not installed: cross-check not run";
bool LedgerToolInstalled();

// Writes the journal to path.
void WriteLedgerJournal(sd::Db& db, const QString& path);
// Every ledger's debit-positive balance up to and including `to` as the tool computes it
// (ledgers it leaves out stand at 0); nothing, with the reason in *error, when it fails.
std::optional<QHash<qint64, double>> LedgerToolBalances(const QString& journalPath, const QDate& to, QString* error);

}  // namespace sdtest
