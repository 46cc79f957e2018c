/*
 * Changes a report table that is already loaded: totals, date texts, ruled lines, stripes, column
 * widths, headings and styles, plus copying one table into another. Cells hold text, so
 * LeadingNumber is the common reader here, for the figures being summed as well as for column
 * lists and colours. Totals and rules are appended as new rows at the bottom, so summing comes
 * after the last data row is in. Widths have to be set before striping, which passes over narrow
 * and hidden columns. In summing and date rewriting a bad column number is thrown, then caught in
 * the same function and shown as a message, so changes made before it stay.
 */
#include "reports/engine/GridOps.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "platform/Messages.h"
#include "reports/engine/CellText.h"

#include <charconv>
#include <stdexcept>

namespace reports {

namespace {

// The grids told a bad column or row as their own error and stopped there.
void tell(const QString& text) { sd::MsgBox(text, sd::MsgButtons::Ok, sd::MsgIcon::Information); }

// Throws rather than telling, so it belongs inside a try: sumUp and FormatDateinGrid turn the
// exception into the message and drop the remaining columns.
void needColumn(const ReportTable& g, int c)
{
    if (c < 0 || c >= g.columnCount())
        throw std::out_of_range(QStringLiteral("Invalid column: %1").arg(c).toStdString());
}

int ruleLength(GridStyle style) { return style == GridStyle::Accounts ? 81 : 90; }

// Empty parts are dropped, but a part that does not start with a number becomes 0: "3,,x" gives 3
// and 0.
QVector<int> columnList(const QString& text)
{
    QVector<int> cols;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts))
        cols << static_cast<int>(LeadingNumber(part));
    return cols;
}

// Adds a rule, a "Total:" row, a second rule and an empty row. With closing false it stops after
// the "Total:" row. A bad column ends the work too: totals already written remain, and the second
// rule and empty row are not added.
void sumUp(ReportTable& g, int StartRow, const QVector<int>& cols, bool closing, bool skipZero, GridStyle style)
{
    try {
        const int rule = g.addRow();
        DrawLineOnGrid(g, rule, 0, style);
        const int total = g.addRow();
        if (g.columnCount() > 0)
            g.setText(total, 0, QStringLiteral("Total:"));
        if (!closing)
            return;
        for (const int c : cols) {
            // A total for column 0 would replace the "Total:" label. Unreadable entries of a text
            // list also arrive here as 0.
            if (skipZero && c == 0)
                continue;
            needColumn(g, c);
            // The heading is read from the row just above the data, and "QTY" anywhere in it
            // selects the quantity format's decimals.
            const bool qty = g.text(StartRow - 1, c).toUpper().contains(QStringLiteral("QTY"));
            const int decimals = FormatDecimals(qty ? AppState.gstrQtyFormat : AppState.gstrAmountFormat);
            double sum = 0;
            // Stops before the first rule, so the rows added above never enter the sum. Every cell
            // on the way is rewritten from its leading number, 0 when it has none, while the sum
            // takes the value as read.
            for (int r = std::max(StartRow, 0); r < rule; ++r) {
                const double v = LeadingNumber(g.textView(r, c));
                g.setNumber(r, c, v, decimals);
                sum += v;
            }
            g.setNumber(total, c, sum, decimals);
        }
        DrawLineOnGrid(g, g.addRow(), 0, style);
        g.addRow();
    } catch (const std::exception& e) {
        tell(QString::fromUtf8(e.what()));
    }
}

}  // namespace

double LeadingNumber(const QString& text) { return LeadingNumber(QStringView(text)); }

// Blanks, then a sign, digits with a point and more digits (or a point and digits): read by hand,
// as a report sums every cell of its figure columns.
double LeadingNumber(QStringView text)
{
    // Checks the bound itself, so the scan below can look one past the end, as it does for the
    // digit after a point.
    const auto digit = [&](qsizetype i) { return i < text.size() && text[i] >= u'0' && text[i] <= u'9'; };
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    const qsizetype from = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    // Text after the number is ignored: "12.50 Cr" gives 12.5 and "1,250" gives 1. A bare sign or
    // point gives 0.
    if (digit(i)) {
        while (digit(i))
            ++i;
        if (i < text.size() && text[i] == u'.')
            ++i;
        while (digit(i))
            ++i;
    } else if (i < text.size() && text[i] == u'.' && digit(i + 1)) {
        ++i;
        while (digit(i))
            ++i;
    } else {
        return 0;
    }
    // Fifteen digits or fewer (any figure of a bill) are a whole number below 2^53 over a power of
    // ten, both exact: their quotient is the double nearest the text, as the C library reads it.
    {
        static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        qsizetype k = from;
        const bool negative = text[k] == u'-';
        if (text[k] == u'-' || text[k] == u'+')
            ++k;
        quint64 whole = 0;
        int digits = 0, decimals = 0;
        bool point = false;
        // For "-12.50" whole becomes 1250 with 2 decimals, and 1250 / 100 negated is -12.5.
        // Leading zeros count as digits too. A sixteenth digit ends the loop and sends the text to
        // the slower reading below; up to fifteen, decimals stays within kTens.
        for (; k < i && digits <= 15; ++k) {
            if (text[k] == u'.') {
                point = true;
                continue;
            }
            whole = whole * 10 + (text[k].unicode() - u'0');
            ++digits;
            decimals += point ? 1 : 0;
        }
        if (digits <= 15) {
            const double v = static_cast<double>(whole) / kTens[decimals];
            return negative ? -v : v;
        }
    }
    // The characters are all Latin-1 digits, a sign and a point: read as the C library reads them.
    char buf[64];
    // std::from_chars takes a leading minus but not a plus, so the plus is left out.
    qsizetype k = text[from] == u'+' ? from + 1 : from;
    if (i - k > qsizetype(sizeof buf))
        return text.mid(from, i - from).toDouble();
    char* p = buf;
    for (; k < i; ++k)
        *p++ = static_cast<char>(text[k].unicode());
    double v = 0;
    std::from_chars(buf, p, v);
    return v;
}

// Counts the characters after the first point: "0.00" gives 2, a format without a point 0.
int FormatDecimals(const QString& format)
{
    const qsizetype dot = format.indexOf(u'.');
    return dot < 0 ? 0 : static_cast<int>(format.size() - dot - 1);
}

// dest is emptied first, so it must not be the same table as source; only its title, kind and view
// width survive. It gets one empty column after the copied ones: bands of 3 and 2 over an 8-column
// source make 6 columns, 5 of them filled.
void CloneGridWithBand(const ReportTable& source, const std::vector<int>& bandColumns, ReportTable& dest)
{
    const QString title = dest.title, kind = dest.kind;
    const int view = dest.viewWidth;
    dest = ReportTable();
    dest.title = title;
    dest.kind = kind;
    dest.viewWidth = view;
    int columns = 0;
    for (const int n : bandColumns)
        columns += n;
    dest.setColumnCount(std::min(columns, source.columnCount()) + 1);
    if (bandColumns.size() > 1)
        dest.bands = bandColumns;
    dest.setRowCount(source.rowCount());
    for (int c = 0; c + 1 < dest.columnCount(); ++c) {
        dest.setCaption(c, source.caption(c));
        dest.column(c).align = source.column(c).align;
        dest.column(c).printAlign = source.column(c).printAlign;
    }
    for (int r = 1; r < source.rowCount(); ++r) {
        for (int c = 0; c + 1 < dest.columnCount(); ++c)
            dest.setText(r, c, source.text(r, c));
        dest.row(r).rowData = source.row(r).rowData;
    }
    // Cell styles are carried over only for a single band; with several, dest keeps default
    // styles.
    if (bandColumns.size() == 1)
        for (int r = 0; r < source.rowCount(); ++r)
            for (int c = 0; c + 1 < dest.columnCount(); ++c)
                dest.style(r, c) = source.style(r, c);
}

void FillStyletoFlexGrid(ReportTable& grid, GridStyle style)
{
    grid.backColor = kReportBackColor;
    // Every second row is striped: 2, 4, 6 for Accounts, otherwise 0, 2, 4.
    for (int r = style == GridStyle::Accounts ? 2 : 0; r < grid.rowCount(); r += 2)
        for (int c = 0; c < grid.columnCount(); ++c)
            if (!grid.column(c).hidden && grid.column(c).width > 50)
                grid.style(r, c).backColor = kStripeColor;
}

// With Percentage the widths are fractions of the view, not hundredths: 0.25 of 8000 gives 2000. A
// negative entry leaves its column as it is. The first other entry past the last column is told
// and returns false, with the earlier widths already set.
bool MangeColumnWidth(ReportTable& grid, bool Percentage, const std::vector<double>& ColumnWidth)
{
    for (size_t i = 0; i < ColumnWidth.size(); ++i) {
        const double w = ColumnWidth[i];
        if (w < 0)
            continue;
        if (static_cast<int>(i) >= grid.columnCount()) {
            tell(QStringLiteral("Invalid column: %1").arg(i));
            return false;
        }
        const double twips = Percentage ? grid.viewWidth * w : w;
        grid.column(static_cast<int>(i)).width = static_cast<int>(std::lround(twips));
    }
    return true;
}

// Only a cell with a blank is considered, and the part before the first blank must be a date; the
// rest, such as a time, is then dropped. Dates without a blank and other texts stay, so running it
// again over finished rows is harmless.
void FormatDateinGrid(ReportTable& grid, int StartRow, const QString& StrCols)
{
    if (StrCols.trimmed().isEmpty())
        return;
    try {
        for (const int c : columnList(StrCols)) {
            needColumn(grid, c);
            for (int r = std::max(StartRow, 0); r < grid.rowCount(); ++r) {
                const QStringView text = grid.textView(r, c);
                const qsizetype blank = text.indexOf(u' ');
                if (blank < 0)
                    continue;
                const QDate d = ParseDateText(text.left(blank).toString());
                if (d.isValid())
                    grid.setText(r, c, d.toString(QLatin1String(mdlMain::kShortDateFormat)));
            }
        }
    } catch (const std::exception& e) {
        tell(QString::fromUtf8(e.what()));
    }
}

// Column 0 is allowed here, and its total then takes the place of the "Total:" label. An empty
// list still gets both rules.
void SumupCols(ReportTable& grid, int StartRow, const std::vector<int>& ColNo, GridStyle style)
{
    sumUp(grid, StartRow, QVector<int>(ColNo.begin(), ColNo.end()), true, false, style);
}

// A blank list draws only the first rule and the "Total:" row; column 0 is skipped.
void SumupColsStr(ReportTable& grid, int StartRow, const QString& StrCols, GridStyle style)
{
    sumUp(grid, StartRow, columnList(StrCols), !StrCols.trimmed().isEmpty(), true, style);
}

void DrawLineOnGrid(ReportTable& grid, int RowToLine, int startCol, GridStyle style)
{
    // A bad row is told here and not thrown, so the caller carries on.
    if (RowToLine < 0 || RowToLine >= grid.rowCount()) {
        sd::MsgBox(QStringLiteral("Invalid row: %1").arg(RowToLine), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return;
    }
    // One text for the whole rule: a long statement draws one under every block.
    grid.setText(RowToLine, std::max(startCol, 0), grid.columnCount() - 1, QString(ruleLength(style), u'_'));
    grid.row(RowToLine).height = kRuleHeight;
}

// Rows from 1 down move by one, so row numbers taken before the call no longer fit.
void AddHeading(ReportTable& grid)
{
    grid.insertRow(1);
    if (grid.columnCount() > 0)
        grid.setText(1, 0, grid.title);
}

// Searches upwards for the last row with text in column 0 or 5 and returns the one after it, or 1
// when there is none. With 4 rows and text in row 3 it returns 4, which exists only because of the
// row added at the end.
int GetNextFreeRow(ReportTable& grid, bool leftSide)
{
    const int col = leftSide ? 0 : 5;
    int result = 1;
    for (int r = grid.rowCount() - 1; r >= 1; --r) {
        if (!grid.text(r, col).trimmed().isEmpty()) {
            result = r + 1;
            break;
        }
    }
    if (grid.rowCount() >= result)
        grid.addRow();
    return result;
}

// Copies the style alone, not the text. A target outside dest is ignored, but the source cell must
// exist.
void CloneCell(const ReportTable& source, ReportTable& dest, int SourceCol, int SourceRow, int DestCol, int DestRow)
{
    if (DestRow < 0 || DestRow >= dest.rowCount() || DestCol < 0 || DestCol >= dest.columnCount())
        return;
    dest.style(DestRow, DestCol) = source.style(SourceRow, SourceCol);
}

void SetCellFont(ReportTable& grid, int row, int col)
{
    if (row >= 0 && row < grid.rowCount() && col >= 0 && col < grid.columnCount())
        grid.style(row, col).bold = true;
}

void Stylegrid(ReportTable& grid, int StartColum, int row, int EndColum, const QString& CellBackcolor, bool BlnBold,
               bool blnItalics)
{
    if (row < 0 || row >= grid.rowCount())
        return;
    // The colour is read as a decimal number; text that does not start with one gives 0.
    const qint64 color = static_cast<qint64>(LeadingNumber(CellBackcolor));
    // EndColum is included, and the range is cut to the columns the grid has.
    for (int c = std::max(StartColum, 0); c <= EndColum && c < grid.columnCount(); ++c) {
        auto s = grid.style(row, c);
        s.backColor = color;
        s.bold = BlnBold;
        s.italic = blnItalics;
    }
}

}  // namespace reports
