// The database tests start from a copy of a company made once; the copy must be what making
// the company afresh gives, and one test's copy must not see another's data.
#include "companydb/Companies.h"
#include "support/TestEnv.h"

#include <set>
#include <string>

using namespace sd;

namespace {

// Holds no database of its own; it just requires the engine, and each test makes the scratch
// databases it compares.
class TestCompanyCopyTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override { SD_REQUIRE_ENGINE(GetParam()); }
};
SD_DB_TEST_SUITE(TestCompanyCopyTest);

QStringList tables(Db& db)
{
    QStringList out;
    // Both queries name their column name and sort by it, so one loop reads either engine and two
    // lists can be compared directly. On PostgreSQL views are left out and just the connection's
    // current schema is searched.
    const QString sql = db.isSQLite() ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")
                                      : QStringLiteral("SELECT table_name AS name FROM information_schema.tables "
                                                       "WHERE table_schema = current_schema() AND table_type = 'BASE TABLE' "
                                                       "ORDER BY table_name");
    for (const Row& r : db.rows(sql))
        out << r.text(QStringLiteral("name"));
    return out;
}

// Every object and row of the company as lines of text, with the schema's own name taken out.
// Left out: the random ids of Guid columns and the moments stamped when the company was made.
std::set<std::string> describe(Db& db)
{
    // A set makes the order of rows irrelevant. It also holds equal lines once, so rows that
    // differ just in the columns left out count as one.
    std::set<std::string> out;
    auto add = [&](const QString& line) { out.insert(line.toStdString()); };
    if (db.isSQLite()) {
        for (const Row& r : db.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master")))
            add(r.text(QStringLiteral("type")) + u' ' + r.text(QStringLiteral("name")) + u' ' + r.text(QStringLiteral("sql")));
    } else {
        // Two scratch databases on one server lie in different schemas. With the prefix removed,
        // an index on s1.tblledger and one on s2.tblledger give the same text.
        const QString schema = db.config().pgSchema + u'.';
        // COALESCE is needed because joining text with NULL gives NULL, which would lose the line
        // for a column without a default or a sequence not yet used. The last value of each
        // sequence is included, so a copy that would hand out other ids next counts as different.
        const QString objects = QStringLiteral(
            "SELECT 'column ' || table_name || '.' || column_name || ' ' || data_type || ' ' || is_nullable || ' ' || "
            "COALESCE(column_default, '') || ' ' || is_identity AS d FROM information_schema.columns "
            "WHERE table_schema = current_schema() "
            "UNION ALL SELECT 'index ' || indexdef FROM pg_indexes WHERE schemaname = current_schema() "
            "UNION ALL SELECT 'view ' || viewname || ' ' || definition FROM pg_views WHERE schemaname = current_schema() "
            "UNION ALL SELECT 'trigger ' || pg_get_triggerdef(t.oid) FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid "
            "WHERE c.relnamespace = current_schema()::regnamespace AND NOT t.tgisinternal "
            "UNION ALL SELECT 'function ' || proname || ' ' || prosrc FROM pg_proc WHERE pronamespace = current_schema()::regnamespace "
            "UNION ALL SELECT 'sequence ' || sequencename || ' ' || COALESCE(CAST(last_value AS TEXT), '') FROM pg_sequences "
            "WHERE schemaname = current_schema()");
        for (const Row& r : db.rows(objects))
            add(r.text(QStringLiteral("d")).replace(schema, QString()));
    }
    for (const QString& table : tables(db)) {
        // SQLite keeps the type as it was declared, so DATETIME is looked for in that text;
        // PostgreSQL reports its own type name, which begins with timestamp.
        const QString stampedSql =
            db.isSQLite() ? QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE type LIKE '%DATETIME%'")
                          : QStringLiteral("SELECT column_name AS name FROM information_schema.columns WHERE table_schema = "
                                           "current_schema() AND table_name = lower(?) AND data_type LIKE 'timestamp%'");
        QStringList stamped;
        for (const Row& r : db.rows(stampedSql, {table}))
            stamped << r.text(QStringLiteral("name"));
        // A table name cannot be a bound parameter, so it is put into the text; it comes from the
        // database's own list.
        for (const Row& r : db.rows(QStringLiteral("SELECT * FROM %1").arg(table))) {
            QStringList values;
            for (int i = 0; i < r.count(); ++i) {
                const QString column = r.name(i);
                if (column.startsWith(QLatin1String("guid"), Qt::CaseInsensitive) || stamped.contains(column, Qt::CaseInsensitive))
                    continue;
                // Column names are lowered so that their case does not matter. A ledger row
                // becomes a line with parts such as lid=3|lname=CASH.
                values << column.toLower() + u'=' + r.text(column);
            }
            add(QStringLiteral("row ") + table + u' ' + values.join(u'|'));
        }
    }
    return out;
}

// Looks one way: the lines of a that b lacks. With a holding x and y and b just y, it gives x, and
// the other way round nothing, so a full comparison needs both calls.
std::string difference(const std::set<std::string>& a, const std::set<std::string>& b)
{
    std::string out;
    for (const std::string& line : a)
        if (!b.count(line))
            out += "  " + line + "\n";
    return out;
}

}  // namespace

TEST_P(TestCompanyCopyTest, CopyIsWhatMakingTheCompanyAfreshGives)
{
    sdtest::ScratchDb copy(GetParam());
    // With false nothing is copied in, and the company is made here by InitialiseCompany, with the
    // same details the copy is expected to have.
    sdtest::ScratchDb fresh(GetParam(), false);
    {
        Transaction tx(fresh.db());
        companydb::InitialiseCompany(fresh.db(), sdtest::testCompany());
        // The new company must be committed before the two databases are read and compared.
        tx.commit();
    }
    EXPECT_EQ(tables(copy.db()), tables(fresh.db()));
    const auto a = describe(copy.db());
    const auto b = describe(fresh.db());
    // Two empty descriptions would also be equal; this makes sure that there was something to
    // compare.
    EXPECT_GT(a.size(), 200u);
    EXPECT_EQ(difference(a, b), "") << "only in the copy";
    EXPECT_EQ(difference(b, a), "") << "only in the fresh company";
    EXPECT_EQ(copy.db().scalar("SELECT CompanyName FROM tblCompanyMaster").toString(), "Test Company");
}

TEST_P(TestCompanyCopyTest, EachCopyStartsClean)
{
    sdtest::ScratchDb first(GetParam());
    first.db().exec("INSERT INTO tblAppSettings (KeyName, ValueName) VALUES ('OnlyInFirst', 'x')");
    first.db().exec("UPDATE tblCompanyMaster SET CompanyName = 'Changed'");
    // Made after the first copy was changed, so a change that had reached the shared original
    // would show up here.
    sdtest::ScratchDb second(GetParam());
    EXPECT_FALSE(second.db().scalar("SELECT 1 FROM tblAppSettings WHERE KeyName = 'OnlyInFirst'").isValid());
    EXPECT_EQ(second.db().scalar("SELECT CompanyName FROM tblCompanyMaster").toString(), "Test Company");
    // Read through another connection to the first copy: the row really was stored there, so its
    // absence from the second is not due to a lost insert.
    EXPECT_TRUE(first.openAnother()->scalar("SELECT 1 FROM tblAppSettings WHERE KeyName = 'OnlyInFirst'").isValid());
}
