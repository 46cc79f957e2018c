/*
 * Checks how stock is valued, by posting purchases and sales and reading back the layers and rates
 * they lead to. Purchases leave layers in tblItemRates; a first-in-first-out pass spreads the
 * stock on hand over them, and the valuation turns the result into one rate per item. Movements
 * must be committed before a valuation is asked for. The batch code switch is global state and
 * decides whether the chosen costing or the batches' purchase rates count.
 */
#include "BooksFixture.h"

#include "books/ValuationRates.h"
#include "core/Settings.h"
#include "platform/Registry.h"

#include <random>

using namespace bookstest;

class CostingTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip raised in the base set-up ends only that function, so this one must stop by
        // itself before it uses the database.
        if (IsSkipped())
            return;
        // Stored settings are removed first, so that values left by an earlier run can't steer a
        // test.
        sd::registry::DeleteSetting(AppState.gstrAppExeName, "Settings");
        // The two items differ in all three rates, so an expected value shows which item and which
        // rate it came from.
        addItem(db(), 1, "A1", 4, 8, 10);
        addItem(db(), 2, "B2", 3, 6, 7);
    }
    // Posts one movement in a transaction of its own: mode 1 is a purchase, anything else a sale.
    // The cost rate equals the rate given, while selling rate and MRP stay at 8 and 10.
    void move(int mode, qint64 ref, qint64 item, double qty, double rate, const QDate& d, const QString& batch = "F1")
    {
        auto l = line(item, batch, qty, rate, 8, 10);
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), mode == 1 ? "Purchase" : "Sales", mode, ref, QString(), l, d, true, false, false, false);
        tx.commit();
    }
    // The item's valuation rate as this connection's readers read it.
    double rate(qint64 item)
    {
        // The rate expression and the join it relies on are fetched as SQL text and used as a
        // pair.
        return db().scalar("SELECT " + mdlStock::ValuationRate() + " FROM tblItemMaster i" + mdlStock::ValuationRateJoin() +
                               " WHERE i.ItemID = ?",
                           {item})
            .toDouble();
    }
    // What is left in each layer, oldest first; AutoID settles the order of layers of the same
    // day.
    QVector<double> balances(qint64 item)
    {
        QVector<double> out;
        for (const auto& r : db().rows("SELECT QtyBalance FROM tblItemRates WHERE ItemID = ? ORDER BY Vchdate, AutoID", {item}))
            out << r.num("QtyBalance");
        return out;
    }
};
SD_DB_TEST_SUITE(CostingTest);

// Of 10 at 5 and 10 at 6, 15 are sold: the first layer is used up and 5 remain in the second, so
// the rate is 6.
TEST_P(CostingTest, FifoConsumesTheOldestLayerFirst)
{
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1));
    move(1, 2, 1, 10, 6, QDate(2026, 5, 2));
    move(2, 1, 1, 15, 5, QDate(2026, 5, 3));
    double srate = 0, mrp = 0;
    sd::Transaction tx(db());
    // Besides returning the rate, the call writes the balances that are compared below.
    const double rate = mdlStock::CalcFIFORate(db(), 1, 2, 5, QDate(2026, 6, 1), srate, mrp);
    tx.commit();
    EXPECT_DOUBLE_EQ(rate, 6);
    EXPECT_EQ(balances(1), QVector<double>({0, 5}));
}

// Sales may exceed purchases: 10 bought less 12 sold gives -2, kept in the last layer. Both calls
// return a rate of 0.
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

// An item that never moved gets an "Opening" layer of quantity 0 with the item's own rates: cost 3
// from its Prate and MRP 7. The returned rate is still 0, as it is for item id 0.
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

// The result tells whether rates were worked out anew. That happens on changed data, another
// costing, another date or when forced; otherwise the stored rates stand.
TEST_P(CostingTest, ValuationRecalculatesOnlyWhenSomethingChanged)
{
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1));
    move(1, 2, 1, 10, 6, QDate(2026, 5, 2));
    move(2, 1, 1, 15, 5, QDate(2026, 5, 3));
    const QDate asOn(2026, 6, 1);
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 1, asOn, false));
    EXPECT_DOUBLE_EQ(rate(1), 6);
    EXPECT_DOUBLE_EQ(rate(2), 3);  // its Prate
    // Same costing, same date and no posting since: nothing is done, and the rate from the first
    // call must still be readable.
    EXPECT_FALSE(mdlStock::CalcStockValuationRates(db(), 1, asOn, false));
    EXPECT_DOUBLE_EQ(rate(1), 6);

    // With true the setting is written, with false it is read.
    mdlMain::AppSetting(db(), "DATACHANGED", true, "1");
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 1, asOn, false));
    // The recalculation resets the mark; without that, each later call would do the work again.
    EXPECT_EQ(mdlMain::AppSetting(db(), "DATACHANGED", false, ""), "0");
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 3, asOn, false));  // another criterion
    // Costing 3 takes the selling rate, 8, whatever the layers hold.
    EXPECT_DOUBLE_EQ(rate(1), 8);
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 3, asOn, true));   // forced
    EXPECT_FALSE(mdlStock::CalcStockValuationRates(db(), 3, asOn, false));
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 3, asOn.addDays(1), false));  // another date
    move(2, 2, 1, 1, 5, QDate(2026, 5, 4));  // any posting marks the data changed
    EXPECT_EQ(mdlMain::AppSetting(db(), "DATACHANGED", false, ""), "1");
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 3, asOn, false));
}

// Every costing, batch codes off and on: item 1 (or 3) bought 10 at 5 (cost 5.5) into batch Q1
// and 10 at 6 (cost 6.5) into Q2, then 10 sold from Q1 and 5 from Q2; item 2 never moved.
TEST_P(CostingTest, EachCostingValuesAtItsOwnRates)
{
    // Same rates as item 1, so that one column of expected values can serve both items.
    addItem(db(), 3, "C3", 4, 8, 10);
    const QDate asOn(2026, 6, 1);
    // The reference is moved by ten times the item id, giving 11 and 12 for item 1 and 31 and 32
    // for item 3, so the vouchers of the two items stay apart. The small number also serves as the
    // day in May.
    auto post = [&](qint64 item) {
        sd::Transaction tx(db());
        for (const auto& [ref, batch, qty, prate, crate] :
             {std::tuple{1, "Q1", 10.0, 5.0, 5.5}, std::tuple{2, "Q2", 10.0, 6.0, 6.5}}) {
            auto l = line(item, batch, qty, prate, 8, 10);
            l.CRate = crate;
            mdlStock::PostStockEntry(db(), "Purchase", mdlStock::StockIn, ref + 10 * item, QString(), l, QDate(2026, 5, ref),
                                     true, false, false, false);
        }
        for (const auto& [ref, batch, qty] : {std::tuple{1, "Q1", 10.0}, std::tuple{2, "Q2", 5.0}}) {
            auto l = line(item, batch, qty);
            mdlStock::PostStockEntry(db(), "Sales", mdlStock::StockOut, ref + 10 * item, QString(), l, QDate(2026, 5, 3), true,
                                     false, false, false);
        }
        tx.commit();
    };
    post(1);
    // Switched on between the two postings: item 1 is posted without batch codes, item 3 with
    // them.
    AppState.gblnBatchCode = true;
    post(3);
    // Of 20 bought 15 are sold, leaving 5 from the second purchase. Without batches, costing 0
    // gives the item's Prate of 4, 1 the layer's purchase rate of 6, 2 its cost of 6.5, 3 the
    // selling rate of 8 and 4 the MRP of 10. Item 2 has no movements and falls back on its own
    // rates.
    const struct {
        bool batchCodes;
        int costing;
        double moved, still;  // the rates of the item that moved and of item 2
    } cases[] = {
        {false, 0, 4, 3},   {false, 1, 6, 3},  {false, 2, 6.5, 3}, {false, 3, 8, 6}, {false, 4, 10, 7},
        // The batches' stock-weighted purchase rate whatever the costing: Q2's 5 at 6.
        {true, 0, 6, 3},    {true, 1, 6, 3},   {true, 2, 6, 3},    {true, 3, 6, 3},  {true, 4, 6, 3},
    };
    for (const auto& c : cases) {
        AppState.gblnBatchCode = c.batchCodes;
        // Not forced: the change of costing from case to case has to be enough to bring a
        // recalculation.
        ASSERT_TRUE(mdlStock::CalcStockValuationRates(db(), c.costing, asOn, false)) << c.costing;
        EXPECT_DOUBLE_EQ(rate(c.batchCodes ? 3 : 1), c.moved) << "costing " << c.costing << (c.batchCodes ? " with batches" : "");
        EXPECT_DOUBLE_EQ(rate(2), c.still) << "costing " << c.costing << (c.batchCodes ? " with batches" : "");
    }
}

// The valuation's first-in-first-out pass reads the layers of many items at once; an item's own
// pass (as a sale proposes its cost rate) must come to the same: random receipts and issues of
// six items over May, valued on three days at both layer rates.
TEST_P(CostingTest, FirstInFirstOutOfAllItemsAgreesWithEachItemsOwnPass)
{
    for (qint64 id = 3; id <= 6; ++id)
        addItem(db(), id, "R" + QString::number(id), double(id), 2.0 * id, 3.0 * id);
    // A fixed seed makes the generator give the same sequence of numbers on each run, so a failure
    // can be repeated.
    std::mt19937 random(11);
    for (int k = 1; k <= 80; ++k) {
        const qint64 item = 1 + random() % 6;
        const QDate day(2026, 5, 1 + int(random() % 31));
        auto l = line(item, "F1", 1 + random() % 20, 3 + random() % 7);
        // The cost differs from the purchase rate by 0.5, so a pass that read the wrong column
        // would be noticed.
        l.CRate = l.PRate + 0.5;
        // About two movements in three are receipts. Issues are not limited to the stock at hand,
        // so an item can also run negative.
        const bool in = random() % 3 != 0;
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), in ? "Purchase" : "Sales", in ? mdlStock::StockIn : mdlStock::StockOut, k, QString(), l, day,
                                 true, false, false, false);
        tx.commit();
    }
    for (const QDate& day : {QDate(2026, 5, 6), QDate(2026, 5, 17), QDate(2026, 5, 31)})
        for (const auto& [costing, column] : {std::pair{1, "Prate"}, std::pair{2, "Crate"}}) {
            // Forced, so that the result can't be one stored by an earlier turn of the loop.
            ASSERT_TRUE(mdlStock::CalcStockValuationRates(db(), costing, day, true));
            // Each item's own pass on the layers, as the valuation did before it read them all at once.
            sd::Transaction tx(db());
            // Each layer starts full again, so the item passes don't build on balances left by the
            // valuation. The transaction is not committed, and these changes are undone at the end
            // of each turn.
            db().exec("UPDATE tblItemRates SET QtyBalance = Qty");
            for (const auto& r : db().rows("SELECT ItemID, SUM(QtyIN - QtyOut) AS QOH FROM tblStockHistory WHERE VchDate <= ? "
                                           "GROUP BY ItemID",
                                           {day}))
                mdlStock::RebalanceItemLayers(db(), r.id("ItemID"), r.num("QOH"),
                                              {day, "Vchdate, VchType, RefID, AutoID", true, day});
            for (qint64 item = 1; item <= 6; ++item) {
                // The average of the layer rates weighted by what is left in them. HAVING drops an
                // item whose balances add up to 0, which avoids dividing by zero and leaves the
                // value null.
                const QVariant own = db().scalar(QString("SELECT SUM(%1 * QtyBalance) / SUM(QtyBalance) FROM tblItemRates "
                                                         "WHERE ItemID = ? AND Vchdate <= ? HAVING SUM(QtyBalance) <> 0")
                                                     .arg(column),
                                                 {item, day});
                const double prate = db().scalar("SELECT Prate FROM tblItemMaster WHERE ItemID = ?", {item}).toDouble();
                // Without a usable layer rate the item's Prate is expected, the same fallback as
                // in the valuation.
                const double expected = own.isNull() || own.toDouble() == 0 ? prate : own.toDouble();
                // Compared with a small tolerance, as the two ways may add the same fractions in a
                // different order.
                EXPECT_NEAR(rate(item), expected, 1e-9) << "item " << item << " on " << day.toString(Qt::ISODate).toStdString()
                                                        << " by " << column;
            }
        }
}

// Batches of 10 at 5 and 30 at 7 give (50 + 210) / 40 = 6.5, though costing 4 was asked for. Item
// 2 has no stock and keeps its Prate of 3.
TEST_P(CostingTest, WithBatchCodesTheRateIsTheStockWeightedPurchaseRate)
{
    AppState.gblnBatchCode = true;
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1), "Q1");
    move(1, 2, 1, 30, 7, QDate(2026, 5, 2), "Q2");
    EXPECT_TRUE(mdlStock::CalcStockValuationRates(db(), 4, QDate(), false));
    EXPECT_DOUBLE_EQ(rate(1), 6.5);
    EXPECT_DOUBLE_EQ(rate(2), 3);
}

// The batch quantity follows each insert, update and delete of movements: 10 - 3 = 7, then 10 - 4
// = 6 after the sale is edited, and -4 once the purchase is gone.
TEST_P(CostingTest, TriggersKeepBatchQuantitiesAndRecomputeAll)
{
    AppState.gblnBatchCode = true;
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1), "T1");
    move(2, 1, 1, 3, 5, QDate(2026, 5, 2), "T1");
    EXPECT_DOUBLE_EQ(batchQty(db(), "T1"), 7);
    db().exec("UPDATE tblStockHistory SET QtyOut = 4 WHERE VchType = 'Sales'");
    EXPECT_DOUBLE_EQ(batchQty(db(), "T1"), 6);
    // A wrong quantity is planted on purpose: creating the triggers must also recompute each batch
    // from its movements, back to 6.
    db().exec("UPDATE tblStock SET Qty = 123");
    mdlStock::CreateStockTriggers(db());
    EXPECT_DOUBLE_EQ(batchQty(db(), "T1"), 6);
    db().exec("DELETE FROM tblStockHistory WHERE VchType = 'Purchase'");
    EXPECT_DOUBLE_EQ(batchQty(db(), "T1"), -4);
}

TEST_P(CostingTest, CostRateProposalWithoutPurchasesUsesTheItem)
{
    auto l = line(1, "", 0);
    // The rates are cleared so that the values checked below can come only from the item.
    l.PRate = l.SRate = l.MRP = 0;
    EXPECT_DOUBLE_EQ(mdlStock::GetItemCostRate(db(), l, false), 0);
    EXPECT_DOUBLE_EQ(l.PRate, 4);
    EXPECT_DOUBLE_EQ(l.SRate, 8);
    EXPECT_DOUBLE_EQ(l.MRP, 10);
    EXPECT_EQ(l.RateList.size(), 101);
    move(1, 1, 1, 10, 5, QDate(2026, 5, 1));
    // Opens the layer in full, 10 of 10, before the next proposal draws on it.
    db().exec("UPDATE tblItemRates SET QtyBalance = Qty");
    auto m = line(1, "", 2);
    EXPECT_DOUBLE_EQ(mdlStock::GetItemCostRate(db(), m, true), 5);
    // The proposal has also left the item's valuation rate at 5, where readers of the rate find
    // it.
    EXPECT_DOUBLE_EQ(rate(1), 5);
}

// 2028 is a leap year, so February has 29 days; an invalid date gives 0.
TEST(StockUtilities, DaysInMonthAndSymbols)
{
    EXPECT_EQ(mdlStock::DaysInMonth(QDate(2026, 1, 31)), 31);
    EXPECT_EQ(mdlStock::DaysInMonth(QDate(2028, 2, 15)), 29);
    EXPECT_EQ(mdlStock::DaysInMonth(QDate(2026, 4, 10)), 30);
    EXPECT_EQ(mdlStock::DaysInMonth(QDate()), 0);
    EXPECT_TRUE(mdlStock::HasNoSymbols("AB12"));
    EXPECT_FALSE(mdlStock::HasNoSymbols("AB-12"));
}
