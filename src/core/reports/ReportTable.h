#pragma once
// A report as data: the grid every statement fills, with no widget behind it. Row 0 is the
// heading row (its texts are the column captions), the rows under it the report's; widths and
// heights are in twips. Screen, workbook, PDF and print are all drawn from one of these, and
// toText() writes it as one canonical text for golden files.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace reports {

// What a cell shows beyond its text; an empty optional is the grid's own look.
struct CellStyle {
    std::optional<bool> bold, italic, underline;
    std::optional<QString> fontName;
    std::optional<double> fontSize;  // points
    std::optional<double> fontWidth;  // points, the characters' width (empty: as the font has it)
    // Colours as the grids keep them: blue, green and red in one number (0xBBGGRR).
    std::optional<qint64> foreColor, backColor;
    bool isDefault() const
    {
        return !bold && !italic && !underline && !fontName && !fontSize && !fontWidth && !foreColor && !backColor;
    }
    bool operator==(const CellStyle&) const = default;
};

struct Cell {
    QString text;
    CellStyle style;
};

struct Column {
    QChar align = u'<';  // '<' left, '>' right, '^' centred
    int width = 1440;    // twips; 0 hides the column
    bool hidden = false;
    QVariant colData;
};

struct Row {
    std::vector<Cell> cells;
    int height = -1;  // twips; -1 the grid's own, 0 hides the row
    QVariant rowData;
};

class ReportTable {
public:
    ReportTable() { rows_.emplace_back(); }

    // The table's title (the window caption: it may hold line breaks) and its kind.
    QString title;
    QString kind;
    // The help topic the window shows the table under; -1 leaves the window's as it was.
    int helpContext = -1;
    // The width of the view the table is shown in, in twips: percentages of MangeColumnWidth
    // are taken of it.
    int viewWidth = 19000;
    // Back colour of the whole grid (BackColorBkg) when styled.
    std::optional<qint64> backColor;
    // Texts longer than their cells go on over more lines of the cell.
    bool wordWrap = false;
    // Heading rows at the top that do not scroll (row 0 at least).
    int fixedRows = 1;
    // The columns each band of a flattened query brought, parent first (empty: one band).
    std::vector<int> bands;

    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowCount() const { return static_cast<int>(rows_.size()); }  // the heading row included
    void setColumnCount(int n);
    void setRowCount(int n);  // at least 1: the heading row stays

    Column& column(int c) { return columns_.at(static_cast<size_t>(c)); }
    const Column& column(int c) const { return columns_.at(static_cast<size_t>(c)); }
    Row& row(int r) { return rows_.at(static_cast<size_t>(r)); }
    const Row& row(int r) const { return rows_.at(static_cast<size_t>(r)); }

    QString caption(int c) const { return text(0, c); }
    void setCaption(int c, const QString& caption) { setText(0, c, caption); }
    QString text(int r, int c) const;
    void setText(int r, int c, const QString& text);
    const CellStyle& style(int r, int c) const;
    CellStyle& style(int r, int c);  // the cell made when it was not there yet

    // Rows appended at the end (empty, with as many cells as columns) or inserted before row r.
    int addRow();
    void insertRow(int r);
    void removeRow(int r);

    // "<InvDate|>Amount|^MOP": a caption per column, each with an optional leading alignment
    // mark; the column count grows to the captions given.
    void setFormatString(const QString& format);

    // One canonical text: a heading (title, kind, counts), a line per column, then a line per
    // row: cells joined by " | ", each with its marks ({b} bold, {i} italic, {u} underline,
    // {f:name}, {s:size}, {w:width}, {fc:#rrggbb}, {bc:#rrggbb}), the row's height and data when set.
    QString toText() const;

private:
    std::vector<Column> columns_;
    std::vector<Row> rows_;
};

// "#rrggbb" of a grid colour number.
QString ColorName(qint64 bgr);

}  // namespace reports
