// Rows written many at a time, ids drawn for them, and the number locks of running numbers.
#include "core/db/DbInternal.h"

namespace sd {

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

}  // namespace sd
