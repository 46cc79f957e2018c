#include "core/db/DbInternal.h"

#include "core/db/Dialect.h"
#include "core/db/PgPipeline.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A connection: opening it (the server's part; the SQLite file's is in DbSqlite.cpp), running
// statements, and units of work. Errors: DbErrors.cpp; held writes and the commit: DbHeld.cpp.
namespace sd {

namespace dbi {
QAtomicInteger<qint64> gRoundTrips(0);
QAtomicInt gCommitDrop(0);
}  // namespace dbi

namespace {
QAtomicInt gConnectionCounter;
QAtomicInt gLockWaitMs(15000);
QAtomicInt gReadTimeLimitMs(120000);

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

bool validSchemaName(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    return re.match(s).hasMatch();
}
}  // namespace

void Db::setLockWaitMs(int ms) { gLockWaitMs.storeRelaxed(qMax(0, ms)); }
qint64 Db::totalRoundTrips() { return dbi::gRoundTrips.loadRelaxed(); }
int Db::lockWaitMs() { return gLockWaitMs.loadRelaxed(); }
void Db::setReadTimeLimitMs(int ms) { gReadTimeLimitMs.storeRelaxed(qMax(1, ms)); }
int Db::readTimeLimitMs() { return gReadTimeLimitMs.loadRelaxed(); }
QString Db::readTimeLimitMessage()
{
    return QStringLiteral("The query ran longer than %1 seconds and was stopped; nothing was changed.")
        .arg(QString::number(readTimeLimitMs() / 1000.0, 'g', 4));
}

QString dbTypeName(Engine e) { return e == Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL"); }

QString ConnectionConfig::displayName() const
{
    return engine == Engine::SQLite ? sqliteFile : QStringLiteral("%1 [%2]").arg(pgConnInfo, pgSchema);
}

Db::Db(ConnectionConfig cfg) : cfg_(std::move(cfg))
{
    name_ = QStringLiteral("sd_conn_%1").arg(gConnectionCounter.fetchAndAddOrdered(1));
    if (cfg_.engine == Engine::PostgreSQL)
        pipePrepared_ = std::make_unique<pg::Prepared>();
}

Db::~Db()
{
    try {
        sendHeldCommit();
    } catch (const DbError&) {
        // The unit is not in; nobody is left to be told.
    }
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
        dbi::configureSqlite();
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
        connectSqlite();
        return;
    }

    if (!validSchemaName(cfg_.pgSchema))
        throw DbError(DbError::Kind::Other, QStringLiteral("'%1' is not a valid company name on the server.").arg(cfg_.pgSchema));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    QString opts = cfg_.pgConnInfo.trimmed();
    opts.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (!opts.contains(QLatin1String("connect_timeout")))
        opts += QStringLiteral(" connect_timeout=10");
    opts += QStringLiteral(" application_name=") + sessionName(cfg_.pgSchema);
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

void Db::reopen()
{
    // A commit held for the next message never went: the unit is not in.
    if (heldCommitAt_ >= 0 && heldCommitFailure_.isEmpty())
        heldCommitFailure_ = dbi::lostMessage();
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

QSqlQuery& Db::prepared(const QString& sql)
{
    auto it = cache_.find(sql);
    if (it != cache_.end())
        return **it;
    auto* q = new QSqlQuery(handle());
    q->setForwardOnly(true);
    if (cfg_.engine == Engine::PostgreSQL) {
        ++roundTrips_;
        dbi::gRoundTrips.fetchAndAddRelaxed(1);
    }
    if (!q->prepare(sql)) {
        const QSqlError err = q->lastError();
        delete q;
        fail(err, sql);
    }
    cache_.insert(sql, q);
    return *q;
}

namespace dbi {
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
}  // namespace dbi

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
            throw DbError(DbError::Kind::Connection, dbi::lostMessage(), QString(), sql);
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
    dbi::gRoundTrips.fetchAndAddRelaxed(1);
    if (params.isEmpty() && !dbi::preparable(cfg_.engine, sql)) {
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

// With writes held back, a statement of one text goes in the same message as they do.
bool Db::goesWithHeld(const QString& sql, const Params& params) const
{
    return holding() && (!params.isEmpty() || dbi::preparable(cfg_.engine, sql));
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
    if (sqliteDirect()) {
        sqliteRun(sql, params, [&fn](SqliteStatement& s) { return fn(sqliteRow(s)); });
        return;
    }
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

namespace {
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

namespace {
// Functions that reach past the company's tables from a read: the server's files and programs,
// other connections (which could write), sessions of other users, and texts run as queries that
// would hide any of these from this check. Quotes around a name do not hide it.
bool reachesPastTables(const QString& sql)
{
    static const QRegularExpression names(
        QStringLiteral("\\b(pg_read_file|pg_read_binary_file|pg_ls_\\w+|pg_stat_file|pg_file_\\w+|pg_logdir_ls|"
                       "pg_current_logfile|lo_import|lo_export|dblink\\w*|pg_terminate_backend|pg_cancel_backend|"
                       "pg_reload_conf|pg_rotate_logfile|pg_promote|query_to_xml\\w*|ts_stat|pg_signal_backend)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression escaped(QStringLiteral("(?<!\\w)U&[\"']"), QRegularExpression::CaseInsensitiveOption);
    return QString(sql).remove(u'"').contains(names) || sql.contains(escaped);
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
        sqliteEachReadOnly(sql, params, fn);
        return;
    }
    if (reachesPastTables(sql))
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("A query here reads the company's tables only: functions that read the server's "
                                     "files or reach other connections are refused. Nothing was run."),
                      QString(), sql);
    // The server refuses any change inside a read-only transaction, and a text of several
    // statements as a prepared one. The session is the read's own and ends with it: what a
    // read-only transaction still lets a statement take for the session goes with it, never into
    // the company's connection where other computers' saves would wait on it.
    std::unique_ptr<Db> reader(new Db(cfg_));
    reader->connect();
    reader->exec(QStringLiteral("BEGIN READ ONLY"));
    reader->exec(QStringLiteral("SET LOCAL statement_timeout = %1").arg(readTimeLimitMs()));
    try {
        reader->eachAsSent(sql, params, fn);
    } catch (const DbError& e) {
        if (e.kind() == DbError::Kind::ReadOnly)
            throw DbError(DbError::Kind::ReadOnly, readOnlyRefusal(), e.nativeCode(), sql);
        if (e.nativeCode() == QLatin1String("57014"))
            throw DbError(DbError::Kind::Other, readTimeLimitMessage(), e.nativeCode(), sql);
        throw;
    }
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

void Db::endUnit(bool keepHeldCommit)
{
    if (keepHeldCommit && heldCommitAt_ >= 0) {
        held_.resize(heldCommitEnd_);
    } else {
        held_.clear();
        heldCommitAt_ = -1;
        heldCommitEnd_ = 0;
    }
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
        // The unit before's held commit goes first, in the same message.
        endUnit(true);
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

void Db::rollback()
{
    if (depth_ <= 0)
        return;
    depth_ = 0;
    const bool sent = cfg_.engine == Engine::SQLite || begun_;
    // A unit whose BEGIN has not gone yet leaves the unit before's held commit to go as it would have.
    endUnit(true);
    if (lost_ || !sent)
        return;  // the server ended the transaction with the connection, or never saw it begin
    try {
        exec(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // The server may have ended the transaction already (a lost connection).
    }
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

void Transaction::commitLater()
{
    db_.commitLater();
    done_ = true;
}

}  // namespace sd
