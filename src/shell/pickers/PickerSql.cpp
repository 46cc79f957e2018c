/*
 * Escapes LIKE texts, parses id lists and builds placeholders for the pickers' SQL.
 */
#include "shell/pickers/PickerSql.h"

#include <QStringList>

namespace pickers {

QString LikeEscape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (QChar c : text) {
        // The backslash is escaped too, or a typed one would act on the character after it: 50%_a
        // becomes 50\%\_a.
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

QList<qint64> ParseIdList(const QString& ids)
{
    QList<qint64> out;
    for (const QString& entry : ids.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        // toLongLong returns 0 on failure, so ok decides: "1,x, 3" gives 1 and 3.
        const qint64 v = entry.trimmed().toLongLong(&ok);
        if (ok)
            out << v;
    }
    return out;
}

QString Placeholders(int n)
{
    QStringList q;
    for (int i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(u',');
}

QString IdListCondition(const sd::Db& db, const QString& column, const QList<qint64>& ids, sd::Params& params)
{
    return db.inIds(column, ids, params);
}

}  // namespace pickers
