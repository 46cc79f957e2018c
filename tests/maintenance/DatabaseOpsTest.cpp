// The console's work on the database as a whole: the upgrade remaking the report views, the
// text columns' comparison, and the database check with its log file.
#include "companydb/ModelCompany.h"
#include "companydb/ReportViews.h"
#include "maintenance/engine/DatabaseOps.h"
#include "platform/TextFile.h"
#include "support/TestEnv.h"

#include <QFile>

namespace {

// Runs the operations on the whole database against a test database and reads the outcome back
// from the database and the log file. The fixture adds nothing of its own, so the tests make the
// state they need: views dropped, columns added, or findings supplied through a hook.
class DatabaseOpsTest : public sdtest::DbTest {};

TEST_P(DatabaseOpsTest, UpdateDatabaseMakesTheReportViewsAgain)
{
    const QStringList views = companydb::ReportViewNames();
    ASSERT_FALSE(views.isEmpty());
    // The views are dropped from last to first, so one that reads an earlier view goes before it.
    for (int i = views.size() - 1; i >= 0; --i)
        db().execDdl("DROP VIEW IF EXISTS " + views[i]);
    ASSERT_FALSE(db().tableExists(views.first()));
    // Taken before both updates, so the equal count at the end shows that neither added a step.
    const QStringList steps = companydb::appliedSteps(db());
    maintenance::UpdateDatabase(db());
    for (const QString& v : views)
        EXPECT_TRUE(db().tableExists(v)) << v.toStdString();
    maintenance::UpdateDatabase(db());
    EXPECT_EQ(companydb::appliedSteps(db()).size(), steps.size()) << "nothing further to apply";
    EXPECT_TRUE(db().tableExists(views.last()));
}

TEST_P(DatabaseOpsTest, TextColumnsThatMindCaseAreNamed)
{
    EXPECT_TRUE(maintenance::CaseSensitiveColumns(db()).isEmpty());
    db().execDdl("ALTER TABLE tblNotes ADD COLUMN PlainNote TEXT");
    // A numeric column beside the text one must stay out of the list.
    db().execDdl("ALTER TABLE tblNotes ADD COLUMN Amount2 {FLOAT}");
    // The server names the column in lower case.
    EXPECT_EQ(maintenance::CaseSensitiveColumns(db()).join(',').toLower(), "tblnotes.plainnote");
}

TEST_P(DatabaseOpsTest, CheckWritesItsFindingsOnlyWhenThereAreAny)
{
    const QString log = maintenance::DbStatusLogPath("TESTCO");
    maintenance::DbCheckResult r = maintenance::CheckDatabase(db(), "TESTCO");
    EXPECT_TRUE(r.findings.isEmpty()) << r.findings.join('\n').toStdString();
    EXPECT_TRUE(r.logFile.isEmpty());
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CheckDBResult").toInt(), 0);

    // The first finding contains bars, yet it must stay one line in the log and one row in the
    // table.
    maintenance::setCheckFindingsHook([] { return QStringList{"page 4|slot 2|bad row", "index broken"}; });
    r = maintenance::CheckDatabase(db(), "TESTCO");
    // The hook lives outside the fixture, so it is cleared here lest later checks report these
    // findings.
    maintenance::setCheckFindingsHook(nullptr);
    EXPECT_EQ(r.logFile, log);
    EXPECT_EQ(mdlSalesPrint::ReadWriteTextFile(log, true), "page 4|slot 2|bad row\r\nindex broken");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CheckDBResult WHERE MessageText = 'index broken'").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CheckDBResult").toInt(), 2);
}

SD_DB_TEST_SUITE(DatabaseOpsTest);

}  // namespace
