/*
 * Keeps rules that pair columns with editor controls and resolves them, for one row, into a list
 * indexed by column. forRow asks the lock, the places and the conditions afresh on each call, so a
 * changed setting counts without building the table again. attach gives the grid a callback to
 * forRow.
 */
#include "core/grid/ColumnEditors.h"

#include <QLineEdit>
#include <QTableWidget>

namespace GridCellEditor {

QLineEdit* NewLineEditor(QTableWidget* grid, const char* name)
{
    auto* e = new QLineEdit(grid->viewport());
    e->setObjectName(QString::fromLatin1(name));
    e->hide();
    return e;
}

ColumnEditors& ColumnEditors::add(std::initializer_list<int> columns, QWidget* editor, When when)
{
    for (const int c : columns)
        columns_.append({c, editor, when});
    return *this;
}

ColumnEditors& ColumnEditors::add(Place column, QWidget* editor, When when)
{
    columns_.append({0, editor, std::move(when), std::move(column)});
    return *this;
}

ColumnEditors& ColumnEditors::onlyColumnsWhere(std::function<bool(int column)> shown)
{
    shown_ = std::move(shown);
    return *this;
}

ColumnEditors& ColumnEditors::lockRowsWhen(When locked)
{
    locked_ = std::move(locked);
    return *this;
}

Editors ColumnEditors::forRow(int row) const
{
    Editors eds;
    if (locked_ && locked_(row))
        return eds;
    for (const Column& c : columns_) {
        // A place below zero drops the rule for this call.
        const int column = c.place ? c.place() : c.column;
        if (!c.editor || column < 0 || (shown_ && !shown_(column)) || (c.when && !c.when(row)))
            continue;
        while (eds.size() <= column)
            eds << nullptr;
        // The first rule that holds takes the column, so the order of the add calls decides.
        if (!eds[column])
            eds[column] = c.editor;
    }
    return eds;
}

void ColumnEditors::attach(QTableWidget* grid, const Options& options) const
{
    SetOptions(grid, options);
    Attach(grid, [this](int row) { return forRow(row); });
}

}  // namespace GridCellEditor
