// Bill-wise ageing of accounts vouchers: which voucher becomes a bill, which settles one, the
// settlement's checks and its one transaction, and what a delete gives back.
#include "AccountsFixture.h"
#include "core/Figures.h"

#include "books/Accounts.h"
#include "books/engine/BillWise.h"

#include <algorithm>
#include <atomic>
#include <semaphore>

using namespace accountstest;

// Each test saves vouchers through AccountsSave against a scratch database and then checks the
// stored rows as well as the returned results. A settlement takes a fixed path: the bill and the
// paying voucher are saved, fillPendingBills reads the party's open bills, the test types an
// amount into Allocated, and SaveupdateTrans writes it. What a bill has left is read back with
// PendingAmount, and what a voucher settled is read from AgeingIDs in tblNotes. The tests of
// several users keep the lists read earlier and open further connections, so that a settlement
// starts from figures that are no longer current.
class BillWiseTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the rest of this SetUp would still run for a skipped test.
        if (IsSkipped())
            return;
        // Ageing has to be on before a voucher is saved, because the tests expect Save itself to
        // write the row in tblAgeingSettlement.
        AppState.gblnBillwiseAgeing = true;
    }
    // A journal crediting the supplier 900: a bill of his of its own.
    books::AccountsVoucher supplierBill()
    {
        VchTypeClass vch = type("Journal");
        // The side given to fresh() is that of the header ledger, and the lines take the opposite
        // one. Here ledger 2 is debited, so the supplier's line of 900 is a credit.
        auto v = fresh(vch, 2 /* PURCHASE */, books::kDr, {{kSupplier, "900"}});
        books::AccountsSave s(db(), v, vch);
        EXPECT_EQ(s.Save(), books::AccountsSave::Result::Saved);
        // A voucher that is a bill of its own reports no settlement party: madeOwnBill() is true
        // and settlementParty() is 0. A payment to the supplier gives the reverse.
        EXPECT_TRUE(s.madeOwnBill());
        EXPECT_EQ(s.settlementParty(), 0);
        return v;
    }
    // Copies the voucher's number, id, date and total as the caller's object holds them now, the
    // way an open dialog would. A later save through another object does not reach this copy, and
    // the tests of changed payments depend on that. The voucher must be saved first, since the
    // settlement finds its stored row by InvID.
    books::SettlingVoucher settling(const books::AccountsVoucher& v, int vchTypeID)
    {
        books::SettlingVoucher s;
        s.VchNo = v.VchNo;
        s.InvID = v.VchID;
        s.VchTypeID = vchTypeID;
        s.Date = v.VchDate;
        s.Amount = v.Total();
        return s;
    }
};
SD_DB_TEST_SUITE(BillWiseTest);

TEST_P(BillWiseTest, PaymentToASupplierSettlesHisBillAndADeleteGivesItBack)
{
    const auto bill = supplierBill();
    const qint64 ageingId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ? AND VchTypeID = 10",
                                        {bill.VchID})
                                .toLongLong();
    // A query that finds no row gives a null value, which toLongLong() turns into 0, so this stops
    // the test before the later checks run on a bill that does not exist.
    ASSERT_GT(ageingId, 0);
    // The query selects a column, not COUNT(*), so the 0 is the value of BlnCustomer: the bill is
    // a supplier's.
    EXPECT_EQ(count("SELECT BlnCustomer FROM tblAgeingSettlement WHERE AgeingID = ?", {ageingId}), 0);

    VchTypeClass pay = type("Payment");
    auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "500"}});
    books::AccountsSave s(db(), p, pay);
    ASSERT_EQ(s.Save(), books::AccountsSave::Result::Saved);
    EXPECT_FALSE(s.madeOwnBill());
    EXPECT_EQ(s.settlementParty(), kSupplier);

    auto bills = books::BillWise::fillPendingBills(db(), kSupplier, QString());
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(fig::amount(bills[0].Pending), "900.00");
    // The list comes back with nothing allocated, and a settlement without any amount is refused
    // with a message.
    EXPECT_EQ(books::BillWise::SaveupdateTrans(db(), settling(p, 8), bills), books::BillWise::Result::Refused);
    EXPECT_TRUE(msgs().saw("Please Enter a value"));
    // 600 is within the bill's 900 but above the payment's 500, so it is the paying voucher's
    // total that sets the limit here.
    bills[0].Allocated = "600";
    EXPECT_EQ(books::BillWise::SaveupdateTrans(db(), settling(p, 8), bills), books::BillWise::Result::Refused);
    EXPECT_TRUE(msgs().saw("Please settle a lower amount"));

    bills[0].Allocated = "500";
    QString ids;
    ASSERT_EQ(books::BillWise::SaveupdateTrans(db(), settling(p, 8), bills, &ids), books::BillWise::Result::Saved);
    // Each id is followed by a comma, the last one too, and tblNotes stores the same string.
    // Comparisons with AgeingIDs must include that trailing comma.
    EXPECT_EQ(ids, QString::number(ageingId) + ",");
    EXPECT_EQ(db().scalar("SELECT AgeingIDs FROM tblNotes WHERE VchId = ?", {p.VchID}).toString(), ids);
    // 900 billed less 500 settled leaves 400.
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 400);
    EXPECT_EQ(books::BillWise::fillbilldetails(db(), ageingId).size(), 1);
    // Turns the stored ids back into what the dialog needs. passString holds each bill as
    // id|amount/ with the amount this voucher settled, and fillPendingBills uses it below to fill
    // Allocated again with 500.
    const auto shown = books::AccountsEngine::ShowSettledBills(db(), ids, p.VchID, 8);
    EXPECT_EQ(shown.passString, QString::number(ageingId) + "|500/");
    EXPECT_TRUE(shown.text.contains("500.000"));

    // Edited and reopened, the voucher brings its allocation back to the dialog.
    EXPECT_EQ(books::BillWise::fillPendingBills(db(), kSupplier, shown.passString).value(0).Allocated, "500");

    books::AccountsVoucher loaded;
    pay.blnEditMode = true;
    ASSERT_TRUE(books::AccountsEngine::Load(db(), pay, "Payment", p.VchID, loaded));
    EXPECT_EQ(loaded.AgeingIDs, ids);
    ASSERT_EQ(books::AccountsSave::Delete(db(), loaded, pay, [] { return true; }),
              books::AccountsSave::DeleteResult::Deleted);
    // Deleting the payment takes its 500 off the bill, which goes from 400 pending back to 900 and
    // counts as open again.
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 900);
    EXPECT_EQ(books::BillWise::OpenBillCount(db(), kSupplier), 1);
}

TEST_P(BillWiseTest, ABillWhoseTenSlotsAreTakenIsNamedAndNothingIsWritten)
{
    const auto bill = supplierBill();
    const qint64 ageingId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ?", {bill.VchID}).toLongLong();
    // Fills the ten slots directly with 1 each, under ten different voucher ids from 9000 to 9009.
    // The bill still has 900 - 10 = 890 pending, so the settlement of 50 below fails for want of a
    // slot and not for want of money.
    for (int i = 0; i < 10; ++i)
        mdlAccounts::SettleBill(db(), ageingId, 9000 + i, 8, 1, QString::number(i), AppState.gdtAppDate);

    VchTypeClass pay = type("Payment");
    auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "50"}});
    ASSERT_EQ(save(p, pay), books::AccountsSave::Result::Saved);
    auto bills = books::BillWise::fillPendingBills(db(), kSupplier, QString());
    ASSERT_EQ(bills.size(), 1);
    bills[0].Allocated = "50";
    // The result is Failed, not Refused: the amounts pass the dialog's checks and the settlement
    // stops at the full bill. The payment's AgeingIDs stay null and the bill keeps its 890, so no
    // half of the settlement remains.
    EXPECT_EQ(books::BillWise::SaveupdateTrans(db(), settling(p, 8), bills), books::BillWise::Result::Failed);
    EXPECT_TRUE(msgs().saw("already settled by ten vouchers")) << msgs().last().toStdString();
    EXPECT_TRUE(db().scalar("SELECT AgeingIDs FROM tblNotes WHERE VchId = ?", {p.VchID}).isNull());
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 890);
}

TEST_P(BillWiseTest, WhichLinesMakeABill)
{
    // (header, side, line) -> the party and whether the voucher is a bill of its own.
    struct Case {
        const char* what;
        const char* kind;
        qint64 header;
        int side;
        qint64 line;
        qint64 party;
        bool ownBill;
    };
    // The party is the one whose bills the voucher can settle, and 0 means there is none. The
    // journal has the customer in its header on the debit side, so it becomes a bill and its party
    // is 0. Rent is neither customer nor supplier here, so that payment has no party and makes no
    // bill, which shows that the two answers are not simply opposites.
    const Case cases[] = {
        {"receipt crediting a customer", "Receipt", kCash, books::kDr, kCustomer, kCustomer, false},
        {"journal debiting a customer", "Journal", kCustomer, books::kDr, 22, 0, true},
        {"payment debiting a supplier", "Payment", kCash, books::kCr, kSupplier, kSupplier, false},
        {"payment of rent", "Payment", kCash, books::kCr, kRent, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VchTypeClass vch = type(c.kind);
        auto v = fresh(vch, c.header, c.side, {{c.line, "70"}});
        books::AccountsSave s(db(), v, vch);
        ASSERT_EQ(s.Save(), books::AccountsSave::Result::Saved);
        EXPECT_EQ(s.settlementParty(), c.party);
        EXPECT_EQ(s.madeOwnBill(), c.ownBill);
        // The row is looked up by voucher id and type together, so a bill stored under another
        // type would not satisfy the check.
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgeingSettlement WHERE InvID = ? AND VchTypeID = ?", {v.VchID, vch.VchTypeID}),
                  c.ownBill ? 1 : 0);
    }
}

TEST_P(BillWiseTest, AVoucherThatWouldBillTwoPartiesIsRefused)
{
    VchTypeClass vch = type("Journal");
    // The header is credited, so both customers' lines are debits and each would call for a bill.
    // Save stops with a message naming both parties, and neither the voucher nor an ageing row is
    // written.
    auto v = fresh(vch, 22 /* OTHER INCOME */, books::kCr, {{kCustomer, "10"}, {kCustomer2, "20"}});
    EXPECT_EQ(save(v, vch), books::AccountsSave::Result::Stopped);
    EXPECT_TRUE(msgs().saw("two parties (RAVI and ANITHA)")) << msgs().last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
}

TEST_P(BillWiseTest, AFailureAtTheLastStepTakesTheLinesPostingsAndAgeingBack)
{
    VchTypeClass vch = type("Journal");
    auto v = fresh(vch, 2, books::kDr, {{kSupplier, "900"}});
    books::AccountsSave s(db(), v, vch);
    // Replaces the writing of the log row with a throw, at a point where the voucher's lines,
    // postings and bill have been written. Save turns the exception into Failed and a message, and
    // the three empty tables show that everything was in one transaction.
    s.writeLogRow = [](const books::AccountsVoucher&) { throw sd::DbError(sd::DbError::Kind::Other, "log full"); };
    EXPECT_EQ(s.Save(), books::AccountsSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("log full"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
}

// Two dialogs for one supplier read his 900 bill as 900 pending; both users save 900 at once.
TEST_P(BillWiseTest, TwoUsersSettlingOneBillAtOnceSettleItOnceAndTheSecondIsTold)
{
    const auto bill = supplierBill();
    const qint64 ageingId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ?", {bill.VchID}).toLongLong();
    VchTypeClass pay = type("Payment");
    std::vector<books::SettlingVoucher> payments;
    QVector<QVector<books::PendingBill>> open;
    // Both payments are saved and both lists are read before either settlement starts. Reading a
    // list after the first settlement would show the bill as paid, and there would be no conflict
    // to test.
    for (int i = 0; i < 2; ++i) {
        auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "900"}});
        ASSERT_EQ(save(p, pay), books::AccountsSave::Result::Saved);
        payments.push_back(settling(p, 8));
        open << books::BillWise::fillPendingBills(db(), kSupplier, QString());
        ASSERT_EQ(open.last().size(), 1);
        open.last()[0].Allocated = "900";
    }
    books::BillWise::Result results[2];
    sdtest::MessagesTold told;
    // Each user works on a connection of their own, so the two settlements are separate
    // transactions, and each writes its own element of results, so the threads share no slot.
    const QStringList thrown = sdtest::runTogether(2, [&](int user) {
        const auto conn = scratch().openAnother();
        results[user] = books::BillWise::SaveupdateTrans(*conn, payments[user], open[user]);
    });
    const QStringList texts = told.stop();
    EXPECT_TRUE(thrown.isEmpty()) << thrown.join("; ").toStdString();
    // Which user comes first is not fixed, so the results are counted rather than compared by
    // position: one Saved and one Settled, in either order.
    EXPECT_EQ(std::count(results, results + 2, books::BillWise::Result::Saved), 1);
    EXPECT_EQ(std::count(results, results + 2, books::BillWise::Result::Settled), 1);
    ASSERT_EQ(texts.size(), 1);
    // The second settlement reads the bill again instead of relying on its list: 900 less the
    // first user's 900 leaves 0.00, and the message gives that figure.
    EXPECT_TRUE(texts[0].startsWith("Another user settled the bill Journal " + bill.VchNo + " meanwhile: 0.00 is pending"))
        << texts[0].toStdString();
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 0);
    // One payment carries the bill's id. The payment that lost stays saved, but without a
    // settlement.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE AgeingIDs = ?", {QString::number(ageingId) + ","}), 1);
    // Settled in full, the bill is offered no more.
    EXPECT_TRUE(books::BillWise::fillPendingBills(db(), kSupplier, QString()).isEmpty());
    EXPECT_EQ(books::BillWise::OpenBillCount(db(), kSupplier), 0);
    EXPECT_EQ(booksProblems(), "");
}

// A bill left settled beyond its amount (as two users could leave it) keeps no other bill of the
// party from being settled.
TEST_P(BillWiseTest, ABillWithNothingPendingIsNotOfferedAndStopsNoOtherSettlement)
{
    checkBooksAtEnd = false;  // its bill is settled twice over by hand
    const auto over = supplierBill();
    const auto open = supplierBill();
    const qint64 overId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ?", {over.VchID}).toLongLong();
    // Two settlements of 900 against a bill of 900 leave it at -900. Such a bill must be left out
    // of the list, so the list below holds just the second bill.
    mdlAccounts::SettleBill(db(), overId, 9001, 8, 900, "1", AppState.gdtAppDate);
    mdlAccounts::SettleBill(db(), overId, 9002, 8, 900, "2", AppState.gdtAppDate);

    VchTypeClass pay = type("Payment");
    auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "300"}});
    ASSERT_EQ(save(p, pay), books::AccountsSave::Result::Saved);
    auto bills = books::BillWise::fillPendingBills(db(), kSupplier, QString());
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(bills[0].InvNo, open.VchNo);
    bills[0].Allocated = "300";
    EXPECT_EQ(books::BillWise::SaveupdateTrans(db(), settling(p, 8), bills), books::BillWise::Result::Saved)
        << msgs().last().toStdString();
    // The second bill has 900 - 300 = 600 left and is the one counted; the overpaid bill is not.
    EXPECT_EQ(books::BillWise::OpenBillCount(db(), kSupplier), 1);
}

// A journal billing a customer 900, a receipt of 500 settled against it: the journal edited up
// and down, made another's or no bill, and deleted.
TEST_P(BillWiseTest, ASettledBillKeepsItsSettlementThroughItsEditsAndStaysWhileItStands)
{
    VchTypeClass jv = type("Journal");
    auto j = fresh(jv, kCustomer, books::kDr, {{22 /* OTHER INCOME */, "900"}});
    ASSERT_EQ(save(j, jv), books::AccountsSave::Result::Saved);
    const qint64 ageingId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ?", {j.VchID}).toLongLong();
    VchTypeClass rec = type("Receipt");
    auto r = fresh(rec, kCash, books::kDr, {{kCustomer, "500"}});
    ASSERT_EQ(save(r, rec), books::AccountsSave::Result::Saved);
    auto bills = books::BillWise::fillPendingBills(db(), kCustomer, QString());
    ASSERT_EQ(bills.size(), 1);
    bills[0].Allocated = "500";
    ASSERT_EQ(books::BillWise::SaveupdateTrans(db(), settling(r, rec.VchTypeID), bills), books::BillWise::Result::Saved);

    // From here on each save of the journal is an edit of the stored voucher, not a new one.
    jv.blnEditMode = true;
    // Loads the journal afresh for every step, so a change that was refused in one case is not
    // carried into the next.
    auto reopened = [&] {
        books::AccountsVoucher v;
        EXPECT_TRUE(books::AccountsEngine::Load(db(), jv, "Journal", j.VchID, v));
        return v;
    };
    auto billed = [&] {
        return db().scalar("SELECT BIllAmount FROM tblAgeingSettlement WHERE AgeingID = ?", {ageingId}).toDouble();
    };
    // Saved for 1000: the same bill, 500 of it still settled.
    auto v = reopened();
    v.Lines[0].Amount = "1000";
    ASSERT_EQ(save(v, jv), books::AccountsSave::Result::Saved);
    // The edit must keep the same ageing row, because the receipt's settlement refers to it by
    // AgeingID. With the amount raised to 1000 and 500 settled, 500 is pending.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgeingSettlement WHERE AgeingID = ? AND InvID = ?", {ageingId, j.VchID}), 1);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 500);
    EXPECT_EQ(booksProblems(), "");

    // Below what was settled, a bill of another customer, no bill at all: refused, nothing changed.
    const QString settledBy = "This voucher is bill " + j.VchNo + ", settled by Receipt " + r.VchNo + " for 500.00.";
    struct Case {
        const char* what;
        std::function<void(books::AccountsVoucher&)> change;
        const char* told;
    };
    const Case cases[] = {
        {"saved for 400", [](books::AccountsVoucher& x) { x.Lines[0].Amount = "400"; }, "cannot be saved for less"},
        {"made a bill of another customer", [](books::AccountsVoucher& x) { x.LedgerID = kCustomer2; },
         "stays a bill of RAVI"},
        {"made no bill", [](books::AccountsVoucher& x) { x.LedgerID = kRent; }, "Take that settlement off first"},
    };
    // Each case starts from the journal at 1000 with 500 settled, and must leave both the ageing
    // row and the tblNotes row as they were. The messages are cleared first, so that a text from
    // an earlier case cannot satisfy the check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msgs().clear();
        auto x = reopened();
        c.change(x);
        EXPECT_EQ(save(x, jv), books::AccountsSave::Result::Stopped);
        EXPECT_TRUE(msgs().saw(settledBy)) << msgs().last().toStdString();
        EXPECT_TRUE(msgs().saw(c.told)) << msgs().last().toStdString();
        EXPECT_DOUBLE_EQ(billed(), 1000);
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchId = ? AND amount = 1000 AND DrLid = ?", {j.VchID, kCustomer}), 1);
    }
    msgs().clear();
    // The callback agrees to the delete, so the failure comes from the settlement standing against
    // the bill.
    EXPECT_EQ(books::AccountsSave::Delete(db(), reopened(), jv, [] { return true; }),
              books::AccountsSave::DeleteResult::Failed);
    EXPECT_TRUE(msgs().saw(settledBy)) << msgs().last().toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes WHERE VchId = ?", {j.VchID}), 1);

    // Saved for exactly what was settled: nothing pending, nothing over.
    v = reopened();
    // The limit includes the settled amount itself: 400 was stopped above, while 500 is saved and
    // leaves 500 - 500 = 0 pending.
    v.Lines[0].Amount = "500";
    ASSERT_EQ(save(v, jv), books::AccountsSave::Result::Saved);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 0);

    // The receipt deleted takes its settlement with it; then the journal goes, with its bill.
    rec.blnEditMode = true;
    books::AccountsVoucher receipt;
    ASSERT_TRUE(books::AccountsEngine::Load(db(), rec, "Receipt", r.VchID, receipt));
    // The order matters: the journal cannot be deleted while the receipt settles it. Once the
    // receipt is gone, the bill, now for 500, has all of it pending again and can be removed with
    // its journal.
    ASSERT_EQ(books::AccountsSave::Delete(db(), receipt, rec, [] { return true; }), books::AccountsSave::DeleteResult::Deleted);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 500);
    ASSERT_EQ(books::AccountsSave::Delete(db(), reopened(), jv, [] { return true; }),
              books::AccountsSave::DeleteResult::Deleted);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
    EXPECT_EQ(booksProblems(), "");
}

// A settlement dialog reads its payment of 500; before it saves, another computer saves the payment
// again or deletes it. What the dialog allocates is settled only within what the payment has now.
TEST_P(BillWiseTest, APaymentChangedOnAnotherComputerAfterItsSettlementOpenedSettlesNoMoreThanItHasNow)
{
    VchTypeClass pay = type("Payment");
    // A copy in edit mode for the other computer. pay itself stays in new mode, because every case
    // saves a new payment with it.
    VchTypeClass editing = pay;
    editing.blnEditMode = true;
    struct Case {
        const char* what;
        bool deleted;
        const char* allocated;
        books::BillWise::Result result;
        QString told;
        double pending;
    };
    const QString changed = "The voucher was changed on another computer after its settlement opened: ";
    // The bill is 900 each time and the payment was 500 when the dialog read it. 500 is over the
    // 100 the payment now has, so the bill stays at 900. 80 fits within 100 and leaves 820. For a
    // deleted payment even 80 is turned down.
    const Case cases[] = {
        {"saved again for 100, 500 allocated", false, "500", books::BillWise::Result::Changed,
         changed + "it is now for 100.00, and 500.00 cannot be settled against it.", 900},
        {"saved again for 100, 80 allocated", false, "80", books::BillWise::Result::Saved, QString(), 820},
        {"deleted", true, "80", books::BillWise::Result::NoVoucher, changed + "it was deleted.", 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        msgs().clear();
        const auto bill = supplierBill();
        const qint64 ageingId =
            db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ? AND VchTypeID = 10", {bill.VchID}).toLongLong();
        auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "500"}});
        ASSERT_EQ(save(p, pay), books::AccountsSave::Result::Saved);
        auto bills = books::BillWise::fillPendingBills(db(), kSupplier, QString());
        // Bills of the earlier cases are still open and appear in the list too, so the amount goes
        // to this case's bill and the others are left empty.
        for (books::PendingBill& b : bills)
            b.Allocated = b.AgeingID == ageingId ? c.allocated : "";

        {
            const auto other = scratch().openAnother();
            books::AccountsVoucher there;
            ASSERT_TRUE(books::AccountsEngine::Load(*other, editing, "Payment", p.VchID, there));
            if (c.deleted) {
                ASSERT_EQ(books::AccountsSave::Delete(*other, there, editing, [] { return true; }),
                          books::AccountsSave::DeleteResult::Deleted);
            } else {
                there.Lines[0].Amount = "100";
                books::AccountsSave s(*other, there, editing);
                ASSERT_EQ(s.Save(), books::AccountsSave::Result::Saved);
            }
        }

        QString ids;
        // p still says 500, because the other computer changed its own loaded copy. The expected
        // results therefore need SaveupdateTrans to read the payment again from the database.
        EXPECT_EQ(books::BillWise::SaveupdateTrans(db(), settling(p, pay.VchTypeID), bills, &ids), c.result);
        if (c.told.isEmpty()) {
            EXPECT_EQ(ids, QString::number(ageingId) + ",");
        } else {
            EXPECT_TRUE(msgs().saw(c.told)) << msgs().last().toStdString();
            EXPECT_TRUE(db().scalar("SELECT AgeingIDs FROM tblNotes WHERE VchId = ?", {p.VchID}).toString().isEmpty());
        }
        EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), c.pending);
        EXPECT_EQ(booksProblems(), "");
    }
}

// Three computers open the settlement of one payment of 900; the first settles 300 of one bill, the
// second 400 of another: the payment keeps both. The third's 300 is more than the 200 left.
TEST_P(BillWiseTest, SettlementsOfOnePaymentFromSeveralComputersKeepEachOthersBillsAndItsAmount)
{
    const auto first = supplierBill(), second = supplierBill(), third = supplierBill();
    auto ageingOf = [&](const books::AccountsVoucher& b) {
        return db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ? AND VchTypeID = 10", {b.VchID}).toLongLong();
    };
    const qint64 ids[3] = {ageingOf(first), ageingOf(second), ageingOf(third)};
    VchTypeClass pay = type("Payment");
    auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "900"}});
    ASSERT_EQ(save(p, pay), books::AccountsSave::Result::Saved);
    const char* allocations[3] = {"300", "400", "300"};
    QVector<QVector<books::PendingBill>> dialogs;
    // All three lists are read before any settlement, so each dialog takes the whole 900 as free.
    // Each one allocates to a different bill, which means the bills never conflict and the
    // payment's amount is the sole limit.
    for (int computer = 0; computer < 3; ++computer) {
        dialogs << books::BillWise::fillPendingBills(db(), kSupplier, QString());
        ASSERT_EQ(dialogs.last().size(), 3);
        for (books::PendingBill& b : dialogs.last())
            b.Allocated = b.AgeingID == ids[computer] ? allocations[computer] : "";
    }
    books::BillWise::Result results[3];
    for (int computer = 0; computer < 3; ++computer) {
        const auto conn = scratch().openAnother();
        results[computer] = books::BillWise::SaveupdateTrans(*conn, settling(p, pay.VchTypeID), dialogs[computer]);
    }
    EXPECT_EQ(results[0], books::BillWise::Result::Saved);
    EXPECT_EQ(results[1], books::BillWise::Result::Saved);
    // The first two settle 300 + 400 = 700, which leaves 200 of the payment. The third asks for
    // 300, so it is turned down and its bill stays at 900.
    EXPECT_EQ(results[2], books::BillWise::Result::Changed);
    EXPECT_TRUE(msgs().saw("it is now for 900.00, 700.00 of it settled against other bills, and 300.00 cannot be "
                           "settled against it."))
        << msgs().last().toStdString();
    // The second settlement adds its id to the list the first one stored. Writing just its own id
    // would lose the payment's link to the first bill.
    EXPECT_EQ(db().scalar("SELECT AgeingIDs FROM tblNotes WHERE VchId = ?", {p.VchID}).toString(),
              QString("%1,%2,").arg(ids[0]).arg(ids[1]));
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ids[0]), 600);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ids[1]), 500);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ids[2]), 900);
    EXPECT_EQ(booksProblems(), "");

    // Edited, the payment gives both settlements back.
    pay.blnEditMode = true;
    books::AccountsVoucher loaded;
    ASSERT_TRUE(books::AccountsEngine::Load(db(), pay, "Payment", p.VchID, loaded));
    // Saving the edited payment takes off both settlements through the stored ids, so the bills go
    // from 600 and 500 back to 900 each.
    ASSERT_EQ(save(loaded, pay), books::AccountsSave::Result::Saved);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ids[0]), 900);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ids[1]), 900);
}

// The payment is saved again on another computer while the settlement waits for its rows: the
// settlement reads the payment as that save left it, and says so.
TEST_P(BillWiseTest, ASettlementWaitingWhileItsPaymentIsSavedAgainReadsThePaymentAsSaved)
{
    const auto bill = supplierBill();
    const qint64 ageingId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ?", {bill.VchID}).toLongLong();
    VchTypeClass pay = type("Payment");
    auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "500"}});
    ASSERT_EQ(save(p, pay), books::AccountsSave::Result::Saved);
    auto bills = books::BillWise::fillPendingBills(db(), kSupplier, QString());
    ASSERT_EQ(bills.size(), 1);
    bills[0].Allocated = "500";
    // Taken while the payment is 500; the other computer lowers it to 100 later, and this copy
    // does not follow.
    const books::SettlingVoucher settlement = settling(p, pay.VchTypeID);
    pay.blnEditMode = true;

    // Starts at 0, so the settling thread waits in acquire() until the other has saved the payment
    // but not yet committed it.
    std::binary_semaphore editing(0);
    // Starts as Saved, which is not the expected result, so the check at the end cannot pass
    // unless the settlement really sets it.
    books::BillWise::Result result = books::BillWise::Result::Saved;
    std::atomic<bool> waited = false;
    sdtest::MessagesTold told;
    const QStringList thrown = sdtest::runTogether(2, [&](int computer) {
        const auto conn = scratch().openAnother();
        if (computer == 1) {
            editing.acquire();
            result = books::BillWise::SaveupdateTrans(*conn, settlement, bills);
            return;
        }
        books::AccountsVoucher there;
        // Errors in the threads are thrown, so that runTogether hands them back in thrown and the
        // main thread reports them.
        if (!books::AccountsEngine::Load(*conn, pay, "Payment", p.VchID, there))
            throw std::runtime_error("payment not loaded");
        there.Lines[0].Amount = "100";
        // The outer transaction keeps the save uncommitted after Save() returns. Without it the
        // payment's rows would be free at once and the settlement would have nothing to wait for.
        sd::Transaction tx(*conn);
        books::AccountsSave s(*conn, there, pay);
        if (s.Save() != books::AccountsSave::Result::Saved)
            throw std::runtime_error("payment not saved again");
        editing.release();
        // On the server, the settlement is seen waiting for the payment's rows before this commits;
        // SQLite's settlement cannot begin before it.
        if (conn->isPostgres())
            waited = sdtest::seenWaitingForLocks(scratch());
        // The commit lets the waiting settlement go on. It must then see the payment at 100 and
        // turn down the 500; a figure read before the wait would still be 500 and would let it
        // through.
        tx.commit();
    });
    const QStringList texts = told.stop();
    EXPECT_TRUE(thrown.isEmpty()) << thrown.join("; ").toStdString();
    // waited is set on PostgreSQL alone and stays false on SQLite, so it is checked for the server
    // only.
    if (isPostgres())
        EXPECT_TRUE(waited.load());
    EXPECT_EQ(result, books::BillWise::Result::Changed);
    ASSERT_EQ(texts.size(), 1) << texts.join("; ").toStdString();
    EXPECT_TRUE(texts[0].contains("it is now for 100.00, and 500.00 cannot be settled against it.")) << texts[0].toStdString();
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 900);
    EXPECT_EQ(booksProblems(), "");
}
