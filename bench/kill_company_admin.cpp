// The company tasks killed with kill -9 at a moment of the script's choosing (run by
// bench/kill_company_admin.sh, not a timing): a company of about 100,000 journal rows and 12,000
// stock movements, backed up, restored as a new company and over itself, a database attached and
// the year end split, each in a process of its own that the script kills. After each kill the
// program's start clears what it left; what was found, what was left and what is listed is told.
//
//   kill_company_admin prepare            makes the installation; prints PG=... and PGDB=... on PostgreSQL
//   kill_company_admin TASK               backup | restore-new | restore-over | attach | split
//   kill_company_admin check TASK KILLED  one line of findings; makes the installation ready for TASK again
//   kill_company_admin drop               PostgreSQL: drops the installation's database
//
// STOREDESK_HOME is the installation's home, SD_KILL_ENGINE sqlite or postgresql, SD_KILL_PG and
// SD_KILL_PGDB the server's company database as prepare printed them.
#include "companydb/Attach.h"
#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "companydb/Restore.h"
#include "companydb/Unfinished.h"
#include "core/AppState.h"
#include "period/engine/EndOfPeriod.h"
#include "platform/AppPaths.h"
#include "support/BenchJournal.h"
#include "support/BenchStock.h"
#include "support/CompanyTemplate.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

const QString kCode = QStringLiteral("TESTCO");
const QDate kFyStart(2026, 4, 1);
// The companies the tasks make, cleared after each check so that the next run starts alike.
const QStringList kMade = {QStringLiteral("RNEW"), QStringLiteral("ATT"), QStringLiteral("SPL")};

sd::ServerConfig server()
{
    sd::ServerConfig s;
    if (qgetenv("SD_KILL_ENGINE") == "postgresql") {
        s.engine = sd::Engine::PostgreSQL;
        s.pgConnInfo = qEnvironmentVariable("SD_KILL_PG");
    } else {
        s.dataFolder = sd::paths::home() + QStringLiteral("/Data");
    }
    return s;
}

QString home(const char* file) { return sd::paths::home() + u'/' + QLatin1String(file); }

void periodState()
{
    AppState.gblnBatchCode = true;
    AppState.gdtFYStart = kFyStart;
    AppState.gdtFYEnd = QDate(2027, 3, 31);
    AppState.gdtAppDate = QDate(2027, 4, 1);
}

qint64 journalRows(const sd::ServerConfig& s, const QString& code)
{
    try {
        return sd::Db::open(s.company(code))->scalar(QStringLiteral("SELECT COUNT(*) FROM tblVoucher")).toLongLong();
    } catch (const sd::DbError&) {
        return -1;
    }
}

// The database that attach takes, made ready: SQLite, a file outside the data folder; the
// server, an unlisted company of its own.
void readyForAttach(const sd::ServerConfig& s, sd::Db& catalogue)
{
    if (s.engine == sd::Engine::PostgreSQL && !sd::Db::exists(s.company(QStringLiteral("ATT")))) {
        companydb::RestoreCompany(s, catalogue, home("base.zip"), QStringLiteral("ATT"), sd::paths::backup());
        catalogue.exec(QStringLiteral("DELETE FROM tblCompany WHERE CompanyCode = 'ATT'"));
    }
}

void prepare()
{
    sd::ServerConfig s = server();
    if (s.engine == sd::Engine::PostgreSQL) {
        const sdtest::company::PgCopy pg = sdtest::company::copyPostgres();
        s.pgConnInfo = pg.company.pgConnInfo;
        std::printf("PG=%s\nPGDB=%s\n", qPrintable(pg.company.pgConnInfo), qPrintable(pg.database));
    } else {
        QDir().mkpath(s.dataFolder);
        sdtest::company::copySqlite(s.company(kCode).sqliteFile);
    }
    auto catalogue = companydb::OpenCatalogue(s, true);
    companydb::ListCompany(*catalogue, kCode, QStringLiteral("Kill Traders"));
    {
        auto db = sd::Db::open(s.company(kCode));
        sdtest::AddBenchStock(*db, kFyStart, 2000, 12000);
        sdtest::AddBenchLedgers(*db);
        sdtest::FillJournal(*db, sdtest::BenchJournal(kFyStart, 16667), [&] { return sd::Db::open(s.company(kCode)); });
    }
    const QString made = companydb::BackupCompany(s.company(kCode), kCode, companydb::BackupKind::Manual, sd::paths::backup());
    QFile::rename(made, home("base.zip"));
    if (s.engine == sd::Engine::SQLite) {
        sd::ConnectionConfig look = s.company(kCode);
        look.readOnly = true;
        sd::Db::open(look)->exec(QStringLiteral("VACUUM INTO ?"), {home("attach.db")});
    }
    readyForAttach(s, *catalogue);
    std::printf("prepared: %lld journal rows\n", journalRows(s, kCode));
}

void task(const QString& name)
{
    const sd::ServerConfig s = server();
    auto catalogue = companydb::OpenCatalogue(s, false);
    if (name == QLatin1String("backup")) {
        companydb::BackupCompany(s.company(kCode), kCode, companydb::BackupKind::Automatic, sd::paths::backup());
    } else if (name == QLatin1String("restore-new")) {
        companydb::RestoreCompany(s, *catalogue, home("base.zip"), QStringLiteral("RNEW"), sd::paths::backup());
    } else if (name == QLatin1String("restore-over")) {
        companydb::RestoreCompany(s, *catalogue, home("base.zip"), kCode, sd::paths::backup());
    } else if (name == QLatin1String("attach")) {
        if (s.engine == sd::Engine::SQLite)
            companydb::AttachSqliteFile(s, *catalogue, home("attach.db"), QStringLiteral("ATT"));
        else
            companydb::AttachSchema(s, *catalogue, QStringLiteral("att"));
    } else if (name == QLatin1String("split")) {
        periodState();
        auto old = sd::Db::open(s.company(kCode));
        const qint64 capital = period::DefaultCapitalLedger(*old) ? period::DefaultCapitalLedger(*old) : 3;
        const period::SplitOutcome out =
            period::SplitDB(s, *catalogue, *old, {QDate(2027, 4, 1), QStringLiteral("SPL"), QStringLiteral("Split"), capital});
        if (!out.made)
            std::printf("split: %s\n", qPrintable(out.message.left(200)));
    }
}

// What lies in the data folder, the backup folder and on the server besides the companies.
QStringList leftovers(const sd::ServerConfig& s, sd::Db& catalogue)
{
    QStringList out = QDir(sd::paths::backup()).entryList({QStringLiteral(".backup-*"), QStringLiteral("*.part")},
                                                         QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    out += QDir(sd::paths::temp()).entryList({QStringLiteral("restore-*")}, QDir::Dirs);
    if (s.engine == sd::Engine::SQLite) {
        out += QDir(s.sqliteFolder()).entryList({QStringLiteral(".*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    } else {
        for (const sd::Row& r : catalogue.rows(QStringLiteral("SELECT nspname FROM pg_namespace WHERE nspname LIKE 'sdrestore%' "
                                                              "OR nspname LIKE 'sdold%' OR nspname LIKE 'sdsplit%'")))
            out << r.text(0);
    }
    return out;
}

// Company databases there that the catalogue does not list (a task that never finished), but
// for the one made to be attached.
QStringList unlisted(const sd::ServerConfig& s, sd::Db& catalogue)
{
    if (s.engine == sd::Engine::PostgreSQL) {
        QStringList out = companydb::UnlistedCompanies(catalogue);
        out.removeAll(QStringLiteral("att"));
        return out;
    }
    QStringList out;
    for (const QString& f : QDir(s.sqliteFolder()).entryList({QStringLiteral("*.db")}, QDir::Files)) {
        const QString code = QFileInfo(f).completeBaseName();
        if (code != QLatin1String("SDStartup") && !companydb::ListedCode(catalogue, code))
            out << code;
    }
    return out;
}

void check(const QString& name, const QString& killed)
{
    const sd::ServerConfig s = server();
    auto catalogue = companydb::OpenCatalogue(s, false);
    const QStringList found = leftovers(s, *catalogue);
    const QStringList half = unlisted(s, *catalogue);
    companydb::EnsureFirstRun(s);  // the program's start
    const QStringList left = leftovers(s, *catalogue);
    QStringList listed;
    for (const companydb::CompanyInfo& c : companydb::ListCompanies(*catalogue))
        listed << c.code;
    listed.sort();
    // Every listed company opens whole: the restored ones hold the backup's rows.
    QStringList broken;
    const qint64 rows = journalRows(s, kCode);
    for (const QString& c : listed) {
        if (c == QLatin1String("SPL"))
            continue;  // the new period holds openings, not the journal
        if (journalRows(s, c) != rows)
            broken << QStringLiteral("%1 (%2 rows)").arg(c).arg(journalRows(s, c));
    }
    std::printf("%-12s killed=%s found=%d [%s] unfinished=%d [%s] left=%d [%s] listed=%s rows=%lld %s\n", qPrintable(name),
                qPrintable(killed), int(found.size()), qPrintable(found.join(u',')), int(half.size()), qPrintable(half.join(u',')),
                int(left.size()), qPrintable(left.join(u',')), qPrintable(listed.join(u',')), rows,
                broken.isEmpty() ? "whole" : qPrintable(QStringLiteral("BROKEN: ") + broken.join(u',')));
    // Ready for the next run: what the tasks made goes (listed or not), the backups too.
    for (const QString& c : kMade) {
        catalogue->exec(QStringLiteral("DELETE FROM tblCompany WHERE CompanyCode = ?"), {c});
        sd::Db::drop(s.company(c));
    }
    for (const QString& f : QDir(sd::paths::backup()).entryList({QStringLiteral("*.zip")}, QDir::Files))
        QFile::remove(sd::paths::backup() + u'/' + f);
    readyForAttach(s, *catalogue);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    sdtest::resetAppState();
    AppState.gstrSystemName = QStringLiteral("KILLPC");
    const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    try {
        if (what == QLatin1String("prepare")) {
            prepare();
        } else if (what == QLatin1String("check")) {
            check(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString());
        } else if (what == QLatin1String("drop")) {
            sdtest::company::PgCopy pg;
            pg.company = server().company(kCode);
            pg.database = qEnvironmentVariable("SD_KILL_PGDB");
            sdtest::company::dropPostgres(pg);
        } else {
            task(what);
        }
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", qPrintable(what), e.what());
        return 1;
    }
    return 0;
}
