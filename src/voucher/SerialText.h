#pragma once
// Serial numbers of a bill line: stored as one text, each number followed by "\u00e6"; a number
// taken although it had no stock stands in square brackets ("[X9]").

#include <QString>
#include <QStringList>

namespace voucher {

inline const QChar kSerialEnd = QChar(0x00E6);

// The numbers of a stored text in order (the empty piece after the last mark left out).
QStringList SplitSerialNos(const QString& stored);
// The numbers joined as stored, each followed by the mark.
QString JoinSerialNos(const QStringList& numbers);
// The stored text as the line shows it: " : " after each number.
QString ShownSerialNos(const QString& stored);
// The pieces stock posting takes, each with its mark's empty piece at the end as posting expects.
// A number taken without stock goes out under its own number: the brackets only tell the bill's
// reader, and its serial stock then shows the sale.
QStringList SerialNosForPosting(const QString& stored);
// The print text of a line's numbers: every " :" becomes ", "; longer than IntChars (above 0) it
// is cut into pieces of IntChars characters, each trimmed and preceded by ",". strSerialNo keeps
// the replaced text, as the print reads it again.
QString GetSerialNumbers(QString& strSerialNo, int IntChars);
// The text cut into consecutive pieces of width characters, each trimmed and preceded by mark.
QString CutIntoPieces(const QString& text, int width, QChar mark);

}  // namespace voucher
