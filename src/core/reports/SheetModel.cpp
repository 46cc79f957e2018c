/*
 * Builds one sheet in memory and turns it into a workbook file. The range setters go through
 * each() to the cell map, creating the cells they touch, and return the range so that calls can be
 * chained; merges and row heights are kept beside the cells. Nothing reaches libxlsxwriter before
 * write(), which sets the heights, then the merges, then the cells, and shares one library format
 * among cells of the same look. A failure on the way removes the file and throws.
 */
#include "core/reports/SheetModel.h"

#include <QFile>
#include <QHash>
#include <stdexcept>
#include <xlsxwriter.h>

namespace mdlReports {

HAlign HAlignOfCode(int code)
{
    switch (code) {
    case 3: return HAlign::Centre;
    case 4: return HAlign::Right;
    case 5: return HAlign::Left;
    default: return HAlign::General;
    }
}

// Corners may come in either order and are raised to at least 1, so a range has at least one cell:
// rows 4 and 0 become 1 to 4. The other methods rely on r1_ <= r2_ and c1_ <= c2_.
SheetModel::Range::Range(SheetModel& sheet, int r1, int c1, int r2, int c2)
    : s_(sheet), r1_(std::max(1, std::min(r1, r2))), c1_(std::max(1, std::min(c1, c2))), r2_(std::max({1, r1, r2})),
      c2_(std::max({1, c1, c2}))
{
}

template <typename F>
SheetModel::Range& SheetModel::Range::each(F f)
{
    // cellAt() makes a cell that is not there yet, so formatting an empty range leaves cells
    // without a value, which write() puts out as formatted blanks.
    for (int r = r1_; r <= r2_; ++r)
        for (int c = c1_; c <= c2_; ++c)
            f(s_.cellAt(r, c), r, c);
    return *this;
}

SheetModel::Range& SheetModel::Range::merge()
{
    // The library refuses a merge of a single cell, so none is recorded; earlier merges over that
    // cell stay.
    if (r1_ == r2_ && c1_ == c2_)
        return *this;
    // A merge over part of an earlier one takes its place, as the spreadsheet keeps one merge per cell.
    auto& m = s_.merges_;
    m.erase(std::remove_if(m.begin(), m.end(),
                           [&](const auto& e) {
                               // Two rectangles overlap when each starts no later than the other
                               // ends, in rows and in columns. With A1:B2 held, merging B2:C3
                               // drops it, as they share B2; merging C1:D2 keeps it, as column 2
                               // ends before 3.
                               return e.first.first <= r2_ && e.second.first >= r1_ && e.first.second <= c2_ &&
                                      e.second.second >= c1_;
                           }),
            m.end());
    m.push_back({{r1_, c1_}, {r2_, c2_}});
    return *this;
}

SheetModel::Range& SheetModel::Range::align(int code)
{
    const HAlign a = HAlignOfCode(code);
    return each([a](SheetCell& c, int, int) { c.format.hAlign = a; });
}

SheetModel::Range& SheetModel::Range::vAlign(int code)
{
    return each([code](SheetCell& c, int, int) { c.format.vCentre = code == 3; });
}

SheetModel::Range& SheetModel::Range::centred() { return align(3).vAlign(3); }

SheetModel::Range& SheetModel::Range::wrap(bool on)
{
    return each([on](SheetCell& c, int, int) { c.format.wrap = on; });
}

SheetModel::Range& SheetModel::Range::value(const QVariant& v)
{
    // Only the top left cell is written, so the range need not be merged first and values in its
    // other cells stay.
    s_.cellAt(r1_, c1_).value = v;
    return *this;
}

SheetModel::Range& SheetModel::Range::numberFormat(const QString& format)
{
    return each([&format](SheetCell& c, int, int) { c.format.numberFormat = format; });
}

SheetModel::Range& SheetModel::Range::font(const QString& name, double size, bool bold, bool italic, bool underline)
{
    // All five font fields are replaced, so a bold(true) made earlier is lost unless bold is
    // passed here too; call bold() after font().
    return each([&](SheetCell& c, int, int) {
        c.format.fontName = name;
        c.format.fontSize = size;
        c.format.bold = bold;
        c.format.italic = italic;
        c.format.underline = underline;
    });
}

SheetModel::Range& SheetModel::Range::bold(bool on)
{
    return each([on](SheetCell& c, int, int) { c.format.bold = on; });
}

SheetModel::Range& SheetModel::Range::color(unsigned rgb)
{
    return each([rgb](SheetCell& c, int, int) { c.format.color = rgb; });
}

SheetModel::Range& SheetModel::Range::box()
{
    // Assigns the whole border mask, where edges() adds bits to it; edges() after box() therefore
    // takes no line away.
    return each([](SheetCell& c, int, int) { c.format.borders = EdgeLeft | EdgeTop | EdgeRight | EdgeBottom; });
}

SheetModel::Range& SheetModel::Range::edges(unsigned which)
{
    // Only cells on the rim gain bits, and a corner can gain two: EdgeLeft and EdgeTop on B2:D4
    // give B2 both, B3 the left and C2 the top line.
    return each([&](SheetCell& c, int r, int col) {
        if ((which & EdgeLeft) && col == c1_)
            c.format.borders |= EdgeLeft;
        if ((which & EdgeRight) && col == c2_)
            c.format.borders |= EdgeRight;
        if ((which & EdgeTop) && r == r1_)
            c.format.borders |= EdgeTop;
        if ((which & EdgeBottom) && r == r2_)
            c.format.borders |= EdgeBottom;
    });
}

QString SheetModel::address(int row, int col)
{
    QString letters;
    // Letters have no zero digit, hence the c - 1 in both places. Column 28 gives B, then (28 - 1)
    // / 26 = 1 gives A, so "AB"; column 26 gives Z and stops at 0.
    for (int c = col; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

const SheetCell* SheetModel::at(int row, int col) const
{
    // Looks the cell up without making it, unlike cellAt(); null means that no setter has touched
    // it.
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : &it->second;
}

namespace {

QString formatKey(const SheetFormat& f)
{
    // Every field of SheetFormat must be in the key: two formats differing only in a field left
    // out would share one library format. A missing colour is -1, as 0 is black.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7%8%9|%10|%11")
        .arg(static_cast<int>(f.hAlign))
        .arg(f.vCentre)
        .arg(f.wrap)
        .arg(f.numberFormat, f.fontName)
        .arg(f.fontSize)
        .arg(f.bold)
        .arg(f.italic)
        .arg(f.underline)
        .arg(f.color ? static_cast<qint64>(*f.color) : -1)
        .arg(f.borders);
}

lxw_format* makeFormat(lxw_workbook* wb, const SheetFormat& f)
{
    // The workbook owns the format and frees it on closing. Only settings that differ from the
    // defaults are passed on, so the library's own defaults hold for the rest.
    lxw_format* x = workbook_add_format(wb);
    switch (f.hAlign) {
    case HAlign::Left: format_set_align(x, LXW_ALIGN_LEFT); break;
    case HAlign::Centre: format_set_align(x, LXW_ALIGN_CENTER); break;
    case HAlign::Right: format_set_align(x, LXW_ALIGN_RIGHT); break;
    case HAlign::General: break;
    }
    if (f.vCentre)
        format_set_align(x, LXW_ALIGN_VERTICAL_CENTER);
    if (f.wrap)
        format_set_text_wrap(x);
    if (!f.numberFormat.isEmpty())
        format_set_num_format(x, f.numberFormat.toUtf8().constData());
    if (!f.fontName.isEmpty())
        format_set_font_name(x, f.fontName.toUtf8().constData());
    if (f.fontSize > 0)
        format_set_font_size(x, f.fontSize);
    if (f.bold)
        format_set_bold(x);
    if (f.italic)
        format_set_italic(x);
    if (f.underline)
        format_set_underline(x, LXW_UNDERLINE_SINGLE);
    if (f.color)
        format_set_font_color(x, *f.color);
    if (f.borders & EdgeLeft)
        format_set_left(x, LXW_BORDER_THIN);
    if (f.borders & EdgeTop)
        format_set_top(x, LXW_BORDER_THIN);
    if (f.borders & EdgeRight)
        format_set_right(x, LXW_BORDER_THIN);
    if (f.borders & EdgeBottom)
        format_set_bottom(x, LXW_BORDER_THIN);
    return x;
}

void check(lxw_error err, const QString& path)
{
    if (err != LXW_NO_ERROR)
        throw std::runtime_error(QStringLiteral("The spreadsheet %1 could not be written: %2")
                                     .arg(path, QString::fromUtf8(lxw_strerror(err)))
                                     .toStdString());
}

}  // namespace

void SheetModel::write(const QString& path) const
{
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb)
        throw std::runtime_error(QStringLiteral("The spreadsheet %1 could not be made.").arg(path).toStdString());
    // A blank name, or one the library rejects, such as one over 31 characters, does not stop the
    // writing: the null passed below makes the library choose its default name.
    const QByteArray sheetName = name.trimmed().toUtf8();
    const bool named = !sheetName.isEmpty() && workbook_validate_sheet_name(wb, sheetName.constData()) == LXW_NO_ERROR;
    lxw_worksheet* ws = workbook_add_worksheet(wb, named ? sheetName.constData() : nullptr);
    QHash<QString, lxw_format*> formats;
    auto formatOf = [&](const SheetFormat& f) {
        const QString key = formatKey(f);
        // A new key starts as a null pointer, which is filled through the reference, so each
        // distinct format is made once per workbook.
        lxw_format*& x = formats[key];
        if (!x)
            x = makeFormat(wb, f);
        return x;
    };
    try {
        for (const auto& [row, points] : heights_)
            check(worksheet_set_row(ws, static_cast<lxw_row_t>(row - 1), points, nullptr), path);
        for (const auto& [from, to] : merges_) {
            // The merge is written with an empty text and the first cell's format; the loop below
            // then puts the real value and each stored cell's format over it.
            const SheetCell* first = at(from.first, from.second);
            check(worksheet_merge_range(ws, static_cast<lxw_row_t>(from.first - 1), static_cast<lxw_col_t>(from.second - 1),
                                        static_cast<lxw_row_t>(to.first - 1), static_cast<lxw_col_t>(to.second - 1), "",
                                        first ? formatOf(first->format) : nullptr),
                  path);
        }
        // Every cell after the merges: a merged range's cells keep their own borders.
        for (const auto& [at, c] : cells_) {
            const auto r = static_cast<lxw_row_t>(at.first - 1);
            const auto col = static_cast<lxw_col_t>(at.second - 1);
            lxw_format* f = formatOf(c.format);
            // Only these three types become numbers. A string of digits stays text, so "0012"
            // keeps its zeros, and an invalid or empty value becomes a blank that still carries
            // its format.
            if (c.value.typeId() == QMetaType::Double || c.value.typeId() == QMetaType::Int ||
                c.value.typeId() == QMetaType::LongLong)
                check(worksheet_write_number(ws, r, col, c.value.toDouble(), f), path);
            else if (const QString text = c.value.toString(); !text.isEmpty())
                check(worksheet_write_string(ws, r, col, text.toUtf8().constData(), f), path);
            else
                check(worksheet_write_blank(ws, r, col, f), path);
        }
    } catch (...) {
        // Closing frees the workbook but also writes the file, so the removal has to come after
        // it.
        workbook_close(wb);
        QFile::remove(path);
        throw;
    }
    // Kept outside the try block: closing frees the workbook even when it fails, and the handler
    // above would close it a second time.
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR) {
        QFile::remove(path);
        check(err, path);
    }
}

}  // namespace mdlReports
