#pragma once
// Search texts of the pickers go into LIKE patterns as bound values; these make the user's
// own %, _ and \ match themselves (every LIKE of the pickers says ESCAPE '\').

#include "core/db/Db.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace pickers {

// The text with \, % and _ escaped for a LIKE ... ESCAPE '\' pattern.
QString LikeEscape(const QString& text);
inline QString LikeAnywhere(const QString& text) { return u'%' + LikeEscape(text) + u'%'; }
inline QString LikeStarting(const QString& text) { return LikeEscape(text) + u'%'; }
inline const QString kEscape = QStringLiteral(" ESCAPE '\\'");

// A comma-separated id list ("1,3") as numbers; entries that are not whole numbers are dropped.
QList<qint64> ParseIdList(const QString& ids);
// "?,?,?" for n values.
QString Placeholders(int n);

// "column IN (the ids)" with the whole list bound as one value, however long it is (binding
// thousands of separate values costs more than the search itself).
QString IdListCondition(const sd::Db& db, const QString& column, const QList<qint64>& ids, sd::Params& params);

}  // namespace pickers
