// "Clear Transactions" of a busy company, on SQLite and PostgreSQL: a journal of 1,000,000 rows
// (the reports' benchmark journal, with its ledgers' day totals) and 100,000 stock movements, beside
// the raw DELETE of the same rows in one unit (rolled back) in the same run. The clear's backup is
// left out (the company backups have their own benchmark). Peak memory and the machine's load are
// printed with the figures.
//
// Scale: SD_BENCH_CLEAR_SCALE (default 1; 0.01 for a hundredth of the rows);
// SD_BENCH_ENGINE=sqlite or postgresql for one engine.
#include "BenchInstallation.h"
#include "companydb/Companies.h"
#include "core/AppState.h"
#include "maintenance/engine/ClearTransactions.h"
#include "support/BenchJournal.h"
#include "support/BenchStock.h"
#include "support/TestEnv.h"

#include <cstdio>

namespace {

using sdtest::ms;

double scale()
{
    const double s = qEnvironmentVariable("SD_BENCH_CLEAR_SCALE", QStringLiteral("1")).toDouble();
    return s > 0 ? s : 1;
}

qint64 count(sd::Db& db, const char* table)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toLongLong();
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(sdtest::LoadText()));
    benchkit::Installation installation(engine);
    const sd::ServerConfig& server = installation.server;
    const QString code = QStringLiteral("TESTCO");
    const QDate fyStart(2026, 4, 1);
    // About three pairs a voucher: a million journal rows at scale 1.
    const qint64 vouchers = qint64(166667 * scale()), movements = qint64(100000 * scale()), items = qMax<qint64>(movements / 20, 10);
    auto catalogue = companydb::OpenCatalogue(server, true);
    companydb::ListCompany(*catalogue, code, QStringLiteral("Bench Traders"));
    auto db = sd::Db::open(server.company(code));
    const double filled = ms([&] {
        sdtest::AddBenchStock(*db, fyStart, items, movements);
        sdtest::AddBenchLedgers(*db);
        sdtest::FillJournal(*db, sdtest::BenchJournal(fyStart, vouchers), [&] { return sd::Db::open(server.company(code)); });
        sdtest::AnalyzeTables(*db, {"tblVoucher", "tblLedgerDayTotal", "tblStock", "tblStockHistory", "tblItemMonthTotal"});
    });
    const qint64 journal = count(*db, "tblVoucher"), moved = count(*db, "tblStockHistory");
    std::printf("filled in %.0f s: %lld journal rows, %lld movements, %lld batches\n", filled / 1000, journal, moved,
                count(*db, "tblStock"));
    std::printf("peak memory after the fill %.0f MB\n", sdtest::PeakResidentMb());

    // The raw DELETE of the same rows (the day and month totals kept by the same triggers), undone.
    const double rawMs = ms([&] {
        sd::Transaction tx(*db);
        db->exec(QStringLiteral("DELETE FROM tblStock"));
        db->exec(QStringLiteral("DELETE FROM tblStockHistory"));
        db->exec(QStringLiteral("DELETE FROM tblVoucher"));
        // Goes out of scope uncommitted: rolled back.
    });
    std::printf("%-44s %9.2f s\n", "raw: DELETE of the journal, movements, batches", rawMs / 1000);

    AppState.gblnAdminUser = true;
    const maintenance::RepairBackup before = maintenance::setRepairBackup([](sd::Db&) { return QStringLiteral("(none)"); });
    maintenance::RepairResult r;
    const double clearMs = ms([&] { r = maintenance::ClearTransactions(*db, maintenance::ClearKind::All); });
    maintenance::setRepairBackup(before);
    std::printf("%-44s %9.2f s  (%.2fx raw)%s\n", "Clear Transactions", clearMs / 1000, rawMs > 0 ? clearMs / rawMs : 0,
                r.ok() ? "" : qPrintable(" FAILED: " + r.error.left(300)));
    std::printf("after: %lld journal rows, %lld movements, %lld day totals\n", count(*db, "tblVoucher"),
                count(*db, "tblStockHistory"), count(*db, "tblLedgerDayTotal"));
    std::printf("peak memory %.0f MB; load after %s\n", sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) { return sdtest::BenchMainForEachEngine(argc, argv, run); }
