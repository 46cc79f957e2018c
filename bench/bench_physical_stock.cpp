// Physical stock counts: a count of 20,000 items (one batch each) posted by the save beside the raw
// insert of the same rows (header, lines, movements, cost layers) in one transaction, on SQLite and
// PostgreSQL; Set Stock Zero over 100,000 batches; a V2 count file of 100,000 lines loaded.
#include "core/AppState.h"
#include "stock/engine/PhysicalStockFiles.h"
#include "stock/engine/PhysicalStockSave.h"
#include "stock/engine/PhysicalStockZero.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace physical;

// SQLite always passes; PostgreSQL passes only when the test server answers. On false the skip is
// already recorded in the state, so the caller has to return at once, before it builds a company.
bool engineAvailable(sd::Engine e, benchmark::State& state)
{
    if (e == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return false;
    }
    return true;
}

// Items 1..items, each with `perItem` batches "B<item>-<k>" holding 5 on the count date.
void stockCompany(sd::Db& db, int items, int perItem)
{
    // One transaction holds all the rows, so the company is either complete or absent.
    sd::Transaction tx(db);
    // Each list is flat: the values of row after row, in the column order of its insertRows call
    // below. A column added there needs its value at the same place in every row here.
    sd::Params it, st, his;
    for (int i = 1; i <= items; ++i) {
        // The number is padded to six digits: item 7 gets the code C000007.
        it << i << QString("C%1").arg(i, 6, 10, QChar('0')) << QString("Product %1").arg(i);
        for (int k = 1; k <= perItem; ++k) {
            const QString code = QString("B%1-%2").arg(i).arg(k);
            st << i << code << code << 4.0 << 6.0 << 8.0;
            // The movement is dated ten days before the count, so the 5 pieces are already on hand
            // on the count date. fillCount states the same 5 as its quantity on hand.
            his << AppState.gdtAppDate.addDays(-10) << QStringLiteral("Stock Adjustment") << 1 << i << 5.0 << code
                << code;
        }
    }
    db.insertRows("tblItemMaster", {"ItemID", "ItemCode", "ItemName"}, it);
    db.insertRows("tblStock", {"ItemID", "BatchCode", "BatchUnique", "pRate", "SRate", "Mrp"}, st);
    // The movements' ids are the engine's, as the save draws its own after them.
    db.insertRows("tblStockHistory", {"VchDate", "VchType", "RefId", "ItemID", "QtyIN", "BatchCode", "BatchUnique"}, his);
    tx.commit();
    // As the server's own statistics would have it in a shop's company after its first minute.
    db.exec(QStringLiteral("ANALYZE"));
}

// Refills the voucher from empty with one line per item, each for batch "B<item>-1", so
// stockCompany must have made these items with at least one batch each. Every line counts 6
// against 5 on hand: the difference is 1 and the amount 1 x 4 = 4.
void fillCount(CountVoucher& v, int items)
{
    v.clear();
    v.VchDate = AppState.gdtAppDate;
    v.VchNo = QStringLiteral("1");
    // The same id as the employee row that BM_CountSave inserts.
    v.SalesManID = 9001;
    voucher::ItemGrid& g = v.msg;
    for (int i = 1; i <= items; ++i) {
        // The last row is the one to fill, and its index doubles as the serial number. addRow at
        // the end of the pass supplies the next row, so the grid finishes with one unfilled row
        // after the last item.
        const int r = g.rows() - 1;
        g.setRowData(r, i);
        g.setText(r, pcSlNo, QString::number(r));
        g.setText(r, pcBatch, QString("B%1-1").arg(i));
        g.setText(r, pcQOH, QStringLiteral("5"));
        g.setText(r, pcActual, QStringLiteral("6"));
        g.setText(r, pcDiff, QStringLiteral("1"));
        g.setText(r, pcPRate, QStringLiteral("4"));
        g.setText(r, pcSRate, QStringLiteral("6"));
        g.setText(r, pcMRP, QStringLiteral("8"));
        g.setText(r, pcAmount, QStringLiteral("4"));
        g.addRow();
    }
}

// Times cmdSave alone. The company is built once, before the loop, so later saves run on a
// database that already holds what the earlier ones wrote.
void BM_CountSave(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int items = int(state.range(1));
    sdtest::resetAppState();
    // Set after resetAppState, so that the reset cannot undo it.
    AppState.gblnBatchCode = true;
    // Collects the messages raised during the run; the last one becomes the error text if a save
    // fails.
    sdtest::MessageRecorder quiet;
    sdtest::ScratchDb co(engine);
    stockCompany(co.db(), items, 1);
    co.db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, active) VALUES (9001, 'SM', 1)");
    CountVoucher v;
    for (auto _ : state) {
        // Filling 20,000 grid lines is preparation, so the clock stands still until the voucher is
        // ready.
        state.PauseTiming();
        fillCount(v, items);
        state.ResumeTiming();
        if (CountSave(co.db(), v).cmdSave() != CountSave::Result::Saved) {
            // What the save said, for the reader of the figures.
            const QByteArray said = (quiet.messages.empty() ? QStringLiteral("save failed") : quiet.messages.back().text).toUtf8();
            // The text is held in a named QByteArray because constData points into it and has to
            // stay valid for this call. The break then leaves the loop, which SkipWithError does
            // not do by itself.
            state.SkipWithError(said.constData());
            break;
        }
    }
    // The engine appears in the benchmark's name only as a number, so the label spells it out.
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

// The rows of a count written by hand in one transaction: header, lines, movements and cost layers.
// allColumns: every column the save writes (the stock journal's line columns, the movement's values
// and rates, the layer's rates); otherwise the columns a count needs.
void rawCountInsert(benchmark::State& state, bool allColumns)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    const int items = int(state.range(1));
    sdtest::resetAppState();
    sdtest::ScratchDb co(engine);
    stockCompany(co.db(), items, 1);
    sd::Db& db = co.db();
    // Both counters start far above the 20,000 movement ids the engine gave out in stockCompany,
    // and they run on across iterations. Neither a voucher id nor a movement id comes up twice:
    // the first pass uses voucher 1000001 and movements 1000001 to 1020000.
    qint64 id = 1000000, his = 1000000;
    const QDate day = AppState.gdtAppDate;
    const QString type = QStringLiteral("PhysicalStock");
    for (auto _ : state) {
        // The clock covers the whole pass: building the value lists, the inserts and the commit.
        sd::Transaction tx(db);
        ++id;
        db.exec("INSERT INTO tblStockJournal (VchID, VchNo, AutoNum, VchDate, VchType, MOP, LedgerID, Amount, VchTypeID) "
                "VALUES (?, ?, ?, ?, 'PhysicalStock', 'CASH', 101, 0, 41)",
                {id, QString::number(id), id, day});
        // Declared inside the loop so that each pass starts with empty lists; otherwise the rows
        // of the pass before would be inserted again.
        sd::Params lines, moves, layers;
        for (int i = 1; i <= items; ++i) {
            const QString code = QString("B%1-1").arg(i);
            if (allColumns) {
                // 32 values, matching the 32 line columns named below one for one. The quantity is
                // 1, so the amount equals the purchase rate of 4.
                lines << id << i << i << 1.0 << 0.0 << 0.0 << 4.0 << 6.0 << 8.0 << 4.0 << code << code << 0.0 << 0.0
                      << 0.0 << 0.0 << QString() << QString() << 0.0 << 0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0
                      << QString() << QString() << 0 << 0 << 5.0 << 6.0;
                // 24 values for the 24 movement columns. With a quantity of 1, the incoming values
                // 4, 6 and 8 are the same as the three rates.
                moves << ++his << day << type << id << QString() << i << 1.0 << 0.0 << code << 4.0 << 0.0 << 6.0 << 0.0
                      << 8.0 << 0.0 << 0.0 << 0.0 << code << 4.0 << 6.0 << 8.0 << 0 << code << QDate(2020, 12, 31);
                layers << i << day << type << id << 1.0 << 4.0 << 4.0 << 6.0 << 8.0;
            } else {
                // The short lists have their own column order: here the batch and the quantities
                // on hand and counted come before the quantity in and the rates.
                lines << id << i << i << code << code << 5.0 << 6.0 << 1.0 << 4.0 << 6.0 << 8.0 << 4.0;
                moves << ++his << day << type << id << i << 1.0 << code << code;
                layers << i << day << type << id << 1.0 << 1.0 << 4.0 << 4.0;
            }
        }
        // This has to be the same choice as inside the item loop, since the values were laid out
        // for one set of columns or the other.
        if (allColumns) {
            db.insertRows("tblStockJournalDetail",
                          {"VchID", "SlNo", "ItemID", "QtyIN", "QtyOut", "Free", "Prate", "SRate", "MRP", "Amount", "Batch",
                           "BatchCode", "TaxPer", "TaxAmount", "DisPer", "DisAmount", "HSerialNos", "SerialNos",
                           "iTaxableAmount", "blnCessOnTax", "iCessOnTax", "BillDisAmount", "iNetAmount", "iGrossAmount",
                           "iCessPer", "TaxInclusive", "ExpiryDate", "MfgDate", "RateInclusive", "BlnTaxONMRP", "QOH",
                           "Actual"},
                          lines);
            db.insertRows("tblStockHistory",
                          {"StockHisId", "VchDate", "VchType", "RefId", "AdnlRefID", "ItemID", "QtyIN", "QtyOut", "BAtch",
                           "PvalueIN", "PvalueOut", "SValueIN", "SValueOut", "MrpValueIN", "MrpValueOut", "FreeQtyIn",
                           "FreeQtyOut", "BatchCode", "Prate", "Srate", "MRP", "blnDamaged", "BatchUnique", "Expirydate"},
                          moves);
            db.insertRows("tblItemRates", {"ItemID", "Vchdate", "VchType", "RefID", "Qty", "Prate", "Crate", "SRate", "MRP"},
                          layers);
        } else {
            db.insertRows("tblStockJournalDetail",
                          {"VchID", "SlNo", "ItemID", "Batch", "BatchCode", "QOH", "Actual", "QtyIN", "Prate", "SRate",
                           "MRP", "Amount"},
                          lines);
            db.insertRows("tblStockHistory",
                          {"StockHisId", "VchDate", "VchType", "RefId", "ItemID", "QtyIN", "BatchCode", "BatchUnique"},
                          moves);
            db.insertRows("tblItemRates", {"ItemID", "Vchdate", "VchType", "RefID", "Qty", "QtyBalance", "Prate", "Crate"},
                          layers);
        }
        // Committing inside the loop makes the cost of writing to disk part of the figure.
        tx.commit();
    }
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

// A registered benchmark function takes only the state, so these two wrappers fix the choice of
// columns.
void BM_RawCountInsert(benchmark::State& state) { rawCountInsert(state, false); }
void BM_RawCountInsertAllColumns(benchmark::State& state) { rawCountInsert(state, true); }

// Gives one run per engine. The order matters: the engine is read back as range(0) and the number
// of items as range(1).
void countArgs(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)})
        b->Args({e, 20000});
}

// 20,000 items with 5 batches each make the 100,000 batches that FillZeroCounts must report on
// every pass, although the same voucher is handed to it each time.
void BM_SetStockZero(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    sdtest::resetAppState();
    AppState.gblnBatchCode = true;
    sdtest::ScratchDb co(engine);
    stockCompany(co.db(), 20000, 5);
    CountVoucher v;
    v.VchDate = AppState.gdtAppDate;
    for (auto _ : state)
        if (FillZeroCounts(co.db(), v, ZeroKind::StockZero) != 100000)
            state.SkipWithError("not every batch listed");
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

// The file is built before the loop, so only loading it is timed. Its batch codes follow the
// pattern of stockCompany, so each line names an existing batch: item 3, batch 2 gives "B3-2", a
// tab, 2, a tab and 8.
void BM_LoadV2File(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    if (!engineAvailable(engine, state))
        return;
    sdtest::resetAppState();
    AppState.gblnBatchCode = true;
    sdtest::MessageRecorder quiet;
    sdtest::ScratchDb co(engine);
    stockCompany(co.db(), 20000, 5);
    QByteArray file;
    for (int i = 1; i <= 20000; ++i)
        for (int k = 1; k <= 5; ++k)
            file += QString("B%1-%2\t%3\t8\r\n").arg(i).arg(k).arg(k).toLatin1();
    CountVoucher v;
    v.VchDate = AppState.gdtAppDate;
    // The line count is looked at only when Load succeeded. It must be exactly 100,000 on each
    // pass, so a second load may not add its lines to those of the first.
    for (auto _ : state)
        if (!CountFiles(co.db(), v).Load(CountFileKind::V2, file) || v.lastLine() != 100000)
            state.SkipWithError("not every line loaded");
    state.SetLabel(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL");
}

// Passes the engine alone; the benchmarks using it fix their sizes themselves and read only
// range(0).
void engineArgs(benchmark::internal::Benchmark* b)
{
    for (int e : {int(sd::Engine::SQLite), int(sd::Engine::PostgreSQL)})
        b->Args({e});
}

}  // namespace

// The number of passes is fixed because a single one is long. Wall-clock time is used because
// PostgreSQL works in its own process, whose processor time would not show up in this one's.
BENCHMARK(BM_CountSave)->Apply(countArgs)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawCountInsert)->Apply(countArgs)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawCountInsertAllColumns)->Apply(countArgs)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SetStockZero)->Apply(engineArgs)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadV2File)->Apply(engineArgs)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Takes the library's own options out of the command line before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
