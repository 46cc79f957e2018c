// The item month totals kept by the database beside the stock movements: in step with every way
// a movement is written, changed or removed, split by the kinds of vouchers, with several
// sessions writing at once; and the balances on a day read from them.
#include "BooksFixture.h"

#include "books/StockBalances.h"
#include "books/engine/BooksCheck.h"
#include "companydb/MovementKinds.h"
#include "companydb/steps/Steps.h"

#include <QHash>
#include <atomic>

using namespace bookstest;

namespace {

// movement writes to tblStockHistory directly, past the posting code, so in the tests that use it
// the rows of tblItemMonthTotal can come only from the database itself.
class StockTotalsTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        for (qint64 id = 1; id <= 3; ++id)
            addItem(db(), id, "T" + QString::number(id));
    }
    // Movement id on day of item: kind, in, out.
    void movement(qint64 id, const QDate& day, qint64 item, const QString& kind, double in, double out)
    {
        // An invalid day and an item of 0 are stored as NULL. The movement's id serves as the
        // voucher's id too, and all rows share the batch B.
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, QtyOut, BatchUnique) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, 'B')",
                  {id, day.isValid() ? QVariant(day) : QVariant(), kind, id, item ? QVariant(item) : QVariant(), in, out});
    }
    // Returns the month totals that the books check finds out of step, one to a line, and an empty
    // text when they agree, so a failed comparison prints what differs.
    QString monthTotalsOff()
    {
        const books::BooksCheck check = books::CheckBooks(db());
        return check.monthTotals.join('\n');
    }
    // A total column of an item's month, summed over the slots, as a quantity.
    double total(const char* column, qint64 item, const QDate& month)
    {
        // SQL binds values, not names, so the column goes into the text itself. The table counts
        // in units, kStockUnitsPerQty to one of quantity, hence the division.
        return db().scalar(QString("SELECT SUM(%1) FROM tblItemMonthTotal WHERE ItemID = ? AND MonthStart = ?").arg(column),
                           {item, month})
                   .toDouble() /
               companydb::steps::kStockUnitsPerQty;
    }
};
SD_DB_TEST_SUITE(StockTotalsTest);

// A month's totals are filed under its first day.
const QDate kMay(2026, 5, 1), kJune(2026, 6, 1);

}  // namespace

TEST_P(StockTotalsTest, TotalsFollowEveryChangeOfTheMovements)
{
    movement(1, QDate(2026, 5, 3), 1, "Purchase", 10.5, 0);
    movement(2, QDate(2026, 5, 9), 1, "Sales Cash", 0, 2.25);
    movement(3, QDate(2026, 5, 20), 1, "petty sales", 0, 1);  // kinds compare without regard to case
    movement(4, QDate(2026, 5, 21), 1, "sales return", 0.75, 0);
    movement(5, QDate(2026, 5, 31), 1, "Repacking", 3, 4);
    movement(6, QDate(2026, 6, 1), 1, "OpeningStock", 7, 0);  // a kind of no class counts in the totals only
    movement(7, QDate(2026, 6, 2), 2, "Receipt Note", 5, 0);
    movement(8, QDate(), 2, "Sales", 0, 9);  // without a date or an item a movement counts nowhere
    movement(9, QDate(2026, 6, 2), 0, "Sales", 0, 9);
    EXPECT_EQ(monthTotalsOff(), "");
    // May's figures for item 1 worked out by hand: 10.5 + 0.75 + 3 = 14.25 in and 2.25 + 1 + 4 =
    // 7.25 out. The Repacking row counts as an adjustment on both sides.
    const struct {
        const char* column;
        double may;
    } split[] = {{"QtyIn", 14.25},      {"QtyOut", 7.25},     {"PurchaseIn", 10.5}, {"SalesOut", 2.25}, {"PettySalesOut", 1},
                 {"SalesReturnIn", 0.75}, {"AdjustmentIn", 3}, {"AdjustmentOut", 4},  {"SalesIn", 0}};
    for (const auto& s : split)
        EXPECT_DOUBLE_EQ(total(s.column, 1, kMay), s.may) << s.column;
    EXPECT_DOUBLE_EQ(total("QtyIn", 1, kJune), 7);
    EXPECT_DOUBLE_EQ(total("ReceiptNoteIn", 2, kJune), 5);
    // Item 2 has movements with a date in June only; movement 8 has none and must not have opened
    // another month for it.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblItemMonthTotal WHERE ItemID = 2 AND MonthStart <> ?", {kJune}).toInt(), 0);

    // Each change, then the totals against the movements.
    const struct {
        const char* what;
        const char* sql;
        sd::Params params;
    } changes[] = {
        {"a quantity", "UPDATE tblStockHistory SET QtyOut = 3.5 WHERE StockHisId = 2", {}},
        {"a date into the next month", "UPDATE tblStockHistory SET VchDate = ? WHERE StockHisId = 3", {QDate(2026, 6, 15)}},
        {"a kind into another class", "UPDATE tblStockHistory SET VchType = 'Delivery Note' WHERE StockHisId = 2", {}},
        {"an item", "UPDATE tblStockHistory SET ItemID = 3 WHERE StockHisId = 4", {}},
        {"a date given", "UPDATE tblStockHistory SET VchDate = ? WHERE StockHisId = 8", {QDate(2026, 5, 2)}},
        {"a batch only", "UPDATE tblStockHistory SET BatchUnique = 'C' WHERE StockHisId = 1", {}},
        {"several rows at once", "UPDATE tblStockHistory SET QtyIN = QtyIN * 2 WHERE ItemID = 1", {}},
        {"a movement removed", "DELETE FROM tblStockHistory WHERE StockHisId = 5", {}},
        {"several copied in one statement",
         "INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN, QtyOut) "
         "SELECT StockHisId + 100, VchDate, VchType, RefId, ItemID, QtyIN, QtyOut FROM tblStockHistory",
         {}},
        {"an item's movements removed", "DELETE FROM tblStockHistory WHERE ItemID = 1", {}},
    };
    // The changes run in this order on the same rows, each starting from what the earlier ones
    // left, so a new entry in the middle alters the figures expected at the end. Checking after
    // each one names the statement that put the totals out.
    for (const auto& c : changes) {
        db().exec(c.sql, c.params);
        EXPECT_EQ(monthTotalsOff(), "") << c.what;
    }
    // Movement 2, by then a Delivery Note of 3.5, and its copy 102 had both counted here until
    // item 1's movements were deleted.
    EXPECT_DOUBLE_EQ(total("DeliveryNoteOut", 1, kMay), 0) << "gone with its item's movements";
    // Movement 4 brought its 0.75 along when it moved to item 3, and its copy adds the same again.
    // The doubling touched only item 1, after the move.
    EXPECT_DOUBLE_EQ(total("SalesReturnIn", 3, kMay), 1.5);
}

TEST_P(StockTotalsTest, BalancesOnADayFromTheTotalsAgreeWithTheMovements)
{
    // The days sit where whole months and parts of months meet: 30 April and 31 May close a month,
    // 1 May and 1 June open one. On 14 May that day's movements must count and those of the 15th
    // must not.
    const QDate days[] = {QDate(2026, 4, 30), QDate(2026, 5, 1), QDate(2026, 5, 14), QDate(2026, 5, 31), QDate(2026, 6, 1),
                          QDate(2026, 7, 20)};
    qint64 id = 0;
    // Ids and items step together, so the ids divisible by 3 all fall to item 3. It has sales
    // only, and its balance below zero has to come out of the totals as well.
    for (int m = 4; m <= 7; ++m)
        for (int d : {1, 14, 15, 28})
            for (qint64 item = 1; item <= 3; ++item)
                movement(++id, QDate(2026, m, d), item, id % 3 ? "Purchase" : "Sales", id % 3 ? 1.125 * id : 0, id % 3 ? 0 : 0.5 * id);
    for (const QDate& day : days) {
        QHash<qint64, double> moved, fromTotals;
        for (const auto& r : db().rows("SELECT ItemID, SUM(QtyIN - QtyOut) AS Qty FROM tblStockHistory WHERE VchDate <= ? "
                                       "GROUP BY ItemID",
                                       {day}))
            moved.insert(r.id("ItemID"), r.num("Qty"));
        // StockOnHandSql fills this with the values for its text, so each day starts with an empty
        // one.
        sd::Params p;
        for (const auto& r : db().rows(mdlStock::StockOnHandSql(day, p), p))
            fromTotals.insert(r.id("ItemID"), r.num("Qty"));
        // Comparing the counts catches an item found only in the totals, which the loop over moved
        // would not see.
        EXPECT_EQ(fromTotals.keys().size(), moved.keys().size()) << day.toString(Qt::ISODate).toStdString();
        for (auto it = moved.cbegin(); it != moved.cend(); ++it)
            EXPECT_NEAR(fromTotals.value(it.key(), -1), it.value(), 1e-9)
                << "item " << it.key() << " on " << day.toString(Qt::ISODate).toStdString();
    }
}

// Counters saving sales of the same items in the same month at once, each on its own connection:
// the totals come out as the movements, whatever the order (on the server each session writes
// to a slot of its own).
TEST_P(StockTotalsTest, SessionsWritingAtOnceKeepTheTotalsInStep)
{
    // 1,000 of each item is far more than the bills can take: 60 bills with at most 4 of an item
    // make 240.
    for (qint64 item = 1; item <= 3; ++item) {
        auto l = line(item, "", 1000);
        sd::Transaction tx(db());
        mdlStock::PostStockEntry(db(), "Purchase", mdlStock::StockIn, item, QString(), l, QDate(2026, 5, 1), true, false, false,
                                 false);
        tx.commit();
    }
    constexpr int kCounters = 4, kBills = 15;
    // Atomic because the counters raise it from their own threads.
    std::atomic<int> saved{0};
    const QStringList failures = sdtest::runTogether(kCounters, [&](int counter) {
        const std::unique_ptr<sd::Db> own = scratch().openAnother();
        for (int b = 0; b < kBills; ++b) {
            QVector<StockItemClass> lines;
            for (qint64 item = 1; item <= 3; ++item)
                lines << line(item, "", 1 + (b + counter + item) % 4);
            sd::Transaction tx(*own);
            // Each counter numbers its bills within a thousand of its own, so no two sessions
            // write the same voucher.
            mdlStock::PostStockEntries(*own, "Sales", mdlStock::StockOut, 1000 * (counter + 1) + b, QString(), lines,
                                       QDate(2026, 5, 10 + b % 5), true, false, false, false);
            tx.commit();
            ++saved;
        }
    });
    ASSERT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    // Totals and movements would also agree if bills were missing on both sides, so the number
    // saved is checked first.
    ASSERT_EQ(saved.load(), kCounters * kBills);
    EXPECT_EQ(monthTotalsOff(), "");
    // The bills are dated 10 to 14 May, so May's total must hold every sale in the table.
    for (qint64 item = 1; item <= 3; ++item)
        EXPECT_DOUBLE_EQ(total("SalesOut", item, kMay),
                         db().scalar("SELECT SUM(QtyOut) FROM tblStockHistory WHERE ItemID = ? AND VchType = 'Sales'", {item})
                             .toDouble());
    if (isPostgres())
        EXPECT_GT(db().scalar("SELECT COUNT(DISTINCT Slot) FROM tblItemMonthTotal WHERE ItemID = 1").toInt(), 1)
            << "the sessions wrote to one row";
}
