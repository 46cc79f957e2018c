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

}  // namespace sd
