#include "core/AppState.h"
#include "core/Figures.h"
#include "sales/engine/BillFields.h"
#include "sales/engine/SalesCalc.h"
#include "counter/engine/CounterBill.h"
#include "support/TestEnv.h"

using counter::CounterBill;

namespace {

class CounterCalcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sdtest::resetAppState();
        c.vch.DiscountMode = 2;
        c.bill.TaxModeIdx = sales::TaxVAT;
    }
    // A line typed into the counter's columns: counter column -> text.
    void line(std::initializer_list<std::pair<int, const char*>> cells)
    {
        auto& g = c.bill.msg;
        const int r = g.rows() - 1;
        const auto cols = counter::counterColumns(g, false);
        for (const auto& [col, text] : cells)
            g.setText(r, cols[col].sales, QString::fromLatin1(text));
        g.setRowData(r, r);
        g.addRow();
    }
    QString at(int r, int col) const { return c.bill.msg.text(r, counter::counterColumns(c.bill.msg, false)[col].sales); }
    CounterBill c;
};

}  // namespace

TEST_F(CounterCalcTest, TheCountersColumnsAreTheSalesBillsColumnsTheyShow)
{
    const auto cols = counter::counterColumns(c.bill.msg, true);
    ASSERT_EQ(cols.size(), counter::kCounterCols);
    EXPECT_EQ(cols[1].caption, "Item Code");
    EXPECT_EQ(cols[2].caption, "Batch Code");
    EXPECT_EQ(cols[2].width, 1500);
    EXPECT_EQ(cols[11].sales, sales::colAmount);
    EXPECT_EQ(cols[26].sales, sales::colSaleRate);
    EXPECT_EQ(cols[34].sales, sales::colSaleValue);
    EXPECT_EQ(cols[19].caption, "Net Amt");
    // Batch codes as barcodes: the batch first, the item code third.
    c.bill.msg.setLayout(true);
    const auto moved = counter::counterColumns(c.bill.msg, true);
    EXPECT_EQ(moved[1].caption, "Batch Code");
    EXPECT_EQ(moved[3].caption, "Item Code");
    EXPECT_EQ(counter::counterColumns(c.bill.msg, false)[1].width, 0) << "no batch codes: no batch column";
}

TEST_F(CounterCalcTest, LinesAndBillAsTheCashierSeesThem)
{
    struct Case {
        const char *qty, *rate, *incl, *tax, *discPer;
        const char *amount, *taxable, *taxAmt, *net, *saleRate, *saleValue;
    } cases[] = {
        // A rate with tax: 59.00 at 18 % is 50.00 a piece.
        {"3", "59.00", "YES", "18", "", "150.00", "150.00", "27.00", "177.00", "50", "150.00"},
        {"3", "59.00", "yes", "18", "", "150.00", "150.00", "27.00", "177.00", "50", "150.00"},
        // The worked line: exclusive rate, 10 % item discount, 5 % tax; the same with the rate inclusive.
        {"2", "50.00", "NO", "5", "10", "90.00", "90.00", "4.50", "94.50", "45", "90.00"},
        {"2", "52.50", "YES", "5", "10", "90.00", "90.00", "4.50", "94.50", "45", "90.00"},
        {"abc", "59.00", "YES", "18", "", "0.00", "0.00", "0.00", "0.00", "0", "0.00"},
    };
    for (const Case& k : cases) {
        c.bill.clear();
        line({{6, k.qty}, {8, k.rate}, {20, k.incl}, {13, k.tax}, {9, k.discPer}});
        c.CalcAmounts();
        SCOPED_TRACE(std::string(k.qty) + " x " + k.rate + " " + k.incl);
        EXPECT_EQ(at(1, 11), k.amount);
        EXPECT_EQ(at(1, 14), k.taxable);
        EXPECT_EQ(at(1, 15), k.taxAmt);
        EXPECT_EQ(at(1, 19), k.net);
        EXPECT_EQ(at(1, 26), k.saleRate);
        EXPECT_EQ(at(1, 34), k.saleValue);
        EXPECT_DOUBLE_EQ(c.bill.Balance, fig::value(k.net));
    }
}

TEST_F(CounterCalcTest, BillDiscountOtherExpenseAndCashDiscount)
{
    line({{6, "3"}, {8, "59.00"}, {20, "YES"}, {13, "18"}});
    c.bill.OtherExp = -10;
    c.CalcAmounts();
    EXPECT_DOUBLE_EQ(c.bill.Balance, 167);
    EXPECT_EQ(c.GetTaxSplitString().isEmpty(), false);

    // 8 % on 250.00 is 20.00, shared by the lines' amounts (150 and 100).
    c.bill.clear();
    c.bill.OtherExp = 0;
    line({{6, "3"}, {8, "50.00"}, {20, "NO"}, {13, "0"}});
    line({{6, "2"}, {8, "50.00"}, {20, "NO"}, {13, "0"}});
    c.bill.DiscPer = 8;
    c.CalcAmounts();
    EXPECT_DOUBLE_EQ(c.bill.DiscountAmt, 20);
    EXPECT_EQ(at(1, 12), "12.00");
    EXPECT_EQ(at(2, 12), "8.00");
    EXPECT_DOUBLE_EQ(c.bill.Balance, 230);
    c.bill.CashDisc = 5;
    c.CalcAmounts();
    EXPECT_DOUBLE_EQ(c.bill.Balance, 225);
}

// Each tax rate of the bill in the order its lines bring it, with its cess when its lines carry
// any; the split the window shows is the one the bill keeps for its print.
TEST_F(CounterCalcTest, TheTaxSplitNamesEachRatesCess)
{
    line({{6, "3"}, {8, "100.00"}, {20, "NO"}, {13, "5"}, {17, "3"}});
    line({{6, "1"}, {8, "50.00"}, {20, "NO"}, {13, "12"}});
    line({{6, "1"}, {8, "40.00"}, {20, "NO"}, {13, "0"}});
    line({{6, "1"}, {8, "20.00"}, {20, "NO"}, {13, "5"}});
    c.CalcAmounts();
    const QString split = "5 % Taxable : 320.00 Tax : 16.00 Cess : 0.45\r\n"
                          "12 % Taxable : 50.00 Tax : 6.00\r\n";
    EXPECT_EQ(c.GetTaxSplitString(), split);
    EXPECT_EQ(c.bill.TaxSplit, split);
    EXPECT_DOUBLE_EQ(c.bill.CessOnTax, 0.45);
}

TEST_F(CounterCalcTest, EachLineKeepsItsOwnSaleRateWhenTheBillHasCharges)
{
    // With cost-rate mode 3 the sales bill spreads its charges over the lines' sale rates; the
    // counter's sale rate stays the line's own.
    AppState.gintAdvancedCostRate = 3;
    line({{6, "3"}, {8, "59.00"}, {20, "YES"}, {13, "18"}});
    c.bill.OtherExp = -10;
    c.CalcAmounts();
    EXPECT_EQ(at(1, 26), "59.00");
    sales::SalesBill spread = c.bill;
    sales::SalesCalc(spread, c.vch).CalcAmounts();
    EXPECT_NE(spread.msg.text(1, sales::colSaleRate), "59.00") << "the sales bill's rule differs";
}

// The bill discount's percent and amount follow each other on the bill's amount; the other box is
// disabled while one holds a figure; a percent above 100 is 100.
TEST_F(CounterCalcTest, TheBillDiscountsPercentAndAmountFollowEachOther)
{
    line({{6, "5"}, {8, "50"}, {13, "0"}});
    c.CalcAmounts();
    ASSERT_DOUBLE_EQ(c.bill.Amount, 250);
    using namespace sales::BillFields;
    EXPECT_FALSE(DiscPerTyped(c.bill, c.vch, 12));
    EXPECT_DOUBLE_EQ(c.bill.DiscountAmt, 30);
    EXPECT_FALSE(c.bill.DiscAmtEnabled);
    EXPECT_DOUBLE_EQ(c.bill.Balance, 220);
    EXPECT_FALSE(DiscPerTyped(c.bill, c.vch, 0));
    EXPECT_DOUBLE_EQ(c.bill.DiscountAmt, 0);
    EXPECT_TRUE(c.bill.DiscAmtEnabled);
    DiscAmtTyped(c.bill, c.vch, 20);
    EXPECT_EQ(fig::amount(c.bill.DiscPer), "8.00");
    EXPECT_FALSE(c.bill.DiscPerEnabled);
    EXPECT_DOUBLE_EQ(c.bill.Balance, 230);
    EXPECT_TRUE(DiscPerTyped(c.bill, c.vch, 150));
    EXPECT_DOUBLE_EQ(c.bill.DiscPer, 100);
}
