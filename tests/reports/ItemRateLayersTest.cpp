// The rebuild of an item's rate layers on both engines: first in, first out over every date by
// the stock valuation's own pass, one unit of work, the layers shown as they were rebuilt.
#include "StatementTest.h"

#include "reports/statements/PartyStatements.h"

#include <QUuid>

using namespace reports::statements;

namespace {

// kItem gets three rate layers in SetUp; kBare has only its item record.
constexpr qint64 kItem = 901, kBare = 902;

class ItemRateLayersTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // inserts would still run.
        if (IsSkipped())
            return;
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP) VALUES (?, 'K1', 'KETTLE', 40, 55, 60), "
                  "(?, 'B1', 'BUCKET', 7, 9, 10)",
                  {kItem, kBare});
        // Three receipts of 6 (balances as a stale valuation left them), then sales of 5 and 4.
        for (int i = 1; i <= 3; ++i)
            db().exec("INSERT INTO tblItemRates (ItemID, Vchdate, VchType, RefID, Qty, QtyBalance, Prate, Crate, SRate, MRP) "
                      "VALUES (?, ?, 'Purchase', ?, 6, 6, ?, ?, 55, 60)",
                      {kItem, QDate(2026, 5, i), i, 40 + i, 41 + i});
        // The sales take 9 of the 18 units received.
        issue(1, QDate(2026, 5, 4), 5);
        issue(2, QDate(2026, 5, 5), 4);
    }
    // Writes the stock history only. The layer balances keep their old figures until a rebuild.
    void issue(qint64 id, const QDate& day, double qty)
    {
        db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyOut, PvalueOut) "
                  "VALUES (?, ?, 'Sales', ?, ?, ?, ?)",
                  {id, day, id, kItem, qty, qty * 40});
    }
    // Ordered by date and then by AutoID, so the oldest layer comes first in the list.
    QVector<double> balances(qint64 item)
    {
        QVector<double> out;
        for (const sd::Row& r : db().rows("SELECT QtyBalance FROM tblItemRates WHERE ItemID = ? ORDER BY Vchdate, AutoID", {item}))
            out << r.num("QtyBalance");
        return out;
    }
};

}  // namespace

TEST_P(ItemRateLayersTest, BalancesFollowTheIssuesOldestLayerFirst)
{
    struct Case {
        double onHand;
        QVector<double> expected;
    };
    // The issues of 9 empty the first layer and take 3 from the second, giving 0, 3, 6 for 9 and
    // for 13 on hand alike. A negative stock empties all layers and stands in the last. The cases
    // share the same rows, so their order matters: 0 on hand expects the figures the -2 case has
    // just left.
    const Case cases[] = {{9, {0, 3, 6}}, {-2, {0, 0, -2}}, {0, {0, 0, -2}}, {13, {0, 3, 6}}};
    for (const Case& c : cases) {
        const reports::ReportTable t = RebuildItemRates(db(), kItem, 1, c.onHand);
        EXPECT_EQ(balances(kItem), c.expected) << c.onHand;
        // The heading and one row for each of the three layers.
        ASSERT_EQ(t.rowCount(), 4);
        // The grid: the layer's figures, the balance written, and the purchase rate for mode 1.
        EXPECT_EQ(t.text(1, 2), "Purchase");
        EXPECT_EQ(t.text(3, 7).toDouble(), c.expected[2]) << c.onHand;
        EXPECT_EQ(t.text(3, 9), "43");
    }
    EXPECT_TRUE(msgs().messages.empty());
    // Mode 2 shows the Crate of the third layer, 41 + 3 = 44, where mode 1 shows its Prate, 40 + 3
    // = 43.
    EXPECT_EQ(RebuildItemRates(db(), kItem, 2, 9).text(3, 9), "44");
    // Issued beyond the layers: the last layer shows the excess.
    issue(3, QDate(2026, 5, 6), 12);
    RebuildItemRates(db(), kItem, 1, 1);
    // Issues are now 5 + 4 + 12 = 21 against 18 received, which leaves -3.
    EXPECT_EQ(balances(kItem), (QVector<double>{0, 0, -3}));
}

TEST_P(ItemRateLayersTest, AnItemWithoutLayersGetsAnOpeningLayerOfNothingFirst)
{
    const reports::ReportTable t = RebuildItemRates(db(), kBare, 1, 5);
    const auto r = db().first("SELECT VchType, RefID, Qty, QtyBalance, Prate, Crate, SRate, MRP FROM tblItemRates WHERE ItemID = ?",
                              {kBare});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->text("VchType"), "Opening");
    EXPECT_EQ(r->num("Qty"), 0);
    // The 5 on hand passed in is not written to the new layer. Its rates match the item record
    // instead: Crate is the 7 given as Prate, and MRP is 10.
    EXPECT_EQ(r->num("QtyBalance"), 0);
    EXPECT_EQ(r->num("Crate"), 7);
    EXPECT_EQ(r->num("MRP"), 10);
    EXPECT_EQ(t.rowCount(), 2);
    RebuildItemRates(db(), 0, 1, 5);
    // Item 0 adds no layer: three of KETTLE and the one just made for BUCKET remain.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblItemRates").toInt(), 4);
}

TEST_P(ItemRateLayersTest, AFailureAfterTheFirstUpdateLeavesEveryLayerAsItWas)
{
    // The trigger must hit the second layer, so that the first has already been updated when the
    // failure comes.
    const qint64 second = db().scalar("SELECT AutoID FROM tblItemRates WHERE ItemID = ? AND RefID = 2", {kItem}).toLongLong();
    // PostgreSQL triggers call a function, while SQLite holds the statements in the trigger
    // itself. The id is put into the text because neither takes bound parameters in a trigger
    // definition.
    if (db().isPostgres()) {
        db().execDdl("CREATE FUNCTION fnFailLayer() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                     "RAISE EXCEPTION 'layer locked'; END $$");
        db().execDdl(QString("CREATE TRIGGER trFailLayer BEFORE UPDATE ON tblItemRates FOR EACH ROW WHEN (OLD.AutoID = %1) "
                             "EXECUTE FUNCTION fnFailLayer()")
                         .arg(second));
    } else {
        db().execDdl(QString("CREATE TRIGGER trFailLayer BEFORE UPDATE ON tblItemRates WHEN OLD.AutoID = %1 BEGIN "
                             "SELECT RAISE(ABORT, 'layer locked'); END")
                         .arg(second));
    }
    RebuildItemRates(db(), kItem, 1, 9);
    // Without a rollback the first layer would read 0 here, as its 6 units are used up.
    EXPECT_EQ(balances(kItem), (QVector<double>{6, 6, 6}));
    // The failure reaches the user as one message that carries the database's own text.
    ASSERT_EQ(msgs().messages.size(), 1u);
    EXPECT_TRUE(msgs().last().contains("layer locked")) << msgs().last().toStdString();
}

SD_DB_TEST_SUITE(ItemRateLayersTest);
