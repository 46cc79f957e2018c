// What an accounts voucher's amounts must be before they reach the books: read by the one parser,
// so what is posted is what the total shows.
#include "AccountsFixture.h"

using namespace accountstest;

namespace {

class AccountsChecksTest : public AccountsDbTest {};
SD_DB_TEST_SUITE(AccountsChecksTest);

// A line whose text is no number counts nowhere: not in the total, not in the postings.
TEST_P(AccountsChecksTest, WhatIsPostedIsWhatTheTotalCounts)
{
    VchTypeClass vch = type("Payment");
    auto v = fresh(vch, kCash, books::kCr, {{kRent, "12abc"}, {kElectricity, "100"}, {kRent, " 7.5 "}});
    EXPECT_DOUBLE_EQ(v.Total(), 107.5);
    ASSERT_EQ(save(v, vch), books::AccountsSave::Result::Saved) << msgs().last().toStdString();
    EXPECT_DOUBLE_EQ(balance(kCash), -107.5);
    EXPECT_DOUBLE_EQ(balance(kRent), 7.5);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(amount) FROM tblNotes").toDouble(), 107.5);
}

}  // namespace
