// The opening-stock repairs: opening vouchers posted again in one unit, item-wise openings made
// from the item master's quantity, item-wise movements gathered into an opening voucher.
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "maintenance/engine/OpeningStockRepairs.h"
#include "stock/engine/StockJournalVoucher.h"
#include "support/GoldenBooks.h"
#include "RepairFixture.h"

namespace {

namespace golden = sdtest::golden;

class OpeningStockRepairsTest : public sdtest::RepairTest {
protected:
    void SetUp() override
    {
        sdtest::RepairTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        golden::SaveItem(db(), golden::kSoap, "SOAP", "Soap", 20, 25, 0);
        golden::SaveItem(db(), golden::kRice, "RICE", "Rice", 40, 50, 0);
        golden::SaveItem(db(), golden::kTea, "TEA", "Tea", 30, 35, 0);
    }
    std::string openings(bool withCodes = true)
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT RefId, ItemID, QtyIN, QtyOut, BatchCode FROM tblStockHistory WHERE "
                                          "VchType = 'OpeningStock' ORDER BY ItemID, RefId, QtyIN"))
            out << QStringLiteral("%1/%2/%3/%4/%5").arg(r.text(0), r.text(1)).arg(r.num(2)).arg(r.num(3)).arg(withCodes ? r.text(4) : QString());
        return out.join(' ').toStdString();
    }
    double onHand(qint64 item)
    {
        return db().scalar("SELECT COALESCE(SUM(Qty), 0) FROM tblStock WHERE ItemID = ?", {item}).toDouble();
    }
    // An item-wise opening movement, as older companies hold them (filed under the item's id).
    void itemWise(qint64 id, qint64 item, double qty, qint64 ref = 0)
    {
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, BatchCode, BatchUnique, MRP) "
                  "VALUES (?, ?, 'OpeningStock', ?, ?, ?, 'OLD', ?, 10)",
                  {id, AppState.gdtFYStart.addDays(-1), ref ? ref : item, item, qty, "OLD@" + QString::number(id)});
    }
};

TEST_P(OpeningStockRepairsTest, FixOpeningStockPostsEveryOpeningVoucherAgainOrNothing)
{
    const QDate day = AppState.gdtFYStart.addDays(-1);
    golden::SaveStockVoucher(db(), stock::ModeOpeningStock, day, 0, {{golden::kSoap, "10", "", "20"}});
    golden::SaveStockVoucher(db(), stock::ModeOpeningStock, day, 0, {{golden::kRice, "4", "", "40"}, {golden::kSoap, "2", "", "20"}});
    const std::string before = openings(false);
    ASSERT_EQ(QString::fromStdString(before).count(' '), 2);

    AppState.gblnBatchCode = false;
    maintenance::RepairResult r = maintenance::FixOpeningStock(db());
    EXPECT_EQ(r.error, "NOt valid");
    EXPECT_EQ(backups_, 0);

    AppState.gblnBatchCode = true;
    AppState.gintSerialNoMode = 1;
    // With batch codes on the lines carry the codes their movements were given.
    db().exec("UPDATE tblStockJournalDetail SET BatchCode = (SELECT MIN(t.BatchCode) FROM tblStock t WHERE "
              "t.ItemID = tblStockJournalDetail.ItemID)");
    db().exec("UPDATE tblStockJournalDetail SET Batch = BatchCode");
    // A power cut took the second voucher's movements.
    db().exec("DELETE FROM tblStockHistory WHERE VchType = 'OpeningStock' AND ItemID = ?", {golden::kRice});
    ASSERT_DOUBLE_EQ(onHand(golden::kRice), 0);
    r = maintenance::FixOpeningStock(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(backups_, 1);
    EXPECT_EQ(openings(false), before);
    EXPECT_DOUBLE_EQ(onHand(golden::kRice), 4);
    EXPECT_DOUBLE_EQ(onHand(golden::kSoap), 12);
    EXPECT_TRUE(books::CheckBooks(db()).clean()) << books::CheckBooks(db()).report().toStdString();

    // A voucher that no longer loads (its party is gone) is named and nothing is kept.
    db().exec("UPDATE tblStockJournal SET LedgerID = 99999 WHERE VchID = (SELECT MAX(VchID) FROM tblStockJournal)");
    db().exec("DELETE FROM tblStockHistory WHERE VchType = 'OpeningStock' AND ItemID = ?", {golden::kSoap});
    const std::string damaged = openings();
    r = maintenance::FixOpeningStock(db());
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.error.contains("OpeningStock")) << r.error.toStdString();
    EXPECT_EQ(openings(), damaged);
}

TEST_P(OpeningStockRepairsTest, RecreateOpeningStockTakesOnlyItemsWithoutAnOpening)
{
    db().exec("UPDATE tblItemMaster SET Discount = 5 WHERE ItemID = ?", {golden::kSoap});
    db().exec("UPDATE tblItemMaster SET Discount = 3 WHERE ItemID = ?", {golden::kRice});
    itemWise(90001, golden::kRice, 2);
    itemWise(90002, golden::kRice, 1);  // two openings of one item: still an item with an opening
    const maintenance::RepairResult r = maintenance::RecreateOpeningStock(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(openings(false),
              QStringLiteral("%1/%1/5/0/ %2/%2/1/0/ %2/%2/2/0/").arg(golden::kSoap).arg(golden::kRice).toStdString());
    EXPECT_DOUBLE_EQ(onHand(golden::kSoap), 5);
    EXPECT_DOUBLE_EQ(onHand(golden::kTea), 0);
}

TEST_P(OpeningStockRepairsTest, ItemWiseOpeningsGoIntoAnOpeningVoucher)
{
    itemWise(90001, golden::kSoap, 6);
    itemWise(90002, golden::kRice, 2);
    itemWise(90003, golden::kTea, 1, 50);  // filed under another voucher already
    AppState.gblnBatchCode = true;
    EXPECT_EQ(maintenance::RecreateOpeningVoucher(db()).error, "if batch is enabled this patch is not required");
    AppState.gblnBatchCode = false;
    const maintenance::RepairResult r = maintenance::RecreateOpeningVoucher(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const qint64 n = db().scalar("SELECT MAX(VchID) FROM tblStockJournal WHERE VchType = 'OpeningStock'").toLongLong();
    ASSERT_GT(n, 0);
    // The voucher's lines are the movements that moved into it; one filed elsewhere stays there.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblStockJournalDetail WHERE VchID = ?", {n}).toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblStockHistory WHERE RefId = ?", {n}).toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT RefId FROM tblStockHistory WHERE StockHisId = 90003").toInt(), 50);
    // Again: nothing item-wise is left, so nothing is made (no second voucher of lines without stock).
    const maintenance::RepairResult again = maintenance::RecreateOpeningVoucher(db());
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again.changes.isEmpty());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblStockJournal WHERE VchType = 'OpeningStock'").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblStockJournalDetail").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblStockHistory WHERE RefId = ?", {n}).toInt(), 2);
}

SD_DB_TEST_SUITE(OpeningStockRepairsTest);

}  // namespace
