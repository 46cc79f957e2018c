#pragma once
// The Edit Window's list as a model: it holds the keys of every row of the kind in list order
// and reads the visible columns of the rows on screen a page at a time, so that a list of
// hundreds of thousands of items opens and scrolls at once.

#include "core/db/Connections.h"
#include "shell/editwindow/EditList.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>

namespace shell::editwin {

class EditListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit EditListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // A kind's rows: the plan's columns and the keys in list order. Cached cells are dropped.
    void setRows(const ListPlan& plan, QVector<RowRef> rows);
    // Rows emptied; the column headers stay as they are.
    void clearRows();
    // The same rows in another order (after sorting).
    void reorder(QVector<RowRef> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const ListPlan& plan() const { return plan_; }
    const QVector<ListColumn>& columns() const { return columns_; }
    qint64 keyAt(int row) const { return row >= 0 && row < rows_.size() ? rows_[row].key : 0; }
    qint64 idAt(int row) const { return row >= 0 && row < rows_.size() ? rows_[row].id : 0; }
    QString text(int row, int column) const;
    QVariant value(int row, int column) const;
    // Every row's visible texts (read from the database a page at a time).
    QVector<QStringList> allTexts() const;

    void removeKeys(const QSet<qint64>& keys);
    void removeRecord(qint64 id);
    // The colour a row's text is drawn in (invalid: the list's own).
    void setRowColor(qint64 key, const QColor& color);
    QColor rowColor(qint64 key) const { return colors_.value(key); }

private:
    const QVector<QVariant>* cells(int row) const;
    void loadPage(int row) const;

    sd::CompanyDb db_;
    ListPlan plan_;
    QVector<ListColumn> columns_;
    QVector<RowRef> rows_;
    mutable QHash<qint64, QVector<QVariant>> cache_;
    QHash<qint64, QColor> colors_;
};

}  // namespace shell::editwin
