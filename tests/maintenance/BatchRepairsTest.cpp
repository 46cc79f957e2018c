// The console's batch and stock repairs: each one unit, those that delete after a backup, and
// what a technician would see of the batch rows and movements afterwards.
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "maintenance/engine/BatchRepairs.h"
#include "platform/AppPaths.h"
#include "platform/TextFile.h"
#include "support/GoldenBooks.h"
#include "RepairFixture.h"

#include <QFile>

namespace {

using maintenance::StockRepair;

// Rows are seeded by plain SQL instead of through saves, so a test can hold movements whose
// voucher is gone or batches that share a code. Each test then runs a repair from the maintenance
// engine and reads the tables back through column(), which makes the stored rows the main measure,
// with the returned result and the backup count beside them.
class BatchRepairsTest : public sdtest::RepairTest {
protected:
    // Items A (1) and B (2); batch rows and movements as given.
    void items() { db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (1, 'A', 'Apple'), (2, 'B', 'Bean')"); }
    // The row's batchid equals its StockID and its key is code@id, so two rows with the same code
    // still differ in BatchUnique. Qty starts at 0; a test that needs a batch holding stock has to
    // update it afterwards.
    void batch(qint64 id, qint64 item, const QString& code, double mrp, double prate = 0, double crate = 0)
    {
        db().exec("INSERT INTO tblStock (StockID, ItemID, BatchCode, BAtch, BatchUnique, Mrp, Prate, Crate, batchid, Qty) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
                  {id, item, code, code, code + "@" + QString::number(id), mrp, prate, crate, id});
    }
    // Without a key the movement gets code@x, which matches no key made by batch(), since those
    // end in a number. Such a movement can be tied to a batch only by its code and other columns;
    // pass the key to tie it by BatchUnique.
    void movement(qint64 id, const QString& type, qint64 ref, qint64 item, const QString& code, double mrp, double in,
                  double out = 0, const QString& key = QString())
    {
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, BatchCode, "
                  "BatchUnique, MRP) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {id, QDate(2026, 5, 1), type, ref, item, in, out, code, key.isEmpty() ? code + "@x" : key, mrp});
    }
    // Only the first column is read, and the order is the query's own, so a query whose rows are
    // compared as a list needs an ORDER BY once it can return more than one.
    QStringList column(const QString& sql)
    {
        QStringList out;
        for (const sd::Row& r : db().rows(sql))
            out << r.text(0);
        return out;
    }
};

// The six repairs run one after another on the same rows, so each expected list includes what the
// earlier ones did. Moving a case changes the results of those after it.
TEST_P(BatchRepairsTest, SingleStatementRepairs)
{
    items();
    batch(1, 1, "K1", 10, 4, 0);
    batch(2, 1, "K2", 12, 5, 7);
    batch(3, 2, "K1", 10);  // used by item 1's movement of the same code and MRP
    batch(4, 2, "K9", 30);  // named by no movement
    movement(1, "Sales", 1, 1, "K1", 10, 0, 1);    // its bill is there
    movement(2, "Sales", 77, 1, "K2", 12, 0, 1);   // its bill is gone
    movement(3, "PhysicalStock", 5, 1, "K2", 12, 2); // its voucher is gone
    db().exec("INSERT INTO tblSales (InvId, InvNo, VchType, InvDate) VALUES (1, '1', 'Sales', ?)", {QDate(2026, 5, 1)});

    struct Case {
        StockRepair which;
        const char* sql;  // what the technician looks at afterwards
        QStringList expected;
        int backups;
    };
    // Crate is filled only where it is 0: row 1 takes its Prate 4, row 2 keeps 7, and rows 3 and 4
    // stay 0 because their Prate is 0. K2 becomes unused only after the two movement repairs have
    // removed movements 2 and 3. In the last case StockID 3 gets code 2, the number of its item
    // and not of its row.
    const Case cases[] = {
        {StockRepair::BatchReset, "SELECT batchid FROM tblStock ORDER BY StockID", {"0", "0", "0", "0"}, 0},
        {StockRepair::CRateFromPRate, "SELECT Crate FROM tblStock ORDER BY StockID", {"4", "7", "0", "0"}, 0},
        {StockRepair::MovementsOfMissingSales, "SELECT StockHisId FROM tblStockHistory ORDER BY StockHisId", {"1", "3"}, 1},
        {StockRepair::PhysicalStockErrors, "SELECT StockHisId FROM tblStockHistory ORDER BY StockHisId", {"1"}, 1},
        {StockRepair::UnusedBatches, "SELECT StockID FROM tblStock ORDER BY StockID", {"1", "3"}, 1},
        {StockRepair::BatchFixingWhenBatchDisabled, "SELECT BatchCode || '/' || BAtch FROM tblStock ORDER BY StockID",
         {"1/1", "2/2"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(maintenance::StockRepairCaption(c.which).toStdString());
        // The fixture's counter runs on through the test, so it is set back for each repair to be
        // judged alone.
        backups_ = 0;
        const maintenance::RepairResult r = maintenance::RunStockRepair(db(), c.which);
        // A failed repair ends the test here, because the later cases count on its changes.
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(column(c.sql), c.expected);
        EXPECT_EQ(backups_, c.backups);
    }
    // The surviving movement has to follow its batch from K1 to 1, or the two would no longer
    // share a code.
    EXPECT_EQ(column("SELECT BatchCode FROM tblStockHistory"), QStringList({"1"}));
    // Every repair left its log row naming what it changed.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmCommandWindow'").toInt(), 6);
    // The repair's caption is kept in OldData and its outcome in NewData. The 2 rows are StockID 2
    // and 4.
    EXPECT_EQ(db().scalar("SELECT NewData FROM tblUserLog WHERE OldData = 'Delete unused Stock Batches'").toString(),
              "unused batches removed: 2 rows");
}

// Each batch stands for one case: stock without a movement, a movement that matches by key alone,
// and neither. Only the last may go.
TEST_P(BatchRepairsTest, ABatchHoldingStockOrNamedByItsKeyIsNeverUnused)
{
    items();
    batch(1, 1, "K1", 10);   // holds stock, no movement left to show it
    batch(2, 1, "K2", 12);   // its movement lost the code but keeps the batch's key
    batch(3, 2, "K3", 15);   // nothing names it, it holds nothing
    db().exec("UPDATE tblStock SET Qty = 131 WHERE StockID = 1");
    // K2@2 is exactly the key batch() gave row 2, so the link holds although the movement carries
    // no code.
    movement(1, "Purchase", 1, 1, QString(), 12, 5, 0, "K2@2");
    // In SQL a comparison with NULL is neither true nor false, so one movement without a code can
    // upset a NOT IN over codes. K3 must still be found unused with such a row present.
    db().exec("UPDATE tblStockHistory SET BatchCode = NULL WHERE StockHisId = 1");
    const maintenance::RepairResult r = maintenance::RunStockRepair(db(), StockRepair::UnusedBatches);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(column("SELECT StockID FROM tblStock ORDER BY StockID"), QStringList({"1", "2"}));
    EXPECT_EQ(r.changes, QStringList({"unused batches removed: 1 rows"}));
}

// The repair first refuses books that already break the rule, then succeeds once they are put
// right, and from then on the database itself turns a duplicate away.
TEST_P(BatchRepairsTest, OneBatchPerMrpRefusesDuplicatesAndThenKeepsThemOut)
{
    items();
    batch(1, 1, "K1", 10);
    // The keys K1@1 and K1@2 differ, yet the rows count as duplicates: code, item and MRP are
    // equal, and neither row states an expiry.
    batch(2, 1, "K1", 10);
    maintenance::RepairResult r = maintenance::RunStockRepair(db(), StockRepair::OneBatchPerMrp);
    EXPECT_TRUE(r.error.startsWith("Two batch rows share a code, item, MRP and expiry")) << r.error.toStdString();
    db().exec("UPDATE tblStock SET Mrp = 11 WHERE StockID = 2");
    r = maintenance::RunStockRepair(db(), StockRepair::OneBatchPerMrp);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // This is a plain insert with no saving code in between, so the refusal comes from the
    // database. It repeats row 2, which now has MRP 11.
    EXPECT_THROW(batch(3, 1, "K1", 11), sd::DbError);
    batch(4, 2, "K1", 11);
}

// Both batch rows have Qty 0, so which item holds least has to come from the quantities 12 and 3
// recorded elsewhere. Item 2 with 3 gives way and its code becomes Z1_DUP.
TEST_P(BatchRepairsTest, ASharedCodeGoesToTheItemHoldingLeastEverywhereItIsKept)
{
    items();
    batch(1, 1, "Z1", 10);
    batch(2, 2, "Z1", 10);
    movement(1, "Purchase", 1, 1, "Z1", 10, 12, 0, "Z1@1");
    movement(2, "Purchase", 1, 2, "Z1", 10, 3, 0, "Z1@2");
    db().exec("INSERT INTO tblPurchase (InvId, InvNo, VchType) VALUES (1, 'P1', 'Purchase')");
    // The purchase lines carry the code too; left at Z1, item 2's line would point at the other
    // item's batch.
    db().exec("INSERT INTO tblPurchaseItem (InvID, ItemId, BAtch, BatchCode, MRP, Qty) VALUES (1, 1, 'Z1', 'Z1', 10, 12), "
              "(1, 2, 'Z1', 'Z1', 10, 3)");
    const maintenance::RepairResult r = maintenance::PatchSharedBatchCodes(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(column("SELECT BatchCode FROM tblStock ORDER BY ItemID"), QStringList({"Z1", "Z1_DUP"}));
    EXPECT_EQ(column("SELECT BatchCode FROM tblStockHistory ORDER BY ItemID"), QStringList({"Z1", "Z1_DUP"}));
    EXPECT_EQ(column("SELECT BatchCode FROM tblPurchaseItem ORDER BY ItemId"), QStringList({"Z1", "Z1_DUP"}));
    // Nothing shared any more: a second run changes nothing.
    const maintenance::RepairResult again = maintenance::PatchSharedBatchCodes(db());
    EXPECT_TRUE(again.changes.isEmpty());
}

// Z1 is moved by two items and belongs in the report, while Y1 is moved by item 2 alone and must
// stay out.
TEST_P(BatchRepairsTest, TheSharedCodeReportIsAppendedUnderTheDataFolder)
{
    items();
    movement(1, "Purchase", 1, 1, "Z1", 10, 12);
    movement(2, "Purchase", 1, 2, "Z1", 10, 3);
    movement(3, "Purchase", 1, 2, "Y1", 10, 3);
    const maintenance::RepairResult r = maintenance::WriteSharedBatchReport(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.file, maintenance::SharedBatchReportFile());
    EXPECT_TRUE(r.file.startsWith(sd::paths::home()));
    maintenance::WriteSharedBatchReport(db());
    const QString text = mdlSalesPrint::ReadWriteTextFile(r.file, true);
    // Each run writes one line per item sharing the code, so two runs give a count of 2. A file
    // overwritten by the second run would give 1.
    EXPECT_EQ(text.count("1 Z1 Apple"), 2) << text.toStdString();
    EXPECT_EQ(text.count("2 Z1 Bean"), 2);
    EXPECT_FALSE(text.contains("Y1"));
}

// The first run is on sound books and must add nothing. The second has one movement naming a batch
// that does not exist.
TEST_P(BatchRepairsTest, MissingStockMakesTheBatchMovementsNameAndLeavesAGoodCompanyAlone)
{
    sdtest::golden::Build(db());
    const int batches = db().scalar("SELECT COUNT(*) FROM tblStock").toInt();
    maintenance::RepairResult r = maintenance::RecreateMissingStock(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString() << r.failed.join('\n').toStdString();
    EXPECT_TRUE(r.changes.isEmpty()) << r.changes.join('\n').toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblStock").toInt(), batches);

    // In and out are both 0, so the new batch must start with Qty 0 while still taking its code,
    // key and item from the movement.
    movement(9001, "Purchase", 999, sdtest::golden::kSoap, "Q7", 9.5, 0, 0, "Q7@9.50");
    db().exec("UPDATE tblStockHistory SET Prate = 4, Srate = 6 WHERE StockHisId = 9001");
    r = maintenance::RecreateMissingStock(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString() << r.failed.join('\n').toStdString();
    const auto made = db().first("SELECT StockID, BAtch, batchid, Qty, Prate, Crate, ItemID FROM tblStock WHERE BatchCode = 'Q7'");
    ASSERT_TRUE(made);
    // BAtch takes the new row's own StockID as text, while BatchCode keeps the movement's Q7.
    EXPECT_EQ(made->text("BAtch"), QString::number(made->id("StockID")));
    EXPECT_EQ(made->id("batchid"), made->id("StockID"));
    EXPECT_DOUBLE_EQ(made->num("Qty"), 0);
    EXPECT_EQ(db().scalar("SELECT BatchUnique FROM tblStock WHERE BatchCode = 'Q7'").toString(), "Q7@9.50");
    // The 4 was given to the movement only as Prate, so the cost rate is taken from the purchase
    // rate.
    EXPECT_DOUBLE_EQ(made->num("Crate"), 4);
    EXPECT_EQ(made->id("ItemID"), sdtest::golden::kSoap);
    // One backup for each run, the one that found nothing to do included.
    EXPECT_EQ(backups_, 2);
}

SD_DB_TEST_SUITE(BatchRepairsTest);

}  // namespace
