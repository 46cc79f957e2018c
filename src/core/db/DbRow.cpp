/*
 * Turns the cells of a result row into text, numbers, dates and times. A case-blind hash table
 * built from the result's columns maps a name to its position; getters by name and by position
 * then pass the value through the same conversion helpers, so both give the same answer. A null
 * becomes an empty text, 0 or an invalid date, while an unknown column name throws.
 */
#include "core/db/Db.h"
#include "core/db/DbInternal.h"

#include "core/Helpers.h"

namespace sd {

// An open-addressing table: a slot holds a column's position plus one, and 0 marks it free. The
// size is a power of two, so a mask can wrap the probe, and at least twice the column count (for 5
// columns 8 is too small, so 16), so a probe for an absent name meets a free slot and ends.
ColumnPlaces::ColumnPlaces(const QSqlRecord& columns)
{
    const int n = columns.count();
    size_t size = 8;
    while (size < static_cast<size_t>(n) * 2)
        size *= 2;
    slots_.assign(size, 0);
    names_.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Dotted names are stored too, though they get no slot: the slots index this list, which
        // must stay in step with the columns.
        names_ << columns.fieldName(i);
        if (names_.constLast().contains(u'.'))
            continue;  // only a name with a dot finds it, by QSqlRecord's own rules (Row)
        for (size_t s = hashOf(names_.constLast()) & (size - 1);; s = (s + 1) & (size - 1)) {
            if (slots_[s] == 0) {
                slots_[s] = i + 1;
                break;
            }
            if (names_.at(slots_[s] - 1).compare(names_.constLast(), Qt::CaseInsensitive) == 0)
                break;  // the first of two alike is the one found
        }
    }
}

// Names differing only in case must hash alike, or the case-blind compare in indexOf would miss
// them.
size_t ColumnPlaces::hashOf(QStringView name)
{
    size_t h = 14695981039346656037ull;
    for (const QChar ch : name) {
        const char16_t c = ch.unicode();
        h = (h ^ (c < 0x80 ? (c >= u'A' && c <= u'Z' ? c + 32 : c) : ch.toCaseFolded().unicode())) * 1099511628211ull;
    }
    return h;
}

int ColumnPlaces::indexOf(const QString& name) const
{
    const size_t mask = slots_.size() - 1;
    for (size_t s = hashOf(name) & mask; slots_[s] != 0; s = (s + 1) & mask)
        if (names_.at(slots_[s] - 1).compare(name, Qt::CaseInsensitive) == 0)
            return slots_[s] - 1;
    return -1;
}

QVariant Row::value(const QString& col) const
{
    const int i = placeOf(col);
    if (i < 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Column '%1' is not in the result.").arg(col));
    return value(i);
}

const QSqlRecord& Row::record() const
{
    if (whole_)
        return columns_;
    // Built on the first request and kept, so rows read only by value skip the copy.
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
    return dbi::dateOfText(v.toString());
}

QDate dbi::dateOfText(QStringView text)
{
    text = text.left(10);
    // The usual form, yyyy-MM-dd, read by hand: a long read takes a date a row, and the general
    // reader costs twenty times as much. Anything else goes to it.
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const int year = mdlMain::DigitsAt(text, 0, 4), month = mdlMain::DigitsAt(text, 5, 2), day = mdlMain::DigitsAt(text, 8, 2);
        // An impossible date such as 2026-02-30 ends here as an invalid QDate and does not reach
        // the general reader.
        if (year >= 0 && month >= 0 && day >= 0)
            return QDate(year, month, day);
    }
    return QDate::fromString(text, Qt::ISODate);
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
    // An unreadable time still leaves the day: "2026-04-06 xx" gives the start of that day, and a
    // text without a date stays invalid.
    if (!dt.isValid())
        dt = QDate::fromString(s.left(10), Qt::ISODate).startOfDay();
    return dt;
}

}  // namespace sd
