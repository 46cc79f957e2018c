/*
 * Turns the text of a date box into a date, or into nothing. Text of digits alone is cut up by its
 * length, and the parts it lacks come from base. Other text is split into runs of digits and of
 * letters, read as day, month and optional year. Both ways end in made, which refuses days the
 * calendar does not have.
 */
#include "core/TypedDate.h"

#include <QRegularExpression>
#include <QStringList>

namespace sd {

namespace {

std::optional<int> month(const QString& part)
{
    bool ok = false;
    const int n = part.toInt(&ok);
    // A number is passed on unchecked; 13 is refused later, when made finds no such date.
    if (ok)
        return n;
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString p = part.toLower();
    if (p.size() < 3)
        return std::nullopt;
    // Only the start has to match, so "Sept" and "December" are found as 9 and 12.
    for (int i = 0; i < 12; ++i)
        if (p.startsWith(QLatin1String(names[i])))
            return i + 1;
    return std::nullopt;
}

std::optional<int> year(const QString& part)
{
    bool ok = false;
    const int n = part.toInt(&ok);
    if (!ok || (part.size() != 2 && part.size() != 4))
        return std::nullopt;
    return part.size() == 2 ? 2000 + n : n;
}

std::optional<QDate> made(int y, std::optional<int> m, int d)
{
    if (!m)
        return std::nullopt;
    const QDate date(y, *m, d);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

}  // namespace

std::optional<QDate> TypedDate(const QString& text, const QDate& base, DatePart typedIn)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QDate b = base.isValid() ? base : QDate::currentDate();
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d+$"));
    if (digitsOnly.match(t).hasMatch()) {
        const auto two = [&](int at) { return t.mid(at, 2).toInt(); };
        switch (t.size()) {
        case 8: return made(t.mid(4).toInt(), two(2), two(0));
        case 6: return made(2000 + two(4), two(2), two(0));
        case 4:
            // With 29 Feb 2024 as base, "2027" typed in the year gives nothing, as 2027 has no
            // such day.
            if (typedIn == DatePart::Year)
                return made(t.toInt(), b.month(), b.day());
            return made(b.year(), two(2), two(0));
        case 1:
        case 2:
            switch (typedIn) {
            case DatePart::Day: return made(b.year(), b.month(), t.toInt());
            case DatePart::Month: return made(b.year(), t.toInt(), b.day());
            case DatePart::Year: return made(2000 + t.toInt(), b.month(), b.day());
            }
            return std::nullopt;
        default: return std::nullopt;
        }
    }
    // Day, month and year apart: by separators, or where digits and letters meet ("15Dec2026").
    static const QRegularExpression parts(QStringLiteral("\\d+|[A-Za-z]+"));
    static const QRegularExpression allowed(QStringLiteral("^[0-9A-Za-z/\\-. ]+$"));
    // The split below skips characters it does not know, so without this test "15#12" would pass
    // as 15 and 12.
    if (!allowed.match(t).hasMatch())
        return std::nullopt;
    QStringList p;
    for (auto it = parts.globalMatch(t); it.hasNext();)
        p << it.next().captured();
    if (p.size() < 2 || p.size() > 3)
        return std::nullopt;
    bool dayOk = false;
    const int day = p[0].toInt(&dayOk);
    // The length test refuses "015/12/2026", whose first part would otherwise count as 15.
    if (!dayOk || p[0].size() > 2)
        return std::nullopt;
    if (p.size() == 2)
        return made(b.year(), month(p[1]), day);
    const auto y = year(p[2]);
    if (!y)
        return std::nullopt;
    return made(*y, month(p[1]), day);
}

}  // namespace sd
