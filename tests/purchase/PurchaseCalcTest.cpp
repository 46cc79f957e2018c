#include "PurchaseFixture.h"
#include "core/Figures.h"

using namespace purchasetest;

namespace {

struct CalcCase {
    const char* name;
    bool freeTax = false;
    int costRate = 0;
    // Expected cells of line 1 (col, text) and the bill amount.
    std::vector<std::pair<int, const char*>> cells;
    const char* balance;
};

class PurchaseCalcTest : public ::testing::Test {
protected:
    void SetUp() override { sdtest::resetAppState(); }
    void TearDown() override { sdtest::resetAppState(); }
    PurchaseVoucher v;
    VchTypeClass vch;
};

// The bill of the discount example: 5 + 1 free at 200.00, tax 12 %, 10 % item discount, a bill
// discount of 90 typed as an amount and a cash discount of 7.20.
void discountBill(PurchaseVoucher& v, const VchTypeClass& vch)
{
    v.TaxModeIdx = TaxVAT;
    typeLine(v, 1, "Tea", "5", "1", "200.00", "12");
    v.msg.setText(1, colItemDiscPer, "10");
    v.CashDisc = 7.20;
    PurchaseCalc(v, vch).discountAmountTyped("90");
}

TEST_F(PurchaseCalcTest, DiscountsTaxAndCostRateFollowTheirPasses)
{
    const CalcCase cases[] = {
        {"plain", false, 0,
         {{colItemDisc, "100.00"}, {colAmount, "900.00"}, {colBillDisc, "90.00"}, {colTaxable, "810.00"},
          {colTaxAmt, "97.20"}, {colNetAmt, "907.20"}, {colCRate, "133.80"}, {colPRate, "200.00"}},
         "900.00"},
        // Tax on the free unit too: 97.20 / 5 more.
        {"free tax", true, 0, {{colTaxAmt, "116.64"}, {colNetAmt, "926.64"}}, "919.44"},
        // Cost rate with tax: (97.20 + 810) / 6 less the cash discount's share 1.20.
        {"cost with tax", false, 1, {{colCRate, "150.00"}}, "900.00"},
        // Cost rate as the typed rate spread over the free unit: 200 * 5 / 6 - 1.20.
        {"cost ignoring tax", false, 3, {{colCRate, "165.47"}}, "900.00"},
    };
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.name);
        v = PurchaseVoucher();
        vch.BLNFREETAX = c.freeTax;
        AppState.gintAdvancedCostRate = c.costRate;
        discountBill(v, vch);
        for (const auto& [col, text] : c.cells)
            EXPECT_EQ(v.msg.text(1, col), QString::fromLatin1(text)) << "column " << col;
        EXPECT_EQ(fig::amount(v.Balance), QString::fromLatin1(c.balance));
        EXPECT_EQ(v.DiscPer, "10.000000");
        EXPECT_FALSE(v.DiscPerEnabled);
    }
}

TEST_F(PurchaseCalcTest, RateInclusiveLineKeepsTypedRateAndComputesOnTaxExclusive)
{
    typeLine(v, 1, "Soap", "3", "0", "112.00", "12");
    v.msg.setText(1, colRateInclusive, "yes");
    PurchaseCalc(v, vch).CalcAmounts();
    EXPECT_EQ(v.msg.text(1, colPRate), "112.00");
    EXPECT_EQ(v.msg.text(1, colAmount), "300.00");
    EXPECT_EQ(v.msg.text(1, colTaxAmt), "36.00");
    EXPECT_EQ(v.msg.text(1, colCRate), "100.00");
    EXPECT_DOUBLE_EQ(v.Balance, 336);
}

TEST_F(PurchaseCalcTest, AutomaticSalesRateOnPurchaseRateOrBelowMrp)
{
    v.AutoCalcSRate = true;
    typeLine(v, 1, "A", "1", "0", "80.00");
    v.msg.setText(1, colSRatePer, "25");
    typeLine(v, 2, "B", "1", "0", "40.00");
    v.msg.setText(2, colSRatePer, "-5");
    v.msg.setText(2, colMRP, "60.00");
    PurchaseCalc(v, vch).CalcAmounts();
    EXPECT_EQ(v.msg.text(1, colSRate), "100.00");
    EXPECT_EQ(v.msg.text(2, colSRate), "57.00");
    // Not ticked: the rates stay as typed.
    v.AutoCalcSRate = false;
    v.msg.setText(1, colSRate, "91");
    PurchaseCalc(v, vch).CalcAmounts();
    EXPECT_EQ(v.msg.text(1, colSRate), "91");
}

TEST_F(PurchaseCalcTest, ReopenedDiscountAmountBecomesAPercent)
{
    typeLine(v, 1, "A", "4", "0", "50.00");
    v.msg.setText(1, colItemDisc, "30");
    v.DiscountLoaded = true;
    PurchaseCalc(v, vch).CalcAmounts();
    EXPECT_EQ(v.msg.text(1, colItemDiscPer), "15.00000");
    EXPECT_EQ(v.msg.text(1, colItemDisc), "30.00");
    EXPECT_DOUBLE_EQ(v.Balance, 170);
}

TEST_F(PurchaseCalcTest, LineWithoutUnitsTakesNoShareAndTheTotalsComeOut)
{
    // A line with no quantity but an ED cess has a net amount: its share of the cash discount has
    // nothing to divide by and counts as nothing; the rest of the bill is still computed.
    v.TaxModeIdx = TaxVATExDuty;
    typeLine(v, 1, "A", "0", "0", "10.00");
    v.msg.setText(1, colEDCess, "10");
    typeLine(v, 2, "B", "2", "0", "50.00");
    v.CashDisc = 10;
    PurchaseCalc(v, vch).CalcAmounts();
    EXPECT_EQ(v.msg.text(1, colCRate), "0.00");
    EXPECT_EQ(v.msg.text(2, colCRate), "45.00");
    EXPECT_DOUBLE_EQ(v.NetAmt, 110);
    EXPECT_DOUBLE_EQ(v.Balance, 100);
}

TEST_F(PurchaseCalcTest, BillDiscountPercentCapsAndExciseClearsOutsideItsModes)
{
    typeLine(v, 1, "A", "10", "0", "100.00");
    PurchaseCalc calc(v, vch);
    calc.CalcAmounts();
    calc.discountPercentTyped("150");
    EXPECT_EQ(v.DiscPer, "100");
    EXPECT_EQ(v.DiscountAmt, "1000.00");
    EXPECT_FALSE(v.DiscAmtEnabled);
    calc.discountPercentTyped("0");
    EXPECT_EQ(v.DiscountAmt, "0");
    EXPECT_TRUE(v.DiscAmtEnabled);
    calc.discountAmountTyped("200");
    EXPECT_EQ(v.DiscPer, "20.000000");
    calc.discountAmountTyped("0");
    EXPECT_EQ(v.DiscPer, "0");
    EXPECT_TRUE(v.DiscPerEnabled);
    // A typed ED cess only counts under the excise modes.
    v.msg.setText(1, colEDCess, "5");
    v.TaxModeIdx = TaxVAT;
    calc.CalcAmounts();
    EXPECT_EQ(v.msg.text(1, colEDCess), "0");
    EXPECT_DOUBLE_EQ(v.Balance, 1000);
    // An empty bill: every total zero, the entry row numbered 1.
    v = PurchaseVoucher();
    PurchaseCalc(v, vch).CalcAmounts();
    EXPECT_EQ(v.msg.text(1, colSlNo), "1");
    EXPECT_EQ(v.msg.text(1, colNetAmt), "0.00");
    EXPECT_DOUBLE_EQ(v.Balance, 0);
}

}  // namespace

// What a figure typed in a cell does at once, before the totals are recomputed.
TEST_F(PurchaseCalcTest, TypedFiguresCopyIntoTheCellWithWhatFollowsThem)
{
    struct Case {
        const char* name;
        const char* qty;
        const char* prate;
        const char* inclusive;
        std::vector<std::pair<int, const char*>> before;  // cells set first
        int col;
        const char* typed;
        const char* shown;                                // the box afterwards
        std::vector<std::pair<int, const char*>> cells;   // expected cells
    };
    const Case cases[] = {
        {"discount percent over 100", "1", "10", "NO", {}, colItemDiscPer, "150", "100", {{colItemDiscPer, "100"}}},
        {"discount amount on 10 x 100", "10", "100", "NO", {}, colItemDisc, "50", "50",
         {{colItemDisc, "50"}, {colItemDiscPer, "5.00000"}}},
        {"discount amount on 4 x 50", "4", "50", "NO", {}, colItemDisc, "30", "30", {{colItemDiscPer, "15.00000"}}},
        // 112.00 with 12 % inside is 100.00 a unit.
        {"discount amount on a rate with tax", "2", "112", "YES", {}, colItemDisc, "20", "20",
         {{colItemDiscPer, "10.00000"}}},
        {"margin over the purchase rate", "1", "80", "NO", {}, colSRatePer, "25", "25", {{colSRate, "100.00"}}},
        {"MRP under a negative margin", "1", "40", "NO", {{colSRatePer, "-5"}}, colMRP, "60", "60",
         {{colMRP, "60"}, {colSRate, "57.00"}}},
        {"MRP under no margin keeps the sales rate", "1", "40", "NO", {}, colMRP, "70", "70", {{colSRate, "50"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        v = PurchaseVoucher();
        typeLine(v, 1, "Tea", c.qty, "0", c.prate, "12");
        v.msg.setText(1, colRateInclusive, c.inclusive);
        for (const auto& [col, text] : c.before)
            v.msg.setText(1, col, text);
        QString text = c.typed;
        EXPECT_TRUE(PurchaseCalc(v, vch).cellTyped(1, c.col, text));
        EXPECT_EQ(text, QString::fromLatin1(c.shown));
        for (const auto& [col, expected] : c.cells)
            EXPECT_EQ(v.msg.text(1, col), QString::fromLatin1(expected)) << "column " << col;
    }
    // Pack, sales rate and excise amount reach the cell only when the editor is left.
    v = PurchaseVoucher();
    typeLine(v, 1, "Tea", "1", "0", "40");
    for (int col : {int(colPackInBox), int(colSRate), int(colEDAmt)}) {
        QString text = "9";
        EXPECT_FALSE(PurchaseCalc(v, vch).cellTyped(1, col, text)) << "column " << col;
        EXPECT_NE(v.msg.text(1, col), "9") << "column " << col;
    }
}
