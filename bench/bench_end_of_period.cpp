// The end of a period on a busy company, on SQLite and PostgreSQL: a journal of 1,000,000 rows
// (1,000 ledgers) and 200,000 batches with a year of their movements, split at the next year's
// first day into a new company. Beside the split, in the same run: the plain reads it stands on
// (every ledger's balance and every batch's quantity, each as one raw query), the company's own
// verified backup, and a plain set-wise copy of what the split carries into a company of its own
// (each master table in one INSERT ... SELECT, and every batch's and every ledger's total of the
// old period as one INSERT ... SELECT ... GROUP BY into the tables the split writes them to).
// The split should take no more than 3x the backup and the copy together. Each is run
// SD_BENCH_SPLIT_RUNS times (default 3) and the medians printed, with peak memory and the
// machine's load.
//
// Scale: SD_BENCH_SPLIT_SCALE (default 1; 0.1 for a tenth of the rows and batches);
// SD_BENCH_ENGINE=sqlite or postgresql for one engine.
#include "BenchInstallation.h"
#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "companydb/steps/Steps.h"
#include "core/AppState.h"
#include "period/engine/EndOfPeriod.h"
#include "period/engine/MasterCopy.h"
#include "support/BenchJournal.h"
#include "support/BenchStock.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

using sdtest::ms;

double scale()
{
    const double s = qEnvironmentVariable("SD_BENCH_SPLIT_SCALE", QStringLiteral("1")).toDouble();
    return s > 0 ? s : 1;
}

int runs() { return std::max(1, qEnvironmentVariable("SD_BENCH_SPLIT_RUNS", QStringLiteral("3")).toInt()); }

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

// What the split carries, copied by plain set statements into a company made for it (not timed),
// without the program's stock triggers: the masters, every batch's closing as one movement, one
// journal line and one cost layer, every ledger's closing as one posting.
double plainCopy(const sd::ServerConfig& server, sd::Db& old, const QString& code, const QDate& lastDay)
{
    std::unique_ptr<sd::Db> db = sd::Db::create(server.company(code));
    companydb::InitialiseCompany(*db, {code, code, QString(), lastDay.addDays(1)});
    companydb::steps::dropStockTriggers(*db);
    companydb::steps::dropItemMonthTotalTriggers(*db);
    const double took = ms([&] {
        const period::SourceCompany source(*db, old.config());
        for (const QString& table : period::MasterTables())
            period::CopyTable(*db, source, table);
        // Every batch's closing, as a movement, a journal line and a cost layer.
        const struct {
            const char* table;
            const char* columns;
            const char* values;  // the new period's first day its first parameter, if any
        } perBatch[] = {
            {"tblStockHistory", "VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, BatchCode, BatchUnique, Prate",
             "?, 'OpeningStock', 1, ItemID, SUM(QtyIN - QtyOut), 0, MAX(BatchCode), BatchUnique, MAX(Prate)"},
            {"tblStockJournalDetail", "VchID, SlNo, ItemID, QtyIN, Prate, Amount, Batch, BatchCode",
             "1, 1, ItemID, SUM(QtyIN - QtyOut), MAX(Prate), SUM(QtyIN - QtyOut) * MAX(Prate), MAX(BatchCode), "
             "MAX(BatchCode)"},
            {"tblItemRates", "ItemID, Vchdate, VchType, RefID, Qty, Prate, Crate",
             "ItemID, ?, 'OpeningStock', 1, SUM(QtyIN - QtyOut), MAX(Prate), MAX(Prate)"},
        };
        for (const auto& t : perBatch)
            db->exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE VchDate <= ? GROUP BY ItemID, BatchUnique")
                         .arg(QLatin1String(t.table), QLatin1String(t.columns), QLatin1String(t.values),
                              source.table(QStringLiteral("tblStockHistory"))),
                     QString(t.values).contains(u'?') ? sd::Params{lastDay.addDays(1), lastDay} : sd::Params{lastDay});
        db->exec(QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD, AmountC) SELECT DrLID, "
                                "'Opening', ?, DrLID, 0, SUM(AmountD - AmountC), 0 FROM %1 WHERE Optional = 0 AND TrDate <= ? "
                                "GROUP BY DrLID")
                     .arg(source.table(QStringLiteral("tblVoucher"))),
                 {lastDay.addDays(1), lastDay});
    });
    db.reset();
    sd::Db::drop(server.company(code));
    return took;
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(sdtest::LoadText()));
    // Declared first, so that it goes last: the connections below close before its database goes.
    benchkit::Installation installation(engine);
    const sd::ServerConfig& server = installation.server;
    const QString code = QStringLiteral("TESTCO");
    const QDate fyStart(2026, 4, 1), lastDay(2027, 3, 31);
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
                 {lastDay});
    });
    const double stockMs = ms([&] {
        db->rows(QStringLiteral("SELECT ItemID, BatchUnique, SUM(QtyIN - QtyOut) FROM tblStockHistory WHERE VchDate <= ? "
                                "GROUP BY ItemID, BatchUnique"),
                 {lastDay});
    });
    std::printf("%-44s %9.1f s\n", "raw: every ledger's balance", balancesMs / 1000);
    std::printf("%-44s %9.1f s\n", "raw: every batch's quantity", stockMs / 1000);

    // The generator's store keeps three batches of each item: its batch codes are on.
    AppState.gblnBatchCode = true;
    AppState.gdtFYStart = fyStart;
    AppState.gdtFYEnd = lastDay;
    AppState.gdtAppDate = lastDay.addDays(1);
    const qint64 capital = period::DefaultCapitalLedger(*db) ? period::DefaultCapitalLedger(*db) : 3;
    QTemporaryDir backups;
    QVector<double> backupRuns, copyRuns, splitRuns;
    QMap<int, QVector<double>> stepRuns;  // each step's own time, by step
    for (int n = 0; n < runs(); ++n) {
        QString zip;
        backupRuns << ms([&] { zip = companydb::BackupCompany(db->config(), code, companydb::BackupKind::Manual, backups.path()); });
        QFile::remove(zip);
        copyRuns << plainCopy(server, *db, QStringLiteral("PLAIN%1").arg(n), lastDay);
        std::printf("run %d: backup %.1f s, plain copy %.1f s; the split:\n", n + 1, backupRuns.last() / 1000,
                    copyRuns.last() / 1000);
        std::fflush(stdout);

        QMap<int, double> stepStart;
        QElapsedTimer clock;
        clock.start();
        period::SplitOutcome out;
        splitRuns << ms([&] {
            out = period::SplitDB(server, *catalogue, *db,
                                  {lastDay.addDays(1), QStringLiteral("SHOP27N%1").arg(n), QStringLiteral("Bench 2027"), capital},
                                  [&](period::SplitStep s, qint64, qint64) {
                                      if (!stepStart.contains(int(s))) {
                                          stepStart.insert(int(s), clock.elapsed() / 1000.0);
                                          std::printf("  %6.1f s  %s\n", clock.elapsed() / 1000.0,
                                                      qPrintable(period::StepText(s)));
                                          std::fflush(stdout);
                                      }
                                      return true;
                                  });
        });
        QFile::remove(out.backup);
        std::printf("  the split %.1f s %s\n", splitRuns.last() / 1000, out.made ? "made" : qPrintable(out.message.left(300)));
        for (auto it = stepStart.begin(); it != stepStart.end(); ++it) {
            const auto next = std::next(it);
            stepRuns[it.key()] << (next == stepStart.end() ? splitRuns.last() / 1000 : next.value()) - it.value();
        }
        std::fflush(stdout);
    }
    std::printf("medians of %d:\n", runs());
    for (auto it = stepRuns.begin(); it != stepRuns.end(); ++it)
        std::printf("  %-42s %9.1f s\n", qPrintable(period::StepText(period::SplitStep(it.key()))), median(it.value()));
    const double backup = median(backupRuns) / 1000, copy = median(copyRuns) / 1000, split = median(splitRuns) / 1000;
    std::printf("%-44s %9.1f s\n", "the company's verified backup", backup);
    std::printf("%-44s %9.1f s\n", "plain set-wise copy of what the split carries", copy);
    std::printf("%-44s %9.1f s  = %.2fx backup + copy (bound 3x)\n", "the split", split, split / (backup + copy));
    std::printf("%-44s %9.2fx the raw read of every batch's quantity\n", "  its opening stock",
                median(stepRuns.value(int(period::SplitStep::Stock))) / (stockMs / 1000));
    std::printf("peak memory %.0f MB; load after %s\n", sdtest::PeakResidentMb(), qPrintable(sdtest::LoadText()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) { return sdtest::BenchMainForEachEngine(argc, argv, run); }
