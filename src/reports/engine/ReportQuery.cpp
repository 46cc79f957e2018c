#include "reports/engine/ReportQuery.h"

#include "core/AppState.h"
#include "core/db/Dialect.h"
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

// Related values are matched as the databases compare texts: without regard to case.
QString keyPart(const QVariant& v, QMetaType type)
{
    return CellText(v, type).toUpper();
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

ChildRows readChild(sd::Db& db, const ChildQuery& q)
{
    ChildRows out;
    QVector<int> keyAt;
    bool first = true;
    int rows = 0;
    db.each(q.sql, q.params, [&](const sd::Row& row) {
        if (first) {
            out.cols = columnsOf(row.record());
            keyAt = positions(out.cols, q.childColumns, QStringLiteral("child"));
            first = false;
        }
        QString key;
        for (int i = 0; i < out.cols.names.size(); ++i) {
            out.pool += CellText(row.value(i), out.cols.types[i]);
            out.ends.push_back(out.pool.size());
        }
        for (const int k : keyAt)
            key += keyPart(row.value(k), out.cols.types[k]) + QChar(0x1f);
        out.byKey[key].push_back(rows++);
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

ReportTable ReadQuery(sd::Db& db, const ReportQuery& query, bool noHierarchy, const RowsArrived& onRows, int pageRows)
{
    ReportTable t;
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
    int pageStart = 1;
    const bool flattened = !noHierarchy;
    auto start = [&](const Columns& cols) {
        parent = cols;
        if (query.child)
            relateAt = positions(parent, query.child->parentColumns, QStringLiteral("parent"));
        const int childCols = query.child ? static_cast<int>(child.cols.names.size()) : 0;
        t.setColumnCount(static_cast<int>(parent.names.size()) + childCols + (flattened ? 1 : 0));
        if (query.child)
            t.bands = {static_cast<int>(parent.names.size()), childCols};
        int c = 0;
        for (const QString& n : parent.names)
            t.setCaption(c++, n);
        for (const QString& n : child.cols.names)
            t.setCaption(c++, n);
        started = true;
    };
    auto page = [&](bool last) {
        if (!onRows || stopped)
            return;
        if (!last && t.rowCount() - pageStart < pageRows)
            return;
        if (!onRows(t, pageStart))
            stopped = true;
        pageStart = t.rowCount();
    };
    // The parent's rows as the server sends them, so the first page is there before the last row.
    db.eachAsSent(query.sql, query.params, [&](const sd::Row& row) {
        if (!started)
            start(columnsOf(row.record()));
        QStringList values;
        for (int i = 0; i < parent.names.size(); ++i)
            values << CellText(row.value(i), parent.types[i]);
        const std::vector<int>* kids = nullptr;
        if (query.child) {
            QString key;
            for (const int k : relateAt)
                key += keyPart(row.value(k), parent.types[k]) + QChar(0x1f);
            const auto it = child.byKey.constFind(key);
            if (it != child.byKey.constEnd() && !it->empty())
                kids = &*it;
        }
        const int many = kids ? static_cast<int>(kids->size()) : 1;
        for (int k = 0; k < many; ++k) {
            const int r = t.addRow();
            int c = 0;
            for (const QString& v : values) {
                if (k == 0 || flattened)
                    t.setText(r, c, v);
                ++c;
            }
            if (kids)
                for (int cc = 0; cc < child.cols.names.size(); ++cc)
                    t.setText(r, c++, child.cell(kids->at(size_t(k)), cc));
        }
        page(false);
        return !stopped;
    });
    if (!started)
        start(emptyColumns(db, query.sql, query.params));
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
