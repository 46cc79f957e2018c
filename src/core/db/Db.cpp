#include "core/db/Db.h"

#include "core/Helpers.h"
#include "core/db/Dialect.h"
#include "core/db/SqliteText.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <sqlite3.h>

namespace sd {

namespace {
QAtomicInt gConnectionCounter;
QAtomicInt gLockWaitMs(15000);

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

QString Row::text(const QString& col) const
{
    const QVariant v = value(col);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // Whole numbers read back from float columns print without ".0", as the old server did.
    if (v.typeId() == QMetaType::Double)
        return mdlMain::NumberText(v.toDouble());
    return v.toString();
}

double Row::num(const QString& col) const
{
    const QVariant v = value(col);
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}

QDate Row::date(const QString& col) const
{
    const QVariant v = value(col);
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

Db::Db(ConnectionConfig cfg) : cfg_(std::move(cfg))
{
    name_ = QStringLiteral("sd_conn_%1").arg(gConnectionCounter.fetchAndAddOrdered(1));
}

Db::~Db()
{
    direct_.reset();
    for (QSqlQuery* q : std::as_const(cache_))
        delete q;
    cache_.clear();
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
}

void Db::reopen()
{
    direct_.reset();
    for (QSqlQuery* q : std::as_const(cache_))
        delete q;
    cache_.clear();
    depth_ = 0;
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

QSqlQuery& Db::run(const QString& sql, const Params& params)
{
    if (lost_) {
        // Inside a unit of work the server has forgotten it: it fails whole, and the next one
        // starts on a new connection.
        if (depth_ > 0)
            throw DbError(DbError::Kind::Connection, lostMessage(), QString(), sql);
        reopen();
    }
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

int Db::exec(const QString& sql, const Params& params)
{
    QSqlQuery& q = run(sql, params);
    const int n = q.numRowsAffected();
    q.finish();
    return n;
}

QVector<Row> Db::rows(const QString& sql, const Params& params)
{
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

std::optional<Row> Db::first(const QString& sql, const Params& params)
{
    QSqlQuery& q = run(sql, params);
    std::optional<Row> out;
    if (q.next())
        out = Row(q.record());
    q.finish();
    return out;
}

QVariant Db::scalar(const QString& sql, const Params& params)
{
    QSqlQuery& q = run(sql, params);
    QVariant v;
    if (q.next())
        v = q.value(0);
    q.finish();
    return v;
}

qint64 Db::insertReturningId(const QString& sql, const Params& params, const QString& idColumn)
{
    return scalar(sql + QStringLiteral(" RETURNING ") + idColumn, params).toLongLong();
}

void Db::execDdl(const QString& ddl)
{
    const QString sql = dialect::expandDdl(cfg_.engine, ddl);
    // Cached statements may describe the old shape of a table.
    for (QSqlQuery* q : std::as_const(cache_))
        delete q;
    cache_.clear();
    QSqlQuery q(handle());
    if (!q.exec(sql))
        fail(q.lastError(), sql);
}

// ---- transactions -------------------------------------------------------------------------

void Db::begin()
{
    if (depth_ == 0) {
        const QString sql = cfg_.engine == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN");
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
    if (depth_ == 1)
        exec(QStringLiteral("COMMIT"));
    --depth_;
}

void Db::rollback()
{
    if (depth_ <= 0)
        return;
    depth_ = 0;
    if (lost_)
        return;  // the server ended the transaction with the connection
    try {
        exec(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // The server may have ended the transaction already (a lost connection).
    }
}

void Db::lockTable(const QString& table)
{
    if (depth_ == 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Numbers for %1 must be drawn inside a transaction.").arg(table));
    if (cfg_.engine == Engine::PostgreSQL)
        scalar(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext(?))"), {cfg_.pgSchema + u'.' + table.toLower()});
    // SQLite: begin() took the database's write lock already.
}

QString Db::likeCondition(const QString& column, const QString& pattern, Params& params) const
{
    const QString like = column + QStringLiteral(" LIKE ? ESCAPE '\\'");
    QString prefix;
    if (cfg_.engine == Engine::SQLite) {
        for (int i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern.at(i);
            if (c == u'%' || c == u'_')
                break;
            prefix += c == u'\\' && i + 1 < pattern.size() ? pattern.at(++i) : c;
        }
    }
    if (prefix.isEmpty()) {
        params << pattern;
        return like;
    }
    // The literal start as a range in the column's own order (its case-blind collation): every
    // text that starts with it, in any case, lies between it and it followed by the last character.
    params << prefix << prefix + QString::fromUcs4(U"\U0010FFFF") << pattern;
    return QStringLiteral("(%1 >= ? AND %1 < ? AND %2)").arg(column, like);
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
