/*
 * Checks the double-entry journal in tblVoucher, where a posting of a nonzero amount becomes two
 * mirrored rows under one TrID, and the balances drawn from it. The first fixture posts through
 * mdlAccounts inside transactions and reads the table back with SQL, from single pairs up to a
 * seeded random run of postings and deletions. The second builds on it: it works out balances from
 * the journal's rows and compares them with the balance routines after many kinds of change. Some
 * of its tests open a second connection to see how sessions add up, and work must be committed
 * before the other session can count it.
 */
#include "BooksFixture.h"
#include "core/Helpers.h"
#include "sales/engine/SalesSave.h"

#include <QRandomGenerator>
#include <cmath>

using namespace bookstest;

// Holds the posting helper and the two sums over the journal; LedgerTotalsTest derives from it and
// uses post() as well.
class AccountsTest : public sdtest::DbTest {
protected:
    // Writes one posting in a transaction of its own. The id goes into Particulars, by which
    // deletions find the rows, and "N-" + id into Narration. Returns the MainID of the debit row,
    // or 0 when the amount is zero and nothing is written.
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
        // A posting has a TrID of its own, so a group here is one pair of rows. A debit of 10
        // without its credit would be counted, while the tolerance of 0.00001 lets rounding in
        // binary fractions pass.
        return count(db(), "SELECT COUNT(*) FROM (SELECT TrType, TrID FROM tblVoucher GROUP BY TrType, TrID "
                           "HAVING ABS(SUM(AmountD) - SUM(AmountC)) > 0.00001) x");
    }
    double journalDifference()
    {
        // SUM over an empty table is null, which COALESCE turns into 0.
        return db().scalar("SELECT COALESCE(SUM(AmountD) - SUM(AmountC), 0) FROM tblVoucher").toDouble();
    }
};
SD_DB_TEST_SUITE(AccountsTest);

TEST_P(AccountsTest, APairOfMirroredRows)
{
    const qint64 mainId = post("Sales", 100, 1, "7", 250.5, "counter sale", 3);
    // Ordered by MainID, so the debit row comes first and rows[0] and rows[1] can be told apart.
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
    // The ledgers change places in the second row: DrLID holds the ledger the row belongs to and
    // CrLID the one opposite, whichever side the amount is on. That is why a balance can be summed
    // by DrLID alone.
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
    // A posting of -50 from 100 to 1 is stored as 50 from 1 to 100, so the amount in the table is
    // positive. The narration of 200 characters is cut to 199.
    post("Journal", 100, 1, "1", -50, QString(200, u'x'));
    auto r = db().first("SELECT DrLID, CrLID, AmountD, UserNarration, SalesManID FROM tblVoucher WHERE AmountD > 0");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->integer("DrLID"), 1);
    EXPECT_EQ(r->integer("CrLID"), 100);
    EXPECT_DOUBLE_EQ(r->num("AmountD"), 50);
    EXPECT_EQ(r->text("UserNarration").size(), 199);
    // post() passed salesman 0, which is stored as 1.
    EXPECT_EQ(r->integer("SalesManID"), 1);
    // Exactly 199 characters must go through uncut. Together with the shortened text above that
    // makes two postings of two rows, hence 4.
    post("Journal", 100, 1, "2", 5, QString(199, u'y'));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE LENGTH(UserNarration) = 199"), 4);
}

// A TrID ties the two rows of one posting together; no user reads it as a running number, so
// the engine numbers it across all types and no two postings share one.
TEST_P(AccountsTest, EveryPostingIsAPairUnderATrIdOfItsOwn)
{
    // The types and ids overlap on purpose: two postings are Sales and three carry id "1", so a
    // TrID counted per type or per voucher would repeat. The last type appears nowhere else, which
    // shows that a type needs no setting up.
    post("Sales", 100, 1, "1", 10);
    post("Receipt", 3, 100, "1", 10);
    post("Sales", 100, 1, "2", 10);
    post("Brand New Type", 3, 1, "1", 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 8);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT TrID) FROM tblVoucher"), 4);
    // Keeps the TrIDs that have exactly two rows, a single type and equal debit and credit; all 4
    // postings must pass.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM (SELECT TrID FROM tblVoucher GROUP BY TrID HAVING COUNT(*) = 2 "
                          "AND COUNT(DISTINCT TrType) = 1 AND SUM(AmountD) = SUM(AmountC)) t"),
              4);
}

TEST_P(AccountsTest, DeleteCoversBothFormsOfTheTypeName)
{
    // Id "4" is used under both spellings and by a Sales bill, and "5" under one spelling, so the
    // deletion can go wrong by type as well as by id.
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
    // Read with the count before it: two rows of id "4" remain in all, and both belong to the
    // Sales bill.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '4' AND TrType = 'Sales'"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '5'"), 2);
}

TEST_P(AccountsTest, BalancesLeaveOptionalRowsOut)
{
    post("Delivery Note", 200, 1, "1", 70, {}, 0, 1);
    // With no row that counts, the text is "0.00" without a side; compare "0.00  Cr" below, where
    // rows exist and cancel out.
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 200, QDate(2026, 12, 31)), "0.00");
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 200), 0);
    // The balance as text counts only rows whose opposite ledger is in tblLedger, so ledger 3 can
    // show its 40 further down only once the party exists.
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (200, 'Party', 'PARTY', 10)");
    // 100 debited on 1 June and 40 credited on 20 June: the balance is 100 on the 10th, when the
    // receipt is still to come, and 60 from the 20th on.
    post("Sales", 200, 1, "1", 100, {}, 0, 0, QDate(2026, 6, 1));
    post("Receipt", 3, 200, "1", 40, {}, 0, 0, QDate(2026, 6, 20));
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 200), 60);
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 200, QDate(2026, 6, 10)), 100);
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 200, QDate(2026, 6, 10)), "100.00  Dr");
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 200, QDate(2026, 6, 30)), "60.00  Dr");
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 3, QDate(2026, 6, 30)), "40.00  Dr");
    // Dated 15 June by post()'s default, it brings the party to 100 - 40 - 60 = 0; an exact zero
    // is shown on the Cr side.
    post("Journal", 1, 200, "9", 60);
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 200, QDate(2026, 6, 30)), "0.00  Cr");
    // The name given back is the alias, not LName, and an unknown ledger gives empty text.
    EXPECT_EQ(mdlAccounts::GetLedgerName(db(), 200), "PARTY");
    EXPECT_EQ(mdlAccounts::GetLedgerName(db(), 999), "");
}

TEST(VoucherNumbers, NumericPartOfAVoucherNumber)
{
    QString no = "INV-0012/A";
    // The string passed in is changed: the prefix is taken off and the rest stays, while the
    // result is read from the digits, 0012 giving 12. A caller that still needs the full number
    // must keep a copy.
    EXPECT_EQ(mdlAccounts::GetVchNumber(no, "INV"), 12);
    EXPECT_EQ(no, "-0012/A");
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("12345678901"), QString()), 0);
    // The largest signed 32-bit value itself already counts as too large and gives 0, so
    // 2147483646 is the highest number that comes back.
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("2147483647"), QString()), 0);
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("2147483646"), QString()), 2147483646);
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("AB-77"), QString()), 77);
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString(""), QString("X")), 0);
    // The two removals leave "S1", whose digit gives 1; a third would leave no digits and give 0.
    EXPECT_EQ(mdlAccounts::GetVchNumber(QString("S1S1S1"), QString("S1")), 1);  // at most two removals for a 2-letter prefix
}

TEST_P(AccountsTest, BooksBalanceAfterRandomPostingsAndDeletions)
{
    // A fixed seed makes the same run each time, so a failing round can be repeated.
    QRandomGenerator rng(20260615);
    const QStringList types = {"Sales", "Purchase", "Sales Return", "SalesReturn", "Receipt", "Journal"};
    for (int round = 0; round < 120; ++round) {
        sd::Transaction tx(db());
        const QString type = types[rng.bounded(types.size())];
        // The upper bound is left out, so ids run from 1 to 14. With so few of them, vouchers are
        // posted to repeatedly and deletions find rows to remove.
        const QString id = QString::number(rng.bounded(1, 15));
        // About one round in four deletes; the others add one to five postings to the voucher.
        if (rng.bounded(4) == 0) {
            mdlAccounts::DeleteAccounts(db(), type, id);
        } else {
            for (int i = 0, n = rng.bounded(1, 6); i < n; ++i) {
                // Amounts run from -500.00 to 1999.99, so swapped and zero postings can come up
                // too. Both ledgers are drawn from the same range and may turn out equal.
                const double amount = (rng.bounded(-50000, 200000)) / 100.0;
                mdlAccounts::PostAccounts(db(), type, QDate(2026, 6, 1).addDays(rng.bounded(60)), rng.bounded(1, 120),
                                          rng.bounded(1, 120), id, "V" + id, amount, {}, 0, rng.bounded(3) == 0 ? 1 : 0);
            }
        }
        tx.commit();
        // Checked after each round, so the message names the first round that upset the balance.
        ASSERT_EQ(unbalancedVouchers(), 0) << "round " << round;
    }
    // An empty journal would pass the balance checks as well, so this makes sure that there was
    // something to check.
    EXPECT_GT(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_NEAR(journalDifference(), 0, 1e-6);
    // Every ledger's debit balances add up to nothing.
    double total = 0;
    // The mirrored row puts both ledgers of a posting into DrLID, so this list leaves none out.
    // Optional rows are skipped by LedgerBalance, but a pair carries the same flag on both rows,
    // so the total still comes to nothing.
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
        // Fails after a valid posting in the same transaction. The exception passes over commit(),
        // and the transaction is undone as tx goes out of scope.
        db().exec("INSERT INTO tblNoSuchTable VALUES (1)");
        tx.commit();
    } catch (const sd::DbError&) {
    }
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
}

// The balance routines read the ledger totals the database keeps; they must give what the
// journal's own rows give, whatever wrote or changed those rows.
class LedgerTotalsTest : public AccountsTest {
protected:
    // The balances as read from the journal's rows.
    double journalBalance(qint64 lid, const QDate& on)
    {
        // An invalid date means no limit, so rows without a date count here; in the query below,
        // TrDate <= ? is not true for a null date and leaves them out.
        if (!on.isValid())
            return db().scalar("SELECT COALESCE(SUM(AmountD - AmountC), 0) FROM tblVoucher WHERE DrLID = ? AND Optional = 0",
                               {lid})
                .toDouble();
        return db().scalar("SELECT COALESCE(SUM(AmountD) - SUM(AmountC), 0) FROM tblVoucher WHERE Optional = 0 AND "
                           "DrLID = ? AND TrDate <= ?",
                           {lid, on})
            .toDouble();
    }
    // The balance as it would be without one voucher: that voucher's rows up to the date are taken
    // off again, or 0 when it has none.
    double journalBalanceLess(qint64 lid, const QDate& on, const QString& type, const QString& no)
    {
        return journalBalance(lid, on) -
               db().scalar("SELECT COALESCE(SUM(AmountD) - SUM(AmountC), 0) FROM tblVoucher WHERE Optional = 0 AND "
                           "DrLID = ? AND TrDate <= ? AND TrType = ? AND Particulars = ?",
                           {lid, on, type, no})
                   .toDouble();
    }
    // Looks at the ledger from the opposite rows, so the sign is turned. A debit of 40 to ledger 3
    // is found in the mirrored row with CrLID 3 and AmountC 40; the sum is -40 and the text "40.00
    // Dr". Rows whose own ledger is not in tblLedger drop out, so adding or removing a ledger
    // alters the result.
    QString journalBalanceShown(qint64 lid, const QDate& on)
    {
        const QVariant v = db().scalar("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE Optional = 0 AND CrLID = ? "
                                       "AND DrLID IN (SELECT LID FROM tblLedger) AND TrDate <= ?",
                                       {lid, on});
        // Null means that no row matched, which is shown without a side; rows that cancel out give
        // 0 and fall to "Cr".
        if (v.isNull())
            return "0.00";
        return mdlMain::NumberText(std::fabs(v.toDouble()), 2) + (v.toDouble() < 0 ? "  Dr" : "  Cr");
    }
    // Every routine, every ledger the fixture uses, on dates around its rows.
    void expectSameAsJournal(const char* step)
    {
        SCOPED_TRACE(step);
        // The first date is invalid and asks for the balance without a limit. The others lie
        // before the first row, on the days that carry rows and after the last one.
        const QDate dates[] = {QDate(), QDate(2026, 5, 31), QDate(2026, 6, 1), QDate(2026, 6, 10), QDate(2026, 6, 20),
                               QDate(2026, 12, 31)};
        // Ledgers without rows are in the list as well, since the routines must agree with the
        // journal on nothing too.
        for (qint64 lid : {0, 1, 3, 200, 201, 999}) {
            for (const QDate& on : dates) {
                SCOPED_TRACE(QString("ledger %1 on %2").arg(lid).arg(on.toString(Qt::ISODate)).toStdString());
                EXPECT_NEAR(mdlAccounts::LedgerBalance(db(), lid, on), journalBalance(lid, on), 1e-6);
                // The remaining routines are compared only for a real date.
                if (!on.isValid())
                    continue;
                EXPECT_NEAR(mdlAccounts::GetLedgerBalance(db(), lid, on, {}, {}), journalBalance(lid, on), 1e-6);
                // Given a number and a type, the routine leaves that voucher out. Sales 7 is the
                // one the tests below post, so the difference is not an idle zero.
                EXPECT_NEAR(mdlAccounts::GetLedgerBalance(db(), lid, on, "7", "Sales"),
                            journalBalanceLess(lid, on, "Sales", "7"), 1e-6);
                EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), lid, on), journalBalanceShown(lid, on));
            }
        }
    }
    static mdlAccounts::Posting posting(const QDate& d, qint64 dr, qint64 cr, double amount)
    {
        mdlAccounts::Posting p;
        p.TrDate = d;
        p.DrLID = dr;
        p.CrLID = cr;
        p.Amount = amount;
        return p;
    }
    // Writes a single row past the posting routines, with no mirrored partner. The values come as
    // QVariant so that a date, ledger or amount can be null. The voucher number goes into both
    // Particulars and Narration, and the rows share TrID 9000.
    void rawRow(const QString& type, const QString& no, const QVariant& date, const QVariant& dr, const QVariant& cr,
                const QVariant& amountD, const QVariant& amountC, int optional = 0)
    {
        db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, Narration, AmountD, AmountC, "
                  "Optional) VALUES (9000, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {type, date, dr, cr, no, no, amountD, amountC, optional});
    }
};
SD_DB_TEST_SUITE(LedgerTotalsTest);

// Changes the journal step by step without starting afresh, so each comparison also covers what
// the steps before it left behind. A new step belongs where the rows it needs still exist.
TEST_P(LedgerTotalsTest, BalancesFollowEveryChangeOfTheJournal)
{
    // Postings of a save, to the party 200 before it is a ledger and to 201, which never is one.
    {
        sd::Transaction tx(db());
        mdlAccounts::PostAccountsMany(db(), "Sales", "7", "7",
                                      {posting(QDate(2026, 6, 1), 200, 1, 100.1), posting(QDate(2026, 6, 1), 3, 1, 0.2),
                                       posting(QDate(2026, 6, 10), 201, 3, 1234.5678),
                                       posting(QDate(2026, 6, 10), 3, 200, -0.7)});
        // A sum of thirteen digits next to amounts such as 0.2, to show that small amounts are not
        // lost beside large ones.
        mdlAccounts::PostAccountsMany(db(), "Sales", "8", "8", {posting(QDate(2026, 6, 10), 200, 1, 999999999.9999)});
        tx.commit();
    }
    expectSameAsJournal("postings");
    // Rows written as they stand: both amounts on one row, no date, no debit ledger.
    rawRow("Journal", "9", QDate(2026, 6, 1), 3, 200, 0.3, 0.1);
    rawRow("Journal", "9", QDate(2026, 6, 20), 200, 3, 0.0, 0.0001);
    // Without a date the row counts only in the balance that has no limit.
    rawRow("Journal", "9", QVariant(QMetaType(QMetaType::QDate)), 3, 200, 40.0, 0.0);
    // Without a debit ledger the row belongs to no balance: DrLID equals no ledger, and the
    // balance as text looks for DrLID in tblLedger.
    rawRow("Journal", "9", QDate(2026, 6, 20), QVariant(QMetaType(QMetaType::LongLong)), 3, 12.0, 0.0);
    // A delivery note's pair with Optional set; it must stay out of the balances until the flag is
    // cleared further down.
    rawRow("Delivery Note", "5", QDate(2026, 6, 10), 200, 1, 60.25, 0.0, 1);
    rawRow("Delivery Note", "5", QDate(2026, 6, 10), 1, 200, 0.0, 60.25, 1);
    expectSameAsJournal("raw rows");
    // No journal row changes here, yet the balances shown for 1 and 3 do, because the rows of 200
    // opposite them now count.
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (200, 'Party', 'PARTY', 10)");
    expectSameAsJournal("the party made a ledger");
    // A row moved to another ledger and another date; one moved in the ledger only; an amount changed.
    db().exec("UPDATE tblVoucher SET DrLID = 200, TrDate = ? WHERE TrType = 'Sales' AND Particulars = '7' AND DrLID = 3 "
              "AND AmountD = 0.2",
              {QDate(2026, 6, 20)});
    // Moves the opposite ledger only: the balance of 200 stays as it is, while the amount passes
    // from the shown balance of 1 to that of 3.
    db().exec("UPDATE tblVoucher SET CrLID = 3 WHERE TrType = 'Sales' AND Particulars = '8' AND CrLID = 1");
    db().exec("UPDATE tblVoucher SET AmountD = AmountD + 0.1 WHERE TrType = 'Journal' AND AmountD > 0");
    // Sets the date to itself and touches a column the balances do not use, so the totals must
    // come out unchanged even though the rows were written.
    db().exec("UPDATE tblVoucher SET Reconciled = 1, TrDate = TrDate WHERE DrLID = 3");
    expectSameAsJournal("rows edited");
    // Delivery notes taken into a bill count, and stop counting when the bill gives them back.
    db().exec("UPDATE tblVoucher SET Optional = 0 WHERE TrType = 'Delivery Note'");
    expectSameAsJournal("notes counted");
    db().exec("UPDATE tblVoucher SET Optional = 1 WHERE TrType = 'Delivery Note'");
    expectSameAsJournal("notes no longer counted");
    // The 1234.5678 posted between 201 and 3 enters the shown balance of 3 with this row and
    // leaves it again when the ledger is removed.
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (201, 'Gone', 'GONE', 10)");
    expectSameAsJournal("201 made a ledger");
    db().exec("DELETE FROM tblLedger WHERE LID = 201");
    expectSameAsJournal("201 removed");
    {
        sd::Transaction tx(db());
        // Rows edited above still carry type and number, so the deletion takes them out under
        // their new ledger and date, not the ones they were posted with.
        mdlAccounts::DeleteAccounts(db(), "Sales", "7");
        tx.commit();
    }
    expectSameAsJournal("a bill's postings deleted");
    // A sum kept exactly: 0.1 and 0.2 (0.30000000000000004 added as binary fractions) come and go.
    for (int i = 0; i < 50; ++i) {
        rawRow("Receipt", "R", QDate(2026, 6, 1), 999, 3, 0.1, 0.0);
        rawRow("Receipt", "R", QDate(2026, 6, 1), 999, 3, 0.2, 0.0);
        // Each pass leaves one 0.2 behind, so fifty passes come to 10.0. The checks that follow
        // compare without a tolerance, as a total kept in binary fractions could drift through so
        // many additions and removals.
        db().exec("DELETE FROM tblVoucher WHERE TrType = 'Receipt' AND AmountD = 0.1");
    }
    EXPECT_EQ(mdlAccounts::LedgerBalance(db(), 999, QDate(2026, 6, 30)), 10.0);
    db().exec("DELETE FROM tblVoucher WHERE TrType = 'Receipt'");
    EXPECT_EQ(mdlAccounts::LedgerBalance(db(), 999, QDate(2026, 6, 30)), 0.0);
    db().exec("DELETE FROM tblVoucher WHERE TrDate = ?", {QDate(2026, 6, 10)});
    expectSameAsJournal("a day deleted");
    db().exec("DELETE FROM tblVoucher");
    expectSameAsJournal("the journal emptied");
    // A row with one amount empty counts its other amount in every balance.
    rawRow("Journal", "9", QDate(2026, 6, 20), 3, 1, QVariant(QMetaType(QMetaType::Double)), 5.5);
    rawRow("Journal", "9", QDate(2026, 6, 20), 1, 3, 5.5, QVariant(QMetaType(QMetaType::Double)));
    // The figures are written out instead of calling expectSameAsJournal, because AmountD -
    // AmountC is null for a row with one amount empty and SUM passes over it.
    EXPECT_EQ(mdlAccounts::LedgerBalance(db(), 3), -5.5);
    EXPECT_EQ(mdlAccounts::LedgerBalance(db(), 1, QDate(2026, 6, 20)), 5.5);
    EXPECT_EQ(mdlAccounts::GetLedgerBalance(db(), 3, QDate(2026, 6, 20), {}, {}), -5.5);
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(db(), 3, QDate(2026, 6, 20)), "5.50  Cr");
}

// On the server each session adds to its own slot of a ledger's day; a rolled-back save adds nothing.
TEST_P(LedgerTotalsTest, SessionsPostingToOneLedgerAndDayAddUp)
{
    auto other = scratch().openAnother();
    for (int i = 0; i < 3; ++i) {
        sd::Transaction tx(*other);
        // The sessions take turns on the same ledger and day: 3 x 10.05 from this one and 3 x 0.15
        // from db() make 30.15 + 0.45 = 30.60.
        mdlAccounts::PostAccountsMany(*other, "Sales", QString::number(i), "X", {posting(QDate(2026, 6, 1), 3, 1, 10.05)});
        tx.commit();
        post("Receipt", 3, 1, QString::number(i), 0.15, {}, 0, 0, QDate(2026, 6, 1));
    }
    try {
        sd::Transaction tx(*other);
        // Undone by the failing statement after it; if the totals kept it, the balance would read
        // 530.60.
        mdlAccounts::PostAccountsMany(*other, "Sales", "9", "X", {posting(QDate(2026, 6, 1), 3, 1, 500)});
        other->exec("INSERT INTO tblNoSuchTable VALUES (1)");
        tx.commit();
    } catch (const sd::DbError&) {
    }
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 3, QDate(2026, 6, 1)), 30.6);
    // Read through the other connection and for the opposite ledger, so both sessions see the same
    // sum with its sign turned.
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(*other, 1, QDate(2026, 6, 1)), -30.6);
    EXPECT_EQ(mdlAccounts::GetLedgerBalanceOn(*other, 1, QDate(2026, 6, 1)), "30.60  Cr");
    expectSameAsJournal("two sessions");
}

// Postings written before their voucher number is known get it in their narration afterwards:
// only the rows that carry the stand-in change, and the day totals stay as the rows made them.
TEST_P(LedgerTotalsTest, TheNarrationFilledInLaterLeavesTheTotalsAsTheyStand)
{
    // Unicode assigns no characters to U+FDD0 and U+FDD1, so text typed by a user will not be
    // mistaken for this marker.
    const QString standIn = QStringLiteral(u"\uFDD0number\uFDD1");
    QVector<mdlAccounts::Posting> posts{posting(QDate(2026, 6, 1), 3, 1, 100.1), posting(QDate(2026, 6, 10), 3, 200, 20.5)};
    {
        sd::Transaction tx(db());
        // Their TrIDs drawn first, as a save does, so the narration is found by them.
        mdlAccounts::DrawTrIDs(db(), posts);
        mdlAccounts::PostAccountsMany(db(), "Sales", "7", standIn, posts, false);
        // A row of the same voucher written with its own narration keeps it.
        rawRow("Sales", "7", QDate(2026, 6, 1), 1, 3, 0.0, 1.0);
        tx.commit();
    }
    const QString totals = "SELECT LedgerID, TrDate, Slot, Balance, Contra, ContraRows FROM tblLedgerDayTotal "
                           "ORDER BY LedgerID, TrDate, Slot";
    // Takes the rows of the totals table as text in a fixed order, so a total moved to another
    // slot shows up even where the balance stays the same.
    auto snapshot = [&] {
        QStringList out;
        for (const sd::Row& r : db().rows(totals)) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << r.value(i).toString();
            out << cells.join(u'|');
        }
        return out;
    };
    const QStringList before = snapshot();
    // Two empty snapshots would be equal as well and prove nothing.
    ASSERT_FALSE(before.isEmpty());
    {
        sd::Transaction tx(db());
        // Gets the same posts, which by now hold their TrIDs, and the marker it has to replace.
        mdlAccounts::NumberPostings(db(), "Sales", "7", standIn, "S-12", posts);
        tx.commit();
    }
    // Two postings make four rows with the new number. The raw row keeps the '7' that rawRow gave
    // it, and no row may still hold the marker.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Narration = 'S-12'"), 4);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Narration = '7'"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Narration = ?", {standIn}), 0);
    EXPECT_EQ(snapshot(), before);
    expectSameAsJournal("narration filled in");
}

TEST_P(LedgerTotalsTest, CountersPostingToOneLedgerOnOneDayEachKeepASlotOfTheirOwn)
{
    if (!isPostgres())
        GTEST_SKIP() << "the server's case: SQLite has one writer";
    const QDate day(2026, 6, 15);
    auto other = scratch().openAnother();
    // Both transactions run on this one thread, so a wait on the first would not end by itself;
    // the limit turns it into an error after ten seconds.
    other->exec("SET lock_timeout = '10s'");
    // The first counter's posting stays uncommitted while the second posts to the same ledgers on
    // the same day and commits: sharing a slot, the second would wait on the first's totals row.
    sd::Transaction first(db());
    mdlAccounts::PostAccountsMany(db(), "Sales", "7", "S-1", {posting(day, 3, 1, 10)}, false);
    // Were the posting still held back, the first transaction would have no totals row locked, and
    // the test would pass without showing anything.
    db().scalar("SELECT 1");  // the held-back posting goes to the server
    {
        sd::Transaction second(*other);
        mdlAccounts::PostAccountsMany(*other, "Sales", "8", "S-2", {posting(day, 3, 1, 5)}, false);
        second.commit();
    }
    first.commit();
    // One slot per session for ledger 3 on this day, and the balance has to add them: 10 + 5 = 15.
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT Slot) FROM tblLedgerDayTotal WHERE LedgerID = 3 AND TrDate = ?", {day}), 2);
    EXPECT_NEAR(mdlAccounts::LedgerBalance(db(), 3, day), journalBalance(3, day), 1e-6);
    expectSameAsJournal("two counters on one day");
}
