#pragma once
// The label window's own Code 39 (ISO/IEC 16388) routine: a character is 12 modules, narrow
// elements one module and wide ones two, "1" a bar module and "0" a space; the symbol is "*",
// the text in capitals and "*", one narrow space between characters, with no check character,
// quiet zone or text under the bars.

#include <QString>
#include <QStringList>

namespace labels {

// The 44 patterns of "0" to "9", "A" to "Z", "-", ".", " ", "$", "/", "+", "%" and "*".
const QStringList& Code39Patterns();
// The pattern index of a character; any other character (small letters too) is 0, the "0".
int Code39Index(QChar c);
// The modules of text's symbol; "" for a blank text.
QString Code39Modules(const QString& text);

}  // namespace labels
