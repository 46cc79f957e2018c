// The console's clearing buttons as the administrator meets them: the notice, the password, the
// question, the database check after two of the variants, and the one message at the end.
#include "core/AppState.h"
#include "core/ui/WindowRegistry.h"
#include "maintenance/engine/ClearTransactions.h"
#include "maintenance/window/frmCommandWindow.h"
#include "RepairFixture.h"

#include <QPointer>
#include <QPushButton>

namespace {

// The buttons are clicked on the real window, while message boxes are recorded and answered from a
// list by the fixture and the password comes from a hook. A test sets the answers, clicks, and
// then reads the texts and the number of sales left.
class CommandWindowClearingTest : public sdtest::RepairTest {
protected:
    void SetUp() override
    {
        sdtest::RepairTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The window is opened by its name below, so it has to be registered first.
        maintenance::registerWindows();
        AppState.gblnAdminUser = true;
        db().exec("INSERT INTO tblSales (InvId, InvNo, VchType) VALUES (1, '1', 'Sales'), (2, '2', 'Sales')");
        window_ = qobject_cast<frmCommandWindow*>(sd::openRegisteredWindow({QStringLiteral("frmCommandWindow")}));
        ASSERT_TRUE(window_);
        // Stands in for the password dialog. passwordRight_ is read at each call, so a test can
        // change the outcome between two clicks.
        window_->passwordPrompt = [this] {
            ++passwords_;
            return passwordRight_;
        };
    }
    void TearDown() override
    {
        // The window goes before the base fixture is taken down. The QPointer is null if the
        // window has already been destroyed, and deleting null does nothing.
        delete window_.data();
        sdtest::RepairTest::TearDown();
    }
    int sales() { return db().scalar("SELECT COUNT(*) FROM tblSales").toInt(); }
    QStringList texts()
    {
        QStringList out;
        // Keeps only the first line of each message, since the closing one goes on with details of
        // the run.
        for (const sd::Message& m : msgs().messages)
            out << m.text.section('\n', 0, 0);
        return out;
    }
    QPointer<frmCommandWindow> window_;
    int passwords_ = 0;
    bool passwordRight_ = true;
};

TEST_P(CommandWindowClearingTest, TheNoticeThePasswordAndTheQuestionComeFirst)
{
    auto* clear = window_->findChild<QPushButton*>(QStringLiteral("cmdClearTransactions"));
    ASSERT_TRUE(clear);
    passwordRight_ = false;
    msgs().clear();
    clear->click();
    // A wrong password ends it after two messages: the question is not reached, and neither sales
    // nor backups change.
    ASSERT_EQ(texts(), QStringList({maintenance::ClearNotice(), "Authentication failed"}));
    EXPECT_EQ(msgs().messages[0].icon, sd::MsgIcon::Critical);
    EXPECT_EQ(msgs().messages[0].title, "StoreDesk administrative console");
    EXPECT_EQ(msgs().messages[1].icon, sd::MsgIcon::Exclamation);
    EXPECT_EQ(sales(), 2);
    EXPECT_EQ(backups_, 0);

    passwordRight_ = true;
    msgs().clear();
    // Answers are used in the order of the messages: Ok for the notice, No for the question.
    msgs().answers = {sd::MsgResult::Ok, sd::MsgResult::No};
    clear->click();
    ASSERT_EQ(texts(), QStringList({maintenance::ClearNotice(), maintenance::ClearQuestion()}));
    // With No as the default, pressing Enter by habit does not start the clear.
    EXPECT_EQ(msgs().messages[1].defaultButton, sd::MsgResult::No);
    EXPECT_EQ(sales(), 2);
    EXPECT_TRUE(clear->isEnabled());
    // One prompt for each click; the password given once is not remembered.
    EXPECT_EQ(passwords_, 2);
}

TEST_P(CommandWindowClearingTest, EachVariantTellsItsOutcomeAndTwoCheckTheDatabase)
{
    const struct {
        const char* button;
        bool checks;
    } cases[] = {{"cmdClearExceptOpening", false}, {"cmdClearWithoutBatch", true}, {"cmdClearTransactions", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The pass before left no sales, so the same InvId 3 can be added again and each button
        // has something to clear.
        db().exec("INSERT INTO tblSales (InvId, InvNo, VchType) VALUES (3, '3', 'Sales')");
        auto* button = window_->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_TRUE(button);
        msgs().clear();
        msgs().answers = {sd::MsgResult::Ok, sd::MsgResult::Yes};
        button->click();
        QStringList expected = {maintenance::ClearNotice(), maintenance::ClearQuestion()};
        // The message of the database check comes before the closing one, and only for the two
        // variants marked here.
        if (c.checks)
            expected << "Check db completed ";
        expected << maintenance::ClearDoneWord();
        EXPECT_EQ(texts(), expected);
        EXPECT_EQ(sales(), 0);
        EXPECT_TRUE(window_->cmdClearTransactions->isEnabled());
    }
    EXPECT_EQ(backups_, 3);
}

SD_DB_TEST_SUITE(CommandWindowClearingTest);

}  // namespace
