// The schema (DDL, tables and columns that exist) and the engines' forms of a text condition or order.
#include "core/db/DbInternal.h"

#include "core/db/Dialect.h"
#include "core/db/LikeOrder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>

namespace sd {

void Db::execDdl(const QString& ddl)
{
    if (holding())
        sendHeld(nullptr, {});
    const QString sql = dialect::expandDdl(cfg_.engine, ddl);
    // Cached statements may describe the old shape of a table.
    dropStatements();
    forgetPipePrepared(true);
    ++roundTrips_;
    dbi::gRoundTrips.fetchAndAddRelaxed(1);
    QSqlQuery q(handle());
    if (!q.exec(sql))
        fail(q.lastError(), sql);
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

QString Db::inIds(const QString& column, const QList<qint64>& ids, Params& params) const
{
    QStringList text;
    text.reserve(ids.size());
    for (const qint64 id : ids)
        text << QString::number(id);
    if (cfg_.engine == Engine::PostgreSQL) {
        params << u'{' + text.join(u',') + u'}';
        return column + QStringLiteral(" = ANY(CAST(? AS BIGINT[]))");
    }
    params << u'[' + text.join(u',') + u']';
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

QStringList Db::caseSensitiveTextColumns(const QString& table)
{
    QStringList out;
    if (cfg_.engine == Engine::SQLite) {
        const QVector<Row> cols = rows(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?)"), {table});
        for (const Row& c : cols) {
            const QString type = c.text(QStringLiteral("type")).toUpper();
            // A generated id is matched as the engine wrote it, never as typed.
            if (c.text(QStringLiteral("dflt_value")).contains(QLatin1String("random"), Qt::CaseInsensitive))
                continue;
            if (!type.contains(QLatin1String("TEXT")) && !type.contains(QLatin1String("CHAR")) &&
                !type.contains(QLatin1String("CLOB")))
                continue;
            const QByteArray t = table.toUtf8(), n = c.text(QStringLiteral("name")).toUtf8();
            const char* collation = nullptr;
            if (sqlite3_table_column_metadata(sqlite_, nullptr, t.constData(), n.constData(), nullptr, &collation, nullptr,
                                              nullptr, nullptr) != SQLITE_OK)
                throw dbi::sqliteError(sqlite_, QStringLiteral("column metadata of ") + table);
            if (!collation || qstricmp(collation, "NOCASE") != 0)
                out << c.text(QStringLiteral("name"));
        }
        return out;
    }
    for (const Row& c : rows(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                                            "current_schema() AND table_name = lower(?) AND data_type IN "
                                            "('text', 'character varying', 'character') AND COALESCE(column_default, '') "
                                            "NOT LIKE '%random%' ORDER BY ordinal_position"),
                             {table}))
        out << c.text(QStringLiteral("column_name"));
    return out;
}

QStringList Db::checkAndTidy()
{
    if (depth_ > 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("The database is checked outside a unit of work."));
    QStringList findings;
    if (cfg_.engine == Engine::SQLite) {
        for (const Row& r : rows(QStringLiteral("PRAGMA integrity_check"))) {
            const QString line = r.text(0);
            if (line.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
                findings << line;
        }
        for (const Row& r : rows(QStringLiteral("PRAGMA foreign_key_check"))) {
            QStringList fields;
            for (int i = 0; i < r.count(); ++i)
                fields << r.text(i);
            findings << QStringLiteral("foreign key: ") + fields.join(u'|');
        }
        exec(QStringLiteral("ANALYZE"));
        exec(QStringLiteral("VACUUM"));
        return findings;
    }
    for (const Row& r : rows(QStringLiteral("SELECT i.indexrelid::regclass::text AS ix FROM pg_index i JOIN pg_class c ON "
                                            "c.oid = i.indrelid JOIN pg_namespace n ON n.oid = c.relnamespace WHERE "
                                            "n.nspname = current_schema() AND (NOT i.indisvalid OR NOT i.indisready)")))
        findings << QStringLiteral("index not valid: ") + r.text(0);
    const QVector<Row> tables = rows(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                                    "current_schema() AND table_type = 'BASE TABLE' ORDER BY table_name"));
    for (const Row& t : tables)
        execDdl(QStringLiteral("VACUUM ANALYZE \"%1\"").arg(t.text(0).replace(u'"', QStringLiteral("\"\""))));
    return findings;
}

void Db::renameTable(const QString& from, const QString& to)
{
    execDdl(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(from, to));
}

void Db::restartIdentity(const QString& table, const QString& column)
{
    if (cfg_.engine == Engine::SQLite) {
        if (tableExists(QStringLiteral("sqlite_sequence")))
            exec(QStringLiteral("UPDATE sqlite_sequence SET seq = COALESCE((SELECT MAX(%1) FROM %2), 0) WHERE name = ? "
                                "COLLATE NOCASE")
                     .arg(column, table),
                 {table});
        return;
    }
    scalar(QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), COALESCE((SELECT MAX(%1) FROM %2), 0) + 1, false)")
               .arg(column, table),
           {table.toLower(), column.toLower()});
}

}  // namespace sd
