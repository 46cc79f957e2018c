#pragma once
// The balances the final accounts show, read from the ledgers' totals per day
// (tblLedgerDayTotal, kept by the database from the journal's counted rows) in one pass per
// statement: every ledger's debit-positive sum over one or more spans of days, with its ledger
// and group names, then gathered per group or per ledger here. The journal itself is read only
// for what the totals do not keep: the opening counter-postings of ledger 0.

#include "core/db/Db.h"

#include <QDate>
#include <functional>
#include <optional>
#include <vector>

namespace reports::accounts {

// Days from `from` to `to`, both included; an invalid `from` is every day up to `to`.
struct Span {
    QDate from, to;
};

struct LedgerTotal {
    qint64 lid = 0;
    QString name, alias;   // LName, LAliasName
    QString groupText;     // tblLedger.GroupName
    qint64 ledgerGroupId = 0;  // tblLedger.AccountGroupID
    bool hasGroup = false;     // the group row exists
    qint64 groupId = 0;        // tblAccountGroup's, when it exists
    QString group, nature;
    std::vector<qint64> units;  // per span: debits less credits, in the totals' units
    std::vector<bool> posted;   // per span: any counted posting stood there
};

// Every ledger with counted postings in any of the spans; with onlyGroup, only the ledgers whose
// tblLedger.AccountGroupID is that group (a group's own statement sums no other ledger's days);
// with onlyLedger, that ledger's days alone (one party's statement reads no other party's).
std::vector<LedgerTotal> ReadLedgerTotals(sd::Db& db, const std::vector<Span>& spans, std::optional<qint64> onlyGroup = {},
                                          std::optional<qint64> onlyLedger = {});

// The ledgers posted in one span of totals read over several, with only that span's sums.
std::vector<LedgerTotal> SpanOf(const std::vector<LedgerTotal>& totals, size_t span);

// One line of a statement: a group or a ledger with its debit-positive sum over a span.
struct Line {
    qint64 id = 0;
    QString name;
    qint64 units = 0;
    bool posted = false;
    double debit() const;   // debits less credits
    double credit() const;  // credits less debits
};

using LedgerFilter = std::function<bool(const LedgerTotal&)>;

// Per group of tblAccountGroup (key 0 and name "NONE" for ledgers without one) of the ledgers
// kept, with postings in the span, ordered by name.
std::vector<Line> ByGroup(const std::vector<LedgerTotal>& totals, int span, const LedgerFilter& keep);
// Per ledger kept with postings in the span, named by name(ledger), ordered by that name.
std::vector<Line> ByLedger(const std::vector<LedgerTotal>& totals, int span, const LedgerFilter& keep,
                           const std::function<QString(const LedgerTotal&)>& name);

// Filters the statements use.
LedgerFilter OfNature(const QString& nature);
LedgerFilter InGroup(qint64 groupId);            // tblLedger.AccountGroupID
LedgerFilter InGroupNamed(const QString& name);  // tblLedger.GroupName
LedgerFilter Both(LedgerFilter a, LedgerFilter b);

// Credits less debits of ledger 0's counted opening counter-postings, up to `upTo` when valid
// (any date otherwise); nothing when there are none.
std::optional<double> OpeningDifference(sd::Db& db, const QDate& upTo = {});
// Debits less credits of every counted posting from `from` to `to` (0 when the books balance).
double PeriodImbalance(sd::Db& db, const QDate& from, const QDate& to);

double FromUnits(qint64 units);

}  // namespace reports::accounts
