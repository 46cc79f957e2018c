// "Find and Patch Duplicate Batches" for items: batch rows of one item sharing a code made
// distinct row by row, codes shared by items given a suffix per item, the purchase lines and
// movements following each batch row they name.
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "maintenance/engine/DuplicateBatches.h"
#include "purchase/engine/PurchaseVoucher.h"
#include "support/GoldenBooks.h"
#include "RepairFixture.h"

namespace {

namespace golden = sdtest::golden;

class DuplicateBatchesTest : public sdtest::RepairTest {
protected:
    void SetUp() override
    {
        sdtest::RepairTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        golden::Build(db());
        // Bought while several rates per batch were in use: three rows of SOAP's batch X, one an MRP.
        AppState.gblnBatchCode = true;
        AppState.gblnMultiBatchRates = true;
        int n = 0;
        for (const char* rate : {"10", "20", "30"})
            golden::SavePurchase(db(), day_, day_, QString::number(++n), golden::kMega, purchase::TaxNone,
                                 {{golden::kSoap, "SOAP", "4", QString::fromLatin1(rate), "0", "X", true}});
        // RICE holds an X of its own, as an older program left it.
        db().exec("INSERT INTO tblStock (StockID, ItemID, BatchCode, BAtch, BatchUnique, Mrp, Qty) VALUES (9001, ?, 'X', 'X', "
                  "'X@RICE', 40, 0)",
                  {golden::kRice});
        // Then the company went over to one rate per batch.
        AppState.gblnMultiBatchRates = false;
    }
    // "code qty" of an item's batch rows of the code X, by StockID.
    QStringList batches(qint64 item)
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT StockID, BatchCode, Qty FROM tblStock WHERE ItemID = ? AND BatchCode LIKE 'X%' ORDER BY StockID", {item}))
            out << r.text(1) + ' ' + QString::number(r.num(2));
        return out;
    }
    QStringList ids(qint64 item)
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT StockID FROM tblStock WHERE ItemID = ? AND BatchCode LIKE 'X%' ORDER BY StockID", {item}))
            out << r.text(0);
        return out;
    }
    // The code each purchase line, and each purchase's movement, of SOAP names, by bill.
    QStringList named(const QString& sql)
    {
        QStringList out;
        for (const sd::Row& r : db().rows(sql, {golden::kSoap}))
            out << r.text(0);
        return out;
    }
    QStringList lines()
    {
        return named("SELECT BatchCode FROM tblPurchaseItem WHERE ItemId = ? AND BatchCode LIKE 'X%' ORDER BY InvID");
    }
    QStringList movements()
    {
        return named("SELECT h.BatchCode FROM tblStockHistory h INNER JOIN tblPurchase p ON p.InvId = h.RefId AND h.VchType = "
                     "p.VchType WHERE h.ItemID = ? AND h.BatchCode LIKE 'X%' ORDER BY h.RefId");
    }
    const QDate day_{2026, 5, 4};
};

TEST_P(DuplicateBatchesTest, DuplicateRowsOfAnItemAreRenamedRowByRowEverywhereTheyAreNamed)
{
    const QStringList soap = ids(golden::kSoap);
    ASSERT_EQ(batches(golden::kSoap), QStringList({"X 4", "X 4", "X 4"}));
    const QString x2 = "X__" + soap[1], x3 = "X__" + soap[2];

    maintenance::RepairResult r;
    sd::Transaction tx(db());
    maintenance::PatchDuplicateRowsOfItems(db(), r);
    tx.commit();
    EXPECT_EQ(batches(golden::kSoap), QStringList({"X 4", x2 + " 4", x3 + " 4"}));
    EXPECT_EQ(batches(golden::kRice).value(0), "X 0") << "another item's X is not its duplicate";
    EXPECT_EQ(lines(), QStringList({"X", x2, x3}));
    EXPECT_EQ(movements(), lines());
    EXPECT_EQ(r.changes.size(), 2);
}

TEST_P(DuplicateBatchesTest, TheButtonThenGivesEachItemSharingACodeItsOwnSuffix)
{
    const QStringList soap = ids(golden::kSoap);
    const QString x1 = "X_" + QString::number(golden::kSoap), x2 = "X__" + soap[1], x3 = "X__" + soap[2];
    const maintenance::RepairResult r = maintenance::PatchDuplicateBatches(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(batches(golden::kSoap), QStringList({x1 + " 4", x2 + " 4", x3 + " 4"}));
    EXPECT_EQ(batches(golden::kRice).value(0), "X_" + QString::number(golden::kRice) + " 0");
    EXPECT_EQ(lines(), QStringList({x1, x2, x3}));
    EXPECT_EQ(movements(), lines());
    const books::BooksCheck check = books::CheckBooks(db());
    EXPECT_TRUE(check.stock.isEmpty()) << check.report().toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE OldData = 'Find and Patch Duplicate Batches (Items)'").toInt(), 1);
    // Nothing is left to patch.
    EXPECT_TRUE(maintenance::PatchDuplicateBatches(db()).changes.isEmpty());
}

SD_DB_TEST_SUITE(DuplicateBatchesTest);

}  // namespace
