// Bill-wise ageing of accounts vouchers: which voucher becomes a bill, which settles one, the
// settlement's checks and its one transaction, and what a delete gives back.
#include "AccountsFixture.h"

#include "books/Accounts.h"
#include "books/engine/BillWise.h"

using namespace accountstest;

class BillWiseTest : public AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        if (IsSkipped())
            return;
        AppState.gblnBillwiseAgeing = true;
    }
    // A journal crediting the supplier 900: a bill of his of its own.
    books::AccountsVoucher supplierBill()
    {
        VchTypeClass vch = type("Journal");
        auto v = fresh(vch, 2 /* PURCHASE */, books::kDr, {{kSupplier, "900"}});
        books::AccountsSave s(db(), v, vch);
        EXPECT_EQ(s.Save(), books::AccountsSave::Result::Saved);
        EXPECT_TRUE(s.madeOwnBill());
        EXPECT_EQ(s.settlementParty(), 0);
        return v;
    }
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
    ASSERT_GT(ageingId, 0);
    EXPECT_EQ(count("SELECT BlnCustomer FROM tblAgeingSettlement WHERE AgeingID = ?", {ageingId}), 0);

    VchTypeClass pay = type("Payment");
    auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "500"}});
    books::AccountsSave s(db(), p, pay);
    ASSERT_EQ(s.Save(), books::AccountsSave::Result::Saved);
    EXPECT_FALSE(s.madeOwnBill());
    EXPECT_EQ(s.settlementParty(), kSupplier);

    auto bills = books::BillWise::fillPendingBills(db(), kSupplier, QString());
    ASSERT_EQ(bills.size(), 1);
    EXPECT_EQ(books::fig::amount(bills[0].Pending), "900.00");
    EXPECT_EQ(books::BillWise::SaveupdateTrans(db(), settling(p, 8), bills), books::BillWise::Result::Refused);
    EXPECT_TRUE(msgs().saw("Please Enter a value"));
    bills[0].Allocated = "600";
    EXPECT_EQ(books::BillWise::SaveupdateTrans(db(), settling(p, 8), bills), books::BillWise::Result::Refused);
    EXPECT_TRUE(msgs().saw("Please settle a lower amount"));

    bills[0].Allocated = "500";
    QString ids;
    ASSERT_EQ(books::BillWise::SaveupdateTrans(db(), settling(p, 8), bills, &ids), books::BillWise::Result::Saved);
    EXPECT_EQ(ids, QString::number(ageingId) + ",");
    EXPECT_EQ(db().scalar("SELECT AgeingIDs FROM tblNotes WHERE VchId = ?", {p.VchID}).toString(), ids);
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 400);
    EXPECT_EQ(books::BillWise::fillbilldetails(db(), ageingId).size(), 1);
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
    EXPECT_DOUBLE_EQ(mdlAccounts::PendingAmount(db(), ageingId), 900);
    EXPECT_EQ(books::BillWise::OpenBillCount(db(), kSupplier), 1);
}

TEST_P(BillWiseTest, ABillWhoseTenSlotsAreTakenIsNamedAndNothingIsWritten)
{
    const auto bill = supplierBill();
    const qint64 ageingId = db().scalar("SELECT AgeingID FROM tblAgeingSettlement WHERE InvID = ?", {bill.VchID}).toLongLong();
    for (int i = 0; i < 10; ++i)
        mdlAccounts::SettleBill(db(), ageingId, 9000 + i, 8, 1, QString::number(i), AppState.gdtAppDate);

    VchTypeClass pay = type("Payment");
    auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "50"}});
    ASSERT_EQ(save(p, pay), books::AccountsSave::Result::Saved);
    auto bills = books::BillWise::fillPendingBills(db(), kSupplier, QString());
    ASSERT_EQ(bills.size(), 1);
    bills[0].Allocated = "50";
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
        EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgeingSettlement WHERE InvID = ? AND VchTypeID = ?", {v.VchID, vch.VchTypeID}),
                  c.ownBill ? 1 : 0);
    }
}

TEST_P(BillWiseTest, AVoucherThatWouldBillTwoPartiesIsRefused)
{
    VchTypeClass vch = type("Journal");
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
    s.writeLogRow = [](const books::AccountsVoucher&) { throw sd::DbError(sd::DbError::Kind::Other, "log full"); };
    EXPECT_EQ(s.Save(), books::AccountsSave::Result::Failed);
    EXPECT_TRUE(msgs().saw("log full"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNotes"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblVoucher"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblAgeingSettlement"), 0);
}
