#pragma once
// A spreadsheet sheet laid out cell by cell in memory, then written once as a workbook: what a
// form that follows a printed layout (the VAT returns) builds, where a report table is too plain.
// Rows and columns count from 1, as the spreadsheet shows them (column 1 is A). No spreadsheet
// program is needed: the workbook is written by libxlsxwriter.

#include <QString>
#include <QVariant>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace mdlReports {

// Horizontal alignment; the forms pass the spreadsheet's numeric codes (HAlignOfCode).
enum class HAlign { General, Left, Centre, Right };
// 1 general, 3 centred, 4 right; 5 (fill) is drawn left-aligned, as fill repeats a text to
// the cell's width; any other code is general.
HAlign HAlignOfCode(int code);

enum SheetEdge : unsigned { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };

struct SheetFormat {
    HAlign hAlign = HAlign::General;
    bool vCentre = false;
    bool wrap = false;
    QString numberFormat;  // empty: general
    QString fontName;      // empty: the workbook's default font
    double fontSize = 0;   // points, half points kept; 0: the default size
    bool bold = false, italic = false, underline = false;
    std::optional<unsigned> color;  // 0xRRGGBB
    unsigned borders = 0;           // SheetEdge bits: thin continuous lines of automatic colour
    bool operator==(const SheetFormat&) const = default;
};

struct SheetCell {
    QVariant value;  // a QString or a double; invalid for a cell that only carries a format
    SheetFormat format;
};

class SheetModel {
public:
    // The amount format of copied numbers: thousands grouped, negatives red in parentheses.
    static inline const QString kAmountFormat = QStringLiteral("#,##0.00_);[Red](#,##0.00)");

    // Cells from (r1, c1) to (r2, c2); every setter applies to each cell of the range, the value
    // to its first cell (what a merged range shows).
    class Range {
    public:
        Range(SheetModel& sheet, int r1, int c1, int r2, int c2);
        Range& merge();
        Range& align(int code);       // HAlignOfCode
        Range& vAlign(int code);      // 3 centres vertically; any other code the bottom
        Range& centred();             // horizontal and vertical code 3
        Range& wrap(bool on = true);
        Range& value(const QVariant& v);
        Range& numberFormat(const QString& format);
        Range& font(const QString& name, double size, bool bold = false, bool italic = false, bool underline = false);
        Range& bold(bool on = true);
        Range& color(unsigned rgb);
        // Thin lines on the outer edges and on every line between the cells.
        Range& box();
        // Thin lines on the given outer edges only (SheetEdge bits).
        Range& edges(unsigned which);
        int top() const { return r1_; }
        int bottom() const { return r2_; }

    private:
        template <typename F>
        Range& each(F f);
        SheetModel& s_;
        int r1_, c1_, r2_, c2_;
    };

    QString name;  // empty: "Sheet1"

    Range cell(int row, int col) { return Range(*this, row, col, row, col); }
    Range range(int r1, int c1, int r2, int c2) { return Range(*this, r1, c1, r2, c2); }
    void setRowHeight(int row, double points) { heights_[row] = points; }
    // "A1" of a cell.
    static QString address(int row, int col);

    const SheetCell* at(int row, int col) const;
    const std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>>& merges() const { return merges_; }

    // Writes the workbook of this one sheet. A file that cannot be written throws
    // std::runtime_error with the reason, and leaves no part of a file behind.
    void write(const QString& path) const;

private:
    SheetCell& cellAt(int row, int col) { return cells_[{row, col}]; }
    std::map<std::pair<int, int>, SheetCell> cells_;
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> merges_;
    std::map<int, double> heights_;
};

}  // namespace mdlReports
