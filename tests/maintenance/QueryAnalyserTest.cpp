// The console's query analyser: a query fills rows, anything that writes runs only with leave
// and the administrator's password, inside one unit whose rows the administrator confirms.
#include "maintenance/engine/QueryAnalyser.h"
#include "support/TestEnv.h"

namespace {

using Outcome = maintenance::StatementRun::Outcome;

// Every test starts from the same two sales bills, so the row counts expected further down can be
// traced by hand.
class QueryAnalyserTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip or a fatal failure inside the base SetUp only returns from that function, so it
        // has to be looked for here, or the insert would run without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        db().exec("INSERT INTO tblSales (InvId, InvNo, VchType) VALUES (1, '1', 'Sales'), (2, '2', 'Sales')");
    }
    int sales() { return db().scalar("SELECT COUNT(*) FROM tblSales").toInt(); }
};

TEST_P(QueryAnalyserTest, AQueryFillsItsRowsWhateverWordsItsTextHolds)
{
    // Both guards would say yes, so a query that wrongly went through them would still succeed;
    // only this flag tells. The two runs share it, and it is checked once at the end.
    bool asked = false;
    maintenance::StatementGuards g{[&] {
                                       asked = true;
                                       return maintenance::Leave::Given;
                                   },
                                   [](int) { return true; }};
    auto run = maintenance::RunStatement(db(), "select count(*) from tblSales", g);
    ASSERT_EQ(run.outcome, Outcome::Read) << run.message.toStdString();
    ASSERT_EQ(run.rows.size(), 1);
    EXPECT_EQ(run.rows[0].value(0).toInt(), 2);
    // UPDATE stands only inside a text literal. Neither bill number holds it, so the second
    // condition alone matches and one row comes back.
    run = maintenance::RunStatement(db(), "SELECT InvNo FROM tblSales WHERE InvNo LIKE '%UPDATE%' OR InvNo = '2'", g);
    EXPECT_EQ(run.outcome, Outcome::Read);
    EXPECT_EQ(run.rows.size(), 1);
    EXPECT_FALSE(asked) << "a query asks for no password";
}

TEST_P(QueryAnalyserTest, AChangeRunsOnlyWithLeaveAndTheAdministratorsWord)
{
    db().execDdl("CREATE TABLE tblScratch (ID {INT})");
    // The cases run in order on the same database, so salesLeft carries over from one to the next:
    // the declined delete leaves 2, the confirmed delete of bill 2 leaves 1, and every later case
    // still expects 1. A case put in the middle shifts the counts after it.
    struct Case {
        const char* what;
        const char* sql;
        bool allowed;
        // Has no effect where asked is -1, as the question is then never put.
        bool answer;  // to the question of the rows
        Outcome outcome;
        int asked;    // rows the question named; -1 not asked
        int salesLeft;
    };
    const Case cases[] = {
        {"no leave", "delete from tblSales where InvId = -1", false, true, Outcome::Refused, -1, 2},
        {"no leave, rows", "delete from tblSales", false, true, Outcome::Refused, -1, 2},
        {"no row touched", "delete from tblSales where InvId = -1", true, true, Outcome::Committed, -1, 2},
        {"two rows, No", "delete from tblSales", true, false, Outcome::RolledBack, 2, 2},
        {"one row, Yes", "DELETE FROM tblSales WHERE InvId = 2", true, true, Outcome::Committed, 1, 1},
        {"schema change", "DROP TABLE tblScratch", true, true, Outcome::Committed, -1, 1},
        {"an error", "delete from tblNoSuchTable", true, true, Outcome::Failed, -1, 1},
        {"an error after a change", "UPDATE tblSales SET InvNo = NULL", true, true, Outcome::Failed, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Zero would look like a question about no rows, so -1 marks that none was put: a delete
        // that touches nothing and a schema change both commit without one.
        int asked = -1;
        int passwordAsked = 0;
        maintenance::StatementGuards g{[&] {
                                           ++passwordAsked;
                                           return c.allowed ? maintenance::Leave::Given : maintenance::Leave::NotAllowed;
                                       },
                                       [&](int n) {
                                           asked = n;
                                           return c.answer;
                                       }};
        const auto run = maintenance::RunStatement(db(), c.sql, g);
        EXPECT_EQ(run.outcome, c.outcome) << run.message.toStdString();
        EXPECT_EQ(asked, c.asked);
        // Leave is asked for exactly once in every case, including those that are refused, touch
        // no row or fail.
        EXPECT_EQ(passwordAsked, 1);
        EXPECT_EQ(sales(), c.salesLeft);
        // Whatever the outcome, the unit must be closed, or the next case would run inside this
        // one's transaction.
        EXPECT_FALSE(db().inTransaction());
        if (c.outcome == Outcome::Refused) {
            EXPECT_EQ(run.message, maintenance::ChangeRefusal());
        }
    }
    EXPECT_FALSE(db().tableExists("tblScratch"));
    EXPECT_EQ(maintenance::AffectQuestion(2), "This will affect 2 Records. Are you sure you want to continue");
}

TEST_P(QueryAnalyserTest, AReadLeavesNothingBehindReadsNoServerFileAndStopsInTime)
{
    maintenance::StatementGuards none;
    // Advisory locks, session settings and the functions that read server files belong to
    // PostgreSQL, so the other database skips this part.
    if (db().isPostgres()) {
        // A session lock taken by a read would keep every other computer's save waiting.
        auto run = maintenance::RunStatement(db(), "SELECT pg_advisory_lock(4242), set_config('work_mem', '7MB', false)", none);
        ASSERT_EQ(run.outcome, Outcome::Read) << run.message.toStdString();
        // A session may take its own advisory lock again, so only a second connection can tell
        // whether the lock is still held. The try form answers at once instead of waiting.
        const auto other = sd::Db::open(db().config());
        EXPECT_TRUE(other->scalar("SELECT pg_try_advisory_lock(4242)").toBool()) << "the read's lock outlived it";
        // With false as its last argument set_config outlasts the transaction that commits it, so
        // 7MB would still show here had the read's unit been committed on this connection.
        EXPECT_NE(db().scalar("SELECT current_setting('work_mem')").toString(), "7MB");

        // The same refusal has to meet a plain call, a quoted and schema-qualified name in
        // capitals, a function used as a table, and one that runs a query handed to it as text.
        for (const char* sql : {"SELECT pg_read_file('/etc/hostname')", "select \"pg_catalog\".\"PG_READ_BINARY_FILE\"('/etc/hostname')",
                                "SELECT * FROM pg_ls_dir('.')", "SELECT query_to_xml('select 1', true, true, '')"}) {
            SCOPED_TRACE(sql);
            run = maintenance::RunStatement(db(), sql, none);
            EXPECT_EQ(run.outcome, Outcome::Failed);
            EXPECT_TRUE(run.message.contains("read the server's files")) << run.message.toStdString();
            EXPECT_TRUE(run.rows.isEmpty());
        }
    }
    // The limit is static and so shared by the tests that follow in this process; it is put back
    // before the expectations.
    const int limit = sd::Db::readTimeLimitMs();
    sd::Db::setReadTimeLimitMs(300);
    // Either statement would run far past 300 ms: a sleep of a minute, or a recursion counting up
    // to two thousand million. The message gives the limit in seconds, 300 / 1000 = 0.3.
    const auto run = maintenance::RunStatement(
        db(),
        db().isPostgres() ? "SELECT pg_sleep(60)"
                          : "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000000000) SELECT COUNT(*) FROM n",
        none);
    sd::Db::setReadTimeLimitMs(limit);
    EXPECT_EQ(run.outcome, Outcome::Failed);
    EXPECT_TRUE(run.message.startsWith("The query ran longer than 0.3 seconds and was stopped")) << run.message.toStdString();
    EXPECT_EQ(sales(), 2) << "the company's connection works on";
}

TEST_P(QueryAnalyserTest, AQueryWithoutRowsStillNamesItsColumns)
{
    // No bill has a negative id, so the column names cannot be taken from a first row. The closing
    // semicolon must be accepted too.
    const auto run = maintenance::RunStatement(db(), "SELECT InvNo AS \"Bill No\", VchType FROM tblSales WHERE InvId < 0;", {});
    ASSERT_EQ(run.outcome, Outcome::Read) << run.message.toStdString();
    EXPECT_TRUE(run.rows.isEmpty());
    ASSERT_EQ(run.columns.size(), 2);
    EXPECT_EQ(run.columns[0], "Bill No");
    // PostgreSQL folds an unquoted name to lower case, so this one is compared without regard to
    // case, while the quoted alias above must keep its spelling.
    EXPECT_EQ(run.columns[1].toLower(), "vchtype");
}

TEST_P(QueryAnalyserTest, PasswordsStayHidden)
{
    db().exec("INSERT INTO tblUserMaster (UserID, UserName, pwd) VALUES (77, 'NEENA', 'tulip-secret')");
    const auto run = maintenance::RunStatement(db(), "SELECT UserName, pwd FROM tblUserMaster WHERE UserID = 77", {});
    ASSERT_EQ(run.rows.size(), 1);
    EXPECT_EQ(run.rows[0].text(0), "NEENA");
    // Eight stars stand for a password of twelve characters, so the mask does not give its length
    // away.
    EXPECT_EQ(run.rows[0].text(1), "********");
    // Each pair is a statement and its masked form. In the UPDATE only the password's literal
    // goes, the doubled quote counting as part of it, and 'A' stays; in the INSERT both values are
    // masked; a statement that names no password comes back unchanged.
    const std::pair<const char*, const char*> logged[] = {
        {"UPDATE tblUserMaster SET pwd = 'x''y' WHERE UserName = 'A'", "UPDATE tblUserMaster SET pwd = '***' WHERE UserName = 'A'"},
        {"ALTER ROLE sd PASSWORD 'abc'", "ALTER ROLE sd PASSWORD '***'"},
        {"insert into tblUserMaster (UserName, Pwd) values ('B', 'c')", "insert into tblUserMaster (UserName, Pwd) values ('***', '***')"},
        {"SELECT * FROM tblSales WHERE InvNo = '5'", "SELECT * FROM tblSales WHERE InvNo = '5'"},
    };
    for (const auto& [sql, masked] : logged)
        EXPECT_EQ(maintenance::MaskSecrets(sql), masked);
}

SD_DB_TEST_SUITE(QueryAnalyserTest);

}  // namespace
