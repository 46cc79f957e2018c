// The company and the user the main window shows as an owner moves between them from the keyboard:
// a second company logged into after Logout, the login starting where the user left, the change
// of user, and the companies' last entries.
#include "companydb/LoginServices.h"
#include "companydb/window/frmCompanySettings.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/LoginWindows.h"
#include "core/users/Login.h"
#include "core/users/Users.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

class SessionWindowTest : public sdtest::MainWindowOverCompanies {
protected:
    void SetUp() override
    {
        sdtest::MainWindowOverCompanies::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        sd::currentServer() = server;
        sd::setStartupConnection(companydb::OpenCatalogue(server, false));
        shell::registerShell();
        companydb::InstallLoginServices();
        companydb::CreateCompany(server, sd::gcnStartup(), {QStringLiteral("BR2"), QStringLiteral("Branch Two Stores"), QString(),
                                                            QDate(2026, 4, 1)});
        QString why;
        ASSERT_TRUE(mdlLogin::Login(server, {QStringLiteral("TESTCO"), QStringLiteral("Test Company"), QStringLiteral("ADMIN"),
                                             QStringLiteral("tulip"), QDate(2026, 6, 15)},
                                    &why))
            << why.toStdString();
        showMain();
    }
    QString panel(int i) const { return main_->findChild<QLabel*>(QStringLiteral("stbPanel%1").arg(i))->text(); }
    // Runs `act` on the login window once it is up (it is modal: the work goes on in its loop); a
    // login still up after it fails the test and is left.
    void onLogin(const std::function<void(frmLogin&)>& act)
    {
        auto* look = new QTimer(main_.get());
        QObject::connect(look, &QTimer::timeout, look, [this, look, act] {
            auto* login = qobject_cast<frmLogin*>(QApplication::activeModalWidget());
            // Up and taking keys: the window active, the focus in it.
            if (login && login->isActiveWindow() && login->isAncestorOf(QApplication::focusWidget())) {
                look->stop();
                look->deleteLater();
                act(*login);
                if (login->isVisible()) {
                    ADD_FAILURE() << "the login stayed: " << msgs->last().toStdString();
                    login->reject();
                }
            }
        });
        look->start(10);
    }
};
SD_DB_TEST_SUITE(SessionWindowTest);

}  // namespace

// After Logout the login shows the company in use with the cursor in the user name; logged into
// the second company from the keyboard (Enter on the date logs in), the title and the status bar
// name it and its code.
TEST_P(SessionWindowTest, TheTitleAndStatusBarNameTheCompanyLoggedIntoAfterLogout)
{
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("StoreDesk 6.3 - Test Company (TESTCO)"));
    EXPECT_EQ(panel(3), QStringLiteral("Test Company (TESTCO)"));
    QString offered, typedInto;
    onLogin([&](frmLogin& login) {
        offered = login.cboCompany->currentText();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ADMIN"));
        typedInto = login.txtUserName->text();
        login.cboCompany->setFocus();
        QTest::keyClicks(login.cboCompany, QStringLiteral("Br"));
        QTest::keyClick(login.cboCompany, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the user name typed already
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("tulip"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on the date: logs in
    });
    msgs->answers = {sd::MsgResult::Yes};
    main_->RunCommand(QStringLiteral("Logout"));
    EXPECT_EQ(offered, QStringLiteral("Test Company (TESTCO)")) << "the company in use, not the first listed";
    EXPECT_EQ(typedInto, QStringLiteral("ADMIN")) << "a name typed at once is the user name";
    ASSERT_EQ(gstrDatabaseName, QStringLiteral("BR2")) << msgs->last().toStdString();
    EXPECT_EQ(main_->windowTitle(), QStringLiteral("StoreDesk 6.3 - Branch Two Stores (BR2)"));
    EXPECT_EQ(panel(3), QStringLiteral("Branch Two Stores (BR2)"));
    EXPECT_EQ(panel(2), QStringLiteral("ADMIN"));
}

// The user changed from the menu is the one the status bar shows; a change refused or cancelled
// leaves the first user in.
TEST_P(SessionWindowTest, ChangeUserFromTheMenuShowsTheNewUserAndCancelKeepsTheFirst)
{
    mdlUsers::UserRecord clerk;
    clerk.userName = QStringLiteral("CLERK");
    clerk.groupId = 2;
    mdlUsers::SaveUser(sd::gcnCompany(), clerk, QStringLiteral("pw1"));
    const auto changeUser = [this](const QString& user, const QString& password, bool cancel) {
        auto* look = new QTimer(main_.get());
        QObject::connect(look, &QTimer::timeout, look, [=] {
            auto* dlg = qobject_cast<frmInterimPwd*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            look->stop();
            look->deleteLater();
            EXPECT_EQ(dlg->lblCaption->text(), QStringLiteral("Change user"));
            dlg->txtUserName->setText(user);
            dlg->txtPassword->setText(password);
            dlg->cmdOK->click();
            if (cancel && dlg->isVisible())
                dlg->cmdCancel->click();
            if (dlg->isVisible()) {
                ADD_FAILURE() << "the change of user could not be left: " << msgs->last().toStdString();
                dlg->done(QDialog::Rejected);
            }
        });
        look->start(10);
        main_->RunCommand(QStringLiteral("ChangeUser"));
    };
    changeUser(QStringLiteral("CLERK"), QStringLiteral("nope"), true);
    EXPECT_EQ(msgs->last(), QStringLiteral("Invalid User Name or Password"));
    EXPECT_EQ(AppState.gstrUserName, QStringLiteral("ADMIN"));
    EXPECT_EQ(panel(2), QStringLiteral("ADMIN"));
    changeUser(QStringLiteral("CLERK"), QStringLiteral("pw1"), false);
    EXPECT_EQ(AppState.gstrUserName, QStringLiteral("CLERK"));
    EXPECT_EQ(panel(2), QStringLiteral("CLERK"));
}

// The Delete Company list shows the open company's bills of today as its last entry.
TEST_P(SessionWindowTest, TheCompanyListShowsTheOpenCompanysEntriesOfToday)
{
    sd::gcnCompany().exec(QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD, AmountC) "
                                         "VALUES (1, 'Sales', ?, 3, 1, 10, 0)"),
                          {QDate(2026, 6, 15)});
    main_->explorer()->FillListBox(true, true, QStringLiteral("DeleteCompany"));
    QMdiSubWindow* sub = main_->mdiArea->activeSubWindow();
    auto* w = sub ? qobject_cast<frmCompanySettings*>(sub->widget()) : nullptr;
    ASSERT_TRUE(w);
    QString last;
    for (int i = 0; i < w->lvwCompanyList->topLevelItemCount(); ++i)
        if (w->lvwCompanyList->topLevelItem(i)->text(0) == QStringLiteral("TESTCO"))
            last = w->lvwCompanyList->topLevelItem(i)->text(2);
    EXPECT_EQ(last, QStringLiteral("15-Jun-2026"));
}

// Create Company from the keyboard: Alt+C creates (Alt+D reaches the code box), and the company
// made is offered at the login that follows.
TEST_P(SessionWindowTest, AltCCreatesTheCompany)
{
    main_->explorer()->FillListBox(true, true, QStringLiteral("CreateCompany"));
    QMdiSubWindow* sub = main_->mdiArea->activeSubWindow();
    auto* w = sub ? qobject_cast<frmCompanySettings*>(sub->widget()) : nullptr;
    ASSERT_TRUE(w);
    w->txtCompName->setFocus();
    QTest::keyClick(w->txtCompName, Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), w->txtCompCode);
    QTest::keyClicks(w->txtCompCode, QStringLiteral("GREEN26"));
    w->txtCompName->setFocus();
    QTest::keyClicks(w->txtCompName, QStringLiteral("Green Mart"));
    QString offered;
    onLogin([&](frmLogin& login) {
        offered = login.cboCompany->currentText();
        login.reject();
    });
    QTest::keyClick(w->txtCompName, Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }, 10000));  // the button's click is shown first
    EXPECT_EQ(offered, QStringLiteral("Green Mart (GREEN26)"));
    EXPECT_TRUE(listed().contains(QStringLiteral("GREEN26")));
}
