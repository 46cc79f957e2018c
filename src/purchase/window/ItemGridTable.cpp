/*
 * Copies purchase rows between the engine's grid and the Qt table, in both directions. Row numbers
 * are the same on both sides and row 0 is left out of the cell copying. Showing sizes the table to
 * the grid, while reading sizes the grid to the table.
 */
#include "purchase/window/ItemGridTable.h"

#include "voucher/ItemGrid.h"

#include <QTableWidget>

namespace purchase {

void ShowItemGrid(QTableWidget* table, const voucher::ItemGrid& g, int columns, const CellText& shown,
                  const CellStyle& style)
{
    table->setRowCount(g.rows());
    table->setRowHidden(0, true);
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 0; c < columns; ++c) {
            QTableWidgetItem* it = table->item(r, c);
            if (!it) {
                it = new QTableWidgetItem;
                table->setItem(r, c, it);
            }
            const QString text = shown ? shown(r, c, g.text(r, c)) : g.text(r, c);
            if (it->text() != text)
                it->setText(text);
            // An unset role also converts to 0, so the isValid test is what gets a row id of 0
            // stored on a fresh item.
            if (it->data(Qt::UserRole).toLongLong() != g.rowData(r) || !it->data(Qt::UserRole).isValid())
                it->setData(Qt::UserRole, g.rowData(r));
            if (style)
                style(r, c, it);
        }
}

void ReadItemGrid(const QTableWidget* table, voucher::ItemGrid& g, int columns, int idColumn)
{
    while (g.rows() < table->rowCount())
        g.addRow();
    while (g.rows() > table->rowCount())
        g.removeRow(g.rows() - 1);
    for (int r = 1; r < table->rowCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QTableWidgetItem* it = table->item(r, c);
            g.setText(r, c, it ? it->text() : QString());
        }
        // With no id column the grid keeps the row ids it has.
        if (idColumn < 0)
            continue;
        if (const QTableWidgetItem* it = table->item(r, idColumn))
            g.setRowData(r, it->data(Qt::UserRole).toLongLong());
    }
}

}  // namespace purchase
