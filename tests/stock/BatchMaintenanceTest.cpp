/*
 * Runs the batch maintenance operations against a seeded database: changing a code, saving a
 * batch, deleting one, listing them and writing their active flags. SetUp posts item X's stock
 * through the stock engine, and each test then adds the movements or settings its case needs.
 * Answers to questions are queued in msgs().answers before a call. The test then checks the
 * returned value, the last message and the table rows together, so a refusal has to be right in
 * what it says as well as in what it leaves alone.
 */
#include "StockJournalFixture.h"

#include "core/users/Permission.h"
#include "stock/engine/BatchMaintenance.h"

using namespace stocktest;

// Item X (1) holds K1 (12, MRP 50) and an unused K3; item Y (2) holds its own K3 too.
class BatchMaintenanceTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so it is tested here
        // before any seeding touches the database.
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        AppState.gblnBatchCode = true;
        AppState.gdtAppDate = QDate(2026, 6, 15);
        for (int id : {1, 2})
            db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP) VALUES (?, ?, ?, 40, 45, 50)",
                      {id, id == 1 ? "X" : "Y", id == 1 ? "Item X" : "Item Y"});
        move(1, "K1", mdlStock::StockIn, 12, 1);
        // These rows go straight into tblStock, so K3 has no history row and counts as unused,
        // unlike K1. Both share the BatchCode K3 but differ in BatchUnique (K3 and K3@Y), which
        // lets a test tell a match by code from a match by item.
        for (qint64 item : {1, 2})
            db().exec("INSERT INTO tblStock (ItemID, BatchCode, BAtch, BatchUnique, Mrp, Qty) VALUES (?, 'K3', 'K3', ?, 50, 0)",
                      {item, item == 1 ? "K3" : "K3@Y"});
    }
    // Posts one stock movement in a transaction of its own. Any mode other than StockIn is posted
    // as "Sales", and an empty expiry leaves the line's expiry flag off.
    void move(qint64 item, const QString& code, int mode, double qty, qint64 ref, const QString& expiry = {})
    {
        StockItemClass l;
        l.ItemID = item;
        l.BatchCode = code;
        l.Qty = qty;
        l.PRate = l.CRate = 40;
        l.SRate = 45;
        l.MRP = 50;
        l.ExpiryDate = expiry;
        l.BlnExpiry = !expiry.isEmpty();
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), mode == mdlStock::StockIn ? "Purchase" : "Sales", mode, ref, QString(), l,
                                 QDate(2026, 6, 1), true, false, true, false);
        tx.commit();
    }
    // Starts from the same rates and MRP that move() posts for item 1, so a test changes just the
    // field it is about.
    BatchPanel panel(const QString& batch)
    {
        BatchPanel p;
        p.ItemID = 1;
        p.ItemName = "Item X";
        p.BatchText = batch;
        p.SRate = 45;
        p.MRP = 50;
        p.PRate = 40;
        return p;
    }
    // Every row the batch operations may touch.
    QString tables(bool withLog = true)
    {
        // Cells are joined with "|" and rows with a line break, in id order, so two snapshots are
        // equal when the selected values are. Item rates and the log are compared by row count
        // alone.
        QString out;
        QStringList reads{"SELECT StockID, ItemID, BatchUnique, BatchCode, Qty, Active, Mrp FROM tblStock ORDER BY StockID",
                          "SELECT StockHisId, VchType, RefId, BatchUnique, QtyIN, QtyOut FROM tblStockHistory ORDER BY StockHisId",
                          "SELECT COUNT(*) FROM tblItemRates"};
        // A caller that has renamed tblUserLog away must pass false, since this query needs the
        // table.
        if (withLog)
            reads << "SELECT COUNT(*) FROM tblUserLog";
        for (const QString& sql : reads)
            for (const sd::Row& r : db().rows(sql)) {
                for (int i = 0; i < r.count(); ++i)
                    out += r.value(i).toString() + u'|';
                out += u'\n';
            }
        return out;
    }
    void clerk(const QString& rights)
    {
        AppState.gblnAdminUser = false;
        AppState.gstrUserName = "CLERK";
        // The prompt returns no authorisation, so a missing right cannot be granted on the spot
        // and the refusal stands.
        mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
        AppState.gstrUserRights = rights;
    }
};
SD_DB_TEST_SUITE(BatchMaintenanceTest);

TEST_P(BatchMaintenanceTest, ChangeBarcodeAsksThenTellsTheRowsItChanged)
{
    // The old and the new code are both K1 here, which is the first refusal; later steps change
    // only NewCode.
    BarcodeChange c{1, "Item X", "X", "K1", "K1", 50, "NA"};
    EXPECT_EQ(ChangeBarcode(db(), c), -1);
    EXPECT_EQ(msgs().last(), "the batch codes are same. change aborted");
    // Gives item Y the code K8, so that item X asking for it meets a code in use elsewhere.
    db().exec("UPDATE tblStock SET BatchCode = 'K8' WHERE ItemID = 2");
    c.NewCode = "K8";
    EXPECT_EQ(ChangeBarcode(db(), c), -1);
    EXPECT_EQ(msgs().last(), "this batch code is connected with another item. change aborted");

    c.NewCode = "K7";
    // Counted before the declined attempt, so the later logs + 1 shows that the No wrote no log
    // row and the Yes exactly one.
    const int logs = count(db(), "SELECT COUNT(*) FROM tblUserLog");
    msgs().answers = {sd::MsgResult::No};
    EXPECT_EQ(ChangeBarcode(db(), c), -1);
    EXPECT_TRUE(msgs().last().startsWith("Are you sure you want to change [K1] to [K7]"));
    msgs().answers = {sd::MsgResult::Yes};
    // The batch and its one movement.
    EXPECT_EQ(ChangeBarcode(db(), c), 2);
    EXPECT_EQ(msgs().last(), " updated  2 fields");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE Action = 'BarCodeChanger' AND NewData LIKE '%New Barcode K7'"),
              1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog"), logs + 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'K7'").toDouble(), 12);
}

TEST_P(BatchMaintenanceTest, BatchSavesByMonthKeepEachOthersMovements)
{
    AppState.gblnExpiry = true;
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1 WHERE ItemID = 1");
    BatchPanel p = panel("K1");
    p.BlnExpiry = true;
    p.ExpiryOld = "Feb/2016";
    p.ExpiryDate = "31/03/2016";
    EXPECT_FALSE(SaveBatch(db(), p));
    EXPECT_EQ(msgs().last(), "Please give Date in MMM/YYYY format");
    p.ExpiryDate = "Mar/2016";
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_TRUE(SaveBatch(db(), p));
    EXPECT_EQ(msgs().last(), "Done");
    // The panel gets the first day of the month back while the movement stores the last: Mar/2016
    // becomes 01/Mar/2016 in the box and 2016-03-31 in the table.
    EXPECT_EQ(p.ExpiryDate, "01/Mar/2016");
    EXPECT_EQ(db().scalar("SELECT Expirydate FROM tblStockHistory WHERE VchType = 'barcodemanager(+)'").toDate(),
              QDate(2016, 3, 31));
    // A second save of the same item (one key per code here): the first save's movements stay.
    p.SRate = 47;
    // The first save rewrote this field to 01/Mar/2016, so it is put back into the MMM/YYYY form
    // before saving again.
    p.ExpiryDate = "Mar/2016";
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_TRUE(SaveBatch(db(), p));
    // Two saves leave four movements under two RefIds, so the second save takes a reference of its
    // own. The quantity stays 12 because a save's movements cancel out.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType LIKE 'barcodemanager%'"), 4);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT RefId) FROM tblStockHistory WHERE VchType LIKE 'barcodemanager%'"), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'K1'").toDouble(), 12);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SRate FROM tblStock WHERE BatchUnique = 'K1'").toDouble(), 47);
}

TEST_P(BatchMaintenanceTest, AnEditedMrpMovesTheStoredBatchIntoANewOne)
{
    AppState.gblnMultiBatchRates = true;
    move(1, "M1", mdlStock::StockIn, 6, 2);
    BatchPanel p = panel("M1@50.00");
    p.MRP = 55;
    msgs().answers = {sd::MsgResult::Yes};
    ASSERT_TRUE(SaveBatch(db(), p));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'M1@50.00'").toDouble(), 0);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = 'M1@55.00'").toDouble(), 6);
}

TEST_P(BatchMaintenanceTest, DeleteTakesOnlyAnUnusedBatchOfThePanelsItem)
{
    // With the purchase of 12 from SetUp this makes two movements, the "2 Times" of the message.
    move(1, "K1", mdlStock::StockOut, 2, 9);
    EXPECT_FALSE(DeleteBatch(db(), panel("K1")));
    EXPECT_EQ(msgs().last(), "this batch is used 2 Times. Can not delete it now");
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_TRUE(DeleteBatch(db(), panel("K3")));
    EXPECT_EQ(msgs().last(), "Deleted Batch successfully");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE BatchCode = 'K3' AND ItemID = 1"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE BatchCode = 'K3' AND ItemID = 2"), 1);
}

TEST_P(BatchMaintenanceTest, ShowListsBatchesAndDeactivateWritesTheTicksForAnEditorOnly)
{
    // BatchUnique K3 belongs to item X alone, so item Y's K3 stays active.
    db().exec("UPDATE tblStock SET Active = 0 WHERE BatchUnique = 'K3'");
    // With true the list leaves out K1, the one batch with stock, and keeps the two K3 rows at
    // quantity 0, the inactive one included.
    auto rows = ListBatches(db(), "", true);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].ItemName, "Item X");
    EXPECT_EQ(rows[0].Active.toInt(), 0);
    EXPECT_EQ(rows[1].ItemName, "Item Y");
    rows = ListBatches(db(), "", false);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].BatchCode, "K1");  // the item's largest quantity first
    // Finds both batches of "Item X" although the name has a space where the search text has none.
    EXPECT_EQ(ListBatches(db(), "temX", false).size(), 2);
    // A search text is text: "%" and "_" match only themselves.
    EXPECT_EQ(ListBatches(db(), "%", false).size(), 0);
    EXPECT_EQ(ListBatches(db(), "K_", false).size(), 0);

    // Both rows belong to item X: K1 is active and ticked, K3 is inactive and unticked. A tick
    // writes Active 0 and a missing tick writes 1, so one call must change the two in opposite
    // directions.
    const QVector<QPair<qint64, bool>> ticks{{rows[0].StockID, true}, {rows[1].StockID, false}};
    // This string and the one used below differ only in the second digit, so that digit alone
    // decides between refusal and success.
    clerk("BARCODEMANAGER=101111100;");
    const QString before = tables();
    EXPECT_FALSE(DeactivateBatches(db(), ticks));
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    EXPECT_EQ(tables(), before);
    clerk("BARCODEMANAGER=111111100;");
    EXPECT_TRUE(DeactivateBatches(db(), ticks));
    EXPECT_EQ(db().scalar("SELECT Active FROM tblStock WHERE StockID = ?", {rows[0].StockID}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT Active FROM tblStock WHERE StockID = ?", {rows[1].StockID}).toInt(), 1);
}

TEST_P(BatchMaintenanceTest, ShowPutsItemsInNameOrderWhateverTheCaseAndAnItemsBatchesByQuantity)
{
    for (const auto& [id, name] : {std::pair{3, "apple"}, {4, "Banana"}, {5, "APPLE"}})
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (?, ?, ?)", {id, QString("I%1").arg(id), name});
    // The quantities interleave the two items: A2 has 9, A3 has 5 and A1 has 2. Sorting by item id
    // or by exact case within the shared name would keep A2 and A1 together and fail the check.
    move(3, "A1", mdlStock::StockIn, 2, 11);
    move(3, "A2", mdlStock::StockIn, 9, 12);
    move(5, "A3", mdlStock::StockIn, 5, 13);
    move(4, "B1", mdlStock::StockIn, 7, 14);
    QStringList shown;
    for (const BatchListRow& r : ListBatches(db(), "", false))
        shown << r.ItemName + u' ' + r.BatchCode;
    // The two items named alike in another case share their place: their batches by quantity.
    EXPECT_EQ(shown, QStringList({"apple A2", "APPLE A3", "apple A1", "Banana B1", "Item X K1", "Item X K3", "Item Y K3"}));
}

TEST_P(BatchMaintenanceTest, AFailureAtTheEndOfEachOperationLeavesEveryTableAsItWas)
{
    // The first row is K1, whose StockID the last operation below needs.
    const auto rows = ListBatches(db(), "", false);
    // The log row is each unit's last write: without its table every unit fails there.
    db().execDdl("ALTER TABLE tblUserLog RENAME TO tblUserLogAway");
    const QString before = tables(false);
    auto same = [&] { EXPECT_EQ(tables(false), before); };
    // One Yes each for the code change, the save and the delete. Stopped at its question, an
    // operation would also leave the tables unchanged, and the check would prove nothing about
    // undoing its writes.
    msgs().answers = {sd::MsgResult::Yes, sd::MsgResult::Yes, sd::MsgResult::Yes};
    EXPECT_EQ(ChangeBarcode(db(), {1, "Item X", "X", "K1", "K7", 50, "NA"}), -1);
    same();
    BatchPanel p = panel("K1");
    EXPECT_FALSE(SaveBatch(db(), p));
    same();
    EXPECT_FALSE(DeleteBatch(db(), panel("K3")));
    same();
    EXPECT_FALSE(DeactivateBatches(db(), {{rows[0].StockID, true}}));
    same();
    // The class has no TearDown to undo the rename. The checks above are all EXPECT, which do not
    // leave the test early, so a failed one still lets this line run.
    db().execDdl("ALTER TABLE tblUserLogAway RENAME TO tblUserLog");
}
