// Backing up and restoring a busy company on SQLite and PostgreSQL: a year of bills (1,000,000
// bill lines) and a journal of 1,000,000 rows. Beside the program's backup, in the same run, the
// plain copy of the database (SQLite: a file copy; PostgreSQL: pg_dump alone). While the backup
// runs, another connection saves a bill every 100 ms: how long each waited. Then the restore as a
// new company and over the company (which backs it up first). Peak memory of the program and of
// the largest tool it started; the machine's load before and after.
#include "BenchInstallation.h"
#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "companydb/PgTools.h"
#include "companydb/Restore.h"
#include "platform/AppPaths.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/CompanyTemplate.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

using sdtest::ms;

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 2) : QString();
}

double childPeakMb()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return r.ru_maxrss / 1024.0;
}

double fileMb(const QString& path) { return QFileInfo(path).size() / 1048576.0; }

// A bill of three lines and its two journal rows, saved in one unit on its own connection.
void saveBill(sd::Db& db, qint64 id)
{
    sd::Transaction tx(db);
    db.lockTable(QStringLiteral("tblSales"));
    db.exec(QStringLiteral("INSERT INTO tblSales (InvID, InvNo, InvDate, VchType, LedgerID, MOP) "
                           "VALUES (?, ?, ?, 'Sales', 100, 'Cash')"),
            {id, QString::number(id), QDate(2027, 3, 31)});
    for (int l = 1; l <= 3; ++l)
        db.exec(QStringLiteral("INSERT INTO tblSalesItem (slno, InvID, ItemId, Qty, rate, Amount) VALUES (?, ?, 1, 1, 10, 10)"),
                {l, id});
    db.exec(QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD, AmountC) "
                           "VALUES (?, 'Sales', ?, 3, 1, 30, 0)"),
            {id, QDate(2027, 3, 31)});
    tx.commit();
}

void run(sd::Engine engine)
{
    const char* name = engine == sd::Engine::SQLite ? "SQLite" : "PostgreSQL";
    std::printf("== %s (load %s)\n", name, qPrintable(loadAverage()));
    benchkit::Installation installation(engine);
    const sd::ServerConfig& server = installation.server;
    const QString code = QStringLiteral("TESTCO");
    const QDate fyStart(2026, 4, 1);
    {
        auto catalogue = companydb::OpenCatalogue(server, true);
        companydb::ListCompany(*catalogue, code, QStringLiteral("Bench Traders"));
        auto db = sd::Db::open(server.company(code));
        const double filled = ms([&] {
            sdtest::AddBenchBills(*db, fyStart, 300000, 20000);  // 900,000 sales and 100,000 purchase lines
            sdtest::AddBenchLedgers(*db);
            sdtest::FillJournal(*db, sdtest::BenchJournal(fyStart, 166667),
                                [&] { return sd::Db::open(server.company(code)); });
        });
        std::printf("filled in %.0f s: %d bill lines, %d journal rows\n", filled / 1000,
                    db->scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM tblSalesItem) + (SELECT COUNT(*) FROM tblPurchaseItem)")).toInt(),
                    db->scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher")).toInt());
        if (db->isSQLite())
            db->scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    const sd::ConnectionConfig cfg = server.company(code);
    const QString folder = sd::paths::backup();

    // The plain copy, as a yardstick.
    QTemporaryDir plainDir;
    const QString plain = plainDir.filePath(QStringLiteral("plain"));
    const double plainMs = ms([&] {
        if (engine == sd::Engine::SQLite)
            QFile::copy(cfg.sqliteFile, plain);
        else
            companydb::pgtools::DumpSchema(cfg.pgConnInfo, cfg.pgSchema, plain);
    });
    std::printf("%-34s %8.1f s  %7.0f MB\n", engine == sd::Engine::SQLite ? "file copy" : "pg_dump alone", plainMs / 1000,
                fileMb(plain));
    QFile::remove(plain);

    // The backup, with bills saved on another connection meanwhile.
    std::atomic<bool> backingUp{true};
    std::vector<double> waits;
    std::thread counter([&] {
        auto db = sd::Db::open(cfg);
        qint64 id = 9000000;
        while (backingUp.load()) {
            const double w = ms([&] { saveBill(*db, ++id); });
            waits.push_back(w);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    QString made;
    const double backupMs = ms([&] { made = companydb::BackupCompany(cfg, code, companydb::BackupKind::Manual, folder); });
    backingUp = false;
    counter.join();
    std::sort(waits.begin(), waits.end());
    std::printf("%-34s %8.1f s  %7.0f MB  (%d bills saved meanwhile: median %.0f ms, longest %.0f ms)\n", "backup (checked, zipped)",
                backupMs / 1000, fileMb(made), int(waits.size()), waits.empty() ? 0 : waits[waits.size() / 2],
                waits.empty() ? 0 : waits.back());

    auto catalogue = companydb::OpenCatalogue(server, false);
    const double asNewMs = ms([&] { companydb::RestoreCompany(server, *catalogue, made, QStringLiteral("TESTCOR"), folder); });
    std::printf("%-34s %8.1f s\n", "restore as a new company", asNewMs / 1000);
    const double overMs = ms([&] { companydb::RestoreCompany(server, *catalogue, made, code, folder); });
    std::printf("%-34s %8.1f s\n", "restore over it (its backup first)", overMs / 1000);
    std::printf("peak memory: program %.0f MB, largest tool started %.0f MB; load after %s\n", sdtest::PeakResidentMb(),
                childPeakMb(), qPrintable(loadAverage()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) { return sdtest::BenchMainForEachEngine(argc, argv, run); }
