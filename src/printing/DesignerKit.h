#pragma once
// What the bill and label designers share beyond their boxes and object tree: how a typed value
// is kept in a stored scheme whose fields, records and settings are parted by single characters
// that shops also type ("Ärztemuster", "Übergröße"), the check that a stored scheme reads back
// whole, and the limits a typed paper box is held to.
//
// A separator inside a value is written as "&#<code>;" (and "&#" itself as "&#38;#"), so the file
// keeps its format, one byte a character, and a scheme written before reads as it always did.

#include <QString>
#include <QStringView>
#include <optional>

namespace printing {

// The characters that part each kind of stored text.
inline constexpr QStringView kRecordSeparators = u"\u00A3\u00DC\u00C4\u00AA";  // £ Ü Ä ª: record fields
inline constexpr QStringView kSettingSeparators = u"\u00A3\u00DC\u00C4\u00AA="; // and "=" in a setting's value
inline constexpr QStringView kTextDesignSeparators = u"\u00A2";                 // ¢: a text template's body
inline constexpr QStringView kTextSettingSeparators = u"\u00A2\u0192=";         // ¢ ƒ "=": its settings' values

// value with every character of separators (and "&#") written as "&#<code>;".
QString KeepSafe(const QString& value, QStringView separators);
// The value as typed from its stored form; text that was never kept safe comes back unchanged.
QString AsTyped(const QString& stored);

// The stored forms a designer writes.
enum class SchemeForm {
    Graphical,  // a bill's graphical scheme or a label scheme: records, "Ä", settings (may be none)
    Text,       // a text template: tags, "¢", the template, "¢", settings joined by "ƒ"
};
// Why text does not read back whole as a scheme of the form (a record with too few fields, a
// setting cut short or missing, a part too many), in words for the user; nothing when it is whole.
// An empty text is whole: it stands for a scheme not designed yet.
std::optional<QString> SchemeDamage(const QString& text, SchemeForm form);

// The paper boxes of the designers' "Printer" tab whose typed values are held to a sheet.
enum class PaperBox { LeftMargin, PaperWidth, PaperHeight, LineThickness };
// What a typed box is set back to when its value leaves the limits: a left margin above 10
// "0.2", a paper width above 12.5 or 0 "8.26", a paper height above 12.5 or 0 "11.25", an empty
// line thickness "0" and one above 5 "1";
// nothing while the value is within them. The bill designer's rules differ in two points.
struct PaperRules {
    bool widthOf12_5Too = false;  // a width of exactly 12.5 is set back as well
    bool variableHeight = false;  // the items run on: every height is kept
};
std::optional<QString> PaperLimit(PaperBox box, const QString& typed, PaperRules rules = {});

// A key typed into a caption box that the box drops: "£", which parts a record's fields even in
// the files of installations that read no "&#" form.
bool CaptionRefuses(QChar typed);

}  // namespace printing
