#include "vat/engine/VatSheet.h"

#include "core/Figures.h"
#include "platform/AppPaths.h"
#include "reports/statements/StatementKit.h"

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

int CopyGridToSheet(mdlReports::SheetModel& sheet, const reports::ReportTable& grid, int row, const GridFont& font)
{
    for (int r = 0; r < grid.rowCount(); ++r, ++row) {
        for (int c = 0; c < grid.columnCount(); ++c) {
            const reports::CellStyle& style = grid.style(r, c);
            auto cell = sheet.cell(row, c + 1);
            cell.align(alignCode(grid.column(c).align))
                .font(style.fontName.value_or(font.name), style.fontSize.value_or(font.size), style.bold.value_or(false),
                      style.italic.value_or(false), style.underline.value_or(false))
                .wrap();
            if (style.foreColor) {
                const qint64 bgr = *style.foreColor;
                cell.color(static_cast<unsigned>((bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF)));
            }
            const QString text = grid.text(r, c).trimmed();
            double v = 0;
            if (!text.isEmpty() && fig::parse(text, v, false))
                cell.value(fig::value(reports::statements::Amount(v))).numberFormat(mdlReports::SheetModel::kAmountFormat);
            else
                cell.value(text);
        }
    }
    return row;
}

void DrawSheetBox(mdlReports::SheetModel& sheet, int top, int left, int bottom, int right)
{
    sheet.range(top, left, bottom, right).box();
}

QVariant SheetValue(const QString& text)
{
    double v = 0;
    if (!text.trimmed().isEmpty() && fig::parse(text, v, false))
        return v;
    return text;
}

QString SheetPath(const QString& sheetName)
{
    return sd::paths::ensureDir(sd::paths::home() + QStringLiteral("/Exports")) + u'/' + sheetName + QStringLiteral(".xlsx");
}

}  // namespace vat
