#include "CoreFixture.h"

using mdlControlManager::CheckPermission;

class PermissionTest : public CoreDbTest {};
SD_DB_TEST_SUITE(PermissionTest);

TEST_P(PermissionTest, OpenRightOfAWindowKeyDecidesAndRefusalShowsTheMessage)
{
    actAs("ANNA", "STOCKHISTORY=000010000;");
    EXPECT_TRUE(CheckPermission(mdlRights::Open, "Stock History", false, QDate()));
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_FALSE(CheckPermission(mdlRights::Open, "Sales Report", false, QDate()));
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().last(), "User Permission denied for all Activities.");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Critical);
    EXPECT_EQ(prompts, QStringList{"Change user"}) << "another user is offered";
    actAs("BEN", "SALESREPORT=000000000;");
    EXPECT_FALSE(CheckPermission(mdlRights::Open, "Sales Report", false, QDate()));
}

TEST_P(PermissionTest, AdministratorsPassEverything)
{
    AppState.gblnAdminUser = false;
    AppState.gstrUserRights.clear();
    AppState.gstrUserName = "admin";
    EXPECT_TRUE(CheckPermission(mdlRights::Delete, "Anything", false, QDate()));
    actAs("BOSS", "");
    AppState.gblnAdminUser = true;
    EXPECT_TRUE(CheckPermission(mdlRights::Delete, "Anything", false, QDate()));
    EXPECT_TRUE(msgs().messages.empty());
}

TEST_P(PermissionTest, SilentAndDateRightsAnswerWithoutMessage)
{
    actAs("ANNA", "SALES=110011000;");
    EXPECT_FALSE(CheckPermission(mdlRights::DateEditable, "Sales", false, QDate()));
    EXPECT_FALSE(CheckPermission(mdlRights::Delete, "AllowDiscountInSales", true, QDate()));
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_P(PermissionTest, EditOfTodaysVoucherUnderTheCurrentDayRight)
{
    actAs("ANNA", "SALES=100011101;POS BILLING=100011110;");
    EXPECT_TRUE(CheckPermission(mdlRights::Edit, "POSBilling", false, AppState.gdtAppDate));
    EXPECT_FALSE(CheckPermission(mdlRights::Edit, "POS Billing", false, AppState.gdtAppDate.addDays(-1)));
    EXPECT_EQ(msgs().last(), "User Permission denied for Updation.");
    msgs().clear();
    // With the day restriction a refused edit goes straight to the change-user dialog.
    EXPECT_FALSE(CheckPermission(mdlRights::Edit, "Sales", false, AppState.gdtAppDate));
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_EQ(prompts.size(), 2);
}

TEST_P(PermissionTest, AnotherUserMayAuthorise)
{
    const qint64 clerks = addGroup("CLERKS", "SALES=100011100;");
    const qint64 managers = addGroup("MANAGERS", "SALES=111111100;");
    addUser("CLERK2", "c2", clerks);
    addUser("MANAGER", "m1", managers);
    actAs("CLERK1", "SALES=100011100;");

    authorisers.push_back(mdlControlManager::Credentials{"MANAGER", "M1"});
    EXPECT_TRUE(CheckPermission(mdlRights::Delete, "Sales", false, QDate()));
    EXPECT_EQ(msgs().messages.front().text, "User Permission denied for Deletion.");

    msgs().clear();
    authorisers.push_back(mdlControlManager::Credentials{"CLERK2", "c2"});
    EXPECT_FALSE(CheckPermission(mdlRights::Delete, "Sales", false, QDate())) << "that user lacks the right too";
    EXPECT_EQ(msgs().last(), "User Permission denied for Deletion.");

    msgs().clear();
    authorisers.push_back(mdlControlManager::Credentials{"MANAGER", "wrong"});
    EXPECT_FALSE(CheckPermission(mdlRights::Cancel, "Sales", false, QDate()));
    EXPECT_TRUE(msgs().saw("Invalid User Name or Password"));

    authorisers.push_back(mdlControlManager::Credentials{"ADMIN", "tulip"});
    EXPECT_TRUE(CheckPermission(mdlRights::Cancel, "Sales", false, QDate()));
    authorisers.push_back(std::nullopt);  // cancelled
    EXPECT_FALSE(CheckPermission(mdlRights::Cancel, "Sales", false, QDate()));
    EXPECT_EQ(AppState.gstrUserName, "CLERK1") << "authorising does not change the logged-in user";
}

TEST_P(PermissionTest, CheckedActionLogsOnlyWhatRan)
{
    actAs("ANNA", "SALES=110011100;");
    int ran = 0;
    auto work = [&] {
        ++ran;
        return mdlMain::UserLogEntry{"Sales", "frmEasySales", "old", "VchNo : 5", "", "", "5"};
    };
    EXPECT_TRUE(mdlControlManager::CheckedAction(mdlRights::New, "Sales", QDate(), work));
    EXPECT_FALSE(mdlControlManager::CheckedAction(mdlRights::Delete, "Sales", QDate(), work));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(db().first("SELECT TypeofAction, LoginName, RefID FROM tblUserLog")->text("TypeofAction"), "New");
    EXPECT_THROW(mdlControlManager::CheckedAction(mdlRights::Edit, "Sales", QDate(),
                                                  []() -> mdlMain::UserLogEntry { throw sd::DbError(sd::DbError::Kind::Other, "x"); }),
                 sd::DbError);
    EXPECT_EQ(logRows(), 1) << "a failed save is not logged";
}

TEST_P(PermissionTest, UserLogCutsTextsAndWarnsOfAMissingFormName)
{
    mdlMain::LogUserAction(4, QString(150, 'a'), QString(), QString(600, 'o') + "'", QString(700, 'n'), "snapNew", "snapOld", "77");
    EXPECT_EQ(msgs().last(), "PLease pass name of form");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Critical);
    const auto r = db().first("SELECT * FROM tblUserLog");
    ASSERT_TRUE(r.has_value()) << "the row is written all the same";
    EXPECT_EQ(r->text("Action").size(), 100);
    EXPECT_EQ(r->text("OldData").size(), 500);
    EXPECT_EQ(r->text("NewData").size(), 500);
    EXPECT_EQ(r->text("TypeofAction"), "Delete");
    EXPECT_EQ(r->text("RECREATEDATANEW"), "snapNew");
    EXPECT_EQ(r->text("RECREATEDATAOLD"), "snapOld");
    EXPECT_EQ(r->text("RefID"), "77");
    EXPECT_EQ(r->text("LoginName"), "ADMIN");
    EXPECT_EQ(r->date("DateOf"), QDate::currentDate());
    for (int t = 0; t <= 7; ++t)
        EXPECT_FALSE(mdlMain::ActionTypeWord(t).isEmpty());
    EXPECT_EQ(mdlMain::ActionTypeWord(7), "Logout");
}
