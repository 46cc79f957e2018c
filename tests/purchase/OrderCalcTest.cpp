#include "purchase/order/OrderCalc.h"

#include "core/AppState.h"
#include "core/Figures.h"

#include <gtest/gtest.h>

using namespace orders;

namespace {

struct CalcFixture : ::testing::Test {
    void SetUp() override
    {
        AppState.gstrAmountFormat = "#0.00";
        AppState.gstrRateFormat = "#0.000";
        AppState.gstrQtyFormat = "#0.00";
        v.TaxModeIdx = TaxVAT;
    }
    int line(const QString& rate, const QString& tax, bool inclusive, const QString& mrp = "0")
    {
        const int r = v.msg.rows() - 1;
        v.msg.setRowData(r, 1);
        v.msg.setText(r, colItemCode, "I1");
        v.msg.setText(r, colRate, rate);
        v.msg.setText(r, colTaxPer, tax);
        v.msg.setText(r, colMRP, mrp);
        v.msg.setText(r, colRateInclusive, inclusive ? "YES" : "NO");
        v.msg.addRow();
        return r;
    }
    void type(int r, int c, QString text) { OrderCalc(v, s, false).cellTyped(r, c, text); }
    OrderVoucher v;
    OrderSettings s;
};

}  // namespace

// Rate 118 with 18 % tax included, quantity 3; then a bill discount of 5 %; then a typed
// round-off under mode 4, which survives recalculating.
TEST_F(CalcFixture, InclusiveRateBillDiscountAndTypedRoundOff)
{
    const int r = line("118", "18", true);
    type(r, colQty, "3");
    EXPECT_EQ(v.msg.text(r, colExclRate), "100");
    EXPECT_EQ(v.msg.text(r, colNetAmt), "300.000");
    EXPECT_EQ(v.msg.text(r, colTaxAmt), "54.000");
    EXPECT_EQ(v.msg.text(r, colAmount), "354.000");
    EXPECT_EQ(fig::amount(v.NetAmt), "354.00");
    EXPECT_EQ(fig::amount(v.Balance), "354.00");

    v.DiscPer = "5";
    OrderCalc(v, s, false).CalcAmounts();
    EXPECT_EQ(v.DiscountAmt, "15.00");
    EXPECT_EQ(fig::amount(v.TaxableAmt), "285.00");
    EXPECT_EQ(v.msg.text(r, colTaxAmt), "51.300");
    EXPECT_EQ(v.msg.text(r, colBillDisc), "15");
    EXPECT_EQ(fig::amount(v.NetAmt), "336.30");

    s.RoundOffMode = 4;
    v.RoundOff = -0.30;
    OrderCalc(v, s, false).CalcAmounts();
    EXPECT_EQ(fig::amount(v.Balance), "336.00");
    OrderCalc(v, s, false).CalcAmounts();
    EXPECT_EQ(fig::amount(v.Balance), "336.00");
    EXPECT_DOUBLE_EQ(v.RoundOff, -0.30);
}

// A line whose rate includes its tax costs quantity x rate, with the tax taken out of it, as the
// sales bill made from the order does.
TEST_F(CalcFixture, AnInclusiveLineCostsQuantityTimesRate)
{
    const int r = line("52", "18", true);
    type(r, colQty, "2");
    EXPECT_EQ(fig::amount(v.TaxableAmt), "88.14");
    EXPECT_EQ(fig::amount(v.TaxAmt), "15.86");
    EXPECT_EQ(fig::amount(v.Balance), "104.00");
    EXPECT_EQ(v.msg.text(r, colAmount), "104.000");
}

// Item discount percent and amount follow each other; above 100 % on a rate without tax the
// percent becomes 100, on a rate with tax it stays.
TEST_F(CalcFixture, ItemDiscountCells)
{
    const int r = line("100", "5", false);
    type(r, colQty, "2");
    type(r, colDiscPer, "10");
    EXPECT_EQ(v.msg.text(r, colDiscAmt), "20.0000");
    EXPECT_EQ(v.msg.text(r, colNetAmt), "180.000");
    EXPECT_EQ(v.msg.text(r, colTaxAmt), "9.000");
    type(r, colDiscAmt, "50");
    EXPECT_EQ(v.msg.text(r, colDiscPer), "25.00");

    QString typed = "130";
    OrderCalc(v, s, false).cellTyped(r, colDiscPer, typed);
    EXPECT_EQ(typed, "100");
    EXPECT_EQ(v.msg.text(r, colDiscPer), "100");

    const int r2 = line("105", "5", true);
    type(r2, colQty, "1");
    EXPECT_EQ(v.msg.text(r2, colNetAmt), "100.000");
    EXPECT_EQ(v.msg.text(r2, colTaxAmt), "5.000");
    QString typed2 = "130";
    OrderCalc(v, s, false).cellTyped(r2, colDiscPer, typed2);
    EXPECT_EQ(typed2, "130");
}

// Totals by rule: free quantity taxed only with the voucher type's switch, tax on the MRP not
// reduced by the bill discount, a zero-tax line is non-taxable, the empty order totals nothing,
// a computed round-off stays the same on a second pass.
TEST_F(CalcFixture, TotalsByRule)
{
    OrderCalc(v, s, false).CalcAmounts();
    EXPECT_EQ(v.Balance, 0);
    EXPECT_EQ(v.NetAmt, 0);

    const int r = line("100", "10", false, "150");
    v.msg.setText(r, colFree, "1");
    type(r, colQty, "2");
    EXPECT_EQ(v.msg.text(r, colTaxAmt), "20.000");
    EXPECT_EQ(v.TotQty, 3);
    EXPECT_EQ(v.MRPValue, 450);
    OrderCalc(v, s, true).CalcAmounts();
    EXPECT_EQ(v.msg.text(r, colTaxAmt), "30.000");

    const int r2 = line("40", "0", false);
    type(r2, colQty, "1");
    EXPECT_EQ(v.NTaxableAmt, 40);
    EXPECT_EQ(v.TaxableAmt, 200);

    v.TaxModeIdx = TaxOnMRP;
    v.DiscPer = "10";
    OrderCalc(v, s, false).CalcAmounts();
    // 150 with 10 % tax inside is 136.36..., times 2 units: the discount does not lower it.
    EXPECT_EQ(v.msg.text(r, colTaxAmt), "27.273");

    s.RoundOffMode = 1;
    s.RoundOffBlock = 1;
    OrderCalc(v, s, false).CalcAmounts();
    const double first = v.RoundOff;
    EXPECT_EQ(v.Balance, std::round(v.NetAmt));
    OrderCalc(v, s, false).CalcAmounts();
    EXPECT_DOUBLE_EQ(v.RoundOff, first);
}
