/*
 * Checks the extra ledger lines of a purchase bill, such as a levy or a handling charge, from
 * calculation to journal and back. The tests put lines into v.Accounts by hand, let PurchaseCalc
 * turn base and percentage into an amount, or save the voucher and read back postings and stored
 * lines. LoadAccounts then has to return a saved voucher's lines, or suggest lines for a new one.
 * The last test covers who may change an expense ledger setting.
 */
#include "PurchaseFixture.h"

#include "core/Settings.h"
#include "core/users/Permission.h"
#include "purchase/engine/PurchaseAccounts.h"

using namespace purchasetest;

namespace {
mdlAccounts::ExtraAccountLine line(qint64 lid, const QString& on, const QString& sign, double pct, const QString& value = {},
                                   double amount = 0)
{
    mdlAccounts::ExtraAccountLine l;
    l.LedgerID = lid;
    l.LedgerName = "LEDGER " + QString::number(lid);
    l.ApplyOn = on;
    l.AddSub = sign;
    l.Percentage = pct;
    l.BaseValue = value;
    l.Amount = amount;
    return l;
}
}  // namespace

class PurchaseAccountsTest : public PurchaseDbTest {
protected:
    void SetUp() override
    {
        PurchaseDbTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself before it touches the database.
        if (IsSkipped())
            return;
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (400, 'LEVY', 'LEVY', 6), "
                  "(401, 'HANDLING', 'HANDLING', 7)");
        // The flag has to be in the voucher type's row before useType loads it into vch; the
        // assertion stops the test if it did not arrive.
        db().exec("UPDATE tblVchType SET GeneralSettings = GeneralSettings || 'blnExtraAccounts;' WHERE VchTypeID = 2");
        useType(VchKind::Purchase);
        ASSERT_TRUE(vch.blnExtraAccounts);
    }
};
SD_DB_TEST_SUITE(PurchaseAccountsTest);

TEST_P(PurchaseAccountsTest, EachBaseAndSignGivesItsAmountAndTheBillFollowsTheBalance)
{
    typeLine(v, 1, "Item 1", "10", "0", "81", "12");  // taxable 810.00, tax 97.20
    v.DiscountAmt = "0";
    PurchaseCalc(v, vch).CalcAmounts();
    // The balance without extra lines is the reference for each case below.
    const double before = v.Balance;
    ASSERT_DOUBLE_EQ(v.TaxAmount, 97.2);

    struct Case {
        mdlAccounts::ExtraAccountLine l;
        double amount, add, minus;
    };
    // Amounts come out rounded to two decimals: 1 % of 907.20 is 9.072 and 9.07 is expected.
    const Case cases[] = {
        {line(400, "Tax", "-", 10), 9.72, 0, 9.72},             // taken off the bill
        {line(400, "Taxable", "+", 2), 16.2, 16.2, 0},          // 2 % of 810
        {line(400, "<Custom>", "- -", 10, "100"), 90, 90, 0},   // value less 10 %, counted as added
        {line(400, "<Custom>", "+ +", 10, "100"), 110, 110, 0}, // value and 10 %
        {line(400, "<Custom>", "+", 0, "", 15), 15, 15, 0},     // typed amount kept
        {line(400, "PurchaseValue", "+", 1), 9.07, 9.07, 0},    // 1 % of 907.20
    };
    for (const Case& c : cases) {
        // The list is replaced, not extended, so no case carries over into the next.
        v.Accounts = {c.l};
        PurchaseCalc(v, vch).CalcAmounts();
        SCOPED_TRACE(c.l.ApplyOn.toStdString() + " " + c.l.AddSub.toStdString());
        EXPECT_DOUBLE_EQ(v.Accounts[0].Amount, c.amount);
        EXPECT_DOUBLE_EQ(v.AccountsAdd, c.add);
        EXPECT_DOUBLE_EQ(v.AccountsMinus, c.minus);
        EXPECT_NEAR(v.Balance, before + c.add - c.minus, 1e-9);
    }
    // A base follows the bill: a second line raises the tax, and the line with it.
    v.Accounts = {line(400, "Tax", "-", 10)};
    // Tax doubles from 97.20 to 194.40, so 10 % of it is 19.44. The line was built without a base
    // value; CalcAmounts writes it in as text.
    typeLine(v, 2, "Item 2", "10", "0", "81", "12");
    PurchaseCalc(v, vch).CalcAmounts();
    EXPECT_EQ(v.Accounts[0].BaseValue, "194.40");
    EXPECT_DOUBLE_EQ(v.Accounts[0].Amount, 19.44);
}

TEST_P(PurchaseAccountsTest, LinesArePostedReloadedAndOfferedToTheNextVoucher)
{
    v.MOP = MopCredit;
    typeLine(v, 1, "Item 1", "10", "0", "81", "12");
    // The net effect on the bill is 25 - 9.72 = 15.28, the figure expected in the purchase row and
    // again after loading.
    v.Accounts = {line(400, "Tax", "-", 10), line(401, "<Custom>", "+", 0, "", 25)};
    ASSERT_EQ(save(), PurchaseSave::Result::Saved);
    const qint64 id = v.InvID;
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts WHERE InvID = ? AND VchType = 'Purchase'", {id}), 2);
    // The levy taken off is the supplier's, the handling charge is owed to him.
    EXPECT_DOUBLE_EQ(pair(200, 400), 9.72);
    EXPECT_DOUBLE_EQ(pair(401, 200), 25);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Accounts FROM tblPurchase WHERE InvId = ?", {id}).toDouble(), 15.28);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmount FROM tblPurchase WHERE InvId = ?", {id}).toDouble(), 907.2 + 15.28);

    PurchaseVoucher loaded;
    LoadAccounts(db(), vch, loaded, id);
    ASSERT_EQ(loaded.Accounts.size(), 2);
    EXPECT_EQ(loaded.Accounts[0].LedgerID, 400);
    EXPECT_EQ(loaded.Accounts[0].ApplyOn, "Tax");
    EXPECT_EQ(loaded.Accounts[0].AddSub, "-");
    EXPECT_DOUBLE_EQ(loaded.Accounts[0].Percentage, 10);
    EXPECT_DOUBLE_EQ(loaded.AccountsBalance, 15.28);

    PurchaseVoucher next;
    // Voucher id 0 asks for the suggestion for a new voucher, which follows the lines just saved
    // in their order.
    LoadAccounts(db(), vch, next, 0);
    ASSERT_EQ(next.Accounts.size(), 2);
    EXPECT_EQ(next.Accounts[1].LedgerID, 401);
    EXPECT_DOUBLE_EQ(next.Accounts[0].Amount + next.Accounts[1].Amount, 0);  // ledgers and bases, no amounts

    // A type without extra accounts has none to offer.
    VchTypeClass plain = vch;
    plain.blnExtraAccounts = false;
    // The voucher still holds the two suggested lines here, so an empty list shows that loading
    // clears them.
    LoadAccounts(db(), plain, next, 0);
    EXPECT_TRUE(next.Accounts.isEmpty());
}

TEST_P(PurchaseAccountsTest, OnlyAUserWithTheSettingsRightChangesTheFreightLedger)
{
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // The prompt is answered with nothing, so nobody can authorise the clerk. It outlives the test
    // and is put back at the end; a fatal assertion in between would return before that.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    AppState.gstrUserRights = "PURCHASE=111111100;";
    EXPECT_FALSE(SetExpenseLedger(db(), "FreightLedger", 400));
    EXPECT_TRUE(msgs().saw("User Permission denied"));
    EXPECT_EQ(mdlMain::AppSetting(db(), "FreightLedger", false, "41"), "41");
    // The purchase rights stay the same, so the added settings entry alone turns the refusal into
    // a change.
    AppState.gstrUserRights = "PURCHASE=111111100;APPLICATIONSETTINGS=010000000;";
    EXPECT_TRUE(SetExpenseLedger(db(), "FreightLedger", 400));
    EXPECT_EQ(mdlMain::AppSetting(db(), "FreightLedger", false, "41"), "400");
    mdlControlManager::setAuthorisePrompt(previous);
}
