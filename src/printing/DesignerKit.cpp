/*
 * Codes separator characters inside typed values, checks stored schemes for damage and gives
 * replacement values for paper boxes out of range. KeepSafe and AsTyped are a pair: what the first
 * writes as a code the second must recognise through keptCode. SchemeDamage picks the check by the
 * scheme's form and returns the first fault found, in words for the user. The functions keep no
 * state between calls.
 */
#include "printing/DesignerKit.h"

#include "printing/SchemeFile.h"
#include "printing/graphical/PrintObjectRecord.h"

#include <QStringList>

namespace printing {

namespace {

// Every character KeepSafe may write as a code; "&#<other>;" stays as it was typed.
bool keptCode(char16_t c)
{
    // A character added to one of the separator sets must be added here too, or AsTyped would
    // leave its code in the text.
    return c == u'&' || c == u'=' || c == 0x00A2 || c == 0x00A3 || c == 0x00AA || c == 0x00C4 || c == 0x00DC ||
           c == 0x0192;
}

QString shortened(const QString& s) { return s.size() > 40 ? s.left(40) + QStringLiteral("...") : s; }

std::optional<QString> graphicalDamage(const QString& text)
{
    const qsizetype sep = text.indexOf(kSectionSep);
    const QString objects = sep >= 0 ? text.left(sep) : text;
    for (const QString& segment : objects.split(kObjectSep)) {
        // A piece without a field separator is no record, such as the empty one after a closing
        // separator, and is passed over.
        if (!segment.contains(kFieldSep))
            continue;
        const int fields = PrintObjectRecord(segment).fieldCount();
        if (fields != 11 && fields != 14 && fields != 15 && fields != 16)
            return QStringLiteral("the object \"%1\" has %2 fields, not 11, 14, 15 or 16")
                .arg(shortened(segment.section(kFieldSep, 0, 0)))
                .arg(fields);
    }
    if (sep < 0)
        return std::nullopt;  // objects only: the settings are the window's
    const QString section = text.mid(sep + 1);
    if (section.contains(kSectionSep))
        return QStringLiteral("it has a part too many after its settings");
    QStringList items = section.split(kSettingSep);
    // Each setting ends with a separator, so a whole section splits into items with a blank one
    // last. If "a=1" is closed but "b=2" is not, the last item is "b=2" and is reported.
    if (!items.last().trimmed().isEmpty())
        return QStringLiteral("its setting \"%1\" is cut short").arg(shortened(items.last()));
    items.removeLast();
    for (const QString& item : items)
        if (!item.contains(u'='))
            return QStringLiteral("the setting \"%1\" has no \"=\"").arg(shortened(item));
    return std::nullopt;
}

// A text template's settings are keyed by name and a stray item is passed over; what cuts one is
// a part too many (a "¢" in its template) or none after the template.
std::optional<QString> textDamage(const QString& text)
{
    const QStringList parts = text.split(kTextPartSep);
    if (parts.size() < 3)
        return QStringLiteral("it ends before its settings");
    if (parts.size() > 3)
        return QStringLiteral("it has %1 parts, not 3 (a \"\u00A2\" stands in its template)").arg(parts.size());
    return std::nullopt;
}

}  // namespace

QString KeepSafe(const QString& value, QStringView separators)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A lone "&" stays, but one before "#" is coded so that typed text looking like a code
        // survives: "&#61;" is stored as "&#38;#61;", and AsTyped gives "&#61;" back.
        if (separators.contains(c) || (c == u'&' && i + 1 < value.size() && value[i + 1] == u'#'))
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += c;
    }
    return out;
}

QString AsTyped(const QString& stored)
{
    if (!stored.contains(QLatin1String("&#")))
        return stored;
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (stored[i] == u'&' && i + 2 < stored.size() && stored[i + 1] == u'#') {
            const qsizetype end = stored.indexOf(u';', i + 2);
            bool ok = false;
            // One to six characters may stand between "&#" and ";"; for "&#220;" end - i is 5. The
            // 0xFFFF bound on the next line keeps the cast from wrapping, as 65574 would otherwise
            // become 38, a kept code.
            const uint code = end > i + 2 && end - i <= 8 ? stored.mid(i + 2, end - i - 2).toUInt(&ok) : 0;
            if (ok && code <= 0xFFFF && keptCode(char16_t(code))) {
                out += QChar(char16_t(code));
                // The loop's own step passes the ";", and the decoded character is not read again,
                // so a text is decoded only once.
                i = end;
                continue;
            }
        }
        out += stored[i];
    }
    return out;
}

std::optional<QString> SchemeDamage(const QString& text, SchemeForm form)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (form == SchemeForm::Text)
        return textDamage(text);
    return graphicalDamage(text);
}

std::optional<QString> PaperLimit(PaperBox box, const QString& typed, PaperRules rules)
{
    const double v = numberIn(typed);
    switch (box) {
    case PaperBox::LeftMargin:
        if (v > 10)
            return QStringLiteral("0.2");
        break;
    case PaperBox::PaperWidth:
        // By the default rules 12.5 is kept and 12.6 gives "8.26"; with widthOf12_5Too, 12.5 gives
        // it as well.
        if (v > 12.5 || v == 0 || (rules.widthOf12_5Too && v == 12.5))
            return QStringLiteral("8.26");
        break;
    case PaperBox::PaperHeight:
        if (!rules.variableHeight && (v > 12.5 || v == 0))
            return QStringLiteral("11.25");
        break;
    case PaperBox::LineThickness:
        // "0." and ".5" are numbers being typed: only a box left empty becomes 0.
        if (typed.trimmed().isEmpty())
            return QStringLiteral("0");
        if (v > 5)
            return QStringLiteral("1");
        break;
    }
    return std::nullopt;
}

bool CaptionRefuses(QChar typed) { return typed == kFieldSep; }

}  // namespace printing
