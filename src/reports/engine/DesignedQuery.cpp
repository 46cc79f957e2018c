#include "reports/engine/DesignedQuery.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "platform/Messages.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/engine/ReportRegistry.h"

#include <QSqlField>
#include <QSqlRecord>
#include <exception>

namespace reports {

namespace {

// Skip pressed: the whole report is dropped.
struct Skipped {};

class Progress {
public:
    explicit Progress(const QueryProgress& fn) : fn_(fn) {}
    void show(const QString& text, int value, int maximum)
    {
        text_ = text;
        value_ = value;
        maximum_ = maximum;
        tell();
    }
    void step(int by = 1)
    {
        value_ += by;
        tell();
    }
    void setText(const QString& text)
    {
        text_ = text;
        tell();
    }
    void check() { tell(); }
    // Someone watches: only then are the record count and the texts worth making.
    bool active() const { return static_cast<bool>(fn_); }

private:
    void tell()
    {
        if (fn_ && !fn_(text_, value_, maximum_))
            throw Skipped();
    }
    const QueryProgress& fn_;
    QString text_;
    int value_ = 0, maximum_ = 0;
};

bool isSubTotal(const Row& row) { return row.rowData.isValid() && row.rowData.toInt() == kSubTotalRow; }

// The query without its closing ORDER BY, for the record count: the count needs no order, and on
// the server sorting case-blind text costs as much as the report's own read. A text whose order
// limits the rows (LIMIT, OFFSET, FETCH after it) is counted as it stands.
QString countedText(const QString& sql)
{
    qsizetype orderAt = -1;
    bool limited = false;
    int depth = 0;
    const qsizetype n = sql.size();
    auto wordAt = [&](qsizetype i, QLatin1String w) {
        if (i + w.size() > n || QStringView(sql).mid(i, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const bool before = i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == u'_');
        const qsizetype end = i + w.size();
        return before && (end == n || !(sql[end].isLetterOrNumber() || sql[end] == u'_'));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype end = sql.indexOf(close, i + 1);
            if (end < 0)
                return sql;
            i = end;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? n : end;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return sql;
            i = end + 1;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && wordAt(i, QLatin1String("ORDER"))) {
            qsizetype j = i + 5;
            while (j < n && sql[j].isSpace())
                ++j;
            if (wordAt(j, QLatin1String("BY"))) {
                orderAt = i;
                limited = false;
            }
        } else if (depth == 0 && orderAt >= 0 &&
                   (wordAt(i, QLatin1String("LIMIT")) || wordAt(i, QLatin1String("OFFSET")) || wordAt(i, QLatin1String("FETCH")))) {
            limited = true;
        }
    }
    return orderAt < 0 || limited ? sql : sql.left(orderAt);
}

// Every column (from 1) whose heading is one of the names, in the names' order.
QVector<int> columnsNamed(const ReportTable& t, const QString& names)
{
    QVector<int> cols;
    for (const QString& raw : names.split(u',', Qt::SkipEmptyParts)) {
        const QString name = raw.trimmed();
        for (int c = 1; c < t.columnCount(); ++c)
            if (t.caption(c).compare(name, Qt::CaseInsensitive) == 0)
                cols << c;
    }
    return cols;
}

bool marked(const ReportTable& t, int c, int mark)
{
    const QVariant& v = t.column(c).colData;
    return v.isValid() && v.toInt() == mark;
}

// A row on its way to the table through the sub-total levels.
struct Line {
    std::vector<QString> cells;
    bool subTotal = false;
    std::vector<int> emphasised;  // a sub-total's sums: bold and underlined
};

// One sub-total level over the rows as they come: a sub-total row before each row that starts a
// new group (the empty row closing the data ends the last group), the group's values on its
// first row only. A row, once passed on, never changes, so the display can show it at once.
class Level {
public:
    Level(const ReportTable& t, const SubTotalLevel& level)
        : groupCols_(columnsNamed(t, level.groupBy)), marks_(static_cast<size_t>(t.columnCount()), 0)
    {
        for (const int c : columnsNamed(t, level.sum))
            acc_.push_back({c, 0});
    }

    template <class Emit>
    void take(Line& line, Emit&& pass)
    {
        if (first_) {
            first_ = false;
            for (Accumulator& a : acc_)
                a.sum = LeadingNumber(line.cells[a.col]);
            current_ = key(line);
            pass(line);
            return;
        }
        if (!line.subTotal) {
            QString k = key(line);
            if (k != current_) {
                current_ = std::move(k);
                Line total;
                total.cells.resize(line.cells.size());
                total.subTotal = true;
                for (Accumulator& a : acc_) {
                    total.cells[a.col] = mdlMain::FormatNumber(a.sum, AppState.gstrAmountFormat);
                    total.emphasised.push_back(a.col);
                    a.sum = 0;
                }
                pass(total);
                add(line);
                pass(line);
                return;
            }
        }
        for (const int c : groupCols_) {
            line.cells[c].clear();
            marks_[static_cast<size_t>(c)] = kGroupColumn;
        }
        line.cells[0].clear();
        if (!line.subTotal)
            add(line);
        pass(line);
    }

    // The columns' marks as this level left them. The levels mark in their order, each over
    // all the rows, so a later level's mark stands over an earlier one's.
    void markColumns(ReportTable& t) const
    {
        for (size_t c = 0; c < marks_.size(); ++c)
            if (marks_[c] != 0)
                t.column(static_cast<int>(c)).colData = marks_[c];
    }

private:
    struct Accumulator {
        int col;
        double sum;
    };
    QString key(const Line& line) const
    {
        QString k;
        for (const int c : groupCols_)
            k += line.cells[c].toUpper() + QChar(0x1f);
        return k;
    }
    void add(const Line& line)
    {
        for (Accumulator& a : acc_) {
            a.sum += LeadingNumber(line.cells[a.col]);
            marks_[static_cast<size_t>(a.col)] = kSummedColumn;
        }
    }
    QVector<int> groupCols_;
    std::vector<Accumulator> acc_;
    std::vector<int> marks_;  // 0: not marked by this level
    QString current_;
    bool first_ = true;
};

// The rows laid out in their final form as they are read: through the sub-total levels, dates
// re-written and summed figures in the amount format, then the grand totals once all are in.
// What cannot be decided before the last row (a grand total of a grouping column, whose mark
// depends on the rows, or a bad column list, told once) is done over the whole table as it ends.
class Layout {
public:
    Layout(ReportTable& t, const DesignedQuery& q) : t_(t), q_(q)
    {
        const size_t count = std::min<size_t>(q.levels.size(), kMaxSubTotalLevels);
        QVector<int> grouping, summed;
        for (size_t l = 0; l < count && !q.levels[l].sum.trimmed().isEmpty(); ++l) {
            levels_.emplace_back(t, q.levels[l]);
            grouping += columnsNamed(t, q.levels[l].groupBy);
            summed += columnsNamed(t, q.levels[l].sum);
        }
        hasDates_ = !q.dateCols.trimmed().isEmpty();
        for (const QString& part : q.dateCols.split(u',', Qt::SkipEmptyParts)) {
            const int c = static_cast<int>(LeadingNumber(part));
            datesAsRead_ = datesAsRead_ && c >= 0 && c < t.columnCount();
        }
        totals_ = !q.numberCols.trimmed().isEmpty() && t.columnCount() > 0;
        totalsAsRead_ = totals_ && datesAsRead_;
        for (const QString& part : q.numberCols.split(u',', Qt::SkipEmptyParts)) {
            const int c = static_cast<int>(LeadingNumber(part));
            if (c <= 0 || c >= t.columnCount())
                continue;
            if (grouping.contains(c))
                totalsAsRead_ = false;
            if (summed.contains(c))
                sums_.push_back({c, 0});
        }
    }

    size_t levelCount() const { return levels_.size(); }

    void add(Line& line) { push(0, line); }

    // The empty row under the data closes the last groups; it is not shown.
    void close(int columns)
    {
        Line end;
        end.cells.resize(static_cast<size_t>(columns));
        closing_ = true;
        push(0, end);
    }

    // The rows placed since the last call in their final form (dates, summed figures), before
    // they are handed on: a page at a time, so the column lists are read once a page.
    void settle()
    {
        const int end = t_.rowCount() - 1;  // the empty row kept under the data stays as it is
        if (settled_ >= end)
            return;
        if (datesAsRead_ && hasDates_)
            FormatDateinGrid(t_, settled_, q_.dateCols);
        if (totalsAsRead_)
            for (int r = settled_; r < end; ++r)
                if (!isSubTotal(t_.row(r)))
                    for (Accumulator& a : sums_)
                        a.sum += amount(r, a.col);
        settled_ = end;
    }

    void finish(Progress& progress)
    {
        for (const Level& l : levels_)
            l.markColumns(t_);
        t_.column(0).width = 0;
        if (t_.rowCount() > 2)
            t_.removeRow(t_.rowCount() - 1);
        if (!datesAsRead_)
            FormatDateinGrid(t_, 1, q_.dateCols);
        if (!totals_)
            return;
        const int rule = t_.addRow();
        DrawLineOnGrid(t_, rule, 0);
        const int total = t_.addRow();
        t_.setText(total, 0, QStringLiteral("Total:"));
        if (totalsAsRead_) {
            for (const Accumulator& a : sums_)
                writeTotal(total, a.col, a.sum);
        } else {
            for (const QString& part : q_.numberCols.split(u',', Qt::SkipEmptyParts)) {
                const int c = static_cast<int>(LeadingNumber(part));
                if (c <= 0 || c >= t_.columnCount() || marked(t_, c, kGroupColumn) || !marked(t_, c, kSummedColumn))
                    continue;
                double sum = 0;
                for (int r = 1; r < rule; ++r) {
                    progress.check();
                    if (!isSubTotal(t_.row(r)))
                        sum += amount(r, c);
                }
                writeTotal(total, c, sum);
            }
        }
        DrawLineOnGrid(t_, t_.addRow(), 0);
        t_.addRow();
    }

private:
    struct Accumulator {
        int col;
        double sum;
    };

    void push(size_t level, Line& line)
    {
        if (level < levels_.size())
            levels_[level].take(line, [this, level](Line& l) { push(level + 1, l); });
        else if (!closing_ || line.subTotal)
            place(line);
    }

    // The row goes in above the empty row kept under the data.
    void place(const Line& line)
    {
        const int r = t_.rowCount() - 1;
        t_.insertRow(r);
        for (size_t c = 0; c < line.cells.size(); ++c)
            if (!line.cells[c].isEmpty())
                t_.setText(r, static_cast<int>(c), line.cells[c]);
        if (line.subTotal) {
            t_.row(r).rowData = kSubTotalRow;
            for (const int c : line.emphasised) {
                t_.style(r, c).bold = true;
                t_.style(r, c).underline = true;
            }
        }
    }

    // A summed figure in the amount format; 0 and empty cells stay as they are and add nothing.
    double amount(int r, int c)
    {
        const double v = LeadingNumber(t_.textView(r, c));
        if (v != 0)
            t_.setText(r, c, mdlMain::FormatNumber(v, AppState.gstrAmountFormat));
        return v;
    }

    void writeTotal(int row, int c, double sum)
    {
        t_.setText(row, c, mdlMain::FormatNumber(sum, AppState.gstrAmountFormat));
        t_.style(row, c).bold = true;
        t_.style(row, c).underline = true;
    }

    ReportTable& t_;
    const DesignedQuery& q_;
    std::vector<Level> levels_;
    std::vector<Accumulator> sums_;
    bool hasDates_ = false, datesAsRead_ = true, totals_ = false, totalsAsRead_ = false, closing_ = false;
    int settled_ = 1;
};

void fill(sd::Db& db, const DesignedQuery& q, ReportTable& t, Progress& progress, const RowsArrived& onRows, int pageRows)
{
    progress.show(QStringLiteral("Loading Data... Please wait"), 0, 0);
    // The count is only for the progress text: without one to tell it, the query is read once.
    // A text that cannot be counted this way (one ending in ";") is still run below, and a
    // statement that writes is refused there with its own message.
    int count = 0;
    if (progress.active()) {
        try {
            db.eachReadOnly(QStringLiteral("SELECT COUNT(*) FROM (%1) q").arg(countedText(q.sql)), q.params, [&](const sd::Row& r) {
                count = r.value(0).toInt();
                return false;
            });
        } catch (const sd::DbError&) {
            count = 0;
        }
    }
    QVector<QMetaType> types;
    std::optional<Layout> layout;
    Line line;
    int loaded = 0, pageStart = 1;
    db.eachReadOnly(q.sql, q.params, [&](const sd::Row& row) {
        if (types.isEmpty()) {
            const QSqlRecord rec = row.record();
            QString format = QStringLiteral("<SlNo");
            for (int i = 0; i < rec.count(); ++i) {
                types << rec.field(i).metaType();
                const QString name = rec.fieldName(i);
                const bool number = GetDataType(types.back()) == 1 && !name.contains(QLatin1String("InvNo"), Qt::CaseInsensitive) &&
                                    !name.contains(QLatin1String("VchNo"), Qt::CaseInsensitive);
                format += (number ? QStringLiteral("|>") : QStringLiteral("|<")) + name;
            }
            t.setFormatString(format);
            t.addRow();  // kept empty under the data
            layout.emplace(t, q);
            progress.show(QStringLiteral("Loading 0 of %1 records").arg(count), 0, count);
        }
        ++loaded;
        line.cells.resize(static_cast<size_t>(types.size()) + 1);
        line.cells[0] = QString::number(loaded);
        for (int i = 0; i < types.size(); ++i)
            line.cells[static_cast<size_t>(i) + 1] = CellText(row.value(i), types[i]);
        layout->add(line);
        if (progress.active()) {
            progress.setText(QStringLiteral("Loading %1 of %2 records").arg(loaded).arg(std::max(count, loaded)));
            progress.step();
        }
        // A reader that wants no more rows (the display abandoned the report) ends it as Skip does.
        if (onRows && t.rowCount() - 1 - pageStart >= pageRows) {
            layout->settle();
            if (!onRows(t, pageStart))
                throw Skipped();
            pageStart = t.rowCount() - 1;
        }
        return true;
    });
    if (types.isEmpty())
        return;  // no record: no heading, no totals, nothing said
    layout->close(t.columnCount());
    layout->settle();
    if (onRows && t.rowCount() - 1 > pageStart && !onRows(t, pageStart))
        throw Skipped();

    progress.show(QStringLiteral("Formatting Data... Please wait"), 0, 100);
    for (size_t l = 0; l < layout->levelCount(); ++l)
        progress.step();
    layout->finish(progress);
}

}  // namespace

int GetDataType(QMetaType fieldType)
{
    switch (fieldType.id()) {
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::QByteArray:
        return 0;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return 3;
    default:
        return 1;
    }
}

DesignedResult FillQueryReport(sd::Db& db, const DesignedQuery& query, const QueryProgress& progress,
                               const RowsArrived& onRows, int pageRows)
{
    DesignedResult out;
    out.table.title = query.displayName;
    out.table.kind = query.reportName;
    out.table.setColumnCount(0);
    Progress p(progress);
    try {
        fill(db, query, out.table, p, onRows, pageRows);
    } catch (const Skipped&) {
        out.skipped = true;
    } catch (const std::exception& e) {
        out.failed = true;
        sd::MsgBox(QString::fromUtf8(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    }
    return out;
}

void RegisterDesignedQuery(const DesignedQuery& query)
{
    ReportDefinition d;
    d.kind = query.reportName;
    // The display reads on a worker: a failure is thrown for it to tell, and a report it
    // abandons ends where it is.
    d.compute = [query](sd::Db& db, const ReportRequest&, const RowsArrived& onRows) {
        ReportTable t;
        t.title = query.displayName;
        t.kind = query.reportName;
        t.setColumnCount(0);
        Progress none({});
        try {
            fill(db, query, t, none, onRows, 200);
        } catch (const Skipped&) {
        }
        return t;
    };
    RegisterReport(std::move(d));
}

}  // namespace reports
