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
        if (!c.editor || (c.when && !c.when(row)))
            continue;
        while (eds.size() <= c.column)
            eds << nullptr;
        if (!eds[c.column])
            eds[c.column] = c.editor;
    }
    return eds;
}

void ColumnEditors::attach(QTableWidget* grid, const Options& options) const
{
    SetOptions(grid, options);
    Attach(grid, [this](int row) { return forRow(row); });
}

}  // namespace GridCellEditor
