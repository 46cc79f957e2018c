/*
 * Measures the columns and rows of a table in twips, then walks them in order and starts a new
 * page wherever the next one would pass the room left. countPages drives this: it refreshes the
 * measures, sets aside room for page numbers, headings and row captions, checks that the largest
 * pieces fit, and only then fills the page lists. The helpers pass their results through members,
 * so their order matters: the heading block reads the number reserve and the row heights, and the
 * cuts read all of them. calcPageScale works from the totals and heading heights an earlier count
 * left behind, turns them into a zoom and counts again in it.
 */
#include "printing/graphical/GridPageLayout.h"

#include "platform/Messages.h"
#include "printing/graphical/Surface.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

namespace printing {

namespace {

// Built anew for each measurement, so no font setting carries over from one call to the next.
// calcFontFactor measures on every step of its loop and pays for a new surface each time.
Surface measuringSurface(const GridFont& f)
{
    Surface s(nullptr, 0, nullptr);
    s.setFontName(f.name);
    s.setFontSize(f.size);
    s.setBold(f.bold);
    s.setItalic(f.italic);
    s.setUnderline(f.underline);
    return s;
}

const QString kSample = QStringLiteral("AbcdefGhijklMnopQrtsUvwxYz1234567890");

QString joinedLines(std::initializer_list<const char*> parts)
{
    QStringList l;
    for (const char* p : parts)
        l << QString::fromLatin1(p);
    return l.join(u'\n');
}

}  // namespace

QSizeF PaperMetrics::paper() const { return orientation_ == 2 ? paper_.transposed() : paper_; }

// The stored rectangle is always the portrait one and is turned on reading. For a 100 x 200
// portrait paper with printable area (5, 10, 80, 170), the bottom margin is 200 - 180 = 20, so
// landscape gives (20, 5, 170, 80) on a 200 x 100 paper. This is the same quarter turn that
// TurnMargins makes from 1 to 2.
QRectF PaperMetrics::printable() const
{
    if (orientation_ != 2)
        return printable_;
    // Turned a quarter: the portrait's bottom margin becomes the left one.
    const double bottom = paper_.height() - printable_.bottom();
    return QRectF(bottom, printable_.left(), printable_.height(), printable_.width());
}

double PaperMetrics::textWidth(const GridFont& f, const QString& text) const { return measuringSurface(f).textWidth(text); }

double PaperMetrics::textHeight(const GridFont& f, const QString& text) const { return measuringSurface(f).textHeight(text); }

namespace {

// An empty or unknown printer name gives A4 without margins whatever the flag says. The flag
// matters only for a printer that is found but reports an empty page size: A4 again, or nullptr.
std::unique_ptr<PaperMetrics> printerPaper(const QString& printerName, bool a4WhenUntold)
{
    const QSizeF a4(210 * kGridMm, 297 * kGridMm);
    const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return std::make_unique<PaperMetrics>(a4, QRectF(QPointF(0, 0), a4));
    QPrinter printer(info, QPrinter::HighResolution);
    QPageLayout pl = printer.pageLayout();
    // Only this copy is turned to portrait, because PaperMetrics expects portrait measures and
    // turns them itself. The printer's own orientation is read from its untouched layout at the
    // end.
    pl.setOrientation(QPageLayout::Portrait);
    // A point is 20 twips, so a page of 595 x 842 points becomes 11900 x 16840.
    const QSizeF paper = pl.pageSize().size(QPageSize::Point) * 20.0;
    if (paper.isEmpty())
        return a4WhenUntold ? std::make_unique<PaperMetrics>(a4, QRectF(QPointF(0, 0), a4)) : nullptr;
    // The minimum margins come back in the layout's current units, so points must be set before
    // they are read and multiplied by 20.
    pl.setUnits(QPageLayout::Point);
    const QMarginsF m = pl.minimumMargins() * 20.0;
    const QRectF area(m.left(), m.top(), paper.width() - m.left() - m.right(), paper.height() - m.top() - m.bottom());
    return std::make_unique<PaperMetrics>(paper, area,
                                          printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1);
}

}  // namespace

std::unique_ptr<PaperMetrics> PrinterPaperMetrics(const QString& printerName) { return printerPaper(printerName, true); }

std::unique_ptr<PaperMetrics> InstalledPrinterPaper(const QString& printerName) { return printerPaper(printerName, false); }

// Moves each margin to the side it lands on after a quarter turn; turning from 1 to 2 and back to
// 1 restores the four values. The printable width and height are copied as they are, not swapped.
PageMargins TurnMargins(const PageMargins& m, int orientation)
{
    PageMargins t = m;
    if (m.orientation == orientation)
        return t;
    if (m.orientation == 1) {
        t.top = m.left;
        t.right = m.top;
        t.bottom = m.right;
        t.left = m.bottom;
    } else if (m.orientation == 2) {
        t.bottom = m.left;
        t.left = m.top;
        t.top = m.right;
        t.right = m.bottom;
    }
    t.orientation = orientation;
    return t;
}

// A column that is hidden, or no wider than two pixels, keeps width 0, and the rest of the class
// reads 0 as "not printed". The vector still has an entry for each table column, so table indexes
// stay valid. At 15 twips a pixel a width of 30 is dropped, while 31 is kept and becomes 87.7 with
// the padding.
double GridPageLayout::columnWidthSet()
{
    const int cols = table_.columnCount();
    widths_.assign(size_t(cols), 0);
    totalWidth_ = maxWidth_ = 0;
    visibleCols_ = 0;
    const double least = 2 * metrics_.twipsPerPixel();
    for (int c = 0; c < cols; ++c) {
        const reports::Column& col = table_.column(c);
        if (col.hidden || col.width <= least)
            continue;
        widths_[size_t(c)] = col.width + kGridMm;
        totalWidth_ += widths_[size_t(c)];
        maxWidth_ = std::max(maxWidth_, widths_[size_t(c)]);
        ++visibleCols_;
    }
    return totalWidth_;
}

double GridPageLayout::rowHeightSet()
{
    const int rows = table_.rowCount();
    heights_.assign(size_t(rows), 0);
    totalHeight_ = maxHeight_ = 0;
    visibleRows_ = 0;
    const double least = 2 * metrics_.twipsPerPixel();
    for (int r = 0; r < rows; ++r) {
        const int h = table_.row(r).height;
        // A negative height stands for the default of 300. A height of 0 is taken literally and
        // falls under the two-pixel limit, so that row is left out.
        const double height = h < 0 ? kGridRowHeight : h;
        if (height <= least)
            continue;
        heights_[size_t(r)] = height;
        totalHeight_ += height;
        maxHeight_ = std::max(maxHeight_, height);
        ++visibleRows_;
    }
    return totalHeight_;
}

// Narrows the totals, maxima and visible counts to one range without touching the single widths
// and heights. It overwrites the whole-table sums, so it has to run again whenever the range
// changes. Indexes outside the table are clipped.
void GridPageLayout::sumRange(const GridRange& r)
{
    totalWidth_ = maxWidth_ = totalHeight_ = maxHeight_ = 0;
    visibleCols_ = visibleRows_ = 0;
    for (int c = std::max(0, r.firstCol); c <= r.lastCol && c < int(widths_.size()); ++c)
        if (widths_[size_t(c)] > 0) {
            totalWidth_ += widths_[size_t(c)];
            maxWidth_ = std::max(maxWidth_, widths_[size_t(c)]);
            ++visibleCols_;
        }
    for (int row = std::max(0, r.firstRow); row <= r.lastRow && row < int(heights_.size()); ++row)
        if (heights_[size_t(row)] > 0) {
            totalHeight_ += heights_[size_t(row)];
            maxHeight_ = std::max(maxHeight_, heights_[size_t(row)]);
            ++visibleRows_;
        }
}

void GridPageLayout::measurePage()
{
    const QRectF area = metrics_.printable();
    const QSizeF paper = metrics_.paper();
    printerMargins_.left = area.left();
    printerMargins_.top = area.top();
    printerMargins_.printableWidth = area.width();
    printerMargins_.printableHeight = area.height();
    paperWidthMm_ = paper.width() / kGridMm;
    paperHeightMm_ = paper.height() / kGridMm;
    printerMargins_.right = paper.width() - (area.width() + area.left());
    printerMargins_.bottom = paper.height() - (area.height() + area.top());
    printerMargins_.orientation = metrics_.orientation();
    // Without margins of the user's own, the printer's are taken over. The copy leaves userSet
    // false, so a later measurement replaces them again.
    if (!userMargins.userSet) {
        printerMargins_.left = 0;
        userMargins = printerMargins_;
        return;
    }
    // The user's margins are turned to the current orientation first and then raised to the
    // printer's minimum: 200 against a minimum of 300 becomes 300. The result is written back over
    // the user's values, so a raised margin stays raised.
    const PageMargins turned = TurnMargins(userMargins, metrics_.orientation());
    userMargins.top = std::max(turned.top, printerMargins_.top);
    userMargins.bottom = std::max(turned.bottom, printerMargins_.bottom);
    userMargins.left = std::max(turned.left, printerMargins_.left);
    userMargins.right = std::max(turned.right, printerMargins_.right);
    // Recording the new orientation keeps a second call at the same orientation from turning the
    // margins again.
    userMargins.orientation = turned.orientation;
}

// Places 0 to 2 are at the top and 3 to 5 at the bottom, and numbers set outside the text area
// need no room. The top reserve reaches the layout through readHeadings, the bottom one through
// the available height in countPages, so this must run before both.
void GridPageLayout::reservePageNumberSpace()
{
    topReserve_ = bottomReserve_ = 0;
    if (options.numbering == 0)
        return;
    const double reserve = metrics_.textHeight(gridFont, QStringLiteral("P")) + kGridMm;
    if (options.numberPlace <= 2 && !options.aboveTop)
        topReserve_ = reserve;
    if (options.numberPlace >= 3 && !options.belowBottom)
        bottomReserve_ = reserve;
}

void GridPageLayout::readHeadings(int headRowCount)
{
    HeadingLayout h;
    if (!title.isEmpty() && options.titlePlacement != 0) {
        h.firstPageTop = 1.5 * metrics_.textHeight(titleFont, QStringLiteral("X"));
        h.titleWidth = metrics_.textWidth(titleFont, title);
    }
    if ((options.subTitleRepeat || options.titlePlacement != 0) && !subHeadings.isEmpty()) {
        const GridFont sub{QStringLiteral("Times New Roman"), 12, true};
        h.firstPageTop += metrics_.textHeight(sub, subHeadings.split(u'\r').join(u'\n'));
    }
    // The larger of the two is taken, not the sum: the page number shares the band with the title
    // and needs extra room only when the title block is lower than the reserve.
    h.firstPageTop = std::max(h.firstPageTop, topReserve_);
    // In a full print the heading rows are part of the range and are counted as ordinary rows on
    // the first page. With 2 heading rows and a selection of rows 5 to 9 they are not, so their
    // height has to be added to the first page's top block.
    if (headRowCount > 0 && printSelection && (selection.firstRow > 0 || selection.lastRow < headRowCount))
        h.separateHeadings = true;
    h.laterPageTop = options.titlePlacement < 2 ? 0 : h.firstPageTop;
    // Taken before the heading rows are added, so it holds the height of the title block alone.
    h.laterTitleTop = h.laterPageTop;
    h.headRowCount = headRowCount;
    for (int r = 0; r < headRowCount && r < int(heights_.size()); ++r)
        h.headRowsHeight += heights_[size_t(r)];
    h.laterPageTop += h.headRowsHeight;
    // Must come after laterPageTop has been derived from firstPageTop, or later pages would count
    // the heading rows twice.
    if (h.separateHeadings)
        h.firstPageTop += h.headRowsHeight;
    heading_ = h;
}

void GridPageLayout::setRowCaptionWidth()
{
    fixedColsWidth_ = firstPageCaptionWidth_ = 0;
    lastFixedCol_ = -1;
    if (!options.repeatRowCaptions || table_.fixedCols <= 0)
        return;
    lastFixedCol_ = table_.fixedCols - 1;
    for (int c = 0; c <= lastFixedCol_ && c < int(widths_.size()); ++c)
        fixedColsWidth_ += widths_[size_t(c)];
    // A selection that starts to the right of the captions does not contain them, so its first
    // page needs extra width for them. Otherwise the first page already has them among its own
    // columns.
    if (printSelection && selection.firstCol > lastFixedCol_)
        firstPageCaptionWidth_ = fixedColsWidth_;
}

// Returns false in every case, so a check can assign the result directly. The title is kept in
// lastProblem_ even when no message may be shown.
bool GridPageLayout::fail(const QString& text, const QString& title)
{
    lastProblem_ = title;
    if (interactive)
        sd::MsgBox(text, sd::MsgButtons::Ok, sd::MsgIcon::Critical, title);
    return false;
}

// The checks do not stop at the first failure: several messages can appear in one call, and
// lastProblem_ keeps the last one. Rows and columns are tested by their largest member, so the
// maxima must already belong to the range being printed.
bool GridPageLayout::checkPageFit(double availWidth, double availHeight)
{
    bool ok = true;
    if (availHeight < maxHeight_)
        ok = fail(joinedLines({"This report includes one, or more, row higher", "than the available page height on the current",
                         "default printer. Please adjust and try again."}),
                  QStringLiteral("Invalid Grid Row Height"));
    if (availWidth < maxWidth_)
        ok = fail(joinedLines({"This report includes one, or more, column wider", "than the available page width on the current",
                         "selected printer. Please change the Paper Size,",
                         "adjust the page margins, or resize the grid column."}),
                  QStringLiteral("Invalid Grid Column Width"));
    if (availHeight < heading_.firstPageTop)
        ok = fail(joinedLines({"This report includes a title and sub-title longer", "than the available page height on the current",
                         "selected printer. Please change the Paper Size,",
                         "adjust the page margins, or resize the title font."}),
                  QStringLiteral("Invalid Title Length"));
    if (availHeight < heading_.laterPageTop && options.repeatHeadings) {
        const QString t = QStringLiteral("Unable to Repeat Page Headings");
        // Without interaction nobody can agree to drop the repeat, so the count fails as if the
        // answer were No.
        if (interactive && sd::MsgBox(joinedLines({"The Column headings exceed the available height of the current",
                                             "default printer page. Would you like to cancel the", "repeat setting?"}),
                                      sd::MsgButtons::YesNo, sd::MsgIcon::Information, t) == sd::MsgResult::Yes) {
            // This changes the public option itself, so the repeat stays off for later counts too.
            options.repeatHeadings = false;
            heading_.laterPageTop = heading_.firstPageTop;
        } else {
            lastProblem_ = t;
            ok = false;
        }
    }
    if (fixedColsWidth_ > availWidth && options.repeatRowCaptions) {
        const QString t = QStringLiteral("Unable to Repeat Row Captions");
        if (interactive && sd::MsgBox(joinedLines({"The row captions exceed the available width of the current",
                                             "default printer page. Would you like to cancel the", "repeat setting?"}),
                                      sd::MsgButtons::YesNo, sd::MsgIcon::Information, t) == sd::MsgResult::Yes) {
            options.repeatRowCaptions = false;
            // The caption measures were taken before this check, so they are cleared by hand to
            // match the option just switched off.
            lastFixedCol_ = -1;
            fixedColsWidth_ = firstPageCaptionWidth_ = 0;
        } else {
            lastProblem_ = t;
            ok = false;
        }
    }
    return ok;
}

// Every return of false comes before the first page is stored, so a failed count leaves the page
// and section lists empty.
bool GridPageLayout::countPages()
{
    colPages_.clear();
    rowPages_.clear();
    sections_.clear();
    sectionsWide_ = 0;
    lastProblem_.clear();
    // The measures are renewed only when the number of columns or rows has changed. After a change
    // of widths, heights or hidden columns at the same count, the caller has to run columnWidthSet
    // or rowHeightSet itself.
    if (widths_.size() != size_t(table_.columnCount()))
        columnWidthSet();
    if (heights_.size() != size_t(table_.rowCount()))
        rowHeightSet();
    const int headRowCount = options.repeatHeadings ? std::min(table_.fixedRows, table_.rowCount()) : 0;
    reservePageNumberSpace();
    readHeadings(headRowCount);
    setRowCaptionWidth();
    // A printable width of 0 means the page has not been measured yet. After a change of paper or
    // orientation, measurePage must be called from outside, since this test will no longer trigger
    // it.
    if (printerMargins_.printableWidth == 0)
        measurePage();
    // The page is taken into the zoomed space and the table is left alone: at zoom 1.5, 8000 twips
    // of room hold 12000 twips of columns. The bottom reserve is already a table-side measure and
    // is subtracted unscaled.
    const double availWidth = scaleX(printerMargins_.printableWidth - (userMargins.left + userMargins.right));
    const double availHeight =
        scaleY(printerMargins_.printableHeight - (userMargins.top + userMargins.bottom)) - bottomReserve_;

    GridRange r{0, 0, table_.rowCount() - 1, table_.columnCount() - 1};
    if (printSelection) {
        r = selection;
        sumRange(r);
    } else {
        sumRange(r);
    }
    // One end above 0 switches on all four limits. A lastRow of 9 with lastCol left at 0 therefore
    // prints column 0 only.
    if (limits.lastCol > 0 || limits.lastRow > 0) {
        r.firstRow = std::max(r.firstRow, limits.firstRow);
        r.firstCol = std::max(r.firstCol, limits.firstCol);
        r.lastRow = std::min(r.lastRow, limits.lastRow);
        r.lastCol = std::min(r.lastCol, limits.lastCol);
        sumRange(r);
    }
    // Hidden columns at the right end are dropped so that the last column page ends on a printed
    // one. Their width is 0, so the totals need no new sum.
    while (r.lastCol >= r.firstCol && widths_[size_t(r.lastCol)] == 0)
        --r.lastCol;
    // A range with nothing visible gives no pages (and never a zoom divided by nothing).
    if (visibleCols_ == 0 || visibleRows_ == 0 || r.lastCol < r.firstCol || r.lastRow < r.firstRow) {
        lastProblem_ = QStringLiteral("Nothing To Print");
        if (interactive)
            sd::MsgBox(QStringLiteral("There is nothing to print: every column or every row of the print range is hidden."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Information, lastProblem_);
        return false;
    }
    if (!checkPageFit(availWidth, availHeight))
        return false;

    // Column pages; a column that fills the room left exactly stays.
    ColumnPage page{r.firstCol, r.firstCol, 0};
    double acc = 0;
    // With 1000 available and three columns of 400, the third would reach 1200, so the first page
    // takes two columns at width 800 and the second page one at 400. On a break the column index
    // does not advance: the same column is tried again on the new page, which starts with the
    // width of the repeated captions.
    if (availWidth < totalWidth_ + firstPageCaptionWidth_) {
        acc = firstPageCaptionWidth_;
        int c = r.firstCol - 1;
        while (c != r.lastCol) {
            const int next = c + 1;
            if (availWidth < acc + widths_[size_t(next)]) {
                page.lastCol = c;
                page.width = acc;
                colPages_.push_back(page);
                page = ColumnPage{next, next, 0};
                acc = fixedColsWidth_;
            } else {
                acc += widths_[size_t(next)];
                c = next;
            }
        }
    } else {
        // Each section is charged one gap, the last one included. With 10000 available and a table
        // of 3000, 10000 / 3373 gives 2 sections. A table that fits only without the gap would
        // give 0, which is raised to 1.
        sectionsWide_ = std::max(1, int(availWidth / (totalWidth_ + kSectionGap + firstPageCaptionWidth_)));
        if (sectionsWide_ > 1) {
            // The outer vector holds pages, the inner one the sections from left to right. A
            // lastRow of -1 marks a section still open; it is filled in when the next one starts
            // or the rows run out.
            sections_.assign(1, std::vector<Section>(1, Section{r.firstRow, -1}));
            double down = heading_.firstPageTop;
            int row = r.firstRow - 1;
            while (row != r.lastRow) {
                const int next = row + 1;
                if (availHeight < down + heights_[size_t(next)]) {
                    sections_.back().back().lastRow = row;
                    if (int(sections_.back().size()) == sectionsWide_)
                        sections_.emplace_back();
                    sections_.back().push_back(Section{next, -1});
                    // Still on the first page: the new section starts below the title and needs
                    // its own heading rows, unless firstPageTop already includes them.
                    // laterPageTop includes them for every page after that.
                    if (sections_.size() == 1)
                        down = heading_.firstPageTop +
                               (options.repeatHeadings && !heading_.separateHeadings ? heading_.headRowsHeight : 0);
                    else
                        down = heading_.laterPageTop;
                } else {
                    down += heights_[size_t(next)];
                    row = next;
                }
            }
            sections_.back().back().lastRow = r.lastRow;
            // When everything fits on one page, the count falls to the sections really used, which
            // can be 1.
            if (sections_.size() == 1)
                sectionsWide_ = int(sections_.front().size());
        }
        acc = totalWidth_;
    }
    // Closes the last page for both branches; a table that was not cut gets its only column page
    // here.
    page.lastCol = r.lastCol;
    page.width = acc;
    colPages_.push_back(page);

    RowPage rp{r.firstRow, r.firstRow, 0};
    // Rows are cut like columns, but below a top block that can differ after the first page. With
    // 1000 available, tops of 400 and 200 and rows of 300, the first page holds two rows and is
    // exactly full; the next starts at 200 and holds two, ending at 800. The stored height
    // includes the top block.
    if (availHeight < totalHeight_ + heading_.firstPageTop) {
        acc = heading_.firstPageTop;
        int row = r.firstRow - 1;
        while (row != r.lastRow) {
            const int next = row + 1;
            if (availHeight < acc + heights_[size_t(next)]) {
                rp.lastRow = row;
                rp.height = acc;
                rowPages_.push_back(rp);
                rp = RowPage{next, next, 0};
                acc = heading_.laterPageTop;
            } else {
                acc += heights_[size_t(next)];
                row = next;
            }
        }
    } else {
        acc = totalHeight_ + heading_.firstPageTop;
    }
    rp.lastRow = r.lastRow;
    rp.height = acc;
    rowPages_.push_back(rp);
    return true;
}

// The zoom is reset first because scaleWidth and scaleHeight multiply by it. With apply false it
// stays at 1, while the page lists keep the earlier count. The result is 0 when no columns or rows
// have been measured as visible, or when the margins leave no room.
double GridPageLayout::calcPageScale(bool apply)
{
    resetScale();
    if (printerMargins_.printableWidth == 0)
        measurePage();
    const double W = scaleWidth(), H = scaleHeight();
    const PageMargins& m = userMargins;
    const int wide = std::max(1, pagesWide), high = std::max(1, pagesHigh);
    if (visibleCols_ == 0 || visibleRows_ == 0 || W - (m.left + m.right) <= 0 || H - (m.top + m.bottom) <= 0)
        return 0;
    // Pages break between whole columns, so some width is lost at the breaks, and an allowance is
    // added before dividing. Ten columns totalling 10000 on 2 pages get 1000 * 2 extra, so each
    // page must hold (10000 + 2000) / 2 = 6000, provided no column is wider than 2000.
    const double sx = wide < 2 ? kGridMm : std::max(totalWidth_ / visibleCols_ * wide, maxWidth_);
    double g = heading_.firstPageTop + kGridMm;
    double sy = kGridMm;
    if (high >= 2) {
        sy = std::max(totalHeight_ / visibleRows_ * high, maxHeight_);
        if (g < heading_.laterPageTop)
            g = heading_.laterPageTop + kGridMm;
    }
    double nw = (totalWidth_ + sx) / wide;
    // The top block is added after the division because it takes its height from each page, not
    // once from the whole print.
    double nh = (totalHeight_ + sy) / high + g;
    // Margins grow with the zoom, so the page must grow by more than the table needs. With a width
    // of 10000, margins of 2000 and 12000 needed, this gives 15000: at zoom 1.5 the 8000 between
    // the margins hold exactly 12000.
    nw = nw * W / (W - (m.left + m.right));
    nh = nh * H / (H - (m.top + m.bottom));
    double fx = 1, fy = 1;
    // A table that already fits is not enlarged; the page width stays as it is and the zoom is 1.
    if (W > nw)
        nw = W;
    else
        fx = nw / W;
    if (H > nh)
        nh = H;
    else
        fy = nh / H;
    if (proportionalCompression && (fx != 1 || fy != 1)) {
        if (fx > fy)
            nh *= fx;
        else
            nw *= fy;
    }
    const double size = calcFontFactor(nw, nh, gridFont);
    if (apply) {
        zoomX_ = nw / printerMargins_.printableWidth;
        zoomY_ = nh / printerMargins_.printableHeight;
        const bool was = interactive;
        // The recount runs silently, so it asks no questions and switches no options off. Its
        // result is not passed on; a failure shows in lastProblem and in the empty page lists.
        interactive = false;
        countPages();
        interactive = was;
    }
    return size;
}

// Lowers the size in steps of 0.1 until the sample, multiplied by the zoom, is no wider and no
// higher than at the original size. If text scaled evenly, 8 points at zoom 1.25 would end near
// 6.4. The search gives up at 0.9, and at zoom 1 the first pass returns the size unchanged.
double GridPageLayout::calcFontFactor(double scaleWidth, double scaleHeight, const GridFont& font)
{
    const double w0 = metrics_.textWidth(font, kSample), h0 = metrics_.textHeight(font, kSample);
    const double zx = printerMargins_.printableWidth > 0 ? scaleWidth / printerMargins_.printableWidth : 1;
    const double zy = printerMargins_.printableHeight > 0 ? scaleHeight / printerMargins_.printableHeight : 1;
    GridFont f = font;
    float size = float(font.size);
    while (size > 0.9f) {
        f.size = size;
        if (w0 >= metrics_.textWidth(f, kSample) * zx && h0 >= metrics_.textHeight(f, kSample) * zy)
            break;
        // Rounding to hundredths keeps the repeated subtraction of 0.1 from drifting.
        size = float(std::round((size - 0.1) * 100) / 100);
    }
    return size;
}

// Two points is the smallest size accepted. Asking has a side effect: calcPageScale resets the
// zoom to 1 without counting the pages again.
bool GridPageLayout::scaleReadable() { return calcPageScale(false) >= 2; }

// Pages stay in the order typed, duplicates included, and are not checked against the report. In
// "4-6" the dash stores 4 and opens a range; the end then adds 5 and 6. "6-4" gives 6 and 4, since
// there is nothing to fill in between.
std::vector<int> ParsePageList(const QString& text)
{
    // Bounded so that a typed "1-999999999" cannot fill the memory: no report has more pages.
    constexpr int kMostPage = 999999;
    constexpr size_t kMostEntries = 100000;
    std::vector<int> pages;
    int number = 0;
    bool haveNumber = false, rangeOpen = false;
    auto append = [&](int n) {
        if (pages.size() < kMostEntries)
            pages.push_back(n);
    };
    auto close = [&](int end) {
        if (rangeOpen && !pages.empty())
            for (int p = pages.back() + 1; p < end && pages.size() < kMostEntries; ++p)
                append(p);
        append(end);
        rangeOpen = false;
    };
    for (const QChar ch : text) {
        // isDigit also accepts digits of other scripts, so the range test keeps to ASCII.
        // Characters matching no branch are skipped without ending the number: "1a2" reads as 12.
        if (ch.isDigit() && ch.unicode() < 128) {
            // The cap also protects the arithmetic: at most 999999 * 10 + 9 is computed, which
            // fits an int.
            number = std::min(kMostPage, number * 10 + ch.digitValue());
            haveNumber = true;
        } else if (ch == u',' || ch == u' ') {
            if (haveNumber)
                close(number);
            haveNumber = false;
            number = 0;
        } else if (ch == u'-') {
            if (haveNumber)
                append(number);
            haveNumber = false;
            number = 0;
            // A dash with no page before it opens no range, so "-5" is just 5. Spaces leave an
            // open range alone, so "4 - 6" works like "4-6".
            rangeOpen = !pages.empty();
        }
    }
    // The last number has no separator after it and is closed here.
    if (haveNumber)
        close(number);
    return pages;
}

}  // namespace printing
