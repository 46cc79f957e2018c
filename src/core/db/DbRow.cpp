#include "core/db/Db.h"
#include "core/db/DbInternal.h"

#include "core/Helpers.h"

namespace sd {

QVariant Row::value(const QString& col) const
{
    const int i = columns_.indexOf(col);
    if (i < 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Column '%1' is not in the result.").arg(col));
    return value(i);
}

const QSqlRecord& Row::record() const
{
    if (whole_)
        return columns_;
    if (!made_) {
        QSqlRecord rec = columns_;
        for (int i = 0; i < values_.size(); ++i)
            rec.setValue(i, values_.at(i));
        made_ = std::move(rec);
    }
    return *made_;
}

namespace dbi {
QString textOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    // Whole numbers read back from float columns print without ".0", as the old server did.
    if (v.typeId() == QMetaType::Double)
        return mdlMain::NumberText(v.toDouble());
    return v.toString();
}

double numOf(const QVariant& v)
{
    if (v.isNull())
        return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0.0;
}
}  // namespace dbi

using dbi::numOf;
using dbi::textOf;

QString Row::text(const QString& col) const { return textOf(value(col)); }
QString Row::text(int i) const { return textOf(value(i)); }
double Row::num(const QString& col) const { return numOf(value(col)); }
double Row::num(int i) const { return numOf(value(i)); }
QDate Row::date(const QString& col) const { return dateOf(value(col)); }
QDate Row::date(int i) const { return dateOf(value(i)); }

QDate dateOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString();
    return QDate::fromString(s.left(10), Qt::ISODate);
}

QDateTime Row::dateTime(const QString& col) const
{
    const QVariant v = value(col);
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    QString s = v.toString();
    s.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime dt = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDate::fromString(s.left(10), Qt::ISODate).startOfDay();
    return dt;
}

}  // namespace sd
