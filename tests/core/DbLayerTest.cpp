#include "core/Ids.h"
#include "core/db/Dialect.h"
#include "support/TestEnv.h"

#include <QThread>
#include <atomic>
#include <set>

using namespace sd;

class DbLayerTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(DbLayerTest);

TEST_P(DbLayerTest, TextComparesWithoutCaseInEqualsLikeAndOrder)
{
    db().execDdl("CREATE TABLE tT (Name {TEXT}, Amt {FLOAT})");
    for (const char* n : {"Cash", "bank", "Card", "apple"})
        db().exec("INSERT INTO tT (Name, Amt) VALUES (?, 1)", {n});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tT WHERE Name = 'CASH'").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tT WHERE Name = ?", {"cash"}).toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tT WHERE Name LIKE ?", {"CA%"}).toInt(), 2);
    QStringList order;
    for (const Row& r : db().rows("SELECT Name FROM tT ORDER BY Name"))
        order << r.text("name");
    EXPECT_EQ(order, QStringList({"apple", "bank", "Card", "Cash"}));
}

TEST_P(DbLayerTest, DatesAreStoredAsDatesAndRangesSelectByDate)
{
    db().execDdl("CREATE TABLE tD (D {DATE}, T {DATETIME})");
    for (const QDate& d : {QDate(2026, 3, 31), QDate(2026, 4, 1), QDate(2026, 4, 30), QDate(2026, 5, 1)})
        db().exec("INSERT INTO tD (D, T) VALUES (?, ?)", {d, QDateTime(d, QTime(10, 30))});
    const auto rows = db().rows("SELECT D, T FROM tD WHERE D BETWEEN ? AND ? ORDER BY D",
                                {QDate(2026, 4, 1), QDate(2026, 4, 30)});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].date("D"), QDate(2026, 4, 1));
    EXPECT_EQ(rows[1].date("d"), QDate(2026, 4, 30));
    EXPECT_EQ(rows[1].dateTime("T"), QDateTime(QDate(2026, 4, 30), QTime(10, 30)));
    // The stored form is a date, not a "dd/MMM/yyyy" text: the server's own date order works.
    EXPECT_EQ(db().scalar("SELECT MAX(D) FROM tD").toString().left(10), "2026-05-01");
}

TEST_P(DbLayerTest, UniqueViolationIsToldByCodeOnBothEngines)
{
    db().execDdl("CREATE TABLE tU (ID {INT} NOT NULL PRIMARY KEY, Code {TEXT}, CONSTRAINT IX_tU UNIQUE (Code))");
    db().exec("INSERT INTO tU VALUES (1, 'A1')");
    try {
        db().exec("INSERT INTO tU VALUES (2, 'a1')");  // same code in other case
        FAIL() << "duplicate accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
    try {
        db().exec("INSERT INTO tU VALUES (1, 'B')");
        FAIL() << "duplicate key accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation());
    }
    try {
        db().exec("INSERT INTO tNoSuchTable VALUES (1)");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_FALSE(e.isUniqueViolation());
    }
}

TEST_P(DbLayerTest, UnitOfWorkCommitsAllOrNothing)
{
    db().execDdl("CREATE TABLE tW (ID {INT})");
    {
        Transaction tx(db());
        db().exec("INSERT INTO tW VALUES (1)");
    }  // not committed
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tW").toInt(), 0);
    {
        Transaction outer(db());
        db().exec("INSERT INTO tW VALUES (2)");
        {
            Transaction inner(db());
            db().exec("INSERT INTO tW VALUES (3)");
            inner.commit();  // joins the outer unit
        }
        outer.commit();
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tW").toInt(), 2);
    // An inner unit that fails takes the whole voucher with it: the outer commit cannot succeed.
    try {
        Transaction outer(db());
        db().exec("INSERT INTO tW VALUES (4)");
        { Transaction inner(db()); }
        outer.commit();
        FAIL() << "outer commit after a failed inner unit";
    } catch (const DbError&) {
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tW").toInt(), 2);
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(DbLayerTest, GetNextIdIsMaxPlusOneWithOptionalCondition)
{
    db().execDdl("CREATE TABLE tN (ID {INT}, Kind {TEXT})");
    EXPECT_EQ(mdlControlManager::GetNextID(db(), "tN", "ID"), 1);
    db().exec("INSERT INTO tN VALUES (7, 'A')");
    db().exec("INSERT INTO tN VALUES (3, 'B')");
    EXPECT_EQ(mdlControlManager::GetNextID(db(), "tN", "ID"), 8);
    EXPECT_EQ(mdlControlManager::GetNextID(db(), "tN", "ID", "Kind = ?", {"b"}), 4);
    EXPECT_EQ(mdlControlManager::GetNextID(db(), "tN", "ID", "Kind = ?", {"none"}), 1);
    EXPECT_THROW(mdlControlManager::GetNextID(db(), "tN; DROP TABLE tN", "ID"), DbError);
}

// Two computers saving at the same moment draw their numbers under the table lock.
TEST_P(DbLayerTest, TwoConnectionsNeverDrawTheSameId)
{
    db().execDdl("CREATE TABLE tV (InvID {INT} NOT NULL PRIMARY KEY, Who {INT})");
    constexpr int kPerClient = 40;
    std::atomic<int> failures{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int client = 0; client < 2; ++client) {
        threads.emplace_back(QThread::create([&, client] {
            try {
                auto conn = scratch().openAnother();
                for (int i = 0; i < kPerClient; ++i) {
                    Transaction tx(*conn);
                    const qint64 id = mdlControlManager::GetNextID(*conn, "tV", "InvID");
                    QThread::usleep(200);  // widen the window between reading and writing
                    conn->exec("INSERT INTO tV (InvID, Who) VALUES (?, ?)", {id, client});
                    tx.commit();
                }
            } catch (const DbError& e) {
                ++failures;
                ADD_FAILURE() << e.message().toStdString();
            }
        }));
        threads.back()->start();
    }
    for (auto& t : threads)
        t->wait();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(DISTINCT InvID) FROM tV").toInt(), 2 * kPerClient);
    EXPECT_EQ(db().scalar("SELECT MAX(InvID) FROM tV").toInt(), 2 * kPerClient);
}

TEST_P(DbLayerTest, RoundOfFloatsWorksOnBothEngines)
{
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ROUND(CAST(? AS DOUBLE PRECISION), 2)", {2.345678}).toDouble(), 2.35);
}

// Text compares as PostgreSQL's citext does in every script, not for A to Z only.
TEST_P(DbLayerTest, TextIgnoresCaseInEveryScript)
{
    db().execDdl("CREATE TABLE tS (Name {TEXT}, CONSTRAINT IX_tS UNIQUE (Name))");
    for (const char* n : {"Café Élan", "ШАРМА МЕДИКАЛ", "Σοφία", "100% pure"})
        db().exec("INSERT INTO tS (Name) VALUES (?)", {QString::fromUtf8(n)});
    const struct {
        const char* where;
        const char* value;
        const char* found;
    } cases[] = {
        {"Name = ?", "CAFÉ ÉLAN", "Café Élan"},
        {"Name LIKE ?", "%élan", "Café Élan"},
        {"Name LIKE ?", "_afé%", "Café Élan"},
        {"Name LIKE ?", "шарма%", "ШАРМА МЕДИКАЛ"},
        {"UPPER(Name) LIKE UPPER(?)", "%σοφ%", "Σοφία"},
        {"LOWER(Name) = LOWER(?)", "ΣΟΦΊΑ", "Σοφία"},
        {"Name LIKE ? ESCAPE '\\'", "100\\%%", "100% pure"},
    };
    for (const auto& c : cases) {
        const auto rows = db().rows(QStringLiteral("SELECT Name FROM tS WHERE ") + QString::fromUtf8(c.where),
                                    {QString::fromUtf8(c.value)});
        ASSERT_EQ(rows.size(), 1) << c.where << " " << c.value;
        EXPECT_EQ(rows[0].text("Name"), QString::fromUtf8(c.found)) << c.value;
    }
    // The form that lets an index serve the pattern's start finds the same.
    for (const char* pattern : {"CAFÉ%", "cAf_ é%", "Caf\\é%"}) {
        Params p;
        const QString cond = db().likeCondition("Name", QString::fromUtf8(pattern), p);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tS WHERE " + cond, p).toInt(), 1) << pattern;
    }
    try {
        db().exec("INSERT INTO tS (Name) VALUES (?)", {QString::fromUtf8("café élan")});
        FAIL() << "the same name in other case was taken";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
}

TEST_P(DbLayerTest, NulCharactersAreTakenOutOfTexts)
{
    db().execDdl("CREATE TABLE tZ (Name {TEXT})");
    const QString withNul = QStringLiteral("AB") + QChar(0) + QStringLiteral("CD");
    db().exec("INSERT INTO tZ (Name) VALUES (?)", {withNul});
    EXPECT_EQ(db().scalar("SELECT Name FROM tZ").toString(), "ABCD");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tZ WHERE Name LIKE ?", {withNul}).toInt(), 1);
}

// SQLite's writes go through the engine's own interface and its reads through Qt's: a value of
// every kind a caller binds is stored exactly as the read road binds it (kind and value), the
// statement is reused with other values, and its failures are told as before.
TEST_P(DbLayerTest, WritesStoreEveryKindOfValueAsAReadBindsIt)
{
    if (isPostgres())
        GTEST_SKIP() << "one road for reads and writes on the server";
    db().execDdl("CREATE TABLE tV (N INTEGER PRIMARY KEY, V)");
    const QVariantList values = {QVariant(), QString(), QString(""), QStringLiteral("Ünïcode ₹ text"), 0, 7,
                                 qint64(1) << 40, true, false, 2.5, -0.1, 1e-7, QByteArray("ab\0c", 4), QByteArray(),
                                 QDate(2026, 4, 1), QDate(), QDateTime(QDate(2026, 4, 1), QTime(10, 30, 5)), QDateTime(),
                                 QTime(10, 30), QTime(), 5u, 1.5f, QVariant::fromValue<short>(3)};
    for (int i = 0; i < values.size(); ++i)
        db().exec("INSERT INTO tV (N, V) VALUES (?, ?)", {i, values[i]});
    for (int i = 0; i < values.size(); ++i) {
        const auto stored = db().first("SELECT typeof(V) AS k, quote(V) AS q FROM tV WHERE N = ?", {i});
        const auto read = db().first("SELECT typeof(?) AS k, quote(?) AS q", {values[i], values[i]});
        ASSERT_TRUE(stored && read);
        EXPECT_EQ(stored->text("k"), read->text("k")) << i << " " << values[i].typeName();
        EXPECT_EQ(stored->text("q"), read->text("q")) << i << " " << values[i].typeName();
    }
    EXPECT_EQ(db().exec("UPDATE tV SET V = ? WHERE N < ?", {"x", 3}), 3);
    const QVector<qint64> ids = db().insertRows("tV", {"V"}, {"a", "b", "c"}, "N");
    QVector<qint64> stored;
    for (const Row& r : db().rows("SELECT N FROM tV WHERE V IN ('a', 'b', 'c') ORDER BY N"))
        stored << r.id("N");
    EXPECT_EQ(ids.size(), 3);
    EXPECT_EQ(ids, stored);
    // A failed write is told by its kind and leaves the statement fit to run again.
    try {
        db().exec("INSERT INTO tV (N, V) VALUES (?, ?)", {0, 1});
        ADD_FAILURE() << "a duplicate key was written";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
    db().exec("INSERT INTO tV (N, V) VALUES (?, ?)", {999, 1});
    EXPECT_EQ(db().scalar("SELECT V FROM tV WHERE N = 999").toInt(), 1);
    EXPECT_THROW(db().exec("INSERT INTO tV (N, V) VALUES (?, ?)", {1000}), DbError);
}

// SQLite stores dates as ISO texts: dates and date-times of every year and time of day come out
// as Qt's own ISO forms would, and nothing is made of an invalid one.
TEST(DialectTest, SqliteDatesAreTheirIsoTexts)
{
    for (const QDate& d : {QDate(2026, 4, 1), QDate(1, 1, 1), QDate(999, 12, 31), QDate(9999, 12, 31), QDate(2024, 2, 29),
                           QDate(-44, 3, 15), QDate(12000, 1, 1)}) {
        EXPECT_EQ(dialect::bindValue(Engine::SQLite, d), QVariant(d.toString(Qt::ISODate))) << d.year();
        for (const QTime& t : {QTime(0, 0), QTime(9, 5, 7), QTime(23, 59, 59, 999)}) {
            const QDateTime dt(d, t);
            EXPECT_EQ(dialect::bindValue(Engine::SQLite, dt), QVariant(dt.toString("yyyy-MM-dd HH:mm:ss"))) << d.year();
        }
    }
    EXPECT_TRUE(dialect::bindValue(Engine::SQLite, QDate()).toString().isEmpty());
    EXPECT_TRUE(dialect::bindValue(Engine::SQLite, QDateTime()).toString().isEmpty());
    EXPECT_EQ(dialect::bindValue(Engine::PostgreSQL, QDate(2026, 4, 1)), QVariant(QDate(2026, 4, 1)));
}

// The server ended the connection (a restart, or its backend terminated).
class DbLostConnectionTest : public sdtest::DbTest {
protected:
    void endConnection()
    {
        const QVariant pid = db().scalar("SELECT pg_backend_pid()");
        const auto admin = scratch().openAnother();
        ASSERT_TRUE(admin->scalar("SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)", {pid}).toBool());
    }
};
INSTANTIATE_TEST_SUITE_P(Db, DbLostConnectionTest, ::testing::Values(Engine::PostgreSQL), sdtest::engineName);

TEST_P(DbLostConnectionTest, TheNextActionOpensItAgainAndAUnitUnderWayFailsWhole)
{
    db().execDdl("CREATE TABLE tL (ID {INT})");
    endConnection();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tL").toInt(), 0);  // a read is asked again
    endConnection();
    {
        Transaction tx(db());  // nothing done yet: begun on a new connection
        db().exec("INSERT INTO tL VALUES (1)");
        tx.commit();
    }
    {
        Transaction tx(db());
        db().exec("INSERT INTO tL VALUES (2)");
        endConnection();
        try {
            db().exec("INSERT INTO tL VALUES (3)");
            FAIL() << "a statement of a lost unit of work ran";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.isConnection());
            EXPECT_EQ(e.message(),
                      "The connection to the database server was lost. It is opened again at your next action.");
        }
        EXPECT_THROW(tx.commit(), DbError);  // the unit cannot end as done
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tL").toInt(), 1);
}
