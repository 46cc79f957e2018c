#include "core/db/KeySpan.h"

namespace sd {

QString KeySpan(Db& db, const QString& child, const QString& parents, const QString& key, const QString& condition,
                const Params& conditionParams, Params& params)
{
    if (!db.isPostgres())
        return QStringLiteral(" 1 = 1");
    // With MIN and MAX alone PostgreSQL looks for each by walking the key's index from that end,
    // past every row of the later (or earlier) periods; the count makes it read the period once.
    const auto span = db.first(QStringLiteral("SELECT MIN(%1) AS FirstKey, MAX(%1) AS LastKey, COUNT(*) AS Parents FROM %2 WHERE %3")
                                   .arg(key, parents, condition),
                               conditionParams);
    if (span && !span->isNull(QStringLiteral("FirstKey")))
        params << span->id(QStringLiteral("FirstKey")) << span->id(QStringLiteral("LastKey"));
    else
        params << qint64(0) << qint64(-1);
    return QStringLiteral(" %1 BETWEEN ? AND ?").arg(child);
}

}  // namespace sd
