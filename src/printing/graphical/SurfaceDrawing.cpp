/*
 * Places texts and barcodes on a Surface, turning inches into its device units, and keeps the
 * lists that a symbology or zoom choice indexes. DrawTextAt() sets font, colours and cursor and
 * lets Surface::print() draw each line; those settings stay on the surface afterwards, except the
 * background, which it clears. DrawBarcode() has zint encode the text into vector rectangles and
 * hands each one to Surface::bar(). Without a surface nothing is drawn.
 */
#include "printing/graphical/SurfaceDrawing.h"

#include <QByteArray>
#include <iterator>
#include <zint.h>

namespace printing {

const QStringList& SymbologyList()
{
    static const QStringList l = {"0 - Code 39",  "1 - Code 39 Extended", "2 - Code 128 A",       "3 - Code 128 B",
                                  "4 - Code 128 C", "5 - Code 128 Auto",  "6 - EAN 128",          "7 - Interleaved 2of5",
                                  "8 - Standard 2of5", "9 - Code 93",     "10 - Code 11",         "11 - CodeaBar",
                                  "12 - UPC A",   "13 - UPC E ",          "14 - EAN 14",          "15 - EAN 8",
                                  "16 - Postnet", "17 - RoyalMail"};
    return l;
}

int ZintSymbology(int entry)
{
    // Runs parallel to SymbologyList(): entry 7, "7 - Interleaved 2of5", gives BARCODE_C25INTER.
    // Insert or reorder in both lists together.
    static const int map[] = {BARCODE_CODE39,  BARCODE_EXCODE39, BARCODE_CODE128, BARCODE_CODE128B,
                              BARCODE_CODE128, BARCODE_CODE128,  BARCODE_GS1_128, BARCODE_C25INTER,
                              BARCODE_C25STANDARD, BARCODE_CODE93, BARCODE_CODE11, BARCODE_CODABAR,
                              BARCODE_UPCA,    BARCODE_UPCE,     BARCODE_EAN14,   BARCODE_EANX,
                              BARCODE_POSTNET, BARCODE_RM4SCC};
    if (entry < 0 || entry >= int(std::size(map)))
        return BARCODE_CODE128;
    return map[entry];
}

const QStringList& ZoomList()
{
    static const QStringList l = {"200%", "150%", "100%", "95%", "85%", "75%", "65%", "50%", "25%", "10%"};
    return l;
}

void SetSurfaceFont(Surface* s, const QString& face, double& size, bool bold, bool italic, bool underline,
                    bool strikeOut)
{
    // Done before the surface check, so a caller without a surface still gets the 8 back.
    if (size == 0)
        size = 8;
    if (!s)
        return;
    s->setFontName(face);
    s->setFontSize(size);
    s->setBold(bold);
    s->setItalic(italic);
    s->setUnderline(underline);
    s->setStrikeOut(strikeOut);
}

bool DrawTextAt(Surface* surface, const QString& text, const TextPlace& at, qint64 foreColor, qint64 backColor,
                const QString& fontName, double size, bool bold)
{
    if (!surface)
        return false;
    Surface& s = *surface;
    const double k = kTwipsPerInch * at.zoom;
    const double x = at.left * k, w = at.width * k;
    double y = at.top * k;
    if (!fontName.trimmed().isEmpty())
        s.setFontName(fontName);
    if (size > 7)
        s.setFontSize(size * at.zoom);
    s.setBold(bold);
    const QStringList pieces = text.split(u'\r');
    // "A\r\nB" makes two lines; "A\r\rB" has a blank second piece and is printed as the one line
    // "AB".
    const bool multi = pieces.size() > 1 && !pieces[1].trimmed().isEmpty();
    s.foreColor = colorOf(foreColor);
    // 0 means no background here, so colour code 0 cannot be used as one.
    s.backColor = backColor != 0 ? colorOf(backColor) : QColor();
    if (!multi) {
        s.currentY = y;
        const QString t = QString(text).remove(u'\r').remove(u'\n');
        const double tw = s.textWidth(t);
        // A box at 1440 and 2880 wide centres a text of 880 at 1440 + 1440 - 440 = 2440.
        if (at.alignment == AlignCentre)
            s.currentX = x + w / 2 - tw / 2;
        else if (at.alignment == AlignRight)
            s.currentX = x + w - tw - at.rightInset;
        else
            s.currentX = x + at.leftInset;
        s.print(t, at.clip);
    } else {
        for (QString piece : pieces) {
            piece.remove(u'\n').remove(u'\r');
            // print() moves the cursor to x 0 of the next line, so both coordinates are set anew
            // for each piece.
            s.currentY = y;
            const double pw = s.textWidth(piece);
            if (at.alignment == AlignCentre)
                s.currentX = x + w / 2 - pw / 2;
            else if (at.alignment == AlignRight)
                s.currentX = x + w - pw;
            else
                s.currentX = x;
            s.print(piece, at.clip);
            y += s.textHeight(piece);
        }
    }
    s.backColor = QColor();
    return true;
}

QString DrawBarcode(Surface* s, int symbology, const QString& text, double left, double top, double height,
                    double maxWidth)
{
    if (text.isEmpty() || !s)
        return QString();
    zint_symbol* sym = ZBarcode_Create();
    if (!sym)
        return QStringLiteral("no memory for the barcode");
    sym->symbology = ZintSymbology(symbology);
    sym->show_hrt = 0;
    const QByteArray data = text.toUtf8();
    QString problem;
    // Results below ZINT_ERROR include zint's warnings, which still leave a symbol to draw.
    if (ZBarcode_Encode_and_Buffer_Vector(sym, reinterpret_cast<const unsigned char*>(data.constData()),
                                          int(data.size()), 0) < ZINT_ERROR && sym->vector) {
        // Modules at 15 units (one screen pixel) each, the bars the object's height.
        double unit = 15.0;
        // A symbol 200 wide in 1 inch gets min(15, 1440 / 200) = 7.2 units.
        if (maxWidth > 0 && sym->vector->width > 0)
            unit = qMin(unit, maxWidth * kTwipsPerInch / sym->vector->width);
        const double h = qMax(height * kTwipsPerInch, 1.0);
        // Bars are scaled by their share of the symbol's height, so the whole symbol fills h; the
        // 1 avoids a division by zero.
        const double symbolHeight = sym->vector->height > 0 ? sym->vector->height : 1;
        for (zint_vector_rect* r = sym->vector->rectangles; r; r = r->next)
            s->bar(QRectF(left * kTwipsPerInch + r->x * unit, top * kTwipsPerInch + r->y / symbolHeight * h,
                          r->width * unit, r->height / symbolHeight * h));
    } else {
        problem = QString::fromLatin1(sym->errtxt).trimmed();
        if (problem.isEmpty())
            problem = QStringLiteral("zint cannot encode it");
    }
    // errtxt belongs to the symbol, so it is copied out before this.
    ZBarcode_Delete(sym);
    return problem;
}

}  // namespace printing
