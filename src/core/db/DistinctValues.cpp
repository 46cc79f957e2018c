#include "core/db/DistinctValues.h"

namespace sd {

namespace {

// More values than this and a probe each would cost more than one read of the rows.
constexpr int kMostProbes = 24;

}  // namespace

QVector<QVariant> DistinctValues(Db& db, const QString& column, const QString& table, const QString& from, const QString& where,
                                 const Params& params)
{
    QVector<QVariant> values;
    QVector<QVariant> carried;  // every value any row of the table carries, ascending
    if (db.isPostgres()) {
        const QString bare = column.mid(column.lastIndexOf(u'.') + 1);
        const QString next = QStringLiteral("SELECT MIN(%1) AS Value FROM %2").arg(bare, table);
        for (;;) {
            const auto row = carried.isEmpty() ? db.first(next) : db.first(next + QStringLiteral(" WHERE %1 > ?").arg(bare), {carried.last()});
            if (!row || row->isNull(0))
                break;
            carried << row->value(0);
            if (carried.size() > kMostProbes)
                break;
        }
    }
    if (!db.isPostgres() || carried.size() > kMostProbes) {
        for (const Row& row : db.rows(QStringLiteral("SELECT DISTINCT %1 AS Value FROM %2 WHERE %3 ORDER BY %1").arg(column, from, where),
                                      params))
            values << row.value(0);
        // The server puts a null last: first, as SQLite does.
        if (!values.isEmpty() && values.last().isNull())
            values.prepend(values.takeLast());
        return values;
    }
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
    for (const QVariant& value : carried)
        if (found(QStringLiteral("= ?"), {value}))
            values << value;
    return values;
}

}  // namespace sd
