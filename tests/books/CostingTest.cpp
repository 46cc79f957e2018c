#include "BooksFixture.h"

#include "core/Settings.h"
#include "platform/Registry.h"

using namespace bookstest;

class CostingTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        sd::registry::DeleteSetting(AppState.gstrAppExeName, "Settings");
        addItem(db(), 1, "A1", 4, 8, 10);
        addItem(db(), 2, "B2", 3, 6, 7);
    }
    void move(int mode, qint64 ref, qint64 item, double qty, double rate, const QDate& d, const QString& batch = "F1")
    {
        auto l = line(item, batch, qty, rate, 8, 10);
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), mode == 1 ? "Purchase" : "Sales", mode, ref, QString(), l, d, true, false, false, false);
        tx.commit();
    }
    QVector<double> balances(qint64 item)
    {
        QVector<double> out;
        for (const auto& r : db().rows("SELECT QtyBalance FROM tblItemRates WHERE ItemID = ? ORDER BY Vchdate, AutoID", {item}))
            out << r.num("QtyBalance");
        return out;
    }
};
SD_DB_TEST_SUITE(CostingTest);

TEST_P(CostingTest, FifoConsumesTheOldestLayerFirst)
{
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1));
    move(1, 2, 1, 10, 6, QDate(2026, 5, 2));
    move(2, 1, 1, 15, 5, QDate(2026, 5, 3));
    double srate = 0, mrp = 0;
    sd::Transaction tx(db());
    const double rate = mdlStock::CalcFIFORate(db(), 1, 2, 5, QDate(2026, 6, 1), srate, mrp);
    tx.commit();
    EXPECT_DOUBLE_EQ(rate, 6);
    EXPECT_EQ(balances(1), QVector<double>({0, 5}));
}

TEST_P(CostingTest, OverIssuedItemShowsANegativeLastLayer)
{
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1));
    move(2, 1, 1, 12, 5, QDate(2026, 5, 3));
    double srate = 0, mrp = 0;
    EXPECT_DOUBLE_EQ(mdlStock::CalcFIFORate(db(), 1, 1, 1, QDate(2026, 6, 1), srate, mrp), 0);
    EXPECT_EQ(balances(1), QVector<double>({-2}));
    // Nothing in stock: every layer 0 except the last, which holds the stock on hand.
    EXPECT_DOUBLE_EQ(mdlStock::CalcFIFORate(db(), 1, 1, -2, QDate(2026, 6, 1), srate, mrp), 0);
    EXPECT_EQ(balances(1), QVector<double>({-2}));
}

TEST_P(CostingTest, ItemWithoutLayersGetsAZeroOpeningLayer)
{
    double srate = 0, mrp = 0;
    EXPECT_DOUBLE_EQ(mdlStock::CalcFIFORate(db(), 2, 1, 0, QDate(2026, 6, 1), srate, mrp), 0);
    auto r = db().first("SELECT VchType, Qty, Prate, Crate, SRate, MRP FROM tblItemRates WHERE ItemID = 2");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text("VchType"), "Opening");
    EXPECT_DOUBLE_EQ(r->num("Qty"), 0);
    EXPECT_DOUBLE_EQ(r->num("Crate"), 3);
    EXPECT_DOUBLE_EQ(r->num("MRP"), 7);
    EXPECT_DOUBLE_EQ(mdlStock::CalcFIFORate(db(), 0, 1, 0, QDate(2026, 6, 1), srate, mrp), 0);
}

TEST_P(CostingTest, ValuationRecalculatesOnlyWhenSomethingChanged)
{
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1));
    move(1, 2, 1, 10, 6, QDate(2026, 5, 2));
    move(2, 1, 1, 15, 5, QDate(2026, 5, 3));
    const QDate asOn(2026, 6, 1);
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 1, asOn, false));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT TempRate FROM tblItemMaster WHERE ItemID = 1").toDouble(), 6);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT TempRate FROM tblItemMaster WHERE ItemID = 2").toDouble(), 3);  // its Prate
    db().exec("UPDATE tblItemMaster SET TempRate = 99");
    EXPECT_FALSE(mdlStock::CalcStockValuationRates(db(), 1, asOn, false));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT TempRate FROM tblItemMaster WHERE ItemID = 1").toDouble(), 99);

    mdlMain::AppSetting(db(), "DATACHANGED", true, "1");
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 1, asOn, false));
    EXPECT_EQ(mdlMain::AppSetting(db(), "DATACHANGED", false, ""), "0");
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 3, asOn, false));  // another criterion
    EXPECT_DOUBLE_EQ(db().scalar("SELECT TempRate FROM tblItemMaster WHERE ItemID = 1").toDouble(), 8);
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 3, asOn, true));   // forced
}

TEST_P(CostingTest, WithBatchCodesTheRateIsTheStockWeightedPurchaseRate)
{
    AppState.gblnBatchCode = true;
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1), "Q1");
    move(1, 2, 1, 30, 7, QDate(2026, 5, 2), "Q2");
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 4, QDate(), false));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT TempRate FROM tblItemMaster WHERE ItemID = 1").toDouble(), 6.5);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT TempRate FROM tblItemMaster WHERE ItemID = 2").toDouble(), 3);
}

TEST_P(CostingTest, TriggersKeepBatchQuantitiesAndRecomputeAll)
{
    AppState.gblnBatchCode = true;
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1), "T1");
    move(2, 1, 1, 3, 5, QDate(2026, 5, 2), "T1");
    EXPECT_DOUBLE_EQ(batchQty(db(), "T1"), 7);
    db().exec("UPDATE tblStockHistory SET QtyOut = 4 WHERE VchType = 'Sales'");
    EXPECT_DOUBLE_EQ(batchQty(db(), "T1"), 6);
    db().exec("UPDATE tblStock SET Qty = 123");
    mdlStock::CreateStockTriggers(db());
    EXPECT_DOUBLE_EQ(batchQty(db(), "T1"), 6);
    db().exec("DELETE FROM tblStockHistory WHERE VchType = 'Purchase'");
    EXPECT_DOUBLE_EQ(batchQty(db(), "T1"), -4);
}

TEST_P(CostingTest, CostRateProposalWithoutPurchasesUsesTheItem)
{
    auto l = line(1, "", 0);
    l.PRate = l.SRate = l.MRP = 0;
    EXPECT_DOUBLE_EQ(mdlStock::GetItemCostRate(db(), l, false), 0);
    EXPECT_DOUBLE_EQ(l.PRate, 4);
    EXPECT_DOUBLE_EQ(l.SRate, 8);
    EXPECT_DOUBLE_EQ(l.MRP, 10);
    EXPECT_EQ(l.RateList.size(), 101);
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1));
    db().exec("UPDATE tblItemRates SET QtyBalance = Qty");
    auto m = line(1, "", 2);
    EXPECT_DOUBLE_EQ(mdlStock::GetItemCostRate(db(), m, true), 5);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT TempRate FROM tblItemMaster WHERE ItemID = 1").toDouble(), 5);
}

TEST(StockUtilities, DaysInMonthAndSymbols)
{
    EXPECT_EQ(mdlStock::DaysInMonth(QDate(2026, 1, 31)), 31);
    EXPECT_EQ(mdlStock::DaysInMonth(QDate(2028, 2, 15)), 29);
    EXPECT_EQ(mdlStock::DaysInMonth(QDate(2026, 4, 10)), 30);
    EXPECT_EQ(mdlStock::DaysInMonth(QDate()), 0);
    EXPECT_TRUE(mdlStock::HasNoSymbols("AB12"));
    EXPECT_FALSE(mdlStock::HasNoSymbols("AB-12"));
}
