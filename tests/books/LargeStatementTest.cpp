// Statements that change tens of thousands of journal rows at once, as a clean-up of old vouchers
// or a ledger merge does, on a company with a large journal.
#include "BooksFixture.h"
#include "support/BenchJournal.h"

class LargeStatementTest : public sdtest::DbTest {
protected:
    // A ledger's balance from its rows, beside the one the books read from its day totals.
    double journalBalance(qint64 lid)
    {
        return db().scalar("SELECT COALESCE(SUM(AmountD - AmountC), 0) FROM tblVoucher WHERE DrLID = ? AND Optional = 0",
                           {lid})
            .toDouble();
    }
    int rows(const QString& where) { return db().scalar("SELECT COUNT(*) FROM tblVoucher WHERE " + where).toInt(); }
};
SD_DB_TEST_SUITE(LargeStatementTest);

// 120,000 journal rows, the fewest that hold both statements: a statement's own undo journal
// outgrows what SQLite keeps in memory well before that (a million rows take minutes on the
// server, which adds nothing here).
TEST_P(LargeStatementTest, DeletingAndMovingTensOfThousandsOfPostingsKeepsTheBooksBalanced)
{
    constexpr int kPairs = 60000;
    // Of every pair one row debits the cash ledger 3 or one of 200 parties and credits ledger 1,
    // the busiest, and the other mirrors it, over two years of days.
    sdtest::JournalShape shape;
    shape.firstPair = 1;
    shape.lastPair = kPairs;
    shape.firstDay = QDate(2024, 7, 1);
    shape.day = QStringLiteral("x % 730");
    shape.debit = QStringLiteral("CASE WHEN x % 2 = 0 THEN 3 ELSE 1000 + x % 200 END");
    shape.credit = QStringLiteral("1");
    sdtest::FillJournal(db(), shape);
    db().exec("ANALYZE");
    ASSERT_EQ(rows("1 = 1"), 2 * kPairs);

    // Old vouchers cleared away: 5,000 pairs of rows in one statement.
    {
        sd::Transaction tx(db());
        EXPECT_EQ(db().exec("DELETE FROM tblVoucher WHERE TrID BETWEEN ? AND ?", {1001, 6000}), 10000);
        tx.commit();
    }
    // A merge moves 50,000 postings of the busiest ledger to another: their debit rows in one
    // statement, the mirrored credit rows in the next.
    {
        sd::Transaction tx(db());
        EXPECT_EQ(db().exec("UPDATE tblVoucher SET DrLID = 4 WHERE DrLID = 1 AND TrID BETWEEN ? AND ?", {10001, 60000}),
                  50000);
        EXPECT_EQ(db().exec("UPDATE tblVoucher SET CrLID = 4 WHERE CrLID = 1 AND TrID BETWEEN ? AND ?", {10001, 60000}),
                  50000);
        tx.commit();
    }
    EXPECT_EQ(rows("1 = 1"), 2 * kPairs - 10000);
    EXPECT_EQ(rows("TrID BETWEEN 1001 AND 6000"), 0);
    EXPECT_EQ(rows("DrLID = 4"), 50000);
    EXPECT_EQ(rows("CrLID = 4"), 50000);
    EXPECT_NEAR(db().scalar("SELECT SUM(AmountD) - SUM(AmountC) FROM tblVoucher").toDouble(), 0, 1e-6);
    // The day totals the balances are read from followed every row the statements changed.
    for (qint64 lid : {1, 3, 4, 1001})
        EXPECT_NEAR(mdlAccounts::LedgerBalance(db(), lid), journalBalance(lid), 1e-6) << lid;
    EXPECT_NEAR(mdlAccounts::LedgerBalance(db(), 4), -50000 * 10.25, 1e-6);
    EXPECT_NEAR(mdlAccounts::LedgerBalance(db(), 1), -(kPairs - 5000 - 50000) * 10.25, 1e-6);
}
