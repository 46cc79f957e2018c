// Counters selling the same items on the server: a new bill's batch rows are read without a lock
// and locked only with its commit. What another counter takes meanwhile is still refused as
// before, with nothing of the bill kept, and bills taking the same batches in any line order all
// save.
#include "SalesFixture.h"

#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>

using namespace salestest;
using sales::SalesSave;

class SalesSaveStockLockTest : public SalesDbTest {
protected:
    // A line of item A1 from its batch B1 (MRP 12) as the batch picker fills it.
    static void batchLine(sales::SalesBill& b, const QString& qty)
    {
        const int r = b.msg.rows() - 1;
        b.msg.setRowData(r, 1);
        b.msg.setText(r, b.msg.colItemCode, "A1");
        b.msg.setText(r, b.msg.colBatchCode, "B1");
        b.msg.setText(r, sales::colBatchCodePart, "B1");
        b.msg.setText(r, sales::colItemName, "A1 name");
        b.msg.setText(r, sales::colMRP, "12.00");
        b.msg.setText(r, sales::colOriginalMRP, "12.00");
        b.msg.setText(r, sales::colRate, "10");
        b.msg.setText(r, sales::colQty, qty);
        b.msg.addRow();
    }
    // The rows a refused bill must not leave.
    QVector<int> footprint(sd::Db& on)
    {
        QVector<int> n;
        for (const char* t : {"tblSales", "tblSalesItem", "tblStockHistory", "tblVoucher", "tblUserLog"})
            n << count(on, QString("SELECT COUNT(*) FROM %1").arg(t));
        return n;
    }
    double batchB1() { return db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'B1@12.00'").toDouble(); }
};
SD_DB_TEST_SUITE(SalesSaveStockLockTest);

// Another counter takes stock after this bill read it and before it commits: a type that refuses
// negative stock tells the shortfall exactly as it would have, keeping nothing of the bill; where
// enough is left, or the type does not refuse, the bill saves in the round trips of an
// undisturbed save.
TEST_P(SalesSaveStockLockTest, StockTakenByAnotherCounterBeforeTheCommitIsRefusedAsBefore)
{
    if (!isPostgres())
        GTEST_SKIP() << "SQLite's writer holds the whole database from the save's start: no other counter writes meanwhile";
    AppState.gblnMultiBatchRates = true;
    AppState.gblnBatchCode = true;
    receiveBatch(db(), 1, "B1", 5, 10, 12, 950);
    struct Case {
        const char* name;
        bool batches;
        int negative;  // the type's negative stock setting: 2 refuses
        const char *theirs, *mine;
        bool saved;
        double left;  // in B2 (in batch B1 of A1 with batches)
        const char* message;
    } cases[] = {
        {"taken below the bill", false, 2, "10", "15", false, 10,
         "The Actual Qty on hand is 10\r\n The Entered Qty is 15\r\nB2 Please correct Qty to proceed"},
        {"exactly the bill left", false, 2, "5", "15", true, 0, nullptr},
        {"a type that does not refuse", false, 0, "10", "15", true, -5, nullptr},
        {"a batch taken below the bill", true, 2, "3", "3", false, 2,
         "The Actual Qty on hand is 2\r\n The Entered Qty is 3\r\nA1 Please correct Qty to proceed"},
        {"a batch with exactly the bill left", true, 2, "2", "3", true, 0, nullptr},
    };
    const int wait = sd::Db::lockWaitMs();
    sd::Db::setLockWaitMs(2000);  // a counter that had to wait for this bill's rows fails as busy
    const auto other = scratch().openAnother();
    sd::Db::setLockWaitMs(wait);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().exec("DELETE FROM tblStockHistory WHERE VchType = 'Sales'");
        db().exec("DELETE FROM tblSalesItem");
        db().exec("DELETE FROM tblSales");
        AppState.gblnBatchCode = c.batches;
        vch.NegativeBalance = c.negative;
        auto fill = [&](const char* qty) {
            newBill();
            if (c.batches) {
                batchLine(bill, qty);
                sales::SalesCalc(bill, vch).CalcAmounts();
            } else {
                type("B2", qty);
                type("A1", "1");
            }
            return bill;
        };
        sales::SalesBill theirs = fill(c.theirs);
        const sales::SalesBill mine = fill(c.mine);
        // The same bill undisturbed, for its round trips; then gone again.
        bill = mine;
        qint64 before = db().roundTrips();
        ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
        const qint64 undisturbed = db().roundTrips() - before;
        db().exec("DELETE FROM tblStockHistory WHERE VchType = 'Sales'");
        db().exec("DELETE FROM tblSalesItem");
        db().exec("DELETE FROM tblSales");

        msgs().clear();
        bill = mine;
        int hooked = 0;
        QVector<int> afterTheirs;
        double itemsAfterTheirs[2] = {0, 0};
        before = db().roundTrips();
        const SalesSave::Result r = save([&] {
            if (hooked++ > 0)
                return;
            VchTypeClass type = vch;
            EXPECT_EQ(SalesSave(*other, theirs, type).SaveupdateTrans(false), SalesSave::Result::Saved)
                << msgs().last().toStdString();
            afterTheirs = footprint(*other);
            itemsAfterTheirs[0] = onHand(*other, 1);
            itemsAfterTheirs[1] = onHand(*other, 2);
        });
        const qint64 trips = db().roundTrips() - before;
        EXPECT_EQ(hooked, 1);
        const double left = c.batches ? batchB1() : onHand(db(), 2);
        EXPECT_DOUBLE_EQ(left, c.left);
        if (c.saved) {
            EXPECT_EQ(r, SalesSave::Result::Saved);
            EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
            EXPECT_EQ(trips, undisturbed);
            EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = ?", {bill.InvID}), c.batches ? 1 : 2);
        } else {
            EXPECT_EQ(r, SalesSave::Result::Stopped);
            ASSERT_EQ(msgs().messages.size(), 1u);
            EXPECT_EQ(msgs().last(), c.message);
            EXPECT_EQ(footprint(db()), afterTheirs);
            EXPECT_EQ(bill.InvID, 0);
            EXPECT_DOUBLE_EQ(onHand(db(), 1), itemsAfterTheirs[0]);
            EXPECT_DOUBLE_EQ(onHand(db(), 2), itemsAfterTheirs[1]);
        }
        EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    }
}

// Two counters' bills take the same two batches, one in the other's line order, while a third
// session holds both rows: each bill's movements lock the rows in one order (the rows' key order,
// not the lines'), so both save once the rows are free, where taking them line by line would
// deadlock.
TEST_P(SalesSaveStockLockTest, BillsTakingTheSameBatchesInOppositeOrderBothSave)
{
    if (!isPostgres())
        GTEST_SKIP() << "SQLite's writer holds the whole database from the save's start";
    newBill();
    type("A1", "2");
    type("B2", "3");
    const sales::SalesBill forward = bill;
    newBill();
    type("B2", "4");
    type("A1", "5");
    const sales::SalesBill backward = bill;

    QStringList problems;
    sdtest::MessagesTold told;
    std::counting_semaphore<2> go{0};
    std::atomic<int> saved{0};
    bool bothWaited = false;
    problems << sdtest::runTogether(3, [&](int c) {
        if (c == 0) {
            // Holds both batch rows until the two saves wait for them, then lets them go.
            auto blocker = scratch().openAnother();
            {
                sd::Transaction tx(*blocker);
                blocker->rows("SELECT StockID FROM tblStock WHERE ItemID IN (1, 2) ORDER BY StockID FOR UPDATE");
                go.release(2);
                bothWaited = sdtest::seenWaitingForLocks(scratch(), 2);
            }  // rolls back: the rows are free
            return;
        }
        auto conn = scratch().openAnother();
        VchTypeClass type = vch;
        sales::SalesBill b = c == 1 ? forward : backward;
        if (!go.try_acquire_for(std::chrono::seconds(60)))
            return;  // the holder never took the rows; the count of saves tells it
        if (SalesSave(*conn, b, type).SaveupdateTrans(false) == SalesSave::Result::Saved)
            ++saved;
    });
    problems << told.stop();
    EXPECT_TRUE(bothWaited) << "the two saves never waited for the held rows together";
    EXPECT_TRUE(problems.isEmpty()) << problems.join(" | ").toStdString();
    EXPECT_EQ(saved.load(), 2);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 20 - 2 - 5);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 20 - 3 - 4);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvNo) FROM tblSales"), 2);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}
