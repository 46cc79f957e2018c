/*
 * Feeds a table view from two containers matched by row number: the batch rows as read, and one
 * tick byte per row. setRows replaces both inside one model reset, data turns a field into text on
 * demand, and setData or invertTicks change the ticks and leave the rows alone. The owner collects
 * the outcome through ticks(), which pairs each tick with its row's stock id.
 */
#include "stock/window/BatchListModel.h"

#include "core/Figures.h"

namespace stockui {

namespace {

// The values are the view's column numbers, so their order must match the captions in headerData;
// kColumns stays last because it serves as the count, 6.
enum Column { kName, kCode, kBatch, kMrp, kQoh, kActive, kColumns };

}  // namespace

void BatchListModel::setRows(QVector<stock::BatchListRow> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    ticked_.assign(static_cast<size_t>(rows_.size()), 0);
    // A null flag must be tested first, since toInt() on it gives 0 and would read as inactive: 0
    // ticks the row, 1 or null does not.
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QVariant& active = rows_[i].Active;
        ticked_[static_cast<size_t>(i)] = !active.isNull() && active.toInt() == 0;
    }
    endResetModel();
}

void BatchListModel::invertTicks()
{
    for (char& t : ticked_)
        t = !t;
    // An empty list has no last row to name in the signal, and only the name column shows a tick.
    if (!rows_.isEmpty())
        emit dataChanged(index(0, kName), index(rowCount() - 1, kName), {Qt::CheckStateRole});
}

QVector<QPair<qint64, bool>> BatchListModel::ticks() const
{
    QVector<QPair<qint64, bool>> out;
    out.reserve(rows_.size());
    for (qsizetype i = 0; i < rows_.size(); ++i)
        out.append({rows_[i].StockID, ticked_[static_cast<size_t>(i)] != 0});
    return out;
}

int BatchListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BatchListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant BatchListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const stock::BatchListRow& r = rows_[index.row()];
    if (role == Qt::CheckStateRole && index.column() == kName)
        return ticked_[static_cast<size_t>(index.row())] ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::UserRole)
        return r.StockID;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case kName:
        return r.ItemName;
    case kCode:
        return r.ItemCode;
    case kBatch:
        return r.BatchCode;
    case kMrp:
        return fig::amount(r.MRP);
    case kQoh:
        return fig::qty(r.QOH);
    case kActive:
        return r.Active.toString();
    default:
        return {};
    }
}

bool BatchListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != kName || role != Qt::CheckStateRole || index.row() >= rows_.size())
        return false;
    // Qt::Checked is 2, so 0 and the partial state 1 are both stored as unticked.
    ticked_[static_cast<size_t>(index.row())] = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags BatchListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == kName)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant BatchListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList captions{QStringLiteral("Item Name"), QStringLiteral("Item Code"), QStringLiteral("Batch Code"),
                                      QStringLiteral("MRP"),       QStringLiteral("QOH"),       QStringLiteral("Active")};
    // value() gives an empty string for a section outside the list.
    return captions.value(section);
}

}  // namespace stockui
