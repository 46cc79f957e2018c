#pragma once
// The drawing routines the graphical engines share, on a surface in device units: the font a
// scheme's object sets, a text placed as the objects place theirs, and a barcode through zint.
// The bill engine and the label pages both draw through these.

#include "printing/graphical/Surface.h"

#include <QString>
#include <QStringList>

namespace printing {

const QStringList& SymbologyList();  // "0 - Code 39" ... "17 - RoyalMail"
const QStringList& ZoomList();       // "200%" ... "10%"
// The zint symbology of an entry of SymbologyList() (Code 128 for any other). Where zint has no
// forced variant the nearest stands in: Code 128 A and C are zint's Code 128, which picks its
// subsets itself.
int ZintSymbology(int entry);

// The surface's font as an object's record sets it; a size of 0 becomes 8 (and is written back).
void SetSurfaceFont(Surface* s, const QString& face, double& size, bool bold, bool italic = false,
                    bool underline = false, bool strikeOut = false);

// Where and how a text object is placed: left, top and width in inches (times zoom), the
// record's alignment code, the insets of a one-line text from the left and from the right edge
// in device units, and the box the text may not leave (invalid: anywhere).
struct TextPlace {
    double left = 0, top = 0, width = 0;
    int alignment = AlignLeft;
    double zoom = 1;
    double leftInset = 0, rightInset = 0;
    QRectF clip;
};
// Draws text at place: one line, or one line per carriage return when the second line holds
// more than blanks; a font size above 7 is zoomed, a smaller one kept as the surface has it.
// Neither wrapped nor cut to the width. False without a surface.
bool DrawTextAt(Surface* s, const QString& text, const TextPlace& place, qint64 foreColor, qint64 backColor,
                const QString& fontName, double size, bool bold);

// A barcode of the symbology list's entry with its top left at (left, top) inches and its bars
// height inches high, at a module of 15 units (one screen pixel), narrower modules when the
// symbol would be wider than maxWidth inches (0: no limit); nothing for an empty text.
// What zint says when it cannot encode the text ("" when drawn or empty).
QString DrawBarcode(Surface* s, int symbology, const QString& text, double left, double top, double height,
                    double maxWidth = 0);

}  // namespace printing
