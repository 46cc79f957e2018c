// Saving cash bills: 5 and 50 lines per bill on SQLite and PostgreSQL, beside the raw cost of
// inserting the same rows in one transaction; and 8 counters saving at once on PostgreSQL for
// 30 seconds, counting bills per second and duplicate bill ids or numbers.
#include "books/Stock.h"
#include "core/AppState.h"
#include "sales/engine/SalesSave.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int kItems = 50;

void stockCompany(sd::Db& db)
{
    sd::Transaction tx(db);
    for (int i = 1; i <= kItems; ++i) {
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer) VALUES (?, ?, ?, 5, 10, 12, 18)",
                {i, QString("I%1").arg(i), QString("Item %1").arg(i)});
        StockItemClass l;
        l.ItemID = i;
        l.Qty = 1e9;
        l.PRate = l.CRate = 5;
        l.SRate = 10;
        l.MRP = 12;
        l.VchNo = "P1";
        mdlStock::PostStockEntry(db, "Purchase", mdlStock::StockIn, 1, QString(), l, QDate(2026, 4, 1), true, false,
                                 false, false);
    }
    tx.commit();
}

void fillBill(sales::SalesBill& b, int lines)
{
    b.clear();
    b.VchDate = AppState.gdtAppDate;
    b.VchNo = "1";
    b.PartyID = 100;
    b.TaxModeIdx = sales::TaxVAT;
    for (int i = 0; i < lines; ++i) {
        const int r = b.msg.rows() - 1;
        const int item = i % kItems + 1;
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

struct Company {
    explicit Company(sd::Engine e) : scratch(e) { stockCompany(scratch.db()); }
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
    VchTypeClass vch;
    mdlStock::FillVchTypeClass(co.scratch.db(), 1, vch);
    sales::SalesBill bill;
    for (auto _ : state) {
        state.PauseTiming();
        fillBill(bill, lines);
        vch.blnEditMode = false;
        state.ResumeTiming();
        sales::SalesSave save(co.scratch.db(), bill, vch);
        if (save.SaveupdateTrans() != sales::SalesSave::Result::Saved) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

// The same rows as a saved bill (bill, lines, movements, four postings) in one transaction.
void BM_RawInsert(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int lines = static_cast<int>(state.range(1));
    sdtest::resetAppState();
    Company co(engine);
    sd::Db& db = co.scratch.db();
    qint64 id = 1000000, his = 1000000;
    for (auto _ : state) {
        sd::Transaction tx(db);
        ++id;
        db.exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, BillAmt) "
                "VALUES (?, ?, ?, ?, 'Sales', 'Cash', 100, ?)",
                {id, QString::number(id), id, AppState.gdtAppDate, 23.6 * lines});
        for (int i = 0; i < lines; ++i) {
            db.exec("INSERT INTO tblSalesItem (slno, InvID, ItemId, Qty, rate, TaxPer, TaxAmount, Amount, iNetAmt) "
                    "VALUES (?, ?, ?, 2, 10, 18, 3.6, 20, 23.6)",
                    {i + 1, id, i % kItems + 1});
            db.exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyOut, BatchUnique) "
                    "VALUES (?, ?, 'Sales', ?, ?, 2, '')",
                    {++his, AppState.gdtAppDate, id, i % kItems + 1});
        }
        for (int k = 0; k < 4; ++k)
            db.exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, AmountD, AmountC) "
                    "VALUES (?, 'Sales', ?, 3, 1, ?, ?, 0)",
                    {id, AppState.gdtAppDate, QString::number(id), 1.0});
        tx.commit();
    }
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

// Eight counters, each with its own connection, saving 5-line cash bills for the given seconds.
void eightCounters(int seconds)
{
    if (!sdtest::pgAvailable()) {
        std::printf("8 counters: PostgreSQL is not running\n");
        return;
    }
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;  // no thread shows a box; failures are counted below
    Company co(sd::Engine::PostgreSQL);
    const sd::ConnectionConfig cfg = co.scratch.config();
    std::atomic<int> saved{0}, failed{0}, errors{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            try {
                auto db = sd::Db::open(cfg);
                VchTypeClass vch;
                mdlStock::FillVchTypeClass(*db, 1, vch);
                sales::SalesBill bill;
                while (!stop) {
                    fillBill(bill, 5);
                    vch.blnEditMode = false;
                    sales::SalesSave save(*db, bill, vch);
                    if (save.SaveupdateTrans() == sales::SalesSave::Result::Saved)
                        ++saved;
                    else
                        ++failed;
                }
            } catch (...) {
                ++errors;
            }
        });
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    stop = true;
    for (auto& th : threads)
        th.join();
    sd::Db& db = co.scratch.db();
    const int rows = db.scalar("SELECT COUNT(*) FROM tblSales").toInt();
    const int dupIds = rows - db.scalar("SELECT COUNT(DISTINCT InvId) FROM tblSales").toInt();
    const int dupNos = rows - db.scalar("SELECT COUNT(*) FROM (SELECT DISTINCT VchType, InvNo FROM tblSales) d").toInt();
    const int dupAuto = rows - db.scalar("SELECT COUNT(*) FROM (SELECT DISTINCT VchType, AutoNum FROM tblSales) d").toInt();
    const int orphanLines =
        db.scalar("SELECT COUNT(*) FROM tblSalesItem i WHERE NOT EXISTS (SELECT 1 FROM tblSales s WHERE s.InvId = i.InvID)")
            .toInt();
    std::printf("8 counters on PostgreSQL for %d s: %d bills saved (%.1f bills/s), %d refused, %d thread errors; "
                "bills in table %d, duplicate ids %d, duplicate numbers %d, duplicate running numbers %d, "
                "lines without bill %d\n",
                seconds, saved.load(), saved.load() / double(seconds), failed.load(), errors.load(), rows, dupIds,
                dupNos, dupAuto, orphanLines);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const QByteArray secs = qgetenv("SD_BENCH_COUNTER_SECONDS");
    eightCounters(secs.isEmpty() ? 30 : secs.toInt());
    return 0;
}
