/*
 * Checks saving and loading of ledgers and account groups. A test builds a ledger with customer(),
 * passes it to LedgerEngine::Save and then looks past the ledger row at what the save wrote
 * elsewhere: opening postings, the ageing bill and card points. The global gblnBillwiseAgeing is
 * turned on just around the saves that need it. Expected ids such as 102 and 25 depend on the
 * ledgers and groups the test database starts with.
 */
#include "core/AppState.h"
#include "masters/ledgers/LedgerRecord.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace masters;

namespace {

class LedgerEngineTest : public sdtest::DbTest {
protected:
    // Group 10 makes the ledger a customer, and side is Dr or Cr for the opening. LID is left
    // alone because Save fills it in.
    LedgerRecord customer(const QString& alias, double opening, const QString& side)
    {
        LedgerRecord l;
        l.LName = alias + " NAME";
        l.LAliasName = alias;
        l.GroupName = "CUSTOMER";
        l.AccountGroupID = 10;
        l.OpBalance = opening;
        l.Type = side;
        return l;
    }
    int count(const QString& sql, const sd::Params& p = {}) { return db().scalar(sql, p).toInt(); }
};

TEST_P(LedgerEngineTest, NewCustomerWithOpeningWritesLedgerPairAndAgeing)
{
    AppState.gblnBillwiseAgeing = true;
    LedgerRecord l = customer("RAVI", 500, "Dr");
    const qint64 id = LedgerEngine::Save(db(), l, false);
    AppState.gblnBillwiseAgeing = false;
    EXPECT_EQ(id, 102);
    // Postings of an opening are found by the ledger id written as text in Particulars, hence the
    // QString parameter. Ordering by MainID fixes which of the two rows comes first.
    const auto rows = db().rows("SELECT * FROM tblVoucher WHERE TrType = 'Opening' AND Particulars = ? ORDER BY MainID",
                                {QString::number(id)});
    ASSERT_EQ(rows.size(), 2);
    // The opening is posted on 31 March 2026, a day before the ageing bill, which is dated 1
    // April.
    EXPECT_EQ(rows[0].date("TrDate"), QDate(2026, 3, 31));
    // The opening is a pair: the first row debits the ledger with 500, the second carries the same
    // 500 as credit with DrLID 0.
    EXPECT_EQ(rows[0].id("DrLID"), id);
    EXPECT_EQ(rows[0].id("CrLID"), 0);
    EXPECT_DOUBLE_EQ(rows[0].num("AmountD"), 500);
    EXPECT_EQ(rows[1].id("DrLID"), 0);
    EXPECT_DOUBLE_EQ(rows[1].num("AmountC"), 500);
    EXPECT_EQ(rows[0].text("Narration"), "Opening Balance");
    const auto bill = db().first("SELECT * FROM tblAgeingSettlement WHERE VchTypeID = 1005 AND InvID = ?", {id});
    ASSERT_TRUE(bill);
    EXPECT_DOUBLE_EQ(bill->num("BIllAmount"), 500);
    EXPECT_EQ(bill->date("InvDate"), QDate(2026, 4, 1));
    EXPECT_EQ(bill->integer("BlnCustomer"), 1);
    EXPECT_TRUE(msgs().messages.empty());
}

TEST_P(LedgerEngineTest, EditKeepsTheIdAndReplacesTheOpening)
{
    AppState.gblnBillwiseAgeing = true;
    LedgerRecord l = customer("SUNIL", 300, "Dr");
    const qint64 id = LedgerEngine::Save(db(), l, false);
    // An edit removes the old opening before writing the new one. With a zero balance there is
    // nothing to write, so both postings and the bill must be gone.
    l.OpBalance = 0;
    l.LName = "SUNIL K";
    EXPECT_EQ(LedgerEngine::Save(db(), l, true), id);
    AppState.gblnBillwiseAgeing = false;
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LID = ?", {id}), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Opening' AND Particulars = ?", {QString::number(id)}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgeingSettlement WHERE InvID = ?", {id}), 0);
    const auto back = LedgerEngine::Load(db(), id);
    EXPECT_EQ(back->LName, "SUNIL K");
    EXPECT_EQ(back->OpBalance, 0);
}

TEST_P(LedgerEngineTest, DuplicateAliasIsFoundAndTheUniqueKeyHolds)
{
    LedgerRecord a = customer("DUP", 0, "Dr");
    LedgerEngine::Save(db(), a, false);
    // The last argument is the ledger whose own alias doesn't count; 0, as for a new ledger,
    // leaves none out.
    EXPECT_TRUE(LedgerEngine::AliasTaken(db(), "DUP", 0));
    EXPECT_FALSE(LedgerEngine::AliasTaken(db(), "DUP", a.LID));  // its own alias passes
    // The first ledger has no opening, so any opening posting found below could come only from
    // this refused one. Its 100 shows that a failed save leaves nothing half written.
    LedgerRecord b = customer("DUP", 100, "Dr");
    EXPECT_THROW(LedgerEngine::Save(db(), b, false), sd::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LAliasName = 'DUP'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Opening'"), 0);
}

TEST_P(LedgerEngineTest, SupplierWithDebitOpeningWarnsAndStillSaves)
{
    AppState.gblnBillwiseAgeing = true;
    LedgerRecord s = customer("SUPP1", 50, "Dr");
    // Group 11 makes it a supplier. GroupName still says CUSTOMER, so the warning can't depend on
    // that text.
    s.AccountGroupID = 11;
    LedgerEngine::Save(db(), s, false);
    AppState.gblnBillwiseAgeing = false;
    // The message is a warning and not a refusal: the ledger row must exist afterwards.
    EXPECT_TRUE(msgs().saw("YOu have given debit balance to a supplier. BillWise ageing won't work."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblLedger WHERE LID = ?", {s.LID}), 1);
}

TEST_P(LedgerEngineTest, ReservedLedgersKeepTheirBracketsAndQuotesSurvive)
{
    LedgerRecord g = *LedgerEngine::Load(db(), 100);
    // Both names are set without brackets on purpose; for this reserved ledger Save has to put
    // them back.
    g.LAliasName = "GEN C";
    g.LName = "WALK IN";
    LedgerEngine::Save(db(), g, true);
    const auto back = LedgerEngine::Load(db(), 100);
    EXPECT_EQ(back->LAliasName, "<GEN C>");
    EXPECT_EQ(back->LName, "<WALK IN>");

    LedgerRecord q = customer("O'BRIEN \"JR\"", 0, "Dr");
    // Text that looks like SQL must be stored as a plain value and come back character for
    // character.
    q.Notes = "it's fine; DROP TABLE tblLedger";
    q.Area = QString::fromUtf8("\u0645\u0646\u0637\u0642\u0629");
    LedgerEngine::Save(db(), q, false);
    const auto qb = LedgerEngine::Load(db(), q.LID);
    EXPECT_EQ(qb->LAliasName, "O'BRIEN \"JR\"");
    EXPECT_EQ(qb->Notes, q.Notes);
    EXPECT_EQ(qb->Area, q.Area);
    // DummyLName is built from the name, not the alias: a non-breaking space, a dash, another
    // non-breaking space, then LName.
    EXPECT_EQ(db().scalar("SELECT DummyLName FROM tblLedger WHERE LID = ?", {q.LID}).toString(),
              QString::fromUtf8("\u00a0-\u00a0O'BRIEN \"JR\" NAME"));
}

TEST_P(LedgerEngineTest, OpeningPointsAndLoadFromPostings)
{
    LedgerRecord l = customer("PTS", 0, "Dr");
    l.openingpoint = 25;
    l.CustomerCardID = 3;
    LedgerEngine::Save(db(), l, false);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT DrPoint FROM tblCCardLedger WHERE VchType = 'Opening' AND InvID = ?", {l.LID}).toDouble(), 25);
    // Saving the same record again must replace the opening points, not add a second row of 25.
    LedgerEngine::Save(db(), l, true);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblCCardLedger WHERE InvID = ?", {l.LID}), 1);
    // An opening kept only as postings shows their side and amount.
    db().exec("UPDATE tblLedger SET OpBalance = 0 WHERE LID = ?", {l.LID});
    // The ledger stands in DrLID but the 70 is in AmountC, and the stored type is Dr. Load must
    // take the side from the amount column, which gives Cr.
    db().exec("INSERT INTO tblVoucher (TrID, TrType, DrLID, CrLID, Particulars, AmountD, AmountC) VALUES (1, 'Opening', ?, 0, ?, 0, 70)",
              {l.LID, QString::number(l.LID)});
    const auto back = LedgerEngine::Load(db(), l.LID);
    EXPECT_DOUBLE_EQ(back->OpBalance, 70);
    EXPECT_EQ(back->Type, "Cr");
}

TEST_P(LedgerEngineTest, AccountGroupIdsAndDuplicateNames)
{
    AccountGroupRecord g{0, "RETAILERS", "Current Asset", 1};
    EXPECT_EQ(AccountGroupEngine::Save(db(), g, false), 25);  // seeded groups go up to 24
    g.AccountGroup = "RETAIL SHOPS";
    // A rename keeps the id, so ledgers that refer to group 25 stay linked.
    EXPECT_EQ(AccountGroupEngine::Save(db(), g, true), 25);
    EXPECT_EQ(AccountGroupEngine::Load(db(), 25)->AccountGroup, "RETAIL SHOPS");
    EXPECT_EQ(AccountGroupEngine::Load(db(), 25)->MaintainBudget, 1);
    AccountGroupRecord d{0, "RETAIL SHOPS", "", 0};
    try {
        AccountGroupEngine::Save(db(), d, false);
        FAIL();
    } catch (const sd::DbError& e) {
        EXPECT_TRUE(e.isUniqueViolation());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAccountGroup WHERE AccountGroupID >= 25"), 1);
    // With ids from 11 up deleted, the highest id plus one would be 11 at most. The new group
    // still gets 20, so new ids have a floor of 20.
    db().exec("DELETE FROM tblAccountGroup WHERE AccountGroupID >= 11");
    AccountGroupRecord low{0, "LOW", "Capital", 0};
    EXPECT_EQ(AccountGroupEngine::Save(db(), low, false), 20);
}

SD_DB_TEST_SUITE(LedgerEngineTest);

}  // namespace
