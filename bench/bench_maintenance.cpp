// The maintenance console on a busy company, on SQLite and PostgreSQL: 200,000 batches and
// 1,000,000 movements. "Start Checking" and both batch-key upgrades (the first run also numbers
// the stock rows afresh), each beside the plain reads they are made of in the same run; then a
// 5-line cash bill saved with the integrity triggers off and on (medians of 20 saves each).
// Peak memory and the machine's load are printed with the figures.
//
// Scale: SD_BENCH_MAINT_SCALE (default 1; 0.1 for a tenth of the batches and movements);
// SD_BENCH_ENGINE=sqlite or postgresql for one engine.
#include "BenchInstallation.h"
#include "books/Stock.h"
#include "companydb/Companies.h"
#include "companydb/Integrity.h"
#include "core/AppState.h"
#include "maintenance/engine/BatchKeys.h"
#include "maintenance/engine/Diagnosis.h"
#include "sales/engine/SalesSave.h"
#include "support/BenchJournal.h"
#include "support/BenchStock.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using sdtest::ms;

// An unparsable value becomes 0, and 0 or less becomes 1. A scale of 0.1 gives 20000 batches, 6666
// items and 100000 movements.
double scale()
{
    const double s = qEnvironmentVariable("SD_BENCH_MAINT_SCALE", QStringLiteral("1")).toDouble();
    return s > 0 ? s : 1;
}

void fillBill(sales::SalesBill& b, int lines, int firstItem)
{
    b.clear();
    b.VchDate = AppState.gdtAppDate;
    b.VchNo = "1";
    b.PartyID = 100;
    b.TaxModeIdx = sales::TaxVAT;
    for (int i = 0; i < lines; ++i) {
        // Writes into the last row and then adds a new one, so a bill of 5 lines ends with an
        // empty sixth row. This relies on clear() leaving at least one row to write into.
        const int r = b.msg.rows() - 1;
        const int item = firstItem + i;
        b.msg.setText(r, b.msg.colItemCode, QString("S%1").arg(item));
        b.msg.setText(r, sales::colItemName, QString("STOCK ITEM %1").arg(item));
        b.msg.setText(r, sales::colQty, "1");
        b.msg.setText(r, sales::colRate, "10.00");
        b.msg.setText(r, sales::colTaxPer, "18");
        b.msg.setText(r, sales::colRateInclusive, "NO");
        b.msg.setText(r, sales::colCostRate, "5.00");
        b.msg.setText(r, sales::colOriginalMRP, "12.00");
        // The item's number goes in as the row's data beside its visible code, so both must come
        // from the same item.
        b.msg.setRowData(r, item);
        b.msg.addRow();
    }
}

// Takes its own copy because it sorts. For an even count it returns the upper of the two middle
// values, not their mean: of 20 times, the 11th smallest. An empty list gives 0.
double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// firstItem is passed by reference and moves on by 5 for each bill, so 20 bills use items 1 to 100
// and the next call starts at 101. No two bills share an item, so the runs with and without
// triggers work on stock that no earlier bill has sold.
double saves(sd::Db& db, int n, int& firstItem)
{
    VchTypeClass vch;
    vch.VchTypeID = 1;
    mdlStock::FillVchTypeClass(db, 1, vch);
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        sales::SalesBill bill;
        fillBill(bill, 5, firstItem);
        firstItem += 5;
        // Filling the bill stays outside the timing; the making of the SalesSave object is inside
        // it.
        times.push_back(ms([&] { sales::SalesSave(db, bill, vch).SaveupdateTrans(); }));
    }
    return medianOf(times);
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(sdtest::LoadText()));
    benchkit::Installation installation(engine);
    // A reference into installation, which must therefore stay alive as long as server is used.
    const sd::ServerConfig& server = installation.server;
    const QString code = QStringLiteral("TESTCO");
    const QDate fyStart(2026, 4, 1);
    // The generator is given items and not batches. The division drops the remainder, 200000 / 3
    // being 66666, so the number of batches can differ a little from the target and is counted
    // from the table when printed.
    const qint64 batches = qint64(200000 * scale()), items = batches / 3, movements = qint64(1000000 * scale());
    auto catalogue = companydb::OpenCatalogue(server, true);
    companydb::ListCompany(*catalogue, code, QStringLiteral("Bench Traders"));
    auto db = sd::Db::open(server.company(code));
    const double filled = ms([&] {
        sdtest::AddBenchStock(*db, fyStart, items, movements);
        sdtest::AnalyzeTables(*db, {"tblStock", "tblStockHistory", "tblItemMaster", "tblSales"});
    });
    std::printf("filled in %.0f s: %d batches, %d movements\n", filled / 1000,
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblStock")).toInt(),
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblStockHistory")).toInt());
    // The year's limits are set before any bill is made, and the working date is its last day.
    // fillBill dates its bills by it, so they fall inside the year.
    AppState.gdtFYStart = fyStart;
    AppState.gdtFYEnd = QDate(2027, 3, 31);
    AppState.gdtAppDate = QDate(2027, 3, 31);
    AppState.gblnBatchCode = false;

    // The plain reads: every movement and every batch with what the checks and keys look at.
    const double readMovesMs = ms([&] {
        // The result is always true, so the read goes on to the last movement. The left join also
        // keeps movements whose item is not in the item master.
        int n = 0;
        db->eachValues(QStringLiteral("SELECT h.StockHisId, h.ItemID, h.BatchCode, h.MRP, h.BatchUnique, h.VchType, h.RefId, "
                                      "i.BlnExpiry FROM tblStockHistory h LEFT JOIN tblItemMaster i ON i.ItemID = h.ItemID"),
                       {}, [&](const QSqlQuery&) { return ++n > 0; });
    });
    // Here the rows are collected into a result, while the movements above are handed over one at
    // a time, so this figure includes building that list.
    const double readBatchesMs = ms([&] {
        db->rows(QStringLiteral("SELECT s.StockID, s.BatchCode, s.Mrp, s.ExpiryDate, s.ExpiryDateDt, s.BatchUnique, i.BlnExpiry "
                                "FROM tblStock s INNER JOIN tblItemMaster i ON i.ItemID = s.ItemID"));
    });
    std::printf("%-48s %9.2f s\n", "raw: every movement read", readMovesMs / 1000);
    std::printf("%-48s %9.2f s\n", "raw: every batch read", readBatchesMs / 1000);

    maintenance::Diagnosis d;
    // Runs before the bills and the key upgrades, so it checks the stock as it was generated.
    const double checkMs = ms([&] { d = maintenance::StartChecking(*db, false); });
    std::printf("%-48s %9.2f s  (%d lines)\n", "Start Checking", checkMs / 1000, int(d.lines.size()));

    int firstItem = 1;
    // The run without triggers must come first, since the triggers are created between the two
    // runs. They are dropped again afterwards, so the upgrades below do not pay for them.
    const double off = saves(*db, 20, firstItem);
    companydb::integrity::CreateIntegrityTriggers(*db);
    const double on = saves(*db, 20, firstItem);
    std::printf("%-48s %9.2f ms\n", "5-line cash bill, integrity triggers off", off);
    std::printf("%-48s %9.2f ms  (%.2fx)\n", "5-line cash bill, integrity triggers on", on, off > 0 ? on / off : 0);
    companydb::integrity::DropIntegrityTriggers(*db);

    AppState.gblnMultiBatchRates = true;
    // The order affects the figures: the first method meets the generated stock rows and can
    // renumber them, while the second starts from rows already numbered. The printed "renumbered"
    // or "keys only" says which happened.
    for (const auto method : {maintenance::KeyMethod::Query, maintenance::KeyMethod::Progress}) {
        if (method == maintenance::KeyMethod::Progress) {
            // The keys as the generator wrote them again, so that this method changes as many.
            sd::Transaction tx(*db);
            // Without this the second method would find the keys already upgraded by the first and
            // have little to change. Both tables go back in one transaction, so stock and
            // movements cannot be left with keys that disagree.
            db->exec(QStringLiteral("UPDATE tblStock SET BatchUnique = BatchCode"));
            db->exec(QStringLiteral("UPDATE tblStockHistory SET BatchUnique = BatchCode"));
            mdlStock::CreateStockTriggers(*db);
            tx.commit();
        }
        maintenance::KeyRun r;
        const double keyMs = ms([&] { r = maintenance::UpgradeBatchKeys(*db, method); });
        // An error is cut to 200 characters and printed on the same line as the time and counts,
        // so a failed upgrade still shows in the table and the loop goes on.
        std::printf("%-48s %9.2f s  %s%s, %d batch and %d movement keys changed\n",
                    method == maintenance::KeyMethod::Query ? "Upgrade (Query Method)" : "Upgrade (Progress Method)",
                    keyMs / 1000, r.rebuilt ? "renumbered" : "keys only", r.error.isEmpty() ? "" : qPrintable(" " + r.error.left(200)),
                    r.stockKeys, r.movementKeys);
    }
    // The peak covers everything done so far, including the filling of the company, and not the
    // upgrades alone.
    std::printf("peak memory %.0f MB; load after %s\n", sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) { return sdtest::BenchMainForEachEngine(argc, argv, run); }
