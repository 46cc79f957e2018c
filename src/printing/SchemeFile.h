#pragma once
// Scheme export files as an import reads them: the scheme text as stored, one byte a character,
// of either kind. A graphical scheme is its object records ("Ü" after each), "Ä", then settings
// items each closed by "ª"; a text template is its tags ("Ü" after each), "¢", the template, "¢",
// then settings items joined by "ƒ".

#include <QChar>
#include <QString>

namespace printing {

inline const QChar kTextPartSep = QChar(0x00A2);  // "¢" between tags, template and settings
inline const QChar kTextItemSep = QChar(0x0192);  // "ƒ" between the settings of a text template

// The file's text when it holds a whole scheme of the kind (textMode: a text template, else a
// graphical scheme) that the scheme store can keep. Whole means every settings item that `model`
// (a scheme of the kind as the window composes it now) carries is there and finished, so a file
// cut short anywhere is told apart. Otherwise problem says, in words for the user, what is wrong
// with the file (named by its file name): unreadable, empty, binary, too large, of the other
// kind, cut short, or no scheme at all.
struct SchemeFile {
    QString text;
    QString problem;
};
SchemeFile ReadSchemeFile(const QString& path, bool textMode, const QString& model);

}  // namespace printing
