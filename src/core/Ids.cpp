/*
 * Draws the next number of a column by asking the database for its maximum plus one. Table and
 * column names become part of the SQL text and are therefore checked first, while values in the
 * condition travel as bound parameters.
 */
#include "core/Ids.h"

#include "core/db/Connections.h"

#include <QRegularExpression>

namespace mdlControlManager {

namespace {
void checkName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!re.match(name).hasMatch())
        throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("'%1' is not a table or column name.").arg(name));
}
}  // namespace

qint64 GetNextID(sd::Db& db, const QString& Table, const QString& Field, const QString& Where, const sd::Params& params)
{
    checkName(Table);
    checkName(Field);
    // Locked before the maximum is read: a lock taken afterwards would let two transactions read
    // the same maximum.
    if (db.inTransaction())
        db.lockTable(Table);
    QString sql = QStringLiteral("SELECT MAX(%1) + 1 FROM %2").arg(Field, Table);
    if (!Where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + Where;
    const QVariant v = db.scalar(sql, params);
    // MAX over no rows is Null and Null + 1 stays Null, so numbering starts at 1.
    if (v.isNull())
        return 1;
    return static_cast<qint64>(v.toDouble());
}

qint64 GetNextID(const QString& Table, const QString& Field, const QString& Where, const sd::Params& params)
{
    return GetNextID(sd::gcnCompany(), Table, Field, Where, params);
}

}  // namespace mdlControlManager
