// The stock values of the final accounts at the valuation rates of the connection that asked for
// them: two computers, or two report windows of one computer (each fill on a worker connection of
// its own), valuing the same company by different costings at the same time.
#include "FinalAccountsFixture.h"

#include "books/Stock.h"
#include "core/Settings.h"
#include "reports/accounts/StockValues.h"

namespace fa = reports::accounts;

namespace {

using finalaccts::kQuarterEnd;

// Tea: bought 10 at 5 and 10 at 6, 15 sold: the 5 left are of the second lot. Valued first in,
// first out at purchase rates (the company's costing 1) they are worth 30; at the sales rate 8, 40.
class StockValuationTest : public finalaccts::FinalAccountsTest {
protected:
    void SetUp() override
    {
        FinalAccountsTest::SetUp();
        if (IsSkipped())
            return;
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP) VALUES (1, 'TEA', 'Tea', 4, 8, 10)");
        move(db(), mdlStock::StockIn, 1, 10, 5, QDate(2026, 5, 1));
        move(db(), mdlStock::StockIn, 2, 10, 6, QDate(2026, 5, 2));
        move(db(), mdlStock::StockOut, 1, 15, 5, QDate(2026, 5, 3));
        mdlMain::WriteAppSetting(db(), "INTCOSTINGID", "1");
    }
    static void move(sd::Db& db, int mode, qint64 ref, double qty, double rate, const QDate& day)
    {
        StockItemClass l;
        l.ItemID = 1;
        l.Qty = qty;
        l.PRate = l.CRate = rate;
        l.SRate = 8;
        l.MRP = 10;
        sd::Transaction tx(db);
        mdlStock::PostStockEntry(db, mode == mdlStock::StockIn ? "Purchase" : "Sales", mode, ref, QString(), l, day, true, false,
                                 false, false);
        tx.commit();
    }
    // The balance sheet's closing stock, as on the quarter's end.
    static double closingStock(sd::Db& db)
    {
        const reports::ReportTable t = fa::BalanceSheet(db, AppState.gdtFYStart, kQuarterEnd, false).table;
        const int row = finalaccts::RowOf(t, 5, "CLOSING STOCK");
        return row > 0 ? reports::LeadingNumber(t.text(row, 7).remove(',')) : -1;
    }
    // The stock on the quarter's end at this connection's valuation rates.
    static double valued(sd::Db& db)
    {
        fa::StockQuery q;
        q.date = kQuarterEnd;
        return fa::StockValue(db, q).value_or(-1);
    }
    // A stock report on another computer valuing at the sales rate (costing 3).
    static void salesRateValuation(sd::Db& db) { mdlStock::CalcStockValuationRates(db, 3, kQuarterEnd, false); }
};
SD_DB_TEST_SUITE(StockValuationTest);

}  // namespace

TEST_P(StockValuationTest, ABalanceSheetKeepsItsCostingWhileAnotherComputerValuesByAnother)
{
    // Each computer keeps its own settings.
    const QString a = "COUNTER-A", b = "COUNTER-B";
    AppState.gstrAppExeName = a;
    ASSERT_DOUBLE_EQ(closingStock(db()), 30);
    const std::unique_ptr<sd::Db> other = scratch().openAnother();
    AppState.gstrAppExeName = b;
    salesRateValuation(*other);
    EXPECT_DOUBLE_EQ(valued(*other), 40);
    AppState.gstrAppExeName = a;
    EXPECT_DOUBLE_EQ(closingStock(db()), 30) << "the balance sheet took the other computer's rates";
}

TEST_P(StockValuationTest, TwoReportWindowsReadTheRatesEachComputed)
{
    const std::unique_ptr<sd::Db> first = scratch().openAnother(), second = scratch().openAnother();
    // The first window's statement computes its rates, the second's computes others before the
    // first reads its value.
    ASSERT_TRUE(mdlStock::CalcStockValuationRates(*first, 1, kQuarterEnd, false));
    salesRateValuation(*second);
    EXPECT_DOUBLE_EQ(valued(*first), 30);
    EXPECT_DOUBLE_EQ(valued(*second), 40);
    // The closing stock statement a row of the first window opens is valued as that window valued.
    fa::StockStatementCaller c;
    c.copy = fa::StockStatementCopy::AccountsDisplay;
    c.from = AppState.gdtFYStart;
    c.to = kQuarterEnd;
    const reports::FillResult statement = fa::ShowStockStatement(*first, false, c);
    ASSERT_TRUE(statement.ok);
    const int tea = finalaccts::RowOf(statement.table, 3, "Tea");
    ASSERT_GT(tea, 0);
    EXPECT_EQ(statement.table.text(tea, 8), "30.00");
}

TEST_P(StockValuationTest, RatesAreComputedAgainOnceStockMovedOnAnotherComputer)
{
    const std::unique_ptr<sd::Db> other = scratch().openAnother(), third = scratch().openAnother();
    ASSERT_TRUE(mdlStock::CalcStockValuationRates(db(), 1, kQuarterEnd, false));
    EXPECT_FALSE(mdlStock::CalcStockValuationRates(db(), 1, kQuarterEnd, false)) << "nothing moved";
    // A sale on another computer; a third computer's valuation clears the company's flag.
    move(*other, mdlStock::StockOut, 2, 1, 5, QDate(2026, 5, 4));
    mdlStock::CalcStockValuationRates(*third, 1, kQuarterEnd, false);
    ASSERT_EQ(mdlMain::AppSetting(db(), "DATACHANGED", false, ""), "0");
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 1, kQuarterEnd, false));
    EXPECT_DOUBLE_EQ(valued(db()), 24);
}

TEST_P(StockValuationTest, AValuationFailingHalfWayKeepsTheRatesItHad)
{
    ASSERT_TRUE(mdlStock::CalcStockValuationRates(db(), 3, kQuarterEnd, false));
    db().exec("ALTER TABLE tblItemRates RENAME TO tblItemRatesAway");
    EXPECT_FALSE(mdlStock::CalcStockValuationRates(db(), 1, kQuarterEnd, true));
    db().exec("ALTER TABLE tblItemRatesAway RENAME TO tblItemRates");
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(msgs().last().contains("tblItemRates", Qt::CaseInsensitive)) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(valued(db()), 40) << "the sales rates computed before stay whole";
}

// On the server a sale still being saved when the rates are computed is counted once it is in.
TEST_P(StockValuationTest, ASaleCommittedAfterTheRatesWereComputedIsSeen)
{
    if (!isPostgres())
        GTEST_SKIP() << "one writer at a time on SQLite";
    const std::unique_ptr<sd::Db> counter = scratch().openAnother();
    {
        sd::Transaction tx(*counter);
        move(*counter, mdlStock::StockOut, 3, 1, 5, QDate(2026, 5, 4));
        ASSERT_EQ(counter->scalar("SELECT COUNT(*) FROM tblStockHistory").toInt(), 4);  // the sale is on the server
        ASSERT_TRUE(mdlStock::CalcStockValuationRates(db(), 1, kQuarterEnd, true));
        EXPECT_DOUBLE_EQ(valued(db()), 30);
        tx.commit();
    }
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 1, kQuarterEnd, false));
    EXPECT_DOUBLE_EQ(valued(db()), 24);
}
