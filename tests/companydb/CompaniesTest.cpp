/*
 * Exercises making, listing and opening companies through a catalogue, then the refusals given for
 * bad settings, an unreachable server and unusable SQLite files. The parameterised tests run once
 * per engine, each with a catalogue name of its own. Companies made through the fixture's helper
 * are remembered by code, so that they can be dropped before the catalogue. The plain tests build
 * their own temporary folder, settings file or connection and are tied to one engine. Where a data
 * file is refused, the test checks the kind of error, its message and that the file is still what
 * it was.
 */
#include "companydb/Companies.h"
#include "platform/AppPaths.h"
#include "core/db/ServerConfig.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace sd;

namespace {
class CompaniesTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        SD_REQUIRE_ENGINE(GetParam());
        server.engine = GetParam();
        server.dataFolder = dir.path();
        server.pgConnInfo = sdtest::pgConnInfo();
        static int n = 0;
        // The process id keeps apart test programs that share a server, and the static counter
        // keeps apart the tests of one program. In process 4120 the second test gets c4120x2, so
        // its catalogue is cat_c4120x2.
        tag = QString("c%1x%2").arg(QCoreApplication::applicationPid()).arg(++n);
        server.catalogueName = "cat_" + tag;
    }
    // The connections opened in a test body are local to it and gone by now, so nothing of the
    // test still holds what is dropped here.
    void TearDown() override
    {
        for (const QString& name : made)
            Db::drop(server.company(name));
        Db::drop(server.catalogue());
    }
    companydb::NewCompany company(const QString& suffix)
    {
        companydb::NewCompany c;
        c.code = "Co" + tag + suffix;
        c.name = "Shop " + suffix;
        // The code is noted before the company exists, so a test that stops halfway still has it
        // dropped. A company made without this helper has to be cleaned up by the test itself.
        made << c.code;
        return c;
    }
    QTemporaryDir dir;
    ServerConfig server;
    QString tag;
    QStringList made;
};
SD_DB_TEST_SUITE(CompaniesTest);
}  // namespace

TEST_P(CompaniesTest, CreatedCompanyIsListedAndHasTheModelTables)
{
    auto catalogue = companydb::OpenCatalogue(server, true);
    const auto a = company("A");
    companydb::CreateCompany(server, *catalogue, a);
    const auto list = companydb::ListCompanies(*catalogue);
    // An assertion that ends the test, because list[0] below would be out of range on an empty
    // list.
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].code, a.code);
    EXPECT_EQ(list[0].name, "Shop A");
    EXPECT_EQ(catalogue->scalar("SELECT ApplicationID FROM tblCompany").toInt(), 31);
    auto db = companydb::OpenCompany(server, a.code);
    EXPECT_TRUE(db->tableExists("tblLedger"));
    // The name is kept twice, in the catalogue's list and in the company's own master row; this
    // reads the second.
    EXPECT_EQ(db->scalar("SELECT CompanyName FROM tblCompanyMaster").toString(), "Shop A");
}

TEST_P(CompaniesTest, DuplicateOrBadCodeIsRefusedAndChangesNothing)
{
    auto catalogue = companydb::OpenCatalogue(server, true);
    const auto a = company("A");
    companydb::CreateCompany(server, *catalogue, a);
    try {
        companydb::CreateCompany(server, *catalogue, a);
        // Reached just when the duplicate was accepted. The try block is used instead of
        // EXPECT_THROW because the message has to be read as well.
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("exists already")) << e.message().toStdString();
    }
    // Built by hand, not with company(), so this code never gets into made and TearDown does not
    // try to drop it. The semicolon would end a statement if the code were pasted into SQL.
    companydb::NewCompany bad;
    bad.code = "x; DROP SCHEMA public";
    EXPECT_THROW(companydb::CreateCompany(server, *catalogue, bad), DbError);
    EXPECT_EQ(companydb::ListCompanies(*catalogue).size(), 1);
    // The company must still open with its tables, which shows that the refused duplicate did not
    // replace or drop the first one.
    EXPECT_TRUE(companydb::OpenCompany(server, a.code)->tableExists("tblLedger"));
}

TEST_P(CompaniesTest, LastEntryDateIsRecorded)
{
    auto catalogue = companydb::OpenCatalogue(server, true);
    const auto a = company("A");
    companydb::CreateCompany(server, *catalogue, a);
    // A moment without a fraction of a second, so the exact comparison below does not depend on
    // how finely an engine stores time.
    const QDateTime when(QDate(2026, 12, 1), QTime(0, 0));
    companydb::SetLastEntryDate(*catalogue, a.code, when);
    EXPECT_EQ(companydb::ListCompanies(*catalogue).at(0).lastEntryDate, when);
}

TEST(FirstRunTest, MakesTheCatalogueAndTheDemoCompanyOnSQLite)
{
    QTemporaryDir dir;
    ServerConfig server;
    // The engine is left at its default; the two .db files checked below show that this is SQLite.
    server.dataFolder = dir.path();
    companydb::EnsureFirstRun(server);
    EXPECT_TRUE(QFile::exists(dir.path() + "/SDStartup.db"));
    EXPECT_TRUE(QFile::exists(dir.path() + "/SDDemo63.db"));
    auto catalogue = companydb::OpenCatalogue(server, false);
    const auto list = companydb::ListCompanies(*catalogue);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].code, "SDDemo63");
    // The catalogue opened above is still open, so the second run also has to work beside another
    // connection.
    companydb::EnsureFirstRun(server);  // a second start makes nothing new
    EXPECT_EQ(companydb::ListCompanies(*catalogue).size(), 1);
}

// ---- bad input: one clear message, no data file changed -----------------------------------

TEST(ServerSettingTest, MissingUnreadableAndWrongSettingsAreNamed)
{
    // The steps share one settings path and build on each other: no file, then a folder of that
    // name, then real files. Their order matters.
    QFile::remove(ServerConfig::iniPath());
    ServerConfig cfg;
    QString why;
    EXPECT_EQ(ServerConfig::load(cfg, &why), ServerConfig::Status::Missing);
    EXPECT_TRUE(why.contains("ServerName.ini")) << why.toStdString();

    QDir().mkpath(ServerConfig::iniPath());  // a folder where the file should be
    EXPECT_EQ(ServerConfig::load(cfg, &why), ServerConfig::Status::Unreadable);
    EXPECT_TRUE(why.contains("cannot be read")) << why.toStdString();
    // The folder must go first, or the writes below could not open a file of the same name.
    QDir().rmdir(ServerConfig::iniPath());

    // WriteOnly empties the file, so each text replaces the one before. The QFile closes when the
    // lambda ends, which puts the text on disk before load reads it.
    auto write = [](const QByteArray& text) {
        QFile f(ServerConfig::iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("[Database]\nEngine=Oracle\n");
    EXPECT_EQ(ServerConfig::load(cfg, &why), ServerConfig::Status::Invalid);
    EXPECT_TRUE(why.contains("Oracle"));
    write("[Database]\nEngine=PostgreSQL\nServer=host=db password=secret\n");
    EXPECT_EQ(ServerConfig::load(cfg, &why), ServerConfig::Status::Invalid);
    EXPECT_TRUE(why.contains("password"));
    write("[Database]\nEngine=PostgreSQL\nServer=host=db dbname=shop\n");
    EXPECT_EQ(ServerConfig::load(cfg, &why), ServerConfig::Status::Ok);
    EXPECT_EQ(cfg.engine, Engine::PostgreSQL);
    EXPECT_EQ(cfg.pgConnInfo, "host=db dbname=shop");
}

TEST(ServerSettingTest, UnreachableServerGivesOneClearMessage)
{
    ConnectionConfig c;
    c.engine = Engine::PostgreSQL;
    // Needs no server: the address is the local machine, on a port where none is expected, and the
    // timeout limits the wait to about two seconds.
    c.pgConnInfo = "host=127.0.0.1 port=1 dbname=none connect_timeout=2";
    c.pgSchema = "sddemo63";
    try {
        Db::open(c);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isConnection());
        EXPECT_TRUE(e.message().contains("cannot be reached")) << e.message().toStdString();
    }
}

TEST(DataFileTest, DamagedFileIsRefusedAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/Broken.db";
    // 27 characters repeated 200 times give 5400 bytes, well beyond SQLite's 100-byte header, so
    // the file is refused for its content and not for being empty or short.
    const QByteArray garbage = QByteArray("this is no database at all ").repeated(200);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    ConnectionConfig c;
    c.sqliteFile = path;
    try {
        Db::open(c);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::NotADatabase);
        EXPECT_TRUE(e.message().contains("Broken.db"));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), garbage);
    // A write-ahead log beside the file would mean that the refused open had already begun to work
    // on it.
    EXPECT_FALSE(QFile::exists(path + "-wal"));
}

TEST(DataFileTest, ReadOnlyFileIsRefusedAndLeftAsItWas)
{
    QTemporaryDir dir;
    ServerConfig server;
    server.dataFolder = dir.path();
    auto catalogue = companydb::OpenCatalogue(server, true);
    // Closes the connection before the permissions change, so the next open starts from a finished
    // file and meets the read-only state itself.
    catalogue.reset();
    const QString path = server.catalogue().sqliteFile;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
    const qint64 size = QFileInfo(path).size();
    try {
        companydb::OpenCatalogue(server, true);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.kind(), DbError::Kind::ReadOnly);
        EXPECT_TRUE(e.message().contains("read-only")) << e.message().toStdString();
    }
    // A new QFileInfo is made because an existing one may hand back the size it has cached.
    EXPECT_EQ(QFileInfo(path).size(), size);
}

TEST(PathsTest, WindowsPathsMapUnderTheDataFolder)
{
    // The drive letter is dropped, the backslashes become slashes and the rest is put under the
    // home folder. In the second case the leading .. parts are dropped too, so the path cannot
    // climb out of that folder.
    EXPECT_EQ(sd::paths::mapWindowsPath("C:\\SDData\\Rates.txt"), sd::paths::home() + "/SDData/Rates.txt");
    EXPECT_EQ(sd::paths::mapWindowsPath("..\\..\\etc\\passwd"), sd::paths::home() + "/etc/passwd");
}
