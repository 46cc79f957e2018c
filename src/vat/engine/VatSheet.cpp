/*
 * Writes the returns' grids onto a sheet and names the workbook's file. CopyGridToSheet asks
 * ColumnSpans for the width of each grid column, then sets style and value cell by cell. It
 * returns the next free row, which a caller can pass on as the start of the block below. Texts
 * that parse as numbers become numbers, here and in SheetValue, so the spreadsheet can calculate
 * with them.
 */
#include "vat/engine/VatSheet.h"

#include "core/Figures.h"
#include "platform/AppPaths.h"
#include "reports/statements/StatementKit.h"

#include <algorithm>

namespace vat {

void HeadingStyle(mdlReports::SheetModel::Range range) { range.font(QStringLiteral("Times New Roman"), 10, true); }

namespace {

// The grid's alignment as the spreadsheet's code: left goes as general, right as right, centred as centred.
int alignCode(QChar align)
{
    if (align == u'>')
        return 4;
    if (align == u'^')
        return 3;
    return 1;
}

}  // namespace

QVector<int> ColumnSpans(int layout, int columns)
{
    QVector<int> spans(columns, 1);
    // Counts the sheet columns already taken. In layout 3 the first column takes A, so k is 1 and
    // the second gets 8 - 1 = 7, B to H; the third starts at I. Six columns in layout 6 take 1, 3,
    // 1, 1, 1 and 2.
    int k = 0;
    for (int j = 0; j < columns; ++j) {
        if (layout == 3 && j == 1)
            spans[j] = std::max(1, 8 - k);
        else if (layout == 5 && j > 0)
            spans[j] = 2;
        else if (layout == 6 && j == 1)
            spans[j] = 3;
        else if (layout == 6 && j == 5)
            spans[j] = 2;
        k += spans[j];
    }
    return spans;
}

int CopyGridToSheet(mdlReports::SheetModel& sheet, const reports::ReportTable& grid, int row, const GridFont& font,
                    int layout)
{
    const QVector<int> spans = ColumnSpans(layout, grid.columnCount());
    for (int r = 0; r < grid.rowCount(); ++r, ++row) {
        int k = 0;
        // k is the zero-based sheet column. The step adds spans[c] before c moves on, so it is the
        // width of the column just written; the other order would add the next one's.
        for (int c = 0; c < grid.columnCount(); k += spans[c], ++c) {
            const reports::CellStyle& style = grid.style(r, c);
            auto cell = sheet.cell(row, k + 1);
            cell.align(alignCode(grid.column(c).align))
                .font(style.fontName.value_or(font.name), style.fontSize.value_or(font.size), style.bold.value_or(false),
                      style.italic.value_or(false), style.underline.value_or(false))
                .wrap();
            if (style.foreColor) {
                // The grid's colour has red in its lowest byte and the sheet wants it in the
                // highest, so the outer bytes change places: 0x0000FF becomes 0xFF0000.
                const qint64 bgr = *style.foreColor;
                cell.color(static_cast<unsigned>((bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF)));
            }
            const QString text = grid.text(r, c).trimmed();
            double v = 0;
            // The number passes through Amount's text on its way, so the cell holds the figure as
            // formatted there and not the parsed one.
            if (!text.isEmpty() && fig::parse(text, v, false))
                cell.value(fig::value(reports::statements::Amount(v))).numberFormat(mdlReports::SheetModel::kAmountFormat);
            else
                cell.value(text);
            // A column spread over several takes them merged and centred, whatever its own alignment.
            if (spans[c] > 1)
                sheet.range(row, k + 1, row, k + spans[c]).merge().centred();
        }
    }
    // A grid without rows gives back the row passed in.
    return row;
}

void DrawSheetBox(mdlReports::SheetModel& sheet, int top, int left, int bottom, int right)
{
    sheet.range(top, left, bottom, right).box();
}

QVariant SheetValue(const QString& text)
{
    double v = 0;
    // Blank text skips the parse and goes back unchanged, its spaces included.
    if (!text.trimmed().isEmpty() && fig::parse(text, v, false))
        return v;
    return text;
}

QString SheetPath(const QString& sheetName) { return ExportFilePath(sheetName + QStringLiteral(".xlsx")); }

QString ExportFilePath(const QString& fileName)
{
    return sd::paths::ensureDir(sd::paths::home() + QStringLiteral("/Exports")) + u'/' + fileName;
}

}  // namespace vat
