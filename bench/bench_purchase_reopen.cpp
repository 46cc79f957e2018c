// Reopening a 200-line purchase with batch codes on, on SQLite and PostgreSQL: the engine's load
// (header, lines, sold-batch and later-purchase checks, the recalculation) and the whole window
// (LoadWindow for edit, the grid filled and shown). The company holds other purchases and sales
// of the same batches, so the checks have rows to look through.
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseLoad.h"
#include "purchase/engine/PurchaseSave.h"
#include "purchase/window/frmPurchase.h"
#include "platform/Tray.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times reopening voucher 1 in two ways, through the engine classes alone and through the window.
// Both benchmarks call ready first, which fills a company the first time an engine is used and
// returns at once afterwards. The filled connection stays in companyOf between runs;
// BM_ReopenWindow lends it to the program as the company connection and takes it back when the
// window is gone. The main function sets the application state the saves and loads rely on, and
// releases both companies before the application object is destroyed.
constexpr int kLines = 200;
constexpr int kOtherVouchers = 30;

// The open connection is held apart from the scratch database it came from, so it can be moved
// elsewhere and back. Members are destroyed in reverse order, so the connection closes before the
// scratch database goes. A non-null owned also tells ready that the company is filled.
struct Company {
    std::unique_ptr<sdtest::ScratchDb> scratch;
    std::unique_ptr<sd::Db> owned;
};

Company& companyOf(sd::Engine e)
{
    static Company sqlite, pg;
    return e == sd::Engine::SQLite ? sqlite : pg;
}

// Builds a cash purchase of one line for each item and saves it as a new voucher. Each line is
// written into the last grid row, and addRow then opens the next, so the grid must already have a
// row at the start and ends with an unused one. Throws if the save gives any result but Saved.
void saveOne(sd::Db& db, VchTypeClass& vch, const QDate& date, double srate)
{
    using namespace purchase;
    PurchaseVoucher v;
    v.VchDate = v.StockDate = date;
    v.VchNo = "1";
    v.MOP = MopCash;
    v.PartyID = 101;
    v.TaxModeIdx = TaxVAT;
    for (int i = 1; i <= kLines; ++i) {
        const int r = v.msg.rows() - 1;
        v.msg.setRowData(r, i);
        v.msg.setText(r, colItemCode, QString("I%1").arg(i));
        v.msg.setText(r, colItemName, QString("Item %1").arg(i));
        v.msg.setText(r, colBatchCode, QString("B%1").arg(i));
        v.msg.setText(r, colMnfBatch, "1");
        v.msg.setText(r, colQty, "10");
        v.msg.setText(r, colPRate, "5.00");
        v.msg.setText(r, colSRate, QString::number(srate, 'f', 2));
        v.msg.setText(r, colMRP, "12.00");
        v.msg.setText(r, colTaxPer, "12");
        v.msg.setText(r, colRateInclusive, "NO");
        v.msg.addRow();
    }
    // The same vch serves every call, so edit mode is switched off before each save.
    vch.blnEditMode = false;
    if (PurchaseSave(db, v, vch).cmdSave() != PurchaseSave::Result::Saved)
        throw std::runtime_error("save failed");
}

bool ready(benchmark::State& state, sd::Engine e)
{
    if (e == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return false;
    }
    Company& c = companyOf(e);
    if (c.owned)
        return true;
    c.scratch = std::make_unique<sdtest::ScratchDb>(e);
    c.owned = c.scratch->take();
    sd::Db& db = *c.owned;
    {
        sd::Transaction tx(db);
        for (int i = 1; i <= kLines; ++i)
            db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER) VALUES (?, ?, ?, 5, 10, 12, 12)",
                    {i, QString("I%1").arg(i), QString("Item %1").arg(i)});
        tx.commit();
    }
    VchTypeClass vch;
    vch.VchTypeID = 2;
    mdlStock::FillVchTypeClass(db, 2, vch);
    vch.VchType = "Purchase";
    // The voucher reopened is the first; later ones buy the same batches at another rate, and
    // sales have taken from them.
    saveOne(db, vch, AppState.gdtAppDate.addDays(-30), 10);
    // Runs k from 1 to 29, dated from 29 days back to yesterday. The sale rate cycles 11, 12, 10,
    // so with the first voucher there are 30 purchases of 200 lines each.
    for (int k = 1; k < kOtherVouchers; ++k)
        saveOne(db, vch, AppState.gdtAppDate.addDays(-30 + k), 10 + k % 3);
    sd::Transaction tx(db);
    sd::Params rows;
    // One sale per item, taking 1 from the 10 bought on each purchase line. Each pass adds eight
    // values, which must stay in the order of the column names given to insertRows.
    for (int i = 1; i <= kLines; ++i)
        rows << QDate(AppState.gdtAppDate) << "Sales" << 1000 + i << i << 0.0 << 1.0 << QString("B%1").arg(i)
             << QString("B%1").arg(i);
    db.insertRows("tblStockHistory", {"VchDate", "VchType", "RefId", "ItemID", "QtyIN", "QtyOut", "BAtch", "BatchCode"},
                  rows);
    tx.commit();
    return true;
}

void BM_ReopenEngine(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!ready(state, engine))
        return;
    sd::Db& db = *companyOf(engine).owned;
    VchTypeClass vch;
    vch.VchTypeID = 2;
    mdlStock::FillVchTypeClass(db, 2, vch);
    vch.VchType = "Purchase";
    int flagged = 0;
    for (auto _ : state) {
        // A new voucher for each pass, so no lines from the previous load are left in it; building
        // it is part of the measured time.
        purchase::PurchaseVoucher v;
        purchase::PurchaseLoad load(db, v, vch);
        if (!load.LoadVoucher(1)) {
            state.SkipWithError("not found");
            break;
        }
        // The calculation reads the voucher that LoadVoucher has just filled, so it has to come
        // second.
        purchase::PurchaseCalc(v, vch).CalcAmounts();
        flagged = int(load.LaterPurchaseRows.size());
    }
    state.counters["flagged"] = flagged;
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

void BM_ReopenWindow(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!ready(state, engine))
        return;
    Company& c = companyOf(engine);
    // This leaves c.owned null until the connection is taken back below. Without that return,
    // ready would find no connection on its next call and build the whole company again.
    sd::setCompanyConnection(std::move(c.owned));
    {
        // The inner block destroys the window before the connection is taken back, so the window
        // never outlives the company connection it works on.
        frmPurchase w;
        w.show();
        for (auto _ : state) {
            if (!w.LoadWindow("Purchase", true, 1)) {
                state.SkipWithError("not opened");
                break;
            }
            // Handles the events queued by the load inside the loop, so pending layout and
            // painting count in the time.
            QApplication::processEvents();
        }
        state.counters["rows"] = w.grid()->rowCount();
        w.voucher().msg.clearLines();
    }
    c.owned = sd::takeCompanyConnection();
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

void engines(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)})
        b->Args({e});
}

BENCHMARK(BM_ReopenEngine)->Apply(engines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReopenWindow)->Apply(engines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("STOREDESK_HOME", home.path().toUtf8());
    // A platform already set in the environment is kept, so the window can also be timed on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sdtest::resetAppState();
    // Set after resetAppState and before the benchmarks, so batch codes are on both when ready
    // saves the vouchers and when they are reopened.
    AppState.gblnBatchCode = true;
    sdtest::MessageRecorder quiet;
    Module2::SetTrayDisabled(true);
    Module2::SetStatusMessageHook([](const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The companies are function statics and would otherwise last until after main returns. They
    // are released here while the application object still exists, the connection before its
    // scratch database.
    for (auto engine : {sd::Engine::SQLite, sd::Engine::PostgreSQL}) {
        companyOf(engine).owned.reset();
        companyOf(engine).scratch.reset();
    }
    return 0;
}
