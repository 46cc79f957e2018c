/*
 * Hands a report table to the view in pages. fetched_ counts the rows the view has been told of,
 * wanted_ is the furthest row asked for, and complete_ says that the table will not grow. Requests
 * for rows meet in fetchUpTo, which announces what has been read and emits moreWanted for the
 * rest; rowsAppended tries again with the remembered wish.
 */
#include "reports/window/ReportModel.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace reportwin {

// The low byte is red: 0xFF8000 gives red 0, green 128, blue 255.
QColor GridColor(qint64 bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

namespace {

Qt::Alignment alignmentOf(QChar mark)
{
    if (mark == u'>')
        return Qt::AlignRight | Qt::AlignVCenter;
    if (mark == u'^')
        return Qt::AlignHCenter | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QVariant fontOf(const reports::CellStyle& s)
{
    // These test whether a setting is present, not its value: bold set to false still builds a
    // font. With none present the empty variant leaves the view's own font in use.
    if (!s.bold && !s.italic && !s.underline && !s.fontName && !s.fontSize && !s.fontWidth)
        return {};
    QFont f;
    if (s.fontName)
        f.setFamily(*s.fontName);
    if (s.fontSize && *s.fontSize > 0)
        f.setPointSizeF(*s.fontSize);
    f.setBold(s.bold.value_or(false));
    f.setItalic(s.italic.value_or(false));
    f.setUnderline(s.underline.value_or(false));
    if (s.fontWidth && *s.fontWidth > 0) {
        // The characters' width in points as a stretch of the font's own; never below half, where
        // the text could no longer be read.
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Pixels become points: at 96 dots per inch an average width of 8 pixels is 6 points, so a
        // fontWidth of 9 gives a stretch of 150.
        const double own = QFontMetricsF(f).averageCharWidth() * 72.0 / (screen ? screen->logicalDotsPerInchX() : 96.0);
        if (own > 0)
            f.setStretch(std::clamp(int(std::lround(100.0 * *s.fontWidth / own)), 50, 400));
    }
    return f;
}

}  // namespace

void ReportModel::setTable(std::shared_ptr<reports::ReportTable> table, bool complete)
{
    beginResetModel();
    table_ = std::move(table);
    complete_ = complete;
    // wanted_ starts again with the page, so a wish made for the previous table is not carried
    // over.
    fetched_ = std::min(kPage, tableRows());
    wanted_ = fetched_;
    endResetModel();
}

void ReportModel::rowsAppended()
{
    fetchUpTo(wanted_);
}

void ReportModel::finish(std::shared_ptr<reports::ReportTable> table)
{
    // With other columns the view's indexes no longer fit, so the model is reset. That falls back
    // to one page, hence the fetch up to the old row count afterwards.
    if (!table_ || !table || table->columnCount() != table_->columnCount()) {
        const int keep = std::max(fetched_, kPage);
        setTable(std::move(table), true);
        fetchUpTo(keep);
        return;
    }
    table_ = std::move(table);
    complete_ = true;
    // The whole table can be shorter than the part shown; the surplus rows are taken from the view
    // before it is told to repaint the rest.
    if (fetched_ > tableRows()) {
        beginRemoveRows({}, tableRows(), fetched_ - 1);
        fetched_ = tableRows();
        endRemoveRows();
    }
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
    if (fetched_ > 0)
        emit dataChanged(index(0, 0), index(fetched_ - 1, std::max(0, columnCount() - 1)));
    fetchUpTo(std::max(wanted_, std::min(kPage, tableRows())));
}

void ReportModel::clear() { setTable(nullptr, true); }

void ReportModel::markComplete()
{
    complete_ = true;
    // The unmet wish is dropped too, as no rows will come to meet it.
    wanted_ = fetched_;
}

void ReportModel::fetchTo(int tableRow) { fetchUpTo(std::max(wanted_, tableRow)); }

void ReportModel::fetchUpTo(int rows)
{
    wanted_ = std::max(wanted_, rows);
    const int to = std::min(rows, tableRows());
    if (to > fetched_) {
        beginInsertRows({}, fetched_, to - 1);
        fetched_ = to;
        endInsertRows();
    }
    // With 200 rows read and shown, a call for 400 inserts nothing and emits moreWanted(400). Once
    // 350 are read, rowsAppended inserts rows 200 to 349 and emits it again.
    if (wanted_ > tableRows() && !complete_)
        emit moreWanted(wanted_);
}

void ReportModel::cellChanged(int tableRow, int column)
{
    // The heading (model row -1) and rows not yet fetched give an invalid index and no signal; the
    // view reads an unfetched row's looks when it gets there.
    const QModelIndex i = index(modelRow(tableRow), column);
    if (i.isValid())
        emit dataChanged(i, i);
}

int ReportModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : fetched_; }

int ReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ ? 0 : table_->columnCount();
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    if (!table_ || !index.isValid() || index.row() >= fetched_)
        return {};
    const int r = tableRow(index.row()), c = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return table_->text(r, c);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignmentOf(table_->column(c).align));
    case Qt::FontRole:
        return fontOf(table_->style(r, c));
    case Qt::ForegroundRole:
        if (const auto& fc = table_->style(r, c).foreColor)
            return GridColor(*fc);
        return {};
    case Qt::BackgroundRole:
        if (const auto& bc = table_->style(r, c).backColor)
            return GridColor(*bc);
        return {};
    default:
        return {};
    }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!table_ || orientation != Qt::Horizontal || section < 0 || section >= table_->columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return table_->caption(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignmentOf(table_->column(section).align));
    if (role == Qt::FontRole)
        return fontOf(table_->style(0, section));
    return {};
}

bool ReportModel::canFetchMore(const QModelIndex& parent) const
{
    // Stays true while the table is being read, even with every read row shown, so that scrolling
    // still reaches fetchMore and moreWanted.
    return !parent.isValid() && table_ && (fetched_ < tableRows() || !complete_);
}

void ReportModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        fetchUpTo(fetched_ + kPage);
}

}  // namespace reportwin
