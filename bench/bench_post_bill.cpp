// Posting one bill of 5 lines in one transaction: the stock movements (and, for a purchase,
// the cost layers) and 12 journal rows, on SQLite and on PostgreSQL. Reported per bill.
#include "books/Accounts.h"
#include "books/Stock.h"
#include "core/AppState.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 5;
constexpr int kItems = 200;

// Gives each of the 200 items one batch with 1,000,000 pieces, dated before the bills, so that
// sales of 2 at a time do not run the stock out. The flags are set before the first posting.
std::unique_ptr<sdtest::ScratchDb> prepare(sd::Engine engine)
{
    sdtest::resetAppState();
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    auto scratch = std::make_unique<sdtest::ScratchDb>(engine);
    sd::Db& db = scratch->db();
    sd::Transaction tx(db);
    for (int i = 1; i <= kItems; ++i) {
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP) VALUES (?, ?, ?, 5, 8, 10)",
                {i, QString("I%1").arg(i), QString("Item %1").arg(i)});
        StockItemClass l;
        l.ItemID = i;
        l.BatchCode = QString("B%1").arg(i);
        l.Qty = 1e6;
        l.PRate = l.CRate = 5;
        l.SRate = 8;
        l.MRP = 10;
        // The opening entries use the references 1 to 200; run numbers its bills from 1001, so the
        // two do not meet.
        mdlStock::PostStockEntry(db, "Purchase", mdlStock::StockIn, i, QString(), l, QDate(2026, 4, 1), true, false, false, false);
    }
    tx.commit();
    return scratch;
}

// Writes stock and accounts in a single transaction, so a bill is posted whole or not at all.
void postBill(sd::Db& db, const QString& type, int mode, qint64 id, int firstItem)
{
    sd::Transaction tx(db);
    const QDate date(2026, 6, 15);
    const QString ref = QString::number(id);
    StockItemClass l;
    for (int i = 0; i < kLines; ++i) {
        // Steps of 37 spread the lines over the items without a repeat, since 4 x 37 = 148 is
        // below 200. Bill 1001 takes items 2, 39, 76, 113 and 150.
        l.ItemID = (firstItem + i * 37) % kItems + 1;
        l.BatchCode = QString("B%1").arg(l.ItemID);
        l.Qty = 2;
        l.PRate = l.CRate = 5;
        l.SRate = 8;
        l.MRP = 10;
        l.VchNo = ref;
        mdlStock::PostStockEntry(db, type, mode, id, QString(), l, date, true, false, false, false);
    }
    // Sales, tax, discount, round-off, agent commission and cash: 6 amounts, 12 rows.
    mdlAccounts::PostAccounts(db, type, date, 100, 1, ref, ref, 80);
    mdlAccounts::PostAccounts(db, type, date, 100, 35, ref, ref, 4);
    mdlAccounts::PostAccounts(db, type, date, 52, 100, ref, ref, 2);
    mdlAccounts::PostAccounts(db, type, date, 51, 100, ref, ref, 0.5);
    mdlAccounts::PostAccounts(db, type, date, 44, 23, ref, ref, 1.5);
    // This settles account 100: 80 + 4 - 2 - 0.5 = 81.5, so the account comes to zero over the
    // bill. A changed amount above needs a changed total here.
    mdlAccounts::PostAccounts(db, type, date, 3, 100, ref, ref, 81.5);
    tx.commit();
}

void run(benchmark::State& state, sd::Engine engine, const QString& type, int mode)
{
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable (set STOREDESK_TEST_PG)");
        return;
    }
    // Done before the loop, so filling the scratch company is not timed.
    auto scratch = prepare(engine);
    sd::Db& db = scratch->db();
    qint64 id = 1000;
    for (auto _ : state) {
        ++id;
        // The bill's id is also its first item, so each bill starts one item further on than the
        // last.
        postBill(db, type, mode, id, static_cast<int>(id));
    }
    // One item here is one bill, so the report shows bills per second.
    state.SetItemsProcessed(state.iterations());
    // A fixed figure, 5 + 12 = 17, not counted from the database.
    state.counters["rows/bill"] = kLines + 12;
}

// The floor of any save: one row written and committed (the server's flush to disk).
void BM_OneRowCommit_PostgreSQL(benchmark::State& state)
{
    if (!sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL unreachable (set STOREDESK_TEST_PG)");
        return;
    }
    auto scratch = prepare(sd::Engine::PostgreSQL);
    sd::Db& db = scratch->db();
    qint64 id = 0;
    for (auto _ : state) {
        // A transaction per pass makes every single row pay for its own commit.
        sd::Transaction tx(db);
        db.exec("INSERT INTO tblCCardLedger (InvID, DrPoint) VALUES (?, 1)", {++id});
        tx.commit();
    }
}

// Type and direction belong together: a sale takes stock out, a purchase brings it in.
void BM_SalesBill_SQLite(benchmark::State& s) { run(s, sd::Engine::SQLite, "Sales", mdlStock::StockOut); }
void BM_SalesBill_PostgreSQL(benchmark::State& s) { run(s, sd::Engine::PostgreSQL, "Sales", mdlStock::StockOut); }
void BM_PurchaseBill_SQLite(benchmark::State& s) { run(s, sd::Engine::SQLite, "Purchase", mdlStock::StockIn); }
void BM_PurchaseBill_PostgreSQL(benchmark::State& s) { run(s, sd::Engine::PostgreSQL, "Purchase", mdlStock::StockIn); }

// The library repeats the bill until at least two seconds have been measured, so the number of
// bills differs between engines.
BENCHMARK(BM_SalesBill_SQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SalesBill_PostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PurchaseBill_SQLite)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PurchaseBill_PostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_OneRowCommit_PostgreSQL)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    // Lives until the end of main, so that messages raised by any benchmark are collected.
    sdtest::MessageRecorder quiet;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
