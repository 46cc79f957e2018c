// A long read's values where the engine holds them (RowCells.h).
#include "core/db/RowCells.h"

#include "core/db/DbInternal.h"
#include "core/db/Dialect.h"
#include "core/db/PgPipeline.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <charconv>
#include <libpq-fe.h>

namespace sd {

namespace {

// The text NumberText writes for the value the text reads as: an optional minus, whole digits
// without a leading zero (a lone zero aside), an optional point with decimals not ending in zero,
// fifteen digits at most, and not minus zero.
bool plainFigure(const char* val, int len)
{
    int i = len > 0 && val[0] == '-' ? 1 : 0;
    const int wholeFrom = i;
    while (i < len && val[i] >= '0' && val[i] <= '9')
        ++i;
    const int whole = i - wholeFrom;
    if (whole == 0 || (whole > 1 && val[wholeFrom] == '0'))
        return false;
    int decimals = 0;
    if (i < len) {
        if (val[i] != '.')
            return false;
        const int from = ++i;
        while (i < len && val[i] >= '0' && val[i] <= '9')
            ++i;
        decimals = i - from;
        if (i < len || decimals == 0 || val[i - 1] == '0')
            return false;
    }
    return whole + decimals <= 15 && !(len == 2 && val[0] == '-' && val[1] == '0');
}

CellView pgCell(const PGresult* r, int row, int column, int type)
{
    CellView v;
    if (PQgetisnull(r, row, column))
        return v;
    const char* val = PQgetvalue(r, row, column);
    const int len = PQgetlength(r, row, column);
    switch (type) {
    case QMetaType::Bool:
        v.kind = CellView::Kind::Integer;
        v.integer = val[0] == 't' ? 1 : 0;
        return v;
    case QMetaType::Int:
    case QMetaType::LongLong: {
        // A whole number beyond qint64 (an unsigned one) goes the driver's way.
        const auto [end, ec] = std::from_chars(val, val + len, v.integer);
        v.kind = ec == std::errc() && end == val + len ? CellView::Kind::Integer : CellView::Kind::Other;
        return v;
    }
    case QMetaType::Double: {
        if (plainFigure(val, len)) {
            v.kind = CellView::Kind::Figure;
            v.utf8 = QByteArrayView(val, len);
            return v;
        }
        // As the driver reads it (QByteArray::toDouble); NaN and the infinities go its way.
        bool ok = false;
        v.real = QByteArray::fromRawData(val, len).toDouble(&ok);
        v.kind = ok ? CellView::Kind::Real : CellView::Kind::Other;
        return v;
    }
    case QMetaType::QDate: {
        const QVariant d = pg::valueOf(type, val, len);
        v.kind = CellView::Kind::Date;
        v.date = d.toDate();
        if (!v.date.isValid())
            v.kind = CellView::Kind::Other;
        return v;
    }
    case QMetaType::QString:
        v.kind = CellView::Kind::Utf8;
        v.utf8 = QByteArrayView(val, len);
        return v;
    default:
        v.kind = CellView::Kind::Other;
        return v;
    }
}

}  // namespace

namespace {

// A SQLite cell of the type given, a text as UTF-16 or as its UTF-8 bytes.
CellView sqliteCell(sqlite3_stmt* st, int i, int type, bool utf8)
{
    CellView v;
    switch (type) {
    case SQLITE_INTEGER:
        v.kind = CellView::Kind::Integer;
        v.integer = sqlite3_column_int64(st, i);
        break;
    case SQLITE_FLOAT:
        v.kind = CellView::Kind::Real;
        v.real = sqlite3_column_double(st, i);
        break;
    case SQLITE_TEXT:
        if (utf8) {
            v.kind = CellView::Kind::Utf8;
            // The text first, then its length in bytes, as SQLite asks.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            v.utf8 = QByteArrayView(text, sqlite3_column_bytes(st, i));
            break;
        }
        v.kind = CellView::Kind::Text;
        v.text = QStringView(static_cast<const QChar*>(sqlite3_column_text16(st, i)),
                             sqlite3_column_bytes16(st, i) / static_cast<int>(sizeof(QChar)));
        break;
    case SQLITE_NULL:
        break;
    default:
        v.kind = CellView::Kind::Other;
        break;
    }
    return v;
}

}  // namespace

CellView RowCells::cell(int i) const
{
    if (pg_)
        return pgCell(pg_, pgRow_, i, (*pgTypes_)[size_t(i)]);
    if (row_) {
        CellView v;
        v.kind = row_->isNull(i) ? CellView::Kind::Null : CellView::Kind::Other;
        return v;
    }
    return sqliteCell(sqlite_, i, sqlite3_column_type(sqlite_, i), false);
}

CellView RowCells::cellUtf8(int i) const
{
    if (pg_ || row_)
        return cell(i);
    return sqliteCell(sqlite_, i, sqlite3_column_type(sqlite_, i), true);
}

QVariant RowCells::value(int i) const
{
    if (row_)
        return row_->value(i);
    if (pg_) {
        const int type = (*pgTypes_)[size_t(i)];
        if (PQgetisnull(pg_, pgRow_, i))
            return QVariant(QMetaType(type));
        return pg::valueOf(type, PQgetvalue(pg_, pgRow_, i), PQgetlength(pg_, pgRow_, i));
    }
    return dbi::sqliteValue(sqlite_, i);
}

QString RowCells::text(int i) const
{
    // A text is a text value on SQLite whatever the column's declared type; on PostgreSQL only a
    // column typed as text comes as UTF-8.
    if (!row_) {
        const CellView v = cell(i);
        switch (v.kind) {
        case CellView::Kind::Null: return {};
        case CellView::Kind::Text: return v.text.toString();
        case CellView::Kind::Utf8: return QString::fromUtf8(v.utf8);
        default: break;
        }
    }
    return dbi::textOf(value(i));
}

double RowCells::num(int i) const
{
    if (!row_) {
        const CellView v = cell(i);
        switch (v.kind) {
        case CellView::Kind::Null: return 0;
        case CellView::Kind::Integer: return double(v.integer);
        case CellView::Kind::Real: return v.real;
        case CellView::Kind::Figure: {
            bool ok = false;
            const double d = QByteArray::fromRawData(v.utf8.data(), v.utf8.size()).toDouble(&ok);
            if (ok)
                return d;
            break;
        }
        default: break;
        }
    }
    return dbi::numOf(value(i));
}

const QString& RepeatedText::text(const RowCells& r, int i)
{
    const CellView v = r.cell(i);
    const bool same = made_ && kind_ == v.kind &&
                      (v.kind == CellView::Kind::Null ||
                       (v.kind == CellView::Kind::Text ? v.text == QStringView(text_) : v.kind == CellView::Kind::Utf8 && v.utf8 == utf8_));
    if (!same) {
        text_ = r.text(i);
        kind_ = v.kind;
        utf8_ = v.kind == CellView::Kind::Utf8 ? v.utf8.toByteArray() : QByteArray();
        made_ = v.kind == CellView::Kind::Text || v.kind == CellView::Kind::Utf8 || v.kind == CellView::Kind::Null;
    }
    return text_;
}

bool RepeatedText::same(const RowCells& r, int a, int b)
{
    const CellView x = r.cell(a), y = r.cell(b);
    if (x.kind != y.kind)
        return false;
    return x.kind == CellView::Kind::Text ? x.text == y.text : x.kind == CellView::Kind::Utf8 && x.utf8 == y.utf8;
}

QDate RowCells::date(int i) const
{
    if (!row_) {
        const CellView v = cell(i);
        if (v.kind == CellView::Kind::Null)
            return {};
        if (v.kind == CellView::Kind::Date)
            return v.date;
        // SQLite's dates are their ISO texts.
        if (v.kind == CellView::Kind::Text)
            return dbi::dateOfText(v.text);
    }
    return dateOf(value(i));
}

namespace {

// The columns of a SQLite statement's first row described as the layer's rows are: names without
// their double quotes, types from the declaration or else the first row's values.
QSqlRecord sqliteColumns(sqlite3_stmt* st)
{
    QSqlRecord columns;
    for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) {
        QSqlField field(QString::fromUtf8(sqlite3_column_name(st, i)).remove(u'"'),
                        QMetaType(dbi::declaredType(sqlite3_column_decltype(st, i), sqlite3_column_type(st, i))),
                        QString::fromUtf8(sqlite3_column_table_name(st, i)).remove(u'"'));
        field.setSqlType(sqlite3_column_type(st, i));
        columns.append(field);
    }
    return columns;
}

// SQLite: the statement prepared for this read alone (a report runs a few, each over many rows),
// its values bound as the layer binds them, each row handed to onRow until it returns false.
void sqliteRows(sqlite3* conn, const QString& sql, const Params& params, Engine engine, sqlite3_stmt*& st,
                const std::function<bool()>& onRow)
{
    const void* tail = nullptr;
    if (sqlite3_prepare16_v2(conn, sql.utf16(), static_cast<int>(sql.size() * sizeof(QChar)), &st, &tail) != SQLITE_OK)
        throw dbi::sqliteError(conn, sql);
    const auto* rest = static_cast<const QChar*>(tail);
    const qsizetype left = rest ? sql.size() - (rest - sql.constData()) : 0;
    if (!st || !QStringView(rest, left).trimmed().isEmpty())
        throw DbError(DbError::Kind::Other, QStringLiteral("Only one statement can be run at a time."), QString(), sql);
    if (sqlite3_bind_parameter_count(st) != params.size())
        throw DbError(DbError::Kind::Other, QStringLiteral("Parameter count mismatch"), QString(), sql);
    // Texts are bound without a copy: the converted values live until the statement has run.
    Params converted;
    converted.reserve(params.size());
    int rc = SQLITE_OK;
    for (int i = 0; i < params.size() && rc == SQLITE_OK; ++i) {
        const QVariant& v = params.at(i);
        if (v.typeId() == QMetaType::QString && !v.isNull() && !static_cast<const QString*>(v.constData())->contains(QChar(0))) {
            rc = dbi::bindSqlite(st, i + 1, v);
            continue;
        }
        converted << (v.isNull() ? v : dialect::bindValue(engine, v));
        rc = dbi::bindSqlite(st, i + 1, converted.constLast());
    }
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            if (!onRow())
                return;
        }
    }
    if (rc != SQLITE_DONE)
        throw dbi::sqliteError(conn, sql);
}

}  // namespace

void eachCells(Db& db, const QString& sql, const Params& params, const std::function<bool(const RowCells&)>& fn)
{
    RowCells cells;
    const QVariant h = db.handle().driver() ? db.handle().driver()->handle() : QVariant();
    if (db.isSQLite() && h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0) {
        dbi::gRoundTrips.fetchAndAddRelaxed(1);
        QSqlRecord columns;
        sqlite3_stmt* st = nullptr;
        struct Finalize {
            sqlite3_stmt*& st;
            ~Finalize() { sqlite3_finalize(st); }
        } finalize{st};
        sqliteRows(*static_cast<sqlite3* const*>(h.data()), sql, params, db.engine(), st, [&] {
            if (!cells.columns_) {
                columns = sqliteColumns(st);
                cells.columns_ = &columns;
                cells.sqlite_ = st;
            }
            return fn(cells);
        });
        return;
    }
    pg_conn* conn = db.isPostgres() && !db.inTransaction() && !db.isLost() ? pg::connectionOf(db.handle()) : nullptr;
    if (!conn) {
        // Held writes to send first, or a connection to open again: the layer's own road.
        db.eachAsSent(sql, params, [&](const Row& row) {
            cells.columns_ = &row.record();
            cells.row_ = &row;
            return fn(cells);
        });
        return;
    }
    Params bound;
    bound.reserve(params.size());
    for (const QVariant& v : params)
        bound << dialect::bindValue(db.engine(), v);
    dbi::gRoundTrips.fetchAndAddRelaxed(1);
    bool handed = false;
    const pg::Answer a = pg::streamResults(conn, sql, bound, [&](const pg::Shape& shape, const pg_result* r, int row) {
        cells.columns_ = &shape.columns;
        cells.pgTypes_ = &shape.types;
        cells.pg_ = r;
        cells.pgRow_ = row;
        handed = true;
        return fn(cells);
    });
    if (a.failedAt < 0)
        return;
    // Failed before any row: the layer's road tells it (the error's kind, a lost connection
    // marked and opened again at the next statement).
    if (!handed) {
        db.eachAsSent(sql, params, [&](const Row& row) {
            cells = RowCells();
            cells.columns_ = &row.record();
            cells.row_ = &row;
            return fn(cells);
        });
        return;
    }
    const DbError::Kind kind = a.connectionBad ? DbError::Kind::Connection : dbi::classifyPostgres(a.state);
    throw DbError(kind, kind == DbError::Kind::Connection ? dbi::lostMessage() : a.message, a.state, sql);
}

}  // namespace sd
