#pragma once
// The shared spreadsheet writer of every grid and report: a grid copied into a new workbook
// under one or two title rows, saved under the data folder, opened, and the path told.

#include <QString>
#include <QStringList>
#include <QVector>

class QTableWidget;

namespace mdlReports {

// Writes the grid's visible columns (header row, then every row; cells that are numbers as
// numbers) under Title1 and, when not empty, Title2. An empty SavePath writes
// <data folder>/Exports/<title>_<date and time>.xlsx. The written file is opened with the
// desktop's spreadsheet program and its path said in a message. Returns the path, or "" when
// nothing could be written (the reason has been shown).
QString ExportGridToExcel(QTableWidget* Grid, const QString& Title1, const QString& Title2 = QString(),
                          const QString& SavePath = QString());

// Writes without opening the file or telling anybody; throws std::runtime_error on failure.
void WriteGridWorkbook(QTableWidget* Grid, const QString& Title1, const QString& Title2, const QString& Path);

// A table of texts laid out on one sheet: the title merged and centred over the table's columns
// in TitleRow (15 pt bold), the headers in bold in HeaderRow and the rows from the row under it,
// every cell written as the text it is. Rows are counted from 1 as the spreadsheet shows them.
// The sheet takes SheetName when the spreadsheet accepts the name, else stays "Sheet1".
struct TextSheet {
    QString Title;
    int TitleRow = 2;
    int HeaderRow = 4;
    QStringList Headers;
    QVector<QStringList> Rows;
    QString SheetName;
};
void WriteTextSheet(const TextSheet& Sheet, const QString& Path);  // throws std::runtime_error
// As ExportGridToExcel: written (an empty SavePath under Exports/ by the title), opened, told;
// the path, or "" when nothing could be written.
QString ExportTextSheet(const TextSheet& Sheet, const QString& SavePath = QString());

// The default file for a title: letters, digits, blanks, '-' and '_' kept, anything else
// (path separators among them) replaced, so a title can never name another folder.
QString DefaultExportPath(const QString& Title);

}  // namespace mdlReports
