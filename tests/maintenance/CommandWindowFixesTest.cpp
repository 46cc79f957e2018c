// The console's Tools page and fix buttons as a technician uses them: the password and the
// question before voucher numbers change, the rates typed into the tax frame, the MRP price list.
#include "core/AppState.h"
#include "core/ui/WindowRegistry.h"
#include "maintenance/window/frmCommandWindow.h"
#include "support/GoldenBooks.h"
#include "RepairFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

namespace golden = sdtest::golden;

// Two bills are saved through the sales desk and the window is then worked by keys and clicks. The
// results are read from the invoice numbers and the item's tax rate, not from the window's fields.
class CommandWindowFixesTest : public sdtest::RepairTest {
protected:
    void SetUp() override
    {
        sdtest::RepairTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        AppState.gblnAdminUser = true;
        maintenance::registerWindows();
        golden::SaveItem(db(), golden::kSoap, "SOAP", "Soap", 20, 25, 5);
        // The later day is saved first, so the order of saving and the order of dates differ and a
        // renumbering by date can be told from one by InvId.
        for (const QDate& day : {QDate(2026, 6, 9), QDate(2026, 6, 3)}) {
            golden::DeskBill b;
            b.day = day;
            b.lines = {{"SOAP", "1"}};
            golden::SaveDeskBill(db(), b);
        }
        window_ = qobject_cast<frmCommandWindow*>(sd::openRegisteredWindow({QStringLiteral("frmCommandWindow")}));
        ASSERT_TRUE(window_);
        // Shown because the tests give a button the focus and send key presses to the widgets.
        window_->show();
    }
    void TearDown() override
    {
        delete window_.data();
        sdtest::RepairTest::TearDown();
    }
    // Ordered by InvId, so the first number belongs to the bill of 9 June and the second to that
    // of 3 June.
    std::string numbers()
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT InvNo FROM tblSales ORDER BY InvId"))
            out << r.text(0);
        return out.join(' ').toStdString();
    }
    QPointer<frmCommandWindow> window_;
};
// googletest joins a suite's tests and its parameters when the program starts, so this may stand
// ahead of the tests.
SD_DB_TEST_SUITE(CommandWindowFixesTest);

// The same button is pressed three times: with a wrong password, with the right one but No to the
// question, and with Yes. Only the third may change numbers or take a backup.
TEST_P(CommandWindowFixesTest, ReindexAsksThePasswordAndTheQuestionFirst)
{
    window_->sstMain->setCurrentIndex(3);
    window_->cboVoucherType->setCurrentText("Sales");
    QTest::keyClicks(window_->txtStartNo, "101");
    // The blanks around the prefix are typed on purpose; the numbers expected below begin with a
    // bare B.
    QTest::keyClicks(window_->txtPrefix, " B ");
    int passwords = 0;
    bool right = false;
    window_->passwordPrompt = [&] {
        ++passwords;
        return right;
    };
    window_->cmdReindex->setFocus();
    QTest::keyClick(window_->cmdReindex, Qt::Key_Space);
    EXPECT_EQ(passwords, 1);
    EXPECT_TRUE(msgs().saw("Please enter the password to proceed"));
    EXPECT_EQ(numbers(), "1 2");

    right = true;
    msgs().answers = {sd::MsgResult::Ok, sd::MsgResult::No};
    QTest::keyClick(window_->cmdReindex, Qt::Key_Space);
    EXPECT_TRUE(msgs().saw("Are you sure to proceed"));
    EXPECT_EQ(numbers(), "1 2");
    EXPECT_EQ(backups_, 0);

    msgs().answers = {sd::MsgResult::Ok, sd::MsgResult::Yes};
    QTest::keyClick(window_->cmdReindex, Qt::Key_Space);
    // Numbering starts at 101 and follows the dates: the bill of 3 June gets B101 and the bill of
    // 9 June, saved first, gets B102.
    EXPECT_EQ(numbers(), "B102 B101");
    EXPECT_TRUE(msgs().last().startsWith("Reindexed voucher numbers.")) << msgs().last().toStdString();
    EXPECT_TRUE(msgs().last().contains("Backup taken first")) << msgs().last().toStdString();
    EXPECT_TRUE(window_->cmdReindex->isEnabled());
}

// Each change is asked about first. No must leave the item's rate at 5, and Yes moves it to 12.
TEST_P(CommandWindowFixesTest, TaxRatesFromTheFrameAndTheMrpListFromItsButton)
{
    window_->sstMain->setCurrentIndex(3);
    QTest::keyClicks(window_->txtGst, "5");
    QTest::keyClicks(window_->txtVAT, "12");
    auto* change = window_->findChild<QPushButton*>("cmdChange");
    ASSERT_TRUE(change);
    msgs().answers = {sd::MsgResult::No};
    change->click();
    EXPECT_EQ(db().scalar("SELECT GstPer FROM tblItemMaster WHERE ItemID = ?", {golden::kSoap}).toDouble(), 5);
    msgs().answers = {sd::MsgResult::Yes};
    change->click();
    // The rate ends at the 12 typed into txtVAT; the 5 in txtGst is what the item already had, so
    // it could not show a change.
    EXPECT_EQ(db().scalar("SELECT GstPer FROM tblItemMaster WHERE ItemID = ?", {golden::kSoap}).toDouble(), 12);
    EXPECT_TRUE(msgs().last().startsWith("VAT Percentages updated for [1] Items \nCST Percentages updated for [1] Items "))
        << msgs().last().toStdString();

    window_->RevealAdvanced();
    auto* mrp = window_->findChild<QPushButton*>("cmdMRPPriceList");
    ASSERT_TRUE(mrp);
    msgs().answers = {sd::MsgResult::Yes};
    mrp->click();
    EXPECT_TRUE(msgs().saw("Are you sure to create a new pricelist for MRP"));
    // Exactly one row for the item, under the fixed list name MRP=AUTO.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblPricelist WHERE PriceList = 'MRP=AUTO' AND ItemID = ?", {golden::kSoap}).toInt(), 1);
}

}  // namespace
