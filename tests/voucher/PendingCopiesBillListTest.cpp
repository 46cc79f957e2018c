// The voucher windows' lists of saved bills (the sales window's F3 list and typed search, the
// purchase window's list) show a bill copied in from the paired company and not yet posted as
// pending, and as an ordinary bill once "Update Migrated" has posted it.
#include "maintenance/PendingCopies.h"
#include "sales/engine/SalesSearch.h"
#include "support/TestEnv.h"
#include "voucher/BillNavigation.h"

namespace pending = sdtest::pending;
namespace nav = voucher::navigation;

namespace {

using pending::Lines;

class PendingCopiesBillListTest : public pending::GoldenBooksTest {
protected:
    static QStringList texts(const QVector<sales::ListEntry>& entries)
    {
        QStringList out;
        for (const auto& e : entries)
            out << e.text;
        return out;
    }
    QStringList lists(const pending::Copies& c)
    {
        QStringList out = texts(sales::search::FillBillList(db(), QStringLiteral("Sales"), pending::kDay, QString()));
        out += texts(sales::search::SearchBills(db(), QStringLiteral("Sales"), c.sale.number));
        for (const nav::BillEntry& e : nav::BillList(db(), nav::navigationFor(nav::NavWindow::Purchase), c.purchase.type,
                                                     pending::kPurchaseDay, QString()))
            out << e.text;
        return out;
    }
};

}  // namespace

TEST_P(PendingCopiesBillListTest, CopiesAreListedAsPendingUntilPosted)
{
    const pending::Copies c = pending::CopyBills(db());
    const QStringList shown = lists(c);
    const QString sale = c.sale.number + " (pending) - <GENERAL CUSTOMER> - 309.12";
    EXPECT_EQ(Lines(shown.filter(QStringLiteral("(pending)"))),
              Lines({sale, sale, c.purchase.number + " (pending) - MEGA - 4000"}));
    EXPECT_EQ(shown.count(QStringLiteral("1 - <GENERAL CUSTOMER> - 309.12")), 1) << Lines(shown);  // the bill it was copied from

    pending::UpdateMigrated(db());
    const QStringList posted = lists(c);
    EXPECT_EQ(Lines(posted.filter(QStringLiteral("(pending)"))), "");
    EXPECT_EQ(posted.count(c.sale.number + " - <GENERAL CUSTOMER> - 309.12"), 2) << Lines(posted);
    EXPECT_TRUE(posted.contains(c.purchase.number + " - MEGA - 4000")) << Lines(posted);
}

SD_DB_TEST_SUITE(PendingCopiesBillListTest);
