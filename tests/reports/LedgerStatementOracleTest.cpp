// Every ledger statement closes at the balance the `ledger` program computes from the journal,
// on the golden books and on 10,000 vouchers (skipped, saying so, without the program).
#include "LedgerStatementFixture.h"

#include "reports/engine/GridOps.h"
#include "support/BenchJournal.h"
#include "support/LedgerOracle.h"

#include <QTemporaryDir>
#include <cmath>

using namespace ledgertest;

namespace {

// Checks the statement against a second calculation of the same books: the journal is written out
// once, the outside program works out the balances, and each statement's closing line is compared
// with them.
class LedgerStatementOracleTest : public LedgerStatementTest {
protected:
    // The statement of every ledger with rows, from `from` to `to`, against the tool's balance on `to`.
    void crossCheck(const QDate& from, const QDate& to)
    {
        // Must live until the balances are read, as the folder and the journal in it are deleted
        // with it.
        QTemporaryDir dir;
        const QString journal = dir.filePath("books.ledger");
        sdtest::WriteLedgerJournal(db(), journal);
        QString error;
        const auto tool = sdtest::LedgerToolBalances(journal, to, &error);
        ASSERT_TRUE(tool) << error.toStdString();
        int compared = 0, differ = 0;
        // An opening posts against ledger 0, which is no ledger and has no statement.
        for (const sd::Row& r : db().rows("SELECT DISTINCT CrLID FROM tblVoucher WHERE CrLID > 0 ORDER BY CrLID")) {
            const qint64 lid = r.id("CrLID");
            reports::ReportTable t;
            reports::accounts::FillLedger(db(), t, lid, from, to, false);
            const int balance = RowWith(t, 7, "Balance");
            // A ledger without figures leaves no Balance line, and RowWith then gives -1. That
            // counts as a balance of zero.
            const QString closing = balance > 0 ? t.text(balance, 8) : QStringLiteral("0.00Cr");
            // Debit is positive and credit negative, as in the tool's figures: "1860.00Dr" becomes
            // 1860, "1500.00Cr" becomes -1500.
            const double ours = reports::LeadingNumber(closing) * (closing.endsWith("Dr") ? 1 : -1);
            ++compared;
            // Half of the last decimal printed is allowed for rounding. Every difference is
            // counted, but only the first five are reported one by one.
            if (std::fabs(ours - tool->value(lid)) > 0.005 && ++differ <= 5)
                ADD_FAILURE() << "ledger " << lid << " closes at " << closing.toStdString() << ", the tool says "
                              << tool->value(lid);
        }
        // Books with hardly any ledgers would agree without having tested anything.
        EXPECT_GT(compared, 5);
        EXPECT_EQ(differ, 0);
    }
};

}  // namespace

TEST_P(LedgerStatementOracleTest, TheGoldenBooksStatementsCloseAsTheLedgerToolSays)
{
    if (!sdtest::LedgerToolInstalled())
        GTEST_SKIP() << sdtest::kLedgerMissing;
    sdtest::golden::Build(db());
    crossCheck(AppState.gdtFYStart, QDate(2026, 6, 30));
    // Starting inside the year, the opening line has to carry all that was posted before 03-May;
    // the closing balance must still be the tool's.
    crossCheck(QDate(2026, 5, 3), QDate(2026, 5, 31));
}

TEST_P(LedgerStatementOracleTest, TenThousandVouchersStatementsCloseAsTheLedgerToolSays)
{
    if (!sdtest::LedgerToolInstalled())
        GTEST_SKIP() << sdtest::kLedgerMissing;
    sdtest::AddBenchLedgers(db());
    sdtest::FillJournal(db(), sdtest::BenchJournal(AppState.gdtFYStart, 10000, 11), [this] { return scratch().openAnother(); });
    // The vouchers start with the year, so those before 17-May reach the closing balance only
    // through the opening line.
    crossCheck(QDate(2026, 5, 17), QDate(2027, 3, 31));
}

SD_DB_TEST_SUITE(LedgerStatementOracleTest);
