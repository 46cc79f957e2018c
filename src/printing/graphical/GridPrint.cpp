/*
 * Prints a report table straight onto A4 pages, measured in twips, and breaks to a new page when a
 * row no longer fits. PrintGrid chooses the printer or the PDF path, opens an output for each copy
 * and passes it to RenderGrid, which runs a GridPages over it and then finishes it. GridPages
 * moves a y position down the page: each drawing step takes the current y and gives back the next
 * one. A page count of 0 carries a failure up to PrintGrid, which tells the user.
 */
#include "printing/graphical/GridPrint.h"

#include "core/reports/ExportGrid.h"
#include "platform/Messages.h"

#include <cmath>

namespace printing {

namespace {

// The same 8.27 by 11.69 inches that PrintGrid asks the output for; the two must change together,
// or the margins no longer match the paper.
constexpr double kGridPageWidth = 8.27 * kTwipsPerInch, kGridPageHeight = 11.69 * kTwipsPerInch;  // A4
constexpr double kGridCellPad = 40;
constexpr double kGridRowHeight = 280;

// The two lists run in parallel: widths[i] belongs to table column cols[i].
struct GridColumns {
    QVector<int> cols;       // the visible columns
    QVector<double> widths;  // their printed widths
};

// Hidden columns and those without a positive width are left out before the sum, so they take no
// share of the paper. With 9000 twips printable, widths of 6000 and 12000 add up to 18000 and
// become 3000 and 6000; a narrower grid keeps its widths.
GridColumns gridColumnsOf(const reports::ReportTable& t, double printable)
{
    GridColumns l;
    double total = 0;
    for (int c = 0; c < t.columnCount(); ++c)
        if (!t.column(c).hidden && t.column(c).width > 0) {
            l.cols << c;
            l.widths << t.column(c).width;
            total += t.column(c).width;
        }
    // A grid wider than the paper is narrowed to it, every column in proportion.
    if (total > printable)
        for (double& w : l.widths)
            w = w * printable / total;
    return l;
}

// Draws one job once: the page number starts at 1 and is not reset. It keeps references to the job
// and the output, so both must outlive it.
class GridPages {
public:
    GridPages(const sd::gridprint::GridPrintJob& job, PagedOutput& out, std::vector<DrawOp>* log)
        : job_(job), out_(out), log_(log), surface_(out.painter(), 1, log)
    {
    }

    // Row 0 is the heading and must exist; the body starts at row 1. Returns the last page number,
    // or 0 when the output refuses a new page.
    int render()
    {
        const reports::ReportTable& t = *job_.table;
        const double left = job_.leftMargin * kTwipsPerInch;
        const double printable = kGridPageWidth - left - job_.rightMargin * kTwipsPerInch;
        const double bottom = kGridPageHeight - job_.bottomMargin * kTwipsPerInch;
        const GridColumns l = gridColumnsOf(t, printable);
        double y = startPage(left, printable, true);
        y = rowAt(t, 0, l, left, y, true);
        for (int r = 1; r < t.rowCount(); ++r) {
            // A height of 0 hides the row; a negative one stands for the default height.
            const int height = t.row(r).height;
            if (height == 0)
                continue;
            // Tested before the row is drawn, so rows are not split. With a 1 inch bottom margin,
            // bottom is 15393.6; a row of 280 at y 15200 would end at 15480 and moves to the next
            // page.
            if (y + rowHeight(height) > bottom) {
                // The footer has to come before newPage, while the surface still draws on the page
                // being left.
                footer(printable, left, bottom);
                if (!out_.newPage())
                    return 0;
                ++page_;
                // The surface is tied to one page's number, so it is made anew after page_ has
                // gone up.
                surface_ = Surface(out_.painter(), page_, log_);
                y = startPage(left, printable, false);
                y = rowAt(t, 0, l, left, y, true);
            }
            y = rowAt(t, r, l, left, y, false);
        }
        footer(printable, left, bottom);
        return page_;
    }

private:
    // A floor as well as a default: -1 and 200 both give 280, while 400 stays 400.
    static double rowHeight(int height) { return height > 0 ? std::max<double>(height, kGridRowHeight) : kGridRowHeight; }

    // Returns the y at which the heading row goes. Only the first page carries the title and
    // sub-headings; later pages begin right at the top margin.
    double startPage(double left, double printable, bool first)
    {
        double y = job_.topMargin * kTwipsPerInch;
        if (!first)
            return y;
        surface_.setFontName(QStringLiteral("Arial"));
        // The title's size is capped at 36 points.
        surface_.setFontSize(std::min(job_.titleFontSize, 3 * 12.0));
        surface_.setBold(true);
        const QString title = job_.centreTitle ? GridPrintTitle(job_.reportTitle) : job_.reportTitle;
        // A title wider than the printable width starts at the left margin instead of left of it.
        surface_.currentX = job_.centreTitle ? left + std::max(0.0, (printable - surface_.textWidth(title)) / 2) : left;
        surface_.currentY = y;
        surface_.print(title);
        y = surface_.currentY + 60;
        surface_.setFontSize(10);
        // Lines are parted by carriage returns, and empty ones take no height. Each print moves
        // currentY on, which gives the next line its y.
        for (const QString& line : job_.subHeadings.split(u'\r', Qt::SkipEmptyParts)) {
            surface_.currentX = left + std::max(0.0, (printable - surface_.textWidth(line)) / 2);
            surface_.currentY = y;
            surface_.print(line);
            y = surface_.currentY;
        }
        return y + 120;
    }

    // Draws one row cell by cell and returns the y just below it. The font is set before the text
    // is measured, as alignment depends on that width.
    double rowAt(const reports::ReportTable& t, int r, const GridColumns& l, double left, double y, bool heading)
    {
        const double h = rowHeight(t.row(r).height);
        double x = left;
        surface_.setFontName(QStringLiteral("Arial"));
        for (int i = 0; i < l.cols.size(); ++i) {
            const int c = l.cols[i];
            const double w = l.widths[i];
            const reports::CellStyle& s = t.style(r, c);
            surface_.setFontSize(s.fontSize.value_or(8));
            surface_.setBold(heading || s.bold.value_or(false));
            surface_.foreColor = Qt::black;
            if (job_.textColours && s.foreColor) {
                // Red sits in the lowest byte and blue in the third: 0xFF8000 gives red 0, green
                // 128, blue 255.
                const qint64 bgr = *s.foreColor;
                surface_.foreColor = QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
            }
            const QString text = t.text(r, c);
            const double tw = surface_.textWidth(text);
            const QChar align = t.column(c).align;
            double tx = x + kGridCellPad;
            if (align == u'>')
                tx = x + w - kGridCellPad - tw;
            else if (align == u'^')
                tx = x + (w - tw) / 2;
            // Keeps long text from starting left of its cell. Right-aligned text 600 wide in a
            // cell of 500 at x 1000 would start at 860; it starts at 1020.
            surface_.currentX = std::max(x + kGridCellPad / 2, tx);
            // Centred by the height of an X rather than of the cell's own text, so cells of one
            // font size share a line.
            surface_.currentY = y + (h - surface_.textHeight(QStringLiteral("X"))) / 2;
            surface_.print(text, QRectF(x, y, w, h));
            if (job_.gridLines)
                surface_.box(x, y, x + w, y + h);
            x += w;
        }
        return y + h;
    }

    // Page 1 is never numbered. The number stands 80 twips below the body's limit, inside the
    // bottom margin, so rows cannot run into it.
    void footer(double printable, double left, double bottom)
    {
        if (!job_.numberPagesAfterFirst || page_ < 2)
            return;
        surface_.setFontSize(8);
        surface_.setBold(false);
        const QString text = QStringLiteral("Page %1").arg(page_);
        surface_.currentX = left + (printable - surface_.textWidth(text)) / 2;
        surface_.currentY = bottom + 80;
        surface_.print(text);
    }

    const sd::gridprint::GridPrintJob& job_;
    PagedOutput& out_;
    std::vector<DrawOp>* log_;
    int page_ = 1;
    Surface surface_;
};

}  // namespace

// Five characters give 2.5, rounded to 2 blanks; seven give 3.5, rounded to 4.
QString GridPrintTitle(const QString& companyName)
{
    const int blanks = static_cast<int>(std::nearbyint(companyName.size() / 2.0));  // the default rounding: halves to even
    return QString(blanks, u' ') + companyName;
}

// The output is finished even when drawing stopped early, but the result is then still 0.
int RenderGrid(const sd::gridprint::GridPrintJob& job, PagedOutput& out, std::vector<DrawOp>* log)
{
    if (!job.table || !out.painter())
        return 0;
    const int pages = GridPages(job, out, log).render();
    return out.finish() ? pages : 0;
}

// A PDF path in the job wins over any printer. Otherwise the default printer is taken, then the
// first one installed, and a PDF file only when there is neither.
bool PrintGrid(const sd::gridprint::GridPrintJob& job)
{
    if (!job.table)
        return false;
    OutputRequest req;
    req.title = job.reportTitle;
    req.paperInches = QSizeF(8.27, 11.69);
    const PrinterPlatform& platform = printerPlatform();
    if (job.pdfPath.isEmpty()) {
        req.printerName = platform.defaultPrinter();
        const QStringList printers = platform.printers();
        if (req.printerName.isEmpty() && !printers.isEmpty())
            req.printerName = printers.first();
    }
    // From here on an empty printer name means a PDF file.
    if (req.printerName.isEmpty()) {
        req.pdfPath = job.pdfPath;
        if (req.pdfPath.isEmpty()) {
            // Named after the caption as the exports are, so it stays under the data folder.
            const QString caption = job.subHeadings.section(u'\r', 0, 0);
            req.pdfPath = mdlReports::DefaultExportPath(caption.isEmpty() ? job.reportTitle : caption, QStringLiteral("pdf"));
        }
        std::unique_ptr<PagedOutput> out = platform.open(req);
        if (!out || RenderGrid(job, *out) == 0) {
            sd::MsgBox(QStringLiteral("The PDF file could not be written: ") + req.pdfPath, sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
            return false;
        }
        // The path is told only when the caller did not choose it.
        if (job.pdfPath.isEmpty())
            sd::MsgBox(QStringLiteral("No printer is installed. The report was saved as ") + req.pdfPath,
                       sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return true;
    }
    // Every copy is a document of its own, opened and drawn anew; 0 or fewer copies still print
    // one. When a later copy fails, those before it have already been finished.
    for (int copy = 0; copy < std::max(1, job.copies); ++copy) {
        std::unique_ptr<PagedOutput> out = platform.open(req);
        if (!out || RenderGrid(job, *out) == 0) {
            sd::MsgBox(QStringLiteral("The report could not be sent to the printer."), sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
            return false;
        }
    }
    return true;
}

}  // namespace printing
