#include "core/db/PgPipeline.h"

#include "core/db/Dialect.h"

#include <QLocale>
#include <QSqlDriver>
#include <QSqlField>
#include <QUuid>
#include <charconv>
#include <cmath>
#include <libpq-fe.h>
#include <sys/socket.h>
#include <vector>

namespace sd::pg {

bool nullValue(const QVariant& v)
{
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(v.constData())->isNull();
    case QMetaType::QDate: return static_cast<const QDate*>(v.constData())->isNull();
    case QMetaType::QTime: return static_cast<const QTime*>(v.constData())->isNull();
    case QMetaType::QDateTime: return static_cast<const QDateTime*>(v.constData())->isNull();
    case QMetaType::QUuid: return static_cast<const QUuid*>(v.constData())->isNull();
    default: return false;
    }
}

namespace {

// A double in full with the shortest digits that read back as the same double, as
// QString::number(d, 'f', QLocale::FloatingPointShortest) writes it (never in exponent form; minus
// zero as 0), without a text made for it. Returns the length written; out holds 400 characters.
int fixedShortest(double d, char* out)
{
    char sci[40];
    const auto made = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific);
    const char* p = sci;
    char* o = out;
    char digits[24];
    int count = 0;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    for (; p < made.ptr && *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    int exp = 0;
    if (p < made.ptr)
        std::from_chars(p + 1 + (p + 1 < made.ptr && p[1] == '+' ? 1 : 0), made.ptr, exp);
    while (count > 1 && digits[count - 1] == '0')
        --count;
    if (count == 1 && digits[0] == '0') {
        *o++ = '0';
        return static_cast<int>(o - out);
    }
    if (negative)
        *o++ = '-';
    if (exp >= 0) {
        for (int i = 0; i <= exp; ++i)
            *o++ = i < count ? digits[i] : '0';
        if (count > exp + 1) {
            *o++ = '.';
            for (int i = exp + 1; i < count; ++i)
                *o++ = digits[i];
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        for (int i = 0; i < -exp - 1; ++i)
            *o++ = '0';
        for (int i = 0; i < count; ++i)
            *o++ = digits[i];
    }
    return static_cast<int>(o - out);
}

}  // namespace

bool appendText(QByteArray& bytes, const QVariant& raw)
{
    const qsizetype from = bytes.size();
    bool isBinary = false;
    auto append = [&](const char* text, qsizetype n) { bytes.append(text, n); };
    auto appendInteger = [&](auto value) {
        char text[24];
        const auto made = std::to_chars(text, text + sizeof text, value);
        append(text, made.ptr - text);
    };
    switch (raw.typeId()) {
    case QMetaType::Double: {
        const double d = raw.toDouble();
        if (std::isnan(d)) {
            append("NaN", 3);
        } else if (std::isinf(d)) {
            d > 0 ? append("Infinity", 8) : append("-Infinity", 9);
        } else {
            char text[400];
            append(text, fixedShortest(d, text));
        }
        break;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        appendInteger(raw.toLongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::ULong:
        appendInteger(raw.toULongLong());
        break;
    case QMetaType::QString: {
        const QString& s = *static_cast<const QString*>(raw.constData());
        // Plain ASCII as it stands; anything else through the UTF-8 encoder.
        const qsizetype n = s.size();
        const QChar* u = s.constData();
        qsizetype i = 0;
        for (; i < n && u[i].unicode() < 0x80 && u[i].unicode() != 0; ++i)
            bytes.append(static_cast<char>(u[i].unicode()));
        if (i < n) {
            bytes.truncate(from);
            bytes.append(dialect::bindValue(Engine::PostgreSQL, raw).toString().toUtf8());
        }
        break;
    }
    case QMetaType::QDate: {
        // Bulk writes bind a date a row: its digits straight, not through a QString.
        const QDate d = *static_cast<const QDate*>(raw.constData());
        if (d.isValid() && d.year() >= 0 && d.year() <= 9999) {
            char text[10];
            const int y = d.year(), m = d.month(), day = d.day();
            text[0] = char('0' + y / 1000), text[1] = char('0' + y / 100 % 10);
            text[2] = char('0' + y / 10 % 10), text[3] = char('0' + y % 10), text[4] = '-';
            text[5] = char('0' + m / 10), text[6] = char('0' + m % 10), text[7] = '-';
            text[8] = char('0' + day / 10), text[9] = char('0' + day % 10);
            append(text, 10);
        } else {
            bytes.append(d.toString(Qt::ISODate).toLatin1());
        }
        break;
    }
    case QMetaType::QTime:
        bytes.append(raw.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1());
        break;
    case QMetaType::QDateTime: {
        // With its offset: the instant for a time-zoned place, the wall time for the others.
        const QDateTime dt = raw.toDateTime();
        bytes.append(dt.toOffsetFromUtc(dt.offsetFromUtc()).toString(Qt::ISODateWithMs).toLatin1());
        break;
    }
    case QMetaType::QByteArray:
        bytes.append(raw.toByteArray());
        isBinary = true;
        break;
    case QMetaType::Bool:
        append(raw.toBool() ? "1" : "0", 1);
        break;
    default:
        bytes.append(raw.toString().remove(QChar(0)).toUtf8());
        break;
    }
    return isBinary;
}

namespace {

// A statement's bound values in the server's text form (bytes in binary form), never in exponent
// form, one after the other in one buffer, each ended by a NUL: the server reads each as the
// type the statement gives its place, as it reads the driver's values. A text other than plain
// ASCII goes through dialect::bindValue, which takes NULs out of texts on both engines.
struct Values {
    QByteArray bytes;
    std::vector<qsizetype> at;
    std::vector<int> lengths;
    std::vector<char> null;
    bool binary = false;
    std::vector<int> formats;  // only with a binary value among them

    void add(const QVariant& raw)
    {
        const qsizetype from = bytes.size();
        at.push_back(from);
        null.push_back(nullValue(raw) ? 1 : 0);
        if (null.back()) {
            lengths.push_back(0);
            formats.push_back(0);
            return;
        }
        const bool isBinary = appendText(bytes, raw);
        lengths.push_back(static_cast<int>(bytes.size() - from));
        // The server's library reads a value in text form up to its NUL.
        bytes.append('\0');
        formats.push_back(isBinary ? 1 : 0);
        binary = binary || isBinary;
    }
    // The values' places, once every value is in (the buffer no longer moves).
    std::vector<const char*> pointers() const
    {
        std::vector<const char*> out(at.size());
        for (size_t k = 0; k < at.size(); ++k)
            out[k] = null[k] ? nullptr : bytes.constData() + at[k];
        return out;
    }
};

// Column types as the driver decodes them (by the type's number in the server's catalogue).
int metaTypeOf(Oid type)
{
    switch (type) {
    case 16: return QMetaType::Bool;                                                  // bool
    case 20: return QMetaType::LongLong;                                              // int8
    case 21: case 23: case 24: case 26: case 28: case 29: return QMetaType::Int;      // int2 int4 regproc oid xid cid
    case 700: case 701: case 1700: return QMetaType::Double;                          // float4 float8 numeric
    case 702: case 703: case 1082: return QMetaType::QDate;                           // abstime reltime date
    case 1083: case 1266: return QMetaType::QTime;                                    // time timetz
    case 1114: case 1184: return QMetaType::QDateTime;                                // timestamp timestamptz
    case 17: return QMetaType::QByteArray;                                            // bytea
    default: return QMetaType::QString;
    }
}

}  // namespace

QVariant valueOf(int type, const char* val, int len)
{
    switch (type) {
    case QMetaType::Bool:
        return QVariant(val[0] == 't');
    case QMetaType::LongLong:
        // Unsigned when not negative, as the driver gives it.
        return val[0] == '-' ? QVariant(QByteArray::fromRawData(val, len).toLongLong())
                             : QVariant(QByteArray::fromRawData(val, len).toULongLong());
    case QMetaType::Int:
        return QVariant(QByteArray::fromRawData(val, len).toInt());
    case QMetaType::Double: {
        bool ok = false;
        double d = QByteArray::fromRawData(val, len).toDouble(&ok);
        if (!ok) {
            if (qstricmp(val, "NaN") == 0)
                d = qQNaN();
            else if (qstricmp(val, "Infinity") == 0)
                d = qInf();
            else if (qstricmp(val, "-Infinity") == 0)
                d = -qInf();
            else
                return QVariant();
        }
        return QVariant(d);
    }
    case QMetaType::QDate:
        // The server's own yyyy-mm-dd read by hand (a long report has a date in every row);
        // any other shape goes to the general parser.
        if (len == 10 && val[4] == '-' && val[7] == '-') {
            const auto two = [val](int at) { return (val[at] - '0') * 10 + (val[at + 1] - '0'); };
            bool digits = true;
            for (int k : {0, 1, 2, 3, 5, 6, 8, 9})
                digits = digits && val[k] >= '0' && val[k] <= '9';
            if (digits)
                return QVariant(QDate(two(0) * 100 + two(2), two(5), two(8)));
        }
        return QVariant(QDate::fromString(QString::fromLatin1(val, len), Qt::ISODate));
    case QMetaType::QTime:
        return QVariant(QTime::fromString(QString::fromLatin1(val, len), Qt::ISODate));
    case QMetaType::QDateTime: {
        QString t = QString::fromLatin1(val, len);
        if (t.size() < 10)
            return QVariant(QDateTime());
        const QChar sign = t.at(t.size() - 3);
        if (sign == u'-' || sign == u'+')
            t += QLatin1String(":00");
        return QVariant(QDateTime::fromString(t, Qt::ISODate).toLocalTime());
    }
    case QMetaType::QByteArray: {
        size_t n = 0;
        unsigned char* data = PQunescapeBytea(reinterpret_cast<const unsigned char*>(val), &n);
        const QByteArray out(reinterpret_cast<const char*>(data), static_cast<qsizetype>(n));
        PQfreemem(data);
        return QVariant(out);
    }
    default:
        return QVariant(QString::fromUtf8(val, len));
    }
}

namespace {

// The columns of a result, named and typed once: a streamed statement's rows each come as a
// result of their own, and naming the columns again for every row costs more than the row.
struct RowShape {
    QSqlRecord proto;
    std::shared_ptr<const ColumnPlaces> places;
    std::vector<int> types;
    bool ready = false;

    void take(const PGresult* r)
    {
        const int cols = PQnfields(r);
        types.assign(static_cast<size_t>(cols), 0);
        for (int c = 0; c < cols; ++c) {
            types[static_cast<size_t>(c)] = metaTypeOf(PQftype(r, c));
            proto.append(QSqlField(QString::fromUtf8(PQfname(r, c)), QMetaType(types[static_cast<size_t>(c)])));
        }
        places = std::make_shared<const ColumnPlaces>(proto);
        ready = true;
    }
    Row row(const PGresult* r, int i) const
    {
        const int cols = static_cast<int>(types.size());
        QVariantList values;
        values.reserve(cols);
        for (int c = 0; c < cols; ++c) {
            const int type = types[static_cast<size_t>(c)];
            // Null as the driver gives it: an empty value of the column's type.
            values.append(PQgetisnull(r, i, c) ? QVariant(QMetaType(type)) : valueOf(type, PQgetvalue(r, i, c), PQgetlength(r, i, c)));
        }
        return Row(proto, std::move(values), places);
    }
};

QVector<Row> rowsOf(const PGresult* r)
{
    QVector<Row> out;
    const int cols = PQnfields(r), n = PQntuples(r);
    if (cols == 0)
        return out;
    RowShape shape;
    shape.take(r);
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.push_back(shape.row(r, i));
    return out;
}

}  // namespace

pg_conn* connectionOf(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant h = db.driver()->handle();
    const bool pq = h.isValid() && (qstrcmp(h.typeName(), "PGconn*") == 0 || qstrcmp(h.typeName(), "pg_conn*") == 0);
    return pq ? *static_cast<PGconn* const*>(h.data()) : nullptr;
}

QByteArray numbered(const QString& sql, int* count)
{
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    const qsizetype len = sql.size();
    for (qsizetype i = 0; i < len; ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            // A quoted text or name runs to the next lone quote of its kind (a doubled one is
            // a quote inside it).
            const qsizetype from = i;
            for (++i; i < len; ++i) {
                if (sql.at(i) == c) {
                    if (i + 1 < len && sql.at(i + 1) == c)
                        ++i;
                    else
                        break;
                }
            }
            out += QStringView(sql).mid(from, i - from + 1);
        } else if (c == u'-' && i + 1 < len && sql.at(i + 1) == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            const qsizetype to = end < 0 ? len : end;
            out += QStringView(sql).mid(i, to - i);
            i = to - 1;
        } else if (c == u'/' && i + 1 < len && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype to = end < 0 ? len : end + 2;
            out += QStringView(sql).mid(i, to - i);
            i = to - 1;
        } else if (c == u'?') {
            out += u'$' + QString::number(++n);
        } else {
            out += c;
        }
    }
    if (count)
        *count = n;
    return out.toUtf8();
}

Answer send(pg_conn* conn, const QVector<Statement>& statements, Prepared* prepared, bool dropAfterSending)
{
    Answer a;
    auto clientFailure = [&](int at) {
        a.failedAt = at;
        a.message = conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QString();
        a.connectionBad = !conn || PQstatus(conn) != CONNECTION_OK;
    };
    if (!conn || statements.isEmpty()) {
        if (!conn)
            clientFailure(0);
        return a;
    }
    // The driver leaves the end of a finished query's answer unread until it sends the next one.
    while (PGresult* r = PQgetResult(conn))
        PQclear(r);
    if (PQenterPipelineMode(conn) != 1) {
        clientFailure(0);
        return a;
    }
    // What the server answers in order: each statement's execution, a statement prepared here
    // first answering its preparation before it.
    struct Slot {
        int statement;
        bool preparation;
    };
    QVector<Slot> order;
    order.reserve(statements.size() * 2);
    QHash<int, Prepared::Entry> preparing;  // by statement, until the server says it is prepared
    const int count = static_cast<int>(statements.size());
    int sent = 0;
    for (; sent < count; ++sent) {
        const Statement& s = statements.at(sent);
        const Prepared::Entry* known = nullptr;
        if (prepared && s.prepare) {
            const auto it = prepared->byText.constFind(s.sql);
            if (it != prepared->byText.constEnd())
                known = &*it;
        }
        int places = known ? known->places : 0;
        QByteArray text;
        if (!known)
            text = numbered(s.sql, &places);
        if (places != s.params.size()) {
            // Nothing of the message has gone yet when the first is wrong; otherwise what went is
            // answered and this one is told as failed.
            a.failedAt = sent;
            a.message = QStringLiteral("The statement has %1 places for %2 values.").arg(places).arg(s.params.size());
            break;
        }
        Values bound;
        bound.bytes.reserve(static_cast<qsizetype>(places) * 8);
        bound.at.reserve(static_cast<size_t>(places));
        bound.lengths.reserve(static_cast<size_t>(places));
        bound.null.reserve(static_cast<size_t>(places));
        bound.formats.reserve(static_cast<size_t>(places));
        for (const QVariant& v : s.params)
            bound.add(v);
        const std::vector<const char*> values = bound.pointers();
        const int* lengths = places ? bound.lengths.data() : nullptr;
        // Without a binary value no format codes are sent: all are text.
        const int* formats = bound.binary ? bound.formats.data() : nullptr;
        QByteArray name = known ? known->name : QByteArray();
        if (!known && prepared && s.prepare && prepared->byText.size() + preparing.size() < Prepared::kMax) {
            // Types left to the server, as for an unnamed statement of the same text.
            name = "sd_pipe_" + QByteArray::number(++prepared->made);
            if (PQsendPrepare(conn, name.constData(), text.constData(), places, nullptr) != 1) {
                clientFailure(sent);
                break;
            }
            order.push_back({sent, true});
            preparing.insert(sent, {name, places});
        }
        const int ok = name.isEmpty()
                           ? PQsendQueryParams(conn, text.constData(), places, nullptr, places ? values.data() : nullptr,
                                               lengths, formats, 0)
                           : PQsendQueryPrepared(conn, name.constData(), places, places ? values.data() : nullptr,
                                                 lengths, formats, 0);
        if (ok != 1) {
            clientFailure(sent);
            break;
        }
        order.push_back({sent, false});
    }
    const bool synced = PQpipelineSync(conn) == 1;
    if (!synced && a.failedAt < 0)
        clientFailure(sent);
    if (dropAfterSending && synced && PQflush(conn) == 0) {
        // Cut before a byte of the answer is read, however soon the server answers.
        ::shutdown(PQsocket(conn), SHUT_RDWR);
        a.failedAt = 0;
        a.connectionBad = true;
        a.message = QStringLiteral("The connection was cut once the message had gone.");
        return a;
    }

    // Every answer ends with an empty result; the sync's closes the message.
    const int answers = static_cast<int>(order.size());
    auto statementOf = [&](int at) { return at < answers ? order.at(at).statement : count - 1; };
    int index = 0;
    int nulls = 0;
    bool done = !synced;
    while (!done) {
        PGresult* r = PQgetResult(conn);
        if (!r) {
            if (PQstatus(conn) != CONNECTION_OK || ++nulls > 1)
                break;  // nothing more will come
            ++index;
            continue;
        }
        nulls = 0;
        const int statement = statementOf(index);
        const bool preparation = index < answers && order.at(index).preparation;
        const bool last = statement == count - 1 && !preparation;
        switch (PQresultStatus(r)) {
        case PGRES_PIPELINE_SYNC:
            done = true;
            break;
        case PGRES_SINGLE_TUPLE:
            // The driver's row-by-row mode, left set for the next query sent: the rows come one
            // result each, then an empty result ends them.
            // A statement whose rows are kept gets them even when it ends the message.
            if (a.failedAt < 0 && last)
                a.rows += rowsOf(r);
            if (a.failedAt < 0 && !preparation && statements.at(statement).rows)
                *statements.at(statement).rows += rowsOf(r);
            break;
        case PGRES_COMMAND_OK:
        case PGRES_TUPLES_OK:
            if (preparation) {
                // Prepared on the server: later messages execute it by name.
                const auto entry = preparing.constFind(statement);
                if (prepared && entry != preparing.constEnd())
                    prepared->byText.insert(statements.at(statement).sql, *entry);
            } else if (a.failedAt < 0) {
                ++a.answered;
                if (last) {
                    a.rows += rowsOf(r);
                    a.affected = QByteArray(PQcmdTuples(r)).toInt();
                }
                if (statements.at(statement).rows)
                    *statements.at(statement).rows += rowsOf(r);
            }
            break;
        case PGRES_PIPELINE_ABORTED:
            break;
        default:
            if (a.failedAt < 0) {
                a.failedAt = std::min(statement, count - 1);
                a.state = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
                a.message = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
                if (!a.state.isEmpty())
                    a.message += QStringLiteral("(%1)").arg(a.state);
            }
            break;
        }
        PQclear(r);
    }
    // The server no longer knows a statement prepared before (someone discarded them): the next
    // messages prepare again what they send.
    if (prepared && a.state == QLatin1String("26000"))
        prepared->clear();
    a.connectionBad = PQstatus(conn) != CONNECTION_OK;
    if (a.connectionBad && a.failedAt < 0) {
        a.failedAt = std::min(statementOf(index), count - 1);
        a.message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    }
    // A connection left in pipeline mode (part of the answer unread) is of no more use to the
    // driver: it is told lost, and the next action opens a new one.
    if (!a.connectionBad && PQpipelineStatus(conn) != PQ_PIPELINE_OFF && PQexitPipelineMode(conn) != 1) {
        a.connectionBad = true;
        if (a.failedAt < 0) {
            a.failedAt = count - 1;
            a.message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        }
    }
    return a;
}

Answer streamResults(pg_conn* conn, const QString& sql, const Params& params,
                     const std::function<bool(const Shape&, const pg_result*, int)>& onRow)
{
    Answer a;
    if (!conn) {
        a.failedAt = 0;
        a.connectionBad = true;
        return a;
    }
    while (PGresult* r = PQgetResult(conn))
        PQclear(r);
    int places = 0;
    const QByteArray text = numbered(sql, &places);
    if (places != params.size()) {
        a.failedAt = 0;
        a.message = QStringLiteral("The statement has %1 places for %2 values.").arg(places).arg(params.size());
        return a;
    }
    Values bound;
    for (const QVariant& v : params)
        bound.add(v);
    const std::vector<const char*> values = bound.pointers();
    if (PQsendQueryParams(conn, text.constData(), places, nullptr, places ? values.data() : nullptr,
                          places ? bound.lengths.data() : nullptr, bound.binary ? bound.formats.data() : nullptr, 0) != 1 ||
        PQsetSingleRowMode(conn) != 1) {
        a.failedAt = 0;
        a.message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        a.connectionBad = PQstatus(conn) != CONNECTION_OK;
        while (PGresult* r = PQgetResult(conn))
            PQclear(r);
        return a;
    }
    bool taking = true;
    Shape shape;
    while (PGresult* r = PQgetResult(conn)) {
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_SINGLE_TUPLE && taking) {
            if (!shape.ready) {
                RowShape described;
                described.take(r);
                shape.columns = described.proto;
                shape.types = described.types;
                shape.ready = true;
            }
            for (int i = 0, n = PQntuples(r); i < n && taking; ++i)
                taking = onRow(shape, r, i);
            ++a.answered;
        } else if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK &&
                   a.failedAt < 0) {
            a.failedAt = 0;
            a.state = QString::fromLatin1(PQresultErrorField(r, PG_DIAG_SQLSTATE));
            a.message = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
        }
        PQclear(r);
    }
    a.connectionBad = PQstatus(conn) != CONNECTION_OK;
    if (a.connectionBad && a.failedAt < 0) {
        a.failedAt = 0;
        a.message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    }
    return a;
}

Answer stream(pg_conn* conn, const QString& sql, const Params& params, const std::function<bool(const Row&)>& onRow)
{
    RowShape shape;
    return streamResults(conn, sql, params, [&](const Shape& described, const pg_result* r, int i) {
        if (!shape.ready) {
            shape.proto = described.columns;
            shape.places = std::make_shared<const ColumnPlaces>(shape.proto);
            shape.types = described.types;
            shape.ready = true;
        }
        return onRow(shape.row(r, i));
    });
}

}  // namespace sd::pg
