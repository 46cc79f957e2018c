// An outside check of the balances every statement reads: the journal handed to the `ledger`
// program, whose balance of each ledger must equal the books' own (from the ledgers' day
// totals), on the golden books and on a journal of 10,000 vouchers.
#include "books/Accounts.h"
#include "core/AppState.h"
#include "support/BenchJournal.h"
#include "support/GoldenBooks.h"
#include "support/LedgerOracle.h"
#include "support/TestEnv.h"

#include <QTemporaryDir>
#include <cmath>

namespace {

class LedgerOracleTest : public sdtest::DbTest {
protected:
    // Every ledger with rows, compared on each day given; the balances add up to zero.
    void crossCheck(const QVector<QDate>& days)
    {
        QTemporaryDir dir;
        const QString journal = dir.filePath("books.ledger");
        sdtest::WriteLedgerJournal(db(), journal);
        QVector<qint64> ledgers;
        for (const sd::Row& r : db().rows("SELECT DISTINCT DrLID FROM tblVoucher ORDER BY DrLID"))
            ledgers << r.id("DrLID");
        ASSERT_GT(ledgers.size(), 5);
        for (const QDate& day : days) {
            QString error;
            const auto tool = sdtest::LedgerToolBalances(journal, day, &error);
            ASSERT_TRUE(tool) << error.toStdString();
            double sum = 0;
            int differ = 0;
            for (const qint64 lid : ledgers) {
                const double ours = mdlAccounts::LedgerBalance(db(), lid, day);
                sum += ours;
                if (std::fabs(ours - tool->value(lid)) > 0.005 && ++differ <= 5)
                    ADD_FAILURE() << "ledger " << lid << " on " << day.toString(Qt::ISODate).toStdString() << ": "
                                  << ours << " against the tool's " << tool->value(lid);
            }
            EXPECT_EQ(differ, 0);
            EXPECT_NEAR(sum, 0, 0.005) << day.toString(Qt::ISODate).toStdString();
        }
    }
};

}  // namespace

TEST_P(LedgerOracleTest, TheGoldenBooksBalanceAsTheLedgerToolSays)
{
    if (!sdtest::LedgerToolInstalled())
        GTEST_SKIP() << sdtest::kLedgerMissing;
    sdtest::golden::Build(db());
    // Cancelled bills and quotations post nothing; open and bounced cheques stay uncleared.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Quotation'").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblVoucher WHERE Optional <> 0").toInt(), 4);
    crossCheck({QDate(2026, 3, 31), QDate(2026, 4, 30), QDate(2026, 5, 12), QDate(2026, 6, 30)});
}

TEST_P(LedgerOracleTest, TenThousandVouchersBalanceAsTheLedgerToolSays)
{
    if (!sdtest::LedgerToolInstalled())
        GTEST_SKIP() << sdtest::kLedgerMissing;
    sdtest::AddBenchLedgers(db());
    sdtest::FillJournal(db(), sdtest::BenchJournal(AppState.gdtFYStart, 10000, 7), [this] { return scratch().openAnother(); });
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblVoucher").toInt(), 2 * (1000 + 30000));
    crossCheck({QDate(2026, 3, 31), QDate(2026, 5, 17), QDate(2027, 3, 31)});
}

SD_DB_TEST_SUITE(LedgerOracleTest);
