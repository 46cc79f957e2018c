// How the engines' errors reach the program: busy, lost, taken (a unique key), read-only, not a
// database, or other. Both engines' codes are classified here and nowhere else.
#include "core/db/DbInternal.h"

#include <QSqlDriver>
#include <QSqlError>

namespace sd {

namespace dbi {

QString lostMessage()
{
    return QStringLiteral("The connection to the database server was lost. It is opened again at your next action.");
}

DbError::Kind classifySqlite(int ext)
{
    switch (ext & 0xff) {
    case SQLITE_CONSTRAINT:
        return (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY) ? DbError::Kind::UniqueViolation
                                                                                       : DbError::Kind::Other;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    // The write-ahead log's lock handshake lost to other connections too often in a row: the
    // database is as busy as when a lock is held too long, and a second try goes through.
    case SQLITE_PROTOCOL:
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

DbError sqliteError(sqlite3* db, const QString& sql)
{
    const int ext = sqlite3_extended_errcode(db);
    const DbError::Kind kind = dbi::classifySqlite(ext);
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

}  // namespace dbi

namespace {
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

bool Db::serverAnswers()
{
    QSqlQuery probe(handle());
    if (probe.exec(QStringLiteral("SELECT 1")))
        return true;
    // An error the server itself sent (an aborted unit of work, say) still shows it is there.
    const QString code = probe.lastError().nativeErrorCode();
    return !code.isEmpty() && dbi::classifyPostgres(code) != DbError::Kind::Connection;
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
                kind = dbi::classifySqlite(ext);
            }
        }
    } else {
        kind = dbi::classifyPostgres(code);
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
        msg = dbi::lostMessage();
    }
    throw DbError(kind, msg, code, sql);
}

}  // namespace sd
