#include "core/db/Db.h"
#include "core/db/LikeOrder.h"

#include "core/Helpers.h"
#include "core/db/Dialect.h"
#include "core/db/PgPipeline.h"
#include "core/db/SqliteText.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <mutex>
#include <QElapsedTimer>
#include <QThread>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/socket.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace sd {

namespace {
QAtomicInt gConnectionCounter;
QAtomicInt gLockWaitMs(15000);
QAtomicInteger<qint64> gRoundTrips(0);
QAtomicInt gCommitDrop(0);  // Db::CommitDrop, for the next commit message

// The C library hands freed memory at the top of the heap back to the system once it passes a
// threshold that it keeps adjusting; every save then faults the same pages in again (an SQLite
// statement's work tables come and go). The program keeps what it has used, up to a bound.
void keepHeap()
{
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    });
#endif
}

// A statement that changes rows after others in its unit keeps the pages it changes in a journal
// of its own, to undo itself alone on a failure. Past 64 KiB (16 pages; one bill's postings touch
// the journal's seven indexes and the day totals) SQLite moves that journal to a new temporary
// file: created, written, deleted and closed again in every save. Kept in memory up to 128 KiB
// less a byte and no further: the move writes what is held in one piece, and SQLite's Unix file
// layer writes at most 128 KiB - 1 bytes in one call (a longer length is cut to its low 17 bits,
// so a statement that outgrew 4 MiB failed with "database or disk is full" with room on the disk).
// Only possible before the engine starts, so at the first connection; later it changes nothing.
// Nor does the engine keep a count of its memory in use, which the program never reads: counted,
// every allocation and free of a statement takes a lock shared by the whole process.
constexpr int kStatementJournalInMemory = 128 * 1024 - 1;

void configureSqlite()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kStatementJournalInMemory);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    });
}

QString lostMessage()
{
    return QStringLiteral("The connection to the database server was lost. It is opened again at your next action.");
}

bool validSchemaName(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    return re.match(s).hasMatch();
}

DbError::Kind classifySqlite(int ext)
{
    switch (ext & 0xff) {
    case SQLITE_CONSTRAINT:
        return (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY) ? DbError::Kind::UniqueViolation
                                                                                       : DbError::Kind::Other;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError::Kind::Busy;
    case SQLITE_READONLY:
        return DbError::Kind::ReadOnly;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return DbError::Kind::NotADatabase;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
        return DbError::Kind::Connection;
    default:
        return DbError::Kind::Other;
    }
}

// The connection's last error as the program tells it: the busy message for a busy database.
DbError sqliteError(sqlite3* db, const QString& sql)
{
    const int ext = sqlite3_extended_errcode(db);
    const DbError::Kind kind = classifySqlite(ext);
    return DbError(kind, kind == DbError::Kind::Busy ? DbError::busyMessage() : QString::fromUtf8(sqlite3_errmsg(db)).trimmed(),
                   QString::number(ext), sql);
}

DbError::Kind classifyPostgres(const QString& state)
{
    if (state == QLatin1String("23505"))
        return DbError::Kind::UniqueViolation;
    // Connection failures, and the server shutting down or restarting.
    if (state.startsWith(QLatin1String("08")) || state == QLatin1String("57P01") || state == QLatin1String("57P02") ||
        state == QLatin1String("57P03"))
        return DbError::Kind::Connection;
    if (state == QLatin1String("40001") || state == QLatin1String("40P01") || state == QLatin1String("55P03"))
        return DbError::Kind::Busy;
    if (state == QLatin1String("25006"))
        return DbError::Kind::ReadOnly;
    return DbError::Kind::Other;
}

// An error is never told with an empty text.
QString describe(const QString& message, const QString& code)
{
    if (!message.trimmed().isEmpty())
        return message;
    return code.isEmpty() ? QStringLiteral("The database reported an error without a description.")
                          : QStringLiteral("The database reported error %1 without a description.").arg(code);
}
}  // namespace

DbError::DbError(Kind kind, const QString& message, const QString& nativeCode, const QString& sql)
    : std::runtime_error(describe(message, nativeCode).toStdString()),
      kind_(kind),
      message_(describe(message, nativeCode)),
      nativeCode_(nativeCode),
      sql_(sql)
{
}

QString DbError::busyMessage() { return QStringLiteral("Database server is busy. Please save again to  proceed"); }

void Db::setLockWaitMs(int ms) { gLockWaitMs.storeRelaxed(qMax(0, ms)); }
qint64 Db::totalRoundTrips() { return gRoundTrips.loadRelaxed(); }
int Db::lockWaitMs() { return gLockWaitMs.loadRelaxed(); }

QString dbTypeName(Engine e) { return e == Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"); }

QString ConnectionConfig::displayName() const
{
    return engine == Engine::SQLite ? sqliteFile : QStringLiteral("%1 [%2]").arg(pgConnInfo, pgSchema);
}

// ---- Row ------------------------------------------------------------------------------

QVariant Row::value(const QString& col) const
{
    const int i = rec_.indexOf(col);
    if (i < 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Column '%1' is not in the result.").arg(col));
    return rec_.value(i);
}

namespace {
QString textOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // Whole numbers read back from float columns print without ".0", as the old server did.
    if (v.typeId() == QMetaType::Double)
        return mdlMain::NumberText(v.toDouble());
    return v.toString();
}

double numOf(const QVariant& v)
{
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}
}  // namespace

QString Row::text(const QString& col) const { return textOf(value(col)); }
QString Row::text(int i) const { return textOf(rec_.value(i)); }
double Row::num(const QString& col) const { return numOf(value(col)); }
double Row::num(int i) const { return numOf(rec_.value(i)); }
QDate Row::date(const QString& col) const { return dateOf(value(col)); }
QDate Row::date(int i) const { return dateOf(rec_.value(i)); }

QDate dateOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString();
    return QDate::fromString(s.left(10), Qt::ISODate);
}

QDateTime Row::dateTime(const QString& col) const
{
    const QVariant v = value(col);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    QString s = v.toString();
    s.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDate::fromString(s.left(10), Qt::ISODate).startOfDay();
    return dt;
}

// ---- Db -------------------------------------------------------------------------------

// A statement prepared once on the connection and what a read's rows need of it.
struct Db::SqliteStatement {
    explicit SqliteStatement(sqlite3_stmt* s) : st(s) {}
    ~SqliteStatement() { sqlite3_finalize(st); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    sqlite3_stmt* st;
    quint64 lastRun = 0;
    // The result's columns as Qt's driver describes them (made at the first row read), and the
    // names SQLite gave them then: a statement SQLite prepared again after a change of the schema
    // may have other columns.
    QSqlRecord columns;
    QList<QByteArray> names;
};

Db::Db(ConnectionConfig cfg) : cfg_(std::move(cfg))
{
    name_ = QStringLiteral("sd_conn_%1").arg(gConnectionCounter.fetchAndAddOrdered(1));
    if (cfg_.engine == Engine::PostgreSQL)
        pipePrepared_ = std::make_unique<pg::Prepared>();
}

Db::~Db()
{
    dropStatements();
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (db.isOpen()) {
            if (depth_ > 0)
                db.exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Db::handle() const { return QSqlDatabase::database(name_, false); }

std::unique_ptr<Db> Db::open(const ConnectionConfig& cfg)
{
    keepHeap();
    if (cfg.engine == Engine::SQLite)
        configureSqlite();
    std::unique_ptr<Db> db(new Db(cfg));
    db->connect();
    return db;
}

bool Db::exists(const ConnectionConfig& cfg)
{
    if (cfg.engine == Engine::SQLite)
        return QFileInfo::exists(cfg.sqliteFile);
    std::unique_ptr<Db> db(new Db(cfg));
    db->connect();
    return db->scalar(QStringLiteral("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?"), {cfg.pgSchema})
        .isValid();
}

std::unique_ptr<Db> Db::create(const ConnectionConfig& cfg)
{
    if (cfg.engine == Engine::SQLite) {
        if (QFileInfo::exists(cfg.sqliteFile))
            throw DbError(DbError::Kind::Other, QStringLiteral("The data file %1 exists already.").arg(cfg.sqliteFile));
        QFile f(cfg.sqliteFile);
        if (!f.open(QIODevice::WriteOnly))
            throw DbError(DbError::Kind::Connection,
                          QStringLiteral("The data file %1 cannot be created: %2").arg(cfg.sqliteFile, f.errorString()));
        f.close();
        return open(cfg);
    }
    std::unique_ptr<Db> db(new Db(cfg));
    db->connect();
    if (db->scalar(QStringLiteral("SELECT 1 FROM information_schema.schemata WHERE schema_name = ?"), {cfg.pgSchema})
            .isValid())
        throw DbError(DbError::Kind::Other, QStringLiteral("The database %1 exists already on the server.").arg(cfg.pgSchema));
    db->exec(QStringLiteral("CREATE SCHEMA %1").arg(cfg.pgSchema));
    return db;
}

void Db::drop(const ConnectionConfig& cfg)
{
    if (cfg.engine == Engine::SQLite) {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(cfg.sqliteFile + QLatin1String(suffix));
        return;
    }
    std::unique_ptr<Db> db(new Db(cfg));
    db->connect();
    db->exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(cfg.pgSchema));
}

void Db::connect()
{
    if (cfg_.engine == Engine::SQLite) {
        const QFileInfo fi(cfg_.sqliteFile);
        if (!fi.exists())
            throw DbError(DbError::Kind::Connection,
                          QStringLiteral("The data file %1 does not exist.").arg(cfg_.sqliteFile));
        if (!fi.isReadable())
            throw DbError(DbError::Kind::Connection,
                          QStringLiteral("The data file %1 cannot be read (no permission).").arg(cfg_.sqliteFile));
        // A file marked read-only is taken as read-only even where the user could override it.
        const bool markedReadOnly =
            !(fi.permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        if (!cfg_.readOnly && (markedReadOnly || !fi.isWritable()))
            throw DbError(DbError::Kind::ReadOnly,
                          QStringLiteral("The data file %1 is read-only; StoreDesk needs to write to it.")
                              .arg(cfg_.sqliteFile));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(cfg_.sqliteFile);
        const QString busy = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs());
        db.setConnectOptions(cfg_.readOnly ? busy + QStringLiteral(";QSQLITE_OPEN_READONLY") : busy);
        if (!db.open())
            throw DbError(DbError::Kind::Connection, QStringLiteral("The data file %1 cannot be opened: %2")
                                                         .arg(cfg_.sqliteFile, db.lastError().text()));
        const QVariant h = db.driver()->handle();
        sqlite3* raw = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.data())
                                                                              : nullptr;
        if (!raw || sqlitetext::registerOn(raw) != SQLITE_OK) {
            db.close();
            throw DbError(DbError::Kind::Connection,
                          QStringLiteral("The data file %1 cannot be opened: the text comparison could not be set up.")
                              .arg(cfg_.sqliteFile));
        }
        sqlite_ = raw;
        // Reading the header first: a file that is no database fails here, before anything writes to it.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("PRAGMA schema_version")) || !probe.next()) {
            const QString why = probe.lastError().text();
            probe.finish();
            db.close();
            throw DbError(DbError::Kind::NotADatabase,
                          QStringLiteral("The data file %1 is damaged or is not a StoreDesk database (%2).")
                              .arg(cfg_.sqliteFile, why));
        }
        probe.finish();
        if (!cfg_.readOnly) {
            exec(QStringLiteral("PRAGMA journal_mode=WAL"));
            exec(QStringLiteral("PRAGMA synchronous=FULL"));
        }
        exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
        return;
    }

    if (!validSchemaName(cfg_.pgSchema))
        throw DbError(DbError::Kind::Other, QStringLiteral("'%1' is not a valid company name on the server.").arg(cfg_.pgSchema));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    QString opts = cfg_.pgConnInfo.trimmed();
    opts.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (!opts.contains(QLatin1String("connect_timeout")))
        opts += QStringLiteral(" connect_timeout=10");
    db.setConnectOptions(opts);
    if (!db.open())
        throw DbError(DbError::Kind::Connection, QStringLiteral("The database server (%1) cannot be reached: %2")
                                                     .arg(cfg_.pgConnInfo, db.lastError().text().trimmed()));
    exec(QStringLiteral("SET client_min_messages = warning"));
    // A counter that holds a lock (stopped in the middle of a save) makes the others wait this
    // long at most; they are then told the server is busy.
    exec(QStringLiteral("SET lock_timeout = %1").arg(lockWaitMs()));
    // citext and the compatibility functions live in the public schema, made once per database.
    if (!scalar(QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'")).isValid()) {
        try {
            exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext WITH SCHEMA public"));
        } catch (const DbError&) {
            if (!scalar(QStringLiteral("SELECT 1 FROM pg_extension WHERE extname = 'citext'")).isValid())
                throw DbError(DbError::Kind::Other,
                              QStringLiteral("The database server lacks the citext extension "
                                             "(install postgresql-contrib) or the right to create it."));
        }
    }
    const QString roundFn = QStringLiteral(
        "SELECT 1 FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace "
        "WHERE n.nspname = 'public' AND p.proname = 'round' AND pg_get_function_identity_arguments(p.oid) = 'double precision, integer'");
    if (!scalar(roundFn).isValid()) {
        try {
            exec(QStringLiteral("CREATE OR REPLACE FUNCTION public.round(double precision, integer) RETURNS double precision "
                                "AS 'SELECT round($1::numeric, $2)::double precision' LANGUAGE sql IMMUTABLE"));
        } catch (const DbError&) {
            // Another computer made it at the same moment.
        }
    }
    exec(QStringLiteral("SET search_path TO %1, public").arg(cfg_.pgSchema));
    // The session, to wait for its end should the connection be lost while a commit is answered.
    const auto me = first(QStringLiteral("SELECT pg_backend_pid() AS pid, CAST(backend_start AS TEXT) AS started "
                                         "FROM pg_stat_activity WHERE pid = pg_backend_pid()"));
    sessionPid_ = me ? me->id(QStringLiteral("pid")) : 0;
    sessionStarted_ = me ? me->text(QStringLiteral("started")) : QString();
}

void Db::forgetPipePrepared(bool deallocate)
{
    if (!pipePrepared_ || pipePrepared_->byText.isEmpty())
        return;
    QString sql;
    for (const pg::Prepared::Entry& e : std::as_const(pipePrepared_->byText))
        sql += QStringLiteral("DEALLOCATE %1;").arg(QString::fromLatin1(e.name));
    pipePrepared_->clear();
    if (!deallocate)
        return;
    // Only frees the server's memory: a failure here changes nothing the program relies on.
    ++roundTrips_;
    gRoundTrips.fetchAndAddRelaxed(1);
    QSqlQuery q(handle());
    q.exec(sql);
}

void Db::reopen()
{
    dropStatements();
    sqlite_ = nullptr;
    // The server forgot them with the old connection.
    forgetPipePrepared(false);
    depth_ = 0;
    endUnit();
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    lost_ = false;
    try {
        connect();
    } catch (const DbError&) {
        lost_ = true;
        throw;
    }
}

bool Db::serverAnswers()
{
    QSqlQuery probe(handle());
    if (probe.exec(QStringLiteral("SELECT 1")))
        return true;
    // An error the server itself sent (an aborted unit of work, say) still shows it is there.
    const QString code = probe.lastError().nativeErrorCode();
    return !code.isEmpty() && classifyPostgres(code) != DbError::Kind::Connection;
}

void Db::fail(const QSqlError& err, const QString& sql)
{
    QString code = err.nativeErrorCode();
    DbError::Kind kind = DbError::Kind::Other;
    if (cfg_.engine == Engine::SQLite) {
        const QVariant h = handle().driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) {
            if (sqlite3* s = *static_cast<sqlite3* const*>(h.data())) {
                const int ext = sqlite3_extended_errcode(s);
                code = QString::number(ext);
                kind = classifySqlite(ext);
            }
        }
    } else {
        kind = classifyPostgres(code);
        if (kind == DbError::Kind::Other && err.type() == QSqlError::ConnectionError)
            kind = DbError::Kind::Connection;
        if (kind == DbError::Kind::Other && !handle().isOpen())
            kind = DbError::Kind::Connection;
        // Every error the server sends carries a state; one without comes from the client
        // library, as when the server closed the connection (restarted, or the backend ended).
        if (kind == DbError::Kind::Other && code.isEmpty() && !serverAnswers())
            kind = DbError::Kind::Connection;
    }
    QString msg = err.databaseText().trimmed();
    if (msg.isEmpty())
        msg = err.text().trimmed();
    if (kind == DbError::Kind::Busy)
        msg = DbError::busyMessage();
    if (kind == DbError::Kind::Connection && cfg_.engine == Engine::PostgreSQL) {
        lost_ = true;
        msg = lostMessage();
    }
    throw DbError(kind, msg, code, sql);
}

QSqlQuery& Db::prepared(const QString& sql)
{
    auto it = cache_.find(sql);
    if (it != cache_.end())
        return **it;
    auto* q = new QSqlQuery(handle());
    q->setForwardOnly(true);
    if (cfg_.engine == Engine::PostgreSQL) {
        ++roundTrips_;
        gRoundTrips.fetchAndAddRelaxed(1);
    }
    if (!q->prepare(sql)) {
        const QSqlError err = q->lastError();
        delete q;
        fail(err, sql);
    }
    cache_.insert(sql, q);
    return *q;
}

namespace {
// PostgreSQL prepares only data statements; the rest (SET, BEGIN, CREATE ...) run as they are.
bool preparable(Engine engine, const QString& sql)
{
    if (engine == Engine::SQLite)
        return true;
    const QString head = sql.trimmed().left(7).toUpper();
    for (const char* verb : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "VALUES"})
        if (head.startsWith(QLatin1String(verb)))
            return true;
    return false;
}
}  // namespace

void Db::readyForStatement(const QString& sql)
{
    // What the unit held back goes first (a statement whose rows are read here one by one, or a
    // text of several statements, cannot go in the same message).
    if (holding())
        sendHeld(nullptr, {});
    if (lost_) {
        // Inside a unit of work the server has forgotten it: it fails whole, and the next one
        // starts on a new connection.
        if (depth_ > 0)
            throw DbError(DbError::Kind::Connection, lostMessage(), QString(), sql);
        reopen();
    }
}

QSqlQuery& Db::run(const QString& sql, const Params& params)
{
    readyForStatement(sql);
    try {
        return runOnce(sql, params);
    } catch (const DbError& e) {
        // A read outside a unit of work changes nothing: after a lost connection it is asked
        // once more on a new one, so a server restart between two actions goes unnoticed.
        const bool read = sql.trimmed().left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0;
        if (!e.isConnection() || !lost_ || depth_ > 0 || !read)
            throw;
        reopen();
        return runOnce(sql, params);
    }
}

QSqlQuery& Db::runOnce(const QString& sql, const Params& params)
{
    ++roundTrips_;
    gRoundTrips.fetchAndAddRelaxed(1);
    if (params.isEmpty() && !preparable(cfg_.engine, sql)) {
        direct_ = std::make_unique<QSqlQuery>(handle());
        direct_->setForwardOnly(true);
        if (!direct_->exec(sql))
            fail(direct_->lastError(), sql);
        return *direct_;
    }
    QSqlQuery& q = prepared(sql);
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, dialect::bindValue(cfg_.engine, params.at(i)));
    if (!q.exec()) {
        const QSqlError err = q.lastError();
        q.finish();
        // A statement the server no longer knows (after a reconnect or a schema change) is prepared anew once.
        if (cfg_.engine == Engine::PostgreSQL && err.nativeErrorCode() == QLatin1String("26000")) {
            delete cache_.take(sql);
            return runOnce(sql, params);
        }
        fail(err, sql);
    }
    return q;
}

void Db::dropStatements()
{
    direct_.reset();
    for (QSqlQuery* q : std::as_const(cache_))
        delete q;
    cache_.clear();
    // Finalised before the connection closes: SQLite does not close a handle with statements open.
    for (SqliteStatement* st : std::as_const(sqliteCache_))
        delete st;
    sqliteCache_.clear();
}

namespace {
// A value bound as the Qt SQLite driver binds it, so that what is stored does not depend on the
// road the statement took: null (and null texts, bytes and invalid dates) as NULL, whole numbers
// and flags as integers, doubles as reals, bytes as a blob, the rest as its text.
int bindSqlite(sqlite3_stmt* st, int i, const QVariant& v)
{
    // A text made here for the value: SQLite keeps its own copy.
    auto copied = [&](const QString& s) {
        return sqlite3_bind_text16(st, i, s.utf16(), static_cast<int>(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    };
    if (v.isNull())
        return sqlite3_bind_null(st, i);
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString* s = static_cast<const QString*>(v.constData());
        if (s->isNull())
            return sqlite3_bind_null(st, i);
        return sqlite3_bind_text16(st, i, s->utf16(), static_cast<int>(s->size() * sizeof(QChar)), SQLITE_STATIC);
    }
    case QMetaType::QByteArray: {
        const QByteArray* b = static_cast<const QByteArray*>(v.constData());
        if (b->isNull())
            return sqlite3_bind_null(st, i);
        return sqlite3_bind_blob(st, i, b->constData(), static_cast<int>(b->size()), SQLITE_STATIC);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(st, i, v.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            return sqlite3_bind_null(st, i);
        return copied(dt.toString(Qt::ISODateWithMs));
    }
    case QMetaType::QDate:
        if (!v.toDate().isValid())
            return sqlite3_bind_null(st, i);
        break;
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        if (!t.isValid())
            return sqlite3_bind_null(st, i);
        return copied(t.toString(QStringLiteral("hh:mm:ss.zzz")));
    }
    default:
        break;
    }
    return copied(v.toString());
}
}  // namespace

Db::SqliteStatement& Db::sqliteStatement(const QString& sql)
{
    if (SqliteStatement* known = sqliteCache_.value(sql)) {
        known->lastRun = ++sqliteRuns_;
        return *known;
    }
    sqlite3_stmt* st = nullptr;
    const void* tail = nullptr;
    if (sqlite3_prepare16_v2(sqlite_, sql.utf16(), static_cast<int>(sql.size() * sizeof(QChar)), &st, &tail) != SQLITE_OK) {
        const DbError e = sqliteError(sqlite_, sql);
        sqlite3_finalize(st);
        throw e;
    }
    // One statement per text, as on the Qt road.
    const auto* rest = static_cast<const QChar*>(tail);
    const qsizetype left = rest ? sql.size() - (rest - sql.constData()) : 0;
    if (!st || !QStringView(rest, left).trimmed().isEmpty()) {
        sqlite3_finalize(st);
        throw DbError(DbError::Kind::Other, QStringLiteral("Only one statement can be run at a time."), QString(), sql);
    }
    // The texts of multi-row inserts and IN lists vary with their rows: the cache keeps to a
    // bound by letting the half least recently run go.
    if (sqliteCache_.size() >= 256) {
        std::vector<quint64> runs;
        runs.reserve(static_cast<size_t>(sqliteCache_.size()));
        for (const SqliteStatement* old : std::as_const(sqliteCache_))
            runs.push_back(old->lastRun);
        std::nth_element(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2), runs.end());
        const quint64 keepFrom = runs[runs.size() / 2];
        for (auto it = sqliteCache_.begin(); it != sqliteCache_.end();) {
            if ((*it)->lastRun < keepFrom) {
                delete *it;
                it = sqliteCache_.erase(it);
            } else {
                ++it;
            }
        }
    }
    auto* made = new SqliteStatement(st);
    made->lastRun = ++sqliteRuns_;
    sqliteCache_.insert(sql, made);
    return *made;
}

// A column's value as the Qt SQLite driver reads it: whole numbers as qlonglong, reals as double,
// blobs as bytes, texts as QString, and NULL as a null QString.
QVariant Db::sqliteValue(sqlite3_stmt* st, int column)
{
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, column));
    case SQLITE_BLOB: {
        const char* bytes = static_cast<const char*>(sqlite3_column_blob(st, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(st, column)));
    }
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    default: {
        const auto* text = static_cast<const QChar*>(sqlite3_column_text16(st, column));
        return QVariant(QString(text, sqlite3_column_bytes16(st, column) / static_cast<int>(sizeof(QChar))));
    }
    }
}

namespace {
// The type Qt's driver gives a column of a declared type.
QMetaType::Type declaredType(const char* declared, int firstRowType)
{
    if (!declared || !*declared) {
        switch (firstRowType) {
        case SQLITE_INTEGER:
            return QMetaType::Int;
        case SQLITE_FLOAT:
            return QMetaType::Double;
        case SQLITE_BLOB:
            return QMetaType::QByteArray;
        case SQLITE_TEXT:
            return QMetaType::QString;
        default:
            return QMetaType::UnknownType;
        }
    }
    const QByteArray t = QByteArray(declared).toLower();
    if (t == "integer" || t == "int")
        return QMetaType::Int;
    if (t == "double" || t == "float" || t == "real" || t.startsWith("numeric"))
        return QMetaType::Double;
    if (t == "blob")
        return QMetaType::QByteArray;
    if (t == "boolean" || t == "bool")
        return QMetaType::Bool;
    return QMetaType::QString;
}
}  // namespace

Row Db::sqliteRow(SqliteStatement& s)
{
    sqlite3_stmt* st = s.st;
    const int n = sqlite3_column_count(st);
    bool same = s.names.size() == n;
    for (int i = 0; same && i < n; ++i)
        same = qstrcmp(sqlite3_column_name(st, i), s.names.at(i).constData()) == 0;
    if (!same) {
        // Names without their double quotes, as Qt's driver gives them.
        s.names.clear();
        s.columns.clear();
        for (int i = 0; i < n; ++i) {
            s.names << QByteArray(sqlite3_column_name(st, i));
            QSqlField field(QString::fromUtf8(s.names.constLast()).remove(u'"'),
                            QMetaType(declaredType(sqlite3_column_decltype(st, i), sqlite3_column_type(st, i))),
                            QString::fromUtf8(sqlite3_column_table_name(st, i)).remove(u'"'));
            field.setSqlType(sqlite3_column_type(st, i));
            s.columns.append(field);
        }
    }
    QSqlRecord rec = s.columns;
    for (int i = 0; i < n; ++i)
        rec.setValue(i, sqliteValue(st, i));
    return Row(std::move(rec));
}

int Db::sqliteRun(const QString& sql, const Params& params, const SqliteRowFn& onRow, qint64* lastId)
{
    ++roundTrips_;
    gRoundTrips.fetchAndAddRelaxed(1);
    SqliteStatement& s = sqliteStatement(sql);
    sqlite3_stmt* st = s.st;
    if (sqlite3_bind_parameter_count(st) != params.size())
        throw DbError(DbError::Kind::Other, QStringLiteral("Parameter count mismatch"), QString(), sql);
    // Numbers and plain texts are bound as they are; the rest as the layer converts them, the
    // converted values kept alive until the statement has run (texts are bound without a copy).
    // A save binds some hundreds of values: each is looked at once.
    Params converted;
    int rc = SQLITE_OK;
    for (int i = 0; i < params.size() && rc == SQLITE_OK; ++i) {
        const QVariant& v = params.at(i);
        if (v.isNull()) {
            rc = sqlite3_bind_null(st, i + 1);
            continue;
        }
        const void* data = v.constData();
        const int type = v.typeId();
        if (type == QMetaType::Double) {
            rc = sqlite3_bind_double(st, i + 1, *static_cast<const double*>(data));
        } else if (type == QMetaType::Int) {
            rc = sqlite3_bind_int(st, i + 1, *static_cast<const int*>(data));
        } else if (type == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(st, i + 1, *static_cast<const qlonglong*>(data));
        } else if (const auto* text = static_cast<const QString*>(data);
                   type == QMetaType::QString && !text->contains(QChar(0))) {
            rc = text->isNull() ? sqlite3_bind_null(st, i + 1)
                                : sqlite3_bind_text16(st, i + 1, text->utf16(),
                                                      static_cast<int>(text->size() * sizeof(QChar)), SQLITE_STATIC);
        } else {
            if (converted.isEmpty())
                converted.reserve(params.size());
            converted << dialect::bindValue(cfg_.engine, v);
            rc = bindSqlite(st, i + 1, converted.constLast());
        }
    }
    // A row handler's failure leaves the statement reset for its next run too.
    struct Reset {
        sqlite3_stmt* st;
        ~Reset()
        {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    } reset{st};
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (onRow && !onRow(s)) {
                rc = SQLITE_DONE;
                break;
            }
        }
    }
    if (rc != SQLITE_DONE) {
        // The engine's error as the Qt road tells it (read before the statement is reset).
        throw sqliteError(sqlite_, sql);
    }
    if (lastId)
        *lastId = sqlite3_last_insert_rowid(sqlite_);
    return sqlite3_changes(sqlite_);
}

// With writes held back, a statement of one text goes in the same message as they do.
bool Db::goesWithHeld(const QString& sql, const Params& params) const
{
    return holding() && (!params.isEmpty() || preparable(cfg_.engine, sql));
}

int Db::exec(const QString& sql, const Params& params)
{
    if (sqliteDirect())
        return sqliteRun(sql, params);
    if (goesWithHeld(sql, params)) {
        int n = 0;
        sendHeld(&sql, params, &n);
        return n;
    }
    QSqlQuery& q = run(sql, params);
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

QVector<Row> Db::rows(const QString& sql, const Params& params)
{
    if (sqliteDirect()) {
        QVector<Row> out;
        sqliteRun(sql, params, [&out](SqliteStatement& s) {
            out.push_back(sqliteRow(s));
            return true;
        });
        return out;
    }
    if (goesWithHeld(sql, params))
        return sendHeld(&sql, params);
    QSqlQuery& q = run(sql, params);
    QVector<Row> out;
    while (q.next())
        out.push_back(Row(q.record()));
    q.finish();
    return out;
}

void Db::each(const QString& sql, const Params& params, const std::function<bool(const Row&)>& fn)
{
    QSqlQuery& q = run(sql, params);
    while (q.next()) {
        if (!fn(Row(q.record())))
            break;
    }
    q.finish();
}

void Db::eachValues(const QString& sql, const Params& params, const std::function<bool(const QSqlQuery&)>& fn)
{
    QSqlQuery& q = run(sql, params);
    while (q.next()) {
        if (!fn(q))
            break;
    }
    q.finish();
}

void Db::eachAsSent(const QString& sql, const Params& params, const std::function<bool(const Row&)>& fn)
{
    if (!isPostgres()) {
        each(sql, params, fn);
        return;
    }
    readyForStatement(sql);
    Params bound;
    bound.reserve(params.size());
    for (const QVariant& v : params)
        bound << dialect::bindValue(cfg_.engine, v);
    ++roundTrips_;
    gRoundTrips.fetchAndAddRelaxed(1);
    const pg::Answer a = pg::stream(pg::connectionOf(handle()), sql, bound, fn);
    if (a.failedAt >= 0)
        fail(QSqlError(QString(), a.message, a.connectionBad ? QSqlError::ConnectionError : QSqlError::StatementError, a.state),
             sql);
}

namespace {
// The authoriser of a statement a user wrote: reading tables and views, calling functions and
// recursive queries pass; anything else (writes, schema changes, ATTACH, PRAGMA, transactions)
// stops the statement from being prepared.
int onlyReads(void*, int action, const char*, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

// The first word of a statement, past blanks, comments and opening brackets, in upper case.
QString firstWord(const QString& sql)
{
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        if (sql[i].isSpace() || sql[i] == u'(') {
            ++i;
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? n : end + 1;
        } else if (sql.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    qsizetype j = i;
    while (j < n && (sql[j].isLetter() || sql[j] == u'_'))
        ++j;
    return sql.mid(i, j - i).toUpper();
}
}  // namespace

QString Db::readOnlyRefusal()
{
    return QStringLiteral("This query would change the company's data. A report query may only read; nothing was changed.");
}

void Db::eachReadOnly(const QString& sql, const Params& params, const std::function<bool(const Row&)>& fn)
{
    if (depth_ > 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("A report query cannot run inside a unit of work."), QString(), sql);
    // Only a query: no statement that sets, locks, copies or ends a transaction comes this way.
    const QString verb = firstWord(sql);
    if (verb != QLatin1String("SELECT") && verb != QLatin1String("WITH") && verb != QLatin1String("VALUES"))
        throw DbError(DbError::Kind::ReadOnly, readOnlyRefusal(), QString(), sql);
    if (isSQLite()) {
        if (!sqlite_)
            throw DbError(DbError::Kind::Connection, QStringLiteral("The data file is not open."), QString(), sql);
        // Checked on a statement of its own, prepared under the authoriser; the run then takes the
        // statement the layer keeps for the text.
        sqlite3_stmt* st = nullptr;
        const void* tail = nullptr;
        sqlite3_set_authorizer(sqlite_, onlyReads, nullptr);
        const int rc = sqlite3_prepare16_v2(sqlite_, sql.utf16(), static_cast<int>(sql.size() * sizeof(QChar)), &st, &tail);
        sqlite3_set_authorizer(sqlite_, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const bool refused = sqlite3_extended_errcode(sqlite_) == SQLITE_AUTH;
            const DbError e = refused ? DbError(DbError::Kind::ReadOnly, readOnlyRefusal(), QString::number(SQLITE_AUTH), sql)
                                      : sqliteError(sqlite_, sql);
            sqlite3_finalize(st);
            throw e;
        }
        const auto* rest = static_cast<const QChar*>(tail);
        const qsizetype left = rest ? sql.size() - (rest - sql.constData()) : 0;
        const bool one = st && QStringView(rest, left).trimmed().isEmpty();
        const bool reads = st && sqlite3_stmt_readonly(st);
        sqlite3_finalize(st);
        if (!one)
            throw DbError(DbError::Kind::Other, QStringLiteral("Only one statement can be run at a time."), QString(), sql);
        if (!reads)
            throw DbError(DbError::Kind::ReadOnly, readOnlyRefusal(), QString(), sql);
        sqliteRun(sql, params, [&fn](SqliteStatement& s) { return fn(sqliteRow(s)); });
        return;
    }
    // The server refuses any change inside a read-only transaction, and a text of several
    // statements as a prepared one; the transaction is rolled back whatever the statement did.
    exec(QStringLiteral("BEGIN READ ONLY"));
    try {
        eachAsSent(sql, params, fn);
    } catch (const DbError& e) {
        try {
            exec(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
        }
        if (e.kind() == DbError::Kind::ReadOnly)
            throw DbError(DbError::Kind::ReadOnly, readOnlyRefusal(), e.nativeCode(), sql);
        throw;
    } catch (...) {
        try {
            exec(QStringLiteral("ROLLBACK"));
        } catch (const DbError&) {
        }
        throw;
    }
    exec(QStringLiteral("ROLLBACK"));
}

std::optional<Row> Db::first(const QString& sql, const Params& params)
{
    if (sqliteDirect()) {
        std::optional<Row> out;
        sqliteRun(sql, params, [&out](SqliteStatement& s) {
            out = sqliteRow(s);
            return false;
        });
        return out;
    }
    if (goesWithHeld(sql, params)) {
        const QVector<Row> all = sendHeld(&sql, params);
        return all.isEmpty() ? std::nullopt : std::optional<Row>(all.first());
    }
    QSqlQuery& q = run(sql, params);
    std::optional<Row> out;
    if (q.next())
        out = Row(q.record());
    q.finish();
    return out;
}

QVariant Db::scalar(const QString& sql, const Params& params)
{
    if (sqliteDirect()) {
        QVariant v;
        sqliteRun(sql, params, [&v](SqliteStatement& s) {
            v = sqlite3_column_count(s.st) > 0 ? sqliteValue(s.st, 0) : QVariant();
            return false;
        });
        return v;
    }
    if (goesWithHeld(sql, params)) {
        const QVector<Row> all = sendHeld(&sql, params);
        return all.isEmpty() || all.first().count() == 0 ? QVariant() : all.first().value(0);
    }
    QSqlQuery& q = run(sql, params);
    QVariant v;
    if (q.next())
        v = q.value(0);
    q.finish();
    return v;
}

qint64 Db::insertReturningId(const QString& sql, const Params& params, const QString& idColumn)
{
    if (cfg_.engine == Engine::PostgreSQL)
        return scalar(sql + QStringLiteral(" RETURNING ") + idColumn, params).toLongLong();
    // SQLite writes RETURNING rows to a work table first; the row id is at hand anyway.
    if (sqliteDirect()) {
        qint64 id = 0;
        sqliteRun(sql, params, {}, &id);
        return id;
    }
    QSqlQuery& q = run(sql, params);
    const qint64 id = q.lastInsertId().toLongLong();
    q.finish();
    return id;
}

void Db::write(const QString& sql, const Params& params)
{
    if (cfg_.engine != Engine::PostgreSQL || depth_ == 0) {
        exec(sql, params);
        return;
    }
    if (lost_)
        throw DbError(DbError::Kind::Connection, lostMessage(), QString(), sql);
    held_.push_back({sql, params, nullptr});
}

std::shared_ptr<const QVector<Row>> Db::writeReturning(const QString& sql, const Params& params)
{
    if (cfg_.engine != Engine::PostgreSQL || depth_ == 0)
        return std::make_shared<const QVector<Row>>(rows(sql, params));
    if (lost_)
        throw DbError(DbError::Kind::Connection, lostMessage(), QString(), sql);
    auto kept = std::make_shared<QVector<Row>>();
    held_.push_back({sql, params, kept});
    return kept;
}

void Db::setServerNumber(const ServerNumber& number)
{
    serverNumber_ = number;
}

QString Db::valueMark(const QVariant& value, Params& params) const
{
    const ServerNumber* number = serverNumber();
    const QString* text = value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData()) : nullptr;
    if (!number || !text || !text->contains(number->placeholder)) {
        params << value;
        return QStringLiteral("?");
    }
    if (*text == number->placeholder) {
        params << number->params;
        return number->sql;
    }
    params << *text << number->placeholder << number->params;
    return QStringLiteral("REPLACE(CAST(? AS TEXT), CAST(? AS TEXT), CAST(%1 AS TEXT))").arg(number->sql);
}

const QString& Db::flushText()
{
    static const QString text = QStringLiteral("SELECT pg_logical_emit_message(true, 'storedesk', '')");
    return text;
}

QVector<Row> Db::sendHeld(const QString* last, const Params& params, int* affected, bool lastAfterCommit)
{
    QVector<pg::Statement> statements;
    statements.reserve(held_.size() + 1);
    // The pipeline binds values as dialect::bindValue does for the server.
    auto add = [&](const QString& sql, const Params& values, QVector<Row>* kept) {
        statements.push_back({sql, values, preparable(cfg_.engine, sql), kept});
    };
    // Their rows live with the caller; the message is answered before this returns.
    QVector<std::shared_ptr<QVector<Row>>> kept;
    for (const Held& h : std::as_const(held_)) {
        add(h.sql, h.params, h.rows.get());
        if (h.rows)
            kept << h.rows;
    }
    held_.clear();
    if (last)
        add(*last, params, nullptr);
    if (lost_)
        throw DbError(DbError::Kind::Connection, lostMessage(), QString(), statements.constLast().sql);
    const bool fresh = !begun_ && statements.constFirst().sql == QLatin1String("BEGIN");
    const bool commits = last && *last == QLatin1String("COMMIT");
    const bool carriesCommit = commits || lastAfterCommit;
    const auto drop = static_cast<CommitDrop>(carriesCommit ? gCommitDrop.fetchAndStoreRelaxed(0) : 0);
    if (carriesCommit)
        commitSent_ = true;
    if (drop == CommitDrop::BeforeSending) {
        // The server sees the connection end and forgets the unit.
        if (pg_conn* conn = pg::connectionOf(handle()))
            ::shutdown(PQsocket(conn), SHUT_RDWR);
        lost_ = true;
        throw DbError(DbError::Kind::Connection, lostMessage(), QString(), statements.constLast().sql);
    }
    for (int attempt = 0;; ++attempt) {
        for (const auto& k : std::as_const(kept))
            k->clear();
        ++roundTrips_;
        gRoundTrips.fetchAndAddRelaxed(1);
        const pg::Answer a = pg::send(pg::connectionOf(handle()), statements, pipePrepared_.get(),
                                      attempt == 0 && drop == CommitDrop::AfterSending);
        if (fresh && a.answered > 0)
            begun_ = true;
        if (a.failedAt < 0) {
            if (affected)
                *affected = a.affected;
            return a.rows;
        }
        // Everything up to the commit done: the unit is committed whatever the last one did.
        if (lastAfterCommit && a.answered == statements.size() - 1) {
            if (a.connectionBad)
                lost_ = true;
            return {};
        }
        // A unit none of whose statements the server took, on a connection that had ended before
        // (the server restarted, or ended the session): it starts again on a new connection. Not
        // when its commit went and the server may have done it before the end; the server itself
        // saying it ended the session shows it took nothing of the message.
        const bool endedBefore =
            a.connectionBad && a.answered == 0 && (!commits || a.state.startsWith(QLatin1String("57P")));
        if (fresh && attempt == 0 && endedBefore) {
            const int depth = depth_;
            const QSet<QString> locked = lockedTables_;
            const bool flush = flushAfterCommit_;
            try {
                reopen();
            } catch (const DbError&) {
                depth_ = depth;
                throw;
            }
            depth_ = depth;
            lockedTables_ = locked;
            flushAfterCommit_ = flush;
            continue;
        }
        // The server saying it ended the session before it took anything: the commit never came to be.
        if (endedBefore && a.state.startsWith(QLatin1String("57P")))
            commitSent_ = false;
        fail(QSqlError(QString(), a.message, a.connectionBad ? QSqlError::ConnectionError : QSqlError::StatementError,
                       a.state),
             statements.value(a.failedAt).sql);
    }
}

void Db::execDdl(const QString& ddl)
{
    if (holding())
        sendHeld(nullptr, {});
    const QString sql = dialect::expandDdl(cfg_.engine, ddl);
    // Cached statements may describe the old shape of a table.
    dropStatements();
    forgetPipePrepared(true);
    ++roundTrips_;
    gRoundTrips.fetchAndAddRelaxed(1);
    QSqlQuery q(handle());
    if (!q.exec(sql))
        fail(q.lastError(), sql);
}

namespace {
// Both engines take some thousands of values in one statement (SQLite 32766, PostgreSQL 65535).
int rowsPerStatement(int width)
{
    return std::max(1, std::min(500, 30000 / std::max(1, width)));
}
}  // namespace

QVector<qint64> Db::insertRows(const QString& table, const QStringList& columns, const Params& values,
                               const QString& idColumn)
{
    QVector<qint64> ids;
    const int width = static_cast<int>(columns.size());
    if (width == 0 || values.isEmpty())
        return ids;
    if (values.size() % width != 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Rows for %1 do not fill its columns.").arg(table));
    const int rowCount = static_cast<int>(values.size() / width);
    const int perStatement = rowsPerStatement(width);
    const QString head = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(u','));
    QString one = QStringLiteral("(?");
    for (int c = 1; c < width; ++c)
        one += QStringLiteral(",?");
    one += u')';
    ids.reserve(idColumn.isEmpty() ? 0 : rowCount);
    for (int from = 0; from < rowCount; from += perStatement) {
        const int n = std::min(perStatement, rowCount - from);
        QString sql = head;
        sql.reserve(head.size() + n * (one.size() + 1) + 32);
        for (int r = 0; r < n; ++r) {
            if (r > 0)
                sql += u',';
            sql += one;
        }
        const Params part = values.mid(static_cast<qsizetype>(from) * width, static_cast<qsizetype>(n) * width);
        if (idColumn.isEmpty()) {
            write(sql, part);
        } else if (cfg_.engine == Engine::PostgreSQL) {
            QVector<qint64> got;
            for (const Row& r : rows(sql + QStringLiteral(" RETURNING ") + idColumn, part))
                got << r.id(idColumn);
            // One statement numbers its rows in the order it writes them.
            std::sort(got.begin(), got.end());
            ids += got;
        } else {
            qint64 last = 0;
            sqliteWrite(sql, part, &last);
            for (qint64 id = last - n + 1; id <= last; ++id)
                ids << id;
        }
    }
    return ids;
}

QVector<qint64> Db::insertRowsOf(const QString& table, const QStringList& columns, int count,
                                 const std::function<void(int, Params&)>& fill, const QString& idColumn)
{
    QVector<qint64> ids;
    const int perStatement = rowsPerStatement(static_cast<int>(columns.size()));
    Params values;
    values.reserve(static_cast<qsizetype>(std::min(count, perStatement)) * columns.size());
    for (int from = 0; from < count; from += perStatement) {
        values.clear();
        for (int i = from; i < std::min(count, from + perStatement); ++i)
            fill(i, values);
        ids += insertRows(table, columns, values, idColumn);
    }
    return ids;
}

QVector<qint64> Db::insertRowsWithIds(const QString& table, const QStringList& columns, const Params& values,
                                     const QString& idColumn)
{
    if (depth_ == 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Ids for %1 must be drawn inside a transaction.").arg(table));
    if (cfg_.engine != Engine::PostgreSQL)
        return insertRows(table, columns, values, idColumn);
    const int width = static_cast<int>(columns.size());
    if (width == 0 || values.isEmpty())
        return {};
    if (values.size() % width != 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Rows for %1 do not fill its columns.").arg(table));
    const int rowCount = static_cast<int>(values.size() / width);
    const QVector<qint64> ids = nextIds(table, idColumn, rowCount);
    Params withIds;
    withIds.reserve(values.size() + rowCount);
    for (int r = 0; r < rowCount; ++r) {
        withIds << ids[r];
        withIds += values.mid(static_cast<qsizetype>(r) * width, width);
    }
    insertRows(table, QStringList{idColumn} + columns, withIds);
    return ids;
}

namespace {
// The next n numbers of a column's sequence on the server, and the values it binds. A count bound
// as a value makes the server plan the statement again at every draw (it plans the series for the
// count given); the few small counts a save draws are written into the text instead, each then
// planned once on the connection.
constexpr int kCountsInText = 8;

bool countInText(int n) { return n >= 0 && n <= kCountsInText; }

QString drawIds(int n)
{
    static const QString text = QStringLiteral("SELECT nextval(pg_get_serial_sequence(?, ?)) AS id FROM generate_series(1, %1)");
    static const QStringList inText = [] {
        QStringList texts;
        for (int k = 0; k <= kCountsInText; ++k)
            texts << text.arg(k);
        return texts;
    }();
    static const QString bound = text.arg(QStringLiteral("?"));
    return countInText(n) ? inText.at(n) : bound;
}

sd::Params drawIdsParams(const QString& table, const QString& column, int n)
{
    sd::Params p{table.toLower(), column.toLower()};
    if (!countInText(n))
        p << n;
    return p;
}
}  // namespace

QVector<qint64> Db::nextIds(const QString& table, const QString& column, int n)
{
    QVector<qint64> ids;
    if (n <= 0)
        return ids;
    if (depth_ == 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Ids for %1 must be drawn inside a transaction.").arg(table));
    ids.reserve(n);
    const QString key = table.toLower() + u'.' + column.toLower();
    if (cfg_.engine == Engine::PostgreSQL) {
        // Those drawn ahead first; a draw still held goes now, with what else the unit holds.
        QVector<qint64>& ahead = idsAhead_[key];
        QVector<std::shared_ptr<QVector<Row>>>& drawing = idsDrawing_[key];
        if (ahead.size() < n && !drawing.isEmpty()) {
            const bool held = std::any_of(held_.cbegin(), held_.cend(),
                                          [&](const Held& h) { return h.rows && drawing.contains(h.rows); });
            if (held)
                sendHeld(nullptr, {});
            for (const auto& d : std::as_const(drawing))
                for (const Row& r : std::as_const(*d))
                    if (!r.isNull(QStringLiteral("id")))
                        ahead << r.id(QStringLiteral("id"));
            drawing.clear();
        }
        const int taken = std::min(n, static_cast<int>(ahead.size()));
        ids += ahead.mid(0, taken);
        ahead.remove(0, taken);
        if (taken == n)
            return ids;
        for (const Row& r : rows(drawIds(n - taken), drawIdsParams(table, column, n - taken))) {
            if (r.isNull(QStringLiteral("id")))
                throw DbError(DbError::Kind::Other, QStringLiteral("%1.%2 has no sequence.").arg(table, column));
            ids << r.id(QStringLiteral("id"));
        }
        return ids;
    }
    const qint64 inTable = scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(column, table)).toLongLong();
    const qint64 start = std::max(inTable, drawn_.value(key));
    for (qint64 id = start + 1; id <= start + n; ++id)
        ids << id;
    drawn_.insert(key, start + n);
    return ids;
}

void Db::drawIdsAhead(const QString& table, const QString& column, int n)
{
    if (cfg_.engine != Engine::PostgreSQL || depth_ == 0 || n <= 0 || lost_)
        return;
    auto rows = std::make_shared<QVector<Row>>();
    held_.push_back({drawIds(n), drawIdsParams(table, column, n), rows});
    idsDrawing_[table.toLower() + u'.' + column.toLower()] << rows;
}

QString Db::indexedBy(const QString& index) const
{
    return cfg_.engine == Engine::SQLite ? QStringLiteral(" INDEXED BY ") + index : QString();
}

QString Db::sortKey(const QString& column) const
{
    return cfg_.engine == Engine::PostgreSQL ? QStringLiteral("lower(CAST(%1 AS TEXT))").arg(column) : column;
}

QString Db::rowLock() const
{
    return cfg_.engine == Engine::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString();
}

// ---- transactions -------------------------------------------------------------------------

void Db::endUnit()
{
    held_.clear();
    begun_ = false;
    lockedTables_.clear();
    drawn_.clear();
    idsDrawing_.clear();
    idsAhead_.clear();
    flushAfterCommit_ = false;
    serverNumber_ = ServerNumber();
    proofSql_.clear();
    proofParams_.clear();
}

void Db::begin()
{
    if (depth_ == 0 && cfg_.engine == Engine::PostgreSQL) {
        // BEGIN goes with the unit's first statement. A connection found lost before is opened
        // again first: nothing of the unit is done yet.
        if (lost_)
            reopen();
        endUnit();
        held_.push_back({QStringLiteral("BEGIN"), {}, nullptr});
    } else if (depth_ == 0) {
        endUnit();
        const QString sql = QStringLiteral("BEGIN IMMEDIATE");
        try {
            exec(sql);
        } catch (const DbError& e) {
            // Nothing of the unit is done yet: a connection found lost here is opened again
            // (by the next statement) and the unit starts on it.
            if (!e.isConnection() || !lost_)
                throw;
            exec(sql);
        }
    }
    ++depth_;
}

void Db::commit()
{
    if (depth_ <= 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Commit without a transaction."));
    if (depth_ > 1) {
        --depth_;
        return;
    }
    bool flush = flushAfterCommit_;
    const QString proofSql = proofSql_;
    const Params proofParams = proofParams_;
    commitSent_ = false;
    try {
        if (cfg_.engine == Engine::PostgreSQL) {
            // The held-back writes and the commit as one message; a unit that sent nothing has
            // nothing to commit.
            if (begun_ || held_.size() > 1) {
                if (flush) {
                    // The wait for the disk goes in the same message, after the commit: the server
                    // runs it once the commit freed the lock, and answers the whole message after it.
                    held_.push_back({QStringLiteral("COMMIT"), {}, nullptr});
                    sendHeld(&flushText(), {}, nullptr, true);
                    flush = false;
                } else {
                    const QString sql = QStringLiteral("COMMIT");
                    sendHeld(&sql, {});
                }
            }
        } else {
            const auto drop = static_cast<CommitDrop>(gCommitDrop.fetchAndStoreRelaxed(0));
            commitSent_ = true;
            exec(drop == CommitDrop::BeforeSending ? QStringLiteral("ROLLBACK") : QStringLiteral("COMMIT"));
            if (drop != CommitDrop::None)
                throw DbError(DbError::Kind::Connection, lostMessage(), QString(), QStringLiteral("COMMIT"));
        }
    } catch (const DbError& e) {
        if (!commitSent_ || !e.isConnection())
            throw;
        settleLostCommit(proofSql, proofParams, flushAfterCommit_);
        return;
    }
    --depth_;
    endUnit();
    // A unit of its own that writes to the server's log and so commits with a wait for the disk
    // (a unit that writes nothing there, txid_current() alone, would not wait). The log is
    // written in order, so that wait covers the bill's commit too. The bill is committed by now:
    // a failure here must not tell the counter it was not, or saving again would save it twice.
    if (flush) {
        try {
            runOnce(flushText(), {}).finish();
        } catch (const DbError&) {
        }
    }
}

void Db::setCommitProof(const QString& table, const QString& column, const QVariant& value)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!name.match(table).hasMatch() || !name.match(column).hasMatch())
        throw DbError(DbError::Kind::Other, QStringLiteral("'%1.%2' cannot prove a commit.").arg(table, column));
    proofSql_ = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, column);
    proofParams_ = {value};
}

void Db::dropConnectionAtNextCommit(CommitDrop drop) { gCommitDrop.storeRelaxed(static_cast<int>(drop)); }

void Db::settleLostCommit(const QString& proofSql, const Params& proofParams, bool flush)
{
    depth_ = 0;
    endUnit();
    const qint64 pid = sessionPid_;
    const QString started = sessionStarted_;
    auto unknown = [&]() {
        return DbError(DbError::Kind::CommitUnknown,
                       QStringLiteral("The connection to the database server was lost while the voucher was being saved, "
                                      "and the server cannot tell now whether it was saved. Please look the voucher up "
                                      "before you save it again."),
                       QString(), proofSql);
    };
    if (proofSql.isEmpty())
        throw unknown();
    bool committed = false;
    try {
        reopen();
        if (cfg_.engine == Engine::PostgreSQL && !oldSessionEnded(pid, started))
            throw unknown();
        committed = first(proofSql, proofParams).has_value();
    } catch (const DbError& e) {
        if (e.isCommitUnknown())
            throw;
        lost_ = lost_ || e.isConnection();
        throw unknown();
    }
    if (!committed)
        throw DbError(DbError::Kind::Connection, lostMessage(), QString(), QStringLiteral("COMMIT"));
    // The unit committed without waiting for the disk: a commit of this session's own that waits
    // covers it (the server writes its log in order).
    if (flush) {
        try {
            runOnce(flushText(), {}).finish();
        } catch (const DbError&) {
        }
    }
}

bool Db::oldSessionEnded(qint64 pid, const QString& started)
{
    if (pid <= 0)
        return false;
    const QString alive = QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = ? AND CAST(backend_start AS TEXT) = ?");
    auto waitFor = [&](qint64 ms) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            if (!scalar(alive, {pid, started}).isValid())
                return true;
            if (t.elapsed() > ms)
                return false;
            QThread::msleep(20);
        }
    };
    // It ends by itself once it has done what reached it, at the latest when a lock it waits for
    // times out; past that it is ended, which undoes what it had not committed.
    if (waitFor(lockWaitMs() + 2000))
        return true;
    scalar(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid = ? "
                          "AND CAST(backend_start AS TEXT) = ?"),
           {pid, started});
    return waitFor(5000);
}

void Db::rollback()
{
    if (depth_ <= 0)
        return;
    depth_ = 0;
    const bool sent = cfg_.engine == Engine::SQLite || begun_;
    endUnit();
    if (lost_ || !sent)
        return;  // the server ended the transaction with the connection, or never saw it begin
    try {
        exec(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // The server may have ended the transaction already (a lost connection).
    }
}

QString Db::numberLockName(const QString& table, const QString& type) const
{
    if (depth_ == 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Numbers for %1 must be drawn inside a transaction.").arg(table));
    // Types compare without regard to case, as the database compares them.
    return type.isEmpty() ? table.toLower() : table.toLower() + u'.' + type.toCaseFolded();
}

void Db::lockTable(const QString& table, const QString& type)
{
    const QString name = numberLockName(table, type);
    if (lockedTables_.contains(name))
        return;
    if (cfg_.engine == Engine::PostgreSQL) {
        // Held back to go with the unit's next read, the number's: that read, made once the lock
        // is held, sees what the unit that held it before committed.
        write(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?)), set_config('synchronous_commit', 'off', true)"),
              {cfg_.pgSchema + u'.' + name});
        flushAfterCommit_ = true;
    }
    // SQLite: begin() took the database's write lock already.
    lockedTables_.insert(name);
}

QString Db::lockTableKey(const QString& table, const QString& type)
{
    const QString name = numberLockName(table, type);
    if (cfg_.engine == Engine::PostgreSQL && !lockedTables_.contains(name)) {
        write(QStringLiteral("SELECT set_config('synchronous_commit', 'off', true)"));
        flushAfterCommit_ = true;
    }
    lockedTables_.insert(name);
    return cfg_.pgSchema + u'.' + name;
}

QString Db::likeCondition(const QString& column, const QString& pattern, Params& params) const
{
    const QString like = column + QStringLiteral(" LIKE ? ESCAPE '\\'");
    QString prefix;
    int i = 0;
    for (; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'%' || c == u'_')
            break;
        prefix += c == u'\\' && i + 1 < pattern.size() ? pattern.at(++i) : c;
    }
    if (prefix.isEmpty()) {
        params << pattern;
        return like;
    }
    // The literal start as a range: every text that starts with it, in any case, lies between it
    // and it followed by the last character. SQLite compares in the column's own case-blind
    // collation, which its index keeps. PostgreSQL's case-blind type takes no index for a prefix,
    // and a prepared statement's plan cannot see a bound pattern: the range is asked of the
    // lower-cased text in byte order, which an index on that expression (text_pattern_ops) serves.
    // A LIKE after the range keeps the rows exactly those of a pattern that asks more than a start.
    params << prefix << prefix + QString::fromUcs4(U"\U0010FFFF");
    if (cfg_.engine == Engine::PostgreSQL) {
        const QString range =
            QStringLiteral("LOWER(CAST(%1 AS TEXT)) ~>=~ LOWER(?) AND LOWER(CAST(%1 AS TEXT)) ~<~ LOWER(?)").arg(column);
        // A bare start needs no LIKE: the server's case-blind LIKE lower-cases both sides as the
        // range does. Kept, the server would count it as a further filter of unknown strength
        // (a two-hundredth of the range), take a long start for a few rows and sort all it finds
        // rather than read the first ones in the index's order.
        if (i == pattern.size() - 1 && pattern.at(i) == u'%')
            return u'(' + range + u')';
        params << pattern;
        return QStringLiteral("(%1 AND %2)").arg(range, like);
    }
    params << pattern;
    return QStringLiteral("(%1 >= ? AND %1 < ? AND %2)").arg(column, like);
}

QString Db::inTexts(const QString& column, const QStringList& texts, Params& params) const
{
    if (cfg_.engine == Engine::PostgreSQL) {
        QString list = QStringLiteral("{");
        for (const QString& t : texts) {
            if (list.size() > 1)
                list += u',';
            QString quoted = t;
            quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
            list += u'"' + quoted + u'"';
        }
        params << list + u'}';
        return column + QStringLiteral(" = ANY(CAST(? AS CITEXT[]))");
    }
    params << QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
    return column + QStringLiteral(" IN (SELECT value FROM json_each(?))");
}

QString likeOrder(const Db& db, const QString& column)
{
    if (db.isPostgres())
        return QStringLiteral("LOWER(CAST(%1 AS TEXT)) USING ~<~").arg(column);
    return column;
}

bool Db::tableExists(const QString& table)
{
    if (cfg_.engine == Engine::SQLite)
        return scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
                      {table})
            .isValid();
    return scalar(QStringLiteral("SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema() "
                                 "AND table_name = lower(?)"),
                  {table})
        .isValid();
}

bool Db::columnExists(const QString& table, const QString& column)
{
    if (cfg_.engine == Engine::SQLite)
        return scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"), {table, column})
            .isValid();
    return scalar(QStringLiteral("SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema() "
                                 "AND table_name = lower(?) AND column_name = lower(?)"),
                  {table, column})
        .isValid();
}

// ---- Transaction --------------------------------------------------------------------------

Transaction::Transaction(Db& db) : db_(db) { db_.begin(); }

Transaction::~Transaction()
{
    if (!done_)
        db_.rollback();
}

void Transaction::commit()
{
    db_.commit();
    done_ = true;
}

}  // namespace sd
