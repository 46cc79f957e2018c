/*
 * Holds the bill's lines as text cells plus one item id per row, in two parallel lists that must
 * grow and shrink together. Row 0 is the header and entry rows start at 1; clearing or removing
 * lines leaves at least one entry row. Cell access outside the grid reads as empty text and writes
 * nothing.
 */
#include "sales/engine/SalesGrid.h"

#include "core/Helpers.h"

namespace sales {

double val(const QString& text)
{
    return mdlMain::ParseNumber(text).value_or(0);
}

ItemGrid::ItemGrid() : widths_(kGridCols, 0)
{
    clearLines();
}

// Only the column numbers change here; cells already filled are not moved, so the layout has to be
// set before lines are entered.
void ItemGrid::setLayout(bool batchCodeAsBarcode)
{
    if (batchCodeAsBarcode) {
        colBatchCode = 1;
        colSerialNo = 2;
        colItemCode = 3;
    } else {
        colItemCode = 1;
        colBatchCode = 2;
        colSerialNo = 3;
    }
}

QString ItemGrid::text(int r, int c) const
{
    if (r < 0 || r >= cells_.size() || c < 0 || c >= kGridCols)
        return QString();
    return cells_[r][c];
}

void ItemGrid::setText(int r, int c, const QString& t)
{
    if (r < 0 || r >= cells_.size() || c < 0 || c >= kGridCols)
        return;
    cells_[r][c] = t;
}

void ItemGrid::setRowData(int r, qint64 id)
{
    if (r >= 0 && r < data_.size())
        data_[r] = id;
}

void ItemGrid::clearLines()
{
    // Copied before the cells are cleared, so the headings outlive the lines; a new grid has none
    // and gets blank ones.
    QStringList header = cells_.isEmpty() ? QStringList() : cells_.first();
    if (header.size() != kGridCols) {
        header.clear();
        for (int c = 0; c < kGridCols; ++c)
            header << QString();
    }
    cells_.clear();
    data_.clear();
    cells_.append(header);
    data_.append(0);
    addRow();
}

void ItemGrid::addRow()
{
    QStringList row;
    for (int c = 0; c < kGridCols; ++c)
        row << QString();
    cells_.append(row);
    data_.append(0);
}

void ItemGrid::removeRow(int r)
{
    if (r < 1 || r >= cells_.size())
        return;
    cells_.removeAt(r);
    data_.removeAt(r);
    if (cells_.size() < 2)
        addRow();
}

void ItemGrid::ensureEntryRow()
{
    if (!rowEmpty(rows() - 1) || rowData(rows() - 1) != 0)
        addRow();
}

bool ItemGrid::rowEmpty(int r) const
{
    // The calculation writes zeros into every row; what the user typed or a fill wrote decides.
    if (rowData(r) != 0)
        return false;
    // Quantity, free and rate count only when not zero, so "0.00" leaves the row empty, while a
    // code or name counts with any visible text, even "0".
    for (int c : {colItemCode, colBatchCode, colSerialNo, int(colItemName), int(colQty), int(colFree), int(colRate)})
        if (val(text(r, c)) != 0 || (c != colQty && c != colFree && c != colRate && !text(r, c).trimmed().isEmpty()))
            return false;
    return true;
}

}  // namespace sales
