// The end of a period on a busy company, on SQLite and PostgreSQL: a journal of 1,000,000 rows
// (1,000 ledgers) and 200,000 batches with a year of their movements, split at the next year's
// first day into a new company. Beside the split, in the same run, the plain reads it stands on:
// every ledger's balance and every batch's quantity, each as one raw query. Peak memory and the
// machine's load are printed with the figures.
//
// Scale: SD_BENCH_SPLIT_SCALE (default 1; 0.1 for a tenth of the rows and batches);
// SD_BENCH_ENGINE=sqlite or postgresql for one engine.
#include "BenchInstallation.h"
#include "companydb/Companies.h"
#include "core/AppState.h"
#include "period/engine/EndOfPeriod.h"
#include "support/BenchJournal.h"
#include "support/BenchStock.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QMap>
#include <QFile>
#include <cstdio>

namespace {

using sdtest::ms;

double scale()
{
    const double s = qEnvironmentVariable("SD_BENCH_SPLIT_SCALE", QStringLiteral("1")).toDouble();
    return s > 0 ? s : 1;
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(sdtest::LoadText()));
    // Declared first, so that it goes last: the connections below close before its database goes.
    benchkit::Installation installation(engine);
    const sd::ServerConfig& server = installation.server;
    const QString code = QStringLiteral("TESTCO");
    const QDate fyStart(2026, 4, 1);
    const qint64 batches = qint64(200000 * scale()), items = batches / 3, vouchers = qint64(166667 * scale());
    auto catalogue = companydb::OpenCatalogue(server, true);
    companydb::ListCompany(*catalogue, code, QStringLiteral("Bench Traders"));
    auto db = sd::Db::open(server.company(code));
    const double filled = ms([&] {
        sdtest::AddBenchStock(*db, fyStart, items, items * 6);
        sdtest::AddBenchLedgers(*db);
        sdtest::FillJournal(*db, sdtest::BenchJournal(fyStart, vouchers), [&] { return sd::Db::open(server.company(code)); });
        sdtest::AnalyzeTables(*db, {"tblVoucher", "tblLedgerDayTotal", "tblStock", "tblStockHistory", "tblItemMonthTotal"});
    });
    std::printf("filled in %.0f s: %d journal rows, %d batches, %d movements\n", filled / 1000,
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher")).toInt(),
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblStock")).toInt(),
                db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblStockHistory")).toInt());

    // The raw reads beside it: every ledger's balance, every batch's quantity.
    const double balancesMs = ms([&] {
        db->rows(QStringLiteral("SELECT DrLID, SUM(AmountD - AmountC) FROM tblVoucher WHERE Optional = 0 AND TrDate <= ? "
                                "GROUP BY DrLID"),
                 {QDate(2027, 3, 31)});
    });
    const double stockMs = ms([&] {
        db->rows(QStringLiteral("SELECT ItemID, BatchUnique, SUM(QtyIN - QtyOut) FROM tblStockHistory WHERE VchDate <= ? "
                                "GROUP BY ItemID, BatchUnique"),
                 {QDate(2027, 3, 31)});
    });
    std::printf("%-40s %9.1f s\n", "raw: every ledger's balance", balancesMs / 1000);
    std::printf("%-40s %9.1f s\n", "raw: every batch's quantity", stockMs / 1000);

    // The generator's store keeps three batches of each item: its batch codes are on.
    AppState.gblnBatchCode = true;
    AppState.gdtFYStart = fyStart;
    AppState.gdtFYEnd = QDate(2027, 3, 31);
    AppState.gdtAppDate = QDate(2027, 4, 1);
    const qint64 capital = period::DefaultCapitalLedger(*db) ? period::DefaultCapitalLedger(*db) : 3;
    QMap<int, double> stepStart;
    QElapsedTimer clock;
    clock.start();
    period::SplitOutcome out;
    const double splitMs = ms([&] {
        out = period::SplitDB(server, *catalogue, *db, {QDate(2027, 4, 1), QStringLiteral("SHOP27"), QStringLiteral("Bench 2027"), capital},
                              [&](period::SplitStep s, qint64, qint64) {
                                  if (!stepStart.contains(int(s))) {
                                      stepStart.insert(int(s), clock.elapsed() / 1000.0);
                                      std::printf("  %6.1f s  %s\n", clock.elapsed() / 1000.0, qPrintable(period::StepText(s)));
                                      std::fflush(stdout);
                                  }
                                  return true;
                              });
    });
    std::printf("%-40s %9.1f s  %s\n", "the split", splitMs / 1000, out.made ? "made" : qPrintable(out.message.left(300)));
    std::printf("peak memory %.0f MB; load after %s\n", sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) { return sdtest::BenchMainForEachEngine(argc, argv, run); }
