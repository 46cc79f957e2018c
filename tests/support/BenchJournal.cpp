/*
 * Writes large journals for benchmarks in SQL and measures what is run over them. BenchJournal
 * describes a journal as SQL expressions in the pair number x, and FillJournal splices them into
 * one INSERT ... SELECT, which it runs range by range. The ledgers those expressions name come
 * from AddBenchLedgers, and AnalyzeTables belongs after the fill, so that the planner knows the
 * new rows. The timing, memory and load helpers hold no state and work on any code.
 */
#include "support/BenchJournal.h"

#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace sdtest {

void ForEachBenchEngine(const std::function<void(sd::Engine)>& fn)
{
    // Unset or empty runs both engines. The value is lowered first, so its case does not matter; a
    // name that matches neither engine runs nothing.
    const QByteArray engine = qgetenv("SD_BENCH_ENGINE").toLower();
    for (sd::Engine e : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        if (!engine.isEmpty() && engine != (e == sd::Engine::SQLite ? "sqlite" : "postgresql"))
            continue;
        if (e == sd::Engine::PostgreSQL && !pgAvailable()) {
            std::printf("PostgreSQL is not running\n");
            continue;
        }
        fn(e);
    }
}

int BenchMainForEachEngine(int argc, char** argv, const std::function<void(sd::Engine)>& fn)
{
    // Declared before the application object so that it is destroyed after it: the folder goes
    // only when nothing of the application is left to use it.
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    resetAppState();
    ForEachBenchEngine(fn);
    return 0;
}

double ms(const std::function<void()>& fn)
{
    // The steady clock does not jump when the system time is set during a run.
    const auto from = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count();
}

double StatusMb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:   204800 kB" loses its label and blanks, keeps its first word and
    // gives 204800 / 1024 = 200 MB. The label must include the colon, or the number would not
    // parse.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

double PeakResidentMb() { return StatusMb("VmHWM:"); }

void AnalyzeTables(sd::Db& db, std::initializer_list<const char*> tables)
{
    // A bare ANALYZE covers the whole SQLite database, so the table list counts only on the
    // server. There VACUUM refuses to run inside a transaction, so call this with none open on db.
    if (!db.isPostgres()) {
        db.exec(QStringLiteral("ANALYZE"));
        return;
    }
    for (const char* table : tables)
        db.exec(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(table));
}

QString LoadText()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(f.readAll()).split(u' ').mid(0, 3).join(u' ');
}

std::pair<double, double> timed(int n, const std::function<void()>& fn)
{
    std::vector<double> t;
    for (int i = 0; i < n; ++i)
        t.push_back(ms(fn));
    // n must be at least 1, since both figures are read out of the sorted runs. For an even n the
    // median is the upper of the middle two: of 4 runs, the third fastest.
    std::sort(t.begin(), t.end());
    return {t[t.size() / 2], t.back()};
}

namespace {

// Fills of this many pairs or more write the rows first and the journal's indexes after them:
// an index made once from rows sorted for it takes minutes less than one that takes ten million
// rows one at a time in no order (and on SQLite outgrows its page cache long before).
constexpr qint64 kIndexesAfter = 200000;

// The journal's own indexes (those of no key or constraint) as the statements that make them.
QStringList journalIndexes(sd::Db& db)
{
    QStringList made;
    // An index behind a key or constraint cannot be dropped by itself, so those are left out: on
    // the server by the constraint of the same name, on SQLite by the missing sql text of the
    // indexes it makes itself.
    const QString sql =
        db.isPostgres()
            ? QStringLiteral("SELECT indexdef AS def FROM pg_indexes i WHERE i.schemaname = current_schema() AND i.tablename = "
                             "'tblvoucher' AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conname = i.indexname)")
            : QStringLiteral("SELECT sql AS def FROM sqlite_master WHERE type = 'index' AND tbl_name = 'tblVoucher' COLLATE NOCASE "
                             "AND sql IS NOT NULL");
    for (const sd::Row& r : db.rows(sql))
        made << r.text(QStringLiteral("def"));
    return made;
}

QString indexName(const QString& def)
{
    // "CREATE [UNIQUE] INDEX name ON ..."
    const QStringList words = def.simplified().split(u' ');
    // The name is the word after INDEX, whether or not UNIQUE stands before it. Both engines give
    // the keyword back in capitals, which this exact match relies on.
    const qsizetype at = words.indexOf(QStringLiteral("INDEX"), 0);
    return at >= 0 && at + 1 < words.size() ? words[at + 1] : QString();
}

}  // namespace

void FillJournal(sd::Db& db, const JournalShape& s, const std::function<std::unique_ptr<sd::Db>()>& sessions)
{
    QStringList indexes;
    // Inside a caller's transaction the indexes stay: on the server an uncommitted DROP INDEX
    // would keep the table locked against the other sessions. The definitions are read before the
    // drop, as the rebuild at the end has nothing else to go by.
    if (s.lastPair - s.firstPair + 1 >= kIndexesAfter && !db.inTransaction()) {
        indexes = journalIndexes(db);
        for (const QString& def : indexes)
            db.exec(QStringLiteral("DROP INDEX ") + indexName(def));
    }
    std::vector<std::unique_ptr<sd::Db>> others;
    for (int i = 0; db.isPostgres() && sessions && i < 8; ++i)
        others.push_back(sessions());
    // Adding a whole number to a server date gives a date, but only for INTEGER, and x is a BIGINT
    // there; hence the cast.
    const QString day = db.isPostgres() ? QStringLiteral("CAST(? AS DATE) + CAST(%1 AS INTEGER)").arg(s.day)
                                        : QStringLiteral("date(?, '+' || (%1) || ' days')").arg(s.day);
    // The second SELECT swaps the ledgers and moves the amount from AmountD to AmountC, so each x
    // gives two rows with the same TrID. The day expression stands in both halves and holds a
    // placeholder each time, which is why firstDay is bound twice.
    const QString sql =
        QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, Narration, AmountD, "
                       "AmountC, Optional) WITH RECURSIVE n(x) AS (SELECT CAST(? AS BIGINT) UNION ALL SELECT x + 1 "
                       "FROM n WHERE x < ?) "
                       "SELECT x, %1, %2, %3, %4, %5, %5, %6, 0, %7 FROM n UNION ALL "
                       "SELECT x, %1, %2, %4, %3, %5, %5, 0, %6, %7 FROM n")
            .arg(s.trType, day, s.debit, s.credit, s.voucher, s.amount, s.optional);
    // A statement per 25,000 pairs. On SQLite each is a unit of work of its own: inside a larger
    // one the engine keeps a statement's undo journal in memory up to a limit, which the
    // scattered day totals pass within a few thousand rows.
    constexpr qint64 kChunk = 25000;
    int i = 0;
    for (qint64 at = s.firstPair; at <= s.lastPair; at += kChunk, ++i) {
        sd::Db& to = others.empty() ? db : *others[static_cast<size_t>(i) % others.size()];
        // The last range is cut at lastPair: pairs 1 to 60,000 go as 1 to 25,000, 25,001 to 50,000
        // and 50,001 to 60,000.
        const sd::Params values{at, std::min(s.lastPair, at + kChunk - 1), s.firstDay, s.firstDay};
        if (to.isSQLite()) {
            to.exec(sql, values);
            continue;
        }
        sd::Transaction tx(to);
        to.exec(sql, values);
        tx.commit();
    }
    // More memory for the sorts of the index builds. It is a session setting, so it has to be made
    // on db, the connection that builds them, and it outlasts this call.
    if (db.isPostgres() && !indexes.isEmpty())
        db.exec(QStringLiteral("SET maintenance_work_mem = '256MB'"));
    for (const QString& def : indexes)
        db.exec(def);
}

void AddBenchLedgers(sd::Db& db)
{
    sd::Transaction tx(db);
    // Ledgers 1001 to 2000, fifty to each of the groups 1 to 20; ledger 1001 falls in group 2.
    db.exec(QStringLiteral("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) WITH RECURSIVE n(x) AS "
                           "(SELECT CAST(? AS INTEGER) UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                           "SELECT x, 'BENCH: LEDGER ' || CAST(x AS TEXT), 'B ' || CAST(x AS TEXT), 1 + x % 20 FROM n"),
            {kBenchFirstLedger, kBenchFirstLedger + kBenchLedgers - 1});
    tx.commit();
}

JournalShape BenchJournal(const QDate& fyStart, qint64 vouchers, int seed)
{
    // Pairs 1 to 1,000 are the ledgers' openings against ledger 0 on the day before the year;
    // then y = x - 1000 counts the vouchers' pairs, three a voucher (v).
    JournalShape s;
    s.firstPair = 1;
    s.lastPair = kBenchLedgers + vouchers * 3;
    s.firstDay = fyStart.addDays(-1);
    const QString y = QStringLiteral("(x - %1)").arg(kBenchLedgers);
    // Whole-number division: y = 1 and 2 are voucher 1, y = 3 to 5 voucher 2, and the last pair
    // stands alone in voucher `vouchers` + 1. Day and type are worked out from v, so the pairs of
    // a voucher share them.
    const QString v = QStringLiteral("(%1 / 3 + 1)").arg(y);
    // In proportion to 30,000 May vouchers in 166,667, which at six rows a voucher make about a
    // million rows; at least one even in a tiny journal.
    const qint64 may = std::max<qint64>(1, vouchers * 30000 / 166667);
    const int days = static_cast<int>(fyStart.daysTo(fyStart.addYears(1)));
    // Counted from firstDay, so a year from 1 April gives 31. The year must start by 1 May of its
    // own calendar year for this to be positive.
    const int mayFrom = static_cast<int>(fyStart.daysTo(QDate(fyStart.year(), 5, 1))) + 1;
    // The May vouchers first, then the others over the year's other days.
    s.day = QStringLiteral("CASE WHEN x <= %1 THEN 0 WHEN %2 <= %3 THEN %4 + %2 % 31 "
                           "ELSE 1 + (CASE WHEN (%2 * 7919) % %5 < %6 THEN (%2 * 7919) % %5 ELSE (%2 * 7919) % %5 + 31 END) END")
                .arg(kBenchLedgers)
                .arg(v)
                .arg(may)
                .arg(mayFrom)
                .arg(days - 31)
                .arg(mayFrom - 1);
    const QString busy = QStringLiteral("CASE WHEN %1 % 5 = 0 THEN %2 ELSE %3 + (%1 / 5) % 9 END")
                             .arg(y)
                             .arg(kBenchBusiest)
                             .arg(kBenchFirstLedger + 1);
    // Ledgers 1011 to 2000, apart from the busy 1001 to 1010, so no pair has the same ledger on
    // both sides. With seed 0, y = 10 pairs busy ledger 1001 with 1011 + 70 = 1081.
    const QString plain = QStringLiteral("%1 + (%2 * 7 + %3) % %4")
                              .arg(kBenchFirstLedger + 10)
                              .arg(y)
                              .arg(seed)
                              .arg(kBenchLedgers - 10);
    const QString opening = QStringLiteral("%1 + x - 1").arg(kBenchFirstLedger);
    // Even y debits the busy ledger and odd y the plain one; credit below must keep the opposite
    // choice.
    s.debit = QStringLiteral("CASE WHEN x <= %1 THEN %2 WHEN %3 % 2 = 0 THEN %4 ELSE %5 END")
                  .arg(kBenchLedgers)
                  .arg(opening, y, busy, plain);
    s.credit = QStringLiteral("CASE WHEN x <= %1 THEN 0 WHEN %2 % 2 = 0 THEN %3 ELSE %4 END")
                   .arg(kBenchLedgers)
                   .arg(y, plain, busy);
    s.trType = QStringLiteral("CASE WHEN x <= %1 THEN 'Opening' ELSE CASE %2 % 5 WHEN 0 THEN 'Sales' WHEN 1 THEN "
                              "'Purchase' WHEN 2 THEN 'Receipt' WHEN 3 THEN 'Payment' ELSE 'Journal' END END")
                   .arg(kBenchLedgers)
                   .arg(v);
    // Voucher numbers start again at 1 after the openings, so opening 5 and voucher 5 carry the
    // same text and differ by TrType.
    s.voucher = QStringLiteral("CAST(CASE WHEN x <= %1 THEN x ELSE %2 END AS TEXT)").arg(kBenchLedgers).arg(v);
    s.amount = QStringLiteral("(1 + (x * 37 + %1) % 5000 + 0.25)").arg(seed);
    // The first uncleared pair is y = 997, so a journal of fewer than 333 vouchers has none.
    // Openings are always cleared.
    s.optional = QStringLiteral("CASE WHEN x > %1 AND %2 % 997 = 0 THEN 1 ELSE 0 END").arg(kBenchLedgers).arg(y);
    return s;
}

}  // namespace sdtest
