/*
 * Builds the engine's emptying statement once and runs it either plainly or, on SQLite, between
 * dropping and recreating the table's triggers; both ways return the row count.
 */
#include "core/db/EmptyTable.h"

namespace sd {

QString emptyTableStatement(const Db& db, const QString& table)
{
    return db.isPostgres() ? QStringLiteral("TRUNCATE TABLE %1").arg(table) : QStringLiteral("DELETE FROM %1").arg(table);
}

qint64 emptyTable(Db& db, const QString& table)
{
    if (db.isPostgres()) {
        // TRUNCATE tells no row count; the count is read under the unit first.
        const qint64 held = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toLongLong();
        db.exec(emptyTableStatement(db, table));
        return held;
    }
    return db.exec(emptyTableStatement(db, table));
}

qint64 emptyTableWithoutRowTriggers(Db& db, const QString& table)
{
    // Checked on both engines: if a later step throws, only the caller's rollback brings the
    // dropped triggers back.
    if (!db.inTransaction())
        throw DbError(DbError::Kind::Other, QStringLiteral("A table is emptied inside a unit of work."));
    if (db.isPostgres())
        return emptyTable(db, table);
    // Read before any drop, since dropping a trigger also deletes its sqlite_master row and the
    // text needed to recreate it.
    const QVector<Row> triggers = db.rows(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE ORDER BY name"),
        {table});
    for (const Row& t : triggers)
        db.exec(QStringLiteral("DROP TRIGGER \"%1\"").arg(t.text(0)));
    const qint64 n = db.exec(emptyTableStatement(db, table));
    for (const Row& t : triggers)
        db.exec(t.text(1));
    return n;
}

}  // namespace sd
