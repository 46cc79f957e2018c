// Closing the main window, its toolbar settings, the date period dialog and transparency.
#include "companydb/Backup.h"
#include "core/AppState.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "platform/window/MessageBoxSink.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "platform/ZipArchive.h"
#include "shell/explorer/frmExplorer.h"
#include "shell/mainwindow/Closing.h"
#include "shell/mainwindow/ShellWindows.h"
#include "shell/mainwindow/SiblingPrograms.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// Drives a real main window over a scratch company database and a catalogue holding that one
// company. The login prompt, the program's end and the starting of sibling programs are replaced
// by hooks that only count or record, and messages go to a recorder whose answers must be queued
// before the call that asks. The closing tests follow close() through question, records, backup
// and logout; the others run commands, dialogs, menus and child windows. A Yes to the exit
// question releases the company connection, so those tests open another one before they go on or
// finish.
class MainWindowTest : public sdtest::DbTest {
protected:
    // The catalogue and the hooks are set before the window is built, so that nothing it does from
    // its construction on reaches a real login or ends the test program.
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A fatal failure or a skip in the base only marks the test and returns to here; without
        // this check the rest would run with no database behind it.
        if (HasFatalFailure() || IsSkipped())
            return;
        // The catalogue of companies with this company's row.
        catalogue_ = std::make_unique<sdtest::ScratchDb>(GetParam(), false);
        // The words in braces are not SQL types but placeholders for the column types of the
        // database under test.
        catalogue_->db().execDdl(QStringLiteral("CREATE TABLE tblCompany (CompanyID {INT} NOT NULL PRIMARY KEY, CompanyCode {TEXT} NOT NULL, "
                                                "CompanyName {TEXT}, ApplicationID {INT} DEFAULT 31, active {INT} DEFAULT 1, "
                                                "LASTENTRYDATE {DATETIME})"));
        // LASTENTRYDATE is left out and so starts as null, which lets a test tell a date that was
        // written from one that was not.
        catalogue_->db().exec(QStringLiteral("INSERT INTO tblCompany (CompanyID, CompanyCode, CompanyName) VALUES (1, 'TESTCO', 'Test')"));
        // The connection passes to the program's global startup connection, while catalogue_ keeps
        // the scratch database itself and has to outlive it.
        sd::setStartupConnection(catalogue_->take());
        // The prompt reports a login that did not happen, so the present session stays and only
        // the count shows that it was asked.
        prevLogin_ = frmMDIMain::setLoginPrompt([this](QWidget*) {
            ++logins_;
            return false;
        });
        prevEnd_ = frmMDIMain::setProgramEnd([this] { ++ends_; });
        // Program and arguments are kept as one list, and true tells the caller that the start
        // succeeded.
        prevStarter_ = shell::siblings::setStarter([this](const QString& p, const QStringList& a) {
            started_.push_back(QStringList{p} + a);
            return true;
        });
        main_ = std::make_unique<frmMDIMain>();
        main_->show();
    }
    void TearDown() override
    {
        // The window goes first, while the hooks and connections it may use on its way out are
        // still there.
        main_.reset();
        frmMDIMain::setLoginPrompt(prevLogin_);
        frmMDIMain::setProgramEnd(prevEnd_);
        shell::siblings::setStarter(prevStarter_);
        // The connection is closed before its scratch database is removed, as a database server
        // may refuse to drop one that is in use.
        sd::setStartupConnection(nullptr);
        catalogue_.reset();
        sdtest::DbTest::TearDown();
    }
    // This reads through the startup connection, so it still works after a Yes has released the
    // company's.
    QVariant lastEntry() { return sd::gcnStartup().scalar(QStringLiteral("SELECT LASTENTRYDATE FROM tblCompany WHERE CompanyCode = 'TESTCO'")); }
    // The date is the part that matters: closing the window carries it into the catalogue as the
    // last entry date.
    void voucher(const QDate& d)
    {
        db().exec(QStringLiteral("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD, AmountC) VALUES (1, 'Sales', ?, 3, 1, 10, 0)"),
                  {d});
    }

    std::unique_ptr<sdtest::ScratchDb> catalogue_;
    std::unique_ptr<frmMDIMain> main_;
    frmMDIMain::LoginPrompt prevLogin_;
    frmMDIMain::ProgramEnd prevEnd_;
    shell::siblings::Starter prevStarter_;
    std::vector<QStringList> started_;
    int logins_ = 0, ends_ = 0;
};
SD_DB_TEST_SUITE(MainWindowTest);

TEST_P(MainWindowTest, ExitQuestionAndNoStaysButRecordsTheLastEntryDate)
{
    // The voucher's date differs from the working date of 15 June, so the date found in the
    // catalogue can only have come from the voucher.
    voucher(QDate(2026, 6, 12));
    main_->tblMain->hide();
    msgs().answers.push_back(sd::MsgResult::No);
    EXPECT_FALSE(main_->close());
    ASSERT_EQ(msgs().messages.size(), 1u);
    const sd::Message& m = msgs().messages[0];
    EXPECT_EQ(m.text, QStringLiteral("Do you Want to Exit StoreDesk\r\n \r\nClick [Yes] to exit \r\n \r\n[Cancel] to change login \r\n \r\n"
                                     "[No] to stay with the application"));
    EXPECT_EQ(m.buttons, sd::MsgButtons::YesNoCancel);
    EXPECT_EQ(m.icon, sd::MsgIcon::Question);
    EXPECT_EQ(m.title, QStringLiteral("SD2011"));
    EXPECT_TRUE(main_->isVisible());
    // The last entry date and the toolbar settings are written although the answer was No, so they
    // do not depend on the program really ending.
    EXPECT_EQ(lastEntry().toDate(), QDate(2026, 6, 12));
    EXPECT_EQ(sd::registry::GetSetting(QStringLiteral("StoreDesk63"), QStringLiteral("Settings"), QStringLiteral("ToolBar")), QStringLiteral("0"));
    EXPECT_EQ(sd::registry::GetSetting(QStringLiteral("StoreDesk63"), QStringLiteral("Settings"), QStringLiteral("ToolBarPos")), QStringLiteral("1"));
    EXPECT_EQ(logins_, 0);
    EXPECT_EQ(ends_, 0);
    EXPECT_TRUE(sd::hasCompanyConnection());
}

TEST_P(MainWindowTest, EnterOnTheRealExitQuestionStays)
{
    // The question as the user meets it: a message box, answered with Enter.
    const sd::MessageSink recorder = sd::setMessageSink(nullptr);
    // With the recorder taken out, close() shows a true message box and waits in it for an answer.
    sd::installMessageBoxSink();
    QString asked;
    // The box runs its own event loop inside close(), so the key press has to be arranged
    // beforehand; the timer fires once that loop runs.
    QTimer::singleShot(0, main_.get(), [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            if (auto* m = qobject_cast<QMessageBox*>(box))
                asked = m->text();
            // Return presses the default button of the box, which is what this test is about.
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    const bool closed = main_->close();
    // The recorder is put back before the checks, so that later messages are recorded again and do
    // not open a box that nobody answers.
    sd::setMessageSink(recorder);
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Do you Want to Exit StoreDesk")));
    EXPECT_FALSE(closed);
    EXPECT_TRUE(main_->isVisible());
    EXPECT_EQ(ends_, 0);
    // Cancel would leave the window open as well; only the login count shows that Return meant No.
    EXPECT_EQ(logins_, 0);
}

TEST_P(MainWindowTest, CancelShowsTheLoginAndStays)
{
    // Adding a toolbar that the window already has moves it to the new side.
    main_->addToolBar(Qt::LeftToolBarArea, main_->tblMain);
    msgs().answers.push_back(sd::MsgResult::Cancel);
    EXPECT_FALSE(main_->close());
    EXPECT_EQ(logins_, 1);
    EXPECT_TRUE(main_->isVisible());
    EXPECT_TRUE(lastEntry().isNull());  // no vouchers yet
    // The stored position is not Qt's own number: Qt::LeftToolBarArea is 1, but a toolbar on the
    // left is stored as 3, and 1 is stored for the toolbar in its starting place.
    EXPECT_EQ(sd::registry::GetSetting(QStringLiteral("StoreDesk63"), QStringLiteral("Settings"), QStringLiteral("ToolBarPos")), QStringLiteral("3"));
}

TEST_P(MainWindowTest, YesLogsOutReleasesTheCompanyAndEnds)
{
    voucher(QDate(2026, 5, 2));
    AppState.gstrServerName = QStringLiteral("SHOPSERVER");
    // The setting lives in the company's database, so it has to be written before the window
    // closes and releases that connection.
    mdlMain::AppSetting(db(), QStringLiteral("BLNAUTOBACKUP"), true, QStringLiteral("1"));
    msgs().answers.push_back(sd::MsgResult::Yes);
    EXPECT_TRUE(main_->close());
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(sd::hasCompanyConnection());
    EXPECT_EQ(lastEntry().toDate(), QDate(2026, 5, 2));
    // The company's own backup, made by the program: no outside tool is started.
    EXPECT_TRUE(started_.empty());
    const QStringList made = companydb::BackupsOf(sd::paths::backup(), QStringLiteral("TESTCO"), true);
    // Exactly one backup is expected, and the assertion also guards the reading of made[0] below.
    ASSERT_EQ(made.size(), 1);
    QString comment;
    ASSERT_TRUE(sd::zip::Comment(made[0], &comment).ok());
    // The system name is that of this computer, TESTPC, and not the server name set above.
    EXPECT_EQ(comment, QStringLiteral("SD Export File - Company : TESTCO; SystemName : TESTPC"));

    // The window has released the company connection by now, so the log is read through a second
    // connection to the same scratch database.
    auto again = scratch().openAnother();
    // The highest ID is the newest row, so the logout must be the last thing written to the log.
    const auto row = again->first(QStringLiteral("SELECT Action, OldData, NewData, FormName FROM tblUserLog ORDER BY ID DESC LIMIT 1"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(QStringLiteral("FormName")), QStringLiteral("frmMDIMain"));
    EXPECT_EQ(row->text(QStringLiteral("OldData")), QStringLiteral("USER"));
    EXPECT_EQ(row->text(QStringLiteral("NewData")), QStringLiteral("User Logged out"));
    // The second connection becomes the company connection, so that the fixture finds one when it
    // tears down.
    sd::setCompanyConnection(std::move(again));
}

TEST_P(MainWindowTest, NoAutoBackupWhenTheCompanyDoesNotAsk)
{
    // The first round leaves the setting unwritten and the second stores 0. The order matters,
    // because a stored value would still be in the database for the next round.
    for (const char* setting : {"", "0"}) {
        SCOPED_TRACE(setting);
        if (*setting)
            mdlMain::AppSetting(db(), QStringLiteral("BLNAUTOBACKUP"), true, QString::fromLatin1(setting));
        msgs().answers.push_back(sd::MsgResult::Yes);
        EXPECT_TRUE(main_->close());
        EXPECT_TRUE(started_.empty());
        EXPECT_TRUE(companydb::BackupsOf(sd::paths::backup(), QStringLiteral("TESTCO"), false).isEmpty());
        // The Yes has ended the session, so each round leaves a new connection and then a new
        // window built over it.
        sd::setCompanyConnection(scratch().openAnother());
        main_ = std::make_unique<frmMDIMain>();
        main_->show();
    }
}

TEST_P(MainWindowTest, AnExitBackupThatFailsIsToldAndTheProgramStillEnds)
{
    mdlMain::AppSetting(db(), QStringLiteral("BLNAUTOBACKUP"), true, QStringLiteral("1"));
    mdlMain::AppSetting(db(), QStringLiteral("BACKUPFOLDER"), true, QStringLiteral("Blocked/Shop"));
    // A plain file in the folder's place makes creating Blocked/Shop fail for any user, where a
    // missing permission would not stop an administrator.
    QFile blocked(sd::paths::home() + QStringLiteral("/Blocked"));  // a file where the folder should be
    ASSERT_TRUE(blocked.open(QIODevice::WriteOnly));
    blocked.close();
    msgs().answers.push_back(sd::MsgResult::Yes);
    EXPECT_TRUE(main_->close());
    // Only the start of the message is compared, up to the point where the particular reason
    // begins.
    EXPECT_TRUE(msgs().saw(QStringLiteral("The automatic backup of TESTCO failed: The backup folder"))) << msgs().last().toStdString();
    // The failed backup does not hold the program back: it still ends and releases the company.
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(sd::hasCompanyConnection());
    sd::setCompanyConnection(scratch().openAnother());
}

TEST_P(MainWindowTest, LastEntryDateWithoutAVoucherTable)
{
    db().execDdl(QStringLiteral("DROP VIEW Accounts"));  // the user reports' view of the journal stands on it
    db().execDdl(QStringLiteral("DROP TABLE tblVoucher"));
    // An old date is put in first, so that the null found afterwards shows the update cleared it
    // and did not just leave it alone.
    sd::gcnStartup().exec(QStringLiteral("UPDATE tblCompany SET LASTENTRYDATE = ?"), {QDateTime(QDate(2020, 1, 1), QTime(0, 0))});
    shell::UpdateLastEntryDate(db(), sd::gcnStartup(), QStringLiteral("TESTCO"));
    EXPECT_TRUE(lastEntry().isNull());
}

TEST_P(MainWindowTest, DatePeriodDialogStoresThePeriodAndOnlyAnAdminChangesTheDate)
{
    // The setting is kept outside the test's databases, so a value left by an earlier run has to
    // be removed before the default can be seen.
    sd::registry::DeleteSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("ReportPeriod"));
    AppState.gblnAdminUser = false;
    {
        frmDisplayPeriod dlg;
        // No period chosen yet is the financial year, as the report selectors take it.
        EXPECT_EQ(dlg.cboPeriod->currentText(), QStringLiteral("Current Financial Year"));
        // The dialog is never shown, so isVisible() would be false in either case; isVisibleTo()
        // tells whether the field would appear with the dialog.
        EXPECT_FALSE(dlg.dtpAppDate->isVisibleTo(&dlg));
        // The hidden field is changed all the same, so that Apply has a different date to pass
        // over.
        dlg.dtpAppDate->setDate(QDate(2026, 6, 20));
        dlg.cboPeriod->setCurrentIndex(2);
        dlg.cmdApply->click();
        dlg.cmdApply->click();
        EXPECT_EQ(AppState.gdtAppDate, QDate(2026, 6, 15));
    }
    // The position in the list is stored, as text, and a user who is not an administrator may
    // change it.
    EXPECT_EQ(sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("ReportPeriod")), QStringLiteral("2"));
    AppState.gblnAdminUser = true;
    frmDisplayPeriod dlg;
    EXPECT_EQ(dlg.cboPeriod->currentText(), QStringLiteral("Current Financial Year"));
    EXPECT_TRUE(dlg.dtpAppDate->isVisibleTo(&dlg));
    dlg.dtpAppDate->setDate(QDate(2026, 6, 20));
    dlg.cmdApply->click();
    EXPECT_EQ(AppState.gdtAppDate, QDate(2026, 6, 20));
}

TEST_P(MainWindowTest, TransparencyAlternatesAfterTheFirstUse)
{
    main_->RunCommand(QStringLiteral("Transaparent"));
    // Opacity is counted from 0 to 255, so 190 is about three quarters opaque. The first use
    // already switches it on, and each further use changes between the two values.
    EXPECT_EQ(main_->opacityByte(), 190);
    main_->RunCommand(QStringLiteral("Transaparent"));
    EXPECT_EQ(main_->opacityByte(), 255);
    main_->RunCommand(QStringLiteral("Transaparent"));
    EXPECT_EQ(main_->opacityByte(), 190);
}

TEST_P(MainWindowTest, CloseAllLeavesTheExplorerAndFastPrintNeedsAReport)
{
    auto* a = new QWidget;
    auto* b = new QWidget;
    main_->showChild(a);
    main_->showChild(b);
    // The Explorer is already open and makes up the third window.
    EXPECT_EQ(main_->mdiArea->subWindowList().size(), 3);
    // The windows open here are plain widgets and the Explorer, so there is no report to print and
    // a message comes instead.
    main_->RunCommand(QStringLiteral("FastPrint"));
    EXPECT_EQ(msgs().last(), QStringLiteral("Please activate a valid report"));
    main_->CloseAllWindows();
    QApplication::processEvents();
    // Widgets marked for later deletion are not removed by processEvents() when it is called
    // outside an event loop, so their deletion is sent by hand before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(main_->mdiArea->subWindowList().size(), 1);
    EXPECT_EQ(main_->mdiArea->subWindowList().first()->widget(), main_->explorer());
}

TEST_P(MainWindowTest, LogoutAsksFirst)
{
    msgs().answers.push_back(sd::MsgResult::No);
    main_->RunCommand(QStringLiteral("Logout"));
    // The blank at the start belongs to the text.
    EXPECT_EQ(msgs().last(), QStringLiteral(" This will end your session."));
    EXPECT_EQ(logins_, 0);
    msgs().answers.push_back(sd::MsgResult::Yes);
    main_->RunCommand(QStringLiteral("Logout"));
    EXPECT_EQ(logins_, 1);
}

TEST_P(MainWindowTest, EscapeClosesTheActiveReportPreviewOnly)
{
    // Another window gets the key unchanged (this one uses it; one that does not is closed by it).
    struct KeepsEscape : QWidget {
        int escapes = 0;
        // The event is not passed on to QWidget, which would mark it as ignored and let it travel
        // up to the parent windows. Adding the comparison counts 1 for Escape and 0 for other
        // keys.
        void keyPressEvent(QKeyEvent* e) override { escapes += e->key() == Qt::Key_Escape; }
    };
    auto* other = new KeepsEscape;
    other->setObjectName(QStringLiteral("frmSalesReport"));
    main_->showChild(other);
    QTest::keyClick(other, Qt::Key_Escape);
    EXPECT_EQ(other->escapes, 1);
    // The Explorer and this window are both still open.
    EXPECT_EQ(main_->mdiArea->subWindowList().size(), 2);

    auto* preview = new QWidget;
    // The object name begins with rpt here and with frm above; the preview also does nothing with
    // Escape itself.
    preview->setObjectName(QStringLiteral("rptDayBook"));
    preview->setFocusPolicy(Qt::StrongFocus);
    main_->showChild(preview);
    QTest::keyClick(preview, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The count is back to two, and the next check shows that the preview is the one that went.
    EXPECT_EQ(main_->mdiArea->subWindowList().size(), 2);
    EXPECT_EQ(main_->mdiArea->subWindowList().last()->widget()->objectName(), QStringLiteral("frmSalesReport"));
}

TEST_P(MainWindowTest, ExplorerSizeTogglesAndIsRemembered)
{
    // The Explorer's size is kept under the application's name, whereas the toolbar settings are
    // under StoreDesk63.
    sd::registry::DeleteSetting(QApplication::applicationName(), QStringLiteral("Settings"), QStringLiteral("ERPExplorerSize"));
    frmExplorer& ex = *main_->explorer();
    QApplication::processEvents();
    // Events are run first so that the work area has its final size, because the full size is
    // taken from it.
    ex.ScreenSet();
    QApplication::processEvents();
    EXPECT_EQ(ex.sizeMode(), QStringLiteral("FULL"));
    EXPECT_EQ(ex.parentWidget()->size(), main_->mdiArea->viewport()->size());
    QTest::mousePress(ex.cmdResize, Qt::LeftButton);
    QTest::mouseRelease(ex.cmdResize, Qt::LeftButton);
    EXPECT_EQ(ex.sizeMode(), QStringLiteral("SMALL"));
    // boundedTo() takes the smaller value for each side: in a work area of 900 by 700 the small
    // size would be 900 by 622.
    EXPECT_EQ(ex.parentWidget()->size(), QSize(936, 622).boundedTo(main_->mdiArea->viewport()->size()));
    msgs().answers.push_back(sd::MsgResult::No);
    // The size is remembered on a refused close too, like the toolbar settings.
    main_->close();
    EXPECT_EQ(sd::registry::GetSetting(QApplication::applicationName(), QStringLiteral("Settings"), QStringLiteral("ERPExplorerSize")),
              QStringLiteral("SMALL"));
}

// The Tools menu from the keyboard: every entry has a letter of its own, so B runs the backup and
// nothing else; a tool without its program on this computer says which tool, in the menu's words.
TEST_P(MainWindowTest, ToolsEntriesHaveLettersOfTheirOwnAndAMissingToolSaysWhichOne)
{
    QMenu* tools = nullptr;
    for (QAction* m : main_->menuBar()->actions())
        if (m->text() == QStringLiteral("T&ools"))
            tools = m->menu();
    ASSERT_TRUE(tools);
    // The signal is sent by hand so that whatever the menu prepares on opening is done before its
    // entries are read.
    emit tools->aboutToShow();
    QMap<QKeySequence, QString> letters;
    for (QAction* a : tools->actions()) {
        // A hidden entry cannot be reached by its letter, so it may share one.
        if (a->isSeparator() || !a->isVisible())
            continue;
        // For a caption with "&B" this gives Alt+B, and an empty sequence when no letter is
        // marked; a doubled ampersand is a plain character and marks none.
        const QKeySequence letter = QKeySequence::mnemonic(a->text());
        EXPECT_FALSE(letter.isEmpty()) << a->text().toStdString() << " has no letter";
        EXPECT_FALSE(letters.contains(letter))
            << a->text().toStdString() << " shares its letter with " << letters.value(letter).toStdString();
        letters.insert(letter, a->text());
    }

    // Old messages are cleared first, so the wait below ends only on a message from this choice.
    // The assertion inside leaves just this lambda, not the test.
    auto choose = [&](Qt::Key key) {
        msgs().clear();
        // popup() returns at once, where exec() would hold the test until the menu was closed.
        tools->popup(main_->mapToGlobal(QPoint(10, 10)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tools, 5000));
        QTest::keyClick(tools, key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !msgs().messages.empty(); }, 5000)) << key;
        EXPECT_TRUE(started_.empty());
    };
    choose(Qt::Key_C);
    EXPECT_EQ(msgs().last().toStdString(), "Calculator is not available on this computer: no program for it is set up.");
    EXPECT_FALSE(msgs().last().contains(QStringLiteral("PROGRAM"))) << "no setting's name";
    // The backup needs no outside program.
    choose(Qt::Key_B);
    EXPECT_TRUE(msgs().last().startsWith(QStringLiteral("The company TESTCO was backed up to\n") + sd::paths::backup()))
        << msgs().last().toStdString();
}

// Every menu from the keyboard: no two entries share a letter (they would cycle instead of
// running), the letters the menus give are kept where no entry above has it, and the entries
// that shared one (Petty Sales, Purchase Cash, Purchase Credit, Physical Stock) run by a letter
// of their own. (With every voucher type shown, Transactions holds more entries than its
// captions have letters: the last of those without a letter of their own, BarCode Change among
// them, are reached by the arrows.)
TEST_P(MainWindowTest, EveryMenuEntryRunsByALetterOfItsOwn)
{
    // A std::function held by reference can call itself, which an auto lambda could not do in this
    // form; that is how submenus are checked.
    std::function<void(QMenu*)> check = [&](QMenu* menu) {
        emit menu->aboutToShow();
        // Each menu has its own map, because letters compete only within the menu that is open.
        QMap<QKeySequence, QString> letters;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QKeySequence letter = QKeySequence::mnemonic(a->text());
            if (letter.isEmpty())
                continue;
            EXPECT_FALSE(letters.contains(letter)) << menu->title().toStdString() << ": " << a->text().toStdString()
                                                   << " shares its letter with " << letters.value(letter).toStdString();
            letters.insert(letter, a->text());
            if (a->menu())
                check(a->menu());
        }
    };
    for (QAction* m : main_->menuBar()->actions())
        if (m->menu())
            check(m->menu());

    // The caption is the one the menus were built with and is used for the lookup; the second text
    // is what the entry must show after the letters have been shared out.
    const struct {
        const char* caption;
        const char* shown;
    } kept[] = {{"&Petty Sales...", "&Petty Sales..."},
                {"&Receipt...", "&Receipt..."},
                {"Receipts && &Payments A/C...", "Receipts && &Payments A/C..."},
                {"Ser&vice Reports...", "Ser&vice Reports..."}};
    for (const auto& k : kept) {
        QAction* a = main_->menuEntry(QString::fromLatin1(k.caption));
        ASSERT_TRUE(a) << k.caption;
        EXPECT_EQ(a->text().toStdString(), k.shown);
    }
    // For these entries some letter is enough, whichever it is, so the text itself is not
    // compared.
    for (const char* caption : {"&Purchase Cash...", "&Purchase Credit...", "&Physical Stock...", "&Repacking...",
                                "&Profit and Loss Account...", "&VAT Return", "Quotation..."}) {
        QAction* a = main_->menuEntry(QString::fromLatin1(caption));
        ASSERT_TRUE(a) << caption;
        // An entry hidden at present needs no letter.
        if (!a->isVisible())
            continue;
        EXPECT_FALSE(QKeySequence::mnemonic(a->text()).isEmpty()) << caption << " shown as " << a->text().toStdString();
    }
}

TEST_P(MainWindowTest, ChildWindowsOpenInsideTheWorkAreaAndTheOneBeforeComesBack)
{
    // A maximised window would not keep the size set next, so the state is made normal first.
    main_->setWindowState(Qt::WindowNoState);
    main_->resize(1366, 728);
    QApplication::setActiveWindow(main_.get());
    QApplication::processEvents();
    // The viewport is measured after the events have run, as the resize reaches the work area only
    // then.
    const QRect room(QPoint(0, 0), main_->mdiArea->viewport()->size());
    // A tall window, then wide ones that the work area places beside and below the others.
    auto child = [this](const char* title, int width, int height) {
        auto* w = new QWidget;
        w->setWindowTitle(QString::fromLatin1(title));
        // The field gives the window something that can hold the keyboard focus, which the check
        // after closing relies on.
        new QLineEdit(w);
        w->resize(width, height);
        return main_->showChild(w);
    };
    // Side by side, 550 and 860 make 1410, more than the 1366 of the main window, so these windows
    // cannot simply be placed next to each other.
    QMdiSubWindow* item = child("Items", 550, room.height() - 20);
    QMdiSubWindow* receipt = child("Receipt", 860, room.height() - 20);
    QMdiSubWindow* payment = child("Payment", 860, room.height() - 20);
    for (QMdiSubWindow* sub : {item, receipt, payment})
        EXPECT_TRUE(room.contains(sub->geometry())) << sub->widget()->windowTitle().toStdString() << " at "
                                                     << sub->x() << "," << sub->y() << " " << sub->width() << "x"
                                                     << sub->height() << " in " << room.width() << "x" << room.height();
    // Closing the window in front brings back the one that was in front before it, with the keyboard.
    EXPECT_EQ(main_->mdiArea->activeSubWindow(), payment);
    // This changes the order of use: the window in front before Payment is now Items, although
    // Receipt was opened later. Closing Payment must therefore bring back Items.
    main_->mdiArea->setActiveSubWindow(item);
    main_->mdiArea->setActiveSubWindow(payment);
    payment->close();
    EXPECT_EQ(main_->mdiArea->activeSubWindow(), item);
    EXPECT_TRUE(item->isAncestorOf(QApplication::focusWidget()));
    // The inner widget is hidden, not its frame, and Items has to stay active through this as
    // well.
    receipt->widget()->hide();  // a window that closes itself
    EXPECT_EQ(main_->mdiArea->activeSubWindow(), item);
}

TEST_P(MainWindowTest, TheWindowMenuListsTheOpenWindowsAndBringsOneToTheFront)
{
    auto child = [this](const char* title) {
        auto* w = new QWidget;
        w->setWindowTitle(QString::fromLatin1(title));
        new QLineEdit(w);
        return main_->showChild(w);
    };
    QMdiSubWindow* sales = child("Sales");
    // The ampersand in the title must appear doubled in the menu, or it would be taken as the mark
    // of a letter.
    child("Receipt & Payment");
    QMenu* menu = nullptr;
    for (QAction* a : main_->menuBar()->actions())
        if (a->text() == u"&Window")
            menu = a->menu();
    ASSERT_TRUE(menu);
    emit menu->aboutToShow();
    QStringList listed;
    QAction* salesEntry = nullptr;
    for (QAction* a : menu->actions()) {
        // The childWindow property tells the entries for open windows from the other entries of
        // the menu.
        if (a->isSeparator() || !a->property("childWindow").toBool())
            continue;
        listed << a->text();
        // The text starts with the entry's number, so only its end is compared.
        if (a->text().endsWith(u"Sales"))
            salesEntry = a;
    }
    EXPECT_EQ(listed.size(), 3);  // the Explorer, Sales and the receipt
    // The receipt is third after the Explorer and Sales, and the digit serves as its letter.
    EXPECT_TRUE(listed.contains(QStringLiteral("&3 Receipt && Payment"))) << listed.join(" | ").toStdString();
    ASSERT_TRUE(salesEntry);
    salesEntry->trigger();
    // Receipt was opened last and had been in front, so only the menu entry can have brought Sales
    // back.
    EXPECT_EQ(main_->mdiArea->activeSubWindow(), sales);
    // Shown again, the list is made afresh.
    emit menu->aboutToShow();
    int entries = 0;
    for (QAction* a : menu->actions())
        entries += !a->isSeparator() && a->property("childWindow").toBool();
    // A list that was added to, and not made afresh, would give more than three entries here.
    EXPECT_EQ(entries, 3);
}
