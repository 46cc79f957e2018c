/*
 * Drives SalesSave::SaveupdateTrans from end to end and judges it by three things: the returned
 * result, the messages told, and the rows read back by SQL. A test types lines into the shared
 * bill, alters the bill or the voucher type vch, saves, and then compares tables, stock on hand
 * and the balance of postings. Stopped stands for a save that a check or an answer ended, Failed
 * for one that an error undid, and both must leave the tables as they were. Editing needs a set
 * order: load into an empty bill, set blnEditMode, change, save. Answers to questions are queued
 * before the save that asks them.
 */
#include "core/users/Permission.h"
#include "SalesFixture.h"

#include <atomic>
#include <mutex>

using namespace salestest;
using sales::SalesSave;

// Adds the set-up shared by the tests on ageing, agents and card points. ageingAndAgent has to run
// before a bill made by creditToPartyWithAgentAndCard is saved, because ledger 300 and agent 300
// exist only after it.
class SalesSaveTest : public SalesDbTest {
protected:
    // Bill-wise ageing and agents in use; agent 300 earns 2 % and is its own ledger.
    void ageingAndAgent()
    {
        // Both switches are application-wide state, not part of the bill or the voucher type, so
        // they must be on before the save runs.
        AppState.gblnBillwiseAgeing = true;
        AppState.gblnAgent = true;
        // The ledger and the agent share id 300, so commission is found in tblVoucher under DrLID
        // 300. At 2 % a bill of 100 earns 2 and one of 300 earns 6.
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (300, 'AGENT X', 'AGENT X', 20)");
        db().exec("INSERT INTO tblAgent (AgentID, AgentCode, AgentName, Commission) VALUES (300, 'AX', 'AGENT X', 2)");
    }
    // A credit bill to PARTY A through agent 300, earning 1 % on customer card 7.
    void creditToPartyWithAgentAndCard()
    {
        // Touches nothing but the bill in memory. A test that replaces the bill by loading it
        // again calls this again before saving.
        bill.MOP = sales::MopCredit;
        bill.PartyID = 200;
        bill.Party = "PARTY A";
        bill.AgentID = 300;
        bill.CustomerCardID = 7;
        bill.PointsPercent = 1;
    }
};
SD_DB_TEST_SUITE(SalesSaveTest);

// The base case: one cash bill is followed into each table it should reach, then a second bill
// shows that ids and numbers run on.
TEST_P(SalesSaveTest, CashBillWritesBillLinesStockAndBalancedPostings)
{
    // A1 sells at 100 plus 18 % tax and B2 at 50 with no tax, so the bill is 2 x 118 + 3 x 50 =
    // 386. Most amounts in the later tests rest on these two prices and on 20 of each in stock.
    type("A1", "2");
    type("B2", "3");
    EXPECT_DOUBLE_EQ(bill.Balance, 2 * 100 * 1.18 + 150);
    ASSERT_EQ(save(), SalesSave::Result::Saved);

    auto s = db().first("SELECT * FROM tblSales");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->id("InvId"), 1);
    EXPECT_EQ(s->text("InvNo"), "1");
    EXPECT_EQ(s->id("AutoNum"), 1);
    EXPECT_EQ(s->text("MOP"), "Cash");
    EXPECT_EQ(s->text("VchType"), "Sales");
    EXPECT_EQ(s->date("InvDate"), QDate(2026, 6, 15));
    EXPECT_DOUBLE_EQ(s->num("BillAmt"), 386);
    EXPECT_DOUBLE_EQ(s->num("PriceListID"), 0);
    EXPECT_EQ(s->text("WRate"), "WRATE");
    // Lines hang on the bill by InvID and are ordered by slno, so slno 2 must be the second item
    // typed.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = 1"), 2);
    EXPECT_EQ(db().scalar("SELECT ItemId FROM tblSalesItem WHERE slno = 2").toInt(), 2);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 18);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 17);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    // Particulars holds the bill's id as text, which ties a posting to its bill. Cash, ledger 3,
    // is debited with the whole 386.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 3 AND TrType = 'Sales' "
                                 "AND Particulars = '1'")
                         .toDouble(),
                     386);
    // The credit side splits the same 386: 200 + 150 = 350 of goods on ledger 1, and 18 % of 200 =
    // 36 of tax on ledger 35.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountC) FROM tblVoucher WHERE DrLID = 1").toDouble(), 350);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountC) FROM tblVoucher WHERE DrLID = 35").toDouble(), 36);

    // The next bill takes the next id and number.
    newBill();
    type("B2", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // The save writes the id and number it took back into the bill, so both are read from memory
    // here and not from the table.
    EXPECT_EQ(bill.InvID, 2);
    EXPECT_EQ(bill.VchNo, "2");
}

// An edit must replace the old lines, stock movements and postings, not add to them, and must
// leave other bills alone. Bill 2 is there to show the second half.
TEST_P(SalesSaveTest, EditedBillKeepsIdAndNumberAndIsRewrittenWhole)
{
    type("A1", "2");
    type("B2", "3");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    newBill();
    type("B2", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);  // bill 2, untouched by the edit

    // Loading into an empty bill means that the values checked below come from the tables and not
    // from what was typed earlier.
    sales::SalesBill loaded;
    bill = loaded;
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
    // Edit mode is what makes the save rewrite bill 1 under its own id. The test sets it itself,
    // after the load.
    vch.blnEditMode = true;
    EXPECT_EQ(bill.VchNo, "1");
    ASSERT_EQ(bill.msg.lineCount(), 2);
    EXPECT_EQ(bill.msg.text(1, sales::colItemName), "A1 name");
    EXPECT_DOUBLE_EQ(bill.Balance, 386);
    // Drop the first line, change the second.
    bill.msg.removeRow(1);
    // With the first row removed, B2 has moved up to row 1, so this sets B2 to 5 and the bill to 5
    // x 50 = 250.
    bill.msg.setText(1, sales::colQty, "5");
    ASSERT_EQ(save(), SalesSave::Result::Saved);

    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvId = 1 AND InvNo = '1'"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = 1"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = 1").toDouble(), 250);
    // The 2 of A1 on the dropped line are back in stock, giving 20 again. Had the old movements
    // stayed, this would read 18.
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 20);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 14);  // 5 on bill 1, 1 on bill 2
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    // The sum covers all cash debits of bill 1, so a posting left from before the edit would show
    // as 386 + 250.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 3 AND Particulars = '1'").toDouble(),
                     250);
}

// Credit needs an account that can owe the money. The refusal comes before anything is written,
// and the same bill saves once a real party is set.
TEST_P(SalesSaveTest, CreditBillToOneTimeCustomerIsRefused)
{
    type("A1", "1");
    bill.MOP = sales::MopCredit;
    // Both ids count as one-time customers, so the refusal must not hang on a single id.
    for (qint64 party : {100, 101}) {
        bill.PartyID = party;
        msgs().clear();
        EXPECT_EQ(save(), SalesSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw(".Sales Credit can't be done to One time customer. Create a party account and select a "
                               "party for the credit sale"));
    }
    // Each refusal also opens the party picker once, so two refused saves make two openings.
    EXPECT_EQ(pickerOpened, 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    // To a real party the credit bill goes through, debiting the party.
    bill.PartyID = 200;
    bill.Party = "PARTY A";
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // One A1 with tax is 118, debited to the party's own ledger because the bill is on credit.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 200").toDouble(), 118);
}

// Each case spoils one thing in an otherwise good bill of one A1, so the message told shows which
// check stopped it. Texts are matched in part: the stock case gives only the first words of a
// longer message. An invalid date gets the same answer as one outside the period.
TEST_P(SalesSaveTest, ChecksBeforeWritingStopInOrder)
{
    struct Case {
        std::function<void(sales::SalesBill&, VchTypeClass&)> set;
        const char* message;
    } cases[] = {
        {[](auto& b, auto&) { b.VchDate = QDate(2027, 4, 1); }, "The transaction date must be between the accounting period"},
        {[](auto& b, auto&) { b.VchDate = QDate(2026, 3, 31); }, "The transaction date must be between the accounting period"},
        {[](auto& b, auto&) { b.VchDate = QDate(); }, "The transaction date must be between the accounting period"},
        {[](auto& b, auto&) { b.MOP = sales::MopCard; }, "Please Select bank ledger for card "},
        {[](auto& b, auto&) { b.QuickCashReceipt = 10; }, "Please choose party account to post Quick receipt"},
        {[](auto& b, auto&) { b.VchNo = "  "; }, "Please enter the VoucherNumber"},
        {[](auto& b, auto&) { b.msg.setText(1, sales::colQty, "10000000"); }, "unable to process values above  "},
        {[](auto& b, auto&) { b.PartyID = 0; }, "Select the Party Properly"},
        {[](auto& b, auto& v) {
             // Mode 2 refuses a sale beyond the stock. The quantity of 25 is compared with the 20
             // on hand.
             v.NegativeBalance = 2;
             b.msg.setText(1, sales::colQty, "25");
         },
         "The Actual Qty on hand is 20"},
        {[](auto& b, auto&) { b.VchNo = "99999999999"; }, "is an abnormal value. Unable to proceed"},
    };
    for (const Case& c : cases) {
        newBill();
        // vch outlives a single case, so the refusing mode set by the stock case is put back
        // before the next bill is typed.
        vch.NegativeBalance = 0;
        type("A1", "1");
        c.set(bill, vch);
        msgs().clear();
        SCOPED_TRACE(c.message);
        // Stopped and not Failed: these checks end the save by themselves, with no database error
        // behind them.
        EXPECT_EQ(save(), SalesSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw(c.message)) << msgs().last().toStdString();
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    }
    // The size message carries the limit in words.
    newBill();
    // 10,000,000 at 100 each is 1,000,000,000 before tax, just over the limit of 999,999,999 that
    // ExactLimitPassesTheSizeCheck pins down.
    type("A1", "10000000");
    save();
    EXPECT_TRUE(msgs().last().contains(" . please split the bill to two bills."));
    // The compared text has a gap where the limit belongs. A message longer by more than 10
    // characters shows that words were put there.
    EXPECT_GT(msgs().last().size(), QString("unable to process values above   . please split").size() + 10);
}

// Covers discounts that would turn a sale negative, on the whole bill and on one line, and a line
// whose item does not exist. Stock must stay at 20 each time.
TEST_P(SalesSaveTest, DiscountsAboveTheBillAndLinesOfMissingItemsAreRefused)
{
    // The line is one B2 at 50, so a cash discount of 80 gives 50 - 80 = -30 and a bill discount
    // of 60 gives -10. A line discount of 70 or of 120 % exceeds the line itself and is told with
    // its line number and item name.
    struct Case {
        std::function<void(sales::SalesBill&)> set;
        const char* message;
    } cases[] = {
        {[](auto& b) { b.CashDisc = 80; }, "The discounts are more than the bill: it would come to -30.00."},
        {[](auto& b) {
             b.DiscPerEnabled = false;
             b.DiscountAmt = 60;
         },
         "The discounts are more than the bill: it would come to -10.00."},
        {[](auto& b) { b.msg.setText(1, sales::colItemDiscAmt, "70"); }, "The discount on line 1 (B2 name) is more than"},
        {[](auto& b) { b.msg.setText(1, sales::colRateDiscPer, "120"); }, "The discount on line 1 (B2 name) is more than"},
        {[](auto& b) { b.msg.setRowData(1, 99); }, "The item B2 on line 1 is no longer in the item master."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        newBill();
        type("B2", "1");  // 50
        c.set(bill);
        msgs().clear();
        EXPECT_EQ(save(), SalesSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw(c.message)) << msgs().last().toStdString();
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
        EXPECT_DOUBLE_EQ(onHand(db(), 2), 20);
        // Item 99 has no master row, so a refused bill must not have created a stock row for it
        // either.
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStock WHERE ItemID = 99"), 0);
    }
    // A return line may take the bill below zero; a discount as large as the bill leaves it at 0.
    newBill();
    // The type has to allow negative quantities for this line. The bill comes to -50 and still
    // saves, so the refusal above looks at the discounts and not merely at a total below zero.
    vch.BlnNegativeQtyRequired = true;
    type("B2", "-1");
    EXPECT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    newBill();
    type("B2", "1");
    // The edge of the rule: a discount of 50 on a bill of 50 leaves exactly 0, which is allowed.
    bill.CashDisc = 50;
    EXPECT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = ?", {bill.InvID}).toDouble(), 0);
}

// An item deleted on another computer after it was typed: the bill is refused with the item's
// message, ahead of the stock's refusal, however the type treats stock, and nothing is kept; once
// the line is gone the bill saves.
TEST_P(SalesSaveTest, AnItemDeletedElsewhereIsToldBeforeTheStockAndNothingIsSaved)
{
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (77, 'G7', 'G7 name')");
    // Mode 0 lets stock go negative and mode 2 refuses it. The item message must be the same in
    // both, so it cannot depend on the stock check having run.
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        newBill();
        vch.NegativeBalance = mode;
        type("A1", "1");
        type("B2", "1");
        bill.msg.setRowData(2, 77);  // line 2 sells G7, which has no stock: the stock check would refuse it
        bill.msg.setText(2, bill.msg.colItemCode, "G7");
        // Deleted after the line was set, so the bill in memory still holds id 77 and code G7
        // while the master no longer has them.
        db().exec("DELETE FROM tblItemMaster WHERE ItemID = 77");
        msgs().clear();
        EXPECT_EQ(save(), SalesSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw("The item G7 on line 2 is no longer in the item master.")) << msgs().last().toStdString();
        EXPECT_FALSE(msgs().saw("Please correct Qty to proceed"));
        // Exactly one message: the save ends at the missing item and does not go on to tell the
        // shortage as well.
        EXPECT_EQ(msgs().messages.size(), 1u);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 0);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Sales'"), 0);
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Sales'"), 0);
        // The id stays 0, so the bill is still a new one and a later save gives it a fresh id.
        EXPECT_EQ(bill.InvID, 0);
        // Puts the item back so that the second pass again starts from an item that exists and is
        // then deleted.
        db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (77, 'G7', 'G7 name')");
    }
    // The line taken off, the same bill saves.
    bill.msg.removeRow(2);
    vch.NegativeBalance = 0;
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 1);
}

// Fixes the size limit from both sides: 999,999,999 saves and 999,999,999.01 does not.
TEST_P(SalesSaveTest, ExactLimitPassesTheSizeCheck)
{
    // The row is filled by hand to get a free rate. Item 2 is B2, which bears no tax, so with a
    // quantity of 1 the bill comes to exactly the rate entered.
    bill.msg.setText(1, sales::colQty, "1");
    bill.msg.setText(1, sales::colRate, "999999999");
    bill.msg.setText(1, sales::colRateInclusive, "NO");
    bill.msg.setRowData(1, 2);
    bill.msg.addRow();
    vch.NegativeBalance = 0;
    EXPECT_EQ(save(), SalesSave::Result::Saved);
    newBill();
    bill.msg.setText(1, sales::colQty, "1");
    bill.msg.setText(1, sales::colRate, "999999999.01");
    bill.msg.setRowData(1, 2);
    bill.msg.addRow();
    EXPECT_EQ(save(), SalesSave::Result::Stopped);
}

// An error thrown from inside the save, once the lines are written, must undo everything and leave
// the bill on screen ready for another try.
TEST_P(SalesSaveTest, FailureAfterTheLinesLeavesNoTrace)
{
    type("A1", "2");
    type("B2", "1");
    // The hook stands in for a database failure in mid-save. The save turns the exception into the
    // result Failed and a message, so it does not reach the caller.
    const auto r = save([] { throw sd::DbError(sd::DbError::Kind::Other, "forced failure"); });
    EXPECT_EQ(r, SalesSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("forced failure"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Sales'"), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 20);
    // The bill stays as entered and saves on the next try.
    EXPECT_EQ(bill.InvID, 0);
    EXPECT_EQ(bill.msg.lineCount(), 2);
    EXPECT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
}

// The log row is written by a callback that runs inside the save's transaction, so bill and log
// stand or fall together.
TEST_P(SalesSaveTest, TheLogRowCommitsWithTheBillOrNotAtAll)
{
    type("A1", "2");
    auto saveLogged = [&](bool failLog) {
        sales::SalesSave s(db(), bill, vch);
        s.writeLogRow = [&] {
            // The callback reads the number and id from the bill when it is called. By then the
            // save has filled them in, which the query on RefID below confirms.
            mdlMain::InsertUserLog(2, "Sales", "frmEasySales", QString(), "VchNo : " + bill.VchNo, QString(), QString(),
                                   QString::number(bill.InvID));
            // Throws after the log row was inserted, so there is a row to roll back. Thrown
            // earlier, the count of 0 below would prove nothing.
            if (failLog)
                throw sd::DbError(sd::DbError::Kind::Other, "log failure");
        };
        return s.SaveupdateTrans(false);
    };
    EXPECT_EQ(saveLogged(true), SalesSave::Result::Failed);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEasySales'"), 0);
    EXPECT_EQ(saveLogged(false), SalesSave::Result::Saved);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmEasySales' AND RefID = ?",
                    {QString::number(bill.InvID)}),
              1);
}

// Two computers can pick the same next id. The loser gets a unique violation, which is told as a
// busy server with the database's text after it, and saving again is enough.
TEST_P(SalesSaveTest, AnIdTakenByAnotherComputerAsksToSaveAgain)
{
    type("A1", "2");
    const auto r = save([] { throw sd::DbError(sd::DbError::Kind::UniqueViolation, "PRIMARY KEY violated"); });
    EXPECT_EQ(r, SalesSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("Database server is busy. Please save again to  proceed\r\nPRIMARY KEY violated"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Sales'"), 0);
    EXPECT_EQ(save(), SalesSave::Result::Saved);
}

// With editable numbering a typed number can clash with a stored one. The user is told which
// number is taken, and nothing of the second bill stays.
TEST_P(SalesSaveTest, TakenNumberIsToldAndRollsBack)
{
    type("B2", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // An editable number typed again on a second counter.
    vch.numberingCode = 1;
    newBill();
    bill.VchNo = "1";
    type("A1", "1");
    // Failed and not Stopped, unlike a refusal by the checks before writing.
    EXPECT_EQ(save(), SalesSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("The bill number 1 is already used by another bill of this type. Please enter another number."));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 20);
    // The second bill would have had id 2, so postings under Particulars 2 would be its leftovers.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '2'"), 0);
    // Blanks around a typed number make no other number.
    vch.numberingCode = 2;
    // The first spelling saves as 12 and the other three must clash with it. The result of each
    // save is left unread, and the count of one row below settles it.
    for (const char* typed : {"12", "12 ", " 12", "\t12 "}) {
        newBill();
        bill.VchNo = typed;
        type("A1", "1");
        save();
    }
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvNo LIKE '%12%'"), 1);
    // The highest id belongs to the bill saved in the loop. Its number is stored without blanks.
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = (SELECT MAX(InvId) FROM tblSales)").toString(), "12");
    EXPECT_TRUE(msgs().saw("The bill number 12 is already used by another bill of this type.")) << msgs().last().toStdString();
}

// Card data must be cut down before it is stored: the number keeps its last four digits and the
// fifth field is emptied.
TEST_P(SalesSaveTest, CardNumberKeepsLastFourDigitsAndNoSecurityCode)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (300, 'HDB BANK', 'HDB BANK', 16)");
    type("B2", "1");
    bill.MOP = sales::MopCard;
    // The card bank is a ledger id. It is debited with the 50 in place of cash, so the ledger must
    // exist and be set for a card bill.
    bill.CardBankID = 300;
    bill.CardDet[0] = "A KUMAR";
    bill.CardDet[1] = "4111 1111 1111 1234";
    bill.CardDet[2] = "HDB";
    bill.CardDet[3] = "12/29";
    bill.CardDet[4] = "987";
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    const QString stored = db().scalar("SELECT CreditCardDetails FROM tblSales").toString();
    // The fields are joined in order with a bar after each. The fifth is stored empty but keeps
    // its place, hence the two bars at the end.
    EXPECT_EQ(stored, "A KUMAR|XXXX1234|HDB|12/29||");
    EXPECT_FALSE(stored.contains("4111"));
    EXPECT_FALSE(stored.contains("987"));
    EXPECT_EQ(db().scalar("SELECT CardLedgerID FROM tblSales").toInt(), 300);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 300").toDouble(), 50);
}

TEST_P(SalesSaveTest, PrefixAndApostrophesAreStoredIntact)
{
    db().exec("UPDATE tblVchType SET Prefix = 'S-' WHERE VchTypeID = 1");
    // vch is a copy in memory, so it is filled again after the table changed. Otherwise it would
    // not hold the new prefix.
    mdlStock::FillVchTypeClass(db(), 1, vch);
    type("B2", "1");
    bill.Party = "O'Neil";
    bill.Narration = "Mrs O'Neil's order";
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    auto s = db().first("SELECT InvNo, AutoNum, Party, UserNarration FROM tblSales");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text("InvNo"), "S-1");
    // The prefix goes into InvNo alone, and the running number beside it stays a plain 1.
    EXPECT_EQ(s->id("AutoNum"), 1);
    EXPECT_EQ(s->text("Party"), "O'Neil");
    EXPECT_EQ(s->text("UserNarration"), "Mrs O'Neil's order");
}

// Rounding to a block of 1 turns 10.40 into 10.00. The 0.40 needs a posting of its own, or the
// goods at 10.40 would not match the 10.00 of cash.
TEST_P(SalesSaveTest, DetailedPostingsPostRoundOff)
{
    vch.IntAccountsPosting = 2;
    vch.RoundOffMode = 1;
    vch.RoundOffBlock = 1;
    bill.msg.setText(1, sales::colQty, "1");
    bill.msg.setText(1, sales::colRate, "10.40");
    bill.msg.setRowData(1, 2);
    bill.msg.addRow();
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // The round-off is debited to ledger 51 against cash, ledger 3.
    auto r = db().first("SELECT AmountD, UserNarration FROM tblVoucher WHERE DrLID = 51 AND CrLID = 3");
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->num("AmountD"), 0.40);
    EXPECT_EQ(r->text("UserNarration"), "Being round off posted ");
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    // Debits less credits on cash must come to the rounded 10, however many postings make it up.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE DrLID = 3").toDouble(), 10);
}

// SaveAs on a loaded bill stores the screen as a new bill. Bill 1 keeps its 100 and its movements,
// while the copy gets id 2, number 2 and its own 250.
TEST_P(SalesSaveTest, SaveAsCopyLeavesTheLoadedBillAndTakesANewNumber)
{
    type("B2", "2");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    bill = sales::SalesBill();
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
    vch.blnEditMode = true;
    bill.SaveAs = true;
    bill.msg.setText(1, sales::colQty, "5");
    // Queued first, because the question is asked and answered inside the save.
    msgs().answers.push_back(sd::MsgResult::Yes);
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_TRUE(msgs().saw("You have opted 'SaveAs' feature. Do you want to Create a copy of this Bill."));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = 1").toDouble(), 100);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = 2").toDouble(), 250);
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = 2").toString(), "2");
    // Both bills take stock: 20 - 2 - 5 = 13.
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 13);
}

// A copy starts in edit mode but creates a bill, so it is the right to create that counts.
TEST_P(SalesSaveTest, ACopyOfABillNeedsTheRightToCreateNotToEdit)
{
    type("B2", "2");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // Rights are narrowed after the first bill is saved, so that bill is not subject to them.
    AppState.gblnAdminUser = false;
    AppState.gstrUserName = "CLERK";
    // The prompt answers with nothing, so no other user can authorise the action and a missing
    // right ends the save. The former prompt is kept and put back at the end, as it is shared
    // beyond this test.
    const auto previous = mdlControlManager::setAuthorisePrompt([](const QString&) { return std::nullopt; });
    auto saveAs = [&](const char* rights) {
        AppState.gstrUserRights = rights;
        bill = sales::SalesBill();
        // EXPECT and not ASSERT: a fatal assertion needs a function that returns void, and this
        // lambda returns the save's result.
        EXPECT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
        vch.blnEditMode = true;
        bill.SaveAs = true;
        msgs().clear();
        msgs().answers.push_back(sd::MsgResult::Yes);
        return save();
    };
    // The two rights strings differ just in their first two digits, so the outcome can only turn
    // on those.
    EXPECT_EQ(saveAs("SALES=010011100;"), SalesSave::Result::Stopped);  // may edit, may not create
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_TRUE(vch.blnEditMode) << "the loaded bill stays on screen as loaded";
    EXPECT_EQ(saveAs("SALES=100011100;"), SalesSave::Result::Saved);  // may create, may not edit
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = 1").toDouble(), 100);
    mdlControlManager::setAuthorisePrompt(previous);
}

// Bill 1 was stored before the prefix S- existed. Saving it again raises a question, and No has to
// leave lines, stock and postings exactly as stored.
TEST_P(SalesSaveTest, UpdateWithoutThePrefixAsksAndNoLeavesTheBill)
{
    type("B2", "2");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // Counted before the edit, since the comparison at the end needs the number of postings the
    // bill had when first saved.
    const int postings = count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '1'");
    ASSERT_GT(postings, 0);
    db().exec("UPDATE tblVchType SET Prefix = 'S-' WHERE VchTypeID = 1");
    mdlStock::FillVchTypeClass(db(), 1, vch);
    bill = sales::SalesBill();
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
    vch.blnEditMode = true;
    bill.msg.setText(1, sales::colQty, "7");
    msgs().answers.push_back(sd::MsgResult::No);
    EXPECT_EQ(save(), SalesSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw("You have changed prefix."));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = 1").toDouble(), 100);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = 1"), 1);
    // 20 - 2 = 18 is the stored bill's effect. Quantity 7 was only on screen.
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 18);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '1'"), postings);
}

// The two B2 lines merge into one of 2 + 3 = 5, and A1 keeps a line of its own, so three typed
// lines are stored as two.
TEST_P(SalesSaveTest, DuplicateLinesAreSummedWhenTheTypeAsks)
{
    vch.BLNSUMMARISESALES = true;
    type("B2", "2");
    type("B2", "3");
    type("A1", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblSalesItem WHERE ItemId = 2").toDouble(), 5);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 15);
}

// An extra account adds to the bill and gets its own posting, and a quick receipt posts cash taken
// along with the sale.
TEST_P(SalesSaveTest, ExtraAccountsAndQuickReceiptArePosted)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (210, 'FREIGHT', 'FREIGHT', 22)");
    vch.blnExtraAccounts = true;
    type("B2", "2");  // 100.00
    mdlAccounts::ExtraAccountLine freight;
    freight.LedgerID = 210;
    freight.LedgerName = "FREIGHT";
    // 10 % of the sales value of 100 is 10, added by the plus sign, so the bill becomes 110 and
    // ledger 210 is credited with 10.
    freight.ApplyOn = "SalesValue";
    freight.AddSub = "+";
    freight.Percentage = 10;
    bill.Accounts = {freight};
    bill.PartyID = 200;
    bill.Party = "PARTY A";
    bill.QuickCashReceipt = 50;
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales").toDouble(), 110);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Accounts FROM tblSales").toDouble(), 10);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts WHERE InvID = 1 AND LedgerID = 210"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountC) FROM tblVoucher WHERE DrLID = 210").toDouble(), 10);
    // The narration picks out the receipt's own debit, so other cash postings do not enter the
    // sum.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 3 AND UserNarration = 'QuickReceipt'")
                         .toDouble(),
                     50);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    // A line without a ledger is dropped and the save stops for a look.
    newBill();
    type("B2", "1");
    mdlAccounts::ExtraAccountLine blank;
    blank.Percentage = 5;
    bill.Accounts = {blank};
    // The save changes the bill by removing the line, then stops so the user can look before
    // saving again.
    EXPECT_EQ(save(), SalesSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw("Accounts details changed. please confirm it."));
    EXPECT_TRUE(bill.Accounts.isEmpty());
}

// A number that was merely offered may be replaced when it is taken, while a number typed by hand
// may not. The save can tell them apart because ProposedVchNo keeps what was offered.
TEST_P(SalesSaveTest, TwoCountersOfferingTheSameEditableNumberBothSave)
{
    vch.numberingCode = 1;
    // Both counters were offered number 1; the first saves it, the second gets the next.
    sales::SalesBill second;
    newBill();
    bill.ProposedVchNo = "1";
    type("B2", "1");
    // Copied before the first save, so the second counter's bill still carries the offered number
    // 1 and no id.
    second = bill;
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    bill = second;
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(bill.VchNo, "2");
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvNo) FROM tblSales"), 2);
    // A number typed by hand stays as typed.
    newBill();
    bill.ProposedVchNo = "3";
    // 77 differs from the offered 3, so it counts as typed and is stored unchanged, although the
    // bill's id is 3.
    bill.VchNo = "77";
    type("B2", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = 3").toString(), "77");
}

// Three discounts in a row each work on what the one before left: 100 - 10 = 90, 90 - 9 = 81, 81 -
// 8.10 = 72.90.
TEST_P(SalesSaveTest, DetailedPostingsDebitThePartyTheWholeBillWithEveryDiscount)
{
    vch.IntAccountsPosting = 2;
    vch.RoundOffMode = 0;
    type("B2", "2");  // 100.00
    bill.CashDiscPer = 10;     // 10.00
    bill.SpecialDiscPer = 10;  // 9.00
    bill.AddnlDiscPer = 10;    // 8.10
    // The percentages were set after the line was typed, so the amounts are worked out again
    // before the balance is read.
    sales::SalesCalc(bill, vch).CalcAmounts();
    ASSERT_DOUBLE_EQ(bill.Balance, 72.9);
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    // The cash taken is what the cash ledger shows; sales at full value, the discounts on their ledger.
    EXPECT_NEAR(db().scalar("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE DrLID = 3").toDouble(), 72.9, 1e-9);
    EXPECT_NEAR(db().scalar("SELECT SUM(AmountC - AmountD) FROM tblVoucher WHERE DrLID = 1").toDouble(), 100, 1e-9);
    auto disc = db().first("SELECT AmountD, CrLID, UserNarration FROM tblVoucher WHERE DrLID = 52 AND AmountD > 0");
    ASSERT_TRUE(disc);
    // All three discounts go out as one posting: 10 + 9 + 8.10 = 27.10, which is the full 100 less
    // the 72.90 of cash.
    EXPECT_NEAR(disc->num("AmountD"), 27.1, 1e-9);
    EXPECT_EQ(disc->id("CrLID"), 3);
    EXPECT_EQ(disc->text("UserNarration"), "Being Cash discount posted ");
}

// Mode 0 switches off the books but not the goods. Vouchers, ageing, extra account rows and
// commission stay away, while stock and card points are still written.
TEST_P(SalesSaveTest, WithoutPostingsStockAndPointsAreStillWritten)
{
    ageingAndAgent();
    vch.IntAccountsPosting = 0;
    vch.blnExtraAccounts = true;
    type("B2", "2");
    creditToPartyWithAgentAndCard();
    mdlAccounts::ExtraAccountLine freight;
    freight.LedgerID = 3;
    freight.LedgerName = "CASH";
    freight.Percentage = 10;
    freight.ApplyOn = "SalesValue";
    freight.AddSub = "+";
    bill.Accounts = {freight};
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblExtraAccounts"), 0);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT AgentCommAmt FROM tblSales").toDouble(), 0);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 18);
    // The points are 1 % of 110 and not of 100: the freight still counts in the bill amount
    // although it is not posted.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT DrPoint FROM tblCCardLedger WHERE InvID = 1 AND CustomerCardID = 7").toDouble(),
                     1.1);
}

// Saves one credit bill three times, first new, then larger, then as cash. Each save must replace
// the ageing, commission and points of the one before.
TEST_P(SalesSaveTest, EditRewritesAgeingCommissionAndPointsOnce)
{
    ageingAndAgent();
    // Runs again after the reload, so the edit carries the same agent, card and settlement as the
    // first save.
    auto credit = [this] {
        creditToPartyWithAgentAndCard();
        bill.PointSettlement = 2;
    };
    type("B2", "2");  // 100.00
    credit();
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT AgentCommAmt FROM tblSales").toDouble(), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountC) FROM tblVoucher WHERE DrLID = 300").toDouble(), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BIllAmount FROM tblAgeingSettlement WHERE InvID = 1").toDouble(), 100);
    // 1 % of 100 earns 1 point and 2 are settled, so the card stands at -1.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(DrPoint) - SUM(CrPoint) FROM tblCCardLedger").toDouble(), -1);

    bill = sales::SalesBill();
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
    vch.blnEditMode = true;
    credit();
    bill.msg.setText(1, sales::colQty, "6");  // 300.00
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(bill.InvID, 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT AgentCommAmt FROM tblSales WHERE InvId = 1").toDouble(), 6);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountC) FROM tblVoucher WHERE DrLID = 300").toDouble(), 6);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblAgeingSettlement"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BIllAmount FROM tblAgeingSettlement WHERE InvID = 1").toDouble(), 300);
    // Still two rows after the edit, so the old ones were replaced. The new balance is 3 earned
    // less 2 settled = 1.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblCCardLedger"), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(DrPoint) - SUM(CrPoint) FROM tblCCardLedger").toDouble(), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE DrLID = 200").toDouble(), 300);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);

    // Paid in cash on a later edit: the bill leaves the party's open bills.
    bill = sales::SalesBill();
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
    vch.blnEditMode = true;
    // As a cash bill it owes nothing, so both its open-bill row and its postings to party 200 must
    // go.
    bill.MOP = sales::MopCash;
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE DrLID = 200"), 0);
}

// A caller that already has a transaction open can have the save work inside it. The caller then
// decides on the commit, except after a failure within the save.
TEST_P(SalesSaveTest, SaveHeldByACallerJoinsItsTransaction)
{
    type("B2", "2");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    db().exec("UPDATE tblVchType SET Prefix = 'S-' WHERE VchTypeID = 1");
    mdlStock::FillVchTypeClass(db(), 1, vch);
    auto reload = [this] {
        bill = sales::SalesBill();
        ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
        vch.blnEditMode = true;
        bill.msg.setText(1, sales::colQty, "7");
    };
    auto held = [this](std::function<void()> hook = nullptr) {
        sales::SalesSave s(db(), bill, vch);
        // Tells the save not to begin a transaction of its own, since the caller's is already open
        // on this connection.
        s.mblnSupressBeginTrans = true;
        s.afterLinesHook = std::move(hook);
        return s.SaveupdateTrans(false);
    };
    {
        // No to the prefix question leaves the caller's work and the bill as they were.
        sd::Transaction outer(db());
        // Ledger 400 is the caller's own work. It shows whether a stopped save leaves the outer
        // transaction usable.
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (400, 'KEPT', 'KEPT', 10)");
        reload();
        msgs().answers.push_back(sd::MsgResult::No);
        EXPECT_EQ(held(), SalesSave::Result::Stopped);
        outer.commit();
    }
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblLedger WHERE LID = 400"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = 1"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 18);
    {
        // A failure inside the save takes the caller's transaction down with it: no half bill can be committed.
        sd::Transaction outer(db());
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (401, 'GONE', 'GONE', 10)");
        reload();
        // Yes gets past the prefix question, so the save reaches the hook that throws.
        msgs().answers.push_back(sd::MsgResult::Yes);
        EXPECT_EQ(held([] { throw sd::DbError(sd::DbError::Kind::Other, "forced failure"); }), SalesSave::Result::Failed);
        // The failed save has spoiled the shared transaction, so the commit must throw. Were it to
        // succeed, ledger 401 and a partly rewritten bill would be stored.
        EXPECT_THROW(outer.commit(), sd::DbError);
    }
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblLedger WHERE LID = 401"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvId = 1"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = 1"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 18);
    EXPECT_GT(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '1'"), 0);
    // An edited bill keeps its id after a failure, where a new one goes back to 0.
    EXPECT_EQ(bill.InvID, 1);
}

// A copy still showing the loaded number 1 cannot keep it and gets 2. X9 differs from the loaded
// number, so it is kept as typed.
TEST_P(SalesSaveTest, CopyUnderEditableNumberingTakesTheNextNumber)
{
    vch.numberingCode = 1;
    type("B2", "2");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    for (const char* number : {"1", "X9"}) {
        bill = sales::SalesBill();
        ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
        vch.blnEditMode = true;
        bill.SaveAs = true;
        bill.VchNo = number;  // still the loaded bill's number, or one typed for the copy
        msgs().answers.push_back(sd::MsgResult::Yes);
        ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    }
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = 1").toString(), "1");
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = 2").toString(), "2");
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = 3").toString(), "X9");
    // Three bills of 2 each: 20 - 6 = 14.
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 14);
}

// The running number is read from what follows the prefix. With the digits of 2026/ included it
// would be 20261234567.
TEST_P(SalesSaveTest, RunningNumberIgnoresDigitsOfThePrefix)
{
    db().exec("UPDATE tblVchType SET Prefix = '2026/', numberingCode = 2 WHERE VchTypeID = 1");
    mdlStock::FillVchTypeClass(db(), 1, vch);
    type("B2", "1");
    bill.VchNo = "2026/1234567";
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_EQ(db().scalar("SELECT AutoNum FROM tblSales").toLongLong(), 1234567);
    EXPECT_EQ(db().scalar("SELECT SortNUmber FROM tblSales").toLongLong(), 1234567);
    newBill();
    type("B2", "1");
    // 2147483648 is one more than a signed 32-bit integer holds, so the save stops with a message
    // before writing.
    bill.VchNo = "2026/2147483648";
    EXPECT_EQ(save(), SalesSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw("Value 2026/2147483648 is an abnormal value. Unable to proceed"));
}

// Checks how free text on a line is tidied when stored, and that a card bank left over from an
// earlier choice is dropped from a cash bill.
TEST_P(SalesSaveTest, LinesKeepSerialNumbersFlagsAndTheCashBillNoCardBank)
{
    type("B2", "2");
    bill.msg.setText(1, bill.msg.colSerialNo, " SN1 : SN2 ");
    // The list ends with its separator, which must not count as a third serial number: the
    // quantity is 2 and two serial rows go out.
    bill.msg.setText(1, sales::colHSerialNos, "SN1æSN2æ");
    // Blanks and lower case around the flag are accepted, and it is stored as 1.
    bill.msg.setText(1, sales::colRateInclusive, " yes ");
    bill.msg.setText(1, sales::colScheduleNo, "H1'X");
    bill.CardBankID = 300;  // chosen earlier, then the bill went back to cash
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    auto l = db().first("SELECT * FROM tblSalesItem WHERE InvID = 1");
    ASSERT_TRUE(l);
    EXPECT_EQ(l->text("HSerialNos"), "SN1 : SN2");
    EXPECT_EQ(l->text("SerialNos"), "SN1 : SN2");
    EXPECT_EQ(l->integer("RateInclusive"), 1);
    EXPECT_EQ(l->text("ScheduleNo"), "H1'X");
    EXPECT_DOUBLE_EQ(l->num("Conversion"), 1);
    EXPECT_EQ(l->integer("slno"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistorySerialNo WHERE QtyOut = 1"), 2);
    EXPECT_EQ(db().scalar("SELECT CardLedgerID FROM tblSales").toInt(), 0);
    // Cleared in the bill as well as in the table, so the bill on screen agrees with the row.
    EXPECT_EQ(bill.CardBankID, 0);
}

// A mixed payment debits the party and settles it at once: 50 in cash and 68 by card make up the
// 118, so the party ends at 0.
TEST_P(SalesSaveTest, MixedPaymentSettlesThePartyAndAPartWithoutLedgerFails)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (300, 'HDB BANK', 'HDB BANK', 16)");
    type("A1", "1");  // 118.00
    bill.MOP = sales::MopMixed;
    bill.CardBankID = 300;
    bill.PartyID = 200;
    bill.Party = "PARTY A";
    bill.CashPaid = 50;
    bill.CardPaid = 68;
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_NEAR(db().scalar("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE DrLID = 200").toDouble(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 3").toDouble(), 50);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 300").toDouble(), 68);
    // A coupon amount without its provider's ledger rolls the bill back.
    newBill();
    type("A1", "1");
    bill.MOP = sales::MopMixed;
    bill.CardBankID = 300;
    bill.PartyID = 200;
    // A coupon amount needs a ledger to be debited. None is set, so the save fails and nothing
    // remains under id 2.
    bill.CouponAmt = 18;
    EXPECT_EQ(save(), SalesSave::Result::Failed);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '2'"), 0);
}

// The checks before writing can meet a lost connection too. Such an error has to come back as a
// result and a message, not as an exception in the caller.
TEST_P(SalesSaveTest, AnErrorDuringTheChecksIsToldNotThrown)
{
    type("B2", "1");
    bill.MOP = sales::MopCredit;
    // Built by hand here, because the test needs its own party picker in place of the fixture's.
    sales::SalesSave s(db(), bill, vch);
    s.openPartyPicker = [] { throw sd::DbError(sd::DbError::Kind::Connection, "connection lost"); };
    // Starts as Saved, so if the call threw before assigning, the next check would fail as well.
    SalesSave::Result r = SalesSave::Result::Saved;
    EXPECT_NO_THROW(r = s.SaveupdateTrans(false));
    EXPECT_EQ(r, SalesSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("the connection to the database server was lost"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
}

TEST_P(SalesSaveTest, StockCheckReadsTheBatchThePostingTakesFrom)
{
    AppState.gblnBatchCode = true;
    AppState.gblnMultiBatchRates = true;
    // The batch gets 5, while item A1 has other stock besides. A check on the item's total would
    // let 6 through.
    receiveBatch(db(), 1, "B1", 5, 10, 12, 950);
    vch.NegativeBalance = 2;
    auto line = [this](const char* qty) {
        newBill();
        bill.msg.setRowData(1, 1);
        bill.msg.setText(1, bill.msg.colItemCode, "A1");
        bill.msg.setText(1, bill.msg.colBatchCode, "B1");
        bill.msg.setText(1, sales::colBatchCodePart, "B1");
        bill.msg.setText(1, sales::colItemName, "A1 name");
        bill.msg.setText(1, sales::colMRP, "15.00");  // changed on the line; the batch's MRP is 12
        bill.msg.setText(1, sales::colOriginalMRP, "12.00");
        bill.msg.setText(1, sales::colRate, "10");
        bill.msg.setText(1, sales::colQty, qty);
        bill.msg.addRow();
    };
    line("6");
    EXPECT_EQ(save(), SalesSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw("The Actual Qty on hand is 5\r\n The Entered Qty is 6\r\nA1 Please correct Qty to proceed"))
        << msgs().last().toStdString();
    line("3");
    ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
    // 5 received less 3 sold leaves 2 under the key with MRP 12, so the posting did not follow the
    // line's 15.00.
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(QtyIN) - SUM(QtyOut) FROM tblStockHistory WHERE ItemID = 1 "
                                 "AND BatchUnique = 'B1@12.00'")
                         .toDouble(),
                     2);
}

// Lines of 15 and 10 each fit the 20 on hand but not together. The check adds them up and compares
// 25.
TEST_P(SalesSaveTest, RepeatedLinesAreCheckedTogetherAgainstTheStock)
{
    // Mode 1 asks where mode 2 refuses: No stops the save and Yes lets the stock fall to 20 - 25 =
    // -5.
    vch.NegativeBalance = 1;
    type("A1", "15");
    type("A1", "10");
    msgs().answers.push_back(sd::MsgResult::No);
    EXPECT_EQ(save(), SalesSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw("The Actual Qty on hand is 20\r\n The Entered Qty is 25\r\nPROCEED"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    // Yes sells into negative stock.
    msgs().answers.push_back(sd::MsgResult::Yes);
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), -5);
}

// When a saved bill is edited, its own quantity counts as available. With 18 sold, 2 are left, and
// the edit may take up to 2 + 18 = 20.
TEST_P(SalesSaveTest, AnEditedBillIsCheckedWithItsOwnLinesBackInStock)
{
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        // Clears the first pass, so each mode starts again from 20 on hand.
        db().exec("DELETE FROM tblStockHistory WHERE VchType = 'Sales'");
        db().exec("DELETE FROM tblSales");
        db().exec("DELETE FROM tblSalesItem");
        newBill();
        vch.NegativeBalance = mode;
        type("B2", "18");
        ASSERT_EQ(save(), SalesSave::Result::Saved);
        // Kept apart because edit replaces the bill and needs the id to load it again.
        const qint64 saved = bill.InvID;
        auto edit = [&](const char* qty) {
            bill = sales::SalesBill();
            EXPECT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(saved));
            vch.blnEditMode = true;
            bill.msg.setText(1, sales::colQty, qty);
            msgs().clear();
            // This matters in both modes: for 21 it turns the mode 1 warning into a stop, and for
            // 20 an unneeded warning would make the save fail the test.
            msgs().answers.push_back(sd::MsgResult::No);  // a warning is declined
            return save();
        };
        EXPECT_EQ(edit("20"), SalesSave::Result::Saved) << msgs().last().toStdString();
        EXPECT_DOUBLE_EQ(onHand(db(), 2), 0);
        EXPECT_EQ(edit("21"), SalesSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw("The Actual Qty on hand is 20\r\n The Entered Qty is 21\r\n"));
        EXPECT_DOUBLE_EQ(onHand(db(), 2), 0) << "the saved bill stands as it was";
        EXPECT_DOUBLE_EQ(db().scalar("SELECT Qty FROM tblSalesItem").toDouble(), 20);
    }
}

// Eight counters sell the same batch at once with negative stock refused: each bill is checked
// against the stock the others have already taken, so exactly as many bills save as the stock holds.
TEST_P(SalesSaveTest, EightCountersRefusingNegativeStockNeverTakeABatchBelowZero)
{
    vch.NegativeBalance = 2;
    type("B2", "3");  // 20 on hand: six bills of 3 fit, the seventh would leave -1
    // Each attempt works on its own copy, since a save writes the id and number into its bill.
    const sales::SalesBill prepared = bill;
    std::mutex lock;
    int refused = 0;
    QStringList others;
    // The sink is called from all the counters' threads, so the mutex guards both the counter and
    // the list. Shortage messages are expected and counted, and the rest are kept as problems.
    const sd::MessageSink recorder = sd::setMessageSink([&](const sd::Message& m) {
        std::lock_guard<std::mutex> g(lock);
        if (m.text.contains("Please correct Qty to proceed"))
            ++refused;
        else
            others << m.text;
        return sd::MsgResult::Ok;
    });
    constexpr int kCounters = 8, kBills = 3;
    std::atomic<int> saved{0};
    others << sdtest::runTogether(kCounters, [&](int) {
        auto conn = scratch().openAnother();
        // A copy for each thread, so that no two saves share one voucher type.
        VchTypeClass type = vch;
        for (int i = 0; i < kBills; ++i) {
            sales::SalesBill b = prepared;
            if (sales::SalesSave(*conn, b, type).SaveupdateTrans(false) == SalesSave::Result::Saved)
                ++saved;
        }
    });
    // Puts the former sink back before the checks, as this one refers to variables of this test.
    sd::setMessageSink(recorder);
    EXPECT_TRUE(others.isEmpty()) << others.join(" | ").toStdString();
    EXPECT_EQ(saved.load(), 6);
    // 8 x 3 = 24 attempts less the 6 that fit makes 18 refusals. An attempt that ended in another
    // way would upset this count or appear among the others.
    EXPECT_EQ(refused, kCounters * kBills - 6);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 2);
    // Takes the lowest balance over every item and batch, so a batch below zero cannot hide behind
    // another's stock.
    EXPECT_GE(db().scalar("SELECT MIN(q) FROM (SELECT SUM(QtyIN) - SUM(QtyOut) AS q FROM tblStockHistory "
                          "GROUP BY ItemID, BatchUnique) t")
                  .toDouble(),
              0);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvNo) FROM tblSales"), 6);
}

// Runs one bill of 2 through each listed voucher type. Types 51 and 18 store the bill but must
// leave stock and postings alone.
TEST_P(SalesSaveTest, EstimatesAndQuotationsMoveNoStockAndPostNothing)
{
    struct Kind {
        qint64 id;
        bool posts;
    } kinds[] = {{51, false}, {18, false}, {1, true}, {12, true}, {49, true}, {50, true}, {1006, true}};
    for (const Kind& k : kinds) {
        // Starts from an empty type, so no setting of the previous kind stays behind.
        vch = VchTypeClass();
        vch.VchTypeID = k.id;
        mdlStock::FillVchTypeClass(db(), k.id, vch);
        SCOPED_TRACE(vch.VchType.toStdString());
        newBill();
        type("B2", "2");
        if (k.id == 50) {
            bill.MOP = sales::MopCredit;
            bill.PartyID = 200;
        }
        // Read afresh for each kind, because the posting kinds lower the stock one after another.
        const double before = onHand(db(), 2);
        ASSERT_EQ(save(), SalesSave::Result::Saved) << msgs().last().toStdString();
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE VchType = ?", {vch.VchType}), 1);
        EXPECT_DOUBLE_EQ(onHand(db(), 2), before - (k.posts ? 2 : 0));
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = ?", {vch.VchType}) > 0, k.posts);
    }
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}

// The prefix S is taken off and the dash and slash are skipped, so S-12/3 has the running number
// 123 while InvNo keeps the text as typed.
TEST_P(SalesSaveTest, PunctuationInTheNumberLeavesItsDigits)
{
    db().exec("UPDATE tblVchType SET Prefix = 'S', numberingCode = 2 WHERE VchTypeID = 1");
    mdlStock::FillVchTypeClass(db(), 1, vch);
    type("B2", "1");
    bill.VchNo = "S-12/3";
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales").toString(), "S-12/3");
    EXPECT_EQ(db().scalar("SELECT AutoNum FROM tblSales").toLongLong(), 123);
}

// The balance shown while a bill is open must leave out that bill's own postings. A row is left
// out only when both number and type match, as a receipt may bear the same number.
TEST_P(SalesSaveTest, OutstandingCheckLeavesOutOnlyTheBillsOwnRows)
{
    checkBooksAtEnd = false;  // its postings are written by hand, one-sided
    struct Row {
        const char* type;
        const char* no;
        QDate date;
        double dr, cr;
        int optional;
    };
    const QDate day(2026, 6, 10);
    // Party 200: the bill itself (5), another bill, a receipt that shares the bill's number, an
    // optional row and a bill after the day.
    const Row rows[] = {{"Sales", "5", day, 100, 0, 0},       {"Sales", "6", day, 70, 0, 0},
                        {"Receipt", "5", day, 0, 30, 0},      {"Sales", "7", day, 50, 0, 1},
                        {"Sales", "8", day.addDays(1), 40, 0, 0}};
    int trId = 1;
    // Each row is a single posting on ledger 200, debit or credit, numbered upwards so that TrID
    // stays unique.
    for (const Row& r : rows)
        db().exec("INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, AmountD, AmountC, Optional) "
                  "VALUES (?, ?, ?, 200, 1, ?, ?, ?, ?)",
                  {trId++, r.type, r.date, r.no, r.dr, r.cr, r.optional});
    // Up to the day, without the optional row, the balance is 100 + 70 - 30 = 140. Leaving out
    // Sales 5 gives 40, in either letter case, Sales 6 gives 70 and Receipt 5 gives 170. Numbers 7
    // and 8 were not counted anyway and 9 does not exist, so they stay at 140.
    struct Case {
        const char* no;
        const char* type;
        double balance;
    } cases[] = {{"", "", 140}, {"5", "Sales", 40}, {"5", "SALES", 40}, {"6", "Sales", 70}, {"5", "Receipt", 170},
                 {"7", "Sales", 140}, {"8", "Sales", 140}, {"9", "Sales", 140}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(mdlAccounts::GetLedgerBalance(db(), 200, day, c.no, c.type), c.balance) << c.no << " " << c.type;
    // A ledger with no rows gives 0.
    EXPECT_DOUBLE_EQ(mdlAccounts::GetLedgerBalance(db(), 201, day, "5", "Sales"), 0);
}

// The connection lost while the commit is on its way: the bill is told saved or not by what the
// server holds, so F5 never stores it twice.
TEST_P(SalesSaveTest, ABillWhoseCommitAnswerIsLostIsToldByWhatTheServerHolds)
{
    type("A1", "2");
    // Dropped before the commit is sent, so the server has nothing to keep and the bill must be
    // told as not saved.
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::BeforeSending);
    EXPECT_EQ(save(), SalesSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("The bill was not saved")) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);

    msgs().clear();
    // Here the commit reached the server and only the answer was lost. The save must find the bill
    // there and report Saved with no message.
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::AfterSending);
    EXPECT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvId = ? AND InvNo = ?", {bill.InvID, bill.VchNo}), 1);
    // One bill in all: neither the lost first attempt nor the second one left an extra row.
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 18);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}

// A credit bill a receipt settled 150 of, reopened: saved for less than that it is refused; for
// more it keeps its ageing row and the settlement.
TEST_P(SalesSaveTest, AnEditedCreditBillKeepsWhatWasSettledAgainstIt)
{
    AppState.gblnBillwiseAgeing = true;
    bill.MOP = sales::MopCredit;
    bill.PartyID = 200;
    bill.Party = "PARTY A";
    type("B2", "4");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // The settlement refers to the ageing row by this id, so an edit must keep the row and change
    // its amount. The checks below look it up by the same id.
    const qint64 ageingId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ?", {bill.InvID}).toLongLong();
    ASSERT_GT(ageingId, 0);
    mdlAccounts::SettleBill(db(), ageingId, 77, 7, 150, "R1", AppState.gdtAppDate);
    struct Case {
        const char* qty;
        SalesSave::Result result;
        double billed;
    };
    // The bill starts at 4 x 50 = 200 with 150 settled. Quantity 2 would make it 100, below 150,
    // so it is refused and 200 stands with 50 pending. Quantity 5 makes it 250 with 100 pending.
    for (const Case& c : {Case{"2", SalesSave::Result::Stopped, 200}, Case{"5", SalesSave::Result::Saved, 250}}) {
        SCOPED_TRACE(c.qty);
        // Read before the bill is replaced. A refused edit keeps its id, so the second case loads
        // the same bill.
        const qint64 id = bill.InvID;
        bill = sales::SalesBill();
        ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(id));
        vch.blnEditMode = true;
        bill.msg.setText(1, sales::colQty, c.qty);
        msgs().clear();
        EXPECT_EQ(save(), c.result);
        // Compares two truths: the message has to appear when the save is refused and stay away
        // when it succeeds.
        EXPECT_EQ(msgs().saw("settled by Receipt R1 for 150.00. It cannot be saved for less than that"),
                  c.result == SalesSave::Result::Stopped);
        EXPECT_DOUBLE_EQ(db().scalar("SELECT BIllAmount FROM tblAgeingSettlement WHERE AgeingID = ?", {ageingId}).toDouble(),
                         c.billed);
        EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), c.billed - 150);
    }
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
}
