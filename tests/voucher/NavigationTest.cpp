#include "voucher/BillNavigation.h"

#include "support/TestEnv.h"

using namespace voucher::navigation;

class NavigationTest : public sdtest::DbTest {
protected:
    void order(qint64 id, const QString& no, const QDate& d, const QString& computer, const QString& type = "SalesOrder")
    {
        db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, InvDate, VchType, ComputerName) VALUES (?, ?, ?, ?, ?, ?)",
                  {id, no, id, d, type, computer});
    }
    static QStringList texts(const QVector<BillEntry>& l)
    {
        QStringList out;
        for (const BillEntry& e : l)
            out << e.text;
        return out;
    }
};
SD_DB_TEST_SUITE(NavigationTest);

// The order list: "<New>", then this computer's orders of the kind from the date on, numbers
// descending as text; all computers' without the filter. Stepping goes to the next id either way.
TEST_P(NavigationTest, OrderListAndStepping)
{
    const QDate d(2026, 6, 15);
    order(1, "9", d, "DESK1");
    order(2, "10", d, "DESK1");
    order(3, "11", d, "DESK2");
    order(4, "8", d.addDays(-1), "DESK1");
    order(5, "12", d, "DESK1", "PurchaseOrder");
    order(6, "13", d, "DESK1");
    const NavigationConfig& cfg = navigationFor(NavWindow::Order);
    EXPECT_EQ(texts(BillList(db(), cfg, "SalesOrder", d, "DESK1")), QStringList({"<New>", "9", "13", "10"}));
    EXPECT_EQ(texts(BillList(db(), cfg, "SalesOrder", d, QString())), QStringList({"<New>", "9", "13", "11", "10"}));
    EXPECT_EQ(BillList(db(), cfg, "SalesOrder", d, "DESK1").value(1).id, 1);

    EXPECT_EQ(Step(db(), cfg, "SalesOrder", 2, true), std::optional<qint64>(3));
    EXPECT_EQ(Step(db(), cfg, "SalesOrder", 3, true), std::optional<qint64>(4));
    EXPECT_EQ(Step(db(), cfg, "SalesOrder", 4, true), std::optional<qint64>(6));  // past the other kind's 5
    EXPECT_EQ(Step(db(), cfg, "SalesOrder", 3, false), std::optional<qint64>(2));
    EXPECT_EQ(Step(db(), cfg, "SalesOrder", 7, true), std::nullopt);
    EXPECT_EQ(Step(db(), cfg, "SalesOrder", 1, false), std::nullopt);
}

// The purchase column shows number, party and amount, sorted by its sort number first, and its
// number search finds any date and computer; the counter column offers its three fixed entries.
TEST_P(NavigationTest, PurchaseAndCounterColumns)
{
    const QDate d(2026, 6, 15);
    db().exec("INSERT INTO tblPurchase (InvId, InvNo, AutoNumber, InvDate, VchType, Party, BillAmount, SortNumber, "
              "GuidPurch) VALUES (1, 'A-17', 1, ?, 'Purchase', 'SUPPLIER A', 240.5, 2, 'g1'), "
              "(2, 'B-3', 2, ?, 'Purchase', 'SUPPLIER B', 100, 1, 'g2')",
              {d, d.addDays(-30)});
    const NavigationConfig& p = navigationFor(NavWindow::Purchase);
    EXPECT_EQ(texts(BillList(db(), p, "Purchase", d.addDays(-60), QString())),
              QStringList({"<New>", "B-3 - SUPPLIER B - 100", "A-17 - SUPPLIER A - 240.5"}));
    EXPECT_EQ(texts(SearchByNumber(db(), p, "Purchase", "17")), QStringList({"A-17 - SUPPLIER A - 240.5"}));
    EXPECT_EQ(SearchByNumber(db(), p, "Purchase", "").size(), 2);
    EXPECT_EQ(SearchByNumber(db(), p, "Purchase", "x' OR '1'='1").size(), 0);
    // The user's own wild cards match themselves.
    EXPECT_EQ(SearchByNumber(db(), p, "Purchase", "%").size(), 0);
    EXPECT_EQ(SearchByNumber(db(), p, "Purchase", "_").size(), 0);

    db().exec("INSERT INTO tblSales (InvId, InvNo, AutoNum, InvDate, VchType, ComputerName) "
              "VALUES (1, '5', 5, ?, 'POS Billing', 'DESK1')",
              {d});
    EXPECT_EQ(texts(BillList(db(), navigationFor(NavWindow::Counter), "POS Billing", d, "DESK1")),
              QStringList({"<New>", "<PrevBill>", "<NextBill>", "5"}));
}
