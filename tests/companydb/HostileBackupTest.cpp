// A backup or a database from outside that holds more than a company: refused before any of it
// can run, with a plain message, and nothing left behind (no schema, no object, no file, no
// safety backup); a program it would start on the server is never started.
#include "support/CompanyAdmin.h"

#include "companydb/AdminError.h"
#include "companydb/Attach.h"
#include "companydb/ModelCompany.h"
#include "companydb/Restore.h"
#include "platform/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using sdtest::CompanyAdminTest;

namespace {

class HostileBackupTest : public CompanyAdminTest {
protected:
    // A backup of code whose database is the file at db, as a hand would zip it.
    QString zipOf(const QString& code, const QString& db)
    {
        companydb::BackupManifest m;
        m.code = code;
        m.name = "Hostile";
        m.engine = isPostgres() ? "PostgreSQL" : "SQLite";
        m.lastStep = companydb::modelCompany().back().id;
        m.made = QDateTime::currentDateTime();
        QFile f(dir.filePath("manifest.json"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(m.toJson());
        f.close();
        const QString zip = dir.filePath(code + QString::number(++zips) + ".zip");
        EXPECT_TRUE(sd::zip::Create(zip, {{f.fileName(), {}, true}, {db, {}, false}}).ok());
        return zip;
    }

    QStringList schemas() const
    {
        QStringList out;
        for (const sd::Row& r : catalogue->rows("SELECT nspname FROM pg_namespace WHERE nspname NOT LIKE 'pg\\_%' "
                                                "AND nspname NOT IN ('information_schema', 'public') ORDER BY 1"))
            out << r.text(0);
        return out;
    }

    QTemporaryDir dir;
    int zips = 0;
};
SD_DB_TEST_SUITE(HostileBackupTest);

}  // namespace

TEST_P(HostileBackupTest, ADumpThatRunsAProgramOnTheServerIsRefusedWithNothingLeft)
{
    if (!isPostgres())
        GTEST_SKIP() << "a dump of the server's";
    const QString marker = QDir::temp().filePath(QString("sd_hostile_%1").arg(QCoreApplication::applicationPid()));
    QFile::remove(marker);
    const QStringList before = schemas();
    // Made by hand: a function that starts a program on the server, a table whose check calls it
    // (its row written while the body was still harmless), and, in some, an object of a second schema.
    struct Case {
        QString function;  // under its own name, or the name of one of the program's own
        bool secondSchema;
        QString told;
    };
    const std::vector<Case> cases = {
        {"fnbad", true, "another schema (evil)"},
        {"fnbad", false, "a function StoreDesk does not make (fnbad())"},
        {"fnnextrunningnumber", false, "a function fnnextrunningnumber that StoreDesk does not make"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function.toStdString());
        const QString fn = "hostile." + c.function + "()";
        for (const QString& sql :
             {QString("CREATE SCHEMA hostile"), QString("CREATE TABLE hostile.tblcompanymaster (companycode text, companyname text)"),
              QString("CREATE TABLE hostile.tblschemastep (stepid text PRIMARY KEY, appliedon timestamp)"),
              QString("INSERT INTO hostile.tblcompanymaster VALUES ('HOSTILE', 'Hostile')"),
              QString("CREATE FUNCTION %1 RETURNS boolean LANGUAGE plpgsql AS $$ BEGIN RETURN true; END $$").arg(fn),
              QString("CREATE TABLE hostile.tblnote (a integer CHECK (%1))").arg(fn),
              QString("INSERT INTO hostile.tblnote VALUES (1)"),
              QString("CREATE OR REPLACE FUNCTION %1 RETURNS boolean LANGUAGE plpgsql AS $$ BEGIN "
                      "COPY (SELECT 1) TO PROGRAM 'touch %2'; RETURN true; END $$")
                  .arg(fn, marker),
              QString("CREATE SCHEMA evil"), QString("CREATE TABLE evil.loot (a text)")})
            catalogue->execDdl(sql);
        const QString dump = dir.filePath("company.dump");
        QStringList args = {"--dbname=" + server.pgConnInfo, "--schema=hostile", "--format=custom", "--no-owner",
                            "--file=" + dump};
        if (c.secondSchema)
            args << "--schema=evil";
        ASSERT_EQ(QProcess::execute("pg_dump", args), 0);
        catalogue->execDdl("DROP SCHEMA hostile CASCADE");
        catalogue->execDdl("DROP SCHEMA evil CASCADE");
        const QString zip = zipOf("HOSTILE", dump);

        // As a new company and over the open one: refused, nothing made, nothing backed up.
        for (const QString code : {"TESTCON", "TESTCO"}) {
            const QString said = told([&] { companydb::RestoreCompany(server, *catalogue, zip, code, folder); });
            EXPECT_TRUE(said.contains(c.told)) << said.toStdString();
            EXPECT_TRUE(said.contains("nothing was changed")) << said.toStdString();
            EXPECT_FALSE(QFile::exists(marker)) << "the dump's program ran on the server";
            EXPECT_EQ(schemas(), before);
            EXPECT_EQ(listed(), QStringList{"TESTCO"});
            EXPECT_EQ(leftovers(), QStringList());
            EXPECT_EQ(companydb::BackupsOf(folder, "TESTCO", false), QStringList());
        }
        QFile::remove(marker);
    }
}

TEST_P(HostileBackupTest, ADatabaseWithATriggerOfSomeoneElsesIsNeitherRestoredNorAttached)
{
    addVoucher("TESTCO", 1);
    const QString good = backup("TESTCO");
    // A trigger that empties the books at the first change the program makes to the company row.
    const QString wipe = isPostgres()
                             ? "CREATE FUNCTION fnwipe() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN DELETE FROM tblVoucher; "
                               "RETURN NULL; END $$; CREATE TRIGGER trgwipe AFTER UPDATE ON tblCompanyMaster "
                               "FOR EACH STATEMENT EXECUTE FUNCTION fnwipe()"
                             : "CREATE TRIGGER trgwipe AFTER UPDATE ON tblCompanyMaster BEGIN DELETE FROM tblVoucher; END";
    if (isPostgres()) {
        // On the server: a company of the database's own, not listed, that someone has added to.
        companydb::RestoreCompany(server, *catalogue, good, "TESTCOX", folder);
        catalogue->exec("DELETE FROM tblCompany WHERE CompanyCode = 'TESTCOX'");
        for (const QString& sql : wipe.split("; CREATE TRIGGER"))
            open("TESTCOX")->execDdl(sql.startsWith("CREATE FUNCTION") ? sql : "CREATE TRIGGER" + sql);
        const QString said = told([&] { companydb::AttachSchema(server, *catalogue, "testcox"); });
        EXPECT_TRUE(said.contains("holds a function fnwipe that StoreDesk does not make")) << said.toStdString();
        EXPECT_EQ(listed(), QStringList{"TESTCO"});
        EXPECT_EQ(vouchers("TESTCOX"), 1);
        // Nor one whose column would read a server file as the program writes a row.
        open("TESTCOX")->execDdl("DROP FUNCTION fnwipe() CASCADE");
        open("TESTCOX")->execDdl("ALTER TABLE tblCompanyMaster ALTER COLUMN Phone SET DEFAULT pg_read_file('/etc/hostname')");
        const QString again = told([&] { companydb::AttachSchema(server, *catalogue, "testcox"); });
        EXPECT_TRUE(again.contains("holds a call of pg_read_file")) << again.toStdString();
        EXPECT_EQ(listed(), QStringList{"TESTCO"});
        return;
    }
    ASSERT_TRUE(sd::zip::Extract(good, dir.filePath("x")).ok());
    const QString db = dir.filePath("x/company.db");
    {
        sd::ConnectionConfig cfg;
        cfg.sqliteFile = db;
        auto file = sd::Db::open(cfg);
        file->execDdl(wipe);
        file->scalar("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    const QString zip = zipOf("TESTCO", db);
    for (const QString code : {"TESTCON", "TESTCO"}) {
        const QString said = told([&] { companydb::RestoreCompany(server, *catalogue, zip, code, folder); });
        EXPECT_TRUE(said.contains("holds a trigger trgwipe that StoreDesk does not make")) << said.toStdString();
        EXPECT_EQ(listed(), QStringList{"TESTCO"});
        EXPECT_EQ(vouchers("TESTCO"), 1);
        EXPECT_EQ(leftovers(), QStringList());
        EXPECT_EQ(companydb::BackupsOf(folder, "TESTCO", false), QStringList{good});
    }
    const QString said = told([&] { companydb::AttachSqliteFile(server, *catalogue, db, "TESTCOA"); });
    EXPECT_TRUE(said.contains("holds a trigger trgwipe")) << said.toStdString();
    EXPECT_EQ(listed(), QStringList{"TESTCO"});
    EXPECT_FALSE(QFile::exists(server.company("TESTCOA").sqliteFile));
}
