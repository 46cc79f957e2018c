#pragma once
// What the files of the database layer share among themselves; callers use Db.h.

#include "core/db/Db.h"

#include <QAtomicInt>
#include <QSqlRecord>
#include <sqlite3.h>

namespace sd {

namespace dbi {
// Statements sent to the engines by all connections (Db::totalRoundTrips).
extern QAtomicInteger<qint64> gRoundTrips;
// Db::CommitDrop, for the next message that carries a commit.
extern QAtomicInt gCommitDrop;

QString lostMessage();
// The kind of an engine's error: the one place where both engines' codes are told apart.
DbError::Kind classifySqlite(int ext);
DbError::Kind classifyPostgres(const QString& state);
// The connection's last error as the program tells it: the busy message for a busy database.
DbError sqliteError(sqlite3* db, const QString& sql);
// PostgreSQL prepares only data statements; the rest (SET, BEGIN, CREATE ...) run as they are.
bool preparable(Engine engine, const QString& sql);
// SQLite's settings for the whole process, made before its first connection.
void configureSqlite();
// SQLite: a value bound as the Qt driver binds it (a text without a copy: it must outlive the
// run); a column's value as the driver reads it; the type the driver gives a declared type.
int bindSqlite(sqlite3_stmt* st, int i, const QVariant& v);
QVariant sqliteValue(sqlite3_stmt* st, int column);
QMetaType::Type declaredType(const char* declared, int firstRowType);
// A value's text and figure as Row::text and Row::num give them (RowCells gives the same).
QString textOf(const QVariant& v);
double numOf(const QVariant& v);
// The date an ISO text starts with ("2026-04-06", or that and a time), as Row::date gives it:
// invalid when it starts with none.
QDate dateOfText(QStringView text);
}  // namespace dbi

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
    std::shared_ptr<const ColumnPlaces> places;
    QList<QByteArray> names;
};

}  // namespace sd
