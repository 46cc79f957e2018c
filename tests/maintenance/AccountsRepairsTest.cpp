// The re-posting and accounts repairs: the direct sales and return postings with their fixed
// ledgers, postings whose voucher is gone, and sales posted again through their save.
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "maintenance/engine/AccountsRepairs.h"
#include "support/GoldenBooks.h"
#include "RepairFixture.h"

namespace {

// Checks each repair against a small set of books: a test seeds rows by hand or builds the golden
// books, damages them, runs one repair and reads the tables back. pairs() shows the ledgers and
// amounts of one voucher, while books() flattens stock movements and postings into one text, so
// that a repair can be shown to restore what was there before. The tests also keep two kinds of
// outcome apart: error, which must be empty for the run to count, and failed, which names single
// vouchers the repair left open.
class AccountsRepairsTest : public sdtest::RepairTest {
protected:
    // The debit side of each posting of a voucher: "dr/cr amount", in order of writing.
    QStringList pairs(const QString& type, qint64 id)
    {
        // tblVoucher keeps the voucher's id as text in Particulars, so the id is bound as a
        // string. Rows with a zero AmountD are left out, and ordering by MainID makes the expected
        // lists depend on the order of writing, main amount before tax.
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT DrLID, CrLID, AmountD FROM tblVoucher WHERE TrType = ? AND Particulars = ? "
                                          "AND AmountD <> 0 ORDER BY MainID",
                                          {type, QString::number(id)}))
            out << QStringLiteral("%1/%2 %3").arg(r.text(0), r.text(1)).arg(r.num(2), 0, 'f', 2);
        return out;
    }
    // Row keys and dates are left out of the text, so a voucher that is deleted and posted again
    // under new keys still compares equal. Repeated rows stay in the list, so a posting written
    // twice shows as a difference.
    std::string books()
    {
        QStringList out;
        for (const sd::Row& r : db().rows("SELECT VchType, RefId, ItemID, QtyIN, QtyOut FROM tblStockHistory"))
            out << QStringLiteral("%1 %2 %3 %4 %5").arg(r.text(0), r.text(1), r.text(2)).arg(r.num(3)).arg(r.num(4));
        for (const sd::Row& r : db().rows("SELECT TrType, Particulars, DrLID, CrLID, AmountD, AmountC FROM tblVoucher"))
            out << QStringLiteral("%1 %2 %3 %4 %5 %6").arg(r.text(0), r.text(1), r.text(2), r.text(3)).arg(r.num(4)).arg(r.num(5));
        // Sorting makes the comparison independent of the order in which the database returns the
        // rows or a repair writes them.
        out.sort();
        return out.join('\n').toStdString();
    }
};

// The main pair carries the bill amount less tax and other expense, and tax and expense each get a
// pair of their own. A cash bill debits ledger 3 instead of its party, so party 100 never appears
// in the expected pairs.
TEST_P(AccountsRepairsTest, FixSalesPostsTheBillsPairsToTheirFixedLedgers)
{
    struct Bill {
        int id;
        const char* mop;
        int party;
        const char* taxType;
        double billAmt, tax, other;
        QStringList expected;
    };
    // Bill 1 splits 590 into 500 against ledger 1 and 90 against 35. Bill 2 is cash with CST: 236
    // - 36 = 200, and the tax goes to 36. Bill 3 has no tax but 20 of other expense, so 120 - 20 =
    // 100 and the 20 goes to 23. Bill 4 has neither and gets a single pair.
    const Bill bills[] = {
        {1, "Credit", 700, "VAT", 590, 90, 0, {"700/1 500.00", "700/35 90.00"}},
        {2, "Cash", 100, "CST", 236, 36, 0, {"3/1 200.00", "3/36 36.00"}},
        {3, "Cash", 100, "TaxOnMRP", 120, 0, 20, {"3/1 100.00", "3/23 20.00"}},
        {4, "Credit", 700, "<None>", 50, 0, 0, {"700/1 50.00"}},
        {5, "Cash", 100, "GST", 110, 10, 0, {}},  // tax with no ledger named: left open
    };
    for (const Bill& b : bills)
        db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, MOP, LedgerId, TaxType, TaxAmt, BillAmt, OtherExpense) "
                  "VALUES (?, ?, ?, 'Sales', ?, ?, ?, ?, ?, ?)",
                  {b.id, QString::number(b.id), QDate(2026, 5, b.id), b.mop, b.party, b.taxType, b.tax, b.billAmt, b.other});
    // A cancelled bill must get no postings and must not be listed as failed either; the single
    // entry expected in failed is bill 5.
    db().exec("INSERT INTO tblSales (InvId, InvNo, InvDate, VchType, MOP, LedgerId, BillAmt, Cancelled) "
              "VALUES (6, '6', ?, 'Sales', 'Cash', 100, 80, 1)",
              {QDate(2026, 5, 6)});
    const maintenance::RepairResult r = maintenance::FixSalesPostings(db());
    // Only error is checked here, not ok(), because bill 5 is meant to end up in failed while the
    // other bills are still posted.
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(backups_, 1);
    for (const Bill& b : bills) {
        SCOPED_TRACE(b.id);
        EXPECT_EQ(pairs("Sales", b.id), b.expected);
    }
    EXPECT_TRUE(pairs("Sales", 6).isEmpty());
    ASSERT_EQ(r.failed.size(), 1);
    EXPECT_TRUE(r.failed[0].startsWith("Sales 5: tax type \"GST\"")) << r.failed[0].toStdString();
    // The closing message has to change as soon as one voucher is left open, even though the run
    // itself had no error.
    EXPECT_TRUE(r.told("Done").startsWith("Not everything could be repaired."));
}

// Returns post the other way round from the bills: a sales return debits 6 and the tax ledger and
// credits cash or party, a purchase return debits the party and credits 7 and the tax ledger.
TEST_P(AccountsRepairsTest, FixSalesReturnPostsReturnsAndDropsOrphanMovements)
{
    // Voucher 1 is cash, so 236 - 36 = 200 and 36 are both credited to ledger 3. Voucher 2 splits
    // 118 into 100 and 18, with VAT going to 38 here rather than 35. Voucher 3 names a tax type
    // but has no tax, so it gets one pair and no zero line.
    db().exec("INSERT INTO tblStockJournal (VchID, VchNo, VchType, VchDate, MOP, LedgerID, Amount, TaxAmt, TaxType) VALUES "
              "(1, '1', 'Sales Return', ?, 'Cash', 100, 236, 36, 'VAT'), "
              "(2, '1', 'Purchase Return', ?, 'Credit', 700, 118, 18, 'VAT'), "
              "(3, '2', 'Sales Return', ?, 'Credit', 700, 50, 0, 'KGST')",
              {QDate(2026, 5, 1), QDate(2026, 5, 2), QDate(2026, 5, 3)});
    // Movement 1 belongs to voucher 1 and must stay. Movement 2 refers to voucher 9, which does
    // not exist, and must go, which leaves a count of 1.
    db().exec("INSERT INTO tblStockHistory (StockHisId, VchDate, VchType, RefId, ItemID, QtyIN) VALUES "
              "(1, ?, 'Sales Return', 1, 1, 1), (2, ?, 'Sales Return', 9, 1, 1)",
              {QDate(2026, 5, 1), QDate(2026, 5, 1)});
    const maintenance::RepairResult r = maintenance::FixReturnPostings(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(pairs("Sales Return", 1), QStringList({"6/3 200.00", "35/3 36.00"}));
    EXPECT_EQ(pairs("Purchase Return", 2), QStringList({"700/7 100.00", "700/38 18.00"}));
    EXPECT_EQ(pairs("Sales Return", 3), QStringList({"6/700 50.00"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblStockHistory").toInt(), 1);
}

TEST_P(AccountsRepairsTest, FixVoucherRemovesPostingsOfGoneReceiptsAndNamesVouchersWithout)
{
    sdtest::golden::Build(db());
    const std::string before = books();
    maintenance::RepairResult r = maintenance::FixNoteVouchers(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString() << r.failed.join('\n').toStdString();
    // On sound books the repair must change nothing; this first run shows that before any damage
    // is done.
    EXPECT_EQ(books(), before);

    const auto receipt = db().first("SELECT VchId, VchNo FROM tblNotes WHERE VchType = 'Receipt' ORDER BY VchId LIMIT 1");
    ASSERT_TRUE(receipt);
    // The second receipt must differ from the first, because the two are damaged in opposite ways:
    // one loses its note and keeps its postings, the other keeps its note and loses its postings.
    const auto other = db().first("SELECT VchId, VchNo FROM tblNotes WHERE VchType = 'Receipt' AND VchId <> ? ORDER BY VchId",
                                  {static_cast<qint64>(receipt->num(0))});
    ASSERT_TRUE(other);
    const int rows = db().scalar("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Receipt' AND Particulars = ?",
                                 {receipt->text(0)}).toInt();
    // Without postings to begin with, the count of 0 expected after the repair would prove
    // nothing.
    ASSERT_GE(rows, 2);
    db().exec("DELETE FROM tblNotes WHERE VchId = ?", {static_cast<qint64>(receipt->num(0))});
    db().exec("DELETE FROM tblVoucher WHERE TrType = 'Receipt' AND Particulars = ?", {other->text(0)});
    r = maintenance::FixNoteVouchers(db());
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM tblVoucher WHERE TrType = 'Receipt' AND Particulars = ?", {receipt->text(0)}).toInt(), 0);
    // A note without postings is only named, by type and number, and not posted again. The exact
    // list also shows that no other voucher is reported.
    EXPECT_EQ(r.failed, QStringList({"Receipt " + other->text(1) + ": no postings"}));
}

TEST_P(AccountsRepairsTest, LostSalesArePostedAgainAndNothingElse)
{
    sdtest::golden::Build(db());
    const std::string before = books();
    EXPECT_TRUE(maintenance::SalesDisagreeingWithStock(db()).isEmpty());
    // The join compares VchType as well as the id, since a movement's RefId identifies a voucher
    // only together with its type.
    const auto sale = db().first("SELECT h.RefId, h.StockHisId FROM tblStockHistory h INNER JOIN tblSales s ON s.InvId = h.RefId "
                                 "AND s.VchType = h.VchType WHERE s.Cancelled = 0 AND s.VchType = 'Sales' ORDER BY h.StockHisId "
                                 "LIMIT 1");
    ASSERT_TRUE(sale);
    // Removing one movement while the sale and its postings stay is enough to make that sale, and
    // no other, disagree with the stock.
    db().exec("DELETE FROM tblStockHistory WHERE StockHisId = ?", {sale->id("StockHisId")});
    const QVector<maintenance::VoucherRef> lost = maintenance::SalesDisagreeingWithStock(db());
    ASSERT_EQ(lost.size(), 1);
    EXPECT_EQ(lost[0].id, sale->id("RefId"));
    const maintenance::RepairResult r = maintenance::FixLostSales(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString() << r.failed.join('\n').toStdString();
    // Equality with the text taken before the damage shows both halves: the lost movement is back,
    // and no other movement or posting was added, dropped or doubled.
    EXPECT_EQ(books(), before);
    EXPECT_TRUE(maintenance::SalesDisagreeingWithStock(db()).isEmpty());
    EXPECT_TRUE(books::CheckBooks(db()).clean()) << books::CheckBooks(db()).report().toStdString();

    // Nothing migrated: only the word.
    backups_ = 0;
    const maintenance::RepairResult migrated = maintenance::RepostMigrated(db());
    EXPECT_TRUE(migrated.ok());
    EXPECT_EQ(migrated.told("Done"), "Done");
    EXPECT_EQ(backups_, 0);
}

TEST_P(AccountsRepairsTest, UpdateMigratedPostsTheCopiesAndNamesWhichSalesAndPurchases)
{
    sdtest::golden::Build(db());
    // A sale and a purchase as a copy from the paired company leaves them: marked, with no stock
    // moved and nothing posted.
    const auto sale = db().first("SELECT InvId, VchType, InvNo FROM tblSales WHERE Cancelled = 0 AND VchType = 'Sales' ORDER BY InvId");
    const auto purchase = db().first("SELECT InvId, VchType, InvNo FROM tblPurchase ORDER BY InvId");
    ASSERT_TRUE(sale && purchase);
    // The mark sits in a different column for each kind: WRate for a sale, VatClass for a
    // purchase.
    db().exec("UPDATE tblSales SET WRate = 'TRANSFER' WHERE InvId = ?", {sale->value(0)});
    db().exec("UPDATE tblPurchase SET VatClass = 'TRANSFER' WHERE InvId = ?", {purchase->value(0)});
    // Both queries select InvId, VchType and InvNo in the same order, so one loop can strip either
    // voucher by column position.
    for (const sd::Row& row : {*sale, *purchase}) {
        db().exec("DELETE FROM tblStockHistory WHERE VchType = ? AND RefId = ?", {row.text(1), row.value(0)});
        db().exec("DELETE FROM tblVoucher WHERE TrType = ? AND Particulars = ?", {row.text(1), row.text(0)});
    }
    const maintenance::RepairResult r = maintenance::RepostMigrated(db());
    ASSERT_TRUE(r.ok()) << r.told("Done").toStdString();
    // The list is compared whole, so each kind must give exactly one line with its count and the
    // type and number of the voucher, sales before purchases.
    EXPECT_EQ(r.changes, (QStringList{QStringLiteral("migrated sales posted again: 1 (%1 %2)").arg(sale->text(1), sale->text(2)),
                                      QStringLiteral("migrated purchases posted again: 1 (%1 %2)").arg(purchase->text(1), purchase->text(2))}));
    EXPECT_GT(db().scalar("SELECT COUNT(*) FROM tblStockHistory WHERE VchType = 'Sales' AND RefId = ?", {sale->value(0)}).toInt(), 0);
    EXPECT_TRUE(books::CheckBooks(db()).clean()) << books::CheckBooks(db()).report().toStdString();
}

TEST_P(AccountsRepairsTest, CustCardPatchGivesABillItsPartysLedgerAndPostsItAgain)
{
    sdtest::golden::Build(db());
    // A cash bill booked to a ledger below 101 stands for one without a customer's own ledger.
    const auto bill = db().first("SELECT InvId FROM tblSales WHERE Cancelled = 0 AND LedgerId < 101 AND MOP = 'Cash' ORDER BY InvId");
    ASSERT_TRUE(bill);
    const qint64 id = static_cast<qint64>(bill->num(0));
    const QString alias = db().scalar("SELECT LAliasName FROM tblLedger WHERE LID = ?", {sdtest::golden::kRavi}).toString();
    // Only the Party text changes, to the customer's ledger alias; LedgerId keeps its old value.
    // The repair has to find the ledger through the alias, and the books check at the end shows
    // that the postings followed the new ledger.
    db().exec("UPDATE tblSales SET Party = ? WHERE InvId = ?", {alias, id});
    const maintenance::RepairResult r = maintenance::CustCardPatch(db());
    ASSERT_TRUE(r.ok()) << r.error.toStdString() << r.failed.join('\n').toStdString();
    EXPECT_EQ(backups_, 1);
    EXPECT_EQ(db().scalar("SELECT LedgerId FROM tblSales WHERE InvId = ?", {id}).toLongLong(), sdtest::golden::kRavi);
    EXPECT_TRUE(books::CheckBooks(db()).clean()) << books::CheckBooks(db()).report().toStdString();
}

// TEST_P only defines the cases; GoogleTest runs none of them until the suite is instantiated with
// parameters.
SD_DB_TEST_SUITE(AccountsRepairsTest);

}  // namespace
