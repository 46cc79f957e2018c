// Saving cash bills: 5 and 50 lines per bill on SQLite and PostgreSQL, with the round trips each
// save sends, beside the same rows inserted raw with multi-row INSERTs in one transaction; then
// 1, 2, 4 and 8 counters saving 5-line bills at once on PostgreSQL (each with its own items, and
// all selling the same items), beside as many clients replaying a saved bill's rows raw, and as
// many writing narrower rows raw with a gap-free running number drawn as a save draws it, with the
// bills checked afterwards for duplicate ids or numbers and lines without a bill.
#include "BenchKit.h"
#include "books/Stock.h"
#include "books/engine/BooksCheck.h"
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
// the commit's message. The type is its own, so its numbers are checked apart from the saved
// bills'; lockName names the lock (one for the table, or one per type).
constexpr char kRawNumberedType[] = "RawN";

void rawNumberedBill(sd::Db& db, int lines, int firstItem, int span, qint64 number, const QString& type = kRawNumberedType,
                     const QString& lockName = QStringLiteral("tblSales"))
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
    const QString lockKey = db.lockTableKey(lockName);
    db.writeReturning(QString("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, BillAmt) "
                              "SELECT ?, CAST(d.NextNo AS TEXT), d.NextNo, ?, ?, 'Cash', 100, ? FROM (SELECT %1(?, ?) AS NextNo) d "
                              "RETURNING InvNo")
                          .arg(companydb::steps::kNextBillNumberFunction),
                      {id, day, type, 23.6 * lines, lockKey, type});
    tx.commit();
}

// Counter t's own voucher type (a sales type of the company, "Counter t+1"), for counters that
// bill on types of their own.
constexpr int kFirstCounterType = 9001;

void counterTypes(sd::Db& db, int n)
{
    sd::Transaction tx(db);
    for (int t = 0; t < n; ++t)
        db.exec("INSERT INTO tblVchType (VchTypeID, VchType, ParentID, GeneralSettings, NegativeBalance, IntAccountsPosting, "
                "IntStockPosting, SortOrder) SELECT ?, ?, '1', GeneralSettings, NegativeBalance, IntAccountsPosting, "
                "IntStockPosting, SortOrder FROM tblVchType WHERE VchTypeID = 1",
                {kFirstCounterType + t, QString("Counter %1").arg(t + 1)});
    tx.commit();
}

// Items 1 .. n left with `left` units each, taken out by a movement of their own.
constexpr double kRefuseShortStock = 3001;

void leaveStock(sd::Db& db, int n, double left)
{
    sd::Transaction tx(db);
    for (int i = 1; i <= n; ++i) {
        StockItemClass l;
        l.ItemID = i;
        l.Qty = db.scalar("SELECT SUM(Qty) FROM tblStock WHERE ItemID = ?", {i}).toDouble() - left;
        l.PRate = l.CRate = 5;
        l.SRate = 10;
        l.MRP = 12;
        mdlStock::PostStockEntry(db, "Damage", mdlStock::StockOut, 1, QString(), l, QDate(2026, 4, 1), true, false, false,
                                 false);
    }
    tx.commit();
}

// A 5-line bill of the counter's items saved on its type, its rows read back for the raw clients.
constexpr char kReplayType[] = "RawSales";

benchkit::SavedRows savedBill(sd::Db& db, int type, int firstItem)
{
    VchTypeClass vch;
    vch.VchTypeID = type;
    mdlStock::FillVchTypeClass(db, type, vch);
    sales::SalesBill bill;
    fillBill(bill, 5, firstItem, kCounterItems);
    sales::SalesSave(db, bill, vch).SaveupdateTrans();
    const qint64 id = bill.InvID;
    const benchkit::SavedRows rows =
        benchkit::readSaved(db, {{"tblSales", "InvId = ?", {id}},
                                 {"tblSalesItem", "InvID = ?", {id}},
                                 {"tblStockHistory", "VchType = ? AND RefId = ?", {vch.VchType, id}},
                                 {"tblVoucher", "TrType = ? AND Particulars = ?", {vch.VchType, QString::number(id)}}});
    if (rows.tables.size() != 4)
        std::printf("    the saved bill's rows were not all found (%d tables of 4)\n", int(rows.tables.size()));
    return rows;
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

void saveBesideRaw()
{
    const bool asSaved = qgetenv("SD_BENCH_RAW_AS_SAVED") != "0";
    const int rounds = benchkit::roundsWanted(), perRound = benchkit::perRoundWanted();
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
            const QString where = benchkit::engineSettings(db, co.scratch.config());
            VchTypeClass vch;
            mdlStock::FillVchTypeClass(db, 1, vch);
            sales::SalesBill bill;
            qint64 number = 0;
            auto save = [&] {
                fillBill(bill, lines);
                vch.blnEditMode = false;
                return benchkit::timed(
                    [&] { return sales::SalesSave(db, bill, vch).SaveupdateTrans() == sales::SalesSave::Result::Saved; });
            };
            auto raw = [&] {
                return benchkit::timed([&] {
                    rawBill(db, lines, 1, kItems, ++number, asSaved);
                    return true;
                });
            };
            for (int i = 0; i < 5; ++i) {
                save();
                raw();
            }
            const benchkit::Beside b = benchkit::besideRaw(rounds, perRound, save, raw);
            if (b.failed) {
                std::printf("save beside raw, %s: a save failed\n", qPrintable(sd::dbTypeName(engine)));
                continue;
            }
            std::printf("Save beside raw, %s (%s), %d lines, %d rounds of %d bills each: save %.3f ms (CPU %.3f) | raw%s %.3f "
                        "ms (CPU %.3f): %.2fx (rounds %.2f-%.2fx), CPU %.2fx\n",
                        qPrintable(sd::dbTypeName(engine)), qPrintable(where), lines, rounds, perRound, b.saveWall,
                        b.saveCpu, asSaved ? "" : " (rows not as saved)", b.rawWall, b.rawCpu, b.ratio, b.lowRatio,
                        b.highRatio, b.cpuRatio);
            std::fflush(stdout);
        }
    }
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
                "beside as many clients replaying a saved bill's rows raw with multi-row INSERTs, and as many writing "
                "narrower rows raw with the running number drawn under its lock in the commit's message:\n",
                seconds);
    // SD_BENCH_COUNTERS="8" or "1,8" runs only those counts; SD_BENCH_ITEMS="own", "same" or "types" only
    // those bills: each counter its own items, all the same items, or each its own items on a voucher type
    // of its own (then the raw clients with the running number draw it per type too).
    QVector<int> counts;
    for (const QByteArray& c : qgetenv("SD_BENCH_COUNTERS").split(','))
        if (c.toInt() > 0)
            counts << c.toInt();
    if (counts.isEmpty())
        counts = {1, 2, 4, 8};
    const QByteArray items = qgetenv("SD_BENCH_ITEMS");
    const bool refuseShort = qgetenv("SD_BENCH_REFUSE_SHORT") == "1";
    // Raw bills' numbers: phase, client and bill, so that clients that are processes draw apart too.
    qint64 rawPhase = 0;
    enum Mode { OwnItems, SameItems, OwnTypes };
    const char* const modeNames[] = {"own", "same", "types"};
    const char* const modeTitles[] = {"own items", "same items", "own types"};
    for (const Mode mode : {OwnItems, SameItems, OwnTypes}) {
        if (!items.isEmpty() && items != modeNames[mode])
            continue;
        const bool shared = mode == SameItems, ownTypes = mode == OwnTypes;
        Company co(sd::Engine::PostgreSQL);
        if (ownTypes)
            counterTypes(co.scratch.db(), *std::max_element(counts.cbegin(), counts.cend()));
        // Refusing bills short of stock, the counters selling the same items run them out within
        // the run: the last units are fought over, and no batch may go below zero.
        if (refuseShort && shared)
            leaveStock(co.scratch.db(), kCounterItems, kRefuseShortStock);
        const sd::ConnectionConfig cfg = co.scratch.config();
        int belowZero = 0;
        for (int c : std::as_const(counts)) {
            const int before = deadlocks;
            const benchkit::Run save = benchkit::runClients(cfg, c, seconds, [&](sd::Db& db, int t, qint64) {
                thread_local VchTypeClass vch;
                thread_local sales::SalesBill bill;
                if (vch.VchType.isEmpty()) {
                    const int type = ownTypes ? kFirstCounterType + t : 1;
                    vch.VchTypeID = type;
                    mdlStock::FillVchTypeClass(db, type, vch);
                    // SD_BENCH_REFUSE_SHORT=1: the type refuses a bill short of stock, so each save
                    // checks the stock it takes (on the server with its commit); the same items
                    // run out during the run (see leaveStock).
                    if (refuseShort)
                        vch.NegativeBalance = 2;
                }
                fillBill(bill, 5, shared ? 1 : 1 + t * kCounterItems, kCounterItems);
                vch.blnEditMode = false;
                return sales::SalesSave(db, bill, vch).SaveupdateTrans() == sales::SalesSave::Result::Saved;
            });
            // Batches below zero are counted after the saves: the raw clients refuse nothing.
            belowZero = std::max(belowZero, co.scratch.db().scalar("SELECT COUNT(*) FROM tblStock WHERE Qty < 0").toInt());
            // The raw clients replay the rows of a bill each counter saved (every column, the
            // movements moving the same batches, the postings to the same ledgers) under ids and a
            // type of their own. SD_BENCH_RAW=0 leaves them out (for profiling the saves alone);
            // SD_BENCH_RAW=narrow writes the narrower rows of rawBill instead (a few columns each,
            // movements that move no stock), as the earlier figures were taken.
            // A refusing run leaves the replay out: it would take the very units the counters
            // fight over, and the next count's counters would start below zero.
            const qint64 phase = ++rawPhase;
            const bool narrow = qgetenv("SD_BENCH_RAW") == "narrow";
            const bool noRaw = qgetenv("SD_BENCH_RAW") == "0" || (refuseShort && shared && !narrow);
            QVector<benchkit::SavedRows> replayed;
            if (!noRaw && !narrow)
                for (int t = 0; t < c; ++t)
                    replayed << savedBill(co.scratch.db(), ownTypes ? kFirstCounterType + t : 1,
                                          shared ? 1 : 1 + t * kCounterItems);
            const benchkit::Run raw =
                noRaw
                    ? benchkit::Run{}
                    : benchkit::runClients(cfg, c, seconds, [&](sd::Db& db, int t, qint64 n) {
                          const qint64 id = phase * 1000000000000LL + t * 1000000000LL + n;
                          if (narrow)
                              rawBill(db, 5, shared ? 1 : 1 + t * kCounterItems, kCounterItems, id);
                          else
                              benchkit::replaySaved(db, replayed[t], -id, kReplayType);
                          return true;
                      });
            const benchkit::Run numbered = qgetenv("SD_BENCH_RAW") == "0"
                                     ? benchkit::Run{}
                                     : benchkit::runClients(cfg, c, seconds, [&](sd::Db& db, int t, qint64 n) {
                                           const QString type = ownTypes ? QString("%1%2").arg(kRawNumberedType).arg(t + 1)
                                                                         : QString(kRawNumberedType);
                                           rawNumberedBill(db, 5, shared ? 1 : 1 + t * kCounterItems, kCounterItems,
                                                           phase * 1000000000000LL + t * 1000000000LL + n + 500000000LL, type,
                                                           ownTypes ? "tblSales." + type.toLower() : QString("tblSales"));
                                           return true;
                                       });
            std::printf("  %-12s %d counter%s: save %7.1f bills/s (median %.2f ms, p99 %.2f ms, %d refused, %d errors, "
                        "%d deadlocks) | raw %7.1f bills/s (median %.2f ms, p99 %.2f ms) | raw with the running number "
                        "%7.1f bills/s (median %.2f ms, p99 %.2f ms, %d errors)\n",
                        modeTitles[mode], c, c == 1 ? " " : "s", save.perSecond, save.medianMs, save.p99Ms,
                        save.refused, save.errors, deadlocks - before, raw.perSecond, raw.medianMs, raw.p99Ms,
                        numbered.perSecond, numbered.medianMs, numbered.p99Ms, numbered.errors);
            std::fflush(stdout);
        }
        sd::Db& db = co.scratch.db();
        const QString saved = QString("FROM tblSales WHERE VchType NOT IN ('Raw', '%1') AND VchType NOT LIKE '%2%'")
                                  .arg(kReplayType, kRawNumberedType);
        const QString numberedRows = QString("FROM tblSales WHERE VchType LIKE '%1%'").arg(kRawNumberedType);
        // Numbers used twice and gaps, per voucher type.
        auto numbering = [&](const QString& rows, int& count, int& dupNos, int& dupAuto, int& gaps) {
            count = db.scalar("SELECT COUNT(*) " + rows).toInt();
            dupNos = count - db.scalar("SELECT COUNT(*) FROM (SELECT DISTINCT VchType, InvNo " + rows + ") d").toInt();
            dupAuto = count - db.scalar("SELECT COUNT(*) FROM (SELECT DISTINCT VchType, AutoNum " + rows + ") d").toInt();
            gaps = db.scalar("SELECT COALESCE(SUM(g), 0) FROM (SELECT MAX(AutoNum) - COUNT(*) AS g " + rows +
                             " GROUP BY VchType) t")
                       .toInt();
        };
        int rows = 0, dupNos = 0, dupAuto = 0, gaps = 0;
        numbering(saved, rows, dupNos, dupAuto, gaps);
        const int dupIds = db.scalar("SELECT COUNT(*) - COUNT(DISTINCT InvId) FROM tblSales").toInt();
        const int orphanLines =
            db.scalar("SELECT COUNT(*) FROM tblSalesItem i WHERE NOT EXISTS (SELECT 1 FROM tblSales s WHERE s.InvId = i.InvID)")
                .toInt();
        const int billsWithoutLines =
            db.scalar("SELECT COUNT(*) FROM tblSales s WHERE NOT EXISTS (SELECT 1 FROM tblSalesItem i WHERE i.InvID = s.InvId)")
                .toInt();
        std::printf("  %s: %d bills saved; duplicate ids %d, numbers %d, running numbers %d; gaps in the running "
                    "number %d; lines without a bill %d, bills without lines %d; batches below zero %d\n",
                    modeTitles[mode], rows, dupIds, dupNos, dupAuto, gaps, orphanLines, billsWithoutLines, belowZero);
        int numberedCount = 0, numberedDupNos = 0, numberedDupAuto = 0, numberedGaps = 0;
        numbering(numberedRows, numberedCount, numberedDupNos, numberedDupAuto, numberedGaps);
        std::printf("  %s, raw with the running number: %d bills; duplicate running numbers %d; gaps %d\n",
                    modeTitles[mode], numberedCount, numberedDupAuto, numberedGaps);
        // The raw clients' movements name no batch of the stock: taken out, the books are checked.
        db.exec("DELETE FROM tblStockHistory WHERE VchType = 'Sales' AND RefId IN (SELECT InvId FROM tblSales WHERE "
                "VchType = 'Raw' OR VchType LIKE '" + QString(kRawNumberedType) + "%')");
        const books::BooksCheck check = books::CheckBooks(db);
        std::printf("  %s: books %s\n", modeTitles[mode], check.clean() ? "clean" : qPrintable("NOT clean:\n" + check.report()));
        std::fflush(stdout);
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
