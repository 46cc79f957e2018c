/*
 * Writes an amount as English words for printing, with the currency names placed around the
 * numbers. ToWords rounds to hundredths, splits the total into whole and minor parts, and has
 * words() spell each in lakhs and crores or in millions and billions. Both scales cut the number
 * into groups that hundreds() can spell. The short ToWords takes its options from the
 * application's settings.
 */
#include "core/AmountInWords.h"

#include "core/AppState.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace AmountInWords {

namespace {

// Indexed by the number itself.
const char* const kOnes[] = {"",        "One",     "Two",       "Three",    "Four",     "Five",    "Six",
                             "Seven",   "Eight",   "Nine",      "Ten",      "Eleven",   "Twelve",  "Thirteen",
                             "Fourteen", "Fifteen", "Sixteen",  "Seventeen", "Eighteen", "Nineteen"};
const char* const kTens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// 0..999
void hundreds(qint64 n, QStringList& out)
{
    // 342 gives Three Hundred Forty Two. Zero adds nothing, so empty groups leave no word; 1000 or
    // more would read the wrong entries.
    if (n >= 100) {
        out << QString::fromLatin1(kOnes[n / 100]) << QStringLiteral("Hundred");
        n %= 100;
    }
    if (n >= 20) {
        out << QString::fromLatin1(kTens[n / 10]);
        n %= 10;
    }
    if (n > 0)
        out << QString::fromLatin1(kOnes[n]);
}

// Lakhs and crores; a count of crores above 99 is itself written the same way.
void indian(qint64 n, QStringList& out)
{
    // 1234567890 is 123 crore and 4567890 left over: One Hundred Twenty Three Crore Forty Five
    // Lakh Sixty Seven Thousand Eight Hundred Ninety.
    if (n >= 10000000) {
        indian(n / 10000000, out);
        out << QStringLiteral("Crore");
        n %= 10000000;
    }
    if (n >= 100000) {
        hundreds(n / 100000, out);
        out << QStringLiteral("Lakh");
        n %= 100000;
    }
    if (n >= 1000) {
        hundreds(n / 1000, out);
        out << QStringLiteral("Thousand");
        n %= 1000;
    }
    hundreds(n, out);
}

// The sizes must run from large to small. The count of billions goes to hundreds(), so n must stay
// below a million million.
void international(qint64 n, QStringList& out)
{
    static const struct {
        qint64 size;
        const char* name;
    } kScales[] = {{1000000000LL, "Billion"}, {1000000LL, "Million"}, {1000LL, "Thousand"}};
    for (const auto& sc : kScales) {
        if (n >= sc.size) {
            hundreds(n / sc.size, out);
            out << QString::fromLatin1(sc.name);
            n %= sc.size;
        }
    }
    hundreds(n, out);
}

QString words(qint64 n, bool lakhsCrores)
{
    if (n == 0)
        return QStringLiteral("Zero");
    QStringList out;
    if (lakhsCrores)
        indian(n, out);
    else
        international(n, out);
    return out.join(u' ');
}

void add(QStringList& parts, const QString& text)
{
    if (!text.trimmed().isEmpty())
        parts << text.trimmed();
}

}  // namespace

QString ToWords(double Amount, bool blnLakhsCrores, const QString& MajorCurrency, const QString& MinorCurrency,
                bool blnArabCurrency)
{
    // Infinity and NaN have no words and give an empty text, as does an amount above kMaxAmount.
    if (!std::isfinite(Amount))
        return {};
    const double a = std::fabs(Amount);
    // Round to the paisa as the amount is shown; the small nudge keeps 1.005 from reading as 1.00.
    const double cents = a * 100.0;
    // 1.005 * 100 comes out just under 100.5; the nudge lifts it over, and it rounds to 101.
    const qint64 total = std::llround(cents + cents * 1e-15);
    if (total > std::llround(kMaxAmount * 100.0))
        return {};
    const qint64 whole = total / 100;
    const qint64 minor = total % 100;

    QStringList parts;
    // An amount such as -0.004 rounds to zero and gets no Minus.
    if (Amount < 0 && total > 0)
        parts << QStringLiteral("Minus");
    // 0.50 names only the minor part, while 0 still reads Zero.
    if (whole > 0 || minor == 0) {
        if (blnArabCurrency) {
            parts << words(whole, blnLakhsCrores);
            add(parts, MajorCurrency);
        } else {
            add(parts, MajorCurrency);
            parts << words(whole, blnLakhsCrores);
        }
    }
    if (minor > 0) {
        // With Rupees and Paise, 12.05 reads Rupees Twelve and Five Paise Only.
        if (whole > 0)
            parts << QStringLiteral("and");
        parts << words(minor, blnLakhsCrores);
        add(parts, MinorCurrency);
    }
    parts << QStringLiteral("Only");
    return parts.join(u' ');
}

QString ToWords(double Amount)
{
    return ToWords(Amount, gblnLakhsCrores, AppState.gstrMajorCurrency, AppState.gstrMinorCurrency,
                   AppState.gblnArabCurrency);
}

QString PrintedWords(double Amount)
{
    // Blanks inside a currency name can still come in runs, since add() trims only the ends.
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return ToWords(Amount).replace(blanks, QStringLiteral(" "));
}

}  // namespace AmountInWords
