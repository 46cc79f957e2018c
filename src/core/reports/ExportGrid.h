#pragma once
// The shared spreadsheet writer of every grid and report: a grid copied into a new workbook
// under one or two title rows, saved under the data folder, opened, and the path told.

#include "core/reports/GridWorkbook.h"
#include "core/reports/SheetModel.h"

class QTableWidget;

namespace mdlReports {

// A grid widget as a report table (its header row the heading, pixel widths as twips).
reports::ReportTable TableFromWidget(QTableWidget* Grid);

// Writes the table (an empty SavePath writes <data folder>/Exports/<title>_<date and time>.xlsx),
// opens the file with the desktop's spreadsheet program and says its path. Returns the path, or
// "" when nothing could be written (the reason has been shown).
QString ExportGridToExcel(const reports::ReportTable& Grid, const QString& Title1, const QString& Title2 = QString(),
                          const QString& SavePath = QString());
// The same for a grid widget, turned into a table first.
QString ExportGridToExcel(QTableWidget* Grid, const QString& Title1, const QString& Title2 = QString(),
                          const QString& SavePath = QString());
void WriteGridWorkbook(QTableWidget* Grid, const QString& Title1, const QString& Title2, const QString& Path);

// As ExportGridToExcel: written (an empty SavePath under Exports/ by the title), opened, told;
// the path, or "" when nothing could be written.
QString ExportTextSheet(const TextSheet& Sheet, const QString& SavePath = QString());
// A laid-out sheet written to Path, opened and told; the path, or "" when nothing could be
// written (the reason has been shown, and no part of a file is left).
QString ExportSheet(const SheetModel& Sheet, const QString& Path);

}  // namespace mdlReports
