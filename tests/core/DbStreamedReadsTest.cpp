// Streamed reads (each, eachAsSent) hand rows over without a record made per row: they must
// give what a read of all the rows at once gives, kind for kind, and a caller that reads again
// while it takes a row must get both reads whole.
#include "core/db/RowCells.h"
#include "support/TestEnv.h"

#include <QHash>
#include <QSqlRecord>
#include <functional>

using namespace sd;

class DbStreamedReadsTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(DbStreamedReadsTest);

namespace {
::testing::AssertionResult sameRow(const Row& got, const Row& want)
{
    if (got.count() != want.count())
        return ::testing::AssertionFailure() << got.count() << " columns against " << want.count();
    for (int c = 0; c < want.count(); ++c) {
        const QString name = want.name(c);
        const QVariant g = got.value(c), w = want.value(c);
        if (got.name(c) != name || g.typeId() != w.typeId() || g.isNull() != w.isNull() || g != w)
            return ::testing::AssertionFailure() << name.toStdString() << ": " << g.typeName() << " '" << g.toString().toStdString()
                                                 << "' against " << w.typeName() << " '" << w.toString().toStdString() << "'";
        if (got.text(name) != want.text(name) || got.date(name) != want.date(name) || got.isNull(c) != want.isNull(c))
            return ::testing::AssertionFailure() << name.toStdString() << " reads differently by name";
        // The whole record, asked for by callers that take the columns' names and kinds from it.
        const QSqlRecord rec = got.record();
        if (rec.fieldName(c) != name || rec.value(c) != w || rec.isNull(c) != w.isNull())
            return ::testing::AssertionFailure() << name.toStdString() << " differs in the row's record";
    }
    return ::testing::AssertionSuccess();
}
}  // namespace

TEST_P(DbStreamedReadsTest, EveryKindAndNullComesAsAReadOfAllRowsGivesIt)
{
    db().execDdl("CREATE TABLE tS (ID {INT} PRIMARY KEY, Qty {INT}, Amount {FLOAT}, Name {TEXT}, Day {DATE}, Stamp {DATETIME})");
    const QVariantList rowsIn[] = {
        {1, 7, 12.5, "Item ünï", QDate(2026, 5, 1), QDateTime(QDate(2026, 5, 1), QTime(10, 30, 5))},
        {2, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {3, -3, -0.1, "", QDate(1999, 12, 31), QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {4, 0, 1e15, "2026-05-01", QDate(9999, 12, 31), QDateTime(QDate(2026, 6, 15), QTime(23, 59, 59))},
    };
    for (const QVariantList& r : rowsIn)
        db().exec("INSERT INTO tS (ID, Qty, Amount, Name, Day, Stamp) VALUES (?, ?, ?, ?, ?, ?)", r);
    const QString reads[] = {
        "SELECT * FROM tS WHERE ID >= ? ORDER BY ID",
        "SELECT s.ID, s.Day AS \"InvDate\", COALESCE(s.Amount, 0) * 2 AS \"Twice\", s.Name AS \"The Name\" FROM tS s "
        "WHERE s.ID >= ? ORDER BY s.ID DESC",
    };
    for (const QString& sql : reads) {
        SCOPED_TRACE(sql.toStdString());
        const QVector<Row> all = db().rows(sql, {1});
        ASSERT_EQ(all.size(), 4);
        QVector<Row> each, sent;
        db().each(sql, {1}, [&](const Row& r) {
            each << r;
            return true;
        });
        db().eachAsSent(sql, {1}, [&](const Row& r) {
            sent << r;
            return true;
        });
        ASSERT_EQ(each.size(), all.size());
        ASSERT_EQ(sent.size(), all.size());
        for (int i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(sameRow(each[i], all[i])) << "each, row " << i;
            EXPECT_TRUE(sameRow(sent[i], all[i])) << "as sent, row " << i;
        }
    }
    // The dates come as the dates stored, on either side of the year's turn and at the end of time.
    QList<QDate> days;
    db().eachAsSent("SELECT Day FROM tS ORDER BY ID", {}, [&](const Row& r) {
        days << r.date(0);
        return true;
    });
    EXPECT_EQ(days, (QList<QDate>{QDate(2026, 5, 1), QDate(), QDate(1999, 12, 31), QDate(9999, 12, 31)}));
}

// A tree read level by level reads the same text again while it takes a row, and may run more
// statements meanwhile than the connection keeps: the outer read goes on where it was.
TEST_P(DbStreamedReadsTest, AReadOfTheSameTextInsideARowLeavesTheOuterReadWhole)
{
    if (isPostgres())
        GTEST_SKIP() << "the server's streamed reads are read whole before the caller runs another statement";
    db().execDdl("CREATE TABLE tTree (ID {INT} PRIMARY KEY, Parent {INT}, Name {TEXT})");
    db().exec("INSERT INTO tTree (ID, Parent, Name) VALUES (1, 0, 'root'), (2, 1, 'a'), (3, 1, 'b'), (4, 2, 'a1'), (5, 3, 'b1'), "
              "(6, 3, 'b2')");
    const QString children = "SELECT ID, Name FROM tTree WHERE Parent = ? ORDER BY ID";
    const QHash<qint64, int> kids{{1, 2}, {2, 1}, {3, 2}};
    QStringList seen;
    std::function<void(qint64, const QString&)> walk = [&](qint64 id, const QString& indent) {
        db().each(children, {id}, [&](const Row& r) {
            seen << indent + r.text("Name");
            // Other statements in between, past the number the connection keeps.
            for (int i = 0; i < 300; ++i)
                db().scalar(QStringLiteral("SELECT COUNT(*) + %1 FROM tTree").arg(i));
            EXPECT_EQ(db().rows(children, {r.id("ID")}).size(), kids.value(r.id("ID")));
            walk(r.id("ID"), indent + "  ");
            return true;
        });
    };
    walk(0, "");
    EXPECT_EQ(seen, (QStringList{"root", "  a", "    a1", "  b", "    b1", "    b2"}));
}

// A date kept as text reads as the day it names, whether read in place or by rows; a text that
// names no day reads as no date.
TEST_P(DbStreamedReadsTest, ADateKeptAsTextReadsAsTheDayItNames)
{
    db().execDdl("CREATE TABLE tD (ID {INT} PRIMARY KEY, Said {TEXT})");
    const struct {
        const char* text;
        QDate day;
    } cases[] = {
        {"2026-05-01", QDate(2026, 5, 1)},
        {"2024-02-29 10:30:05", QDate(2024, 2, 29)},
        {"1999-12-31T23:59:59", QDate(1999, 12, 31)},
        {"2026-02-30", QDate()},
        {"2026-13-01", QDate()},
        {"2026-00-10", QDate()},
        {"2026-x5-01", QDate()},
        {"01-05-2026", QDate()},
        {"", QDate()},
    };
    QList<QDate> want;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        db().exec("INSERT INTO tD (ID, Said) VALUES (?, ?)", {i, QString::fromLatin1(cases[i].text)});
        want << cases[i].day;
    }
    QList<QDate> inPlace, byRows;
    sd::eachCells(db(), "SELECT Said FROM tD ORDER BY ID", {}, [&](const sd::RowCells& r) {
        inPlace << r.date(0);
        return true;
    });
    for (const Row& r : db().rows("SELECT Said FROM tD ORDER BY ID"))
        byRows << r.date(0);
    EXPECT_EQ(inPlace, want);
    EXPECT_EQ(byRows, want);
}
