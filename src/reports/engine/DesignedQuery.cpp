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

QString groupKey(const ReportTable& t, int r, const QVector<int>& cols)
{
    QString key;
    for (const int c : cols)
        key += t.textView(r, c).toString().toUpper() + QChar(0x1f);
    return key;
}

struct Accumulator {
    int col;
    double sum;
};

// One level: a sub-total row before each row that starts a new group (the empty row kept under
// the data closes the last group), the group's values on its first row only.
void subTotals(ReportTable& t, const SubTotalLevel& level, Progress& progress)
{
    const int n = t.rowCount();
    if (n < 2)
        return;
    std::vector<Accumulator> acc;
    for (const int c : columnsNamed(t, level.sum))
        acc.push_back({c, LeadingNumber(t.text(1, c))});
    const QVector<int> groupCols = columnsNamed(t, level.groupBy);
    QString current = groupKey(t, 1, groupCols);

    ReportTable out = t.slice(1, 1);
    auto add = [&](int r) {
        for (Accumulator& a : acc) {
            a.sum += LeadingNumber(out.text(r, a.col));
            out.column(a.col).colData = kSummedColumn;
        }
    };
    for (int r = 2; r < n; ++r) {
        progress.check();
        const bool sub = isSubTotal(t.row(r));
        if (!sub) {
            const QString key = groupKey(t, r, groupCols);
            if (key != current) {
                current = key;
                const int total = out.addRow();
                out.row(total).rowData = kSubTotalRow;
                for (Accumulator& a : acc) {
                    out.setText(total, a.col, mdlMain::FormatNumber(a.sum, AppState.gstrAmountFormat));
                    out.style(total, a.col).bold = true;
                    out.style(total, a.col).underline = true;
                    a.sum = 0;
                }
                out.appendRows(t, r, r);
                add(out.rowCount() - 1);
                continue;
            }
        }
        out.appendRows(t, r, r);
        const int row = out.rowCount() - 1;
        for (const int c : groupCols) {
            out.setText(row, c, QString());
            out.column(c).colData = kGroupColumn;
        }
        out.setText(row, 0, QString());
        if (!sub)
            add(row);
    }
    t = std::move(out);
}

bool marked(const ReportTable& t, int c, int mark)
{
    const QVariant& v = t.column(c).colData;
    return v.isValid() && v.toInt() == mark;
}

void grandTotals(ReportTable& t, const QString& numberCols, Progress& progress)
{
    const int rule = t.addRow();
    DrawLineOnGrid(t, rule, 0);
    const int total = t.addRow();
    t.setText(total, 0, QStringLiteral("Total:"));
    for (const QString& part : numberCols.split(u',', Qt::SkipEmptyParts)) {
        const int c = static_cast<int>(LeadingNumber(part));
        if (c <= 0 || c >= t.columnCount() || marked(t, c, kGroupColumn) || !marked(t, c, kSummedColumn))
            continue;
        double sum = 0;
        for (int r = 1; r < rule; ++r) {
            progress.check();
            if (isSubTotal(t.row(r)))
                continue;
            const double v = LeadingNumber(t.text(r, c));
            if (v == 0)
                continue;
            t.setText(r, c, mdlMain::FormatNumber(v, AppState.gstrAmountFormat));
            sum += v;
        }
        t.setText(total, c, mdlMain::FormatNumber(sum, AppState.gstrAmountFormat));
        t.style(total, c).bold = true;
        t.style(total, c).underline = true;
    }
    DrawLineOnGrid(t, t.addRow(), 0);
    t.addRow();
}

void fill(sd::Db& db, const DesignedQuery& q, ReportTable& t, Progress& progress, const RowsArrived& onRows, int pageRows)
{
    progress.show(QStringLiteral("Loading Data... Please wait"), 0, 0);
    // The count for the progress bar; a text that cannot be counted this way (one ending in ";")
    // is still run below, and a statement that writes is refused there with its own message.
    int count = 0;
    try {
        db.eachReadOnly(QStringLiteral("SELECT COUNT(*) FROM (%1) q").arg(countedText(q.sql)), q.params, [&](const sd::Row& r) {
            count = r.value(0).toInt();
            return false;
        });
    } catch (const sd::DbError&) {
        count = 0;
    }
    QVector<QMetaType> types;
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
            progress.show(QStringLiteral("Loading 0 of %1 records").arg(count), 0, count);
        }
        ++loaded;
        const int r = t.rowCount() - 1;
        t.insertRow(r);
        t.setText(r, 0, QString::number(loaded));
        for (int i = 0; i < types.size(); ++i)
            t.setText(r, i + 1, CellText(row.value(i), types[i]));
        progress.setText(QStringLiteral("Loading %1 of %2 records").arg(loaded).arg(std::max(count, loaded)));
        progress.step();
        // A reader that wants no more rows (the display abandoned the report) ends it as Skip does.
        if (onRows && loaded - pageStart + 1 >= pageRows) {
            if (!onRows(t, pageStart))
                throw Skipped();
            pageStart = loaded + 1;
        }
        return true;
    });
    if (types.isEmpty())
        return;  // no record: no heading, no totals, nothing said
    if (onRows && loaded >= pageStart && !onRows(t, pageStart))
        throw Skipped();

    progress.show(QStringLiteral("Formatting Data... Please wait"), 0, 100);
    const size_t levels = std::min<size_t>(q.levels.size(), kMaxSubTotalLevels);
    for (size_t l = 0; l < levels && !q.levels[l].sum.trimmed().isEmpty(); ++l) {
        progress.step();
        subTotals(t, q.levels[l], progress);
    }
    t.column(0).width = 0;
    if (t.rowCount() > 2)
        t.removeRow(t.rowCount() - 1);
    FormatDateinGrid(t, 1, q.dateCols);
    if (!q.numberCols.trimmed().isEmpty() && t.columnCount() > 0)
        grandTotals(t, q.numberCols, progress);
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
