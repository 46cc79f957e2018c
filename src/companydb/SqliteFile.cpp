/*
 * Works on a SQLite file through the sqlite3 C interface, with Handle owning one connection for
 * one scope. Copy counts the source's rows and copies its pages inside one read transaction, then
 * returns the counts. Those counts can go to ReadBack as expected, which checks the file's
 * structure and compares the tables. Failures travel as AdminError, except from ReadBack, which
 * returns them as text.
 */
#include "companydb/SqliteFile.h"

#include "companydb/AdminError.h"
#include "core/db/SqliteText.h"

#include <QFile>
#include <sqlite3.h>

namespace companydb::sqlitefile {

Handle::Handle(const QString& path, bool readOnly, bool create) : path_(path)
{
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &h_, flags, nullptr) != SQLITE_OK ||
        sd::sqlitetext::registerOn(h_) != SQLITE_OK) {
        // The message belongs to the connection, so it is read before the close. The close is
        // needed here because a constructor that throws never reaches its destructor.
        const QString why = QString::fromUtf8(sqlite3_errmsg(h_));
        sqlite3_close(h_);
        h_ = nullptr;
        throw AdminError(QStringLiteral("The data file %1 cannot be opened: %2").arg(path, why));
    }
}

Handle::~Handle() { sqlite3_close(h_); }

int Handle::exec(const char* sql) { return sqlite3_exec(h_, sql, nullptr, nullptr, nullptr); }

// An SQL error comes back in place of the value, and no row gives an empty string. The caller must
// know what a good answer looks like, as ReadBack does with "ok".
QString Handle::text(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    QString out;
    if (sqlite3_prepare_v2(h_, sql, -1, &st, nullptr) != SQLITE_OK) {
        out = QString::fromUtf8(sqlite3_errmsg(h_));
    } else {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        else if (rc != SQLITE_DONE)
            out = QString::fromUtf8(sqlite3_errmsg(h_));
    }
    sqlite3_finalize(st);
    return out;
}

RowCounts Handle::rows()
{
    QStringList tables;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h_, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr) != SQLITE_OK)
        throw AdminError(QStringLiteral("The data file %1 cannot be read: %2").arg(path_, QString::fromUtf8(sqlite3_errmsg(h_))));
    while (sqlite3_step(st) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The loop above ends on an error just as it does on the last row; finalize returns the error
    // of the last step, so a half-read list of tables is not taken for a full one.
    const int rc = sqlite3_finalize(st);
    if (rc != SQLITE_OK)
        throw AdminError(QStringLiteral("The data file %1 cannot be read: %2").arg(path_, QString::fromUtf8(sqlite3_errstr(rc))));
    RowCounts out;
    for (const QString& t : tables) {
        // A table name cannot be bound, so it is quoted and its own quotes are doubled: a"b
        // becomes "a""b".
        const QByteArray sql = "SELECT COUNT(*) FROM \"" + QString(t).replace(u'"', QStringLiteral("\"\"")).toUtf8() + '"';
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(h_, sql.constData(), -1, &count, nullptr) != SQLITE_OK || sqlite3_step(count) != SQLITE_ROW) {
            const QString why = QString::fromUtf8(sqlite3_errmsg(h_));
            sqlite3_finalize(count);
            throw AdminError(QStringLiteral("The table %1 of %2 cannot be read: %3").arg(t, path_, why));
        }
        out.insert(t, sqlite3_column_int64(count, 0));
        sqlite3_finalize(count);
    }
    return out;
}

RowCounts Copy(const QString& source, const QString& target)
{
    Handle from(source, true);
    sqlite3_busy_timeout(from.raw(), 10000);
    // One read of the source: the counts and the pages of the same moment (writers go on in the log).
    if (from.exec("BEGIN") != SQLITE_OK)
        throw AdminError(QStringLiteral("The data file %1 cannot be read.").arg(source));
    // BEGIN alone takes no snapshot; the first SELECT in here does, and the backup below reads
    // through the same connection and so the same snapshot.
    const RowCounts counts = from.rows();
    Handle to(target, false, true);
    sqlite3_backup* b = sqlite3_backup_init(to.raw(), "main", from.raw(), "main");
    const int rc = b ? sqlite3_backup_step(b, -1) : sqlite3_errcode(to.raw());
    // Finish does not report a step that stopped on a busy or locked database, so the step must
    // also have ended in SQLITE_DONE. Without a backup object both codes hold the error left on
    // the target.
    const int done = b ? sqlite3_backup_finish(b) : rc;
    from.exec("COMMIT");
    if (rc != SQLITE_DONE || done != SQLITE_OK)
        throw AdminError(QStringLiteral("The database could not be copied: %1").arg(QString::fromUtf8(sqlite3_errstr(rc == SQLITE_DONE ? done : rc))));
    // The copy stands alone: its log folded in, not waiting for another program's checkpoint.
    to.exec("PRAGMA journal_mode=DELETE");
    return counts;
}

QString ReadBack(const QString& path, const RowCounts* expected)
{
    try {
        Handle db(path, true);
        // Asks for a map of 4 GiB and, below, a cache of 256 MiB (a negative size counts KiB).
        // They affect speed alone, so their results are not looked at.
        db.exec("PRAGMA mmap_size=4294967296");
        db.exec("PRAGMA cache_size=-262144");
        const QString check = db.text("PRAGMA quick_check");
        if (check != QLatin1String("ok"))
            return check;
        if (expected && !expected->isEmpty()) {
            const RowCounts found = db.rows();
            // Tables that expected does not name are not compared. The default of -1 tells a
            // missing table from an empty one: expected 0, found -1, is a fault.
            for (auto it = expected->begin(); it != expected->end(); ++it)
                if (found.value(it.key(), -1) != it.value())
                    return QStringLiteral("the table %1 holds %2 rows, not %3").arg(it.key()).arg(found.value(it.key(), -1)).arg(it.value());
        } else {
            db.rows();
        }
    } catch (const AdminError& e) {
        return e.message();
    }
    return QString();
}

}  // namespace companydb::sqlitefile
