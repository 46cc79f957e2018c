/*
 * Runs the bookkeeping functions of mdlAccounts directly against a test database, without a
 * window. A bill is stored with SaveAgeingBill, receipts then take numbered slots on it through
 * SettleBill, ClearSettlements frees those slots, and PendingAmount tells what is left. Extra
 * charges are saved under a voucher, posted between the party and the charge's ledger, and loaded
 * back. Customer points are posted as earned, settled or opening entries and summed into a
 * balance. The settlement functions depend on the shared switch AppState.gblnBillwiseAgeing, so
 * AgeingTest turns it on before its tests.
 */
#include "BooksFixture.h"

using namespace bookstest;

class AgeingTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gblnBillwiseAgeing = true;
    }
    // Stores a bill and looks up its AgeingID. A second call with the same invId changes the
    // amount of the existing bill and returns the same id.
    qint64 bill(qint64 invId, double amount, qint64 ledger = 200)
    {
        mdlAccounts::SaveAgeingBill(db(), "S-" + QString::number(invId), invId, 1, amount, false, ledger,
                                    QDate(2026, 6, 1), 0, true);
        return db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE VchTypeID = 1 AND InvID = ?", {invId}).toLongLong();
    }
    // Finds which of the bill's ten slots holds the receipt, or -1. Slot 0 is column SInvID and
    // slot 3 is SInvID3. The column name is put into the SQL text because a name cannot be bound
    // as a value.
    int slotOf(qint64 ageingId, qint64 receipt)
    {
        for (int i = 0; i < 10; ++i) {
            const QString c = i == 0 ? QString("SInvID") : QString("SInvID%1").arg(i);
            if (db().scalar(QString("SELECT 1 FROM tblAgeingSettlement WHERE AgeingID = ? AND %1 = ?").arg(c), {ageingId, receipt})
                    .isValid())
                return i;
        }
        return -1;
    }
};
SD_DB_TEST_SUITE(AgeingTest);

TEST_P(AgeingTest, NothingHappensWhenBillWiseAgeingIsOff)
{
    AppState.gblnBillwiseAgeing = false;
    mdlAccounts::SaveAgeingBill(db(), "S-1", 1, 1, 100, false, 200, QDate(2026, 6, 1), 0, true);
    // SettleBill returns the slot it used, counted from 0, so -1 means that nothing was settled.
    EXPECT_EQ(mdlAccounts::SettleBill(db(), 1, 5, 7, 10, "R5", QDate(2026, 6, 2)), -1);
    mdlAccounts::ClearSettlements(db(), "", 5, 7);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
}

TEST_P(AgeingTest, EditedBillKeepsItsSettlements)
{
    const qint64 id = bill(1, 100);
    EXPECT_EQ(mdlAccounts::SettleBill(db(), id, 5, 7, 30, "R5", QDate(2026, 6, 2)), 0);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), id), 70);
    EXPECT_EQ(bill(1, 150), id);
    // The bill grew to 150 and the 30 already settled stays: 150 - 30 = 120.
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), id), 120);
    // The same receipt settling again overwrites its own slot.
    EXPECT_EQ(mdlAccounts::SettleBill(db(), id, 5, 7, 50, "R5", QDate(2026, 6, 3)), 0);
    // 150 - 50 = 100; had the second settlement been added to the first, 70 would be left.
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), id), 100);
    EXPECT_EQ(mdlAccounts::SettleBill(db(), id, 6, 7, 10, "R6", QDate(2026, 6, 3)), 1);
    // Both settlements are dated 3 June, so the slot number decides their order.
    auto v = db().rows("SELECT InvNo, SA, SbVchtypeID FROM vwBillWiseAgeing WHERE AgeingID = ? AND SA <> 0 ORDER BY SDate, SlotNo", {id});
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v[0].text("InvNo"), "R5");
    EXPECT_EQ(v[1].integer("SbVchtypeID"), 7);
    // The true after the amount removes the bill, and its settlements go with it.
    mdlAccounts::SaveAgeingBill(db(), "", 1, 1, 0, true, 0, QDate(), 0, true);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
}

TEST_P(AgeingTest, FreedSlotIsReusedAndAFullBillRefuses)
{
    const qint64 id = bill(1, 1000);
    mdlAccounts::SettleBill(db(), id, 5, 7, 10, "R5", QDate(2026, 6, 2));
    mdlAccounts::SettleBill(db(), id, 6, 7, 10, "R6", QDate(2026, 6, 2));
    mdlAccounts::ClearSettlements(db(), QString::number(id) + ",", 5, 7);
    EXPECT_EQ(slotOf(id, 5), -1);
    // R9 gets slot 0, freed by R5, although R6 still holds slot 1.
    EXPECT_EQ(mdlAccounts::SettleBill(db(), id, 9, 7, 10, "R9", QDate(2026, 6, 4)), 0);
    // Eight more receipts, 10 to 17, fill slots 2 to 9. All ten are then taken and the next
    // receipt throws.
    for (int r = 10; r < 18; ++r)
        mdlAccounts::SettleBill(db(), id, r, 7, 1, "R", QDate(2026, 6, 5));
    EXPECT_THROW(mdlAccounts::SettleBill(db(), id, 99, 7, 1, "R99", QDate(2026, 6, 5)), books::BooksError);
}

TEST_P(AgeingTest, ClearingWithAListTouchesOnlyThoseBills)
{
    const qint64 a = bill(1, 100), b = bill(2, 100), c = bill(3, 100);
    for (qint64 id : {a, b, c})
        mdlAccounts::SettleBill(db(), id, 5, 7, 20, "R5", QDate(2026, 6, 2));
    mdlAccounts::ClearSettlements(db(), QString("%1,%2,").arg(a).arg(c), 5, 7);
    EXPECT_EQ(slotOf(a, 5), -1);
    EXPECT_EQ(slotOf(b, 5), 0);
    EXPECT_EQ(slotOf(c, 5), -1);
    // Without a list every slot of the voucher goes, whatever its slot number.
    mdlAccounts::SettleBill(db(), a, 4, 7, 1, "R4", QDate(2026, 6, 2));
    mdlAccounts::SettleBill(db(), a, 5, 7, 20, "R5", QDate(2026, 6, 2));
    // Receipt 4 took the free slot 0 first, which puts receipt 5 in slot 1, so the clearing below
    // has to look beyond the first slot.
    EXPECT_EQ(slotOf(a, 5), 1);
    mdlAccounts::ClearSettlements(db(), "", 5, 7);
    EXPECT_EQ(slotOf(a, 5), -1);
    EXPECT_EQ(slotOf(b, 5), -1);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), b), 100);
}

class ExtraAccountsTest : public sdtest::DbTest {
protected:
    // The base of 500 and the 2 percent are stored with the line but do not decide what is posted:
    // a line of 25 posts 25, not 10.
    mdlAccounts::ExtraAccountLine row(qint64 ledger, double amount, const QString& sign, const QString& applyOn = "<Custom>")
    {
        mdlAccounts::ExtraAccountLine l;
        l.LedgerID = ledger;
        l.Amount = amount;
        l.AddSub = sign;
        l.ApplyOn = applyOn;
        l.BaseValue = "500";
        l.Percentage = 2;
        return l;
    }
    void save(const QVector<mdlAccounts::ExtraAccountLine>& lines, qint64 party, bool reverse, qint64 inv = 9)
    {
        sd::Transaction tx(db());
        // Old lines must go before the new ones are stored, or saving the same voucher twice would
        // post its charges twice. Both steps share one transaction.
        mdlAccounts::DeleteAccounts(db(), "Sales", QString::number(inv));
        mdlAccounts::SaveExtraAccounts(db(), "Sales", inv, lines, party, 0, QDate(2026, 6, 15), "S-9", 0, reverse);
        tx.commit();
    }
};
SD_DB_TEST_SUITE(ExtraAccountsTest);

TEST_P(ExtraAccountsTest, ChargesAreStoredAndPostedAgainstTheParty)
{
    save({row(41, 25, "+"), row(52, 10, "-"), row(23, 0, "+")}, 100, true);
    // Three lines go in and two are stored, as the one with amount 0 is dropped.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts WHERE VchType = 'Sales' AND InvID = 9"), 2);
    // On a sale an added charge is debited to the customer, a deduction credited.
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 100), 15);
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 41), -25);
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 52), 10);
    save({row(41, 30, "+")}, 100, true);  // saved again: replaced, not added
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts"), 1);
    // 30 from the second save alone; with the old postings left in place it would be 15 + 30 = 45.
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 100), 30);
    // On a purchase an added charge is debited to its ledger.
    save({row(41, 30, "+")}, 101, false, 10);
    EXPECT_DOUBLE_EQ(mdlAccounts::LedgerBalance(db(), 101), -30);
}

TEST_P(ExtraAccountsTest, LoadingBackFillsBlanks)
{
    save({row(41, 25, "", ""), row(52, 10, "-", "Bill Amount")}, 100, true);
    // Inserted directly, because saving drops a line with amount 0. LoadExtraAccounts leaves it
    // out, while LoadLastExtraAccounts below returns it as a third line.
    db().exec("INSERT INTO tblExtraAccounts (AccID, LedgerID, Amount, VchType, InvID) VALUES (99, 23, 0, 'Sales', 9)");
    const auto lines = mdlAccounts::LoadExtraAccounts(db(), "Sales", 9);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].LedgerName, "FREIGHT & COOLY");
    EXPECT_EQ(lines[0].ApplyOn, "<Custom>");
    EXPECT_EQ(lines[0].AddSub, "+");
    EXPECT_EQ(lines[0].BaseValue, "500");
    EXPECT_DOUBLE_EQ(lines[1].Amount, 10);
    const auto last = mdlAccounts::LoadLastExtraAccounts(db(), "Sales");
    ASSERT_EQ(last.size(), 3);
    // The line was saved with 10 but comes back with 0: the last voucher serves as a pattern that
    // keeps the sign, not the amount.
    EXPECT_DOUBLE_EQ(last[1].Amount, 0);
    EXPECT_EQ(last[1].AddSub, "-");
}

TEST_P(ExtraAccountsTest, ChargeAgainstThePartyItselfIsRefused)
{
    qint64 party = 0;
    sd::Transaction tx(db());
    EXPECT_THROW(mdlAccounts::SaveExtraAccounts(db(), "Sales", 9, {row(41, 25, "+")}, party, 0, QDate(2026, 6, 15), "S-9", 0, true),
                 books::BooksError);
    // party is passed by reference. Given as 0, it takes the charge's own ledger, 41, which would
    // put both sides of the posting on one ledger.
    EXPECT_EQ(party, 41);
}

class PointsTest : public sdtest::DbTest {};
SD_DB_TEST_SUITE(PointsTest);

TEST_P(PointsTest, EarnedAndSettledPoints)
{
    // The points are amount times rate over 100: 1250 * 2 / 100 = 25.
    EXPECT_EQ(mdlAccounts::PostCustomerPoints(db(), 200, 1, true, 5, QDate(2026, 6, 15), 1250, 2, "Sales", 0), 25.0);
    EXPECT_EQ(mdlAccounts::PostCustomerPoints(db(), 200, 1, false, 6, QDate(2026, 6, 15), 10, 100, "Sales", 0), 10.0);
    // 0.25 * 1 / 100 = 0.0025 comes to 0 points and stores no row, while a rate of 0 below gives
    // no value at all.
    EXPECT_EQ(mdlAccounts::PostCustomerPoints(db(), 200, 1, true, 7, QDate(2026, 6, 15), 0.25, 1, "Sales", 0), 0.0);
    EXPECT_FALSE(mdlAccounts::PostCustomerPoints(db(), 200, 1, true, 8, QDate(2026, 6, 15), 500, 0, "Sales", 0).has_value());
    // Opening points are taken as given from the last argument, so amount and rate may be 0.
    EXPECT_EQ(mdlAccounts::PostCustomerPoints(db(), 200, 1, true, 200, QDate(2026, 4, 1), 0, 0, "Opening", 12), 12.0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCCardLedger"), 3);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT DrPoint FROM tblCCardLedger WHERE InvID = 5").toDouble(), 25);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT CrPoint FROM tblCCardLedger WHERE InvID = 6").toDouble(), 10);
    // 25 earned - 10 settled + 12 opening = 27.
    EXPECT_DOUBLE_EQ(mdlAccounts::CustomerPointBalance(db(), 200), 27);
}
