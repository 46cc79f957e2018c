/*
 * Drives the log-in through the company services that InstallLoginServices registers with
 * mdlLogin: open the catalogue, list its companies, then log in to one of them. The services, the
 * startup and company connections and the application state are shared by the whole process, so
 * the fixture resets the state before each test and closes and clears the rest afterwards. The
 * tests cover a refused and an accepted password, the day's automatic backup, the first run of an
 * installation, and a listed company whose database is empty or missing.
 */
#include "companydb/Backup.h"
#include "companydb/Companies.h"
#include "companydb/LoginServices.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/users/Login.h"
#include "platform/AppPaths.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace sd;

namespace {
// The first log-in of a new user: the catalogue's companies, then ADMIN into one of them.
class LoginServicesTest : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        SD_REQUIRE_ENGINE(GetParam());
        sdtest::resetAppState();
        server.engine = GetParam();
        server.dataFolder = dir.path();
        server.pgConnInfo = sdtest::pgConnInfo();
        static int n = 0;
        tag = QString("l%1x%2").arg(QCoreApplication::applicationPid()).arg(++n);
        server.catalogueName = "cat_" + tag;
        companydb::InstallLoginServices();
    }
    void TearDown() override
    {
        // The shared connections must be closed before the drops, as they may still be open on the
        // very databases being removed.
        sd::closeConnections();
        mdlLogin::setCompanyServices({});
        // The code stays empty until a test picks one; without this check a test that stopped
        // earlier would have a company with an empty code dropped.
        if (!code.isEmpty())
            Db::drop(server.company(code));
        Db::drop(server.catalogue());
    }
    QTemporaryDir dir;
    ServerConfig server;
    QString tag, code;
    sdtest::MessageRecorder msgs;
};
SD_DB_TEST_SUITE(LoginServicesTest);
}  // namespace

TEST_P(LoginServicesTest, ListedCompanyOpensForTheSeededAdministrator)
{
    const auto& s = mdlLogin::companyServices();
    {
        // This connection ends with the block, so what follows sees the company just as a newly
        // started program would, through its own connection.
        auto catalogue = companydb::OpenCatalogue(server, true);
        code = "Shop" + tag;
        companydb::CreateCompany(server, *catalogue, {code, "Corner Shop", "1 Main Street", QDate(2026, 4, 1)});
    }
    sd::setStartupConnection(s.openCatalogue(server));
    const auto companies = s.listCompanies(sd::gcnStartup());
    ASSERT_EQ(companies.size(), 1);
    EXPECT_EQ(companies[0].name, "Corner Shop");

    QString message;
    // The first attempt differs from the later one just in its password, so its refusal can come
    // from nothing else.
    mdlLogin::LoginRequest r{companies[0].code, companies[0].name, "ADMIN", "wrong", QDate(2026, 6, 1)};
    EXPECT_FALSE(mdlLogin::Login(server, r, &message));
    EXPECT_EQ(message, "Invalid User Name or Password");
    EXPECT_FALSE(sd::hasCompanyConnection()) << "a failed login opens nothing";
    r.password = "tulip";
    // The company asks for automatic backups: the server computer makes the day's first at the login.
    Db::open(server.company(code))->exec("INSERT INTO tblAppSettings (KeyName, ValueName) VALUES ('BLNAUTOBACKUP', '1')");
    ASSERT_TRUE(mdlLogin::Login(server, r, &message)) << message.toStdString();
    EXPECT_EQ(AppState.gstrCompanyName, "Corner Shop");
    EXPECT_EQ(gstrDatabaseName, code);
    // One row after one refused and one accepted attempt: the refused one leaves no Login entry.
    EXPECT_EQ(sd::gcnCompany().scalar("SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = ?", {"Login"}).toInt(), 1);
    EXPECT_EQ(companydb::BackupsOf(sd::paths::backup(), code, true).size(), 1);
    // A second log-in on the same day, made while the company is already open, must succeed and
    // add no further backup.
    ASSERT_TRUE(mdlLogin::Login(server, r, &message)) << message.toStdString();
    EXPECT_EQ(companydb::BackupsOf(sd::paths::backup(), code, true).size(), 1);
}

TEST(LoginServicesFirstRunTest, NewInstallationListsTheDemoCompany)
{
    // Declared first and so destroyed last, after the catalogue connection that uses a file in it
    // has closed.
    QTemporaryDir dir;
    ServerConfig server;
    server.dataFolder = dir.path();
    companydb::InstallLoginServices();
    const auto& s = mdlLogin::companyServices();
    s.firstRun(server);
    auto catalogue = s.openCatalogue(server);
    const auto companies = s.listCompanies(*catalogue);
    ASSERT_EQ(companies.size(), 1);
    EXPECT_EQ(companies[0].code, "SDDemo63");
    EXPECT_EQ(companies[0].name, "StoreDesk Demo Company");
    // This test has no fixture, so it must clear the shared services itself or they would stay
    // installed for the tests that follow.
    mdlLogin::setCompanyServices({});
}

// The catalogue keeps its entry while the database behind it is emptied or removed. The log-in
// must then fail, name the place it looked in, and leave that place as it found it, rather than
// build a new company there.
TEST_P(LoginServicesTest, AListedCompanyWhoseDatabaseIsEmptyOrGoneIsRefusedNeverMadeAnew)
{
    code = "Shop" + tag;
    {
        auto catalogue = companydb::OpenCatalogue(server, true);
        companydb::CreateCompany(server, *catalogue, {code, "Corner Shop", "1 Main Street", QDate(2026, 4, 1)});
    }
    const ConnectionConfig cfg = server.company(code);
    const QString where = GetParam() == Engine::SQLite ? cfg.sqliteFile : cfg.pgSchema;
    // Counts through the catalogue's connection because the company's own schema may be gone. It
    // is called just in the PostgreSQL branch below.
    auto tables = [&] {
        auto probe = Db::open(GetParam() == Engine::SQLite ? cfg : server.catalogue());
        return probe->scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = ?", {cfg.pgSchema}).toInt();
    };
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "missing" : "empty");
        // Each round starts from nothing; the empty case then puts back a bare file or schema, and
        // the missing case leaves it so.
        Db::drop(cfg);
        if (!gone) {
            if (GetParam() == Engine::SQLite) {
                QFile f(cfg.sqliteFile);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));  // a file of 0 bytes
            } else {
                Db::open(server.catalogue())->exec("CREATE SCHEMA " + cfg.pgSchema);
            }
        }
        QString message;
        // The right password for the seeded user, so the refusal must come from the state of the
        // database.
        mdlLogin::LoginRequest r{code, "Corner Shop", "ADMIN", "tulip", QDate(2026, 6, 1)};
        EXPECT_FALSE(mdlLogin::Login(server, r, &message));
        EXPECT_TRUE(message.contains(where)) << message.toStdString();
        EXPECT_FALSE(sd::hasCompanyConnection());
        if (GetParam() == Engine::SQLite) {
            EXPECT_EQ(QFile::exists(cfg.sqliteFile), !gone);
            // Holds in both rounds, since QFileInfo gives size 0 for a missing file too; the line
            // above tells the two apart.
            EXPECT_EQ(QFileInfo(cfg.sqliteFile).size(), 0);
        } else {
            EXPECT_EQ(Db::exists(cfg), !gone);
            EXPECT_EQ(tables(), 0);
        }
    }
}
