/*
 * Splits a stored record into typed fields, joins fields back into one, and converts the numbers
 * and colours they carry.
 */
#include "printing/graphical/PrintObjectRecord.h"

#include "core/Helpers.h"
#include "printing/DesignerKit.h"

namespace printing {

double numberIn(const QString& text)
{
    // The leading number of the text: sign, digits and one point ("12.5cm" reads 12.5).
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+'))
        ++i;
    bool point = false;
    // A second point ends the scan, so "1.2.3" passes on "1.2".
    while (i < t.size() && (t[i].isDigit() || (t[i] == u'.' && !point))) {
        if (t[i] == u'.')
            point = true;
        ++i;
    }
    return mdlMain::ParseNumber(t.left(i)).value_or(0);
}

QString plainNumber(double value) { return mdlMain::NumberText(value); }

PrintObjectRecord::PrintObjectRecord(const QString& tag)
{
    if (tag.isEmpty())
        return;
    fields_ = tag.split(kFieldSep);
    // Splitting "a£b£" gives a third, empty piece, and only that one goes; a text without the
    // closing "£" keeps its last field.
    if (tag.endsWith(kFieldSep))
        fields_.removeLast();
    for (QString& f : fields_)
        f = AsTyped(f);
}

QString PrintObjectRecord::compose(const QStringList& fields)
{
    QString s;
    for (const QString& f : fields)
        s += KeepSafe(f, kRecordSeparators) + kFieldSep;
    return s;
}

QColor colorOf(qint64 stored)
{
    if (stored < 0)
        return Qt::black;
    // 65280 (0xFF00) gives red 0, green 255, blue 0.
    return QColor(int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF));
}

qint64 storedColor(const QColor& c) { return qint64(c.red()) | (qint64(c.green()) << 8) | (qint64(c.blue()) << 16); }

}  // namespace printing
