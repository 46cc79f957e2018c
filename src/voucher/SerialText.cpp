/*
 * Converts a bill line's serial numbers between the stored text, a list, and the shown, posted and
 * printed forms. Each function works from its arguments alone, and only GetSerialNumbers changes
 * the text it is given.
 */
#include "voucher/SerialText.h"

namespace voucher {

QStringList SplitSerialNos(const QString& stored)
{
    QStringList pieces = stored.split(kSerialEnd);
    // An empty text splits into one empty piece, so removing the last leaves an empty list.
    pieces.removeLast();  // what follows the last mark
    return pieces;
}

QString JoinSerialNos(const QStringList& numbers)
{
    QString out;
    for (const QString& n : numbers)
        out += n + kSerialEnd;
    return out;
}

QString ShownSerialNos(const QString& stored)
{
    QString shown = stored;
    return shown.replace(kSerialEnd, QStringLiteral(" : "));
}

QStringList SerialNosForPosting(const QString& stored)
{
    QStringList out;
    for (QString n : stored.split(kSerialEnd)) {
        n = n.trimmed();
        // "[X9]" has size 4, so mid(1, 2) gives "X9"; "[]" fails the size test and stays as it is.
        if (n.size() > 2 && n.startsWith(u'[') && n.endsWith(u']'))
            n = n.mid(1, n.size() - 2).trimmed();
        out << n;
    }
    return out;
}

QString CutIntoPieces(const QString& text, int width, QChar mark)
{
    QString out;
    // A width of zero or less gives an empty text; otherwise "ABCDEF" at width 4 gives ",ABCD,EF".
    for (qsizetype at = 0; width > 0 && at < text.size(); at += width)
        out += mark + text.mid(at, width).trimmed();
    return out;
}

QString GetSerialNumbers(QString& strSerialNo, int IntChars)
{
    strSerialNo.replace(QStringLiteral(" :"), QStringLiteral(", "));
    QString out;
    if (IntChars <= 0 || strSerialNo.size() <= IntChars) {
        out = strSerialNo;
    } else {
        out = CutIntoPieces(strSerialNo, IntChars, u',');
    }
    if (out.startsWith(QChar(0x00A3)))
        out.remove(0, 1);
    return out;
}

}  // namespace voucher
