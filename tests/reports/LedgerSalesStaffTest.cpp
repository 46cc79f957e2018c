// The salesman ledger: his postings with a customer or supplier in the period, seen from that party.
#include "Golden.h"
#include "LedgerStatementFixture.h"

using namespace ledgertest;
namespace la = reports::accounts;

namespace {
class LedgerSalesStaffTest : public LedgerStatementTest {};
// Ids of two salesmen: postings carry the first, none the second.
constexpr qint64 kStaff = 5, kIdle = 6;
}  // namespace

TEST_P(LedgerSalesStaffTest, ListsHisPostingsWithAPartyOnceFromThePartysSide)
{
    // X is the only party here. In the postings below the second field is the ledger debited and
    // the third the one credited; 3 is CASH and 1 SALES.
    sdtest::golden::SaveLedger(db(), kX, "X STORES", "X", 10, 0, "Dr");
    const QDate may2(2026, 5, 2);
    post("Sales", "S1", {{may2, 3, 1, 100, {}, kStaff}});                          // a cash sale
    post("Sales", "S2", {{may2, kX, 1, 2360, "credit sale", kStaff}});
    post("Receipt", "R1", {{QDate(2026, 5, 10), 3, kX, 1500, {}, kStaff}});
    post("Sales", "S3", {{QDate(2026, 7, 1), kX, 1, 999, {}, kStaff}});           // after the period
    const reports::ReportTable t = la::FillSalesStaffLedger(db(), kStaff, AppState.gdtFYStart, kMayEnd, "RAJU K");
    EXPECT_EQ(t.title, "TRANSACTION DETAILS OF SALES STAFF  :[ RAJU K ] 01/Apr/2026  To   31/May/2026");
    // Cash against sales has no customer or supplier on either side, so there is no party to show
    // it from.
    EXPECT_EQ(RowWith(t, 3, "S1"), -1);
    EXPECT_EQ(RowWith(t, 3, "S3"), -1);
    // Counted rather than looked up: RowWith stops at the first match and would not notice the
    // same sale listed again from the SALES side.
    int sales = 0;
    for (int r = 1; r < t.rowCount(); ++r)
        sales += t.text(r, 3) == "S2" ? 1 : 0;
    EXPECT_EQ(sales, 1);  // from X's side only
    const int receipt = RowWith(t, 3, "R1");
    ASSERT_GT(receipt, 0);
    EXPECT_EQ(t.text(receipt, 1), "X");
    EXPECT_EQ(t.text(receipt, 9), "1500.00");
    // X is credited, so the amount stands in the credit column, and the balance falls from 2360 to
    // 860 Dr.
    EXPECT_EQ(t.text(receipt, 10), "860.00 Dr");
    const int balance = RowWith(t, 9, "Balance");
    // The totals stand two rows above the Balance line.
    EXPECT_EQ(t.text(balance - 2, 8), "2360.00");
    EXPECT_EQ(t.text(balance - 2, 9), "1500.00");
    EXPECT_EQ(t.text(balance, 10), "860.00Dr");
    EXPECT_TRUE(reportstest::MatchesGolden("ledger_sales_staff", t.toText()));

    const reports::ReportTable idle = la::FillSalesStaffLedger(db(), kIdle, AppState.gdtFYStart, kMayEnd, "MEERA S");
    // A salesman without postings still gets totals and a balance, and a balance of zero is
    // written with Cr.
    const int idleBalance = RowWith(idle, 9, "Balance");
    ASSERT_GT(idleBalance, 0);
    EXPECT_EQ(idle.text(idleBalance - 2, 8) + " " + idle.text(idleBalance - 2, 9), "0.00 0.00");
    EXPECT_EQ(idle.text(idleBalance, 10), "0.00Cr");
}

SD_DB_TEST_SUITE(LedgerSalesStaffTest);
