// The print data of a 200-line stock voucher (a sales return with a party and extra accounts):
// BillPrintRecord filled from it on SQLite and PostgreSQL, with the round trips one fill sends;
// and the same with a scheme that adds description and serial-number lines under each item.
#include "books/Stock.h"
#include "core/AppState.h"
#include "core/print/BillPrintRecord.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalPrint.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace stock;
// With 200 lines each item comes up four times, so a fill meets repeated items as well as
// different ones.
constexpr int kItems = 50;
constexpr int kLines = 200;

// Adds what fill() and the screen refer to: items 1 to 50, the party with ledger id 200 and a
// two-line address, and the print scheme WRAP.
void company(sd::Db& db)
{
    sd::Transaction tx(db);
    for (int i = 1; i <= kItems; ++i)
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, Description, Unit) "
                "VALUES (?, ?, ?, 5, 10, 12, 18, ?, 'PCS')",
                {i, QString("I%1").arg(i), QString("Item %1").arg(i), QString("Desc %1").arg(i)});
    db.exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address) "
            "VALUES (200, 'PARTY A', 'PARTY A', 11, 'Market road\r\nTown')");
    // The scheme name and voucher type must match those given to PrintScreen in the benchmark.
    db.exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS, BlnShowSerialNo, BlnShowDescription, CharWidthSerialNo) "
            "VALUES ('WRAP', 'Sales Return', 1, 1, 1, 20)");
    tx.commit();
}

void fill(StockJournalVoucher& v)
{
    v.VchNo = QStringLiteral("1");
    v.PartyID = 200;
    v.Party = QStringLiteral("PARTY A");
    // The net amount of one line times 200, which is 4720.
    v.Balance = 23.6 * kLines;
    v.Accounts = {{300, "FREIGHT", "<Custom>", "10", "+", 0, 10}};
    voucher::ItemGrid& g = v.msg;
    for (int i = 0; i < kLines; ++i) {
        const int r = g.rows() - 1;
        const int item = 1 + i % kItems;
        g.setRowData(r, item);
        g.setText(r, colSlNo, QString::number(i + 1));
        // The item code's column is asked of the voucher, unlike the others, which are fixed
        // constants.
        g.setText(r, v.colItemCode(), QString("I%1").arg(item));
        g.setText(r, colItemName, QString("Item %1").arg(item));
        g.setText(r, colSerialNo, QString("S%1A : S%1B : ").arg(i));
        g.setText(r, colDescription, QString("A description of item %1 for the bill").arg(item));
        g.setText(r, colQtyIn, "2");
        g.setText(r, colSRate, "11.80");
        g.setText(r, colRateInclusive, "YES");
        g.setText(r, colMRP, "12.00");
        g.setText(r, colTaxPer, "18");
        g.setText(r, colTaxable, "20.00");
        g.setText(r, colTaxAmt, "3.60");
        g.setText(r, colNetAmt, "23.60");
        g.addRow();
    }
}

// All setup is done once per call before the timed loop; only FillPrintData and the reading of the
// round trip counter are timed.
void BM_StockFillPrintData(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    const bool wrap = state.range(1) != 0;
    if (engine == sd::Engine::PostgreSQL && !sdtest::pgAvailable()) {
        state.SkipWithError("PostgreSQL is not running");
        return;
    }
    sdtest::resetAppState();
    sdtest::MessageRecorder quiet;
    sdtest::ScratchDb scratch(engine);
    sd::Db& db = scratch.db();
    company(db);
    VchTypeClass vch;
    mdlStock::FillVchTypeClass(db, kindOf(ModeSalesReturn)->vchTypeID, vch);
    // Set after the voucher type is loaded, so that loading cannot overwrite it. It goes with the
    // FREIGHT account that fill() adds.
    vch.blnExtraAccounts = true;
    StockJournalVoucher v(ModeSalesReturn);
    StockJournalLoad(db, v, vch).newVoucher();
    // Follows newVoucher(), so the bill's party, number and lines are put on an already started
    // voucher.
    fill(v);
    const PrintScreen screen{"Sales Return", wrap ? "WRAP" : "WINDOWS PRINT", "<ADMIN>"};
    qint64 trips = 0;
    for (auto _ : state) {
        // The connection's counter keeps running, so one fill's trips are the difference around
        // the call. Each iteration overwrites the result, and the counter reported is that of the
        // last fill, not a sum.
        const qint64 before = db.roundTrips();
        FillPrintData(db, v, vch, screen, false);
        trips = db.roundTrips() - before;
        benchmark::DoNotOptimize(BillPrintRecord.LineCount);
    }
    state.counters["round_trips"] = static_cast<double>(trips);
    // Read from the global record as the last fill left it, so the runs with and without the
    // scheme can be compared by their printed lines.
    state.counters["print_lines"] = BillPrintRecord.LineCount;
    // The last arg() takes two strings and replaces %2 and %3 in one step.
    state.SetLabel(QString("%1 lines, %2%3")
                       .arg(kLines)
                       .arg(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL", wrap ? ", continuation lines" : "")
                       .toStdString());
}

// The first argument is the engine, the second 1 for the WRAP scheme and 0 for the plain one.
BENCHMARK(BM_StockFillPrintData)
    ->Args({int(sd::Engine::SQLite), 0})
    ->Args({int(sd::Engine::SQLite), 1})
    ->Args({int(sd::Engine::PostgreSQL), 0})
    ->Args({int(sd::Engine::PostgreSQL), 1})
    ->Unit(benchmark::kMillisecond);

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
