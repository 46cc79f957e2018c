// Writes a unit of work holds back on the server (they go with its next read or its commit):
// what reaches the tables, what a failure leaves, and how errors are told.
#include "core/db/Db.h"
#include "support/TestEnv.h"

#include <cmath>
#include <limits>

using namespace sd;

namespace {

class DbHeldWritesTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        db().execDdl("CREATE TABLE tH (ID {INT} NOT NULL PRIMARY KEY, Code {TEXT} NOT NULL, Name {TEXT}, Amt {FLOAT}, "
                     "D {DATE}, T {DATETIME}, B {BLOB}, CONSTRAINT IX_tH UNIQUE (Code))");
    }
    int countOn(Db& conn, const QString& where = "1 = 1") { return conn.scalar("SELECT COUNT(*) FROM tH WHERE " + where).toInt(); }
    void add(int id, const QString& code) { db().write("INSERT INTO tH (ID, Code) VALUES (?, ?)", {id, code}); }
};
SD_DB_TEST_SUITE(DbHeldWritesTest);

// Values that break a statement written by hand: quotes, places marks and comment marks in
// texts, nulls of every kind, numbers far from 1, dates and times, bytes.
TEST_P(DbHeldWritesTest, ValuesArriveIntactAndTheUnitsNextReadSeesThem)
{
    struct Case {
        QString name;
        QVariant amt;
        QVariant d, t, b;
    };
    const QDateTime at(QDate(2026, 4, 30), QTime(23, 59, 58));
    const QByteArray bytes("\0\x01'?\\\xff", 6);
    const QVector<Case> cases{
        {"it's ? a \\ \"quoted\" -- name ?", 0.1 + 0.2, QDate(2026, 4, 1), at, bytes},
        {"/* not a comment */ ''", 12345678901234.56, QDate(1999, 12, 31), QDateTime(QDate(2026, 1, 1), QTime(0, 0)), QVariant()},
        {QString(), 1e-12, QVariant(QMetaType(QMetaType::QDate)), QVariant(), QByteArray()},
        {QString::fromUtf8("₹ café ?"), -9.87654321e15, QDate(2026, 2, 28), QVariant(), QVariant()},
        {"", 1e20, QVariant(), QVariant(), QVariant()},
        // A NUL is no character of a text; the largest and smallest doubles written out in full.
        {QString::fromUtf8("ab\0c € d", 11), 1.7976931348623157e308, QVariant(), QVariant(), QVariant()},
        {"plain", 2.2250738585072014e-308, QVariant(), QVariant(), QVariant()},
        {"minus zero", -0.0, QVariant(), QVariant(), QVariant()},
        {"x", QVariant(), QVariant(), QVariant(), QVariant()},
    };
    {
        Transaction tx(db());
        for (int i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            db().write("INSERT INTO tH (ID, Code, Name, Amt, D, T, B) VALUES (?, ?, ?, ?, ?, ?, ?)",
                       {i + 1, QString("C?%1'").arg(i), c.name, c.amt, c.d, c.t, c.b});
        }
        db().write("UPDATE tH SET Name = Name || '?' WHERE ID = ? AND Name = 'x'", {int(cases.size())});
        // The unit's own read sees every row, a literal mark left as it is.
        const auto r = db().first("SELECT COUNT(*) AS N, '?' AS Mark, ? AS Bound FROM tH -- ?\n", {"b?"});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->integer("N"), cases.size());
        EXPECT_EQ(r->text("Mark"), "?");
        EXPECT_EQ(r->text("Bound"), "b?");
        db().write("UPDATE tH SET Amt = Amt * 2 WHERE ID = ?", {1});
        tx.commit();
    }
    const auto other = scratch().openAnother();
    const auto rows = other->rows("SELECT ID, Code, Name, Amt, D, T, B FROM tH ORDER BY ID");
    ASSERT_EQ(rows.size(), cases.size());
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const Row& row = rows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.text("Code"), QString("C?%1'").arg(i));
        EXPECT_EQ(row.isNull("Name"), c.name.isNull());
        EXPECT_EQ(row.text("Name"), i == cases.size() - 1 ? "x?" : QString(c.name).remove(QChar(0)));
        EXPECT_EQ(row.isNull("Amt"), c.amt.isNull());
        if (!c.amt.isNull()) {
            EXPECT_EQ(row.num("Amt"), c.amt.toDouble() * (i == 0 ? 2 : 1));  // exactly, not nearly
        }
        EXPECT_EQ(row.date("D"), c.d.toDate());
        EXPECT_EQ(row.dateTime("T"), c.t.toDateTime());
        EXPECT_EQ(row.isNull("B"), c.b.toByteArray().isNull());
        EXPECT_EQ(row.value("B").toByteArray(), c.b.toByteArray());
    }
}

// Rows read in the message that carries held-back writes come typed as any other read.
TEST_P(DbHeldWritesTest, AReadWithHeldWritesGivesWhatAPlainReadGives)
{
    db().exec("INSERT INTO tH (ID, Code, Name, Amt, D, T, B) VALUES (1, 'A', 'Ann', 2.5, ?, ?, ?)",
              {QDate(2026, 4, 1), QDateTime(QDate(2026, 4, 1), QTime(9, 5, 7)), QByteArray("ab")});
    const QString sql = "SELECT ID, Code, Name, Amt, D, T, B, COUNT(*) OVER () AS N, SUM(Amt) OVER () AS S, "
                        "CAST(NULL AS INTEGER) AS Z, MAX(D) OVER () AS MaxD FROM tH WHERE Code = ?";
    const auto plain = db().first(sql, {"a"});
    ASSERT_TRUE(plain);
    Transaction tx(db());
    db().write("UPDATE tH SET Name = Name WHERE ID = ?", {1});
    const qint64 before = db().roundTrips();
    const auto held = db().first(sql, {"a"});
    if (isPostgres()) {
        EXPECT_EQ(db().roundTrips() - before, 1);  // BEGIN, the write and the read in one message
    }
    ASSERT_TRUE(held);
    ASSERT_EQ(held->count(), plain->count());
    for (int i = 0; i < plain->count(); ++i) {
        SCOPED_TRACE(plain->name(i).toStdString());
        EXPECT_EQ(held->name(i), plain->name(i));
        EXPECT_EQ(held->value(i).typeId(), plain->value(i).typeId());
        EXPECT_EQ(held->value(i).isNull(), plain->value(i).isNull());
        EXPECT_EQ(held->value(i), plain->value(i));
    }
}

// A held-back write that fails makes the unit fail, at its next read or at its commit, told as the
// engine's failure is told elsewhere, and nothing of the unit is kept.
TEST_P(DbHeldWritesTest, AFailedHeldWriteFailsTheUnitWithNothingKept)
{
    db().exec("INSERT INTO tH (ID, Code) VALUES (1, 'A')");
    struct Case {
        const char* what;
        std::function<void()> write;
        bool unique;
    };
    const QVector<Case> cases{
        {"same key", [&] { add(1, "B"); }, true},
        {"same code in other case", [&] { add(2, "a"); }, true},
        {"a null where none may be", [&] { db().write("INSERT INTO tH (ID, Code) VALUES (?, ?)", {3, QVariant()}); }, false},
        {"no such table", [&] { db().write("INSERT INTO tNoSuch (ID) VALUES (?)", {1}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool readAfter : {false, true}) {
            try {
                Transaction tx(db());
                add(10, "K1");
                c.write();
                add(11, "K2");
                if (readAfter)
                    db().scalar("SELECT COUNT(*) FROM tH");
                tx.commit();
                ADD_FAILURE() << "a unit with a failed write committed";
            } catch (const DbError& e) {
                EXPECT_EQ(e.isUniqueViolation(), c.unique) << e.message().toStdString();
                EXPECT_FALSE(e.isConnection());
                EXPECT_FALSE(e.message().trimmed().isEmpty());
            }
            EXPECT_FALSE(db().inTransaction());
            const auto other = scratch().openAnother();
            EXPECT_EQ(countOn(*other), 1);
            EXPECT_EQ(countOn(db()), 1);  // and the connection goes on
        }
    }
    // The unit after a failed one saves as usual.
    Transaction tx(db());
    add(2, "B");
    tx.commit();
    EXPECT_EQ(countOn(db()), 2);
}

// Held-back writes whose unit is left without a commit never reach the tables.
TEST_P(DbHeldWritesTest, AUnitLeftWithoutACommitLeavesNothing)
{
    {
        Transaction tx(db());
        add(1, "A");
    }
    {
        Transaction tx(db());
        add(2, "B");
        EXPECT_EQ(countOn(db()), 1);
    }
    EXPECT_EQ(countOn(db()), 0);
    EXPECT_EQ(countOn(*scratch().openAnother()), 0);
}

// The numbering lock goes in the number read's message and still keeps a second connection out
// until the unit ends.
TEST_P(DbHeldWritesTest, TheNumberingLockGoesWithTheNumbersReadAndHoldsToTheCommit)
{
    if (!isPostgres())
        GTEST_SKIP() << "SQLite's writer holds the whole database from its unit's start";
    const int wait = Db::lockWaitMs();
    Db::setLockWaitMs(300);
    const auto other = scratch().openAnother();
    Db::setLockWaitMs(wait);
    Transaction tx(db());
    db().scalar("SELECT 1");
    const qint64 before = db().roundTrips();
    db().lockTable("tH");
    const QVariant next = db().scalar("SELECT COALESCE(MAX(ID), 0) + 1 FROM tH");
    EXPECT_EQ(db().roundTrips() - before, 1);
    EXPECT_EQ(next.toLongLong(), 1);
    add(next.toInt(), "A");
    try {
        Transaction theirs(*other);
        other->lockTable("tH");
        other->scalar("SELECT COALESCE(MAX(ID), 0) + 1 FROM tH");
        ADD_FAILURE() << "a second connection drew a number under the lock";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isBusy()) << e.message().toStdString();
    }
    // The commit, and the wait for the disk after it, in one message.
    const qint64 beforeCommit = db().roundTrips();
    tx.commit();
    EXPECT_EQ(db().roundTrips() - beforeCommit, 1);
    Transaction theirs(*other);
    other->lockTable("tH");
    EXPECT_EQ(other->scalar("SELECT COALESCE(MAX(ID), 0) + 1 FROM tH").toInt(), 2);
}

// A unit under the numbering lock sends its held writes, its commit and the wait for the disk
// after it in one message: a write that fails there fails the unit whole and frees the lock; one
// that succeeds is committed for every connection.
TEST_P(DbHeldWritesTest, AUnitUnderTheNumberingLockCommitsWholeOrNotAtAllInOneMessage)
{
    db().exec("INSERT INTO tH (ID, Code) VALUES (1, 'A')");
    const auto other = scratch().openAnother();
    for (const bool fails : {true, false}) {
        SCOPED_TRACE(fails ? "a failing write" : "good writes");
        try {
            Transaction tx(db());
            db().lockTable("tH");
            add(2, "B");
            add(3, fails ? "a" : "C");  // "a" meets "A" in another case
            const qint64 before = db().roundTrips();
            tx.commit();
            EXPECT_FALSE(fails) << "a unit with a failed write committed";
            if (isPostgres()) {
                EXPECT_EQ(db().roundTrips() - before, 1);
            }
        } catch (const DbError& e) {
            EXPECT_TRUE(fails) << e.message().toStdString();
            EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
        }
        EXPECT_FALSE(db().inTransaction());
        EXPECT_EQ(countOn(*other), fails ? 1 : 3);
        // The lock is free for the next counter.
        Transaction theirs(*other);
        other->lockTable("tH");
        EXPECT_EQ(other->scalar("SELECT COALESCE(MAX(ID), 0) + 1 FROM tH").toInt(), fails ? 2 : 4);
        theirs.commit();
    }
}

// Ids drawn ahead go with the unit's next read (no message of their own on the server) and are
// handed out first; more than were drawn ahead are drawn as before, and all are new ones.
TEST_P(DbHeldWritesTest, IdsDrawnAheadGoWithTheNextReadAndAreHandedOutFirst)
{
    db().execDdl("CREATE TABLE tIds (ID {IDENTITY}, V {TEXT})");
    db().insertRows("tIds", {"V"}, {"before"}, "ID");
    QVector<qint64> ids;
    {
        Transaction tx(db());
        db().drawIdsAhead("tIds", "ID", 3);
        add(1, "A");
        qint64 before = db().roundTrips();
        EXPECT_EQ(countOn(db()), 1);
        ids = db().nextIds("tIds", "ID", 2);
        if (isPostgres()) {
            EXPECT_EQ(db().roundTrips() - before, 1);  // the read alone
        }
        ids += db().nextIds("tIds", "ID", 3);  // one left ahead, two more drawn
        // Drawn ahead and asked for before any read: the draw goes then.
        db().drawIdsAhead("tIds", "ID", 2);
        ids += db().nextIds("tIds", "ID", 2);
        for (const qint64 id : std::as_const(ids))
            db().write("INSERT INTO tIds (ID, V) VALUES (?, ?)", {id, QString::number(id)});
        // Drawn ahead and never taken: nothing of it is written.
        db().drawIdsAhead("tIds", "ID", 4);
        tx.commit();
    }
    ASSERT_EQ(ids.size(), 7);
    const qint64 first = db().scalar("SELECT ID FROM tIds WHERE V = 'before'").toLongLong();
    for (int i = 0; i < ids.size(); ++i) {
        EXPECT_GT(ids[i], i == 0 ? first : ids[i - 1]) << i;
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tIds").toInt(), 8);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tH").toInt(), 1);
    // The engine's own numbering goes on after them.
    const QVector<qint64> later = db().insertRows("tIds", {"V"}, {"after"}, "ID");
    ASSERT_EQ(later.size(), 1);
    EXPECT_GT(later.first(), ids.last());
}

// A text goes to the server once per connection and is then only executed by name: a statement
// the server refused to prepare is tried again (it can be once the table is there), one that fails
// after being prepared still fails its unit with nothing kept, and one read before a change of the
// table's shape reads the new shape afterwards.
TEST_P(DbHeldWritesTest, PreparedTextsFailAndRecoverAsUnpreparedOnes)
{
    const QString insert = "INSERT INTO tLate (ID, Code) VALUES (?, ?)";
    auto unit = [&](const QVector<std::pair<int, QString>>& rows) {
        Transaction tx(db());
        for (const auto& [id, code] : rows)
            db().write(insert, {id, code});
        tx.commit();
    };
    EXPECT_THROW(unit({{1, "A"}}), DbError);  // no such table yet
    db().execDdl("CREATE TABLE tLate (ID {INT} NOT NULL PRIMARY KEY, Code {TEXT} NOT NULL)");
    unit({{1, "A"}});
    unit({{2, "B"}});
    try {
        unit({{3, "C"}, {1, "again"}, {4, "D"}});
        ADD_FAILURE() << "a unit with a duplicate key committed";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
    unit({{5, "E"}});
    const auto other = scratch().openAnother();
    EXPECT_EQ(other->scalar("SELECT COUNT(*) FROM tLate").toInt(), 3);
    EXPECT_EQ(other->scalar("SELECT COUNT(*) FROM tLate WHERE ID IN (3, 4)").toInt(), 0);
    if (isPostgres()) {
        // Three units sent the text; the server prepared it once.
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM pg_prepared_statements WHERE statement = "
                              "'INSERT INTO tLate (ID, Code) VALUES ($1, $2)'")
                      .toInt(),
                  1);
    }

    const QString read = "SELECT * FROM tLate WHERE ID = ?";
    auto heldRead = [&](int id) {
        Transaction tx(db());
        db().write("UPDATE tLate SET Code = Code WHERE ID = ?", {id});
        const auto r = db().first(read, {id});
        tx.commit();
        return r;
    };
    ASSERT_TRUE(heldRead(1));
    EXPECT_EQ(heldRead(1)->count(), 2);
    db().execDdl("ALTER TABLE tLate ADD Extra {TEXT}");
    db().exec("UPDATE tLate SET Extra = 'x' WHERE ID = 1");
    const auto after = heldRead(1);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->count(), 3);
    EXPECT_EQ(after->text("Extra"), "x");
}

// The server ended the connection (a restart, or its backend terminated).
class DbHeldWritesLostTest : public DbHeldWritesTest {
protected:
    void endConnection()
    {
        const QVariant pid = db().scalar("SELECT pg_backend_pid()");
        const auto admin = scratch().openAnother();
        ASSERT_TRUE(admin->scalar("SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)", {pid}).toBool());
    }
};
INSTANTIATE_TEST_SUITE_P(Db, DbHeldWritesLostTest, ::testing::Values(Engine::PostgreSQL), sdtest::engineName);

TEST_P(DbHeldWritesLostTest, MidUnitTheCommitIsToldLostAndNothingIsKept)
{
    try {
        Transaction tx(db());
        add(1, "A");
        EXPECT_EQ(countOn(db()), 1);
        add(2, "B");
        endConnection();
        add(3, "C");
        tx.commit();
        ADD_FAILURE() << "a unit on a lost connection committed";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isConnection()) << e.message().toStdString();
        EXPECT_EQ(e.message(), "The connection to the database server was lost. It is opened again at your next action.");
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(countOn(db()), 0);  // the next action opens it again
    // A unit begun on a connection the server had ended before starts again on a new one, once.
    endConnection();
    {
        Transaction tx(db());
        add(4, "D");
        tx.commit();
    }
    EXPECT_EQ(countOn(db()), 1);
    EXPECT_EQ(countOn(*scratch().openAnother(), "ID = 4"), 1);
}

// Statements prepared on a connection the server ended are prepared again on the new one.
TEST_P(DbHeldWritesLostTest, PreparedStatementsAreMadeAgainOnANewConnection)
{
    auto unit = [&](int id, const QString& code) {
        Transaction tx(db());
        add(id, code);
        EXPECT_EQ(countOn(db(), "Code = '" + code + "'"), 1);
        tx.commit();
    };
    unit(1, "A");
    unit(2, "B");
    endConnection();
    unit(3, "C");  // begun on the ended connection: starts again on a new one
    unit(4, "D");
    endConnection();
    try {
        db().scalar("SELECT 1");  // found lost here, outside a unit: asked again on a new connection
    } catch (const DbError&) {
    }
    unit(5, "E");
    EXPECT_EQ(countOn(*scratch().openAnother()), 5);
}

}  // namespace

// A unit whose commit is held for the next message (a run of units one after another): it is in
// once that message went, whatever carries it, and a failure of it leaves nothing of it, is told
// once for it, and does not keep the next unit from saving afterwards.
TEST_P(DbHeldWritesTest, ACommitHeldForTheNextMessageGoesInWithItOrIsToldFailed)
{
    struct Case {
        const char* what;
        bool fails;                       // the held unit's write breaks the code's uniqueness
        std::function<void(Db&)> after;   // what the connection does next
        int held;                         // rows of the held unit in the table afterwards
    };
    auto nextUnitReads = [](Db& c) {
        Transaction tx(c);
        c.write("INSERT INTO tH (ID, Code) VALUES (?, ?)", {20, "NEXT"});
        c.scalar("SELECT COUNT(*) FROM tH");
        tx.commit();
    };
    const QVector<Case> cases{
        {"the next unit's first read carries it", false, nextUnitReads, 2},
        {"a read outside any unit carries it", false, [](Db& c) { c.scalar("SELECT COUNT(*) FROM tH"); }, 2},
        {"sent alone", false, [](Db& c) { c.sendHeldCommit(); }, 2},
        {"a next unit left without a commit", false, [](Db& c) {
             Transaction tx(c);
             c.write("INSERT INTO tH (ID, Code) VALUES (?, ?)", {21, "GONE"});
         }, 2},
        {"the connection closed", false, [](Db&) {}, 2},
        {"failing, carried by the next unit", true, nextUnitReads, 0},
        {"failing, sent alone", true, [](Db& c) { c.sendHeldCommit(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db().exec("DELETE FROM tH");
        db().exec("INSERT INTO tH (ID, Code) VALUES (1, 'TAKEN')");
        auto conn = scratch().openAnother();
        bool told = false;
        try {
            Transaction tx(*conn);
            conn->write("INSERT INTO tH (ID, Code) VALUES (?, ?)", {2, "A"});
            conn->write("INSERT INTO tH (ID, Code) VALUES (?, ?)", {3, c.fails ? "taken" : "B"});
            tx.commitLater();
            EXPECT_FALSE(conn->inTransaction());
            c.after(*conn);
        } catch (const DbError& e) {
            told = true;
            EXPECT_TRUE(c.fails) << e.message().toStdString();
            EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
        }
        // SQLite writes at once: its failure is told by the write, and nothing is held.
        const QString why = conn->takeHeldCommitFailure();
        EXPECT_EQ(!why.isEmpty(), c.fails && isPostgres()) << why.toStdString();
        EXPECT_TRUE(conn->takeHeldCommitFailure().isEmpty());  // told once
        if (c.fails) {
            EXPECT_TRUE(told);
            // The connection goes on: the next unit saves.
            nextUnitReads(*conn);
            EXPECT_EQ(countOn(db(), "Code = 'NEXT'"), 1);
        }
        conn.reset();
        EXPECT_EQ(countOn(db(), "ID IN (2, 3)"), c.held);
        EXPECT_EQ(countOn(db(), "Code = 'GONE'"), 0);
    }
}
