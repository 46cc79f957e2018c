// A unit whose connection is lost while its commit is on its way: told committed or not by what
// the database holds once the connection is open again, never by the lost answer alone.
#include "core/db/Db.h"
#include "support/TestEnv.h"

using namespace sd;

namespace {

class DbCommitLossTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        db().execDdl("CREATE TABLE tV (ID {INT} NOT NULL PRIMARY KEY, Name {TEXT})");
    }
};
SD_DB_TEST_SUITE(DbCommitLossTest);

TEST_P(DbCommitLossTest, ACommitWhoseAnswerIsLostIsToldByWhatTheDatabaseHolds)
{
    struct Case {
        const char* what;
        Db::CommitDrop drop;
        bool proof;
        std::optional<bool> kept;  // the row is in the table afterwards (none: not known yet)
        std::optional<DbError::Kind> told;  // what commit() threw; none: it returned
    };
    const Case cases[] = {
        {"the answer lost after the commit arrived", Db::CommitDrop::AfterSending, true, true, std::nullopt},
        {"the connection lost before the commit arrived", Db::CommitDrop::BeforeSending, true, false,
         DbError::Kind::Connection},
        {"nothing to ask the database", Db::CommitDrop::AfterSending, false, std::nullopt, DbError::Kind::CommitUnknown},
        {"an answer that came", Db::CommitDrop::None, true, true, std::nullopt},
    };
    const auto other = scratch().openAnother();
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        std::optional<DbError::Kind> told;
        try {
            Transaction tx(db());
            // A read first, as a save makes: the unit is under way on the server before its commit.
            db().scalar("SELECT COUNT(*) FROM tV");
            db().write("INSERT INTO tV (ID, Name) VALUES (?, ?)", {id, QString::fromLatin1(c.what)});
            if (c.proof)
                db().setCommitProof("tV", "ID", id);
            Db::dropConnectionAtNextCommit(c.drop);
            tx.commit();
        } catch (const DbError& e) {
            told = e.kind();
        }
        EXPECT_EQ(told, c.told);
        const int rows = db().scalar("SELECT COUNT(*) FROM tV WHERE ID = ?", {id}).toInt();  // the connection serves again
        if (c.kept) {
            EXPECT_EQ(rows, *c.kept ? 1 : 0);
            EXPECT_EQ(other->scalar("SELECT COUNT(*) FROM tV WHERE ID = ?", {id}).toInt(), *c.kept ? 1 : 0);
        }
    }
    // A proof names a table and a column, nothing else.
    Transaction tx(db());
    EXPECT_THROW(db().setCommitProof("tV; DROP TABLE tV", "ID", 1), DbError);
}

}  // namespace
