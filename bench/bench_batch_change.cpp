// Batch maintenance: the change of a batch code over 300,000 line rows (purchase, sales and stock
// journal, 100,000 each) and 100,000 movements, a tenth of them the changed item's, on SQLite and
// PostgreSQL; "Show" over 100,000 batches, all of them and those whose code holds a text, read
// alone and shown in the barcode window's list.
#include "books/BatchCodeChange.h"
#include "books/Stock.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "stock/engine/BatchMaintenance.h"
#include "stock/window/frmBarCodePrint.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times a batch code change and the listing of batches, each on a scratch database filled before
// the measuring loop. There are two data sets: linesAndMovements spreads codes over line and
// movement tables for the change, while batches fills only items and stock for the two listing
// benchmarks. The window benchmark also lends its connection to gcnCompany, because the window is
// made without being given one.
constexpr int kItems = 1000, kLines = 100000, kMovements = 100000, kBatches = 100000;

bool engineAvailable(sd::Engine e, benchmark::State& state)
{
    if (e == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return false;
    }
    return true;
}

// Opens no transaction of its own; both callers already hold one.
void items(sd::Db& db)
{
    sd::Params p;
    for (int i = 1; i <= kItems; ++i)
        p << i << QString("C%1").arg(i) << QString("Product %1").arg(i);
    db.insertRows("tblItemMaster", {"ItemID", "ItemCode", "ItemName"}, p);
}

// Every tenth row is item 1's batch K1; the others spread over the other items' batches.
QString codeOf(int i)
{
    // Has to stay in step with itemOf, so that a code belongs to one item: rows 1234 and 6234 both
    // give B1234 and item 237 (2 + 1234 % 999).
    return i % 10 == 0 ? QStringLiteral("K1") : QString("B%1").arg(i % 5000);
}
qint64 itemOf(int i)
{
    // The result for the other rows runs from 2 to 1000, which keeps item 1 for K1 alone.
    return i % 10 == 0 ? 1 : 2 + (i % 5000) % (kItems - 1);
}

void linesAndMovements(sd::Db& db)
{
    sd::Transaction tx(db);
    items(db);
    sd::Params batches;
    // Multiples of 10 are left out because codeOf turns those rows into K1. That leaves 4,500 B
    // codes, and K1 is added after the loop.
    for (int b = 0; b < 5000; ++b)
        if (b % 10 != 0)
            batches << 2 + b % (kItems - 1) << QString("B%1").arg(b) << QString("B%1").arg(b) << QString("B%1").arg(b);
    batches << 1 << "K1" << "K1" << "K1";
    db.insertRows("tblStock", {"ItemID", "BatchCode", "BAtch", "BatchUnique"}, batches);
    for (const char* table : {"tblPurchaseItem", "tblSalesItem", "tblStockJournalDetail"}) {
        // The three tables name the batch and voucher columns differently, while the values keep
        // one order.
        const QString batchColumn = QString::fromLatin1(table) == "tblPurchaseItem" ? "BAtch" : "Batch";
        const QString invColumn = QString::fromLatin1(table) == "tblStockJournalDetail" ? "VchID" : "InvID";
        for (int first = 0; first < kLines; first += 10000) {
            sd::Params p;
            // i / 10 puts ten lines on a voucher, and the first of the ten is the K1 line.
            for (int i = first; i < first + 10000; ++i)
                p << i / 10 << itemOf(i) << codeOf(i) << codeOf(i);
            db.insertRows(table, {invColumn, "ItemID", batchColumn, "BatchCode"}, p);
        }
    }
    for (int first = 0; first < kMovements; first += 10000) {
        sd::Params p;
        for (int i = first; i < first + 10000; ++i)
            p << i + 1 << "Purchase" << i / 10 << itemOf(i) << 5.0 << codeOf(i) << codeOf(i) << codeOf(i);
        db.insertRows("tblStockHistory", {"StockHisId", "VchType", "RefId", "ItemID", "QtyIN", "BatchCode", "BAtch", "BatchUnique"},
                      p);
    }
    tx.commit();
}

void BM_ChangeBarcode(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    sdtest::resetAppState();
    AppState.gblnBatchCode = true;
    sdtest::MessageRecorder quiet;
    sdtest::ScratchDb co(engine);
    linesAndMovements(co.db());
    // The two codes are swapped after each pass, K1 to K2 and then back. Otherwise the second pass
    // would find no K1 rows left to change.
    QString from = QStringLiteral("K1"), to = QStringLiteral("K2");
    int changed = 0;
    for (auto _ : state) {
        // Transaction and commit are inside the loop, so the cost of making the change durable is
        // part of the time.
        sd::Transaction tx(co.db());
        changed = mdlStock::ChangeBatchCode(co.db(), 1, from, to).total();
        tx.commit();
        std::swap(from, to);
    }
    state.counters["rows"] = changed;
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

void batches(sd::Db& db)
{
    sd::Transaction tx(db);
    items(db);
    sd::Params p;
    // Each item gets 100 batches. The quantities run from -2 to 4, so negative, zero and positive
    // stock all occur.
    for (int b = 1; b <= kBatches; ++b)
        p << 1 + b % kItems << QString("S%1").arg(b) << QString("S%1").arg(b) << double(b % 7) - 2;
    db.insertRows("tblStock", {"ItemID", "BatchCode", "BatchUnique", "Qty"}, p);
    tx.commit();
}

// A company of 100,000 batches on the benchmark's engine; none when the engine is not running.
std::unique_ptr<sdtest::ScratchDb> batchCompany(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    // A null result tells the caller that the state is already marked as skipped.
    if (!engineAvailable(engine, state))
        return nullptr;
    sdtest::resetAppState();
    auto co = std::make_unique<sdtest::ScratchDb>(engine);
    batches(co->db());
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
    return co;
}

void BM_ShowBatches(benchmark::State& state)
{
    const auto co = batchCompany(state);
    if (!co)
        return;
    // 111 of the codes contain S123: S123 itself, S1230 to S1239 and S12300 to S12399.
    const QString search = state.range(1) ? QStringLiteral("S123") : QString();
    qsizetype shown = 0;
    for (auto _ : state)
        shown = stock::ListBatches(co->db(), search, false).size();
    state.counters["batches"] = double(shown);
}

// "Show" pressed in the window: the batches read, put in the list and the list drawn.
void BM_ShowBatchesInWindow(benchmark::State& state)
{
    const auto co = batchCompany(state);
    if (!co)
        return;
    sd::setCompanyConnection(co->take());
    {
        // Lives in a block of its own so that the window is destroyed before its connection is
        // taken away below.
        frmBarCodePrint w;
        w.resize(1000, 700);
        w.tabMain->setCurrentIndex(1);
        w.show();
        // Handles the events of the first showing now, so they do not fall into the first measured
        // pass.
        QCoreApplication::processEvents();
        for (auto _ : state) {
            w.cmdShowtoDeactivate->click();
            // repaint draws at once; update would only queue the drawing, and no event loop runs
            // here to carry it out within the measured time.
            w.lsvMain->viewport()->repaint();
        }
        state.counters["batches"] = double(w.lsvMain->model()->rowCount());
    }
    sd::setCompanyConnection(nullptr);
}

void engines(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)})
        b->Args({e});
}

// The second argument is read as range(1): 0 lists without a search text, 1 searches.
void showArgs(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)})
        for (int search : {0, 1})
            b->Args({e, search});
}

BENCHMARK(BM_ChangeBarcode)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowBatches)->Apply(showArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowBatchesInWindow)->Apply(engines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin while it is made; offscreen
    // lets the window benchmark run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
