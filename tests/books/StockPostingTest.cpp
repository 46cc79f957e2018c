/*
 * Posts voucher lines through mdlStock::PostStockEntry and reads back the rows they leave: batches
 * in tblStock, movements in tblStockHistory, receipt layers in tblItemRates and serial numbers in
 * tblStockHistorySerialNo. Many tests go through the fixture's post, which gives a call its own
 * transaction; the others open one themselves. The posting changes the line it is handed, so a
 * test reads the batch code and key from the line afterwards and builds a new line for the next
 * posting. The batch rules come from the shared AppState, which has to be set before the posting
 * that depends on it.
 */
#include "BooksFixture.h"

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace bookstest;

class StockPostingTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to return by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        AppState.gblnBatchCode = true;
        addItem(db(), 1, "A1");
        addItem(db(), 2, "B2", 5, 8, 10, true);
    }
    // Posts one line in a transaction of its own; if the posting throws, the commit is not reached
    // and nothing of the line is kept. By default the voucher's earlier rows stay, no code is
    // asked for, the check for a code used by another item runs and the item's rates are left
    // alone.
    void post(const QString& type, int mode, qint64 ref, StockItemClass& l, bool keep = true, bool autoBatch = false,
              bool skip = false, bool rates = false)
    {
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), type, mode, ref, QString(), l, date, keep, autoBatch, skip, rates);
        tx.commit();
    }
    QDate date{2026, 6, 15};
};
SD_DB_TEST_SUITE(StockPostingTest);

TEST_P(StockPostingTest, FirstPurchaseOfACompanyGetsBatch100)
{
    auto l = line(1, "", 10);
    post("Purchase", mdlStock::StockIn, 7, l, true, true, false, true);
    EXPECT_EQ(l.BatchCode, "100");
    EXPECT_EQ(l.ItemID, 0);  // cleared for the next line
    EXPECT_EQ(l.Qty, 0);
    auto s = db().first("SELECT batchID, BatchCode, BAtch, Qty, LastEnteredVchtype, LastEnteredVchNo, Crate FROM tblStock");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->integer("batchID"), 100);
    EXPECT_EQ(s->text("BatchCode"), "100");
    EXPECT_EQ(s->text("BAtch"), "100");
    EXPECT_DOUBLE_EQ(s->num("Qty"), 10);
    EXPECT_EQ(s->text("LastEnteredVchtype"), "Purchase");
    EXPECT_EQ(s->text("LastEnteredVchNo"), "V1");
    auto h = db().first("SELECT StockHisId, QtyIN, QtyOut, PvalueIN, SValueIN, MrpValueIN, RefId, VchDate FROM tblStockHistory");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->integer("StockHisId"), 1);
    EXPECT_DOUBLE_EQ(h->num("QtyIN"), 10);
    // Each value is the quantity times one rate: 10 units at 5, 8 and 10, the rates a line has
    // when the test names none.
    EXPECT_DOUBLE_EQ(h->num("PvalueIN"), 50);
    EXPECT_DOUBLE_EQ(h->num("SValueIN"), 80);
    EXPECT_DOUBLE_EQ(h->num("MrpValueIN"), 100);
    EXPECT_EQ(h->date("VchDate"), date);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblItemRates WHERE ItemID = 1 AND Qty = 10 AND RefID = 7"), 1);
    // The item's last rates follow a receipt posted with rate update.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT LCrate FROM tblItemMaster WHERE ItemID = 1").toDouble(), 5);
}

TEST_P(StockPostingTest, NoBatchIsMadeForAnItemOutsideTheItemMaster)
{
    // The item has to be refused both where the typed X1 would name the batch and where, with
    // batch codes off, the typed code is ignored.
    for (const bool batchCodes : {true, false}) {
        AppState.gblnBatchCode = batchCodes;
        auto l = line(99, "X1", 2);
        EXPECT_THROW(post("Sales", mdlStock::StockOut, 7, l), books::BooksError) << batchCodes;
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE ItemID = 99"), 0);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE ItemID = 99"), 0);
    }
}

TEST_P(StockPostingTest, BatchKeyWithSeveralRatesPerBatch)
{
    AppState.gblnMultiBatchRates = true;
    auto l = line(2, "B12", 4, 30, 40, 45.5);
    l.BlnExpiry = true;
    l.ExpiryDate = "31/Mar/2026";
    post("Purchase", mdlStock::StockIn, 1, l);
    EXPECT_EQ(l.BatchUnique, "B12@45.50@310326");
    auto s = db().first("SELECT batchID, ExpiryDateDt, Qty FROM tblStock WHERE BatchUnique = 'B12@45.50@310326'");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->integer("batchID"), -100);  // a code typed by hand
    EXPECT_EQ(s->date("ExpiryDateDt"), QDate(2026, 3, 31));
    EXPECT_EQ(mdlStock::NextBatchNumber(db()), 1);  // and the counter is not raised

    // A full key scanned into the batch cell is cut to its code and finds the same batch.
    auto out = line(2, "B12@45.50@310326", 1, 30, 40, 45.5);
    out.BlnExpiry = true;
    // Written with dashes here and with slashes above; both spellings have to give the 310326 of
    // the key, or the sale would miss the batch.
    out.ExpiryDate = "31-Mar-2026";
    post("Sales", mdlStock::StockOut, 1, out);
    EXPECT_EQ(out.BatchCode, "B12");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock"), 1);
    EXPECT_DOUBLE_EQ(batchQty(db(), "B12@45.50@310326"), 3);

    // The same code at another MRP is another batch.
    auto other = line(2, "B12", 2, 30, 40, 50);
    other.BlnExpiry = true;
    other.ExpiryDate = "31/Mar/2026";
    post("Purchase", mdlStock::StockIn, 2, other);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE BatchCode = 'B12'"), 2);
}

TEST_P(StockPostingTest, OneRatePerBatchUpdatesTheBatch)
{
    auto l = line(1, "X9", 5, 5, 8, 10);
    post("Purchase", mdlStock::StockIn, 1, l, true, false, false, true);
    auto again = line(1, "X9", 5, 6, 9, 12);
    post("Purchase", mdlStock::StockIn, 2, again, true, false, false, true);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock"), 1);
    auto s = db().first("SELECT Mrp, pRate, Qty FROM tblStock");
    // With one rate per batch the MRP is no part of the key, so the receipt at 12 lands on the
    // batch made at 10: the quantities add up to 10 and the later rates replace the earlier ones.
    EXPECT_DOUBLE_EQ(s->num("Mrp"), 12);
    EXPECT_DOUBLE_EQ(s->num("pRate"), 6);
    EXPECT_DOUBLE_EQ(s->num("Qty"), 10);
}

TEST_P(StockPostingTest, ClashWithAnotherItemAsksForANewCode)
{
    auto a = line(1, "MFG1", 5);
    post("Purchase", mdlStock::StockIn, 1, a);
    // No: nothing of the line is posted and the save fails.
    msgs().answers.push_back(sd::MsgResult::No);
    // The answer is queued before this point because the question is asked from inside the
    // posting.
    auto b = line(2, "MFG1", 3);
    {
        // No commit follows, so the end of the scope drops whatever the declined line may have
        // written.
        sd::Transaction tx(db());
        EXPECT_THROW(mdlStock::PostStockEntry(db(), "Purchase", 1, 2, "", b, date, true, true, false, false), books::BatchDeclined);
    }
    EXPECT_TRUE(msgs().saw("The batchCode MFG1 is already used for another Item [ A1 ] (Manufacturer BarCode)"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory"), 1);
    // Yes: the line gets the next generated code.
    msgs().answers.push_back(sd::MsgResult::Yes);
    auto c = line(2, "MFG1", 3);
    post("Purchase", mdlStock::StockIn, 3, c, true, true);
    // The generated code is not pinned, only that it differs from the typed one. The two
    // quantities below show that item 1's batch keeps its 5 and the new batch holds the 3.
    EXPECT_NE(c.BatchCode, "MFG1");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE ItemID = 2"), 1);
    EXPECT_DOUBLE_EQ(batchQty(db(), "MFG1"), 5);
    EXPECT_DOUBLE_EQ(batchQty(db(), c.BatchUnique), 3);
}

TEST_P(StockPostingTest, SkippedCheckNeverTakesAnotherItemsBatch)
{
    auto a = line(1, "MFG2", 5);
    post("Purchase", mdlStock::StockIn, 1, a);
    auto b = line(2, "MFG2", 3);
    sd::Transaction tx(db());
    try {
        // With the check skipped nobody is asked, yet the key MFG2 belongs to item 1, so the
        // posting must throw rather than add item 2's quantity to that batch.
        mdlStock::PostStockEntry(db(), "Purchase", 1, 2, "", b, date, true, false, true, false);
        FAIL() << "posted onto another item's batch";
    } catch (const books::BooksError& e) {
        // The text is compared to the letter, double blanks included; B2 is the code of the item
        // being posted, not of the one that owns the batch.
        EXPECT_TRUE(e.message().startsWith("Batch Code  OR SERIAL NUMBER repeated.  B2")) << e.message().toStdString();
    }
    EXPECT_EQ(db().scalar("SELECT ItemID FROM tblStock WHERE BatchUnique = 'MFG2'").toInt(), 1);
}

TEST_P(StockPostingTest, RemoveModeDeletesTheVouchersRowsOnly)
{
    auto l = line(1, "R1", 10);
    // The blank entry is dropped and the blanks around S2 are trimmed, so three entries give two
    // rows, each of quantity 1.
    l.SerialNos = {"S1", " S2 ", ""};
    post("Purchase", mdlStock::StockIn, 5, l);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistorySerialNo WHERE RefId = 5 AND QtyIN = 1"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistorySerialNo WHERE SerialNo = 'S2'"), 1);
    auto other = line(1, "R1", 4);
    post("Purchase", mdlStock::StockIn, 6, other);
    // Removal finds the rows by the voucher, so the line needs no item, batch or quantity.
    StockItemClass empty;
    post("Purchase", mdlStock::StockRemove, 5, empty);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE RefId = 5"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblItemRates WHERE RefID = 5"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistorySerialNo"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE RefId = 6"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock"), 1);
    // The batch row outlives the voucher that made it: 10 + 4 less the removed 10 leaves the 4 of
    // voucher 6.
    EXPECT_DOUBLE_EQ(batchQty(db(), "R1"), 4);
}

TEST_P(StockPostingTest, RepostingWithoutKeepingRowsReplacesTheMovementOnly)
{
    for (int i = 0; i < 2; ++i) {
        auto l = line(1, "K1", 10);
        post("Purchase", mdlStock::StockIn, 9, l, false);
    }
    // With keep false the second posting first drops the voucher's earlier movement, so the batch
    // stays at 10 instead of 20. The rate layers are not dropped with it, hence two of them.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblItemRates"), 2);
    EXPECT_DOUBLE_EQ(batchQty(db(), "K1"), 10);
}

TEST_P(StockPostingTest, ReceiptWithoutCostRateLayersAtPurchaseRate)
{
    auto l = line(1, "C1", 2, 7.25);
    l.CRate = 0;
    post("Purchase", mdlStock::StockIn, 1, l);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Crate FROM tblItemRates").toDouble(), 7.25);
    // A sale values its quantity at the cost rate.
    auto s = line(1, "C1", 2, 7.25);
    s.CRate = 6;
    post("Sales", mdlStock::StockOut, 1, s);
    // 2 units at the cost rate of 6 make 12, where the purchase rate of 7.25 would make 14.5. The
    // count below shows that the sale adds no rate layer.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT PvalueOut FROM tblStockHistory WHERE VchType = 'Sales'").toDouble(), 12);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblItemRates"), 1);
}

TEST_P(StockPostingTest, WithoutBatchCodesAnItemHasOneBatch)
{
    AppState.gblnBatchCode = false;
    auto a = line(1, "ignored", 10, 5, 8, 10);
    post("Purchase", mdlStock::StockIn, 1, a);
    // The typed code gives way to the item's id. Both lines therefore meet in batch 1 although
    // their MRPs are 10 and 12, and 10 in less 3 out leaves 7.
    EXPECT_EQ(a.BatchCode, "1");
    auto b = line(1, "", 3, 5, 8, 12);
    post("Sales", mdlStock::StockOut, 1, b);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock"), 1);
    EXPECT_DOUBLE_EQ(batchQty(db(), "1"), 7);
    EXPECT_EQ(qtyMismatches(db()), 0);
}

TEST_P(StockPostingTest, GeneratedCodesTakePrefixAndSuffix)
{
    AppState.gdtAppDate = QDate(2014, 7, 3);
    AppState.gstrBatchPrefix = "<YEARMONTH>";
    // <YEARMONTH> turns the year into one character counted from A for 2000, followed by the month
    // in two digits: 2014 gives O, July gives 07, and the number 512 comes last.
    EXPECT_EQ(mdlStock::FormatBatchCode("512", QDate(2014, 7, 3)), "O07512");
    AppState.gstrBatchPrefix = " <INVDATE>";
    // <INVDATE> takes the date passed in, not the application date, which is still in 2014 here.
    // The blank before the prefix is trimmed.
    EXPECT_EQ(mdlStock::FormatBatchCode("7", QDate(2026, 3, 5)), "05/03/267");
    AppState.gstrBatchPrefix = "P";
    AppState.gstrBatchSuffix = "<INVDATE>";
    EXPECT_EQ(mdlStock::FormatBatchCode(" 7 ", QDate(2026, 3, 5)), "P705/03/26");
    AppState.gdtAppDate = QDate(2026, 6, 15);
    AppState.gstrBatchPrefix = "<YEARMONTH>";
    AppState.gstrBatchSuffix = "";
    // <YEARMONTH> reads gdtAppDate, so it works without a date passed in. 2025 is Z, and 2026 runs
    // on to the next character, which is [.
    EXPECT_EQ(mdlStock::FormatBatchCode("1", QDate()), "[061");
    EXPECT_EQ(mdlStock::GetBatchCode("B12@45.50@310326"), "B12");
    EXPECT_EQ(mdlStock::GetBatchCode("B12"), "B12");
}

TEST_P(StockPostingTest, PickerHearsOfNewRates)
{
    qint64 seen = 0;
    double mrp = 0;
    mdlStock::SetPickerRatesHook([&](qint64 id, double, double, double m) {
        seen = id;
        mrp = m;
    });
    auto l = line(1, "P1", 1, 5, 8, 11);
    post("Purchase", mdlStock::StockIn, 1, l, true, false, false, true);
    // The hook refers to this test's local variables, so it must be cleared before they go out of
    // scope; a later posting would otherwise write through dangling references.
    mdlStock::SetPickerRatesHook(nullptr);
    EXPECT_EQ(seen, 1);
    EXPECT_DOUBLE_EQ(mrp, 11);
}

// A voucher whose movements were written item 2 first is deleted while another saver holds item
// 1's batch row and then asks for item 2's: the delete takes the rows in StockID order as that saver
// does, so the two queue instead of deadlocking.
TEST_P(StockPostingTest, AVoucherDeletedOnItsOwnTakesItsBatchRowsInTheOrderEverySaverTakesThem)
{
    // Item 1 is received first so that its batch gets the lower StockID, which the ASSERT_LT below
    // makes sure of.
    for (const qint64 item : {1, 2}) {
        auto in = line(item, item == 1 ? "A1" : "B2", 10);
        post("Purchase", mdlStock::StockIn, item, in);
    }
    const qint64 first = db().scalar("SELECT StockID FROM tblStock WHERE ItemID = 1").toLongLong();
    const qint64 second = db().scalar("SELECT StockID FROM tblStock WHERE ItemID = 2").toLongLong();
    ASSERT_LT(first, second);
    {
        sd::Transaction tx(db());
        // Voucher 9 is written against the StockID order. A delete that followed its movements
        // would lock item 2's batch first and cross with the saver, which starts at item 1's.
        for (const qint64 item : {2, 1}) {
            auto out = line(item, item == 1 ? "A1" : "B2", 3);
            mdlStock::PostStockEntry(db(), "Sales", mdlStock::StockOut, 9, QString(), out, date, true, false, false, false);
        }
        tx.commit();
    }
    // Raised once the saver holds item 1's row. Only PostgreSQL uses it; elsewhere the two
    // sessions run without a forced overlap.
    std::atomic<bool> waited = false;
    const QStringList thrown = sdtest::runTogether(2, [&](int computer) {
        const auto conn = scratch().openAnother();
        if (computer == 1) {
            // The delete, once the other saver holds item 1's row.
            while (!waited && conn->isPostgres())
                std::this_thread::yield();
            StockItemClass none;
            sd::Transaction tx(*conn);
            mdlStock::PostStockEntry(*conn, "Sales", mdlStock::StockRemove, 9, QString(), none, date, true, false, false, false);
            tx.commit();
            return;
        }
        sd::Transaction tx(*conn);
        conn->rows("SELECT Qty FROM tblStock WHERE StockID = ?" + conn->rowLock(), {first});
        if (conn->isPostgres()) {
            waited = true;
            // Item 2's row is asked for only after the delete is seen waiting. Without this the
            // two might never overlap and the test would pass without proving anything.
            if (!sdtest::seenWaitingForLocks(scratch()))
                throw std::runtime_error("the delete never waited");
        }
        conn->rows("SELECT Qty FROM tblStock WHERE StockID = ?" + conn->rowLock(), {second});
        tx.commit();
    });
    // In a deadlock the server fails one of the two sessions, and its error would show up in this
    // list.
    EXPECT_TRUE(thrown.isEmpty()) << thrown.join("; ").toStdString();
    // The removed sale gives back the 3 it took from each batch, so both stand at the received 10
    // again.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE StockID = ?", {first}).toDouble(), 10);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE StockID = ?", {second}).toDouble(), 10);
}
