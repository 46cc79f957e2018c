/*
 * Checks that a ledger's balance up to a day can leave out one voucher, picked by its type and id
 * together, by writing journal rows straight into the table and reading the balance back.
 */
#include "books/Accounts.h"

#include "support/TestEnv.h"

class LedgerBalanceTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(LedgerBalanceTest);

// The named voucher's own rows are left out; another type's voucher with the same id counts.
TEST_P(LedgerBalanceTest, LeavesOutOnlyTheNamedVoucher)
{
    EXPECT_DOUBLE_EQ(mdlAccounts::GetLedgerBalance(db(), 201, QDate(2026, 6, 30), QString(), QString()), 0);
    auto row = [&](const QString& type, const QString& id, double dr, double cr, const QDate& d) {
        db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, AmountD, AmountC, Particulars, Optional) "
                  "VALUES (?, ?, ?, 201, 3, ?, ?, ?, 0)",
                  {db().scalar("SELECT COALESCE(MAX(TrID), 0) + 1 FROM tblVoucher").toLongLong(), type, d, dr, cr, id});
    };
    row("SalesOrder", "7", 100, 0, QDate(2026, 6, 10));
    row("Sales", "7", 40, 0, QDate(2026, 6, 11));
    row("Receipt", "9", 0, 30, QDate(2026, 6, 12));
    row("Sales", "8", 500, 0, QDate(2026, 7, 1));  // after the date
    EXPECT_DOUBLE_EQ(mdlAccounts::GetLedgerBalance(db(), 201, QDate(2026, 6, 30), QString(), QString()), 110);
    // Of the 110 made by 100 + 40 - 30 only the SalesOrder row's 100 goes, which leaves 10; the
    // Sales row shares the id 7 and keeps its 40.
    EXPECT_DOUBLE_EQ(mdlAccounts::GetLedgerBalance(db(), 201, QDate(2026, 6, 30), "7", "SalesOrder"), 10);
}
