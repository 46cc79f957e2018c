/*
 * Serves a flat table whose rows are known only by key and fetches their cells when a view asks
 * for them. data() goes through text() and value() to cells(), which looks in the cache and calls
 * loadPage() on a miss, so painting a row can run a query from a const method. Cells and colours
 * are stored by row key, not by position: reorder() keeps both, while setRows() and clearRows()
 * drop them.
 */
#include "shell/editwindow/EditListModel.h"

#include "platform/Messages.h"

#include <QSet>

namespace shell::editwin {

namespace {
// Rows read in one go. Pages start at multiples of this, so asking for row 450 reads rows 400 to
// 599.
constexpr int kPage = 200;
}

void EditListModel::setRows(const ListPlan& plan, QVector<RowRef> rows)
{
    beginResetModel();
    plan_ = plan;
    try {
        // Must run before the columns are copied below, since a plan with allColumns has its
        // columns filled in here.
        LearnColumns(*db_, plan_);
    } catch (const sd::DbError&) {
        // the plan keeps what it knows; the list shows no column then
    }
    columns_ = plan_.columns;
    rows_ = std::move(rows);
    cache_.clear();
    colors_.clear();
    endResetModel();
}

void EditListModel::clearRows()
{
    // plan_ and columns_ are left alone, so the headers remain and sortBy() can still use the old
    // plan.
    beginResetModel();
    rows_.clear();
    cache_.clear();
    colors_.clear();
    endResetModel();
}

void EditListModel::reorder(QVector<RowRef> rows)
{
    // A reset makes attached views drop their selection and current row, as the old positions no
    // longer mean the same rows.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int EditListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int EditListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

void EditListModel::loadPage(int row) const
{
    const int first = (row / kPage) * kPage;
    const int last = std::min<int>(static_cast<int>(rows_.size()), first + kPage);
    QVector<qint64> keys;
    // After a reorder a page can mix cached and unread rows, so only the missing keys are queried.
    for (int r = first; r < last; ++r)
        if (!cache_.contains(rows_[r].key))
            keys << rows_[r].key;
    if (keys.isEmpty())
        return;
    try {
        const auto got = ListCells(*db_, plan_, keys);
        for (auto it = got.constBegin(); it != got.constEnd(); ++it)
            cache_.insert(it.key(), it.value());
    } catch (const sd::DbError& e) {
        // The keys of a failed read are cached as empty below too, so the warning does not return
        // at every repaint of the page.
        sd::ShowWarning(e.message());
    }
    // A row gone meanwhile shows empty rather than being asked for again and again.
    for (qint64 k : keys)
        if (!cache_.contains(k))
            cache_.insert(k, {});
}

const QVector<QVariant>* EditListModel::cells(int row) const
{
    if (row < 0 || row >= rows_.size())
        return nullptr;
    const qint64 key = rows_[row].key;
    auto it = cache_.constFind(key);
    if (it == cache_.constEnd()) {
        loadPage(row);
        it = cache_.constFind(key);
        if (it == cache_.constEnd())
            return nullptr;
    }
    // Points into the cache, so it holds only until the cache next changes; use it at once and do
    // not store it.
    return &*it;
}

QVariant EditListModel::value(int row, int column) const
{
    const QVector<QVariant>* c = cells(row);
    // A row cached as empty has size 0 and gives an invalid QVariant for every column.
    return c && column >= 0 && column < c->size() ? c->at(column) : QVariant();
}

QString EditListModel::text(int row, int column) const
{
    if (column < 0 || column >= columns_.size())
        return QString();
    return DisplayText(value(row, column), columns_[column].type);
}

QVariant EditListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    if (role == Qt::ForegroundRole) {
        const QColor c = colors_.value(keyAt(index.row()));
        return c.isValid() ? QVariant(c) : QVariant();
    }
    if (role == Qt::TextAlignmentRole && index.column() < columns_.size() && columns_[index.column()].type == ColType::Number)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant EditListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_[section].header;
    return QAbstractTableModel::headerData(section, orientation, role);
}

QVector<QStringList> EditListModel::allTexts() const
{
    QVector<QStringList> out;
    out.reserve(rows_.size());
    for (int r = 0; r < rows_.size(); ++r) {
        QStringList line;
        for (int c = 0; c < columns_.size(); ++c)
            line << text(r, c);
        out << line;
    }
    return out;
}

void EditListModel::removeKeys(const QSet<qint64>& keys)
{
    // Runs from the end so that a removal does not shift the rows still to be visited.
    for (int r = static_cast<int>(rows_.size()) - 1; r >= 0; --r) {
        if (!keys.contains(rows_[r].key))
            continue;
        beginRemoveRows({}, r, r);
        cache_.remove(rows_[r].key);
        rows_.removeAt(r);
        endRemoveRows();
    }
}

void EditListModel::removeRecord(qint64 id)
{
    // Several rows can carry one record id under different keys, so all their keys are gathered
    // first.
    QSet<qint64> keys;
    for (const RowRef& r : std::as_const(rows_))
        if (r.id == id)
            keys.insert(r.key);
    removeKeys(keys);
}

void EditListModel::setRowColor(qint64 key, const QColor& color)
{
    if (color.isValid())
        colors_.insert(key, color);
    else
        colors_.remove(key);
    // The colour is stored even when no row has the key now; the scan only tells the views what to
    // repaint.
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].key == key)
            emit dataChanged(index(r, 0), index(r, std::max(0, static_cast<int>(columns_.size()) - 1)), {Qt::ForegroundRole});
}

}  // namespace shell::editwin
