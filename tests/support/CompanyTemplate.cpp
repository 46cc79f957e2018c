#include "support/CompanyTemplate.h"

#include "CompanySourceStamp.h"
#include "companydb/Companies.h"
#include "companydb/ModelCompany.h"
#include "support/TestEnv.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <optional>
#include <utility>
#include <libpq-fe.h>
#include <sys/types.h>
#include <unistd.h>
#include <utime.h>

namespace sdtest::company {

namespace {

// Making a template takes seconds; a wait this long for another program's means it hangs.
constexpr int kLockWaitMs = 300000;
// Templates and copies older than this belong to sources or test runs long gone.
constexpr qint64 kStaleSecs = 2 * 24 * 3600;
const QString kSchema = QStringLiteral("testco");
const QString kLockName = QStringLiteral("storedesk test companies");

void initialise(sd::Db& db)
{
    // One transaction for all steps keeps the making quick on the server.
    sd::Transaction tx(db);
    companydb::InitialiseCompany(db, testCompany());
    tx.commit();
}

// ---- SQLite -------------------------------------------------------------------------------

QString sqliteFolder()
{
    return QDir::tempPath() + QStringLiteral("/storedesk-test-companies-%1").arg(getuid());
}

void removeStaleFiles(const QString& folder, const QString& keep)
{
    const QDateTime cutoff = QDateTime::currentDateTimeUtc().addSecs(-kStaleSecs);
    for (const QFileInfo& fi : QDir(folder).entryInfoList({QStringLiteral("*.db"), QStringLiteral("*.tmp")}, QDir::Files))
        if (fi.absoluteFilePath() != keep && fi.lastModified() < cutoff)
            QFile::remove(fi.absoluteFilePath());
}

bool buildSqlite(const QString& path)
{
    sd::ConnectionConfig c;
    c.engine = sd::Engine::SQLite;
    c.sqliteFile = path + QStringLiteral(".%1.tmp").arg(QCoreApplication::applicationPid());
    sd::Db::drop(c);
    {
        std::unique_ptr<sd::Db> db = sd::Db::create(c);
        initialise(*db);
        db->scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // Closed, the file holds everything; the rename shows it whole or not at all.
    if (!QFile::rename(c.sqliteFile, path)) {
        sd::Db::drop(c);
        return false;
    }
    sd::Db::drop(c);  // the -wal and -shm files the rename left behind, if any
    return true;
}

// ---- PostgreSQL ---------------------------------------------------------------------------

// libpq takes the last of a repeated keyword, so this names another database on the same server.
QString onDatabase(const QString& connInfo, const QString& database)
{
    return connInfo + QStringLiteral(" dbname=") + database;
}

sd::ConnectionConfig pgConfig(const QString& database, const QString& schema)
{
    sd::ConnectionConfig c;
    c.engine = sd::Engine::PostgreSQL;
    c.pgConnInfo = database.isEmpty() ? pgConnInfo() : onDatabase(pgConnInfo(), database);
    c.pgSchema = schema;
    return c;
}

// A session lock shared by the programs copying templates and taken alone by the one making
// or removing them, so no template disappears or shows half-made while it is copied.
class ServerLock {
public:
    ServerLock(sd::Db& server, bool exclusive) : server_(server), exclusive_(exclusive)
    {
        server_.scalar(exclusive_ ? QStringLiteral("SELECT pg_advisory_lock(hashtext(?))")
                                  : QStringLiteral("SELECT pg_advisory_lock_shared(hashtext(?))"),
                       {kLockName});
    }
    ~ServerLock()
    {
        try {
            server_.scalar(exclusive_ ? QStringLiteral("SELECT pg_advisory_unlock(hashtext(?))")
                                      : QStringLiteral("SELECT pg_advisory_unlock_shared(hashtext(?))"),
                           {kLockName});
        } catch (const sd::DbError&) {
            // A lost connection has released the lock with it.
        }
    }
    ServerLock(const ServerLock&) = delete;
    ServerLock& operator=(const ServerLock&) = delete;

private:
    sd::Db& server_;
    bool exclusive_;
};

bool databaseExists(sd::Db& server, const QString& name)
{
    return server.scalar(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {name}).isValid();
}

QString timeStamp(const QDateTime& t) { return t.toUTC().toString(QStringLiteral("yyyyMMddhhmm")); }

// Under the exclusive lock: nobody copies or makes a template meanwhile.
void removeStaleDatabases(sd::Db& server, const QString& keep)
{
    const QString cutoff = timeStamp(QDateTime::currentDateTimeUtc().addSecs(-kStaleSecs));
    const auto rows = server.rows(QStringLiteral("SELECT datname, COALESCE(shobj_description(oid, 'pg_database'), '') AS made "
                                                 "FROM pg_database WHERE datname LIKE 'sdtpl\\_%' OR datname LIKE 'sdtest\\_%'"));
    for (const sd::Row& r : rows) {
        const QString name = r.text(QStringLiteral("datname"));
        if (name == keep)
            continue;
        // A template left half-made, an old template, or a copy a killed test left behind.
        const bool halfMade = name.endsWith(QLatin1String("_new"));
        const QString made = name.startsWith(QLatin1String("sdtest_")) ? name.section(u'_', 1, 1) : r.text(QStringLiteral("made"));
        if (halfMade || made < cutoff)
            server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    }
}

void buildPostgres(sd::Db& server, const QString& name)
{
    removeStaleDatabases(server, name);
    const QString fresh = name + QStringLiteral("_new");
    server.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0").arg(fresh));
    {
        std::unique_ptr<sd::Db> db = sd::Db::create(pgConfig(fresh, kSchema));
        initialise(*db);
    }
    // Made whole under its real name in one step; the server waits for the closed connection to end.
    server.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(fresh, name));
    server.exec(QStringLiteral("COMMENT ON DATABASE %1 IS '%2'").arg(name, timeStamp(QDateTime::currentDateTimeUtc())));
    // A connection to a template stops it being copied.
    server.exec(QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS false").arg(name));
}

// The server's default copies a database through its write-ahead log, a slow way for a test
// company; copying the files costs a checkpoint, which is cheap only on a server that does not
// sync to disk, as the tests' own cluster does not.
QString copyStrategy(sd::Db& server)
{
    static const QString strategy =
        server.scalar(QStringLiteral("SELECT current_setting('server_version_num')::int >= 150000 "
                                     "AND current_setting('fsync') = 'off'"))
                .toBool()
            ? QStringLiteral(" STRATEGY FILE_COPY")
            : QString();
    return strategy;
}

}  // namespace

QString templateKey()
{
    static const QString key = [] {
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(QByteArrayView(SD_COMPANY_SOURCE_STAMP));
        for (const companydb::SchemaStep& step : companydb::modelCompany()) {
            h.addData(step.id.toUtf8());
            for (const QString& sql : step.sql)
                h.addData(sql.toUtf8());
        }
        return QString::fromLatin1(h.result().toHex().left(16));
    }();
    return key;
}

bool copySqlite(const QString& file)
{
    const QString folder = sqliteFolder();
    if (!QDir().mkpath(folder))
        return false;
    const QString path = folder + u'/' + templateKey() + QStringLiteral(".db");
    if (!QFileInfo::exists(path)) {
        QLockFile lock(path + QStringLiteral(".lock"));
        lock.setStaleLockTime(0);  // stale only when its program has gone
        if (!lock.tryLock(kLockWaitMs))
            return false;
        if (!QFileInfo::exists(path)) {
            if (!buildSqlite(path))
                return false;
            removeStaleFiles(folder, path);
        }
    }
    if (!QFile::copy(path, file))
        return false;
    ::utime(QFile::encodeName(path).constData(), nullptr);  // in use: not stale
    return true;
}

namespace {

QString newCopyName()
{
    static QAtomicInt counter;
    return QStringLiteral("sdtest_%1_%2_%3")
        .arg(timeStamp(QDateTime::currentDateTimeUtc()))
        .arg(QCoreApplication::applicationPid())
        .arg(counter.fetchAndAddOrdered(1));
}

// The template and how to copy it, known once a copy has been made the plain way.
QString gCopyFrom;
int gCopiesToCome = 0;

// Copies the template into database, making the template first when there is none.
void copyNow(const QString& database)
{
    std::unique_ptr<sd::Db> server = sd::Db::open(pgConfig(QString(), QStringLiteral("public")));
    server->exec(QStringLiteral("SET lock_timeout = %1").arg(kLockWaitMs));
    const QString name = QStringLiteral("sdtpl_") + templateKey();
    std::optional<ServerLock> lock(std::in_place, *server, false);
    if (!databaseExists(*server, name)) {
        lock.reset();
        {
            ServerLock alone(*server, true);
            if (!databaseExists(*server, name))
                buildPostgres(*server, name);
        }
        lock.emplace(*server, false);
    }
    gCopyFrom = QStringLiteral(" TEMPLATE %1%2").arg(name, copyStrategy(*server));
    server->exec(QStringLiteral("CREATE DATABASE %1%2").arg(database, gCopyFrom));
}

// The copy the server makes for the next test while this one runs, on a connection of its
// own kept for the program's life; it holds the shared lock while the server copies.
class CopyAhead {
public:
    CopyAhead() = default;
    CopyAhead(const CopyAhead&) = delete;
    CopyAhead& operator=(const CopyAhead&) = delete;
    ~CopyAhead() { close(); }

    void start()
    {
        if (!database_.isEmpty() || gCopyFrom.isEmpty())
            return;
        if (!conn_) {
            const QByteArray connInfo = (pgConnInfo() + QStringLiteral(" connect_timeout=10")).toUtf8();
            conn_ = PQconnectdb(connInfo.constData());
            if (PQstatus(conn_) != CONNECTION_OK || !run(QStringLiteral("SET lock_timeout = %1").arg(kLockWaitMs))) {
                close();
                return;
            }
        }
        if (!run(QStringLiteral("SELECT pg_advisory_lock_shared(hashtext('%1'))").arg(kLockName))) {
            close();
            return;
        }
        const QString database = newCopyName();
        if (PQsendQuery(conn_, QStringLiteral("CREATE DATABASE %1%2").arg(database, gCopyFrom).toUtf8().constData()) != 1) {
            close();
            return;
        }
        database_ = database;
    }

    // The database made ahead once the server has finished it; empty when there is none or the
    // server could not make it (the caller then copies the plain way).
    QString take()
    {
        if (database_.isEmpty())
            return {};
        bool made = true;
        while (PGresult* r = PQgetResult(conn_)) {
            made = made && PQresultStatus(r) == PGRES_COMMAND_OK;
            PQclear(r);
        }
        if (!run(QStringLiteral("SELECT pg_advisory_unlock_shared(hashtext('%1'))").arg(kLockName)))
            close();
        const QString database = std::exchange(database_, QString());
        return made ? database : QString();
    }

private:
    bool run(const QString& sql)
    {
        PGresult* r = PQexec(conn_, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        return ok;
    }
    void close()
    {
        if (conn_)
            PQfinish(conn_);  // a lost connection has released the lock with it
        conn_ = nullptr;
    }

    PGconn* conn_ = nullptr;
    QString database_;
};

CopyAhead& copyAhead()
{
    static CopyAhead ahead;
    return ahead;
}

}  // namespace

PgCopy copyPostgres()
{
    PgCopy out;
    out.database = copyAhead().take();
    if (out.database.isEmpty()) {
        out.database = newCopyName();
        copyNow(out.database);
    }
    out.company = pgConfig(out.database, kSchema);
    if (gCopiesToCome > 0)
        copyAhead().start();
    return out;
}

void setPostgresCopiesToCome(int count) { gCopiesToCome = count; }

void dropCopyAhead()
{
    PgCopy left;
    left.database = copyAhead().take();
    dropPostgres(left);
}

namespace {

// Drops go to the server on a connection of their own, kept for the program's life, and are not
// waited for: the server finishes a drop on its own, even once the program has ended. One at a
// time: a drop waits for the one before, so the server never holds more than one per program.
class Dropper {
public:
    Dropper() = default;
    Dropper(const Dropper&) = delete;
    Dropper& operator=(const Dropper&) = delete;
    ~Dropper()
    {
        if (conn_)
            PQfinish(conn_);
    }

    bool send(const QByteArray& sql)
    {
        if (conn_ && busy_) {
            while (PGresult* r = PQgetResult(conn_))
                PQclear(r);
            busy_ = false;
        }
        if (conn_ && PQstatus(conn_) != CONNECTION_OK) {
            PQfinish(conn_);
            conn_ = nullptr;
        }
        if (!conn_) {
            const QByteArray connInfo = (pgConnInfo() + QStringLiteral(" connect_timeout=10")).toUtf8();
            conn_ = PQconnectdb(connInfo.constData());
            if (PQstatus(conn_) != CONNECTION_OK) {
                PQfinish(conn_);
                conn_ = nullptr;
                return false;
            }
        }
        busy_ = PQsendQuery(conn_, sql.constData()) == 1;
        return busy_;
    }

private:
    PGconn* conn_ = nullptr;
    bool busy_ = false;
};

Dropper& dropper()
{
    static Dropper d;
    return d;
}

}  // namespace

void dropPostgres(PgCopy& copy)
{
    if (copy.database.isEmpty())
        return;
    const QByteArray sql = QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(copy.database).toUtf8();
    copy.database.clear();
    if (!dropper().send(sql))
        sd::Db::open(pgConfig(QString(), QStringLiteral("public")))->exec(QString::fromUtf8(sql));
}

}  // namespace sdtest::company
