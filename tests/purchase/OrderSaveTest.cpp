#include "OrderFixture.h"
#include "core/Figures.h"

#include "books/OrderFulfilment.h"
#include "companydb/ModelCompany.h"
#include "core/db/Connections.h"
#include "shell/search/VoucherSearch.h"
#include "support/SavingAtOnce.h"

using namespace ordertest;
using Result = OrderSave::Result;

class OrderSaveTest : public OrderDbTest {};
SD_DB_TEST_SUITE(OrderSaveTest);

// The first order of a kind keeps its typed number; the next takes the running number whatever
// was typed; purchase orders count on their own. An order posts nothing.
TEST_P(OrderSaveTest, FirstOrderKeepsItsNumberLaterOnesRunOnAndNothingIsPosted)
{
    EXPECT_EQ(v.VchNo, "1");
    v.VchNo = "40";
    typeLine(1, "3", "118", "18", true);
    ASSERT_EQ(save(), Result::Saved);
    auto o = db().first("SELECT * FROM tblOrder");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->id("AutoNum"), 40);
    EXPECT_EQ(o->text("InvNo"), "40");
    EXPECT_EQ(o->integer("vchtypeID"), 14);
    EXPECT_EQ(o->text("VchType"), "SalesOrder");
    EXPECT_TRUE(o->isNull("Processed"));
    EXPECT_EQ(o->date("InvDate"), QDate(2026, 6, 15));
    EXPECT_DOUBLE_EQ(o->num("BillAmt"), 354);
    auto line = db().first("SELECT * FROM tblOrderItem WHERE InvID = ?", {o->id("InvId")});
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->num("Qty"), 3);
    EXPECT_DOUBLE_EQ(line->num("BalQty"), 3);
    EXPECT_EQ(line->integer("RateInclusive"), 1);
    EXPECT_DOUBLE_EQ(line->num("TaxAmount"), 54);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblStockHistory"), 0);
    auto log = db().first("SELECT * FROM tblUserLog WHERE FormName = 'frmOrder'");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->text("NewData").startsWith("VchNo : 40,Party : CUSTOMER A , Date : 15/Jun/2026 , BillAmt : 354.00"));
    EXPECT_EQ(OrderSave::NextRunningNumber(db(), kSalesOrder), 41);

    newOrder();
    v.VchNo = "7";
    typeLine(2, "1");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(v.VchNo, "41");
    EXPECT_EQ(db().scalar("SELECT AutoNum FROM tblOrder WHERE InvId = ?", {v.InvID}).toLongLong(), 41);

    useKind(kPurchaseOrder);
    EXPECT_EQ(v.VchNo, "1");
    v.PartyID = 200;
    v.Party = "SUPPLIER A";
    typeLine(1, "2", "40");
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(db().scalar("SELECT AutoNum FROM tblOrder WHERE InvId = ?", {v.InvID}).toLongLong(), 1);
}

// Every refusal writes nothing and says why.
TEST_P(OrderSaveTest, RefusalsWriteNothing)
{
    v.MOP = MopCredit;
    v.PartyID = 100;
    typeLine(1, "2");
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw(".Credit order can't be done to One time customer. Create a party account and select a party "
                           "for the credit "));
    EXPECT_EQ(pickerOpened, 1);

    newOrder();
    typeLine(1, "2");
    typeLine(2, "1", "0");
    msgs().answers.push_back(sd::MsgResult::No);
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("Some Required fields of the item are missing. Do you want to continue any way"));
    EXPECT_EQ(lastFocus, "msg");

    newOrder();
    typeLine(2, "1", "0");
    msgs().answers.push_back(sd::MsgResult::Yes);
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("Required Fields are not filled properly. Can't Save Now"));

    newOrder();
    v.VchNo = "3000000000";
    typeLine(1, "1");
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("Value 3000000000 is an abnormal value. Unable to proceed"));

    newOrder();
    v.VchNo = " ";
    typeLine(1, "1");
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("Please enter the VoucherNumber"));

    newOrder();
    typeLine(1, "1");
    v.VchDate = QDate(2027, 6, 15);
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("The transaction date must be between the accounting period,Please check the date"));
    EXPECT_EQ(lastFocus, "dtpVchDate");

    newOrder();
    typeLine(1, "1e15");
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("Line 1: \"1e15\" is not a number. Please enter the quantity in digits, with a point for "
                           "decimals (12.50)."));

    newOrder();
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw("Please enter items to save the voucher"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder"), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrderItem"), 0);
}

// A rate-0 line answered Yes beside a priced line is stored as it is.
TEST_P(OrderSaveTest, LineAnsweredYesIsStoredWithRateZero)
{
    typeLine(1, "2");
    typeLine(2, "1", "0");
    msgs().answers.push_back(sd::MsgResult::Yes);
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrderItem WHERE Rate = 0"), 1);
}

// Reopening shows what was saved ("Card" stays Card); saving a part-delivered order again keeps
// what was delivered; a cancelled order is not saved again; a delivered one is not cancelled.
TEST_P(OrderSaveTest, ReopenedOrdersKeepDeliveriesAndCancelledOnesStay)
{
    v.MOP = MopCard;
    typeLine(1, "5");
    typeLine(2, "2");
    ASSERT_EQ(save(), Result::Saved);
    const qint64 id = v.InvID;

    ASSERT_TRUE(OrderSave::Load(db(), v, s, vch, id));
    EXPECT_EQ(v.MOP, MopCard);
    EXPECT_EQ(v.msg.lineCount(), 2);
    EXPECT_EQ(v.msg.text(1, colQty), "5.00");
    EXPECT_EQ(fig::amount(v.Balance), "413.00");  // 7 at 50 with 18 % tax

    {
        sd::Transaction tx(db());
        mdlOrders::Deliver(db(), id, "Sales", 900, {{1, 2}});
        tx.commit();
    }
    ASSERT_TRUE(OrderSave::Load(db(), v, s, vch, id));
    EXPECT_TRUE(v.PartDelivered);
    v.Narration = "again";
    ASSERT_EQ(save(), Result::Saved);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BalQty FROM tblOrderItem WHERE InvID = ? AND ItemId = 1", {id}).toDouble(), 3);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BalQty FROM tblOrderItem WHERE InvID = ? AND ItemId = 2", {id}).toDouble(), 2);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder WHERE InvId = ? AND UserNarration = 'again'", {id}), 1);

    ASSERT_TRUE(OrderSave::Load(db(), v, s, vch, id));
    EXPECT_FALSE(OrderSave::CancelOrDelete(db(), v, vch, false));
    EXPECT_TRUE(msgs().saw("can't be cancelled or deleted"));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder WHERE Cancelled = 1"), 0);

    // A second order, cancelled, then reopened and saved: refused, still cancelled.
    newOrder();
    typeLine(1, "1");
    ASSERT_EQ(save(), Result::Saved);
    const qint64 second = v.InvID;
    ASSERT_TRUE(OrderSave::Load(db(), v, s, vch, second));
    msgs().answers.push_back(sd::MsgResult::Yes);
    ASSERT_TRUE(OrderSave::CancelOrDelete(db(), v, vch, false));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder WHERE InvId = ? AND Cancelled = 1", {second}), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblUserLog WHERE FormName = 'frmOrder' AND OldData = ?",
                    {"BillNo : " + v.VchNo + " cancelled"}),
              1);
    ASSERT_TRUE(OrderSave::Load(db(), v, s, vch, second));
    EXPECT_TRUE(msgs().saw("This is a cancelled Order."));
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder WHERE InvId = ? AND Cancelled = 1", {second}), 1);

    // Deleting it removes both rows.
    msgs().answers.push_back(sd::MsgResult::Yes);
    ASSERT_TRUE(OrderSave::CancelOrDelete(db(), v, vch, true));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder WHERE InvId = ?", {second}), 0);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrderItem WHERE InvID = ?", {second}), 0);

    EXPECT_FALSE(OrderSave::Load(db(), v, s, vch, second));
    EXPECT_TRUE(msgs().saw("Could not be located"));
}

// Delivering part of an order leaves it pending, the rest processes it, and deleting the
// delivering voucher gives both back.
TEST_P(OrderSaveTest, DeliveriesLowerBalanceAndAreGivenBack)
{
    typeLine(1, "5");
    ASSERT_EQ(save(), Result::Saved);
    const qint64 id = v.InvID;
    auto bal = [&] { return db().scalar("SELECT BalQty FROM tblOrderItem WHERE InvID = ?", {id}).toDouble(); };
    auto processed = [&] { return db().scalar("SELECT Processed FROM tblOrder WHERE InvId = ?", {id}); };

    mdlOrders::Deliver(db(), id, "Sales", 1, {{1, 2}});
    EXPECT_DOUBLE_EQ(bal(), 3);
    EXPECT_TRUE(processed().isNull());
    mdlOrders::Deliver(db(), id, "Sales", 2, {{1, 4}, {2, 9}});  // more than is open, and an item not ordered
    EXPECT_DOUBLE_EQ(bal(), 0);
    EXPECT_EQ(processed().toInt(), 1);

    mdlOrders::Release(db(), "Sales", 2);
    EXPECT_DOUBLE_EQ(bal(), 3);
    EXPECT_TRUE(processed().isNull());
    mdlOrders::Release(db(), "Sales", 1);
    EXPECT_DOUBLE_EQ(bal(), 5);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrderDelivery"), 0);
}

// Computers saving orders at once never share an id or a running number.
TEST_P(OrderSaveTest, ComputersSavingAtOnceNeverShareAnIdOrNumber)
{
    typeLine(1, "1");
    ASSERT_EQ(save(), Result::Saved);  // the first order fixes where numbering starts
    newOrder();
    typeLine(1, "1");
    const OrderVoucher prepared = v;  // each offered the same number
    const sdtest::SavingAtOnce run{voucher::kOrderNumbers};
    sdtest::expectSavedAtOnce(scratch(), db(), run, [&](sd::Db& conn) {
        OrderVoucher w = prepared;
        return OrderSave(conn, w, s, vch).cmdSave() == Result::Saved ? sdtest::SavedVoucher{w.InvID, w.VchNo}
                                                                     : sdtest::SavedVoucher{};
    });
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrderItem"), 1 + run.computers * run.each);
}

// The connection lost while the commit is on its way: the order is told saved or not by what the
// server holds, so F5 never stores it twice.
TEST_P(OrderSaveTest, AnOrderWhoseCommitAnswerIsLostIsToldByWhatTheServerHolds)
{
    typeLine(1, "3");
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::BeforeSending);
    EXPECT_EQ(save(), Result::Failed);
    EXPECT_TRUE(msgs().saw("connection to the database server was lost")) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder"), 0);

    msgs().clear();
    sd::Db::dropConnectionAtNextCommit(sd::Db::CommitDrop::AfterSending);
    EXPECT_EQ(save(), Result::Saved);
    EXPECT_TRUE(msgs().messages.empty()) << msgs().last().toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblOrder"), 1);
}

// The voucher search shows a saved order's amount and finds the order by it; an order saved
// before the amount was written under the search's name gets it from the upgrade.
TEST_P(OrderSaveTest, TheVoucherSearchShowsAndFindsAnOrderByItsAmount)
{
    typeLine(1, "3", "118", "18", true);
    ASSERT_EQ(save(), Result::Saved);
    auto found = [this](const char* amount) {
        shell::search::Criteria c;
        c.amountOp = amount ? shell::search::Equals : shell::search::None;
        c.amountFrom = amount;
        QStringList out;
        for (const shell::search::FoundRow& r : shell::search::Find(db(), kSalesOrder, c).rows)
            out << r.cells.value(0) + " " + r.cells.value(2);
        return out;
    };
    EXPECT_EQ(found(nullptr), QStringList{"1 354"});
    EXPECT_EQ(found("354"), QStringList{"1 354"});
    EXPECT_TRUE(found("355").isEmpty());

    db().exec("UPDATE tblOrder SET BillAmount = NULL");
    db().exec("DELETE FROM tblSchemaStep WHERE StepID LIKE 'orders.004%'");
    EXPECT_EQ(companydb::databaseupdation(db()), 1);
    EXPECT_EQ(found("354"), QStringList{"1 354"});
}
