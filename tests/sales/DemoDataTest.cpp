// The demo company a new user bills from: items in stock and customers.
#include "sales/demo/DemoData.h"
#include "support/TestEnv.h"

class DemoDataTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(DemoDataTest);

TEST_P(DemoDataTest, ItemsHaveOpeningStockAndCustomersAreListed)
{
    sales::demo::SeedDemoCompany(db());
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblItemMaster WHERE ItemCode IN ('1001','1002','1003','1004','1005','1006')").toInt(), 6);
    // The stock is summed per item, so a quantity of 100 may be spread over several tblStock rows.
    // An item without a stock row drops out of the join and makes the count of six fail.
    const auto stock = db().rows("SELECT i.ItemCode, SUM(s.Qty) AS Qty FROM tblItemMaster i JOIN tblStock s ON s.ItemID = i.ItemID "
                                 "GROUP BY i.ItemCode ORDER BY i.ItemCode");
    ASSERT_EQ(stock.size(), 6);
    for (const auto& r : stock)
        EXPECT_DOUBLE_EQ(r.num("Qty"), 100.0) << r.text("ItemCode").toStdString();
    // Leaves out ledgers of the group numbered 101 or lower, so exactly two above them must exist.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblLedger WHERE AccountGroupID = 10 AND LID > 101").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT DEFTAXMODEID FROM tblVchType WHERE VchTypeID = 1").toInt(), 1);
}
