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

namespace {
// A receipt of an item at its own cost, sale rate and MRP (a FIFO layer).
void receiveAt(sd::Db& db, qint64 item, double qty, double cost, double srate, double mrp, qint64 ref, const QDate& d)
{
    sd::Transaction tx(db);
    StockItemClass l;
    l.ItemID = item;
    l.Qty = qty;
    l.PRate = l.CRate = cost;
    l.SRate = srate;
    l.MRP = mrp;
    l.VchNo = "P" + QString::number(ref);
    mdlStock::PostStockEntry(db, "Purchase", mdlStock::StockIn, ref, QString(), l, d, true, false, false, false);
    tx.commit();
}
}  // namespace

TEST_P(SalesLinesTest, FifoRatesPriceThePickedLineFromTheOldestLayerInStock)
{
    addItem(db(), 3, "C3", 40);
    receiveAt(db(), 3, 5, 10, 30, 35, 910, QDate(2026, 5, 1));
    receiveAt(db(), 3, 5, 20, 45, 50, 911, QDate(2026, 5, 2));
    vch.BLNSHOWFIFORATES = true;
    pickItem(3, "C3", 40, 20, 50, 0, 10);
    ASSERT_TRUE(lines().FillRowFromPicker(1));
    // Rate and MRP of the oldest layer with stock left; cost the layers' average.
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colRate), 30);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colMRP), 35);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colOriginalMRP), 35);
    EXPECT_DOUBLE_EQ(bill.msg.num(1, colCostRate), 15);
    EXPECT_TRUE(bill.FifoRatesShown);
    ASSERT_GE(bill.FifoRateRows.size(), 2);
    EXPECT_TRUE(bill.FifoRateRows.last().isEmpty());  // the list ends on its empty row
    EXPECT_TRUE(bill.FifoRateRows.first().startsWith(QString::number(bill.FifoRateRows.size() - 1) + "\t"));

    // Without the switch the picker's own rates stand.
    vch.BLNSHOWFIFORATES = false;
    bill.FifoRatesShown = false;
    pickItem(3, "C3", 40, 20, 50, 0, 10);
    ASSERT_TRUE(lines().FillRowFromPicker(2));
    EXPECT_EQ(bill.msg.text(2, colRate), "40.00");
    EXPECT_EQ(bill.msg.text(2, colMRP), "50.00");
    EXPECT_FALSE(bill.FifoRatesShown);
}

TEST_P(SalesLinesTest, AFailingFillStepIsToldAndIgnoreGoesOnToTheNextStep)
{
    vch.BLNSHOWFIFORATES = true;
    vch.BLNPRICELLIST = true;
    bill.PriceLists.items = {{0, "<None>"}, {3, "MRP=AUTO"}};
    bill.PriceLists.index = 1;
    db().exec("ALTER TABLE tblItemRates RENAME TO tblItemRatesGone");  // the FIFO step cannot run
    struct Case {
        bool ignore;
        const char* rate;  // the MRP when the price-list step still ran, else the picker's rate
    } cases[] = {{true, "130.00"}, {false, "118.00"}};
    int row = 1;
    for (const Case& c : cases) {
        QStringList told;
        pickItem(1, "A1", 118, 50, 130, 18);
        ASSERT_TRUE(lines().FillRowFromPicker(row, [&](const QString& m) {
            told << m;
            return c.ignore;
        }));
        EXPECT_EQ(told.size(), 1) << c.ignore;
        EXPECT_EQ(bill.msg.text(row, colItemName), "A1 name");  // cells written before the failure stay
        EXPECT_EQ(bill.msg.text(row, colRate), c.rate) << c.ignore;
        EXPECT_TRUE(gcolSelectedItem.isEmpty());
        ++row;
    }
    // Without a listener the failure reaches the caller.
    pickItem(1, "A1", 118, 50, 130, 18);
    EXPECT_ANY_THROW(lines().FillRowFromPicker(row));
}
