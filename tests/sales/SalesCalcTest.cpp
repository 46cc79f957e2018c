#include "core/AppState.h"
#include "sales/engine/SalesCalc.h"
#include "support/TestEnv.h"

using namespace sales;

namespace {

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
    SalesBill b;
    VchTypeClass vch;
    void calc() { SalesCalc(b, vch).CalcAmounts(); }
};

}  // namespace

TEST_F(SalesCalcTest, LineAmountsInclusiveAndExclusive)
{
    struct Case {
        LineIn line;
        double amount, tax, net;
    } cases[] = {
        {{"2", "118", "YES", "18"}, 200.00, 36.00, 236.00},
        {{"2", "118", "yes", "18"}, 200.00, 36.00, 236.00},
        {{"2", "118", "NO", "18"}, 236.00, 42.48, 278.48},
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
    EXPECT_EQ(b.msg.text(1, colTaxAmt), "21.60");
    b = SalesBill();
    vch.BLNFREETAX = false;
    b.TaxModeIdx = TaxOnMRP;
    addLine(b, {"2", "50", "NO", "10", "", "", "110"});
    calc();
    EXPECT_EQ(b.msg.text(1, colTaxAmt), "20.00");  // 110 / 1.1 x 2 x 10 %
}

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
    ASSERT_EQ(b.ProfitRows.size(), 12);
    EXPECT_TRUE(b.ProfitRows[3].endsWith(u'\t'));
    EXPECT_TRUE(b.ProfitRows[8].endsWith(u'\t'));
    EXPECT_TRUE(b.ProfitRows[11].endsWith(u'\t'));
}

TEST_F(SalesCalcTest, CustomerDiscountDisablesTheAmountBox)
{
    addLine(b, {"1", "100", "NO", "0"});
    b.DiscPerTag = 5;
    b.DiscPer = 5;
    calc();
    EXPECT_EQ(b.lblDiscount, "Customer Discount:");
    EXPECT_FALSE(b.DiscAmtEnabled);
    EXPECT_DOUBLE_EQ(b.DiscountAmt, 5);
}

#include "platform/AppPaths.h"
#include "sales/engine/SalesColumnWidths.h"

TEST(SalesColumnWidths, FileKeepsWidthsByPositionAndAShortFileStops)
{
    sales::ItemGrid g;
    g.setText(0, 1, "Item Code");
    g.setWidth(1, 2000);
    g.setWidth(4, 2500);
    const QString text = sales::ColumnWidths::Format(g);
    EXPECT_TRUE(text.startsWith("2000=Item Code\r0=\r0=\r2500=\r"));
    EXPECT_EQ(text.count('\r'), sales::kGridCols - 1);

    sales::ItemGrid other;
    other.setWidth(1, 77);
    EXPECT_TRUE(sales::ColumnWidths::Apply(other, ""));  // no file: nothing changes
    EXPECT_EQ(other.width(1), 77);
    ASSERT_TRUE(sales::ColumnWidths::Apply(other, text));
    EXPECT_EQ(other.width(1), 2000);
    EXPECT_EQ(other.width(4), 2500);
    // Only the leading number counts; a short file stops where its lines end.
    QString error;
    EXPECT_FALSE(sales::ColumnWidths::Apply(other, "900 twips=Batch\r1200=x", &error));
    EXPECT_EQ(other.width(1), 900);
    EXPECT_EQ(other.width(2), 1200);
    EXPECT_EQ(other.width(4), 2500);
    EXPECT_FALSE(error.isEmpty());
    // A user type's name never leads the file out of the folder.
    const QString path = sales::ColumnWidths::FilePath("../../etc/x");
    EXPECT_EQ(path, sd::paths::resources() + "/etcxMSGWidthSettings.txt");
}
