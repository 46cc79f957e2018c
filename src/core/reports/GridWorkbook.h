#pragma once
// A report table or a table of texts written as a workbook, without a window: what the exporter
// of every grid and report writes, and what an engine may write itself.

#include "core/reports/ReportTable.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace mdlReports {

// Writes a report table as a sheet: the first title merged over A1:H1 (15 pt bold, centred), the
// second over A2:H2 (11 pt bold), then the grid's rows from sheet row 4 (the heading row). Only
// what the grid shows is written: its shown columns, side by side, each as wide as its twips /
// 150, its rows but those it hides, and a rule (a cell of underscores) as a line under the row. A
// figure below the heading, in a column aligned right or with decimals, is written as a number in
// its column's format (the most decimals its figures show, grouped when they are: "1,500.50" as
// #,##0.00), so the spreadsheet adds a column up; any other whole number stays text; texts are
// trimmed; the cells' fonts go with them. Throws std::runtime_error on failure.
// A rule drawn across a grid is a cell of underscores: a line, not a text.
bool IsRuleText(QStringView text);
void WriteGridWorkbook(const reports::ReportTable& Grid, const QString& Title1, const QString& Title2,
                       const QString& Path);
// A table of texts laid out on one sheet: the title merged and centred over the table's columns
// in TitleRow (15 pt bold), the headers in bold in HeaderRow and the rows from the row under it,
// every cell written as the text it is. Rows are counted from 1 as the spreadsheet shows them;
// every list exported keeps the same rows, so they are no caller's choice.
// The sheet takes SheetName when the spreadsheet accepts the name, else stays "Sheet1".
struct TextSheet {
    static constexpr int TitleRow = 2;
    static constexpr int HeaderRow = 4;
    QString Title;
    QStringList Headers;
    QVector<QStringList> Rows;
    QString SheetName;
};
void WriteTextSheet(const TextSheet& Sheet, const QString& Path);  // throws std::runtime_error
// The default file for a title under Exports/: letters, digits, blanks, '-' and '_' kept, anything
// else (path separators among them) replaced, so a title can never name another folder.
QString DefaultExportPath(const QString& Title, const QString& Extension = QStringLiteral("xlsx"));

}  // namespace mdlReports
