/*
 * Keeps a grid in three stores that must stay in step: rows of text, one flat run of parsed
 * numbers, and the item ids. Writing a cell sets its text and either its number or a mark that it
 * is not parsed yet; the first numeric read then parses the text and keeps the result. Adding,
 * inserting and removing rows change all three stores alike, because a number is found by row x
 * columns + column.
 */
#include "voucher/ItemGrid.h"

#include "core/Figures.h"

#include <cmath>
#include <limits>

namespace voucher {

namespace {
constexpr double kUnparsed = std::numeric_limits<double>::quiet_NaN();
// Besides the code columns, what tells a typed line from an empty row: its name, quantity, free
// quantity and rate, where the bill grid keeps them.
constexpr int kNameCol = 4, kQtyCol = 6, kFreeCol = 7, kRateCol = 8;
}  // namespace

ItemGrid::ItemGrid(int columns) : cols_(columns), widths_(columns, 0)
{
    clearLines();
}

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
    if (!has(r, c))
        return QString();
    return cells_[r][c];
}

void ItemGrid::setText(int r, int c, const QString& t)
{
    setText(r, c, t, kUnparsed);
}

void ItemGrid::setText(int r, int c, const QString& t, double number)
{
    if (!has(r, c))
        return;
    cells_[r][c] = t;
    numAt(r, c) = number;
}

void ItemGrid::setText(int r, int c, QLatin1StringView t, double number)
{
    if (!has(r, c))
        return;
    QString& cell = cells_[r][c];
    cell.resize(t.size());
    QChar* to = cell.data();
    for (qsizetype i = 0; i < t.size(); ++i)
        to[i] = QLatin1Char(t[i]);
    numAt(r, c) = number;
}

double ItemGrid::num(int r, int c) const
{
    if (!has(r, c))
        return 0;
    double& n = numAt(r, c);
    if (std::isnan(n))
        n = fig::value(cells_[r][c]);  // never NaN: a cell that is no number counts 0
    return n;
}

void ItemGrid::setRowData(int r, qint64 id)
{
    if (r >= 0 && r < data_.size())
        data_[r] = id;
}

void ItemGrid::clearLines()
{
    // The captions are copied before the stores are emptied, so they outlive a clear. The
    // constructor's call finds no rows yet and gets blank captions.
    QStringList header = cells_.isEmpty() ? QStringList() : cells_.first();
    if (header.size() != cols_)
        header = emptyRow();
    cells_.clear();
    nums_.clear();
    data_.clear();
    cells_.append(header);
    nums_.assign(static_cast<size_t>(cols_), kUnparsed);
    data_.append(0);
    addRow();
}

QStringList ItemGrid::emptyRow() const
{
    QStringList row;
    row.reserve(cols_);
    for (int c = 0; c < cols_; ++c)
        row << QString();
    return row;
}

void ItemGrid::addRow()
{
    cells_.append(emptyRow());
    nums_.insert(nums_.end(), static_cast<size_t>(cols_), kUnparsed);
    data_.append(0);
}

void ItemGrid::insertRow(int r)
{
    // Row 0 is refused so the captions stay first; r equal to rows() is taken and appends.
    if (r < 1 || r > cells_.size())
        return;
    cells_.insert(r, emptyRow());
    // With 10 columns, a row inserted at 3 puts its numbers in before index 30, where the old row
    // 3 began.
    nums_.insert(nums_.begin() + static_cast<std::ptrdiff_t>(r) * cols_, static_cast<size_t>(cols_), kUnparsed);
    data_.insert(r, 0);
}

void ItemGrid::removeRow(int r)
{
    if (r < 1 || r >= cells_.size())
        return;
    cells_.removeAt(r);
    nums_.erase(nums_.begin() + static_cast<std::ptrdiff_t>(r) * cols_, nums_.begin() + static_cast<std::ptrdiff_t>(r + 1) * cols_);
    data_.removeAt(r);
    // Taking out the last remaining line would leave the captions alone, so an empty entry row
    // follows.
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
    // Quantity, free quantity and rate count by their number alone, so "0.00" there leaves the row
    // empty; in the code and name columns any text but blanks counts, even "0".
    for (int c : {colItemCode, colBatchCode, colSerialNo, kNameCol, kQtyCol, kFreeCol, kRateCol})
        if (num(r, c) != 0 || (c != kQtyCol && c != kFreeCol && c != kRateCol && !text(r, c).trimmed().isEmpty()))
            return false;
    return true;
}

}  // namespace voucher
