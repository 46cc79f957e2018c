// A purchase held up by another counter or by the server, figures a purchase cannot take, and
// dates outside the financial year on purchases and accounts vouchers: each is told plainly and
// leaves nothing of the voucher behind.
#include "PurchaseFixture.h"

#include "books/AccountsFixture.h"
#include "purchase/engine/PurchaseLoad.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace purchasetest;
using Result = PurchaseSave::Result;

namespace {

class PurchaseSaveChecksTest : public PurchaseDbTest {
protected:
    // A counter of its own whose waits for held rows end (as busy) after waitMs.
    std::unique_ptr<sd::Db> counter(int waitMs)
    {
        const int wait = sd::Db::lockWaitMs();
        sd::Db::setLockWaitMs(waitMs);
        auto c = scratch().openAnother();
        sd::Db::setLockWaitMs(wait);
        return c;
    }
    Result saveOn(sd::Db& on)
    {
        VchTypeClass type = vch;
        return PurchaseSave(on, v, type).cmdSave();
    }
    int purchases() { return count(db(), "SELECT COUNT(*) FROM tblPurchase"); }
    // A payment of 100 from cash to the supplier, as the accounts window hands it over.
    books::AccountsVoucher payment(const VchTypeClass& type)
    {
        books::AccountsVoucher a;
        a.VchNo = a.LoadedVchNo = QString::number(books::AccountsEngine::NextNumber(db(), type.VchType));
        a.VchID = books::AccountsEngine::NextVchID(db());
        a.VchDate = a.ChequeDate = AppState.gdtAppDate;
        a.DrCr = books::kCr;
        a.LedgerID = 3;
        a.LedgerText = "CASH";
        a.SalesManID = 1;
        a.Lines.push_back({200, "SUPPLIER A  ", "100"});
        return a;
    }
    VchTypeClass paymentType()
    {
        VchTypeClass t;
        t.VchTypeID = books::VoucherTypeIdOf(db(), "Payment");
        mdlStock::FillVchTypeClass(db(), t.VchTypeID, t);
        return t;
    }
    // Rows any voucher would leave.
    int written()
    {
        int n = 0;
        for (const char* t : {"tblPurchase", "tblPurchaseItem", "tblStockHistory", "tblNotes", "tblVoucher", "tblUserLog"})
            n += count(db(), QString("SELECT COUNT(*) FROM %1").arg(t));
        return n;
    }
};
SD_DB_TEST_SUITE(PurchaseSaveChecksTest);

// Another counter holds the batch rows this purchase receives into: the purchase waits the lock
// wait, is told the server is busy (not that the stock module failed), keeps nothing and saves
// once the rows are free.
TEST_P(PurchaseSaveChecksTest, RowsHeldByAnotherCounterAreToldAsBusy)
{
    typeLine(v, 1, "Item 1", "2", "0", "20");
    const PurchaseVoucher typed = v;
    ASSERT_EQ(save(), Result::Saved);  // the batch row is there now
    const auto mine = counter(300);
    v = typed;
    {
        sd::Transaction hold(db());
        db().exec("UPDATE tblStock SET Qty = Qty WHERE ItemID = 1");
        msgs().clear();
        EXPECT_EQ(saveOn(*mine), Result::Failed);
        EXPECT_TRUE(msgs().saw(sd::DbError::busyMessage())) << msgs().last().toStdString();
        EXPECT_FALSE(msgs().saw("Stock module generated an unexpected error"));
        EXPECT_FALSE(msgs().saw("Unexpected database error."));
    }
    EXPECT_EQ(purchases(), 1);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 2);
    EXPECT_EQ(v.lastLine(), 1);  // still on the screen
    EXPECT_EQ(saveOn(*mine), Result::Saved);
    EXPECT_EQ(purchases(), 2);
    EXPECT_DOUBLE_EQ(onHand(db(), 1), 4);
}

// The server ends the connection while the purchase waits for the rows another counter holds.
TEST_P(PurchaseSaveChecksTest, AConnectionLostWhileTheStockIsPostedIsToldAsLost)
{
    if (!isPostgres())
        GTEST_SKIP() << "an embedded database has no connection to lose";
    typeLine(v, 1, "Item 1", "2", "0", "20");
    const PurchaseVoucher typed = v;
    ASSERT_EQ(save(), Result::Saved);
    const auto mine = counter(60000);
    const QVariant pid = mine->scalar("SELECT pg_backend_pid()");
    v = typed;
    std::atomic<bool> ended{false};
    {
        sd::Transaction hold(db());
        db().exec("UPDATE tblStock SET Qty = Qty WHERE ItemID = 1");
        // Watched from a session of its own: once the purchase waits for the rows, the server
        // ends its connection.
        std::thread server([&] {
            const auto admin = scratch().openAnother();
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(50);
            while (std::chrono::steady_clock::now() < until) {
                if (admin->scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = CAST(? AS INTEGER) AND "
                                  "wait_event_type = 'Lock'",
                                  {pid})
                        .toInt() > 0) {
                    ended = admin->scalar("SELECT pg_terminate_backend(CAST(? AS INTEGER), 10000)", {pid}).toBool();
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        msgs().clear();
        const Result r = saveOn(*mine);
        server.join();
        ASSERT_TRUE(ended.load()) << "the purchase never waited for the held rows";
        EXPECT_EQ(r, Result::Failed);
        ASSERT_EQ(msgs().messages.size(), 1u) << msgs().last().toStdString();
        EXPECT_EQ(msgs().last(), "The purchase was not saved: the connection to the database server was lost. The "
                                 "purchase is still on the screen; press F5 to save it again.");
    }
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(saveOn(*mine), Result::Saved);  // the next save opens the connection again
    EXPECT_EQ(purchases(), 2);
}

// Goods sent back are a purchase return: a negative figure on a line stops the save, however it
// reached the grid.
TEST_P(PurchaseSaveChecksTest, NegativeQuantityFreeOrRateStopsTheSave)
{
    struct Case {
        const char *name, *qty, *free, *rate;
    };
    const Case cases[] = {
        {"quantity", "-5", "0", "10"},
        {"free quantity", "5", "-1", "10"},
        {"rate", "5", "0", "-10"},
        {"a quantity the free quantity makes up to nothing", "-5", "5", "10"},
        {"a quantity the free quantity still leaves above nothing", "-5", "6", "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newVoucher();
        typeLine(v, 1, "Item 1", "2", "0", "10");
        typeLine(v, 2, "Item 2", c.qty, c.free, c.rate);
        msgs().clear();
        EXPECT_EQ(save(), Result::Stopped);
        EXPECT_TRUE(msgs().saw("Line 2: a purchase takes no negative quantity, free quantity or rate. Goods sent back "
                               "are entered as a purchase return."))
            << msgs().last().toStdString();
        EXPECT_EQ(lastFocus, "msg");
        EXPECT_EQ(lastRow, 2);
        EXPECT_EQ(written(), 0);
        EXPECT_DOUBLE_EQ(onHand(db(), 2), 0);
    }
}

// One table of dates for every voucher date a purchase or an accounts voucher is written under:
// none outside the financial year (1-Apr-2026 to 31-Mar-2027), none that is no date.
TEST_P(PurchaseSaveChecksTest, DatesOutsideTheFinancialYearStopPurchasesAndAccountsVouchers)
{
    accountstest::DialogScript startingNumber;  // the first payment asks where its numbers start
    const QString told = "The transaction date must be between the accounting period,Please check the date";
    const QDate bad[] = {QDate(), QDate(1, 1, 1), QDate(2026, 3, 31), QDate(2027, 4, 1), QDate(2030, 6, 15),
                         QDate(9999, 12, 31)};
    VchTypeClass pay = paymentType();
    for (const QDate& d : bad) {
        SCOPED_TRACE(d.isValid() ? d.toString("dd-MMM-yyyy").toStdString() : "no date");
        for (const char* which : {"dtpVchDate", "dtpStockdate"}) {
            SCOPED_TRACE(which);
            newVoucher();
            typeLine(v, 1, "Item 1", "2", "0", "10");
            (QString(which) == "dtpVchDate" ? v.VchDate : v.StockDate) = d;
            msgs().clear();
            EXPECT_EQ(save(), Result::Stopped);
            EXPECT_TRUE(msgs().saw(told)) << msgs().last().toStdString();
            EXPECT_EQ(lastFocus, which);
        }
        auto a = payment(pay);
        a.VchDate = d;
        books::AccountsSave s(db(), a, pay);
        msgs().clear();
        EXPECT_EQ(s.Save(), books::AccountsSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw(told)) << msgs().last().toStdString();
        EXPECT_EQ(s.focusHint, "dtpVchDate");
        EXPECT_EQ(written(), 0);
    }

    // The first and the last day of the year are the year's.
    newVoucher();
    typeLine(v, 1, "Item 1", "2", "0", "10");
    v.VchDate = AppState.gdtFYStart;
    v.StockDate = AppState.gdtFYEnd;
    EXPECT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    auto a = payment(pay);
    a.VchDate = AppState.gdtFYEnd;
    ASSERT_EQ(books::AccountsSave(db(), a, pay).Save(), books::AccountsSave::Result::Saved) << msgs().last().toStdString();

    // A saved voucher may keep the dates it has; it is not moved to another day outside the year.
    db().exec("UPDATE tblPurchase SET InvDate = ?, StockDate = ?", {QDate(2026, 3, 20), QDate(2026, 3, 21)});
    newVoucher();
    vch.blnEditMode = true;
    ASSERT_TRUE(PurchaseLoad(db(), v, vch).LoadVoucher(1));
    v.VchDate = v.LoadedDate;
    EXPECT_EQ(save(), Result::Saved) << msgs().last().toStdString();
    ASSERT_TRUE(PurchaseLoad(db(), v, vch).LoadVoucher(1));
    v.StockDate = QDate(2026, 3, 22);
    msgs().clear();
    EXPECT_EQ(save(), Result::Stopped);
    EXPECT_TRUE(msgs().saw(told));
    EXPECT_EQ(db().scalar("SELECT StockDate FROM tblPurchase").toDate(), QDate(2026, 3, 21));

    // The posting date an edited accounts voucher is given keeps to the year too.
    pay.blnEditMode = true;
    books::AccountsVoucher loaded;
    ASSERT_TRUE(books::AccountsEngine::Load(db(), pay, "Payment", a.VchID, loaded));
    loaded.PostOnDate = true;
    loaded.AccDate = QDate(2027, 4, 2);
    books::AccountsSave edit(db(), loaded, pay);
    msgs().clear();
    EXPECT_EQ(edit.Save(), books::AccountsSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw(told));
    EXPECT_EQ(edit.focusHint, "dtpAccDate");
    loaded.AccDate = AppState.gdtFYEnd;
    EXPECT_EQ(books::AccountsSave(db(), loaded, pay).Save(), books::AccountsSave::Result::Saved);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Payment' AND TrDate = ?", {AppState.gdtFYEnd}),
              2);
}

}  // namespace
