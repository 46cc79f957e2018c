/*
 * Tests the bill calculation on bills built in memory, then the column width file and the grid's
 * cell numbers. A calculation test writes cells as text into the grid b.msg, sets header fields of
 * the bill and settings of the voucher type, runs calc and reads the results from the same bill.
 * Inputs and results share one object, so table tests start each case with a new SalesBill.
 * Formats and the cost-rate choice live in the global AppState, which the fixture resets before
 * each test. Item lines start at row 1, above an empty entry row.
 */
#include "core/AppState.h"
#include "core/Figures.h"
#include "sales/engine/SalesCalc.h"
#include "support/TestEnv.h"

#include <functional>
#include <vector>

using namespace sales;

namespace {

// Cells are given as text, as typed into the grid; the last three may be left out and are then
// empty.
struct LineIn {
    const char* qty;
    const char* rate;
    const char* incl;
    const char* tax;
    const char* free = "";
    const char* itemDiscAmt = "";
    const char* mrp = "";
};

void addLine(SalesBill& b, const LineIn& l)
{
    // Fills the entry row at the bottom and puts a new empty one under it: the first call writes
    // row 1, the next row 2.
    const int r = b.msg.rows() - 1;
    b.msg.setText(r, colQty, l.qty);
    b.msg.setText(r, colRate, l.rate);
    b.msg.setText(r, colRateInclusive, l.incl);
    b.msg.setText(r, colTaxPer, l.tax);
    b.msg.setText(r, colFree, l.free);
    b.msg.setText(r, colItemDiscAmt, l.itemDiscAmt);
    b.msg.setText(r, colMRP, l.mrp);
    b.msg.setRowData(r, 1);
    b.msg.addRow();
}

class SalesCalcTest : public ::testing::Test {
protected:
    void SetUp() override { sdtest::resetAppState(); }
    // b and vch live through the whole test: a new SalesBill in a loop does not reset vch, so a
    // setting stays on until it is changed.
    SalesBill b;
    VchTypeClass vch;
    void calc() { SalesCalc(b, vch).CalcAmounts(); }
};

}  // namespace

// With an inclusive rate, 2 x 118 = 236 holds 18 % tax: 236 / 1.18 = 200.00, tax 36.00. For 2 x 52
// = 104 the amount is 104 / 1.18 = 88.14; 18 % of that rounded figure would be 15.87 and push the
// net to 104.01, so 15.86 is expected. An exclusive 236.00 gets 42.48 added. YES counts in upper
// and lower case.
TEST_F(SalesCalcTest, LineAmountsInclusiveAndExclusive)
{
    struct Case {
        LineIn line;
        double amount, tax, net;
    } cases[] = {
        {{"2", "118", "YES", "18"}, 200.00, 36.00, 236.00},
        {{"2", "118", "yes", "18"}, 200.00, 36.00, 236.00},
        {{"2", "118", "NO", "18"}, 236.00, 42.48, 278.48},
        // The tax is taken out of the price: never a paisa above quantity x rate.
        {{"2", "52", "YES", "18"}, 88.14, 15.86, 104.00},
        {{"3", "52.50", "YES", "5"}, 150.00, 7.50, 157.50},
        {{"1", "48", "YES", "12"}, 42.86, 5.14, 48.00},
        {{"2", "118", "NO", "0"}, 236.00, 0, 236.00},
        {{"-1", "100", "NO", "10"}, -100.00, -10.00, -110.00},
        {{"abc", "118", "NO", "18"}, 0, 0, 0},  // letters read as 0, never a crash
    };
    for (const Case& c : cases) {
        b = SalesBill();
        addLine(b, c.line);
        calc();
        SCOPED_TRACE(std::string(c.line.qty) + " x " + c.line.rate + " " + c.line.incl);
        EXPECT_EQ(b.msg.text(1, colAmount), QString::number(c.amount, 'f', 2));
        EXPECT_EQ(b.msg.text(1, colTaxAmt), QString::number(c.tax, 'f', 2));
        EXPECT_EQ(b.msg.text(1, colNetAmt), QString::number(c.net, 'f', 2));
        EXPECT_DOUBLE_EQ(b.NetAmt, c.net);
        EXPECT_DOUBLE_EQ(b.Balance, c.net);
        EXPECT_EQ(b.msg.text(1, colSlNo), "1");
    }
}

// A return leaves the total quantity at 3 but still lowers the money: 30 - 10 = 20.
TEST_F(SalesCalcTest, NegativeQuantityIsNotCounted)
{
    addLine(b, {"3", "10", "NO", "0"});
    addLine(b, {"-1", "10", "NO", "0"});
    calc();
    EXPECT_DOUBLE_EQ(b.TotQty, 3);
    EXPECT_DOUBLE_EQ(b.NetAmt, 20);
}

TEST_F(SalesCalcTest, InvoiceDiscountIsSpreadByAmount)
{
    addLine(b, {"1", "150", "NO", "0"});
    addLine(b, {"1", "50", "NO", "0"});
    b.DiscountAmt = 20;
    b.DiscPerEnabled = false;  // the amount was typed; the percentage follows
    calc();
    EXPECT_EQ(b.msg.text(1, colBillDiscount), "15.00");
    EXPECT_EQ(b.msg.text(2, colBillDiscount), "5.00");
    EXPECT_EQ(b.msg.text(1, colTaxableAmt), "135.00");
    EXPECT_DOUBLE_EQ(b.DiscPer, 10);
    EXPECT_DOUBLE_EQ(b.NetAmt, 180);
}

TEST_F(SalesCalcTest, ItemDiscountAmountGivesPercentage)
{
    addLine(b, {"2", "100", "NO", "0", "", "10"});
    calc();
    EXPECT_EQ(b.msg.text(1, colItemDiscPer), "5.00");
    EXPECT_EQ(b.msg.text(1, colAmount), "190.00");
    // In mode 0 above the amount leads: 10 of 200 gives 5.00 %. In mode 1 the percentage leads, so
    // 10 % writes 20.00 over the typed amount of the same line.
    vch.DiscountMode = 1;
    b.msg.setText(1, colItemDiscPer, "10");
    calc();
    EXPECT_EQ(b.msg.text(1, colItemDiscAmt), "20.00");
    EXPECT_EQ(b.msg.text(1, colAmount), "180.00");
}

TEST_F(SalesCalcTest, FreeGoodsTaxAndTaxOnMrp)
{
    vch.BLNFREETAX = true;
    addLine(b, {"10", "10", "NO", "18", "2"});
    calc();
    // 18 % of 10 x 10 is 18.00, and the 2 free pieces are taxed at the same rate of 10: 3.60 more.
    EXPECT_EQ(b.msg.text(1, colTaxAmt), "21.60");
    b = SalesBill();
    vch.BLNFREETAX = false;
    b.TaxModeIdx = TaxOnMRP;
    addLine(b, {"2", "50", "NO", "10", "", "", "110"});
    calc();
    EXPECT_EQ(b.msg.text(1, colTaxAmt), "20.00");  // 110 / 1.1 x 2 x 10 %
}

// Each discount is taken from what the one before left: 2 % of 1000 = 20, then 1 % of 980 = 9.80,
// which leaves 970.20.
TEST_F(SalesCalcTest, CashThenSpecialDiscount)
{
    addLine(b, {"1", "1000", "NO", "0"});
    b.CashDiscPer = 2;
    b.SpecialDiscPer = 1;
    calc();
    EXPECT_DOUBLE_EQ(b.CashDisc, 20);
    EXPECT_DOUBLE_EQ(b.SpecialDisc, 9.80);
    EXPECT_DOUBLE_EQ(b.SaleAmt, 970.20);
}

TEST_F(SalesCalcTest, RoundOffModes)
{
    // With a block of 0.5, mode 1 goes to the nearest step, mode 2 up and mode 3 down: 10.10
    // becomes 10.50 in mode 2, 10.40 becomes 10.00 in mode 3.
    struct Case {
        int mode;
        const char* rate;
        double roundOff, balance;
    } cases[] = {
        {1, "10.30", 0.20, 10.50}, {1, "10.20", -0.20, 10.00}, {1, "10.80", 0.20, 11.00},
        {2, "10.10", 0.40, 10.50},  {3, "10.40", -0.40, 10.00},
    };
    for (const Case& c : cases) {
        b = SalesBill();
        vch.RoundOffMode = c.mode;
        vch.RoundOffBlock = 0.5;
        addLine(b, {"1", c.rate, "NO", "0"});
        calc();
        SCOPED_TRACE(std::to_string(c.mode) + " " + c.rate);
        EXPECT_NEAR(b.RoundOff, c.roundOff, 1e-9);
        EXPECT_NEAR(b.Balance, c.balance, 1e-9);
    }
    // Manual: the typed round-off stands.
    b = SalesBill();
    vch.RoundOffMode = 4;
    addLine(b, {"1", "10.30", "NO", "0"});
    b.RoundOff = -0.30;
    calc();
    EXPECT_DOUBLE_EQ(b.Balance, 10.00);
}

TEST_F(SalesCalcTest, EmptyGridGivesZeroTotalsAndEmptyProfitPercentages)
{
    calc();
    EXPECT_DOUBLE_EQ(b.Balance, 0);
    EXPECT_DOUBLE_EQ(b.NetAmt, 0);
    // Rows 3, 8 and 11 hold the percentages. They end right after the tab because the cost is 0
    // and no percentage of it exists.
    ASSERT_EQ(b.ProfitRows.size(), 12);
    EXPECT_TRUE(b.ProfitRows[3].endsWith(u'\t'));
    EXPECT_TRUE(b.ProfitRows[8].endsWith(u'\t'));
    EXPECT_TRUE(b.ProfitRows[11].endsWith(u'\t'));
}

TEST_F(SalesCalcTest, CustomerDiscountDisablesTheAmountBox)
{
    addLine(b, {"1", "100", "NO", "0"});
    // DiscPerTag marks the 5 % as the customer's own. The amount then follows the percentage, 5 of
    // 100, and its box is closed.
    b.DiscPerTag = 5;
    b.DiscPer = 5;
    calc();
    EXPECT_EQ(b.lblDiscount, "Customer Discount:");
    EXPECT_FALSE(b.DiscAmtEnabled);
    EXPECT_DOUBLE_EQ(b.DiscountAmt, 5);
}

namespace {

// One bill line given as (column, text) pairs; the grid keeps its empty entry row below it.
using Cells = std::vector<std::pair<int, const char*>>;

void addCells(SalesBill& b, const Cells& cells)
{
    const int r = b.msg.rows() - 1;
    for (const auto& [col, text] : cells)
        b.msg.setText(r, col, text);
    b.msg.setRowData(r, 1);
    b.msg.addRow();
}

// No cell of the grid may ever show a figure that is no number.
void expectNoBadFigures(const SalesBill& b)
{
    // Row 0 is left out; the entry row is included, since it is computed too.
    for (int r = 1; r < b.msg.rows(); ++r)
        for (int c = 0; c < kGridCols; ++c) {
            const QString t = b.msg.text(r, c).toLower();
            EXPECT_FALSE(t.contains("nan") || t.contains("inf")) << "row " << r << " col " << c << ": "
                                                                  << t.toStdString();
        }
}

}  // namespace

// Each line alone on a bill: where it rounds and what it reads decide every written cell.
TEST_F(SalesCalcTest, LineCalculationTable)
{
    // setup runs on a fresh bill and voucher type; nullptr keeps the defaults. Examples: 119.80
    // with tax and cess inside is divided by 1 + 0.18 + 0.018 = 1.198 and gives 100.00. In
    // discount mode 2, 10 of 300 is 3.33 %, and 3.33 % of 300 is 9.99. Tax on an MRP of 110 at 10
    // % is 10 a piece, 20.00 for two, whatever the discount. With cost-rate choice 3, 3 sold and 1
    // free share 30: 7.50 each.
    struct Case {
        const char* name;
        std::function<void(SalesBill&, VchTypeClass&)> setup;
        Cells line;
        Cells expect;
    } cases[] = {
        {"inclusive rate holding the cess too", [](SalesBill& sb, VchTypeClass&) { sb.BlnCessIncl = true; },
         {{colQty, "1"}, {colRate, "119.80"}, {colRateInclusive, "YES"}, {colTaxPer, "18"}, {colCessPer, "10"}},
         {{colAmount, "100.00"}, {colTaxAmt, "18.00"}, {colCessAmt, "1.80"}, {colNetAmt, "119.80"}}},
        {"inclusive rate without the cess (the window's default)", nullptr,
         {{colQty, "1"}, {colRate, "119.80"}, {colRateInclusive, "YES"}, {colTaxPer, "18"}, {colCessPer, "10"}},
         {{colAmount, "101.53"}, {colTaxAmt, "18.27"}, {colCessAmt, "1.83"}, {colNetAmt, "121.63"}}},
        {"cess is a percentage of the rounded tax", nullptr,
         {{colQty, "2"}, {colRate, "50"}, {colRateInclusive, "NO"}, {colTaxPer, "12"}, {colCessPer, "5"}},
         {{colTaxableAmt, "100.00"}, {colTaxAmt, "12.00"}, {colCessAmt, "0.60"}, {colNetAmt, "112.60"}}},
        {"rate discount", nullptr,
         {{colQty, "3"}, {colRate, "10"}, {colRateDiscPer, "10"}},
         {{colRateDiscount, "3.00"}, {colAmount, "27.00"}, {colNetAmt, "27.00"}}},
        {"rate discount is rounded before it comes off", nullptr,
         {{colQty, "1"}, {colRate, "10"}, {colRateDiscPer, "0.45"}},
         {{colRateDiscount, "0.05"}, {colAmount, "9.95"}}},
        {"rate discount on a tax-inclusive rate", nullptr,
         {{colQty, "2"}, {colRate, "118"}, {colRateInclusive, "YES"}, {colTaxPer, "18"}, {colRateDiscPer, "10"}},
         {{colRateDiscount, "23.60"}, {colAmount, "180.00"}, {colTaxAmt, "32.40"}, {colNetAmt, "212.40"}}},
        {"item discount amount of an inclusive line gives its percentage", nullptr,
         {{colQty, "2"}, {colRate, "118"}, {colRateInclusive, "YES"}, {colTaxPer, "18"}, {colItemDiscAmt, "10"}},
         {{colItemDiscPer, "5.00"}, {colAmount, "190.00"}, {colTaxAmt, "34.20"}, {colNetAmt, "224.20"}}},
        {"mode 0 keeps the typed item discount amount", nullptr,
         {{colQty, "3"}, {colRate, "100"}, {colItemDiscAmt, "10"}},
         {{colItemDiscPer, "3.33"}, {colItemDiscAmt, "10"}, {colAmount, "290.00"}}},
        {"mode 2 takes the amount again from the rounded percentage",
         [](SalesBill&, VchTypeClass& v) { v.DiscountMode = 2; },
         {{colQty, "3"}, {colRate, "100"}, {colItemDiscAmt, "10"}},
         {{colItemDiscPer, "3.33"}, {colItemDiscAmt, "9.99"}, {colAmount, "290.01"}}},
        {"free goods carry no tax without the voucher-type setting", nullptr,
         {{colQty, "10"}, {colFree, "2"}, {colRate, "10"}, {colTaxPer, "18"}},
         {{colTaxAmt, "18.00"}, {colNetAmt, "118.00"}}},
        {"free goods alone are taxed at the line's rate after its rate discount",
         [](SalesBill&, VchTypeClass& v) { v.BLNFREETAX = true; },
         {{colQty, "0"}, {colFree, "3"}, {colRate, "100"}, {colRateDiscPer, "10"}, {colTaxPer, "10"}},
         {{colTaxableAmt, "0.00"}, {colTaxAmt, "27.00"}, {colNetAmt, "27.00"}}},
        {"free goods of an inclusive line alone are taxed on the rate without tax",
         [](SalesBill&, VchTypeClass& v) { v.BLNFREETAX = true; },
         {{colQty, "0"}, {colFree, "2"}, {colRate, "110"}, {colRateInclusive, "YES"}, {colTaxPer, "10"}},
         {{colTaxAmt, "20.00"}}},
        {"a returned line with free goods gets no free tax",
         [](SalesBill&, VchTypeClass& v) { v.BLNFREETAX = true; },
         {{colQty, "-2"}, {colFree, "1"}, {colRate, "10"}, {colTaxPer, "10"}},
         {{colTaxAmt, "-2.00"}, {colNetAmt, "-22.00"}}},
        {"tax on MRP ignores the discounted taxable amount",
         [](SalesBill& sb, VchTypeClass&) { sb.TaxModeIdx = TaxOnMRP; },
         {{colQty, "2"}, {colRate, "50"}, {colTaxPer, "10"}, {colMRP, "110"}, {colItemDiscAmt, "20"}},
         {{colTaxableAmt, "80.00"}, {colTaxAmt, "20.00"}, {colNetAmt, "100.00"}}},
        {"tax on MRP takes the MRP's cess out too",
         [](SalesBill& sb, VchTypeClass&) { sb.TaxModeIdx = TaxOnMRP; },
         {{colQty, "1"}, {colRate, "50"}, {colTaxPer, "10"}, {colCessPer, "20"}, {colMRP, "112"}},
         {{colTaxAmt, "10.00"}, {colCessAmt, "2.00"}, {colNetAmt, "62.00"}}},
        {"agent commission on the line's net",
         [](SalesBill&, VchTypeClass& v) { v.BLNSALESSTAFF = true; },
         {{colQty, "2"}, {colRate, "118"}, {colRateInclusive, "YES"}, {colTaxPer, "18"}, {colAgentCommPer, "2.5"}},
         {{colAgentCommAmt, "5.90"}}},
        {"no agent commission without sales staff", nullptr,
         {{colQty, "2"}, {colRate, "118"}, {colAgentCommPer, "2.5"}, {colAgentCommAmt, "7"}},
         {{colAgentCommAmt, "0"}}},
        {"sale rate without tax, unrounded", nullptr,
         {{colQty, "3"}, {colRate, "10"}, {colTaxPer, "10"}, {colItemDiscAmt, "1"}, {colCostRate, "6"}, {colFree, "1"}},
         {{colSaleRate, "9.66666666666667"}, {colSaleValue, "29.00"}, {colCostValue, "24.00"}}},
        {"sale rate with tax", [](SalesBill&, VchTypeClass&) { AppState.gintAdvancedCostRate = 2; },
         {{colQty, "3"}, {colRate, "10"}, {colTaxPer, "10"}, {colItemDiscAmt, "1"}},
         {{colSaleRate, "10.6333333333333"}, {colSaleValue, "31.90"}}},
        {"sale rate spread over free goods", [](SalesBill&, VchTypeClass&) { AppState.gintAdvancedCostRate = 3; },
         {{colQty, "3"}, {colFree, "1"}, {colRate, "10"}, {colTaxPer, "10"}},
         {{colSaleRate, "7.50"}, {colSaleValue, "22.50"}}},
        {"unknown cost-rate choice leaves no sale rate", [](SalesBill&, VchTypeClass&) { AppState.gintAdvancedCostRate = 5; },
         {{colQty, "3"}, {colRate, "10"}},
         {{colSaleRate, "0"}, {colSaleValue, "0.00"}}},
        {"quantity and free summing to 0 leave the sale rate 0",
         [](SalesBill&, VchTypeClass&) { AppState.gintAdvancedCostRate = 3; },
         {{colQty, "2"}, {colFree, "-2"}, {colRate, "10"}},
         {{colAmount, "20.00"}, {colSaleRate, "0.00"}}},
        {"a tax of -100 % inside an inclusive rate computes to 0", nullptr,
         {{colQty, "1"}, {colRate, "10"}, {colRateInclusive, "YES"}, {colTaxPer, "-100"}},
         {{colAmount, "0.00"}, {colNetAmt, "0.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some setups write the cost-rate choice into AppState, which would reach the next case
        // without this reset.
        sdtest::resetAppState();
        b = SalesBill();
        vch = VchTypeClass();
        if (c.setup)
            c.setup(b, vch);
        addCells(b, c.line);
        calc();
        for (const auto& [col, text] : c.expect)
            EXPECT_EQ(b.msg.text(1, col), text) << "column " << col;
        expectNoBadFigures(b);
        // A second run on its own results changes nothing.
        const ItemGrid once = b.msg;
        // Some result cells are inputs as well, such as the item discount percentage and amount,
        // so this run reads what the first one wrote and could drift.
        calc();
        for (int col = 0; col < kGridCols; ++col)
            EXPECT_EQ(b.msg.text(1, col), once.text(1, col)) << "second run, column " << col;
    }
}

// The calculation keeps the number of each figure it writes: every cell reads as its text
// does, in every amount format, so what is saved is what the grid shows.
TEST_F(SalesCalcTest, EveryCellReadsAsTheTextItShows)
{
    for (const char* format : {"#0.00", "#0", "#0.000", "#0.0000"}) {
        SCOPED_TRACE(format);
        sdtest::resetAppState();
        AppState.gstrAmountFormat = format;
        AppState.gstrQtyFormat = "#0.000";
        b = SalesBill();
        vch = VchTypeClass();
        // These settings are turned on together so that the optional figures, among them
        // commission, free-goods tax and the recomputed item discount, are worked out too.
        vch.DiscountMode = 2;
        vch.BLNFREETAX = true;
        vch.BLNSALESSTAFF = true;
        AppState.gintAdvancedCostRate = 3;
        addCells(b, {{colQty, "3"}, {colRate, "118.35"}, {colRateInclusive, "YES"}, {colTaxPer, "18"}, {colCessPer, "1"},
                     {colItemDiscPer, "2.5"}, {colAgentCommPer, "1.75"}, {colCostRate, "71.333"}});
        addCells(b, {{colQty, "0.125"}, {colFree, "1"}, {colRate, "9.99"}, {colTaxPer, "5"}, {colRateDiscPer, "3.3"},
                     {colMRP, "12.5"}, {colCostRate, "6.1"}});
        addCells(b, {{colQty, "-2"}, {colRate, "0.335"}, {colTaxPer, "12"}, {colItemDiscAmt, "0.1"}});
        b.DiscPer = 3.7;
        b.CashDiscPer = 1.5;
        calc();
        const ItemGrid& g = b.msg;
        // num gives the number kept with the cell and fig::value the number read from the shown
        // text; a figure kept unrounded would differ, as 10.126 does when shown as 10.13.
        for (int r = 1; r < g.rows(); ++r)
            for (int c = 0; c < kGridCols; ++c)
                EXPECT_EQ(g.num(r, c), fig::value(g.text(r, c))) << "row " << r << " col " << c << ": " << g.text(r, c).toStdString();
        // 3 + 0.125 = 3.125: the return of 2 and the free piece are left out.
        EXPECT_EQ(b.TotQty, fig::value(fig::qty(3.125))) << "quantities as their text";
    }
}

TEST_F(SalesCalcTest, FreeGoodsAloneTakeTheirOwnLinesRate)
{
    vch.BLNFREETAX = true;
    addCells(b, {{colQty, "5"}, {colRate, "200"}, {colRateInclusive, "YES"}, {colTaxPer, "10"}});
    addCells(b, {{colQty, "0"}, {colFree, "3"}, {colRate, "100"}, {colRateDiscPer, "10"}, {colTaxPer, "10"}});
    calc();
    EXPECT_EQ(b.msg.text(2, colTaxAmt), "27.00");  // 90 x 3 x 10 %, nothing of line 1
    EXPECT_EQ(b.msg.text(1, colTaxAmt), "90.91");
    EXPECT_DOUBLE_EQ(b.TaxAmount, 117.91);
    EXPECT_DOUBLE_EQ(b.NTaxableAmt, 0);
    EXPECT_DOUBLE_EQ(b.TaxableAmt, 909.09);
}

TEST_F(SalesCalcTest, AmountDecimalsDecideEveryRoundingPoint)
{
    // Amount and tax are rounded each on its own and the net is their sum: with two decimals 10.13
    // + 1.27 = 11.40, where 10.126 + 1.26575 rounded in one go would give 11.39. With no decimals
    // it is 10 + 1 = 11.
    struct Case {
        const char* format;
        const char* amount;
        const char* tax;
        const char* net;
        double balance;
    } cases[] = {
        {"#0.00", "10.13", "1.27", "11.40", 11.40},
        {"#0.000", "10.126", "1.266", "11.392", 11.392},
        {"#0", "10", "1", "11", 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        b = SalesBill();
        AppState.gstrAmountFormat = c.format;
        addCells(b, {{colQty, "1"}, {colRate, "10.126"}, {colTaxPer, "12.5"}});
        calc();
        EXPECT_EQ(b.msg.text(1, colAmount), c.amount);
        EXPECT_EQ(b.msg.text(1, colTaxAmt), c.tax);
        EXPECT_EQ(b.msg.text(1, colNetAmt), c.net);
        EXPECT_DOUBLE_EQ(b.Balance, c.balance);
    }
}

TEST_F(SalesCalcTest, BillTotalsOverSeveralLines)
{
    AppState.gstrQtyFormat = "#0.000";
    addCells(b, {{colQty, "2"}, {colRate, "118"}, {colRateInclusive, "YES"}, {colTaxPer, "18"}, {colCessPer, "10"},
                 {colMRP, "130"}, {colFree, "1"}, {colItemDiscAmt, "10"}});
    addCells(b, {{colQty, "1.5"}, {colRate, "40"}, {colMRP, "45"}});
    addCells(b, {{colQty, "-1"}, {colRate, "20"}, {colTaxPer, "5"}});
    calc();
    // Line 1: 200.00 gross, 10.00 off, 190.00 taxable, 34.20 tax, 3.42 cess.
    EXPECT_EQ(b.msg.text(1, colNetAmt), "227.62");
    EXPECT_DOUBLE_EQ(b.GrossAmount, 200 + 60 - 20);
    EXPECT_DOUBLE_EQ(b.Amount, 190 + 60 - 20);
    EXPECT_DOUBLE_EQ(b.ItemDisc, 10);
    EXPECT_DOUBLE_EQ(b.TotQty, 3.5);  // the return is not counted, nor the free goods
    EXPECT_DOUBLE_EQ(b.TaxableAmt, 190 - 20);
    EXPECT_DOUBLE_EQ(b.NTaxableAmt, 60);
    EXPECT_DOUBLE_EQ(b.TaxAmount, 34.20 - 1);
    EXPECT_DOUBLE_EQ(b.CessOnTax, 3.42);
    EXPECT_DOUBLE_EQ(b.NetAmt, 227.62 + 60 - 21);
    EXPECT_DOUBLE_EQ(b.SaleAmt, b.NetAmt);
    // MRP value: as shown (MRP x Qty) and without tax and cess (free goods included).
    EXPECT_DOUBLE_EQ(b.MRPValue, 260 + 67.5);
    EXPECT_DOUBLE_EQ(b.MRPValueTag, 325.54 + 67.5);  // 130 / 1.198 x 3 = 325.54
    EXPECT_EQ(b.msg.text(3, colSlNo), "3");
    EXPECT_EQ(b.msg.text(4, colSlNo), "4");  // the entry row is numbered and computes to zeros
    EXPECT_EQ(b.msg.text(4, colNetAmt), "0.00");
}

TEST_F(SalesCalcTest, InvoiceDiscountBoxes)
{
    // When one box is open it leads and the closed one follows: 30 of 200 gives 15 %, and 2.5 % of
    // 200 replaces the 99 by 5. With both open a percentage fills the amount, but an amount leaves
    // the percentage at 0. On a base of -200 no percentage is worked out and the 7 stays. 10 of
    // 300 is stored as 3.33.
    struct Case {
        const char* name;
        bool perEnabled, amtEnabled;
        double per, amount;
        const char* rate;  // one line without tax
        double wantPer, wantAmount;
    } cases[] = {
        {"both open, percentage typed", true, true, 10, 0, "200", 10, 20},
        {"both open, amount typed", true, true, 0, 15, "200", 0, 15},
        {"amount typed, percentage follows", false, true, 0, 30, "200", 15, 30},
        {"percentage typed, amount follows", true, false, 2.5, 99, "200", 2.5, 5},
        {"percentage follows only on a positive base", false, true, 7, 30, "-200", 7, 30},
        {"both closed on a return keep what they hold", false, false, 0, 20, "-100", 0, 20},
        {"percentage rounded to the amount decimals", false, true, 0, 10, "300", 3.33, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b = SalesBill();
        addCells(b, {{colQty, "1"}, {colRate, c.rate}});
        b.DiscPerEnabled = c.perEnabled;
        b.DiscAmtEnabled = c.amtEnabled;
        b.DiscPer = c.per;
        b.DiscountAmt = c.amount;
        calc();
        EXPECT_DOUBLE_EQ(b.DiscPer, c.wantPer);
        EXPECT_DOUBLE_EQ(b.DiscountAmt, c.wantAmount);
    }
}

TEST_F(SalesCalcTest, InvoiceDiscountSharesAreRoundedOneByOne)
{
    for (const char* rate : {"100", "100", "100"})
        addCells(b, {{colQty, "1"}, {colRate, rate}, {colTaxPer, "10"}});
    b.DiscountAmt = 10;
    b.DiscPerEnabled = false;
    calc();
    // Each line gets 10 x 100 / 300 = 3.33, so 9.99 of the 10 is given. A line comes to 96.67 +
    // 9.67 = 106.34, and three of them make the net of 319.02.
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(b.msg.text(r, colBillDiscount), "3.33");
        EXPECT_EQ(b.msg.text(r, colTaxableAmt), "96.67");
        EXPECT_EQ(b.msg.text(r, colTaxAmt), "9.67");
    }
    EXPECT_DOUBLE_EQ(b.TaxableAmt, 290.01);  // the shares need not add up to the discount
    EXPECT_DOUBLE_EQ(b.NetAmt, 319.02);
}

TEST_F(SalesCalcTest, BillDiscountsAndChargesInOrder)
{
    // Each base is what the steps before left. Additional discount: 1000 - 20 - 9.80 = 970.20, of
    // which 0.5 % is 4.85. Cash discount with expenses: 1000 + 50 + 0.5 = 1050.50, of which 2 % is
    // 21.01. Service charge: 10 % of 1000 - 30 is 97, added to 970. An expense of -10 makes the
    // special discount 10 % of 990 = 99.
    struct Case {
        const char* name;
        double other, coolieRate, cashPer, cashAmt, specialPer, addnlPer, servPer;
        double wantCash, wantSpecial, wantAddnl, wantServ, wantTag, wantSale;
    } cases[] = {
        {"cash, then special, then additional", 0, 0, 2, 0, 1, 0.5, 0, 20, 9.80, 4.85, 0, 965.35, 965.35},
        {"other expense and coolie are in the cash discount's base", 50, 0.5, 2, 0, 0, 0, 0, 21.01, 0, 0, 0, 1029.49,
         1029.49},
        {"a typed cash amount stands", 0, 0, 0, 30, 10, 0, 0, 30, 97, 0, 0, 873, 873},
        {"service charge on what is left after the discounts", 0, 0, 0, 30, 0, 0, 10, 30, 0, 0, 97, 1067, 1067},
        {"a negative other expense lowers every base", -10, 0, 0, 0, 10, 0, 0, 0, 99, 0, 0, 891, 891},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b = SalesBill();
        vch = VchTypeClass();
        vch.BLNCOOLIE = true;
        // coolieRate works as a switch here: any value other than 0 puts the text 0.5 in the cell.
        addCells(b, {{colQty, "1"}, {colRate, "1000"}, {colCoolie, c.coolieRate == 0 ? "" : "0.5"}});
        b.OtherExp = c.other;
        b.CashDiscPer = c.cashPer;
        b.CashDisc = c.cashAmt;
        b.SpecialDiscPer = c.specialPer;
        b.AddnlDiscPer = c.addnlPer;
        b.ServChargePer = c.servPer;
        b.ServiceCharge = 55;  // left from an earlier price list: no percentage clears it
        calc();
        EXPECT_DOUBLE_EQ(b.CashDisc, c.wantCash);
        EXPECT_DOUBLE_EQ(b.SpecialDisc, c.wantSpecial);
        EXPECT_DOUBLE_EQ(b.AddnlDisc, c.wantAddnl);
        EXPECT_DOUBLE_EQ(b.ServiceCharge, c.wantServ);
        EXPECT_DOUBLE_EQ(b.SaleAmtTag, c.wantTag);
        EXPECT_DOUBLE_EQ(b.SaleAmt, c.wantSale);
        EXPECT_DOUBLE_EQ(b.Balance, c.wantSale);
    }
}

TEST_F(SalesCalcTest, ServiceChargeIsKeptUnrounded)
{
    addCells(b, {{colQty, "1"}, {colRate, "100.05"}});
    b.ServChargePer = 10;
    calc();
    // 10 % of 100.05 is 10.005 and keeps its third decimal; only the sum 110.055 is rounded, to
    // 110.06.
    EXPECT_NEAR(b.ServiceCharge, 10.005, 1e-9);
    EXPECT_DOUBLE_EQ(b.SaleAmt, b.SaleAmtTag);
    EXPECT_NEAR(b.SaleAmt, 110.06, 1e-9);
}

TEST_F(SalesCalcTest, ClearedPercentageLeavesItsAmount)
{
    addCells(b, {{colQty, "1"}, {colRate, "1000"}});
    b.CashDiscPer = 2;
    calc();
    // A percentage of 0 does not clear the 20 from the first run. At the new rate the sale amount
    // is 500 - 20 = 480.
    b.CashDiscPer = 0;
    b.msg.setText(1, colRate, "500");
    calc();
    EXPECT_DOUBLE_EQ(b.CashDisc, 20);  // now counts as typed
    EXPECT_DOUBLE_EQ(b.SaleAmt, 480);
}

TEST_F(SalesCalcTest, CoolieFollowsTheVoucherType)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        b = SalesBill();
        vch.BLNCOOLIE = on;
        addCells(b, {{colQty, "2"}, {colFree, "1"}, {colRate, "100"}, {colCoolie, "1.5"}});
        calc();
        EXPECT_EQ(b.msg.width(colCoolie), 1000);
        // Free pieces count too: (2 + 1) x 1.5 = 4.5. With the setting off the 1.5 typed in the
        // cell adds nothing to the bill.
        EXPECT_DOUBLE_EQ(b.Coolie, on ? 4.5 : 0);
        EXPECT_EQ(b.CoolieVisible, on);
        EXPECT_DOUBLE_EQ(b.Balance, on ? 204.5 : 200);
    }
}

TEST_F(SalesCalcTest, RoundOffModesAndBlocks)
{
    // Mode 1 rounds to the nearest block with a half going up: 10.50 to 11 with a block of 1. A
    // block of 0 works like 0.5, so 10.30 becomes 10.50. With a block of 5, mode 2 lifts 101 to
    // 105 and mode 3 lowers 104.99 to 100.
    struct Case {
        int mode;
        double block;
        const char* rate;
        double typed, roundOff, balance;
    } cases[] = {
        {1, 1, "10.49", 0, -0.49, 10},   {1, 1, "10.50", 0, 0.50, 11},     {1, 0, "10.30", 0, 0.20, 10.50},
        {2, 0.5, "10.50", 0, 0, 10.50},  {2, 5, "101", 0, 4, 105},         {3, 5, "104.99", 0, -4.99, 100},
        {1, 0.5, "-10.30", 0, -0.20, -10.50},  // a return rounds away from zero like a sale
        {1, 0.5, "10.30", 7, 0.20, 10.50},     // a typed round-off is overwritten
        {0, 0.5, "10.30", -0.30, -0.30, 10},   // mode 0 leaves the loaded round-off alone
        {4, 0.5, "10.30", 0.70, 0.70, 11},     // manual: the typed round-off stands
        {1, 0.5, "0", 0.40, 0, 0},             // nothing to round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " / " + std::to_string(c.block) + " / " + c.rate);
        b = SalesBill();
        vch.RoundOffMode = c.mode;
        vch.RoundOffBlock = c.block;
        addCells(b, {{colQty, "1"}, {colRate, c.rate}});
        b.RoundOff = c.typed;
        calc();
        EXPECT_NEAR(b.RoundOff, c.roundOff, 1e-9);
        EXPECT_NEAR(b.Balance, c.balance, 1e-9);
        // In modes 0 and 4 the calculation does no rounding of its own, and Sales is not compared
        // there.
        if (c.mode >= 1 && c.mode <= 3) {
            EXPECT_NEAR(b.Sales, c.balance, 1e-9);
        }
    }
}

TEST_F(SalesCalcTest, BillAmountTakesServiceAndCurrency)
{
    addCells(b, {{colQty, "1"}, {colRate, "900"}});
    b.ServiceTax = 12.5;
    b.ServiceDetails = 80;
    b.Cess = 7.5;
    b.UsRate = 80;
    calc();
    EXPECT_DOUBLE_EQ(b.SaleAmt, 900);
    // 900 + 12.5 + 80 + 7.5 = 1000. The three additions stay out of SaleAmt and come in only with
    // the balance; 1000 / 80 then gives the UsAmt of 12.5.
    EXPECT_DOUBLE_EQ(b.Balance, 1000);
    EXPECT_DOUBLE_EQ(b.UsAmt, 12.5);
    // A rate of 0 must give 0 and not a division by zero.
    b.UsRate = 0;
    calc();
    EXPECT_DOUBLE_EQ(b.UsAmt, 0);
}

TEST_F(SalesCalcTest, ExtraAccountsJoinTheSaleAmount)
{
    vch.blnExtraAccounts = true;
    addCells(b, {{colQty, "1"}, {colRate, "1000"}, {colTaxPer, "10"}});
    b.CashDisc = 100;
    // The pct and amount of a line are alternatives: a percentage makes the calculation write
    // Amount, while 0 leaves the given amount alone.
    auto line = [](const char* on, const char* base, const char* sign, double pct, double amount) {
        mdlAccounts::ExtraAccountLine l;
        l.LedgerID = 200;
        l.ApplyOn = on;
        l.BaseValue = base;
        l.AddSub = sign;
        l.Percentage = pct;
        l.Amount = amount;
        return l;
    };
    // The first two lines start without a base and get it from the bill through ApplyOn; the
    // custom ones bring their own or none. The net is 1100, and the cash discount of 100 makes the
    // sale value 1000.
    b.Accounts = {line("Taxable", "", "+", 2, 0), line("SalesValue", "", "-", 1, 0),
                  line("<Custom>", "100", "+ +", 10, 0), line("<Custom>", "", "+", 0, 15)};
    calc();
    EXPECT_EQ(b.Accounts[0].BaseValue, "1000.00");
    EXPECT_DOUBLE_EQ(b.Accounts[0].Amount, 20);
    EXPECT_EQ(b.Accounts[1].BaseValue, "1000.00");  // the sale value after the cash discount
    EXPECT_DOUBLE_EQ(b.Accounts[1].Amount, 10);
    // The sign "+ +" adds the base along with its percentage: 100 + 10.
    EXPECT_DOUBLE_EQ(b.Accounts[2].Amount, 110);
    EXPECT_DOUBLE_EQ(b.Accounts[3].Amount, 15);  // typed by hand, no base: kept
    EXPECT_DOUBLE_EQ(b.AccountsBalance, 20 - 10 + 110 + 15);
    EXPECT_DOUBLE_EQ(b.SaleAmt, 1000 + 135);
    EXPECT_DOUBLE_EQ(b.Balance, 1135);
    // Without the setting the lines stay out of the bill.
    vch.blnExtraAccounts = false;
    calc();
    EXPECT_DOUBLE_EQ(b.AccountsBalance, 0);
    EXPECT_DOUBLE_EQ(b.SaleAmt, 1000);
}

TEST_F(SalesCalcTest, BillLevelShareInTheSaleRate)
{
    struct Case {
        int costRate;
        const char* rateA;
        const char* rateB;
        const char* rateC;
        double saleValue;
    } cases[] = {
        {1, "118.00", "108.00", "50", 2 * 118 + 108 - 50},
        {3, "108.00", "108.00", "50.00", 2 * 108 + 108 - 50},
        {2, "110", "100", "50", 2 * 110 + 100 - 50},  // 2 spreads nothing
        {0, "100", "100", "50", 2 * 100 + 100 - 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.costRate);
        b = SalesBill();
        AppState.gintAdvancedCostRate = c.costRate;
        addCells(b, {{colQty, "2"}, {colRate, "100"}, {colTaxPer, "10"}});
        addCells(b, {{colQty, "1"}, {colRate, "100"}});
        addCells(b, {{colQty, "-1"}, {colRate, "50"}});  // a return: against the bill's sign, no share
        b.OtherExp = 30;
        b.CashDisc = 10;
        calc();
        // Adjustment 30 - 10 = 20 spread over Amount 250 by each line's Amount and quantity.
        EXPECT_EQ(b.msg.text(1, colSaleRate), c.rateA);
        EXPECT_EQ(b.msg.text(2, colSaleRate), c.rateB);
        EXPECT_EQ(b.msg.text(3, colSaleRate), c.rateC);
        EXPECT_DOUBLE_EQ(b.SaleValuePR, c.saleValue);
    }
}

TEST_F(SalesCalcTest, BillLevelShareWithoutAnAmountBaseStaysANumber)
{
    AppState.gintAdvancedCostRate = 1;
    addCells(b, {{colQty, "1"}, {colRate, "100"}});
    addCells(b, {{colQty, "-1"}, {colRate, "100"}});
    b.OtherExp = 50;
    calc();
    // The lines cancel out, so sharing the 50 by Amount would divide by 0; the rate stays at
    // 100.00 and only SaleAmt takes the expense.
    EXPECT_DOUBLE_EQ(b.Amount, 0);
    EXPECT_DOUBLE_EQ(b.SaleAmt, 50);
    EXPECT_EQ(b.msg.text(1, colSaleRate), "100.00");
    expectNoBadFigures(b);
}

TEST_F(SalesCalcTest, ProfitPanelRows)
{
    addCells(b, {{colQty, "2"}, {colFree, "1"}, {colRate, "118"}, {colRateInclusive, "YES"}, {colTaxPer, "18"},
                 {colCostRate, "50"}});
    b.CashDisc = 10;
    calc();
    // Cost counts the free piece: 3 x 50 = 150. The profit of 50 is 33.33 % of the cost, not of
    // the sale. With tax it is 236 - 150 = 86, and after the cash discount of 10 it is 40.
    const QStringList want = {"C Value  of Goods \t150.00",
                              "Sale Value  of Goods \t200.00",
                              "Profit Amount \t50.00",
                              "Profit % \t33.33",
                              "Tax Collected \t36.00",
                              "profit including SalesTax \t",
                              "Sale Value  of Goods With tax \t236.00",
                              "Profit Amount \t86.00",
                              "Profit % \t57.33",
                              "Profit After Discount Excl tax\t",
                              "Profit Amount \t40.00",
                              "Profit % \t26.67"};
    EXPECT_EQ(b.ProfitRows, want);
    EXPECT_DOUBLE_EQ(b.CostValuePr, 150);
    EXPECT_DOUBLE_EQ(b.SaleValuePR, 200);
    EXPECT_DOUBLE_EQ(b.ProfitAmt, 50);
    EXPECT_DOUBLE_EQ(b.ProfitPer, 33.33);
    EXPECT_DOUBLE_EQ(b.ProfitAfterDiscount, 40);
    // The cost is taken off the line: no percentage is left behind for the save.
    b.msg.setText(1, colCostRate, "");
    calc();
    EXPECT_DOUBLE_EQ(b.ProfitPer, 0);
    EXPECT_DOUBLE_EQ(b.ProfitAmt, 200);
    EXPECT_EQ(b.ProfitRows[3], "Profit % \t");
    EXPECT_EQ(b.ProfitRows[11], "Profit % \t");
}

TEST_F(SalesCalcTest, TaxSplitByRateInOrderOfFirstUse)
{
    addCells(b, {{colQty, "1"}, {colRate, "100"}, {colTaxPer, "18"}, {colCessPer, "10"}});
    addCells(b, {{colQty, "1"}, {colRate, "100"}, {colTaxPer, "5"}});
    addCells(b, {{colQty, "1"}, {colRate, "100"}});
    addCells(b, {{colQty, "2"}, {colRate, "100"}, {colTaxPer, "18"}});
    addCells(b, {{colQty, "1"}, {colRate, "10"}, {colTaxPer, "12.5"}});
    calc();
    // The two 18 % lines are joined: 100 + 200 taxable, 18 + 36 tax, without the cess. The line
    // without tax has no entry. 5 % stands between 18 % and 12.5 % because of line order, not
    // size.
    EXPECT_EQ(b.TaxSplit, "18 % Taxable : 300.00 Tax : 54.00\r\n"
                          "5 % Taxable : 100.00 Tax : 5.00\r\n"
                          "12.5 % Taxable : 10.00 Tax : 1.25\r\n");
    b = SalesBill();
    addCells(b, {{colQty, "1"}, {colRate, "100"}});
    calc();
    EXPECT_EQ(b.TaxSplit, "");
}

TEST_F(SalesCalcTest, DiscountBoxStates)
{
    addCells(b, {{colQty, "1"}, {colRate, "100"}});
    b.DiscPerTag = 5;
    b.DiscPer = 5;
    calc();
    EXPECT_EQ(b.lblDiscount, "Customer Discount:");
    EXPECT_DOUBLE_EQ(b.DiscountAmt, 5);
    EXPECT_TRUE(b.DiscPerEnabled);
    EXPECT_FALSE(b.DiscAmtEnabled);
    EXPECT_TRUE(b.DiscPerBold);
    // The customer goes: both boxes open again once both are 0.
    b.DiscPerTag = 0;
    b.DiscPer = 0;
    b.DiscountAmt = 0;
    calc();
    EXPECT_EQ(b.lblDiscount, "Invoice Discount:");
    EXPECT_FALSE(b.DiscPerBold);
    EXPECT_TRUE(b.DiscPerEnabled);
    EXPECT_TRUE(b.DiscAmtEnabled);
}

#include "platform/AppPaths.h"
#include "sales/engine/SalesColumnWidths.h"

TEST(SalesColumnWidths, FileKeepsWidthsByPositionAndAShortFileStops)
{
    voucher::ItemGrid g(sales::kGridCols);
    g.setText(0, 1, "Item Code");
    g.setWidth(1, 2000);
    g.setWidth(4, 2500);
    const QString text = sales::ColumnWidths::Format(g);
    // One entry per column, written as width=caption and starting with column 1; column 0 has
    // none. Columns without a width give 0.
    EXPECT_TRUE(text.startsWith("2000=Item Code\r0=\r0=\r2500=\r"));
    EXPECT_EQ(text.count('\r'), sales::kGridCols - 1);

    voucher::ItemGrid other(sales::kGridCols);
    other.setWidth(1, 77);
    EXPECT_TRUE(sales::ColumnWidths::Apply(other, ""));  // no file: nothing changes
    EXPECT_EQ(other.width(1), 77);
    ASSERT_TRUE(sales::ColumnWidths::Apply(other, text));
    EXPECT_EQ(other.width(1), 2000);
    EXPECT_EQ(other.width(4), 2500);
    // Only the leading number counts; a short file stops where its lines end.
    QString error;
    // "900 twips" is read as 900 for column 1 and the second entry as 1200 for column 2. Then the
    // text ends: the call reports failure, but the widths already read stay set and column 4 keeps
    // its 2500.
    EXPECT_FALSE(sales::ColumnWidths::Apply(other, "900 twips=Batch\r1200=x", &error));
    EXPECT_EQ(other.width(1), 900);
    EXPECT_EQ(other.width(2), 1200);
    EXPECT_EQ(other.width(4), 2500);
    EXPECT_FALSE(error.isEmpty());
    // A user type's name never leads the file out of the folder.
    const QString path = sales::ColumnWidths::FilePath("../../etc/x");
    // The dots and slashes are dropped from the name, which leaves etcx in front of the fixed
    // ending.
    EXPECT_EQ(path, sd::paths::resources() + "/etcxMSGWidthSettings.txt");
}

// The grid keeps each cell's number once read: a cell written again, and rows put in or taken out
// around it, give the number of the text the cell holds now.
TEST(ItemGridTest, ACellsNumberFollowsItsTextThroughEditsAndRowChanges)
{
    ItemGrid g(sales::kGridCols);
    g.setText(1, colQty, " 2.5 ");
    g.addRow();
    g.setText(2, colQty, "4");
    // These reads matter: they make the grid keep the numbers, so a number not renewed by the
    // edits below would show.
    EXPECT_DOUBLE_EQ(g.num(1, colQty), 2.5);
    EXPECT_DOUBLE_EQ(g.num(2, colQty), 4);
    // Text that is not wholly a number reads as 0, not as its leading 12.
    g.setText(1, colQty, "12kg");
    EXPECT_DOUBLE_EQ(g.num(1, colQty), 0);
    g.setText(1, colQty, "-.5");
    EXPECT_DOUBLE_EQ(g.num(1, colQty), -0.5);
    // The new empty row 1 pushes -.5 to row 2 and 4 to row 3; their numbers have to move along.
    g.insertRow(1);
    EXPECT_DOUBLE_EQ(g.num(1, colQty), 0);
    EXPECT_DOUBLE_EQ(g.num(2, colQty), -0.5);
    EXPECT_DOUBLE_EQ(g.num(3, colQty), 4);
    // Takes out the -.5, so the 4 moves up from row 3 to row 2.
    g.removeRow(2);
    EXPECT_DOUBLE_EQ(g.num(2, colQty), 4);
    // The copy must keep its own 4 when the original is changed to 9.
    const ItemGrid copy = g;
    g.setText(2, colQty, "9");
    EXPECT_DOUBLE_EQ(copy.num(2, colQty), 4);
    EXPECT_DOUBLE_EQ(g.num(2, colQty), 9);
    g.clearLines();
    EXPECT_DOUBLE_EQ(g.num(1, colQty), 0);
    // A row beyond the grid reads 0 rather than failing.
    EXPECT_DOUBLE_EQ(g.num(99, colQty), 0);
}
