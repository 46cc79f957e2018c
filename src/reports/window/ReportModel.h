#pragma once
// The report grid as a model over a report table: row 0 of the table is the heading, the rows
// under it are handed to the view a page at a time as it scrolls, each cell with its looks. No
// widget or item is made per cell. While a report is still being read the table grows at its
// end, and the view's wish for more rows is passed on.

#include "core/reports/ReportTable.h"

#include <QAbstractTableModel>
#include <memory>

namespace reportwin {

class ReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPage = 200;

    explicit ReportModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows a table with its first page; complete false: rows are still being added at its end.
    void setTable(std::shared_ptr<reports::ReportTable> table, bool complete);
    // The table being read has rows more at its end.
    void rowsAppended();
    // The whole report in place of the part read so far: the rows the view had keep their places.
    void finish(std::shared_ptr<reports::ReportTable> table);
    void clear();
    // No more rows are coming for the table shown.
    void markComplete();

    reports::ReportTable* table() const { return table_.get(); }
    bool isComplete() const { return complete_; }
    // Rows of the table under its heading (all of them, fetched or not).
    int tableRows() const { return table_ ? table_->rowCount() - 1 : 0; }
    // Makes the view hold the table's rows up to tableRow.
    void fetchTo(int tableRow);
    // The table's cell looks different now.
    void cellChanged(int tableRow, int column);
    static int tableRow(int modelRow) { return modelRow + 1; }
    static int modelRow(int tableRow) { return tableRow - 1; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // The view would show more rows than have been read: the rows it wants.
    void moreWanted(int rows);

private:
    void fetchUpTo(int rows);

    std::shared_ptr<reports::ReportTable> table_;
    int fetched_ = 0;
    int wanted_ = 0;
    bool complete_ = true;
};

// A grid colour number (0xBBGGRR) as a colour.
QColor GridColor(qint64 bgr);

}  // namespace reportwin
