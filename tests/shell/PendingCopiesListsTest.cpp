// Bills copied in from the paired company and not yet posted, in the lists the Explorer and the
// search windows show: the day's cash panel counts them apart from the cash and the sales and
// purchases the books hold, the voucher search and the Edit Window list them as pending, and after
// "Update Migrated" they are ordinary bills everywhere.
#include "maintenance/PendingCopies.h"
#include "shell/editwindow/EditList.h"
#include "shell/explorer/DaySummary.h"
#include "shell/pickers/CustomerCard.h"
#include "shell/search/VoucherSearch.h"
#include "support/TestEnv.h"

namespace pending = sdtest::pending;

namespace {

using pending::Lines;

class PendingCopiesListsTest : public pending::GoldenBooksTest {
protected:
    // The day's figures as the panel shows them, by caption.
    QStringList panel(const QDate& day)
    {
        const shell::DaySummary s = shell::ComputeDaySummary(db(), day, QStringLiteral("#0.00"));
        QStringList out;
        for (int f = 0; f < shell::kDayFigureCount; ++f)
            out << shell::DayFigureCaption(f) + ": " + s.texts[f];
        return out << "Daily Cash Balance: " + s.dailyCashBalance << "Total Cash Balance: " + s.totalCashBalance;
    }
    // The numbers the voucher search finds for a kind (no criteria) and the Edit Window lists.
    QStringList searched(const QString& kind)
    {
        QStringList out;
        for (const shell::search::FoundRow& r : shell::search::Find(db(), kind, {}).rows)
            out << r.cells.value(0);
        return out;
    }
    QStringList editList(const QString& kind)
    {
        const shell::editwin::ListPlan plan = shell::editwin::PlanFor(kind, QDate(2026, 4, 1), QDate(2026, 4, 30));
        QVector<qint64> keys;
        for (const shell::editwin::RowRef& r : shell::editwin::ListKeys(db(), plan))
            keys << r.key;
        const auto cells = shell::editwin::ListCells(db(), plan, keys);
        QStringList out;
        for (qint64 k : keys)
            out << cells.value(k).value(0).toString();
        return out;
    }
};

}  // namespace

TEST_P(PendingCopiesListsTest, CashPanelCountsTheCopiesApartFromTheBooks)
{
    const QStringList saleDay = panel(pending::kDay), purchaseDay = panel(pending::kPurchaseDay);

    pending::CopyBills(db());
    QStringList expectSale = saleDay, expectPurchase = purchaseDay;
    expectSale[shell::CopiesPending] = QStringLiteral("Copies Pending: 1");
    expectPurchase[shell::CopiesPending] = QStringLiteral("Copies Pending: 1");
    EXPECT_EQ(Lines(panel(pending::kDay)), Lines(expectSale));
    EXPECT_EQ(Lines(panel(pending::kPurchaseDay)), Lines(expectPurchase));

    pending::UpdateMigrated(db());
    const QStringList posted = panel(pending::kDay);
    EXPECT_EQ(posted[shell::CopiesPending].toStdString(), "Copies Pending: ");
    EXPECT_EQ(posted[shell::CashSales].toStdString(), "Cash Sales: 618.24");  // the bill and its copy
    EXPECT_EQ(panel(pending::kPurchaseDay)[shell::CashPurchase].toStdString(), "Cash Purchase: 8000.00");
}

TEST_P(PendingCopiesListsTest, SearchAndEditWindowListTheCopiesAsPending)
{
    const pending::Copies c = pending::CopyBills(db());
    const QString sale = c.sale.number + " (pending)", purchase = c.purchase.number + " (pending)";
    EXPECT_TRUE(searched(QStringLiteral("Sales")).contains(sale)) << Lines(searched(QStringLiteral("Sales")));
    EXPECT_EQ(Lines(searched(QStringLiteral("Purchase Cash"))), purchase.toStdString());
    EXPECT_TRUE(editList(QStringLiteral("Sales")).contains(sale)) << Lines(editList(QStringLiteral("Sales")));
    EXPECT_EQ(Lines(editList(QStringLiteral("Purchase Cash"))), purchase.toStdString());
    // Searched by its number, the copy is still found.
    shell::search::Criteria byNumber;
    byNumber.numberOp = shell::search::Equals;
    byNumber.numberFrom = c.sale.number;
    EXPECT_EQ(shell::search::Find(db(), QStringLiteral("Sales"), byNumber).rows.value(0).cells.value(0).toStdString(), sale.toStdString());

    pending::UpdateMigrated(db());
    for (const QStringList& listed : {searched(QStringLiteral("Sales")), searched(QStringLiteral("Purchase Cash")),
                                      editList(QStringLiteral("Sales")), editList(QStringLiteral("Purchase Cash"))})
        EXPECT_EQ(Lines(listed.filter(QStringLiteral("(pending)"))), "");
    EXPECT_TRUE(searched(QStringLiteral("Sales")).contains(c.sale.number)) << Lines(searched(QStringLiteral("Sales")));
    EXPECT_EQ(Lines(editList(QStringLiteral("Purchase Cash"))), c.purchase.number.toStdString());
}

// The customer card's sales (their amount and count by payment mode, their profit and days) are
// the books': a copy counts once "Update Migrated" has posted it.
TEST_P(PendingCopiesListsTest, CustomerCardCountsNoPendingCopy)
{
    const qint64 customer =
        db().scalar("SELECT LedgerID FROM tblSales WHERE VchType = 'Sales' AND MOP = 'CASH' AND InvDate = ?", {pending::kDay}).toLongLong();
    const auto card = [&] {
        QStringList out;
        for (const pickers::CardLine& l : pickers::BuildCustomerCard(db(), customer, QDate(2026, 4, 30), QDate(2026, 4, 1), "#0.00").lines)
            out << l.cells.join(u'|');
        return out;
    };
    const QStringList before = card();
    const auto cash = [](const QStringList& lines) { return Lines(lines.filter(QStringLiteral("Cash Sales"), Qt::CaseInsensitive)); };
    ASSERT_NE(cash(before), "");

    pending::CopyBills(db());
    EXPECT_EQ(Lines(card()), Lines(before));

    pending::UpdateMigrated(db());
    EXPECT_NE(cash(card()), cash(before));
}

SD_DB_TEST_SUITE(PendingCopiesListsTest);
