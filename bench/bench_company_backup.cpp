// Backing up and restoring a busy company on SQLite and PostgreSQL: a year of bills (1,000,000
// bill lines) and a journal of 1,000,000 rows at scale 1 (SD_BENCH_BACKUP_SCALE, e.g. 0.1 for a
// tenth). Beside the program, in the same run, the plain tools doing the same work: SQLite,
// `sqlite3 .backup` plus zipping its copy at the program's deflate level, and unzipping plus
// `sqlite3 .restore` into a new file; PostgreSQL, `pg_dump -Fc`, and `pg_restore` into a database
// of its own. Each is run three times and its median told. While the program's backups run,
// another connection saves a bill every 100 ms: how long each waited. Then the restore as a new
// company and over the company (which backs it up first). Peak memory of the program and of the
// largest tool it started; the machine's load before and after.
#include "BenchInstallation.h"
#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "companydb/OwnObjects.h"
#include "companydb/PgTools.h"
#include "companydb/Restore.h"
#include "platform/AppPaths.h"
#include "support/BenchBills.h"
#include "support/BenchJournal.h"
#include "support/CompanyTemplate.h"
#include "support/TestEnv.h"

#include "platform/ZipArchive.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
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

double scale()
{
    const double s = qEnvironmentVariable("SD_BENCH_BACKUP_SCALE", QStringLiteral("1")).toDouble();
    return s > 0 ? s : 1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Three runs of work (each told its run's number); their median in ms.
double median3(const std::function<void(int)>& work)
{
    std::vector<double> t;
    for (int i = 1; i <= 3; ++i)
        t.push_back(ms([&] { work(i); }));
    return median(t);
}

void tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        std::printf("%s failed: %s\n", qPrintable(program), p.readAllStandardError().constData());
}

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
    std::printf("== %s (load %s, scale %g)\n", name, qPrintable(loadAverage()), scale());
    benchkit::Installation installation(engine);
    const sd::ServerConfig& server = installation.server;
    const QString code = QStringLiteral("TESTCO");
    const QDate fyStart(2026, 4, 1);
    {
        auto catalogue = companydb::OpenCatalogue(server, true);
        companydb::ListCompany(*catalogue, code, QStringLiteral("Bench Traders"));
        auto db = sd::Db::open(server.company(code));
        const double filled = ms([&] {
            // At scale 1: 900,000 sales and 100,000 purchase lines.
            sdtest::AddBenchBills(*db, fyStart, qint64(300000 * scale()), qint64(20000 * scale()));
            sdtest::AddBenchLedgers(*db);
            sdtest::FillJournal(*db, sdtest::BenchJournal(fyStart, qint64(166667 * scale())),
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

    QTemporaryDir plainDir;
    const auto zipMb = [&](const QString& path) { return fileMb(path); };

    // The plain tools, as the yardstick.
    double plainBackupMs = 0, plainRestoreMs = 0;
    QString plainZip;
    if (engine == sd::Engine::SQLite) {
        const QString copy = plainDir.filePath(QStringLiteral("company.db"));
        plainZip = plainDir.filePath(QStringLiteral("plain.zip"));
        plainBackupMs = median3([&](int) {
            QFile::remove(copy);
            QFile::remove(plainZip);
            tool(QStringLiteral("sqlite3"), {cfg.sqliteFile, QStringLiteral(".backup '%1'").arg(copy)});
            sd::zip::Create(plainZip, {{copy, QString(), true}});
        });
        plainRestoreMs = median3([&](int i) {
            const QString out = plainDir.filePath(QStringLiteral("out%1").arg(i));
            sd::zip::Extract(plainZip, out);
            tool(QStringLiteral("sqlite3"), {out + QStringLiteral("/new.db"), QStringLiteral(".restore '%1/company.db'").arg(out)});
        });
        std::printf("%-44s %8.1f s  %7.0f MB\n", "sqlite3 .backup + zip at the program's level", plainBackupMs / 1000, zipMb(plainZip));
        std::printf("%-44s %8.1f s\n", "unzip + sqlite3 .restore into a new file", plainRestoreMs / 1000);
    } else {
        plainZip = plainDir.filePath(QStringLiteral("plain.dump"));
        plainBackupMs = median3([&](int) {
            QFile::remove(plainZip);
            tool(QStringLiteral("pg_dump"), {QStringLiteral("--dbname=") + cfg.pgConnInfo, QStringLiteral("--schema=") + cfg.pgSchema,
                                             QStringLiteral("--format=custom"), QStringLiteral("--file=") + plainZip});
        });
        auto admin = sd::Db::open(cfg);
        plainRestoreMs = median3([&](int i) {
            const QString db = QStringLiteral("sdbench_plain_%1_%2").arg(QCoreApplication::applicationPid()).arg(i);
            admin->exec(QStringLiteral("CREATE DATABASE %1").arg(db));
            QString conn = cfg.pgConnInfo;
            conn.replace(QRegularExpression(QStringLiteral("dbname=\\S+")), QStringLiteral("dbname=") + db);
            // What every company database holds outside its schema.
            tool(QStringLiteral("psql"), {QStringLiteral("--dbname=") + conn, QStringLiteral("--quiet"),
                                          QStringLiteral("--command=CREATE EXTENSION IF NOT EXISTS citext")});
            tool(QStringLiteral("pg_restore"), {QStringLiteral("--no-owner"), QStringLiteral("--dbname=") + conn, plainZip});
        });
        for (int i = 1; i <= 3; ++i)
            admin->exec(QStringLiteral("DROP DATABASE IF EXISTS sdbench_plain_%1_%2").arg(QCoreApplication::applicationPid()).arg(i));
        std::printf("%-44s %8.1f s  %7.0f MB\n", "pg_dump -Fc", plainBackupMs / 1000, zipMb(plainZip));
        std::printf("%-44s %8.1f s\n", "pg_restore into a database of its own", plainRestoreMs / 1000);
    }

    // The program's backups, with bills saved on another connection meanwhile.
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
    const double backupMs = median3([&](int) { made = companydb::BackupCompany(cfg, code, companydb::BackupKind::Manual, folder); });
    backingUp = false;
    counter.join();
    std::sort(waits.begin(), waits.end());
    std::printf("%-44s %8.1f s  %7.0f MB  %.2fx  (%d bills saved meanwhile: median %.0f ms, longest %.0f ms)\n",
                "backup (read back whole, zipped)", backupMs / 1000, fileMb(made), backupMs / plainBackupMs, int(waits.size()),
                waits.empty() ? 0 : waits[waits.size() / 2], waits.empty() ? 0 : waits.back());

    auto catalogue = companydb::OpenCatalogue(server, false);
    // What a restore compares a backup's functions, views and triggers with: made once a program run.
    const double ownMs = ms([&] { companydb::ownObjects(cfg); });
    std::printf("%-44s %8.1f s  (once a run, before the first restore)\n", "the program's own objects made", ownMs / 1000);
    const double asNewMs = median3([&](int i) {
        companydb::RestoreCompany(server, *catalogue, made, QStringLiteral("TESTCR%1").arg(i), folder);
    });
    std::printf("%-44s %8.1f s  %.2fx\n", "restore as a new company", asNewMs / 1000, asNewMs / plainRestoreMs);
    const double overMs = ms([&] { companydb::RestoreCompany(server, *catalogue, made, code, folder); });
    std::printf("%-44s %8.1f s\n", "restore over it (its backup first)", overMs / 1000);
    std::printf("peak memory: program %.0f MB, largest tool started %.0f MB; load after %s\n", sdtest::PeakResidentMb(),
                childPeakMb(), qPrintable(loadAverage()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) { return sdtest::BenchMainForEachEngine(argc, argv, run); }
