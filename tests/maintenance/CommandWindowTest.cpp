// The console as an administrator meets it, and as anyone else does not.
#include "core/AppState.h"
#include "core/ui/WindowRegistry.h"
#include "maintenance/engine/QueryAnalyser.h"
#include "maintenance/window/frmCommandWindow.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Drives the command window through key presses and button clicks over a test database, and checks
// what the user sees, what the tables hold and what reaches tblUserLog. Set-up registers the
// windows and stores two sales, on which the later row counts rest. A test sets gblnAdminUser,
// opens the window through the registry, keeps it in window_ and feeds SQL through run(). Answers
// to questions are queued in msgs() beforehand, and the password comes from a callback the test
// puts on the window.
class CommandWindowTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        maintenance::registerWindows();
        db().exec("INSERT INTO tblSales (InvId, InvNo, VchType) VALUES (1, '1', 'Sales'), (2, '2', 'Sales')");
    }
    void TearDown() override
    {
        // The window goes before the base class tears down its side. The QPointer turns null if
        // the window has already been destroyed, so this delete does not hit it twice.
        delete window_.data();
        sdtest::DbTest::TearDown();
    }
    int logRows() { return db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmCommandWindow'").toInt(); }
    int sales() { return db().scalar("SELECT COUNT(*) FROM tblSales").toInt(); }
    void run(const QString& sql)
    {
        window_->txtSql->setPlainText(sql);
        // The editor must get F5 as it would from a user, so the window is made active and the
        // editor focused first. window_ is used unchecked here, which is why the tests assert it
        // before calling run().
        QApplication::setActiveWindow(window_);
        window_->txtSql->setFocus();
        QTest::keyClick(window_->txtSql, Qt::Key_F5);
    }
    QPointer<frmCommandWindow> window_;
};
SD_DB_TEST_SUITE(CommandWindowTest);

TEST_P(CommandWindowTest, OnlyAnAdministratorOpensIt)
{
    AppState.gblnAdminUser = false;
    EXPECT_EQ(sd::openRegisteredWindow({QStringLiteral("frmCommandWindow")}), nullptr);
    EXPECT_TRUE(msgs().saw("administrators only"));
    AppState.gblnAdminUser = true;
    window_ = qobject_cast<frmCommandWindow*>(sd::openRegisteredWindow({QStringLiteral("frmCommandWindow")}));
    ASSERT_TRUE(window_);
    EXPECT_EQ(window_->windowTitle(), "Command Window");
    EXPECT_EQ(window_->sstMain->tabText(window_->sstMain->currentIndex()), "Maintenance");
    EXPECT_EQ(logRows(), 2) << "the refusal and the opening";
}

TEST_P(CommandWindowTest, TheQueryAnalyserFromTheKeyboard)
{
    AppState.gblnAdminUser = true;
    window_ = qobject_cast<frmCommandWindow*>(sd::openRegisteredWindow({QStringLiteral("frmCommandWindow")}));
    ASSERT_TRUE(window_);
    window_->show();
    QApplication::setActiveWindow(window_);
    EXPECT_FALSE(window_->advancedShown());
    // The tab bar's arrows go from the query analyser to "Tools", past the hidden page, until
    // Insert shows it.
    auto currentTab = [&] { return window_->sstMain->tabText(window_->sstMain->currentIndex()).toStdString(); };
    window_->sstMain->setCurrentIndex(1);
    QTest::keyClick(window_->sstMain->tabBar(), Qt::Key_Right);
    EXPECT_EQ(currentTab(), "Tools");
    QTest::keyClick(window_->sstMain, Qt::Key_Insert);
    EXPECT_TRUE(window_->advancedShown());
    window_->sstMain->setCurrentIndex(1);
    QTest::keyClick(window_->sstMain->tabBar(), Qt::Key_Right);
    EXPECT_EQ(currentTab(), "Advanced Maintenance Mode");
    // The analyser's page is put back in front, as run() types into its editor.
    window_->sstMain->setCurrentIndex(1);
    int passwords = 0;
    bool passwordRight = true;
    // This takes the place of the password box: passwords counts how often it is asked, and
    // passwordRight, captured by reference, lets the test change the answer later.
    window_->passwordPrompt = [&] {
        ++passwords;
        return passwordRight;
    };
    // Opening the window has already added to the log, so the runs are counted from here.
    const int logBefore = logRows();

    run("select count(*) from tblSales");
    ASSERT_EQ(window_->lvwHistory->columnCount(), 1);
    EXPECT_EQ(window_->lvwHistory->item(0, 0)->text(), "2");
    // A query that finds nothing still shows its columns, over no row.
    run("select InvNo, VchType from tblSales where InvId < 0");
    ASSERT_EQ(window_->lvwHistory->columnCount(), 2);
    EXPECT_EQ(window_->lvwHistory->horizontalHeaderItem(0)->text().toLower(), "invno");
    EXPECT_EQ(window_->lvwHistory->rowCount(), 0);

    msgs().clear();
    run("delete from tblSales where InvId = -1");
    EXPECT_EQ(msgs().last(), maintenance::ChangeRefusal());
    // With the box unticked the change is refused before a password is asked for.
    EXPECT_EQ(passwords, 0);

    // "Allow changes" is ticked from the keyboard.
    window_->txtSql->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // The tick may arrive through the event loop after the key press, so the test waits up to two
    // seconds instead of looking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_->chkAllowChanges->isChecked(); }, 2000));
    msgs().clear();
    run("delete from tblSales where InvId = -1");
    EXPECT_EQ(passwords, 1);
    EXPECT_TRUE(msgs().messages.empty()) << "no row touched: committed without the question";

    // The delete would touch both sales, so the question names 2, and the queued No must leave
    // both in place.
    msgs().answers.push_back(sd::MsgResult::No);
    run("delete from tblSales");
    EXPECT_EQ(msgs().last(), maintenance::AffectQuestion(2));
    EXPECT_EQ(sales(), 2);

    // A wrong password is told as such, not as a box left unticked.
    passwordRight = false;
    msgs().clear();
    run("delete from tblSales");
    EXPECT_EQ(msgs().last(), maintenance::WrongPasswordRefusal());
    EXPECT_EQ(sales(), 2);
    // Six runs: two selects, the refused delete, the delete that met no row, the one answered No
    // and the one with the wrong password.
    EXPECT_EQ(logRows() - logBefore, 6) << "each run has its row";
}

TEST_P(CommandWindowTest, ItOpensWideEnoughForItsHiddenPagesCaptions)
{
    AppState.gblnAdminUser = true;
    window_ = qobject_cast<frmCommandWindow*>(sd::openRegisteredWindow({QStringLiteral("frmCommandWindow")}));
    ASSERT_TRUE(window_);
    // The hidden page's size hint is the lower bound although that page is not in front; 1366
    // keeps the window from growing without limit.
    EXPECT_GE(window_->width(), window_->sstMain->widget(2)->sizeHint().width());
    EXPECT_LE(window_->width(), 1366);
}

TEST_P(CommandWindowTest, StartCheckingTurnsRedOnAFinding)
{
    AppState.gblnAdminUser = true;
    window_ = qobject_cast<frmCommandWindow*>(sd::openRegisteredWindow({QStringLiteral("frmCommandWindow")}));
    ASSERT_TRUE(window_);
    // The first pass shows the alarm off, so the alarm after the second pass is due to the
    // movement put in between.
    window_->cmdStartChecking->click();
    EXPECT_FALSE(window_->diagnosisAlarm());
    EXPECT_TRUE(window_->txtDiagnostic->toPlainText().endsWith("diagnosis finished."));
    // Nothing puts item 42 into tblItemMaster, so this movement names an item that does not exist.
    db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyOut) VALUES (1, ?, 'Sales', 1, 42, 1)",
              {QDate(2026, 6, 1)});
    window_->cmdStartChecking->click();
    EXPECT_TRUE(window_->diagnosisAlarm());
    EXPECT_TRUE(window_->txtDiagnostic->toPlainText().contains("42 is missing  from Item master ..."));
}

}  // namespace

namespace {

TEST_P(CommandWindowTest, ARepairButtonAsksFirstAndTellsWhatChanged)
{
    AppState.gblnAdminUser = true;
    window_ = qobject_cast<frmCommandWindow*>(sd::openRegisteredWindow({QStringLiteral("frmCommandWindow")}));
    ASSERT_TRUE(window_);
    window_->show();
    QApplication::setActiveWindow(window_);
    QTest::keyClick(window_->sstMain, Qt::Key_Insert);
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (1, 'A', 'Apple')");
    // batchid starts at 7, so the reset to 0 can be seen and is counted as 1 row.
    db().exec("INSERT INTO tblStock (StockID, ItemID, BatchCode, BatchUnique, Mrp, batchid) VALUES (1, 1, 'K1', 'K1', 10, 7)");
    auto* reset = window_->findChild<QPushButton*>(QStringLiteral("cmdBatchReset"));
    ASSERT_TRUE(reset);
    msgs().clear();
    reset->click();
    EXPECT_EQ(msgs().last(), "Done\nbatch numbers reset: 1 rows");
    EXPECT_EQ(db().scalar("SELECT batchid FROM tblStock").toInt(), 0);
    // A repair that deletes asks first; No changes nothing.
    auto* unused = window_->findChild<QPushButton*>(QStringLiteral("cmdDeleteunusedStockBatches"));
    ASSERT_TRUE(unused);
    // The question comes up inside click(), so its answer has to be queued before.
    msgs().answers.push_back(sd::MsgResult::No);
    unused->click();
    EXPECT_TRUE(msgs().saw("Are you sure you want to Delete all unused Batches "));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblStock").toInt(), 1);
}

}  // namespace
