#pragma once
// The text form of a window's controls (WindowSnapshotText), kept in the user log and in
// ".tra" files. One record per named text box, combo, list, check box and grid, in the
// window's order, each followed by "##":
//   NAME<<first<<second<<==
// text box: its Tag and text; combo or list: the selected entry's item data ("-1" for none)
// and its text; check box: its value twice (0, 1, 2); grid: its Tag and its rows, each row its
// row data and its cells, each followed by "||", the row followed by "//". Password boxes are left out.

#include <QString>
#include <QStringList>
#include <optional>

class QTableWidget;
class QWidget;

namespace mdlGridPrint {

QString SerializeWindow(QWidget* Form);
// The same records for what the user entered only: lists (where to go, not what was typed) and the
// editors floating over grids (their text goes into the cell they leave) are left out, and the
// records are in the order of their names. Two of them differ when the window's entries were changed.
QString SerializeEntries(QWidget* Form);
// What a reopened voucher's window held as it came up: closing or leaving it asks only when the
// user changed something since, a figure still in a grid's editor included.
class LoadedEntries {
public:
    void take(QWidget* Form) { entries_ = SerializeEntries(Form); }
    bool changed(const QWidget* Form, const QList<QTableWidget*>& grids) const;
    // Whether closing or replacing the voucher on screen would lose work: a reopened one when
    // changed since it came up, a new one when it holds anything to save.
    bool unsaved(const QWidget* Form, const QList<QTableWidget*>& grids, bool reopened, bool newHasLines) const
    {
        return reopened ? changed(Form, grids) : newHasLines;
    }

private:
    QString entries_;
};

void RestoreWindow(const QString& Text, QWidget* Form);
// Writes the snapshot to temp()/<gstrDatabaseName>/<Name2>_<Name1>.tra, headed by a record
// naming the window's class and counting the records after it; the path, or "" (with the error
// shown) when nothing was written.
QString ExportWindowFile(QWidget* Form, const QString& Name1, const QString& Name2);

// The snapshot text of a ".tra" file when it is one of this window: at most 32 MB of UTF-8
// without NUL, nothing but well-formed records, at least one naming a control of Form, every
// name in required among them (case ignored), no heading record of another window class, and
// as many records as its heading counts (a file written without the count is taken as it is).
// Nothing (and no message) when the file is unreadable or fails a check.
std::optional<QString> ReadWindowFile(const QString& FileName, QWidget* Form, const QStringList& required = {});
// Restores a ".tra" file into the window, checked first by ReadWindowFile. A file that fails a
// check changes nothing and is refused with "The file <FileName> is not a <what> file."; a missing
// or unreadable one changes nothing silently. True when the window was filled.
bool ImportWindowFile(const QString& FileName, QWidget* Form, const QStringList& required = {},
                      const QString& what = QStringLiteral("window"));

}  // namespace mdlGridPrint
