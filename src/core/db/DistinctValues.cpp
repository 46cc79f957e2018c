#include "core/db/DistinctValues.h"

namespace sd {

QVector<QVariant> DistinctValues(Db& db, const QString& column, const QString& table, const QString& from, const QString& where,
                                 const Params& params)
{
    QVector<QVariant> values;
    if (!db.isPostgres()) {
        for (const Row& row : db.rows(QStringLiteral("SELECT DISTINCT %1 AS Value FROM %2 WHERE %3 ORDER BY %1").arg(column, from, where),
                                      params))
            values << row.value(0);
        return values;
    }
    const QString bare = column.mid(column.lastIndexOf(u'.') + 1);
    // One row is enough to keep a value: the server plans each probe for its own value and stops
    // at the first row it finds.
    const auto found = [&](const QString& test, const Params& value) {
        Params p = params;
        p << value;
        return db.first(QStringLiteral("SELECT 1 AS Found FROM %1 WHERE %2 AND %3 %4 LIMIT 1").arg(from, where, column, test), p)
            .has_value();
    };
    if (found(QStringLiteral("IS NULL"), {}))
        values << QVariant();
    QVariant last;
    for (;;) {
        const QString next = QStringLiteral("SELECT MIN(%1) AS Value FROM %2").arg(bare, table);
        const auto row = last.isNull() ? db.first(next) : db.first(next + QStringLiteral(" WHERE %1 > ?").arg(bare), {last});
        if (!row || row->isNull(0))
            break;
        last = row->value(0);
        if (found(QStringLiteral("= ?"), {last}))
            values << last;
    }
    return values;
}

}  // namespace sd
