#pragma once
// The text form of a window's controls (WindowSnapshotText), kept in the user log and in
// ".tra" files. One record per named text box, combo, list, check box and grid, in the
// window's order, each followed by "##":
//   NAME<<first<<second<<==
// text box: its Tag and text; combo or list: the selected entry's item data ("-1" for none)
// and its text; check box: its value twice (0, 1, 2); grid: its Tag and its rows, each row its
// row data and its cells, each followed by "||", the row followed by "//". Password boxes are left out.

#include <QString>

class QWidget;

namespace mdlGridPrint {

QString SerializeWindow(QWidget* Form);
void RestoreWindow(const QString& Text, QWidget* Form);
// Writes the snapshot to temp()/<gstrDatabaseName>/<Name2>_<Name1>.tra; the path, or "" (with
// the error shown) when nothing was written.
QString ExportWindowFile(QWidget* Form, const QString& Name1, const QString& Name2);
// Restores a ".tra" file into the window; a missing or unreadable file changes nothing.
void ImportWindowFile(const QString& FileName, QWidget* Form);

}  // namespace mdlGridPrint
