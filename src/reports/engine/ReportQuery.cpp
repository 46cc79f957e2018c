#include "reports/engine/ReportQuery.h"

#include "core/AppState.h"
#include "core/db/Dialect.h"
#include "core/db/RowCells.h"
#include "platform/Messages.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"

#include <QHash>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace reports {

namespace {

ReportTempHook& tempHook()
{
    static ReportTempHook hook;
    return hook;
}

struct Columns {
    QStringList names;
    QVector<QMetaType> types;
};

Columns columnsOf(const QSqlRecord& rec)
{
    Columns c;
    for (int i = 0; i < rec.count(); ++i) {
        c.names << rec.fieldName(i);
        c.types << rec.field(i).metaType();
    }
    return c;
}

// A row read in place appended to pool as its cells' texts, each cell's end to ends.
void appendCells(QString& pool, std::vector<qsizetype>& ends, const sd::RowCells& row, const Columns& cols)
{
    for (int i = 0; i < cols.names.size(); ++i) {
        AppendCellText(pool, row, i, cols.types[i]);
        ends.push_back(pool.size());
    }
}

// The relating key of the row whose cells were appended last (its first cell's end at
// ends[first]): related values are matched as the databases compare texts, without regard to
// case.
// key is written over, its room kept for the next row's.
void keyOfCells(QString& key, const QString& pool, const std::vector<qsizetype>& ends, size_t first, const QVector<int>& at)
{
    key.resize(0);
    bool plain = true;
    for (const int k : at) {
        const size_t c = first + size_t(k);
        const qsizetype from = c == 0 ? 0 : ends[c - 1];
        const QStringView value = QStringView(pool).mid(from, ends[c] - from);
        // Digits and ASCII capitals (an id, a date, a number) are as upper-cased already.
        for (const QChar ch : value)
            plain = plain && ch.unicode() < 0x80 && !(ch.unicode() >= u'a' && ch.unicode() <= u'z');
        key += value;
        key += QChar(0x1f);
    }
    // Upper-cased in place: the separators stay as they are.
    if (!plain)
        key = std::move(key).toUpper();
}

QString keyOfCells(const QString& pool, const std::vector<qsizetype>& ends, size_t first, const QVector<int>& at)
{
    QString key;
    keyOfCells(key, pool, ends, first, at);
    return key;
}

QVector<int> positions(const Columns& cols, const QStringList& wanted, const QString& side)
{
    QVector<int> at;
    for (const QString& w : wanted) {
        int found = -1;
        for (int k = 0; k < cols.names.size(); ++k)
            if (cols.names[k].compare(w, Qt::CaseInsensitive) == 0) {
                found = k;
                break;
            }
        if (found < 0)
            throw sd::DbError(sd::DbError::Kind::Other,
                              QStringLiteral("The %1 query has no column '%2' to relate by.").arg(side, w));
        at << found;
    }
    return at;
}

// The child's rows kept as one text with each cell's end, and per relating key the rows' places:
// a busy period's lines cost their texts, not a list of strings each.
struct ChildRows {
    Columns cols;
    QString pool;
    std::vector<qsizetype> ends;  // row i's cell c ends at ends[i * columns + c]
    QHash<QString, std::vector<int>> byKey;

    QStringView cell(int row, int c) const
    {
        const size_t at = size_t(row) * size_t(cols.names.size()) + size_t(c);
        const qsizetype from = at == 0 ? 0 : ends[at - 1];
        return QStringView(pool).mid(from, ends[at] - from);
    }
};

// Neighbouring child rows alike but in their summed columns (ChildQuery::summed) made one: the
// last row kept takes the values of each row alike that follows it, and its texts are written
// again. A sum is of the values as read, as the server's SUM adds them, not of their texts.
class NeighbourSums {
public:
    void start(const Columns& cols, const ChildQuery& q)
    {
        sumOf_.assign(size_t(cols.names.size()), -1);
        const QVector<int> at = q.summed.isEmpty() ? QVector<int>() : positions(cols, q.summed, QStringLiteral("child"));
        for (qsizetype k = 0; k < at.size(); ++k)
            sumOf_[size_t(at[k])] = int(k);
        sumAt_ = at;
        sums_.assign(size_t(at.size()), {});
    }
    bool active() const { return !sumAt_.isEmpty(); }

    // The row read (its texts and their ends) taken into pool: made one with the last row kept
    // when the two are alike (true), else kept as a row of its own, its sums starting from it.
    bool take(QString& pool, std::vector<qsizetype>& ends, const QString& text, const std::vector<qsizetype>& rowEnds,
              const sd::RowCells& row)
    {
        if (merged(pool, ends, text, rowEnds, row))
            return true;
        const qsizetype base = pool.size();
        pool += text;
        for (const qsizetype end : rowEnds)
            ends.push_back(base + end);
        if (active()) {
            std::fill(sums_.begin(), sums_.end(), Sum());
            add(row);
        }
        return false;
    }

private:
    // The row read (its texts in text, its cells' ends in rowEnds) and the last row kept, at the
    // end of pool: true when the two were alike and are now that one row.
    bool merged(QString& pool, std::vector<qsizetype>& ends, const QString& text, const std::vector<qsizetype>& rowEnds,
                const sd::RowCells& row)
    {
        const size_t n = rowEnds.size();
        if (!active() || n == 0 || ends.size() < n)
            return false;
        const size_t first = ends.size() - n;
        const auto cellOf = [](const QString& t, const std::vector<qsizetype>& e, size_t at) {
            const qsizetype from = at == 0 ? 0 : e[at - 1];
            return QStringView(t).mid(from, e[at] - from);
        };
        // Texts of other lengths are never alike (case folds one character to one), and the same
        // characters are: most neighbours differ in length or are the same text.
        const auto alike = [](QStringView a, QStringView b) {
            return a.size() == b.size() && (a == b || a.compare(b, Qt::CaseInsensitive) == 0);
        };
        for (size_t c = 0; c < n; ++c)
            if (sumOf_[c] < 0 && !alike(cellOf(pool, ends, first + c), cellOf(text, rowEnds, c)))
                return false;
        add(row);
        pool.resize(first == 0 ? 0 : ends[first - 1]);
        ends.resize(first);
        for (size_t c = 0; c < n; ++c) {
            if (sumOf_[c] < 0)
                pool += cellOf(text, rowEnds, c);
            else if (const Sum& sum = sums_[size_t(sumOf_[c])]; sum.any)
                AppendCellText(pool, QVariant(sum.value));
            ends.push_back(pool.size());
        }
        return true;
    }

    struct Sum {
        double value = 0;
        bool any = false;  // a value that is not Null: SUM of Nulls alone is Null
    };
    void add(const sd::RowCells& row)
    {
        for (qsizetype k = 0; k < sumAt_.size(); ++k) {
            // The cell read once: a number as it is, anything else as the row reads it.
            const sd::CellView v = row.cell(sumAt_[k]);
            if (v.kind == sd::CellView::Kind::Null)
                continue;
            sums_[size_t(k)].value += v.kind == sd::CellView::Kind::Real      ? v.real
                                      : v.kind == sd::CellView::Kind::Integer ? double(v.integer)
                                                                              : row.num(sumAt_[k]);
            sums_[size_t(k)].any = true;
        }
    }
    std::vector<int> sumOf_;  // per column its sum's place, -1 for one not summed
    QVector<int> sumAt_;
    std::vector<Sum> sums_;
};

ChildRows readChild(sd::Db& db, const ChildQuery& q)
{
    ChildRows out;
    QVector<int> keyAt;
    bool first = true;
    int rows = 0;
    NeighbourSums sums;
    QString rowText;
    std::vector<qsizetype> rowEnds;
    sd::eachCells(db, q.sql, q.params, [&](const sd::RowCells& row) {
        if (first) {
            out.cols = columnsOf(row.columns());
            keyAt = positions(out.cols, q.childColumns, QStringLiteral("child"));
            sums.start(out.cols, q);
            first = false;
        }
        if (sums.active()) {
            rowText.resize(0);
            rowEnds.clear();
            appendCells(rowText, rowEnds, row, out.cols);
            if (sums.take(out.pool, out.ends, rowText, rowEnds, row))
                return true;
        } else {
            appendCells(out.pool, out.ends, row, out.cols);
        }
        const size_t at = out.ends.size() - size_t(out.cols.names.size());
        out.byKey[keyOfCells(out.pool, out.ends, at, keyAt)].push_back(rows++);
        return true;
    });
    return out;
}

// The captions of a statement that returned no rows (the layer reads no columns without a row).
Columns emptyColumns(sd::Db& db, const QString& sql, const sd::Params& params)
{
    Columns cols;
    QSqlQuery probe(db.handle());
    probe.prepare(sql);
    for (const QVariant& p : params)
        probe.addBindValue(sd::dialect::bindValue(db.engine(), p));
    if (probe.exec())
        cols = columnsOf(probe.record());
    return cols;
}

}  // namespace

ReportTempHook setReportTempHook(ReportTempHook hook)
{
    ReportTempHook old = std::move(tempHook());
    tempHook() = std::move(hook);
    return old;
}

namespace {

// A parent row kept for the ordered child: its texts, its related values and their key.
struct ParentRows {
    Columns cols;
    QString pool;
    std::vector<qsizetype> ends;
    std::vector<QVariantList> values;
    QStringList keys;
};

// The related values of a row read in place, to order it among its parents.
QVariantList valuesOf(const sd::RowCells& row, const QVector<int>& at)
{
    QVariantList values;
    for (const int k : at)
        values << row.value(k);
    return values;
}

// The order of two related values as the server sorts them: dates and numbers by value, texts
// (SQLite's dates among them) without regard to case.
int compareValues(const QVariant& a, const QVariant& b)
{
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return a.toDate() < b.toDate() ? -1 : (b.toDate() < a.toDate() ? 1 : 0);
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime() ? -1 : (b.toDateTime() < a.toDateTime() ? 1 : 0);
    if (IsNumberType(a.typeId()) && IsNumberType(b.typeId()))
        return a.toDouble() < b.toDouble() ? -1 : (b.toDouble() < a.toDouble() ? 1 : 0);
    return QString::compare(CellText(a, QMetaType()), CellText(b, QMetaType()), Qt::CaseInsensitive);
}

int compareKeys(const QVariantList& a, const QVariantList& b)
{
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        if (const int c = compareValues(a[i], b[i]))
            return c;
    return 0;
}

// The child read as it comes, ordered like the parent: each run of one key's rows is held until
// the key changes, then goes under its parents; parents without rows stand alone. In the
// parent's own order a run finds its parent by its key; false (nothing sent) when one key heads
// two parents apart, which only the whole read relates. A part of many without parent rows
// sends nothing, not even the columns.
bool eachOrdered(sd::Db& db, const ReportQuery& query, const QueryRows& sink, bool partOfMany)
{
    const ChildQuery& cq = *query.child;
    const bool byParent = cq.byParent;
    ParentRows parent;
    QHash<QString, int> firstAt;  // by the parent's own order: a key's first parent
    QVector<int> relateAt;
    bool gotParent = false, keysApart = false;
    sd::eachCells(db, query.sql, query.params, [&](const sd::RowCells& row) {
        if (!gotParent) {
            parent.cols = columnsOf(row.columns());
            relateAt = positions(parent.cols, cq.parentColumns, QStringLiteral("parent"));
            gotParent = true;
        }
        const size_t first = parent.ends.size();
        appendCells(parent.pool, parent.ends, row, parent.cols);
        if (byParent) {
            QString key = keyOfCells(parent.pool, parent.ends, first, relateAt);
            const auto seen = firstAt.constFind(key);
            if (seen == firstAt.constEnd())
                firstAt.insert(key, static_cast<int>(parent.keys.size()));
            else if (parent.keys.back() != key)
                keysApart = true;
            parent.keys << std::move(key);
            return !keysApart;
        }
        parent.keys << keyOfCells(parent.pool, parent.ends, first, relateAt);
        parent.values.push_back(valuesOf(row, relateAt));
        return true;
    });
    if (keysApart)
        return false;
    if (!gotParent && partOfMany)
        return true;
    if (!gotParent)
        parent.cols = emptyColumns(db, query.sql, query.params);
    const int parentCols = static_cast<int>(parent.cols.names.size());
    const auto parentCell = [&](int row, int c) {
        const size_t at = size_t(row) * size_t(parentCols) + size_t(c);
        const qsizetype from = at == 0 ? 0 : parent.ends[at - 1];
        return QStringView(parent.pool).mid(from, parent.ends[at] - from);
    };

    ChildRows group;
    QString groupKey;
    QVariantList groupValues;
    QVector<int> keyAt;
    bool started = false, stopped = false;
    int next = 0;  // the next parent to go out
    std::vector<QStringView> cells;
    const auto begin = [&] {
        sink.columns(parent.cols.names, group.cols.names);
        started = true;
    };
    const auto send = [&](int p, int kids) {
        for (int k = 0; k < std::max(kids, 1) && !stopped; ++k) {
            cells.clear();
            for (int c = 0; c < parentCols; ++c)
                cells.push_back(parentCell(p, c));
            if (kids > 0)
                for (int c = 0; c < group.cols.names.size(); ++c)
                    cells.push_back(group.cell(k, c));
            else
                cells.resize(cells.size() + size_t(group.cols.names.size()));
            stopped = !sink.row(cells, k == 0);
        }
    };
    const int parents = static_cast<int>(parent.keys.size());
    // The run held goes under the parents of its key; the parents before that key stand alone.
    const auto flush = [&] {
        const int kids = static_cast<int>(group.ends.size() / std::max<size_t>(1, size_t(group.cols.names.size())));
        if (byParent) {
            const auto at = firstAt.constFind(groupKey);
            if (at != firstAt.constEnd()) {
                // Sent already: the child's order is not the parent's, and its rows would be lost.
                if (!stopped && *at < next)
                    throw sd::DbError(sd::DbError::Kind::Other,
                                      QStringLiteral("The report's lines came out of the order of the rows they belong to."));
                while (!stopped && next < *at)
                    send(next++, 0);
            }
        } else {
            while (!stopped && next < parents && parent.keys[next] != groupKey && compareKeys(parent.values[size_t(next)], groupValues) < 0)
                send(next++, 0);
        }
        while (!stopped && next < parents && parent.keys[next] == groupKey)
            send(next++, kids);
        group.pool.resize(0);
        group.ends.clear();
    };
    // Texts written over row after row keep their room (resize(0), not clear()).
    QString rowText, key;
    std::vector<qsizetype> rowEnds;
    NeighbourSums sums;
    sd::eachCells(db, cq.sql, cq.params, [&](const sd::RowCells& row) {
        if (!started) {
            group.cols = columnsOf(row.columns());
            keyAt = positions(group.cols, cq.childColumns, QStringLiteral("child"));
            sums.start(group.cols, cq);
            begin();
        }
        // The row's texts first: its key decides whether the run held goes out before it.
        rowText.resize(0);
        rowEnds.clear();
        appendCells(rowText, rowEnds, row, group.cols);
        keyOfCells(key, rowText, rowEnds, 0, keyAt);
        if (key != groupKey && !group.ends.empty())
            flush();
        if (group.ends.empty()) {
            groupKey.resize(0);
            groupKey += key;
            groupValues = byParent ? QVariantList() : valuesOf(row, keyAt);
        }
        sums.take(group.pool, group.ends, rowText, rowEnds, row);
        return !stopped;
    });
    if (!started) {
        group.cols = emptyColumns(db, cq.sql, cq.params);
        begin();
    }
    if (!group.ends.empty())
        flush();
    // The parents after the last child's key stand alone.
    while (!stopped && next < parents)
        send(next++, 0);
    return true;
}

// The query's rows (its parts aside); a part of many without parent rows sends nothing.
void eachWhole(sd::Db& db, const ReportQuery& query, const QueryRows& sink, bool partOfMany)
{
    if (query.child && (query.child->ordered || query.child->byParent) && eachOrdered(db, query, sink, partOfMany))
        return;
    ChildRows child;
    if (query.child)
        child = readChild(db, *query.child);
    // A child of no rows names its columns by a query of its own, run before the parent's rows
    // stream: on PostgreSQL a query sent while they arrive would end them after the first.
    if (query.child && child.cols.names.isEmpty())
        child.cols = emptyColumns(db, query.child->sql, query.child->params);
    Columns parent;
    QVector<int> relateAt;
    bool started = false, stopped = false;
    auto start = [&](const Columns& cols) {
        parent = cols;
        if (query.child)
            relateAt = positions(parent, query.child->parentColumns, QStringLiteral("parent"));
        sink.columns(parent.names, child.cols.names);
        started = true;
    };
    QString values, key;
    std::vector<qsizetype> ends;
    std::vector<QStringView> cells;
    // The parent's rows as the server sends them, so the first page is there before the last row.
    sd::eachCells(db, query.sql, query.params, [&](const sd::RowCells& row) {
        if (!started)
            start(columnsOf(row.columns()));
        values.resize(0);
        ends.clear();
        appendCells(values, ends, row, parent);
        const std::vector<int>* kids = nullptr;
        if (query.child) {
            keyOfCells(key, values, ends, 0, relateAt);
            const auto it = child.byKey.constFind(key);
            if (it != child.byKey.constEnd() && !it->empty())
                kids = &*it;
        }
        const int many = kids ? static_cast<int>(kids->size()) : 1;
        for (int k = 0; k < many && !stopped; ++k) {
            cells.clear();
            for (size_t i = 0; i < ends.size(); ++i) {
                const qsizetype from = i == 0 ? 0 : ends[i - 1];
                cells.push_back(QStringView(values).mid(from, ends[i] - from));
            }
            if (kids)
                for (int cc = 0; cc < child.cols.names.size(); ++cc)
                    cells.push_back(child.cell(kids->at(size_t(k)), cc));
            else
                cells.resize(cells.size() + size_t(child.cols.names.size()));
            stopped = !sink.row(cells, k == 0);
        }
        return !stopped;
    });
    if (!started && !partOfMany)
        start(emptyColumns(db, query.sql, query.params));
}

// The parts in turn as one read: the columns told once, before the first row.
void eachPart(sd::Db& db, const ReportQuery& query, const QueryRows& sink)
{
    bool told = false, stopped = false;
    QueryRows partSink;
    partSink.columns = [&](const QStringList& parent, const QStringList& child) {
        if (!told)
            sink.columns(parent, child);
        told = true;
    };
    partSink.row = [&](const std::vector<QStringView>& cells, bool parentFirst) {
        stopped = !sink.row(cells, parentFirst);
        return !stopped;
    };
    for (const ReportQuery& part : query.parts) {
        if (stopped)
            break;
        eachWhole(db, part, partSink, true);
    }
    // No part had rows: the query's own columns, from a read that finds none.
    if (!told)
        eachWhole(db, query, sink, false);
}

}  // namespace

std::vector<std::pair<QDate, QDate>> PeriodSpans(const QDate& from, const QDate& to)
{
    std::vector<std::pair<QDate, QDate>> parts;
    if (!from.isValid() || !to.isValid() || to < from)
        return parts;
    qint64 span = 1;
    for (QDate start = from;; span *= 2) {
        // Days to the period's end counted, not added, so that its last day may be the last date.
        const QDate end = start.daysTo(to) < span ? to : start.addDays(span - 1);
        parts.emplace_back(start, end);
        if (end == to)
            break;
        start = end.addDays(1);
    }
    return parts;
}

std::vector<ReportQuery> PeriodParts(const QDate& from, const QDate& to,
                                     const std::function<ReportQuery(const QDate& from, const QDate& to)>& partQuery)
{
    std::vector<ReportQuery> parts;
    for (const auto& [start, end] : PeriodSpans(from, to))
        parts.push_back(partQuery(start, end));
    return parts;
}

void EachQueryRow(sd::Db& db, const ReportQuery& query, const QueryRows& sink)
{
    if (!query.parts.empty() && query.child && query.child->byParent)
        eachPart(db, query, sink);
    else
        eachWhole(db, query, sink, false);
}

ReportTable ReadQuery(sd::Db& db, const ReportQuery& query, bool noHierarchy, const RowsArrived& onRows, int pageRows)
{
    ReportTable t;
    bool stopped = false;
    int pageStart = 1;
    const bool flattened = !noHierarchy;
    auto page = [&](bool last) {
        if (!onRows || stopped)
            return;
        if (!last && t.rowCount() - pageStart < pageRows)
            return;
        if (!onRows(t, pageStart))
            stopped = true;
        pageStart = t.rowCount();
    };
    QueryRows sink;
    sink.columns = [&](const QStringList& parent, const QStringList& child) {
        t.setColumnCount(static_cast<int>(parent.size() + child.size()) + (flattened ? 1 : 0));
        if (query.child)
            t.bands = {static_cast<int>(parent.size()), static_cast<int>(child.size())};
        int c = 0;
        for (const QString& n : parent)
            t.setCaption(c++, n);
        for (const QString& n : child)
            t.setCaption(c++, n);
    };
    int parents = 0;
    sink.row = [&](const std::vector<QStringView>& cells, bool parentFirst) {
        // A page goes on between two parents' rows, as the rows of one parent belong together.
        if (parentFirst) {
            if (parents++ > 0)
                page(false);
            if (stopped)
                return false;
        }
        const int r = t.addRow();
        const int parentCount = t.bands.empty() ? static_cast<int>(cells.size()) : t.bands.front();
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            if (!cells[size_t(c)].isEmpty() && (flattened || parentFirst || c >= parentCount))
                t.setText(r, c, cells[size_t(c)]);
        return true;
    };
    EachQueryRow(db, query, sink);
    if (t.rowCount() > pageStart || pageStart == 1)
        page(true);
    return t;
}

FillResult FillExcelReport(sd::Db& db, const ReportQuery& query, const FillRequest& request)
{
    FillResult out;
    auto dateOf = [](const QVariant& v) {
        if (v.isNull() || !v.isValid())
            return QDate::currentDate();
        if (v.typeId() == QMetaType::QDate)
            return v.toDate();
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().date();
        const QDate d = ParseDateText(v.toString());
        return d.isValid() ? d : AppState.gdtAppDate;
    };
    out.from = dateOf(request.from);
    out.to = dateOf(request.to);
    out.vchTypes = request.vchTypes;
    out.table.title = request.title;
    out.table.kind = request.kind;
    // The work table is built once: a query that fails again says why.
    bool built = false;
    for (;;) {
        try {
            ReportTable read = ReadQuery(db, query, request.noHierarchy, request.onRows, request.pageRows);
            read.title = request.title;
            read.kind = request.kind;
            if (!request.noHierarchy)
                FillStyletoFlexGrid(read);
            out.table = std::move(read);
            break;
        } catch (const std::exception& e) {
            const QString what = QString::fromUtf8(e.what());
            if (!built && what.contains(QStringLiteral("tblreporttemp"), Qt::CaseInsensitive) && tempHook()) {
                built = true;
                try {
                    tempHook()(db, out.from, out.to);
                    continue;
                } catch (const std::exception& failed) {
                    sd::MsgBox(QString::fromUtf8(failed.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
                    return out;
                }
            }
            sd::MsgBox(what, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return out;
        }
    }
    out.ok = out.table.rowCount() > 1;
    if (!out.ok)
        sd::MsgBox(QString::fromLatin1(kNoReportData), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    return out;
}

}  // namespace reports
