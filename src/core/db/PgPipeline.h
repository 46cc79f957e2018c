#pragma once
// Several statements sent to PostgreSQL in one message and answered together (libpq's pipeline
// mode), on the connection the Qt driver holds. Values go as bound parameters, typed by the server
// from where they stand, as the driver's own prepared statements are; rows come back typed as the
// driver types them, so a caller cannot tell which way a read went.

#include "core/db/Db.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>
#include <functional>
#include <vector>

struct pg_conn;
struct pg_result;

namespace sd::pg {

struct Statement {
    QString sql;  // '?' placeholders
    Params params;  // bound as dialect::bindValue binds them for the server (NULs out of texts, true as 1)
    bool prepare = false;  // a data statement worth preparing on the connection (see Prepared)
    QVector<Row>* rows = nullptr;  // where this statement's own rows go (RETURNING), when not the last
};

// The statements prepared on one connection, by their text: a text is parsed and planned by the
// server once per connection and then only executed, as the driver's own prepared statements
// are. Belongs to the connection: cleared when it is opened again (the server forgets them with
// the old one). A text is known here only once the server has said it prepared it.
struct Prepared {
    struct Entry {
        QByteArray name;
        int places = 0;
    };
    QHash<QString, Entry> byText;
    int made = 0;  // names are never used twice on a connection
    // A connection keeps at most this many; past it a statement goes unprepared, as before.
    static constexpr int kMax = 400;
    void clear() { byText.clear(); }
};

// What the server answered.
struct Answer {
    int failedAt = -1;           // the first statement that failed; -1 when none did
    int answered = 0;            // statements that succeeded before it
    QString state, message;      // the failure's SQLSTATE (empty when the client library failed) and text
    bool connectionBad = false;  // the connection is gone
    QVector<Row> rows;           // the last statement's rows
    int affected = 0;            // the last statement's count of rows
};

// The driver's connection, or null when it is not a PostgreSQL one.
pg_conn* connectionOf(const QSqlDatabase& db);

// '?' placeholders outside quoted texts, quoted names and comments numbered $1, $2 ...;
// *count receives how many there were.
QByteArray numbered(const QString& sql, int* count);

// Sends the statements as one message and reads every answer; the connection is back out of
// pipeline mode afterwards unless it was lost. With `prepared` (the connection's), a statement
// marked for it is prepared in the same message the first time its text is sent and executed by
// name afterwards; what it answers and how it fails are the same either way. Throws nothing.
// dropAfterSending (tests): the connection is cut once the whole message has gone, and none of
// its answer is read.
Answer send(pg_conn* conn, const QVector<Statement>& statements, Prepared* prepared = nullptr,
            bool dropAfterSending = false);

// One read whose rows are handed to onRow as the server sends them (libpq's single-row mode),
// typed as the rows of send(); onRow returns false to take no more (the rest is read and
// dropped). Throws nothing; a failure is in the answer.
Answer stream(pg_conn* conn, const QString& sql, const Params& params, const std::function<bool(const Row&)>& onRow);

// The columns of a streamed result, named and typed as the rows of send() are (QMetaType ids).
struct Shape {
    QSqlRecord columns;
    std::vector<int> types;
    bool ready = false;
};
// stream() handing on the server's result that holds each row (its row-th) with the columns'
// shape, for a reader that takes the values from it without a Row (RowCells).
Answer streamResults(pg_conn* conn, const QString& sql, const Params& params,
                     const std::function<bool(const Shape&, const pg_result*, int row)>& onRow);
// A value's text as the server sent it, for a column of the QMetaType id, as the driver reads it.
QVariant valueOf(int type, const char* val, int len);

// The driver's test of a null value: a null text, date or byte string is SQL NULL too.
bool nullValue(const QVariant& v);
// A value's text in the server's form, never in exponent form (its bytes for a byte array: true
// returned), appended to bytes; not for a null value.
bool appendText(QByteArray& bytes, const QVariant& raw);

}  // namespace sd::pg
