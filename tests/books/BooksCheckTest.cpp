// The check of the books as a whole: clean after saves, and each kind of damage found and named.
#include "AccountsFixture.h"

#include "books/engine/BillWise.h"
#include "books/engine/BooksCheck.h"

using namespace accountstest;

// Adds nothing to the shared accounts fixture; a type of its own gives these tests their own suite
// name.
class BooksCheckTest : public AccountsDbTest {};
SD_DB_TEST_SUITE(BooksCheckTest);

TEST_P(BooksCheckTest, SavedBooksAreCleanAndEachDamageIsFoundAndNamed)
{
    AppState.gblnBillwiseAgeing = true;
    // A journal billing the supplier 900, a payment of 500 settled against it, a payment of rent.
    VchTypeClass jv = type("Journal");
    // This bill is the base of the settlement damages below: 900 owed, of which 500 gets settled,
    // so 400 stays open.
    auto bill = fresh(jv, 2 /* PURCHASE */, books::kDr, {{kSupplier, "900"}});
    ASSERT_EQ(save(bill, jv), books::AccountsSave::Result::Saved);
    VchTypeClass pay = type("Payment");
    auto p = fresh(pay, kCash, books::kCr, {{kSupplier, "500"}});
    ASSERT_EQ(save(p, pay), books::AccountsSave::Result::Saved);
    auto bills = books::BillWise::fillPendingBills(db(), kSupplier, QString());
    // Asserted, not just expected, because the next line indexes the first bill.
    ASSERT_EQ(bills.size(), 1);
    bills[0].Allocated = "500";
    // The settlement is tied to the payment by its number, id, type and date, and carries its
    // total of 500, the same amount as allocated to the bill above.
    books::SettlingVoucher s{p.VchNo, p.VchID, pay.VchTypeID, p.VchDate, p.Total()};
    ASSERT_EQ(books::BillWise::SaveupdateTrans(db(), s, bills), books::BillWise::Result::Saved);
    // A second voucher of the payment's type: its number is what the payment is later given to
    // make a duplicate.
    auto rent = fresh(pay, kCash, books::kCr, {{kRent, "70"}});
    ASSERT_EQ(save(rent, pay), books::AccountsSave::Result::Saved);
    db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName) VALUES (1, 'A1', 'APPLE')");
    db().exec("INSERT INTO tblStock (ItemID, BatchUnique, BatchCode) VALUES (1, 'A1', 'A1')");
    // No Qty was given to the batch above, yet the check below expects clean books and the stock
    // damage reports 5 by movements, so this row must bring the batch to 5.
    db().exec("INSERT INTO tblStockHistory (StockHisId, VchType, RefId, ItemID, QtyIN, BatchUnique) VALUES (1, 'Purchase', 1, 1, 5, 'A1')");
    // An order of 5 of which a bill delivered 2.
    db().exec("INSERT INTO tblOrder (InvId, InvNo, AutoNum, VchType, MyGuid) VALUES (1, 'SO1', 1, 'Sales Order', "
              "'00000000-0000-0000-0000-000000000001')");
    // Open quantity is ordered less delivered: 5 - 2 = 3. The check compares the 2 that this line
    // implies with the sum in tblOrderDelivery.
    db().exec("INSERT INTO tblOrderItem (MyGuid, InvID, ItemId, Qty, BalQty) VALUES "
              "('00000000-0000-0000-0000-000000000002', 1, 1, 5, 3)");
    // The delivery names a sales voucher 7 that this test doesn't write; the order check here
    // turns on the quantity, so the books still count as clean.
    db().exec("INSERT INTO tblOrderDelivery (OrderID, ItemID, VchType, VchID, Qty) VALUES (1, 1, 'Sales', 7, 2)");
    // The starting point must be clean, or a finding further down could come from the set-up and
    // not from the damage.
    EXPECT_EQ(booksProblems(), "");

    // The id as text, because the postings in tblVoucher refer to their voucher through the
    // Particulars column.
    const QString payment = QString::number(p.VchID);
    // One case of the table: the statements that do the damage, the list of BooksCheck that must
    // report it, and a piece of the text expected there. The pointer to member lets a single loop
    // look into a different list for each case.
    struct Damage {
        const char* what;
        QStringList sql;
        QStringList books::BooksCheck::*found;
        QString named;
    };
    // Expected texts follow from the set-up. Adding 1 to the payment's debit gives an excess of
    // 1.00, and an extra debit of 25 gives 25.00. A second settlement of 900 beside the 500 makes
    // 1400.00 against a bill of 900.00. A payment line cut to 100 still settles 500.00. An open
    // quantity of 4 out of 5 means 1 delivered by the lines, while the vouchers say 2.
    const Damage damages[] = {
        {"a posting's debit changed", {"UPDATE tblVoucher SET AmountD = AmountD + 1 WHERE Particulars = '" + payment +
                                       "' AND AmountD > 0"},
         &books::BooksCheck::unbalanced, "debits exceed credits by 1.00"},
        {"a one-sided posting inserted",
         {"INSERT INTO tblVoucher (TrID, TrType, TrDate, DrLID, CrLID, Particulars, Narration, AmountD, AmountC) "
          "SELECT 99999, TrType, TrDate, DrLID, CrLID, Particulars, Narration, 25, 0 FROM tblVoucher WHERE Particulars = '" +
              payment + "' AND AmountD > 0"},
         &books::BooksCheck::unbalanced, "Payment " + p.VchNo + " (id " + payment + "): debits exceed credits by 25.00"},
        {"a day total changed", {"UPDATE tblLedgerDayTotal SET Balance = Balance + 10000 WHERE LedgerID = 3"},
         &books::BooksCheck::dayTotals, "ledger 3 on 2026-06-15"},
        {"a batch's quantity changed", {"UPDATE tblStock SET Qty = 4 WHERE ItemID = 1"}, &books::BooksCheck::stock,
         "item 1 batch A1: 4 in stock, 5 by its movements"},
        {"a line's postings gone", {"DELETE FROM tblVoucher WHERE Particulars = '" + payment + "'"},
         &books::BooksCheck::linesAndPostings, "1 lines, 0 postings"},
        {"a line written twice", {"INSERT INTO tblNotes (VchId, VchNo, VchType, amount, vchtypeid) SELECT VchId, VchNo, "
                                  "VchType, amount, vchtypeid FROM tblNotes WHERE VchId = " + payment},
         &books::BooksCheck::linesAndPostings, "2 lines, 1 postings"},
        {"a settlement cleared behind the voucher's back",
         {"UPDATE tblAgeingSettlement SET SA = 0, SInvID = NULL, SDate = NULL"}, &books::BooksCheck::ageingIDs,
         "which holds no settlement of it"},
        {"a settled bill removed", {"DELETE FROM tblAgeingSettlement"}, &books::BooksCheck::ageingIDs, "which is gone"},
        {"a bill settled twice over", {"UPDATE tblAgeingSettlement SET SA1 = 900, SInvID1 = 9999, SDate1 = SDate"},
         &books::BooksCheck::overSettled, "of 900.00 settled for 1400.00"},
        {"a payment made smaller behind its settlement",
         {"UPDATE tblNotes SET amount = 100 WHERE VchId = " + payment},
         &books::BooksCheck::settledBeyond, "Payment " + p.VchNo + " (id " + payment + ") of 100.00 settles 500.00"},
        {"a bill named that never was", {"UPDATE tblNotes SET AgeingIDs = AgeingIDs || '99999,' WHERE VchId = " + payment},
         &books::BooksCheck::ageingIDs, "names bill 99999, which is gone"},
        {"a number used twice", {"UPDATE tblNotes SET VchNo = '" + rent.VchNo + "' WHERE VchId = " + payment},
         &books::BooksCheck::duplicates, "Payment " + rent.VchNo + ": 2 vouchers"},
        {"an order's open quantity changed", {"UPDATE tblOrderItem SET BalQty = 4"}, &books::BooksCheck::orders,
         "Sales Order SO1 (id 1) item 1: 1 delivered by its lines, 2 by vouchers"},
        {"an order's lines gone", {"DELETE FROM tblOrderItem"}, &books::BooksCheck::lines,
         "Sales Order SO1 (id 1) has no lines"},
        {"an order gone from under its lines", {"DELETE FROM tblOrder"}, &books::BooksCheck::lines,
         "tblOrderItem lines of voucher id 1, which is not in tblOrder"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // Done and looked at inside a unit that is rolled back: the next damage starts clean.
        sd::Transaction tx(db());
        for (const QString& sql : d.sql)
            db().exec(sql);
        // Runs inside the open transaction, on the same connection, so it sees the damage before
        // it is undone.
        const books::BooksCheck check = books::CheckBooks(db());
        EXPECT_FALSE(check.clean());
        const QStringList& found = check.*d.found;
        // Exactly one finding is wanted in the named list, which also makes the index below valid.
        // Other lists are not looked at, so a damage may show up in them as well.
        ASSERT_EQ(found.size(), 1) << check.report().toStdString();
        EXPECT_TRUE(found[0].contains(d.named)) << found[0].toStdString();
        // The report must carry the finding word for word, not only the list.
        EXPECT_TRUE(check.report().contains(found[0]));
    }
    // Clean again after the loop, which shows that each rollback took its damage away.
    EXPECT_EQ(booksProblems(), "");
}
