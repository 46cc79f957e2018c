#pragma once
// The item grid of the purchase and order windows: the engine's rows (voucher::ItemGrid) shown in
// the window's table and read back from it. Row 0 is the engine's caption row, kept hidden.

#include <QString>
#include <functional>

class QTableWidget;
class QTableWidgetItem;
namespace voucher {
class ItemGrid;
}

namespace purchase {

// What a cell shows of the grid's text (the text itself when not given), and any colour of its own.
using CellText = std::function<QString(int r, int c, const QString& text)>;
using CellStyle = std::function<void(int r, int c, QTableWidgetItem* item)>;

// The grid's rows into the table's first columns, one item a cell with the row's id behind it.
// A cell that already shows its text is not set again, so the cell being typed keeps its place.
void ShowItemGrid(QTableWidget* table, const voucher::ItemGrid& g, int columns, const CellText& shown = {},
                  const CellStyle& style = {});
// The table's rows back into the grid: the texts of its first columns and, with idColumn, the
// row's id from that column's item.
void ReadItemGrid(const QTableWidget* table, voucher::ItemGrid& g, int columns, int idColumn = -1);

}  // namespace purchase
