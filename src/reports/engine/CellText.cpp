#include "reports/engine/CellText.h"

#include "core/Helpers.h"
#include "core/db/RowCells.h"
#include "core/NumberChars.h"

#include <QDateTime>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace reports {

namespace {
// dd-MMM-yyyy. A report's dates are few (a month has 31) and come again row after row: each
// thread keeps the texts of the last days it wrote, one place per day of a 64-day run.
const QString& dayText(const QDate& d)
{
    struct Day {
        qint64 jd = std::numeric_limits<qint64>::min();
        QString text;
    };
    thread_local std::array<Day, 64> days;
    const qint64 jd = d.toJulianDay();
    Day& day = days[static_cast<size_t>(jd & 63)];
    if (day.jd != jd || day.text.isEmpty()) {
        day.text = d.toString(QLatin1String(mdlMain::kShortDateFormat));
        day.jd = jd;
    }
    return day.text;
}

// Only a text shaped "dddd-dd-dd..." can be an ISO date: others are shown as they are.
bool mayBeIsoDate(QStringView t)
{
    return t.size() >= 10 && t[4] == u'-' && t[7] == u'-' && t[0].isDigit();
}

void appendDateTime(QString& out, const QDateTime& dt)
{
    out += dayText(dt.date());
    if (dt.time() != QTime(0, 0)) {
        out += u' ';
        out += dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
}

void appendLatin1(QString& out, const char* from, const char* to)
{
    const qsizetype at = out.size();
    out.resize(at + (to - from));
    QChar* p = out.data() + at;
    for (; from != to; ++from)
        *p++ = QLatin1Char(*from);
}

int twoDigitsAt(QStringView t, qsizetype at)
{
    const char16_t a = t[at].unicode(), b = t[at + 1].unicode();
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a - u'0') * 10 + (b - u'0');
}

// SQLite keeps dates and times as ISO texts ("yyyy-MM-dd", then "T" or a blank and "HH:mm",
// ":ss" and a fraction as they were written); they show as the server's dates do. Read by hand:
// a day book reads one from every row. false: the text is no such date and shows as it is.
bool appendIsoDate(QString& out, QStringView t)
{
    const qsizetype n = t.size();
    for (const qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    int hour = 0, minute = 0, second = 0;
    if (n > 10) {
        // [T ]HH:mm, then :ss, then .d...
        if (n < 16 || (t[10] != u'T' && t[10] != u' ') || t[13] != u':')
            return false;
        hour = twoDigitsAt(t, 11), minute = twoDigitsAt(t, 14);
        if (hour < 0 || minute < 0)
            return false;
        if (n > 16) {
            if (n < 19 || t[16] != u':' || (second = twoDigitsAt(t, 17)) < 0)
                return false;
            if (n > 19) {
                if (n < 21 || t[19] != u'.')
                    return false;
                for (qsizetype i = 20; i < n; ++i)
                    if (t[i] < u'0' || t[i] > u'9')
                        return false;
            }
        }
    }
    const QDate d(twoDigitsAt(t, 0) * 100 + twoDigitsAt(t, 2), twoDigitsAt(t, 5), twoDigitsAt(t, 8));
    if (!d.isValid())
        return false;
    if (n == 10) {
        out += dayText(d);
        return true;
    }
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return false;
    // Through the local time, as a server's time would come: a time a clock change skips moves on.
    appendDateTime(out, QDateTime(d, time));
    return true;
}

// A number's text as mdlMain::NumberText writes it, appended.
void appendNumber(QString& out, double v)
{
    char buf[48];
    // A whole figure (most quantities) is its digits: no search for its shortest decimals.
    if (std::fabs(v) < 1e15 && v == std::trunc(v)) {
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(v));
        if (ec == std::errc()) {
            appendLatin1(out, buf, end);
            return;
        }
    }
    if (const int n = mdlMain::NumberChars(v, buf))
        appendLatin1(out, buf, buf + n);
    else
        out += mdlMain::NumberText(v);
}

bool isWholeType(int id)
{
    return id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::ULongLong;
}

// A whole number's digits written straight (the general conversion goes by the locale's rules).
void appendWhole(QString& out, const QVariant& value, int id)
{
    char buf[24];
    const auto [end, ec] = id == QMetaType::ULongLong
                               ? std::to_chars(buf, buf + sizeof buf, value.toULongLong())
                               : std::to_chars(buf, buf + sizeof buf, value.toLongLong());
    if (ec != std::errc())
        out += value.toString();
    else
        appendLatin1(out, buf, end);
}

// A server's exact numeric comes as text: shown as its number is, and as it stands when it is
// written so already (no sign but a minus, no zeros to drop, no more digits than a figure keeps).
bool appendNumericText(QString& out, QStringView t)
{
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeFrom = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    const qsizetype whole = i - wholeFrom;
    qsizetype decimals = 0;
    if (i < t.size() && t[i] == u'.') {
        const qsizetype from = ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        decimals = i - from;
        if (decimals == 0 || t[i - 1] == u'0')
            decimals = -1;
    }
    const bool plain = i == t.size() && whole > 0 && decimals >= 0 && (whole == 1 || t[wholeFrom] != u'0') &&
                       decimals <= 15 - whole && !(t.size() == 2 && t[0] == u'-' && t[1] == u'0');
    if (plain) {
        out += t;
        return true;
    }
    if (const auto n = mdlMain::ParseNumber(t.toString())) {
        appendNumber(out, *n);
        return true;
    }
    return false;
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
        y = mdlMain::DigitsAt(t, 0, 4), m = mdlMain::DigitsAt(t, 5, 2), d = mdlMain::DigitsAt(t, 8, 2);
    } else if (n == 11 && t[2] == t[6] && (t[2] == u'-' || t[2] == u'/')) {
        d = mdlMain::DigitsAt(t, 0, 2), m = monthAt(t, 3), y = mdlMain::DigitsAt(t, 7, 4);
    } else if (n == 10 && t[1] == u'-' && t[5] == u'-') {
        d = mdlMain::DigitsAt(t, 0, 1), m = monthAt(t, 2), y = mdlMain::DigitsAt(t, 6, 4);
    } else if (n == 10 && t[2] == t[5] && (t[2] == u'-' || t[2] == u'/')) {
        d = mdlMain::DigitsAt(t, 0, 2), m = mdlMain::DigitsAt(t, 3, 2), y = mdlMain::DigitsAt(t, 6, 4);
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

void AppendCellText(QString& out, const QVariant& value, QMetaType fieldType)
{
    if (value.isNull() || !value.isValid())
        return;
    const int id = value.typeId();
    if (id == QMetaType::QDate) {
        out += dayText(*static_cast<const QDate*>(value.constData()));
        return;
    }
    if (id == QMetaType::QDateTime) {
        appendDateTime(out, value.toDateTime());
        return;
    }
    if (id == QMetaType::Bool) {
        out += value.toBool() ? u'1' : u'0';
        return;
    }
    if (isWholeType(id)) {
        appendWhole(out, value, id);
        return;
    }
    if (IsNumberType(id)) {
        appendNumber(out, value.toDouble());
        return;
    }
    QString converted;
    if (id != QMetaType::QString)
        converted = value.toString();
    const QString& text = id == QMetaType::QString ? *static_cast<const QString*>(value.constData()) : converted;
    if (id == QMetaType::QString && fieldType.isValid() && IsNumberType(fieldType.id()) && appendNumericText(out, text))
        return;
    if (mayBeIsoDate(text) && appendIsoDate(out, text))
        return;
    out += text;
}

void AppendCellText(QString& out, const sd::RowCells& row, int i, QMetaType fieldType)
{
    // A text is copied here in any case: as its bytes, which SQLite need not convert first.
    const sd::CellView v = row.cellUtf8(i);
    switch (v.kind) {
    case sd::CellView::Kind::Null:
        return;
    case sd::CellView::Kind::Integer: {
        char buf[24];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.integer);
        appendLatin1(out, buf, end);
        return;
    }
    case sd::CellView::Kind::Real:
        appendNumber(out, v.real);
        return;
    case sd::CellView::Kind::Date:
        out += dayText(v.date);
        return;
    case sd::CellView::Kind::Figure:
        appendLatin1(out, v.utf8.data(), v.utf8.data() + v.utf8.size());
        return;
    case sd::CellView::Kind::Text:
    case sd::CellView::Kind::Utf8: {
        // A text as bytes is made once per cell into a buffer kept for the next.
        thread_local QString decoded;
        QStringView text = v.text;
        if (v.kind == sd::CellView::Kind::Utf8) {
            decoded.resize(v.utf8.size());
            QChar* p = decoded.data();
            bool ascii = true;
            for (const char c : v.utf8) {
                if (static_cast<unsigned char>(c) >= 0x80) {
                    ascii = false;
                    break;
                }
                *p++ = QLatin1Char(c);
            }
            if (!ascii)
                decoded = QString::fromUtf8(v.utf8);
            text = decoded;
        }
        if (fieldType.isValid() && IsNumberType(fieldType.id()) && appendNumericText(out, text))
            return;
        if (mayBeIsoDate(text) && appendIsoDate(out, text))
            return;
        out += text;
        return;
    }
    case sd::CellView::Kind::Other:
        break;
    }
    AppendCellText(out, row.value(i), fieldType);
}

QString CellText(const QVariant& value, QMetaType fieldType)
{
    const int id = value.typeId();
    // Texts shown as they are and days' texts are shared, not copied.
    if (id == QMetaType::QString && !value.isNull() && !(fieldType.isValid() && IsNumberType(fieldType.id())) &&
        !mayBeIsoDate(*static_cast<const QString*>(value.constData())))
        return value.toString();
    if (id == QMetaType::QDate && !value.isNull())
        return dayText(value.toDate());
    QString text;
    AppendCellText(text, value, fieldType);
    return text;
}

}  // namespace reports
