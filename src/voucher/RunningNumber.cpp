#include "voucher/RunningNumber.h"

#include "companydb/steps/Steps.h"

namespace voucher {

RunningNumber::RunningNumber(sd::Db& db, const NumberTable& table) : db_(db), table_(table) {}

namespace {
// The condition and parameter that keep a read to the voucher's type; none for a table that is
// one series.
QString seriesOfType(const NumberTable& t)
{
    return t.typed ? QStringLiteral("VchType = ? AND ") : QString();
}
void addSeriesType(sd::Params& p, const NumberTable& t, const QString& type)
{
    if (t.typed)
        p << type;
}
}  // namespace

void RunningNumber::start(bool server)
{
    // A table that is one series has no number the server's function knows: drawn here.
    server_ = server && table_.typed;
    drawing_ = false;
    rule_ = NumberRule();
    id_ = 0;
    number_.clear();
    running_ = 0;
    fills_.clear();
    drawn_.reset();
}

QString RunningNumber::highestSql(const NumberTable& table)
{
    return QStringLiteral("(SELECT %1 FROM %2 WHERE %3%1 IS NOT NULL ORDER BY %1 DESC LIMIT 1)")
        .arg(QLatin1String(table.running), QLatin1String(table.table), seriesOfType(table));
}

qint64 RunningNumber::Offered(sd::Db& db, const NumberTable& table, const QString& vchType)
{
    sd::Params p;
    addSeriesType(p, table, vchType);
    return db.scalar(QStringLiteral("SELECT COALESCE(%1, 0) + 1").arg(highestSql(table)), p).toLongLong();
}

const QString& RunningNumber::standIn()
{
    // Characters no keyboard types and no number holds.
    static const QString text = QStringLiteral(u"\uFDD0bill number\uFDD1");
    return text;
}

void RunningNumber::draw(const QString& vchType, const NumberRule& rule, qint64 id)
{
    type_ = vchType;
    drawing_ = true;
    rule_ = rule;
    id_ = id;
    if (server_) {
        // The lock goes with the statement that draws the number (writeNumbered); rows written
        // from here on read the number from the voucher's row once it is there.
        number_ = standIn();
        running_ = 0;
        db_.setServerNumber({number_,
                             QStringLiteral("(SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1)")
                                 .arg(QLatin1String(table_.number), QLatin1String(table_.table), QLatin1String(table_.id)),
                             {id}});
        return;
    }
    db_.lockTable(QLatin1String(table_.table), table_.typed ? type_ : QString());
    if (rule.kept) {
        number_ = rule.typed;
        running_ = rule.typedRunning;
        return;
    }
    const QString T = QLatin1String(table_.table), N = QLatin1String(table_.number), I = QLatin1String(table_.id),
                  W = seriesOfType(table_);
    std::optional<sd::Row> read;
    sd::Params p;
    if (rule.refuseTaken) {
        // With what tells whether a number is taken, in the same read. Every part is found by its
        // index (the number made here compares as the column's own text type, CITEXT being TEXT
        // to SQLite): a scan of the type's vouchers would hold every saver for longer as they grow.
        addSeriesType(p, table_, type_);
        p << rule.typed << id;
        addSeriesType(p, table_, type_);
        p << rule.prefix << id << rule.copyOf;
        addSeriesType(p, table_, type_);
        p << rule.typed;
        addSeriesType(p, table_, type_);
        read = db_.first(
            QStringLiteral("SELECT n.NextNo, "
                           "(SELECT COUNT(*) FROM %1 WHERE %5%2 = ? AND %3 <> ?) AS Taken, "
                           "(SELECT COUNT(*) FROM %1 WHERE %5%2 = CAST(COALESCE(?, '') || CAST(n.NextNo AS TEXT) AS CITEXT) "
                           "AND %3 <> ?) AS NextTaken, "
                           "(SELECT COUNT(*) FROM %1 WHERE %3 = ? AND %5%2 = ?) AS HeldByCopied "
                           "FROM (SELECT COALESCE(%4, 0) + 1 AS NextNo) n")
                .arg(T, N, I, highestSql(table_), W),
            p);
    } else {
        addSeriesType(p, table_, type_);
        read = db_.first(QStringLiteral("SELECT COALESCE(%1, 0) + 1 AS NextNo").arg(highestSql(table_)), p);
    }
    const qint64 next = read ? read->id(QStringLiteral("NextNo")) : 1;
    bool showsNext = rule.showsNext, runsNext = rule.runsNext;
    bool taken = rule.refuseTaken && read->num(QStringLiteral("Taken")) > 0;
    // A copy still showing the number of the voucher it came from cannot keep it: that voucher holds it.
    if (rule.refuseTaken && !showsNext && rule.copyOf > 0 && read->num(QStringLiteral("HeldByCopied")) > 0)
        showsNext = runsNext = true;
    if (next == 1 && rule.first) {
        number_ = *rule.first;
        running_ = rule.firstRunning;
    } else {
        number_ = showsNext ? rule.prefix + QString::number(next) : rule.typed;
        running_ = runsNext ? (next < kMaxRunningNumber ? next : 0) : rule.typedRunning;
        if (showsNext && rule.refuseTaken)
            taken = read->num(QStringLiteral("NextTaken")) > 0;
    }
    if (taken)
        throw Taken{number_};
}

QString RunningNumber::numberSql(const QString& next, sd::Params& params) const
{
    sd::Params own;
    if (rule_.first)
        own << *rule_.first;
    QString sql;
    if (rule_.showsNext) {
        sql = QStringLiteral("CAST(COALESCE(?, '') AS TEXT) || CAST(%1 AS TEXT)").arg(next);
        own << rule_.prefix;
    } else {
        sql = QStringLiteral("CAST(? AS TEXT)");
        own << rule_.typed;
    }
    params += own;
    return rule_.first ? QStringLiteral("CASE WHEN %1 = 1 THEN CAST(? AS TEXT) ELSE %2 END").arg(next, sql) : sql;
}

QString RunningNumber::runningSql(const QString& next, sd::Params& params) const
{
    if (rule_.first)
        params << rule_.firstRunning;
    QString sql;
    if (rule_.runsNext) {
        sql = QStringLiteral("CASE WHEN %1 < %2 THEN %1 ELSE 0 END").arg(next).arg(kMaxRunningNumber);
    } else {
        sql = QStringLiteral("?");
        params << rule_.typedRunning;
    }
    return rule_.first ? QStringLiteral("CASE WHEN %1 = 1 THEN ? ELSE %2 END").arg(next, sql) : sql;
}

void RunningNumber::writeNumbered(const Columns& columns)
{
    QStringList names;
    sd::Params values;
    for (const auto& [name, value] : columns) {
        names << name;
        values << value;
    }
    writeNumbered(names, values);
}

void RunningNumber::writeNumbered(const QStringList& names, const sd::Params& values)
{
    const QString T = QLatin1String(table_.table), N = QLatin1String(table_.number), R = QLatin1String(table_.running),
                  S = table_.sort ? QLatin1String(table_.sort) : QString();
    auto isNumber = [&](const QString& c) { return c.compare(N, Qt::CaseInsensitive) == 0; };
    auto isRunning = [&](const QString& c) {
        return c.compare(R, Qt::CaseInsensitive) == 0 || (!S.isEmpty() && c.compare(S, Qt::CaseInsensitive) == 0);
    };
    const qsizetype width = names.size();
    if (width == 0 || values.isEmpty())
        throw sd::DbError(sd::DbError::Kind::Other, QStringLiteral("A voucher of %1 has no row to write.").arg(T));
    // Drawn on this side, or not drawn at all (an edited voucher keeps its number): the rows as given.
    if (!server_ || !drawing_) {
        sd::Params rows = values;
        if (drawing_)
            for (qsizetype at = 0; at < rows.size(); ++at) {
                const QString& name = names[at % width];
                if (isNumber(name))
                    rows[at] = number_;
                else if (isRunning(name))
                    rows[at] = running_;
            }
        // Nothing is read back: on the server the rows go with the unit's next read or its commit.
        db_.insertRows(T, names, rows);
        return;
    }
    // The statement passes the type's lock key to the server's function, which takes the lock and
    // reads the number once the server has read the statement's values. Another voucher of the
    // type holding the number drawn fails the statement on the type's unique number, which the
    // save takes as the number found taken.
    const QString next = QStringLiteral("(SELECT NextNo FROM d)");
    sd::Params params;
    QStringList rows;
    for (qsizetype at = 0; at < values.size(); at += width) {
        QStringList cells;
        for (qsizetype c = 0; c < width; ++c) {
            if (isNumber(names[c]))
                cells << numberSql(next, params);
            else if (isRunning(names[c]))
                cells << runningSql(next, params);
            else {
                cells << QStringLiteral("?");
                params << values[at + c];
            }
        }
        rows << u'(' + cells.join(u',') + u')';
    }
    const QString written =
        QStringLiteral("INSERT INTO %1 (%2) VALUES %3 RETURNING %4, %5").arg(T, names.join(u','), rows.join(u','), N, R);
    sd::Params all{db_.lockTableKey(T, type_), T.toLower(), type_};
    QString sql = QStringLiteral("WITH d AS (SELECT %1(?, ?, ?) AS NextNo), numbered AS (%2)")
                      .arg(QLatin1String(companydb::steps::kNextRunningNumberFunction), written);
    all += params;
    int n = 0;
    for (const Fill& f : std::as_const(fills_)) {
        const QString fill = f(QStringLiteral("(SELECT %1 FROM numbered LIMIT 1)").arg(N), all);
        if (!fill.isEmpty())
            sql += QStringLiteral(", filled%1 AS (%2)").arg(++n).arg(fill);
    }
    sql += QStringLiteral(" SELECT %1, %2 FROM numbered LIMIT 1").arg(N, R);
    drawn_ = db_.writeReturning(sql, all);
}

void RunningNumber::finish()
{
    if (!server_ || !drawing_ || !drawn_)
        return;
    if (!drawn_->isEmpty()) {
        number_ = drawn_->first().text(QLatin1String(table_.number));
        running_ = drawn_->first().id(QLatin1String(table_.running));
        return;
    }
    // Not expected: the statement returns its row. The voucher is saved all the same.
    try {
        const auto row = db_.first(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                                       .arg(QLatin1String(table_.number), QLatin1String(table_.running),
                                            QLatin1String(table_.table), QLatin1String(table_.id)),
                                   {id_});
        number_ = row ? row->text(QLatin1String(table_.number)) : QString();
        running_ = row ? row->id(QLatin1String(table_.running)) : 0;
    } catch (const sd::DbError&) {
        number_.clear();
    }
}

}  // namespace voucher
