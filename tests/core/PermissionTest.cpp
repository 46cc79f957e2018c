/*
 * Follows a rights decision through a live session. CheckPermission answers from the user in
 * AppState and, on a refusal, may show a message and offer a change of user, whose success turns
 * the answer to true. CheckedAction puts the same check in front of a piece of work and logs the
 * entry that the work returns. The tests set the session with actAs, queue the answers to the
 * change-user dialog in authorisers, and read prompts, messages and log rows afterwards.
 */
#include "CoreFixture.h"

using mdlControlManager::CheckPermission;

class PermissionTest : public CoreDbTest {};
SD_DB_TEST_SUITE(PermissionTest);

TEST_P(PermissionTest, OpenRightOfAWindowKeyDecidesAndRefusalShowsTheMessage)
{
    // The fifth flag alone is enough to open the window, and the key matches although it is asked
    // for in mixed case with a blank.
    actAs("ANNA", "STOCKHISTORY=000010000;");
    EXPECT_TRUE(CheckPermission(mdlRights::Open, "Stock History", false, QDate()));
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_FALSE(CheckPermission(mdlRights::Open, "Sales Report", false, QDate()));
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_EQ(msgs().last(), "User Permission denied for all Activities.");
    EXPECT_EQ(msgs().messages.back().icon, sd::MsgIcon::Critical);
    EXPECT_EQ(prompts, QStringList{"Change user"}) << "another user is offered";
    // Before, the key was absent from the rights; here it is present with its flags all zero. Both
    // must be refused.
    actAs("BEN", "SALESREPORT=000000000;");
    EXPECT_FALSE(CheckPermission(mdlRights::Open, "Sales Report", false, QDate()));
}

TEST_P(PermissionTest, AdministratorsPassEverything)
{
    // Two separate ways to be an administrator are tried: the name "admin" with the flag off and
    // no rights, then another name with the flag on.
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
    // The date right is refused quietly even with the third argument false, while the Delete below
    // is quiet because that argument is true. Neither may offer another user.
    EXPECT_FALSE(CheckPermission(mdlRights::DateEditable, "Sales", false, QDate()));
    EXPECT_FALSE(CheckPermission(mdlRights::Delete, "AllowDiscountInSales", true, QDate()));
    EXPECT_TRUE(msgs().messages.empty());
    EXPECT_TRUE(prompts.isEmpty());
}

TEST_P(PermissionTest, EditOfTodaysVoucherUnderTheCurrentDayRight)
{
    // The stored key has a blank and the first call asks without it, yet they match. Its eighth
    // flag covers vouchers of the application date only, so the same edit one day back is refused.
    actAs("ANNA", "SALES=100011101;POS BILLING=100011110;");
    EXPECT_TRUE(CheckPermission(mdlRights::Edit, "POSBilling", false, AppState.gdtAppDate));
    EXPECT_FALSE(CheckPermission(mdlRights::Edit, "POS Billing", false, AppState.gdtAppDate.addDays(-1)));
    EXPECT_EQ(msgs().last(), "User Permission denied for Updation.");
    msgs().clear();
    // With the day restriction a refused edit goes straight to the change-user dialog.
    EXPECT_FALSE(CheckPermission(mdlRights::Edit, "Sales", false, AppState.gdtAppDate));
    EXPECT_TRUE(msgs().messages.empty());
    // One prompt came from the edit of yesterday's voucher and one from the restricted edit; the
    // allowed edit asked nothing.
    EXPECT_EQ(prompts.size(), 2);
}

// A refused right offers a change of user: one who has the right logs in and the session is theirs
// (the main window told); one refused is told why and the first user stays as they were.
TEST_P(PermissionTest, AChangeToAUserWithTheRightSucceedsAndARefusedOneLeavesTheFirstUser)
{
    // The managers have the second, third and fourth flags that the clerks lack, so changing from
    // one clerk to another cannot help with a Delete.
    const qint64 clerks = addGroup("CLERKS", "SALES=100011100;");
    const qint64 managers = addGroup("MANAGERS", "SALES=111111100;");
    addUser("CLERK2", "c2", clerks);
    addUser("MANAGER", "m1", managers);
    int told = 0;
    mdlLogin::setUserChangedHook([&told] { ++told; });
    const struct {
        std::optional<mdlControlManager::Credentials> who;
        int action;
        bool allowed;
        const char* message;  // the last told; "" for nothing after the refusal of CLERK1
        const char* userAfter;
    } cases[] = {
        {mdlControlManager::Credentials{"MANAGER", "M1"}, mdlRights::Delete, true, "", "MANAGER"},
        {mdlControlManager::Credentials{"ADMIN", "tulip"}, mdlRights::Cancel, true, "", "ADMIN"},
        {mdlControlManager::Credentials{"CLERK2", "c2"}, mdlRights::Delete, false, "User Permission denied for Deletion.",
         "CLERK1"},
        {mdlControlManager::Credentials{"MANAGER", "wrong"}, mdlRights::Cancel, false, "Invalid User Name or Password",
         "CLERK1"},
        {std::nullopt, mdlRights::Cancel, false, "", "CLERK1"},  // cancelled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userAfter);
        // Each round has to start from CLERK1 again, as an allowed case leaves the session with
        // the other user.
        actAs("CLERK1", "SALES=100011100;");
        msgs().clear();
        told = 0;
        // Rows of earlier rounds stay in the log, so the relogin is measured as a difference.
        const int logins = logRows("FormName = ?", {"frmInterimPwd"});
        // The answer must be queued before the call, since CheckPermission asks for it while it
        // runs.
        authorisers.push_back(c.who);
        EXPECT_EQ(CheckPermission(c.action, "Sales", false, QDate()), c.allowed);
        // The refusal of CLERK1 comes first in every case, even when the change of user then
        // succeeds. The 27 characters end just before the word for the action, so one text serves
        // Delete and Cancel alike.
        EXPECT_EQ(msgs().messages.front().text.left(27), "User Permission denied for ");
        // An empty text in the table means that the first refusal is also the only message.
        if (*c.message)
            EXPECT_EQ(msgs().last(), c.message);
        else
            EXPECT_EQ(msgs().messages.size(), 1u) << msgs().last().toStdString();
        EXPECT_EQ(AppState.gstrUserName, c.userAfter);
        EXPECT_EQ(told, c.allowed ? 1 : 0);
        EXPECT_EQ(logRows("FormName = ?", {"frmInterimPwd"}) - logins, c.allowed ? 1 : 0);
    }
    // Changed to the manager, the session goes on with the manager's rights: nothing more is asked.
    actAs("CLERK1", "SALES=100011100;");
    authorisers.push_back(mdlControlManager::Credentials{"MANAGER", "m1"});
    ASSERT_TRUE(CheckPermission(mdlRights::Delete, "Sales", false, QDate()));
    prompts.clear();
    EXPECT_TRUE(CheckPermission(mdlRights::Edit, "Sales", false, QDate()));
    EXPECT_TRUE(prompts.isEmpty());
    // The hook holds a reference to the local counter, so it has to be removed before the test
    // ends or a later change of user would write to a dead variable.
    mdlLogin::setUserChangedHook({});
}

TEST_P(PermissionTest, CheckedActionLogsOnlyWhatRan)
{
    actAs("ANNA", "SALES=110011100;");
    int ran = 0;
    // The work returns the entry to be logged, so the log text can be made from what was really
    // done; without the right it is not called at all.
    auto work = [&] {
        ++ran;
        return mdlMain::UserLogEntry{"Sales", "frmEasySales", "old", "VchNo : 5", "", "", "5"};
    };
    EXPECT_TRUE(mdlControlManager::CheckedAction(mdlRights::New, "Sales", QDate(), work));
    // The third flag is 0, so Delete is refused before the work starts and both the counter and
    // the log stay at 1.
    EXPECT_FALSE(mdlControlManager::CheckedAction(mdlRights::Delete, "Sales", QDate(), work));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(db().first("SELECT TypeofAction, LoginName, RefID FROM tblUserLog")->text("TypeofAction"), "New");
    // The second flag grants Edit, so the work does start. Its exception reaches the caller
    // unchanged, and no entry was returned that could be logged.
    EXPECT_THROW(mdlControlManager::CheckedAction(mdlRights::Edit, "Sales", QDate(),
                                                  []() -> mdlMain::UserLogEntry { throw sd::DbError(sd::DbError::Kind::Other, "x"); }),
                 sd::DbError);
    EXPECT_EQ(logRows(), 1) << "a failed save is not logged";
}

TEST_P(PermissionTest, UserLogCutsTextsAndWarnsOfAMissingFormName)
{
    // The empty third argument is the missing form name, which brings up the message but does not
    // stop the row. The texts of 150, 601 and 700 characters are cut to 100, 500 and 500, and
    // action 4 is stored as "Delete".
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
    // Each type from 0 to 7 needs a word, or its log rows would have a blank TypeofAction.
    for (int t = 0; t <= 7; ++t)
        EXPECT_FALSE(mdlMain::ActionTypeWord(t).isEmpty());
    EXPECT_EQ(mdlMain::ActionTypeWord(7), "Logout");
}
