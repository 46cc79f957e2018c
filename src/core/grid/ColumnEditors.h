#pragma once
// A grid's editors as a table of columns: which control edits which columns, on which rows and
// under which setting. It hands GridCellEditor the editor list of a row.
//
//   editors_.add({colQty, colRate}, txtfloat).add({colFree}, txtfloat, [this](int) { return s_.FreeSales; });
//   editors_.attach(msg, options);   // editorsFor(row): editors_.forRow(row)

#include "core/grid/GridCellEditor.h"

#include <QPointer>
#include <QVector>
#include <functional>
#include <initializer_list>

class QLineEdit;

namespace GridCellEditor {

// A line editor of the grid's cells, hidden until the grid editor lays it over a cell; the name
// is the control's in tests and window files.
QLineEdit* NewLineEditor(QTableWidget* grid, const char* name);

class ColumnEditors {
public:
    using When = std::function<bool(int row)>;
    using Place = std::function<int()>;

    // The editor of the columns, on the rows where when holds (asked at each move: a setting may change).
    ColumnEditors& add(std::initializer_list<int> columns, QWidget* editor, When when = {});
    // The editor of a column that moves with the grid's layout: its place is asked at each move.
    ColumnEditors& add(Place column, QWidget* editor, When when = {});
    // Only the columns for which shown holds take an editor (a column hidden or of no width).
    ColumnEditors& onlyColumnsWhere(std::function<bool(int column)> shown);
    // A row for which locked holds takes no editor at all.
    ColumnEditors& lockRowsWhen(When locked);

    // One entry per column up to the last one edited; nullptr where the row takes no editor.
    Editors forRow(int row) const;

    // Sets the grid's options and wires it to this table, which must outlive the grid's editing.
    void attach(QTableWidget* grid, const Options& options) const;

private:
    struct Column {
        int column = 0;
        QPointer<QWidget> editor;
        When when;
        Place place;  // a moving column's place, asked in place of column
    };
    QVector<Column> columns_;
    When locked_;
    std::function<bool(int column)> shown_;
};

}  // namespace GridCellEditor
