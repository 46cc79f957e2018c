#include "core/Ids.h"
#include "core/db/Dialect.h"
#include "core/db/DistinctValues.h"
#include "core/db/LikeOrder.h"
#include "core/db/SessionSetting.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlDriver>
#include <QThread>
#include <atomic>
#include <set>
#include <sqlite3.h>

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

namespace {
// SQLite: a function that fails its statement with the engine's error code given.
void failWithCode(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    sqlite3_result_error(ctx, "failed on purpose", -1);
    sqlite3_result_error_code(ctx, sqlite3_value_int(argv[0]));
}
}  // namespace

// Each engine's error as the program is told it: a busy database (a lock held too long, SQLite's
// lock handshake lost, a deadlock) with the busy message, a lost connection, anything else as the
// engine says it.
TEST_P(DbLayerTest, EngineErrorsAreToldAsBusyLostOrAsTheEngineSaysThem)
{
    struct Case {
        const char* what;
        int sqliteCode;
        const char* pgState;
        DbError::Kind kind;
    };
    const Case cases[] = {
        {"a lock held too long", SQLITE_BUSY, "55P03", DbError::Kind::Busy},
        {"a table locked", SQLITE_LOCKED, "40001", DbError::Kind::Busy},
        {"the log's lock handshake lost", SQLITE_PROTOCOL, nullptr, DbError::Kind::Busy},
        {"a deadlock", 0, "40P01", DbError::Kind::Busy},
        {"the disk failing", SQLITE_IOERR, "08006", DbError::Kind::Connection},
        {"something else", SQLITE_MISMATCH, "22012", DbError::Kind::Other},
    };
    if (db().isSQLite()) {
        const QVariant h = db().handle().driver()->handle();
        sqlite3* raw = *static_cast<sqlite3* const*>(h.data());
        ASSERT_EQ(sqlite3_create_function(raw, "failwith", 1, SQLITE_UTF8, nullptr, failWithCode, nullptr, nullptr), SQLITE_OK);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (db().isSQLite() ? c.sqliteCode == 0 : c.pgState == nullptr)
            continue;
        try {
            if (db().isSQLite())
                db().scalar("SELECT failwith(?)", {c.sqliteCode});
            else
                db().exec(QString("DO $$BEGIN RAISE EXCEPTION 'failed on purpose' USING ERRCODE = '%1'; END$$").arg(c.pgState));
            ADD_FAILURE() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.message().toStdString();
            if (c.kind == DbError::Kind::Busy) {
                EXPECT_EQ(e.message(), DbError::busyMessage());
            }
            if (c.kind == DbError::Kind::Other) {
                EXPECT_TRUE(e.message().contains("failed on purpose")) << e.message().toStdString();
            }
        }
        if (db().isLost())
            db().reopen();
    }
    // The database answers as before.
    EXPECT_EQ(db().scalar("SELECT 1").toInt(), 1);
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

// The prefix form finds exactly what the pattern's LIKE finds, in the same order: a bare start,
// a start with more wild cards after it, a typed % or _ or quote, an exact text, no start at all.
TEST_P(DbLayerTest, PrefixConditionFindsWhatLikeFinds)
{
    db().execDdl("CREATE TABLE tPre (ID {INT}, Name {TEXT})");
    const char* names[] = {"Sugar white", "SUGAR", "sugar 1", "Sugarcane", "Soap", "50% off", "500 off", "5_0", "5x0",
                           "O'Neil", "Oneil", "Éclair", "éclat", "Su", "S"};
    int id = 0;
    for (const char* n : names)
        db().exec("INSERT INTO tPre (ID, Name) VALUES (?, ?)", {++id, QString::fromUtf8(n)});
    const auto found = [&](const QString& where, const Params& params) {
        QStringList out;
        for (const Row& r : db().rows("SELECT Name FROM tPre WHERE " + where + " ORDER BY " + likeOrder(db(), "Name") + ", ID",
                                      params))
            out << r.text("Name");
        return out;
    };
    for (const char* pattern : {"sugar%", "SUGAR %", "Su%", "su_ar%", "sugar", "50\\%%", "5\\_%", "5_0%", "O'%", "ÉCL%",
                                "%ar", "s%e", "zz%"}) {
        Params p;
        const QString cond = db().likeCondition("Name", QString::fromUtf8(pattern), p);
        EXPECT_EQ(found(cond, p), found("Name LIKE ? ESCAPE '\\'", {QString::fromUtf8(pattern)})) << pattern;
    }
}

// A long start that many rows share is read in the index's order up to the limit, not found
// whole and sorted (the server's plan for the values given, as a statement's first runs take).
TEST_P(DbLayerTest, PrefixSearchReadsTheIndexInOrderForALongStart)
{
    if (!db().isPostgres())
        GTEST_SKIP() << "SQLite's LIKE form reads the column's own index";
    db().execDdl("CREATE TABLE tPlan (ID {INT}, Name {TEXT})");
    db().execDdl("CREATE INDEX IX_tPlan_Name ON tPlan (LOWER(CAST(Name AS TEXT)) text_pattern_ops)");
    db().exec("INSERT INTO tPlan (ID, Name) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 20000) "
              "SELECT x, 'SUGAR ' || CAST(x AS TEXT) FROM n");
    db().exec("ANALYZE tPlan");
    Params p;
    const QString cond = db().likeCondition("Name", "SUGAR 1%", p);
    p << 100;
    QStringList plan;
    db().eachAsSent("EXPLAIN SELECT ID, Name FROM tPlan WHERE " + cond + " ORDER BY " + likeOrder(db(), "Name") + " LIMIT ?", p,
                    [&](const Row& r) {
                        plan << r.text("QUERY PLAN");
                        return true;
                    });
    ASSERT_FALSE(plan.isEmpty());
    EXPECT_TRUE(plan.filter("Index Scan using ix_tplan_name").size() == 1 && plan.filter("Sort").isEmpty())
        << plan.join('\n').toStdString();
}

// A list of texts bound as one value finds each stored text in any case, whatever characters it
// holds, and nothing else; an empty list finds nothing.
TEST_P(DbLayerTest, TextListFindsEachTextInAnyCase)
{
    db().execDdl("CREATE TABLE tCodes (ID {INT}, Code {TEXT})");
    const char* stored[] = {"ab\"c", "o'k", "back\\slash", "{b,1}", "NULL", "Café", "plain", " pad ", "ZZ"};
    int id = 0;
    for (const char* c : stored)
        db().exec("INSERT INTO tCodes (ID, Code) VALUES (?, ?)", {++id, QString::fromUtf8(c)});
    const QStringList asked = {"AB\"C", "O'K", "BACK\\SLASH", "{B,1}", "null", "CAFÉ", "Plain", " PAD ", "pad", "missing"};
    Params p;
    QStringList found;
    for (const sd::Row& r : db().rows("SELECT Code FROM tCodes WHERE " + db().inTexts("Code", asked, p) + " ORDER BY ID", p))
        found << r.text("Code");
    QStringList expected;
    for (int i = 0; i < 8; ++i)
        expected << QString::fromUtf8(stored[i]);
    EXPECT_EQ(found, expected);
    p.clear();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tCodes WHERE " + db().inTexts("Code", {}, p), p).toInt(), 0);
}

// The sort key orders case-blind text exactly as the column does, ties included.
TEST_P(DbLayerTest, SortKeyOrdersAsTheCaseBlindColumn)
{
    db().execDdl("CREATE TABLE tSortKey (ID {INT}, Name {TEXT})");
    const char* names[] = {"zeta", "Sales", "Éclair", "apple", "SALES", "Zebra", "éclair b", "Apple", "_x", "10"};
    int id = 0;
    for (const char* n : names)
        db().exec("INSERT INTO tSortKey (ID, Name) VALUES (?, ?)", {++id, QString::fromUtf8(n)});
    auto order = [&](const QString& key) {
        QStringList got;
        for (const sd::Row& r : db().rows("SELECT ID, Name FROM tSortKey ORDER BY " + key + ", ID"))
            got << r.text("Name");
        return got;
    };
    const QStringList byColumn = order("Name");
    EXPECT_EQ(byColumn, order(db().sortKey("Name")));
    // Case never parts equal names: "apple" before "Apple" by id alone.
    EXPECT_EQ(byColumn.indexOf("apple") + 1, byColumn.indexOf("Apple"));
}

// SQLite's own comparison and case functions are replaced by Unicode ones; plain ASCII takes a
// short road, which must meet the long one where a text leaves ASCII after an equal start.
TEST_P(DbLayerTest, SqliteCaseFoldingLeavesAsciiMidText)
{
    if (!db().isSQLite())
        GTEST_SKIP() << "the server's citext and functions are its own";
    db().execDdl("CREATE TABLE tK (Name {TEXT}, CONSTRAINT IX_tK UNIQUE (Name))");
    db().exec("INSERT INTO tK (Name) VALUES (?)", {QStringLiteral("ABCK")});
    db().exec("INSERT INTO tK (Name) VALUES (?)", {QString::fromUtf8("Code É1")});
    // U+212A KELVIN SIGN lower-cases to "k".
    for (const QString& same : {QString::fromUtf8("abc\u212A"), QStringLiteral("abck"), QString::fromUtf8("CODE é1")}) {
        try {
            db().exec("INSERT INTO tK (Name) VALUES (?)", {same});
            ADD_FAILURE() << "taken as another name: " << same.toStdString();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
        }
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tK WHERE Name = ?", {QString::fromUtf8("ABC\u212A")}).toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tK WHERE Name < ?", {QStringLiteral("abcl")}).toInt(), 1);
    const struct {
        const char* fn;
        const char* in;
        const char* out;
    } cases[] = {
        {"lower", "0A1B2C3D4E5F", "0a1b2c3d4e5f"},
        {"lower", "ABC\u00C5X", "abc\u00E5x"},
        {"lower", "Name ÉCOLE Ω", "name école ω"},
        {"upper", "abc é z", "ABC É Z"},
        {"upper", "", ""},
    };
    for (const auto& c : cases) {
        const QString got = db().scalar(QStringLiteral("SELECT %1(?)").arg(QLatin1String(c.fn)), {QString::fromUtf8(c.in)}).toString();
        EXPECT_EQ(got, QString::fromUtf8(c.out)) << c.fn << "(" << c.in << ")";
    }
    EXPECT_TRUE(db().scalar("SELECT lower(NULL)").isNull());
}

TEST_P(DbLayerTest, NulCharactersAreTakenOutOfTexts)
{
    db().execDdl("CREATE TABLE tZ (Name {TEXT})");
    const QString withNul = QStringLiteral("AB") + QChar(0) + QStringLiteral("CD");
    db().exec("INSERT INTO tZ (Name) VALUES (?)", {withNul});
    EXPECT_EQ(db().scalar("SELECT Name FROM tZ").toString(), "ABCD");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tZ WHERE Name LIKE ?", {withNul}).toInt(), 1);
}

// SQLite's writes and reads go through the engine's own interface (the reads checked against Qt's
// driver below): a value of every kind a caller binds is stored exactly as a read binds it (kind
// and value), the statement is reused with other values, and its failures are told as before.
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

namespace {
// A read on SQLite through Qt's own driver, bound as the layer binds: what rows() gave before
// SQLite's reads went to the engine's own interface.
QVector<QSqlRecord> readThroughQt(Db& db, const QString& sql, const Params& params, QString* error = nullptr)
{
    QSqlQuery q(db.handle());
    q.setForwardOnly(true);
    QVector<QSqlRecord> out;
    if (!q.prepare(sql)) {
        if (error)
            *error = q.lastError().databaseText();
        return out;
    }
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, dialect::bindValue(Engine::SQLite, params[i]));
    if (!q.exec()) {
        if (error)
            *error = q.lastError().databaseText();
        return out;
    }
    while (q.next())
        out << q.record();
    return out;
}

// Two values alike as a caller sees them: kind, null or not, and value (reals to the bit).
::testing::AssertionResult sameValue(const QVariant& mine, const QVariant& qt)
{
    if (mine.typeId() != qt.typeId() || mine.isNull() != qt.isNull() || mine.isValid() != qt.isValid())
        return ::testing::AssertionFailure() << "kind " << mine.typeName() << "/" << mine.isNull() << " against "
                                             << qt.typeName() << "/" << qt.isNull();
    if (mine.typeId() == QMetaType::Double ? mine.toDouble() != qt.toDouble() : mine != qt)
        return ::testing::AssertionFailure() << mine.toString().toStdString() << " against " << qt.toString().toStdString();
    if (mine.typeId() == QMetaType::QByteArray && mine.toByteArray().isNull() != qt.toByteArray().isNull())
        return ::testing::AssertionFailure() << "bytes null " << mine.toByteArray().isNull();
    return ::testing::AssertionSuccess();
}
}  // namespace

// SQLite's reads go through the engine's own interface: for every kind of column the program
// reads (whole numbers, reals, texts, dates, date-times, bytes, ids filled by the database,
// untyped, expressions) and NULL in each, rows(), first() and scalar() give what Qt's driver gave:
// the same columns by name (quoted, dotted and table-qualified names too), the same kinds and
// values, and so the same texts, numbers and dates through Row.
TEST_P(DbLayerTest, SqliteReadsGiveWhatQtsDriverGave)
{
    if (isPostgres())
        GTEST_SKIP() << "reads on the server go through their own road, checked elsewhere";
    db().execDdl("CREATE TABLE tR (ID {IDENTITY}, Qty {INT}, Amount {FLOAT}, Name {TEXT}, Day {DATE}, Stamp {DATETIME}, "
                 "Data {BLOB}, G {GUID}, Loose, Flag BOOLEAN, Num NUMERIC(18, 4))");
    const QVariantList rowsIn[] = {
        {7, 12.5, "Item ₹ ünï", QDate(2026, 4, 1), QDateTime(QDate(2026, 4, 1), QTime(10, 30, 5)), QByteArray("a\0b", 3),
         "x", true, 2.5},
        {qint64(1) << 40, -0.1, "", QDate(1999, 12, 31), QDateTime(QDate(2024, 2, 29), QTime(0, 0)), QByteArray(""), 5, false, 3},
        {0, 2.0, QStringLiteral("AB") + QChar(0) + QStringLiteral("CD"), QDate(), QDateTime(), QByteArray(), 1.5, 0, "4.25"},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {-3, 1e-7, "  padded  ", QDate(9999, 12, 31), QDateTime(QDate(2026, 6, 15), QTime(23, 59, 59)),
         QByteArray(300, '\xff'), QByteArray("b"), 1, 1e15},
    };
    for (const QVariantList& r : rowsIn)
        db().exec("INSERT INTO tR (Qty, Amount, Name, Day, Stamp, Data, Loose, Flag, Num) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", r);

    struct Read {
        QString sql;
        Params params;
    };
    const Read reads[] = {
        {"SELECT * FROM tR ORDER BY ID", {}},
        {"SELECT t.ID, t.Name AS \"The Name\", t.Qty + 1 AS \"q.plus\", Amount * 2, Day, "
         "COALESCE(Stamp, 'none') AS Stamp, Loose AS \"say \"\"when\"\"\" FROM tR t WHERE ID > ? ORDER BY ID DESC",
         {1}},
        {"SELECT COUNT(*) AS n, SUM(Amount) AS s, MAX(Day) AS d, MIN(Name) AS m, AVG(Qty) AS a, "
         "GROUP_CONCAT(Name, '|') AS g FROM tR",
         {}},
        {"SELECT ? AS i, ? AS r, ? AS t, ? AS d, ? AS dt, ? AS b, ? AS f, ? AS n, ? AS e",
         {qint64(-5), 0.25, "text", QDate(2026, 1, 2), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), QByteArray("\x01\x02", 2),
          true, QVariant(), QString()}},
        {"SELECT Name, Day FROM tR WHERE Name = ? AND Day >= ?", {"ITEM ₹ ÜNÏ", QDate(2026, 1, 1)}},
        {"SELECT Qty FROM tR WHERE 0 = 1", {}},
    };
    const QStringList qualified = {"t.ID", "tR.Name", "x.Name", "The Name", "q.plus", "Amount * 2", "say when"};
    for (const Read& read : reads) {
        SCOPED_TRACE(read.sql.toStdString());
        const QVector<QSqlRecord> qt = readThroughQt(db(), read.sql, read.params);
        const QVector<Row> mine = db().rows(read.sql, read.params);
        ASSERT_EQ(mine.size(), qt.size());
        for (int r = 0; r < mine.size(); ++r) {
            const Row theirs(qt[r]);
            ASSERT_EQ(mine[r].count(), theirs.count()) << r;
            for (int c = 0; c < theirs.count(); ++c) {
                const QString name = theirs.name(c);
                EXPECT_EQ(mine[r].name(c), name) << r;
                EXPECT_TRUE(sameValue(mine[r].value(c), theirs.value(c))) << r << " " << name.toStdString();
                EXPECT_EQ(mine[r].text(name), theirs.text(name)) << r << " " << name.toStdString();
                EXPECT_EQ(mine[r].num(name), theirs.num(name)) << r << " " << name.toStdString();
                EXPECT_EQ(mine[r].date(name), theirs.date(name)) << r << " " << name.toStdString();
                EXPECT_EQ(mine[r].dateTime(name), theirs.dateTime(name)) << r << " " << name.toStdString();
            }
            for (const QString& q : qualified)
                EXPECT_EQ(mine[r].has(q), theirs.has(q)) << q.toStdString();
        }
        // first() is the first of them, and scalar() each column of the first row alone.
        const std::optional<Row> one = db().first(read.sql, read.params);
        ASSERT_EQ(one.has_value(), !qt.isEmpty());
        if (qt.isEmpty()) {
            EXPECT_FALSE(db().scalar(read.sql, read.params).isValid());
            continue;
        }
        for (int c = 0; c < qt[0].count(); ++c)
            EXPECT_TRUE(sameValue(one->value(c), qt[0].value(c))) << c;
        EXPECT_TRUE(sameValue(db().scalar(read.sql, read.params), qt[0].value(0)));
    }
    // A failed read is told as before, by kind and with the engine's words.
    QString qtError;
    readThroughQt(db(), "SELECT Nothing FROM tNowhere", {}, &qtError);
    try {
        db().rows("SELECT Nothing FROM tNowhere");
        ADD_FAILURE() << "a read of a missing table gave rows";
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::Other);
        EXPECT_EQ(e.message(), qtError.trimmed());
    }
    EXPECT_THROW(db().first("SELECT Qty FROM tR WHERE ID = ?", {}), DbError);
}

// SQLite's statements are kept per connection: a kept read sees a column another computer added
// (SQLite prepares it again), and the ones kept past the bound are made again when run.
TEST_P(DbLayerTest, SqliteKeptReadsFollowTheSchemaAndTheirBound)
{
    if (isPostgres())
        GTEST_SKIP() << "statements on the server are checked with its pipeline";
    db().execDdl("CREATE TABLE tK (ID INTEGER PRIMARY KEY, Name {TEXT})");
    db().exec("INSERT INTO tK (ID, Name) VALUES (1, 'one')");
    const QString all = "SELECT * FROM tK WHERE ID = ?";
    ASSERT_EQ(db().first(all, {1})->count(), 2);
    {
        auto other = scratch().openAnother();
        other->execDdl("ALTER TABLE tK ADD COLUMN Extra {TEXT} DEFAULT 'added'");
    }
    const std::optional<Row> again = db().first(all, {1});
    ASSERT_TRUE(again);
    ASSERT_EQ(again->count(), 3);
    EXPECT_EQ(again->text("Extra"), "added");
    EXPECT_EQ(again->text("Name"), "one");
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(db().scalar(QStringLiteral("SELECT ID + %1 FROM tK WHERE ID = ?").arg(i), {1}).toInt(), i + 1);
    EXPECT_EQ(db().first(all, {1})->text("Extra"), "added");
    EXPECT_EQ(db().exec("UPDATE tK SET Name = ? WHERE ID = ?", {"uno", 1}), 1);
    EXPECT_EQ(db().scalar("SELECT Name FROM tK WHERE ID = ?", {1}).toString(), "uno");
}

// SQLite stores dates as ISO texts: dates and date-times of every year and time of day come out
// as Qt's own ISO forms would, and nothing is made of an invalid one.
// A planner's setting changed for one read must not outlive it: every later read of the session
// would be planned at the wrong cost. A setting the server does not know changes nothing.
TEST_P(DbLayerTest, ASessionSettingHoldsForItsReadAndTheSessionsOwnValueComesBack)
{
    db().execDdl("CREATE TABLE tS (ID {INT})");
    db().exec("INSERT INTO tS VALUES (1)");
    const bool pg = db().isPostgres();
    const auto setting = [&] { return pg ? db().scalar("SELECT current_setting('random_page_cost')").toString() : QString(); };
    const QString before = setting();
    {
        const SessionSetting cheapLookups(db(), "random_page_cost", "1.1");
        const SessionSetting unknown(db(), "no_such_setting", "1");
        EXPECT_EQ(setting(), pg ? QString("1.1") : QString());
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tS").toInt(), 1);
    }
    EXPECT_EQ(setting(), before);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tS").toInt(), 1);
}

// The values of a column among the rows a read picks (a month's tax rates among its lines), as
// the statements lay their columns by them: a value only rows left out carry is not there, one
// between two that are must not end the search, each comes once, ascending, and a row without a
// value puts a null first on both engines.
TEST_P(DbLayerTest, DistinctValuesAreThoseOfThePickedRowsOnlyEachOnceInOrder)
{
    db().execDdl("CREATE TABLE tP (ID {INT}, Day {DATE}, Kind {INT})");
    db().execDdl("CREATE TABLE tC (PID {INT}, Rate {FLOAT})");
    db().execDdl("CREATE INDEX IX_tC_Rate ON tC (Rate)");
    db().exec("INSERT INTO tP VALUES (1, ?, 0), (2, ?, 1), (3, ?, 0), (4, ?, 0), (5, ?, 0)",
              {QDate(2026, 1, 10), QDate(2026, 1, 20), QDate(2026, 2, 5), QDate(2026, 1, 31), QDate(2026, 3, 2)});
    db().exec("INSERT INTO tC VALUES (1, 12.5), (1, 0), (1, 12.5), (2, 28), (3, 5), (3, NULL), (3, 5)");
    const QDate jan(2026, 1, 1), janEnd(2026, 1, 31), feb(2026, 2, 1), febEnd(2026, 2, 28);
    struct Case {
        const char* what;
        QString where;
        Params params;
        QStringList values;
    };
    const auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            QStringList got;
            for (const QVariant& v : DistinctValues(db(), "c.Rate", "tC", "tC c JOIN tP p ON p.ID = c.PID", c.where, c.params))
                got << (v.isNull() ? QString("null") : QString::number(v.toDouble()));
            EXPECT_EQ(got.join(", ").toStdString(), c.values.join(", ").toStdString());
        }
    };
    const Case january{"January's of kind 0", "p.Day BETWEEN ? AND ? AND p.Kind = 0", {jan, janEnd}, {"0", "12.5"}};
    check({
        january,
        {"January's of any kind", "p.Day BETWEEN ? AND ?", {jan, janEnd}, {"0", "12.5", "28"}},
        {"January's above 0", "p.Day BETWEEN ? AND ? AND c.Rate > 0", {jan, janEnd}, {"12.5", "28"}},
        {"February's, one without a value", "p.Day BETWEEN ? AND ?", {feb, febEnd}, {"null", "5"}},
        {"of a parent without rows", "p.ID = ?", {4}, {}},
        {"of no parent", "p.Day > ?", {febEnd}, {}},
    });
    // March: more values than are worth a probe each, read whole; the same answers.
    QStringList many{"null"}, rows{"(5, NULL)"};
    for (int v = 1; v <= 30; ++v) {
        many << QString::number(v + 0.25);
        rows.prepend(QStringLiteral("(5, %1)").arg(many.last()));
    }
    db().exec("INSERT INTO tC VALUES " + rows.join(", "));
    check({january, {"February's, one without a value", "p.Day BETWEEN ? AND ?", {feb, febEnd}, {"null", "5"}},
           {"March's many", "p.Day > ?", {febEnd}, many}});
}

TEST_P(DbLayerTest, AUsersQueryOnlyReadsAndAnythingElseIsRefusedBeforeItChangesAThing)
{
    db().execDdl("CREATE TABLE tR (ID {INT}, Name {TEXT})");
    db().exec("INSERT INTO tR VALUES (1, 'A'), (2, 'B')");
    QStringList read;
    db().eachReadOnly("SELECT Name FROM tR WHERE ID >= ? ORDER BY ID", {1}, [&](const Row& r) {
        read << r.text("Name");
        return true;
    });
    EXPECT_EQ(read, QStringList({"A", "B"}));

    const QString attach = "ATTACH DATABASE '" + scratch().config().sqliteFile + ".x' AS other";
    for (const QString& sql : {QString("DELETE FROM tR"), QString("UPDATE tR SET Name = 'Z'"),
                               QString("INSERT INTO tR VALUES (3, 'C')"), QString("DROP TABLE tR"),
                               QString("CREATE TABLE tX (A {INT})"), QString("SELECT 1; DELETE FROM tR"),
                               QString("WITH d AS (DELETE FROM tR RETURNING ID) SELECT ID FROM d"),
                               QString("BEGIN"), QString("COMMIT"), QString("PRAGMA query_only = 0"),
                               QString("COPY tR TO '/tmp/tR.txt'"), QString("SET search_path TO public"), attach}) {
        SCOPED_TRACE(sql.toStdString());
        bool ran = false;
        EXPECT_THROW(db().eachReadOnly(sql.contains("{INT}") ? QString(sql).replace("{INT}", "INTEGER") : sql, {},
                                       [&](const Row&) { return ran = true; }),
                     DbError);
        EXPECT_FALSE(ran);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tR WHERE Name IN ('A', 'B')").toInt(), 2);
        EXPECT_FALSE(db().inTransaction());
    }
    EXPECT_FALSE(db().tableExists("tX"));
    EXPECT_FALSE(QFile::exists(scratch().config().sqliteFile + ".x"));
    try {
        db().eachReadOnly("DELETE FROM tR", {}, [](const Row&) { return true; });
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::ReadOnly);
        EXPECT_EQ(e.message(), Db::readOnlyRefusal());
    }
    // The connection goes on as before: a unit of work after a refusal saves as ever.
    {
        Transaction tx(db());
        db().exec("INSERT INTO tR VALUES (3, 'C')");
        tx.commit();
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tR").toInt(), 3);
}

// A row's values found by their columns' names, blind to case, on every road a read takes (a read
// alone, one carried with a unit's held writes, many columns alike but for case or a letter): each
// name finds its own column's value, the first of two columns named alike, and a missing one is
// told by name.
TEST_P(DbLayerTest, ARowsValuesAreFoundByTheirColumnsNamesInAnyCase)
{
    db().execDdl("CREATE TABLE tN (ID {INT} NOT NULL PRIMARY KEY, InvNo {TEXT}, InvNo2 {TEXT}, Qty {FLOAT})");
    db().exec("INSERT INTO tN (ID, InvNo, InvNo2, Qty) VALUES (1, 'A1', 'B2', 2.5)");
    // Forty more columns, so that names share their hashes' places in the lookup.
    QStringList more;
    for (int i = 0; i < 40; ++i)
        more << QStringLiteral("%1 AS C%2").arg(i * 10).arg(i);
    const QString sql = "SELECT n.*, n.Qty * 2 AS Twice, 'first' AS Dup, 'second' AS Dup, " + more.join(", ") +
                        " FROM tN n WHERE n.ID = ?";
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"InvNo", "A1"}, {"invno", "A1"}, {"INVNO", "A1"}, {"InvNo2", "B2"}, {"invNO2", "B2"}, {"qty", "2.5"},
        {"Twice", "5"},  {"dup", "first"}, {"c0", "0"},    {"C39", "390"},   {"c17", "170"},  {"ID", "1"},
    };
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "carried with held writes" : "a read alone");
        std::optional<Transaction> tx;
        if (held) {
            tx.emplace(db());
            db().write("UPDATE tN SET Qty = Qty WHERE ID = ?", {1});
        }
        const auto row = db().first(sql, {1});
        ASSERT_TRUE(row);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(row->has(c.name));
            EXPECT_EQ(row->text(c.name), c.text);
        }
        for (const char* missing : {"InvNo3", "Inv", "", "Du"}) {
            SCOPED_TRACE(missing);
            EXPECT_FALSE(row->has(missing));
            EXPECT_THROW(row->value(QString::fromLatin1(missing)), DbError);
        }
        EXPECT_EQ(db().rows("SELECT InvNo AS x, Qty AS X FROM tN").value(0).text("X"), "A1");
    }
}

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
