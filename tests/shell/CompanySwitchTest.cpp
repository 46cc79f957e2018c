// The switch between the two companies of the transformation pairing as a user meets it from the
// main window: the stored short key on the Explorer and the toolbar's "Switch" flip the program
// between them with every window closed; the user must be there and active, with that company's
// rights; a pairing with this company itself ends the program.
#include "companydb/Companies.h"
#include "companydb/LoginServices.h"
#include "core/AppState.h"
#include "core/CompanySettings.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/users/Users.h"
#include "shell/explorer/Launcher.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// Fixture with three companies: TESTCO paired with DEST, and THIRD outside the pair. SetUp
// prepares the databases, logs ADMIN in to TESTCO and shows the main window. The tests then switch
// by key, button or command and look at gstrDatabaseName, AppState and the company connection to
// see where the program landed.
class CompanySwitchTest : public sdtest::MainWindowOverCompanies {
protected:
    void SetUp() override
    {
        sdtest::MainWindowOverCompanies::SetUp();
        // A fatal failure or skip in the base class only leaves the base SetUp, so it has to be
        // checked here before server and catalogue are used.
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const char* code : {"DEST", "THIRD"})
            companydb::CreateCompany(server, *catalogue,
                                     {QString::fromLatin1(code), QString::fromLatin1(code) + QStringLiteral(" Company"), QString(),
                                      QDate(2026, 4, 1)});
        // TESTCO paired with DEST, switched by Ctrl+G.
        auto src = open(QStringLiteral("TESTCO"));
        // The pairing must be stored before login() runs, because login reads it into AppState.
        // The setup's own connection is let go first, and login opens another.
        pair(*src, QStringLiteral("DEST"));
        src.reset();
        sd::currentServer() = server;
        sd::setStartupConnection(companydb::OpenCatalogue(server, false));
        companydb::InstallLoginServices();
        login(QStringLiteral("TESTCO"), QStringLiteral("ADMIN"));
        shell::registerShell();
        // The window comes last, once the company, user and settings are in place. The callback
        // counts requests to end the program, so a test can check for one and carry on.
        showMain([this] { ++ends_; });
    }
    // Stores the switch setting, the key Ctrl+G and a single pairing row. Older rows are deleted
    // first so that dest is the only destination. The source is always TESTCO, whichever database
    // is passed.
    static void pair(sd::Db& db, const QString& dest)
    {
        mdlMain::WriteAppSetting(db, QString::fromLatin1(mdlMain::keys::TransTransform), QStringLiteral("1"));
        mdlMain::WriteAppSetting(db, QString::fromLatin1(mdlMain::keys::SwitchCompanyKey), QStringLiteral("Ctrl+G"));
        db.exec("DELETE FROM tbltransformation");
        db.exec("INSERT INTO tbltransformation (DESTCOMPANYCODE, SOURCEVCHTYPEID, DESTINATIONVCHTYPEID, SOURCECOMPANYCODE) "
                "VALUES (?, 1, 1, 'TESTCO')",
                {dest});
    }
    // As the login leaves the program: the company open, the user's rights, the pairing read.
    void login(const QString& code, const QString& user)
    {
        // The connection is set first because the user lookup and both loading calls below read
        // through sd::gcnCompany().
        sd::setCompanyConnection(open(code));
        gstrDatabaseName = AppState.gstrCompanyCode = AppState.gstrAppExeName = code;
        const auto u = mdlUsers::FindUser(sd::gcnCompany(), user);
        // A missing user ends only this helper, not the calling test; the lines below depend on u.
        ASSERT_TRUE(u);
        AppState.gstrUserName = u->userName;
        AppState.gstrUserRights = u->rights;
        AppState.gblnAdminUser = u->admin;
        mdlMain::LoadCompanySettings(sd::gcnCompany());
        mdlMain::GetSourceDestCompany(sd::gcnCompany());
    }
    // A user of the company's CLERKS group (rights as given), active or blocked.
    void clerk(const QString& code, const QString& rights, bool active)
    {
        auto db = open(code);
        mdlUsers::GroupRecord g{0, QStringLiteral("CLERKS"), rights, false};
        // The group is saved before the user because the user record takes its id from g, which
        // starts at 0.
        mdlUsers::SaveGroup(*db, g);
        mdlUsers::UserRecord u;
        u.userName = QStringLiteral("CLERK");
        u.groupId = g.id;
        u.active = active;
        mdlUsers::SaveUser(*db, u, QStringLiteral("pw"));
    }
    // Finds the action by its object name and gives null if the toolbar has none, so a test should
    // check it before the first use.
    QAction* switchButton() const { return main_->tblMain->findChild<QAction*>(QStringLiteral("tblSwitch")); }
    void press(int key, Qt::KeyboardModifiers mods)
    {
        // The key goes to the Explorer's list, where a user's key press would arrive, so the
        // window's own key handling is tested.
        QTest::keyClick(main_->explorer()->lsvExplorer, static_cast<Qt::Key>(key), mods);
    }
    // Counts visible child windows apart from the Explorer, which stays open through a switch.
    // After a successful switch the result must be 0.
    int openWindows() const
    {
        int n = 0;
        for (QMdiSubWindow* s : main_->mdiArea->subWindowList())
            if (s->widget() != main_->explorer() && s->isVisible())
                ++n;
        return n;
    }

    // Number of times the main window has asked for the program to end; an ordinary switch leaves
    // it at 0.
    int ends_ = 0;
};
SD_DB_TEST_SUITE(CompanySwitchTest);

}  // namespace

// Needs no company or window, so it is a plain test. An empty text means that the combination
// cannot serve as a switch key.
TEST(SwitchKeyText, OnlyCtrlAndCtrlShiftWithALetterDigitOrFunctionKey)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
    };
    // The keypad modifier is ignored, so Ctrl with keypad 7 gives "Ctrl+7". Alt rules a key out
    // even together with Ctrl, and Shift alone is not enough. F12 is accepted while F13 is not.
    const Case cases[] = {
        {Qt::Key_G, Qt::ControlModifier, "Ctrl+G"},
        {Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+G"},
        {Qt::Key_7, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+7"},
        {Qt::Key_F5, Qt::ControlModifier, "Ctrl+F5"},
        {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+F12"},
        {Qt::Key_G, Qt::AltModifier, ""},
        {Qt::Key_G, Qt::ControlModifier | Qt::AltModifier, ""},
        {Qt::Key_G, Qt::ShiftModifier, ""},
        {Qt::Key_G, Qt::NoModifier, ""},
        {Qt::Key_F13, Qt::ControlModifier, ""},
        {Qt::Key_Return, Qt::ControlModifier, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::SwitchKeyText(c.key, c.mods), QString::fromLatin1(c.text)) << c.text << " key " << c.key;
}

TEST_P(CompanySwitchTest, KeyAndButtonFlipBetweenThePairWithWindowsClosed)
{
    // This item exists only in DEST, so looking it up later proves which database the program's
    // connection really uses, beyond the names on display.
    open(QStringLiteral("DEST"))->exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (7001, 'DONLY', 'DEST ONLY')");
    QAction* button = switchButton();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    // An ordinary child window, there so that the switch has something to close.
    auto* other = new QWidget;
    other->setWindowTitle(QStringLiteral("Notes"));
    main_->showChild(other);
    ASSERT_EQ(openWindows(), 1);

    // Keys other than the stored one do nothing.
    for (const auto mods : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::ControlModifier | Qt::ShiftModifier})
        press(Qt::Key_G, mods);
    // Alt+G and Ctrl+Shift+G share the letter with the stored Ctrl+G, so the modifiers must match
    // as well.
    EXPECT_EQ(gstrDatabaseName, QStringLiteral("TESTCO"));

    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(gstrDatabaseName, QStringLiteral("DEST"));
    EXPECT_EQ(AppState.gstrCompanyName, QStringLiteral("DEST Company"));
    EXPECT_EQ(main_->stbPanels[2]->text(), QStringLiteral("DEST Company (DEST)"));
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("StoreDesk 6.3 - DEST Company (DEST)"));
    // The button's picture tells the side: 29 while in DEST, 28 once back in TESTCO.
    EXPECT_EQ(button->property("Image").toInt(), 29);
    EXPECT_EQ(openWindows(), 0);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(sd::gcnCompany().scalar("SELECT ItemName FROM tblItemMaster WHERE ItemID = 7001").toString(),
              QStringLiteral("DEST ONLY"));
    EXPECT_EQ(ends_, 0);

    // DEST stores no pairing of its own: the pair read at login brings the program back.
    button->trigger();
    EXPECT_EQ(gstrDatabaseName, QStringLiteral("TESTCO"));
    EXPECT_EQ(main_->stbPanels[2]->text(), QStringLiteral("Test Company (TESTCO)"));
    EXPECT_EQ(button->property("Image").toInt(), 28);
    // An invalid value means no row was found, so the connection has left DEST.
    EXPECT_FALSE(sd::gcnCompany().scalar("SELECT ItemName FROM tblItemMaster WHERE ItemID = 7001").isValid());

    // From a third company the switch goes to the source.
    login(QStringLiteral("THIRD"), QStringLiteral("ADMIN"));
    // The pair is set by hand because THIRD stores none. This has to follow login(), which reads
    // the pairing of the company it opens.
    AppState.gstrSourceCompany = QStringLiteral("TESTCO");
    AppState.gstrDestCompany = QStringLiteral("DEST");
    button->trigger();
    EXPECT_EQ(gstrDatabaseName, QStringLiteral("TESTCO"));
}

// A switch takes the user along by name. It is refused if that name is missing or blocked in the
// other company, and otherwise the rights stored there replace the present ones.
TEST_P(CompanySwitchTest, TheUserMustBeThereAndActiveAndTakesItsRightsThere)
{
    clerk(QStringLiteral("TESTCO"), QStringLiteral("SALES=111111111;"), true);
    login(QStringLiteral("TESTCO"), QStringLiteral("CLERK"));
    struct Step {
        const char* label;
        bool inDest, active;
        const char* destRights;
        const char* landsIn;
    };
    // The order matters. The first step needs a DEST where CLERK was never created, and both
    // refusals leave the program in TESTCO, where the next step starts. The step that succeeds
    // therefore comes last.
    const Step steps[] = {
        {"missing in the destination", false, true, "", "TESTCO"},
        {"blocked in the destination", true, false, "SALES=100000000;", "TESTCO"},
        {"active there, with the rights it has there", true, true, "SALES=100000000;", "DEST"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        // Any CLERK and group left in DEST by an earlier step are removed, so that clerk() creates
        // them afresh with this step's rights and state. On the second step there is nothing to
        // delete yet.
        if (s.inDest) {
            auto dest = open(QStringLiteral("DEST"));
            dest->exec("DELETE FROM tblUserMaster WHERE UserName = 'CLERK'");
            dest->exec("DELETE FROM tblUserGroup WHERE GroupName = 'CLERKS'");
            dest.reset();
            clerk(QStringLiteral("DEST"), QString::fromLatin1(s.destRights), s.active);
        }
        // Cleared so that the checks below see only the messages of this step.
        msgs->clear();
        main_->RunCommand(QStringLiteral("Switch"));
        EXPECT_EQ(gstrDatabaseName, QString::fromLatin1(s.landsIn));
        if (QLatin1String(s.landsIn) == QLatin1String("TESTCO")) {
            EXPECT_EQ(msgs->last(), QStringLiteral("Please relogin. unable to authenticate"));
            // A refusal must leave the session as it was: the rights are still those of TESTCO,
            // and the company connection still answers.
            EXPECT_EQ(AppState.gstrUserRights, QStringLiteral("SALES=111111111;"));
            EXPECT_TRUE(sd::gcnCompany().scalar("SELECT 1 FROM tblUserMaster WHERE UserName = 'CLERK'").isValid());
        } else {
            EXPECT_TRUE(msgs->messages.empty());
            // In TESTCO all nine flags were set; here only the first is, so the rights were
            // replaced and not merged.
            EXPECT_EQ(AppState.gstrUserRights, QStringLiteral("SALES=100000000;"));
        }
    }
}

TEST_P(CompanySwitchTest, APairingWithThisCompanyItselfEndsTheProgram)
{
    // Set straight into AppState, in place of the DEST that login read from the stored pairing.
    AppState.gstrDestCompany = QStringLiteral("<OWN COMPANY>");
    main_->RunCommand(QStringLiteral("Switch"));
    EXPECT_TRUE(msgs->saw("Please relogin. unable to authenticate"));
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(sd::hasCompanyConnection());
    // The program's own connection is closed by now, so the log is read through a new one. Exactly
    // one logout must have been written.
    EXPECT_EQ(open(QStringLiteral("TESTCO"))->scalar("SELECT COUNT(*) FROM tblUserLog WHERE NewData = 'User Logged out'").toInt(), 1);
}

// The button needs both the setting and a destination. Each is taken away separately, with the
// setting restored before the destination is cleared, so that either one alone is shown to hide
// it.
TEST_P(CompanySwitchTest, TheButtonIsHiddenWithoutThePairingOrTheSetting)
{
    EXPECT_TRUE(switchButton()->isVisible());
    AppState.gblnTransTransform = false;
    // The test calls ShowSwitchButton after each change so that the visibility is worked out again
    // from AppState.
    main_->ShowSwitchButton();
    EXPECT_FALSE(switchButton()->isVisible());
    AppState.gblnTransTransform = true;
    AppState.gstrDestCompany.clear();
    main_->ShowSwitchButton();
    EXPECT_FALSE(switchButton()->isVisible());
    // An empty stored key leaves only the button.
    AppState.gstrDestCompany = QStringLiteral("DEST");
    // The setting and the destination are both back in place, so the cleared key is the only
    // reason left for Ctrl+G to do nothing.
    AppState.gstrSwitchCompanyKey.clear();
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(gstrDatabaseName, QStringLiteral("TESTCO"));
}
