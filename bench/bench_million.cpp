// A shop of a million: the item picker's search index over 1,000,000 items (read on a worker
// while the program stays usable, the first keystroke after it, its memory, and an item saved,
// added, renamed or deleted here or on another computer then a keystroke), and a ledger's balance over 1,000,000 journal rows (the busiest ledger,
// and the save's outstanding check), on SQLite and PostgreSQL.
#include "books/Accounts.h"
#include "sales/engine/SalesSave.h"
#include "shell/pickers/ItemPickerEngine.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QString>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kItems = 1000000;
constexpr int kJournalPairs = 500000;  // two rows each

using sdtest::ms;
using sdtest::timed;

const QString kSeries = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < %1) ");

// The process's resident memory.
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

// CPU of the calling thread, and of a PostgreSQL server process by its scheduler's count (ms).
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double serverCpuMs(qint64 pid)
{
    if (pid <= 0)
        return 0;
    std::ifstream f("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    f >> ns;
    return ns / 1e6;
}

// A keystroke's wall time, this thread's CPU and the server's CPU.
struct Cost {
    double wall = 0, cpu = 0, server = 0;
};

Cost cost(qint64 serverPid, const std::function<void()>& fn)
{
    const double c0 = threadCpuMs(), s0 = serverCpuMs(serverPid);
    const double wall = ms(fn);
    return {wall, threadCpuMs() - c0, serverCpuMs(serverPid) - s0};
}

// Median and worst of the wall times, medians of the CPU times.
QString summary(std::vector<Cost> runs, bool server)
{
    auto median = [&](double Cost::*field) {
        std::vector<double> v;
        for (const Cost& c : runs)
            v.push_back(c.*field);
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    double worst = 0;
    for (const Cost& c : runs)
        worst = std::max(worst, c.wall);
    QString out = QString::asprintf("median %.2f ms (worst %.2f; CPU %.2f", median(&Cost::wall), worst, median(&Cost::cpu));
    if (server)
        out += QString::asprintf(", server CPU %.2f", median(&Cost::server));
    return out + u')';
}

qint64 backendPid(sd::Db& db) { return db.isPostgres() ? db.scalar("SELECT pg_backend_pid()").toLongLong() : 0; }

void items(sd::Engine engine)
{
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    const double fill = ms([&] {
        sd::Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Unit, Prate, Srate, MRP, Manufacturer, "
                               "ProductTypeID, ActiveStatus) ") +
                kSeries.arg(kItems) +
                QStringLiteral("SELECT x, 'IC' || CAST(x AS TEXT), CASE x % 5 WHEN 0 THEN 'PARACETAMOL ' WHEN 1 THEN "
                               "'SOAP BAR ' WHEN 2 THEN 'RICE BAG ' WHEN 3 THEN 'TOOTH PASTE ' ELSE 'TEA DUST ' END || "
                               "CAST(x AS TEXT), 'NOS', x % 97, x % 97 + 5, x % 97 + 10, 'MAKER ' || CAST(x % 300 AS TEXT), "
                               "0, 1 FROM n"));
        tx.commit();
        db.exec(QStringLiteral("ANALYZE"));
    });
    auto& index = pickers::ItemSearchIndex::instance();
    index.invalidate();
    const double rssBefore = residentMb();
    const double start = ms([&] { index.loadInBackground(db); });
    const double load = ms([&] { index.waitForLoad(); });
    pickers::ItemFilter f;
    f.code = "IC12345";
    const double first = ms([&] { index.search(db, f, f.top); });  // takes the loaded index over
    const double rss = residentMb() - rssBefore;
    f.code = "IC9876";
    const auto key = timed(20, [&] { index.search(db, f, f.top); });
    f.code.clear();
    f.name = "TOOTH";
    const auto name = timed(20, [&] { index.search(db, f, f.top); });
    // The other boxes, with a text no item holds: every item is looked at.
    f.name.clear();
    f.manufacturer = "MAKER 999";
    const auto maker = timed(20, [&] { index.search(db, f, f.top); });
    f.manufacturer.clear();
    f.mrp = "0.5";
    const auto mrp = timed(20, [&] { index.search(db, f, f.top); });
    f.mrp.clear();
    const double mb = index.memoryBytes() / 1048576.0;
    std::printf("%s, %d items: fill %.0f ms; login to a usable window %.2f ms (index read on a worker in %.0f ms); first "
                "search of the index after it %.2f ms; search by code median %.2f ms (worst %.2f), by name %.2f ms (worst "
                "%.2f), by a manufacturer none has %.2f ms (worst %.2f), by an MRP none has %.2f ms (worst %.2f); index "
                "memory %.1f MB (the process grew %.1f MB)\n",
                engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL", index.size(), fill, start, load, first, key.first,
                key.second, name.first, name.second, maker.first, maker.second, mrp.first, mrp.second, mb, rss);
    std::fflush(stdout);

    // The picker's whole keystroke (the index searched and the shown rows read) as after a login:
    // a new connection, the index read on a worker, the event loop's turn once it is in, then the
    // first keystroke and the next; five logins (or SD_BENCH_LOGINS), each keystroke looking for another code.
    const bool pg = db.isPostgres();
    // SD_BENCH_LOGINS: how many (5 when not given).
    const int asked = qEnvironmentVariableIntValue("SD_BENCH_LOGINS");
    const int kLogins = asked > 0 ? asked : 5;
    std::vector<Cost> firsts, seconds;
    std::vector<double> logins;
    std::unique_ptr<sd::Db> conn;
    for (int run = 0; run < kLogins; ++run) {
        conn.reset();
        index.invalidate();
        conn = scratch.openAnother();
        const qint64 pid = backendPid(*conn);
        sd::Db* picker = conn.get();
        logins.push_back(ms([&] { index.loadInBackground(*picker, [picker] { return picker; }); }));
        index.waitForLoad();
        QCoreApplication::processEvents();
        pickers::ItemFilter k;
        k.code = QStringLiteral("IC%1").arg(12345 + run);
        firsts.push_back(cost(pid, [&] {
            if (pickers::FilterItems(*picker, k).isEmpty())
                std::printf("  the picker found nothing\n");
        }));
        k.code = QStringLiteral("IC%1").arg(23456 + run);
        seconds.push_back(cost(pid, [&] { pickers::FilterItems(*picker, k); }));
    }
    sd::Db& picker = *conn;
    const qint64 pid = backendPid(picker);
    std::vector<Cost> keys;
    for (int i = 0; i < 20; ++i) {
        pickers::ItemFilter k;
        k.code = QStringLiteral("IC%1").arg(34567 + i);
        keys.push_back(cost(pid, [&] { pickers::FilterItems(picker, k); }));
    }
    // An item saved here (the save's own time apart), then the keystroke that looks for its new name.
    int n = 0;
    std::vector<double> saves;
    std::vector<Cost> afterSave;
    for (int i = 0; i < 20; ++i) {
        ++n;
        saves.push_back(ms([&] {
            picker.exec("UPDATE tblItemMaster SET ItemName = ? WHERE ItemID = ?", {QString("RENAMED %1").arg(n), 500000 + n});
            index.patch(picker, 500000 + n);
        }));
        pickers::ItemFilter g;
        g.name = QString("RENAMED %1").arg(n);
        afterSave.push_back(cost(pid, [&] {
            if (pickers::FilterItems(picker, g).size() != 1)
                std::printf("  the picker did not show the renamed item\n");
        }));
    }
    // An item added on another computer, then the keystroke that looks for it.
    const auto other = scratch.openAnother();
    std::vector<Cost> afterAdd;
    for (int i = 1; i <= 20; ++i) {
        other->exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Unit, MRP, Manufacturer, ProductTypeID, ActiveStatus) "
                    "VALUES (?, ?, ?, 'NOS', 10, 'MAKER 1', 0, 1)",
                    {kItems + i, QString("NEW%1").arg(i), QString("ADDED ELSEWHERE %1").arg(i)});
        pickers::ItemFilter g;
        g.name = QString("ADDED ELSEWHERE %1").arg(i);
        afterAdd.push_back(cost(pid, [&] {
            if (pickers::FilterItems(picker, g).size() != 1)
                std::printf("  the picker did not show the added item\n");
        }));
    }
    // An item renamed on another computer, then the keystroke that looks for its new name (its
    // old one must find nothing); then one deleted there, and the keystroke that looked for it.
    std::vector<Cost> afterEdit, afterDelete;
    int unseen = 0;
    for (int i = 1; i <= 20; ++i) {
        other->exec("UPDATE tblItemMaster SET ItemName = ? WHERE ItemID = ?", {QString("EDITED ELSEWHERE %1").arg(i), 600000 + i});
        pickers::ItemFilter g;
        g.name = QString("EDITED ELSEWHERE %1").arg(i);
        afterEdit.push_back(cost(pid, [&] {
            if (pickers::FilterItems(picker, g).size() != 1)
                ++unseen;
        }));
        g.code = QStringLiteral("IC%1").arg(600000 + i);
        g.name.clear();
        const auto row = pickers::FilterItems(picker, g);
        if (row.isEmpty() || row.first().name != QString("EDITED ELSEWHERE %1").arg(i))
            ++unseen;
    }
    for (int i = 1; i <= 10; ++i) {
        other->exec("DELETE FROM tblItemMaster WHERE ItemID = ?", {700000 + i});
        pickers::ItemFilter g;
        g.code = QStringLiteral("IC%1").arg(700000 + i);
        afterDelete.push_back(cost(pid, [&] {
            for (const pickers::ItemRow& r : pickers::FilterItems(picker, g))
                unseen += r.itemId == 700000 + i ? 1 : 0;
        }));
    }
    if (unseen > 0)
        std::printf("  %d of 30 items changed on another computer were not seen as they are now\n", unseen);
    std::sort(logins.begin(), logins.end());
    std::sort(saves.begin(), saves.end());
    std::printf("%s, the picker's keystroke with its shown rows read, after a login (%d logins on new connections, login "
                "to a usable window median %.2f ms): first keystroke after the index is in %s; the next %s; then 20 "
                "keystrokes %s; an item saved here (save %.2f ms) then keystroke %s; an item added on another computer "
                "then keystroke %s; an item renamed on another computer then keystroke %s; an item deleted on another "
                "computer then keystroke %s\n",
                engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL", kLogins, logins[logins.size() / 2],
                qPrintable(summary(firsts, pg)), qPrintable(summary(seconds, pg)), qPrintable(summary(keys, pg)),
                saves[saves.size() / 2], qPrintable(summary(afterSave, pg)), qPrintable(summary(afterAdd, pg)),
                qPrintable(summary(afterEdit, pg)), qPrintable(summary(afterDelete, pg)));
    std::fflush(stdout);
    index.invalidate();
}

void ledgers(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    // A failure (a full disk, say) is reported, and the scratch database still dropped.
    try {
        // Of every pair, one row debits the cash ledger 3 or one of 200 parties and the other
        // credits ledger 1 (the busiest), over two years of days.
        sdtest::JournalShape shape;
        shape.firstDay = QDate(2024, 7, 1);
        shape.day = QStringLiteral("x % 730");
        shape.debit = QStringLiteral("CASE WHEN x % 2 = 0 THEN 3 ELSE 1000 + x % 200 END");
        shape.credit = QStringLiteral("1");
        auto fillRange = [&](int from, int upTo) {
            shape.firstPair = from;
            shape.lastPair = upTo;
            sdtest::FillJournal(db, shape, [&] { return scratch.openAnother(); });
        };
        auto vacuum = [&] {
            if (db.isPostgres()) {
                db.exec(QStringLiteral("VACUUM ANALYZE tblVoucher"));
                db.exec(QStringLiteral("VACUUM ANALYZE tblLedgerDayTotal"));
            } else {
                db.exec(QStringLiteral("ANALYZE"));
            }
        };
        // The last 100,000 pairs come after the server's vacuum: at a million rows its default
        // leaves up to 200,000 new rows unvacuumed, which a balance then reads from the table too.
        constexpr int kVacuumed = kJournalPairs - 100000;
        const double fillMs = ms([&] {
            fillRange(1, kVacuumed);
            vacuum();
            fillRange(kVacuumed + 1, kJournalPairs);
            db.exec(QStringLiteral("ANALYZE"));
        });
        // CPU of this process and, on PostgreSQL, of the server process serving it (the machine
        // is shared, so the time alone says little).
        const qint64 serverPid = db.isPostgres() ? db.scalar("SELECT pg_backend_pid()").toLongLong() : 0;
        auto cpuMs = [&] {
            timespec t{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
            double total = t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
            if (serverPid) {
                std::ifstream stat("/proc/" + std::to_string(serverPid) + "/stat");
                std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
                std::istringstream rest(all.substr(all.rfind(')') + 2));
                std::string field;
                double ticks = 0;
                for (int i = 3; i <= 15 && rest >> field; ++i)
                    if (i >= 14)
                        ticks += std::stod(field);  // utime and stime
                total += ticks * 1000.0 / sysconf(_SC_CLK_TCK);
            }
            return total;
        };
        struct Figure {
            double median, worst, cpu;
        };
        auto measure = [&](const std::function<void()>& fn) {
            fn();
            const double from = cpuMs();
            const auto t = timed(10, fn);
            return Figure{t.first, t.second, (cpuMs() - from) / 10};
        };
        const QDate on(2026, 6, 30);
        // The same balances read from the journal's rows, as they were read before the totals.
        auto journalBalance = [&](qint64 lid) {
            db.scalar(QStringLiteral("SELECT COALESCE(SUM(AmountD - AmountC), 0) FROM tblVoucher WHERE DrLID = ? AND "
                                     "Optional = 0 AND TrDate <= ?"),
                      {lid, on});
        };
        auto journalCheck = [&] {
            db.scalar(QStringLiteral("SELECT (SELECT COALESCE(SUM(AmountD), 0) - COALESCE(SUM(AmountC), 0) FROM tblVoucher "
                                     "WHERE Optional = 0 AND DrLID = ? AND TrDate <= ?) - (SELECT COALESCE(SUM(AmountD), 0) "
                                     "- COALESCE(SUM(AmountC), 0) FROM tblVoucher WHERE TrType = ? AND Particulars = ? AND "
                                     "Optional = 0 AND +DrLID = ? AND TrDate <= ?)"),
                      {1, on, "Sales", "77", 1, on});
        };
        auto busiest = [&] { mdlAccounts::LedgerBalance(db, 1, on); };
        const Figure unvacuumed = measure(busiest);
        const Figure journalUnvacuumed = measure([&] { journalBalance(1); });
        const double vacuumMs = ms(vacuum);  // as the journal's own 10,000-row vacuum keeps it in a shop
        const Figure balance = measure(busiest);
        const Figure cash = measure([&] { mdlAccounts::LedgerBalance(db, 3, on); });
        const Figure check = measure([&] { mdlAccounts::GetLedgerBalance(db, 1, on, "77", "Sales"); });
        const Figure shown = measure([&] { mdlAccounts::GetLedgerBalanceOn(db, 1, on); });
        const Figure journal = measure([&] { journalBalance(1); });
        const Figure journalCash = measure([&] { journalBalance(3); });
        const Figure journalChecked = measure(journalCheck);
        // A statement's first calls on a connection are planned for their own values (on
        // PostgreSQL the first five); later ones reuse one plan.
        const auto fresh = scratch.openAnother();
        const double firstBalance = ms([&] { mdlAccounts::LedgerBalance(*fresh, 1, on); });
        const double firstCheck = ms([&] { mdlAccounts::GetLedgerBalance(*fresh, 1, on, "77", "Sales"); });
        const int rows = db.scalar("SELECT COUNT(*) FROM tblVoucher").toInt();
        const int busiestRows = db.scalar("SELECT COUNT(*) FROM tblVoucher WHERE DrLID = 1").toInt();
        const int totals = db.scalar("SELECT COUNT(*) FROM tblLedgerDayTotal WHERE LedgerID = 1").toInt();
        const double exact = db.scalar("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE DrLID = 1").toDouble();
        std::printf("%s, %d journal rows over 730 days (fill %.0f ms, vacuum %.0f ms): the busiest ledger (%d rows, %d "
                    "rows of totals) from the totals | from the journal rows: balance median %.2f | %.2f ms (worst %.2f | "
                    "%.2f, CPU %.2f | %.2f, first call %.2f); the save's outstanding check median %.2f | %.2f ms (worst "
                    "%.2f | %.2f, CPU %.2f | %.2f, first call %.2f); cash ledger median %.2f | %.2f ms; the balance as "
                    "shown (by its credit rows) median %.2f ms (worst %.2f)",
                    name, rows, fillMs, vacuumMs, busiestRows, totals, balance.median, journal.median, balance.worst,
                    journal.worst, balance.cpu, journal.cpu, firstBalance, check.median, journalChecked.median,
                    check.worst, journalChecked.worst, check.cpu, journalChecked.cpu, firstCheck, cash.median,
                    journalCash.median, shown.median, shown.worst);
        if (db.isPostgres())
            std::printf("; the busiest before the vacuum of the last 200,000 rows median %.2f | %.2f ms (CPU %.2f | %.2f)",
                        unvacuumed.median, journalUnvacuumed.median, unvacuumed.cpu, journalUnvacuumed.cpu);
        if (mdlAccounts::LedgerBalance(db, 1, on) != exact)
            std::printf("; THE TOTALS DIFFER FROM THE JOURNAL: %.4f against %.4f", mdlAccounts::LedgerBalance(db, 1, on),
                        exact);
        // What keeping the totals costs a save: a 5-line cash bill's postings (the sale, its tax and
        // its round-off against cash), each bill its own unit of work, with the triggers and without.
        int bill = 0;
        auto post = [&] {
            ++bill;
            sd::Transaction tx(db);
            mdlAccounts::Posting sale, tax, roundOff;
            sale.TrDate = tax.TrDate = roundOff.TrDate = on;
            sale.DrLID = tax.DrLID = roundOff.CrLID = 3;
            sale.CrLID = 1;
            tax.CrLID = 35;
            roundOff.DrLID = 20;
            sale.Amount = 52.5;
            tax.Amount = 9.45;
            roundOff.Amount = 0.05;
            mdlAccounts::PostAccountsMany(db, "Sales", QString("B%1").arg(bill), QString("B%1").arg(bill),
                                          {sale, tax, roundOff}, false);
            tx.commit();
        };
        auto postings = [&] {
            std::vector<double> t;
            for (int i = 0; i < 200; ++i)
                t.push_back(ms(post));
            std::sort(t.begin(), t.end());
            return std::make_pair(t[t.size() / 2], t[t.size() * 99 / 100]);
        };
        const auto kept = postings();
        for (const char* trigger : {"Trig_LedgerDayInsert", "Trig_LedgerDayDelete", "Trig_LedgerDayUpdate"})
            db.exec(db.isPostgres() ? QStringLiteral("DROP TRIGGER %1 ON tblVoucher").arg(trigger)
                                    : QStringLiteral("DROP TRIGGER %1").arg(trigger));
        // On the server, the same totals kept by a trigger per row (two upserts a row) instead of one
        // per statement, to compare.
        std::pair<double, double> perRow{0, 0};
        if (db.isPostgres()) {
            const QString units = QStringLiteral("(CAST(ROUND(COALESCE(NEW.AmountD, 0) * 10000) AS BIGINT) - "
                                                 "CAST(ROUND(COALESCE(NEW.AmountC, 0) * 10000) AS BIGINT))");
            db.execDdl(QStringLiteral(
                           "CREATE FUNCTION fnBenchLedgerDayRow() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                           "IF NEW.Optional = 0 AND NEW.TrDate IS NOT NULL THEN "
                           "INSERT INTO tblLedgerDayTotal (LedgerID, TrDate, Slot, Balance) VALUES (NEW.DrLID, NEW.TrDate, "
                           "pg_backend_pid() % 8, %1) ON CONFLICT (LedgerID, TrDate, Slot) DO UPDATE SET "
                           "Balance = tblLedgerDayTotal.Balance + excluded.Balance; "
                           "IF EXISTS (SELECT 1 FROM tblLedger WHERE LID = NEW.DrLID) THEN "
                           "INSERT INTO tblLedgerDayTotal (LedgerID, TrDate, Slot, Contra, ContraRows) VALUES (NEW.CrLID, "
                           "NEW.TrDate, pg_backend_pid() % 8, %1, 1) ON CONFLICT (LedgerID, TrDate, Slot) DO UPDATE SET "
                           "Contra = tblLedgerDayTotal.Contra + excluded.Contra, "
                           "ContraRows = tblLedgerDayTotal.ContraRows + 1; END IF; END IF; RETURN NULL; END $$")
                           .arg(units));
            db.execDdl(QStringLiteral("CREATE TRIGGER Trig_BenchLedgerDayRow AFTER INSERT ON tblVoucher FOR EACH ROW "
                                      "EXECUTE FUNCTION fnBenchLedgerDayRow()"));
            perRow = postings();
            db.execDdl(QStringLiteral("DROP TRIGGER Trig_BenchLedgerDayRow ON tblVoucher"));
        }
        const auto bare = postings();
        std::printf("; a bill's postings (3 pairs, committed) with the totals kept | without median %.3f | %.3f ms (p99 "
                    "%.3f | %.3f)",
                    kept.first, bare.first, kept.second, bare.second);
        if (db.isPostgres())
            std::printf(", kept by a trigger per row instead median %.3f ms (p99 %.3f)", perRow.first, perRow.second);
        std::printf("\n");
    } catch (const std::exception& e) {
        std::printf("%s: the ledger benchmark failed: %s\n", name, e.what());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    // SD_BENCH_ONLY=items or ledgers runs one half; SD_BENCH_ENGINE=sqlite or postgresql one engine.
    const QByteArray only = qgetenv("SD_BENCH_ONLY").toLower();
    sdtest::ForEachBenchEngine([&](sd::Engine e) {
        if (only.isEmpty() || only == "items")
            items(e);
        if (only.isEmpty() || only == "ledgers")
            ledgers(e);
    });
    return 0;
}
