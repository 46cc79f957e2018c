#pragma once
// Journals of many rows for benchmarks and large tests, written by the database itself: every
// pair of a shape is two mirrored tblVoucher rows (as the posting routine writes them), made by
// INSERT ... SELECT over a series in chunks, on the server from several sessions as a shop's
// counters write (each adds to the ledgers' day totals in a slot of its own).

#include "core/db/Db.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

namespace sdtest {

// What pair x (firstPair..lastPair) of the journal is: SQL expressions in x.
struct JournalShape {
    qint64 firstPair = 1, lastPair = 0;
    QDate firstDay;
    QString day = QStringLiteral("0");  // days after firstDay
    QString debit, credit;              // the two ledgers
    QString trType = QStringLiteral("'Sales'");
    QString voucher = QStringLiteral("CAST(x AS TEXT)");  // Particulars and Narration
    QString amount = QStringLiteral("10.25");
    QString optional = QStringLiteral("0");
};

// Writes the shape's pairs with TrID = x. sessions opens a further connection to the same
// database (on PostgreSQL the chunks go round eight of them; null writes everything on db).
void FillJournal(sd::Db& db, const JournalShape& shape, const std::function<std::unique_ptr<sd::Db>()>& sessions = {});

// The journal of the reports' benchmark (and, smaller, of the books' cross-check): `vouchers`
// vouchers of about three pairs over the financial year from fyStart, their ledgers' openings
// on the day before; 1,000 ledgers (kBenchFirstLedger on, names with blanks and colons) in 20
// groups; half the rows on 10 busy ledgers, the busiest (kBenchBusiest) with a fifth of them;
// the vouchers' first 3 % of vouchers (30,000 of a million rows' worth) in May; one pair in 997
// uncleared (Optional = 1). seed varies the ledgers and amounts.
inline constexpr qint64 kBenchFirstLedger = 1001, kBenchBusiest = 1001, kBenchLedgers = 1000;
void AddBenchLedgers(sd::Db& db);
JournalShape BenchJournal(const QDate& fyStart, qint64 vouchers, int seed = 0);

// Runs fn on SQLite and PostgreSQL, or on the one SD_BENCH_ENGINE names ("sqlite", "postgresql");
// says so when the server is not running.
void ForEachBenchEngine(const std::function<void(sd::Engine)>& fn);
// A benchmark program's main(): a data folder of its own, the application object, a fresh login
// state, then fn on each engine as ForEachBenchEngine runs it.
int BenchMainForEachEngine(int argc, char** argv, const std::function<void(sd::Engine)>& fn);

// Wall time of fn in milliseconds; the median and worst of n runs.
double ms(const std::function<void()>& fn);
std::pair<double, double> timed(int n, const std::function<void()>& fn);
// A figure of /proc/self/status in MB ("VmRSS:" the resident memory now); 0 where the system
// does not say.
double StatusMb(const char* field);
// The process's peak resident memory so far (VmHWM), in MB.
double PeakResidentMb();
// After a generator's rows went in: the tables vacuumed and their statistics taken on the
// server, the whole database's statistics on SQLite.
void AnalyzeTables(sd::Db& db, std::initializer_list<const char*> tables);

// The machine's load averages over 1, 5 and 15 minutes ("13.2 11.8 9.0"), to read a benchmark's
// figures by on a shared machine.
QString LoadText();

}  // namespace sdtest
