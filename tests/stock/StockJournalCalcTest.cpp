/*
 * Checks the stock voucher's arithmetic on vouchers built in memory, with no window and no
 * database. Lines are added with typeLine(), the calculation runs over the voucher and its type
 * settings, and the results are read back from the same voucher: grid texts for the line figures,
 * numbers for the totals. Since typeLine() appends to whatever the voucher holds, a new case
 * starts by assigning a fresh one. The type settings are not replaced with it, so a flag set for
 * one case must be put back by hand.
 */
#include "StockJournalFixture.h"

using namespace stocktest;

namespace {

class StockJournalCalcTest : public ::testing::Test {
protected:
    void SetUp() override { sdtest::resetAppState(); }
    // A new calculator each time: whatever has to last between two calls lies in v and vch.
    void calc() { StockJournalCalc(v, vch).CalcAmounts(); }
    StockJournalVoucher v{ModePurchaseReturn};
    VchTypeClass vch;
};

TEST_F(StockJournalCalcTest, RateWithOrWithoutTaxGivesGrossTaxAndNet)
{
    // With tax in the rate, 224 at 12 % is 224 / 1.12 = 200 and 24 tax; without, the tax is added,
    // 224 x 0.12 = 26.88. The purchase return has its quantity in the out column, the receipt note
    // in the in column.
    struct Case {
        int mode;
        const char* inclusive;
        Typed line;
        double gross, tax, net;
    } cases[] = {
        {ModePurchaseReturn, "YES", {1, "", "1", "224", "12"}, 200, 24, 224},
        {ModePurchaseReturn, "NO", {1, "", "1", "224", "12"}, 224, 26.88, 250.88},
        {ModeReceiptNote, "YES", {1, "1", "", "105", "5"}, 100, 5, 105},
        {ModeReceiptNote, "NO", {1, "1", "", "105", "5"}, 105, 5.25, 110.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inclusive) + " mode " + std::to_string(c.mode));
        v = StockJournalVoucher(c.mode);
        Typed t = c.line;
        t.inclusive = c.inclusive;
        typeLine(v, t);
        calc();
        EXPECT_DOUBLE_EQ(v.GrossAmount, c.gross);
        EXPECT_EQ(v.msg.text(1, colTaxAmt), fig::amount(c.tax));
        EXPECT_DOUBLE_EQ(v.TaxAmount, c.tax);
        EXPECT_DOUBLE_EQ(v.Balance, c.net);
    }
}

TEST_F(StockJournalCalcTest, BillDiscountIsSharedByLineAmountsAndTheTypedBoxDisablesTheOther)
{
    v = StockJournalVoucher(ModeReceiptNote);
    typeLine(v, {1, "1", "", "60"});
    typeLine(v, {2, "1", "", "140"});
    // One calculator is kept for the whole test, as the typed discounts are handed to it. 5 % of
    // 60 + 140 is 10, shared 60/200 and 140/200 as 3 and 7.
    StockJournalCalc c(v, vch);
    c.CalcAmounts();
    c.discountPercentTyped("5");
    EXPECT_EQ(v.DiscountAmt, "10.00");
    EXPECT_FALSE(v.DiscAmtEnabled);
    EXPECT_EQ(v.msg.text(1, colBillDisc), "3.00");
    EXPECT_EQ(v.msg.text(2, colBillDisc), "7.00");
    EXPECT_DOUBLE_EQ(v.Balance, 190);

    // A zero counts as an empty box and opens the amount box again. The 30 then typed there is
    // 30/200 = 15 % and leaves 170.
    c.discountPercentTyped("0");
    EXPECT_TRUE(v.DiscAmtEnabled);
    c.discountAmountTyped("30");
    EXPECT_EQ(v.DiscPer, "15.00");
    EXPECT_FALSE(v.DiscPerEnabled);
    EXPECT_DOUBLE_EQ(v.Balance, 170);
    // Both emptied: both open again.
    c.discountAmountTyped("0");
    EXPECT_TRUE(v.DiscPerEnabled);
    EXPECT_TRUE(v.DiscAmtEnabled);
    // More than 100 % is cut to 100, so the balance stops at 0 and does not turn negative.
    c.discountPercentTyped("150");
    EXPECT_EQ(v.DiscPer, "100");
    EXPECT_DOUBLE_EQ(v.Balance, 0);
}

TEST_F(StockJournalCalcTest, TaxOnFreeQuantityRoundOffAndCessOnceInTheBalance)
{
    // Tax on the free quantity: 4 in, 1 free, tax 8.00 becomes 10.00; without a quantity none.
    vch.BLNFREETAX = true;
    v = StockJournalVoucher(ModeReceiptNote);
    typeLine(v, {1, "4", "", "20", "10", "NO", "1"});
    calc();
    EXPECT_EQ(v.msg.text(1, colTaxAmt), "10.00");
    // Put back because the next cases replace the voucher but keep these settings.
    vch.BLNFREETAX = false;

    // Sales return rounded to half units: 88.20 takes -0.20, the balance 88.00, the amount unrounded.
    v = StockJournalVoucher(ModeSalesReturn);
    v.RoundOffMode = 1;
    v.RoundOffUnit = 0.5;
    typeLine(v, {1, "1", "", "88.20"});
    calc();
    EXPECT_DOUBLE_EQ(v.RoundOff, -0.20);
    EXPECT_DOUBLE_EQ(v.Sales, 88.20);
    EXPECT_DOUBLE_EQ(v.Balance, 88);

    // A delivery note's cess is in its line and the cess box, counted once.
    v = StockJournalVoucher(ModeDeliveryNote);
    typeLine(v, {1, "", "1", "100", "10", "NO", "", "10"});
    calc();
    EXPECT_EQ(v.msg.text(1, colCessAmt), "1.00");
    EXPECT_DOUBLE_EQ(v.CessBox, 1);
    // The cess is 10 % of the tax of 10, not of the goods: 100 + 10 + 1 = 111. Counted from both
    // the line and the box it would be 112.
    EXPECT_DOUBLE_EQ(v.Balance, 111);
    EXPECT_EQ(v.TaxSplit, "10 % Taxable : 100.00 Tax : 10.00 Cess : 1\r\n");

    // A receipt note's cess is typed in the box and added to the balance; its lines carry none.
    v = StockJournalVoucher(ModeReceiptNote);
    typeLine(v, {1, "1", "", "100", "10", "NO", "", "10"});
    v.CessBox = 2.5;
    calc();
    EXPECT_EQ(v.msg.text(1, colCessAmt), "0.00");
    // 100 goods, 10 tax and the 2.5 typed. The 10 % cess on the line is ignored, as its 0.00
    // shows.
    EXPECT_DOUBLE_EQ(v.Balance, 112.5);
}

TEST_F(StockJournalCalcTest, EmptyVoucherAndQuantityTotals)
{
    v = StockJournalVoucher(ModeStockAdjustment);
    calc();
    EXPECT_DOUBLE_EQ(v.Balance, 0);
    EXPECT_EQ(v.TaxSplit, "");
    EXPECT_EQ(v.QtyTotals, "0(In)0(Out)");
    // A discount over lines worth nothing shares nothing out.
    typeLine(v, {1, "1", "", "0"});
    v.DiscountAmt = "5";
    // Marks the amount as the box that was typed. With goods worth 0 there is nothing to divide
    // the 5 by, so the line takes 0.00 and the balance stays 0.
    v.DiscPerEnabled = false;
    calc();
    EXPECT_EQ(v.msg.text(1, colBillDisc), "0.00");
    EXPECT_DOUBLE_EQ(v.Balance, 0);
    v = StockJournalVoucher(ModeStockAdjustment);
    typeLine(v, {1, "3", "", "10"});
    typeLine(v, {2, "", "2", "10"});
    calc();
    EXPECT_EQ(v.QtyTotals, "3(In)2(Out)");
    // Quantities in and out both add their value: 3 x 10 + 2 x 10 = 50.
    EXPECT_DOUBLE_EQ(v.Balance, 50);
}

}  // namespace
