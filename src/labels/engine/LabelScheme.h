#pragma once
// A label scheme as text: its object records, each followed by "Ü", then "Ä", then its settings,
// each "key=value" followed by "ª" (a text without "Ä" holds objects only). The records are the
// graphical schemes' (PrintObjectRecord) with fifteen fields: key, font, size, bold, alignment,
// top, left, width, height, visible, caption, rows per page, item height, label height and fore
// colour; lengths in inches from the label's top left. Files hold the text one byte a character
// in the Windows code page, without line breaks.

#include "printing/graphical/ObjectTree.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace labels {

// The object keys in tree order: "Header" (a heading, never drawn) and its 17 children.
const QStringList& ObjectKeys();
// The label scheme's object tree: "Header" and the 17 objects under it, "LOGO" shown as "Logo".
void BuildLabelTree(printing::ObjectTree& tree);

// The scheme's settings as the window's boxes hold them, text as typed.
struct LabelSettings {
    QString txtLineThickNess = QStringLiteral("0.2");  // "LINETHICKNESS": the page border's pen
    QString txtLeftMargin = QStringLiteral("0.2");     // "WINPRINTPAPERLEFTMARGIN"
    QString txtLogoPath;                               // "WINPRINTLOGOPATH": the LOGO object's picture
    QString txtPaperHeight = QStringLiteral("12");     // "height"
    QString txtPaperWidth = QStringLiteral("8.5");     // "WIDTH": a label column is this over the labels a row
    QString txtNoOfLines = QStringLiteral("36");       // "NoOfItems": label rows a page
    bool chkLandScape = false;                         // "WINPRINTBLNLANDSCAPE"
    QString txtItemTop = QStringLiteral("2");          // "ITEMHEIGHT": the label height, row to row
    int cboSymbology = -1;                             // "SYMBOLOGY": entry of the symbology list; -1 none
    QString txtItemHeight = QStringLiteral(".2");      // "Items Height :": kept in each record only
    bool chkSelectPrinter = false;                     // the printer dialog before printing; not stored
};

// A scheme text read whole before any of it is used.
struct SchemeText {
    QStringList records;  // the segments that are records (a "£" and a key), in text order
    QList<QPair<QString, QString>> settings;  // every finished setting: key and value
};
// The text's records and settings (values as typed); nothing, with problem saying why, when the
// text does not read back whole as a label scheme (a record or setting cut short or missing).
std::optional<SchemeText> ReadSchemeText(const QString& text, QString* problem);

// The settings into s, by key; "BLNDescription" and "BLNSLNOUNDER" are passed over. The entries
// ("key=value") whose key is no label setting come back, for the user to be told.
QStringList ApplySettings(const QList<QPair<QString, QString>>& settings, LabelSettings& s);

// The text of the tree's records (one segment per entry, in tree order) and of the settings: the
// numbers in their shortest decimal form (a box without one writes 0), "ITEMHEIGHT" and
// "WINPRINTLOGOPATH" as typed.
QString ComposeSchemeText(const printing::ObjectTree& tree, const LabelSettings& s);

// The built-in scheme: seven records and ten settings (no "SYMBOLOGY").
QString BuiltInSchemeText();

// The scheme name and the kind of a print file name: the kind follows the last "-" that is not
// the name's last character ("A-B-Printing": "A-B" and "Printing"); without one the name is
// the whole and the kind empty.
QPair<QString, QString> SplitPrintFileName(const QString& printFileName);

}  // namespace labels
