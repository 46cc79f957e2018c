#pragma once
// One connection to a StoreDesk database, on SQLite (embedded) or PostgreSQL (shared server).
// Every engine difference of the program lives here and in Dialect.cpp: callers write one
// SQL text with '?' placeholders and bind every user value.

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace sd {

namespace pg {
struct Prepared;
}

enum class Engine { SQLite, PostgreSQL };

using Params = QVariantList;

// "?,?,?" for an IN list, the ids appended to the statement's parameters.
inline QString idMarks(const QVector<qint64>& ids, Params& params)
{
    QStringList marks;
    for (const qint64 id : ids) {
        marks << QStringLiteral("?");
        params << id;
    }
    return marks.join(u',');
}

// A failed statement. The program tells kinds apart by the engine's error code, never by
// its message text.
class DbError : public std::runtime_error {
public:
    // What a waiting counter is told when another one holds the lock longer than the wait allows.
    static QString busyMessage();
    // CommitUnknown: the connection was lost while a unit's commit was under way and the server
    // could not be asked afterwards whether it took it.
    enum class Kind { Other, UniqueViolation, Connection, Busy, ReadOnly, NotADatabase, CommitUnknown };
    DbError(Kind kind, const QString& message, const QString& nativeCode = {}, const QString& sql = {});
    Kind kind() const { return kind_; }
    bool isUniqueViolation() const { return kind_ == Kind::UniqueViolation; }
    bool isConnection() const { return kind_ == Kind::Connection; }
    bool isBusy() const { return kind_ == Kind::Busy; }
    bool isCommitUnknown() const { return kind_ == Kind::CommitUnknown; }
    QString message() const { return message_; }
    QString nativeCode() const { return nativeCode_; }
    QString sql() const { return sql_; }

private:
    Kind kind_;
    QString message_, nativeCode_, sql_;
};

// A date column's value as either engine gives it (a date, a date and time, or ISO text); invalid
// when Null.
QDate dateOf(const QVariant& v);

// The places of a result's columns by their names, blind to case as QSqlRecord::indexOf is (the
// first of two alike), made once for all the rows of a read: a loader that takes a hundred values
// of a row by name then finds each at once instead of comparing it with every column's name.
class ColumnPlaces {
public:
    explicit ColumnPlaces(const QSqlRecord& columns);
    int indexOf(const QString& name) const;  // a name without a dot; -1 when none

private:
    static size_t hashOf(QStringView name);
    QStringList names_;
    std::vector<int> slots_;  // place + 1 by hash, open addressing; 0 is empty
};

// One result row. Column names match without regard to case (PostgreSQL folds them to lower case).
class Row {
public:
    Row() = default;
    explicit Row(QSqlRecord rec) : columns_(std::move(rec)), whole_(true) {}
    // A row of a read whose columns were described once for all its rows (columns: names and
    // types, values left empty): only the values are the row's own, so a long read makes no
    // record per row; with places, the columns' places by name made once for the read too.
    Row(const QSqlRecord& columns, QVariantList values, std::shared_ptr<const ColumnPlaces> places = nullptr)
        : columns_(columns), values_(std::move(values)), places_(std::move(places))
    {
    }
    int count() const { return columns_.count(); }
    QString name(int i) const { return columns_.fieldName(i); }
    bool has(const QString& col) const { return placeOf(col) >= 0; }
    QVariant value(int i) const { return whole_ ? columns_.value(i) : values_.value(i); }
    QVariant value(const QString& col) const;  // throws DbError when the column is missing
    bool isNull(const QString& col) const { return value(col).isNull(); }
    QString text(const QString& col) const;    // Null as ""
    double num(const QString& col) const;      // Null or text as 0 (Val)
    qint64 id(const QString& col) const { return static_cast<qint64>(num(col)); }
    int integer(const QString& col) const { return static_cast<int>(num(col)); }
    QDate date(const QString& col) const;      // invalid when Null
    QDateTime dateTime(const QString& col) const;
    // The same by the column's place in the result, for reads of many rows whose columns the
    // statement itself lists.
    bool isNull(int i) const { return whole_ ? columns_.isNull(i) : values_.value(i).isNull(); }
    QString text(int i) const;
    double num(int i) const;
    QDate date(int i) const;
    // The row as one record, names and values (made when first asked for).
    const QSqlRecord& record() const;

private:
    int placeOf(const QString& col) const
    {
        return places_ && !col.contains(u'.') ? places_->indexOf(col) : columns_.indexOf(col);
    }
    QSqlRecord columns_;  // the whole row when whole_, else the columns alone
    QVariantList values_;
    std::shared_ptr<const ColumnPlaces> places_;
    mutable std::optional<QSqlRecord> made_;
    bool whole_ = false;
};

struct ConnectionConfig {
    Engine engine = Engine::SQLite;
    // SQLite: the database file. PostgreSQL: a libpq connection string without a password
    // (libpq takes it from PGPASSWORD or ~/.pgpass) and the schema that holds the database.
    QString sqliteFile;
    QString pgConnInfo;
    QString pgSchema;
    bool readOnly = false;
    QString displayName() const;
};

// On PostgreSQL every session names the company it works in, so that a restore or a delete can
// see who else is in it (pg_stat_activity.application_name).
inline QString sessionName(const QString& schema) { return QStringLiteral("storedesk:") + schema; }

class Db {
public:
    // Opens and checks the connection; throws DbError with a message naming the problem.
    static std::unique_ptr<Db> open(const ConnectionConfig& cfg);
    // Makes a new, empty database (SQLite file or PostgreSQL schema) and opens it; throws
    // DbError when it exists already.
    static std::unique_ptr<Db> create(const ConnectionConfig& cfg);
    static bool exists(const ConnectionConfig& cfg);
    // Removes the database with everything in it. Only for databases the program made itself.
    static void drop(const ConnectionConfig& cfg);
    ~Db();
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    Engine engine() const { return cfg_.engine; }
    bool isSQLite() const { return cfg_.engine == Engine::SQLite; }
    bool isPostgres() const { return cfg_.engine == Engine::PostgreSQL; }
    const ConnectionConfig& config() const { return cfg_; }
    QString connectionName() const { return name_; }
    QSqlDatabase handle() const;

    // Statements. Rows are read into memory and the statement is finished before returning.
    int exec(const QString& sql, const Params& params = {});
    QVector<Row> rows(const QString& sql, const Params& params = {});
    std::optional<Row> first(const QString& sql, const Params& params = {});
    QVariant scalar(const QString& sql, const Params& params = {});  // first column of first row, or null
    // Streams rows to fn without holding them all; fn returns false to stop.
    void each(const QString& sql, const Params& params, const std::function<bool(const Row&)>& fn);
    // The same for reads of very many rows: fn reads the current row's values by position
    // (query.value(i)) without a Row being made for each.
    void eachValues(const QString& sql, const Params& params, const std::function<bool(const QSqlQuery&)>& fn);
    // The same as each() for a read whose first rows are wanted before its last are there (a
    // long report): on PostgreSQL the rows are handed on as the server sends them, not once all
    // have come.
    void eachAsSent(const QString& sql, const Params& params, const std::function<bool(const Row&)>& fn);
    // A statement a user wrote (a designed report's query, the console's query analyser), run so
    // that it can only read: one statement, refused before it changes anything when it would write
    // (DbError::Kind::ReadOnly), stopped after readTimeLimitMs(). SQLite lets only reads be
    // prepared; PostgreSQL runs it in a read-only transaction on a session of its own, ended
    // afterwards, so that nothing it takes in a session (an advisory lock, a setting, a LISTEN, a
    // temporary table) outlives it, and refuses the functions that reach past the company's
    // tables (server files, other connections). Not inside a unit of work.
    void eachReadOnly(const QString& sql, const Params& params, const std::function<bool(const Row&)>& fn);
    static QString readOnlyRefusal();
    // A write whose result nobody reads (INSERT, UPDATE or DELETE without RETURNING). On PostgreSQL
    // inside a unit of work it is held back and goes to the server in one message with the unit's
    // next read or its commit; a failure of it fails that read or the commit, and so the unit
    // (nothing of it is committed). Elsewhere it runs at once.
    void write(const QString& sql, const Params& params = {});
    // A write whose rows (RETURNING) are read only once the unit is over: on PostgreSQL inside a
    // unit it is held back as write() holds writes, and its rows are there once the message that
    // carried it (the commit's, at the latest) is answered; elsewhere it runs at once. A unit that
    // fails leaves them as they were.
    std::shared_ptr<const QVector<Row>> writeReturning(const QString& sql, const Params& params = {});
    // A voucher's running number that the server draws in the unit's commit message, under the
    // number's lock, so that the lock is never held while the program works or waits for a round
    // trip. Until then the program knows the number only as `placeholder`: the writes that carry
    // it put the SQL expression `sql` (with its own parameters, reading the number from the row
    // that drew it) where the number goes. Ends with the unit.
    struct ServerNumber {
        QString placeholder;
        QString sql;
        Params params;
    };
    void setServerNumber(const ServerNumber& number);
    // The unit's, when it has one; nullptr otherwise.
    const ServerNumber* serverNumber() const { return serverNumber_.placeholder.isEmpty() ? nullptr : &serverNumber_; }
    // Where a value goes in a statement of the unit: "?" with the value added to params. A text
    // that is the unit's ServerNumber placeholder becomes the SQL that reads the number, and a
    // text holding it that text with the number put in its place.
    QString valueMark(const QVariant& value, Params& params) const;
    // Inserts and returns the identity value given to column idColumn.
    qint64 insertReturningId(const QString& sql, const Params& params, const QString& idColumn);
    // Inserts rows into table, values holding columns.size() values per row one row after the
    // other, in as few statements as the engine takes. With idColumn (an identity column; on
    // SQLite the rowid's own column) returns the id each row was given, in row order; PostgreSQL
    // hands them back with the insert, SQLite numbers a statement's rows one after another.
    // Without idColumn the rows are written as write() writes them.
    QVector<qint64> insertRows(const QString& table, const QStringList& columns, const Params& values,
                               const QString& idColumn = QString());
    // insertRows for `count` rows whose values fill(i, values) appends, row i after row i - 1: the
    // values go a statement's worth at a time, so a write of thousands of rows never holds all of
    // them at once (a list that size is memory the system hands out afresh at every save).
    QVector<qint64> insertRowsOf(const QString& table, const QStringList& columns, int count,
                                 const std::function<void(int, Params&)>& fill, const QString& idColumn = QString());
    // The same with idColumn, for rows whose ids the unit needs before it commits but reads nothing
    // else back: on PostgreSQL the ids are drawn from the column's identity (those drawn ahead
    // first, see drawIdsAhead) and the rows written as write() writes them; SQLite inserts them at
    // once and numbers them as insertRows does. Inside a unit of work only.
    QVector<qint64> insertRowsWithIds(const QString& table, const QStringList& columns, const Params& values,
                                      const QString& idColumn);
    // Many rows of count whose values fill(i, values) appends, row i after row i - 1, in one
    // statement: on PostgreSQL the server's COPY, the rows streamed as text (no statement per
    // row, nor a statement's worth of bound values); elsewhere as insertRowsOf writes them. In a
    // unit of work the rows are the unit's; a failure, or fill throwing, writes none of them.
    void copyRows(const QString& table, const QStringList& columns, int count, const std::function<void(int, Params&)>& fill);
    // n new values of a column the engine numbers, for rows this unit of work writes: the column's
    // identity or sequence on PostgreSQL (taken without a lock; a unit that rolls back leaves a
    // gap), on SQLite the values after the largest in the table and after those drawn before in
    // this unit (only the unit holding the write lock can draw). Throws outside a unit of work.
    QVector<qint64> nextIds(const QString& table, const QString& column, int n);
    qint64 nextId(const QString& table, const QString& column) { return nextIds(table, column, 1).value(0); }
    // On PostgreSQL inside a unit of work, draws n values of the column in the unit's next message
    // (with its next read, or its commit) instead of one of their own: nextIds then hands them
    // out first, and draws the rest as before. Those the unit does not take are a gap. Nothing
    // elsewhere (SQLite draws under the unit's own lock, when nextIds is called).
    void drawIdsAhead(const QString& table, const QString& column, int n);
    // " FOR UPDATE" on PostgreSQL, where a unit that reads rows it will change locks them (in the
    // order the query reads them); nothing on SQLite, whose writer holds the whole database.
    QString rowLock() const;
    // " INDEXED BY index" on SQLite, whose planner without statistics may read a date range of
    // every ledger where one ledger's index serves; nothing on PostgreSQL, which chooses by its own.
    QString indexedBy(const QString& index) const;
    // An ORDER BY key for a case-blind text column, giving the column's own order: on PostgreSQL
    // the text lowered once per row, which the server sorts several times faster than it compares
    // the case-blind type (that lowers both sides at every comparison); the column on SQLite.
    QString sortKey(const QString& column) const;
    // Runs a DDL text after expanding the type words of Dialect.h.
    void execDdl(const QString& ddl);

    // Transactions. begin() on SQLite takes the write lock at once, so numbers drawn inside
    // the transaction cannot be drawn by another connection until it ends.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return depth_ > 0; }
    // For a run of units one after another (a repair posting thousands of vouchers again): ends
    // the unit as commit() does, but on PostgreSQL its commit is held back to go at the head of
    // the connection's next message, so that it shares a round trip with the next unit's BEGIN
    // and first read. The unit is in only once that message is answered; sendHeldCommit() sends
    // it alone. Should it not go in, the statement that carried it fails too (and with it the
    // unit that statement began), and takeHeldCommitFailure() tells why, once. Nested in an outer
    // unit, or on SQLite, it is commit().
    void commitLater();
    void sendHeldCommit();
    QString takeHeldCommitFailure();

    // How the unit under way is known to be committed should the connection be lost while its
    // commit's answer is read: its voucher, a row of `table` whose `column` holds `value` (the id
    // it drew, or a value only this unit writes). commit() then opens the connection again, waits
    // for the old session to end, and asks: found, the unit is in and commit() returns as after
    // any commit; not found, it fails as a lost connection (nothing of the unit is kept). Without
    // one, or when the server cannot be asked, it fails as DbError::Kind::CommitUnknown. Ends
    // with the unit.
    void setCommitProof(const QString& table, const QString& column, const QVariant& value);
    // Tests: the next message that carries a unit's commit, on any connection, loses its
    // connection before it reaches the engine (nothing of the unit is kept) or once it has (its
    // answer alone is lost). On SQLite the commit is then rolled back or made, and told lost.
    enum class CommitDrop { None, BeforeSending, AfterSending };
    static void dropConnectionAtNextCommit(CommitDrop drop);

    // Serialises number drawing for one table among all connections until the transaction ends;
    // a second call for the table in the same unit costs nothing. On PostgreSQL the lock is taken
    // in the message of the unit's next read (the number's), so it is held for that round trip,
    // what the program does before it commits, and the commit's round trip; a unit whose number
    // the server draws (ServerNumber) reads nothing more, and the lock goes with its commit. The
    // unit's commit then returns as soon as the rows are there for everyone, and commit() waits
    // for them to be on disk only after the lock is free: counters queue for the number, not for
    // each other's disk writes. A bill whose commit() returned is on disk all the same, and a later number is
    // never on disk without it (the server writes its log in order).
    // With a voucher type, the lock is that type's alone: a running number counts per type, and
    // savers on other types of the table never wait for it.
    void lockTable(const QString& table, const QString& type = QString());
    // The same lock, for a unit whose number the server draws (ServerNumber), taken by the
    // statement that draws the number rather than by one of its own: on PostgreSQL that statement
    // passes the returned key to a server function that takes the lock and then reads the number
    // (in a query of its own, so it sees what the unit that held the lock before committed). The
    // server has then read the statement's values and readied it before the lock is held. The
    // commit waits for the disk as after lockTable. SQLite: as lockTable.
    QString lockTableKey(const QString& table, const QString& type = QString());

    // "column LIKE pattern ESCAPE '\'" for a text column ({TEXT}) and a pattern with % and _ wild
    // cards and \ escapes, written so that an index serves the pattern's literal start: on SQLite
    // the column's own (whose LIKE, made blind to case in every script, cannot use one), on
    // PostgreSQL one on LOWER(CAST(column AS TEXT)) text_pattern_ops, made by a schema step.
    QString likeCondition(const QString& column, const QString& pattern, Params& params) const;
    // "column IN (texts)" for a case-blind text column ({TEXT}), the texts bound as one value
    // whatever their number: one statement reads the rows of thousands of codes, its text and plan
    // the same for every count. PostgreSQL takes them as an array of the column's type, SQLite as
    // the strings of a JSON array compared in the column's collation.
    QString inTexts(const QString& column, const QStringList& texts, Params& params) const;

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);
    // The text columns of a table that compare letters with regard to case (every text column
    // the schema makes compares without: NOCASE on SQLite, CITEXT on PostgreSQL).
    QStringList caseSensitiveTextColumns(const QString& table);
    // The engine's own check of the whole database, then its statistics refreshed and its free
    // space given back: SQLite integrity_check and foreign_key_check, ANALYZE and VACUUM;
    // PostgreSQL VACUUM ANALYZE of the company's tables and the indexes found invalid. Returns
    // the findings, a line each; empty when clean. Not inside a unit of work.
    QStringList checkAndTidy();
    // Renames a table in the company (the engine's own statement; its indexes and triggers go with it).
    void renameTable(const QString& from, const QString& to);
    // An identity column's next value set after the largest the table holds (after its rows
    // were numbered afresh).
    void restartIdentity(const QString& table, const QString& column);
    // Closes the connection and opens it again (throws DbError when it cannot). A connection
    // found lost is opened again by itself at its next statement outside a unit of work.
    void reopen();
    // The connection was found lost and is not open again yet.
    bool isLost() const { return lost_; }

    // How long a statement waits for a lock that another connection holds before it fails as
    // busy: SQLite's busy time and PostgreSQL's lock_timeout, 15 s. Connections opened
    // afterwards take a new value (tests shorten it).
    static void setLockWaitMs(int ms);
    static int lockWaitMs();
    // How long a statement run through eachReadOnly may take before it is stopped (2 min; tests
    // shorten it), and what the user is told then.
    static void setReadTimeLimitMs(int ms);
    static int readTimeLimitMs();
    static QString readTimeLimitMessage();

    // Statements sent to the engine: on PostgreSQL each is one round trip to the server (a text
    // prepared for the first time on a connection costs one more), and so is each message of
    // held-back writes with the read or commit they went with. Per connection and for all.
    qint64 roundTrips() const { return roundTrips_; }
    static qint64 totalRoundTrips();

private:
    explicit Db(ConnectionConfig cfg);
    QSqlQuery& prepared(const QString& sql);
    QSqlQuery& run(const QString& sql, const Params& params);
    // Sends what the unit held back and opens a lost connection again (outside a unit of work).
    void readyForStatement(const QString& sql);
    QSqlQuery& runOnce(const QString& sql, const Params& params);
    [[noreturn]] void fail(const QSqlError& err, const QString& sql);
    bool serverAnswers();
    void connect();
    void connectSqlite();

    // Keeping a held commit (commitLater) of the unit before, which must still go to the server.
    void endUnit(bool keepHeldCommit = false);
    // commit() after its message lost the connection: returns once the unit is known to be in,
    // throws otherwise (see setCommitProof).
    void settleLostCommit(const QString& proofSql, const Params& proofParams, bool flush);
    // PostgreSQL: waits for the session the connection had before it was opened again to end, so
    // that what it did with the last message is settled; false when it could not be seen to end.
    bool oldSessionEnded(qint64 pid, const QString& started);
    // PostgreSQL: the held-back statements, then `last` when given, sent as one message; returns
    // the last statement's rows (its count of rows in *affected) and throws the first failure.
    // With lastAfterCommit, `last` follows the unit's COMMIT: its failure alone fails nothing.
    QVector<Row> sendHeld(const QString* last, const Params& params, int* affected = nullptr,
                          bool lastAfterCommit = false);
    // The statement that waits for the disk after a commit made without waiting (lockTable).
    static const QString& flushText();
    bool holding() const { return !held_.isEmpty(); }
    // SQLite: statements go through the engine's own interface on the connection Qt holds, all but
    // eachValues (its caller reads Qt's query). Qt's driver renames every placeholder at each prepare
    // and describes a read's columns afresh at each run, which cost more than a save's statements.
    // Values are bound as the Qt driver binds them and rows come back as it makes them (names,
    // kinds and values); each text is prepared once and kept per connection.
    struct SqliteStatement;
    using SqliteRowFn = std::function<bool(SqliteStatement&)>;
    bool sqliteDirect() const { return sqlite_ != nullptr; }
    // Runs sql; each row goes to onRow (when given) until it returns false. Returns the rows
    // changed; *lastId the last row id given.
    int sqliteRun(const QString& sql, const Params& params, const SqliteRowFn& onRow = {}, qint64* lastId = nullptr);
    int sqliteWrite(const QString& sql, const Params& params, qint64* lastId = nullptr)
    {
        return sqliteRun(sql, params, {}, lastId);
    }
    SqliteStatement& sqliteStatement(const QString& sql);
    SqliteStatement* sqlitePrepare(const QString& sql);
    static QVariant sqliteValue(sqlite3_stmt* st, int column);
    static Row sqliteRow(SqliteStatement& s);
    // eachReadOnly on SQLite: the statement prepared under an authoriser that lets only reads pass.
    void sqliteEachReadOnly(const QString& sql, const Params& params, const std::function<bool(const Row&)>& fn);
    void dropStatements();
    bool goesWithHeld(const QString& sql, const Params& params) const;
    // The name a table's (or a type's of it) number lock is held by in lockedTables_; fails outside a unit.
    QString numberLockName(const QString& table, const QString& type) const;

    ConnectionConfig cfg_;
    QString name_;
    int depth_ = 0;
    bool lost_ = false;
    qint64 roundTrips_ = 0;
    QSet<QString> lockedTables_;    // tables locked by the unit under way
    bool flushAfterCommit_ = false; // the unit commits without waiting for the disk; commit() waits after
    QHash<QString, qint64> drawn_;  // SQLite: the last id drawn per column in the unit under way
    // PostgreSQL: per column, the draws of drawIdsAhead (their rows once sent) and the ids drawn
    // ahead and not handed out yet.
    QHash<QString, QVector<std::shared_ptr<QVector<Row>>>> idsDrawing_;
    QHash<QString, QVector<qint64>> idsAhead_;
    // PostgreSQL: statements of the unit under way not sent yet (its BEGIN first while nothing of
    // it went to the server), and whether its BEGIN went.
    struct Held {
        QString sql;
        Params params;
        std::shared_ptr<QVector<Row>> rows;  // writeReturning's, and drawIdsAhead's
    };
    ServerNumber serverNumber_;
    QString proofSql_;   // setCommitProof's read and value
    Params proofParams_;
    bool commitSent_ = false;  // the unit's commit went, or may have gone, to the engine
    // PostgreSQL: the server session of the connection (its process and when it started).
    qint64 sessionPid_ = 0;
    QString sessionStarted_;
    QVector<Held> held_;
    bool begun_ = false;
    // PostgreSQL: held_ begins with the commit of the unit before (commitLater), at heldCommitAt_,
    // what follows it up to heldCommitEnd_ going with it; -1 when there is none.
    int heldCommitAt_ = -1;
    int heldCommitEnd_ = 0;
    QString heldCommitFailure_;
    QHash<QString, QSqlQuery*> cache_;
    sqlite3* sqlite_ = nullptr;
    QHash<QString, SqliteStatement*> sqliteCache_;
    quint64 sqliteRuns_ = 0;  // orders the cached statements by their last use
    std::unique_ptr<pg::Prepared> pipePrepared_;  // PostgreSQL: statements the pipeline prepared on the connection
    std::unique_ptr<QSqlQuery> direct_;
    void forgetPipePrepared(bool deallocate);
    friend class Transaction;
};

// A unit of work: commits when commit() is called, rolls back when it goes out of scope
// otherwise. Nested units join the outer one; the outer one commits for all.
class Transaction {
public:
    explicit Transaction(Db& db);
    ~Transaction();
    void commit();
    void commitLater();  // Db::commitLater
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Db& db_;
    bool done_ = false;
};

QString dbTypeName(Engine e);

}  // namespace sd
