// The company window and the backup and restore menus as an owner meets them from the main
// window: a company created from the keyboard, a backup restored as a new code and over the open
// company, a company deleted.
#include "companydb/LoginServices.h"
#include "companydb/Restore.h"
#include "companydb/window/frmCompanySettings.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/LoginWindows.h"
#include "core/users/Permission.h"
#include "platform/Dialogs.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Drives the company window and the backup and restore commands with key presses and clicks, in a
// session logged in to TESTCO. SetUp opens the connections, registers the windows and puts in a
// dialog sink that answers file and input dialogs from file_ and code_, so a test sets those two
// before it runs a command. Message boxes take their answers from msgs->answers. The results are
// then read from the databases, the company list and the backup folder, and ends_ tells whether
// the main window's end callback ran.
class CompanyWindowTest : public sdtest::MainWindowOverCompanies {
protected:
    void SetUp() override
    {
        sdtest::MainWindowOverCompanies::SetUp();
        // A fatal failure or a skip in the base SetUp only returns from that call, so it has to be
        // tested here before the server and its companies are used.
        if (HasFatalFailure() || IsSkipped())
            return;
        // Logged in to TESTCO on this installation.
        sd::currentServer() = server;
        // The catalogue and the company are two separate connections; the tests ask for the second
        // through hasCompanyConnection().
        sd::setStartupConnection(companydb::OpenCatalogue(server, false));
        sd::setCompanyConnection(open("TESTCO"));
        gstrDatabaseName = AppState.gstrCompanyCode = QStringLiteral("TESTCO");
        shell::registerShell();
        companydb::InstallLoginServices();
        sd::DialogSink sink;
        // The path is read from file_ when the dialog is asked for, not now, so a test can set it
        // after SetUp.
        sink.chooseOpenFile = [this](const QString& folder) {
            askedIn_ = folder;
            return std::optional<QString>(file_);
        };
        // Prompt and suggestion are kept as one text, such as "... as the company code: [TESTCO]",
        // so one check covers both.
        sink.inputBox = [this](const QString& prompt, const QString& suggested) {
            prompts_ << prompt + QStringLiteral(" [") + suggested + u']';
            return std::optional<QString>(code_);
        };
        prevSink_ = sd::setDialogSink(sink);
        showMain([this] { ++ends_; });
    }
    void TearDown() override
    {
        // The main window goes first, while the sink and the base's databases still exist. The
        // sink is put back next because its lambdas hold this fixture.
        main_.reset();
        sd::setDialogSink(prevSink_);
        sdtest::MainWindowOverCompanies::TearDown();
    }
    // Null when no sub-window is active or the active one is of another class, so a test can also
    // use it to see that the window has gone.
    frmCompanySettings* companyWindow() const
    {
        QMdiSubWindow* sub = main_->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmCompanySettings*>(sub->widget()) : nullptr;
    }
    void type(const QString& text)
    {
        // The focus is looked up anew for each call. Return moves it to the next field, so calls
        // in a row fill the form in its own order.
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    sd::DialogSink prevSink_;
    QString file_, code_, askedIn_;
    QStringList prompts_;
    int ends_ = 0;
};
SD_DB_TEST_SUITE(CompanyWindowTest);

}  // namespace

TEST_P(CompanyWindowTest, ACompanyCreatedFromTheKeyboardIsChosenAtTheLogin)
{
    main_->explorer()->FillListBox(true, true, QStringLiteral("CreateCompany"));
    frmCompanySettings* w = companyWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Create Company"));
    // type() writes to whatever has the focus, so the entries below land in the right fields only
    // if the form starts here.
    EXPECT_EQ(QApplication::focusWidget(), w->txtCompCode);
    type(QStringLiteral("GREEN26"));
    type(QStringLiteral("Green Mart"));
    type(QStringLiteral("12 Market Road"));
    // The date field already holds a date; selecting it all makes the typed one replace it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("01-Apr-2026"));
    ASSERT_EQ(QApplication::focusWidget(), w->cmdCreate);
    // The login window that follows, looked at and left.
    QString chosen;
    // The login window runs its own event loop inside the key press on cmdCreate, which does not
    // return until that window closes. The timer fires within that loop, notes the company chosen
    // and rejects the window; without it the test would wait there.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* login = qobject_cast<frmLogin*>(QApplication::activeModalWidget())) {
            chosen = login->cboCompany->currentText();
            login->reject();
        }
    });
    look.start(10);
    QTest::keyClick(w->cmdCreate, Qt::Key_Return);
    look.stop();
    EXPECT_EQ(chosen, QStringLiteral("Green Mart (GREEN26)"));
    EXPECT_EQ(listed(), (QStringList{"GREEN26", "TESTCO"}));
    auto green = open(QStringLiteral("GREEN26"));
    EXPECT_EQ(green->scalar("SELECT CompanyName FROM tblCompanyMaster").toString(), QStringLiteral("Green Mart"));
    EXPECT_EQ(green->scalar("SELECT FYStartDate FROM tblCompanyMaster").toDate(), QDate(2026, 4, 1));
    // Every window closed; with nobody logged in anew the session stays on TESTCO.
    EXPECT_FALSE(companyWindow());
    EXPECT_TRUE(sd::hasCompanyConnection());
    // Leaving the login here does not end the program, unlike after a restore over the open
    // company in the next test.
    EXPECT_EQ(ends_, 0);
    // The log row is looked for in TESTCO, the company still open, and not in the new one.
    EXPECT_EQ(sd::gcnCompany().scalar("SELECT NewData FROM tblUserLog WHERE Action = 'Create Company'").toString(),
              QStringLiteral("Company : GREEN26, Green Mart"));
}

TEST_P(CompanyWindowTest, ABackupRestoredAsANewCodeThenOverTheOpenCompany)
{
    // One voucher before the backup and three after it make the counts telling: 1 means the state
    // of the backup, 4 the company as it went on.
    addVoucher(QStringLiteral("TESTCO"), 1);
    main_->RunCommand(QStringLiteral("BackupDatabase"));
    const QStringList made = companydb::BackupsOf(folder, QStringLiteral("TESTCO"), false);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(msgs->last(), QStringLiteral("The company TESTCO was backed up to\n") + made[0]);
    for (int id = 2; id <= 4; ++id)
        addVoucher(QStringLiteral("TESTCO"), id);

    file_ = made[0];
    code_ = QStringLiteral("TESTCOR");
    msgs->clear();
    // One answer for the notice about closing the clients, one for the question about the new
    // company.
    msgs->answers = {sd::MsgResult::Yes, sd::MsgResult::Yes};
    main_->RunCommand(QStringLiteral("RestoreDatabase"));
    EXPECT_EQ(askedIn_, folder);
    ASSERT_EQ(prompts_.size(), 1);
    // The code suggested is that of the company in the backup, even though the answer given is
    // TESTCOR.
    EXPECT_TRUE(prompts_[0].endsWith(QStringLiteral("as the company code: [TESTCO]"))) << prompts_[0].toStdString();
    ASSERT_GE(msgs->messages.size(), 3u);
    EXPECT_EQ(msgs->messages[0].text, QStringLiteral("Restore operation requires to close the application in Server andall "
                                                     "client systems. Click Yes after closing client systems"));
    EXPECT_TRUE(msgs->messages[1].text.contains(QStringLiteral("restored as the new company TESTCOR")));
    EXPECT_EQ(vouchers(QStringLiteral("TESTCOR")), 1);
    // The restore under a new code leaves the source as it was, with the later vouchers.
    EXPECT_EQ(vouchers(QStringLiteral("TESTCO")), 4);
    EXPECT_TRUE(sd::hasCompanyConnection());

    // Over the open company: every window closes, a backup of it first, the login at the end.
    addVoucher(QStringLiteral("TESTCO"), 5);
    int logins = 0;
    // Stands in for the login window and answers as if nobody logged in. It holds a reference to
    // the local counter, so the former prompt is put back as soon as the command returns.
    auto prevLogin = frmMDIMain::setLoginPrompt([&](QWidget*) {
        ++logins;
        return false;
    });
    code_ = QStringLiteral("TESTCO");
    msgs->clear();
    msgs->answers = {sd::MsgResult::Yes, sd::MsgResult::Yes};
    main_->RunCommand(QStringLiteral("RestoreDatabase"));
    frmMDIMain::setLoginPrompt(prevLogin);
    ASSERT_GE(msgs->messages.size(), 3u);
    EXPECT_TRUE(msgs->messages[1].text.startsWith(QStringLiteral("The company Test Company (TESTCO) will be replaced by the backup")))
        << msgs->messages[1].text.toStdString();
    // The default is No because Yes replaces a company in use.
    EXPECT_EQ(msgs->messages[1].defaultButton, sd::MsgResult::No);
    // The first is the backup made by the command above, the second the one taken before the
    // company was replaced.
    EXPECT_EQ(companydb::BackupsOf(folder, QStringLiteral("TESTCO"), false).size(), 2);
    // Five vouchers were there just before; the one left is the backup's.
    EXPECT_EQ(vouchers(QStringLiteral("TESTCO")), 1);
    EXPECT_EQ(logins, 1);
    // Nobody logged in to the company restored under the session: the program ends.
    EXPECT_FALSE(sd::hasCompanyConnection());
    EXPECT_EQ(ends_, 1);
}

TEST_P(CompanyWindowTest, DeleteRefusesTheOpenCompanyAndTakesAnotherAfterTwoQuestions)
{
    // A second company is made from a backup of TESTCO, so that there is one to delete that is not
    // open.
    companydb::RestoreCompany(server, *catalogue, backup(QStringLiteral("TESTCO")), QStringLiteral("SHOP2"), folder);
    main_->explorer()->FillListBox(true, true, QStringLiteral("DeleteCompany"));
    frmCompanySettings* w = companyWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Delete Company"));
    EXPECT_EQ(w->tabCompany->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w->lvwCompanyList);
    ASSERT_EQ(w->lvwCompanyList->topLevelItemCount(), 2);

    // Finds the row by the code in the first column; with no match the current row stays as it
    // was.
    auto choose = [&](const QString& code) {
        for (int i = 0; i < w->lvwCompanyList->topLevelItemCount(); ++i)
            if (w->lvwCompanyList->topLevelItem(i)->text(0) == code)
                w->lvwCompanyList->setCurrentItem(w->lvwCompanyList->topLevelItem(i));
    };
    choose(QStringLiteral("TESTCO"));
    msgs->clear();
    QTest::keyClick(w->lvwCompanyList, Qt::Key_D, Qt::AltModifier);
    QTest::qWait(0);
    // The shortcut may be handled only once events run, so the message is waited for, up to five
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !msgs->messages.empty(); }, 5000));
    EXPECT_TRUE(msgs->last().contains(QStringLiteral("is open"))) << msgs->last().toStdString();

    choose(QStringLiteral("SHOP2"));
    msgs->clear();
    // Yes and then No: the second question alone is enough to keep the company.
    msgs->answers = {sd::MsgResult::Yes, sd::MsgResult::No};
    w->cmdDelete->click();
    EXPECT_EQ(listed(), (QStringList{"SHOP2", "TESTCO"}));
    msgs->answers = {sd::MsgResult::Yes, sd::MsgResult::Yes};
    w->cmdDelete->click();
    EXPECT_EQ(listed(), QStringList{"TESTCO"});
    // The database itself must be gone from the server, not only its entry in the list.
    EXPECT_FALSE(sd::Db::exists(server.company(QStringLiteral("SHOP2"))));
    // The restore above used a backup of TESTCO, so the one found for SHOP2 was taken by the
    // delete.
    EXPECT_EQ(companydb::BackupsOf(folder, QStringLiteral("SHOP2"), false).size(), 1);
    EXPECT_EQ(w->lvwCompanyList->topLevelItemCount(), 1);
}
