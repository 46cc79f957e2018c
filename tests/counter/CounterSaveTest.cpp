/*
 * Saves, reopens, cancels and deletes counter bills against a real database, and checks the rows
 * left behind rather than the return value alone. The fixture opens a bill on two stocked items,
 * A1 at 59.00 with 18 % tax included and B2 at 50.00 untaxed, 20 pieces of each on hand. A test
 * fills lines, changes a field, recalculates and saves; the totals must be recalculated after a
 * cell is changed by hand, because setText alone leaves them as they were. The checks then follow
 * one bill through its sales rows, stock, cash desk record, ledger postings and user log.
 */
#include "CounterFixture.h"

#include "core/users/Permission.h"
#include "support/SavingAtOnce.h"

using namespace countertest;

class CounterSaveTest : public CounterDbTest {
protected:
    // The counter's user-log rows of one action type (and old data like oldData).
    int logRows(int type, const QString& oldData = "%")
    {
        // COALESCE lets a row whose OldData is null still match the default "%", since NULL LIKE
        // '%' is not true in SQL. The tests below use type 1 for a bill changed, 2 for a new one,
        // 3 for a cancel and 4 for a delete.
        return count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmPOS' AND TypeofAction = ? AND "
                           "COALESCE(OldData, '') LIKE ?",
                     {mdlMain::ActionTypeWord(type), oldData});
    }
};
SD_DB_TEST_SUITE(CounterSaveTest);

TEST_P(CounterSaveTest, ACashBillWritesBillLinesStockDeskAndBalancedPostings)
{
    EXPECT_EQ(c.bill.VchNo, "1");
    EXPECT_TRUE(c.bill.VchNoEnabled) << "the type's first bill may be numbered by hand";
    line("A1", "3");
    line("B2", "");
    EXPECT_EQ(cell(c, 2, 6), "");
    c.bill.msg.setText(2, sales::colQty, "1");  // the window's empty quantity is one
    c.bill.OtherExp = -10;
    c.CalcAmounts();
    // 3 x 59.00 is 177.00, one B2 adds 50.00, and the negative other expense takes 10.00 off:
    // 217.00.
    ASSERT_DOUBLE_EQ(c.bill.Balance, 177 + 50 - 10);
    ASSERT_EQ(save(), Result::Saved);

    const auto s = db().first("SELECT * FROM tblSales");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text("VchType"), "POS Billing");
    EXPECT_EQ(s->id("vchtypeID"), 44);
    EXPECT_EQ(s->text("InvNo"), "1");
    EXPECT_EQ(s->id("AutoNum"), 1);
    EXPECT_DOUBLE_EQ(s->num("BillAmt"), 217);
    EXPECT_EQ(rows("tblSalesItem"), 2);
    // The line keeps its rate without tax: 59.00 / 1.18 = 50.00.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SRateTaxExclusive FROM tblSalesItem WHERE ItemId = 1").toDouble(), 50);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 17);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 19);
    // One desk record, a zero line per denomination.
    EXPECT_EQ(rows("tblCashDesk"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCashDeskDetail WHERE Pieces = 0 AND ID = (SELECT ID FROM tblCashDesk)"), 11);
    EXPECT_EQ(db().scalar("SELECT InvID FROM tblCashDesk").toLongLong(), s->id("InvId"));
    // Sales 200.00 (150 + 50), tax 27.00 to VAT collected, the other expense back from cash.
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    // ledger() gives debit less credit, so income and tax collected come out negative. The four
    // figures close to zero: -200 - 27 + 10 + 217 = 0.
    EXPECT_DOUBLE_EQ(ledger(1), -200);
    EXPECT_DOUBLE_EQ(ledger(35), -27);
    EXPECT_DOUBLE_EQ(ledger(23), 10);
    EXPECT_DOUBLE_EQ(ledger(3), 217);
    EXPECT_EQ(logRows(2), 1);
    // The next bill is offered, its number locked.
    c.newEntry(db());
    EXPECT_EQ(c.bill.VchNo, "2");
    EXPECT_FALSE(c.bill.VchNoEnabled);
}

// The mode is switched after the line was filled, so the line keeps its 18 % and the same 27.00 is
// posted, to ledger 36 in place of 35.
TEST_P(CounterSaveTest, CSTPostsTheTaxToCSTCollected)
{
    line("A1", "3");
    c.bill.TaxModeIdx = sales::TaxCST;
    c.CalcAmounts();
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_DOUBLE_EQ(ledger(36), -27);
    EXPECT_DOUBLE_EQ(ledger(35), 0);
}

TEST_P(CounterSaveTest, TheFirstBillKeepsTheNumberTypedAndTheNextFollowIt)
{
    c.bill.VchNo = "100";
    line("B2", "1");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(db().scalar("SELECT AutoNum FROM tblSales").toLongLong(), 100);
    c.newEntry(db());
    EXPECT_EQ(c.bill.VchNo, "101");
    c.bill.VchNo = "5";  // later bills are numbered from the highest, whatever was typed
    line("B2", "1");
    ASSERT_EQ(save(), Result::Saved);
    // Save writes the number it really used back into the bill, so the typed 5 is gone from the
    // screen's copy too.
    EXPECT_EQ(c.bill.VchNo, "101");
}

// Each case spoils one thing on a bill that would otherwise save, then expects its message, a
// stopped save and no new rows.
TEST_P(CounterSaveTest, RefusalsWriteNothing)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, TargetAmt) VALUES (201, 'PARTY B', 'PARTY B', 10, 1000)");
    struct Case {
        const char* name;
        // Runs after the entry already holds one A1 on row 1, so a case states just what differs
        // from a good bill.
        std::function<void(CounterDbTest&, CounterBill&)> set;
        const char* message;
        std::deque<sd::MsgResult> answers = {};
    } cases[] = {
        {"zero bill", [](auto&, auto& b) { b.bill.msg.setText(1, sales::colQty, "0"); }, "Please Save a bill with valid Amount"},
        {"no salesmen", [](auto&, auto& b) { b.bill.SalesMen.items.clear(); b.bill.SalesMen.index = -1; },
         "Please select a salesman"},
        {"card without bank", [](auto&, auto& b) { b.bill.MOP = sales::MopCard; }, "Please Select bank ledger for card "},
        {"a quantity cell that is no number", [](auto&, auto& b) { b.bill.msg.setText(1, sales::colQty, "abc"); },
         "Line 1: \"abc\" is not a number. Please enter the quantity in digits, with a point for decimals (12.50)."},
        {"a date outside the year", [](auto&, auto& b) { b.bill.VchDate = QDate(2027, 6, 15); },
         "The transaction date must be between the accounting period,Please check the date"},
        {"credit to a one-time customer", [](auto&, auto& b) { b.bill.MOP = sales::MopCredit; b.bill.PartyID = 101; },
         "Credit Sales can't be done to One time customer. Create a party account and select a party for the credit sale"},
        {"short stock asked", [](auto&, auto& b) { b.vch.NegativeBalance = 1; b.bill.msg.setText(1, sales::colQty, "26"); },
         "The Actual Qty on hand is 20\r\n The Entered Qty is 26\r\nPROCEED", {sd::MsgResult::No}},
        {"short stock with free goods", [](auto&, auto& b) {
             // Mode 1 asks about short stock, mode 2 refuses it. The 20 sold would just fit the 20
             // on hand; the one free piece makes 21, so free goods have to count as stock going
             // out.
             b.vch.NegativeBalance = 2;
             b.bill.msg.setText(1, sales::colQty, "20");
             b.bill.msg.setText(1, sales::colFree, "1");
         },
         "Please correct Qty to proceed"},
        {"over the credit limit", [](auto&, auto& b) {
             b.vch.CreditLImit = 2;
             b.bill.msg.setText(1, sales::colQty, "3");  // 177.00 on 900 owed, the limit 1000
             b.bill.MOP = sales::MopCredit;
             b.bill.PartyID = 201;
         },
         "The customer exceeds the credit limit. the bill can't be processed"},
    };
    // Party B owes 900 already.
    {
        sd::Transaction tx(db());
        mdlAccounts::PostAccounts(db(), "Journal", QDate(2026, 6, 1), 201, 1, "77", "J1", 900, QString(), 1, 0);
        tx.commit();
    }
    // Taken after party B's opening debt is posted, so the voucher count is compared with this
    // figure while the bill tables are compared with zero.
    const int vouchersBefore = rows("tblVoucher");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.Refresh(db());
        c.newEntry(db());
        // Some cases raise these two modes, so both go back to 0 before the next case sets its
        // own.
        c.vch.NegativeBalance = 0;
        c.vch.CreditLImit = 0;
        line("A1", "1");
        k.set(*this, c);
        c.CalcAmounts();
        // Messages of the case before would otherwise satisfy saw() and hide a missing refusal.
        msgs().clear();
        msgs().answers = k.answers;
        EXPECT_EQ(save(), Result::Stopped);
        EXPECT_TRUE(msgs().saw(k.message)) << msgs().last().toStdString();
        // The stock question carries the item code as its title, which tells the cashier which
        // line is short.
        if (QString(k.name) == "short stock asked") {
            EXPECT_EQ(msgs().messages.back().title, "A1");
        }
        EXPECT_EQ(rows("tblSales") + rows("tblSalesItem") + rows("tblCashDesk"), 0);
        EXPECT_EQ(rows("tblVoucher"), vouchersBefore);
    }
    // Counted over all the cases: two of them sell on credit, but the pad opens once in the whole
    // run.
    EXPECT_EQ(padOpened, 1) << "the credit refusal opens the pad on the party";
}

// A line priced at 0 is asked about on every counter bill, whatever the type says about lines of
// no value: No keeps the bill on screen with nothing written, Yes saves it.
TEST_P(CounterSaveTest, ALinePricedAtZeroIsAskedAbout)
{
    c.vch.BLNREJECTZEROVALUEITEMENTRY = false;
    line("A1", "1");
    line("B2", "2");
    c.bill.msg.setText(2, sales::colRate, "0");
    c.CalcAmounts();
    const QString question = "Some Required fields of the item are missing. Do you want to continue any way";
    msgs().answers = {sd::MsgResult::No};
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw(question));
    EXPECT_EQ(rows("tblSales") + rows("tblSalesItem"), 0);
    EXPECT_EQ(c.focusHint, "msg");
    // The cursor is sent to the line priced at 0, row 2, not to the first line.
    EXPECT_EQ(c.focusRow, 2);
    msgs().clear();
    msgs().answers = {sd::MsgResult::Yes};
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_TRUE(msgs().saw(question));
    EXPECT_EQ(rows("tblSalesItem"), 2);
}

TEST_P(CounterSaveTest, AFailureAfterTheLinesLeavesNothingAndTheBillSavesNextTime)
{
    line("A1", "3");
    // Stock history already has rows from the stocking of the items, so it is compared with a
    // count taken before the save.
    const int history = rows("tblStockHistory");
    // The hook throws once the lines are written, so the empty tables below show that the save
    // undoes its own earlier writes, stock included.
    EXPECT_NE(save([] { throw sd::DbError(sd::DbError::Kind::Other, "forced"); }), Result::Saved);
    EXPECT_EQ(rows("tblSales") + rows("tblSalesItem") + rows("tblCashDesk") + rows("tblCashDeskDetail") + rows("tblVoucher"), 0);
    EXPECT_EQ(rows("tblStockHistory"), history);
    EXPECT_EQ(c.bill.msg.lineCount(), 1) << "the bill stays on screen";
    // The same bill object is saved again without being refilled, so an id or number left over
    // from the failed try would show here.
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(rows("tblSales"), 1);
    EXPECT_EQ(rows("tblCashDesk"), 1);
}

TEST_P(CounterSaveTest, AReopenedBillSavedAgainKeepsItsIdNumberAndDeskRecord)
{
    line("A1", "3");
    ASSERT_EQ(save(), Result::Saved);
    const qint64 id = db().scalar("SELECT InvId FROM tblSales").toLongLong();
    const qint64 deskId = db().scalar("SELECT ID FROM tblCashDesk").toLongLong();
    c.newEntry(db());
    line("B2", "1");
    ASSERT_EQ(save(), Result::Saved);  // bill 2, untouched by the edit

    ASSERT_TRUE(c.LoadWindow(db(), id));
    EXPECT_EQ(c.bill.VchNo, "1");
    // The desk record's id comes back with the bill; the save needs it to update that record
    // instead of adding another for the same bill.
    EXPECT_EQ(c.desk.loadedID, deskId);
    ASSERT_EQ(c.bill.msg.lineCount(), 1);
    EXPECT_EQ(cell(c, 1, 4), "A1 name");
    c.desk.Tap(1, true);  // a 500 handed over
    c.bill.msg.setText(1, sales::colQty, "2");
    c.CalcAmounts();
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(rows("tblSales"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvId = ? AND InvNo = '1' AND BillAmt = 118", {id}), 1);
    EXPECT_EQ(rows("tblCashDesk"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCashDesk WHERE ID = ? AND InvID = ? AND CashValueTotal = 500", {deskId, id}), 1);
    // Still 11, one per denomination: a save that added its detail lines to the old ones would
    // leave 22.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCashDeskDetail WHERE ID = ?", {deskId}), 11);
    // The old 3 pieces go back before the new 2 go out: 20 - 2 = 18, where taking 2 more from 17
    // would give 15.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 18);
    // The comma ends the number in the pattern, so the old data of bill 10 or 11 would not match.
    EXPECT_EQ(logRows(1, "VchNo : 1,%"), 1);
}

TEST_P(CounterSaveTest, SaveAsWritesACopyAndAChangedPrefixAnsweredNoChangesNothing)
{
    line("A1", "3");
    ASSERT_EQ(save(), Result::Saved);
    ASSERT_TRUE(c.LoadWindow(db(), c.bill.InvID == 0 ? 1 : db().scalar("SELECT InvId FROM tblSales").toLongLong()));
    c.bill.SaveAs = true;
    msgs().answers = {sd::MsgResult::Yes};
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(rows("tblSales"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvNo) FROM tblSales"), 2);
    EXPECT_EQ(rows("tblCashDesk"), 2);

    c.vch.Prefix = "PB";
    db().exec("UPDATE tblVchType SET Prefix = 'PB' WHERE VchTypeID = 44");
    ASSERT_TRUE(c.LoadWindow(db(), db().scalar("SELECT MIN(InvId) FROM tblSales").toLongLong()));
    c.bill.msg.setText(1, sales::colQty, "1");
    c.CalcAmounts();
    msgs().answers = {sd::MsgResult::No};
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("You have changed prefix."));
    // The original and its copy each took 3 from 20, leaving 14. The quantity of 1 on screen must
    // not reach the stock once the prefix question is answered No.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 14);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE BillAmt = 177"), 2);
}

TEST_P(CounterSaveTest, CancelKeepsTheBillAndDeleteRemovesItWithItsDesk)
{
    line("A1", "3");
    ASSERT_EQ(save(), Result::Saved);
    const qint64 id = db().scalar("SELECT InvId FROM tblSales").toLongLong();
    ASSERT_TRUE(c.LoadWindow(db(), id));
    // True cancels: the bill and its line stay, while its postings go and the 3 pieces return to
    // stock. False, further down, removes the rows altogether, and works on a bill already
    // cancelled.
    ASSERT_TRUE(c.DeleteEntry(db(), true));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE Cancelled = 1"), 1);
    EXPECT_EQ(rows("tblSalesItem"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'POS Billing'"), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 20);
    EXPECT_EQ(logRows(3), 1);

    ASSERT_TRUE(c.LoadWindow(db(), id));
    EXPECT_TRUE(c.bill.Cancelled);
    ASSERT_TRUE(c.DeleteEntry(db(), false));
    EXPECT_EQ(rows("tblSales") + rows("tblSalesItem") + rows("tblCashDesk") + rows("tblCashDeskDetail"), 0);
    EXPECT_EQ(logRows(4), 1);
}

TEST_P(CounterSaveTest, CountersSavingAtOnceEachWriteOneBillAndOneDesk)
{
    // The run sells 8 x 15 = 120 pieces of B2, far more than the 20 on hand, so stock is added
    // first to keep shortage out of the test.
    receive(db(), 2, 500, 902);
    line("B2", "1");
    const CounterBill prepared = c;
    sdtest::SavingAtOnce run{voucher::kSalesNumbers};
    run.computers = 8;
    run.each = 15;
    sdtest::expectSavedAtOnce(scratch(), db(), run, [&](sd::Db& conn) {
        // Each save works on its own copy of the prepared bill, because Save writes the id and
        // number into the bill it is given.
        CounterBill b = prepared;
        return b.Save(conn) == Result::Saved ? sdtest::SavedVoucher{b.bill.InvID, b.bill.VchNo} : sdtest::SavedVoucher{};
    });
    const int all = run.computers * run.each;
    EXPECT_EQ(rows("tblCashDesk"), all);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT ID) FROM tblCashDesk"), all);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvID) FROM tblCashDesk"), all);
    // Looks for desks without a bill, and the next check for detail lines without a desk; the
    // counts alone would miss rows tied to the wrong id.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCashDesk d LEFT JOIN tblSales s ON s.InvId = d.InvID WHERE s.InvId IS NULL"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCashDeskDetail l LEFT JOIN tblCashDesk d ON d.ID = l.ID WHERE d.ID IS NULL"), 0);
    EXPECT_EQ(rows("tblCashDeskDetail"), all * 11);
}
