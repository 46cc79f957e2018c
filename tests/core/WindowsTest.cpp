/*
 * Works the login, group, user, password, history, server, splash, progress and language windows
 * by key presses, clicks and direct calls, and checks the outcome. A window's effect is read from
 * the recorded messages, from AppState, from the dialog's result and, where something is saved,
 * from the database and its log table. The cases of WindowsTest run on a company database through
 * CoreFixture.h, while those of StartWindowsTest are plain tests without that fixture. The server
 * window's case works on the real settings file, so it removes that file before and after.
 */
#include "CoreFixture.h"

#include "core/Settings.h"
#include "core/ui/Controls.h"
#include "core/ui/LoginWindows.h"
#include "core/ui/Startup.h"
#include "core/ui/UserWindows.h"
#include "core/ui/frmInitialize.h"
#include "core/ui/frmLanguage.h"

#include <QPlainTextEdit>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// A window test never waits without a limit: a wait still going on after it is ended, and the
// test fails on `hit`.
struct WaitLimit {
    bool hit = false;
    // The timer is tied to this object, so a WaitLimit that goes out of scope takes its pending
    // shot with it. Without that the lambda could write to `hit` after its owner is gone, in the
    // middle of a later test.
    QObject owner;
    WaitLimit()
    {
        QTimer::singleShot(30000, &owner, [this] {
            hit = true;
            // Ends the event loops running in this thread, so a dialog's exec() returns instead of
            // hanging the whole run.
            QCoreApplication::exit(1);
        });
    }
};

class WindowsTest : public CoreDbTest {
protected:
    // Code first, then name; the login's list shows this entry as "Test Company (TESTCO)".
    QVector<mdlLogin::CompanyEntry> companies{{"TESTCO", "Test Company"}};
    // Types into whatever box has the focus, as a user without a mouse does, so the caller must
    // have set the focus or moved it by an earlier Enter. A failed ASSERT here leaves only this
    // helper; the test that called it goes on.
    void typeAndEnter(const QString& text)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClicks(w, text);
        // The focus is asked for again because typing may have moved it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
};
SD_DB_TEST_SUITE(WindowsTest);

TEST_P(WindowsTest, LoginWithTheKeyboardAloneReachesTheCompany)
{
    // Emptied so that the "ADMIN" found after the login can only have come from the login itself.
    AppState.gstrUserName.clear();
    frmLogin login(sd::ServerConfig{}, companies);
    login.show();
    QApplication::setActiveWindow(&login);
    login.txtUserName->setFocus();
    ASSERT_EQ(login.cboCompany->currentText(), "Test Company (TESTCO)");
    typeAndEnter("admin");
    EXPECT_TRUE(login.txtPassword->hasFocus());
    typeAndEnter("tulip");
    EXPECT_TRUE(login.dtpDate->hasFocus());
    // Enter on the date, the last box, logs in.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(login.result(), QDialog::Accepted);
    // The name was typed as "admin" but is kept in capitals.
    EXPECT_EQ(AppState.gstrUserName, "ADMIN");
    EXPECT_EQ(logRows("TypeofAction = ?", {"Login"}), 1);
    EXPECT_TRUE(msgs().messages.empty());

    // The stand-in main window shows user, company and server.
    AppState.gstrServerName = "SQLite: /data";
    std::unique_ptr<QWidget> main(mdlMain::CreateMainWindow());
    auto* mw = qobject_cast<QMainWindow*>(main.get());
    ASSERT_NE(mw, nullptr);
    QStringList panels;
    // Only the presence of each text is checked, so the panels may change their order.
    for (QLabel* l : mw->statusBar()->findChildren<QLabel*>())
        panels << l->text();
    EXPECT_TRUE(panels.contains("ADMIN"));
    EXPECT_TRUE(panels.contains("Test Company"));
    EXPECT_TRUE(panels.contains("SQLite: /data"));
}

TEST_P(WindowsTest, WrongPasswordAndEmptyUserAreToldAndLogNothing)
{
    frmLogin login(sd::ServerConfig{}, companies);
    login.show();
    login.txtUserName->setText("ADMIN");
    login.txtPassword->setText("rose");
    login.cmdOK->click();
    EXPECT_EQ(msgs().last(), "Invalid User Name or Password");
    EXPECT_NE(login.result(), QDialog::Accepted);
    // A refused password is cleared from its box, while the dialog stays unaccepted. The next
    // attempt therefore has to type it again.
    EXPECT_TRUE(login.txtPassword->text().isEmpty());
    login.txtUserName->clear();
    login.txtPassword->setText("tulip");
    login.cmdOK->click();
    EXPECT_EQ(msgs().last(), "Please enter UserName");
    // Counted after both refusals: neither the wrong password nor the missing name may leave a log
    // row.
    EXPECT_EQ(logRows(), 0);
}

TEST_P(WindowsTest, AnEmptyListOfCompaniesIsToldNotShown)
{
    sd::ServerConfig server;
    server.dataFolder = "/srv/shop";
    frmLogin login(server, {});
    // Must stand before exec(): if the dialog did open and wait, this ends it after 30 seconds and
    // `hit` tells why.
    WaitLimit limit;
    EXPECT_EQ(login.exec(), QDialog::Rejected);  // nothing to wait for
    EXPECT_FALSE(limit.hit);
    EXPECT_FALSE(login.isVisible());
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(msgs().last().startsWith("No company is listed on the database server (SQLite: /srv/shop"))
        << msgs().last().toStdString();
}

TEST_P(WindowsTest, RightsStringsRoundTripThroughTheGroupWindow)
{
    // Each form has nine digits, one per right. The window must give back the very same text, so a
    // form without a single right is left out of it: SALESRETURN is offered in the grid but does
    // not appear here.
    const QString rights = "PURCHASEORDER=110011100;SALES=111111111;STOCKHISTORY=000010000;";
    const qint64 id = addGroup("COUNTER", rights);
    frmUserGroups w;
    ASSERT_TRUE(w.LoadWindow(id, true));
    EXPECT_EQ(w.txtGroupName->text(), "COUNTER");
    EXPECT_EQ(w.rightsFromGrid(), rights);
    // Tick Print of a voucher type offered by the window, then save.
    const auto found = w.msgRights->findItems("SALESRETURN", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // The right serves as the column number in the grid. Ticking Print sets the sixth digit, so
    // the saved text gains SALESRETURN=000001000, placed between SALES and STOCKHISTORY.
    w.msgRights->item(found.first()->row(), mdlRights::Print)->setCheckState(Qt::Checked);
    ASSERT_TRUE(w.Save());
    const QString saved = db().scalar("SELECT Rights FROM tblUserGroup WHERE ID = ?", {id}).toString();
    EXPECT_EQ(saved, "PURCHASEORDER=110011100;SALES=111111111;SALESRETURN=000001000;STOCKHISTORY=000010000;");
    frmUserGroups again;
    ASSERT_TRUE(again.LoadWindow(id, true));
    EXPECT_EQ(again.rightsFromGrid(), saved);
    EXPECT_EQ(logRows("FormName = ?", {"frmUserGroups"}), 1);

    // New group; its name may not repeat.
    ASSERT_TRUE(w.LoadWindow(0, false));
    // Differs from the stored COUNTER by case alone and is still refused as a repeat.
    w.txtGroupName->setText("counter");
    EXPECT_FALSE(w.Save());
    EXPECT_TRUE(msgs().last().contains("exists already"));
}

TEST_P(WindowsTest, UsersWindowSavesAHashAndLogsNoPassword)
{
    const qint64 group = addGroup("COUNTER", "SALES=100011100;");
    frmUsers w;
    ASSERT_TRUE(w.LoadWindow(0, false));
    w.txtUserName->setText("ANNA");
    ASSERT_TRUE(mdlControlManager::SelectComboItem(w.cboGroup, group));
    // Both kinds of quote are in the password to show that it passes unharmed through the save and
    // the later login.
    w.txtPassword->setText("s3cret'\"");
    w.txtConfirm->setText("other");
    EXPECT_FALSE(w.Save());
    EXPECT_TRUE(msgs().last().contains("differ"));
    w.txtConfirm->setText("s3cret'\"");
    ASSERT_TRUE(w.Save());
    const auto row = db().first("SELECT UserID, pwd, GroupID, status FROM tblUserMaster WHERE UserName = ?", {"anna"});
    ASSERT_TRUE(row.has_value());
    EXPECT_FALSE(row->text("pwd").contains("s3cret"));
    EXPECT_EQ(row->id("GroupID"), group);
    const auto log = db().first("SELECT * FROM tblUserLog WHERE FormName = ?", {"frmUsers"});
    ASSERT_TRUE(log.has_value());
    // The log keeps the old and new data in several columns, so each of them is searched for the
    // typed password.
    for (const char* col : {"Action", "OldData", "NewData", "RECREATEDATANEW", "RECREATEDATAOLD"})
        EXPECT_FALSE(log->text(col).contains("s3cret")) << col;
    QString message;
    // Logging in with the password in capitals succeeds, so the stored form must not depend on the
    // case it was typed in.
    EXPECT_TRUE(mdlLogin::Relogin("ANNA", "S3CRET'\"", &message));

    // A non-administrator without the right cannot open it.
    actAs("ANNA", "SALES=100011100;");
    frmUsers refused;
    // The right to SALES alone does not open the users window; LoadWindow itself refuses, before
    // anything could be shown or edited.
    EXPECT_FALSE(refused.LoadWindow(row->id("UserID"), true));
    EXPECT_EQ(msgs().last(), "User Permission denied for all Activities.");
}

TEST_P(WindowsTest, PasswordPromptAndPasswordChange)
{
    frmPassword p;
    p.TXTPASSWORD->setText("TULIP");
    p.CmdOk->click();
    EXPECT_TRUE(p.matched()) << "compared without regard to case";
    p.TXTPASSWORD->setText("tulips");
    p.CmdOk->click();
    EXPECT_FALSE(p.matched());
    // The outcome can also be read from the button's Tag property: "0" after a wrong password, and
    // empty once the prompt is cancelled.
    EXPECT_EQ(p.CmdOk->property("Tag").toString(), "0");
    p.cmdCancel->click();
    EXPECT_EQ(p.CmdOk->property("Tag").toString(), "");

    frmUserPasswordChange c;
    c.txtOldPassword->setText("wrong");
    c.txtNewPassword->setText("lotus");
    c.txtConfirm->setText("lotus");
    // The new password is typed the same twice, so the wrong old one is the only ground for
    // refusal.
    c.cmdOK->click();
    EXPECT_EQ(msgs().last(), "The old password is not correct.");
    c.txtOldPassword->setText("tulip");
    c.txtNewPassword->setText("lotus");
    c.txtConfirm->setText("lotus");
    c.cmdOK->click();
    EXPECT_EQ(c.result(), QDialog::Accepted);
    // A fresh prompt is used, so it has to check against the password as it stands after the
    // change.
    frmPassword q;
    q.TXTPASSWORD->setText("tulip");
    q.CmdOk->click();
    EXPECT_FALSE(q.matched()) << "the setting's default no longer opens ADMIN";
    // Two attempts were made but one row is logged: the refused change leaves none.
    EXPECT_EQ(logRows("FormName = ?", {"frmUserPasswordChange"}), 1);
}

TEST_P(WindowsTest, EnterInAPasswordBoxPressesOk)
{
    // The password dialog and Change user's: Enter after the password is the OK a user means.
    frmPassword p;
    p.show();
    QTest::keyClicks(p.TXTPASSWORD, "tulip");
    QTest::keyClick(p.TXTPASSWORD, Qt::Key_Return);
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_TRUE(p.matched());
    EXPECT_FALSE(p.isVisible());

    const qint64 group = addGroup("COUNTER", "SALES=100011100;");
    addUser("ANNA", "pw", group);
    frmInterimPwd c;
    c.ShowType = "AUTHORISE";
    c.setCaption("Change user");
    c.show();
    c.txtUserName->setText("ANNA");
    QTest::keyClicks(c.txtPassword, "pw");
    // Key_Enter is the key of the number pad and Key_Return, used above, the main one; both have
    // to press OK.
    QTest::keyClick(c.txtPassword, Qt::Key_Enter);
    EXPECT_EQ(c.result(), QDialog::Accepted);
    EXPECT_FALSE(c.isVisible());
}

TEST_P(WindowsTest, ExpiredSessionAsksForALoginAgain)
{
    const qint64 group = addGroup("COUNTER", "SALES=100011100;");
    addUser("ANNA", "pw", group);
    mdlMain::InactivityTimer timer;
    timer.arm(0);
    EXPECT_FALSE(timer.isActive()) << "0 minutes switches it off";
    // Filled by the handler, `caption` doubles as the sign that the timer has fired, which the
    // wait below looks for.
    QString caption, showType;
    // The dialog is opened with show() and not exec(), so the handler can play the user's part
    // step by step and run to its end without a nested loop waiting for input.
    timer.onExpired = [&] {
        frmInterimPwd dlg;
        dlg.ShowType = "SESSIONEXPIRED";
        dlg.setCaption("Your session has expired. Please log-in again");
        caption = dlg.windowTitle();
        dlg.show();
        EXPECT_FALSE(dlg.cmdCancel->isVisible());
        // Stands for Escape or the window's close button, both of which end in reject(). Hiding
        // Cancel alone would not keep the dialog open.
        dlg.reject();
        EXPECT_TRUE(dlg.isVisible()) << "an expired session is left only by logging in";
        dlg.txtUserName->setText("ANNA");
        dlg.txtPassword->setText("bad");
        dlg.accept();
        EXPECT_EQ(msgs().last(), "Invalid User Name or Password");
        EXPECT_TRUE(dlg.isVisible());
        dlg.txtPassword->setText("pw");
        dlg.accept();
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    };
    // This overload takes milliseconds, so the test need not wait for a whole minute to pass.
    timer.arm(std::chrono::milliseconds(10));
    // Returns as soon as the handler has run; 5000 ms is only the upper limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !caption.isEmpty(); }, 5000));
    EXPECT_EQ(caption, "Your session has expired. Please log-in again");
    EXPECT_EQ(AppState.gstrUserName, "ANNA");
}

TEST_P(WindowsTest, ActivityMonitorListsTheLogOfOneVoucher)
{
    // Two rows belong to Sales voucher 12. The third has another number and the fourth has number
    // 12 but another type, so a filter on only one of the two would list three.
    mdlMain::LogUserAction(2, "Sales", "frmEasySales", "", "VchNo : 12,Party : CASH", "", "", "0");
    mdlMain::LogUserAction(1, "Sales", "frmEasySales", "VchNo : 12,Party : CASH", "VchNo : 12,Party : X", "", "", "0");
    mdlMain::LogUserAction(2, "Sales", "frmEasySales", "", "VchNo : 13,Party : CASH", "", "", "0");
    mdlMain::LogUserAction(2, "Purchase", "frmPurchase", "", "VchNo : 12", "", "", "0");
    frmHistory h;
    h.TestFunction("Sales", "12", 0);
    EXPECT_EQ(h.lsvLog->topLevelItemCount(), 2);
    h.dtpFrom->setDate(QDate::currentDate());
    h.dtpTo->setDate(QDate::currentDate());
    // Refresh goes by the dates and drops the voucher chosen before, so all four rows written
    // today are listed.
    h.Refresh();
    EXPECT_EQ(h.lsvLog->topLevelItemCount(), 4);
}

TEST(StartWindowsTest, ServerWindowNeverStoresAPassword)
{
    sdtest::MessageRecorder msgs;
    // A file left from an earlier run would make the check that nothing was written fail.
    QFile::remove(sd::ServerConfig::iniPath());
    frmServerName w;
    w.optPostgreSQL->setChecked(true);
    // The connection text is otherwise complete, so it is the password part that stops the save.
    // No file may be written, not even one with the password taken out.
    w.txtServer->setText("host=shop dbname=sd user=counter password=secret");
    w.cmdOK->click();
    EXPECT_TRUE(msgs.last().contains("Do not write the password"));
    EXPECT_FALSE(QFile::exists(sd::ServerConfig::iniPath()));
    w.txtServer->setText("host=shop dbname=sd user=counter");
    // The second entry of the list, which is saved as "CLIENT".
    w.cboInstallType->setCurrentIndex(1);
    // Set before the click, since it is the accepted save that tells the user to restart.
    w.blnShowREstartMessageonok = true;
    w.cmdOK->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(msgs.last().contains("restart"));
    sd::ServerConfig saved;
    QString why;
    ASSERT_EQ(sd::ServerConfig::load(saved, &why), sd::ServerConfig::Status::Ok) << why.toStdString();
    EXPECT_EQ(saved.engine, sd::Engine::PostgreSQL);
    EXPECT_EQ(saved.pgConnInfo, "host=shop dbname=sd user=counter");
    EXPECT_EQ(saved.installType, "CLIENT");
    QFile::remove(sd::ServerConfig::iniPath());
}

TEST(StartWindowsTest, SplashClosesByItselfAlsoOnABusyMachine)
{
    // A busy machine does what is waiting while the splash is still being shown.
    struct Busy : QObject {
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Handles waiting events while show() is still at work inside exec(). A timer that is
            // already due then closes the splash before exec() has entered its own loop, and a
            // close that early must not leave exec() waiting.
            if (e->type() == QEvent::Show)
                QCoreApplication::processEvents();
            // The event is only watched; the splash still gets it.
            return false;
        }
    } busy;
    frmSplash splash(0);
    splash.installEventFilter(&busy);
    WaitLimit limit;
    EXPECT_EQ(splash.exec(), QDialog::Accepted);
    EXPECT_FALSE(limit.hit);
    EXPECT_FALSE(splash.isVisible());
}

TEST_P(WindowsTest, ProgressWindowWhileAListFills)
{
    QComboBox combo;
    mdlControlManager::FillControl(&combo, "SELECT LID, LName FROM tblLedger ORDER BY LID", true);
    // The list must be long enough to prove that the filling really ran through the ledgers.
    EXPECT_GT(combo.count(), 20);
    // Hidden windows are listed here too, so the progress window has to be destroyed and not
    // merely hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "frmInitialize") << "the progress window is gone when the list is full";
    frmInitialize p;
    p.cmdSkip->click();
    EXPECT_TRUE(p.skipped());
}

TEST(StartWindowsTest, LanguageEditorHandsBackItsResult)
{
    frmLanguage w;
    // Text outside Latin-1 shows that the result comes back without loss.
    w.txtResult->setPlainText("ബാർ സോപ്പ്");
    w.cmdOK->click();
    EXPECT_EQ(w.tag(), "ബാർ സോപ്പ്");
    EXPECT_FALSE(w.isVisible());
    w.cmdClose->click();
    // Closing without OK replaces the text handed back before with the fixed word "NILL", which a
    // caller has to tell from a real result.
    EXPECT_EQ(w.tag(), "NILL");
}
