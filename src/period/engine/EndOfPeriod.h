#pragma once
// The end of a period: the company split into a new company for the next period, whose openings
// are the old company's closing on the day before the split, so that the old period stays as it
// was. One run, all or nothing: a verified backup of the old company; the new company made from
// the schema steps; the masters copied; each balance-sheet ledger's closing as its opening, the
// period's result added to a capital ledger, income and expense ledgers at nothing; the open bills
// with what is pending on them; per batch its quantity at its valued rate as opening-stock
// vouchers; the open job cards. Then the two companies are proved to agree, and only then does
// the new company, built until then under a name of its own (SplitStaging.h), take its name and
// its place in the list. A failure, a mismatch or Cancel removes it, and a run stopped outright
// leaves nothing listed that the next run or start does not clear; the old company is only read
// (its backup and its user-log row aside).

#include "core/db/Db.h"
#include "core/db/ServerConfig.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace period {

struct SplitRequest {
    QDate splitDate;         // the new period's first day
    QString code, name;      // the new company
    qint64 capitalLedger = 0;  // takes the old period's result
};

// The steps of a run, in order, as the progress names them.
enum class SplitStep { Backup, Company, Masters, Bills, JobCards, Ledgers, Stock, Checks, Listing, Done };
QString StepText(SplitStep step);

// Told at every step and as the opening stock goes in (done of total); false cancels the run.
using SplitProgress = std::function<bool(SplitStep step, qint64 done, qint64 total)>;

struct SplitOutcome {
    bool made = false;      // the new company is complete and listed
    bool cancelled = false;
    QString message;        // what the user is told: done, refused, failed or cancelled
    QString backup;         // the old company's backup
    QStringList mismatches; // what did not agree (ledgers, items), when a check failed
};

// The capital ledger offered first: the first ledger of the group "Capital" (24), else of any group
// of nature 'Capital'; 0 when there is none.
qint64 DefaultCapitalLedger(sd::Db& db);

// What is wrong with the split date on this company, in plain words; empty when a split may take
// it. It must fall after the period's first day, no later than the day after its last and no
// later than the working date; no voucher or stock movement of the old company may be dated on
// or after it.
QString DateRefusal(sd::Db& old, const QDate& splitDate);

// What is wrong with the request on this company, in plain words; empty when it may run: its
// date (DateRefusal), then the code, a free, valid company code, and the capital ledger, a ledger
// of the balance sheet.
QString CheckRequest(const sd::ServerConfig& server, sd::Db& catalogue, sd::Db& old, const SplitRequest& request);

// Runs the split of the logged-in company (AppState's company and period, on `old`), after the
// Open right of "End of Year". Never throws: the outcome says what happened.
SplitOutcome SplitDB(const sd::ServerConfig& server, sd::Db& catalogue, sd::Db& old, const SplitRequest& request,
                     const SplitProgress& progress = {});

// Tests: runs after each step on the new company's connection, before the next one (a throw
// fails the run there); at Listing on the catalogue's, once the new company has its name and
// before its row.
void setSplitStepHook(std::function<void(SplitStep step, sd::Db& created)> hook);

}  // namespace period
