#include "BooksFixture.h"

#include "books/BatchCodeChange.h"
#include "books/engine/BooksCheck.h"

using namespace bookstest;

// Item X (1) holds batch K1 at two MRPs; item Y (2) has a K1 of its own (another MRP) that no change of X touches.
class BatchCodeChangeTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gblnBatchCode = true;
        AppState.gblnMultiBatchRates = true;
        addItem(db(), 1, "X");
        addItem(db(), 2, "Y");
        move("Purchase", 1, mdlStock::StockIn, 1, "K1", 12, 50);
        move("Purchase", 1, mdlStock::StockIn, 1, "K1", 4, 60);
        move("Sales", 1, mdlStock::StockOut, 1, "K1", 3, 50);
        move("Purchase", 2, mdlStock::StockIn, 2, "K1", 7, 70);
        // The lines of those vouchers, as each kind keeps its batch.
        for (qint64 item : {1, 2}) {
            db().exec("INSERT INTO tblPurchaseItem (InvID, ItemId, BAtch, BatchCode, Qty) VALUES (?, ?, 'K1', 'K1', 12)",
                      {item, item});
            db().exec("INSERT INTO tblSalesItem (InvID, ItemId, Batch, BatchCode, Qty) VALUES (?, ?, ?, 'K1', 3)",
                      {item, item, item == 1 ? "K1@50.00" : "K1@70.00"});
            db().exec("INSERT INTO tblStockJournalDetail (VchID, ItemID, Batch, BatchCode, QtyIN) "
                      "VALUES (?, ?, 'K1@60.00', 'K1', 1)",
                      {item, item});
        }
    }
    void move(const QString& type, qint64 ref, int mode, qint64 item, const QString& code, double qty, double mrp)
    {
        auto l = line(item, code, qty, 5, 8, mrp);
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), type, mode, ref, QString(), l, QDate(2026, 6, 15), true, false, true, false);
        tx.commit();
    }
    mdlStock::BatchCodeChange change(qint64 item, const QString& from, const QString& to)
    {
        sd::Transaction tx(db());
        const auto c = mdlStock::ChangeBatchCode(db(), item, from, to);
        tx.commit();
        return c;
    }
    // Every row the change may touch, in a fixed order: a failed change leaves this as it was.
    QString tables()
    {
        QString out;
        const char* const reads[] = {
            "SELECT ItemId, BAtch, BatchCode FROM tblPurchaseItem ORDER BY ItemId",
            "SELECT ItemId, Batch, BatchCode FROM tblSalesItem ORDER BY ItemId",
            "SELECT ItemID, Batch, BatchCode FROM tblStockJournalDetail ORDER BY ItemID",
            "SELECT StockHisId, ItemID, BatchUnique, BatchCode, BAtch, QtyIN, QtyOut FROM tblStockHistory ORDER BY StockHisId",
            "SELECT StockID, ItemID, BatchUnique, BatchCode, BAtch, Qty FROM tblStock ORDER BY StockID"};
        for (const char* sql : reads)
            for (const sd::Row& r : db().rows(sql)) {
                for (int i = 0; i < r.count(); ++i)
                    out += r.value(i).toString() + u'|';
                out += u'\n';
            }
        return out;
    }
    QString batches(qint64 item)
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT BatchUnique, BatchCode, Qty FROM tblStock WHERE ItemID = ? ORDER BY BatchUnique",
                                          {item}))
            out << r.text("BatchUnique") + " " + r.text("BatchCode") + " " + QString::number(r.num("Qty"));
        return out.join(", ");
    }
    void expectBooksHold()
    {
        EXPECT_EQ(qtyMismatches(db()), 0);
        EXPECT_TRUE(books::CheckBooks(db()).stock.isEmpty()) << books::CheckBooks(db()).report().toStdString();
    }
};
SD_DB_TEST_SUITE(BatchCodeChangeTest);

TEST_P(BatchCodeChangeTest, EveryLineMovementAndBatchOfTheCodeTakesTheNewOneForThatItemOnly)
{
    const QString otherItem = batches(2);
    const auto c = change(1, "K1@50.00", "K7");
    // Three lines, three movements, two batches: every MRP of the code, not only the chosen key.
    EXPECT_EQ(c.lines, 3);
    EXPECT_EQ(c.movements, 3);
    EXPECT_EQ(c.batches, 2);
    EXPECT_EQ(c.total(), 8);
    EXPECT_EQ(batches(1), "K7@50.00 K7 9, K7@60.00 K7 4");
    EXPECT_EQ(db().scalar("SELECT BAtch || '/' || BatchCode FROM tblPurchaseItem WHERE ItemId = 1").toString(), "K7/K7");
    EXPECT_EQ(db().scalar("SELECT Batch || '/' || BatchCode FROM tblSalesItem WHERE ItemId = 1").toString(), "K7@50.00/K7");
    EXPECT_EQ(db().scalar("SELECT Batch || '/' || BatchCode FROM tblStockJournalDetail WHERE ItemID = 1").toString(),
              "K7@60.00/K7");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE ItemID = 1 AND BatchCode = 'K7' AND BAtch = 'K7' "
                          "AND BatchUnique LIKE 'K7@%'"),
              3);
    // Y keeps its K1 everywhere.
    EXPECT_EQ(batches(2), otherItem);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE ItemId = 2 AND Batch = 'K1@70.00' AND BatchCode = 'K1'"), 1);
    expectBooksHold();
}

TEST_P(BatchCodeChangeTest, IntoABatchTheItemHoldsAlreadyMergesTheQuantities)
{
    move("Purchase", 3, mdlStock::StockIn, 1, "K7", 5, 50);
    const double before = db().scalar("SELECT SUM(Qty) FROM tblStock WHERE ItemID = 1").toDouble();
    const auto c = change(1, "K1", "K7");
    // K1@50 (9) merged into K7@50 (5); K1@60 renamed.
    EXPECT_EQ(batches(1), "K7@50.00 K7 14, K7@60.00 K7 4");
    EXPECT_EQ(c.batches, 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(Qty) FROM tblStock WHERE ItemID = 1").toDouble(), before);
    expectBooksHold();
}

TEST_P(BatchCodeChangeTest, WithOneRatePerBatchTheKeyIsTheCode)
{
    AppState.gblnMultiBatchRates = false;
    move("Purchase", 4, mdlStock::StockIn, 1, "P1", 6, 50);
    move("Purchase", 5, mdlStock::StockIn, 1, "P2", 2, 50);
    change(1, "P1", "P2");
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE ItemID = 1 AND BatchUnique = 'P1'"), 0);
    EXPECT_DOUBLE_EQ(batchQty(db(), "P2"), 8);
    // Only the case changes: the same batch keeps its quantity.
    change(1, "P2", "p2");
    EXPECT_EQ(db().scalar("SELECT BatchUnique FROM tblStock WHERE ItemID = 1 AND BatchCode = 'P2'").toString(), "p2");
    EXPECT_DOUBLE_EQ(batchQty(db(), "p2"), 8);
    expectBooksHold();
}

TEST_P(BatchCodeChangeTest, RefusedOrFailedChangesLeaveEveryTableAsItWas)
{
    const QString before = tables();
    // Another item's code is refused before anything is written.
    move("Purchase", 6, mdlStock::StockIn, 2, "Y5", 1, 50);
    const QString withY5 = tables();
    EXPECT_THROW(change(1, "K1", "Y5"), books::BooksError);
    EXPECT_EQ(tables(), withY5);
    // A failure half-way (the second batch's new key is held by Y under another code): the lines and
    // the first batch, already rewritten, go back with the unit.
    db().exec("UPDATE tblStock SET BatchUnique = 'K9@60.00', Qty = 0 WHERE ItemID = 2 AND BatchCode = 'Y5'");
    db().exec("UPDATE tblStockHistory SET BatchUnique = 'K9@60.00' WHERE ItemID = 2 AND BatchCode = 'Y5'");
    const QString held = tables();
    EXPECT_THROW(change(1, "K1", "K9"), books::BooksError);
    EXPECT_EQ(tables(), held);
    EXPECT_NE(before, held);
    expectBooksHold();
}
