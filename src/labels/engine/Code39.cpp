/*
 * Turns text into a string of bar and space modules by looking up each character's pattern and
 * joining the patterns with narrow spaces.
 */
#include "labels/engine/Code39.h"

namespace labels {

namespace {
// The order must match kWide, as a position here is the index there.
const QString kCharacters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*");

// Each character's nine elements, bar first, "1" for a wide one (the standard's table).
const char* const kWide[] = {
    "000110100", "100100001", "001100001", "101100000", "000110001", "100110000", "001110000", "000100101",
    "100100100", "001100100", "100001001", "001001001", "101001000", "000011001", "100011000", "001011000",
    "000001101", "100001100", "001001100", "000011100", "100000011", "001000011", "101000010", "000010011",
    "100010010", "001010010", "000000111", "100000110", "001000110", "000010110", "110000001", "011000001",
    "111000000", "010010001", "110010000", "011010000", "010000101", "110000100", "011000100", "010101000",
    "010100010", "010001010", "000101010", "010010100"};
}  // namespace

// Built on the first call and then shared by reference.
const QStringList& Code39Patterns()
{
    static const QStringList patterns = [] {
        QStringList out;
        for (const char* wide : kWide) {
            QString p;
            // Even elements are bars, odd ones spaces: "000110100" becomes 1 0 1 00 11 0 11 0 1,
            // twelve modules.
            for (int e = 0; e < 9; ++e)
                p += QString(wide[e] == '1' ? 2 : 1, e % 2 == 0 ? u'1' : u'0');
            out << p;
        }
        return out;
    }();
    return patterns;
}

int Code39Index(QChar c)
{
    const qsizetype at = kCharacters.indexOf(c);
    return at < 0 ? 0 : int(at);
}

QString Code39Modules(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QString();
    QStringList parts;
    for (QChar c : QStringLiteral("*") + text.toUpper() + QStringLiteral("*"))
        parts << Code39Patterns()[Code39Index(c)];
    // The separators add one module per gap: "A1" with both stars is 4 * 12 + 3 = 51 modules.
    return parts.join(u'0');
}

}  // namespace labels
