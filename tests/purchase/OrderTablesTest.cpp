/*
 * Stores one sales order with one line through plain SQL, then reads both back with wide column
 * lists, so the database itself checks the names. The order is committed before the reads, and its
 * number 7 is reused at the end to test uniqueness within a kind of order.
 */
#include "support/TestEnv.h"

#include "core/db/Db.h"

class OrderTablesTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(OrderTablesTest);

// What the order save writes and what the windows converting orders into bills and purchases
// read, in one statement each, so a missing or misnamed column fails here.
TEST_P(OrderTablesTest, OrdersKeepTheColumnsTheirWritersAndReadersUse)
{
    sd::Transaction tx(db());
    const qint64 id = db().nextId("tblOrder", "InvId");
    // The figures agree with the line below: 3 at 118 with 18% tax included is 354, of which 300
    // is taxable and 54 is tax. Processed, Cancelled and MyGuid are left out on purpose of the
    // checks below, which look at what an order holds when its writer doesn't name them.
    db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, InvDate, VchType, MOP, LedgerId, Party, vchtypeID, "
              "BillAmt, Taxable, NonTaxable, RoundOFF, DespatchInfo, UserNarration, PLID, AgentID, SalesManID, "
              "DiscPer, CustDiscPer, Discount, OtherExpense, TaxType) "
              "VALUES (?, '7', 7, ?, 'SalesOrder', 'Credit', 201, 'ABC', 14, 354, 300, 0, 0, '', '', 0, 0, 1, 0, 0, 0, 0, 'VAT')",
              {id, QDate(2026, 6, 15)});
    db().exec("INSERT INTO tblOrderItem (slno, InvID, ItemId, Qty, BalQty, Rate, TaxPer, TaxAmount, Amount, MRP, Prate, "
              "HSerialNos, SerialNos, RateInclusive, ItemDiscount, ItemDiscountPer, Free, Discount) "
              "VALUES (1, ?, 1, 3, 3, 118, 18, 54, 300, 0, 0, '', '', 1, 0, 0, 0, 0)",
              {id});
    tx.commit();

    // COALESCE counts a NULL flag as 0; a bare "Processed = 0" would miss this order, whose flag
    // was never set.
    auto head = db().first(
        "SELECT InvID, InvNo, InvDate, VchType, Processed, Cancelled, LedgerID, Party, MOP, TaxType, DiscPer, CustDiscPer, "
        "Discount, OtherExpense, Taxable, NonTaxable, RoundOff, DespatchInfo, USerNarration, PLID, AgentID, SalesManID, "
        "BillAmount, AdvanceAmt, OrderExecDate, empid, CCID, MyGuid FROM tblOrder "
        "WHERE VchType = 'SalesOrder' AND COALESCE(Processed, 0) = 0 AND COALESCE(Cancelled, 0) = 0 AND LedgerID = 201");
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->isNull("Processed"));  // pending until delivered
    EXPECT_EQ(head->date("InvDate"), QDate(2026, 6, 15));
    // The insert gave no MyGuid, so the row must get one without the writer's help.
    EXPECT_FALSE(head->text("MyGuid").isEmpty());
    auto line = db().first("SELECT InvID, SlNo, ItemID, MRP, BalQty, Free, Rate, TaxPer, ItemDiscountPer, ItemDiscount, "
                           "taxamount, amount, RateInclusive, HSerialNos, SerialNos, Prate, Discount, UnitId, Batch, "
                           "AstAmount, Conversion, ScheduleNo, BatchCode, iTaxableAmount, BLNTaxOnMRP, ICessOnTax, "
                           "Dummy1, Dummy2, Dummy3, PTR, MyGuid FROM tblOrderItem WHERE InvID = ?",
                           {id});
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->num("BalQty"), 3);
    // Not in the insert either: a line saved without a conversion has to read as 1.
    EXPECT_DOUBLE_EQ(line->num("Conversion"), 1);

    // A running number is held once within a kind; the other kind counts on its own.
    sd::Transaction tx2(db());
    db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, VchType) VALUES (?, '7', 7, 'PurchaseOrder')",
              {db().nextId("tblOrder", "InvId")});
    // The InvId is new, so the clash is over number 7, which the committed sales order already
    // holds.
    EXPECT_THROW(db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, VchType) VALUES (?, '7', 7, 'SalesOrder')",
                           {db().nextId("tblOrder", "InvId")}),
                 sd::DbError);
}
