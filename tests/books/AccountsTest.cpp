#include "BooksFixture.h"

#include <QRandomGenerator>

using namespace bookstest;

class AccountsTest : public sdtest::DbTest {
protected:
    qint64 post(const QString& type, qint64 dr, qint64 cr, const QString& id, double amount, const QString& narr = {},
                qint64 salesman = 0, int optional = 0, const QDate& d = QDate(2026, 6, 15))
    {
        sd::Transaction tx(db());
        const qint64 r = mdlAccounts::PostAccounts(db(), type, d, dr, cr, id, "N-" + id, amount, narr, salesman, optional);
        tx.commit();
        return r;
    }
    // Vouchers whose debits and credits differ, and the difference over the whole journal.
    int unbalancedVouchers()
    {
        return count(db(), "SELECT COUNT(*) FROM (SELECT TrType, TrID FROM tblVoucher GROUP BY TrType, TrID "
                           "HAVING ABS(SUM(AmountD) - SUM(AmountC)) > 0.00001) x");
    }
    double journalDifference()
    {
        return db().scalar("SELECT COALESCE(SUM(AmountD) - SUM(AmountC), 0) FROM tblVoucher").toDouble();
    }
};
SD_DB_TEST_SUITE(AccountsTest);

TEST_P(AccountsTest, APairOfMirroredRows)
{
    const qint64 mainId = post("Sales", 100, 1, "7", 250.5, "counter sale", 3);
    const auto rows = db().rows("SELECT MainID, TrID, DrLID, CrLID, AmountD, AmountC, Narration, UserNarration, SalesManID, "
                                "SortOrder, Optional, TrDate FROM tblVoucher ORDER BY MainID");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].id("MainID"), mainId);
    EXPECT_EQ(rows[0].integer("TrID"), 1);
    EXPECT_EQ(rows[1].integer("TrID"), 1);
    EXPECT_EQ(rows[0].integer("DrLID"), 100);
    EXPECT_EQ(rows[0].integer("CrLID"), 1);
    EXPECT_DOUBLE_EQ(rows[0].num("AmountD"), 250.5);
    EXPECT_DOUBLE_EQ(rows[0].num("AmountC"), 0);
    EXPECT_EQ(rows[1].integer("DrLID"), 1);
    EXPECT_EQ(rows[1].integer("CrLID"), 100);
    EXPECT_DOUBLE_EQ(rows[1].num("AmountC"), 250.5);
    EXPECT_EQ(rows[1].text("Narration"), "N-7");
    EXPECT_EQ(rows[1].text("UserNarration"), "counter sale");
    EXPECT_EQ(rows[0].integer("SalesManID"), 3);
    EXPECT_EQ(rows[0].integer("SortOrder"), 0);
    EXPECT_EQ(rows[0].date("TrDate"), QDate(2026, 6, 15));
}

TEST_P(AccountsTest, NegativeSwapsZeroWritesNothingAndDefaultsApply)
{
    EXPECT_EQ(post("Journal", 100, 1, "1", 0), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    post("Journal", 100, 1, "1", -50, QString(200, u'x'));
    auto r = db().first("SELECT DrLID, CrLID, AmountD, UserNarration, SalesManID FROM tblVoucher WHERE AmountD > 0");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer("DrLID"), 1);
    EXPECT_EQ(r->integer("CrLID"), 100);
    EXPECT_DOUBLE_EQ(r->num("AmountD"), 50);
    EXPECT_EQ(r->text("UserNarration").size(), 199);
    EXPECT_EQ(r->integer("SalesManID"), 1);
    post("Journal", 100, 1, "2", 5, QString(199, u'y'));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE LENGTH(UserNarration) = 199"), 4);
}

// A TrID ties the two rows of one posting together; no user reads it as a running number, so
// the engine numbers it across all types and no two postings share one.
TEST_P(AccountsTest, EveryPostingIsAPairUnderATrIdOfItsOwn)
{
    post("Sales", 100, 1, "1", 10);
    post("Receipt", 3, 100, "1", 10);
    post("Sales", 100, 1, "2", 10);
    post("Brand New Type", 3, 1, "1", 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 8);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT TrID) FROM tblVoucher"), 4);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM (SELECT TrID FROM tblVoucher GROUP BY TrID HAVING COUNT(*) = 2 "
                          "AND COUNT(DISTINCT TrType) = 1 AND SUM(AmountD) = SUM(AmountC)) t"),
              4);
}

TEST_P(AccountsTest, DeleteCoversBothFormsOfTheTypeName)
{
    post("Sales Return", 6, 100, "4", 10);
    post("SalesReturn", 6, 100, "4", 20);
    post("Sales Return", 6, 100, "5", 30);
    post("Sales", 100, 1, "4", 40);
    {
        sd::Transaction tx(db());
        mdlAccounts::DeleteAccounts(db(), "Sales Return", "4");
        tx.commit();
    }
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '4'"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '4' AND TrType = 'Sales'"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '5'"), 2);
}

TEST_P(AccountsTest, BalancesLeaveOptionalRowsOut)
{
    post("Delivery Note", 200, 1, "1", 70, {}, 0, 1);
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 200, QDate(2026, 12, 31)), "0.00");
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 200), 0);
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (200, 'Party', 'PARTY', 10)");
    post("Sales", 200, 1, "1", 100, {}, 0, 0, QDate(2026, 6, 1));
    post("Receipt", 3, 200, "1", 40, {}, 0, 0, QDate(2026, 6, 20));
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 200), 60);
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 200, QDate(2026, 6, 10)), 100);
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 200, QDate(2026, 6, 10)), "100.00  Dr");
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 200, QDate(2026, 6, 30)), "60.00  Dr");
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 3, QDate(2026, 6, 30)), "40.00  Dr");
    post("Journal", 1, 200, "9", 60);
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 200, QDate(2026, 6, 30)), "0.00  Cr");
    EXPECT_EQ(mdlAccounts::GetLedgerName(db(), 200), "PARTY");
    EXPECT_EQ(mdlAccounts::GetLedgerName(db(), 999), "");
}

TEST(VoucherNumbers, NumericPartOfAVoucherNumber)
{
    QString no = "INV-0012/A";
    EXPECT_EQ(mdlAccounts::GetVchNumber(no, "INV"), 12);
    EXPECT_EQ(no, "-0012/A");
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("12345678901"), QString()), 0);
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("2147483647"), QString()), 0);
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("2147483646"), QString()), 2147483646);
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("AB-77"), QString()), 77);
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString(""), QString("X")), 0);
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("S1S1S1"), QString("S1")), 1);  // at most two removals for a 2-letter prefix
}

TEST_P(AccountsTest, BooksBalanceAfterRandomPostingsAndDeletions)
{
    QRandomGenerator rng(20260615);
    const QStringList types = {"Sales", "Purchase", "Sales Return", "SalesReturn", "Receipt", "Journal"};
    for (int round = 0; round < 120; ++round) {
        sd::Transaction tx(db());
        const QString type = types[rng.bounded(types.size())];
        const QString id = QString::number(rng.bounded(1, 15));
        if (rng.bounded(4) == 0) {
            mdlAccounts::DeleteAccounts(db(), type, id);
        } else {
            for (int i = 0, n = rng.bounded(1, 6); i < n; ++i) {
                const double amount = (rng.bounded(-50000, 200000)) / 100.0;
                mdlAccounts::PostAccounts(db(), type, QDate(2026, 6, 1).addDays(rng.bounded(60)), rng.bounded(1, 120),
                                          rng.bounded(1, 120), id, "V" + id, amount, {}, 0, rng.bounded(3) == 0 ? 1 : 0);
            }
        }
        tx.commit();
        ASSERT_EQ(unbalancedVouchers(), 0) << "round " << round;
    }
    EXPECT_GT(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_NEAR(journalDifference(), 0, 1e-6);
    // Every ledger's debit balances add up to nothing.
    double total = 0;
    for (const auto& r : db().rows("SELECT DISTINCT DrLID FROM tblVoucher"))
        total += mdlAccounts::LedgerBalance(db(), r.id("DrLID"));
    EXPECT_NEAR(total, 0, 1e-6);
    // Per voucher (type and id) as well.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM (SELECT TrType, Particulars FROM tblVoucher GROUP BY TrType, Particulars "
                          "HAVING ABS(SUM(AmountD) - SUM(AmountC)) > 0.00001) x"),
              0);
}

TEST_P(AccountsTest, AFailedSaveLeavesNoPostings)
{
    try {
        sd::Transaction tx(db());
        mdlAccounts::PostAccounts(db(), "Sales", QDate(2026, 6, 15), 100, 1, "1", "1", 10);
        db().exec("INSERT INTO tblNoSuchTable VALUES (1)");
        tx.commit();
    } catch (const sd::DbError&) {
    }
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
}
