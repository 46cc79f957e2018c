/*
 * Prints a report table page by page onto an output's painter, into a drawing log, or both. Each
 * page passes through startNewPage, which gets a sheet, sets up a new Surface, draws the title,
 * headings and page number, and leaves the drawing position where the rows begin. Rows then go
 * down the page one at a time, each split into cells that are fitted, aligned and drawn singly.
 * Cells merged down a column are drawn as whole blocks before the rows, and the row code finds
 * them in a shared map and skips them. That map holds one range of rows at a time, so it has to be
 * rebuilt whenever drawing moves from heading rows to data rows or to another section.
 */
#include "printing/graphical/GridPageRender.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace printing {

namespace {

const GridFont kSubHeadFont{QStringLiteral("Times New Roman"), 12, true};

// The lowest byte is red, then green, then blue: 0x0000FF gives pure red, not blue.
QColor gridColour(qint64 bgr) { return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF)); }

struct CellColours {
    QColor back = Qt::white, text = Qt::black, line = Qt::black;
};

// The grid's alignment values 0..8 as codes: 2 left, 4 centre, 8 right; 16 top, 32 middle, 64 bottom.
constexpr int kAlignmentCodes[] = {18, 34, 66, 20, 36, 68, 24, 40, 72};
// One past the last index of kAlignmentCodes, so a value below it can be used as an index and this
// one means that the column's contents decide.
constexpr int kGeneral = 9;

// A cell of a general column that still lets it be right-aligned: empty, a figure or a date.
bool figureOrDate(QStringView text)
{
    const QString t = text.trimmed().toString();
    if (t.isEmpty())
        return true;
    QString plain = t;
    plain.remove(u',');
    bool number = false;
    plain.toDouble(&number);
    if (number)
        return true;
    // The whole text has to match one format, so a date followed by a time of day does not count
    // as a date.
    for (const char* f : {"dd-MMM-yyyy", "dd/MMM/yyyy", "dd/MM/yyyy", "dd-MM-yyyy", "d-MMM-yy", "dd/MM/yy", "yyyy-MM-dd",
                          "dd MMMM yyyy dddd"})
        if (QDate::fromString(t, QLatin1String(f)).isValid())
            return true;
    return false;
}

}  // namespace

GridPageRenderer::GridPageRenderer(GridPageLayout& layout, PagedOutput* out, std::vector<DrawOp>* log)
    : layout_(layout), out_(out), log_(log), titleJustify_(layout.options.titleJustify)
{
    // The alignments are worked out once, here, so the layout's table must already hold its
    // columns and rows; rows changed later do not alter them.
    readColumnAlignments();
}

void GridPageRenderer::readColumnAlignments()
{
    const reports::ReportTable& t = layout_.table();
    columnCodes_.assign(size_t(t.columnCount()), kAlignmentCodes[0]);
    // Row 0 is left out even when the table has no fixed rows, as drawCell treats it as a heading
    // and its caption would make a column of figures look like text.
    const int first = std::max(1, t.fixedRows), last = t.rowCount() - 1;
    for (int c = 0; c < t.columnCount(); ++c) {
        const reports::Column& col = t.column(c);
        int value = col.printAlign;
        // A negative printAlign defers to the column's own align mark: '>' becomes 7, code 40
        // (right, middle), and '^' becomes 4, code 36 (centre, middle). Any other mark leaves the
        // choice to the contents.
        if (value < 0)
            value = col.align == u'>' ? 7 : col.align == u'^' ? 4 : kGeneral;
        if (value >= 0 && value < kGeneral) {
            columnCodes_[size_t(c)] = kAlignmentCodes[value];
            continue;
        }
        // Only the first rows up to the 51st and the last 51 are read: a long report decides at once.
        bool figures = true;
        for (int r = first; r <= last && figures; ++r) {
            // With last = 200, the step from row 50 to 51 jumps to row 150, so rows 51 to 149 go
            // unread. With last at 101 or less nothing is skipped.
            if (r > 50 && r < last - 50)
                r = last - 50;
            figures = figureOrDate(t.textView(r, c));
        }
        // One text that is neither figure nor date puts the whole column at the left (18). A
        // column with only empty cells, or with no data rows, stays at the right (24).
        columnCodes_[size_t(c)] = figures ? 8 | 16 : 2 | 16;
    }
}

int GridPageRenderer::totalPages() const
{
    // Section pages count only once the layout has made some; otherwise the grid of pages across
    // and down is used, with a zero in either direction taken as one.
    if (sectionMode && layout_.sectionPages() > 0)
        return layout_.sectionPages();
    return std::max(1, layout_.pagesWide) * std::max(1, layout_.pagesHigh);
}

double GridPageRenderer::leftEdge() const
{
    // Positions count from the corner of the printable area, not of the paper, so the part of the
    // margin the printer keeps for itself is taken off: a user margin of 1000 over a printer
    // margin of 200 starts the drawing at 800 before scaling.
    return layout_.scaleX(layout_.userMargins.left - layout_.printerMargins().left);
}
double GridPageRenderer::topEdge() const { return layout_.scaleY(layout_.userMargins.top - layout_.printerMargins().top); }
double GridPageRenderer::rightEdge() const
{
    const PageMargins& p = layout_.printerMargins();
    return layout_.scaleX(p.printableWidth - (layout_.userMargins.right - p.right));
}
double GridPageRenderer::availWidth() const
{
    const PageMargins& p = layout_.printerMargins();
    const PageMargins& u = layout_.userMargins;
    // Only what the user's margins take beyond the printer's own is subtracted, since
    // printableWidth already leaves out the latter.
    return layout_.scaleX(p.printableWidth - ((u.left - p.left) + (u.right - p.right)));
}

void GridPageRenderer::setFont(const GridFont& f)
{
    surface_->setFontName(f.name);
    surface_->setFontSize(f.size);
    surface_->setBold(f.bold);
    surface_->setItalic(f.italic);
    surface_->setUnderline(f.underline);
}

void GridPageRenderer::beginSurface()
{
    QPainter* painter = out_ ? out_->painter() : nullptr;
    if (painter) {
        // Drawn from the printable area's corner, in the print's (possibly zoomed) scale.
        if (!baseTaken_) {
            // Taken once, before the first setTransform below. Read again on a later page, the
            // painter could still hold the transform set here, and the zoom and offset would be
            // applied twice.
            base_ = painter->transform();
            baseTaken_ = true;
        }
        const QRectF area = layout_.metrics().printable();
        // Qt applies the left factor first: a point is scaled, then moved to the printable corner,
        // then mapped by the output's own transform. The corner's offset is therefore not scaled
        // by the zoom.
        painter->setTransform(QTransform::fromScale(1 / layout_.zoomX(), 1 / layout_.zoomY()) *
                              QTransform::fromTranslate(area.left(), area.top()) * base_);
    }
    // Each page gets a new Surface in place of the last one, so the drawing code sets font, colour
    // and position itself before it prints. pagesPrinted_ must already include this page.
    surface_.emplace(painter, pagesPrinted_, log_);
}

bool GridPageRenderer::startNewPage(int page, int& colPage, int& rowPage)
{
    // A page that is not selected is turned down before a sheet is asked for or counted, so
    // skipping pages leaves no blank ones.
    if (!selectedPages.empty() && std::find(selectedPages.begin(), selectedPages.end(), page) == selectedPages.end())
        return false;
    // The first page drawn uses the sheet the output already has; only the later ones ask for a
    // new one.
    if (documentStarted_ && out_) {
        while (!out_->newPage()) {
            // With no handler set, a refused page counts as Abort. Retry goes round the loop
            // again, and Ignore leaves it and draws on the current sheet.
            const sd::MsgResult answer = onNewPageFailed ? onNewPageFailed() : sd::MsgResult::Abort;
            if (answer == sd::MsgResult::Ignore)
                break;
            if (answer != sd::MsgResult::Retry) {
                failed_ = true;
                return false;
            }
        }
    }
    documentStarted_ = true;
    ++pagesPrinted_;
    beginSurface();
    const int wide = std::max(1, layout_.pagesWide);
    // Pages are numbered across first, then down. With 3 pages wide, page 5 gives 5 / 3 = 1
    // remainder 2, so row page 2, column page 2; page 6 has remainder 0 and is the last column
    // page, 3, of row page 2. In section mode each page is a row page of its own.
    if (sectionMode || wide < 2) {
        colPage = 1;
        rowPage = page;
    } else {
        rowPage = page / wide;
        colPage = page % wide;
        if (colPage > 0)
            ++rowPage;
        else
            colPage = wide;
    }
    printTitle(colPage, rowPage);
    rowsTop_ = (rowPage == 1 ? layout_.heading().firstPageTop : layout_.heading().laterPageTop) + topEdge();
    if (!sectionMode && (layout_.heading().separateHeadings || (rowPage > 1 && layout_.options.repeatHeadings)))
        printHeadings(colPage, 0);
    // Has to come after printHeadings, which fills the same map with the heading rows. The map
    // made here stays in force while printPage draws this page's rows, so that they skip the
    // blocks already drawn.
    if (layout_.options.mergesDownColumns && !sectionMode) {
        const RowPage& rp = layout_.rowPages().at(size_t(rowPage - 1));
        const ColumnPage& cp = layout_.columnPages().at(size_t(colPage - 1));
        findMergedCols(rp.firstRow, rp.lastRow, cp.firstCol, cp.lastCol);
        printMergedCols(rowsTop_, 0);
    }
    printPageNumber(page);
    // Title, headings and page number have all moved the position; the rows start from rowsTop_
    // whatever was drawn above them.
    surface_->currentX = leftEdge();
    surface_->currentY = rowsTop_;
    return true;
}

void GridPageRenderer::printTitle(int colPage, int rowPage)
{
    const GridPrintOptions& o = layout_.options;
    const QString& title = layout_.title;
    const int wide = std::max(1, layout_.pagesWide);
    // Which part of the title this page carries: 0 none, 1 whole, 2 first half, 3 second half.
    int part = 0;
    // Placement 1 prints the title on the first page alone, 2 on every page, 3 once across the top
    // row of pages, and 4 across each row of pages.
    switch (o.titlePlacement) {
    case 1:
        part = colPage == 1 && rowPage == 1 ? 1 : 0;
        break;
    case 2:
        part = 1;
        break;
    case 3:
    case 4:
        if (o.titlePlacement == 3 && rowPage != 1)
            break;
        if (titleJustify_ == 0)
            part = colPage == 1 ? 1 : 0;
        else if (titleJustify_ == 2)
            part = colPage == wide ? 1 : 0;
        else {
            // A centred title goes on the middle page when the count is odd: 3 wide gives half =
            // 1, so page 2. With 4 wide there is no middle page, so page 2 carries the first half
            // and page 3 the second.
            const int half = wide / 2;
            if (wide % 2 == 1)
                part = colPage == half + 1 ? 1 : 0;
            else
                part = colPage == half ? 2 : colPage == half + 1 ? 3 : 0;
        }
        break;
    default:
        break;
    }
    // Leaving here drops the sub-headings too: they are printed only on a page that carries some
    // part of the title.
    if (part == 0 || title.isEmpty())
        return;
    // A zoomed print shrinks every font with the page through its transform: sizes stay as set.
    const GridFont f = layout_.titleFont;
    setFont(f);
    titleJustify_ = 1;
    QString text = title;
    double x = leftEdge();
    const double aw = availWidth();
    if (part == 1 && layout_.heading().titleWidth < aw)
        x = (aw - layout_.heading().titleWidth) / 2;
    // The first half ends near the right edge, with the width of "XX" kept free, and the second
    // half starts at the left edge of the next page, so the title reads on when the sheets lie
    // side by side.
    if (part == 2) {
        text = title.left(title.size() / 2);
        x = rightEdge() - textWidth(f, text + QStringLiteral("XX"));
    } else if (part == 3) {
        text = title.mid(title.size() / 2);
    }
    surface_->foreColor = Qt::black;
    surface_->currentX = x;
    surface_->currentY = topEdge();
    surface_->print(text);
    double y = topEdge() + textHeight(f, QStringLiteral("X"));

    if (layout_.subHeadings.isEmpty())
        return;
    const GridFont sub = kSubHeadFont;
    setFont(sub);
    // 0 stands for the default and is treated as 2, centred; 3 is right, and any other value
    // starts at the left edge.
    const int justify = o.subHeadJustify == 0 ? 2 : o.subHeadJustify;
    for (const QString& line : layout_.subHeadings.split(u'\r')) {
        double lx = leftEdge();
        const double w = textWidth(sub, line);
        if (justify == 2 && aw - w > 0)
            lx = (aw - w) / 2;
        else if (justify == 3)
            lx = rightEdge() - (w + textWidth(sub, QStringLiteral("XX")));
        surface_->currentX = lx;
        surface_->currentY = y;
        surface_->print(line);
        y += textHeight(sub, QStringLiteral("X"));
    }
}

void GridPageRenderer::printPageNumber(int page)
{
    const GridPrintOptions& o = layout_.options;
    // Numbering 1 leaves the number off page 1 only; the later pages still show their true number,
    // starting with 2.
    if (o.numbering == 0 || (o.numbering == 1 && page == 1))
        return;
    QString text = QStringLiteral("Page: %1").arg(page);
    if (o.pageOfN)
        text += QStringLiteral(" of %1").arg(totalPages());
    const GridFont& f = layout_.gridFont;
    setFont(f);
    const PageMargins& p = layout_.printerMargins();
    const PageMargins& u = layout_.userMargins;
    // Places 0 to 2 are at the top and 3 upwards at the bottom. Unless aboveTop or belowBottom is
    // set, the number keeps inside the user's margin; with them it moves out to the edge of the
    // printable area.
    double y = o.aboveTop ? 0 : topEdge();
    if (o.numberPlace >= 3) {
        y = layout_.scaleHeight() - textHeight(f, QStringLiteral("P"));
        if (!o.belowBottom)
            y -= layout_.scaleY(u.bottom - p.bottom);
    }
    double x = leftEdge();
    // The places run from right to left along the top and back along the bottom: 0 and 5 are
    // right, 1 and 4 centre, 2 and 3 left.
    if (o.numberPlace == 0 || o.numberPlace == 5)
        x = layout_.scaleWidth() - layout_.scaleX(u.right - p.right) - textWidth(f, text + QStringLiteral("XX"));
    else if (o.numberPlace == 1 || o.numberPlace == 4)
        x = (availWidth() - textWidth(f, text)) / 2;
    surface_->foreColor = Qt::black;
    surface_->currentX = x;
    surface_->currentY = y;
    surface_->print(text);
}

// Leaves currentY just below the last heading row, where printPage lets a section's rows follow
// on. It also replaces the map of merged columns, so the caller has to build that again before
// drawing data rows.
void GridPageRenderer::printHeadings(int colPage, double x)
{
    surface_->currentY = layout_.heading().laterTitleTop + topEdge();
    if (layout_.options.mergesDownColumns) {
        const ColumnPage& cp = layout_.columnPages().at(size_t(colPage - 1));
        findMergedCols(0, layout_.table().fixedRows - 1, cp.firstCol, cp.lastCol);
        printMergedCols(surface_->currentY, x);
    }
    for (int r = 0; r < layout_.table().fixedRows && r < layout_.table().rowCount(); ++r) {
        if (layout_.rowHeight(r) <= 0)
            continue;
        // printRowOnPage puts currentY back to the row's top, so the step down by the row's height
        // is made here.
        const double y = surface_->currentY;
        printRowOnPage(r, colPage, x);
        surface_->currentY = y + layout_.rowHeight(r);
    }
}

// Takes sourceText, width and height from the cell and works out the rest anew. One line comes
// back in text with lineCount 0, two or more in lines; when nothing is to be printed, both are
// empty.
CellLayout GridPageRenderer::truncateAndWrap(CellLayout cell) const
{
    const GridFont f = layout_.gridFont;
    cell.lines.clear();
    cell.lineCount = 0;
    cell.text.clear();
    cell.textWidth = cell.textHeight = 0;
    if (cell.sourceText.isEmpty())
        return cell;
    const double roomW = cell.width - kGridMm;
    const double roomH = cell.height - 2 * layout_.metrics().twipsPerPixel();
    const QString source = cell.sourceText.trimmed();
    // Lines break at the last space before the text grows too wide. With room for five letters,
    // "ab cd ef" reaches "ab cd e", emits "ab cd" and carries on with "e". A word with no space
    // before it on its line is not split but runs on past the room. A carriage return ends the
    // line, and the line feed after it is dropped.
    if (layout_.table().wordWrap) {
        QStringList lines;
        QString line, lastBreak;
        for (const QChar ch : source) {
            if (ch == u' ') {
                if (!line.isEmpty())
                    lastBreak = line;
                line += ch;
            } else if (ch == u'\r') {
                lines << line.trimmed();
                line.clear();
                lastBreak.clear();
            } else if (ch == u'\n') {
                continue;
            } else {
                line += ch;
                if (textWidth(f, line) > roomW && !lastBreak.isEmpty()) {
                    lines << lastBreak.trimmed();
                    line = line.mid(lastBreak.size()).trimmed();
                    lastBreak.clear();
                }
            }
        }
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
        // Lines that do not fit the height are dropped from the end, but the first one stays even
        // in a cell too low for it.
        while (lines.size() >= 2 && textHeight(f, lines.join(u'\n')) > roomH)
            lines.removeLast();
        if (lines.isEmpty())
            return cell;
        if (lines.size() == 1)
            cell.text = lines.front();
        else {
            cell.lines = lines;
            cell.lineCount = int(lines.size());
        }
        const QString joined = lines.join(u'\n');
        for (const QString& l : lines)
            cell.textWidth = std::max(cell.textWidth, textWidth(f, l));
        cell.textHeight = textHeight(f, joined);
        return cell;
    }
    QString text = source;
    // Without wrapping, only the text before the first line break is printed.
    for (const QChar stop : {u'\r', u'\n'}) {
        const qsizetype at = text.indexOf(stop);
        if (at >= 0)
            text.truncate(at);
    }
    // Keeps the longest beginning that fits, measured letter by letter. If not even one letter
    // fits, the text becomes empty and drawCell treats the cell as having none.
    if (textWidth(f, text) > roomW) {
        qsizetype n = 0;
        while (n < text.size() && textWidth(f, text.left(n + 1)) <= roomW)
            ++n;
        text.truncate(n);
    }
    cell.text = text;
    cell.textWidth = textWidth(f, text);
    cell.textHeight = textHeight(f, text);
    return cell;
}

// The result is indexed by column number, with 0 for a cell in no run. Texts A A B C C give 1001,
// 1002, 0, 2001, 2002: value / 1000 names the run and value % 1000 is the place in it, from 1.
// Neighbouring empty cells are equal texts too and form runs.
std::vector<int> GridPageRenderer::findMergedRow(int row, int first, int last) const
{
    const reports::ReportTable& t = layout_.table();
    std::vector<int> map(size_t(std::max(0, last + 1)), 0);
    if (!t.row(row).merge)
        return map;
    int counter = 0;
    for (int i = first + 1; i <= last; ++i) {
        if (t.textView(row, i) != t.textView(row, i - 1))
            continue;
        // Never across the boundary of the caption columns, nor into a run down a column.
        if (i == t.fixedCols || verticalRun(i - 1, row) > 0)
            continue;
        if (map[size_t(i - 1)] == 0) {
            counter += 1000;
            map[size_t(i - 1)] = counter + 1;
        }
        map[size_t(i)] = map[size_t(i - 1)] + 1;
    }
    return map;
}

// Fills vmap_ for rows r1 to r2 and columns c1 to c2, numbered as in findMergedRow but down each
// column; the counter goes on from column to column, so no two runs share a number. As only the
// given rows are compared, a run cut by a page break starts afresh on the next page and shows its
// text there again.
void GridPageRenderer::findMergedCols(int r1, int r2, int c1, int c2)
{
    const reports::ReportTable& t = layout_.table();
    vmap_.firstRow = r1;
    vmap_.firstCol = c1;
    vmap_.cells.assign(size_t(std::max(0, c2 - c1 + 1)), std::vector<int>(size_t(std::max(0, r2 - r1 + 1)), 0));
    int counter = 0;
    for (int c = c1; c <= c2; ++c) {
        if (layout_.columnWidth(c) <= 0 || !t.column(c).merge)
            continue;
        std::vector<int>& col = vmap_.cells[size_t(c - c1)];
        for (int r = r1 + 1; r <= r2; ++r) {
            // A heading row and a data row with the same text are kept apart, so a run lies wholly
            // in one or the other.
            const bool heading = r < t.fixedRows, aboveHeading = r - 1 < t.fixedRows;
            if (heading != aboveHeading || t.textView(r - 1, c) != t.textView(r, c))
                continue;
            if (col[size_t(r - 1 - r1)] == 0) {
                counter += 1000;
                col[size_t(r - 1 - r1)] = counter + 1;
            }
            col[size_t(r - r1)] = col[size_t(r - 1 - r1)] + 1;
        }
    }
}

int GridPageRenderer::verticalRun(int c, int r) const
{
    if (!layout_.options.mergesDownColumns)
        return 0;
    // The map counts from its own first row and column. A cell outside it, such as a repeated
    // caption column, belongs to no run.
    const int ci = c - vmap_.firstCol, ri = r - vmap_.firstRow;
    if (ci < 0 || ri < 0 || ci >= int(vmap_.cells.size()) || ri >= int(vmap_.cells[size_t(ci)].size()))
        return 0;
    return vmap_.cells[size_t(ci)][size_t(ri)];
}

// Draws each run in the map as one tall cell. y is the top of the map's first row and x the shift
// from the left edge. With rows 300 high and values 0, 1001, 1002, the block starts at y + 300 and
// is 600 high.
void GridPageRenderer::printMergedCols(double y, double x)
{
    double x0 = leftEdge() + x;
    for (size_t ci = 0; ci < vmap_.cells.size(); ++ci) {
        const int c = vmap_.firstCol + int(ci);
        const std::vector<int>& col = vmap_.cells[ci];
        double top = y, runTop = 0, runHeight = 0;
        int run = 0, runRow = -1;
        const auto flush = [&] {
            if (run > 0)
                drawCell(runRow, c, x0, runTop, layout_.columnWidth(c), runHeight, layout_.table().text(runRow, c), 0);
            run = 0;
        };
        for (size_t ri = 0; ri < col.size(); ++ri) {
            const int r = vmap_.firstRow + int(ri);
            const double h = layout_.rowHeight(r);
            // Two runs can follow each other directly, so the run number is compared as well:
            // going from 1002 to 2001 closes one block and opens the next.
            if (col[ri] > 0 && run > 0 && col[ri] / 1000 == run) {
                runHeight += h;
            } else {
                flush();
                if (col[ri] > 0) {
                    run = col[ri] / 1000;
                    runRow = r;
                    runTop = top;
                    runHeight = h;
                }
            }
            top += h;
        }
        // A run that reaches the last row has no later cell to close it.
        flush();
        x0 += layout_.columnWidth(c);
    }
}

void GridPageRenderer::drawCellPicture(const reports::CellPicture& p, double x, double y, double w, double h)
{
    const QImage& image = *p.image;
    const double pixel = layout_.metrics().twipsPerPixel();
    // The picture at its size on the screen, made smaller (never larger) to fit the cell.
    QSizeF size(image.width() * pixel, image.height() * pixel);
    const QSizeF room(std::max(0.0, w - kGridMm), std::max(0.0, h - 2 * pixel));
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room, Qt::KeepAspectRatio);
    if (size.isEmpty())
        return;
    // Alignment runs down the cell first, then across, in the order of kAlignmentCodes: 5 gives
    // across 1 and down 2, which is centre and bottom. Values outside 0 to 8 are brought to the
    // nearest end.
    const int across = std::clamp(p.alignment, 0, 8) / 3, down = std::clamp(p.alignment, 0, 8) % 3;
    double dx = kGridMm;
    if (across == 1)
        dx = std::max((w - size.width()) / 2, kGridMm);
    else if (across == 2)
        dx = std::max(w - size.width() - pixel, kGridMm);
    double dy = pixel;
    if (down == 1)
        dy = std::max((h - size.height()) / 2, pixel);
    else if (down == 2)
        dy = std::max(h - size.height() - pixel, pixel);
    surface_->picture(QRectF(QPointF(x + dx, y + dy), size), image);
}

// Paints in layers: fill, grid lines, picture, then text, so that each stays visible over the one
// before. A code of 0 means the column's own alignment; inRowRun marks a cell that belongs to a
// run along its row.
void GridPageRenderer::drawCell(int row, int c, double x0, double y0, double w, double h, const QString& source, int code,
                                bool inRowRun)
{
    const reports::ReportTable& t = layout_.table();
    const GridPrintOptions& o = layout_.options;
    const bool fixed = c < t.fixedCols || row < t.fixedRows;
    const reports::CellStyle& style = t.style(row, c);
    CellColours colours;
    // Fixed cells take the set grey and the fixed grid colour; a cell style's own colours count
    // only for data cells.
    if (fixed) {
        if (o.backColours)
            colours.back = gridColour(0xC0C0C0);
        if (o.lineColours)
            colours.line = gridColour(t.gridColorFixed.value_or(0x000000));
    } else {
        if (o.backColours && style.backColor)
            colours.back = gridColour(*style.backColor);
        if (o.textColours && style.foreColor)
            colours.text = gridColour(*style.foreColor);
        if (o.lineColours)
            colours.line = gridColour(t.gridColor.value_or(0xC0C0C0));
    }
    GridFont f = layout_.gridFont;
    f.bold = row == 0;
    if (row == 0) {
        surface_->foreColor = Qt::black;
        surface_->lineWidth = 1;
        surface_->box(x0, y0, x0 + w, y0 + h);
    }
    QPainter* painter = out_ ? out_->painter() : nullptr;
    if (o.gridLines && w > 0) {
        // The fill goes straight to the painter and not through the Surface, so it is missing from
        // the log and is skipped when there is no output.
        if (painter && colours.back != Qt::white)
            painter->fillRect(QRectF(x0, y0, w, h), colours.back);
        if (!o.forcedGridLines) {
            surface_->foreColor = colours.line;
            surface_->lineWidth = 2;
            surface_->box(x0, y0, x0 + w, y0 + h);
            surface_->lineWidth = 1;
        }
    }
    CellLayout cell;
    cell.sourceText = source;
    cell.width = w;
    cell.height = h;
    cell = truncateAndWrap(cell);
    const reports::CellPicture* picture = o.cellImages ? t.picture(row, c) : nullptr;
    // A picture without text is left out in a cell of a merged run.
    if (cell.text.isEmpty() && cell.lineCount == 0) {
        if (picture && !inRowRun)
            drawCellPicture(*picture, x0, y0, w, h);
        return;
    }
    if (picture)
        drawCellPicture(*picture, x0, y0, w, h);
    if (code == 0)
        code = columnCodes_.at(size_t(c));
    // Code 24 is 8 + 16, right and top: a text 400 wide in a cell 1000 wide starts at 600 less
    // kGridMm. Centred, it would start at 300.
    double tx = x0;
    if (code & 2)
        tx = x0 + kGridMm;
    else if (code & 4)
        tx = x0 + (w - cell.textWidth) / 2;
    else if (code & 8)
        tx = x0 + (w - cell.textWidth) - kGridMm;
    if (o.cellFontStyles) {
        f.bold = f.bold || style.bold.value_or(false);
        f.italic = style.italic.value_or(false);
        f.underline = style.underline.value_or(false);
    }
    setFont(f);
    surface_->foreColor = colours.text;
    double ty = y0;
    // A text as high as its cell or higher stays at the top, so its beginning is what shows.
    if ((code & 64) && h - cell.textHeight > 0)
        ty = y0 + (h - cell.textHeight);
    else if ((code & 32) && h - cell.textHeight > 0)
        ty = y0 + (h - cell.textHeight) / 2;
    const QRectF clip(x0, y0, w, h);
    for (const QString& line : cell.lineCount > 0 ? cell.lines : QStringList{cell.text}) {
        surface_->currentX = tx;
        surface_->currentY = ty;
        surface_->print(line, clip);
        ty += textHeight(f, QStringLiteral("X"));
    }
}

// Fits the source to the width the earlier pages gave the run, just as they did, and returns what
// follows the part shown there. If they had room for "Total fo" of "Total for year", this page
// gets "r year"; an empty result means that all of it was shown.
QString GridPageRenderer::notShownBefore(const QString& source, double carryWidth, double height) const
{
    CellLayout before;
    before.sourceText = source;
    before.width = carryWidth;
    before.height = height;
    before = truncateAndWrap(before);
    const QString trimmed = source.trimmed();
    if (before.lineCount == 0)
        return before.text.size() >= trimmed.size() ? QString() : trimmed.mid(before.text.size());
    const QString last = before.lines.back().trimmed();
    if (trimmed.endsWith(last))
        return QString();
    return trimmed.mid(trimmed.indexOf(last) + last.size());
}

void GridPageRenderer::printRowOnPage(int row, int colPage, double x)
{
    const reports::ReportTable& t = layout_.table();
    const GridPrintOptions& o = layout_.options;
    const double y0 = surface_->currentY;
    double x0 = leftEdge() + x;
    const double h = layout_.rowHeight(row);
    const ColumnPage& cp = layout_.columnPages().at(size_t(colPage - 1));
    std::vector<int> cols;
    // The caption columns go before the page's own and push them to the right.
    if ((layout_.fixedColsWidth() > 0 && colPage > 1) || (layout_.firstPageCaptionWidth() > 0 && colPage == 1))
        for (int c = 0; c <= layout_.lastFixedCol(); ++c)
            cols.push_back(c);
    for (int c = cp.firstCol; c <= cp.lastCol; ++c)
        cols.push_back(c);
    std::vector<int> runs;
    // Merging across pages looks for runs over the whole table, so a page may begin in the middle
    // of one. Otherwise a run ends with the page's last column.
    if (o.mergesAlongRows)
        runs = o.mergeAcrossPages ? findMergedRow(row, 0, t.columnCount() - 1) : findMergedRow(row, cp.firstCol, cp.lastCol);
    for (const int c : cols) {
        const double cw = layout_.columnWidth(c);
        // Hidden columns, and cells printMergedCols has already drawn, only move the position
        // along.
        if (cw <= 0 || verticalRun(c, row) >= 1) {
            x0 += cw;
            continue;
        }
        QString source = t.text(row, c);
        double w = cw;
        int code = 0;
        const int run = c < int(runs.size()) ? runs[size_t(c)] : 0;
        if (run > 0) {
            // A run is drawn once, from its first cell or from the page's first column, with the
            // widths of its cells on this page added up; its other cells are skipped.
            if (run % 1000 == 1 || c == cp.firstCol) {
                int k = c + 1;
                for (; k <= cp.lastCol && k < int(runs.size()) && runs[size_t(k)] / 1000 == run / 1000; ++k)
                    w += layout_.columnWidth(k);
                // A run that goes on to the next page is set left and top, whatever the column's
                // alignment, so that its text can be continued there.
                if (k > cp.lastCol && k < int(runs.size()) && runs[size_t(k)] / 1000 == run / 1000)
                    code = 2 | 16;
                if (c > 0 && c == cp.firstCol && o.mergeAcrossPages) {
                    // For a run over columns 2 to 5 with the page break after 3, the next page
                    // starts at column 4. The widths of 3 and 2 are added as carry, and only the
                    // text they had no room for is drawn over 4 and 5.
                    double carry = 0;
                    for (int j = c - 1; j >= 0 && runs[size_t(j)] / 1000 == run / 1000; --j)
                        carry += layout_.columnWidth(j);
                    if (carry > 0) {
                        code = 2 | 16;
                        source = notShownBefore(source, carry, h);
                    }
                }
            } else {
                x0 += cw;
                continue;
            }
        }
        drawCell(row, c, x0, y0, w, h, source, code, run > 0);
        x0 += cw;
    }
    surface_->currentY = y0;
}

// False can also mean that the output failed, so a caller that goes through the pages has to ask
// failed() to tell an aborted print from a page not selected.
bool GridPageRenderer::printPage(int page)
{
    int colPage = 1, rowPage = 1;
    if (!startNewPage(page, colPage, rowPage))
        return false;
    if (sectionMode && layout_.sectionPages() > 0) {
        const auto& sections = layout_.sections().at(size_t(page - 1));
        const HeadingLayout& hd = layout_.heading();
        for (size_t s = 0; s < sections.size(); ++s) {
            // Sections stand side by side: the first at 0, the second one step to the right, the
            // third two. Each starts again at rowsTop_.
            const double x = (layout_.totalWidth() + kSectionGap + layout_.firstPageCaptionWidth()) * double(s);
            surface_->currentY = rowsTop_;
            // The headings go above the section's rows; its rows follow under them.
            if (hd.separateHeadings || (s > 0 && layout_.options.repeatHeadings))
                printHeadings(1, x);
            if (layout_.options.mergesDownColumns) {
                // Each section needs its own map, made after its headings have used it. Drawing
                // the blocks moves currentY, so it is put back for the rows.
                const double y = surface_->currentY;
                findMergedCols(sections[s].firstRow, sections[s].lastRow, layout_.columnPages().front().firstCol,
                               layout_.columnPages().front().lastCol);
                printMergedCols(y, x);
                surface_->currentY = y;
            }
            for (int r = sections[s].firstRow; r <= sections[s].lastRow; ++r) {
                if (layout_.rowHeight(r) <= 0)
                    continue;
                const double y = surface_->currentY;
                printRowOnPage(r, colPage, x);
                surface_->currentY = y + layout_.rowHeight(r);
            }
        }
        return true;
    }
    // The headings and any merged blocks of this page were drawn in startNewPage, so only the rows
    // are left.
    const RowPage& rp = layout_.rowPages().at(size_t(rowPage - 1));
    for (int r = rp.firstRow; r <= rp.lastRow; ++r) {
        if (layout_.rowHeight(r) <= 0)
            continue;
        const double y = surface_->currentY;
        printRowOnPage(r, colPage, 0);
        surface_->currentY = y + layout_.rowHeight(r);
    }
    return true;
}

}  // namespace printing
