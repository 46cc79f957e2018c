// SQLite: the process's settings, opening a data file, and statements run through the engine's
// own interface (prepared once per connection, values bound and rows read as Qt's driver does).
#include "core/db/DbInternal.h"

#include "core/db/SqliteText.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <mutex>

namespace sd {

namespace dbi {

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

}  // namespace dbi

void Db::connectSqlite()
{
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
}

namespace dbi {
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
}  // namespace dbi

Db::SqliteStatement* Db::sqlitePrepare(const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    const void* tail = nullptr;
    if (sqlite3_prepare16_v2(sqlite_, sql.utf16(), static_cast<int>(sql.size() * sizeof(QChar)), &st, &tail) != SQLITE_OK) {
        const DbError e = dbi::sqliteError(sqlite_, sql);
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
    return new SqliteStatement(st);
}

Db::SqliteStatement& Db::sqliteStatement(const QString& sql)
{
    if (SqliteStatement* known = sqliteCache_.value(sql)) {
        known->lastRun = ++sqliteRuns_;
        return *known;
    }
    SqliteStatement* made = sqlitePrepare(sql);
    // The texts of multi-row inserts and IN lists vary with their rows: the cache keeps to a
    // bound by letting the half least recently run go (a statement still handing out rows stays).
    if (sqliteCache_.size() >= 256) {
        std::vector<quint64> runs;
        runs.reserve(static_cast<size_t>(sqliteCache_.size()));
        for (const SqliteStatement* old : std::as_const(sqliteCache_))
            runs.push_back(old->lastRun);
        std::nth_element(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2), runs.end());
        const quint64 keepFrom = runs[runs.size() / 2];
        for (auto it = sqliteCache_.begin(); it != sqliteCache_.end();) {
            if ((*it)->lastRun < keepFrom && !sqlite3_stmt_busy((*it)->st)) {
                delete *it;
                it = sqliteCache_.erase(it);
            } else {
                ++it;
            }
        }
    }
    made->lastRun = ++sqliteRuns_;
    sqliteCache_.insert(sql, made);
    return *made;
}

QVariant Db::sqliteValue(sqlite3_stmt* st, int column)
{
    return dbi::sqliteValue(st, column);
}

namespace dbi {

QVariant sqliteValue(sqlite3_stmt* st, int column)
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

}  // namespace dbi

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
                            QMetaType(dbi::declaredType(sqlite3_column_decltype(st, i), sqlite3_column_type(st, i))),
                            QString::fromUtf8(sqlite3_column_table_name(st, i)).remove(u'"'));
            field.setSqlType(sqlite3_column_type(st, i));
            s.columns.append(field);
        }
        s.places = std::make_shared<const ColumnPlaces>(s.columns);
    }
    QVariantList values;
    values.reserve(n);
    for (int i = 0; i < n; ++i)
        values.append(sqliteValue(st, i));
    return Row(s.columns, std::move(values), s.places);
}

int Db::sqliteRun(const QString& sql, const Params& params, const SqliteRowFn& onRow, qint64* lastId)
{
    ++roundTrips_;
    dbi::gRoundTrips.fetchAndAddRelaxed(1);
    SqliteStatement* kept = &sqliteStatement(sql);
    // The kept statement may still be handing rows to a caller that reads the same text again
    // while it takes a row (a tree read level by level): this run then takes one of its own.
    std::unique_ptr<SqliteStatement> own;
    if (sqlite3_stmt_busy(kept->st))
        own.reset(sqlitePrepare(sql));
    SqliteStatement& s = own ? *own : *kept;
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
            rc = dbi::bindSqlite(st, i + 1, converted.constLast());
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
        throw dbi::sqliteError(sqlite_, sql);
    }
    if (lastId)
        *lastId = sqlite3_last_insert_rowid(sqlite_);
    return sqlite3_changes(sqlite_);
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
}  // namespace

void Db::sqliteEachReadOnly(const QString& sql, const Params& params, const std::function<bool(const Row&)>& fn)
{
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
                                  : dbi::sqliteError(sqlite_, sql);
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
    // A read that runs past its time is interrupted between the engine's steps.
    QElapsedTimer clock;
    clock.start();
    struct Limit {
        QElapsedTimer* clock;
        qint64 ms;
    } limit{&clock, readTimeLimitMs()};
    sqlite3_progress_handler(
        sqlite_, 10000, [](void* p) { return static_cast<Limit*>(p)->clock->hasExpired(static_cast<Limit*>(p)->ms) ? 1 : 0; },
        &limit);
    try {
        sqliteRun(sql, params, [&fn](SqliteStatement& s) { return fn(sqliteRow(s)); });
    } catch (const DbError& e) {
        sqlite3_progress_handler(sqlite_, 0, nullptr, nullptr);
        if (e.nativeCode() == QString::number(SQLITE_INTERRUPT))
            throw DbError(DbError::Kind::Other, readTimeLimitMessage(), e.nativeCode(), sql);
        throw;
    } catch (...) {
        sqlite3_progress_handler(sqlite_, 0, nullptr, nullptr);
        throw;
    }
    sqlite3_progress_handler(sqlite_, 0, nullptr, nullptr);
}

}  // namespace sd
