// The batch keys built again, by set statements and row by row, and the one-time renumbering of
// the stock rows.
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "maintenance/engine/BatchKeys.h"
#include "support/GoldenBooks.h"
#include "support/TestEnv.h"

namespace {

using maintenance::KeyMethod;

// Checks how batch keys are rebuilt from batch code, MRP and expiry, both on two hand-made batches
// and on the golden books. Most tests seed rows with recognisable old keys, set the global switch
// for several rates per batch, run an upgrade and read the keys back through keys(). The switch
// has to be set before the run, because it decides whether the key is the bare code or carries MRP
// and expiry. Runs that are refused or cancelled must leave the keys as they were and create no
// old stock table.
class BatchKeysTest : public sdtest::DbTest {
protected:
    // Item 1 without expiry, item 2 with; both with batch "K5" at MRP 12.5 and one movement in.
    void twoBatches(const QVariant& mrp = 12.5)
    {
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, BlnExpiry) VALUES (1, 'A', 'A', 0), (2, 'B', 'B', 1)");
        // Both batches share code and MRP on purpose, so only the expiry can tell their keys
        // apart. No Qty is given here; the quantities are in the movements below.
        db().exec("INSERT INTO tblStock (ItemID, BatchCode, BAtch, BatchUnique, Mrp, ExpiryDateDt, ExpiryDate) VALUES "
                  "(1, 'K5', 'K5', 'old1', 12.5, NULL, ''), (2, 'K5', 'K5', 'old2', 12.5, ?, '30/Nov/2026')",
                  {QDate(2026, 11, 30)});
        // The mrp argument reaches only item 1's movement. A null value there gives a movement
        // without MRP while the stock row keeps its 12.5.
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, BatchCode, BatchUnique, "
                  "MRP, Expirydate) VALUES (1, ?, 'OpeningStock', 1, 1, 4, 'K5', 'old1', ?, NULL), "
                  "(2, ?, 'OpeningStock', 1, 2, 6, 'K5', 'old2', 12.5, ?)",
                  {QDate(2026, 3, 31), mrp, QDate(2026, 3, 31), QDate(2026, 11, 30)});
    }
    QStringList keys(const QString& table, const QString& order)
    {
        QStringList out;
        // Table and column names cannot be bound as SQL parameters, so they are placed into the
        // statement text.
        for (const sd::Row& r : db().rows(QStringLiteral("SELECT BatchUnique FROM %1 ORDER BY %2").arg(table, order)))
            out << r.text(0);
        return out;
    }
};

TEST_P(BatchKeysTest, KeysFromCodeMrpAndExpiryByEveryMethod)
{
    struct Case {
        const char* what;
        bool multiRates;
        int method;  // 0 query, 1 progress, 2 fix batch unique
        QStringList expected;
    };
    const Case cases[] = {
        {"query", true, 0, {"K5@12.50", "K5@12.50@301126"}},
        {"progress", true, 1, {"K5@12.50", "K5@12.50@301126"}},
        {"fix", true, 2, {"K5@12.50", "K5@12.50@301126"}},
        {"one rate per batch", false, 0, {"K5", "K5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // twoBatches() inserts fixed ids, so each case has to start from empty tables or its
        // inserts would meet the rows of the case before.
        db().exec("DELETE FROM tblStockHistory");
        db().exec("DELETE FROM tblStock");
        db().exec("DELETE FROM tblItemMaster");
        twoBatches();
        if (!c.multiRates) {
            // Without several rates a batch code is one item's.
            db().exec("UPDATE tblStock SET BatchCode = 'K6' WHERE ItemID = 2");
            // The movement must take the new code together with its stock row, or the two would no
            // longer describe the same batch.
            db().exec("UPDATE tblStockHistory SET BatchCode = 'K6' WHERE ItemID = 2");
        }
        AppState.gblnMultiBatchRates = c.multiRates;
        // Method 2 goes through its own function, while 0 and 1 choose the way the same upgrade
        // works. All three must arrive at the same keys.
        const maintenance::KeyRun run = c.method == 2 ? maintenance::FixBatchUnique(db())
                                                      : maintenance::UpgradeBatchKeys(db(), c.method == 0 ? KeyMethod::Query
                                                                                                          : KeyMethod::Progress);
        ASSERT_TRUE(run.error.isEmpty()) << run.error.toStdString();
        QStringList expected = c.expected;
        if (!c.multiRates)
            expected = {"K5", "K6"};
        EXPECT_EQ(keys("tblStock", "ItemID"), expected);
        // Stock and movements are checked against the same list, since a movement finds its batch
        // by an equal key.
        EXPECT_EQ(keys("tblStockHistory", "StockHisId"), expected);
        // The stock row was inserted without a quantity, so the 6 matches the QtyIN of item 2's
        // single movement.
        EXPECT_EQ(db().scalar("SELECT SUM(Qty) FROM tblStock WHERE ItemID = 2").toDouble(), 6);
    }
}

TEST_P(BatchKeysTest, AMovementWithoutMrpStopsBothMethodsBeforeAnyChange)
{
    // The null MRP goes to item 1's movement; no key with an MRP in it can be formed from that.
    twoBatches(QVariant());
    AppState.gblnMultiBatchRates = true;
    // The second method runs on the same rows without seeding them again, which works only because
    // the first refusal left everything untouched.
    for (KeyMethod m : {KeyMethod::Query, KeyMethod::Progress}) {
        const maintenance::KeyRun run = maintenance::UpgradeBatchKeys(db(), m);
        EXPECT_TRUE(run.refused);
        EXPECT_EQ(keys("tblStock", "ItemID"), QStringList({"old1", "old2"}));
        EXPECT_FALSE(db().tableExists(maintenance::kOldStockTable));
    }
    // The text is compared exactly, including the blank at its end.
    EXPECT_EQ(maintenance::NoMrpRefusal(),
              "problems found with Stock History. You can't alter right now. Please contact Harnwick for further changes ");
}

TEST_P(BatchKeysTest, TheRebuildNumbersStockAfreshOnceAndKeepsTheBooks)
{
    sdtest::golden::Build(db());
    // Ordering by the old StockID lets row i here be matched with row i after the renumbering.
    const auto before = db().rows("SELECT ItemID, BatchCode, Qty FROM tblStock ORDER BY StockID");
    const int movements = db().scalar("SELECT COUNT(*) FROM tblStockHistory").toInt();
    ASSERT_GE(before.size(), 2);
    const maintenance::KeyRun run = maintenance::UpgradeBatchKeys(db(), KeyMethod::Progress);
    ASSERT_TRUE(run.error.isEmpty()) << run.error.toStdString();
    EXPECT_TRUE(run.rebuilt);
    EXPECT_TRUE(db().tableExists(maintenance::kOldStockTable));
    const auto after = db().rows("SELECT StockID, ItemID, BatchCode, Qty FROM tblStock ORDER BY StockID");
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        // The new numbers run from 1 without gaps and keep the old order: the third row gets 3
        // whatever its number was before.
        EXPECT_EQ(after[i].id("StockID"), i + 1);
        EXPECT_EQ(after[i].id("ItemID"), before[i].id("ItemID"));
        EXPECT_DOUBLE_EQ(after[i].num("Qty"), before[i].num("Qty"));
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblStockHistory").toInt(), movements);
    const double soap = db().scalar("SELECT SUM(Qty) FROM tblStock WHERE ItemID = ?", {sdtest::golden::kSoap}).toDouble();
    // A sale saved after the rebuild must draw on the renumbered batch. The soap total falls by
    // exactly the 2 sold, and the books still agree.
    sdtest::golden::SaveCashSale(db(), QDate(2026, 6, 15), {{"SOAP", "2"}});
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(Qty) FROM tblStock WHERE ItemID = ?", {sdtest::golden::kSoap}).toDouble(), soap - 2);
    EXPECT_TRUE(books::CheckBooks(db()).clean()) << books::CheckBooks(db()).report().toStdString();
    // The renumbering happens once. A second upgrade, even by the other method, reports no
    // rebuild, and the highest StockID still equals the number of rows.
    const maintenance::KeyRun again = maintenance::UpgradeBatchKeys(db(), KeyMethod::Query);
    ASSERT_TRUE(again.error.isEmpty()) << again.error.toStdString();
    EXPECT_FALSE(again.rebuilt);
    EXPECT_EQ(db().scalar("SELECT MAX(StockID) FROM tblStock").toInt(), after.size()) << "the sale made no batch";
}

// Two stock rows that lead to the same key cannot both have it. The first by StockID keeps the
// plain key, and the later one gets a provisional key that starts with TEMP and still ends in the
// MRP.
TEST_P(BatchKeysTest, ATakenKeyBecomesProvisionalAndCancelChangesNothing)
{
    twoBatches();
    db().exec("UPDATE tblStock SET ItemID = 1, BatchUnique = 'old2' WHERE ItemID = 2");
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 0");
    AppState.gblnMultiBatchRates = true;
    // The callback returns false at its first call, which asks the run to stop.
    const maintenance::KeyRun cancelled =
        maintenance::UpgradeBatchKeys(db(), KeyMethod::Progress, [](int, int, const QString&) { return false; });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_EQ(keys("tblStock", "StockID"), QStringList({"old1", "old2"}));
    EXPECT_FALSE(db().tableExists(maintenance::kOldStockTable));
    // The same rows are used again without a callback, so this run also shows that the cancelled
    // one left a state that can still be upgraded.
    const maintenance::KeyRun run = maintenance::UpgradeBatchKeys(db(), KeyMethod::Progress);
    ASSERT_TRUE(run.error.isEmpty()) << run.error.toStdString();
    EXPECT_EQ(run.provisional, 1);
    const QStringList k = keys("tblStock", "StockID");
    // value() gives an empty string when a row is missing, so a short list fails the check instead
    // of reading past its end.
    EXPECT_EQ(k.value(0), "K5@12.50");
    EXPECT_TRUE(k.value(1).startsWith("TEMP") && k.value(1).endsWith("@12.50")) << k.value(1).toStdString();
}

TEST_P(BatchKeysTest, TheQueryMethodGivesMovementsTheExpiryOfTheirPurchaseAndStockLines)
{
    twoBatches();
    // Item 2's batch bought on a purchase and taken in on a stock voucher, both movements
    // without the expiry their lines carry.
    db().exec("INSERT INTO tblPurchase (InvId, InvNo, VchType, InvDate) VALUES (5, 'P5', 'Purchase', ?)", {QDate(2026, 5, 2)});
    // The purchase line expires on 31 March 2025, the stock row of the batch on 30 November 2026.
    // The differing dates show which of the two the movement takes.
    db().exec("INSERT INTO tblPurchaseItem (InvID, ItemId, BAtch, MRP, expirydate) VALUES (5, 2, 'K5', 12.5, ?)",
              {QDate(2025, 3, 31)});
    db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchType, VchDate) VALUES (8, '8', 'ReceiptNote', ?)",
              {QDate(2026, 5, 3)});
    // Both lines carry the same text expiry, but only item 2 keeps expiries, so the two movements
    // of this voucher must come out differently.
    db().exec("INSERT INTO tblStockJournalDetail (VchID, ItemID, BatchCode, mrp, ExpiryDate) VALUES "
              "(8, 2, 'K5', 12.5, '06/27'), (8, 1, 'K5', 12.5, '06/27')");
    // Each movement points to its voucher through VchType and RefId. The keys x, y and z match no
    // batch and must all be replaced.
    db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, BatchCode, BatchUnique, "
              "MRP, Expirydate) VALUES (3, ?, 'Purchase', 5, 2, 1, 'K5', 'x', 12.5, NULL), "
              "(4, ?, 'ReceiptNote', 8, 2, 1, 'K5', 'y', 12.5, NULL), (5, ?, 'ReceiptNote', 8, 1, 1, 'K5', 'z', 12.5, NULL)",
              {QDate(2026, 5, 2), QDate(2026, 5, 3), QDate(2026, 5, 3)});
    AppState.gblnMultiBatchRates = true;
    const maintenance::KeyRun run = maintenance::UpgradeBatchKeys(db(), KeyMethod::Query);
    ASSERT_TRUE(run.error.isEmpty()) << run.error.toStdString();
    EXPECT_EQ(db().scalar("SELECT Expirydate FROM tblStockHistory WHERE StockHisId = 3").toDate(), QDate(2025, 3, 31));
    // A month alone is its first day; an item without expiry keeps none.
    EXPECT_EQ(db().scalar("SELECT Expirydate FROM tblStockHistory WHERE StockHisId = 4").toDate(), QDate(2027, 6, 1));
    EXPECT_FALSE(db().scalar("SELECT Expirydate FROM tblStockHistory WHERE StockHisId = 5").toDate().isValid());
    // Movements 3 and 4 take their lines' dates into the key, 310325 and 010627. Movement 5 has no
    // expiry and ends up with the same key as movement 1, which is allowed because many movements
    // can belong to one batch.
    EXPECT_EQ(keys("tblStockHistory", "StockHisId"),
              QStringList({"K5@12.50", "K5@12.50@301126", "K5@12.50@310325", "K5@12.50@010627", "K5@12.50"}));
}

SD_DB_TEST_SUITE(BatchKeysTest);

}  // namespace
