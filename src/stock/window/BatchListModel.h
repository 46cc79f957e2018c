#pragma once
// The barcode window's batch list as a model over the batches "Show" read: a row's texts are
// made only when the view draws it, and the ticks (a ticked batch is an inactive one) are kept
// beside the rows, so a hundred thousand batches fill, tick and untick at once.

#include "stock/engine/BatchMaintenance.h"

#include <QAbstractTableModel>
#include <vector>

namespace stockui {

class BatchListModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The rows shown, each ticked when its batch is inactive (unticked when it has no flag).
    void setRows(QVector<stock::BatchListRow> rows);
    void clear() { setRows({}); }
    // Every tick inverted.
    void invertTicks();
    // Each row's stock id with its tick, in list order.
    QVector<QPair<qint64, bool>> ticks() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVector<stock::BatchListRow> rows_;
    std::vector<char> ticked_;
};

}  // namespace stockui
