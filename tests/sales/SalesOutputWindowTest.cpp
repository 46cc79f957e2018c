/*
 * Drives the sales window's printing, test printing and mailing of a saved bill, with a recording
 * handler in place of a print engine. SetUp saves a two-line bill, openSaved loads it into the
 * window, and each test then presses a key or button and looks at the recorded jobs, the messages
 * and the print rows in the user log. The jobs pile up within a test, so the expected counts are
 * running totals.
 */
#include "SalesWindowFixture.h"

#include "core/print/PrintService.h"
#include "core/print/BillPrintRecord.h"

#include <QComboBox>
#include <QPushButton>

namespace {

using namespace salestest;

// A saved bill opened in the window, with an engine that records what it is handed.
class SalesOutputWindowTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it uses the database.
        if (IsSkipped())
            return;
        // The handler captures this fixture, so it must not outlive the test; TearDown puts the
        // previous one back. Returning true reports the job as printed.
        previous = sd::print::setHandler([this](const sd::print::PrintJob& j) {
            jobs.push_back(j);
            // BillPrintRecord is shared, so its bill number is noted while the job is being
            // handled, not after the test has moved on.
            invNo << BillPrintRecord.InvNo;
            return true;
        });
        type("A1", "2");
        type("B2", "1");
        ASSERT_EQ(save(), sales::SalesSave::Result::Saved);
        invID = bill.InvID;
    }
    void TearDown() override
    {
        sd::print::setHandler(std::move(previous));
        SalesWindowDbTest::TearDown();
    }
    void openSaved()
    {
        open();
        ASSERT_TRUE(w->LoadWindow("Sales", true, invID));
        // Lets events still queued from the loading run before the test presses keys.
        QTest::qWait(0);
    }
    int printLogRows() { return count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE TypeofAction = 'Print'"); }
    void pressF6() { QTest::keyClick(w->grid(), Qt::Key_F6); }

    sd::print::PrintHandler previous;
    std::vector<sd::print::PrintJob> jobs;
    QStringList invNo;
    qint64 invID = 0;
};

TEST_P(SalesOutputWindowTest, F6PrintsTheSavedBillWithItsSecondCopyAndLogsIt)
{
    openSaved();
    auto* second = w->findChild<QComboBox*>("cboInvScheme2");
    ASSERT_GE(second->count(), 2);
    // Position 0 means no second copy, so a scheme must be chosen for F6 to send two jobs: first
    // the bill, then its copy.
    second->setCurrentIndex(1);
    pressF6();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].formType, "Sales");
    EXPECT_EQ(jobs[0].vchType, "Sales");
    EXPECT_EQ(jobs[0].schemeName, w->findChild<QComboBox*>("cboInvScheme")->currentText());
    EXPECT_FALSE(jobs[0].design);
    EXPECT_EQ(jobs[1].vchType, "SalesDUP") << "the second copy's key";
    EXPECT_EQ(jobs[1].schemeName, second->currentText());
    EXPECT_EQ(invNo, QStringList({bill.VchNo, bill.VchNo})) << "the record holds the bill when the engine reads it";
    EXPECT_EQ(w->printCopy().lineCount(), 2);
    EXPECT_EQ(w->findChild<QPushButton*>("cmdPrint")->property("Tag").toString(), "PRINTOK");
    // Two jobs but one log row: the log counts the print of the bill, not its copies.
    EXPECT_EQ(printLogRows(), 1);
    const auto log = db().first("SELECT OldData, RefID FROM tblUserLog WHERE TypeofAction = 'Print'");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->text("OldData").startsWith("Printed Sales No : " + bill.VchNo + " Bill Amt : "));
    EXPECT_EQ(log->text("RefID"), QString::number(invID));
}

TEST_P(SalesOutputWindowTest, AChangedBillOrAMissingEnginePrintsNothingAndLogsNothing)
{
    openSaved();
    // Typing into the party field marks the window as changed, which is enough to block printing
    // until it is saved.
    QTest::keyClicks(w->findChild<QLineEdit*>("txtParty"), "x");
    msgs().clear();
    pressF6();
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(msgs().last(), "This window has been changed. Please save the window");
    EXPECT_EQ(printLogRows(), 0);

    // Without print engines the user is told so, and nothing counts as printed.
    openSaved();
    sd::print::setHandler(nullptr);
    msgs().clear();
    pressF6();
    EXPECT_TRUE(msgs().saw("Printing is not available"));
    EXPECT_EQ(printLogRows(), 0);

    // A type that refuses reprints while editing.
    openSaved();
    // Set after loading, on the window's own voucher type. The engine is still absent here, so
    // this message being the last one shows that the reprint rule ends the attempt first.
    w->vchType().blnRestrictreprint = true;
    msgs().clear();
    pressF6();
    EXPECT_EQ(msgs().last(), "Print in edit mode disabled");
}

TEST_P(SalesOutputWindowTest, TestPrintsFillSampleNamesAndTheSecondNeedsAScheme)
{
    openSaved();
    w->findChild<QComboBox*>("cboInvScheme2")->setCurrentIndex(0);
    msgs().clear();
    w->findChild<QPushButton*>("CmdTestPrint2")->click();
    EXPECT_EQ(msgs().last(), "print Disabled");
    EXPECT_TRUE(jobs.empty());

    w->findChild<QPushButton*>("cmdPreview")->click();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].design);
    EXPECT_EQ(BillPrintRecord.ItemName[0], "TestPrint");
    EXPECT_EQ(printLogRows(), 0) << "a test print is no print of the bill";

    w->findChild<QComboBox*>("cboInvScheme2")->setCurrentIndex(1);
    // The same button that was refused at position 0 now sends a job, under the key of the second
    // copy.
    w->findChild<QPushButton*>("CmdTestPrint2")->click();
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[1].vchType, "SalesDUP");
}

TEST_P(SalesOutputWindowTest, BillMailGoesToThePartysAddress)
{
    openSaved();
    msgs().clear();
    w->SendBillEmail();
    EXPECT_EQ(msgs().last(), "Invalid or No Email ID");
    EXPECT_TRUE(jobs.empty());

    db().exec("UPDATE tblLedger SET Email = 'shop@example.com' WHERE LID = 100");
    auto* schemes = w->findChild<QComboBox*>("cboInvScheme");
    const int graphical = schemes->findData(0);
    ASSERT_GE(graphical, 0);
    schemes->setCurrentIndex(graphical);
    // The window is not reopened after the ledger update, so the address has to be read at the
    // time of sending.
    w->SendBillEmail();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_TRUE(jobs[0].mail);
    EXPECT_EQ(jobs[0].mailTo, "shop@example.com");

    // The entries carry 0 for graphical and 1 for text mode. Only a graphical scheme can be
    // mailed, so the job count stays at 1.
    const int text = schemes->findData(1);
    ASSERT_GE(text, 0);
    schemes->setCurrentIndex(text);
    w->SendBillEmail();
    EXPECT_EQ(msgs().last(), "Please choose windows print format");
    EXPECT_EQ(jobs.size(), 1u);
}

SD_DB_TEST_SUITE(SalesOutputWindowTest);

}  // namespace
