#pragma once
// How a report table falls onto printed pages, without a widget: the printed width of each
// column and height of each row, the page between the margins, the block of title, sub-headings
// and repeated headings at the top, and the division into column pages and row pages (or into
// side-by-side sections when the table is narrow). It also checks that the table can be printed
// at all and finds the zoom and font size that make it fit a chosen number of pages.
//
// Lengths are twips. A zoomed print ("Scale To Fit") draws in a coordinate space larger than the
// page: a twip of the table is then 1/zoom twips of paper, and every page measure is taken into
// that space before it is compared with the table's measures.

#include "core/reports/ReportTable.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace printing {

inline constexpr double kGridMm = 56.7;          // one millimetre, also the cell padding
inline constexpr double kSectionGap = 373;        // between side-by-side sections
inline constexpr double kGridRowHeight = 300;     // a row whose table height is the grid's own

struct GridFont {
    QString name = QStringLiteral("Tahoma");
    double size = 8;  // points
    bool bold = false, italic = false, underline = false;
};

// The printer as the layout sees it; the printer's own and a fake for tests.
class GridMetrics {
public:
    virtual ~GridMetrics() = default;
    virtual QSizeF paper() const = 0;        // twips at the current orientation
    virtual QRectF printable() const = 0;    // physical offsets and printable size, twips
    virtual int orientation() const = 0;     // 1 portrait, 2 landscape
    virtual void setOrientation(int orientation) = 0;
    virtual double textWidth(const GridFont& f, const QString& text) const = 0;   // twips
    virtual double textHeight(const GridFont& f, const QString& text) const = 0;  // twips, every line
    virtual double twipsPerPixel() const { return 15; }
};

// A paper with the printer's minimum margins (given for portrait, turned with the paper) and
// the print's own text measures.
class PaperMetrics : public GridMetrics {
public:
    PaperMetrics(QSizeF portraitPaper, QRectF portraitPrintable, int orientation = 1)
        : paper_(portraitPaper), printable_(portraitPrintable), orientation_(orientation)
    {
    }
    QSizeF paper() const override;
    QRectF printable() const override;
    int orientation() const override { return orientation_; }
    void setOrientation(int orientation) override { orientation_ = orientation == 2 ? 2 : 1; }
    void setPaper(QSizeF portraitPaper, QRectF portraitPrintable)
    {
        paper_ = portraitPaper;
        printable_ = portraitPrintable;
    }
    double textWidth(const GridFont& f, const QString& text) const override;
    double textHeight(const GridFont& f, const QString& text) const override;

private:
    QSizeF paper_;
    QRectF printable_;
    int orientation_;
};

// The paper and minimum margins of an installed printer (A4 without margins when it has none).
std::unique_ptr<PaperMetrics> PrinterPaperMetrics(const QString& printerName);
// The same, but nullptr for an installed printer that reports no paper size.
std::unique_ptr<PaperMetrics> InstalledPrinterPaper(const QString& printerName);

struct PageMargins {
    double top = 0, bottom = 0, left = 0, right = 0;
    double printableHeight = 0, printableWidth = 0;
    int orientation = 1;
    bool userSet = false;
};

// Margins recorded at one orientation as they stand at another (the page turns under them).
PageMargins TurnMargins(const PageMargins& m, int orientation);

// The choices of the print that the layout and the pages follow.
struct GridPrintOptions {
    int titlePlacement = 2;  // 0 omit, 1 first page only, 2 all pages, 3 first row only, 4 once each row
    int titleJustify = 0;    // 0 left, 1 centre, 2 right
    int subHeadJustify = 0;  // 1 left, 2 centre, 3 right; 0 as the title
    bool subTitleRepeat = false;
    bool repeatHeadings = true;
    bool repeatRowCaptions = false;
    bool gridLines = true, lineColours = false, textColours = false, backColours = false;
    bool shadeHeadings = false, cellFontStyles = false, forcedGridLines = false;
    int numbering = 1;       // 0 omit, 1 after the first page, 2 every page
    int numberPlace = 0;     // 0 top right, 1 top centre, 2 top left, 3 bottom left, 4 bottom centre, 5 bottom right
    bool pageOfN = false, aboveTop = false, belowBottom = false;
    bool mergesAlongRows = false, mergesDownColumns = false;
    bool mergeAcrossPages = false;  // a run along a row goes on over the next column page
    bool cellImages = false;        // "Print Cell Graphics": the cells' pictures are drawn
};

struct HeadingLayout {
    double firstPageTop = 0, headRowsHeight = 0, laterPageTop = 0, laterTitleTop = 0, titleWidth = 0;
    int headRowCount = 0;
    bool separateHeadings = false;
};

struct ColumnPage {
    int firstCol = 0, lastCol = -1;
    double width = 0;
};
struct RowPage {
    int firstRow = 0, lastRow = -1;
    double height = 0;
};
struct Section {
    int firstRow = 0, lastRow = -1;
};

struct GridRange {
    int firstRow = 0, firstCol = 0, lastRow = -1, lastCol = -1;
};

class GridPageLayout {
public:
    GridPageLayout(const reports::ReportTable& table, GridMetrics& metrics) : table_(table), metrics_(metrics) {}

    // What the print is set to; change them, then count again.
    GridPrintOptions options;
    QString title, subHeadings;  // sub-heading lines split at carriage returns
    GridFont titleFont{QStringLiteral("Tahoma"), 14, true};
    GridFont gridFont;
    bool printSelection = false;
    GridRange selection;
    GridRange limits;            // ends 0: no limits
    PageMargins userMargins;
    bool interactive = true;     // messages may be shown
    int pagesWide = 1, pagesHigh = 1;
    bool scaled = false;
    bool proportionalCompression = false;

    // Measures of the table and the paper.
    double columnWidthSet();
    double rowHeightSet();
    void measurePage();
    // The whole pagination; false when the table cannot be printed (no pages then).
    bool countPages();
    // Zoom and font size that fit pagesWide x pagesHigh; with apply the zoom is kept and the
    // pages counted again in it. The size is the grid font's as it comes out on paper.
    double calcPageScale(bool apply);
    double calcFontFactor(double scaleWidth, double scaleHeight, const GridFont& font);
    bool scaleReadable();

    // Twips into the current scale and back.
    double scaleX(double twips) const { return twips * zoomX_; }
    double scaleY(double twips) const { return twips * zoomY_; }
    double zoomX() const { return zoomX_; }
    double zoomY() const { return zoomY_; }
    double scaleWidth() const { return scaleX(printerMargins_.printableWidth); }
    double scaleHeight() const { return scaleY(printerMargins_.printableHeight); }
    void resetScale() { zoomX_ = zoomY_ = 1; }

    const reports::ReportTable& table() const { return table_; }
    GridMetrics& metrics() const { return metrics_; }
    const PageMargins& printerMargins() const { return printerMargins_; }
    const HeadingLayout& heading() const { return heading_; }
    double topNumberReserve() const { return topReserve_; }
    double bottomNumberReserve() const { return bottomReserve_; }
    double columnWidth(int c) const { return widths_.at(size_t(c)); }
    double rowHeight(int r) const { return heights_.at(size_t(r)); }
    double totalWidth() const { return totalWidth_; }
    double totalHeight() const { return totalHeight_; }
    double fixedColsWidth() const { return fixedColsWidth_; }
    double firstPageCaptionWidth() const { return firstPageCaptionWidth_; }
    int lastFixedCol() const { return lastFixedCol_; }
    const std::vector<ColumnPage>& columnPages() const { return colPages_; }
    const std::vector<RowPage>& rowPages() const { return rowPages_; }
    // sections()[page][section], filled when more than one section fits across.
    const std::vector<std::vector<Section>>& sections() const { return sections_; }
    int pagesWideNeeded() const { return int(colPages_.size()); }
    int pagesHighNeeded() const { return int(rowPages_.size()); }
    int sectionsWide() const { return sectionsWide_; }
    int sectionPages() const { return int(sections_.size()); }
    double paperWidthMm() const { return paperWidthMm_; }
    double paperHeightMm() const { return paperHeightMm_; }
    // What the last failed count told (empty when it passed or told nothing).
    QString lastProblem() const { return lastProblem_; }

private:
    void reservePageNumberSpace();
    void readHeadings(int headRowCount);
    void setRowCaptionWidth();
    void sumRange(const GridRange& r);
    bool checkPageFit(double availWidth, double availHeight);
    bool fail(const QString& text, const QString& title);

    const reports::ReportTable& table_;
    GridMetrics& metrics_;
    PageMargins printerMargins_;
    HeadingLayout heading_;
    std::vector<double> widths_, heights_;
    double totalWidth_ = 0, totalHeight_ = 0, maxWidth_ = 0, maxHeight_ = 0;
    int visibleCols_ = 0, visibleRows_ = 0;
    double fixedColsWidth_ = 0, firstPageCaptionWidth_ = 0;
    int lastFixedCol_ = -1;
    double topReserve_ = 0, bottomReserve_ = 0;
    double paperWidthMm_ = 0, paperHeightMm_ = 0;
    double zoomX_ = 1, zoomY_ = 1;
    std::vector<ColumnPage> colPages_;
    std::vector<RowPage> rowPages_;
    std::vector<std::vector<Section>> sections_;
    int sectionsWide_ = 0;
    QString lastProblem_;
};

// The page list of the "Pages" box: "2,4-6, 9" is 2, 4, 5, 6, 9; a descending range gives its
// end only; empty when no number is in it.
std::vector<int> ParsePageList(const QString& text);

}  // namespace printing
