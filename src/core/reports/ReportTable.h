#pragma once
// A report as data: the grid every statement fills, with no widget behind it. Row 0 is the
// heading row (its texts are the column captions), the rows under it the report's; widths and
// heights are in twips. Screen, workbook, PDF and print are all drawn from one of these, and
// toText() writes it as one canonical text for golden files.
//
// A table costs about its texts: the cells' characters are kept one after the other in blocks,
// a text its column shows again and again once; a cell is where its text starts, its length and
// the number of its look (eight bytes), and the looks a report uses are kept once each. Rows and
// cells are stored in blocks too, so a long statement adds its rows without asking for memory
// row by row.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QImage;

#include "core/reports/TableBlocks.h"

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

struct Column {
    QChar align = u'<';  // '<' left, '>' right, '^' centred
    int width = 1440;    // twips; 0 hides the column
    bool hidden = false;
    bool merge = false;  // equal texts down the column print as one cell (with the table's mergeCells)
    QVariant colData;
    // Where a print puts a cell's text, as the grid's alignment values: 0 left top, 1 left middle,
    // 2 left bottom, 3..5 centred, 6..8 right; 9 general: right at the top when the column holds
    // only figures and dates, else left at the top. -1: as align says, in the middle of the cell,
    // and general while align was never given ('<' and no mark of a format string).
    int printAlign = -1;
};

// A picture shown in a cell, placed as the grid places it: 0..2 at the left, 3..5 centred, 6..8 at
// the right; 1, 4, 7 in the middle, 2, 5, 8 at the bottom, the others at the top.
struct CellPicture {
    std::shared_ptr<const QImage> image;
    int alignment = 0;
};

// A row's own settings; its cells are the table's.
struct Row {
    int height = -1;  // twips; -1 the grid's own, 0 hides the row
    bool merge = false;  // equal texts along the row print as one cell (with the table's mergeCells)
    QVariant rowData;
};

class ReportTable;

// A cell's look to change, written back into the table when it goes: `t.style(r, c).bold = true`.
class StyleEdit : public CellStyle {
public:
    StyleEdit(ReportTable& t, int r, int c);
    ~StyleEdit();
    StyleEdit(const StyleEdit&) = delete;
    StyleEdit& operator=(const StyleEdit&) = delete;
    StyleEdit& operator=(const CellStyle& s)
    {
        CellStyle::operator=(s);
        return *this;
    }

private:
    ReportTable& t_;
    int r_, c_;
};

class ReportTable {
public:
    ReportTable();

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
    // The colours of the lines between the cells and between the heading cells (0xBBGGRR);
    // empty: the grid's own, light grey and black.
    std::optional<qint64> gridColor, gridColorFixed;
    // Texts longer than their cells go on over more lines of the cell.
    bool wordWrap = false;
    // Heading rows at the top that do not scroll (row 0 at least).
    int fixedRows = 1;
    // Caption columns at the left that do not scroll; a print may repeat them on every page.
    int fixedCols = 0;
    // Which equal neighbours print as one cell: 0 none, 1 and 4 both ways, 2 along the rows that
    // merge, 3 down the columns that merge.
    int mergeCells = 0;
    // The columns each band of a flattened query brought, parent first (empty: one band).
    std::vector<int> bands;

    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowCount() const { return static_cast<int>(rows_.size()); }  // the heading row included
    void setColumnCount(int n);
    void setRowCount(int n);  // at least 1: the heading row stays

    Column& column(int c) { return columns_.at(static_cast<size_t>(c)); }
    const Column& column(int c) const { return columns_.at(static_cast<size_t>(c)); }
    Row& row(int r);
    const Row& row(int r) const;

    QString caption(int c) const { return text(0, c); }
    void setCaption(int c, const QString& caption) { setText(0, c, caption); }
    QString text(int r, int c) const;
    // The text where it is kept: good until the table next changes.
    QStringView textView(int r, int c) const;
    void setText(int r, int c, QStringView text);
    void setText(int r, int c, const QString& text) { setText(r, c, QStringView(text)); }
    // Cells first..last of row r given one text, kept once for all of them (a rule across a row).
    void setText(int r, int first, int last, QStringView text);
    // The text mdlMain::NumberText(value, decimals) writes, put in the cell without a string made
    // for it on the way (a long report writes a figure in most of its cells).
    void setNumber(int r, int c, double value, int decimals);
    const CellStyle& style(int r, int c) const;
    StyleEdit style(int r, int c);
    void setStyle(int r, int c, const CellStyle& style);
    // Cells first..last of row r given one look, found once for all of them.
    void setStyle(int r, int first, int last, const CellStyle& style);

    // The picture of a cell (nullptr: none); an empty image takes it away. It moves with its row.
    const CellPicture* picture(int r, int c) const;
    void setPicture(int r, int c, CellPicture picture);
    bool hasPictures() const { return !pictures_.empty(); }

    // Rows appended at the end (empty, with as many cells as columns) or inserted before row r.
    int addRow();
    void insertRow(int r);
    void removeRow(int r);
    // Rows first..last of another table of as many columns appended at the end: texts, looks
    // and the rows' own settings.
    void appendRows(const ReportTable& from, int first, int last);
    // The table with its heading row and rows first..last only.
    ReportTable slice(int first, int last) const;
    // The two columns change places, cells and all.
    void swapColumns(int a, int b);
    // Column from goes to place to, those between move up one place, cells and all.
    void moveColumn(int from, int to);

    // "<InvDate|>Amount|^MOP": a caption per column, each with an optional leading alignment
    // mark; the column count grows to the captions given.
    void setFormatString(const QString& format);

    // One canonical text: a heading (title, kind, counts), a line per column, then a line per
    // row: cells joined by " | ", each with its marks ({b} bold, {i} italic, {u} underline,
    // {f:name}, {s:size}, {w:width}, {fc:#rrggbb}, {bc:#rrggbb}), the row's height and data when set.
    QString toText() const;

private:
    friend class StyleEdit;
    // Where a cell's text starts among the characters (its top bit: the characters may be other
    // cells' too, and are never written over), its length (kLong: the text is longTexts_[at]) and
    // the number of its look (0 the grid's own): eight bytes. Always made all zero; without
    // initialisers of its own a new row's cells come zeroed from the system.
    struct CellRef {
        quint32 at;
        quint16 length;
        quint16 look;
    };
    static constexpr quint16 kLong = 0xFFFFu;
    static constexpr quint32 kShared = 0x80000000u;
    // A column's texts written lately, found by a hash of the text: a text written again (a date,
    // a name, "0.00") is kept once and named by every cell that shows it.
    struct Recent {
        quint32 hash = 0;
        quint32 at = 0;
        quint16 length = 0;
    };
    static constexpr int kRecentBits = 6;
    // A text as short as this is looked for among its column's recent ones.
    static constexpr size_t kShortText = 48;
    // Characters taken as the cells are (detail::TakeZeroedBlock: a full block on large pages),
    // each written once, as its text is stored.
    struct TextBlock {
        std::unique_ptr<char16_t[], detail::BlockFree> chars;
        size_t size = 0, room = 0;
        TextBlock() = default;
        explicit TextBlock(size_t n)
            : chars(static_cast<char16_t*>(detail::TakeZeroedBlock(n * sizeof(char16_t))), detail::BlockFree{n * sizeof(char16_t)}),
              room(n)
        {
        }
        TextBlock(const TextBlock& o) : TextBlock(o.room)
        {
            size = o.size;
            std::copy(o.chars.get(), o.chars.get() + o.size, chars.get());
        }
        TextBlock(TextBlock&&) noexcept = default;
        TextBlock& operator=(const TextBlock& o)
        {
            if (this != &o)
                *this = TextBlock(o);
            return *this;
        }
        TextBlock& operator=(TextBlock&&) noexcept = default;
    };

    size_t cellIndex(int r, int c) const;
    CellRef& cellAt(int r, int c);
    const CellRef& cellAt(int r, int c) const;
    const char16_t* charsOf(const CellRef& cell) const;
    quint32 lookNumber(const CellStyle& s);
    void storeText(CellRef& cell, int column, QStringView text);
    char16_t* roomFor(CellRef& cell, size_t n);
    void compactIfDead();
    void dropText(CellRef& cell);
    void compactTexts();
    void relayCells(int oldColumns, int newColumns);

    std::vector<Column> columns_;
    detail::Blocks<Row, 14> rows_;
    // 2^18 cells: a full block is one large page (detail::TakeZeroedBlock).
    detail::ZeroBlocks<CellRef, 18> cells_;
    // The characters, in blocks of kTextBlock; a text never runs over the end of a block.
    std::vector<TextBlock> chars_;
    std::vector<QString> longTexts_;
    size_t deadChars_ = 0;
    size_t usedChars_ = 0;
    // Per column, 2^kRecentBits recent texts.
    std::vector<Recent> recent_;
    // The looks in use, 0 the grid's own; found again by a hash of the look once there are more
    // than a few to search one by one.
    std::vector<CellStyle> looks_;
    std::unordered_multimap<size_t, quint32> lookIndex_;
    quint32 lastLook_ = 0;
    // The few cells that hold a picture, by row and column.
    std::map<std::pair<int, int>, CellPicture> pictures_;
    void shiftPictures(int fromRow, int by);
};

// "#rrggbb" of a grid colour number.
QString ColorName(qint64 bgr);

}  // namespace reports
