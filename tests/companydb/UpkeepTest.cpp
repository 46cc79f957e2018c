// Deleting, attaching, the size guard and the backup at login, on both engines.
#include "support/CompanyAdmin.h"

#include "companydb/AdminError.h"
#include "companydb/Attach.h"
#include "companydb/Restore.h"
#include "companydb/Upkeep.h"
#include "core/Settings.h"
#include "companydb/ModelCompany.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using sdtest::CompanyAdminTest;

namespace {

class UpkeepTest : public CompanyAdminTest {
protected:
    // A second company, restored from TESTCO's backup.
    void secondCompany(const QString& code)
    {
        // The backup is made as the argument is worked out, so the new company holds what TESTCO
        // held at that moment and nothing added to it later.
        companydb::RestoreCompany(server, *catalogue, backup("TESTCO"), code, folder);
    }
};
SD_DB_TEST_SUITE(UpkeepTest);

}  // namespace

TEST_P(UpkeepTest, DeleteRefusesTheOpenCompanyAndBacksUpAnother)
{
    secondCompany("SHOP2");
    // The voucher goes into SHOP2 alone, so the count of 1 at the end shows that the backup made
    // by the delete was of SHOP2, with its data.
    addVoucher("SHOP2", 1);
    // The code is given in small letters while the open company is TESTCO: the refusal must hold
    // whatever the case.
    EXPECT_TRUE(told([&] { companydb::DeleteCompany(server, *catalogue, "testco", "TESTCO", folder); }).contains("is open"));
    {
        // A second connection that has read from the company stands for another user. The block
        // ends it, since the delete further down must find nobody in the database.
        auto elsewhere = open("SHOP2");
        elsewhere->scalar("SELECT 1 FROM tblVoucher");
        EXPECT_TRUE(told([&] { companydb::DeleteCompany(server, *catalogue, "SHOP2", "TESTCO", folder); }).contains("in use"));
    }
    EXPECT_EQ(listed(), (QStringList{"SHOP2", "TESTCO"}));

    // The delete answers with the path of the backup it made first, which is what the restore
    // below works from.
    const QString saved = companydb::DeleteCompany(server, *catalogue, "SHOP2", "TESTCO", folder);
    EXPECT_TRUE(saved.endsWith("_before-delete.zip")) << saved.toStdString();
    EXPECT_EQ(listed(), QStringList{"TESTCO"});
    // The database itself must be gone, not only its row in the list.
    EXPECT_FALSE(sd::Db::exists(server.company("SHOP2")));
    // The backup brings it back whole.
    companydb::RestoreCompany(server, *catalogue, saved, "SHOP2", folder);
    EXPECT_EQ(vouchers("SHOP2"), 1);
}

TEST_P(UpkeepTest, AnUnlistedDatabaseIsAttachedCheckedAndUpToDate)
{
    if (isPostgres()) {
        // The company's schema on the server, its row gone from the list.
        catalogue->exec("DELETE FROM tblCompany");
        EXPECT_EQ(companydb::UnlistedCompanies(*catalogue), QStringList{"testco"});
        // Without this table the database is behind the model, so attaching has something to bring
        // up to date; the check near the end looks for the table again.
        open("TESTCO")->execDdl("DROP TABLE tblVersionHistory");
        EXPECT_TRUE(told([&] { companydb::AttachSchema(server, *catalogue, "nosuch"); }).contains("no unlisted company"));
        // The schema name goes in and the company code comes back, while attaching a file below
        // answers with "Test Company" and not with the code it was given.
        EXPECT_EQ(companydb::AttachSchema(server, *catalogue, "testco"), "TESTCO");
        EXPECT_TRUE(companydb::UnlistedCompanies(*catalogue).isEmpty());
    } else {
        QTemporaryDir elsewhere;
        const QString copy = elsewhere.filePath("fromtheoldpc.db");
        // VACUUM INTO writes the open database whole into a new file, so the copy needs no journal
        // beside it.
        open("TESTCO")->exec("VACUUM INTO ?", {copy});
        {
            sd::ConnectionConfig c;
            c.sqliteFile = copy;
            sd::Db::open(c)->execDdl("DROP TABLE tblVersionHistory");
        }
        const QString junk = elsewhere.filePath("junk.db");
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // An empty file would not do here, as SQLite opens one as an empty database. These 17
        // bytes 300 times over make 5100 bytes with no SQLite header.
        f.write(QByteArray("no database here ").repeated(300));
        f.close();
        EXPECT_THROW(companydb::AttachSqliteFile(server, *catalogue, junk, "JUNK"), sd::DbError);
        EXPECT_TRUE(told([&] { companydb::AttachSqliteFile(server, *catalogue, copy, "TESTCO"); }).contains("listed already"));
        EXPECT_TRUE(told([&] { companydb::AttachSqliteFile(server, *catalogue, copy, "../x"); }).contains("is not a company code"));
        EXPECT_EQ(companydb::AttachSqliteFile(server, *catalogue, copy, "OLDPC"), "Test Company");
        EXPECT_TRUE(QFile::exists(copy));  // the chosen file is only read
        // Neither the refused code nor the junk file may leave a database behind in the companies'
        // folder.
        EXPECT_FALSE(QFile::exists(server.sqliteFolder() + "/x.db"));
        EXPECT_FALSE(QFile::exists(server.sqliteFolder() + "/JUNK.db"));
    }
    const QString code = isPostgres() ? "TESTCO" : "OLDPC";
    EXPECT_TRUE(listed().contains(code));
    auto db = open(code);
    // The copy was made from TESTCO, so on SQLite the code inside the database must have become
    // OLDPC, the one it was attached under.
    EXPECT_EQ(db->scalar("SELECT CompanyCode FROM tblCompanyMaster").toString(), code);
    EXPECT_EQ(companydb::LastSchemaStep(*db), companydb::modelCompany().back().id);
    EXPECT_TRUE(db->tableExists("tblVersionHistory"));  // brought up to date as it was attached
    EXPECT_EQ(leftovers(), QStringList());
}

TEST_P(UpkeepTest, TheSizeGuardAndTheLoginBackupRunOnTheServerComputerOnly)
{
    auto db = open("TESTCO");
    // A company of a few megabytes (of text that does not compress).
    {
        sd::Transaction tx(*db);
        for (int i = 0; i < 1000; ++i) {
            QByteArray noise(2000, Qt::Uninitialized);
            for (char& c : noise)
                c = char(QRandomGenerator::global()->bounded(256));
            // Hex makes two characters of each byte and keeps the noise valid text: 1000 rows of
            // 4000 characters are about 4,000,000, above the 3,145,728 the next check asks for.
            db->exec("INSERT INTO tblUserLog (SystemName, OldData) VALUES ('TESTPC', ?)", {QString::fromLatin1(noise.toHex())});
        }
        tx.commit();
    }
    ASSERT_GT(companydb::DatabaseSize(*db), 3 * 1024 * 1024);
    companydb::BackupSettings s;
    s.sizeLimitMb = 1;
    s.automatic = true;
    companydb::WriteBackupSettings(*db, s);

    struct Case {
        const char* installType;
        bool warned;
        int backups;
    };
    // The order counts, as the backups stay in the folder from one case to the next: the client
    // makes none, the first server login makes one, and the second finds that one and leaves the
    // count at 1.
    for (const Case& c : std::vector<Case>{{"CLIENT", false, 0}, {"SERVER", true, 1}, {"SERVER", true, 1}}) {
        SCOPED_TRACE(c.installType);
        server.installType = c.installType;
        // Cleared for each login, or a warning from the case before would be taken for this one's.
        msgs->clear();
        companydb::AfterLogin(server, *db, "TESTCO");
        EXPECT_EQ(msgs->saw("takes"), c.warned) << msgs->last().toStdString();
        if (c.warned)
            EXPECT_TRUE(msgs->last().contains("of its limit of 1.0 MB")) << msgs->last().toStdString();
        // One a day: the second login of the day makes none.
        EXPECT_EQ(companydb::BackupsOf(folder, "TESTCO", true).size(), c.backups);
    }
    // Missing or "0": none; a limit it stays under: no warning.
    mdlMain::AppSetting(*db, "BLNAUTOBACKUP", true, "0");
    mdlMain::AppSetting(*db, "DATABASESIZELIMITMB", true, "100");
    // The backup made above has to go first: it would fail the last check, and as the day's backup
    // it could also be the reason that no other is made.
    for (const QString& f : QDir(folder).entryList({"*.zip"}))
        QFile::remove(folder + "/" + f);
    msgs->clear();
    companydb::AfterLogin(server, *db, "TESTCO");
    EXPECT_TRUE(msgs->messages.empty()) << msgs->last().toStdString();
    EXPECT_TRUE(companydb::BackupsOf(folder, "TESTCO", false).isEmpty());
}

TEST_P(UpkeepTest, ABackupFolderThatCannotBeWrittenIsToldAndLeavesNothing)
{
    auto db = open("TESTCO");
    companydb::BackupSettings s;
    s.automatic = true;
    s.folder = "Backups/Shop";
    companydb::WriteBackupSettings(*db, s);
    // A file where the folder should be.
    const QString blocked = *companydb::BackupFolderOf("Backups");
    // The file stands at Backups, the parent of the folder in the settings, so Shop cannot be made
    // beneath it.
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The failure comes back as false with a message and not as an exception, so a login can go on
    // after it.
    EXPECT_FALSE(companydb::AutomaticBackupOrSay(*db, "TESTCO"));
    EXPECT_TRUE(msgs->last().startsWith("The automatic backup of TESTCO failed: The backup folder")) << msgs->last().toStdString();
    // Nor may the backup have been put into the program's own backup folder instead.
    EXPECT_TRUE(companydb::BackupsOf(sd::paths::backup(), "TESTCO", false).isEmpty());
}

TEST_P(UpkeepTest, AVersionHistoryDroppedIsMadeAgainByTheUpgrade)
{
    open("TESTCO")->execDdl("DROP TABLE tblVersionHistory");
    auto db = companydb::OpenCompany(server, "TESTCO");
    ASSERT_TRUE(db->tableExists("tblVersionHistory"));
    // The insert shows that the table came back with its columns, not just under its name.
    db->exec("INSERT INTO tblVersionHistory (UpdateDate, Application, Version, SystemName) VALUES (?, 'StoreDesk', '6.3', 'TESTPC')",
             {QDateTime(QDate(2026, 6, 1), QTime(9, 0))});
    EXPECT_EQ(db->scalar("SELECT Version FROM tblVersionHistory").toString(), "6.3");
}
