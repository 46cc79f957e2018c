#include "maintenance/engine/QueryAnalyser.h"

#include <QRegularExpression>

namespace maintenance {

QString AffectQuestion(int affected)
{
    return QStringLiteral("This will affect ") + QString::number(affected) +
           QStringLiteral(" Records. Are you sure you want to continue");
}

QString ChangeRefusal()
{
    return QStringLiteral("This statement would change the company's data or tables. Tick \"Allow changes\" and "
                          "confirm with your password to run it. Nothing was run.");
}

QString WrongPasswordRefusal()
{
    return QStringLiteral("The password is not the administrator's. Nothing was run.");
}

namespace {

// The engines tell a count of rows only for a statement that writes rows (a DDL statement may
// report the count of the write before it).
bool countsRows(const QString& sql)
{
    const QString verb = sql.trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 0).toUpper();
    return verb == QLatin1String("INSERT") || verb == QLatin1String("UPDATE") || verb == QLatin1String("DELETE") ||
           verb == QLatin1String("REPLACE") || verb == QLatin1String("WITH");
}

// The names of a query's columns when it found no row: the query joined to one row, so that the
// engine answers with a row of Nulls under its columns.
QStringList columnsOfEmpty(sd::Db& db, QString sql)
{
    sql = sql.trimmed();
    while (sql.endsWith(u';'))
        sql = sql.chopped(1).trimmed();
    QStringList out;
    try {
        db.eachReadOnly(QStringLiteral("SELECT q.* FROM (SELECT 1 AS one) o LEFT JOIN (%1\n) q ON 1 = 1").arg(sql), {},
                        [&](const sd::Row& r) {
                            for (int i = 0; i < r.count(); ++i)
                                out << r.name(i);
                            return false;
                        });
    } catch (const sd::DbError&) {
        // A query that cannot stand inside another shows no columns.
    }
    return out;
}

}  // namespace

QString MaskSecrets(const QString& sql)
{
    static const QRegularExpression after(QStringLiteral("(\\bPASSWORD\\s+|\\w*(?:pwd|password)\\w*\\s*(?:=|<>|!=)\\s*)'(?:[^']|'')*'"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression literal(QStringLiteral("'(?:[^']|'')*'"));
    QString out = sql;
    // An insert names its columns apart from its values: every text of it is hidden.
    if (sql.trimmed().startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive) &&
        (sql.contains(QLatin1String("pwd"), Qt::CaseInsensitive) || sql.contains(QLatin1String("password"), Qt::CaseInsensitive)))
        return out.replace(literal, QStringLiteral("'***'"));
    out.replace(after, QStringLiteral("\\1'***'"));
    return out;
}

bool IsSecretColumn(const QString& name)
{
    const QString n = name.toLower();
    return n.contains(QLatin1String("pwd")) || n.contains(QLatin1String("password")) || n.contains(QLatin1String("passwd"));
}

StatementRun RunStatement(sd::Db& db, const QString& sql, const StatementGuards& guards)
{
    StatementRun out;
    try {
        db.eachReadOnly(sql, {}, [&](const sd::Row& r) {
            QSqlRecord rec = r.record();
            for (int i = 0; i < rec.count(); ++i)
                if (IsSecretColumn(rec.fieldName(i)) && !rec.isNull(i))
                    rec.setValue(i, QStringLiteral("********"));
            out.rows.push_back(sd::Row(rec));
            return true;
        });
        if (out.rows.isEmpty())
            out.columns = columnsOfEmpty(db, sql);
        else
            for (int i = 0; i < out.rows.first().count(); ++i)
                out.columns << out.rows.first().name(i);
        out.outcome = StatementRun::Outcome::Read;
        return out;
    } catch (const sd::DbError& e) {
        if (e.kind() != sd::DbError::Kind::ReadOnly) {
            out.outcome = StatementRun::Outcome::Failed;
            out.message = e.message();
            return out;
        }
    }
    out.rows.clear();
    const Leave leave = guards.allowChange ? guards.allowChange() : Leave::NotAllowed;
    if (leave != Leave::Given) {
        out.outcome = StatementRun::Outcome::Refused;
        out.message = leave == Leave::WrongPassword ? WrongPasswordRefusal()
                      : leave == Leave::Cancelled   ? QStringLiteral("Nothing was run.")
                                                    : ChangeRefusal();
        return out;
    }
    try {
        sd::Transaction tx(db);
        const int n = db.exec(sql);
        out.affected = countsRows(sql) ? qMax(n, 0) : 0;
        if (out.affected > 0 && !(guards.confirmAffected && guards.confirmAffected(out.affected))) {
            out.outcome = StatementRun::Outcome::RolledBack;
            return out;  // the unit rolls back as it ends
        }
        tx.commit();
        out.outcome = StatementRun::Outcome::Committed;
    } catch (const sd::DbError& e) {
        out.outcome = StatementRun::Outcome::Failed;
        out.message = e.message();
    }
    return out;
}

}  // namespace maintenance
