#include "core/Helpers.h"
#include "core/NumberChars.h"

#include "core/db/Connections.h"
#include "platform/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace mdlMain {

QVariant GetFieldValue(sd::Db& db, const QString& Table, const QString& FieldExpr, const QString& Tail, const sd::Params& params)
{
    try {
        const auto r = db.first(QStringLiteral("SELECT %1 AS Field1 FROM %2 %3").arg(FieldExpr, Table, Tail), params);
        if (!r || r->value(0).isNull())
            return QString();
        return r->value(0);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return QString();
    }
}

QVariant GetFieldValue(const QString& Table, const QString& FieldExpr, const QString& Tail, const sd::Params& params)
{
    try {
        return GetFieldValue(sd::gcnCompany(), Table, FieldExpr, Tail, params);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return QString();
    }
}

QString GetConnectionItem(const QString& ConnectionString, const QString& Replacement)
{
    QStringList items = ConnectionString.split(u';');
    for (QString& item : items) {
        const qsizetype eq = item.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString name = item.left(eq).trimmed().toUpper();
        if (name != u"INITIAL CATALOG" && name != u"DATA SOURCE")
            continue;
        if (Replacement.isEmpty())
            return item.mid(eq + 1).trimmed();
        item = item.left(eq + 1) + Replacement;
        return items.join(u';');
    }
    if (Replacement.isEmpty())
        sd::ShowError(QStringLiteral("The connection text names no database."));
    return QString();
}

double GetTaxExclusiveAmount(double Amount, double TaxPer, double CessPer)
{
    return Amount / (1.0 + TaxPer / 100.0 + TaxPer * CessPer / 10000.0);
}

ServiceTaxes ServiceTaxesOf(const QVector<double>& amounts, double taxPer, double cessPer, bool inclusive)
{
    ServiceTaxes t;
    for (const double a : amounts)
        t.gross += inclusive ? GetTaxExclusiveAmount(a, taxPer, cessPer) : a;
    if (taxPer > 0) {
        t.tax = RoundTo(t.gross * taxPer / 100, 3);
        t.cess = RoundTo(t.tax * cessPer / 100, 3);
    }
    return t;
}

namespace {
// The powers of ten std::pow gives (each exact up to 1e22), without its cost: amounts are
// rounded and written many times a bill.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
double powerOfTen(int n)
{
    return n >= 0 && n <= 22 ? kPowersOfTen[n] : std::pow(10.0, n);
}
}  // namespace

double RoundTo(double value, int decimals)
{
    const double f = powerOfTen(decimals);
    const double scaled = std::fabs(value) * f;
    return std::copysign(std::floor(scaled + 0.5 + 1e-9), value) / f;
}

// A figure's text written backwards from its end: the whole part's digits go ahead of p (the
// decimals already there), a minus ahead of them when asked, and the text is copied into buf.
// Returns its length.
static int wholeAhead(char* p, const char* end, quint64 whole, bool minus, char* buf)
{
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    if (minus)
        *--p = '-';
    const int size = static_cast<int>(end - p);
    std::memcpy(buf, p, static_cast<size_t>(size));
    return size;
}

int NumberChars(double value, char* buf)
{
    if (!std::isfinite(value))
        return 0;
    const double a = std::fabs(value);
    if (!(a < 1e15))
        return 0;
    // A figure in whole hundredths (most amounts, rates and quantities) is the double nearest its
    // hundredths over 100; below 1e13 no text of fewer decimals reads back as it, and no other
    // text of two is nearer. So its shortest text is its hundredths' digits with the trailing
    // zeros dropped: written straight, with no search for the shortest decimals.
    if (a < 1e13) {
        const double hundredths = std::floor(a * 100 + 0.5);
        if (hundredths / 100 == a) {
            auto n = static_cast<quint64>(hundredths);
            char digits[24];
            char* end = digits + sizeof digits;
            char* p = end;
            const auto cents = static_cast<int>(n % 100);
            n /= 100;
            if (cents % 10 != 0) {
                *--p = static_cast<char>('0' + cents % 10);
                *--p = static_cast<char>('0' + cents / 10);
                *--p = '.';
            } else if (cents != 0) {
                *--p = static_cast<char>('0' + cents / 10);
                *--p = '.';
            }
            return wholeAhead(p, end, n, hundredths != 0 && value < 0, buf);
        }
    }
    const int whole = a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
    const int decimals = qMax(0, 15 - whole);
    // The shortest text that reads back as the value is within half a unit of the fifteenth
    // significant digit of it: when it has no more decimals than those, it is the fifteen digits'
    // text with the trailing zeros dropped, written without the locale's formatter (a long report
    // writes a figure in most of its cells).
    const auto [end, ec] = std::to_chars(buf, buf + 48, value, std::chars_format::fixed);
    const char* point = std::find(buf, end, '.');
    if (ec != std::errc() || (point != end && end - point - 1 > decimals))
        return 0;
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0') {
        buf[0] = '0';
        return 1;
    }
    return static_cast<int>(end - buf);
}

QString NumberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    char buf[48];
    if (const int n = NumberChars(value, buf))
        return QString::fromLatin1(buf, n);
    const double a = std::fabs(value);
    const int whole = a < 1 ? 1 : static_cast<int>(std::floor(std::log10(a))) + 1;
    const int decimals = qMax(0, 15 - whole);
    QString s = QString::number(value, 'f', decimals);
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s == u"-0" ? QStringLiteral("0") : s;
}

QString NumberText(double value, int decimals)
{
    double unused = 0;
    return NumberText(value, decimals, &unused);
}

int NumberChars(double value, int decimals, char* buf, double* readBack)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > 15)
        return 0;
    // RoundTo's whole number of the last decimal place, written digit by digit. Below 2^52 the
    // double nearest n / 10^decimals (RoundTo's result) prints as exactly n's digits, and those
    // digits read back as that same double.
    const double f = kPowersOfTen[decimals];
    const double n = std::floor(std::fabs(value) * f + 0.5 + 1e-9);
    if (!(n < 4503599627370496.0))
        return 0;
    char digits[32];
    char* end = digits + sizeof digits;
    char* p = end;
    auto whole = static_cast<quint64>(n);
    for (int i = 0; i < decimals; ++i, whole /= 10)
        *--p = static_cast<char>('0' + whole % 10);
    if (decimals > 0)
        *--p = '.';
    *readBack = n == 0 ? 0.0 : std::copysign(n, value) / f;
    return wholeAhead(p, end, whole, n != 0 && value < 0, buf);
}

QString NumberText(double value, int decimals, double* readBack)
{
    decimals = qMax(0, decimals);
    char buf[32];
    if (const int size = NumberChars(value, decimals, buf, readBack))
        return QString::fromLatin1(buf, size);
    const double r = std::isfinite(value) ? RoundTo(value, decimals) : 0;
    const QString text = QString::number(r == 0 ? 0.0 : r, 'f', decimals);
    *readBack = ParseNumber(text).value_or(0);
    return text;
}

int DigitsAt(QStringView t, qsizetype from, qsizetype count)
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

std::optional<double> ParseNumber(const QString& text)
{
    // Plain decimals only: an optional sign, digits with at most one point, at least one digit;
    // no exponent, no grouping, no words. Checked by hand: cells are read thousands of times a
    // save, and a pattern match and a locale-aware conversion cost far more than the number.
    const QStringView t = QStringView(text).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    std::string buf;
    buf.reserve(static_cast<size_t>(t.size()));
    qsizetype i = 0;
    if (t[0] == u'-' || t[0] == u'+') {
        if (t[0] == u'-')
            buf += '-';
        ++i;
    }
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char16_t ch = t[i].unicode();
        if (ch >= u'0' && ch <= u'9') {
            buf += static_cast<char>(ch);
            ++digits;
        } else if (ch == u'.' && !point) {
            buf += '.';
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), v);
    if (ec != std::errc() || end != buf.data() + buf.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString FormatNumber(double value, const QString& format)
{
    const qsizetype dot = format.indexOf(u'.');
    return NumberText(value, dot < 0 ? 0 : static_cast<int>(format.size() - dot - 1));
}

QString RoundAmount(double Amount, int Mode, double RoundTo_, int Decimals, int FallbackMode)
{
    if (Amount == 0)
        return QStringLiteral("0");
    if (Mode == 5)
        return RoundAmount(Amount, FallbackMode, 0.5, 2, 0);
    const double step = RoundTo_ == 0 ? 0.5 : std::fabs(RoundTo_);
    const double q = std::fabs(Amount) / step;
    double n = q;
    switch (Mode) {
    case 1: n = std::floor(q + 0.5 + 1e-9); break;
    case 2: n = std::ceil(q - 1e-9); break;
    case 3: n = std::floor(q + 1e-9); break;
    default: return FormatNumber(Amount, QStringLiteral("#0.") + QString(qMax(0, Decimals), u'0'));
    }
    const double v = std::copysign(n * step, Amount);
    return NumberText(v, qMax(0, Decimals));
}

QString FormatAmountGrouped(double Amount, const QString& Format)
{
    const QString plain = FormatNumber(std::fabs(Amount), Format);
    const qsizetype dot = plain.indexOf(u'.');
    QString whole = dot < 0 ? plain : plain.left(dot);
    const QString fraction = dot < 0 ? QString() : plain.mid(dot);
    QString grouped;
    if (whole.size() > 3) {
        grouped = whole.right(3);
        whole.chop(3);
        while (whole.size() > 2) {
            grouped.prepend(whole.right(2) + u',');
            whole.chop(2);
        }
        grouped.prepend(whole + u',');
    } else {
        grouped = whole;
    }
    return (Amount < 0 && RoundTo(Amount, 6) != 0 ? QStringLiteral("(-)") : QString()) + grouped + fraction;
}

namespace {
QString alignLine(const QString& line, int width, int align, bool pad)
{
    QString s = line.left(width);
    const int shortfall = width - static_cast<int>(s.size());
    if (shortfall <= 0)
        return s;
    if (align == 4)
        return QString(shortfall, u' ') + s;
    if (align == 2) {
        const int left = static_cast<int>(std::nearbyint(shortfall / 2.0));  // half to even
        return (QString(left, u' ') + s).leftJustified(width, u' ').left(width);
    }
    return pad ? s.leftJustified(width, u' ') : s;
}
}  // namespace

QString AlignTextLines(const QString& Text, int Width, int Align, bool blnDoubleWidth)
{
    if (blnDoubleWidth)
        Width /= 2;
    QString t = Text;
    t.remove(u'\n');
    const QStringList lines = t.split(u'\r');
    const QString prefix = blnDoubleWidth ? QStringLiteral("\x1b\x0e") : QString();
    if (lines.size() == 1)
        return prefix + alignLine(lines[0], Width, Align, true);
    QStringList out;
    for (const QString& l : lines)
        out << prefix + alignLine(l, Width, Align, false);
    return out.join(QStringLiteral("\r\n"));
}

QString ParseWeighingBarcode(const QString& Barcode, double& Qty, double& Rate, const QString& Pattern, double& Factor)
{
    const QStringList parts = Pattern.split(u',');
    if (parts.size() < 4)
        return QString();
    if (!parts[0].contains(u'/')) {
        sd::MsgBox(QStringLiteral("Old Weighing machine format detected. please change to new with qty Field also"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return QString();
    }
    int lengths[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const qsizetype eq = parts[i + 1].indexOf(u'=');
        if (eq < 0) {
            sd::ShowError(QStringLiteral("The weighing-scale barcode pattern \"%1\" is not valid.").arg(Pattern));
            return QString();
        }
        lengths[i] = qMax(0, parts[i + 1].mid(eq + 1).trimmed().toInt());
    }
    const QString weightPrefix = parts[0].section(u'/', 0, 0).trimmed().toUpper();
    const QString qtyPrefix = parts[0].section(u'/', 1, 1).trimmed().toUpper();
    const QString head = Barcode.left(weightPrefix.size()).toUpper();
    const bool isWeight = !weightPrefix.isEmpty() && head == weightPrefix;
    const bool isQty = !qtyPrefix.isEmpty() && Barcode.left(qtyPrefix.size()).toUpper() == qtyPrefix;
    if (!isWeight && !isQty)
        return Barcode;
    const int start = static_cast<int>(isWeight ? weightPrefix.size() : qtyPrefix.size());
    const QString code = Barcode.mid(start, lengths[0]);
    if (Factor == 0)
        Factor = 1000;
    const double weight = Barcode.mid(start + lengths[0], lengths[1]).toDouble();
    Qty = isQty && !isWeight ? weight : weight / Factor;
    Rate = Barcode.mid(start + lengths[0] + lengths[1], lengths[2]).toDouble();
    return code;
}

namespace {
QString& shortDateSlot()
{
    static QString f = QString::fromLatin1(kShortDateFormat);
    return f;
}
}  // namespace

bool SetShortDateFormat(const QString& Format)
{
    const QDate probe(2026, 12, 31);
    if (Format.trimmed().isEmpty() || QDate::fromString(probe.toString(Format), Format) != probe)
        return false;
    shortDateSlot() = Format;
    return true;
}

QString ShortDateFormat() { return shortDateSlot(); }

}  // namespace mdlMain

namespace mCommon {
void DeleteFileIfExists(const QString& Path)
{
    if (!QFileInfo::exists(Path))
        return;
    QFile::setPermissions(Path, QFile::permissions(Path) | QFileDevice::WriteOwner);
    QFile::remove(Path);
}
}  // namespace mCommon
