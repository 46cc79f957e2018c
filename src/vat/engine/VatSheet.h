#pragma once
// What both VAT returns' workbooks share: a grid copied cell by cell onto the sheet, the box of
// thin lines, the heading style, numeric-looking texts written as numbers, and the file's place.

#include "core/reports/ReportTable.h"
#include "core/reports/SheetModel.h"

#include <QVector>

namespace vat {

// Times New Roman, 10 points, bold.
void HeadingStyle(mdlReports::SheetModel::Range range);

// The font a grid's cells are shown in, for cells that set none of their own.
struct GridFont {
    QString name;
    double size = 0;
};

// Copies every cell of the grid, its heading row included, from sheet row `row` on: grid row i
// to sheet row row + i, column j to column j + 1, with the cell's alignment, font and colour,
// wrapping. A cell whose text is a number goes as that number in the amount format (shown
// "#,##0.00_);[Red](#,##0.00)"); any other text trimmed. Returns the first row below the copy.
// A layout other than 1 spreads grid columns over merged, centred sheet columns (ColumnSpans).
int CopyGridToSheet(mdlReports::SheetModel& sheet, const reports::ReportTable& grid, int row, const GridFont& font = {},
                    int layout = 1);
// How many sheet columns each of a grid's columns takes in a layout: 1 one each; 3 the second
// column through column H; 5 the first one, every other two; 6 the second three and the sixth two.
QVector<int> ColumnSpans(int layout, int columns);

// Thin lines on the outer edges and between every two cells of the rectangle (columns from 1 = A).
void DrawSheetBox(mdlReports::SheetModel& sheet, int top, int left, int bottom, int right);

// A text as the spreadsheet takes it typed into a cell: one that is wholly a number becomes the
// number, any other stays text.
QVariant SheetValue(const QString& text);

// The file of a sheet: <data folder>/Exports/<sheet name>.xlsx.
QString SheetPath(const QString& sheetName);
// A workbook's file of the given name under <data folder>/Exports.
QString ExportFilePath(const QString& fileName);

}  // namespace vat
