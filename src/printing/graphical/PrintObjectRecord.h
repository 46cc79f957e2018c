#pragma once
// One graphical print object as a scheme stores it: fields separated by "£", each followed by
// it (the last one too): 0 key, 1 font, 2 size, 3 bold, 4 alignment code, 5 top, 6 left,
// 7 width, 8 height, 9 visible, 10 caption, 11 lines, 12 item height, 13 item top, 14 fore
// colour, 15 back colour. Older records stop after field 10, 13 or 14. Positions in inches.

#include <QColor>
#include <QString>
#include <QStringList>

namespace printing {

inline constexpr double kTwipsPerInch = 1440.0;  // device units of a page: twips

// The separators of a stored scheme text.
inline const QChar kFieldSep = QChar(0x00A3);    // "£" after every field of a record
inline const QChar kObjectSep = QChar(0x00DC);   // "Ü" after every object record
inline const QChar kSectionSep = QChar(0x00C4);  // "Ä" between objects and settings
inline const QChar kSettingSep = QChar(0x00AA);  // "ª" after every setting

enum Field {
    fKey = 0, fFont, fSize, fBold, fAlign, fTop, fLeft, fWidth, fHeight, fVisible, fCaption, fLines, fItemHeight,
    fItemTop, fForeColor, fBackColor
};

// Alignment codes of the list "Left", "Right", "Centre", "Justified".
enum Align { AlignJustified = 0, AlignCentre = 1, AlignRight = 2, AlignLeft = 4 };

// The number a box's text begins with (0 when it holds none), and a number written back in
// plain decimal form (0.2, 8.5, 43).
double numberIn(const QString& text);
QString plainNumber(double value);

// A record split at "£" (the piece after the closing "£" dropped), each field as typed: a
// separator inside a field is stored in its safe form (DesignerKit.h). Fields past the end read "".
class PrintObjectRecord {
public:
    PrintObjectRecord() = default;
    explicit PrintObjectRecord(const QString& tag);
    int fieldCount() const { return fields_.size(); }
    bool isObject() const { return fields_.size() >= 2; }  // takes part in drawing
    QString text(int field) const { return fields_.value(field); }
    double num(int field) const { return numberIn(text(field)); }
    // Colours (fore 14, back 15) only when the record reaches them, else 0.
    qint64 color(int field) const { return field < fields_.size() ? qint64(num(field)) : 0; }
    const QStringList& fields() const { return fields_; }
    // Every field, separators kept safe, followed by "£".
    static QString compose(const QStringList& fields);

private:
    QStringList fields_;
};

// Colour values as stored: the old system's integer, red in the low byte, then green, then blue.
QColor colorOf(qint64 stored);
qint64 storedColor(const QColor& c);

}  // namespace printing
