// The drawing routines of the graphical engine: texts, wrapped blocks, boxes and rules, in
// inches from the page's top left, on the current surface.
#include "printing/graphical/WindowsPrint.h"

#include "platform/Messages.h"

#include <QtMath>
#include <cmath>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;

namespace mdlWindowsPrint {

int CountOccurrences(const QString& text, const QString& find)
{
    if (find.isEmpty())
        return 0;
    int count = 0;
    // The search moves on by one character, so overlapping finds count: "aa" is found twice in
    // "aaa".
    for (qsizetype at = text.indexOf(find); at >= 0; at = text.indexOf(find, at + 1))
        ++count;
    return count;
}

namespace {
struct WrappedLine {
    QString text;
    int kind = 0;  // 0 no break yet, 1 blank, 2 hyphen, 3 line break or end
};

// Fills lines one character at a time, keeping the unfinished word apart until a blank, hyphen or
// line break settles it. With room for 6 equal characters, "red apple" puts "red " on the line and
// holds "ap"; the next "p" would be the seventh, so "app" moves on and the lines are "red" and
// "apple".
QVector<WrappedLine> wrap(Surface* s, const QString& text, double boxWidth)
{
    QVector<WrappedLine> lines(1);
    QString word;
    auto overflow = [&](QChar c) {
        WrappedLine& cur = lines.last();
        // A line with no break yet holds one word too long for the box, so the word is split: with
        // room for 3, "abcdefgh" becomes "abc", "def" and "gh". Otherwise the whole word moves to
        // the next line.
        if (cur.kind == 0) {
            cur.text += word;
            word = QString(c);
        } else {
            cur.text = cur.text.trimmed();
            word += c;
        }
        // Adding a line may move the others in memory, so cur must not be used after this.
        lines.push_back({});
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ') {
            // Not measured: a blank that passes the edge is trimmed off when the line is drawn.
            lines.last().text += word + c;
            lines.last().kind = 1;
            word.clear();
        } else if (c == u'-') {
            if (s->textWidth(lines.last().text + word + c) > boxWidth) {
                overflow(c);
            } else {
                lines.last().text += word + c;
                lines.last().kind = 2;
                word.clear();
            }
        } else if (c == u'\r' || c == u'\n') {
            // A carriage return with its line feed is one break, not two.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            lines.last().text += word;
            lines.last().kind = 3;
            word.clear();
            lines.push_back({});
        } else if (s->textWidth(lines.last().text + word + c) > boxWidth) {
            overflow(c);
        } else {
            word += c;
        }
    }
    lines.last().text += word;
    // Marked as an end so that the last line is not stretched when justified.
    lines.last().kind = 3;
    return lines;
}
}  // namespace

bool DrawTextBlock(Surface* s, const QString& text, double left, double top, double width, double height,
                   qint64 foreColor, qint64 backColor, int alignment, const QString& fontName, double fontSize,
                   bool bold, double zoom)
{
    if (!s || text.isEmpty())
        return false;
    if (zoom == 0)
        zoom = 1;
    const double k = kTwipsPerInch * zoom;
    const double x = left * k, y = top * k, w = width * k, h = height * k;
    if (w <= 0 || h <= 0)
        return false;
    if (!fontName.trimmed().isEmpty())
        s->setFontName(fontName);
    s->setBold(bold);
    // A quick estimate at size 6 turns away text that is far too long before any wrapping. Text
    // 5000 wide in a box 2000 wide with one line break counts as 2.5 + 1 = 3.5 lines; at 150 a
    // line that is 525, so a box of 525 or less is refused.
    s->setFontSize(6);
    const int pairs = CountOccurrences(text, QStringLiteral("\r\n"));
    if ((s->textWidth(text) / w + pairs) * s->textHeight(QStringLiteral(" ")) >= h)
        return false;
    int size = int(std::nearbyint(fontSize));
    if (size <= 0)
        return false;
    QVector<WrappedLine> lines;
    // Goes down a point at a time and wraps again at each size, as the breaks change with the
    // letter widths. When even size 1 is too high, nothing is drawn.
    for (;; --size) {
        if (size < 1)
            return false;
        s->setFontSize(size);
        lines = wrap(s, text, w);
        if (s->textHeight(QStringLiteral("X")) * lines.size() <= h)
            break;
    }
    s->foreColor = colorOf(foreColor);
    if (backColor != 0)
        s->backColor = colorOf(backColor);
    // Set once only: print is relied on to move down a line after each text, and the justified
    // branch does that itself.
    s->currentY = y;
    const QRectF clip(x, y, w, h);
    for (const WrappedLine& l : lines) {
        s->currentX = x;
        const QString line = l.text.trimmed();
        const double lw = s->textWidth(line);
        if (alignment == AlignLeft) {
            s->print(line, clip);
        } else if (alignment == AlignCentre) {
            s->currentX = x + (w - lw) / 2;
            s->print(line, clip);
        } else if (alignment == AlignRight) {
            s->currentX = x + w - lw;
            s->print(line, clip);
        } else if (l.kind == 3 || line.size() < 2) {
            // The end of a paragraph is not stretched, and a single character has no gap to widen;
            // without the size test the division below could be by zero.
            s->print(line, clip);
        } else {
            const double slack = w - lw;
            const int blanks = int(line.count(u' '));
            const double blankWidth = s->textWidth(QStringLiteral(" "));
            double perChar = 0, perBlank = 0;
            // The slack goes into the blanks unless each would grow by more than three blank
            // widths: 200 over 2 blanks of width 50 adds 100 to each. Otherwise it is spread over
            // all gaps, a blank taking three shares: "ab cd" with 900 to fill has 5 + 2 - 1 = 6
            // shares, so 150 after a letter and 450 after the blank.
            if (blanks == 0 || std::floor(slack) / blanks > 3 * blankWidth) {
                perChar = slack / (line.size() + 2 * blanks - 1);
                perBlank = 3 * perChar;
            } else {
                perBlank = slack / blanks;
            }
            const double lineY = s->currentY;
            for (QChar c : line) {
                s->currentY = lineY;
                s->printInline(QString(c), clip);
                // Comes on top of the character's own width, which printInline has already moved
                // past.
                s->currentX += c == u' ' ? perBlank : perChar;
            }
            s->currentY = lineY + s->textHeight(line);
            s->currentX = 0;
        }
    }
    // The surface is shared with later drawing, so the block's colours must not stay on it.
    s->foreColor = Qt::black;
    s->backColor = QColor();
    return true;
}

}  // namespace mdlWindowsPrint

void WindowsPrint::SetFont(const QString& FaceName, double& Size, bool Bold, bool Italics, bool Underline,
                           bool StrikeThru)
{
    SetSurfaceFont(MobjPrn, FaceName, Size, Bold, Italics, Underline, StrikeThru);
}

bool WindowsPrint::drawTextIn(const QString& sText, double Ileft, double Itop, double Iwidth, double iHeight,
                              qint64 IfColor, qint64 IbColor, int iAlignMent, const QString& sFontName, double size,
                              bool BlnBold, bool BlnFooter, double leftInset, double rightInset)
{
    TextPlace at{Ileft, Itop, Iwidth, iAlignMent, MdblZoom, leftInset, rightInset, QRectF()};
    // The shift is in inches like the top, so it has to be added before the zoom is applied.
    if (MblnPreview && MblnVariableLines && BlnFooter)
        at.top += MdblFooterShift;
    // The clip is tight at the sides only and leaves an inch above and below: a cell at 3 inches,
    // 0.25 high, is clipped from 2 to 4.25 inches.
    const double k = kTwipsPerInch * MdblZoom;
    // An item cell stays inside its column: a long name cannot run over the next column.
    if (clipCells_)
        at.clip = QRectF(Ileft * k, at.top * k - k, qMax(Iwidth * k, 1.0), 2 * k + iHeight * k);
    return DrawTextAt(MobjPrn, sText, at, IfColor, IbColor, sFontName, size, BlnBold);
}

bool WindowsPrint::DrawText(const QString& sText, double Ileft, double Itop, double Iwidth, double iHeight,
                            qint64 IfColor, qint64 IbColor, int iAlignMent, const QString& sFontName,
                            double SFontSize, bool BlnBold, bool BlnFooter)
{
    return drawTextIn(sText, Ileft, Itop, Iwidth, iHeight, IfColor, IbColor, iAlignMent, sFontName, SFontSize,
                      BlnBold, BlnFooter, 10, 20);
}

bool WindowsPrint::DrawTextUNI(const QString& sText, double Ileft, double Itop, double Iwidth, double iHeight,
                               qint64 IfColor, qint64 IbColor, int iAlignMent, const QString& sFontName,
                               double SFontSize, bool BlnBold, bool BlnFooter)
{
    // Qt draws every script itself, so regional text takes the ordinary text path; the larger
    // size and the wider left inset are the regional column's own look.
    return drawTextIn(sText, Ileft, Itop, Iwidth, iHeight, IfColor, IbColor, iAlignMent, sFontName, SFontSize + 10,
                      BlnBold, BlnFooter, 500, 20);
}

bool WindowsPrint::DrawBox(double Ileft, double Itop, double Iwidth, double iHeight)
{
    // A thickness below 1 means no frame is wanted, which counts as success even without a
    // surface.
    if (MdblLineThickness < 1)
        return true;
    if (!MobjPrn)
        return false;
    const double k = kTwipsPerInch * MdblZoom;
    MobjPrn->lineWidth = int(MdblLineThickness);
    // Iwidth is the position of the right edge, not a distance: a left of 0.5 and an Iwidth of 8
    // draw a box from 0.5 to 8 inches. Zero puts the right edge on the left one. iHeight is a true
    // height.
    const double right = Iwidth == 0 ? Ileft : Iwidth;
    MobjPrn->box(Ileft * k, Itop * k, right * k, (Itop + iHeight) * k);
    return true;
}

bool WindowsPrint::drawLine(double Ileft, double Itop, double iHeight, double Iwidth)
{
    if (MdblLineThickness < 1)
        return true;
    if (!MobjPrn)
        return false;
    const double k = kTwipsPerInch * MdblZoom;
    // A height above zero gives an upright rule and Iwidth is ignored. Otherwise the rule is level
    // and ends at the position Iwidth, as in DrawBox. Height comes before width in the parameters
    // here, the reverse of DrawBox.
    if (iHeight > 0)
        MobjPrn->line(Ileft * k, Itop * k, Ileft * k, (Itop + iHeight) * k);
    else
        MobjPrn->line(Ileft * k, Itop * k, Iwidth * k, Itop * k);
    return true;
}

bool WindowsPrint::PaintPictureBox(double left, double top, double width, double height, const QImage& picture)
{
    // False means that nothing was drawn, for want of a surface or of a picture.
    if (!MobjPrn || picture.isNull())
        return false;
    MobjPrn->picture(QRectF(left * kTwipsPerInch, top * kTwipsPerInch, width * kTwipsPerInch,
                            height * kTwipsPerInch),
                     picture);
    return true;
}

}  // namespace printing
