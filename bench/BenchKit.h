#pragma once
// What the save benchmarks share: timing one call (wall and this thread's CPU), medians, rounds
// of saves beside their raw rows that alternate which goes first, clients saving at once (threads
// or processes, each with its own connection), and the rows of a saved voucher replayed raw.

#include "core/AppState.h"
#include "core/db/Db.h"
#include "purchase/engine/PurchaseVoucher.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace benchkit {

inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A PostgreSQL server process's CPU by its scheduler's count (ms); 0 without one (SQLite) or
// where the system does not say.
inline double serverCpuMs(qint64 pid)
{
    if (pid <= 0)
        return 0;
    FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/schedstat").c_str(), "r");
    if (!f)
        return 0;
    double ns = 0;
    if (std::fscanf(f, "%lf", &ns) != 1)
        ns = 0;
    std::fclose(f);
    return ns / 1e6;
}

inline double wallMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Timed {
    bool ok = true;
    double wall = 0, cpu = 0;
};

inline Timed timed(const std::function<bool()>& fn)
{
    const double w0 = wallMs(), c0 = threadCpuMs();
    const bool ok = fn();
    const double c1 = threadCpuMs(), w1 = wallMs();
    return {ok, w1 - w0, c1 - c0};
}

// Rounds of `perRound` saves and as many raw writes, alternating which goes first so the
// machine's load falls on both alike. Per round the median of each; over the rounds the median of
// those and of each round's save/raw ratio, with the lowest and highest round ratio.
struct Beside {
    bool failed = false;
    double saveWall = 0, saveCpu = 0, rawWall = 0, rawCpu = 0, ratio = 0, lowRatio = 0, highRatio = 0, cpuRatio = 0;
};

inline Beside besideRaw(int rounds, int perRound, const std::function<Timed()>& save, const std::function<Timed()>& raw)
{
    std::vector<double> saveWall, saveCpu, rawWall, rawCpu, ratio, cpuRatio;
    Beside out;
    for (int r = 0; r < rounds && !out.failed; ++r) {
        std::vector<double> sw, sc, rw, rc;
        auto run = [&](const std::function<Timed()>& fn, std::vector<double>& w, std::vector<double>& c) {
            for (int b = 0; b < perRound; ++b) {
                const Timed t = fn();
                out.failed = out.failed || !t.ok;
                w.push_back(t.wall);
                c.push_back(t.cpu);
            }
        };
        if (r % 2 == 0) {
            run(save, sw, sc);
            run(raw, rw, rc);
        } else {
            run(raw, rw, rc);
            run(save, sw, sc);
        }
        saveWall.push_back(median(sw));
        saveCpu.push_back(median(sc));
        rawWall.push_back(median(rw));
        rawCpu.push_back(median(rc));
        ratio.push_back(saveWall.back() / rawWall.back());
        cpuRatio.push_back(saveCpu.back() / rawCpu.back());
    }
    if (ratio.empty())
        return out;
    out.saveWall = median(saveWall);
    out.saveCpu = median(saveCpu);
    out.rawWall = median(rawWall);
    out.rawCpu = median(rawCpu);
    out.ratio = median(ratio);
    out.lowRatio = *std::min_element(ratio.begin(), ratio.end());
    out.highRatio = *std::max_element(ratio.begin(), ratio.end());
    out.cpuRatio = median(cpuRatio);
    return out;
}

// Rounds and saves per round from SD_BENCH_ROUNDS (default 15; 0 leaves the comparison out) and
// SD_BENCH_ROUND_BILLS (default 20).
inline int roundsWanted()
{
    const QByteArray v = qgetenv("SD_BENCH_ROUNDS");
    return v.isEmpty() ? 15 : v.toInt();
}

inline int perRoundWanted()
{
    const QByteArray v = qgetenv("SD_BENCH_ROUND_BILLS");
    return v.isEmpty() ? 20 : std::max(1, v.toInt());
}

// The engine's settings a timing depends on, as the connection reports them.
inline QString engineSettings(sd::Db& db, const sd::ConnectionConfig& cfg)
{
    if (db.isSQLite())
        return QStringLiteral("%1, journal %2, synchronous %3")
            .arg(cfg.sqliteFile, db.scalar("PRAGMA journal_mode").toString(),
                 QStringList{"off", "normal", "full", "extra"}.value(db.scalar("PRAGMA synchronous").toInt()));
    return QStringLiteral("fsync %1, synchronous_commit %2")
        .arg(db.scalar("SELECT current_setting('fsync')").toString(),
             db.scalar("SELECT current_setting('synchronous_commit')").toString());
}

struct Run {
    int bills = 0, refused = 0, errors = 0;
    double perSecond = 0, medianMs = 0, p99Ms = 0;
};

inline Run summary(int bills, int refused, int errors, double took, std::vector<double>& times)
{
    Run r;
    r.bills = bills;
    r.refused = refused;
    r.errors = errors;
    r.perSecond = bills / took;
    std::sort(times.begin(), times.end());
    if (!times.empty()) {
        r.medianMs = times[times.size() / 2];
        r.p99Ms = times[std::min(times.size() - 1, times.size() * 99 / 100)];
    }
    return r;
}

// One client's work: a voucher saved (true) or refused (false) on the client's own connection.
using ClientFn = std::function<bool(sd::Db&, int client, qint64 n)>;

// Clients that are processes of their own, as each counter of a shop is: nothing of one process
// (allocator, Qt's registries, the program's globals) is shared with another. The children start
// and stop at the same moments and send their counts and times back through a pipe.
inline Run runProcesses(const sd::ConnectionConfig& cfg, int clients, int seconds, const ClientFn& one)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now() + std::chrono::milliseconds(1500);
    const auto end = start + std::chrono::seconds(seconds);
    std::vector<std::pair<pid_t, int>> children;
    for (int t = 0; t < clients; ++t) {
        int fds[2];
        if (pipe(fds) != 0)
            break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            std::vector<double> mine;
            int counts[3] = {0, 0, 0};  // saved, refused, errors
            try {
                auto db = sd::Db::open(cfg);
                std::this_thread::sleep_until(start);
                for (qint64 n = 1; Clock::now() < end; ++n) {
                    const auto from = Clock::now();
                    const bool ok = one(*db, t, n);
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - from).count());
                    ++counts[ok ? 0 : 1];
                }
            } catch (...) {
                ++counts[2];
            }
            const int n = static_cast<int>(mine.size());
            [[maybe_unused]] ssize_t w = write(fds[1], counts, sizeof counts);
            w = write(fds[1], &n, sizeof n);
            for (size_t at = 0; at < mine.size();) {
                const ssize_t got = write(fds[1], mine.data() + at, (mine.size() - at) * sizeof(double));
                if (got <= 0)
                    break;
                at += static_cast<size_t>(got) / sizeof(double);
            }
            // Leaves without closing what the parent opened before the fork (its server connection).
            _exit(0);
        }
        close(fds[1]);
        children.emplace_back(pid, fds[0]);
    }
    auto readAll = [](int fd, void* to, size_t size) {
        size_t at = 0;
        while (at < size) {
            const ssize_t got = read(fd, static_cast<char*>(to) + at, size - at);
            if (got <= 0)
                return false;
            at += static_cast<size_t>(got);
        }
        return true;
    };
    int bills = 0, refused = 0, errors = 0;
    std::vector<double> times;
    for (const auto& [pid, fd] : children) {
        int counts[3] = {0, 0, 0}, n = 0;
        if (readAll(fd, counts, sizeof counts) && readAll(fd, &n, sizeof n)) {
            std::vector<double> theirs(static_cast<size_t>(n));
            if (readAll(fd, theirs.data(), theirs.size() * sizeof(double)))
                times.insert(times.end(), theirs.begin(), theirs.end());
        } else {
            ++errors;
        }
        bills += counts[0];
        refused += counts[1];
        errors += counts[2];
        close(fd);
        waitpid(pid, nullptr, 0);
    }
    return summary(bills, refused, errors, std::chrono::duration<double>(end - start).count(), times);
}

// `clients` threads, each with its own connection, run `one` over and over for the given seconds;
// the time of each voucher is kept for the median and the 99th percentile. With
// SD_BENCH_PROCESSES=1 the clients are processes instead (see runProcesses).
inline Run runClients(const sd::ConnectionConfig& cfg, int clients, int seconds, const ClientFn& one)
{
    if (qgetenv("SD_BENCH_PROCESSES") == "1")
        return runProcesses(cfg, clients, seconds, one);
    std::atomic<int> bills{0}, refused{0}, errors{0}, ready{0};
    std::atomic<bool> stop{false};
    std::mutex m;
    std::vector<double> times;
    std::vector<std::thread> threads;
    for (int t = 0; t < clients; ++t)
        threads.emplace_back([&, t] {
            std::vector<double> mine;
            try {
                auto db = sd::Db::open(cfg);
                ++ready;
                for (qint64 n = 1; !stop; ++n) {
                    const auto from = std::chrono::steady_clock::now();
                    const bool ok = one(*db, t, n);
                    mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from).count());
                    ok ? ++bills : ++refused;
                }
            } catch (const std::exception& e) {
                // A client stops at its first error; the first one is shown, so a run is not read as slow.
                if (++errors == 1)
                    std::printf("    client %d stopped: %s\n", t, e.what());
                ++ready;
            } catch (...) {
                ++errors;
                ++ready;
            }
            std::lock_guard<std::mutex> g(m);
            times.insert(times.end(), mine.begin(), mine.end());
        });
    while (ready.load() < clients)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto from = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    for (auto& th : threads)
        th.join();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    return summary(bills, refused, errors, took, times);
}

// The rows a save wrote, read back table by table, to be written again raw: the rows of one
// voucher under a new id, number and type of their own (so they take nothing from the saved
// vouchers' numbering), with the columns the engine fills (identities, GUIDs) left to it.
struct SavedRows {
    struct Table {
        QString table;
        QStringList columns;
        sd::Params values;  // columns.size() per row
    };
    QVector<Table> tables;
};

// Where each table's rows of the voucher are: a table, a condition and its parameters.
struct RowsOf {
    QString table, where;
    sd::Params params;
};

inline SavedRows readSaved(sd::Db& db, const QVector<RowsOf>& parts)
{
    // Filled by the engine: identity columns, GUIDs and the stock movement's engine-numbered id.
    auto engineFilled = [](const QString& column) {
        const QString c = column.toLower();
        return c == u"mainid" || c == u"id" || c == u"autoid" || c == u"stockhisid" || c == u"salesitemid" || c.startsWith(u"guid") ||
               c.startsWith(u"myguid");
    };
    SavedRows out;
    for (const RowsOf& p : parts) {
        SavedRows::Table t;
        t.table = p.table;
        QVector<int> kept;
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(p.table, p.where), p.params)) {
            if (t.columns.isEmpty())
                for (int i = 0; i < r.count(); ++i)
                    if (!engineFilled(r.name(i))) {
                        kept << i;
                        t.columns << r.name(i);
                    }
            for (const int i : std::as_const(kept))
                t.values << r.value(i);
        }
        if (!t.columns.isEmpty())
            out.tables << t;
    }
    return out;
}

// The saved rows written again in one unit under voucher id `id` and type `type`: the columns that
// name the voucher (its id, type, number, running number, the postings' pair ids) take the new
// values, every other value is written as read, with one multi-row INSERT per table.
inline void replaySaved(sd::Db& db, const SavedRows& saved, qint64 id, const QString& type)
{
    sd::Transaction tx(db);
    qint64 pair = id * 100;
    for (const SavedRows::Table& t : saved.tables) {
        sd::Params values = t.values;
        const int width = static_cast<int>(t.columns.size());
        QHash<qint64, qint64> pairs;
        for (int c = 0; c < width; ++c) {
            const QString col = t.columns[c].toLower();
            for (qsizetype at = c; at < values.size(); at += width) {
                QVariant& v = values[at];
                if (col == u"invid" || col == u"refid" || col == u"vchid" || col == u"autonumber" || col == u"autonum" ||
                    col == u"sortnumber" || col == u"enqid" || col == u"enqno")
                    v = id;
                else if (col == u"particulars" || col == u"invno" || col == u"vchno")
                    v = QString::number(id);
                else if (col == u"vchtype" || col == u"trtype")
                    v = type;
                else if (col == u"trid") {
                    const qint64 old = v.toLongLong();
                    if (!pairs.contains(old))
                        pairs.insert(old, ++pair);
                    v = pairs.value(old);
                }
            }
        }
        db.insertRows(t.table, t.columns, values);
    }
    tx.commit();
}

// A kind's save beside the raw replay of the rows its last save wrote: `prepare` fills the next
// voucher (untimed), `save` saves it and gives its id (0 when it did not save); a few of each run
// untimed first (every batch and
// statement made), then the rows `rowsOf(id)` of the last one are replayed, under ids of their own
// and the type `rawType`, in rounds beside the saves (besideRaw). The result printed on one line
// as `what`, with the engine's settings.
inline Beside saveBesideItsReplay(sd::Db& db, const sd::ConnectionConfig& cfg, const QString& what,
                                  const std::function<void()>& prepare, const std::function<qint64()>& save,
                                  const std::function<QVector<RowsOf>(qint64)>& rowsOf, const QString& rawType)
{
    const int rounds = roundsWanted(), perRound = perRoundWanted();
    qint64 lastId = 0, raw = 0;
    auto timedSave = [&] {
        prepare();
        return timed([&] { return (lastId = save()) > 0; });
    };
    SavedRows rows;
    auto replay = [&] {
        return timed([&] {
            replaySaved(db, rows, -(++raw), rawType);
            return true;
        });
    };
    for (int i = 0; i < 3; ++i)
        timedSave();
    rows = readSaved(db, rowsOf(lastId));
    for (int i = 0; i < 3; ++i)
        replay();
    const Beside b = besideRaw(rounds, perRound, timedSave, replay);
    if (b.failed)
        std::printf("%s beside raw, %s: a save failed\n", qPrintable(what), qPrintable(sd::dbTypeName(db.engine())));
    else
        std::printf("%s beside its rows replayed raw, %s (%s), %d rounds of %d: save %.3f ms (CPU %.3f) | raw %.3f ms "
                    "(CPU %.3f): %.2fx (rounds %.2f-%.2fx), CPU %.2fx\n",
                    qPrintable(what), qPrintable(sd::dbTypeName(db.engine())), qPrintable(engineSettings(db, cfg)), rounds,
                    perRound, b.saveWall, b.saveCpu, b.rawWall, b.rawCpu, b.ratio, b.lowRatio, b.highRatio, b.cpuRatio);
    std::fflush(stdout);
    return b;
}

// A new cash purchase of `lines` lines of items 1 .. items in turn, 10 of each at 5.00, as typed.
inline void fillPurchase(purchase::PurchaseVoucher& v, int lines, int items)
{
    using namespace purchase;
    v.clear();
    v.VchDate = v.StockDate = AppState.gdtAppDate;
    v.VchNo = "1";
    v.MOP = MopCash;
    v.PartyID = 101;
    v.TaxModeIdx = TaxVAT;
    for (int i = 0; i < lines; ++i) {
        const int r = v.msg.rows() - 1;
        const int item = i % items + 1;
        v.msg.setRowData(r, item);
        v.msg.setText(r, colItemCode, QString("I%1").arg(item));
        v.msg.setText(r, colItemName, QString("Item %1").arg(item));
        v.msg.setText(r, colQty, "10");
        v.msg.setText(r, colPRate, "5.00");
        v.msg.setText(r, colSRate, "10.00");
        v.msg.setText(r, colMRP, "12.00");
        v.msg.setText(r, colTaxPer, "12");
        v.msg.setText(r, colRateInclusive, "NO");
        v.msg.addRow();
    }
}

}  // namespace benchkit
