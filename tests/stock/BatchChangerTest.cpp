/*
 * Checks the change of a batch's code through saving, reopening, saving again, deleting and being
 * refused. choose() starts a new change in the shared member c and copies in the batch it finds;
 * save() then posts c, and the tests read the result back from the change records, the stock
 * history and the stock rows. A saved change is one record with two movements, out of the old
 * batch and into the new. The tests build on the 12 of B1 that SetUp receives. Where a save must
 * fail, row counts taken before and after are compared.
 */
#include "StockJournalFixture.h"

#include "stock/engine/BatchChanger.h"

using namespace stocktest;

// Item 1 holds batch B1: 12 received at MRP 50.
class BatchChangerTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip in the base SetUp leaves that function alone, so this one has to stop by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        AppState.gblnBatchCode = true;
        AppState.gdtAppDate = QDate(2026, 6, 15);
        for (int id : {1, 2})
            db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP) VALUES (?, ?, ?, 40, 45, 50)",
                      {id, "I" + QString::number(id), "Item " + QString::number(id)});
        receive(1, "B1", 12, "");
        mdlStock::FillVchTypeClass(db(), VchKind::BarCodeChanger, vch);
    }
    // Brings stock in as a purchase dated 1 June, in a transaction of its own. These movements
    // have another voucher type and so do not show up in movements().
    void receive(qint64 item, const QString& code, double qty, const QString& expiry, bool blnExpiry = false)
    {
        StockItemClass l;
        l.ItemID = item;
        l.BatchCode = code;
        l.Qty = qty;
        l.PRate = l.CRate = 40;
        l.SRate = 45;
        l.MRP = 50;
        l.ExpiryDate = expiry;
        l.BlnExpiry = blnExpiry;
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), "Purchase", mdlStock::StockIn, item, QString(), l, QDate(2026, 6, 1), true, false,
                                 true, false);
        tx.commit();
    }
    // A new change of the batch the text names into new code.
    void choose(const QString& batch, const QString& newCode)
    {
        // Starting afresh drops the id and number of an earlier change still in c, so the next
        // save writes a new record. If the text names no batch, takeBatch is not called and c has
        // no item from it.
        NewBatchChange(db(), c);
        c.BatchText = batch;
        if (const auto b = FindBatch(db(), batch))
            c.takeBatch(*b);
        c.NewBatchCode = newCode;
    }
    // The hook runs after the change record is written. A test can throw from it to see whether
    // the record is taken back.
    BatchChangeSave::Result save(std::function<void()> hook = nullptr)
    {
        BatchChangeSave s(db(), c, vch);
        s.afterRecordHook = std::move(hook);
        return s.cmdSave();
    }
    double batch(const QString& key)
    {
        return db().scalar("SELECT Qty FROM tblStock WHERE BatchUnique = ?", {key}).toDouble();
    }
    // Lists the movements of batch changes in the order they were written, such as B1 out 12, B9
    // in 12. Ordering by StockHisId also checks that the old batch goes out first.
    QString movements()
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT BatchUnique, QtyIN, QtyOut FROM tblStockHistory WHERE VchType = ? "
                                          "ORDER BY StockHisId",
                                          {vch.VchType}))
            out << r.text("BatchUnique") + (r.num("QtyIN") > 0 ? " in " + QString::number(r.num("QtyIN"))
                                                                : " out " + QString::number(r.num("QtyOut")));
        return out.join(", ");
    }
    // Adds up the rows of four tables, so that an unchanged total means nothing was inserted. An
    // altered quantity in an existing row does not show here, which is why tests also look at
    // batch().
    int written()
    {
        return count(db(), "SELECT (SELECT COUNT(*) FROM tblBatchManagement) + (SELECT COUNT(*) FROM tblStockHistory) + "
                           "(SELECT COUNT(*) FROM tblStock) + (SELECT COUNT(*) FROM tblItemRates)");
    }
    BatchChange c;
    VchTypeClass vch;
};
SD_DB_TEST_SUITE(BatchChangerTest);

TEST_P(BatchChangerTest, AChangeMovesTheBatchAndASecondSaveReplacesItsMovements)
{
    choose("B1", "B9");
    EXPECT_EQ(c.VchNo, "1");
    EXPECT_DOUBLE_EQ(c.Qty, 12);
    // The new side starts with the MRP of the chosen batch, though choose() sets no more than the
    // new code.
    EXPECT_DOUBLE_EQ(c.NewMRP, 50);
    ASSERT_EQ(save(), BatchChangeSave::Result::Saved);
    const auto r = db().first("SELECT * FROM tblBatchManagement");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text("Vchtype"), "BatchManagement");
    EXPECT_EQ(r->text("VchNo"), "1");
    EXPECT_EQ(r->text("BatchCode"), "B1");
    EXPECT_EQ(r->text("NewbatchCode"), "B9");
    EXPECT_DOUBLE_EQ(r->num("Qty"), 12);
    EXPECT_DOUBLE_EQ(r->num("NewQty"), 12);
    EXPECT_EQ(movements(), "B1 out 12, B9 in 12");
    EXPECT_DOUBLE_EQ(batch("B1"), 0);
    EXPECT_DOUBLE_EQ(batch("B9"), 12);
    const qint64 id = c.VchID;

    // Reopened and saved again with less put in: same id and number, its two movements replaced.
    ASSERT_TRUE(LoadBatchChange(db(), id, c));
    EXPECT_EQ(c.NewBatchCode, "B9");
    EXPECT_DOUBLE_EQ(c.NewQty, 12);
    // Lowers what goes in and leaves Qty at 12, so the two sides may differ: 12 leave B1 and 10
    // arrive in B9.
    c.NewQty = 10;
    ASSERT_EQ(save(), BatchChangeSave::Result::Saved);
    EXPECT_EQ(c.VchID, id);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblBatchManagement WHERE vchID = ? AND VchNo = '1'", {id}), 1);
    // The count above finds the old id and number; this one shows that the second save added no
    // further record.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblBatchManagement"), 1);
    EXPECT_EQ(movements(), "B1 out 12, B9 in 10");
    EXPECT_DOUBLE_EQ(batch("B9"), 10);

    // A second change takes the next number.
    choose("B9", "B10");
    ASSERT_EQ(save(), BatchChangeSave::Result::Saved);
    EXPECT_EQ(c.VchNo, "2");
}

TEST_P(BatchChangerTest, DeleteTakesTheRecordAndItsMovementsAndIsLogged)
{
    choose("B1", "B9");
    ASSERT_EQ(save(), BatchChangeSave::Result::Saved);
    // Counted after the save, so that what the save itself may log is not taken for the entry of
    // the delete.
    const int logs = count(db(), "SELECT COUNT(*) FROM tblUserLog");
    // A new entry has nothing to delete.
    BatchChange fresh;
    NewBatchChange(db(), fresh);
    EXPECT_FALSE(DeleteBatchChange(db(), fresh, vch));
    EXPECT_EQ(msgs().last(), "Please select an existing BatchCode");

    ASSERT_TRUE(LoadBatchChange(db(), c.VchID, c));
    // The answer is laid ready before the call, because the delete asks first. No has to leave the
    // record in place.
    msgs().answers = {sd::MsgResult::No};
    EXPECT_FALSE(DeleteBatchChange(db(), c, vch));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblBatchManagement"), 1);
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_TRUE(DeleteBatchChange(db(), c, vch));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblBatchManagement"), 0);
    EXPECT_EQ(movements(), "");
    // Deleting undoes both movements, so B1 has its 12 again.
    EXPECT_DOUBLE_EQ(batch("B1"), 12);
    // One entry more, although delete was called three times: the refused call and the one
    // answered No leave no log.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog"), logs + 1);
}

TEST_P(BatchChangerTest, DatesByMonthAreTheMonthsLastDayAndTheOutMovementNamesTheStoredBatch)
{
    AppState.gblnMultiBatchRates = true;
    AppState.gblnExpiry = true;
    db().exec("UPDATE tblItemMaster SET BlnExpiry = 1 WHERE ItemID = 2");
    receive(2, "E1", 5, "12/Feb/2024", true);
    choose("E1@50.00@120224", "E2");
    EXPECT_EQ(c.StoredKey, "E1@50.00@120224");
    ASSERT_EQ(save(), BatchChangeSave::Result::Saved);
    const auto r = db().first("SELECT ExpiryDate, NewExpirydate FROM tblBatchManagement");
    // 12 February turns into the 29th, as 2024 is a leap year.
    EXPECT_EQ(r->date("ExpiryDate"), QDate(2024, 2, 29));
    EXPECT_EQ(r->date("NewExpirydate"), QDate(2024, 2, 29));
    // The 5 left the batch as stored, not one keyed by the 29th.
    EXPECT_DOUBLE_EQ(batch("E1@50.00@120224"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE BatchUnique = 'E1@50.00@290224'"), 0);
    // The new batch is keyed by the month-end date, unlike the old one.
    EXPECT_DOUBLE_EQ(batch("E2@50.00@290224"), 5);

    // An item without expiry keeps no dates: Null, not a far-off day.
    choose("B1@50.00", "B3");
    ASSERT_EQ(save(), BatchChangeSave::Result::Saved);
    const auto n = db().first("SELECT ExpiryDate, Mfgdate, NewExpirydate, NewMfgDate FROM tblBatchManagement WHERE vchID = ?",
                              {c.VchID});
    for (const char* col : {"ExpiryDate", "Mfgdate", "NewExpirydate", "NewMfgDate"})
        EXPECT_TRUE(n->isNull(col)) << col;
}

TEST_P(BatchChangerTest, RefusalsAndFailuresWriteNothing)
{
    // Gives code Y5 to item 2, so that changing B1 of item 1 into Y5 runs into another item's
    // batch. The rows are counted after this.
    receive(2, "Y5", 1, "");
    const int before = written();
    // One refused change: what to choose, the message expected, and whether to clear the item or
    // set another date. An invalid date means the one from choose() stays.
    struct Case {
        QString batch, newCode, told;
        bool noItem = false;
        QDate date;
    };
    const Case cases[] = {
        {"B1", "B9", "Please Enter the Item", true},
        {"", "B9", "Please Enter the Item Batch Code"},
        {"B1", "", "Please Enter the New Item Batch Code"},
        {"B1", "Y5", "This BatchCode is Used for another Item. Please Choose another BatchCode "},
        {"B1", "B9", "The transaction date must be between the accounting period,Please check the date", false,
         QDate(2027, 6, 15)},
    };
    for (const Case& k : cases) {
        choose(k.batch, k.newCode);
        // The item is set to 1 in the other cases because an empty batch text finds no batch and
        // so no item; the message about the item would then come before the one about the batch.
        if (k.noItem)
            c.ItemID = 0;
        else
            c.ItemID = 1;
        if (k.date.isValid())
            c.VchDate = k.date;
        // Old messages are cleared so that last() cannot pass on the text of the case before.
        msgs().clear();
        EXPECT_EQ(save(), BatchChangeSave::Result::Stopped) << k.told.toStdString();
        EXPECT_EQ(msgs().last(), k.told);
        EXPECT_EQ(written(), before);
    }
    // A failure after the record is written takes the record back with it.
    choose("B1", "B9");
    // An error during the save is reported as Failed, whereas a refused check gives Stopped.
    EXPECT_EQ(save([] { throw sd::DbError(sd::DbError::Kind::Other, "forced"); }), BatchChangeSave::Result::Failed);
    EXPECT_EQ(written(), before);
    // The id has to be 0 again, or the next save would take c for a change that is already stored.
    EXPECT_EQ(c.VchID, 0);
    EXPECT_DOUBLE_EQ(batch("B1"), 12);
}

// B1 (12) is chosen; before the change is saved another computer sells 4 of it. The change moves
// nothing: the window showed 12. Chosen again, it moves the 8 there are.
TEST_P(BatchChangerTest, ABatchSoldFromOnAnotherComputerAfterItWasChosenIsNotMoved)
{
    choose("B1", "B9");
    {
        // A second connection to the same database plays the other computer. Its sale is committed
        // before the change is saved.
        const auto other = scratch().openAnother();
        StockItemClass sold;
        sold.ItemID = 1;
        sold.BatchCode = "B1";
        sold.Qty = 4;
        sd::Transaction tx(*other);
        mdlStock::PostStockEntry(*other, "Sales", mdlStock::StockOut, 77, QString(), sold, AppState.gdtAppDate, true, false,
                                 true, false);
        tx.commit();
    }
    // Counted after the sale, whose own history row would otherwise look like something the change
    // had written.
    const int before = written();
    EXPECT_EQ(save(), BatchChangeSave::Result::Stopped);
    EXPECT_EQ(msgs().last(), "The batch B1 holds " + fig::qty(8) + " now, not the " + fig::qty(12) +
                                 " shown when it was chosen: it was sold or moved on another computer meanwhile. Please "
                                 "choose the batch again. Nothing was saved.");
    EXPECT_EQ(written(), before);
    EXPECT_DOUBLE_EQ(batch("B1"), 8);
    EXPECT_EQ(c.VchID, 0);

    // More than it holds is never moved out, whoever typed it.
    choose("B1", "B9");
    // B1 was chosen anew and its 8 are up to date, so this is refused for another reason: 9 is
    // more than the batch holds.
    c.Qty = 9;
    EXPECT_EQ(save(), BatchChangeSave::Result::Stopped);
    EXPECT_EQ(msgs().last(), "The batch B1 holds " + fig::qty(8) + "; " + fig::qty(9) +
                                 " cannot be moved out of it. Nothing was saved.");
    EXPECT_EQ(written(), before);

    choose("B1", "B9");
    ASSERT_EQ(save(), BatchChangeSave::Result::Saved);
    EXPECT_DOUBLE_EQ(batch("B1"), 0);
    EXPECT_DOUBLE_EQ(batch("B9"), 8);
}

// B1's 12 moved into B9, and 5 of B9 sold since: the change reopened cannot take back more of B9
// than is left of it, nor be deleted.
TEST_P(BatchChangerTest, AChangeWhoseNewBatchWasSoldFromKeepsWhatWasSold)
{
    choose("B1", "B9");
    ASSERT_EQ(save(), BatchChangeSave::Result::Saved);
    const qint64 id = c.VchID;
    StockItemClass sold;
    sold.ItemID = 1;
    sold.BatchCode = "B9";
    sold.Qty = 5;
    {
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), "Sales", mdlStock::StockOut, 78, QString(), sold, AppState.gdtAppDate, true, false,
                                 true, false);
        tx.commit();
    }
    const int before = written();
    ASSERT_TRUE(LoadBatchChange(db(), id, c));
    // B9 holds 12 less 5, which is 7. Saving again takes the earlier 12 out and puts 4 in: 7 - 12
    // + 4 = -1, so it is refused.
    c.NewQty = 4;
    EXPECT_EQ(save(), BatchChangeSave::Result::Stopped);
    EXPECT_EQ(msgs().last(), "The batch B9 would be left at " + fig::qty(-1) +
                                 ": some of what this change moved into it was sold or moved on since. Nothing was saved.");
    ASSERT_TRUE(LoadBatchChange(db(), id, c));
    // The question is answered Yes, so the refusal comes from the stock: without the 12 moved in,
    // B9 would stand at 7 - 12 = -5.
    msgs().answers = {sd::MsgResult::Yes};
    EXPECT_FALSE(DeleteBatchChange(db(), c, vch));
    EXPECT_TRUE(msgs().last().startsWith("The batch B9 would be left at " + fig::qty(-5))) << msgs().last().toStdString();
    EXPECT_EQ(written(), before);
    // The row count would miss a changed quantity, so the 7 is checked directly.
    EXPECT_DOUBLE_EQ(batch("B9"), 7);

    // Saved again with what is still there, it stands.
    ASSERT_TRUE(LoadBatchChange(db(), id, c));
    // 6 is enough to cover the 5 sold: 7 - 12 + 6 leaves 1 in B9.
    c.NewQty = 6;
    ASSERT_EQ(save(), BatchChangeSave::Result::Saved);
    EXPECT_DOUBLE_EQ(batch("B9"), 1);
}
