#pragma once
// What both VAT returns' workbooks share: a grid copied cell by cell onto the sheet, the box of
// thin lines, the heading style, numeric-looking texts written as numbers, and the file's place.

#include "core/reports/ReportTable.h"
#include "core/reports/SheetModel.h"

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
int CopyGridToSheet(mdlReports::SheetModel& sheet, const reports::ReportTable& grid, int row, const GridFont& font = {});

// Thin lines on the outer edges and between every two cells of the rectangle (columns from 1 = A).
void DrawSheetBox(mdlReports::SheetModel& sheet, int top, int left, int bottom, int right);

// A text as the spreadsheet takes it typed into a cell: one that is wholly a number becomes the
// number, any other stays text.
QVariant SheetValue(const QString& text);

// The file of a sheet: <data folder>/Exports/<sheet name>.xlsx.
QString SheetPath(const QString& sheetName);

}  // namespace vat
