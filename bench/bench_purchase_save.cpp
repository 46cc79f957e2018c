// Saving purchases: 10 and 100 lines per voucher on SQLite and PostgreSQL, beside the raw cost of
// inserting the same rows (voucher, lines, stock movements and cost layers, postings) in one
// transaction.
#include "BenchKit.h"
#include "core/AppState.h"
#include "purchase/engine/PurchaseSave.h"
#include "books/Stock.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// Measures cmdSave against plain inserts, each with 10 and 100 lines on both engines. Both
// benchmarks begin with a scratch company of their own holding 100 items, then write one voucher
// per pass, so the tables grow as a run goes on. BM_SavePurchase goes through the voucher and its
// save; BM_RawPurchaseInsert sends fixed rows straight to the tables and so gives the floor to
// compare with.
constexpr int kItems = 100;

void itemsCompany(sd::Db& db)
{
    sd::Transaction tx(db);
    for (int i = 1; i <= kItems; ++i)
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER) VALUES (?, ?, ?, 5, 10, 12, 12)",
                {i, QString("I%1").arg(i), QString("Item %1").arg(i)});
    tx.commit();
}

// Marks the run as skipped when PostgreSQL is missing. That alone does not end the benchmark
// function, so the caller must return on false.
bool engineAvailable(sd::Engine e, benchmark::State& state)
{
    if (e == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return false;
    }
    return true;
}

void BM_SavePurchase(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int lines = static_cast<int>(state.range(1));
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    // Local to the call, so each run starts from an empty company and no vouchers carry over from
    // another line count.
    sdtest::ScratchDb co(engine);
    itemsCompany(co.db());
    VchTypeClass vch;
    vch.VchTypeID = 2;
    mdlStock::FillVchTypeClass(co.db(), 2, vch);
    purchase::PurchaseVoucher v;
    for (auto _ : state) {
        // Filling the voucher is kept out of the time; only the save is measured.
        state.PauseTiming();
        benchkit::fillPurchase(v, lines, kItems);
        state.ResumeTiming();
        if (purchase::PurchaseSave(co.db(), v, vch).cmdSave() != purchase::PurchaseSave::Result::Saved) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

void BM_RawPurchaseInsert(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int lines = static_cast<int>(state.range(1));
    sdtest::resetAppState();
    sdtest::ScratchDb co(engine);
    itemsCompany(co.db());
    sd::Db& db = co.db();
    // Keys are counted here and not by the database. The first voucher is 1000001, and his goes up
    // once per line across all vouchers, so no key repeats within a run.
    qint64 id = 1000000, his = 1000000;
    for (auto _ : state) {
        // One transaction per voucher, with its commit inside the timed loop. A pass of 10 lines
        // writes 33 rows: the voucher, three rows per line and two postings.
        sd::Transaction tx(db);
        ++id;
        // Each line is 10 at 5.00, which is 50, plus 12 percent tax of 6, making 56; a voucher of
        // 10 lines is billed at 560.
        db.exec("INSERT INTO tblPurchase (InvId, InvNo, AutoNumber, InvDate, VchType, MOP, LedgerId, BillAmount) "
                "VALUES (?, ?, ?, ?, 'Purchase', 'Cash', 101, ?)",
                {id, QString::number(id), id, AppState.gdtAppDate, 56.0 * lines});
        for (int i = 0; i < lines; ++i) {
            // The remainder keeps item IDs within 1 to 100, so a voucher of 100 lines uses each
            // item once.
            db.exec("INSERT INTO tblPurchaseItem (SLNO, InvID, ItemId, Qty, Prate, TaxPer, TaxAmount, Amount, NetAmount) "
                    "VALUES (?, ?, ?, 10, 5, 12, 6, 50, 56)",
                    {i + 1, id, i % kItems + 1});
            db.exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, BatchUnique) "
                    "VALUES (?, ?, 'Purchase', ?, ?, 10, '')",
                    {++his, AppState.gdtAppDate, id, i % kItems + 1});
            db.exec("INSERT INTO tblItemRates (ItemID, Vchdate, VchType, RefID, Qty, QtyBalance, Prate, Crate) "
                    "VALUES (?, ?, 'Purchase', ?, 10, 10, 5, 5)",
                    {i % kItems + 1, AppState.gdtAppDate, id});
        }
        // Two postings per voucher, whatever its number of lines.
        for (int k = 0; k < 2; ++k)
            db.exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, AmountD, AmountC) "
                    "VALUES (?, 'Purchase', ?, 2, 3, ?, ?, 0)",
                    {id, AppState.gdtAppDate, QString::number(id), 1.0});
        tx.commit();
    }
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

void args(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)})
        for (int lines : {10, 100})
            b->Args({e, lines});
}

BENCHMARK(BM_SavePurchase)->Apply(args)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawPurchaseInsert)->Apply(args)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
