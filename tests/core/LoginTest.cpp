/*
 * Drives Login and Relogin against a test company database and judges each attempt by the returned
 * bool, the message text, the global AppState and the rows of tblUserLog. The tests first write
 * settings, groups and users through the fixture, then log in. A success fills the state and
 * writes one log row; a failure must leave the previous user and the log as they were.
 */
#include "CoreFixture.h"

#include "core/CompanySettings.h"
#include "core/Settings.h"

using mdlLogin::Login;
using mdlLogin::LoginRequest;

class LoginTest : public CoreDbTest {
protected:
    LoginRequest request(const QString& user, const QString& password, const QString& company = "TESTCO")
    {
        return LoginRequest{company, "Test Company", user, password, QDate(2026, 6, 20)};
    }
    bool login(const LoginRequest& r, QString* message)
    {
        sd::ServerConfig server;
        return Login(server, r, message);
    }
    // Counts rows of the one action type, so other logged actions do not disturb the number.
    int loginRows() { return logRows("TypeofAction = ?", {"Login"}); }
};
SD_DB_TEST_SUITE(LoginTest);

TEST_P(LoginTest, SeededAdministratorLogsInWithTheSettingsDefaultPasswordAndStateIsLoaded)
{
    // The settings must be in place before the login, because the formats are built while it runs:
    // 3 decimals give "#0.000" for amounts and, with one more, "#0.0000" for rates, while
    // quantities stay at two.
    mdlMain::AppSetting(db(), "INTAMOUNTDECIMALS", true, "3");
    mdlMain::AppSetting(db(), "BLNSMS", true, "1");
    mdlMain::AppSetting(db(), "BLNTransTransform", true, "1");
    mdlMain::AppSetting(db(), "AlterCompanyCodeKey", true, "F9");
    mdlMain::AppSetting(db(), "STRCOMPANYSTATE", true, "Kerala");
    db().exec("UPDATE tblCompanyMaster SET Address = ?, KGST = ?", {"12 Market Road", "32AB"});
    // TESTCO stands as the source here, so it is the destination column of the row, BRANCH2, that
    // must turn up in gstrDestCompany.
    db().exec("INSERT INTO tbltransformation (DESTCOMPANYCODE, SOURCECOMPANYCODE) VALUES (?, ?)", {"BRANCH2", "TESTCO"});
    // Wiping the state proves that the values checked below come from the login and not from the
    // fixture. The system name is set after the wipe because the log row is expected to carry it.
    AppState = AppStateRecord{};
    AppState.gstrSystemName = "TESTPC";

    QString message;
    ASSERT_TRUE(login(request("admin", "TULIP"), &message)) << message.toStdString();
    EXPECT_EQ(AppState.gstrUserName, "ADMIN");
    EXPECT_EQ(AppState.gstrUserID, "1");
    EXPECT_TRUE(AppState.gblnAdminUser);
    EXPECT_EQ(AppState.gdtAppDate, QDate(2026, 6, 20));
    EXPECT_EQ(AppState.gstrCompanyName, "Test Company");
    EXPECT_EQ(AppState.gstrCompanyAddress, "12 Market Road");
    EXPECT_EQ(AppState.gstrCompanyState, "KERALA");
    // The login date of 20 June 2026 lies after 1 April, so the financial year starts in 2026 and
    // ends on 31 March 2027.
    EXPECT_EQ(AppState.gdtFYStart, QDate(2026, 4, 1));
    EXPECT_EQ(AppState.gdtFYEnd, QDate(2027, 3, 31));
    EXPECT_EQ(AppState.gstrAmountFormat, "#0.000");
    EXPECT_EQ(AppState.gstrRateFormat, "#0.0000") << "rates carry one decimal more than amounts";
    EXPECT_EQ(AppState.gstrQtyFormat, "#0.00");
    EXPECT_TRUE(AppState.gblnSMS);
    EXPECT_TRUE(AppState.gblnTaxEnabled);
    EXPECT_EQ(AppState.gstrSwitchCompanyKey, "F9");
    EXPECT_EQ(AppState.gstrDestCompany, "BRANCH2");
    EXPECT_EQ(gstrDatabaseName, "TESTCO");
    EXPECT_EQ(AppState.gstrAppExeName, "TESTCO");
    EXPECT_EQ(loginRows(), 1);
    const auto row = db().first("SELECT LoginName, SystemName, FormName FROM tblUserLog");
    EXPECT_EQ(row->text("LoginName"), "ADMIN");
    EXPECT_EQ(row->text("SystemName"), "TESTPC");
    EXPECT_TRUE(msgs().messages.empty());
}

TEST_P(LoginTest, AdministratorPasswordFollowsTheSettingUntilChanged)
{
    // Until the administrator has a password of their own, this setting is what is compared, so
    // "tulip" stops working as soon as "marigold" is written.
    mdlMain::AppSetting(db(), mdlUsers::kAdminPasswordKey, true, "marigold");
    QString message;
    EXPECT_FALSE(login(request("ADMIN", "tulip"), &message));
    EXPECT_TRUE(login(request("ADMIN", "marigold"), &message)) << message.toStdString();
    // From here the stored hash decides and the setting no longer opens the account. The quote in
    // the password would break a statement that had the text pasted into it.
    mdlUsers::SetPassword(db(), 1, "N3w'pass");
    const QString stored = db().scalar("SELECT pwd FROM tblUserMaster WHERE UserID = 1").toString();
    EXPECT_FALSE(stored.contains("N3w")) << "only a hash is stored";
    EXPECT_FALSE(login(request("ADMIN", "marigold"), &message));
    EXPECT_TRUE(login(request("ADMIN", "n3w'PASS"), &message));
}

TEST_P(LoginTest, BadInputIsRefusedWithAMessageAndChangesNothing)
{
    const qint64 group = addGroup("COUNTER", "SALES=110011100;");
    // The password is itself a piece of SQL. It must be handled as plain text both when stored and
    // when compared, which the successful login at the end shows.
    addUser("ANNA", "O'Brien\"; DROP TABLE tblUserLog; --", group);
    addUser("BLOCKED", "secret", group, false);
    struct Case {
        const char* user;
        const char* password;
        const char* company;
        const char* message;
    } cases[] = {
        {"", "tulip", "TESTCO", "Please enter User Name"},
        {"   ", "tulip", "TESTCO", "Please enter User Name"},
        {"ADMIN", "wrong", "TESTCO", "Invalid User Name or Password"},
        {"NOBODY", "tulip", "TESTCO", "Invalid User Name or Password"},
        {"ANNA", "' OR '1'='1", "TESTCO", "Invalid User Name or Password"},
        {"' OR '1'='1", "' OR '1'='1", "TESTCO", "Invalid User Name or Password"},
        {"BLOCKED", "secret", "TESTCO", "This user is blocked"},
        {"ADMIN", "tulip", "MISSINGCO", "The company MISSINGCO could not be opened."},
        {"ADMIN", "tulip", "", "Please select a company"},
    };
    // A marker name: a refused case that touched the state would overwrite it.
    AppState.gstrUserName = "PREVIOUS";
    for (const Case& c : cases) {
        QString message;
        EXPECT_FALSE(login(request(c.user, c.password, c.company), &message)) << c.user;
        EXPECT_TRUE(message.startsWith(c.message)) << c.user << ": " << message.toStdString();
    }
    EXPECT_EQ(AppState.gstrUserName, "PREVIOUS");
    // No condition is given, so a row of whatever action type would be counted.
    EXPECT_EQ(logRows(), 0) << "no login row on failure";
    QString message;
    EXPECT_TRUE(login(request("anna", "O'Brien\"; DROP TABLE tblUserLog; --"), &message)) << message.toStdString();
    EXPECT_FALSE(AppState.gblnAdminUser);
    EXPECT_EQ(AppState.gstrUserRights, "SALES=110011100;");
    EXPECT_EQ(loginRows(), 1);
}

TEST_P(LoginTest, ReloginOfAnExpiredSessionChecksThePasswordAndLogs)
{
    const qint64 group = addGroup("COUNTER", "SALES=110011100;");
    addUser("ANNA", "pass1", group);
    QString message;
    EXPECT_FALSE(mdlLogin::Relogin("ANNA", "nope", &message));
    // The session starts as ADMIN, and the wrong password must leave it so.
    EXPECT_EQ(AppState.gstrUserName, "ADMIN");
    EXPECT_TRUE(mdlLogin::Relogin("ANNA", "pass1", &message));
    EXPECT_EQ(AppState.gstrUserName, "ANNA");
    EXPECT_FALSE(AppState.gblnAdminUser);
    // Relogins are told from ordinary logins by this form name. A count of 1 after two attempts
    // means the refused one wrote nothing.
    EXPECT_EQ(logRows("FormName = ?", {"frmInterimPwd"}), 1);
}

TEST_P(LoginTest, ACompanyThatFailsToLoadLeavesThePreviousLoginWhole)
{
    const qint64 group = addGroup("COUNTER", "SALES=110011100;");
    addUser("ANNA", "pw", group);
    // The user and password are right, so the login gets past them and fails on the company data,
    // at the point where a half-loaded state could be left behind.
    db().exec("DROP TABLE tblCompanyMaster");
    // The address is kept, not a copy, to show afterwards that the same connection object is still
    // the current one.
    sd::Db* before = &sd::gcnCompany();
    AppState.gstrUserName = "PREVIOUS";
    QString message;
    EXPECT_FALSE(login(request("ANNA", "pw"), &message));
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(&sd::gcnCompany(), before);
    EXPECT_EQ(AppState.gstrUserName, "PREVIOUS");
    EXPECT_EQ(logRows(), 0);
}
