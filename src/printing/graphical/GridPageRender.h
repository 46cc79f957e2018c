#pragma once
// Draws the pages a GridPageLayout counted: the head of each page (title, sub-headings, repeated
// headings, the page number) and the table's rows cell by cell, with grid lines, fills, colours,
// alignment, the cell fonts and texts cut or wrapped to their cells. It reads the report table,
// never a widget, and draws on a Surface, so every drawing can be read back from its log.

#include "platform/Messages.h"
#include "printing/graphical/GridPageLayout.h"
#include "printing/graphical/PrintOutput.h"
#include "printing/graphical/Surface.h"

#include <QStringList>
#include <QTransform>
#include <functional>
#include <optional>
#include <vector>

namespace printing {

// What a cell prints after it is fitted to its room.
struct CellLayout {
    double height = 0, width = 0;
    double textHeight = 0, textWidth = 0;
    int lineCount = 0;      // 0: a single line (text)
    QString text;
    QString sourceText;
    QStringList lines;      // when wrapped
};

class GridPageRenderer {
public:
    // out may be null: the pages are only drawn into the log.
    GridPageRenderer(GridPageLayout& layout, PagedOutput* out, std::vector<DrawOp>* log);

    std::vector<int> selectedPages;  // empty: every page
    bool sectionMode = false;

    // The whole page i (1-based) of the print; false when it is not among the selected pages.
    bool printPage(int page);
    int totalPages() const;
    int pagesPrinted() const { return pagesPrinted_; }
    // The print was aborted (the output refused a new page and the user chose Abort).
    bool failed() const { return failed_; }
    // Asked when the output refuses a new page: Retry asks the output again, Ignore draws on
    // the page it has, Abort ends the print.
    std::function<sd::MsgResult()> onNewPageFailed;

    // The text of a cell fitted to its room (a single line cut, or wrapped lines).
    CellLayout truncateAndWrap(CellLayout cell) const;
    // Where column c places its data cells' texts: 2 left, 4 centre, 8 right with 16 top, 32
    // middle, 64 bottom. A column of general alignment is decided by its first and last rows.
    int columnAlignment(int c) const { return columnCodes_.at(size_t(c)); }

private:
    bool startNewPage(int page, int& colPage, int& rowPage);
    void printTitle(int colPage, int rowPage);
    void printPageNumber(int page);
    void printHeadings(int colPage, double x);
    void printRowOnPage(int row, int colPage, double x);
    void drawCell(int row, int c, double x0, double y0, double w, double h, const QString& source, int code,
                  bool inRowRun = false);
    void drawCellPicture(const reports::CellPicture& p, double x, double y, double w, double h);
    void readColumnAlignments();
    // Runs of equal texts: along a row over columns 0..last (1001, 1002 ... the first run's cells,
    // 2001 ... the next), down the columns of a page's rows.
    std::vector<int> findMergedRow(int row, int first, int last) const;
    void findMergedCols(int r1, int r2, int c1, int c2);
    void printMergedCols(double y, double x);
    int verticalRun(int c, int r) const;
    // What a run along a row still has to show after the earlier pages showed carryWidth of it.
    QString notShownBefore(const QString& source, double carryWidth, double height) const;
    void beginSurface();

    double leftEdge() const;
    double topEdge() const;
    double rightEdge() const;
    double availWidth() const;
    double textWidth(const GridFont& f, const QString& s) const { return layout_.metrics().textWidth(f, s); }
    double textHeight(const GridFont& f, const QString& s) const { return layout_.metrics().textHeight(f, s); }
    void setFont(const GridFont& f);

    GridPageLayout& layout_;
    PagedOutput* out_;
    std::vector<DrawOp>* log_;
    std::optional<Surface> surface_;
    bool documentStarted_ = false;
    bool failed_ = false;
    int pagesPrinted_ = 0;
    int titleJustify_ = 0;
    double rowsTop_ = 0;
    std::vector<int> columnCodes_;
    struct {
        int firstRow = 0, firstCol = 0;
        std::vector<std::vector<int>> cells;  // [column][row]
    } vmap_;
    QTransform base_;  // the output's own: twips from the paper's corner
    bool baseTaken_ = false;
};

}  // namespace printing
