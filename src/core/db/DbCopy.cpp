// Many rows written at once: on PostgreSQL through the server's COPY on the connection the Qt
// driver holds (one statement, the rows streamed in its text form, none of them a statement of its
// own); elsewhere as insertRowsOf writes them.
#include "core/db/DbInternal.h"

#include "core/db/PgPipeline.h"

#include <QSqlError>
#include <algorithm>
#include <libpq-fe.h>

namespace sd {

namespace {

// A value as a field of COPY's text form: tabs, line ends and backslashes escaped, a null as \N,
// bytes as the hexadecimal text the server reads them from.
void appendField(QByteArray& out, QByteArray& scratch, const QVariant& v)
{
    if (pg::nullValue(v)) {
        out.append("\\N", 2);
        return;
    }
    // Written in place; moved aside to be escaped only when it holds a character COPY escapes.
    const qsizetype from = out.size();
    if (pg::appendText(out, v)) {
        scratch = out.mid(from);
        out.truncate(from);
        out.append("\\\\x", 3);
        out.append(scratch.toHex());
        return;
    }
    const auto plain = [](char c) { return c != '\\' && c != '\t' && c != '\n' && c != '\r'; };
    if (std::all_of(out.cbegin() + from, out.cend(), plain))
        return;
    scratch = out.mid(from);
    out.truncate(from);
    for (const char c : std::as_const(scratch)) {
        switch (c) {
        case '\\': out.append("\\\\", 2); break;
        case '\t': out.append("\\t", 2); break;
        case '\n': out.append("\\n", 2); break;
        case '\r': out.append("\\r", 2); break;
        default: out.append(c); break;
        }
    }
}

// The error of the result, or of the connection when the result has none.
void noteFailure(pg::Answer& a, PGconn* conn, const PGresult* r)
{
    if (a.failedAt >= 0)
        return;
    a.failedAt = 0;
    a.state = r ? QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : QString();
    a.message = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(conn)).trimmed();
    if (a.message.isEmpty())
        a.message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    a.connectionBad = PQstatus(conn) != CONNECTION_OK;
}

// Every result of the statement read; the first failure noted.
void settle(pg::Answer& a, PGconn* conn)
{
    while (PGresult* r = PQgetResult(conn)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            noteFailure(a, conn, r);
        PQclear(r);
    }
}

}  // namespace

void Db::copyRows(const QString& table, const QStringList& columns, int count, const std::function<void(int, Params&)>& fill)
{
    const auto checkWidth = [&](qsizetype values) {
        if (values != columns.size())
            throw DbError(DbError::Kind::Other, QStringLiteral("Rows for %1 do not fill its columns.").arg(table));
    };
    if (!isPostgres()) {
        // Its own unit (or the caller's), so that a failure part way keeps none of the rows.
        Transaction tx(*this);
        insertRowsOf(table, columns, count, [&](int i, Params& p) {
            const qsizetype before = p.size();
            fill(i, p);
            checkWidth(p.size() - before);
        });
        tx.commit();
        return;
    }
    if (count <= 0 || columns.isEmpty())
        return;
    const QString sql = QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", ")));
    readyForStatement(sql);
    ++roundTrips_;
    dbi::gRoundTrips.fetchAndAddRelaxed(1);
    PGconn* conn = pg::connectionOf(handle());
    pg::Answer a;
    if (!conn) {
        a.failedAt = 0;
        a.connectionBad = true;
    } else if (PGresult* r = PQexec(conn, sql.toUtf8().constData()); PQresultStatus(r) != PGRES_COPY_IN) {
        noteFailure(a, conn, r);
        PQclear(r);
        settle(a, conn);
    } else {
        PQclear(r);
        // The rows go a buffer at a time: a write of a million rows never holds their text whole.
        constexpr qsizetype kChunk = 256 * 1024;
        QByteArray out, scratch;
        out.reserve(kChunk + 4096);
        Params row;
        const auto put = [&] {
            const bool sent = out.isEmpty() || PQputCopyData(conn, out.constData(), int(out.size())) == 1;
            out.truncate(0);
            return sent;
        };
        try {
            bool sent = true;
            for (int i = 0; i < count && sent; ++i) {
                row.clear();
                fill(i, row);
                checkWidth(row.size());
                for (qsizetype c = 0; c < row.size(); ++c) {
                    if (c > 0)
                        out.append('\t');
                    appendField(out, scratch, row[c]);
                }
                out.append('\n');
                if (out.size() >= kChunk)
                    sent = put();
            }
            if (!(sent && put() && PQputCopyEnd(conn, nullptr) == 1))
                noteFailure(a, conn, nullptr);
        } catch (...) {
            // The server drops what it took of the statement; the connection stays usable.
            PQputCopyEnd(conn, "rows not made");
            pg::Answer dropped;
            settle(dropped, conn);
            throw;
        }
        settle(a, conn);
    }
    if (a.failedAt >= 0)
        fail(QSqlError(QString(), a.message, a.connectionBad ? QSqlError::ConnectionError : QSqlError::StatementError, a.state), sql);
}

}  // namespace sd
