// A purchase held up by another counter or by the server, and figures a purchase cannot take:
// each is told plainly and leaves nothing of the voucher behind.
#include "PurchaseFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace purchasetest;
using Result = PurchaseSave::Result;

namespace {

class PurchaseSaveChecksTest : public PurchaseDbTest {
protected:
    // A counter of its own whose waits for held rows end (as busy) after waitMs.
    std::unique_ptr<sd::Db> counter(int waitMs)
    {
        const int wait = sd::Db::lockWaitMs();
        sd::Db::setLockWaitMs(waitMs);
        auto c = scratch().openAnother();
        sd::Db::setLockWaitMs(wait);
        return c;
    }
    Result saveOn(sd::Db& on)
    {
        VchTypeClass type = vch;
        return PurchaseSave(on, v, type).cmdSave();
    }
    int purchases() { return count(db(), "SELECT COUNT(*) FROM tblPurchase"); }
};
SD_DB_TEST_SUITE(PurchaseSaveChecksTest);

// Another counter holds the batch rows this purchase receives into: the purchase waits the lock
// wait, is told the server is busy (not that the stock module failed), keeps nothing and saves
// once the rows are free.
TEST_P(PurchaseSaveChecksTest, RowsHeldByAnotherCounterAreToldAsBusy)
{
    typeLine(v, 1, "Item 1", "2", "0", "20");
    const PurchaseVoucher typed = v;
    ASSERT_EQ(save(), Result::Saved);  // the batch row is there now
    const auto mine = counter(300);
    v = typed;
    {
        sd::Transaction hold(db());
        db().exec("UPDATE tblStock SET Qty = Qty WHERE ItemID = 1");
        msgs().clear();
        EXPECT_EQ(saveOn(*mine), Result::Failed);
        EXPECT_TRUE(msgs().saw(sd::DbError::busyMessage())) << msgs().last().toStdString();
        EXPECT_FALSE(msgs().saw("Stock module generated an unexpected error"));
        EXPECT_FALSE(msgs().saw("Unexpected database error."));
    }
    EXPECT_EQ(purchases(), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 2);
    EXPECT_EQ(v.lastLine(), 1);  // still on the screen
    EXPECT_EQ(saveOn(*mine), Result::Saved);
    EXPECT_EQ(purchases(), 2);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 4);
}

// The server ends the connection while the purchase waits for the rows another counter holds.
TEST_P(PurchaseSaveChecksTest, AConnectionLostWhileTheStockIsPostedIsToldAsLost)
{
    if (!isPostgres())
        GTEST_SKIP() << "an embedded database has no connection to lose";
    typeLine(v, 1, "Item 1", "2", "0", "20");
    const PurchaseVoucher typed = v;
    ASSERT_EQ(save(), Result::Saved);
    const auto mine = counter(60000);
    const QVariant pid = mine->scalar("SELECT pg_backend_pid()");
    v = typed;
    std::atomic<bool> ended{false};
    {
        sd::Transaction hold(db());
        db().exec("UPDATE tblStock SET Qty = Qty WHERE ItemID = 1");
        // Watched from a session of its own: once the purchase waits for the rows, the server
        // ends its connection.
        std::thread server([&] {
            const auto admin = scratch().openAnother();
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(50);
            while (std::chrono::steady_clock::now() < until) {
                if (admin->scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = CAST(? AS INTEGER) AND "
                                  "wait_event_type = 'Lock'",
                                  {pid})
                        .toInt() > 0) {
                    ended = admin->scalar("SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)", {pid}).toBool();
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        msgs().clear();
        const Result r = saveOn(*mine);
        server.join();
        ASSERT_TRUE(ended.load()) << "the purchase never waited for the held rows";
        EXPECT_EQ(r, Result::Failed);
        ASSERT_EQ(msgs().messages.size(), 1u) << msgs().last().toStdString();
        EXPECT_EQ(msgs().last(), "The purchase was not saved: the connection to the database server was lost. The "
                                 "purchase is still on the screen; press F5 to save it again.");
    }
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(saveOn(*mine), Result::Saved);  // the next save opens the connection again
    EXPECT_EQ(purchases(), 2);
}

}  // namespace
