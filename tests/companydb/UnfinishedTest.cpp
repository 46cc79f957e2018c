// What a backup or restore that never finished leaves (a kill, a power cut) goes with the next
// backup, restore or start of this computer, never what another is working in right now; a
// company that a restore or year end did not finish is never offered for attaching; a copy that
// does not read back whole is never kept as a backup.
#include "support/CompanyAdmin.h"

#include "companydb/AdminError.h"
#include "companydb/Attach.h"
#include "companydb/Restore.h"
#include "companydb/Unfinished.h"

#include <QDir>
#include <QFile>
#include <csignal>

using sdtest::CompanyAdminTest;

namespace {

class UnfinishedTest : public CompanyAdminTest {
protected:
    // A work folder as a killed backup leaves it: its mark, which nobody holds, and a copy.
    QString killedBackupFolder(const QString& name) const
    {
        const QString at = QDir(folder).filePath(name);
        { companydb::WorkMark mark(at); }
        QFile copy(at + "/company.db");
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(QByteArray(4096, 'x'));
        return at;
    }
};
SD_DB_TEST_SUITE(UnfinishedTest);

}  // namespace

TEST_P(UnfinishedTest, WhatAStoppedBackupOrRestoreLeftGoesWithTheNextOne)
{
    addVoucher("TESTCO", 1);
    const QString made = backup("TESTCO");
    if (isPostgres()) {
        // A restore stopped after its load leaves its staging schema; one another computer is
        // loading right now is named by that computer's session.
        catalogue->execDdl("CREATE SCHEMA sdrestore_testcoz");
        catalogue->execDdl("CREATE SCHEMA sdrestore_testcoy");
        sd::ConnectionConfig busy = server.company("TESTCO");
        busy.pgSchema = "sdrestore_testcoy";
        auto elsewhere = sd::Db::open(busy);
        companydb::RestoreCompany(server, *catalogue, made, "TESTCOR", folder);
        EXPECT_EQ(leftovers(), QStringList{"sdrestore_testcoy"});
        elsewhere.reset();
    } else {
        // The program killed as its restore's database is staged, and as its backup's copy is made.
        EXPECT_EXIT(
            {
                companydb::setRestoreStageHook([](const QString& stage) {
                    if (stage == "staged")
                        std::raise(SIGKILL);
                });
                auto own = companydb::OpenCatalogue(server, false);
                companydb::RestoreCompany(server, *own, made, "TESTCOR", folder);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EXIT(
            {
                companydb::setBackupStageHook([](const QString& stage, const QString&) {
                    if (stage == "copied")
                        std::raise(SIGKILL);
                });
                backup("TESTCO");
            },
            ::testing::KilledBySignal(SIGKILL), "");
        const QStringList left = leftovers();
        ASSERT_EQ(left.size(), 2) << left.join(", ").toStdString();
        EXPECT_TRUE(left[0].startsWith(".restore-TESTCOR")) << left[0].toStdString();
        EXPECT_TRUE(left[1].startsWith(".backup-")) << left[1].toStdString();
        // The next restore, of another code, clears the stopped one's folder.
        companydb::RestoreCompany(server, *catalogue, made, "TESTCOS", folder);
        EXPECT_EQ(leftovers().filter(".restore-"), QStringList());
        EXPECT_FALSE(QFile::exists(server.company("TESTCOR").sqliteFile));
    }
    // A backup clears the stopped backups' folders, not one whose backup is running now.
    killedBackupFolder(".backup-aaaaaa");
    const QString running = QDir(folder).filePath(".backup-bbbbbb");
    {
        companydb::WorkMark held(running);
        ASSERT_TRUE(held.held());
        backup("TESTCO");
        EXPECT_EQ(leftovers().filter(".backup-"), QStringList{".backup-bbbbbb"});
    }
    // And a start of the program clears what is left.
    killedBackupFolder(".backup-cccccc");
    if (isPostgres())
        catalogue->execDdl("CREATE SCHEMA sdrestore_testcow");
    companydb::EnsureFirstRun(server);
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(vouchers("TESTCO"), 1);
}

TEST_P(UnfinishedTest, ACompanyARestoreOrYearEndDidNotFinishIsNeverAttached)
{
    const QString made = backup("TESTCO");
    if (isPostgres()) {
        // Whole companies under the names a restore and a year end build under.
        for (const QString staging : {"sdsplit_testcox", "sdrestore_testcoy"}) {
            companydb::RestoreCompany(server, *catalogue, made, "TESTCOX", folder);
            catalogue->exec("DELETE FROM tblCompany WHERE CompanyCode = 'TESTCOX'");
            catalogue->execDdl(QString("ALTER SCHEMA testcox RENAME TO %1").arg(staging));
            EXPECT_EQ(companydb::UnlistedCompanies(*catalogue), QStringList());
            const QString said = told([&] { companydb::AttachSchema(server, *catalogue, staging); });
            EXPECT_TRUE(said.contains("a restore or a year end did not finish")) << said.toStdString();
            EXPECT_EQ(listed(), QStringList{"TESTCO"});
        }
        return;
    }
    for (const QString staging : {".split-TESTCOX", ".restore-TESTCOY"}) {
        const QString file = server.sqliteFolder() + "/" + staging + "/company.db";
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(QFile::copy(server.company("TESTCO").sqliteFile, file));
        const QString said = told([&] { companydb::AttachSqliteFile(server, *catalogue, file, "TESTCOX"); });
        EXPECT_TRUE(said.contains("a restore or a year end did not finish")) << said.toStdString();
        EXPECT_EQ(listed(), QStringList{"TESTCO"});
        EXPECT_FALSE(QFile::exists(server.company("TESTCOX").sqliteFile));
    }
}

TEST_P(UnfinishedTest, ACopyDamagedAfterItIsWrittenIsNeverKept)
{
    if (isPostgres())
        GTEST_SKIP() << "the server's dump is read back by pg_restore";
    addVoucher("TESTCO", 1);
    struct Case {
        const char* what;
        std::function<void(QFile&)> damage;
    };
    const std::vector<Case> cases = {
        {"pages overwritten", [](QFile& f) {
             f.seek(f.size() / 4);
             f.write(QByteArray(int(f.size() / 2), char(0x5a)));
         }},
        {"cut short", [](QFile& f) { f.resize(f.size() / 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto previous = companydb::setBackupStageHook([&](const QString& stage, const QString& path) {
            if (stage != "copied")
                return;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            c.damage(f);
        });
        const QString said = told([&] { backup("TESTCO"); });
        companydb::setBackupStageHook(previous);
        EXPECT_TRUE(said.contains("failed its check")) << said.toStdString();
        EXPECT_TRUE(said.contains("no backup was kept")) << said.toStdString();
        EXPECT_EQ(companydb::BackupsOf(folder, "TESTCO", false), QStringList());
        EXPECT_EQ(leftovers(), QStringList());
    }
    // Undamaged, the same backup is kept and restores whole.
    const QString made = backup("TESTCO");
    companydb::RestoreCompany(server, *catalogue, made, "TESTCOR", folder);
    EXPECT_EQ(vouchers("TESTCOR"), 1);
}
