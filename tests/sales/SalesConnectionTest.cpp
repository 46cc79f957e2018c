// Saving while the connection or another counter gets in the way: a reconnect, a server that
// ended the connection, and a counter that holds its save open.
#include "SalesWindowFixture.h"

#include "core/db/Connections.h"

#include <QLineEdit>

using namespace salestest;

namespace {

class SalesConnectionTest : public SalesWindowDbTest {
protected:
    void SetUp() override
    {
        SalesWindowDbTest::SetUp();
        if (IsSkipped())
            return;
        open();
        w->grid()->setCurrentCell(0, 1);
    }
    void typeLine(const QString& code)
    {
        typeCell(code);
        if (at().y() == sales::colMRP)
            QTest::keyClick(editor(), Qt::Key_Return);
        typeCell("1");
        QTest::keyClick(editor(), Qt::Key_Return);  // past the rate to the next line
    }
    void f5() { QTest::keyClick(editor() ? static_cast<QWidget*>(editor()) : w, Qt::Key_F5); }
    int bills() { return count(db(), "SELECT COUNT(*) FROM tblSales"); }
};
SD_DB_TEST_SUITE(SalesConnectionTest);

TEST_P(SalesConnectionTest, ABillOnScreenSavesAfterReconnectAndAfterANewConnection)
{
    typeLine("A1");
    // The menu's Reconnect.
    mdlConnection::OpenCompanyConnection();
    typeLine("B2");
    f5();
    ASSERT_EQ(bills(), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT COUNT(*) FROM tblSalesItem").toDouble(), 2);

    // The company connection replaced by another one (a new login to the company): the old one
    // is gone, the window works on the new one.
    w->grid()->setCurrentCell(0, 1);
    typeLine("A1");
    sd::setCompanyConnection(scratch().openAnother());
    f5();
    EXPECT_EQ(bills(), 2);
}

// A counter stopped in the middle of its save, after drawing its number, holds the numbering
// lock: the other counter waits the lock wait at most, is told the server is busy and saves again once the lock is free.
TEST_P(SalesConnectionTest, ACounterHeldInTheMiddleOfASaveLeavesTheOtherOneBusyNotWaiting)
{
    sd::Db::setLockWaitMs(250);
    struct RestoreWait {
        ~RestoreWait() { sd::Db::setLockWaitMs(15000); }
    } restoreWait;
    std::unique_ptr<sd::Db> counter2 = scratch().openAnother();
    if (isPostgres())
        counter2->exec("SET statement_timeout = 30000");  // a missing lock wait fails here instead of hanging
    sales::SalesBill bill2;
    VchTypeClass vch2;
    vch2.VchTypeID = 1;
    mdlStock::FillVchTypeClass(*counter2, 1, vch2);
    bill2.VchDate = AppState.gdtAppDate;
    bill2.VchNo = "1";
    bill2.PartyID = 100;
    ASSERT_TRUE(sales::SalesLines(*counter2, bill2, vch2).FillItemInteli(1, "B2"));

    type("A1", "1");
    // A number typed by hand is checked and drawn by the counter itself under the numbering lock
    // (a number the server draws takes the lock only with the commit, and holds it for no pause).
    vch.numberingCode = 2;
    bill.VchNo = "5";
    sales::SalesSave::Result second = sales::SalesSave::Result::Saved;
    // Held once its number is drawn: it holds the numbering lock from there to its commit.
    sales::SalesSave held(db(), bill, vch);
    held.writeLogRow = [&] { second = sales::SalesSave(*counter2, bill2, vch2).SaveupdateTrans(); };
    const auto first = held.SaveupdateTrans(false);
    EXPECT_EQ(first, sales::SalesSave::Result::Saved);
    EXPECT_EQ(second, sales::SalesSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("Database server is busy. Please save again to  proceed")) << msgs().last().toStdString();
    EXPECT_EQ(bills(), 1);
    EXPECT_EQ(bill2.msg.lineCount(), 1);  // the bill is still there to save again
    EXPECT_EQ(sales::SalesSave(*counter2, bill2, vch2).SaveupdateTrans(), sales::SalesSave::Result::Saved);
    EXPECT_EQ(bills(), 2);
}

// The server ends the connection (restarted, or the backend terminated).
class SalesServerRestartTest : public SalesConnectionTest {
protected:
    void endConnection()
    {
        const QVariant pid = db().scalar("SELECT pg_backend_pid()");
        const auto admin = scratch().openAnother();
        ASSERT_TRUE(admin->scalar("SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)", {pid}).toBool());
    }
};
INSTANTIATE_TEST_SUITE_P(Db, SalesServerRestartTest, ::testing::Values(sd::Engine::PostgreSQL), sdtest::engineName);

TEST_P(SalesServerRestartTest, BetweenTwoBillsTheSecondSavesWithoutAWord)
{
    typeLine("A1");
    f5();
    ASSERT_EQ(bills(), 1);
    endConnection();
    msgs().clear();
    w->grid()->setCurrentCell(0, 1);
    typeLine("B2");
    f5();
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(bills(), 2);
}

TEST_P(SalesServerRestartTest, InTheMiddleOfASaveTheBillStaysAndSavesAgain)
{
    type("A1", "1");
    // The connection ends once the lines are written, before the postings.
    EXPECT_EQ(save([this] { endConnection(); }), sales::SalesSave::Result::Failed);
    EXPECT_EQ(bills(), 0);
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(msgs().last().contains("connection to the database server was lost")) << msgs().last().toStdString();
    EXPECT_EQ(bill.msg.lineCount(), 1);
    EXPECT_EQ(bill.InvID, 0);
    EXPECT_EQ(save(), sales::SalesSave::Result::Saved);
    EXPECT_EQ(bills(), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 1);
}

}  // namespace
