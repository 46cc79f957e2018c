#include "CounterFixture.h"
#include "counter/engine/CounterPrint.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "core/print/BillPrintRecord.h"
#include "sales/engine/SalesPrint.h"

#include <tuple>

using namespace countertest;

class CounterPrintTest : public CounterDbTest {
protected:
    void fill(const QString& scheme = "Counter Roll", bool test = false)
    {
        counter::FillPrintData(db(), c, {"POS Billing", "RAVI", scheme}, test);
    }
    BillPrintRecordType& p = BillPrintRecord;
};
SD_DB_TEST_SUITE(CounterPrintTest);

// A cash bill saved with its desk prints what was counted, the card masked, and the balance; the
// same bill on credit prints no desk; Kerala prints two decimals whatever the amount format.
TEST_P(CounterPrintTest, ACashBillPrintsItsDeskSummaryAndTheCardMasked)
{
    mdlMain::AppSetting(db(), "DENOMINATIONS", true, "2000,500,200,100,50,10");
    c.vch.BLNCASHDESK = true;
    c.newEntry(db());
    c.bill.MOP = sales::MopCash;
    receive(db(), 2, 100, 905);
    line("B2", "29.6");
    ASSERT_DOUBLE_EQ(c.bill.Balance, 1480);
    c.desk.billAmount = "1480.00";
    c.desk.Tap(1, true);
    c.desk.Tap(1, true);
    c.desk.cardNo = "5500000000004321";
    c.desk.cardAmount = "500";
    c.desk.CalcTotals();
    ASSERT_EQ(save(), Result::Saved);

    fill();
    EXPECT_EQ(p.CashDesk, "CashReceived :1000.00\r\nCard Number : XXXX4321\r\nCard Amount : 500.00\r\n  Balance : -20.00");
    EXPECT_EQ(p.CashBill, "CASH");
    EXPECT_EQ(p.BillAmount, "1480.00");
    EXPECT_EQ(p.LineCount, 1);
    EXPECT_EQ(p.ItemCode.value(0), "B2");
    EXPECT_EQ(p.Qty.value(0), fig::qty(29.6));
    EXPECT_EQ(p.Total.value(0), "1480.00");
    EXPECT_EQ(p.GrossAmount, "1480.00");
    EXPECT_EQ(p.UserName, "RAVI");

    c.bill.MOP = sales::MopCredit;
    AppState.gstrAmountFormat = "#0.000";
    AppState.gstrCompanyState = "KERALA";
    fill();
    EXPECT_EQ(p.CashDesk, "") << "a credit bill prints no desk";
    EXPECT_EQ(p.BillAmount, "1480.00");
    fill("Counter Roll", true);
    EXPECT_EQ(p.ItemName.value(0), "TestPrint");
}

// A scheme that shows serial numbers wraps a long name at its width: the further lines numbered
// ".  "; the serial numbers follow on a line of their own. Without the option the name stays whole.
TEST_P(CounterPrintTest, ALongNameWrapsAtTheSchemesWidthAndSerialsFollow)
{
    const QString name = QString(20, 'A') + QString(20, 'B') + QString(10, 'C');
    db().exec("UPDATE tblItemMaster SET ItemName = ? WHERE ItemID = 2", {name});
    db().exec("INSERT INTO tblPrintScheme (SchemeName, VchType, BlnDoS, BlnShowSerialNo, CharWidthSerialNo) "
              "VALUES ('Counter Roll', 'POS Billing', 0, 1, 20)");
    line("B2", "1");
    line("A1", "2");
    c.bill.msg.setText(2, c.bill.msg.colSerialNo, "S1 : S2");
    fill();
    ASSERT_EQ(p.LineCount, 5);
    EXPECT_EQ(p.ItemName.mid(0, 5).join(u'|'),
              (QStringList{QString(20, 'A'), QString(20, 'B'), QString(10, 'C'), "A1 name", "S1,  S2"}.join(u'|')));
    EXPECT_EQ(p.SlNo.mid(0, 5).join(u'|'), "1|.  |.  |2|  ");
    EXPECT_EQ(p.Qty.value(4), " ") << "the serial line repeats no figure";

    fill("Plain");
    EXPECT_EQ(p.LineCount, 2);
    EXPECT_EQ(p.ItemName.value(0), name);
}

// Expiry by day prints the day; by month only month and year.
TEST(CounterPrintDates, ExpiryPrintsByDayOrByMonth)
{
    const bool was = AppState.gblnExpiryDateWise;
    for (const auto& [byDay, cell, printed] : {std::tuple{true, "15/Mar/2027", "15/03/27"}, std::tuple{false, "15/Mar/2027", "03/27"},
                                               std::tuple{true, "", ""}, std::tuple{false, "n/a", "n/a"}}) {
        AppState.gblnExpiryDateWise = byDay;
        EXPECT_EQ(sales::SalesPrint::PrintedDate(cell), printed) << cell << " by day " << byDay;
    }
    AppState.gblnExpiryDateWise = was;
}
