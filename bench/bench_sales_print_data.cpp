// The print data of a 100-line sales bill: the print copy and BillPrintRecord filled from it, on
// SQLite and PostgreSQL, with the round trips one fill sends; and the same with a scheme that
// wraps names and adds description and serial-number lines under each item.
#include "books/Stock.h"
#include "core/AppState.h"
#include "sales/engine/SalesPrint.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 50;

// Item IDs run from 1 to kItems, the same range fillBill draws from, so each bill line refers to a
// stored item.
void company(sd::Db& db)
{
    sd::Transaction tx(db);
    for (int i = 1; i <= kItems; ++i)
        db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, Description, Unit) "
                "VALUES (?, ?, ?, 5, 10, 12, 18, ?, 'PCS')",
                {i, QString("I%1").arg(i), QString("Item %1 with a longer name for wrapping").arg(i), QString("Desc %1").arg(i)});
    // The wrapped runs pick this scheme through screen.schemeName, so the name here and the one in
    // BM_FillPrintData must stay the same.
    db.exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS, BlnShowSerialNo, BlnShowDescription, CharWidthSerialNo) "
            "VALUES ('WRAP', 'Sales', 1, 1, 1, 20)");
    tx.commit();
}

// Each pass writes into the grid's last row and then adds the next one, so the grid must have a
// row after clear() and ends with one unfilled row after the last line.
void fillBill(sales::SalesBill& b, int lines)
{
    b.clear();
    b.VchDate = AppState.gdtAppDate;
    b.VchNo = "1";
    b.PartyID = 100;
    b.Party = "<GENERAL CUSTOMER>";
    // Agrees with the line amounts below: 2 x 10.00 = 20.00 taxable, 18% of it is 3.60, so 23.60 a
    // line and 2360.00 for 100 lines.
    b.Balance = 23.6 * lines;
    for (int i = 0; i < lines; ++i) {
        const int r = b.msg.rows() - 1;
        // Items repeat after kItems lines: i = 49 gives item 50 and i = 50 gives item 1 again, so
        // a 100-line bill holds each item twice.
        const int item = 1 + i % kItems;
        b.msg.setText(r, b.msg.colItemCode, QString("I%1").arg(item));
        b.msg.setText(r, sales::colItemName, QString("Item %1 with a longer name for wrapping").arg(item));
        b.msg.setText(r, b.msg.colSerialNo, QString("S%1A : S%1B : ").arg(i));
        b.msg.setText(r, sales::colQty, "2");
        b.msg.setText(r, sales::colRate, "10.00");
        b.msg.setText(r, sales::colMRP, "12.00");
        b.msg.setText(r, sales::colTaxPer, "18");
        b.msg.setText(r, sales::colTaxableAmt, "20.00");
        b.msg.setText(r, sales::colTaxAmt, "3.60");
        b.msg.setText(r, sales::colNetAmt, "23.60");
        b.msg.setRowData(r, item);
        b.msg.addRow();
    }
}

void BM_FillPrintData(benchmark::State& state)
{
    const auto engine = static_cast<sd::Engine>(state.range(0));
    const bool wrap = state.range(1) != 0;
    // Checked before the scratch database is made, since that needs a running server.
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
    mdlStock::FillVchTypeClass(db, 1, vch);
    sales::SalesBill bill;
    fillBill(bill, 100);
    sales::PrintScreen screen;
    screen.caption = "Sales";
    screen.schemeName = wrap ? "WRAP" : "RETAIL -FAST";
    qint64 trips = 0;
    for (auto _ : state) {
        // Overwritten on every pass, so the counter reports the round trips of the last fill, not
        // a sum over the iterations.
        const qint64 before = db.roundTrips();
        // The copy is made anew inside the timed loop, so its cost counts and each fill starts
        // from an unused grid.
        voucher::ItemGrid clone = sales::SalesPrint::FillGridForPrint(bill.msg, vch);
        sales::SalesPrint::FillPrintData(db, bill, vch, screen, clone, false);
        trips = db.roundTrips() - before;
        benchmark::DoNotOptimize(BillPrintRecord.LineCount);
    }
    state.counters["round_trips"] = static_cast<double>(trips);
    state.counters["print_lines"] = BillPrintRecord.LineCount;
    state.SetLabel(QString("%1%2").arg(engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL", wrap ? ", wrapped" : "")
                       .toStdString());
}

// The first argument is the engine as an int, cast back in the benchmark; the second is 1 for the
// wrapping scheme.
BENCHMARK(BM_FillPrintData)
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
