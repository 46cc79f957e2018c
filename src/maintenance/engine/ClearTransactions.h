#pragma once
// The console's clearing of a company's transactions, keeping its masters (items, ledgers, voucher
// types, users): every sale, purchase, order, note, posting and movement, the user log, the user
// reports and the per-computer settings go. Three variants differ in what they keep: the batch
// rows, or the opening stock with the openings of the ledgers. A run is administrators only, takes
// a verified backup first and is one unit of work: a statement that fails rolls the whole run back
// and is named. A table the company's schema lacks is passed over.

#include "maintenance/engine/RepairSupport.h"
#include "maintenance/engine/Repost.h"

namespace maintenance {

enum class ClearKind {
    All,            // "Clear Transactions"
    WithoutBatch,   // "Clear Transactions Without Batch": the batch rows keep their quantities
    ExceptOpening,  // "Clear Transactions Except Openng": opening stock and ledger openings kept
};
QString ClearCaption(ClearKind kind);
// What the console tells before the password, asks after it and says when everything went.
QString ClearNotice();
QString ClearQuestion();
QString ClearDoneWord();
// Whether the console checks the database ("DB Check") after the variant.
bool ClearChecksDatabase(ClearKind kind);

// Runs the variant. progress (statements done of all) may cancel between statements, which leaves
// the company as it was. Refused (nothing done) unless the user is an administrator.
RepairResult ClearTransactions(sd::Db& db, ClearKind kind, const RepostProgress& progress = nullptr);

}  // namespace maintenance
