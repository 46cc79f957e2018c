#include "SalesFixture.h"

using namespace salestest;
using sales::SalesSave;

class SalesSaveTest : public SalesDbTest {};
SD_DB_TEST_SUITE(SalesSaveTest);

TEST_P(SalesSaveTest, CashBillWritesBillLinesStockAndBalancedPostings)
{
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
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = 1"), 2);
    EXPECT_EQ(db().scalar("SELECT ItemId FROM tblSalesItem WHERE slno = 2").toInt(), 2);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 18);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 17);
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 3 AND TrType = 'Sales' "
                                 "AND Particulars = '1'")
                         .toDouble(),
                     386);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountC) FROM tblVoucher WHERE DrLID = 1").toDouble(), 350);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountC) FROM tblVoucher WHERE DrLID = 35").toDouble(), 36);

    // The next bill takes the next id and number.
    newBill();
    type("B2", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(bill.InvID, 2);
    EXPECT_EQ(bill.VchNo, "2");
}

TEST_P(SalesSaveTest, EditedBillKeepsIdAndNumberAndIsRewrittenWhole)
{
    type("A1", "2");
    type("B2", "3");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    newBill();
    type("B2", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);  // bill 2, untouched by the edit

    sales::SalesBill loaded;
    bill = loaded;
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
    vch.blnEditMode = true;
    EXPECT_EQ(bill.VchNo, "1");
    ASSERT_EQ(bill.msg.lineCount(), 2);
    EXPECT_EQ(bill.msg.text(1, sales::colItemName), "A1 name");
    EXPECT_DOUBLE_EQ(bill.Balance, 386);
    // Drop the first line, change the second.
    bill.msg.removeRow(1);
    bill.msg.setText(1, sales::colQty, "5");
    ASSERT_EQ(save(), SalesSave::Result::Saved);

    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales WHERE InvId = 1 AND InvNo = '1'"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem WHERE InvID = 1"), 1);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = 1").toDouble(), 250);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 20);
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 14);  // 5 on bill 1, 1 on bill 2
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 3 AND Particulars = '1'").toDouble(),
                     250);
}

TEST_P(SalesSaveTest, CreditBillToOneTimeCustomerIsRefused)
{
    type("A1", "1");
    bill.MOP = sales::MopCredit;
    for (qint64 party : {100, 101}) {
        bill.PartyID = party;
        msgs().clear();
        EXPECT_EQ(save(), SalesSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw(".Sales Credit can't be done to One time customer. Create a party account and select a "
                               "party for the credit sale"));
    }
    EXPECT_EQ(pickerOpened, 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    // To a real party the credit bill goes through, debiting the party.
    bill.PartyID = 200;
    bill.Party = "PARTY A";
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 200").toDouble(), 118);
}

TEST_P(SalesSaveTest, ChecksBeforeWritingStopInOrder)
{
    struct Case {
        std::function<void(sales::SalesBill&, VchTypeClass&)> set;
        const char* message;
    } cases[] = {
        {[](auto& b, auto&) { b.MOP = sales::MopCard; }, "Please Select bank ledger for card "},
        {[](auto& b, auto&) { b.QuickCashReceipt = 10; }, "Please choose party account to post Quick receipt"},
        {[](auto& b, auto&) { b.VchNo = "  "; }, "Please enter the VoucherNumber"},
        {[](auto& b, auto&) { b.msg.setText(1, sales::colQty, "10000000"); }, "unable to process values above  "},
        {[](auto& b, auto&) { b.PartyID = 0; }, "Select the Party Properly"},
        {[](auto& b, auto& v) {
             v.NegativeBalance = 2;
             b.msg.setText(1, sales::colQty, "25");
         },
         "The Actual Qty on hand is 20"},
        {[](auto& b, auto&) { b.VchNo = "99999999999"; }, "is an abnormal value. Unable to proceed"},
    };
    for (const Case& c : cases) {
        newBill();
        vch.NegativeBalance = 0;
        type("A1", "1");
        c.set(bill, vch);
        msgs().clear();
        SCOPED_TRACE(c.message);
        EXPECT_EQ(save(), SalesSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw(c.message)) << msgs().last().toStdString();
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 0);
    }
    // The size message carries the limit in words.
    newBill();
    type("A1", "10000000");
    save();
    EXPECT_TRUE(msgs().last().contains(" . please split the bill to two bills."));
    EXPECT_GT(msgs().last().size(), QString("unable to process values above   . please split").size() + 10);
}

TEST_P(SalesSaveTest, ExactLimitPassesTheSizeCheck)
{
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

TEST_P(SalesSaveTest, FailureAfterTheLinesLeavesNoTrace)
{
    type("A1", "2");
    type("B2", "1");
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

TEST_P(SalesSaveTest, TakenNumberFailsWithBusyMessageAndRollsBack)
{
    type("B2", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    // An editable number typed again on a second counter.
    vch.numberingCode = 1;
    newBill();
    bill.VchNo = "1";
    type("A1", "1");
    EXPECT_EQ(save(), SalesSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("Database server is busy. Please save again to  proceed"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSalesItem"), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 20);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '2'"), 0);
}

TEST_P(SalesSaveTest, CardNumberKeepsLastFourDigitsAndNoSecurityCode)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (300, 'HDB BANK', 'HDB BANK', 16)");
    type("B2", "1");
    bill.MOP = sales::MopCard;
    bill.CardBankID = 300;
    bill.CardDet[0] = "A KUMAR";
    bill.CardDet[1] = "4111 1111 1111 1234";
    bill.CardDet[2] = "HDB";
    bill.CardDet[3] = "12/29";
    bill.CardDet[4] = "987";
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    const QString stored = db().scalar("SELECT CreditCardDetails FROM tblSales").toString();
    EXPECT_EQ(stored, "A KUMAR|XXXX1234|HDB|12/29||");
    EXPECT_FALSE(stored.contains("4111"));
    EXPECT_FALSE(stored.contains("987"));
    EXPECT_EQ(db().scalar("SELECT CardLedgerID FROM tblSales").toInt(), 300);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD) FROM tblVoucher WHERE DrLID = 300").toDouble(), 50);
}

TEST_P(SalesSaveTest, PrefixAndApostrophesAreStoredIntact)
{
    db().exec("UPDATE tblVchType SET Prefix = 'S-' WHERE VchTypeID = 1");
    mdlStock::FillVchTypeClass(db(), 1, vch);
    type("B2", "1");
    bill.Party = "O'Neil";
    bill.Narration = "Mrs O'Neil's order";
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    auto s = db().first("SELECT InvNo, AutoNum, Party, UserNarration FROM tblSales");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text("InvNo"), "S-1");
    EXPECT_EQ(s->id("AutoNum"), 1);
    EXPECT_EQ(s->text("Party"), "O'Neil");
    EXPECT_EQ(s->text("UserNarration"), "Mrs O'Neil's order");
}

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
    auto r = db().first("SELECT AmountD, UserNarration FROM tblVoucher WHERE DrLID = 51 AND CrLID = 3");
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->num("AmountD"), 0.40);
    EXPECT_EQ(r->text("UserNarration"), "Being round off posted ");
    EXPECT_NEAR(journalImbalance(), 0, 1e-9);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(AmountD - AmountC) FROM tblVoucher WHERE DrLID = 3").toDouble(), 10);
}

TEST_P(SalesSaveTest, SaveAsCopyLeavesTheLoadedBillAndTakesANewNumber)
{
    type("B2", "2");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    bill = sales::SalesBill();
    ASSERT_TRUE(sales::SalesLines(db(), bill, vch).LoadBill(1));
    vch.blnEditMode = true;
    bill.SaveAs = true;
    bill.msg.setText(1, sales::colQty, "5");
    msgs().answers.push_back(sd::MsgResult::Yes);
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_TRUE(msgs().saw("You have opted 'SaveAs' feature. Do you want to Create a copy of this Bill."));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblSales"), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = 1").toDouble(), 100);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BillAmt FROM tblSales WHERE InvId = 2").toDouble(), 250);
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = 2").toString(), "2");
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 13);
}

TEST_P(SalesSaveTest, UpdateWithoutThePrefixAsksAndNoLeavesTheBill)
{
    type("B2", "2");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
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
    EXPECT_DOUBLE_EQ(onHand(db(), 2), 18);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE Particulars = '1'"), postings);
}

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

TEST_P(SalesSaveTest, ExtraAccountsAndQuickReceiptArePosted)
{
    db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID) VALUES (210, 'FREIGHT', 'FREIGHT', 22)");
    vch.blnExtraAccounts = true;
    type("B2", "2");  // 100.00
    mdlAccounts::ExtraAccountLine freight;
    freight.LedgerID = 210;
    freight.LedgerName = "FREIGHT";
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
    EXPECT_EQ(save(), SalesSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw("Accounts details changed. please confirm it."));
    EXPECT_TRUE(bill.Accounts.isEmpty());
}

TEST_P(SalesSaveTest, TwoCountersOfferingTheSameEditableNumberBothSave)
{
    vch.numberingCode = 1;
    // Both counters were offered number 1; the first saves it, the second gets the next.
    sales::SalesBill second;
    newBill();
    bill.ProposedVchNo = "1";
    type("B2", "1");
    second = bill;
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    bill = second;
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(bill.VchNo, "2");
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT InvNo) FROM tblSales"), 2);
    // A number typed by hand stays as typed.
    newBill();
    bill.ProposedVchNo = "3";
    bill.VchNo = "77";
    type("B2", "1");
    ASSERT_EQ(save(), SalesSave::Result::Saved);
    EXPECT_EQ(db().scalar("SELECT InvNo FROM tblSales WHERE InvId = 3").toString(), "77");
}
