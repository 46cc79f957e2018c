// A purchase of 200 lines giving 10,000 labels (50 a line), saved once through the purchase save:
// the label grid filled from it and expanded, beside the raw SELECT of its lines in the same run;
// the barcode printer's jobs (four labels a row) and the dot-matrix sheet built as bytes, not
// spooled. On SQLite and PostgreSQL; peak memory of the process beside the times.
// SD_BENCH_LABEL_LINES and SD_BENCH_LABELS_A_LINE change the scale (a tenth: 20 and 50).
#include "BenchKit.h"
#include "core/AppState.h"
#include "labels/engine/LabelGrid.h"
#include "labels/engine/LabelTemplates.h"
#include "labels/engine/TextSheet.h"
#include "purchase/engine/PurchaseSave.h"
#include "books/Stock.h"
#include "support/BenchJournal.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Falls back when the variable is unset, does not parse as a whole number, or is zero or less;
// "20" gives 20 and "-5" gives the fallback.
int envInt(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// Both sizes are read during static initialisation, before main runs, so they must be in the
// environment when the process starts; setting them in main would be too late. The defaults make
// 200 x 50 = 10000 labels.
const int kLines = envInt("SD_BENCH_LABEL_LINES", 200);
const int kPerLine = envInt("SD_BENCH_LABELS_A_LINE", 50);

// One company per engine with the purchase saved, kept for every benchmark of the run.
struct Company {
    std::unique_ptr<sdtest::ScratchDb> db;
    qint64 invId = 0;
};

// Returns the engine's company, building it on first use, or null after marking the benchmark as
// skipped; a caller must then return without entering its loop. The library can call a benchmark
// function several times while it settles the iteration count, and keeping the company spares a
// new purchase each time. The map owns the object, so the pointer must not be deleted.
Company* company(sd::Engine e, benchmark::State& state)
{
    static std::map<int, std::unique_ptr<Company>> made;
    // Tested before the map is touched, so an engine that is not available leaves no empty entry.
    if (e == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return nullptr;
    }
    // A reference to the map's slot, so the assignment below stores the company in the map. An
    // empty slot means it was not built yet or that its purchase failed, and in both cases it is
    // built now.
    auto& c = made[int(e)];
    if (c)
        return c.get();
    sdtest::resetAppState();
    // Set after the reset, so that the reset cannot undo it, and before the purchase is saved. A
    // company taken from the map skips both lines.
    AppState.gblnBatchCode = true;
    c = std::make_unique<Company>();
    c->db = std::make_unique<sdtest::ScratchDb>(e);
    sd::Db& db = c->db->db();
    {
        sd::Transaction tx(db);
        for (int i = 1; i <= kLines; ++i)
            db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER, Unit, Manufacturer) "
                    "VALUES (?, ?, ?, 5, 10, 12, 12, 'NOS', 'Acme Foods')",
                    {i, QString("I%1").arg(i), QString("Item %1 Bath Soap 100g").arg(i)});
        tx.commit();
    }
    VchTypeClass vch;
    vch.VchTypeID = 2;
    mdlStock::FillVchTypeClass(db, 2, vch);
    purchase::PurchaseVoucher v;
    benchkit::fillPurchase(v, kLines, kLines);
    for (int r = 1; r <= kLines; ++r) {
        // The quantity of a line sets how many labels it gives, and label() relies on that when it
        // reports lines times quantity. Rows count from 1 here.
        v.msg.setText(r, purchase::colQty, QString::number(kPerLine));
        // Each line gets its own batch code, SD100001 to SD100200 at the default size, and the
        // hidden and visible columns must hold the same text.
        v.msg.setText(r, purchase::colBatchHidden, QString("SD%1").arg(100000 + r));
        v.msg.setText(r, purchase::colBatchCode, QString("SD%1").arg(100000 + r));
    }
    sdtest::MessageRecorder quiet;
    // On failure the slot is emptied again, so no later benchmark can pick up a company without a
    // purchase, whose invId would still be 0.
    if (purchase::PurchaseSave(db, v, vch).cmdSave() != purchase::PurchaseSave::Result::Saved) {
        state.SkipWithError("the purchase was not saved");
        c.reset();
        return nullptr;
    }
    c->invId = v.InvID;
    return c.get();
}

// Called after the timed loop, so none of this is measured. The label count is worked out from the
// settings and not counted from a grid, and the peak belongs to the whole process, so a benchmark
// also shows what earlier ones needed.
void label(benchmark::State& state, sd::Engine e)
{
    state.SetLabel(e == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
    state.counters["labels"] = double(kLines) * kPerLine;
    state.counters["peak_MB"] = sdtest::PeakResidentMb();
}

void BM_GridFillAndExpand(benchmark::State& state)
{
    const auto e = static_cast<sd::Engine>(state.range(0));
    Company* c = company(e, state);
    if (!c)
        return;
    // The grid is filled again in each iteration, so the time covers both the query and the
    // expansion; the raw select below is the part to subtract.
    for (auto _ : state) {
        const labels::LabelGrid g = labels::FillFromPurchase(c->db->db(), c->invId);
        benchmark::DoNotOptimize(labels::ExpandLabels(g).size());
    }
    label(state, e);
}

// The lines the fill reads, read raw: what the grid costs beyond its query.
void BM_RawLineSelect(benchmark::State& state)
{
    const auto e = static_cast<sd::Engine>(state.range(0));
    Company* c = company(e, state);
    if (!c)
        return;
    for (auto _ : state) {
        // Adding up the lengths of the batch codes makes use of each row, and handing the sum to
        // DoNotOptimize keeps the compiler from dropping the work.
        int n = 0;
        for (const sd::Row& r : c->db->db().rows(
                 "SELECT SI.BatchCode, I.ItemName, SI.Qty, SI.MRP, SI.Srate, I.ItemCode, SI.Prate, I.Manufacturer, I.Unit, "
                 "P.InvDate, I.CommCode, I.ScheduleNo, P.Party, I.Description, SI.CostRate, SI.MfgDate, SI.ExpiryDate "
                 "FROM tblPurchaseItem SI INNER JOIN tblItemMaster I ON I.ItemID = SI.ItemID "
                 "INNER JOIN tblPurchase P ON P.InvID = SI.InvID WHERE SI.InvID = ? ORDER BY SI.SLNO",
                 {c->invId}))
            n += r.text("BatchCode").size();
        benchmark::DoNotOptimize(n);
    }
    label(state, e);
}

void BM_TemplateJobs(benchmark::State& state)
{
    const auto e = static_cast<sd::Engine>(state.range(0));
    Company* c = company(e, state);
    if (!c)
        return;
    // Filled once outside the loop, so that only the building of the jobs is timed.
    const labels::LabelGrid g = labels::FillFromPurchase(c->db->db(), c->invId);
    // Five <SPLIT> marks cut the text into six pieces: the opening, four labels side by side at
    // 20, 220, 420 and 620, and the closing with the copy count. The four label pieces must agree
    // with the 4 passed to TemplateAdvJobs.
    const labels::TemplateAdv t = labels::SplitTemplateAdv(
        "^XA<SPLIT>^FO20,10^A0N,20^FD<ItemName>^FS^FO20,40^BCN,40^FD<BCODE>^FS^FO20,90^FDRs <PRICE> MRP <MRP>^FS<SPLIT>"
        "^FO220,10^FD<ItemName>^FS^FO220,40^BCN,40^FD<BCODE>^FS<SPLIT>^FO420,10^FD<ItemName>^FS<SPLIT>"
        "^FO620,10^FD<ItemName>^FS^FD<PRATEENC>^FS<SPLIT>^PQ<N>^XZ");
    qint64 bytes = 0;
    for (auto _ : state) {
        const QStringList jobs = labels::TemplateAdvJobs(g, t, 4);
        // Starts again in each iteration, so job_MB is the size of one complete set of jobs. It
        // counts characters, which equals bytes while the text is plain ASCII.
        bytes = 0;
        for (const QString& j : jobs)
            bytes += j.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["job_MB"] = bytes / 1048576.0;
    label(state, e);
}

void BM_TextSheet(benchmark::State& state)
{
    const auto e = static_cast<sd::Engine>(state.range(0));
    Company* c = company(e, state);
    if (!c)
        return;
    const labels::LabelGrid g = labels::FillFromPurchase(c->db->db(), c->invId);
    const labels::SheetSettings s{QStringLiteral("Sree Traders"), QStringLiteral("22"), QStringLiteral("2"),
                                  labels::SheetFormat::BarCode};
    qint64 bytes = 0;
    for (auto _ : state) {
        const auto job = labels::TextSheetJob(labels::BuildTextSheet(g, s), QStringLiteral("15"), QStringLiteral("2"));
        // No job counts as 0 bytes, so a sheet_MB of 0 in the output means that nothing was built.
        bytes = job ? job->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["sheet_MB"] = bytes / 1048576.0;
    label(state, e);
}

// Registers one run per engine, passing the enum value as the argument that the benchmarks cast
// back from state.range(0). An engine added here also needs a name in label().
void engines(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)})
        b->Arg(e);
}

BENCHMARK(BM_GridFillAndExpand)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawLineSelect)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TemplateJobs)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextSheet)->Apply(engines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Declared before the application object and so removed after it. The variable is set before
    // any benchmark opens a company.
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
