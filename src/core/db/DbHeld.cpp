// PostgreSQL: writes held back to go with the unit's next read or its commit, the commit's message,
// and the proof that a commit whose answer was lost went in.
#include "core/db/DbInternal.h"

#include "core/db/PgPipeline.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlError>
#include <QThread>
#include <libpq-fe.h>
#include <sys/socket.h>

namespace sd {

void Db::forgetPipePrepared(bool deallocate)
{
    if (!pipePrepared_ || pipePrepared_->byText.isEmpty())
        return;
    QString sql;
    for (const pg::Prepared::Entry& e : std::as_const(pipePrepared_->byText))
        sql += QStringLiteral("DEALLOCATE %1;").arg(QString::fromLatin1(e.name));
    pipePrepared_->clear();
    if (!deallocate)
        return;
    // Only frees the server's memory: a failure here changes nothing the program relies on.
    ++roundTrips_;
    dbi::gRoundTrips.fetchAndAddRelaxed(1);
    QSqlQuery q(handle());
    q.exec(sql);
}

void Db::eachAsSent(const QString& sql, const Params& params, const std::function<bool(const Row&)>& fn)
{
    if (!isPostgres()) {
        each(sql, params, fn);
        return;
    }
    readyForStatement(sql);
    Params bound;
    bound.reserve(params.size());
    for (const QVariant& v : params)
        bound << dialect::bindValue(cfg_.engine, v);
    ++roundTrips_;
    dbi::gRoundTrips.fetchAndAddRelaxed(1);
    const pg::Answer a = pg::stream(pg::connectionOf(handle()), sql, bound, fn);
    if (a.failedAt >= 0)
        fail(QSqlError(QString(), a.message, a.connectionBad ? QSqlError::ConnectionError : QSqlError::StatementError, a.state),
             sql);
}

void Db::write(const QString& sql, const Params& params)
{
    if (cfg_.engine != Engine::PostgreSQL || depth_ == 0) {
        exec(sql, params);
        return;
    }
    if (lost_)
        throw DbError(DbError::Kind::Connection, dbi::lostMessage(), QString(), sql);
    held_.push_back({sql, params, nullptr});
}

std::shared_ptr<const QVector<Row>> Db::writeReturning(const QString& sql, const Params& params)
{
    if (cfg_.engine != Engine::PostgreSQL || depth_ == 0)
        return std::make_shared<const QVector<Row>>(rows(sql, params));
    if (lost_)
        throw DbError(DbError::Kind::Connection, dbi::lostMessage(), QString(), sql);
    auto kept = std::make_shared<QVector<Row>>();
    held_.push_back({sql, params, kept});
    return kept;
}

void Db::setServerNumber(const ServerNumber& number)
{
    serverNumber_ = number;
}

QString Db::valueMark(const QVariant& value, Params& params) const
{
    const ServerNumber* number = serverNumber();
    const QString* text = value.typeId() == QMetaType::QString ? static_cast<const QString*>(value.constData()) : nullptr;
    if (!number || !text || !text->contains(number->placeholder)) {
        params << value;
        return QStringLiteral("?");
    }
    if (*text == number->placeholder) {
        params << number->params;
        return number->sql;
    }
    params << *text << number->placeholder << number->params;
    return QStringLiteral("REPLACE(CAST(? AS TEXT), CAST(? AS TEXT), CAST(%1 AS TEXT))").arg(number->sql);
}

const QString& Db::flushText()
{
    static const QString text = QStringLiteral("SELECT pg_logical_emit_message(true, 'storedesk', '')");
    return text;
}

QVector<Row> Db::sendHeld(const QString* last, const Params& params, int* affected, bool lastAfterCommit)
{
    // A commit of the unit before at the head of the message (commitLater), and the BEGIN of the
    // unit that went on from it.
    const int commitAt = heldCommitAt_;
    heldCommitAt_ = -1;
    heldCommitEnd_ = 0;
    int beginAt = -1;
    for (int i = commitAt < 0 ? 0 : commitAt + 1; i < held_.size() && beginAt < 0; ++i)
        if (held_.at(i).sql == QLatin1String("BEGIN"))
            beginAt = i;
    if (commitAt < 0 && beginAt > 0)
        beginAt = -1;
    QVector<pg::Statement> statements;
    statements.reserve(held_.size() + 1);
    // The pipeline binds values as dialect::bindValue does for the server.
    auto add = [&](const QString& sql, const Params& values, QVector<Row>* kept) {
        statements.push_back({sql, values, dbi::preparable(cfg_.engine, sql), kept});
    };
    // Their rows live with the caller; the message is answered before this returns.
    QVector<std::shared_ptr<QVector<Row>>> kept;
    for (const Held& h : std::as_const(held_)) {
        add(h.sql, h.params, h.rows.get());
        if (h.rows)
            kept << h.rows;
    }
    held_.clear();
    if (last)
        add(*last, params, nullptr);
    if (lost_) {
        if (commitAt >= 0)
            heldCommitFailure_ = dbi::lostMessage();
        throw DbError(DbError::Kind::Connection, dbi::lostMessage(), QString(), statements.constLast().sql);
    }
    const bool fresh = !begun_ && beginAt >= 0;
    const bool commits = last && *last == QLatin1String("COMMIT");
    const bool carriesCommit = commits || lastAfterCommit;
    const auto drop = static_cast<CommitDrop>(carriesCommit ? dbi::gCommitDrop.fetchAndStoreRelaxed(0) : 0);
    if (carriesCommit)
        commitSent_ = true;
    if (drop == CommitDrop::BeforeSending) {
        // The server sees the connection end and forgets the unit.
        if (pg_conn* conn = pg::connectionOf(handle()))
            ::shutdown(PQsocket(conn), SHUT_RDWR);
        lost_ = true;
        throw DbError(DbError::Kind::Connection, dbi::lostMessage(), QString(), statements.constLast().sql);
    }
    for (int attempt = 0;; ++attempt) {
        for (const auto& k : std::as_const(kept))
            k->clear();
        ++roundTrips_;
        dbi::gRoundTrips.fetchAndAddRelaxed(1);
        const pg::Answer a = pg::send(pg::connectionOf(handle()), statements, pipePrepared_.get(),
                                      attempt == 0 && drop == CommitDrop::AfterSending);
        if (fresh && a.answered > beginAt)
            begun_ = true;
        if (commitAt >= 0 && (a.failedAt >= 0 || a.connectionBad) && a.answered <= commitAt) {
            // The unit before is not in (or, the connection lost, not known to be), and the rest
            // of the message went with it.
            heldCommitFailure_ = a.connectionBad ? dbi::lostMessage() : a.message;
            if (!a.connectionBad && a.failedAt < commitAt) {
                // Its transaction is still open on the server, in error: ended here.
                try {
                    runOnce(QStringLiteral("ROLLBACK"), {});
                } catch (const DbError&) {
                }
            }
        }
        if (a.failedAt < 0) {
            if (affected)
                *affected = a.affected;
            return a.rows;
        }
        // Everything up to the commit done: the unit is committed whatever the last one did.
        if (lastAfterCommit && a.answered == statements.size() - 1) {
            if (a.connectionBad)
                lost_ = true;
            return {};
        }
        // A unit none of whose statements the server took, on a connection that had ended before
        // (the server restarted, or ended the session): it starts again on a new connection. Not
        // when its commit went and the server may have done it before the end; the server itself
        // saying it ended the session shows it took nothing of the message.
        const bool endedBefore =
            a.connectionBad && a.answered == 0 && (!commits || a.state.startsWith(QLatin1String("57P")));
        if (fresh && beginAt == 0 && attempt == 0 && endedBefore) {
            const int depth = depth_;
            const QSet<QString> locked = lockedTables_;
            const bool flush = flushAfterCommit_;
            try {
                reopen();
            } catch (const DbError&) {
                depth_ = depth;
                throw;
            }
            depth_ = depth;
            lockedTables_ = locked;
            flushAfterCommit_ = flush;
            continue;
        }
        // The server saying it ended the session before it took anything: the commit never came to be.
        if (endedBefore && a.state.startsWith(QLatin1String("57P")))
            commitSent_ = false;
        fail(QSqlError(QString(), a.message, a.connectionBad ? QSqlError::ConnectionError : QSqlError::StatementError,
                       a.state),
             statements.value(a.failedAt).sql);
    }
}

void Db::commit()
{
    if (depth_ <= 0)
        throw DbError(DbError::Kind::Other, QStringLiteral("Commit without a transaction."));
    if (depth_ > 1) {
        --depth_;
        return;
    }
    bool flush = flushAfterCommit_;
    const QString proofSql = proofSql_;
    const Params proofParams = proofParams_;
    commitSent_ = false;
    try {
        if (cfg_.engine == Engine::PostgreSQL) {
            // The held-back writes and the commit as one message; a unit that sent nothing has
            // nothing to commit.
            if (begun_ || held_.size() > 1) {
                if (flush) {
                    // The wait for the disk goes in the same message, after the commit: the server
                    // runs it once the commit freed the lock, and answers the whole message after it.
                    held_.push_back({QStringLiteral("COMMIT"), {}, nullptr});
                    sendHeld(&flushText(), {}, nullptr, true);
                    flush = false;
                } else {
                    const QString sql = QStringLiteral("COMMIT");
                    sendHeld(&sql, {});
                }
            }
        } else {
            const auto drop = static_cast<CommitDrop>(dbi::gCommitDrop.fetchAndStoreRelaxed(0));
            commitSent_ = true;
            exec(drop == CommitDrop::BeforeSending ? QStringLiteral("ROLLBACK") : QStringLiteral("COMMIT"));
            if (drop != CommitDrop::None)
                throw DbError(DbError::Kind::Connection, dbi::lostMessage(), QString(), QStringLiteral("COMMIT"));
        }
    } catch (const DbError& e) {
        if (!commitSent_ || !e.isConnection())
            throw;
        settleLostCommit(proofSql, proofParams, flushAfterCommit_);
        return;
    }
    --depth_;
    endUnit();
    // A unit of its own that writes to the server's log and so commits with a wait for the disk
    // (a unit that writes nothing there, txid_current() alone, would not wait). The log is
    // written in order, so that wait covers the bill's commit too. The bill is committed by now:
    // a failure here must not tell the counter it was not, or saving again would save it twice.
    if (flush) {
        try {
            runOnce(flushText(), {}).finish();
        } catch (const DbError&) {
        }
    }
}

void Db::commitLater()
{
    // What commit() does beyond sending the commit (a wait for the disk aside, which goes in the
    // same message) is of no use to a run: a commit already held goes the plain way.
    if (cfg_.engine != Engine::PostgreSQL || depth_ != 1 || heldCommitAt_ >= 0 || (!begun_ && held_.size() <= 1)) {
        commit();
        return;
    }
    const bool flush = flushAfterCommit_;
    held_.push_back({QStringLiteral("COMMIT"), {}, nullptr});
    const int at = static_cast<int>(held_.size()) - 1;
    if (flush)
        held_.push_back({flushText(), {}, nullptr});
    heldCommitAt_ = at;
    heldCommitEnd_ = static_cast<int>(held_.size());
    depth_ = 0;
    endUnit(true);
}

void Db::sendHeldCommit()
{
    if (heldCommitAt_ < 0)
        return;
    if (lost_) {
        endUnit();
        heldCommitFailure_ = dbi::lostMessage();
        return;
    }
    // Only the commit and what goes with it: a unit begun after it and not sent yet stays held.
    QVector<Held> after(held_.begin() + heldCommitEnd_, held_.end());
    held_.resize(heldCommitEnd_);
    const int at = heldCommitAt_;
    try {
        if (heldCommitEnd_ > at + 1) {
            // The wait for the disk follows the commit: its failure alone fails nothing.
            const QString last = held_.takeLast().sql;
            heldCommitEnd_ = static_cast<int>(held_.size());
            sendHeld(&last, {}, nullptr, true);
        } else {
            sendHeld(nullptr, {});
        }
    } catch (const DbError&) {
        held_ = after;
        throw;
    }
    held_ = after;
}

QString Db::takeHeldCommitFailure()
{
    QString why;
    why.swap(heldCommitFailure_);
    return why;
}

void Db::setCommitProof(const QString& table, const QString& column, const QVariant& value)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!name.match(table).hasMatch() || !name.match(column).hasMatch())
        throw DbError(DbError::Kind::Other, QStringLiteral("'%1.%2' cannot prove a commit.").arg(table, column));
    proofSql_ = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(table, column);
    proofParams_ = {value};
}

void Db::dropConnectionAtNextCommit(CommitDrop drop) { dbi::gCommitDrop.storeRelaxed(static_cast<int>(drop)); }

void Db::settleLostCommit(const QString& proofSql, const Params& proofParams, bool flush)
{
    depth_ = 0;
    endUnit();
    const qint64 pid = sessionPid_;
    const QString started = sessionStarted_;
    auto unknown = [&]() {
        return DbError(DbError::Kind::CommitUnknown,
                       QStringLiteral("The connection to the database server was lost while the voucher was being saved, "
                                      "and the server cannot tell now whether it was saved. Please look the voucher up "
                                      "before you save it again."),
                       QString(), proofSql);
    };
    if (proofSql.isEmpty())
        throw unknown();
    bool committed = false;
    try {
        reopen();
        if (cfg_.engine == Engine::PostgreSQL && !oldSessionEnded(pid, started))
            throw unknown();
        committed = first(proofSql, proofParams).has_value();
    } catch (const DbError& e) {
        if (e.isCommitUnknown())
            throw;
        lost_ = lost_ || e.isConnection();
        throw unknown();
    }
    if (!committed)
        throw DbError(DbError::Kind::Connection, dbi::lostMessage(), QString(), QStringLiteral("COMMIT"));
    // The unit committed without waiting for the disk: a commit of this session's own that waits
    // covers it (the server writes its log in order).
    if (flush) {
        try {
            runOnce(flushText(), {}).finish();
        } catch (const DbError&) {
        }
    }
}

bool Db::oldSessionEnded(qint64 pid, const QString& started)
{
    if (pid <= 0)
        return false;
    const QString alive = QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = ? AND CAST(backend_start AS TEXT) = ?");
    auto waitFor = [&](qint64 ms) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            if (!scalar(alive, {pid, started}).isValid())
                return true;
            if (t.elapsed() > ms)
                return false;
            QThread::msleep(20);
        }
    };
    // It ends by itself once it has done what reached it, at the latest when a lock it waits for
    // times out; past that it is ended, which undoes what it had not committed.
    if (waitFor(lockWaitMs() + 2000))
        return true;
    scalar(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid = ? "
                          "AND CAST(backend_start AS TEXT) = ?"),
           {pid, started});
    return waitFor(5000);
}

}  // namespace sd
