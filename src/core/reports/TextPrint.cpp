/*
 * Prints a report table as lines of fixed width on a printer driven by escape codes, and offers
 * the text helpers for this: aligning, styling, framing and setting quality and pitch.
 * PrintGridText fixes the column widths once, builds the heading block from them, then puts
 * together each page as one string and sends it as raw text. Widths are counted in characters and
 * the codes add characters that take no room on paper, so text is aligned first and styled
 * afterwards.
 */
#include "core/reports/TextPrint.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/print/PrinterCodes.h"
#include "platform/Messages.h"
#include "platform/RawText.h"

#include <cmath>
#include <exception>
#include <vector>

namespace mdlReports {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

QString esc(const char* rest) { return QChar(27) + QString::fromLatin1(rest); }
// The number is sent as a character of that value. It may be 0, which a QString holds but a C
// string passed to the other form would end at.
QString esc(char c, int n) { return QChar(27) + QString(QChar(c)) + QChar(n); }

// col is the table's column index, width a count of characters, and align an AlignText code: 1
// left, 2 right, 3 centred.
struct PrintColumn {
    int col, width, align;
};

// The shown columns with their print widths (the column's own character count when it keeps
// one, else its width in twips / 100) and alignments.
std::vector<PrintColumn> printColumns(const reports::ReportTable& grid)
{
    std::vector<PrintColumn> out;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const reports::Column& col = grid.column(c);
        // A column without a positive width is left out even when it has a character count of its
        // own.
        if (col.hidden || col.width <= 0)
            continue;
        // Data that is no number gives 0 and so falls back on the width: 1450 twips make 14
        // characters, the rest being dropped.
        const int chars = col.colData.toInt();
        const int align = col.align == u'^' ? 3 : col.align == u'>' ? 2 : 1;
        out.push_back({c, chars > 0 ? chars : col.width / 100, align});
    }
    return out;
}

QString rowLine(const reports::ReportTable& grid, int r, const std::vector<PrintColumn>& cols)
{
    // Nothing is put between the cells. Heading and rows line up because both are built from the
    // same cols.
    QString line;
    for (const PrintColumn& p : cols)
        line += AlignText(grid.text(r, p.col), p.width, p.align);
    return line;
}

}  // namespace

QString AlignText(const QString& text, int Width, int Alignment)
{
    Width = std::max(Width, 0);
    if (Width == 0 || Alignment == 0)
        Alignment = 1;
    // Text that fills the width is cut on the right whatever the alignment: "ABCDEF" in 4 gives
    // "ABCD". A width of 0 or less ends here with an empty string.
    if (text.size() >= Width)
        return text.left(Width);
    // The bill lines' padding, whose codes are 3 left, 4 right and 2 centred; it would split a
    // text at a carriage return, which here stays one line.
    const QString one = QString(text).replace(u'\r', u' ');
    // An alignment other than 0 to 3 gives an empty string for a text shorter than the width.
    switch (Alignment) {
    case 1:
        return mdlMain::AlignTextLines(one, Width, 3);
    case 2:
        return mdlMain::AlignTextLines(one, Width, 4);
    case 3:
        return mdlMain::AlignTextLines(one, Width, 2);
    default:
        return QString();
    }
}

QString ApplyPrintStyle(const QString& text, int Style)
{
    // Styles 1 to 8 switch something on before the text and off after it. Style 9 only sends the
    // code that ends style 8, and an unknown style leaves the text as it is.
    switch (Style) {
    case 1:
        return QChar(14) + text + QChar(20);
    case 2:
        return esc("4") + text + esc("5");
    case 3:
        return esc('-', 1) + text + esc('-', 0);
    case 4:
        return esc("E") + text + esc("F");
    case 5:
        return esc("G") + text + esc("H");
    case 6:
        return esc('S', 0) + text + esc("T");
    case 7:
        return esc('S', 1) + text + esc("T");
    case 8:
        return QChar(15) + text + QChar(18);
    case 9:
        return QChar(18) + text;
    default:
        return text;
    }
}

QString GetPrinterCodes(const QString& text, int Quality, int Size, const QString& Mode)
{
    QString before;
    if (Quality == 1)
        before = esc('x', 0) + esc('x', 0);
    else if (Quality == 2)
        before = esc('x', 1) + esc('k', 0);
    else if (Quality == 3)
        before = esc('x', 1) + esc('k', 1);
    // Size counts only with these two modes, compared by exact case. With another mode the text
    // keeps the pitch in force, yet the closing codes still set the pitch for size 10.
    if (Mode == QLatin1String("BIG") || Mode == QLatin1String("SMALL"))
        before += QString::fromLatin1(sd::escp::PitchCode(Size, Mode == QLatin1String("SMALL")));
    // The text print's own settings (draft, "BIG", size 10) are put back after the text.
    const QString after = esc('x', 0) + esc('x', 0) + QString::fromLatin1(sd::escp::PitchCode(10, false));
    return before + text + after;
}

QString FramePrintText(const QString& text, int InnerWidth, int LineCount, int BoxStyle, int Alignment)
{
    if (InnerWidth == 0)
        InnerWidth = 5;
    if (LineCount == 0)
        LineCount = 1;
    struct Border {
        int topLeft, topRight, bottomLeft, bottomRight, across, side;
    };
    // These are codes of the printer's character table, one to a QChar, and not the Unicode line
    // characters; on screen they show as other letters.
    const Border single{218, 191, 192, 217, 196, 179}, twin{201, 187, 200, 188, 205, 186};
    // Any other style has no border: the parts come out empty, and the top and bottom become blank
    // lines so that the height stays the same.
    const Border* b = BoxStyle == 1 ? &single : BoxStyle == 2 ? &twin : nullptr;
    auto ch = [b](int Border::*part) { return b ? QString(QChar(b->*part)) : QString(); };
    auto across = [&] { return b ? QString(std::max(InnerWidth, 0), QChar(b->across)) : QString(); };
    // Every line as wide as the box: the inner width and its two sides.
    const int total = InnerWidth + 2;
    // Added ahead of the first line and outside add(), so that its characters are not counted in
    // the padding.
    QString out = esc('t', 1);
    auto add = [&](const QString& line) { out += AlignText(line, total, Alignment) + kLineBreak; };
    // The box takes LineCount + 2 lines, with the text on the first inner one, cut to InnerWidth.
    // An inner width of 10 and 3 lines make 5 lines of 12 characters.
    add(ch(&Border::topLeft) + across() + ch(&Border::topRight));
    add(ch(&Border::side) + AlignText(text, InnerWidth, Alignment) + ch(&Border::side));
    for (int i = 1; i < LineCount; ++i)
        add(ch(&Border::side) + QString(std::max(InnerWidth, 0), u' ') + ch(&Border::side));
    add(ch(&Border::bottomLeft) + across() + ch(&Border::bottomRight));
    return out;
}

void PrintGridText(const reports::ReportTable& grid, const QString& SubHeading, int LinesPerPage, int BottomMargin,
                   int FirstPage, int LastPage, const QString& Title, const QString& PrinterName)
{
    Q_UNUSED(Title);  // the job's name only, and the raw jobs have one of their own
    try {
        // Row 0 is the heading, so the data rows are 1 to lastRow and lastRow is also their
        // number.
        const int lastRow = grid.rowCount() - 1;
        const bool paged = LinesPerPage > 0 && LinesPerPage < lastRow;
        // Rounded up: 120 rows at 50 a page give (120 + 49) / 50 = 3. Rows that just fill one page
        // are not paged and get no page line.
        const int pages = paged ? (lastRow + LinesPerPage - 1) / LinesPerPage : 1;
        const std::vector<PrintColumn> cols = printColumns(grid);
        const QString heading = rowLine(grid, 0, cols);
        const int width = static_cast<int>(heading.size());
        const QString rule(width, u'-');

        const QString name = AppState.gstrCompanyName;
        QString company;
        // Style 1 is reckoned at two columns a character. With a width of 20 a name of 15 is cut
        // to 10; with 80 it gets (80 - 30) / 2 = 25 blanks, put outside the style so that they
        // stay single.
        if (width < 2 * name.size()) {
            company = ApplyPrintStyle(name.left(width / 2), 1);
        } else {
            const int blanks = static_cast<int>(std::nearbyint((width - 2.0 * name.size()) / 2.0));
            company = QString(blanks, u' ') + ApplyPrintStyle(name, 1);
        }
        company = ApplyPrintStyle(company, 4);
        // Without a subheading the line is still sent empty, so the heading block keeps its
        // height.
        const QString sub = SubHeading.trimmed().isEmpty() ? QString() : ApplyPrintStyle(AlignText(SubHeading, width, 3), 4);
        const QString top = company + kLineBreak + sub + kLineBreak + kLineBreak + heading + kLineBreak + rule + kLineBreak;
        const QString feeds = kLineBreak.repeated(std::max(BottomMargin, 0));

        int page = paged && FirstPage > 0 ? FirstPage : 1;
        for (;;) {
            // Page 3 of 120 rows at 50 a page runs from 101 to min(150, 120) = 120.
            const int from = paged ? LinesPerPage * (page - 1) + 1 : 1;
            const int to = paged ? std::min(LinesPerPage * page, lastRow) : lastRow;
            QString text = top;
            for (int r = from; r <= to; ++r)
                text += rowLine(grid, r, cols) + kLineBreak;
            if (paged)
                text += rule + kLineBreak +
                        AlignText(QStringLiteral("Page No: %1 of %2").arg(page).arg(pages), width, 2);
            text += feeds;
            // No form feed: the lines make the page. The page line is not sent a second time
            // after the page: it would stand at the head of the next sheet.
            mdlSalesPrint::PrintRawText(QChar(18) + GetPrinterCodes(text, 1, 8, QStringLiteral("BIG")), PrinterName);
            // Tested after sending, so at least one page goes out; a LastPage of 0 or less means
            // up to the last row.
            if (!paged || to >= lastRow || (LastPage > 0 && page >= LastPage))
                break;
            ++page;
        }
    } catch (const std::exception& e) {
        // Pages sent before the error stay sent, and the caller is not told of the failure.
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

}  // namespace mdlReports
