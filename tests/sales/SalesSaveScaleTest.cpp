// Saving at shop scale: the statements a save sends do not grow with its lines, and counters
// saving at once never duplicate a number nor leave half a bill.
#include "SalesFixture.h"

#include <atomic>

using namespace salestest;
using sales::SalesSave;

class SalesSaveScaleTest : public SalesDbTest {
protected:
    // Items 10 .. 10 + n - 1, each with 1000 in stock.
    void stockedItems(int n)
    {
        for (int i = 0; i < n; ++i) {
            addItem(db(), 10 + i, QString("S%1").arg(10 + i), 10);
            receive(db(), 10 + i, 1000, 1000 + i);
        }
    }
    // A bill of `lines` lines of items first .. first + span - 1, 2 of each.
    static void fill(sales::SalesBill& b, sd::Db& conn, VchTypeClass& type, int lines, int first, int span)
    {
        b.clear();
        b.VchDate = AppState.gdtAppDate;
        b.VchNo = "1";
        b.PartyID = 100;
        b.Party = "<GENERAL CUSTOMER>";
        b.TaxModeIdx = sales::TaxVAT;
        type.blnEditMode = false;
        for (int i = 0; i < lines; ++i) {
            const int r = b.msg.rows() - 1;
            ASSERT_TRUE(sales::SalesLines(conn, b, type).FillItemInteli(r, QString("S%1").arg(first + i % span)));
            b.msg.setText(r, sales::colQty, "2");
        }
        sales::SalesCalc(b, type).CalcAmounts();
    }
    qint64 tripsOfSave(int lines)
    {
        fill(bill, db(), vch, lines, 10, 50);
        const qint64 before = db().roundTrips();
        EXPECT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
        return db().roundTrips() - before;
    }
};
SD_DB_TEST_SUITE(SalesSaveScaleTest);

TEST_P(SalesSaveScaleTest, ABillOfFiftyLinesTakesNoMoreRoundTripsThanOneOfFive)
{
    stockedItems(50);
    // Each size once first: a statement text is prepared on its first use on the connection.
    tripsOfSave(5);
    tripsOfSave(50);
    const qint64 five = tripsOfSave(5);
    const qint64 fifty = tripsOfSave(50);
    EXPECT_EQ(fifty, five);
    if (isPostgres()) {
        EXPECT_LE(fifty, 15);
    }
    // All four bills are whole: lines, movements and balanced postings.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 4);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 110);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Sales'"), 110);
    EXPECT_DOUBLE_EQ(onHand(db(), 10), 1000 - 4 * 2);
    EXPECT_DOUBLE_EQ(onHand(db(), 59), 1000 - 2 * 2);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}

// Six counters each save four bills at once, half of them selling the same items and half
// their own: every bill is saved whole under a number of its own, the running numbers have no
// gap, and the stock comes down by exactly what was sold.
TEST_P(SalesSaveScaleTest, CountersSavingAtOnceNeverDuplicateANumberNorHalfSaveABill)
{
    stockedItems(20);
    constexpr int kCounters = 6, kBills = 4, kLines = 5;
    QStringList problems;
    sdtest::MessagesTold told;
    std::atomic<int> saved{0};
    problems << sdtest::runTogether(kCounters, [&](int c) {
        auto conn = scratch().openAnother();
        VchTypeClass type;
        type.VchTypeID = 1;
        mdlStock::FillVchTypeClass(*conn, 1, type);
        for (int i = 0; i < kBills; ++i) {
            sales::SalesBill b;
            // Even counters share items 10..14; odd ones sell their own.
            fill(b, *conn, type, kLines, c % 2 == 0 ? 10 : 15 + c / 2 * kLines, kLines);
            if (SalesSave(*conn, b, type).SaveupdateTrans(false) == SalesSave::Result::Saved)
                ++saved;
        }
    });
    problems << told.stop();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(" | ").toStdString();
    constexpr int kAll = kCounters * kBills;
    EXPECT_EQ(saved.load(), kAll);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), kAll);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvId) FROM tblSales"), kAll);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvNo) FROM tblSales"), kAll);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT AutoNum) FROM tblSales"), kAll);
    EXPECT_EQ(count(db(), "SELECT MIN(AutoNum) FROM tblSales"), 1);
    EXPECT_EQ(count(db(), "SELECT MAX(AutoNum) FROM tblSales"), kAll);
    // Every bill has its lines, movements and postings, and nothing hangs without a bill.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales s WHERE (SELECT COUNT(*) FROM tblSalesItem i "
                          "WHERE i.InvID = s.InvId) <> ?",
                    {kLines}),
              0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem i WHERE NOT EXISTS (SELECT 1 FROM tblSales s "
                          "WHERE s.InvId = i.InvID)"),
              0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Sales'"), kAll * kLines);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales s WHERE NOT EXISTS (SELECT 1 FROM tblVoucher v "
                          "WHERE v.TrType = 'Sales' AND v.Particulars = CAST(s.InvId AS TEXT))"),
              0);
    EXPECT_NEAR(journalImbalance(), 0, 1e-6);
    // Items 10..14 went out with three counters' four bills; item 15 with counter 1's.
    EXPECT_DOUBLE_EQ(onHand(db(), 10), 1000 - 3 * kBills * 2);
    EXPECT_DOUBLE_EQ(onHand(db(), 15), 1000 - kBills * 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblStock WHERE ItemID = 10").toDouble(), 1000 - 3 * kBills * 2);
}
