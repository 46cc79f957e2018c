#include "reports/engine/CellText.h"

#include "core/Helpers.h"

#include <QDateTime>
#include <QRegularExpression>
#include <charconv>

namespace reports {

namespace {
// dd-MMM-yyyy; a report's rows come date by date, so each thread keeps its last date's text.
QString dayText(const QDate& d)
{
    thread_local QDate last;
    thread_local QString lastText;
    if (d != last || lastText.isEmpty()) {
        lastText = d.toString(QLatin1String(mdlMain::kShortDateFormat));
        last = d;
    }
    return lastText;
}

// Only a text shaped "dddd-dd-dd..." can be an ISO date: others skip the pattern.
bool mayBeIsoDate(const QString& t)
{
    return t.size() >= 10 && t[4] == u'-' && t[7] == u'-' && t[0].isDigit();
}

QString dateTimeText(const QDateTime& dt)
{
    const QString day = dayText(dt.date());
    if (dt.time() == QTime(0, 0))
        return day;
    return day + u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
}

// A whole number's digits written straight (the general conversion goes by the locale's rules).
QString wholeText(const QVariant& value, int id)
{
    char buf[24];
    const auto [end, ec] = id == QMetaType::ULongLong
                               ? std::to_chars(buf, buf + sizeof buf, value.toULongLong())
                               : std::to_chars(buf, buf + sizeof buf, value.toLongLong());
    if (ec != std::errc())
        return value.toString();
    return QString::fromLatin1(buf, static_cast<qsizetype>(end - buf));
}

}  // namespace

bool IsNumberType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

namespace {
// The shapes the reports write themselves, read by hand: the general parser costs a time-zone
// look-up per call, and a long statement reads a date back from every row. Anything else (or a
// day that does not exist) goes to the general parser.
int digitsAt(QStringView t, qsizetype from, qsizetype count)
{
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

int monthAt(QStringView t, qsizetype from)
{
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QStringView m = t.mid(from, 3);
    for (int i = 0; i < 12; ++i)
        if (m == QLatin1String(names[i], 3))
            return i + 1;
    return -1;
}

QDate quickDate(QStringView t)
{
    const qsizetype n = t.size();
    int y = -1, m = -1, d = -1;
    if (n == 10 && t[4] == u'-' && t[7] == u'-') {
        y = digitsAt(t, 0, 4), m = digitsAt(t, 5, 2), d = digitsAt(t, 8, 2);
    } else if (n == 11 && t[2] == t[6] && (t[2] == u'-' || t[2] == u'/')) {
        d = digitsAt(t, 0, 2), m = monthAt(t, 3), y = digitsAt(t, 7, 4);
    } else if (n == 10 && t[1] == u'-' && t[5] == u'-') {
        d = digitsAt(t, 0, 1), m = monthAt(t, 2), y = digitsAt(t, 6, 4);
    } else if (n == 10 && t[2] == t[5] && (t[2] == u'-' || t[2] == u'/')) {
        d = digitsAt(t, 0, 2), m = digitsAt(t, 3, 2), y = digitsAt(t, 6, 4);
    }
    if (y < 0 || m < 0 || d < 0)
        return {};
    return QDate(y, m, d);
}
}  // namespace

QDate ParseDateText(const QString& text)
{
    const QString t = text.trimmed();
    if (const QDate quick = quickDate(t); quick.isValid())
        return quick;
    for (const char* f : {"yyyy-MM-dd", "dd-MMM-yyyy", "dd/MMM/yyyy", "dd/MM/yyyy", "dd-MM-yyyy", "d-MMM-yyyy", "d/M/yyyy"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid())
            return d;
    }
    return {};
}

QString CellText(const QVariant& value, QMetaType fieldType)
{
    if (value.isNull() || !value.isValid())
        return {};
    const int id = value.typeId();
    if (id == QMetaType::QDate)
        return dayText(value.toDate());
    if (id == QMetaType::QDateTime)
        return dateTimeText(value.toDateTime());
    if (id == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::ULongLong)
        return wholeText(value, id);
    if (IsNumberType(id))
        return mdlMain::NumberText(value.toDouble());
    const QString text = value.toString();
    if (id == QMetaType::QString && fieldType.isValid() && IsNumberType(fieldType.id())) {
        // A server's exact numeric comes as text.
        if (const auto n = mdlMain::ParseNumber(text))
            return mdlMain::NumberText(*n);
    }
    // SQLite keeps dates and times as ISO texts; they show as the server's dates do.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(?:[T ](\\d{2}:\\d{2}(?::\\d{2}(?:\\.\\d+)?)?))?$"));
    if (!mayBeIsoDate(text))
        return text;
    const QRegularExpressionMatch m = iso.match(text);
    if (m.hasMatch()) {
        const QDate d = QDate::fromString(m.captured(1), Qt::ISODate);
        if (d.isValid()) {
            if (m.captured(2).isEmpty())
                return dayText(d);
            const QTime t = QTime::fromString(m.captured(2).left(8), m.captured(2).size() >= 8 ? QStringLiteral("HH:mm:ss")
                                                                                                : QStringLiteral("HH:mm"));
            if (t.isValid())
                return dateTimeText(QDateTime(d, t));
        }
    }
    return text;
}

}  // namespace reports
