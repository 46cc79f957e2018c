// Db::insertRows and Db::copyRows: many rows in one statement store exactly what an INSERT of the
// values written one row after another stores, whatever the values hold, and fail as that insert fails.
#include "core/db/Db.h"
#include "support/TestEnv.h"

#include <limits>

using namespace sd;

namespace {

class DbInsertRowsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        for (const char* t : {"tRowsA", "tRowsB"})
            db().execDdl(QString("CREATE TABLE %1 (N {INT} NOT NULL, Name {TEXT}, Amt {FLOAT}, Whole {INT}, D {DATE}, "
                                 "T {DATETIME}, B {BLOB}, Code {TEXT} DEFAULT 'none', CONSTRAINT IX_%1 UNIQUE (N))")
                             .arg(t));
    }
    static QStringList columns() { return {"N", "Name", "Amt", "Whole", "D", "T", "B"}; }
    // The same rows as one INSERT of values per row, written out by hand.
    void insertByValues(const QString& table, const Params& values)
    {
        const int width = columns().size();
        QStringList rows;
        for (int r = 0; r < values.size() / width; ++r)
            rows << "(?,?,?,?,?,?,?)";
        db().exec(QString("INSERT INTO %1 (%2) VALUES %3").arg(table, columns().join(','), rows.join(',')), values);
    }
    QVector<Row> stored(const QString& table)
    {
        return db().rows(QString("SELECT N, Name, Amt, Whole, D, T, B, Code FROM %1 ORDER BY N").arg(table));
    }
    // Row for row and value for value, nulls told apart from empty values.
    static void expectSameRows(const QVector<Row>& a, const QVector<Row>& b)
    {
        ASSERT_EQ(a.size(), b.size());
        for (int i = 0; i < a.size(); ++i) {
            for (int c = 0; c < a[i].count(); ++c) {
                SCOPED_TRACE(QString("row %1 column %2").arg(i + 1).arg(a[i].name(c)).toStdString());
                EXPECT_EQ(a[i].value(c).isNull(), b[i].value(c).isNull());
                EXPECT_EQ(a[i].value(c), b[i].value(c));
            }
        }
    }
    // Texts that mean something to an array's, a statement's or a copied row's text, nulls of every
    // kind, numbers far from 1 and at the ends of their range, dates, times, flags and bytes.
    static QVector<QVector<QVariant>> awkwardRows(const QDateTime& at)
    {
        return {
            {1, "plain", 0.1 + 0.2, 7, QDate(2026, 4, 1), at, QByteArray("\0\x01'\"\\{},\xff", 10)},
            {2, "it's \"quoted\", {braced} and \\back\\slashed\\", 12345678901234.56, qint64(1) << 53, QDate(1999, 12, 31),
             QDateTime(QDate(2026, 1, 1), QTime(0, 0, 0, 250)), QByteArray()},
            {3, "NULL", 1e-12, -1, QVariant(QMetaType(QMetaType::QDate)), QVariant(), QVariant()},
            {4, "", -9.87654321e15, true, QDate(2024, 2, 29), QVariant(), QByteArray("")},
            {5, QString(), 1e20, false, QVariant(), QVariant(QMetaType(QMetaType::QDateTime)), QVariant()},
            {6, QString::fromUtf8("₹ café\t\r\nline ? $1 -- /* */ {\"a\",NULL}"), std::numeric_limits<double>::max(),
             std::numeric_limits<qint64>::max(), QDate(1, 1, 1), QVariant(), QVariant()},
            {7, QString("nul") + QChar(0) + "in", -0.0, std::numeric_limits<qint64>::min(), QDate(9999, 12, 31), QVariant(),
             QVariant()},
            {8, " ", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
            {9, "\\", std::numeric_limits<double>::denorm_min(), 0u, QDate(2026, 4, 1), QVariant(), QVariant()},
            {10, "\\N", 2.5, 3, QDate(2026, 4, 2), QVariant(), QByteArray("\t\n\\", 3)},
        };
    }
};
SD_DB_TEST_SUITE(DbInsertRowsTest);

TEST_P(DbInsertRowsTest, RowsStoreExactlyWhatAnInsertOfTheirValuesStores)
{
    const QDateTime at(QDate(2026, 4, 30), QTime(23, 59, 58));
    const QVector<QVector<QVariant>> rows = awkwardRows(at);
    Params values;
    for (const auto& r : rows)
        values += r;
    {
        Transaction tx(db());
        db().insertRows("tRowsA", columns(), values);
        insertByValues("tRowsB", values);
        tx.commit();
    }
    const QVector<Row> a = stored("tRowsA"), b = stored("tRowsB");
    ASSERT_EQ(a.size(), rows.size());
    expectSameRows(a, b);
    // Checked against the values themselves too, not only against the other road.
    EXPECT_EQ(a[1].text("Name"), rows[1][1].toString());
    EXPECT_EQ(a[5].text("Name"), rows[5][1].toString());
    EXPECT_EQ(a[2].text("Name"), "NULL");
    EXPECT_FALSE(a[2].isNull("Name"));
    EXPECT_TRUE(a[4].isNull("Name"));
    EXPECT_FALSE(a[3].isNull("Name"));
    EXPECT_EQ(a[6].text("Name"), "nulin");
    EXPECT_EQ(a[0].num("Amt"), 0.1 + 0.2);  // exactly, not nearly
    EXPECT_EQ(a[5].num("Amt"), std::numeric_limits<double>::max());
    EXPECT_EQ(a[5].value("Whole").toLongLong(), std::numeric_limits<qint64>::max());
    EXPECT_EQ(a[6].value("Whole").toLongLong(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(a[3].integer("Whole"), 1);
    EXPECT_EQ(a[0].value("B").toByteArray(), rows[0][6].toByteArray());
    EXPECT_EQ(a[0].dateTime("T"), at);
    EXPECT_EQ(a[3].date("D"), QDate(2024, 2, 29));
    EXPECT_EQ(a[0].text("Code"), "none");  // a column left out takes its default
}

// Ids come back in row order; a failing row fails the whole insert with the engine's kind of
// error and nothing of the unit kept; a column added later is written at once.
TEST_P(DbInsertRowsTest, IdsInRowOrderFailuresWholeAndNewColumnsSeen)
{
    db().execDdl("CREATE TABLE tRowsId (ID {IDENTITY}, V {TEXT})");
    db().insertRows("tRowsId", {"V"}, {"x"}, "ID");
    QVector<qint64> ids;
    {
        Transaction tx(db());
        ids = db().insertRows("tRowsId", {"V"}, {"c", "a", "b", "c2"}, "ID");
        tx.commit();
    }
    QVector<qint64> expected;
    for (const char* v : {"c", "a", "b", "c2"})
        expected << db().scalar("SELECT ID FROM tRowsId WHERE V = ?", {QString(v)}).toLongLong();
    EXPECT_EQ(ids, expected);

    for (const bool many : {false, true}) {
        SCOPED_TRACE(many ? "many rows" : "one row");
        try {
            Transaction tx(db());
            db().insertRows("tRowsA", {"N", "Name"}, {100, "kept?"});
            db().insertRows("tRowsA", {"N", "Name"}, many ? Params{101, "a", 102, "b", 101, "A"} : Params{101, "a"});
            if (!many)
                db().insertRows("tRowsA", {"N", "Name"}, {101, "again"});
            tx.commit();
            ADD_FAILURE() << "a duplicate key was written";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
        }
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tRowsA").toInt(), 0);
    }
    try {
        Transaction tx(db());
        db().insertRows("tRowsA", {"N", "Name"}, {1, QVariant(), QVariant(), "b"});
        tx.commit();
        ADD_FAILURE() << "a row without its key was written";
    } catch (const DbError& e) {
        EXPECT_FALSE(e.isUniqueViolation());
    }
    EXPECT_THROW(db().insertRows("tRowsA", {"N", "NoSuch"}, {1, "a", 2, "b"}), DbError);
    EXPECT_THROW(db().insertRows("tNoSuchTable", {"N"}, {1, 2}), DbError);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tRowsA").toInt(), 0);

    db().insertRows("tRowsA", {"N", "Name"}, {1, "a", 2, "b"});
    db().execDdl("ALTER TABLE tRowsA ADD COLUMN Extra {FLOAT}");
    db().insertRows("tRowsA", {"N", "Extra", "Name"}, {3, 2.5, "c", 4, QVariant(), "d"});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tRowsA").toInt(), 4);
    EXPECT_EQ(db().scalar("SELECT Extra FROM tRowsA WHERE N = 3").toDouble(), 2.5);
    EXPECT_EQ(db().scalar("SELECT Name FROM tRowsA WHERE N = 4").toString(), "d");
}

// Rows given one at a time over several statements' worth are all written, in their order, each
// with its own values, and their ids come back in row order.
TEST_P(DbInsertRowsTest, RowsGivenOneByOneSpanSeveralStatements)
{
    db().execDdl("CREATE TABLE tRowsOf (ID {IDENTITY}, N {INT}, V {TEXT})");
    const int count = 1203;  // more than two statements' worth of two-value rows
    QVector<qint64> ids;
    {
        Transaction tx(db());
        ids = db().insertRowsOf("tRowsOf", {"N", "V"}, count, [](int i, Params& p) { p << i << QString("v%1").arg(i); }, "ID");
        db().insertRowsOf("tRowsOf", {"N", "V"}, count, [](int i, Params& p) { p << count + i << QString(); });
        tx.commit();
    }
    ASSERT_EQ(ids.size(), count);
    const auto rows = db().rows("SELECT ID, N, V FROM tRowsOf WHERE N < ? ORDER BY N", {count});
    ASSERT_EQ(rows.size(), count);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(rows[i].id("ID"), ids[i]) << i;
        ASSERT_EQ(rows[i].text("V"), QString("v%1").arg(i)) << i;
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tRowsOf WHERE N >= ? AND V IS NULL", {count}).toInt(), count);
}

// Copied rows store what the insert of their values stores, each field as it was given, and a
// write of more rows than one buffer holds keeps every row whole and apart from the next.
TEST_P(DbInsertRowsTest, CopiedRowsStoreWhatAnInsertOfTheirValuesStores)
{
    const QVector<QVector<QVariant>> rows = awkwardRows(QDateTime(QDate(2026, 4, 30), QTime(23, 59, 58)));
    Params values;
    for (const auto& r : rows)
        values += r;
    {
        Transaction tx(db());
        db().copyRows("tRowsA", columns(), int(rows.size()), [&](int i, Params& p) { p += rows[i]; });
        insertByValues("tRowsB", values);
        tx.commit();
    }
    const QVector<Row> a = stored("tRowsA"), b = stored("tRowsB");
    ASSERT_EQ(a.size(), rows.size());
    expectSameRows(a, b);
    EXPECT_EQ(a[5].text("Name"), rows[5][1].toString());  // tab and line ends inside one field
    EXPECT_EQ(a[9].text("Name"), "\\N");                   // a text that reads as COPY's null
    EXPECT_FALSE(a[9].isNull("Name"));
    EXPECT_EQ(a[9].value("B").toByteArray(), QByteArray("\t\n\\", 3));
    EXPECT_EQ(a[0].value("B").toByteArray(), rows[0][6].toByteArray());
    EXPECT_EQ(a[0].text("Code"), "none");

    // Long texts with the characters COPY escapes, over several buffers' worth.
    const int count = 4000;
    const QString filler = QString("tab\there, line\nthere, back\\slash ").repeated(4);
    db().copyRows("tRowsB", {"N", "Name", "Amt"}, count,
                  [&](int i, Params& p) { p << 1000 + i << filler + QString::number(i) << i * 0.01; });
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tRowsB WHERE N >= 1000").toInt(), count);
    for (const int i : {0, 1234, count - 1}) {
        const auto r = db().first("SELECT Name, Amt FROM tRowsB WHERE N = ?", {1000 + i});
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->text("Name"), filler + QString::number(i));
        EXPECT_EQ(r->num("Amt"), i * 0.01);
    }
}

// A copy is part of its unit: rolled back with it, and a failing row, a missing column or a fill
// that throws writes none of the rows; the connection then takes the next statement.
TEST_P(DbInsertRowsTest, CopiesFailWholeAndLeaveTheConnectionUsable)
{
    const auto fill = [](int i, Params& p) { p << i + 1 << QString("r%1").arg(i); };
    {
        Transaction tx(db());
        db().copyRows("tRowsA", {"N", "Name"}, 3, fill);
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tRowsA").toInt(), 3);  // the unit sees its rows
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tRowsA").toInt(), 0);

    db().copyRows("tRowsA", {"N", "Name"}, 1, fill);
    try {
        Transaction tx(db());
        db().copyRows("tRowsA", {"N", "Name"}, 3, [](int i, Params& p) { p << 10 + i << "x"; });
        db().copyRows("tRowsA", {"N", "Name"}, 3, fill);  // N = 1 is there already
        tx.commit();
        ADD_FAILURE() << "a duplicate key was written";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation()) << e.message().toStdString();
    }
    EXPECT_THROW(db().copyRows("tRowsA", {"N", "NoSuch"}, 2, fill), DbError);
    EXPECT_THROW(db().copyRows("tNoSuchTable", {"N"}, 2, [](int i, Params& p) { p << i; }), DbError);
    EXPECT_THROW(db().copyRows("tRowsA", {"N", "Name"}, 2, [](int i, Params& p) { p << 20 + i; }), DbError);
    EXPECT_THROW(db().copyRows("tRowsA", {"N", "Name"}, 5000,
                               [&](int i, Params& p) {
                                   // past the first buffer's worth, which went to the server
                                   if (i == 4000)
                                       throw std::runtime_error("no row");
                                   p << 100 + i << QString(100, u'x');
                               }),
                 std::runtime_error);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tRowsA").toInt(), 1);
    db().copyRows("tRowsA", {"N", "Name"}, 2, [](int i, Params& p) { p << 30 + i << "after"; });
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tRowsA WHERE Name = 'after'").toInt(), 2);
}

}  // namespace
