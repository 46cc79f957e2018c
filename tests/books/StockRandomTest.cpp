/*
 * Runs random postings and checks after each committed or refused round that the batch quantities
 * match the movements. run adds six items, then draws a removal, a receipt or an issue per round,
 * in a transaction that is committed, refused by the posting or dropped on purpose. The tests
 * differ in the seed and in the AppState batch settings, which they make before they call run.
 */
#include "BooksFixture.h"

#include <QRandomGenerator>

using namespace bookstest;

// Any sequence of receipts, issues, re-postings and removals keeps every batch's quantity equal
// to the sum of its movements.
class StockRandomTest : public sdtest::DbTest {
protected:
    void run(quint32 seed, int rounds)
    {
        for (int i = 1; i <= 6; ++i)
            addItem(db(), i, QString("IT%1").arg(i), 5, 8, 10, i % 2 == 0);
        // The seed is fixed, so the same build replays the same rounds; a draw added or taken out
        // changes every round after it.
        QRandomGenerator rng(seed);
        int refused = 0;
        const QStringList batches = {"", "B1", "B2", "B1@12.00", "C7"};
        const QStringList types = {"Purchase", "Sales", "Sales Return", "OpeningStock"};
        for (int round = 0; round < rounds; ++round) {
            sd::Transaction tx(db());
            try {
                const QString type = types[rng.bounded(types.size())];
                // The upper bound is left out, so the ids are 1 to 7 and the rounds soon meet
                // vouchers that already have rows.
                const qint64 ref = rng.bounded(1, 8);
                const int what = rng.bounded(10);
                // Of the ten values 0 removes a voucher, 1 to 4 receive and 5 to 9 issue.
                if (what == 0) {
                    StockItemClass empty;
                    mdlStock::PostStockEntry(db(), type, mdlStock::StockRemove, ref, QString(), empty, QDate(2026, 6, 1), true,
                                             false, true, false);
                } else {
                    auto l = line(rng.bounded(1, 7), batches[rng.bounded(batches.size())], rng.bounded(1, 100000) / 1000.0,
                                  5 + rng.bounded(5), 8, 10 + rng.bounded(3));
                    l.BlnExpiry = l.ItemID % 2 == 0;
                    l.ExpiryDate = rng.bounded(2) ? "31/Dec/2027" : "";
                    const int mode = what < 5 ? mdlStock::StockIn : mdlStock::StockOut;
                    mdlStock::PostStockEntry(db(), type, mode, ref, rng.bounded(4) == 0 ? "A" : "", l,
                                             QDate(2026, 6, 1).addDays(rng.bounded(30)), rng.bounded(2) == 0,
                                             rng.bounded(2) == 0, true, rng.bounded(2) == 0);
                }
            } catch (const books::BooksError&) {
                // A refused line (a typed code that belongs to another item) fails its whole save.
                ++refused;
                // tx is still open here, so the quantities must match even with whatever the
                // refused posting had written before it threw.
                ASSERT_EQ(qtyMismatches(db()), 0);
                continue;
            }
            if (rng.bounded(8) == 0)
                continue;  // a save that fails part-way leaves nothing behind
            tx.commit();
            ASSERT_EQ(qtyMismatches(db()), 0) << "round " << round;
        }
        EXPECT_GT(count(db(), "SELECT COUNT(*) FROM tblStockHistory"), 0);
        // Keeps the run meaningful: of 150 rounds fewer than 75 may be refused.
        EXPECT_LT(refused, rounds / 2);
        // The stock view shows the same quantities.
        EXPECT_NEAR(db().scalar("SELECT COALESCE(SUM(QOH), 0) FROM vwStockQty").toDouble(),
                    db().scalar("SELECT COALESCE(SUM(h.QtyIN - h.QtyOut), 0) FROM tblStockHistory h "
                                "WHERE EXISTS (SELECT 1 FROM tblStock s WHERE s.ItemID = h.ItemID AND s.BatchUnique = h.BatchUnique)")
                        .toDouble(),
                    1e-6);
    }
};
SD_DB_TEST_SUITE(StockRandomTest);

TEST_P(StockRandomTest, BatchCodesWithSeveralRates)
{
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    run(4711, 150);
}

TEST_P(StockRandomTest, BatchCodesWithOneRate)
{
    AppState.gblnBatchCode = true;
    run(815, 150);
}

TEST_P(StockRandomTest, WithoutBatchCodes)
{
    run(2026, 150);
}
