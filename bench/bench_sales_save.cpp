// Saving cash bills: 5 and 50 lines per bill on SQLite and PostgreSQL, with the round trips each
// save sends, beside the same rows inserted raw with multi-row INSERTs in one transaction; then
// 1, 2, 4 and 8 counters saving 5-line bills at once on PostgreSQL (each with its own items, and
// all selling the same items), beside as many clients writing the same rows raw, and as many
// writing them raw with a gap-free running number drawn as a save draws it, with the bills
// checked afterwards for duplicate ids or numbers and lines without a bill.
#include "books/Stock.h"
#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "platform/TimeZone.h"
#include "sales/engine/SalesSave.h"
#include "support/StockedItems.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <sys/wait.h>
#include <time.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kItems = 50;
constexpr int kCounterItems = 5;  // each counter's own items: counter t sells items 5t+1 .. 5t+5

int itemOf(int line, int firstItem, int span) { return firstItem + line % span; }

void fillBill(sales::SalesBill& b, int lines, int firstItem = 1, int span = kItems)
{
    b.clear();
    b.VchDate = AppState.gdtAppDate;
    b.VchNo = "1";
    b.PartyID = 100;
    b.TaxModeIdx = sales::TaxVAT;
    for (int i = 0; i < lines; ++i) {
        const int r = b.msg.rows() - 1;
        const int item = itemOf(i, firstItem, span);
        b.msg.setText(r, b.msg.colItemCode, QString("I%1").arg(item));
        b.msg.setText(r, sales::colItemName, QString("Item %1").arg(item));
        b.msg.setText(r, sales::colQty, "2");
        b.msg.setText(r, sales::colRate, "10.00");
        b.msg.setText(r, sales::colTaxPer, "18");
        b.msg.setText(r, sales::colRateInclusive, "NO");
        b.msg.setText(r, sales::colCostRate, "5.00");
        b.msg.setText(r, sales::colOriginalMRP, "12.00");
        b.msg.setRowData(r, item);
        b.msg.addRow();
    }
}

// The rows of a saved cash bill (bill, lines, movements, two postings of two rows each), written
// raw with one multi-row INSERT per table in one transaction; ids from the engine. Its bills are
// of a type of their own, so they take no running number from the saved ones. asSaved: the
// movements take their goods from the items' batches (so the stock quantities move, as a save
// moves them) and the second posting goes to the tax ledger, as a saved bill's do; otherwise the
// movements name no batch of the stock and both postings go to sales.
void rawBill(sd::Db& db, int lines, int firstItem, int span, qint64 number, bool asSaved = false)
{
    sd::Transaction tx(db);
    const QDate day = AppState.gdtAppDate;
    const qint64 id = db.insertRows("tblSales", {"InvNo", "AutoNum", "InvDate", "VchType", "MOP", "LedgerId", "BillAmt"},
                                    {QString("R%1").arg(number), number, day, "Raw", "Cash", 100, 23.6 * lines}, "InvId")
                          .value(0);
    sd::Params items, moves;
    for (int i = 0; i < lines; ++i) {
        const int item = itemOf(i, firstItem, span);
        items << i + 1 << id << item << 2 << 10 << 18 << 3.6 << 20 << 23.6;
        moves << day << "Sales" << id << item << 2 << (asSaved ? QString::number(item) : QString("I%1").arg(item));
    }
    db.insertRows("tblSalesItem", {"slno", "InvID", "ItemId", "Qty", "rate", "TaxPer", "TaxAmount", "Amount", "iNetAmt"}, items);
    db.insertRows("tblStockHistory", {"VchDate", "VchType", "RefId", "ItemID", "QtyOut", "BatchUnique"}, moves);
    sd::Params pairs;
    for (int k = 0; k < 2; ++k) {
        const qint64 tr = number * 2 + k;
        const int ledger = asSaved && k == 1 ? 35 : 1;
        pairs << tr << "Sales" << day << 3 << ledger << QString::number(id) << 1.0 << 0.0;
        pairs << tr << "Sales" << day << ledger << 3 << QString::number(id) << 0.0 << 1.0;
    }
    db.insertRows("tblVoucher", {"TrID", "TrType", "TrDate", "DrLID", "CrLID", "Particulars", "AmountD", "AmountC"}, pairs);
    tx.commit();
}

// The same rows as rawBill's (not as saved), with a gap-free running number drawn as a save on
// the server must draw it: the bill's id first, then the lines, movements and postings and the
// bill row, whose insert takes the number's lock and the type's highest number plus one, all in
// the commit's message. The type is its own, so its numbers are checked apart from the saved bills'.
constexpr char kRawNumberedType[] = "RawN";

void rawNumberedBill(sd::Db& db, int lines, int firstItem, int span, qint64 number)
{
    sd::Transaction tx(db);
    const QDate day = AppState.gdtAppDate;
    const qint64 id = db.nextId("tblSales", "InvId");
    sd::Params items, moves;
    for (int i = 0; i < lines; ++i) {
        const int item = itemOf(i, firstItem, span);
        items << i + 1 << id << item << 2 << 10 << 18 << 3.6 << 20 << 23.6;
        moves << day << "Sales" << id << item << 2 << QString("I%1").arg(item);
    }
    db.insertRows("tblSalesItem", {"slno", "InvID", "ItemId", "Qty", "rate", "TaxPer", "TaxAmount", "Amount", "iNetAmt"}, items);
    db.insertRows("tblStockHistory", {"VchDate", "VchType", "RefId", "ItemID", "QtyOut", "BatchUnique"}, moves);
    sd::Params pairs;
    for (int k = 0; k < 2; ++k) {
        const qint64 tr = number * 2 + k;
        pairs << tr << "Sales" << day << 3 << 1 << QString::number(id) << 1.0 << 0.0;
        pairs << tr << "Sales" << day << 1 << 3 << QString::number(id) << 0.0 << 1.0;
    }
    db.insertRows("tblVoucher", {"TrID", "TrType", "TrDate", "DrLID", "CrLID", "Particulars", "AmountD", "AmountC"}, pairs);
    const QString lockKey = db.lockTableKey("tblSales");
    db.writeReturning(QString("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, BillAmt) "
                              "SELECT ?, CAST(d.NextNo AS TEXT), d.NextNo, ?, ?, 'Cash', 100, ? FROM (SELECT %1(?, ?) AS NextNo) d "
                              "RETURNING InvNo")
                          .arg(companydb::steps::kNextBillNumberFunction),
                      {id, day, kRawNumberedType, 23.6 * lines, lockKey, kRawNumberedType});
    tx.commit();
}

struct Company {
    explicit Company(sd::Engine e) : scratch(e) { sdtest::stockedItems(scratch.db(), kItems); }
    sdtest::ScratchDb scratch;
};

bool engineAvailable(sd::Engine e, benchmark::State& state)
{
    if (e == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return false;
    }
    return true;
}

void BM_SaveCashBill(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int lines = static_cast<int>(state.range(1));
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    Company co(engine);
    sd::Db& db = co.scratch.db();
    VchTypeClass vch;
    mdlStock::FillVchTypeClass(db, 1, vch);
    sales::SalesBill bill;
    qint64 trips = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fillBill(bill, lines);
        vch.blnEditMode = false;
        const qint64 before = db.roundTrips();
        state.ResumeTiming();
        sales::SalesSave save(db, bill, vch);
        if (save.SaveupdateTrans() != sales::SalesSave::Result::Saved) {
            state.SkipWithError("save failed");
            break;
        }
        trips = db.roundTrips() - before;  // the last save's: its statements are prepared by then
    }
    state.counters["round_trips"] = static_cast<double>(trips);
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

void BM_RawInsert(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int lines = static_cast<int>(state.range(1));
    sdtest::resetAppState();
    Company co(engine);
    sd::Db& db = co.scratch.db();
    qint64 number = 0, trips = 0;
    for (auto _ : state) {
        const qint64 before = db.roundTrips();
        rawBill(db, lines, 1, kItems, ++number);
        trips = db.roundTrips() - before;
    }
    state.counters["round_trips"] = static_cast<double>(trips);
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

void args(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)})
        for (int lines : {5, 50})
            b->Args({e, lines});
}

BENCHMARK(BM_SaveCashBill)->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawInsert)->Apply(args)->Unit(benchmark::kMillisecond);

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One save beside the raw insert of the same rows on one company (so with the same file, journal
// mode and syncs, printed as the connection reports them), in rounds that alternate which goes
// first so the machine's load falls on both alike. Per round the median of its bills' wall and
// CPU times (the CPU of this thread: all of SQLite's work, the client's alone on the server);
// printed: the median over the rounds of those and of each round's save/raw ratio, with the
// lowest and highest round ratio. SD_BENCH_ROUNDS (default 15) rounds of SD_BENCH_ROUND_BILLS
// (default 20) bills each; SD_BENCH_ROUNDS=0 leaves this out. The raw rows are those the save
// writes (rawBill's asSaved); SD_BENCH_RAW_AS_SAVED=0 writes them as the counters' raw clients do.
void saveBesideRaw()
{
    const bool asSaved = qgetenv("SD_BENCH_RAW_AS_SAVED") != "0";
    const QByteArray roundsEnv = qgetenv("SD_BENCH_ROUNDS"), billsEnv = qgetenv("SD_BENCH_ROUND_BILLS");
    const int rounds = roundsEnv.isEmpty() ? 15 : roundsEnv.toInt();
    const int perRound = billsEnv.isEmpty() ? 20 : std::max(1, billsEnv.toInt());
    if (rounds <= 0)
        return;
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    for (const sd::Engine engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
            std::printf("save beside raw: PostgreSQL is not running\n");
            continue;
        }
        for (const int lines : {5, 50}) {
            Company co(engine);
            sd::Db& db = co.scratch.db();
            QString where;
            if (engine == sd::Engine::SQLite)
                where = QStringLiteral("%1, journal %2, synchronous %3")
                            .arg(co.scratch.config().sqliteFile, db.scalar("PRAGMA journal_mode").toString(),
                                 QStringList{"off", "normal", "full", "extra"}.value(db.scalar("PRAGMA synchronous").toInt()));
            else
                where = QStringLiteral("fsync %1, synchronous_commit %2")
                            .arg(db.scalar("SELECT current_setting('fsync')").toString(),
                                 db.scalar("SELECT current_setting('synchronous_commit')").toString());
            VchTypeClass vch;
            mdlStock::FillVchTypeClass(db, 1, vch);
            sales::SalesBill bill;
            qint64 number = 0;
            auto save = [&] {
                fillBill(bill, lines);
                vch.blnEditMode = false;
                const double w0 = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
                const double c0 = threadCpuMs();
                const bool ok = sales::SalesSave(db, bill, vch).SaveupdateTrans() == sales::SalesSave::Result::Saved;
                const double c1 = threadCpuMs();
                const double w1 = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
                return std::make_tuple(ok, w1 - w0, c1 - c0);
            };
            auto raw = [&] {
                const double w0 = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
                const double c0 = threadCpuMs();
                rawBill(db, lines, 1, kItems, ++number, asSaved);
                const double c1 = threadCpuMs();
                const double w1 = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
                return std::make_tuple(true, w1 - w0, c1 - c0);
            };
            for (int i = 0; i < 5; ++i) {
                save();
                raw();
            }
            std::vector<double> saveWall, saveCpu, rawWall, rawCpu, ratio, cpuRatio;
            bool failed = false;
            for (int r = 0; r < rounds && !failed; ++r) {
                std::vector<double> sw, sc, rw, rc;
                auto runSaves = [&] {
                    for (int b = 0; b < perRound; ++b) {
                        const auto [ok, w, c] = save();
                        failed = failed || !ok;
                        sw.push_back(w);
                        sc.push_back(c);
                    }
                };
                auto runRaw = [&] {
                    for (int b = 0; b < perRound; ++b) {
                        const auto [ok, w, c] = raw();
                        rw.push_back(w);
                        rc.push_back(c);
                    }
                };
                if (r % 2 == 0) {
                    runSaves();
                    runRaw();
                } else {
                    runRaw();
                    runSaves();
                }
                saveWall.push_back(median(sw));
                saveCpu.push_back(median(sc));
                rawWall.push_back(median(rw));
                rawCpu.push_back(median(rc));
                ratio.push_back(saveWall.back() / rawWall.back());
                cpuRatio.push_back(saveCpu.back() / rawCpu.back());
            }
            if (failed) {
                std::printf("save beside raw, %s: a save failed\n", qPrintable(sd::dbTypeName(engine)));
                continue;
            }
            std::printf("Save beside raw, %s (%s), %d lines, %d rounds of %d bills each: save %.3f ms (CPU %.3f) | raw%s %.3f "
                        "ms (CPU %.3f): %.2fx (rounds %.2f-%.2fx), CPU %.2fx\n",
                        qPrintable(sd::dbTypeName(engine)), qPrintable(where), lines, rounds, perRound, median(saveWall),
                        median(saveCpu), asSaved ? "" : " (rows not as saved)", median(rawWall), median(rawCpu), median(ratio),
                        *std::min_element(ratio.begin(), ratio.end()), *std::max_element(ratio.begin(), ratio.end()),
                        median(cpuRatio));
            std::fflush(stdout);
        }
    }
}

struct Run {
    int bills = 0, refused = 0, errors = 0, deadlocks = 0;
    double perSecond = 0, medianMs = 0, p99Ms = 0;
};

Run summary(int bills, int refused, int errors, double took, std::vector<double>& times)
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

// The same with each client a process of its own, as each counter of a shop is: nothing of one
// process (allocator, Qt's registries, the program's globals) is shared with another. The children
// start and stop at the same moments and send their counts and times back through a pipe.
Run runProcesses(const sd::ConnectionConfig& cfg, int clients, int seconds,
                 const std::function<bool(sd::Db&, int client, qint64 n)>& one)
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
            int counts[3] = {0, 0, 0};  // bills, refused, errors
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

// `clients` threads, each with its own connection, run `one` (a bill) over and over for the given
// seconds; the time of each bill is kept for the median and the 99th percentile. With
// SD_BENCH_PROCESSES=1 the clients are processes instead (see runProcesses).
Run runClients(const sd::ConnectionConfig& cfg, int clients, int seconds,
               const std::function<bool(sd::Db&, int client, qint64 n)>& one)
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

void counters(int seconds)
{
    if (!sdtest::pgAvailable()) {
        std::printf("counters: PostgreSQL is not running\n");
        return;
    }
    sdtest::resetAppState();
    std::atomic<int> deadlocks{0};
    const sd::MessageSink previous = sd::setMessageSink([&](const sd::Message& m) {
        if (m.text.contains(QLatin1String("deadlock"), Qt::CaseInsensitive))
            ++deadlocks;
        return sd::MsgResult::Ok;
    });
    std::printf("Counters saving 5-line cash bills on PostgreSQL, %d s each (bills/s, median and p99 ms per bill), "
                "beside as many clients writing the same rows raw with multi-row INSERTs, and as many writing them raw "
                "with the running number drawn under its lock in the commit's message:\n",
                seconds);
    // SD_BENCH_COUNTERS="8" or "1,8" runs only those counts; SD_BENCH_ITEMS="own" or "same" only those bills.
    QVector<int> counts;
    for (const QByteArray& c : qgetenv("SD_BENCH_COUNTERS").split(','))
        if (c.toInt() > 0)
            counts << c.toInt();
    if (counts.isEmpty())
        counts = {1, 2, 4, 8};
    const QByteArray items = qgetenv("SD_BENCH_ITEMS");
    // Raw bills' numbers: phase, client and bill, so that clients that are processes draw apart too.
    qint64 rawPhase = 0;
    for (bool shared : {false, true}) {
        if (!items.isEmpty() && items != (shared ? "same" : "own"))
            continue;
        Company co(sd::Engine::PostgreSQL);
        const sd::ConnectionConfig cfg = co.scratch.config();
        for (int c : std::as_const(counts)) {
            const int before = deadlocks;
            const Run save = runClients(cfg, c, seconds, [&](sd::Db& db, int t, qint64) {
                thread_local VchTypeClass vch;
                thread_local sales::SalesBill bill;
                if (vch.VchType.isEmpty()) {
                    mdlStock::FillVchTypeClass(db, 1, vch);
                    // SD_BENCH_REFUSE_SHORT=1: the type refuses a bill short of stock, so each save
                    // checks the stock it takes (on the server with its commit).
                    if (qgetenv("SD_BENCH_REFUSE_SHORT") == "1")
                        vch.NegativeBalance = 2;
                }
                fillBill(bill, 5, shared ? 1 : 1 + t * kCounterItems, kCounterItems);
                vch.blnEditMode = false;
                return sales::SalesSave(db, bill, vch).SaveupdateTrans() == sales::SalesSave::Result::Saved;
            });
            // SD_BENCH_RAW=0 leaves the raw clients out (for profiling the saves alone).
            const qint64 phase = ++rawPhase;
            const Run raw = qgetenv("SD_BENCH_RAW") == "0" ? Run{}
                                                            : runClients(cfg, c, seconds, [&](sd::Db& db, int t, qint64 n) {
                                                                  rawBill(db, 5, shared ? 1 : 1 + t * kCounterItems,
                                                                          kCounterItems, phase * 1000000000000LL + t * 1000000000LL + n);
                                                                  return true;
                                                              });
            const Run numbered = qgetenv("SD_BENCH_RAW") == "0"
                                     ? Run{}
                                     : runClients(cfg, c, seconds, [&](sd::Db& db, int t, qint64 n) {
                                           rawNumberedBill(db, 5, shared ? 1 : 1 + t * kCounterItems, kCounterItems,
                                                           phase * 1000000000000LL + t * 1000000000LL + n + 500000000LL);
                                           return true;
                                       });
            std::printf("  %-12s %d counter%s: save %7.1f bills/s (median %.2f ms, p99 %.2f ms, %d refused, %d errors, "
                        "%d deadlocks) | raw %7.1f bills/s (median %.2f ms, p99 %.2f ms) | raw with the running number "
                        "%7.1f bills/s (median %.2f ms, p99 %.2f ms, %d errors)\n",
                        shared ? "same items" : "own items", c, c == 1 ? " " : "s", save.perSecond, save.medianMs, save.p99Ms,
                        save.refused, save.errors, deadlocks - before, raw.perSecond, raw.medianMs, raw.p99Ms,
                        numbered.perSecond, numbered.medianMs, numbered.p99Ms, numbered.errors);
            std::fflush(stdout);
        }
        sd::Db& db = co.scratch.db();
        const QString saved = QString("FROM tblSales WHERE VchType NOT IN ('Raw', '%1')").arg(kRawNumberedType);
        const int rows = db.scalar("SELECT COUNT(*) " + saved).toInt();
        const int dupIds = db.scalar("SELECT COUNT(*) - COUNT(DISTINCT InvId) FROM tblSales").toInt();
        const int dupNos = rows - db.scalar("SELECT COUNT(*) FROM (SELECT DISTINCT VchType, InvNo " + saved + ") d").toInt();
        const int dupAuto = rows - db.scalar("SELECT COUNT(*) FROM (SELECT DISTINCT VchType, AutoNum " + saved + ") d").toInt();
        const int gaps = db.scalar("SELECT MAX(AutoNum) - COUNT(*) " + saved).toInt();
        const int orphanLines =
            db.scalar("SELECT COUNT(*) FROM tblSalesItem i WHERE NOT EXISTS (SELECT 1 FROM tblSales s WHERE s.InvId = i.InvID)")
                .toInt();
        const int billsWithoutLines =
            db.scalar("SELECT COUNT(*) FROM tblSales s WHERE NOT EXISTS (SELECT 1 FROM tblSalesItem i WHERE i.InvID = s.InvId)")
                .toInt();
        std::printf("  %s: %d bills saved; duplicate ids %d, numbers %d, running numbers %d; gaps in the running "
                    "number %d; lines without a bill %d, bills without lines %d\n",
                    shared ? "same items" : "own items", rows, dupIds, dupNos, dupAuto, gaps, orphanLines, billsWithoutLines);
        const QString numberedRows = QString("FROM tblSales WHERE VchType = '%1'").arg(kRawNumberedType);
        const int numberedCount = db.scalar("SELECT COUNT(*) " + numberedRows).toInt();
        std::printf("  %s, raw with the running number: %d bills; duplicate running numbers %d; gaps %d\n",
                    shared ? "same items" : "own items", numberedCount,
                    numberedCount - db.scalar("SELECT COUNT(DISTINCT AutoNum) " + numberedRows).toInt(),
                    db.scalar("SELECT COALESCE(MAX(AutoNum), 0) - COUNT(*) " + numberedRows).toInt());
    }
    sd::setMessageSink(previous);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sd::readTimeZoneOnce();  // as the program does
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    saveBesideRaw();
    const QByteArray secs = qgetenv("SD_BENCH_COUNTER_SECONDS");
    counters(secs.isEmpty() ? 30 : secs.toInt());
    return 0;
}
