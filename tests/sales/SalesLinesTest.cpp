#include "SalesFixture.h"

using namespace salestest;
using namespace sales;

class SalesLinesTest : public SalesDbTest {
protected:
    SalesLines lines() { return SalesLines(db(), bill, vch); }
};
SD_DB_TEST_SUITE(SalesLinesTest);

TEST_P(SalesLinesTest, RowFillFromThePickersHandBack)
{
    pickItem(1, "A1", 118, 50, 130, 18);
    ASSERT_TRUE(lines().FillRowFromPicker(1));
    EXPECT_TRUE(gcolSelectedItem.isEmpty());
    EXPECT_EQ(bill.msg.rowData(1), 1);
    EXPECT_EQ(bill.msg.text(1, colItemName), "A1 name");
    EXPECT_EQ(bill.msg.text(1, bill.msg.colItemCode), "A1");
    EXPECT_EQ(bill.msg.text(1, colRate), "118.00");
    EXPECT_EQ(bill.msg.text(1, colMRP), "130.00");
    EXPECT_EQ(bill.msg.text(1, colOriginalMRP), "130.00");
    EXPECT_EQ(bill.msg.text(1, colPRate), "50.00");
    EXPECT_EQ(bill.msg.text(1, colTaxPer), "18");
    EXPECT_EQ(bill.msg.text(1, colRateInclusive), "NO");
    EXPECT_EQ(bill.msg.rows(), 3);  // a new entry row below the line
    EXPECT_DOUBLE_EQ(bill.NetAmt, 139.24);
    // Without tax mode the tax is 0 whatever the picker says; an empty hand-back fills nothing.
    bill.TaxModeIdx = TaxNone;
    gcolSelectedItem.set("ItemID", 2);
    gcolSelectedItem.set("GstPer", 12);
    ASSERT_TRUE(lines().FillRowFromPicker(2));
    EXPECT_EQ(bill.msg.text(2, colTaxPer), "0");
    EXPECT_FALSE(lines().FillRowFromPicker(3));
}

TEST_P(SalesLinesTest, BatchFillFindsReusesAndClears)
{
    AppState.gblnBatchCode = true;
    {
        sd::Transaction tx(db());
        StockItemClass l;
        l.ItemID = 2;
        l.BatchCode = "B7";
        l.Qty = 5;
        l.PRate = l.CRate = 20;
        l.SRate = 55;
        l.MRP = 60;
        l.VchNo = "P2";
        mdlStock::PostStockEntry(db(), "Purchase", mdlStock::StockIn, 902, QString(), l, QDate(2026, 6, 1), true,
                                 false, false, false);
        tx.commit();
    }
    bill.msg.setText(1, bill.msg.colBatchCode, "B7");
    ASSERT_TRUE(lines().FillBatchDetails(1));
    EXPECT_EQ(bill.msg.rowData(1), 2);
    EXPECT_EQ(bill.msg.text(1, colRate), "55.00");
    EXPECT_EQ(bill.msg.text(1, colCostRate), "20.00");
    EXPECT_EQ(bill.msg.text(1, colBatchKey), "B7");
    EXPECT_EQ(bill.msg.text(1, colQty), "1.00");
    // The same text again leaves a changed line alone.
    bill.msg.setText(1, colQty, "3");
    EXPECT_TRUE(lines().FillBatchDetails(1));
    EXPECT_EQ(bill.msg.text(1, colQty), "3");
    // A batch deleted since (inactive) or unknown clears the line: nothing to save.
    db().exec("UPDATE tblStock SET Active = 0 WHERE BatchCode = 'B7'");
    bill.msg.setText(1, colBatchKey, "");
    EXPECT_FALSE(lines().FillBatchDetails(1));
    EXPECT_TRUE(bill.msg.text(1, colItemName).isEmpty());
    EXPECT_TRUE(bill.msg.text(1, colRate).isEmpty());
    bill.msg.setText(1, bill.msg.colBatchCode, "NOPE'X");
    EXPECT_FALSE(lines().FillBatchDetails(1));
    EXPECT_DOUBLE_EQ(bill.NetAmt, 0);
}

TEST_P(SalesLinesTest, MissingBillIsReported)
{
    EXPECT_FALSE(lines().LoadBill(77));
    EXPECT_TRUE(msgs().saw("The voucher you are trying to edit Could not be located"));
}

TEST_P(SalesLinesTest, LoadedBillKeepsItsSavedDiscountAndFindsTheChosenItem)
{
    type("A1", "1");
    type("B2", "2");
    bill.DiscountAmt = 10;
    bill.DiscPerEnabled = false;
    ASSERT_EQ(SalesSave(db(), bill, vch).SaveupdateTrans(), SalesSave::Result::Saved);
    SalesBill again;
    bill = again;
    qint64 sel = 2;
    ASSERT_TRUE(lines().LoadBill(1, &sel));
    EXPECT_EQ(sel, -2);
    EXPECT_DOUBLE_EQ(bill.DiscountAmt, 10);
    EXPECT_EQ(bill.MOP, MopCash);
    EXPECT_EQ(bill.TaxModeIdx, TaxVAT);
    EXPECT_EQ(bill.PartyID, 100);
    EXPECT_EQ(bill.msg.lineCount(), 2);
    EXPECT_EQ(bill.msg.text(2, colQty), "2.00");
}
